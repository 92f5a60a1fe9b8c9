/*
 * Lays out, paints and hit-tests the rows of a property grid, with a real editor for the edited
 * row and the others drawn as text. Changes to the rows go through changed(), which waits for the
 * event loop, then drops unused spares and calls relayout(). That gives each row its top, -1 when
 * hidden, places the editor and calls refresh(), which repaints where the rows differ from those
 * last painted. Painting and hit tests read these tops, so they follow the last relayout, not the
 * latest change to the list.
 */
#include "uilib/data/pgrid_widget.h"

#include "uilib/internal/ele_rec.h"
#include "uilib/quillo.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

namespace quillo::data {

namespace {
// Also the width of a group's branch mark, so its items start where the mark ends.
constexpr int kIndent = 14;
constexpr int kSwatchWidth = 22;
constexpr int kArrowWidth = 14;
}  // namespace

// The widget inside the scroll area. It keeps no row data of its own and asks the grid at each
// paint or mouse event.
class PGridContent : public QWidget {
  public:
    explicit PGridContent(PGridWidget* grid) : QWidget(grid), grid_(grid) {
        setBackgroundRole(QPalette::Base);
        setAutoFillBackground(true);
    }

  protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter p(this);
        const int h = grid_->rowHeight();
        const int nameWidth = grid_->nameWidth();
        const QColor line = palette().color(QPalette::Mid);
        for (const PGridRow* row : grid_->displayOrder()) {
            // Hidden rows have a top of -1. Rows clear of the exposed area are skipped too, as
            // refresh() may ask for the strip of a single row.
            if (row->top < 0 || row->top > event->rect().bottom() ||
                row->top + h < event->rect().top()) {
                continue;
            }
            const QRect rect(0, row->top, width(), h);
            if (row->group) {
                p.fillRect(rect, palette().button());
                QStyleOption opt;
                opt.initFrom(this);
                opt.rect = QRect(0, row->top, kIndent, h);
                opt.state |= QStyle::State_Children | QStyle::State_Item;
                if (row->expanded) {
                    opt.state |= QStyle::State_Open;
                }
                style()->drawPrimitive(QStyle::PE_IndicatorBranch, &opt, &p, this);
                QFont bold = font();
                bold.setBold(true);
                p.setFont(bold);
                p.setPen(palette().color(QPalette::ButtonText));
                p.drawText(rect.adjusted(kIndent + 2, 0, 0, 0), Qt::AlignVCenter, row->name);
                p.setFont(font());
                continue;
            }
            // Items of a group stand indented under it; others start at the edge.
            const int indent = row->groupId > 0 ? kIndent : 0;
            const QRect name(indent, row->top, nameWidth - indent, h);
            if (row->id == grid_->selected()) {
                p.fillRect(name, palette().highlight());
                p.setPen(palette().color(QPalette::HighlightedText));
            } else {
                p.setPen(palette().color(QPalette::Text));
            }
            // Five pixels are margin: with a name column of 120 and an indent of 14 the rect is
            // 106 wide and the text is cut at 101, the same figure cutShort() tests.
            p.drawText(name.adjusted(3, 0, -2, 0), Qt::AlignVCenter | Qt::TextSingleLine,
                       fontMetrics().elidedText(row->name, Qt::ElideRight, name.width() - 5));
            if (row->id != grid_->editing()) {
                paintValue(p, *row, QRect(nameWidth + 3, row->top, width() - nameWidth - 5, h));
            }
            p.setPen(line);
            // The lines lie on the row's last pixel row and at nameWidth; relayout() makes the
            // editor one pixel lower and starts it one pixel further right, so both stay in sight.
            p.drawLine(indent, rect.bottom(), width(), rect.bottom());
            p.drawLine(nameWidth, row->top, nameWidth, rect.bottom());
        }
        grid_->notePainted();
    }

    // The value as text; a list shows its drop-down arrow, a colour its swatch.
    void paintValue(QPainter& p, const PGridRow& row, QRect rect) {
        const QString value = grid_->valueOf(row);
        if (row.type == QPGRID_LIST) {
            QStyleOption arrow;
            arrow.initFrom(this);
            // In a grid 300 wide with a name column of 120, rect runs from 123 to 297. The arrow
            // takes 14 pixels and leaves 161 for the text, as cutShort() reckons for a list.
            arrow.rect = QRect(rect.right() - kArrowWidth, rect.top(), kArrowWidth, rect.height());
            style()->drawPrimitive(QStyle::PE_IndicatorArrowDown, &arrow, &p, this);
            rect.setRight(rect.right() - kArrowWidth);
        } else if (const QColor color(value); row.type == QPGRID_COLOR && color.isValid()) {
            // A value that doesn't parse as a colour gets no swatch, and its text keeps the full
            // width.
            const QRect swatch(rect.right() - kSwatchWidth + 4, rect.top() + 4, kSwatchWidth - 6,
                               rect.height() - 8);
            p.fillRect(swatch, color);
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(swatch);
            rect.setRight(swatch.left() - 2);
        }
        const bool shownOnly = row.type == 0 || row.readOnly;
        p.setPen(
            palette().color(shownOnly ? QPalette::Disabled : QPalette::Active, QPalette::Text));
        p.drawText(rect, Qt::AlignVCenter | Qt::TextSingleLine,
                   fontMetrics().elidedText(value, Qt::ElideRight, rect.width()));
    }

    void mousePressEvent(QMouseEvent* event) override {
        const PGridRow* row = rowAt(event->position().toPoint().y());
        if (!row) {
            return;
        }
        if (row->group) {
            grid_->setExpanded(row->id, !row->expanded);
        } else if (grid_->onRowPressed) {
            // QPGrid_Create sets this callback to open the item's editor; without one, a press on
            // an item does nothing.
            grid_->onRowPressed(row->id);
        }
    }

    // A name or value cut short in its column shows whole over its row.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return QWidget::event(event);
        }
        auto* help = static_cast<QHelpEvent*>(event);
        const PGridRow* row = rowAt(help->pos().y());
        if (row && !row->group && cutShort(*row)) {
            const QString value = grid_->valueOf(*row);
            QToolTip::showText(help->globalPos(),
                               value.isEmpty() ? row->name : row->name + ": " + value, this);
        } else {
            // Takes down a tip that may still show for another row.
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }

  private:
    const PGridRow* rowAt(int y) const {
        for (const PGridRow* row : grid_->displayOrder()) {
            // The lower edge is exclusive: with rows 22 high, a top of 44 takes y from 44 to 65,
            // so neighbours never both match.
            if (row->top >= 0 && y >= row->top && y < row->top + grid_->rowHeight()) {
                return row;
            }
        }
        return nullptr;
    }

    // As paintEvent and paintValue lay the row out.
    bool cutShort(const PGridRow& row) const {
        const int nameWidth = grid_->nameWidth();
        const int indent = row.groupId > 0 ? kIndent : 0;
        const int marks = row.type == QPGRID_LIST    ? kArrowWidth
                          : row.type == QPGRID_COLOR ? kSwatchWidth + 2
                                                     : 0;
        const QFontMetrics metrics = fontMetrics();
        return metrics.horizontalAdvance(row.name) > nameWidth - indent - 5 ||
               metrics.horizontalAdvance(grid_->valueOf(row)) > width() - nameWidth - 5 - marks;
    }

    PGridWidget* grid_;
};

PGridWidget::PGridWidget(QWidget* parent) : QScrollArea(parent), content_(new PGridContent(this)) {
    setWidget(content_);
    // relayout() sizes the content itself, to the viewport's width, so there is nothing to scroll
    // sideways.
    setWidgetResizable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QWidget* PGridWidget::content() const {
    return content_;
}

int PGridWidget::rowHeight() const {
    // A font 20 high gives rows of 26; one 14 high falls back to the minimum of 22.
    return std::max(22, fontMetrics().height() + 6);
}

int PGridWidget::nameWidth() const {
    // Two fifths of the viewport: 300 gives 120, while 100 would give 40 and is raised to 60.
    return std::max(60, viewport()->width() * 2 / 5);
}

// The pointer leads into the rows_ vector, so it must not be kept across adding or deleting rows;
// an unknown id gives null.
PGridRow* PGridWidget::find(int id) {
    auto it =
        std::find_if(rows_.begin(), rows_.end(), [id](const PGridRow& r) { return r.id == id; });
    return it == rows_.end() ? nullptr : &*it;
}

// A null editor matches nothing, or it would find a row that has no editor yet. Spares aren't
// searched, so their editors belong to no row.
PGridRow* PGridWidget::findByEditor(const QEleRec* editor) {
    auto it = std::find_if(rows_.begin(), rows_.end(),
                           [editor](const PGridRow& r) { return editor && r.editor == editor; });
    return it == rows_.end() ? nullptr : &*it;
}

// While an editor is alive and not stale, it holds the true value: what the user types isn't
// copied to row.value. A stale editor still shows what it had before its row was deleted, so the
// model's value counts then.
QString PGridWidget::valueOf(const PGridRow& row) const {
    if (!QEle_IsAlive(row.editor) || row.editorStale) {
        return row.value;
    }
    return QStr(row.type == QPGRID_LIST ? QComboBox_GetText(row.editor)
                                        : QEdit_GetText(row.editor));
}

// Items come right after their group, wherever they stand in rows_: a group, a loose item and an
// item of that group come out as group, its item, loose item. An item whose group isn't in the
// list would be left out. The pointers last until rows_ changes.
std::vector<const PGridRow*> PGridWidget::displayOrder() const {
    std::vector<const PGridRow*> order;
    order.reserve(rows_.size());
    for (const PGridRow& row : rows_) {
        if (row.group) {
            order.push_back(&row);
            for (const PGridRow& item : rows_) {
                if (!item.group && item.groupId == row.id) {
                    order.push_back(&item);
                }
            }
        } else if (row.groupId < 0) {
            order.push_back(&row);
        }
    }
    return order;
}

void PGridWidget::setExpanded(int groupId, bool expanded) {
    if (PGridRow* row = find(groupId); row && row->group) {
        row->expanded = expanded;
        relayout();
    }
}

// The id isn't checked here; -1 means no selection. Selection is part of what shownRows() records,
// so refresh() repaints both the row that lost it and the one that gained it.
void PGridWidget::select(int id) {
    if (id != selected_) {
        selected_ = id;
        refresh();
    }
}

// The record of what the painted rows depend on. Anything new that paintEvent draws from a row
// must be added here, or refresh() won't notice when it changes.
std::vector<PGridWidget::Shown> PGridWidget::shownRows() const {
    std::vector<Shown> shown;
    for (const PGridRow* row : displayOrder()) {
        if (row->top >= 0) {
            shown.push_back({row->top, row->name, row->group ? QString() : valueOf(*row), row->type,
                             row->group, row->expanded, row->groupId > 0, row->id == selected_,
                             row->id == editing_, row->readOnly});
        }
    }
    return shown;
}

void PGridWidget::notePainted() {
    painted_ = shownRows();
}

void PGridWidget::refresh() {
    // Hidden, or shown with no room (a pane behind another's tab), it shows
    // nothing; when it shows again it is painted whole.
    if (!content_->isVisible() || viewport()->height() <= 0 || viewport()->width() <= 0) {
        // With the record empty, the next refresh() that has rows to show finds a different count
        // and updates the whole content.
        painted_.clear();
        return;
    }
    const std::vector<Shown> now = shownRows();
    if (now.size() != painted_.size()) {
        content_->update();
        return;
    }
    const int h = rowHeight();
    for (std::size_t i = 0; i < now.size(); ++i) {
        // A moved row shifts what lies below it, so the whole content is repainted. With the tops
        // unchanged, moving the selection between two rows repaints just those two strips.
        if (now[i].top != painted_[i].top) {
            content_->update();
            return;
        }
        if (!(now[i] == painted_[i])) {
            content_->update(0, now[i].top, content_->width(), h);
        }
    }
}

void PGridWidget::setEditing(int id) {
    editing_ = id;
    // Done at once, not through changed(): BeginEdit scrolls to the editor and gives it the focus
    // right afterwards, so it must already be placed and visible.
    relayout();
}

void PGridWidget::changed() {
    if (relayoutPending_) {
        return;
    }
    relayoutPending_ = true;
    // A hundred rows added in one go lead to one relayout, once control is back in the event loop.
    // Spares last until then, which lets rows added right after a delete of all take up their old
    // editors. With this as context, the call is dropped if the grid is destroyed first.
    QTimer::singleShot(0, this, [this] {
        dropSpares();
        // A direct relayout() in the meantime clears the flag, and the layout needn't be done
        // again; the spares still had to go.
        if (relayoutPending_) {
            relayout();
        }
    });
}

void PGridWidget::dropSpares() {
    std::vector<PGridRow> gone;
    // The list is emptied before the callbacks run, so that a callback reaching the grid finds no
    // half-destroyed spares. The index of the first free spare starts again with it.
    gone.swap(spares_);
    firstFreeSpare_ = 0;
    for (PGridRow& row : gone) {
        if (onSpareDropped) {
            onSpareDropped(row);
        }
    }
}

void PGridWidget::relayout() {
    relayoutPending_ = false;
    const int h = rowHeight();
    const int width = viewport()->width();
    const int nameWidth = this->nameWidth();
    bool groupOpen = true;
    int y = 0;
    // With rows 22 high, an open group with one item, a closed group with one item and a loose
    // item get the tops 0, 22, 44, -1 and 66. The loose item sets groupOpen again, or the closed
    // group before it would hide it.
    for (const PGridRow* ordered : displayOrder()) {
        auto* row = const_cast<PGridRow*>(ordered);
        if (row->group) {
            groupOpen = row->expanded;
        } else if (row->groupId < 0) {
            groupOpen = true;
        }
        const bool visible = row->group || groupOpen;
        row->top = visible ? y : -1;
        if (visible) {
            y += h;
        }
        // Only the edited row's editor is shown; the others are painted.
        const bool edited = visible && row->id == editing_;
        const int swatch = row->swatch ? kSwatchWidth : 0;
        if (QEle_IsAlive(row->editor) && row->editor->widget) {
            QWidget* editor = row->editor->widget;
            if (edited) {
                // At a width of 300 with a name column of 120, a colour's editor starts at 121 and
                // is 157 wide, ending just before its swatch at 278; without a swatch it is 179
                // wide.
                editor->setGeometry(nameWidth + 1, row->top, width - nameWidth - 1 - swatch, h - 1);
                // The element's own record of place and visibility is kept in step with the widget
                // moved here.
                row->editor->rect = RectFrom(editor->geometry());
            }
            if (!edited && editor->isVisible() &&
                editor->isAncestorOf(QApplication::focusWidget())) {
                // Hidden with the focus, the editor would hand it on as Tab does.
                setFocus(Qt::OtherFocusReason);
            }
            editor->setVisible(edited);
            row->editor->visible = edited;
        }
        if (row->swatch) {
            row->swatch->setGeometry(width - swatch, row->top, swatch, h - 1);
            row->swatch->setVisible(edited);
        }
    }
    // Row records hold no widths: going from 300 to 320 moves the name column from 120 to 128
    // while the tops stay the same, so refresh() alone would miss it.
    if (content_->size() != QSize(width, y)) {
        content_->resize(width, y);
        content_->update();
    }
    refresh();
}

bool PGridWidget::focusNextPrevChild(bool next) {
    // The callback returns true when it has moved the focus itself; otherwise Tab leaves the grid
    // in Qt's usual way.
    return (onTab && onTab(next)) || QScrollArea::focusNextPrevChild(next);
}

void PGridWidget::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // Also reached when a vertical scroll bar comes or goes and changes the viewport's width, so
    // the columns are fitted to the new width.
    relayout();
}

}  // namespace quillo::data

/*
 * Lets assistive tools see the grid's painted rows, which have no widgets to speak for them. Qt
 * asks Factory for the interface of a grid's content widget, and that interface builds its child
 * list from the grid's display order at each query: a row object for a painted row, but the real
 * editor and swatch for the item being edited. A row object holds a row id and asks the grid for
 * the current data every time, so nothing here has to be told when a row changes.
 */
#include "uilib/data/pgrid_accessible.h"

#include "uilib/data/pgrid_widget.h"
#include "uilib/internal/ele_rec.h"

#include <QAccessibleWidget>
#include <QToolButton>

#include <map>

namespace quillo::data {

namespace {

class ContentAccessible;

// A group row or an item of the grid not being edited, as the grid paints
// it. An item's value is its text, which is what a screen reader reads out.
class RowAccessible : public QAccessibleInterface, public QAccessibleTextInterface {
  public:
    RowAccessible(ContentAccessible* content, int id) : content_(content), id_(id) {}
    bool isValid() const override { return row() != nullptr; }
    // No QObject stands behind a row, so its interface can't end with one; ContentAccessible
    // registers it and deletes it by id.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override {
        const PGridRow* r = row();
        if (!r) {
            return {};
        }
        if (t == QAccessible::Name) {
            return r->name;
        }
        // A group has no value, and other kinds of text, such as a description, come back empty.
        return t == QAccessible::Value && !r->group ? grid()->valueOf(*r) : QString();
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override {
        const PGridRow* r = row();
        if (!r || r->group) {
            return QAccessible::TreeItem;
        }
        return r->type == QPGRID_LIST ? QAccessible::ComboBox
               : r->type == 0         ? QAccessible::StaticText
                                      : QAccessible::EditableText;
    }
    QAccessible::State state() const override {
        QAccessible::State s;
        const PGridRow* r = row();
        if (!r) {
            s.invalid = true;
            return s;
        }
        // An item of type 0 has no editor, so it counts as read-only whatever its flag says.
        s.readOnly = !r->group && (r->type == 0 || r->readOnly);
        s.selected = r->id == grid()->selected();
        s.expandable = r->group;
        s.expanded = r->group && r->expanded;
        s.collapsed = r->group && !r->expanded;
        // Items of a closed group stay in the child list with a top of -1 and are marked here
        // instead of left out.
        s.invisible = r->top < 0;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType t) override {
        const PGridRow* r = row();
        // The cast matters: the text interface is the second base, so its address differs from
        // this, and the caller gets a bare void pointer.
        return t == QAccessible::TextInterface && r && !r->group
                   ? static_cast<QAccessibleTextInterface*>(this)
                   : nullptr;
    }

    // The value, read-only and without a caret or selection.
    QString text(int start, int end) const override {
        // The end is exclusive: of "#FF8000", start 1 and end 3 give "FF".
        return text(QAccessible::Value).mid(start, end - start);
    }
    int characterCount() const override {
        return static_cast<int>(text(QAccessible::Value).size());
    }
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

  private:
    const PGridRow* row() const;
    PGridWidget* grid() const;
    ContentAccessible* content_;
    int id_;
};

class ContentAccessible : public QAccessibleWidget {
  public:
    ContentAccessible(QWidget* content, PGridWidget* grid)
        : QAccessibleWidget(content, QAccessible::Table), grid_(grid) {}
    ~ContentAccessible() override {
        // QAccessible keeps the registered row interfaces until they are deleted by id; left
        // there, they would point to a content interface that is gone.
        for (const auto& [id, ifaceId] : rows_) {
            QAccessible::deleteAccessibleInterface(ifaceId);
        }
    }

    PGridWidget* grid() const { return grid_; }

    // The list is built again at each query, so an index holds good only until the rows or the
    // edited item change.
    int childCount() const override { return static_cast<int>(children().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto list = children();
        return index >= 0 && index < static_cast<int>(list.size()) ? list[index] : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const auto list = children();
        auto it = std::find(list.begin(), list.end(), child);
        return it == list.end() ? -1 : static_cast<int>(it - list.begin());
    }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? grid_->accessibleName() : QString();
    }

  private:
    // Rows in display order; the item being edited is its editor (and the
    // colour swatch beside it).
    std::vector<QAccessibleInterface*> children() const {
        std::vector<QAccessibleInterface*> list;
        for (auto it = rows_.begin(); it != rows_.end();) {
            // Interfaces of rows that are gone are dropped first. A row being edited still exists,
            // so its interface is kept for when it is painted again.
            if (!grid_->find(it->first)) {
                QAccessible::deleteAccessibleInterface(it->second);
                it = rows_.erase(it);
            } else {
                ++it;
            }
        }
        for (const PGridRow* row : grid_->displayOrder()) {
            // With a group, a text item and a colour item being edited, the list has four entries:
            // two row interfaces, the editor and its swatch.
            if (row->id == grid_->editing() && QEle_IsAlive(row->editor) && row->editor->widget) {
                list.push_back(QAccessible::queryAccessibleInterface(row->editor->widget));
                if (row->swatch) {
                    list.push_back(QAccessible::queryAccessibleInterface(row->swatch));
                }
                continue;
            }
            auto it = rows_.find(row->id);
            if (it == rows_.end()) {
                auto* iface = new RowAccessible(const_cast<ContentAccessible*>(this), row->id);
                it = rows_.emplace(row->id, QAccessible::registerAccessibleInterface(iface)).first;
            }
            list.push_back(QAccessible::accessibleInterface(it->second));
        }
        return list;
    }

    PGridWidget* grid_;
    // Row id to registered interface id; mutable because the const queries fill and prune it.
    mutable std::map<int, QAccessible::Id> rows_;
};

PGridWidget* RowAccessible::grid() const {
    return content_->grid();
}

const PGridRow* RowAccessible::row() const {
    // Looked up by id at each call: the grid keeps its rows in a vector, so a stored pointer could
    // dangle once rows are added or removed.
    return grid()->find(id_);
}

QAccessibleInterface* RowAccessible::parent() const {
    return content_;
}

QRect RowAccessible::rect() const {
    const PGridRow* r = row();
    if (!r || r->top < 0) {
        return {};
    }
    // The top is relative to the content widget, so mapping through that widget takes the scroll
    // position into account.
    QWidget* content = content_->grid()->content();
    const QRect local(0, r->top, content->width(), content_->grid()->rowHeight());
    return QRect(content->mapToGlobal(local.topLeft()), local.size());
}

QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* content = qobject_cast<QWidget*>(object);
    auto* grid = content ? qobject_cast<PGridWidget*>(content->parentWidget()) : nullptr;
    if (!grid) {
        // The scroll area puts its widget in its viewport.
        grid = content && content->parentWidget()
                   ? qobject_cast<PGridWidget*>(content->parentWidget()->parentWidget())
                   : nullptr;
    }
    // The viewport is a child of the grid too, so the match with content() is what keeps other
    // widgets out; for those, null leaves the choice of interface to Qt.
    return grid && grid->content() == content ? new ContentAccessible(content, grid) : nullptr;
}

}  // namespace

void InstallPGridAccessibility() {
    // The initialiser of a static runs at the first call alone; the comma gives it a value, as
    // installFactory returns none.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

}  // namespace quillo::data

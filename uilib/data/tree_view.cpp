/*
 * Shows a TreeItems store as a scrolling tree and turns mouse and keyboard input into selection,
 * expansion and clicks on bindings. Row positions are not stored: painting, hit-testing and the
 * rectangle queries derive them from the row index, the scroll values and geometryOf, so they
 * agree with each other. Changes to the items go through itemsChanged, which defers a single
 * relayout that sets the scroll bars anew. The owner supplies images and element looks and hears
 * of user actions through optional callbacks. Selection, marks, expansion and checks are also
 * reported to the accessibility Notify functions once the new state is in place.
 */
#include "uilib/data/tree_view.h"

#include "uilib/data/tree_accessible.h"

#include "uilib/quillo.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTimer>

#include <algorithm>

namespace quillo::data {

namespace {
// Both the step between levels and the width of the expander column, so a child's expander stands
// right below the start of its parent's content.
constexpr int kIndent = 16;
constexpr int kImageGap = 3;
constexpr int kTextMargin = 2;
constexpr int kUnfocusedTint = 70;  // alpha of the highlight behind a row the keyboard is not on
}  // namespace

TreeView::TreeView(QWidget* parent)
    : QFrame(parent),
      vbar_(new QScrollBar(Qt::Vertical, this)),
      hbar_(new QScrollBar(Qt::Horizontal, this)) {
    setFrameShape(QFrame::StyledPanel);
    setFocusPolicy(Qt::StrongFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // Row texts are plain: without kerning Qt measures and draws them without
    // shaping, a fraction of the cost with thousands of rows.
    QFont plain;
    plain.setKerning(false);
    plain.setStyleStrategy(QFont::PreferNoShaping);
    setFont(plain);
    // The bars are plain children of the frame, not managed by a scroll area: relayout() decides
    // whether they show, places them and sets their ranges.
    vbar_->hide();
    hbar_->hide();
    auto repaint = [this] { update(); };
    connect(vbar_, &QScrollBar::valueChanged, this, repaint);
    connect(hbar_, &QScrollBar::valueChanged, this, repaint);
}

int TreeView::rowHeight() const {
    // A positive itemHeight wins. Otherwise the font decides, with a floor of 20: a font 15 high
    // gives 20, one 22 high gives 26. All rows share this height, which lets a row be found by
    // division.
    return looks_.itemHeight > 0 ? looks_.itemHeight : std::max(20, fontMetrics().height() + 4);
}

void TreeView::setLooks(const Looks& looks) {
    looks_ = looks;
    // Done at once and not deferred: row height and indent enter into every position and into the
    // scroll ranges.
    relayout();
    update();
}

int TreeView::levelX(int depth) const {
    return levelX(rowFrame(), depth);
}

// Maps a depth to the x of its expander column. Without root lines depth 0 lands one indent left
// of the area: with left 1 and no scroll that is -15, so its content starts at 1 and depth 1 has
// its expander there.
int TreeView::levelX(const RowFrame& f, int depth) const {
    // Without root lines the top level has no expander column.
    return f.area.left() - f.hscroll + (looks_.rootLines ? depth : depth - 1) * kIndent;
}

// Gathers the values that are the same for all rows, so that loops over thousands of rows fetch
// them once. A frame is stale as soon as a bar moves or the view is resized.
TreeView::RowFrame TreeView::rowFrame() const {
    return {contentsRect(), hbar_->value(), vbar_->value(), rowHeight()};
}

// Many changes in a row lead to one relayout, run when control returns to the event loop. Until
// then the scroll ranges are the old ones, while the row list itself is already rebuilt on demand.
// The view is the timer's context, so nothing fires after its destruction.
void TreeView::itemsChanged() {
    // A file read puts in thousands of rows: the relayout to come repaints once.
    if (relayoutPending_) {
        return;
    }
    relayoutPending_ = true;
    update();
    // One done in the meantime (a scroll to a row forces it) is not done again.
    QTimer::singleShot(0, this, [this] {
        if (relayoutPending_) {
            relayout();
        }
    });
}

// The contents without the scroll bars that are showing. Row tops are still counted from
// contentsRect(), whose top and left are the same, since the bars take space only on the right and
// at the bottom.
QRect TreeView::viewArea() const {
    QRect area = contentsRect();
    if (vbar_->isVisible()) {
        area.setRight(vbar_->geometry().left() - 1);
    }
    if (hbar_->isVisible()) {
        area.setBottom(hbar_->geometry().top() - 1);
    }
    return area;
}

void TreeView::relayout() {
    // Cleared first, so that the timer still under way finds nothing left to do.
    relayoutPending_ = false;
    const auto& rows = items_.rows();
    const RowFrame frame = rowFrame();
    int widest = 0;
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const TreeItem& item = *items_.find(rows[i].id);
        const RowGeometry g = geometryOf(frame, i, rows[i], item);
        // Takes the scroll offset out again, as the width must not depend on it: a text ending at
        // 161 with left 1 and scroll 40 needs 161 + 40 - 1 = 200.
        widest = std::max(widest, g.textEnd + frame.hscroll - frame.area.left());
    }
    const QRect area = contentsRect();
    const int extent = static_cast<int>(rows.size()) * rowHeight();
    const int barV = style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // Each bar takes room from the other, so the vertical one is judged twice. In an area of 100
    // by 100 with bars of 16, rows 90 high need no bar, but a width of 120 needs the horizontal
    // one, and then 90 exceeds 84. The second look can only add the vertical bar when the
    // horizontal one is already there, so no further round is needed.
    bool needV = extent > area.height();
    bool needH = widest > area.width() - (needV ? barV : 0);
    needV = extent > area.height() - (needH ? barV : 0);
    vbar_->setVisible(needV);
    hbar_->setVisible(needH);
    // QRect::right() is the last pixel inside, hence the + 1: an area from 0 to 99 puts a bar of
    // 16 at 84.
    vbar_->setGeometry(area.right() - barV + 1, area.top(), barV,
                       area.height() - (needH ? barV : 0));
    hbar_->setGeometry(area.left(), area.bottom() - barV + 1, area.width() - (needV ? barV : 0),
                       barV);
    // Read only now, because it depends on the visibility and geometry just given to the bars.
    const QRect view = viewArea();
    // Setting the range also clamps the value, so after rows disappear the view does not stay
    // scrolled past the end.
    vbar_->setRange(0, std::max(0, extent - view.height()));
    vbar_->setPageStep(view.height());
    vbar_->setSingleStep(rowHeight());
    hbar_->setRange(0, std::max(0, widest - view.width()));
    hbar_->setPageStep(view.width());
    update();
}

void TreeView::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    relayout();
}

TreeView::RowGeometry TreeView::geometryOf(int row, const TreeRow& r, const TreeItem& item) const {
    return geometryOf(rowFrame(), row, r, item);
}

// Computes all x positions of one row in widget coordinates. contentX is the origin for bindings
// and the image, textX is where the text with its leading blanks begins, and labelX is where its
// first other character falls; highlight and textRect start from labelX. TextWidth includes the
// blanks, so textEnd counts from textX.
TreeView::RowGeometry TreeView::geometryOf(const RowFrame& f, int row, const TreeRow& r,
                                           const TreeItem& item) const {
    RowGeometry g;
    g.top = f.area.top() + row * f.rowHeight - f.vscroll;
    g.expanderX = levelX(f, r.depth);
    g.contentX = g.expanderX + kIndent;
    // Depends on the selection too: a row with a selection image of another width has its text
    // shifted while it is current.
    const QPixmap image = imageFor(r.id, item);
    g.textX = g.contentX + (image.isNull() ? 0 : image.width() + kImageGap);
    const int blanks = static_cast<int>(
        std::find_if(item.text.begin(), item.text.end(), [](QChar c) { return c != ' '; }) -
        item.text.begin());
    const int blankWidth = this->blankWidth(blanks);
    // Rows keep room for their bound elements with leading blanks; when the
    // font's blanks are narrower than the elements, move the text past them.
    int boundRight = 0;
    for (const TreeBinding& b : item.bindings) {
        boundRight = std::max(boundRight, b.rect.right() + 1);
    }
    if (boundRight > 0) {
        // With contentX 17, a box ending 16 pixels in and blanks 9 wide, textX becomes 17 + 16 + 2
        // - 9 = 26 and the label starts at 26 + 2 + 9 = 37, clear of the box that ends at 33.
        // Wider blanks leave textX unchanged.
        g.textX = std::max(g.textX, g.contentX + boundRight + 2 - blankWidth);
    }
    g.labelX = g.textX + kTextMargin + blankWidth;
    g.textEnd = g.textX + kTextMargin + textWidth(item) + kTextMargin;
    return g;
}

namespace {

// Characters whose advances add up to the text's width in a font drawn
// without kerning: no marks, joining scripts or surrogates.
constexpr char16_t kLatinEnd = 0x0300;

// One character outside these ranges sends the whole text to the font's own measuring: an accented
// Latin letter at 0x00E9 passes, half of a surrogate pair at 0xD83D does not.
bool Unshaped(QChar c) {
    const char16_t u = c.unicode();
    return u < kLatinEnd || (u >= 0x3000 && u < 0xA000) || (u >= 0xFF00 && u < 0xFFF0);
}

}  // namespace

// Shaping a text is the dear part of a row's geometry, and a relayout needs
// every row's: each text is measured once, not on every relayout, and a text
// of plain characters is measured as the sum of their advances, each
// character measured once.
int TreeView::textWidth(const TreeItem& item) const {
    if (item.textWidth >= 0) {
        return item.textWidth;
    }
    if (!std::all_of(item.text.begin(), item.text.end(), Unshaped)) {
        item.textWidth = fontMetrics().horizontalAdvance(item.text);
        return item.textWidth;
    }
    // Added up as fractions and rounded once: three characters of 6.4 make 19.2 and so 19, where
    // rounding each would give 18.
    qreal width = 0;
    for (QChar c : item.text) {
        width += advance(c);
    }
    item.textWidth = qRound(width);
    return item.textWidth;
}

// Returns the advance of one character, cached for the current font. Low code points use a flat
// table, allocated at first use with -1 for not yet measured; the others go into a keyed cache
// that holds only characters actually met.
qreal TreeView::advance(QChar c) const {
    const char16_t u = c.unicode();
    if (u < kLatinEnd) {
        if (latinAdvances_.empty()) {
            latinAdvances_.assign(kLatinEnd, -1);
        }
        qreal& cached = latinAdvances_[u];
        if (cached < 0) {
            cached = QFontMetricsF(font()).horizontalAdvance(c);
        }
        return cached;
    }
    auto at = advances_.find(u);
    if (at == advances_.end()) {
        at = advances_.insert(u, QFontMetricsF(font()).horizontalAdvance(c));
    }
    return *at;
}

// Caches the width of a run of blanks by its length. Growing fills with -1, so asking for 4 on an
// empty cache makes five entries and measures just the last. The count must not be negative.
int TreeView::blankWidth(int blanks) const {
    if (blanks >= static_cast<int>(blankWidths_.size())) {
        blankWidths_.resize(blanks + 1, -1);
    }
    int& width = blankWidths_[blanks];
    if (width < 0) {
        // Measured as one string, not as a multiple of a single blank, so rounding does not add
        // up.
        width = blanks ? fontMetrics().horizontalAdvance(QString(blanks, ' ')) : 0;
    }
    return width;
}

void TreeView::changeEvent(QEvent* event) {
    QFrame::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // All of these hold measures in the old font; one left filled would put labels, highlights
        // and boxes out of step with the drawn text. The relayout then picks up the new row height
        // as well.
        blankWidths_.clear();
        latinAdvances_.clear();
        advances_.clear();
        items_.forgetTextWidths();
        itemsChanged();
    }
}

QPixmap TreeView::imageFor(int id, const TreeItem& item) const {
    if (!imageOf) {
        return {};
    }
    // The selection image is for the current row only; marked rows keep their ordinary one. A
    // negative index means no image, and the null pixmap returned then takes up no room in
    // geometryOf.
    const int index = (id == selected_ && item.selectImage >= 0) ? item.selectImage : item.image;
    return index >= 0 ? imageOf(index) : QPixmap();
}

int TreeView::rowAtY(int y) const {
    const int offset = y - contentsRect().top() + vbar_->value();
    // Has to be tested before dividing, since integer division rounds toward zero: -5 / 20 is 0
    // and would hit the first row.
    if (offset < 0) {
        return -1;
    }
    // With top 1, scroll 40 and rows of 20, y 45 gives 84 / 20, row 4.
    const int row = offset / rowHeight();
    return row < static_cast<int>(items_.rows().size()) ? row : -1;
}

int TreeView::itemAt(QPoint pt) const {
    // Keeps points over the scroll bars or the frame from hitting the row that would lie beneath
    // them.
    if (!viewArea().contains(pt)) {
        return -1;
    }
    const int row = rowAtY(pt.y());
    return row < 0 ? -1 : items_.rows()[row].id;
}

// The full width of the row, not just its label. A visible item scrolled out of view still gets a
// rectangle, one outside the view area; only hidden or unknown items give an empty one.
QRect TreeView::rowRect(int id) const {
    const int row = items_.rowOf(id);
    if (row < 0) {
        return {};
    }
    const QRect area = viewArea();
    return QRect(area.left(), contentsRect().top() + row * rowHeight() - vbar_->value(),
                 area.width(), rowHeight());
}

// The label without its leading blanks, the same rectangle that paintEvent highlights.
QRect TreeView::textRect(int id) const {
    const int row = items_.rowOf(id);
    if (row < 0) {
        return {};
    }
    const TreeItem& item = *items_.find(id);
    const RowGeometry g = geometryOf(row, items_.rows()[row], item);
    return QRect(g.labelX - kTextMargin, g.top, g.textEnd - g.labelX + kTextMargin, rowHeight());
}

// The binding must belong to the given item: its rectangle is relative to that row's content, and
// this is not checked here.
QRect TreeView::bindingRect(int id, const TreeBinding& binding) const {
    const int row = items_.rowOf(id);
    if (row < 0) {
        return {};
    }
    const RowGeometry g = geometryOf(row, items_.rows()[row], *items_.find(id));
    return binding.rect.translated(g.contentX, g.top);
}

// Returns the index of the first visible binding under the point, or -1. The item id is written
// only on a hit, so callers must not read it after -1.
int TreeView::bindingAt(QPoint pt, int* itemOut) const {
    const int id = itemAt(pt);
    if (id < 0) {
        return -1;
    }
    const TreeItem& item = *items_.find(id);
    for (int i = 0; i < static_cast<int>(item.bindings.size()); ++i) {
        const TreeBinding& b = item.bindings[i];
        if (lookAt(b).visible && bindingRect(id, b).contains(pt)) {
            if (itemOut) {
                *itemOut = id;
            }
            return i;
        }
    }
    return -1;
}

// The single source for how a binding appears, shared by painting, hit-testing, toggling and
// accessibility. An element's look is asked from the owner each time, while a box of the tree's
// own is put together from its stored check and caption.
BoundLook TreeView::lookAt(const TreeBinding& binding) const {
    if (binding.ele) {
        return lookOf ? lookOf(binding.ele) : BoundLook();
    }
    BoundLook look;
    look.kind = BoundLook::Check;
    look.checked = binding.checked;
    look.text = captions_.value(binding.caption);
    return look;
}

int TreeView::addCheck(int id, const std::wstring& caption, QRect rect, bool checked) {
    TreeItem* item = items_.find(id);
    if (!item) {
        return -1;
    }
    const auto known = std::find(captionKeys_.begin(), captionKeys_.end(), caption);
    // For an unknown caption this equals the size of the list, which is just the place where it is
    // appended: with two captions known, the third gets 2. Both lists must grow together, as the
    // index found in one is used in the other.
    const int index = static_cast<int>(known - captionKeys_.begin());
    if (known == captionKeys_.end()) {
        captionKeys_.push_back(caption);
        captions_.append(QString::fromStdWString(caption));
    }
    item->bindings.push_back({nullptr, rect, index, checked});
    itemsChanged();
    return static_cast<int>(item->bindings.size()) - 1;
}

// The path for selection by the program: it neither scrolls nor calls onUserSelect. The new id is
// stored before the notification, because listeners read the state back from the view.
void TreeView::select(int id) {
    if (id != selected_) {
        selected_ = id;
        update();
        NotifyCurrentRow(this, id);
    }
}

void TreeView::setMarked(int id, bool marked) {
    TreeItem* item = items_.find(id);
    // An unchanged mark is left alone, so no repeated event reaches a screen reader.
    if (!item || item->marked == marked) {
        return;
    }
    item->marked = marked;
    update();
    NotifyRowMarked(this, id, marked);
}

void TreeView::setExpanded(int id, bool expanded) {
    const TreeItem* item = items_.find(id);
    // Has to be worked out before the store changes, when the old flag can still be compared. An
    // item without children takes the flag but raises no event, as nothing opens or closes on
    // screen.
    const bool changes = item && item->first > 0 && item->expanded != expanded;
    items_.setExpanded(id, expanded);
    if (changes) {
        NotifyRowExpanded(this, id);
    }
    if (!expanded && selected_ > 0) {
        // A selection hidden by collapsing moves to the collapsed item, as
        // users expect; it raises no event since the program asked for it.
        for (int p = selected_; p > 0;) {
            // Climbs by parents until it meets the collapsed item or passes the top level. With 7
            // inside 4 inside 2, collapsing 2 goes 7, 4, 2 and selects 2. When the collapsed item
            // is itself selected, the climb starts above it and changes nothing.
            const TreeItem* item = items_.find(p);
            p = item ? item->parent : 0;
            if (p == id) {
                selected_ = id;
                break;
            }
        }
    }
    itemsChanged();
}

void TreeView::scrollTo(int id) {
    const int row = items_.rowOf(id);
    if (row < 0) {
        return;
    }
    // Rows added since the last relayout are not in the bar's range yet, and setValue would stop
    // at the old maximum.
    if (relayoutPending_) {
        relayout();
    }
    // Moves no further than needed, and not at all when the row is fully in view. Row 10 of height
    // 20 in a view of 100 at value 0 ends at 220, so the bar goes to 120 and the row becomes the
    // last one shown.
    const int top = row * rowHeight();
    const int height = viewArea().height();
    if (top < vbar_->value()) {
        vbar_->setValue(top);
    } else if (top + rowHeight() > vbar_->value() + height) {
        vbar_->setValue(top + rowHeight() - height);
    }
}

// The path for selection by the user. The owner is told last, when the selection and the scroll
// position are already settled, since its handler may change the tree.
void TreeView::userSelect(int id) {
    if (id <= 0 || id == selected_) {
        return;
    }
    select(id);
    scrollTo(id);
    if (onUserSelect) {
        onUserSelect(id);
    }
}

void TreeView::paintBinding(QPainter& p, const TreeBinding& binding, const QRect& rect) {
    const BoundLook look = lookAt(binding);
    if (!look.visible || look.kind == BoundLook::None) {
        return;
    }
    QStyleOptionButton opt;
    opt.initFrom(this);
    opt.rect = rect;
    opt.text = look.text;
    // initFrom copies the state of the tree itself; without this each box would be drawn focused
    // or hovered whenever the tree is.
    opt.state &= ~(QStyle::State_HasFocus | QStyle::State_MouseOver);
    if (!look.enabled) {
        opt.state &= ~QStyle::State_Enabled;
    }
    if (look.kind == BoundLook::Button) {
        opt.state |= QStyle::State_Raised;
        style()->drawControl(QStyle::CE_PushButton, &opt, &p, this);
        return;
    }
    opt.state |= look.checked ? QStyle::State_On : QStyle::State_Off;
    // Only the indicator when the element is too narrow for its caption.
    const int indicator =
        style()->pixelMetric(look.kind == BoundLook::Check ? QStyle::PM_IndicatorWidth
                                                           : QStyle::PM_ExclusiveIndicatorWidth);
    // With an indicator of 13, a width of 17 draws the bare indicator and 18 draws it with its
    // caption. The bare one is centered by hand: in a height of 20 it starts 3 pixels down.
    if (rect.width() <= indicator + 4) {
        opt.rect =
            QRect(rect.left(), rect.top() + (rect.height() - indicator) / 2, indicator, indicator);
        style()->drawPrimitive(look.kind == BoundLook::Check ? QStyle::PE_IndicatorCheckBox
                                                             : QStyle::PE_IndicatorRadioButton,
                               &opt, &p, this);
        return;
    }
    style()->drawControl(
        look.kind == BoundLook::Check ? QStyle::CE_CheckBox : QStyle::CE_RadioButton, &opt, &p,
        this);
}

void TreeView::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter p(this);
    const QRect area = viewArea();
    p.setClipRect(area.intersected(event->rect()));
    const auto& rows = items_.rows();
    const int height = rowHeight();
    // Skips the rows above the damaged part. RowAtY returns -1 when it finds no row there, which
    // max turns into a start at the first.
    const int firstRow = std::max(0, rowAtY(std::max(area.top(), event->rect().top())));
    const RowFrame frame = rowFrame();
    for (int i = firstRow; i < static_cast<int>(rows.size()); ++i) {
        const TreeItem& item = *items_.find(rows[i].id);
        const RowGeometry g = geometryOf(frame, i, rows[i], item);
        // Tops grow with the index, so no later row can reach into the damaged part either.
        if (g.top > event->rect().bottom()) {
            break;
        }
        if (looks_.lines) {
            paintLines(p, rows[i], item, g);
        }
        // Without root lines the top level has no column to hold an expander.
        if (item.first > 0 && looks_.buttons && (looks_.rootLines || rows[i].depth > 0)) {
            QStyleOption opt;
            opt.initFrom(this);
            opt.rect = QRect(g.expanderX, g.top, kIndent, height);
            opt.state |= QStyle::State_Children | QStyle::State_Item;
            if (item.expanded) {
                opt.state |= QStyle::State_Open;
            }
            style()->drawPrimitive(QStyle::PE_IndicatorBranch, &opt, &p, this);
        }
        const QPixmap image = imageFor(rows[i].id, item);
        if (!image.isNull()) {
            p.drawPixmap(g.contentX, g.top + (height - image.height()) / 2, image);
        }
        const QRect text(g.textX, g.top, g.textEnd - g.textX, height);
        const bool current = rows[i].id == selected_;
        // The fill starts at the label, leaving the blanks and thereby the room for the bound
        // elements free of highlight.
        if (current || item.marked) {
            const QRect label(g.labelX - kTextMargin, g.top, g.textEnd - g.labelX + kTextMargin,
                              height);
            // The full highlight only for the current row while the tree has
            // the keyboard, so that its place is plain to see.
            if (current && hasFocus()) {
                p.fillRect(label, palette().highlight());
                p.setPen(palette().color(QPalette::HighlightedText));
            } else {
                QColor tint = palette().color(QPalette::Highlight);
                tint.setAlpha(kUnfocusedTint);
                p.fillRect(label, tint);
                p.setPen(palette().color(QPalette::Text));
            }
        } else {
            p.setPen(palette().color(QPalette::Text));
        }
        // Draws the text together with its leading blanks from textX, which brings the first other
        // character to labelX.
        p.drawText(text.adjusted(kTextMargin, 0, 0, 0),
                   Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine, item.text);
        // Drawn last, so that bound elements lie over the highlight and the text.
        for (const TreeBinding& b : item.bindings) {
            paintBinding(p, b, b.rect.translated(g.contentX, g.top));
        }
    }
}

// Dotted lines from each item to its parent's column, and down the columns
// of the ancestors that have further children below.
void TreeView::paintLines(QPainter& p, const TreeRow& r, const TreeItem& item,
                          const RowGeometry& g) {
    const int height = rowHeight();
    const int mid = g.top + height / 2;
    const int bottom = g.top + height - 1;
    p.save();
    p.setPen(QPen(palette().color(QPalette::Mid), 1, Qt::DotLine));
    // Without root lines depth 0 has no column, and its lines are left out.
    const int firstDepth = looks_.rootLines ? 0 : 1;
    if (r.depth >= firstDepth) {
        const int x = g.expanderX + kIndent / 2;
        // Only the very first top-level item has nothing above it, so its line starts at the
        // middle. Below, the line runs on to the row's bottom if a sibling follows and otherwise
        // stops at the middle, forming the corner.
        const bool first = item.parent == 0 && item.prev <= 0;
        p.drawLine(x, first ? mid : g.top, x, item.next > 0 ? bottom : mid);
        p.drawLine(x, mid, g.contentX - 2, mid);
    }
    const TreeItem* ancestor = item.parent > 0 ? items_.find(item.parent) : nullptr;
    // Depth and ancestor climb in step, starting with the parent one level up. A column gets a
    // line only if the ancestor in it has a later sibling for the line to lead to.
    for (int depth = r.depth - 1; ancestor && depth >= firstDepth; --depth) {
        if (ancestor->next > 0) {
            const int x = levelX(depth) + kIndent / 2;
            p.drawLine(x, g.top, x, bottom);
        }
        ancestor = ancestor->parent > 0 ? items_.find(ancestor->parent) : nullptr;
    }
    p.restore();
}

void TreeView::mousePressEvent(QMouseEvent* event) {
    const QPoint pt = event->position().toPoint();
    const int id = itemAt(pt);
    // Bindings act on release, so a press on one neither selects the row nor toggles it.
    if (id < 0 || bindingAt(pt) >= 0) {
        return;
    }
    const int row = items_.rowOf(id);
    const TreeItem& item = *items_.find(id);
    const RowGeometry g = geometryOf(row, items_.rows()[row], item);
    // The expander's strip includes its left edge but not contentX, where the content begins. An
    // item without children has no such strip, and a click there selects the row.
    if (event->button() == Qt::LeftButton && item.first > 0 && looks_.buttons &&
        pt.x() >= g.expanderX && pt.x() < g.contentX) {
        setExpanded(id, !item.expanded);
        return;
    }
    if (event->button() == Qt::LeftButton && id == selected_) {
        // A click on the current row chooses it again: what it stands for
        // may no longer be what its owner shows.
        if (onUserSelect) {
            onUserSelect(id);
        }
        return;
    }
    // The right button selects as well, so that a context menu concerns the row under the pointer.
    // On the current row userSelect does nothing.
    if (event->button() == Qt::LeftButton || event->button() == Qt::RightButton) {
        userSelect(id);
    }
}

void TreeView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint pt = event->position().toPoint();
    int id = -1;
    if (const int index = bindingAt(pt, &id); index >= 0) {
        const TreeBinding& b = items_.find(id)->bindings[index];
        // Handlers get the point relative to the binding: a release at (40, 52) on one whose
        // corner is at (33, 42) arrives as (7, 10).
        releaseBinding(id, index, pt - bindingRect(id, b).topLeft(), event->modifiers());
    }
}

// Activates a binding for the mouse, the keyboard and accessibility alike; the point is relative
// to the binding. The check is remembered first, the callback run, and the binding looked up again
// afterwards, so a change is announced whether the tree or the owner made it.
void TreeView::releaseBinding(int item, int index, QPoint pt, Qt::KeyboardModifiers mods) {
    // Found anew each time by id and index: a callback may delete the item or make the vector of
    // bindings reallocate, and a pointer kept across it would dangle.
    auto bindingOf = [this, item, index]() -> TreeBinding* {
        TreeItem* it = items_.find(item);
        return it ? it->binding(index) : nullptr;
    };
    const TreeBinding* b = bindingOf();
    if (!b) {
        return;
    }
    const bool checked = lookAt(*b).checked;
    QPointer<TreeView> alive(this);
    if (QEleRec* ele = b->ele) {
        if (!onBindingRelease) {
            return;
        }
        onBindingRelease(ele, pt, mods);
    } else if (!(onCheckRelease && onCheckRelease(item, index, checked)) && alive) {
        // Reached when onCheckRelease is not set or returned false; true means the owner has dealt
        // with the box and the tree must not flip it. The test of alive comes after the call, as
        // the handler may destroy the view.
        if (TreeBinding* own = bindingOf()) {
            own->checked = !checked;
            update();
        }
    }
    // The handler may have taken the row, the element or the tree away.
    b = alive ? bindingOf() : nullptr;
    if (!b) {
        return;
    }
    const BoundLook look = lookAt(*b);
    // An unchecked box flipped above now reads true against the remembered false and is announced.
    // A plain button, or an owner that refused the change, leaves both equal and stays silent.
    if (look.visible && look.checked != checked) {
        NotifyBoundChecked(this, item, index);
    }
}

void TreeView::focusInEvent(QFocusEvent* event) {
    // The base handler also requests a repaint, which turns the pale tint of the current row into
    // the full highlight.
    QFrame::focusInEvent(event);
    // The row the keyboard is on, not only the tree, is read out.
    NotifyCurrentRow(this, selected_);
}

void TreeView::mouseDoubleClickEvent(QMouseEvent* event) {
    const QPoint pt = event->position().toPoint();
    const int id = itemAt(pt);
    // Over a binding nothing is toggled, because the two releases of a double click already act on
    // it.
    if (event->button() != Qt::LeftButton || id < 0 || bindingAt(pt) >= 0) {
        return;
    }
    if (const TreeItem& item = *items_.find(id); item.first > 0) {
        setExpanded(id, !item.expanded);
    }
}

// Translates keys into the mouse message that would have the same meaning on the current row:
// Enter becomes a double click, the menu key or Shift+F10 a right release. The owner's answer is
// passed on, so a refused key goes through the rest of keyPressEvent.
bool TreeView::rowKey(const QKeyEvent* event) {
    int message = 0;
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        message = QELE_MSG_LBUTTON_DBCLICK;
    } else if (event->key() == Qt::Key_Menu ||
               (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        message = QELE_MSG_RBUTTON_UP;
    }
    if (message == 0 || selected_ <= 0 || !onRowKey) {
        return false;
    }
    // Brings the row into view before its rectangle is taken, so the point handed over lies at the
    // current scroll position.
    scrollTo(selected_);
    const QRect text = textRect(selected_);
    // Empty when the selected item is hidden or gone; no message is sent then.
    return !text.isEmpty() && onRowKey(message, text.center());
}

bool TreeView::bindingKey(const QKeyEvent* event) {
    if (event->key() != Qt::Key_Space || selected_ <= 0) {
        return false;
    }
    // Space stands for the first binding of the row and Ctrl+Space for the second. If the row has
    // no such binding, the key is left to the caller.
    const std::size_t index = (event->modifiers() & Qt::ControlModifier) ? 1 : 0;
    const TreeItem* item = items_.find(selected_);
    if (!item || item->bindings.size() <= index) {
        return false;
    }
    const TreeBinding& b = item->bindings[index];
    releaseBinding(selected_, static_cast<int>(index), b.rect.center() - b.rect.topLeft(),
                   Qt::NoModifier);
    return true;
}

void TreeView::keyPressEvent(QKeyEvent* event) {
    if (rowKey(event) || bindingKey(event)) {
        return;
    }
    const auto& rows = items_.rows();
    if (rows.empty()) {
        QFrame::keyPressEvent(event);
        return;
    }
    // Is -1 when nothing is selected or the selected item is not visible; Up, Down and Page Up
    // then lead to the first row.
    const int row = selected_ > 0 ? items_.rowOf(selected_) : -1;
    // At least one row, so paging still moves in a view lower than a single row.
    const int page = std::max(1, viewArea().height() / rowHeight());
    const int last = static_cast<int>(rows.size()) - 1;
    const TreeItem* item = selected_ > 0 ? items_.find(selected_) : nullptr;
    int target = -1;
    switch (event->key()) {
        case Qt::Key_Up:
            target = std::max(0, row - 1);
            break;
        case Qt::Key_Down:
            target = row < 0 ? 0 : std::min(last, row + 1);
            break;
        case Qt::Key_PageUp:
            target = std::max(0, row - page);
            break;
        case Qt::Key_PageDown:
            // Counts from the first row when there is no current one and stops at the last: from
            // row 7 of 10 with a page of 5 it goes to 9.
            target = std::min(last, std::max(0, row) + page);
            break;
        case Qt::Key_Home:
            target = 0;
            break;
        case Qt::Key_End:
            target = last;
            break;
        case Qt::Key_Left:
            // A first press closes an open item and the next goes to its parent. Right mirrors
            // this, opening first and then going to the first child. Both return here, since
            // target is still -1 and must not be used as an index.
            if (item && item->first > 0 && item->expanded) {
                setExpanded(selected_, false);
            } else if (item && item->parent > 0) {
                userSelect(item->parent);
            }
            return;
        case Qt::Key_Right:
            if (item && item->first > 0 && !item->expanded) {
                setExpanded(selected_, true);
            } else if (item && item->first > 0) {
                userSelect(item->first);
            }
            return;
        default:
            QFrame::keyPressEvent(event);
            return;
    }
    // The list is not empty and each case above keeps target between 0 and last, so the index is
    // valid.
    userSelect(rows[target].id);
}

void TreeView::wheelEvent(QWheelEvent* event) {
    // Three rows a notch: 120 with rows of 20 lowers the value by 60, which scrolls up. The bar
    // itself keeps the value within its range.
    vbar_->setValue(vbar_->value() - event->angleDelta().y() / 120 * 3 * rowHeight());
    event->accept();
}

}  // namespace quillo::data

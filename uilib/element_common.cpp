// Operations every element kind shares.

#include "uilib/internal/button_rec.h"
#include "uilib/internal/ele_rec.h"
#include "uilib/internal/ele_widget.h"
#include "uilib/internal/hooks.h"
#include "uilib/internal/image_rec.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QLineEdit>
#include <QPainter>
#include <QSet>
#include <algorithm>

namespace {

// Up to this many children gone in one batch are looked up one by one.
constexpr size_t kFewGone = 8;

// Null when the window is gone or its widget is.
QWidget* WindowWidget(HELE ele) {
    return QWnd_IsAlive(ele->window) ? ele->window->widget.data() : nullptr;
}

// The element is destroyed with its parent element or window, whose widget
// holds its widget.
bool GoesWithItsOwner(HELE ele) {
    // A live parent decides alone, and the window is asked only for an element without one. The
    // ancestor test matters because a widget that sits elsewhere would not be deleted along with
    // the owner's, so it has to be deleted on its own.
    QWidget* owner = nullptr;
    if (QEle_IsAlive(ele->parent)) {
        owner = ele->parent->destroying ? ele->parent->widget.data() : nullptr;
    } else if (QWnd_IsAlive(ele->window)) {
        owner = ele->window->destroying ? ele->window->widget.data() : nullptr;
    }
    return owner && ele->widget && owner->isAncestorOf(ele->widget);
}

// A push button with a background colour draws its fill and caption from
// the element's colours itself: a palette would never be read.
bool PaintsItsColours(HELE ele) {
    const auto* st = ele->As<QButtonState>();
    return ele->type == QOBJ_BUTTON && ele->hasBkColor && st && st->painterInstalled;
}

// Puts the record's colours into the palette of a stock widget; a QEleWidget and a self-painting
// button are left out. Without a background colour, Window and Base keep what they had and just
// the text roles are written. The fill flag is needed because a child widget does not paint its
// Window colour by default.
void ApplyColours(HELE ele) {
    QWidget* w = ele->widget;
    if (!w || qobject_cast<QEleWidget*>(w) || PaintsItsColours(ele)) {
        return;
    }
    QPalette pal = w->palette();
    if (ele->hasBkColor) {
        pal.setColor(QPalette::Window, QColorFrom(ele->bkColor));
        pal.setColor(QPalette::Base, QColorFrom(ele->bkColor));
        w->setAutoFillBackground(!ele->transparent);
    }
    pal.setColor(QPalette::WindowText, QColorFrom(ele->textColor));
    pal.setColor(QPalette::Text, QColorFrom(ele->textColor));
    pal.setColor(QPalette::ButtonText, QColorFrom(ele->textColor));
    w->setPalette(pal);
}

}  // namespace

// Without a parent widget the record gets no widget. The functions below therefore test
// ele->widget and otherwise work on the record alone.
HELE QEle_Create(int x, int y, int cx, int cy, QParent parent) {
    QWidget* host = QEle_ParentWidget(parent);
    return QEle_Wrap(host ? new QEleWidget(host) : nullptr, QOBJ_ELE, parent, x, y, cx, cy);
}

// Destroys the children first, then raises the element's own destroy event while its record and
// widget still exist, and retires the record last. A second call, such as one from a handler of
// that event, ends at the destroying flag.
void QEle_Destroy(HELE ele) {
    if (!QEle_IsAlive(ele) || ele->destroying) {
        return;
    }
    ele->destroying = true;
    // A copy, so that the loop stays valid if a handler changes the child list.
    const std::vector<HELE> children = ele->children;
    for (HELE child : children) {
        QEle_Destroy(child);
    }
    QEle_RaiseEvent(ele, QEVENT_DESTROY, 0);
    // Asked while the record is still in place. For a child reached through the loop above, the
    // parent's destroying flag is already set, so its widget is left to the parent's.
    const bool withOwner = GoesWithItsOwner(ele);
    QEle_DetachRecord(ele);
    QEle_ReleaseCapture(ele);
    QEle_RetireRecord(ele);
    // The owner's widget hides and deletes the widgets it holds: hiding each
    // posted an event to its parent, and each post scanned the queue of
    // pending deletions; deleting each one by one took it out of its parent.
    QWidget* w = ele->widget;
    // The record is read here after QEle_RetireRecord, which therefore must not free it at once.
    if (w && !withOwner) {
        w->hide();
        // The widget may be inside its own event handler: delete it later.
        w->deleteLater();
    }
}

// Runs destroy() with the host's child list frozen: QEle_DetachRecord notes each child that goes
// in goneInBatch, and the list is compacted once at the end. Until then the list still holds the
// handles of destroyed children, so counts and indexes include them. The host itself must outlive
// destroy().
void QEle_DestroyChildrenTogether(HELE host, const std::function<void()>& destroy) {
    if (!QEle_IsAlive(host)) {
        destroy();
        return;
    }
    host->childrenInBatch = true;
    destroy();
    host->childrenInBatch = false;
    // Only the children that went are looked for: a batch of one row in a
    // tree of thousands must not cost a pass over all of them each time.
    std::vector<HELE> gone = host->rare ? std::move(host->rare->goneInBatch) : std::vector<HELE>();
    // Leaves the list empty for the next batch, whatever the move left in it.
    if (host->rare) {
        host->rare->goneInBatch.clear();
    }
    auto& children = host->children;
    // Three gone out of 5000 cost three searches. For 1000 gone, a sort and one pass with about
    // ten comparisons per child replace 1000 searches. Both ways keep the order of the children
    // that stay, which is also their stacking order.
    if (gone.size() <= kFewGone) {
        for (HELE child : gone) {
            if (auto it = std::find(children.begin(), children.end(), child);
                it != children.end()) {
                children.erase(it);
            }
        }
        return;
    }
    std::sort(gone.begin(), gone.end());
    children.erase(std::remove_if(children.begin(), children.end(),
                                  [&gone](HELE child) {
                                      return std::binary_search(gone.begin(), gone.end(), child);
                                  }),
                   children.end());
}

bool QEle_IsEle(HELE ele) {
    return QEle_IsAlive(ele);
}

void QEle_RegisterEvent(HELE ele, int event, QEventHandler handler) {
    if (QEle_IsAlive(ele) && handler) {
        ele->events.add(event, std::move(handler));
    }
}

void QEle_RegisterMouse(HELE ele, int message, QMouseHandler handler) {
    if (QEle_IsAlive(ele) && handler) {
        ele->mouse.add(message, std::move(handler));
    }
}

void QEle_RegisterMouseMessages(HELE ele, std::initializer_list<int> messages,
                                QMouseMessageHandler handler) {
    if (QEle_IsAlive(ele) && handler) {
        ele->mouse.add(messages, std::move(handler));
    }
}

void QEle_RegisterWheel(HELE ele, QWheelHandler handler) {
    if (QEle_IsAlive(ele) && handler) {
        ele->Rare().wheel.push_back(std::move(handler));
    }
}

void QEle_RegisterPaint(HELE ele, QPaintHandler handler) {
    if (QEle_IsAlive(ele) && handler) {
        // Handlers add up in the order of registration. The update makes the new one show without
        // waiting for another reason to repaint.
        ele->paint.push_back(std::move(handler));
        if (ele->widget) {
            ele->widget->update();
        }
    }
}

void QEle_SetUserData(HELE ele, void* data) {
    if (QEle_IsAlive(ele)) {
        ele->userData = data;
    }
}

void* QEle_GetUserData(HELE ele) {
    return QEle_IsAlive(ele) ? ele->userData : nullptr;
}

void QEle_SetId(HELE ele, int id) {
    if (QEle_IsAlive(ele)) {
        ele->id = id;
    }
}

int QEle_GetId(HELE ele) {
    return QEle_IsAlive(ele) ? ele->id : 0;
}

// A dead handle leaves the rectangle as it was, so callers should give it a value first.
void QEle_GetRect(HELE ele, RECT* rect) {
    if (rect && QEle_IsAlive(ele)) {
        *rect = QEle_PlacedRect(ele);
    }
}

// Siblings share their parent's liveness and scale: each is found once per run.
void QEle_GetRects(const HELE* eles, std::size_t count, RECT* rects, HELE* parents) {
    // These starting values already fit an element without a parent: no live parent, scale 1. Only
    // the last parent is remembered, so elements ordered P, P, Q, P look P up twice; callers gain
    // by keeping siblings together.
    HELE parent = nullptr;
    bool parentLive = false;
    double scale = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        HELE ele = eles[i];
        // For a dead handle the parent is null and the rectangle stays untouched. A live element
        // without a parent also reports null, so null alone does not tell the two apart.
        parents[i] = nullptr;
        if (!QEle_IsAlive(ele)) {
            continue;
        }
        if (ele->parent != parent) {
            parent = ele->parent;
            parentLive = QEle_IsAlive(parent);
            scale = parentLive ? QEle_Scale(parent) : 1.0;
        }
        rects[i] = QEle_PlacedRectIn(ele, scale);
        parents[i] = parentLive ? parent : nullptr;
    }
}

void QEle_SetRect(HELE ele, const RECT* rect, bool redraw) {
    if (!rect || !QEle_IsAlive(ele)) {
        return;
    }
    // The record keeps the unscaled rectangle and the widget gets the shown one. Code that needs
    // the element's coordinates must therefore not take them from the widget's geometry.
    ele->rect = *rect;
    if (QWidget* w = ele->widget) {
        w->setGeometry(QEle_ShownRect(ele, *rect));
        if (redraw) {
            w->update();
        }
    }
}

// Both arrays must hold count entries. As in QEle_GetRects, the scale is looked up again when the
// parent changes, so runs of siblings are cheapest. A dead handle is skipped along with its
// rectangle.
void QEle_SetRects(const HELE* eles, const RECT* rects, std::size_t count) {
    HELE parent = nullptr;
    double scale = 1.0;
    for (std::size_t i = 0; i < count; ++i) {
        HELE ele = eles[i];
        if (!QEle_IsAlive(ele)) {
            continue;
        }
        if (ele->parent != parent) {
            parent = ele->parent;
            scale = QEle_IsAlive(parent) ? QEle_Scale(parent) : 1.0;
        }
        ele->rect = rects[i];
        if (QWidget* w = ele->widget) {
            w->setGeometry(QEle_ShownRectIn(rects[i], scale));
        }
    }
}

void QEle_GetClientRect(HELE ele, RECT* rect) {
    if (!rect || !QEle_IsAlive(ele)) {
        return;
    }
    // With zoom and scale both 1, widget pixels are the element's own coordinates and the size can
    // be read directly. Otherwise it is worked out from the placed rectangle.
    if (ele->widget && ele->zoom == 1.0 && QEle_Scale(ele) == 1.0) {
        *rect = RECT{0, 0, ele->widget->width(), ele->widget->height()};
        return;
    }
    // A zoomed content element's own coordinates are its zoom's finer ones.
    const RECT placed = QEle_PlacedRect(ele);
    *rect = RECT{0, 0, QPlacedCoord(QSizeBetween(placed.left, placed.right), ele->zoom),
                 QPlacedCoord(QSizeBetween(placed.top, placed.bottom), ele->zoom)};
}

void QEle_PointToNCWnd(HELE ele, POINT* pt) {
    if (pt && QEle_IsAlive(ele)) {
        // The point travels as a rectangle with both corners on it, so points and rectangles share
        // one conversion. If that conversion gives up, the point comes back unchanged.
        RECT r{pt->x, pt->y, pt->x, pt->y};
        QEle_RectsToNCWnd(ele, &r, 1);
        *pt = POINT{r.left, r.top};
    }
}

void QEle_RectToNCWnd(HELE ele, RECT* rect) {
    if (rect) {
        QEle_RectsToNCWnd(ele, rect, 1);
    }
}

// The element's origin is found once; the scale applies to each coordinate.
void QEle_RectsToNCWnd(HELE ele, RECT* rects, std::size_t count) {
    if (!rects || !QEle_IsAlive(ele) || !ele->widget) {
        return;
    }
    QWidget* wnd = WindowWidget(ele);
    QPoint origin;
    if (wnd && (wnd == ele->widget || wnd->isAncestorOf(ele->widget))) {
        // Within one window the offsets add up; the way through the screen
        // costs a transform at every level, on every repaint of the handles.
        origin = ele->widget->mapTo(wnd, QPoint(0, 0));
    } else {
        // Used when the widget does not lie inside the window's widget. Without a window widget
        // the origin stays in screen coordinates.
        origin = ele->widget->mapToGlobal(QPoint(0, 0));
        if (wnd) {
            origin = wnd->mapFromGlobal(origin);
        }
    }
    const double scale = QEle_Scale(ele);
    for (std::size_t i = 0; i < count; ++i) {
        RECT& r = rects[i];
        // With the origin at (40, 30), a left edge shown at 10 ends up at 50. Just the element's
        // coordinates are scaled; the origin is in widget pixels already.
        r = RECT{origin.x() + QShownCoord(r.left, scale), origin.y() + QShownCoord(r.top, scale),
                 origin.x() + QShownCoord(r.right, scale),
                 origin.y() + QShownCoord(r.bottom, scale)};
    }
}

void QEle_ShowEle(HELE ele, bool show) {
    if (!QEle_IsAlive(ele)) {
        return;
    }
    ele->visible = show;
    if (ele->widget) {
        ele->widget->setVisible(show);
    }
}

bool QEle_IsShowEle(HELE ele) {
    if (!QEle_IsAlive(ele)) {
        return false;
    }
    // isHidden tells the widget's own state: an element that was not hidden itself still counts as
    // shown inside a hidden parent.
    return ele->widget ? !ele->widget->isHidden() : ele->visible;
}

void QEle_EnableEle(HELE ele, bool enable) {
    if (!QEle_IsAlive(ele)) {
        return;
    }
    ele->enabled = enable;
    if (ele->widget) {
        ele->widget->setEnabled(enable);
    }
}

bool QEle_IsEnableEle(HELE ele) {
    if (!QEle_IsAlive(ele)) {
        return false;
    }
    // Unlike the shown state, this takes in the ancestors: Qt reports a widget as disabled when
    // its parent is.
    return ele->widget ? ele->widget->isEnabled() : ele->enabled;
}

void QEle_EnableBorder(HELE ele, bool enable) {
    if (!QEle_IsAlive(ele)) {
        return;
    }
    // Kept in the record so that QEle_ApplyLook can give a replacement widget the same border.
    // QLineEdit is not a QFrame and needs its own call; other widgets are just repainted.
    ele->border = enable;
    QWidget* w = ele->widget;
    if (auto* frame = qobject_cast<QFrame*>(w)) {
        frame->setFrameShape(enable ? QFrame::StyledPanel : QFrame::NoFrame);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        edit->setFrame(enable);
    } else if (w) {
        w->update();
    }
}

void QEle_EnableFocus(HELE ele, bool enable) {
    if (QEle_IsAlive(ele) && ele->widget) {
        ele->widget->setFocusPolicy(enable ? Qt::StrongFocus : Qt::NoFocus);
    }
}

void QEle_SetFocus(HELE ele) {
    if (QEle_IsAlive(ele) && ele->widget) {
        ele->widget->setFocus(Qt::OtherFocusReason);
    }
}

void QEle_SetAccessibleDescription(HELE ele, const std::wstring& text) {
    if (!QEle_IsAlive(ele) || !ele->widget) {
        return;
    }
    const QString description = QStr(text);
    // Setting the same text again is skipped, so repeated calls cause no needless accessibility
    // events.
    if (ele->widget->accessibleDescription() != description) {
        ele->widget->setAccessibleDescription(description);
    }
}

bool QEle_IsFocus(HELE ele) {
    const QWidget* focus = QApplication::focusWidget();
    if (!QEle_IsAlive(ele) || !ele->widget || !focus) {
        return false;
    }
    // Focus inside the element counts too, as in a file edit, where the text field within the box
    // holds it.
    return focus == ele->widget || ele->widget->isAncestorOf(focus);
}

namespace {
// The widgets whose children take no focus. A set, not a property: every new
// widget asks each of its ancestors, and a property lookup by name cost as
// much as making the widget.
QSet<const QWidget*>& NoChildFocusHosts() {
    static QSet<const QWidget*> hosts;
    return hosts;
}

void TakeOutOfFocus(QWidget* w) {
    w->setFocusPolicy(Qt::NoFocus);
    // findChildren goes through all levels, so nested widgets are covered as well.
    for (QWidget* child : w->findChildren<QWidget*>()) {
        child->setFocusPolicy(Qt::NoFocus);
    }
}
}  // namespace

// Switching off takes the focus policy from the widgets already inside, and the set makes later
// ones follow through QEle_KeepOutOfFocusIfInside. The host's own policy is not touched. Switching
// on affects later widgets; policies already taken away are not given back.
void QEle_EnableChildFocus(HELE ele, bool enable) {
    if (!QEle_IsAlive(ele) || !ele->widget) {
        return;
    }
    QWidget* host = ele->widget;
    if (enable) {
        NoChildFocusHosts().remove(host);
    } else if (!NoChildFocusHosts().contains(host)) {
        NoChildFocusHosts().insert(host);
        // The set holds bare pointers. Without this removal, a new widget at the same address
        // would be taken for a host.
        QObject::connect(host, &QObject::destroyed, [host] { NoChildFocusHosts().remove(host); });
    }
    if (!enable) {
        for (QWidget* child : ele->widget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            TakeOutOfFocus(child);
        }
    }
}

void QEle_KeepOutOfFocusIfInside(QWidget* w) {
    const QSet<const QWidget*>& hosts = NoChildFocusHosts();
    if (hosts.isEmpty()) {
        return;
    }
    // Starts at the parent: a host is not kept out of focus by its own entry, though it is by that
    // of a host around it. The first match is enough.
    for (const QWidget* up = w->parentWidget(); up; up = up->parentWidget()) {
        if (hosts.contains(up)) {
            TakeOutOfFocus(w);
            return;
        }
    }
}

void QEle_EnableToolTips(HELE ele, bool enable) {
    if (!QEle_IsAlive(ele)) {
        return;
    }
    ele->toolTipsOn = enable;
    if (ele->widget) {
        ele->widget->setToolTip(enable ? QStr(ele->ToolTip()) : QString());
    }
}

void QEle_SetToolTips(HELE ele, const std::wstring& tip) {
    if (!QEle_IsAlive(ele)) {
        return;
    }
    // Kept even while tips are off, so that QEle_EnableToolTips can show it later.
    ele->Rare().toolTip = tip;
    if (QWidget* w = ele->widget) {
        if (ele->toolTipsOn) {
            w->setToolTip(QStr(tip));
        }
        // Icon-only and custom-painted elements have no text of their own to be read out.
        auto* button = qobject_cast<QAbstractButton*>(w);
        if (!button || button->text().isEmpty()) {
            w->setAccessibleName(QStr(tip));
        }
    }
}

void QEle_SetBkTransparent(HELE ele, bool transparent) {
    if (!QEle_IsAlive(ele)) {
        return;
    }
    ele->transparent = transparent;
    ApplyColours(ele);
    if (ele->widget) {
        ele->widget->update();
    }
}

void QEle_SetBkColor(HELE ele, COLORREF color) {
    if (!QEle_IsAlive(ele)) {
        return;
    }
    ele->bkColor = color;
    ele->hasBkColor = true;
    // Comes before ApplyColours, which leaves the palette alone once painterInstalled is set on a
    // button with a background colour.
    QBtn_InstallPainter(ele);
    ApplyColours(ele);
    if (ele->widget) {
        ele->widget->update();
    }
}

void QEle_SetTextColor(HELE ele, COLORREF color) {
    if (!QEle_IsAlive(ele)) {
        return;
    }
    ele->textColor = color;
    ApplyColours(ele);
    if (ele->widget) {
        ele->widget->update();
    }
}

void QEle_SetBkImage(HELE ele, HIMAGE image) {
    if (!QEle_IsAlive(ele)) {
        return;
    }
    // The element holds its own copy of the image record, so it does not depend on the caller's
    // handle staying alive. A dead or null image removes the background.
    ele->bkImage = QImage_IsAlive(image) ? std::make_shared<QImageRec>(*image) : nullptr;
    QBtn_InstallPainter(ele);
    QEle_ApplyBkImage(ele);
}

// Puts the look kept in the record onto the current widget, for example after
// QEdit_EnableMultiLine has replaced it. The image comes last because ApplyColours writes the same
// Window and Base roles and would cover it. The element must be alive; this is not checked here.
void QEle_ApplyLook(HELE ele) {
    ApplyColours(ele);
    QEle_EnableBorder(ele, ele->border);
    QEle_ApplyBkImage(ele);
}

void QEle_ApplyBkImage(HELE ele) {
    QWidget* w = ele->widget;
    if (!w) {
        return;
    }
    if (qobject_cast<QEleWidget*>(w) || QEle_Button(ele)) {
        w->update();  // they draw the image themselves
        return;
    }
    QPalette pal = w->palette();
    // Under the image lies the element's background colour (the palette's
    // brush is the image itself once one is set).
    const QColor under = ele->transparent  ? QColor(Qt::transparent)
                         : ele->hasBkColor ? QColorFrom(ele->bkColor)
                                           : QApplication::palette(w).color(QPalette::Base);
    if (ele->bkImage) {
        // The image is painted at the widget's present size, so this has to run again after a
        // resize. At least one pixel is kept because a null pixmap cannot be painted on.
        QPixmap pixmap(w->size().expandedTo(QSize(1, 1)));
        pixmap.fill(under);
        QPainter painter(&pixmap);
        QImage_Paint(painter, *ele->bkImage, pixmap.rect(), QEle_Scale(ele));
        // The painter must be done with the pixmap before the brushes share it.
        painter.end();
        pal.setBrush(QPalette::Window, QBrush(pixmap));
        pal.setBrush(QPalette::Base, QBrush(pixmap));
        w->setAutoFillBackground(true);
    } else {
        // Takes the brush of an earlier image out of the palette again.
        pal.setBrush(QPalette::Window, under);
        pal.setBrush(QPalette::Base, under);
    }
    w->setPalette(pal);
}

void QEle_RedrawEle(HELE ele, bool immediate) {
    if (!QEle_IsAlive(ele) || !ele->widget) {
        return;
    }
    // repaint paints before it returns, while update queues the work and lets several requests
    // merge into one.
    if (immediate) {
        ele->widget->repaint();
    } else {
        ele->widget->update();
    }
}

HELE QEle_GetParentEle(HELE ele) {
    return QEle_IsAlive(ele) && QEle_IsAlive(ele->parent) ? ele->parent : nullptr;
}

HWINDOW QEle_GetHWindow(HELE ele) {
    return QEle_IsAlive(ele) && QWnd_IsAlive(ele->window) ? ele->window : nullptr;
}

HWINDOW QEle_GetHWnd(HELE ele) {
    return QEle_GetHWindow(ele);
}

namespace {
// A scroll view's children live in its content element.
HELE ChildHostOf(HELE ele) {
    if (ele->extra) {
        if (HELE host = ele->extra->ChildHost()) {
            return host;
        }
    }
    return ele;
}
}  // namespace

// For a scroll view this counts the children of its content element, the same list that
// QEle_GetChildByIndex reads, so an index below the count is valid there.
int QEle_GetChildCount(HELE ele) {
    return QEle_IsAlive(ele) ? static_cast<int>(ChildHostOf(ele)->children.size()) : 0;
}

HELE QEle_GetChildByIndex(HELE ele, int index) {
    if (!QEle_IsAlive(ele)) {
        return nullptr;
    }
    const auto& children = ChildHostOf(ele)->children;
    return index >= 0 && index < static_cast<int>(children.size()) ? children[index] : nullptr;
}

int QEle_GetChildIndex(HELE ele) {
    // An element without a live parent has no index here, so QEle_SetChildIndex does nothing for
    // it either.
    if (!QEle_IsAlive(ele) || !QEle_IsAlive(ele->parent)) {
        return -1;
    }
    const auto& children = ele->parent->children;
    const auto at = std::find(children.begin(), children.end(), ele);
    return at == children.end() ? -1 : static_cast<int>(at - children.begin());
}

void QEle_SetChildIndex(HELE ele, int index) {
    const int from = QEle_GetChildIndex(ele);
    if (from < 0 || index < 0) {
        return;
    }
    auto& children = ele->parent->children;
    // The limit is the last index of the full list, which is also the end position once the
    // element is taken out. In A B C D, moving A to 2 gives B C A D; index 9 becomes 3 and gives B
    // C D A.
    const int to = std::min(index, static_cast<int>(children.size()) - 1);
    children.erase(children.begin() + from);
    children.insert(children.begin() + to, ele);
    if (!ele->widget) {
        return;
    }
    // Brings the widgets in line with the list, where later means higher: in B C A D, A goes right
    // under D, and the last element is raised to the top.
    if (to + 1 < static_cast<int>(children.size()) && children[to + 1]->widget) {
        ele->widget->stackUnder(children[to + 1]->widget);
    } else {
        ele->widget->raise();
    }
}

// Finds the topmost direct child under the point and does not look into that child's own children.
// Hidden children are passed over; disabled ones can still be hit.
HELE QEle_HitChildEle(HELE ele, const POINT* pt) {
    if (!pt || !QEle_IsAlive(ele) || !ele->widget) {
        return nullptr;
    }
    HELE host = ChildHostOf(ele);
    if (!host->widget) {
        return nullptr;
    }
    // The point is moved into the host widget's coordinates because geometry() is relative to the
    // parent widget, and a scroll view's content may be shifted against the view.
    const QPoint p =
        host->widget->mapFromGlobal(ele->widget->mapToGlobal(QEle_ShownPoint(ele, *pt)));
    // Later children lie above earlier ones.
    for (auto it = host->children.rbegin(); it != host->children.rend(); ++it) {
        QWidget* w = (*it)->widget;
        if (w && !w->isHidden() && w->geometry().contains(p)) {
            return *it;
        }
    }
    return nullptr;
}

// Takes the element out of the list that holds it: the parent's children if it has a live parent,
// otherwise the window's top elements. It has to run before the record is retired.
void QEle_DetachRecord(HELE ele) {
    auto drop = [ele](std::vector<HELE>& list) {
        list.erase(std::remove(list.begin(), list.end(), ele), list.end());
    };
    // A list that is going, or compacted after a batch, is left alone:
    // dropping each member in turn would cost the square of its length.
    if (QEle_IsAlive(ele->parent)) {
        // Tested first, so that QEle_DestroyChildrenTogether learns of every child that goes
        // during its batch.
        if (ele->parent->childrenInBatch) {
            ele->parent->Rare().goneInBatch.push_back(ele);
        } else if (!ele->parent->destroying) {
            drop(ele->parent->children);
        }
    } else if (QWnd_IsAlive(ele->window)) {
        if (!ele->window->destroying) {
            drop(ele->window->topElements);
        }
    }
}

// Frame panes as dock widgets: docking, tab groups, states, the active pane.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/hooks.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QMainWindow>
#include <QPainter>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>
#include <algorithm>
#include <set>

namespace {

// The title in a pane's title bar. Its size does not follow its text: a new
// title (a file opened in the pane) repaints the bar instead of laying out
// the whole frame again.
class PaneTitle : public QWidget {
  public:
    PaneTitle(const QString& text, QWidget* parent) : QWidget(parent), text_(text) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setAccessibleName(text);
    }
    void setText(const QString& text) {
        if (text != text_) {
            text_ = text;
            setAccessibleName(text);
            update();
        }
    }
    // A width of 0 lets the pane become narrower than its title; the stretch given to the title in
    // QPane_Create supplies the real width.
    QSize sizeHint() const override { return {0, fontMetrics().height()}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        // The text is shortened at paint time for the present width, while text_ keeps the full
        // title, so a wider pane shows more of it again.
        painter.drawText(rect(), Qt::AlignLeft | Qt::AlignVCenter,
                         fontMetrics().elidedText(text_, Qt::ElideRight, width()));
    }

  private:
    QString text_;
};

// The panes of one tab group in the order they joined. current is the pane in front, or nullptr
// once QPane_Hide finds no other pane of the group to show.
struct PaneGroup : QEleExtra {
    std::vector<HELE> panes;
    HELE current = nullptr;
};

// Hangs on the pane element as its extra data. Qt's parent tree owns dock and title, not this
// struct. hidden is kept apart from Qt's visibility, because a dock behind another tab cannot be
// seen either and the two states must be told apart. planned starts as an invalid size, which
// QFrameWnd_AddPane reads as no plan yet.
struct PaneState : QEleExtra {
    QDockWidget* dock = nullptr;
    PaneTitle* title = nullptr;
    HELE view = nullptr;
    HELE toolBar = nullptr;
    HELE closeButton = nullptr;
    HELE group = nullptr;
    bool hidden = false;
    // Size asked for when docked, applied by the next layout pass.
    QSize planned;
    Qt::Orientation plannedAlong = Qt::Horizontal;  // the extent the size was asked for
    // Set by docking and cleared by the layout pass that applies the size, so a later pass does
    // not undo what the user has since dragged.
    bool sizePending = false;
};

// The way from a handle to its state: callers may pass a pane that is gone or an element of
// another kind and test for nullptr. The type is checked before As, so other extra data is not
// read as a PaneState.
PaneState* StateOf(HELE pane) {
    return QEle_IsAlive(pane) && pane->type == QOBJ_PANE ? pane->As<PaneState>() : nullptr;
}

PaneGroup* GroupOf(HELE group) {
    return QEle_IsAlive(group) && group->type == QOBJ_PANE_GROUP ? group->As<PaneGroup>() : nullptr;
}

QMainWindow* FrameOf(HWINDOW frame) {
    return QWnd_IsAlive(frame) ? frame->Frame() : nullptr;
}

// The pane body: the tool bar across the top, the view filling the rest.
class PaneBody : public QWidget {
  public:
    using QWidget::QWidget;
    HELE pane = nullptr;
    // Places the parts by hand, as the body has no Qt layout; it must run again whenever the size
    // or a part changes. The bar keeps its height: in a body of 200 x 300 with a bar 28 high, the
    // view gets 200 x 272 at y 28. In a body lower than its bar the view's height is 0, not
    // negative.
    void Arrange() {
        PaneState* st = StateOf(pane);
        if (!st) {
            return;
        }
        int top = 0;
        if (QEle_IsAlive(st->toolBar) && st->toolBar->widget) {
            QWidget* bar = st->toolBar->widget;
            bar->setGeometry(0, 0, width(), bar->height());
            top = bar->height();
        }
        if (QEle_IsAlive(st->view) && st->view->widget) {
            st->view->widget->setGeometry(0, top, width(), std::max(0, height() - top));
        }
    }

  protected:
    void resizeEvent(QResizeEvent*) override { Arrange(); }
};

void Rearrange(HELE pane) {
    if (QEle_IsAlive(pane)) {
        if (auto* body = dynamic_cast<PaneBody*>(pane->widget.data())) {
            body->Arrange();
        }
    }
}

// The dock that stands for `pane` in the layout: itself, or its group's front pane.
QDockWidget* LayoutDock(HELE pane) {
    PaneState* st = StateOf(pane);
    return st ? st->dock : nullptr;
}

void MakeCurrent(HELE group, HELE pane) {
    PaneGroup* g = GroupOf(group);
    if (!g) {
        return;
    }
    // Recorded even when the raise below is skipped, since QPane_GetState judges by this field and
    // not by Qt's stacking.
    g->current = pane;
    // A docked pane already in front stays as it is: raising it again would
    // repaint the whole frame.
    PaneState* st = StateOf(pane);
    // An empty visible region is how a dock behind another tab is recognised. A floating dock is
    // raised regardless, as other windows may cover it.
    if (st && (st->dock->isFloating() || st->dock->visibleRegion().isEmpty())) {
        st->dock->raise();
    }
}

// Reads back the handle QPane_Create stored on the dock. The property outlives the element it
// points to, hence the check that the pane is still alive; a dock without the property gives
// nullptr.
HELE PaneOfDock(const QWidget* dock) {
    QVariant v = dock ? dock->property("quilloPane") : QVariant();
    auto* pane = v.isValid() ? static_cast<HELE>(v.value<void*>()) : nullptr;
    return QEle_IsAlive(pane) ? pane : nullptr;
}

void JoinGroup(HELE group, HELE pane) {
    PaneGroup* g = GroupOf(group);
    PaneState* st = StateOf(pane);
    // A pane already in the group is left alone, so joining twice does not list it twice.
    if (!g || !st || std::count(g->panes.begin(), g->panes.end(), pane)) {
        return;
    }
    QMainWindow* frame = FrameOf(pane->window);
    // front() needs a group with at least one pane: QFrameWnd_MergePane puts the destination in
    // before it calls here.
    PaneState* front = StateOf(g->panes.front());
    if (frame && front) {
        frame->tabifyDockWidget(front->dock, st->dock);
    }
    st->group = group;
    g->panes.push_back(pane);
    // The group keeps showing the pane it showed.
    MakeCurrent(group, g->current ? g->current : g->panes.front());
}

// The left or right area when every other docked pane of the frame lies in
// it: a pane along the frame's edge then joins that area below the others,
// so that it keeps its height as the frame grows. In an area of its own
// beside them it would take all of the frame's change, the frame having no
// centre.
Qt::DockWidgetArea SideAreaOfAll(HWINDOW frame, HELE except) {
    // The frame is used unchecked here; QFrameWnd_AddPane has tested it before the call.
    QMainWindow* main = FrameOf(frame);
    // Stands for "no pane seen yet" during the loop and for "no shared side" as the result. Two
    // panes on the left give the left area; one on each side, or no docked pane at all, give none.
    Qt::DockWidgetArea shared = Qt::NoDockWidgetArea;
    for (HELE other : frame->panes) {
        PaneState* o = StateOf(other);
        if (other == except || !o || o->hidden || o->dock->isFloating()) {
            continue;
        }
        const Qt::DockWidgetArea area = main->dockWidgetArea(o->dock);
        if (area == Qt::NoDockWidgetArea) {
            continue;  // not docked yet
        }
        // A single pane at the top or bottom rules out a shared side.
        if (area != Qt::LeftDockWidgetArea && area != Qt::RightDockWidgetArea) {
            return Qt::NoDockWidgetArea;
        }
        if (shared != Qt::NoDockWidgetArea && area != shared) {
            return Qt::NoDockWidgetArea;
        }
        shared = area;
    }
    return shared;
}

}  // namespace

HELE QPane_Create(const std::wstring& title, HWINDOW frame) {
    QMainWindow* main = FrameOf(frame);
    if (!main) {
        return nullptr;
    }
    auto* dock = new QDockWidget(QStr(title), main);
    dock->setObjectName(QStr(title));
    // Closable is left out, so Qt offers no close of its own and closing by mouse goes through the
    // button below, whose event can refuse it.
    dock->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    auto* body = new PaneBody(dock);
    dock->setWidget(body);
    HELE pane = QEle_Wrap(body, QOBJ_PANE, frame, 0, 0, 200, 200);
    body->pane = pane;
    // Panes belong to the frame's pane list, not to its client elements.
    auto& top = frame->topElements;
    // Wrapping with the frame as parent is what can list the pane here, so this has to come after
    // QEle_Wrap.
    top.erase(std::remove(top.begin(), top.end(), pane), top.end());
    frame->panes.push_back(pane);

    auto state = std::make_unique<PaneState>();
    state->dock = dock;
    // PaneOfDock finds the pane from its dock through this property.
    dock->setProperty("quilloPane", QVariant::fromValue<void*>(pane));
    // A tab the user clicks becomes its group's front pane.
    QObject::connect(main, &QMainWindow::tabifiedDockWidgetActivated, dock,
                     [dock, pane](QDockWidget* d) {
                         // The frame signals for any of its docks and each pane has its own
                         // connection, so a handler answers for its own dock alone. Qt has already
                         // raised the tab, so noting it is enough. With the dock as context, the
                         // connection ends when the dock is destroyed.
                         PaneState* s = StateOf(pane);
                         if (d == dock && s && s->group) {
                             GroupOf(s->group)->current = pane;
                         }
                     });

    auto* bar = new QWidget(dock);
    auto* row = new QHBoxLayout(bar);
    row->setContentsMargins(6, 2, 2, 2);
    state->title = new PaneTitle(QStr(title), bar);
    row->addWidget(state->title, 1);
    auto* close = new QToolButton(bar);
    close->setIcon(close->style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    close->setAutoRaise(true);
    // Not a stop of Tab: the menu hides and shows panes from the keyboard.
    close->setFocusPolicy(Qt::NoFocus);
    close->setAccessibleName(QStringLiteral("close"));
    row->addWidget(close);
    dock->setTitleBarWidget(bar);
    // The button is also an element, so that callers can register for its click through
    // QPane_GetButtonClose.
    state->closeButton = QEle_Wrap(nullptr, QOBJ_BUTTON, pane, 0, 0, 16, 16);
    QEle_AttachWidget(state->closeButton, close);
    // Copied out because state is moved into the pane below, while the lambda lives on after this
    // function.
    HELE closeEle = state->closeButton;
    QObject::connect(close, &QToolButton::clicked, [closeEle, pane] {
        // A handler returning 1 has dealt with the click and the pane stays; with any other result
        // it is hidden.
        if (QEle_RaiseEvent(closeEle, QEVENT_BUTTON_CLICK, 0) != 1) {
            QPane_Hide(pane);
        }
    });
    pane->extra = std::move(state);
    pane->text = title;
    body->setAccessibleName(QStr(title));
    dock->setAccessibleName(QStr(title));
    return pane;
}

// Docks the pane at once but only notes the sizes; QFrameWnd_AdjustLayout applies them, so several
// panes can be added before one layout pass. With a live reference pane the reference's place is
// split, otherwise the pane goes to an edge of the frame.
bool QFrameWnd_AddPane(HWINDOW frame, HELE refPane, HELE pane, int align, int size) {
    QMainWindow* main = FrameOf(frame);
    PaneState* st = StateOf(pane);
    if (!main || !st) {
        return false;
    }
    // A percentage: 0 and below count as 1, above 100 as 100.
    size = std::clamp(size, 1, 100);
    const QSize area = main->size();
    if (PaneState* ref = StateOf(refPane)) {
        QDockWidget* refDock = LayoutDock(refPane);
        // A reference docked in the same batch has not been laid out yet, so its planned size is
        // taken before the dock's present one.
        QSize refSize = ref->planned.isValid() ? ref->planned : refDock->size();
        const bool across = align == QPANE_ALIGN_LEFT || align == QPANE_ALIGN_RIGHT;
        const Qt::Orientation orientation = across ? Qt::Horizontal : Qt::Vertical;
        // Puts the new dock after the reference, to its right or below. For left and top the
        // second call repeats the split with the roles swapped, which moves the reference behind.
        main->splitDockWidget(refDock, st->dock, orientation);
        if (align == QPANE_ALIGN_LEFT || align == QPANE_ALIGN_TOP) {
            main->splitDockWidget(st->dock, refDock, orientation);  // the new pane goes first
        }
        QSize paneSize = refSize;
        if (across) {
            // The reference keeps what is left rather than a rounded share, so nothing is lost:
            // 333 wide at 25 percent gives 83 to the new pane and 250 to the reference.
            paneSize.setWidth(refSize.width() * size / 100);
            refSize.setWidth(refSize.width() - paneSize.width());
        } else {
            paneSize.setHeight(refSize.height() * size / 100);
            refSize.setHeight(refSize.height() - paneSize.height());
        }
        ref->planned = refSize;
        ref->plannedAlong = orientation;
        // The reference has given up part of its space, so its size must be applied again even if
        // an earlier pass has done so.
        ref->sizePending = true;
        st->planned = paneSize;
        st->plannedAlong = orientation;
    } else {
        Qt::DockWidgetArea dockArea;
        // At the top or bottom a pane spans the frame: in one of 1000 x 800, 20 percent gives 1000
        // x 160. At the left or right the same share gives 200 x 800.
        QSize paneSize(area.width(), area.height() * size / 100);
        st->plannedAlong = Qt::Vertical;
        if (align == QPANE_ALIGN_LEFT || align == QPANE_ALIGN_RIGHT) {
            dockArea = align == QPANE_ALIGN_LEFT ? Qt::LeftDockWidgetArea : Qt::RightDockWidgetArea;
            paneSize = QSize(area.width() * size / 100, area.height());
            st->plannedAlong = Qt::Horizontal;
        } else {
            // Any code other than left, right and top ends up at the bottom here.
            dockArea = align == QPANE_ALIGN_TOP ? Qt::TopDockWidgetArea : Qt::BottomDockWidgetArea;
            // A pane across the frame's edge takes its height from the others.
            for (HELE other : frame->panes) {
                PaneState* o = StateOf(other);
                // Panes placed side by side were planned without this one. With the 160 high pane
                // above, a planned height of 800 becomes 640; panes planned one above another keep
                // theirs.
                if (o && other != pane && o->plannedAlong == Qt::Horizontal) {
                    o->planned.setHeight(o->planned.height() - paneSize.height());
                }
            }
        }
        const Qt::DockWidgetArea shared = SideAreaOfAll(frame, pane);
        if (align == QPANE_ALIGN_BOTTOM && shared != Qt::NoDockWidgetArea) {
            // The vertical orientation puts the pane below those already in the side area.
            main->addDockWidget(shared, st->dock, Qt::Vertical);
        } else {
            main->addDockWidget(dockArea, st->dock);
        }
        st->planned = paneSize;
    }
    st->sizePending = true;
    st->hidden = false;
    st->dock->show();
    return true;
}

// Makes the group the first time the destination takes part in a merge and reuses it afterwards.
// The new pane goes behind the one in front, so it is in the hidden-tab state until it is shown or
// popped up. Merging a pane with itself gives nullptr.
HELE QFrameWnd_MergePane(HWINDOW frame, HELE destPane, HELE pane, int /*size*/) {
    PaneState* dest = StateOf(destPane);
    PaneState* st = StateOf(pane);
    if (!FrameOf(frame) || !dest || !st || destPane == pane) {
        return nullptr;
    }
    HELE group = dest->group;
    if (!group) {
        // The group has no widget: Qt draws the tabs, and the element only carries the list of
        // panes and the one in front.
        group = QEle_Wrap(nullptr, QOBJ_PANE_GROUP, frame, 0, 0, 0, 0);
        auto g = std::make_unique<PaneGroup>();
        g->panes.push_back(destPane);
        g->current = destPane;
        group->extra = std::move(g);
        dest->group = group;
    }
    st->hidden = false;
    st->dock->show();
    JoinGroup(group, pane);
    return group;
}

bool QFrameWnd_MergePaneToGroup(HWINDOW frame, HELE group, HELE pane, int /*size*/) {
    PaneState* st = StateOf(pane);
    if (!FrameOf(frame) || !GroupOf(group) || !st) {
        return false;
    }
    st->hidden = false;
    st->dock->show();
    // Does nothing for a pane already in this group; the result is still true, and the pane has
    // been shown.
    JoinGroup(group, pane);
    return true;
}

void QFrameWnd_AdjustLayout(HWINDOW frame, int /*flags*/) {
    QMainWindow* main = FrameOf(frame);
    if (!main) {
        return;
    }
    QList<QDockWidget*> docks;
    QList<int> widths;
    QList<int> heights;
    for (HELE pane : frame->panes) {
        PaneState* st = StateOf(pane);
        // Hidden and floating panes keep their pending size, which a later pass applies once they
        // are docked and shown.
        if (st && st->sizePending && !st->hidden && !st->dock->isFloating()) {
            docks << st->dock;
            widths << st->planned.width();
            heights << st->planned.height();
            st->sizePending = false;
        }
    }
    // The three lists run in parallel, and resizeDocks handles one direction per call. Passing the
    // docks together lets Qt weigh their sizes against each other instead of one call disturbing
    // the last.
    main->resizeDocks(docks, widths, Qt::Horizontal);
    main->resizeDocks(docks, heights, Qt::Vertical);
    main->update();
}

HELE QPane_OfDock(const QWidget* w) {
    return PaneOfDock(qobject_cast<const QDockWidget*>(w));
}

HELE QPane_View(HELE pane) {
    PaneState* st = StateOf(pane);
    return st && QEle_IsAlive(st->view) ? st->view : nullptr;
}

HELE QFrameWnd_GetActivatePane(HWINDOW frame) {
    return QWnd_IsAlive(frame) && QEle_IsAlive(frame->activePane) ? frame->activePane : nullptr;
}

// Climbs from the widget, itself included, to the nearest dock that is a pane. Activity outside
// the panes, such as on the frame's tool bar, changes nothing, so the last active pane stays the
// active one.
void QPane_NoteActivity(QWidget* w) {
    for (; w; w = w->parentWidget()) {
        if (HELE pane = PaneOfDock(qobject_cast<QDockWidget*>(w))) {
            if (QWnd_IsAlive(pane->window)) {
                pane->window->activePane = pane;
            }
            return;
        }
    }
}

// The frame's tab bars name each tab's dock by its address; only the frame's
// own docks are matched, so no other widget is ever taken for one.
void QPane_NoteTabPress(QWidget* w, const QPoint& at) {
    auto* bar = qobject_cast<QTabBar*>(w);
    // Only a tab bar directly under the main window counts, so one inside a pane's content is
    // passed over.
    auto* main = bar ? qobject_cast<QMainWindow*>(bar->parentWidget()) : nullptr;
    const int tab = main ? bar->tabAt(at) : -1;
    if (tab < 0) {
        return;
    }
    // The address is compared as a number and not followed; the dock used is the one found among
    // the frame's children.
    const quintptr id = bar->tabData(tab).value<quintptr>();
    for (QDockWidget* dock : main->findChildren<QDockWidget*>()) {
        if (reinterpret_cast<quintptr>(dock) == id) {
            QPane_NoteActivity(dock);
            return;
        }
    }
}

void QPane_Show(HELE pane) {
    PaneState* st = StateOf(pane);
    if (!st) {
        return;
    }
    st->hidden = false;
    st->dock->show();
    if (st->group) {
        MakeCurrent(st->group, pane);
    }
}

void QPane_Hide(HELE pane) {
    PaneState* st = StateOf(pane);
    if (!st) {
        return;
    }
    // Set before the search below, so that this pane cannot be chosen as its own successor.
    st->hidden = true;
    st->dock->hide();
    PaneGroup* g = GroupOf(st->group);
    if (g && g->current == pane) {
        auto next = std::find_if(g->panes.begin(), g->panes.end(), [](HELE p) {
            PaneState* s = StateOf(p);
            return s && !s->hidden;
        });
        // The first pane in joining order that is not hidden comes to the front. With none left,
        // current becomes nullptr and no pane counts as being behind another.
        if (next != g->panes.end()) {
            MakeCurrent(st->group, *next);
        } else {
            g->current = nullptr;
        }
    }
}

void QPane_PopUp(HELE pane) {
    if (QPane_GetState(pane) == QPANE_STATE_HIDDEN_TAB) {
        // The hidden-tab state is only reported for a live pane with a group, so both can be used
        // here without a test.
        MakeCurrent(StateOf(pane)->group, pane);
    }
}

// The order of the tests matters: hidden wins over floating, and floating over the group, because
// a pane dragged out of its tabs keeps its group. 0, for a handle that is not a pane, is none of
// the QPaneState values.
int QPane_GetState(HELE pane) {
    PaneState* st = StateOf(pane);
    if (!st) {
        return 0;
    }
    if (st->hidden) {
        return QPANE_STATE_HIDE;
    }
    if (st->dock->isFloating()) {
        return QPANE_STATE_FLOAT;
    }
    PaneGroup* g = GroupOf(st->group);
    if (g && g->current && g->current != pane) {
        return QPANE_STATE_HIDDEN_TAB;
    }
    return QPANE_STATE_DOCKED;
}

// The title is kept in several places that must change together: the element's text for
// QPane_GetTitle, the dock's window title for Qt's tabs, the title bar, and the names for screen
// readers.
void QPane_SetTitle(HELE pane, const std::wstring& title) {
    PaneState* st = StateOf(pane);
    if (!st) {
        return;
    }
    pane->text = title;
    st->dock->setWindowTitle(QStr(title));
    st->title->setText(QStr(title));
    st->dock->setAccessibleName(QStr(title));
    pane->widget->setAccessibleName(QStr(title));
}

std::wstring QPane_GetTitle(HELE pane) {
    return StateOf(pane) ? pane->text : std::wstring();
}

namespace {
// The static text just above `ele` among its siblings, as a sighted user
// reads it ("样式列表:"), without the colon.
QString LabelAbove(HELE ele) {
    if (!ele->parent) {
        return {};
    }
    const RECT& r = ele->rect;
    HELE best = nullptr;
    for (HELE sib : ele->parent->children) {
        const RECT& s = sib->rect;
        // A label qualifies when it ends at most 10 pixels above the element and starts within its
        // width; the lowest one wins. For an element with top 40, a label ending at 34 fits and
        // one ending at 28 is too far away.
        if (sib->type == QOBJ_STATIC && s.bottom <= r.top && r.top - s.bottom <= 10 &&
            s.left >= r.left && s.left < r.right && (!best || s.bottom > best->rect.bottom)) {
            best = sib;
        }
    }
    QString label = best ? QStr(best->text).trimmed() : QString();
    // Takes off the plain and the full-width colon, also when several follow each other.
    while (label.endsWith(u':') || label.endsWith(u'：')) {
        label.chop(1);
    }
    return label;
}

// Gives "title - label", or the title alone without a label. The label is found by position, so
// the element must already have its place.
void NameAfterPane(HELE pane, HELE ele) {
    if (!ele->widget) {
        return;
    }
    const QString label = LabelAbove(ele);
    const QString title = QStr(pane->text);
    ele->widget->setAccessibleName(label.isEmpty() ? title : title + " - " + label);
}

// Serves both the view and the tool bar; slot tells which field of the state to fill. A dead
// element, or one without a widget, leaves the pane as it was.
void PlaceInPane(HELE pane, HELE ele, HELE PaneState::*slot) {
    PaneState* st = StateOf(pane);
    if (!st || !QEle_IsAlive(ele) || !ele->widget) {
        return;
    }
    if (ele->widget->parentWidget() != pane->widget) {
        // setParent hides a widget, which is why it is shown again below.
        ele->widget->setParent(pane->widget);
        QEle_AdoptWidgetless(pane, ele);
    }
    st->*slot = ele;
    ele->visible = true;
    ele->widget->show();
    // Filling a slot does not resize the body, so no resize event would place the new part.
    Rearrange(pane);
}
}  // namespace

void QPane_SetView(HELE pane, HELE view) {
    PlaceInPane(pane, view, &PaneState::view);
    // PlaceInPane refuses silently, so the handles are tested again before they are used for
    // naming.
    if (StateOf(pane) && QEle_IsAlive(view)) {
        NameAfterPane(pane, view);
    }
}

void QPane_NameControl(HELE ele) {
    static const std::set<int> kinds{QOBJ_TREE, QOBJ_LIST, QOBJ_LISTBOX, QOBJ_PROPERTYGRID,
                                     QOBJ_PROPERTYPAGE};
    // Other kinds keep the name they have.
    if (!kinds.count(ele->type)) {
        return;
    }
    // The nearest pane around the element gives the name; outside a pane the element is left as it
    // is.
    for (HELE up = ele->parent; up; up = up->parent) {
        if (up->type == QOBJ_PANE) {
            NameAfterPane(up, ele);
            return;
        }
    }
}
void QPane_SetToolBar(HELE pane, HELE toolBar) {
    PlaceInPane(pane, toolBar, &PaneState::toolBar);
}

HELE QPane_GetButtonClose(HELE pane) {
    PaneState* st = StateOf(pane);
    return st ? st->closeButton : nullptr;
}

// Qt already keeps a dock's size when the frame resizes.
void QPane_SetFixedSize(HELE, bool) {}

HWINDOW QPane_GetFrame(HELE pane) {
    return StateOf(pane) ? QEle_GetHWindow(pane) : nullptr;
}

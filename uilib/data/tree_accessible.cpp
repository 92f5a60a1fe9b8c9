/*
 * Makes a TreeView readable to assistive technology through Qt's accessibility interfaces.
 * TreeAccessible stands for the widget; it creates the interfaces of rows and bindings on first
 * demand, registers them with QAccessible and keeps the ids it gets back. Those interfaces hold
 * just the tree and item numbers and look the item up in the view's store when queried, so their
 * answers follow its current state. They are deleted when the view signals a removal or a
 * clearing, or when the tree's interface goes. The Notify functions send change events through the
 * same cached interfaces, and InstallTreeAccessibility must have run before Qt can build a
 * TreeAccessible for a view.
 */
#include "uilib/data/tree_accessible.h"

#include "uilib/data/tree_view.h"
#include "uilib/internal/access_notify.h"

#include <QAccessibleWidget>
#include <QPointer>

#include <cstdint>
#include <unordered_map>

namespace quillo::data {

namespace {

class TreeAccessible;

// Interfaces of rows and bound elements have no object of their own; the
// tree's interface owns them.
class RowAccessible : public QAccessibleInterface {
  public:
    RowAccessible(TreeAccessible* tree, int id) : tree_(tree), id_(id) {}
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::TreeItem; }
    QAccessible::State state() const override;
    int id() const { return id_; }

  private:
    TreeAccessible* tree_;
    int id_;
};

// A leaf inside a row, addressed by item id and position among the item's bindings. It holds no
// pointer to the binding, because the vector of bindings may reallocate; binding() finds it anew
// for each query.
class BoundAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
  public:
    BoundAccessible(TreeAccessible* tree, int item, int index)
        : tree_(tree), item_(item), index_(index) {}
    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    // The cast to the action base has to come before the conversion to void*: with two base
    // classes that base lies at another address than the object's start, and Qt casts the pointer
    // straight back to it.
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {toggleAction()}; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }
    int index() const { return index_; }

  private:
    const TreeBinding* binding() const;
    BoundLook look() const;
    TreeAccessible* tree_;
    int item_;
    int index_;
};

// The hierarchy shown is flat: each visible row, however deep, is a direct child of the tree, and
// child indexes are places in TreeItems::rows(). Collapsing an item therefore shifts the indexes
// of the rows below it.
class TreeAccessible : public QAccessibleWidget {
  public:
    explicit TreeAccessible(TreeView* view) : QAccessibleWidget(view, QAccessible::Tree) {
        QObject::connect(view, &TreeView::itemRemoved, view, [this](int id) { forget(id); });
        QObject::connect(view, &TreeView::itemsCleared, view, [this] { forgetAll(); });
    }
    ~TreeAccessible() override { forgetAll(); }

    // The cast holds because Factory, which alone creates this class, passes nothing but a
    // TreeView.
    TreeView* view() const { return static_cast<TreeView*>(widget()); }
    int childCount() const override { return static_cast<int>(view()->items().rows().size()); }
    QAccessibleInterface* child(int index) const override {
        const auto& rows = view()->items().rows();
        return index >= 0 && index < static_cast<int>(rows.size()) ? row(rows[index].id) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        auto* r = dynamic_cast<const RowAccessible*>(child);
        return r ? view()->items().rowOf(r->id()) : -1;
    }
    // Screen coordinates come in and itemAt wants the widget's own. It gives -1 over a scroll bar
    // or below the last row, which becomes nullptr here.
    QAccessibleInterface* childAt(int x, int y) const override {
        const int id = view()->itemAt(view()->mapFromGlobal(QPoint(x, y)));
        return id > 0 ? row(id) : nullptr;
    }

    // Returns the cached interface of a row, creating it at the first request. Registration hands
    // the new object to QAccessible, so the map keeps the id and not the pointer, and deletion
    // must go through deleteAccessibleInterface. Qt's queries are const, hence the mutable map and
    // the const_cast.
    QAccessibleInterface* row(int id) const {
        auto it = rows_.find(id);
        if (it == rows_.end()) {
            auto* iface = new RowAccessible(const_cast<TreeAccessible*>(this), id);
            it = rows_.emplace(id, QAccessible::registerAccessibleInterface(iface)).first;
        }
        return QAccessible::accessibleInterface(it->second);
    }
    QAccessibleInterface* bound(int item, int index) const {
        auto it = bound_.find(BoundKey(item, index));
        if (it == bound_.end()) {
            auto* iface = new BoundAccessible(const_cast<TreeAccessible*>(this), item, index);
            it =
                bound_
                    .emplace(BoundKey(item, index), QAccessible::registerAccessibleInterface(iface))
                    .first;
        }
        return QAccessible::accessibleInterface(it->second);
    }
    // An empty rectangle stays a null one instead of moving to some place on the screen: rowRect
    // and bindingRect return empty ones for rows hidden under a collapsed item.
    QRect toScreen(const QRect& r) const {
        return r.isEmpty() ? QRect() : QRect(view()->mapToGlobal(r.topLeft()), r.size());
    }

  private:
    // Item in the upper half, index in the lower: item 3, index 1 gives 0x0000000300000001. Going
    // through unsigned first keeps a negative int from spreading its sign bits over the other
    // half.
    static std::uint64_t BoundKey(int item, int index) {
        return (static_cast<std::uint64_t>(static_cast<unsigned>(item)) << 32) |
               static_cast<unsigned>(index);
    }
    // Must run while the item is still in the store, since the number of its bindings is read from
    // there; with the item gone only the row's interface would be dropped. Interfaces that were
    // never asked for are simply not in the maps.
    void forget(int id) {
        if (const TreeItem* item = view()->items().find(id)) {
            for (int i = 0; i < static_cast<int>(item->bindings.size()); ++i) {
                if (auto it = bound_.find(BoundKey(id, i)); it != bound_.end()) {
                    QAccessible::deleteAccessibleInterface(it->second);
                    bound_.erase(it);
                }
            }
        }
        if (auto it = rows_.find(id); it != rows_.end()) {
            QAccessible::deleteAccessibleInterface(it->second);
            rows_.erase(it);
        }
    }
    // Touches nothing but the two maps, so the destructor can call it without needing the view or
    // its items.
    void forgetAll() {
        for (const auto& [id, ifaceId] : rows_) {
            QAccessible::deleteAccessibleInterface(ifaceId);
        }
        for (const auto& [ele, ifaceId] : bound_) {
            QAccessible::deleteAccessibleInterface(ifaceId);
        }
        rows_.clear();
        bound_.clear();
    }

    mutable std::unordered_map<int, QAccessible::Id> rows_;
    mutable std::unordered_map<std::uint64_t, QAccessible::Id> bound_;  // by item and index
};

bool RowAccessible::isValid() const {
    return tree_->view()->items().find(id_) != nullptr;
}

QAccessibleInterface* RowAccessible::parent() const {
    return tree_;
}

int RowAccessible::childCount() const {
    const TreeItem* item = tree_->view()->items().find(id_);
    return item ? static_cast<int>(item->bindings.size()) : 0;
}

QAccessibleInterface* RowAccessible::child(int index) const {
    const TreeItem* item = tree_->view()->items().find(id_);
    // binding() does the range check: a negative index or one past the end gives nullptr and
    // creates no interface.
    return item && item->binding(index) ? tree_->bound(id_, index) : nullptr;
}

int RowAccessible::indexOfChild(const QAccessibleInterface* child) const {
    auto* b = dynamic_cast<const BoundAccessible*>(child);
    const TreeItem* item = tree_->view()->items().find(id_);
    return b && item && b->index() < static_cast<int>(item->bindings.size()) ? b->index() : -1;
}

QAccessibleInterface* RowAccessible::childAt(int x, int y) const {
    for (int i = 0; i < childCount(); ++i) {
        // Compares in screen coordinates, as rect() returns them. Where bindings overlap the
        // lowest index wins, the same order as in TreeView::bindingAt.
        if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) {
            return c;
        }
    }
    return nullptr;
}

QString RowAccessible::text(QAccessible::Text t) const {
    const TreeItem* item = tree_->view()->items().find(id_);
    // The blanks that make room for bound elements are not part of the name.
    return item && t == QAccessible::Name ? item->text.trimmed() : QString();
}

QRect RowAccessible::rect() const {
    return tree_->toScreen(tree_->view()->rowRect(id_));
}

QAccessible::State RowAccessible::state() const {
    QAccessible::State s;
    const TreeItem* item = tree_->view()->items().find(id_);
    if (!item) {
        // A client may still hold this interface after its item has gone; it is told so instead of
        // getting the state of a row that no longer exists.
        s.invalid = true;
        return s;
    }
    s.selectable = true;
    s.focusable = true;
    // Marked rows count as selected too, so several rows can report it at once.
    s.selected = tree_->view()->selected() == id_ || item->marked;
    s.focused = s.selected && tree_->view()->hasFocus();
    // Any child makes a row expandable. A row without children reports neither expanded nor
    // collapsed, whatever its flag says.
    s.expandable = item->first > 0;
    s.expanded = s.expandable && item->expanded;
    s.collapsed = s.expandable && !item->expanded;
    return s;
}

const TreeBinding* BoundAccessible::binding() const {
    const TreeItem* item = tree_->view()->items().find(item_);
    return item ? item->binding(index_) : nullptr;
}

BoundLook BoundAccessible::look() const {
    const TreeBinding* b = binding();
    // With the binding gone this is a default BoundLook, so callers that must tell the two apart
    // check binding() first.
    return b ? tree_->view()->lookAt(*b) : BoundLook();
}

bool BoundAccessible::isValid() const {
    return binding() != nullptr;
}

QAccessibleInterface* BoundAccessible::parent() const {
    return tree_->row(item_);
}

QString BoundAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name && binding() ? look().text : QString();
}

QRect BoundAccessible::rect() const {
    const TreeBinding* b = binding();
    return b ? tree_->toScreen(tree_->view()->bindingRect(item_, *b)) : QRect();
}

QAccessible::Role BoundAccessible::role() const {
    // Goes by the look at the time of the call, so the role follows an element whose kind changes.
    // Kinds without a matching role, None among them, end up as Client.
    switch (look().kind) {
        case BoundLook::Check:
            return QAccessible::CheckBox;
        case BoundLook::Radio:
            return QAccessible::RadioButton;
        case BoundLook::Button:
            return QAccessible::Button;
        default:
            return QAccessible::Client;
    }
}

QAccessible::State BoundAccessible::state() const {
    QAccessible::State s;
    if (!binding()) {
        s.invalid = true;
        return s;
    }
    const BoundLook look = this->look();
    s.checkable = look.kind == BoundLook::Check || look.kind == BoundLook::Radio;
    // A button never reports checked, even when its look has the flag set.
    s.checked = s.checkable && look.checked;
    s.disabled = !look.enabled;
    s.invisible = !look.visible;
    return s;
}

void BoundAccessible::doAction(const QString& name) {
    // Takes the same path as a mouse release, aimed at the middle of the binding in its own
    // coordinates: a 13 by 13 box at (16, 2) has its center at (22, 8), which gives the point (6,
    // 6). Other action names are ignored.
    if (const TreeBinding* b = binding(); name == toggleAction() && b) {
        tree_->view()->releaseBinding(item_, index_, b->rect.center() - b->rect.topLeft(),
                                      Qt::NoModifier);
    }
}

// Qt asks its factories about objects of many classes; nullptr for anything but a TreeView leaves
// the object to the others.
QAccessibleInterface* Factory(const QString&, QObject* object) {
    auto* view = qobject_cast<TreeView*>(object);
    return view ? new TreeAccessible(view) : nullptr;
}

}  // namespace

namespace {

// The cost of building interfaces is spent only while QAccess_Listening() says yes. The
// dynamic_cast also yields nullptr when Qt has no interface for the view or one of another class.
TreeAccessible* Listened(TreeView* view) {
    return QAccess_Listening()
               ? dynamic_cast<TreeAccessible*>(QAccessible::queryAccessibleInterface(view))
               : nullptr;
}

}  // namespace

void NotifyCurrentRow(TreeView* view, int id) {
    TreeAccessible* tree = Listened(view);
    // An id of 0 or below means that no row is current, and there is nothing to announce.
    if (!tree || id <= 0) {
        return;
    }
    QAccessibleInterface* row = tree->row(id);
    QAccessibleEvent selection(row, QAccessible::Selection);
    QAccess_Notify(&selection);
    // Focus is reported only while the tree has the keyboard; otherwise a selection made by the
    // program would pull the reader away from the widget in use.
    if (view->hasFocus()) {
        QAccessibleEvent focus(row, QAccessible::Focus);
        QAccess_Notify(&focus);
    }
}

void NotifyRowExpanded(TreeView* view, int id) {
    if (TreeAccessible* tree = Listened(view)) {
        QAccessible::State changed;
        // These flags name what changed, not the new values. Opening or closing a row flips both,
        // and the listener then asks state() for the outcome, so the item must already be updated.
        changed.expanded = true;
        changed.collapsed = true;
        QAccessibleStateChangeEvent event(tree->row(id), changed);
        QAccess_Notify(&event);
    }
}

void NotifyRowMarked(TreeView* view, int id, bool marked) {
    if (TreeAccessible* tree = Listened(view)) {
        QAccessibleEvent event(tree->row(id),
                               marked ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
        QAccess_Notify(&event);
    }
}

void NotifyBoundChecked(TreeView* view, int item, int index) {
    if (TreeAccessible* tree = Listened(view)) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(tree->bound(item, index), changed);
        QAccess_Notify(&event);
    }
}

void InstallTreeAccessibility() {
    // The initializer of a static local runs once, on the first call; the comma expression
    // installs the factory and leaves true as the value.
    static const bool installed = (QAccessible::installFactory(Factory), true);
    (void)installed;
}

}  // namespace quillo::data

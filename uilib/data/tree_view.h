#pragma once
// The widget of a tree element: paints only the visible rows of its item
// store, draws and hit-tests the elements bound to rows itself (no widget per
// row), and reports user actions through callbacks.

#include "uilib/data/tree_items.h"

#include <QFrame>
#include <QHash>
#include <QPixmap>

#include <functional>
#include <string>
#include <vector>

class QScrollBar;

namespace quillo::data {

// How a bound element is drawn.
struct BoundLook {
    enum Kind { None, Check, Radio, Button } kind = None;
    bool checked = false;
    bool enabled = true;
    bool visible = true;
    QString text;
};

class TreeView : public QFrame {
    Q_OBJECT
  public:
    explicit TreeView(QWidget* parent = nullptr);

    TreeItems& items() { return items_; }
    const TreeItems& items() const { return items_; }
    // Call after changing the store; relays out once, later.
    void itemsChanged();

    int selected() const { return selected_; }
    void select(int id);  // no callback
    void setMarked(int id, bool marked);
    void setExpanded(int id, bool expanded);

    int itemAt(QPoint pt) const;   // widget coordinates; -1 when none
    QRect rowRect(int id) const;   // widget coordinates; empty when hidden
    QRect textRect(int id) const;  // the visible text, without leading blanks
    QRect bindingRect(int id, const TreeBinding& binding) const;
    // The index of the binding under `pt` in its item's (`item`), or -1.
    int bindingAt(QPoint pt, int* item = nullptr) const;
    BoundLook lookAt(const TreeBinding& binding) const;
    // A check box of the tree's own in the row; returns its index among the
    // row's bindings.
    int addCheck(int id, const std::wstring& caption, QRect rect, bool checked);
    // Gives the binding the release (`pt` in its coordinates) and tells
    // screen readers of a check state that changed.
    void releaseBinding(int item, int index, QPoint pt, Qt::KeyboardModifiers mods);
    int rowHeight() const;
    // Looks (see QTree_EnableButton and its neighbours).
    struct Looks {
        bool buttons = true;
        bool lines = false;
        bool rootLines = true;
        int itemHeight = 0;  // 0: from the font
    };
    void setLooks(const Looks& looks);
    const Looks& looks() const { return looks_; }
    void scrollTo(int id);

    std::function<void(int id)> onUserSelect;
    // Keys that act on the selected row as the mouse does on it: Return as
    // a double-click, the Menu key and Shift+F10 as a right-button release
    // (element message, `pt` in widget coordinates). True when handled.
    std::function<bool(int message, QPoint pt)> onRowKey;
    // Left button up on a bound element; `pt` in the element's coordinates.
    // Space on the selected row stands for one on its first bound element,
    // Ctrl+Space on its second.
    std::function<void(QEleRec* ele, QPoint pt, Qt::KeyboardModifiers mods)> onBindingRelease;
    std::function<BoundLook(QEleRec* ele)> lookOf;
    // Left button up (or the key) on a check box of the tree's own, with its
    // state before; false lets the box toggle.
    std::function<bool(int item, int index, bool checked)> onCheckRelease;
    std::function<QPixmap(int image)> imageOf;

  signals:
    // Before an item leaves the store (children first), and after it is emptied.
    void itemRemoved(int id);
    void itemsCleared();

  protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

  private:
    bool rowKey(const QKeyEvent* event);
    bool bindingKey(const QKeyEvent* event);
    struct RowGeometry {
        int top = 0;
        int expanderX = 0;
        int contentX = 0;
        int textX = 0;   // where the text, leading blanks included, is drawn
        int labelX = 0;  // where its first visible character stands
        int textEnd = 0;
    };
    // What every row's geometry depends on, read once for a pass over many rows.
    struct RowFrame {
        QRect area;  // the contents rectangle
        int hscroll = 0;
        int vscroll = 0;
        int rowHeight = 0;
    };
    RowFrame rowFrame() const;
    RowGeometry geometryOf(int row, const TreeRow& r, const TreeItem& item) const;
    RowGeometry geometryOf(const RowFrame& f, int row, const TreeRow& r,
                           const TreeItem& item) const;
    QRect viewArea() const;
    int rowAtY(int y) const;
    QPixmap imageFor(int id, const TreeItem& item) const;
    int blankWidth(int blanks) const;
    int textWidth(const TreeItem& item) const;
    qreal advance(QChar c) const;
    void relayout();
    void userSelect(int id);
    void paintBinding(QPainter& p, const TreeBinding& binding, const QRect& rect);
    void paintLines(QPainter& p, const TreeRow& r, const TreeItem& item, const RowGeometry& g);
    int levelX(int depth) const;  // left of the expander column of a depth
    int levelX(const RowFrame& f, int depth) const;

    TreeItems items_;
    Looks looks_;
    int selected_ = -1;
    bool relayoutPending_ = false;
    // Widths of runs of leading blanks by their length, in the current font.
    mutable std::vector<int> blankWidths_;
    // Advances of plain characters in the current font: Latin ones by code, others by hash.
    mutable std::vector<qreal> latinAdvances_;
    mutable QHash<char16_t, qreal> advances_;
    // Of the tree's own check boxes, each text once: rows by the thousand
    // name the same few.
    std::vector<std::wstring> captionKeys_;
    QStringList captions_;
    QScrollBar* vbar_;
    QScrollBar* hbar_;
};

}  // namespace quillo::data

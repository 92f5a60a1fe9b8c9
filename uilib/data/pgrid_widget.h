#pragma once
// The widget of a property grid: collapsible groups of items, each item a
// name beside a value editor. The editors are elements of their own whose
// widgets the grid places; read-only items are painted.

#include <QScrollArea>
#include <QString>

#include <functional>
#include <vector>

class QToolButton;
struct QEleRec;

namespace quillo::data {

struct PGridRow {
    int id = 0;
    bool group = false;
    int groupId = -1;  // the group an item belongs to, -1 for none
    QString name;
    int type = 0;  // item type; 0 for a read-only string item
    bool expanded = true;
    QEleRec* editor = nullptr;
    QToolButton* swatch = nullptr;  // colour items
    QString value;                  // read-only string items
    int top = -1;                   // placed position in the content, -1 while hidden
};

class PGridContent;

class PGridWidget : public QScrollArea {
    Q_OBJECT
  public:
    explicit PGridWidget(QWidget* parent = nullptr);

    QWidget* content() const;
    std::vector<PGridRow>& rows() { return rows_; }
    PGridRow* find(int id);
    // Rows in display order: groups and ungrouped items as added, each
    // group's items after it; hidden rows of collapsed groups included.
    std::vector<const PGridRow*> displayOrder() const;
    void setExpanded(int groupId, bool expanded);

    int selected() const { return selected_; }
    void select(int id);
    int rowHeight() const;
    int nameWidth() const;
    // Places rows and editors; done once after a burst of changes.
    void changed();
    void relayout();

    std::function<void(int id)> onRowPressed;

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    std::vector<PGridRow> rows_;
    int selected_ = -1;
    bool relayoutPending_ = false;
    PGridContent* content_;
};

}  // namespace quillo::data

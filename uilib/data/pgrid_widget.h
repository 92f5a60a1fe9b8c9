#pragma once
// The widget of a property grid: collapsible groups of items, each item a
// name beside its value. Rows are painted from the grid's own model; an
// item's editor (an element of its own) is made only when the item is edited
// or asked for, and shown only while its row is being edited, so that a page
// of rows costs no widgets.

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
    // The value and its settings; an editor, once made, holds the value.
    QString value;
    std::vector<QString> choices;  // drop-down lists
    bool readOnly = false;
    std::wstring fileDir, fileFilter;  // file items
    QEleRec* editor = nullptr;
    // The editor still holds what it showed before its row came back: it is
    // filled again when it is next shown or asked for.
    bool editorStale = false;
    QToolButton* swatch = nullptr;  // beside a colour item's editor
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
    PGridRow* findByEditor(const QEleRec* editor);
    // Rows taken off by a delete of all: a row added like one of them comes
    // back as it was, and one of another place may take up its editor; those
    // not taken up are destroyed once the event loop runs.
    std::vector<PGridRow>& spares() { return spares_; }
    // Every spare before this one has been taken: rows come back in order,
    // so a search for the next one starts here.
    size_t& firstFreeSpare() { return firstFreeSpare_; }
    // The value as shown: the editor's once there is one.
    QString valueOf(const PGridRow& row) const;
    // Rows in display order: groups and ungrouped items as added, each
    // group's items after it; hidden rows of collapsed groups included.
    std::vector<const PGridRow*> displayOrder() const;
    void setExpanded(int groupId, bool expanded);

    int selected() const { return selected_; }
    void select(int id);
    // The row whose editor is shown; -1 for none.
    int editing() const { return editing_; }
    void setEditing(int id);
    int rowHeight() const;
    int nameWidth() const;
    // Places rows and editors; done once after a burst of changes.
    void changed();
    void relayout();
    // Repaints the rows that show otherwise than when last painted: a page
    // rebuilt with the same rows repaints only the values that changed.
    void refresh();
    void notePainted();

    std::function<void(int id)> onRowPressed;
    std::function<void(PGridRow& row)> onSpareDropped;
    // Tab and Shift+Tab inside the grid; false when the focus leaves it.
    std::function<bool(bool next)> onTab;

  protected:
    void resizeEvent(QResizeEvent* event) override;
    bool focusNextPrevChild(bool next) override;

  private:
    // A row as it is painted.
    struct Shown {
        int top;
        QString name, value;
        int type;
        bool group, expanded, indented, selected, edited, readOnly;
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> shownRows() const;
    void dropSpares();

    std::vector<PGridRow> rows_;
    std::vector<PGridRow> spares_;
    size_t firstFreeSpare_ = 0;
    std::vector<Shown> painted_;
    int selected_ = -1;
    int editing_ = -1;
    bool relayoutPending_ = false;
    PGridContent* content_;
};

}  // namespace quillo::data

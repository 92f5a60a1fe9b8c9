// QPGrid_*: the property grid. Each item is edited by a child element made
// with the library's own constructors (edit, combo box, file edit), so its
// events are those of a stand-alone element; the grid adds event 66 with the
// item id when a value is committed (Enter, leaving the editor, a choice).

#include "uilib/data/pgrid_accessible.h"
#include "uilib/data/pgrid_widget.h"
#include "uilib/internal/ele_rec.h"
#include "uilib/internal/test_state.h"

#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

#include <algorithm>
#include <memory>
#include <utility>

using quillo::data::PGridRow;
using quillo::data::PGridWidget;

namespace {

struct PGridState : QEleExtra {
    int nextId = 1;
    bool settingValue = false;  // the program sets a value: no commit
};

PGridWidget* GridOf(HELE grid) {
    if (!QEle_IsAlive(grid) || grid->type != QOBJ_PROPERTYGRID) {
        return nullptr;
    }
    return static_cast<PGridWidget*>(grid->widget.data());  // made as one by QPGrid_Create
}

QLineEdit* LineEditOf(HELE editor) {
    if (!QEle_IsAlive(editor) || !editor->widget) {
        return nullptr;
    }
    if (auto* edit = qobject_cast<QLineEdit*>(editor->widget.data())) {
        return edit;
    }
    return editor->widget->findChild<QLineEdit*>();
}

QComboBox* ComboOf(HELE editor) {
    if (!QEle_IsAlive(editor) || !editor->widget) {
        return nullptr;
    }
    if (auto* combo = qobject_cast<QComboBox*>(editor->widget.data())) {
        return combo;
    }
    return editor->widget->findChild<QComboBox*>();
}

// "#RRGGBB"; written digit by digit, as a page of colours sets many a click.
QString ColorText(COLORREF color) {
    constexpr char kDigits[] = "0123456789ABCDEF";
    const int parts[] = {GetRValue(color), GetGValue(color), GetBValue(color)};
    QString text(7, u'#');
    for (int i = 0; i < 3; ++i) {
        text[1 + 2 * i] = QLatin1Char(kDigits[parts[i] >> 4]);
        text[2 + 2 * i] = QLatin1Char(kDigits[parts[i] & 15]);
    }
    return text;
}

// The value Escape puts back into an item's editor: the one it showed when
// it took the focus, was committed, or was set by the program.
constexpr char kShownValue[] = "quilloShownValue";

void RememberShown(QLineEdit* edit) {
    edit->setProperty(kShownValue, edit->text());
}

// Commits the value of the item `editor` edits; an editor whose item went
// (a spare, or one losing the focus as its item goes) commits nothing.
void Commit(HELE grid, HELE editor) {
    PGridWidget* w = GridOf(grid);
    PGridRow* row = w ? w->findByEditor(editor) : nullptr;
    if (row && !grid->As<PGridState>()->settingValue) {
        QEle_RaiseEvent(grid, QEVENT_PGRID_ITEM, row->id);
        if (QLineEdit* edit = LineEditOf(editor)) {
            RememberShown(edit);
        }
    }
}

// Selects the item whose editor takes the focus; Escape there abandons what
// was typed, and with nothing typed goes on to the window.
class FocusWatch : public QObject {
  public:
    FocusWatch(HELE grid, HELE editor, QObject* parent)
        : QObject(parent), grid_(grid), editor_(editor) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            PGridWidget* w = GridOf(grid_);
            if (PGridRow* row = w ? w->findByEditor(editor_) : nullptr) {
                w->select(row->id);
            }
            if (QLineEdit* edit = LineEditOf(editor_)) {
                RememberShown(edit);
            }
        } else if (event->type() == QEvent::KeyPress &&
                   static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            QLineEdit* edit = LineEditOf(editor_);
            const QString shown = edit ? edit->property(kShownValue).toString() : QString();
            if (edit && !edit->isReadOnly() && edit->text() != shown) {
                edit->setText(shown);
                return true;
            }
        }
        return false;
    }

  private:
    HELE grid_;
    HELE editor_;
};

// Typing a colour changes the text at every key: the swatch is styled again
// only when its colour changes, styling being the dear part.
void UpdateSwatch(QToolButton* swatch, const QString& text) {
    const QColor color(text);
    const QString sheet = color.isValid()
                              ? QStringLiteral("QToolButton { background: %1; }").arg(color.name())
                              : QString();
    if (sheet != swatch->styleSheet()) {
        swatch->setStyleSheet(sheet);
    }
}

void ConnectColorSwatch(HELE grid, HELE editor, PGridRow& row, QLineEdit* edit) {
    auto* swatch = new QToolButton(editor->widget->parentWidget());
    swatch->hide();
    swatch->setAccessibleName(row.name);
    swatch->setText(QStringLiteral("..."));
    row.swatch = swatch;
    QObject::connect(edit, &QLineEdit::textChanged, swatch,
                     [swatch](const QString& text) { UpdateSwatch(swatch, text); });
    QObject::connect(swatch, &QToolButton::clicked, edit, [grid, edit, editor] {
        if (QTestSeams().testing) {
            return;  // tests never block on a chooser
        }
        const QColor chosen = QColorDialog::getColor(QColor(edit->text()), edit);
        if (chosen.isValid() && QEle_IsAlive(editor)) {
            QEdit_SetText(editor, WStr(ColorText(ColorRefFrom(chosen))));
            QEle_RaiseEvent(editor, QEVENT_EDIT_CHANGE, 0);
            Commit(grid, editor);
        }
    });
}

// A path put in by the file chooser is a committed value; the chooser runs
// on the button's click before this connection.
void ConnectBrowse(HELE grid, HELE editor, QToolButton* browse, QLineEdit* edit) {
    auto before = std::make_shared<QString>();
    QObject::connect(browse, &QToolButton::pressed, edit,
                     [before, edit] { *before = edit->text(); });
    QObject::connect(browse, &QToolButton::clicked, edit, [grid, editor, edit, before] {
        if (edit->text() != *before) {
            Commit(grid, editor);
        }
    });
}

// Puts the item's value into its editor.
void ShowValue(HELE grid, const PGridRow& row) {
    auto* state = grid->As<PGridState>();
    state->settingValue = true;
    if (row.type == QPGRID_LIST) {
        QComboBox_SetText(row.editor, WStr(row.value));
    } else if (QLineEdit* edit = LineEditOf(row.editor)) {
        QEdit_SetText(row.editor, WStr(row.value));
        edit->setCursorPosition(0);
        RememberShown(edit);
    }
    state->settingValue = false;
}

bool HasChoices(HELE editor, const std::vector<QString>& choices) {
    const QComboBox* combo = ComboOf(editor);
    if (!combo || combo->count() != static_cast<int>(choices.size())) {
        return false;
    }
    for (int i = 0; i < combo->count(); ++i) {
        if (combo->itemText(i) != choices[i]) {
            return false;
        }
    }
    return true;
}

// Puts the item's model into its editor: settings, choices and value.
void Fill(HELE grid, const PGridRow& row) {
    HELE editor = row.editor;
    if (row.type == QPGRID_LIST) {
        if (!HasChoices(editor, row.choices)) {
            QComboBox_DeleteAll(editor);
            for (const QString& choice : row.choices) {
                QComboBox_AddString(editor, WStr(choice));
            }
        }
    } else {
        QEdit_SetReadOnly(editor, row.readOnly);
        QEditFile_SetRelativeDir(editor, row.fileDir);
        QEditFile_SetOpenFileType(editor, row.fileFilter);
    }
    ShowValue(grid, row);
}

HELE CreateEditor(HELE grid, int type) {
    switch (type) {
        case QPGRID_TEXT:
        case QPGRID_COLOR:
            return QEdit_Create(0, 0, 10, 10, grid);
        case QPGRID_LIST:
            return QComboBox_Create(0, 0, 10, 10, grid);
        case QPGRID_FILE:
            return QEditFile_Create(0, 0, 10, 10, grid);
        default:
            return nullptr;
    }
}

// An editor that shows its row's model, and takes what is put into it.
bool EditorCurrent(const PGridRow& row) {
    return QEle_IsAlive(row.editor) && !row.editorStale;
}

// The item's editor, made the first time it is needed.
HELE EditorOf(HELE grid, PGridWidget* w, PGridRow& row) {
    if (QEle_IsAlive(row.editor) && row.editorStale) {
        Fill(grid, row);
        row.editorStale = false;
    }
    if (QEle_IsAlive(row.editor) || row.group || row.type == 0) {
        return row.editor;
    }
    HELE editor = CreateEditor(grid, row.type);
    if (!QEle_IsAlive(editor) || !editor->widget) {
        return editor;
    }
    row.editor = editor;
    QWidget* widget = editor->widget;
    widget->hide();
    widget->setParent(w->content());
    widget->setAccessibleName(row.name);
    auto* watch = new FocusWatch(grid, editor, widget);
    widget->installEventFilter(watch);
    for (QWidget* part : widget->findChildren<QWidget*>()) {
        part->installEventFilter(watch);
    }
    // A value put into the editor directly shows in its painted row too.
    if (QComboBox* combo = ComboOf(editor)) {
        QObject::connect(combo, &QComboBox::activated, combo,
                         [grid, editor] { Commit(grid, editor); });
        QObject::connect(combo, &QComboBox::currentTextChanged, w, &PGridWidget::changed);
    }
    if (QLineEdit* edit = LineEditOf(editor)) {
        QObject::connect(edit, &QLineEdit::textChanged, w, &PGridWidget::changed);
        QObject::connect(edit, &QLineEdit::editingFinished, edit,
                         [grid, editor] { Commit(grid, editor); });
        if (auto* browse = row.type == QPGRID_FILE ? widget->findChild<QToolButton*>() : nullptr) {
            ConnectBrowse(grid, editor, browse, edit);
        }
        if (row.type == QPGRID_COLOR) {
            ConnectColorSwatch(grid, editor, row, edit);
        }
    }
    Fill(grid, row);
    return editor;
}

// Shows the item's editor in its row and gives it the focus.
void BeginEdit(HELE grid, PGridWidget* w, int id, Qt::FocusReason reason) {
    w->select(id);
    PGridRow* row = w->find(id);
    HELE editor = row ? EditorOf(grid, w, *row) : nullptr;
    if (!QEle_IsAlive(editor) || !editor->widget) {
        return;
    }
    w->setEditing(id);
    w->ensureWidgetVisible(editor->widget);
    editor->widget->setFocus(reason);
}

// Tab goes from the grid into its first shown item and on from item to
// item, each edited in turn; Shift+Tab goes back to the grid itself.
bool TabToItem(HELE grid, PGridWidget* w, bool next) {
    std::vector<int> items;
    for (const PGridRow* row : w->displayOrder()) {
        if (!row->group && row->type != 0 && row->top >= 0) {
            items.push_back(row->id);
        }
    }
    const QWidget* focus = QApplication::focusWidget();
    const bool inEditor = focus && focus != w->content() && w->content()->isAncestorOf(focus);
    const auto at = std::find(items.begin(), items.end(), w->editing());
    if (!inEditor || at == items.end()) {
        if (!next || items.empty()) {
            return false;
        }
        BeginEdit(grid, w, items.front(), Qt::TabFocusReason);
        return true;
    }
    if (next && at + 1 != items.end()) {
        BeginEdit(grid, w, *(at + 1), Qt::TabFocusReason);
    } else if (!next && at != items.begin()) {
        BeginEdit(grid, w, *(at - 1), Qt::BacktabFocusReason);
    } else if (!next) {
        w->setFocus(Qt::BacktabFocusReason);
    } else {
        return false;
    }
    return true;
}

constexpr int kTakenSpare = -1;

// The row's editor as a new one: no handlers; its choices, settings and
// value are put in when it is next needed.
void RenewEditor(PGridRow& row) {
    row.editor->events.clear();
    row.editor->mouse.clear();
    row.editorStale = true;
}

// A row added as one the last delete of all took off (the same kind, name
// and group) comes back as it was, with its id, place and editor: a page
// shown again with the same rows makes nothing new and repaints only the
// values that changed. Otherwise the same kind of item of another place takes
// up the editor it had.
void TakeSpare(PGridWidget* w, PGridRow& row) {
    auto& spares = w->spares();
    size_t& firstFree = w->firstFreeSpare();
    const auto same = std::find_if(spares.begin() + std::min(firstFree, spares.size()),
                                   spares.end(), [&row](const PGridRow& s) {
                                       return s.id != kTakenSpare && s.group == row.group &&
                                              s.type == row.type && s.groupId == row.groupId &&
                                              s.name == row.name;
                                   });
    if (same != spares.end()) {
        // Left in place as taken: rows come back in order, past those taken.
        PGridRow back = std::move(*same);
        same->id = kTakenSpare;
        same->editor = nullptr;
        same->swatch = nullptr;
        while (firstFree < spares.size() && spares[firstFree].id == kTakenSpare) {
            ++firstFree;
        }
        back.value = std::move(row.value);
        back.expanded = row.expanded;
        back.choices.clear();
        back.readOnly = false;
        back.fileDir.clear();
        back.fileFilter.clear();
        row = std::move(back);
        if (QEle_IsAlive(row.editor)) {
            RenewEditor(row);
        }
        return;
    }
    const auto editor = std::find_if(spares.begin(), spares.end(), [&row](const PGridRow& s) {
        return !s.group && s.type == row.type && s.name == row.name && QEle_IsAlive(s.editor);
    });
    if (editor != spares.end()) {
        row.editor = std::exchange(editor->editor, nullptr);
        row.swatch = std::exchange(editor->swatch, nullptr);
        RenewEditor(row);
    }
}

void DestroyRow(PGridRow& row) {
    if (QEle_IsAlive(row.editor)) {
        QEle_Destroy(row.editor);
    }
    if (row.swatch) {
        row.swatch->hide();
        row.swatch->deleteLater();
    }
}

PGridRow* ItemOf(HELE grid, int item) {
    PGridWidget* w = GridOf(grid);
    PGridRow* row = w ? w->find(item) : nullptr;
    return row && !row->group ? row : nullptr;
}

}  // namespace

HELE QPGrid_Create(int x, int y, int cx, int cy, QParent parent) {
    // Before the widget exists: an interface made for it once is kept.
    quillo::data::InstallPGridAccessibility();
    auto* w = new PGridWidget(QEle_ParentWidget(parent));
    HELE ele = QEle_Wrap(w, QOBJ_PROPERTYGRID, parent, x, y, cx, cy);
    ele->extra = std::make_unique<PGridState>();
    QEle_WatchWidget(ele, w->viewport());
    QEle_WatchWidget(ele, w->content());
    w->onRowPressed = [ele, w](int id) { BeginEdit(ele, w, id, Qt::MouseFocusReason); };
    w->onTab = [ele, w](bool next) { return TabToItem(ele, w, next); };
    w->onSpareDropped = DestroyRow;
    return ele;
}

// Adds the row at the end, as the spare it matches when there is one; its id.
static int PutRow(HELE grid, PGridWidget* w, PGridRow row) {
    TakeSpare(w, row);
    if (row.id == 0) {
        row.id = grid->As<PGridState>()->nextId++;
    }
    const int id = row.id;
    w->rows().push_back(std::move(row));
    w->changed();
    return id;
}

int QPGrid_AddGroup(HELE grid, const std::wstring& name, bool expand) {
    PGridWidget* w = GridOf(grid);
    if (!w) {
        return -1;
    }
    PGridRow row;
    row.group = true;
    row.name = QStr(name);
    row.expanded = expand;
    return PutRow(grid, w, std::move(row));
}

static int AddRow(HELE grid, const std::wstring& name, int type, int group,
                  const std::wstring& value) {
    PGridWidget* w = GridOf(grid);
    if (!w) {
        return -1;
    }
    PGridRow row;
    const PGridRow* owner = group > 0 ? w->find(group) : nullptr;
    row.groupId = owner && owner->group ? group : -1;
    row.name = QStr(name);
    row.type = type;
    row.value = QStr(value);
    return PutRow(grid, w, std::move(row));
}

int QPGrid_AddItem(HELE grid, const std::wstring& name, int type, int group) {
    if (type < QPGRID_TEXT || type > QPGRID_FILE) {
        return -1;
    }
    return AddRow(grid, name, type, group, {});
}

int QPGrid_AddItemString(HELE grid, const std::wstring& name, const std::wstring& value,
                         int group) {
    return AddRow(grid, name, 0, group, value);
}

HELE QPGrid_GetItemHEle(HELE grid, int item) {
    PGridRow* row = ItemOf(grid, item);
    HELE editor = row ? EditorOf(grid, GridOf(grid), *row) : nullptr;
    return QEle_IsAlive(editor) ? editor : nullptr;
}

int QPGrid_AddItemChoice(HELE grid, int item, const std::wstring& text) {
    PGridRow* row = ItemOf(grid, item);
    if (!row || row->type != QPGRID_LIST) {
        return -1;
    }
    row->choices.push_back(QStr(text));
    if (EditorCurrent(*row)) {
        QComboBox_AddString(row->editor, text);
    }
    return static_cast<int>(row->choices.size()) - 1;
}

void QPGrid_SetItemReadOnly(HELE grid, int item, bool readOnly) {
    if (PGridRow* row = ItemOf(grid, item)) {
        row->readOnly = readOnly;
        if (EditorCurrent(*row)) {
            QEdit_SetReadOnly(row->editor, readOnly);
        }
        GridOf(grid)->changed();
    }
}

void QPGrid_SetItemFile(HELE grid, int item, const std::wstring& relativeDir,
                        const std::wstring& filter) {
    PGridRow* row = ItemOf(grid, item);
    if (!row || row->type != QPGRID_FILE) {
        return;
    }
    row->fileDir = relativeDir;
    row->fileFilter = filter;
    if (EditorCurrent(*row)) {
        QEditFile_SetRelativeDir(row->editor, relativeDir);
        QEditFile_SetOpenFileType(row->editor, filter);
    }
}

std::wstring QPGrid_GetItemValue(HELE grid, int item) {
    PGridRow* row = ItemOf(grid, item);
    return row ? WStr(GridOf(grid)->valueOf(*row)) : std::wstring();
}

bool QPGrid_SetItemString(HELE grid, int item, const std::wstring& value) {
    PGridRow* row = ItemOf(grid, item);
    if (!row) {
        return false;
    }
    row->value = QStr(value);
    if (EditorCurrent(*row)) {
        ShowValue(grid, *row);
    }
    GridOf(grid)->changed();
    return true;
}

bool QPGrid_SetItemColor(HELE grid, int item, COLORREF color) {
    PGridWidget* w = GridOf(grid);
    PGridRow* row = w ? w->find(item) : nullptr;
    if (!row || row->type != QPGRID_COLOR) {
        return false;
    }
    return QPGrid_SetItemString(grid, item, WStr(ColorText(color)));
}

bool QPGrid_DeleteItem(HELE grid, int item) {
    PGridWidget* w = GridOf(grid);
    if (!w || !w->find(item)) {
        return false;
    }
    auto& rows = w->rows();
    // A group goes with its items. Rows leave the list before their editors
    // are destroyed, so that a focus change on the way commits nothing.
    std::vector<PGridRow> gone;
    for (auto it = rows.begin(); it != rows.end();) {
        if (it->id == item || (!it->group && it->groupId == item)) {
            gone.push_back(*it);
            it = rows.erase(it);
        } else {
            ++it;
        }
    }
    if (w->selected() == item) {
        w->select(-1);
    }
    for (PGridRow& row : gone) {
        DestroyRow(row);
    }
    w->changed();
    return true;
}

void QPGrid_DeleteAll(HELE grid) {
    PGridWidget* w = GridOf(grid);
    if (!w) {
        return;
    }
    if (w->editing() != -1) {
        w->setEditing(-1);  // the editor shown goes first, leaving the focus on the grid
    }
    std::vector<PGridRow> gone;
    gone.swap(w->rows());
    // The page that follows is most often as long: room for it at once.
    w->rows().reserve(gone.size());
    w->select(-1);
    w->spares().reserve(w->spares().size() + gone.size());
    for (PGridRow& row : gone) {
        w->spares().push_back(std::move(row));
    }
    w->changed();
}

void QPGrid_Adjust(HELE grid) {
    if (PGridWidget* w = GridOf(grid)) {
        w->relayout();
    }
}

bool QPGrid_IsTypingPending() {
    const auto* edit = qobject_cast<const QLineEdit*>(QApplication::focusWidget());
    if (!edit || edit->isReadOnly()) {
        return false;
    }
    const QVariant shown = edit->property(kShownValue);
    return shown.isValid() && edit->text() != shown.toString();
}

int QPGrid_GetSelectItem(HELE grid) {
    PGridWidget* w = GridOf(grid);
    return w ? w->selected() : -1;
}

void QPGrid_SetSelectItem(HELE grid, int item) {
    if (PGridWidget* w = GridOf(grid)) {
        w->select(w->find(item) ? item : -1);
    }
}

// QPGrid_*: the property grid. Each item is edited by a child element made
// with the library's own constructors (edit, combo box, file edit), so its
// events are those of a stand-alone element; the grid adds event 66 with the
// item id when a value is committed (Enter, leaving the editor, a choice).

#include "uilib/data/pgrid_accessible.h"
#include "uilib/data/pgrid_widget.h"
#include "uilib/internal/ele_rec.h"
#include "uilib/internal/test_state.h"

#include <QColorDialog>
#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QToolButton>

#include <memory>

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
    return qobject_cast<PGridWidget*>(grid->widget.data());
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

QString ColorText(COLORREF color) {
    return QStringLiteral("#%1%2%3")
        .arg(GetRValue(color), 2, 16, QLatin1Char('0'))
        .arg(GetGValue(color), 2, 16, QLatin1Char('0'))
        .arg(GetBValue(color), 2, 16, QLatin1Char('0'))
        .toUpper();
}

void Commit(HELE grid, int item) {
    PGridWidget* w = GridOf(grid);
    // An editor losing the focus while its item goes away commits nothing.
    if (w && w->find(item) && !grid->As<PGridState>()->settingValue) {
        QEle_RaiseEvent(grid, QEVENT_PGRID_ITEM, item);
    }
}

// Selects the item whose editor takes the focus.
class FocusWatch : public QObject {
  public:
    FocusWatch(HELE grid, int item, QObject* parent) : QObject(parent), grid_(grid), item_(item) {}
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::FocusIn) {
            if (PGridWidget* w = GridOf(grid_)) {
                w->select(item_);
            }
        }
        return false;
    }

  private:
    HELE grid_;
    int item_;
};

void UpdateSwatch(QToolButton* swatch, const QString& text) {
    const QColor color(text);
    swatch->setStyleSheet(color.isValid()
                              ? QStringLiteral("QToolButton { background: %1; }").arg(color.name())
                              : QString());
}

HELE MakeEditor(HELE grid, PGridWidget* w, PGridRow& row) {
    QWidget* content = w->content();
    HELE editor = nullptr;
    switch (row.type) {
        case QPGRID_TEXT:
        case QPGRID_COLOR:
            editor = QEdit_Create(0, 0, 10, 10, grid);
            break;
        case QPGRID_LIST:
            editor = QComboBox_Create(0, 0, 10, 10, grid);
            break;
        case QPGRID_FILE:
            editor = QEditFile_Create(0, 0, 10, 10, grid);
            break;
        default:
            return nullptr;
    }
    if (!QEle_IsAlive(editor) || !editor->widget) {
        return editor;
    }
    QWidget* widget = editor->widget;
    widget->setParent(content);
    widget->setAccessibleName(row.name);
    const int id = row.id;
    auto* watch = new FocusWatch(grid, id, widget);
    widget->installEventFilter(watch);
    for (QWidget* part : widget->findChildren<QWidget*>()) {
        part->installEventFilter(watch);
    }
    if (QComboBox* combo = ComboOf(editor)) {
        QObject::connect(combo, &QComboBox::activated, combo, [grid, id] { Commit(grid, id); });
    }
    if (QLineEdit* edit = LineEditOf(editor)) {
        QObject::connect(edit, &QLineEdit::editingFinished, edit, [grid, id] { Commit(grid, id); });
        if (auto* browse = row.type == QPGRID_FILE ? widget->findChild<QToolButton*>() : nullptr) {
            // A path put in by the file chooser is a committed value; the
            // chooser runs on the button's click before this connection.
            auto before = std::make_shared<QString>();
            QObject::connect(browse, &QToolButton::pressed, edit,
                             [before, edit] { *before = edit->text(); });
            QObject::connect(browse, &QToolButton::clicked, edit, [grid, id, edit, before] {
                if (edit->text() != *before) {
                    Commit(grid, id);
                }
            });
        }
        if (row.type == QPGRID_COLOR) {
            auto* swatch = new QToolButton(content);
            swatch->setAccessibleName(row.name);
            swatch->setText(QStringLiteral("..."));
            row.swatch = swatch;
            QObject::connect(edit, &QLineEdit::textChanged, swatch,
                             [swatch](const QString& text) { UpdateSwatch(swatch, text); });
            QObject::connect(swatch, &QToolButton::clicked, edit, [grid, id, edit, editor] {
                if (QTestSeams().testing) {
                    return;  // tests never block on a chooser
                }
                const QColor chosen = QColorDialog::getColor(QColor(edit->text()), edit);
                if (chosen.isValid() && QEle_IsAlive(editor)) {
                    QEdit_SetText(editor, WStr(ColorText(ColorRefFrom(chosen))));
                    QEle_RaiseEvent(editor, QEVENT_EDIT_CHANGE, 0);
                    Commit(grid, id);
                }
            });
        }
    }
    widget->show();
    return editor;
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

}  // namespace

HELE QPGrid_Create(int x, int y, int cx, int cy, QParent parent) {
    // Before the widget exists: an interface made for it once is kept.
    quillo::data::InstallPGridAccessibility();
    auto* w = new PGridWidget(QEle_ParentWidget(parent));
    HELE ele = QEle_Wrap(w, QOBJ_PROPERTYGRID, parent, x, y, cx, cy);
    ele->extra = std::make_unique<PGridState>();
    QEle_WatchWidget(ele, w->viewport());
    QEle_WatchWidget(ele, w->content());
    w->onRowPressed = [w](int id) {
        w->select(id);
        if (PGridRow* row = w->find(id); row && QEle_IsAlive(row->editor) && row->editor->widget) {
            row->editor->widget->setFocus(Qt::MouseFocusReason);
        }
    };
    return ele;
}

int QPGrid_AddGroup(HELE grid, const std::wstring& name, bool expand) {
    PGridWidget* w = GridOf(grid);
    if (!w) {
        return -1;
    }
    PGridRow row;
    row.id = grid->As<PGridState>()->nextId++;
    row.group = true;
    row.name = QStr(name);
    row.expanded = expand;
    w->rows().push_back(row);
    w->changed();
    return row.id;
}

static int AddRow(HELE grid, const std::wstring& name, int type, int group,
                  const std::wstring& value) {
    PGridWidget* w = GridOf(grid);
    if (!w) {
        return -1;
    }
    PGridRow row;
    row.id = grid->As<PGridState>()->nextId++;
    const PGridRow* owner = group > 0 ? w->find(group) : nullptr;
    row.groupId = owner && owner->group ? group : -1;
    row.name = QStr(name);
    row.type = type;
    row.value = QStr(value);
    row.editor = MakeEditor(grid, w, row);
    w->rows().push_back(row);
    w->changed();
    return row.id;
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
    PGridWidget* w = GridOf(grid);
    PGridRow* row = w ? w->find(item) : nullptr;
    return row && QEle_IsAlive(row->editor) ? row->editor : nullptr;
}

std::wstring QPGrid_GetItemValue(HELE grid, int item) {
    PGridWidget* w = GridOf(grid);
    PGridRow* row = w ? w->find(item) : nullptr;
    if (!row || row->group) {
        return {};
    }
    if (row->type == QPGRID_LIST) {
        return QComboBox_GetText(row->editor);
    }
    if (QLineEdit* edit = LineEditOf(row->editor)) {
        return WStr(edit->text());
    }
    return WStr(row->value);
}

bool QPGrid_SetItemString(HELE grid, int item, const std::wstring& value) {
    PGridWidget* w = GridOf(grid);
    PGridRow* row = w ? w->find(item) : nullptr;
    if (!row || row->group) {
        return false;
    }
    auto* state = grid->As<PGridState>();
    state->settingValue = true;
    if (row->type == QPGRID_LIST) {
        QComboBox_SetText(row->editor, value);
    } else if (QLineEdit* edit = LineEditOf(row->editor)) {
        QEdit_SetText(row->editor, value);
        edit->setCursorPosition(0);
    } else {
        row->value = QStr(value);
        w->content()->update();
    }
    state->settingValue = false;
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
    std::vector<PGridRow> gone;
    gone.swap(w->rows());
    w->select(-1);
    for (PGridRow& row : gone) {
        DestroyRow(row);
    }
    w->changed();
}

void QPGrid_Adjust(HELE grid) {
    if (PGridWidget* w = GridOf(grid)) {
        w->relayout();
    }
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

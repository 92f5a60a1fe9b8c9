/*
 * Runs a modal window that lists the resources of one folder and lets the user add, delete and
 * change them. A row of kLayouts supplies the texts, places, folder and kind of value editor; Make
 * picks that row and the class to go with it. Run builds the window, has CreateFields add the
 * editor, fills the list and only then registers the handlers. Each list row carries a pointer to
 * the view's entry, which is how the handlers get from a selection to its resource. Additions,
 * deletions and changes are passed to m_view, and ListEntries rebuilds the rows after undo or
 * redo.
 */
#include "resources/res_manager.h"

#include "project/command_stack.h"
#include "project/undo_items.h"

#include "resources/image_res_manager.h"
#include "resources/res_color.h"
#include "resources/res_view.h"
#include "resources/select_res_type_wnd.h"

namespace {

// The editor beside the list. None makes the base class create, show and store nothing: the font
// manager has no editor and the image manager brings its own.
enum class ValueField { None, Edit, MultiLine, Color };

}  // namespace

struct ResRect {
    int x, y, cx, cy;
};
// A null text, as an empty initializer gives, means that no label is made.
struct ResLabel {
    const wchar_t* text;
    ResRect rect;
};

// Everything that tells one manager from another.
struct ResManagerLayout {
    int kind;
    int folder;
    // The code given to an entry made with the add button.
    int newCode;
    int cx, cy;
    const wchar_t* title;
    ResLabel listLabel;
    const wchar_t* addText;
    ResRect add, remove, modify;
    ResRect list;
    ResLabel columns[2];  // a column without text is not shown
    ResLabel nameLabel, valueLabel;
    ResRect nameEdit, value;
    ValueField valueField;
};

namespace {

constexpr ResRect kIdAdd{140, 20, 60, 20}, kIdRemove{210, 20, 40, 20}, kIdModify{470, 80, 40, 20};
constexpr ResRect kIdList{10, 50, 300, 340};
// For columns only the width is used; the other three numbers are ignored.
constexpr ResLabel kIdColumns[2] = {{L"ID", {0, 0, 120, 0}}, {L"值", {0, 0, 100, 0}}};

// The rows must follow the order of the RES_MANAGER_ kinds from ID to FONT without gaps, because
// Make finds a row by subtracting RES_MANAGER_ID. A row out of place would open the wrong manager.
constexpr ResManagerLayout kLayouts[] = {
    {RES_MANAGER_ID,
     RES_FOLDER_ID,
     kResCodeId,
     600,
     440,
     L"ID资源管理器",
     {L"ID资源列表", {10, 22, 80, 20}},
     L"添加",
     kIdAdd,
     kIdRemove,
     kIdModify,
     kIdList,
     {kIdColumns[0], kIdColumns[1]},
     {L"ID", {320, 22, 30, 20}},
     {L"值", {320, 52, 30, 20}},
     {360, 20, 150, 20},
     {360, 50, 150, 20},
     ValueField::Edit},
    {RES_MANAGER_STRING,
     RES_FOLDER_STRING,
     kResCodeString,
     400,
     640,
     L"字符串资源管理器",
     {L"字符串资源列表", {10, 22, 120, 20}},
     L"添加",
     {300, 20, 40, 20},
     {350, 20, 40, 20},
     {350, 560, 40, 20},
     {10, 50, 380, 400},
     {{L"资源名", {0, 0, 120, 0}}, {L"值", {0, 0, 200, 0}}},
     {L"ID", {10, 462, 30, 20}},
     {L"值", {10, 492, 30, 20}},
     {40, 462, 340, 20},
     {40, 492, 340, 60},
     ValueField::MultiLine},
    {RES_MANAGER_COLOR,
     RES_FOLDER_COLOR,
     kResCodeColor,
     600,
     440,
     L"颜色资源管理器",
     {L"颜色资源列表", {10, 22, 80, 20}},
     L"添加",
     kIdAdd,
     kIdRemove,
     kIdModify,
     kIdList,
     {kIdColumns[0], kIdColumns[1]},
     {},
     {},
     {360, 20, 150, 20},
     {360, 50, 150, 20},
     ValueField::Color},
    {RES_MANAGER_IMAGE,
     RES_FOLDER_IMAGE,
     kResCodeImageFirst,
     880,
     600,
     L"图片资源管理器",
     {L"图片资源列表", {10, 22, 80, 20}},
     L"添加",
     {140, 20, 60, 20},
     {210, 20, 40, 20},
     {820, 540, 40, 20},
     {10, 50, 240, 440},
     {{L"资源名", {0, 0, 120, 0}}, {}},
     {},
     {},
     {},
     {},
     ValueField::None},
    {RES_MANAGER_FONT,
     RES_FOLDER_FONT,
     kResCodeFont,
     600,
     440,
     L"字体资源管理器",
     {L"字体资源列表", {10, 22, 80, 20}},
     L"添加文件",
     kIdAdd,
     kIdRemove,
     kIdModify,
     kIdList,
     {kIdColumns[0], kIdColumns[1]},
     {},
     {},
     {},
     {},
     ValueField::None},
};

HELE Button(const wchar_t* text, const ResRect& r, HWINDOW window) {
    return QBtn_Create(r.x, r.y, r.cx, r.cy, text, window);
}

void Label(const ResLabel& label, HWINDOW window) {
    if (label.text) {
        QStatic_Create(label.rect.x, label.rect.y, label.rect.cx, label.rect.cy, label.text,
                       window);
    }
}

}  // namespace

std::unique_ptr<CResManager> CResManager::Make(CResView& view, int kind) {
    // A kind outside the known range falls back to row 0, the ID manager.
    const ResManagerLayout& layout =
        kLayouts[kind >= RES_MANAGER_ID && kind <= RES_MANAGER_FONT ? kind - RES_MANAGER_ID : 0];
    if (kind == RES_MANAGER_IMAGE) {
        return std::make_unique<CImageResManager>(view, layout);
    }
    return std::make_unique<CResManager>(view, layout);
}

// Matches by folder, so all codes that share a folder lead to the same manager. A code whose
// folder has no row ends at the image manager.
int CResManager::KindOfCode(int code) {
    for (const ResManagerLayout& layout : kLayouts) {
        if (layout.folder == Res_FolderOfCode(code)) {
            return layout.kind;
        }
    }
    return RES_MANAGER_IMAGE;
}

CResManager::CResManager(CResView& view, const ResManagerLayout& layout)
    : m_view(view), m_layout(layout) {}

void CResManager::Run(HWINDOW owner) {
    m_hWindow = QModalWnd_CreateWindow(m_layout.cx, m_layout.cy, m_layout.title, owner);
    QWnd_SetBorderSize(m_hWindow, 1, 1, 1, 1);
    Label(m_layout.listLabel, m_hWindow);
    m_hAdd = Button(m_layout.addText, m_layout.add, m_hWindow);
    m_hDelete = Button(L"删除", m_layout.remove, m_hWindow);
    m_hModify = Button(L"修改", m_layout.modify, m_hWindow);
    const ResRect& r = m_layout.list;
    m_hList = QList_Create(r.x, r.y, r.cx, r.cy, m_hWindow);
    // SelectedEntry and the buttons work on one row, so only one may be selected.
    QList_EnableMultilineSelect(m_hList, false);
    for (const ResLabel& column : m_layout.columns) {
        if (column.text) {
            QList_AddColumn(m_hList, column.rect.cx, column.text);
        }
    }
    // A virtual call that needs m_hWindow, and whose edits must exist before a selection can show
    // an entry.
    CreateFields();
    ListEntries(nullptr);
    QEle_RegisterEventEx(m_hList, QEVENT_LIST_SELECT, this, &CResManager::OnListSelect);
    QEle_RegisterEventEx(m_hAdd, QEVENT_BUTTON_CLICK, this, &CResManager::OnAdd);
    QEle_RegisterEventEx(m_hDelete, QEVENT_BUTTON_CLICK, this, &CResManager::OnDelete);
    QEle_RegisterEventEx(m_hModify, QEVENT_BUTTON_CLICK, this, &CResManager::OnModify);
    QWnd_RegisterMessageEx(m_hWindow, QWM_KEYDOWN, this, &CResManager::OnKeyDown);
    QModalWnd_DoModal(m_hWindow);
}

// `selected` is only compared by address and never read, so it may name an entry that an undo has
// just removed. In that case no row is selected and the fields keep their text.
void CResManager::ListEntries(const ResourceEntry* selected) {
    QList_DeleteAllItems(m_hList);
    for (ResourceEntry* entry : m_view.FolderEntries(m_layout.folder)) {
        if (Lists(*entry)) {
            const int row = QList_AddItem(m_hList, entry->name);
            QList_SetItemData(m_hList, row, entry);
            ShowRow(row, *entry);
            if (entry == selected) {
                QList_SetSelectItem(m_hList, row);
                ShowEntry(*entry);
            }
        }
    }
    QEle_RedrawEle(m_hList);
}

// Undo and redo work here too, on the resource file's history; the list
// and the fields then show the resources as the step leaves them.
int CResManager::OnKeyDown(HWINDOW, std::intptr_t vk, std::intptr_t) {
    // The selection is taken before the command runs, as the rows are rebuilt afterwards and their
    // numbers may shift.
    const ResourceEntry* selected = SelectedEntry();
    CommandStack* commands = m_view.Commands();
    // Without an open history, or with a key that runs no command, the list is left alone and 0 is
    // returned.
    if (!commands || !UndoItems_RunKey(*commands, static_cast<int>(vk))) {
        return 0;
    }
    ListEntries(selected);
    return 1;
}

void CResManager::CreateFields() {
    if (m_layout.valueField == ValueField::None) {
        return;
    }
    Label(m_layout.nameLabel, m_hWindow);
    Label(m_layout.valueLabel, m_hWindow);
    const ResRect& n = m_layout.nameEdit;
    m_hName = QEdit_Create(n.x, n.y, n.cx, n.cy, m_hWindow);
    const ResRect& v = m_layout.value;
    // m_hValue is a colour element or an edit depending on the layout, so ShowEntry and
    // ModifyEntry must check valueField before they choose which functions to call on it.
    m_hValue = m_layout.valueField == ValueField::Color
                   ? QCHColor_Create(v.x, v.y, v.cx, v.cy, m_hWindow)
                   : QEdit_Create(v.x, v.y, v.cx, v.cy, m_hWindow,
                                  m_layout.valueField == ValueField::MultiLine);
}

void CResManager::ShowEntry(const ResourceEntry& entry) {
    if (m_layout.valueField == ValueField::None) {
        return;
    }
    QEdit_SetText(m_hName, entry.name);
    if (m_layout.valueField == ValueField::Color) {
        QCHColor_SetColor(m_hValue, ResColor_FromValue(entry.value));
    } else {
        QEdit_SetText(m_hValue, entry.value);
    }
}

void CResManager::ModifyEntry(ResourceEntry& entry, int row) {
    if (m_layout.valueField == ValueField::None) {
        return;  // the font manager has nothing to change
    }
    const std::wstring name = QEdit_GetText(m_hName);
    const std::wstring value = m_layout.valueField == ValueField::Color
                                   ? ResColor_Value(QCHColor_GetColor(m_hValue))
                                   : QEdit_GetText(m_hValue);
    // Both texts are checked before either is stored, so the entry changes as a whole or not at
    // all. A colour is always "#" and six digits, so there only the name can be empty.
    if (name.empty() || value.empty()) {
        return;
    }
    entry.name = name;
    entry.value = value;
    ShowRow(row, entry);
}

void CResManager::ShowRow(int row, const ResourceEntry& entry) {
    QList_SetItemText(m_hList, row, 0, entry.name);
    // The image list has a single column, so there is no second cell to fill.
    if (m_layout.columns[1].text) {
        QList_SetItemText(m_hList, row, 1, entry.value);
    }
}

bool CResManager::Lists(const ResourceEntry& entry) const {
    // A kept image element is not edited: the editor would lose what it holds.
    return entry.code != kResCodeKept && Res_FolderOfCode(entry.code) == m_layout.folder;
}

ResourceEntry* CResManager::SelectedEntry(int* row) const {
    const int selected = QList_GetSelectItem(m_hList);
    // The row is handed out even when nothing is selected, so callers go by the returned pointer.
    if (row) {
        *row = selected;
    }
    return selected >= 0 ? static_cast<ResourceEntry*>(QList_GetItemData(m_hList, selected))
                         : nullptr;
}

int CResManager::OnListSelect(HELE, HELE, int row) {
    // A negative row means that no item is selected, and the fields then stay as they are.
    if (auto* entry =
            row >= 0 ? static_cast<ResourceEntry*>(QList_GetItemData(m_hList, row)) : nullptr) {
        ShowEntry(*entry);
    }
    return 1;
}

int CResManager::OnAdd(HELE, HELE, int) {
    if (Res_RefuseFont(m_hWindow, m_layout.newCode)) {
        return 1;
    }
    CSelectResTypeWnd dialog(false);
    if (!dialog.Run(m_hWindow, m_layout.newCode)) {
        return 1;
    }
    auto created = std::make_unique<ResourceEntry>();
    // Only code and name are set; the value starts empty, which is why the new row gets no text in
    // its second column.
    created->code = m_layout.newCode;
    created->name = dialog.Name();
    // Ownership passes to the view and `created` is null afterwards, so the returned pointer is
    // the one to use and to store in the row.
    ResourceEntry* entry = m_view.AddEntry(std::move(created));
    const int row = QList_AddItem(m_hList, entry->name);
    QList_SetItemData(m_hList, row, entry);
    QWnd_RedrawWnd(QEle_GetHWindow(m_view.Pane()));
    return 1;
}

int CResManager::OnDelete(HELE, HELE, int) {
    int row = -1;
    if (ResourceEntry* entry = SelectedEntry(&row)) {
        // The row goes first, so the list never holds a pointer to an entry the view has already
        // taken out.
        QList_DeleteItem(m_hList, row);
        m_view.DeleteEntry(entry);
        QEle_RedrawEle(m_hList);
    }
    return 1;
}

int CResManager::OnModify(HELE, HELE, int) {
    int row = -1;
    if (ResourceEntry* entry = SelectedEntry(&row)) {
        // ModifyEntry writes into the entry in place, so the old state has to be copied
        // beforehand; EntryChanged needs both.
        const ResourceEntry before = *entry;
        ModifyEntry(*entry, row);
        m_view.EntryChanged(*entry, before);
    }
    return 1;
}

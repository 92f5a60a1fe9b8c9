#include "styles/style_view.h"

#include "project/data_registry.h"
#include "project/path_util.h"
#include "xmldoc/text.h"

#include <algorithm>

namespace {

constexpr const wchar_t* kRootLabels[] = {
    L"全局样式(修饰指定类型的元素)(主动)",
    L"套用样式(修饰套用了该样式的元素)(被动)",
    L"指定样式(修饰指定ID的元素)(主动)",
};

std::wstring LabelOf(const StyleEntry& entry) {
    const StyleElementKind* kind = StyleFormat_Kind(entry.elementKind);
    return entry.name + L"(" + (kind ? Text_FromUtf8(kind->name) : L"") + L")";
}

}  // namespace

void CStyleView::Setup(HELE stylesPane) {
    m_hPane = stylesPane;
    m_hScrollView = QSView_Create(0, 0, 100, 100, stylesPane);
    QEle_EnableBorder(m_hScrollView, false);
    QSView_SetSize(m_hScrollView, 630, 390);
    HELE content = QSView_GetView(m_hScrollView);
    QStatic_Create(10, 15, 100, 15, L"样式列表:", content);
    m_hTree = QTree_Create(10, 32, 320, 350, content);
    QStatic_Create(350, 15, 100, 15, L"属性:", content);
    m_hGrid = QPGrid_Create(350, 32, 250, 350, content);
    m_editor = StyleEditor(m_hGrid);
    m_hDeleteStyle = QBtn_Create(105, 8, 60, 22, L"删除", content);
    m_hAddStyle = QBtn_Create(170, 8, 60, 22, L"添加", content);
    m_hDeleteProperty = QBtn_Create(475, 8, 60, 22, L"删除", content);
    m_hAddProperty = QBtn_Create(540, 8, 60, 22, L"添加", content);
    QPane_SetView(stylesPane, m_hScrollView);
    QEle_RegisterEventEx(m_hTree, QEVENT_TREE_SELECT, this, &CStyleView::OnSelectStyle);
    QEle_RegisterEventEx(m_hDeleteStyle, QEVENT_BUTTON_CLICK, this, &CStyleView::OnDeleteStyle);
    QEle_RegisterEventEx(m_hAddStyle, QEVENT_BUTTON_CLICK, this, &CStyleView::OnAddStyle);
    QEle_RegisterEventEx(m_hDeleteProperty, QEVENT_BUTTON_CLICK, this,
                         &CStyleView::OnDeleteProperty);
    QEle_RegisterEventEx(m_hAddProperty, QEVENT_BUTTON_CLICK, this, &CStyleView::OnAddProperty);
    QEle_RegisterEventEx(m_hGrid, QEVENT_PGRID_ITEM, this, &CStyleView::OnTakeValue);
    QEle_RegisterEventEx(m_hTree, QEVENT_DESTROY, this, &CStyleView::OnTreeDestroyed);
}

// ---------------------------------------------------------------------------
// File

bool CStyleView::Open(StyleData* file) {
    return file && Read(file, file->file);
}

bool CStyleView::OpenCopy(Data* record, const std::wstring& copy) {
    if (!record || record->kind != DATA_STYLE || Data_GetOpenStyle() ||
        !Read(static_cast<StyleData*>(record), copy)) {
        return false;
    }
    MarkModified();
    return true;
}

// Reads `source` as the content of `file`; on success it is the open style file.
bool CStyleView::Read(StyleData* file, const std::wstring& source) {
    StyleFile read;
    if (!StyleFile_Read(source, &read)) {
        return false;
    }
    for (int kind = STYLE_KIND_ALL; kind <= STYLE_KIND_ID; ++kind) {
        m_roots[kind - 1] = QTree_InsertItem(m_hTree, kRootLabels[kind - 1]);
    }
    for (auto& entry : read.entries) {
        AppendItem(*entry);
        m_entries.push_back(std::move(entry));
    }
    m_skipped = std::move(read.skipped);
    Data_SetOpenStyle(file);
    m_modified.Clear(m_hPane, file->fileName);
    RedrawPane();
    return true;
}

bool CStyleView::Save(FileError* error) {
    StyleData* file = Data_GetOpenStyle();
    FileError ignored;
    if (!file || !Write(file->file, error ? error : &ignored)) {
        return false;
    }
    m_modified.Clear(m_hPane, file->fileName);
    return true;
}

bool CStyleView::WriteCopy(const std::wstring& path) {
    return Write(path, nullptr);
}

bool CStyleView::IsOpen() const {
    return Data_GetOpenStyle() != nullptr;
}

std::wstring CStyleView::FilePath() const {
    const StyleData* file = Data_GetOpenStyle();
    return file ? file->file : std::wstring();
}

std::wstring CStyleView::FileName() const {
    const StyleData* file = Data_GetOpenStyle();
    return file ? file->fileName : std::wstring();
}

void CStyleView::MarkModified() {
    if (const StyleData* file = Data_GetOpenStyle()) {
        m_modified.Set(m_hPane, file->fileName);
    }
}

// `error` null: a quiet copy, which tells the user nothing.
bool CStyleView::Write(const std::wstring& path, FileError* error) {
    StyleData* file = Data_GetOpenStyle();
    if (!file) {
        return false;
    }
    std::wstring resource;
    if (file->refRes) {
        ProjectData* project = Data_GetActiveProject();
        resource = project ? Path_Relate(project->directory, file->refRes->file) : L"";
        if (resource.empty()) {
            if (error) {
                QMessageBox(QEle_GetHWindow(m_hPane), L"转换路径错误", L"提示");
            }
            return false;
        }
    }
    return StyleFile_Write(path, EntriesInOrder(), m_skipped.get(), resource, error);
}

void CStyleView::Close() {
    ClearRows();
    QTree_DeleteAllItems(m_hTree);
    FreeEntries();
    m_skipped.reset();
    std::fill(std::begin(m_roots), std::end(m_roots), -1);
    Data_SetOpenStyle(nullptr);
    m_modified.Clear(m_hPane, L"样式");
    RedrawPane();
}

void CStyleView::RedrawPane() {
    if (QPane_GetState(m_hPane) == QPANE_STATE_FLOAT) {
        QWnd_RedrawWnd(QEle_GetHWindow(m_hPane));
    } else {
        QEle_RedrawEle(m_hPane);
    }
}

// ---------------------------------------------------------------------------
// Entries

StyleEntry* CStyleView::EntryOf(int item) const {
    return item > 0 ? static_cast<StyleEntry*>(QTree_GetItemData(m_hTree, item)) : nullptr;
}

int CStyleView::AppendItem(StyleEntry& entry) {
    const int item = QTree_InsertItem(m_hTree, LabelOf(entry), m_roots[entry.kind - 1]);
    QTree_SetItemData(m_hTree, item, &entry);
    return item;
}

std::vector<const StyleEntry*> CStyleView::EntriesInOrder() const {
    std::vector<const StyleEntry*> entries;
    for (int root : m_roots) {
        for (int item = root > 0 ? QTree_GetChildItem(m_hTree, root) : -1; item > 0;
             item = QTree_GetNextSiblingItem(m_hTree, item)) {
            if (const StyleEntry* entry = EntryOf(item)) {
                entries.push_back(entry);
            }
        }
    }
    return entries;
}

void CStyleView::FreeEntries() {
    m_entries.clear();
    m_selected = 0;
}

int CStyleView::OnTreeDestroyed(HELE, HELE, int) {
    m_editor.Clear();
    FreeEntries();
    return 0;
}

StyleEntry* CStyleView::AddEntry(std::unique_ptr<StyleEntry> entry) {
    if (!Data_GetOpenStyle() || !entry) {
        return nullptr;
    }
    AppendItem(*entry);
    m_entries.push_back(std::move(entry));
    QEle_RedrawEle(m_hTree);
    MarkModified();
    return m_entries.back().get();
}

void CStyleView::RemoveEntries(StyleKind kind, const std::wstring& name, int elementKind) {
    const int root = Data_GetOpenStyle() ? m_roots[kind - 1] : -1;
    for (int item = root > 0 ? QTree_GetChildItem(m_hTree, root) : -1; item > 0;) {
        const int next = QTree_GetNextSiblingItem(m_hTree, item);
        const StyleEntry* entry = EntryOf(item);
        if (entry && entry->name == name && entry->elementKind == elementKind) {
            if (item == m_selected) {
                ClearRows();
            }
            QTree_DeleteItem(m_hTree, item);
            std::erase_if(m_entries, [entry](const auto& owned) { return owned.get() == entry; });
            MarkModified();
        }
        item = next;
    }
    QEle_RedrawEle(m_hTree);
}

StyleEntry* CStyleView::FindIdEntry(const std::wstring& id, int elementKind) {
    const int root = Data_GetOpenStyle() ? m_roots[STYLE_KIND_ID - 1] : -1;
    for (int item = root > 0 ? QTree_GetChildItem(m_hTree, root) : -1; item > 0;
         item = QTree_GetNextSiblingItem(m_hTree, item)) {
        StyleEntry* entry = EntryOf(item);
        if (entry && entry->id == id && entry->elementKind == elementKind) {
            return entry;
        }
    }
    return nullptr;
}

void CStyleView::TakeWrittenProperty(const std::wstring& file, const StyleEntry& written,
                                     const StyleProp& prop) {
    const StyleData* open = Data_GetOpenStyle();
    StyleEntry* entry =
        open && open->file == file ? FindIdEntry(written.id, written.elementKind) : nullptr;
    if (entry) {
        StyleFormat_CopyValue(prop, *written.attrs, *entry->attrs);
        RefreshRows(entry);
    }
}

void CStyleView::RefreshRows(const StyleEntry* changed) {
    if (m_selected > 0 && EntryOf(m_selected) == changed) {
        const int item = m_selected;
        m_selected = 0;
        OnSelectStyle(m_hTree, m_hTree, item);
    }
}

// ---------------------------------------------------------------------------
// Selection and rows

void CStyleView::ClearRows() {
    QPGrid_DeleteAll(m_hGrid);
    m_editor.Clear();
    m_nameRow = -1;
    m_idRow = -1;
    m_selected = 0;
}

int CStyleView::OnSelectStyle(HELE tree, HELE eventEle, int item) {
    if (tree != eventEle || item <= 0 || item == m_selected ||
        std::find(std::begin(m_roots), std::end(m_roots), item) != std::end(m_roots)) {
        return 0;
    }
    StyleEntry* entry = EntryOf(item);
    if (!entry) {
        return 0;
    }
    ClearRows();
    m_selected = item;
    const wchar_t* kindLabel = StyleKind_Label(entry->kind);
    if (!*kindLabel) {
        QMessageBox(QEle_GetHWindow(m_hTree), L"样式视图列表树元素项选择事件,程序错误",
                    L"Quillo界面库-提示框");
    }
    QPGrid_AddItemString(m_hGrid, L"类型", kindLabel);
    if (entry->kind == STYLE_KIND_ID) {
        m_idRow = QPGrid_AddItem(m_hGrid, L"ID", QPGRID_TEXT);
        QPGrid_SetItemString(m_hGrid, m_idRow, entry->id);
    }
    m_nameRow = QPGrid_AddItem(m_hGrid, L"name", QPGRID_TEXT);
    QPGrid_SetItemString(m_hGrid, m_nameRow, entry->name);
    m_editor.ShowRows(*entry);
    QEle_RedrawEle(m_hGrid);
    return 0;
}

int CStyleView::OnTakeValue(HELE grid, HELE eventEle, int item) {
    StyleEntry* entry = EntryOf(m_selected);
    if (grid != eventEle || item < 0 || !entry) {
        return 0;
    }
    if (item == m_nameRow) {
        entry->name = QPGrid_GetItemValue(m_hGrid, item);
        QTree_SetItemText(m_hTree, m_selected, LabelOf(*entry));
        QEle_RedrawEle(m_hTree);
    } else if (item == m_idRow) {
        entry->id = QPGrid_GetItemValue(m_hGrid, item);
    } else {
        m_editor.TakeValue(item);
    }
    MarkModified();
    return 1;
}

int CStyleView::OnAddProperty(HELE button, HELE, int) {
    const StyleEntry* entry = EntryOf(m_selected);
    const auto mask = entry ? entry->attrs->mask : 0;
    m_editor.AddProperty(QEle_GetHWindow(button));
    if (entry && entry->attrs->mask != mask) {
        MarkModified();
    }
    return 1;
}

int CStyleView::OnDeleteProperty(HELE, HELE, int) {
    const StyleEntry* entry = EntryOf(m_selected);
    const auto mask = entry ? entry->attrs->mask : 0;
    m_editor.DeleteProperty();
    if (entry && entry->attrs->mask != mask) {
        MarkModified();
    }
    return 1;
}

int CStyleView::OnDeleteStyle(HELE, HELE, int) {
    const int item = QTree_GetSelectItem(m_hTree);
    StyleEntry* entry = EntryOf(item);
    if (!entry) {
        return 1;
    }
    if (!StyleFormat_Kind(entry->elementKind)) {
        QMessageBox(QEle_GetHWindow(m_hTree), L"删除样式时程序错误,未知元素类型", L"提示");
        return 1;
    }
    ClearRows();
    QTree_DeleteItem(m_hTree, item);
    std::erase_if(m_entries, [entry](const auto& owned) { return owned.get() == entry; });
    QEle_RedrawEle(m_hTree);
    MarkModified();
    return 1;
}

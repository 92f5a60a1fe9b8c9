/*
 * Shows the open style file as a tree of styles with the selected style's rows in a grid, and
 * records the user's edits as commands. Read fills the tree and takes over the entries; the tree
 * items carry bare pointers to them, and the order of the items decides what Write saves.
 * OnSelectStyle fills the grid, and OnTakeValue puts a typed value into the entry and records it
 * with the value before. Styles come and go through StyleEntriesCommand. m_selected ties the grid
 * to one entry, so the rows must be cleared before that entry leaves.
 */
#include "styles/style_view.h"

#include "project/data_registry.h"
#include "project/path_util.h"
#include "project/tree_places.h"
#include "styles/style_commands.h"
#include "xmldoc/text.h"

#include <algorithm>

namespace {

// Indexed by style kind minus one, like m_roots, so the order must follow the kinds from
// STYLE_KIND_ALL to STYLE_KIND_ID.
constexpr const wchar_t* kRootLabels[] = {
    L"全局样式(修饰指定类型的元素)(主动)",
    L"套用样式(修饰套用了该样式的元素)(被动)",
    L"指定样式(修饰指定ID的元素)(主动)",
};

// "name(kind)"; the kinds' part is made once, a file labelling thousands of rows.
std::wstring LabelOf(const StyleEntry& entry) {
    // Built on the first call, in the order of StyleFormat_Kinds, so that a kind's place in that
    // table also finds its suffix.
    static const std::vector<std::wstring> kSuffixes = [] {
        std::vector<std::wstring> suffixes;
        for (const StyleElementKind& kind : StyleFormat_Kinds()) {
            suffixes.push_back(L"(" + Text_FromUtf8(kind.name) + L")");
        }
        return suffixes;
    }();
    const StyleElementKind* kind = StyleFormat_Kind(entry.elementKind);
    // The pointer difference is the kind's index, which relies on StyleFormat_Kind returning an
    // element of the same table. A style c1 for buttons reads "c1(button)"; an unknown kind leaves
    // empty brackets.
    return entry.name + (kind ? kSuffixes[kind - StyleFormat_Kinds().data()] : L"()");
}

}  // namespace

void CStyleView::Setup(HELE stylesPane) {
    m_hPane = stylesPane;
    m_hScrollView = QSView_Create(0, 0, 100, 100, stylesPane);
    QEle_EnableBorder(m_hScrollView, false);
    HELE content = QSView_GetView(m_hScrollView);
    QStatic_Create(10, 15, 100, 15, L"样式列表:", content);
    m_hTree = QTree_Create(10, 32, 320, 350, content);
    m_hPropertyLabel = QStatic_Create(350, 15, 100, 15, L"属性:", content);
    m_hGrid = QPGrid_Create(350, 32, 250, 350, content);
    // The grid handle exists only from here on, so the editor made with a null grid is replaced.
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
    QEle_RegisterEventEx(m_hScrollView, QEVENT_SIZE, this, &CStyleView::OnViewSize);
    m_commands.SetOnChanged([this] { ShowModified(); });
    // The controls were created at their design places; this moves them to fit the pane as it is
    // now.
    FitToPane();
}

// ---------------------------------------------------------------------------
// File

bool CStyleView::Open(StyleData* file) {
    return file && Read(file, file->file);
}

bool CStyleView::OpenCopy(Data* record, const std::wstring& copy) {
    // Read adds to the view without emptying it, so a copy is refused while a style file is open.
    // The kind test comes first because the cast to StyleData depends on it.
    if (!record || record->kind != DATA_STYLE || Data_GetOpenStyle() ||
        !Read(static_cast<StyleData*>(record), copy)) {
        return false;
    }
    // The content came from the copy and not from the record's own file, so the history that Read
    // has just cleared must not count as saved.
    m_commands.ForgetSavedPoint();
    return true;
}

// Reads `source` as the content of `file`; on success it is the open style file.
bool CStyleView::Read(StyleData* file, const std::wstring& source) {
    StyleFile read;
    // Reading into a local first means that a failure leaves the tree, the entries and the open
    // file untouched.
    if (!StyleFile_Read(source, &read)) {
        return false;
    }
    for (int kind = STYLE_KIND_ALL; kind <= STYLE_KIND_ID; ++kind) {
        m_roots[kind - 1] = QTree_InsertItem(m_hTree, kRootLabels[kind - 1]);
    }
    // The item stores the entry's address before the pointer is moved into m_entries. Moving a
    // unique_ptr does not move the entry, so the address stays valid.
    for (auto& entry : read.entries) {
        InsertItem(*entry);
        m_entries.push_back(std::move(entry));
    }
    m_skipped = std::move(read.skipped);
    Data_SetOpenStyle(file);
    m_commands.Clear();
    RedrawPane();
    return true;
}

bool CStyleView::Save(FileError* error) {
    StyleData* file = Data_GetOpenStyle();
    FileError ignored;
    // Write takes a null error as a request for silence. A save called without one passes the
    // local instead, so the message about a bad path still appears.
    if (!file || !Write(file->file, error ? error : &ignored)) {
        return false;
    }
    // Reached after a successful write alone; WriteCopy leaves the saved point as it was, since
    // the style file itself has not been written.
    m_commands.SetSaved();
    return true;
}

bool CStyleView::WriteCopy(const std::wstring& path) {
    return Write(path, nullptr);
}

// `error` null: a quiet copy, which tells the user nothing.
bool CStyleView::Write(const std::wstring& path, FileError* error) {
    StyleData* file = Data_GetOpenStyle();
    if (!file) {
        return false;
    }
    std::wstring resource;
    // The resource file is stored relative to the active project's directory. Without a project,
    // or when no relative path comes out, the save stops before anything is written.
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
    // The order matters: the editor's rows refer to the selected entry and the tree items point at
    // the entries, so both go before the entries are freed.
    ClearRows();
    QTree_DeleteAllItems(m_hTree);
    FreeEntries();
    m_skipped.reset();
    std::fill(std::begin(m_roots), std::end(m_roots), -1);
    Data_SetOpenStyle(nullptr);
    m_commands.Clear();
    m_modified.Clear(m_hPane, L"样式");
    RedrawPane();
}

// ---------------------------------------------------------------------------
// Entries

StyleEntry* CStyleView::EntryOf(int item) const {
    // Item ids of 0 and -1 stand for no item, so m_selected or a failed ItemOf can be passed in
    // unchecked.
    return item > 0 ? static_cast<StyleEntry*>(QTree_GetItemData(m_hTree, item)) : nullptr;
}

// The item keeps the bare address of the entry, which must therefore outlive it or be taken out
// through TakeEntry. The root is found from the entry's kind, so the kind must be set before the
// call.
int CStyleView::InsertItem(StyleEntry& entry, int index) {
    const int root = m_roots[entry.kind - 1];
    const int item = QTree_InsertItem(m_hTree, LabelOf(entry), root, -1, -1,
                                      TreePlace_After(m_hTree, root, index));
    QTree_SetItemData(m_hTree, item, &entry);
    return item;
}

std::vector<int> CStyleView::ChildItems(int kind) const {
    return TreePlace_Children(m_hTree, m_roots[kind - 1]);
}

// Searches just the children of the root for the entry's own kind. A null entry gives an empty
// list and so -1.
int CStyleView::ItemOf(const StyleEntry* entry) const {
    for (int item : entry ? ChildItems(entry->kind) : std::vector<int>()) {
        if (EntryOf(item) == entry) {
            return item;
        }
    }
    return -1;
}

// Counts from 0 among the styles of the same kind. An entry that has no item yields the number of
// children, because the search then ends past the last one. The entry must not be null.
int CStyleView::IndexOf(const StyleEntry* entry) const {
    const std::vector<int> items = ChildItems(entry->kind);
    const auto at = std::find(items.begin(), items.end(), ItemOf(entry));
    return static_cast<int>(at - items.begin());
}

std::unique_ptr<StyleEntry> CStyleView::TakeEntry(StyleEntry* entry) {
    // This test goes through the tree item, so it has to run before the item is deleted below.
    if (EntryOf(m_selected) == entry) {
        ClearRows();
    }
    QTree_DeleteItem(m_hTree, ItemOf(entry));
    // The entry must belong to the view, as the search result is used directly. The caller
    // receives the same object, so pointers to it stay valid while it is out of the view.
    const auto at = std::find_if(m_entries.begin(), m_entries.end(),
                                 [entry](const auto& owned) { return owned.get() == entry; });
    std::unique_ptr<StyleEntry> taken = std::move(*at);
    m_entries.erase(at);
    QEle_RedrawEle(m_hTree);
    return taken;
}

// The index places the item in the tree. m_entries merely owns the styles, so its order is free
// and the entry goes to the back.
void CStyleView::PutEntry(std::unique_ptr<StyleEntry> entry, int index) {
    InsertItem(*entry, index);
    m_entries.push_back(std::move(entry));
    QEle_RedrawEle(m_hTree);
}

void CStyleView::ShowSelected(StyleEntry* entry) {
    const int item = ItemOf(entry);
    // This sets m_selected to 0, without which OnSelectStyle would skip a style that is already
    // shown. If selecting the item has already raised the event, the direct call below finds the
    // item current and returns.
    ClearRows();
    QTree_SelectItem(m_hTree, item);
    if (item > 0) {
        QTree_SetItemText(m_hTree, item, LabelOf(*entry));
        OnSelectStyle(m_hTree, m_hTree, item);
    }
    QEle_RedrawEle(m_hTree);
}

std::vector<const StyleEntry*> CStyleView::EntriesInOrder() const {
    std::vector<const StyleEntry*> entries;
    for (int kind = STYLE_KIND_ALL; kind <= STYLE_KIND_ID; ++kind) {
        for (int item : ChildItems(kind)) {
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

// The editor drops its pointer to the entry before the entries are freed. Unlike Close, this makes
// no call to the tree or the grid.
int CStyleView::OnTreeDestroyed(HELE, HELE, int) {
    m_editor.Clear();
    FreeEntries();
    return 0;
}

StyleEntry* CStyleView::AddEntry(std::unique_ptr<StyleEntry> entry) {
    if (!Data_GetOpenStyle() || !entry) {
        return nullptr;
    }
    StyleEntry* added = entry.get();
    std::vector<StyleEntriesCommand::Placed> placed;
    // The number of children is the index just past the last one: with three styles of this kind
    // the new one gets index 3. Ownership moves into the list and from there to the command, while
    // `added` still points at the style.
    placed.push_back({added, static_cast<int>(ChildItems(added->kind).size()), std::move(entry)});
    StyleEntry* selected = SelectedEntry();
    // The new style is not selected: the one selected before stays.
    DoAndRecord(std::make_unique<StyleEntriesCommand>(
        *this, L"添加样式 " + LabelOf(*added), std::move(placed), false, selected, selected));
    return added;
}

void CStyleView::RemoveEntries(StyleKind kind, const std::wstring& name, int elementKind) {
    std::vector<StyleEntriesCommand::Placed> placed;
    const std::vector<int> items = Data_GetOpenStyle() ? ChildItems(kind) : std::vector<int>();
    // Indexes are those before anything is removed: matches at places 1 and 3 are recorded as 1
    // and 3, not as 1 and 2.
    for (size_t index = 0; index < items.size(); ++index) {
        StyleEntry* entry = EntryOf(items[index]);
        if (entry && entry->name == name && entry->elementKind == elementKind) {
            placed.push_back({entry, static_cast<int>(index), nullptr});
        }
    }
    // Without a match no step is recorded, and RecordRemoval needs at least one entry for its
    // text.
    if (!placed.empty()) {
        RecordRemoval(std::move(placed));
    }
}

void CStyleView::RecordRemoval(std::vector<StyleEntriesCommand::Placed> placed) {
    StyleEntry* selected = SelectedEntry();
    // When the selected style is among those removed, the command is given no style to select
    // afterwards; otherwise the selection is kept.
    const bool selectedGoes = std::any_of(
        placed.begin(), placed.end(), [selected](const auto& p) { return p.entry == selected; });
    // The label is read before the list is moved into the command. Of several styles the first one
    // names the step.
    const std::wstring text = L"删除样式 " + LabelOf(*placed.front().entry);
    DoAndRecord(std::make_unique<StyleEntriesCommand>(*this, text, std::move(placed), true,
                                                      selected, selectedGoes ? nullptr : selected));
}

StyleEntry* CStyleView::FindIdEntry(const std::wstring& id, int elementKind) {
    // Without an open file the roots are -1 and there are no children to look through.
    if (!Data_GetOpenStyle()) {
        return nullptr;
    }
    for (int item : ChildItems(STYLE_KIND_ID)) {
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
        // Takes over this one property, so that other unsaved edits of the style remain. No
        // command is pushed for it here.
        StyleFormat_CopyValue(prop, *written.attrs, *entry->attrs);
        RefreshRows(entry);
    }
}

void CStyleView::RefreshRows(const StyleEntry* changed) {
    if (m_selected > 0 && EntryOf(m_selected) == changed) {
        const int item = m_selected;
        // OnSelectStyle ignores the item that is already selected, so the selection is reset to
        // make it build the rows again.
        m_selected = 0;
        OnSelectStyle(m_hTree, m_hTree, item);
    }
}

// ---------------------------------------------------------------------------
// Selection and rows

void CStyleView::ClearRows() {
    QPGrid_DeleteAll(m_hGrid);
    m_editor.Clear();
    // Row ids belong to the rows just deleted; kept, they could be mistaken for rows of the next
    // style in OnTakeValue.
    m_nameRow = -1;
    m_idRow = -1;
    m_selected = 0;
}

int CStyleView::OnSelectStyle(HELE tree, HELE eventEle, int item) {
    // Events from other elements, an empty selection, the item already shown and the three root
    // rows leave the grid as it is.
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
        // Only ID styles get this row; for the others m_idRow stays -1, which no item in
        // OnTakeValue matches, since negative items are turned away there.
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
    StyleField field;
    const wchar_t* what = L"修改样式属性 ";
    if (item == m_nameRow) {
        // A nameless style is saved without a name and not read back.
        if (QPGrid_GetItemValue(m_hGrid, item).empty()) {
            QMessageBox(QEle_GetHWindow(m_hGrid), L"样式名称不能为空", L"提示");
            QPGrid_SetItemString(m_hGrid, item, entry->name);
            return 1;
        }
        field.text = &StyleEntry::name;
        what = L"重命名样式 ";
    } else if (item == m_idRow) {
        field.text = &StyleEntry::id;
        what = L"修改样式ID ";
    } else if (!(field.prop = m_editor.PropOf(item))) {
        // The row belongs to no property, as with the row that shows the style's kind, so there is
        // nothing to store.
        return 1;
    }
    // Built before the change, so a rename is described by the old label.
    const std::wstring text = what + (field.prop ? field.prop->ChoiceLabel() : LabelOf(*entry));
    // Must be read before the entry is overwritten below, as it becomes the step's value before.
    const StylePropValue before = field.Read(*entry);
    if (field.prop) {
        m_editor.TakeValue(item);
    } else {
        entry->*field.text = QPGrid_GetItemValue(m_hGrid, item);
        QTree_SetItemText(m_hTree, m_selected, LabelOf(*entry));
        QEle_RedrawEle(m_hTree);
    }
    RecordEdit(text, *entry, field, before);
    return 1;
}

// The edit has already been made in the entry, so the command is pushed and not carried out. A
// value that comes out the same, such as a text the editor did not take, leaves no step.
void CStyleView::RecordEdit(const std::wstring& text, StyleEntry& entry, const StyleField& field,
                            const StylePropValue& before) {
    StylePropValue after = field.Read(entry);
    if (after != before) {
        m_commands.Push(std::make_unique<StyleEditCommand>(*this, text, entry, field, before,
                                                           std::move(after)));
    }
}

int CStyleView::OnAddProperty(HELE button, HELE, int) {
    StyleEntry* entry = EntryOf(m_selected);
    const StylePropChange added = m_editor.AddProperty(QEle_GetHWindow(button));
    if (entry && added.prop) {
        // The braces make a field for this property alone, and the state from before the dialog
        // becomes the value to go back to.
        RecordEdit(std::wstring(L"添加样式属性 ") + added.prop->ChoiceLabel(), *entry, {added.prop},
                   added.before);
    }
    return 1;
}

int CStyleView::OnDeleteProperty(HELE, HELE, int) {
    StyleEntry* entry = EntryOf(m_selected);
    const StylePropChange deleted = m_editor.DeleteProperty();
    if (entry && deleted.prop) {
        RecordEdit(std::wstring(L"删除样式属性 ") + deleted.prop->ChoiceLabel(), *entry,
                   {deleted.prop}, deleted.before);
    }
    return 1;
}

int CStyleView::OnDeleteStyle(HELE, HELE, int) {
    // Asks the tree for its selected item instead of using m_selected, which refers to the style
    // shown in the grid.
    const int item = QTree_GetSelectItem(m_hTree);
    StyleEntry* entry = EntryOf(item);
    if (!entry) {
        return 1;
    }
    if (!StyleFormat_Kind(entry->elementKind)) {
        QMessageBox(QEle_GetHWindow(m_hTree), L"删除样式时程序错误,未知元素类型", L"提示");
        return 1;
    }
    std::vector<StyleEntriesCommand::Placed> placed;
    // The place is worked out while the style is still in the tree. The owner is null because
    // m_entries still holds the entry.
    placed.push_back({entry, IndexOf(entry), nullptr});
    RecordRemoval(std::move(placed));
    return 1;
}

/*
 * Shows the entries of the open resource file as a tree with a fixed set of folders and turns
 * additions, deletions and edits into recorded commands. The tree's item data owns the entries as
 * raw pointers, while elements no folder shows wait in a separate list. Read fills both places and
 * Write collects both again for the file. Commands move an entry out with TakeEntry and back with
 * PutEntry, so ownership switches between command and tree. Setup must come first, since nearly
 * everything else works on the tree it creates.
 */
#include "resources/res_view.h"

#include "project/data_registry.h"
#include "project/path_util.h"
#include "project/tree_places.h"
#include "resources/format/resource_file.h"
#include "resources/res_commands.h"
#include "resources/res_manager.h"
#include "resources/select_res_type_wnd.h"

namespace {

// Indexed by the folder number that Res_FolderOfCode also gives, so the order here must follow
// that numbering.
constexpr const wchar_t* kFolderTexts[RES_FOLDER_COUNT] = {L"ID", L"图片", L"字符串", L"颜色",
                                                           L"字体"};
constexpr const wchar_t* kClosedTitle = L"资源";

HELE MakeToolButton(int x, const wchar_t* text, HELE toolBar) {
    HELE button = QBtn_Create(x, 4, 40, 20, text, toolBar);
    QEle_EnableToolTips(button, true);
    QEle_SetToolTips(button, text);
    return button;
}

}  // namespace

void CResView::Setup(HELE resourcesPane) {
    m_hPane = resourcesPane;
    m_hScrollView = QSView_Create(10, 20, 100, 100, resourcesPane);
    QEle_EnableBorder(m_hScrollView, false);
    QSView_SetSize(m_hScrollView, 510, 390);
    QPane_SetView(resourcesPane, m_hScrollView);
    HELE content = QSView_GetView(m_hScrollView);
    QStatic_Create(10, 10, 100, 15, L"资源列表:", content);
    m_hTree = QTree_Create(10, 32, 220, 300, content);

    m_hToolBar = QToolBar_Create(0, 0, 1000, 28, resourcesPane);
    m_hAdd = MakeToolButton(4, L"添加", m_hToolBar);
    m_hDelete = MakeToolButton(54, L"删除", m_hToolBar);
    m_hEdit = MakeToolButton(104, L"修改", m_hToolBar);
    QPane_SetToolBar(resourcesPane, m_hToolBar);

    QEle_RegisterEventEx(m_hTree, QEVENT_TREE_SELECT, this, &CResView::OnTreeSelect);
    QEle_RegisterEventEx(m_hAdd, QEVENT_BUTTON_CLICK, this, &CResView::OnAdd);
    QEle_RegisterEventEx(m_hDelete, QEVENT_BUTTON_CLICK, this, &CResView::OnDelete);
    QEle_RegisterEventEx(m_hEdit, QEVENT_BUTTON_CLICK, this, &CResView::OnEdit);
    // The tree holds entries only as raw pointers, so its end is the last chance to free those of
    // a file that is still open.
    QEle_RegisterEventEx(m_hTree, QEVENT_DESTROY, this, &CResView::OnTreeDestroy);
    m_commands.SetOnChanged([this] { ShowModified(); });
}

// Close the previous file first: Read inserts a new set of folders and overwrites m_folders
// without removing the old ones.
bool CResView::Open(ResData* file) {
    return file && Read(file, file->file);
}

// Takes the content from `copy` but registers `record` as the open file, so a later Save writes to
// the record's own path. The kind is tested before the cast to ResData.
bool CResView::OpenCopy(Data* record, const std::wstring& copy) {
    if (!record || record->kind != DATA_RES || Data_GetOpenRes() ||
        !Read(static_cast<ResData*>(record), copy)) {
        return false;
    }
    // Comes after Read, which clears the commands: this content was read from the copy, so it must
    // not count as what the record's file holds.
    m_commands.ForgetSavedPoint();
    return true;
}

// Reads `source` as the content of `file`; on success it is the open resource file.
bool CResView::Read(ResData* file, const std::wstring& source) {
    // Parsed into a local list first, so a failed read leaves the tree, the open file and the
    // commands as they were.
    std::vector<std::unique_ptr<ResourceEntry>> entries;
    if (!Res_ReadFile(source, entries)) {
        return false;
    }
    // The folder items must exist before the loop below, because InsertEntry looks up its parent
    // in m_folders.
    for (int folder = 0; folder < RES_FOLDER_COUNT; ++folder) {
        m_folders[folder] = QTree_InsertItem(m_hTree, kFolderTexts[folder]);
    }
    for (std::unique_ptr<ResourceEntry>& owned : entries) {
        if (owned->code == kResCodeKeptHidden) {
            m_hidden.push_back(std::move(owned));
        } else {
            InsertEntry(std::move(owned));
        }
    }
    Data_SetOpenRes(file);
    EnableButtons(true);
    m_commands.Clear();
    return true;
}

// The saved point moves only after a successful write; a failed one leaves the document as
// modified as it was.
bool CResView::Save(FileError* error) {
    ResData* file = Data_GetOpenRes();
    if (!file || !Write(file->file, error)) {
        return false;
    }
    m_commands.SetSaved();
    return true;
}

// Leaves the saved point alone, since the file itself was not written.
bool CResView::WriteCopy(const std::wstring& path) {
    return Data_GetOpenRes() && Write(path, nullptr);
}

// Passes borrowed pointers, valid because the tree and m_hidden keep the entries during the write.
// Folders numbered kResWrittenFolders or higher are left out, and hidden elements go into a slot
// of their own.
bool CResView::Write(const std::wstring& path, FileError* error) {
    ResFolderEntries folders;
    for (int folder = 0; folder < kResWrittenFolders; ++folder) {
        for (const ResourceEntry* entry : FolderEntries(folder)) {
            folders[folder].push_back(entry);
        }
    }
    for (const auto& entry : m_hidden) {
        folders[kResHiddenSlot].push_back(entry.get());
    }
    return Res_WriteFile(path, folders, error);
}

void CResView::Close() {
    if (!Data_GetOpenRes()) {
        return;
    }
    // Must run before the items are deleted and m_folders is zeroed, as it finds the entries
    // through both.
    DestroyEntries();
    QTree_DeleteAllItems(m_hTree);
    std::fill(std::begin(m_folders), std::end(m_folders), 0);
    Data_SetOpenRes(nullptr);
    // Recorded commands point to entries that were just deleted, so they cannot outlive them.
    m_commands.Clear();
    EnableButtons(false);
    m_modified.Clear(m_hPane, kClosedTitle);
    RedrawPane();
}

std::vector<ResourceEntry*> CResView::Entries() const {
    std::vector<ResourceEntry*> entries;
    for (int folder = 0; folder < RES_FOLDER_COUNT; ++folder) {
        const std::vector<ResourceEntry*> inFolder = FolderEntries(folder);
        entries.insert(entries.end(), inFolder.begin(), inFolder.end());
    }
    return entries;
}

// Without an open file the folder item is 0, the walk starts at -1 and the result is empty.
std::vector<ResourceEntry*> CResView::FolderEntries(int folder) const {
    std::vector<ResourceEntry*> entries;
    // One walk over the items, each looked at once: a folder holds thousands.
    for (int item = m_folders[folder] > 0 ? QTree_GetChildItem(m_hTree, m_folders[folder]) : -1;
         item > 0; item = QTree_GetNextSiblingItem(m_hTree, item)) {
        if (ResourceEntry* entry = EntryOf(item)) {
            entries.push_back(entry);
        }
    }
    return entries;
}

// Name and code are read before release() hands the entry to the item data. From then on only
// TakeEntry or DestroyEntries may end that ownership.
void CResView::InsertEntry(std::unique_ptr<ResourceEntry> entry, int index) {
    const int folder = m_folders[Res_FolderOfCode(entry->code)];
    const int item = QTree_InsertItem(m_hTree, entry->name, folder, -1, -1,
                                      TreePlace_After(m_hTree, folder, index));
    QTree_SetItemData(m_hTree, item, entry.release());
}

// Does not insert the entry itself: the command receives it and puts it into the tree when done.
// The index is the present child count, so in a folder of three children the new one gets index 3,
// the last place. The returned pointer stays valid because only the ownership moves.
ResourceEntry* CResView::AddEntry(std::unique_ptr<ResourceEntry> entry) {
    ResourceEntry* added = entry.get();
    const int index = static_cast<int>(
        TreePlace_Children(m_hTree, m_folders[Res_FolderOfCode(added->code)]).size());
    std::vector<ResEntriesCommand::Placed> placed;
    placed.push_back({added, index, std::move(entry)});
    ResourceEntry* selected = SelectedEntry();
    DoAndRecord(std::make_unique<ResEntriesCommand>(*this, L"添加资源 " + added->name,
                                                    std::move(placed), false, selected, selected));
    return added;
}

// An entry that is not in the tree is ignored. The command gets no owning pointer, as the tree
// still owns the entry until the command takes it out. If the entry is the selected one, nullptr
// replaces it as the last argument, because its item will be gone.
void CResView::DeleteEntry(ResourceEntry* entry) {
    if (ItemOf(entry) <= 0) {
        return;
    }
    ResourceEntry* selected = SelectedEntry();
    std::vector<ResEntriesCommand::Placed> placed;
    placed.push_back({entry, IndexOf(entry), nullptr});
    DoAndRecord(std::make_unique<ResEntriesCommand>(*this, L"删除资源 " + entry->name,
                                                    std::move(placed), true, selected,
                                                    selected == entry ? nullptr : selected));
}

// The entry already holds its new content here, so the caller must copy it into `before` ahead of
// the edit. An edit that changed nothing records no command.
void CResView::EntryChanged(ResourceEntry& entry, const ResourceEntry& before) {
    ShowEntryName(&entry);
    if (!(entry == before)) {
        m_commands.Push(std::make_unique<ResChangeCommand>(*this, entry, before));
    }
}

void CResView::ShowEntryName(const ResourceEntry* entry) {
    if (const int item = ItemOf(entry); item > 0) {
        QTree_SetItemText(m_hTree, item, entry->name);
    }
}

// Counts among all children of the folder. An entry that is not found there gives the child count,
// one past the last index.
int CResView::IndexOf(const ResourceEntry* entry) const {
    const std::vector<int> items =
        TreePlace_Children(m_hTree, m_folders[Res_FolderOfCode(entry->code)]);
    return static_cast<int>(std::find(items.begin(), items.end(), ItemOf(entry)) - items.begin());
}

// Deleting the item leaves the entry alive, and the returned pointer becomes its owner. Call this
// only for an entry in the tree; wrapping any other would give it a second owner.
std::unique_ptr<ResourceEntry> CResView::TakeEntry(ResourceEntry* entry) {
    QTree_DeleteItem(m_hTree, ItemOf(entry));
    RedrawPane();
    return std::unique_ptr<ResourceEntry>(entry);
}

void CResView::PutEntry(std::unique_ptr<ResourceEntry> entry, int index) {
    InsertEntry(std::move(entry), index);
    RedrawPane();
}

void CResView::ShowSelected(ResourceEntry* entry) {
    QTree_SelectItem(m_hTree, ItemOf(entry));
    RedrawPane();
}

std::wstring CResView::FileFolder() const {
    const ResData* file = Data_GetOpenRes();
    return file ? Path_Directory(file->file) : std::wstring();
}

// The manager lives only as long as its modal run, so m_manager is reset before the object goes
// out of scope.
void CResView::RunManager(int kind) {
    std::unique_ptr<CResManager> manager = CResManager::Make(*this, kind);
    m_manager = manager.get();
    manager->Run(QEle_GetHWindow(m_hPane));
    m_manager = nullptr;
}

int CResView::OnAdd(HELE, HELE, int) {
    if (!Data_GetOpenRes()) {
        return 1;
    }
    CSelectResTypeWnd dialog(true);
    if (dialog.Run(QEle_GetHWindow(m_hPane))) {
        // Only code and name are set; the other fields keep their defaults until a manager edits
        // them.
        auto entry = std::make_unique<ResourceEntry>();
        entry->code = dialog.Code();
        entry->name = dialog.Name();
        AddEntry(std::move(entry));
        QWnd_RedrawWnd(QEle_GetHWindow(m_hPane));
    }
    return 1;
}

int CResView::OnDelete(HELE, HELE, int) {
    if (ResourceEntry* entry = SelectedEntry()) {
        DeleteEntry(entry);
    }
    return 1;
}

int CResView::OnEdit(HELE, HELE, int) {
    const ResourceEntry* entry = SelectedEntry();
    // A kept element cannot be edited: the editor would lose what it holds.
    if (entry && entry->code != kResCodeKept) {
        RunManager(CResManager::KindOfCode(entry->code));
    }
    return 1;
}

int CResView::OnTreeDestroy(HELE, HELE, int) {
    DestroyEntries();
    return 0;
}

ResourceEntry* CResView::SelectedEntry() const {
    const int item = QTree_GetSelectItem(m_hTree);
    return item > 0 ? EntryOf(item) : nullptr;
}

ResourceEntry* CResView::EntryOf(int item) const {
    return static_cast<ResourceEntry*>(QTree_GetItemData(m_hTree, item));
}

std::vector<int> CResView::EntryItems(int folderItem) const {
    std::vector<int> items = TreePlace_Children(m_hTree, folderItem);
    std::erase_if(items, [this](int item) { return !EntryOf(item); });
    return items;
}

// Searches only the folder that the entry's present code maps to, comparing pointers and not
// content. Null or an entry that is not there gives -1, so callers test for a result above 0.
int CResView::ItemOf(const ResourceEntry* entry) const {
    for (int item : EntryItems(entry ? m_folders[Res_FolderOfCode(entry->code)] : 0)) {
        if (EntryOf(item) == entry) {
            return item;
        }
    }
    return -1;
}

void CResView::DestroyEntries() {
    m_hidden.clear();
    for (int folder : m_folders) {
        for (int item : EntryItems(folder)) {
            delete EntryOf(item);
            // EntryItems skips items without data, so a second call, such as the tree's destroy
            // event after Close, deletes nothing twice.
            QTree_SetItemData(m_hTree, item, nullptr);
        }
    }
}

void CResView::EnableButtons(bool enable) {
    for (HELE button : {m_hAdd, m_hDelete, m_hEdit}) {
        QEle_EnableEle(button, enable);
    }
}

#pragma once
// The resources of the open resource file, in the "资源" pane: a tree of five
// folders, one child item per entry, the entry attached as its item data.

#include "project/data_registry.h"
#include "project/pane_document.h"
#include "resources/format/resource_entry.h"
#include "uilib/quillo.h"
#include "xmldoc/file_error.h"

#include <memory>
#include <string>
#include <vector>

struct ResData;
class CResManager;

class CResView : public CQEventMsg, public PaneDocument<ResData, &Data_GetOpenRes> {
  public:
    void Setup(HELE resourcesPane);

    bool Open(ResData* file);
    bool Save(FileError* error = nullptr);
    void Close();

    // OpenDocument
    bool SaveDocument(FileError* error) override { return Save(error); }
    bool WriteCopy(const std::wstring& path) override;
    bool OpenCopy(Data* record, const std::wstring& copy) override;

    HELE Tree() const { return m_hTree; }
    HELE Pane() const { return m_hPane; }
    HELE AddButton() const { return m_hAdd; }
    HELE DeleteButton() const { return m_hDelete; }
    HELE EditButton() const { return m_hEdit; }

    // For the managers, which edit the tree's entries in place; each change
    // is a command.
    // Every entry of every folder, in tree order.
    std::vector<ResourceEntry*> Entries() const;
    // The entries of one folder (ResFolder), in tree order.
    std::vector<ResourceEntry*> FolderEntries(int folder) const;
    // Inserts the entry as the last child of the folder its code belongs to.
    ResourceEntry* AddEntry(std::unique_ptr<ResourceEntry> entry);
    // Deletes the entry and its item.
    void DeleteEntry(ResourceEntry* entry);
    // After a manager changed the entry, which was `before`.
    void EntryChanged(ResourceEntry& entry, const ResourceEntry& before);

    // For the commands: the selected entry, the places of entries in their
    // folders, which they leave and come back to.
    ResourceEntry* SelectedEntry() const;
    // Selects the entry's item (none: no item).
    void ShowSelected(ResourceEntry* entry);
    // The entry's item shows its name again.
    void ShowEntryName(const ResourceEntry* entry);
    int IndexOf(const ResourceEntry* entry) const;
    std::unique_ptr<ResourceEntry> TakeEntry(ResourceEntry* entry);
    void PutEntry(std::unique_ptr<ResourceEntry> entry, int index);
    // The folder of the open resource file; empty when none is open.
    std::wstring FileFolder() const;
    // Opens the manager of a kind 1..5 (ID, string, colour, image, font)
    // modally over the main window.
    void RunManager(int kind);
    // The manager that is open, for its handlers and for tests; nullptr when none.
    CResManager* OpenManager() const { return m_manager; }

  private:
    bool Read(ResData* file, const std::wstring& source);
    bool Write(const std::wstring& path, FileError* error);
    // Inserts the entry at `index` in its folder (-1: last).
    void InsertEntry(std::unique_ptr<ResourceEntry> entry, int index = -1);
    int OnAdd(HELE, HELE, int);
    int OnDelete(HELE, HELE, int);
    int OnEdit(HELE, HELE, int);
    int OnTreeSelect(HELE, HELE, int) { return 0; }
    int OnTreeDestroy(HELE, HELE, int);

    ResourceEntry* EntryOf(int item) const;
    // The items under a folder item that hold an entry, in tree order.
    std::vector<int> EntryItems(int folderItem) const;
    int ItemOf(const ResourceEntry* entry) const;
    void DestroyEntries();
    void EnableButtons(bool enable);

    HELE m_hScrollView = nullptr;
    HELE m_hTree = nullptr;
    HELE m_hToolBar = nullptr;
    HELE m_hAdd = nullptr;
    HELE m_hDelete = nullptr;
    HELE m_hEdit = nullptr;
    int m_folders[RES_FOLDER_COUNT] = {};
    // Elements of the file that no folder shows, written back as they were read.
    std::vector<std::unique_ptr<ResourceEntry>> m_hidden;
    CResManager* m_manager = nullptr;
};

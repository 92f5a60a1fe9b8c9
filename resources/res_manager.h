#pragma once
// The modal resource managers, one per kind: a list of every resource of the
// kind with "添加", "删除", "修改" and fields for the selected one. They edit
// the resource view's entries in place; the next save writes them.

#include "resources/format/resource_entry.h"
#include "uilib/quillo.h"

#include <memory>

class CResView;

enum ResManagerKind : int {
    RES_MANAGER_ID = 1,
    RES_MANAGER_STRING,
    RES_MANAGER_COLOR,
    RES_MANAGER_IMAGE,
    RES_MANAGER_FONT,
};

struct ResManagerLayout;

class CResManager : public CQEventMsg {
  public:
    static std::unique_ptr<CResManager> Make(CResView& view, int kind);
    // The kind of manager that edits an entry of `code`.
    static int KindOfCode(int code);

    CResManager(CResView& view, const ResManagerLayout& layout);

    // Builds the window over `owner`, lists the entries and runs it.
    void Run(HWINDOW owner);

    HWINDOW Window() const { return m_hWindow; }
    HELE List() const { return m_hList; }
    HELE AddButton() const { return m_hAdd; }
    HELE DeleteButton() const { return m_hDelete; }
    HELE ModifyButton() const { return m_hModify; }
    HELE NameEdit() const { return m_hName; }
    HELE ValueField() const { return m_hValue; }  // an edit, or the colour picker

  protected:
    // The fields right of the list; the ID, string and colour managers have a
    // name and a value, the font manager none.
    virtual void CreateFields();
    virtual void ShowEntry(const ResourceEntry& entry);
    // "修改" with a selected row: takes the fields into the entry.
    virtual void ModifyEntry(ResourceEntry& entry, int row);

    void ShowRow(int row, const ResourceEntry& entry);

    CResView& m_view;
    const ResManagerLayout& m_layout;
    HWINDOW m_hWindow = nullptr;
    HELE m_hList = nullptr;
    HELE m_hName = nullptr;

  private:
    bool Lists(const ResourceEntry& entry) const;
    ResourceEntry* SelectedEntry(int* row = nullptr) const;

    int OnListSelect(HELE, HELE, int row);
    int OnAdd(HELE, HELE, int);
    int OnDelete(HELE, HELE, int);
    int OnModify(HELE, HELE, int);
    int OnKeyDown(HWINDOW, std::intptr_t vk, std::intptr_t);
    // One row per entry the manager lists; `selected` is selected and shown.
    void ListEntries(const ResourceEntry* selected);

    HELE m_hAdd = nullptr;
    HELE m_hDelete = nullptr;
    HELE m_hModify = nullptr;
    HELE m_hValue = nullptr;
};

#pragma once
// The styles of the open style file, in the "样式" pane: a tree with one root
// per style kind and the selected style's rows in the grid beside it. The
// styles live here until the main save command writes them back.

#include "project/data_registry.h"
#include "project/pane_document.h"
#include "styles/format/style_file.h"
#include "styles/style_commands.h"
#include "styles/style_editor.h"
#include "uilib/quillo.h"
#include "xmldoc/file_error.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

struct StyleData;

class CStyleView : public CQEventMsg, public PaneDocument<StyleData, &Data_GetOpenStyle> {
  public:
    void Setup(HELE stylesPane);

    // Reads the file; on failure nothing is left in the view and no file is open.
    bool Open(StyleData* file);
    // Writes the open file; false with `error` when it cannot be written.
    bool Save(FileError* error = nullptr);
    void Close();

    // OpenDocument
    bool SaveDocument(FileError* error) override { return Save(error); }
    bool WriteCopy(const std::wstring& path) override;
    bool OpenCopy(Data* record, const std::wstring& copy) override;

    // Appends a style under its kind's root (the style chooser's "新建").
    StyleEntry* AddEntry(std::unique_ptr<StyleEntry> entry);
    // Removes every style of `kind` with this name and element kind (its "删除").
    void RemoveEntries(StyleKind kind, const std::wstring& name, int elementKind);
    // The first ID style that targets `id` in view order; none when no file is open.
    StyleEntry* FindIdEntry(const std::wstring& id, int elementKind);
    // A property the style page wrote into `file`: when that file is open
    // here, its ID style takes the same value, so a save here keeps it.
    void TakeWrittenProperty(const std::wstring& file, const StyleEntry& written,
                             const StyleProp& prop);

    // For the style commands: the selected style and the places of styles
    // under their kind's root, which they leave and come back to.
    StyleEntry* SelectedEntry() const { return EntryOf(m_selected); }
    // Selects the style and shows its label and rows; none selects nothing.
    void ShowSelected(StyleEntry* entry);
    int IndexOf(const StyleEntry* entry) const;
    std::unique_ptr<StyleEntry> TakeEntry(StyleEntry* entry);
    void PutEntry(std::unique_ptr<StyleEntry> entry, int index);

    HELE ScrollView() const { return m_hScrollView; }
    HELE Tree() const { return m_hTree; }
    HELE Grid() const { return m_hGrid; }
    HELE Pane() const { return m_hPane; }
    HELE DeleteStyleButton() const { return m_hDeleteStyle; }
    HELE AddStyleButton() const { return m_hAddStyle; }
    HELE DeletePropertyButton() const { return m_hDeleteProperty; }
    HELE AddPropertyButton() const { return m_hAddProperty; }
    int RootItem(StyleKind kind) const { return m_roots[kind - 1]; }
    StyleEditor& Editor() { return m_editor; }
    int NameRow() const { return m_nameRow; }
    int IdRow() const { return m_idRow; }

    // The add-style dialog's controls while it is open.
    HELE AddElementBox() const { return m_hElementBox; }
    HELE AddKindBox() const { return m_hKindBox; }
    HELE AddNameEdit() const { return m_hNameEdit; }
    HELE AddOkButton() const { return m_hAddOk; }

  private:
    bool Read(StyleData* file, const std::wstring& source);
    bool Write(const std::wstring& path, FileError* error);
    // Takes the styles out of the view as one step.
    void RecordRemoval(std::vector<StyleEntriesCommand::Placed> placed);
    // Records the edit of `field` made in `entry`, unless nothing changed.
    void RecordEdit(const std::wstring& text, StyleEntry& entry, const StyleField& field,
                    const StylePropValue& before);
    int OnSelectStyle(HELE tree, HELE eventEle, int item);
    int OnDeleteStyle(HELE, HELE, int);
    int OnAddStyle(HELE button, HELE, int);
    int OnAddStyleOk(HELE, HELE, int);
    int OnAddProperty(HELE button, HELE, int);
    int OnDeleteProperty(HELE, HELE, int);
    int OnTakeValue(HELE grid, HELE eventEle, int item);
    int OnTreeDestroyed(HELE, HELE, int);
    int OnViewSize(HELE view, HELE eventEle, int);
    // Lays the two columns out across the pane's width and height.
    void FitToPane();

    StyleEntry* EntryOf(int item) const;
    int ItemOf(const StyleEntry* entry) const;
    // The children of the root of `kind`, in tree order.
    std::vector<int> ChildItems(int kind) const;
    int InsertItem(StyleEntry& entry, int index = -1);
    void ClearRows();
    void FreeEntries();
    void RefreshRows(const StyleEntry* changed);
    // Entries in view order: the children of each root, roots in order.
    std::vector<const StyleEntry*> EntriesInOrder() const;

    HELE m_hScrollView = nullptr;
    HELE m_hTree = nullptr;
    HELE m_hGrid = nullptr;
    HELE m_hPropertyLabel = nullptr;
    HELE m_hDeleteStyle = nullptr;
    HELE m_hAddStyle = nullptr;
    HELE m_hDeleteProperty = nullptr;
    HELE m_hAddProperty = nullptr;
    int m_roots[3] = {-1, -1, -1};
    int m_selected = 0;
    int m_nameRow = -1;
    int m_idRow = -1;
    StyleEditor m_editor;
    std::vector<std::unique_ptr<StyleEntry>> m_entries;  // the entries the tree's items carry
    std::unique_ptr<tinyxml2::XMLDocument> m_skipped;    // what the reader left, for the save
    HWINDOW m_hAddDialog = nullptr;
    HELE m_hElementBox = nullptr;
    HELE m_hKindBox = nullptr;
    HELE m_hNameEdit = nullptr;
    HELE m_hAddOk = nullptr;
};

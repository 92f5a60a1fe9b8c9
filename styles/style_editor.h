#pragma once
// The style editor: the rows of the selected style in the style view's grid,
// one per property the style sets; typed values go straight into the entry,
// and the add-property dialog and the delete button set and clear bits.

#include "styles/format/style_format.h"
#include "uilib/quillo.h"

#include <array>
#include <string>
#include <vector>

// A property the editor added or deleted, with its state before.
struct StylePropChange {
    const StyleProp* prop = nullptr;  // none when nothing changed
    StylePropValue before;
};

class StyleEditor {
  public:
    explicit StyleEditor(HELE grid = nullptr) : m_hGrid(grid) {}

    // Rows of `entry` after the view's own rows, in table order.
    void ShowRows(StyleEntry& entry);
    // Forgets the rows (the grid is emptied by the caller).
    void Clear();

    // Takes the committed value of `item` into the entry; false when the item
    // is no property row.
    bool TakeValue(int item);
    // The property of a row; none for a row of no property.
    const StyleProp* PropOf(int item) const;
    // "添加样式属性" over `owner`.
    StylePropChange AddProperty(HWINDOW owner);
    // Removes the selected row's property.
    StylePropChange DeleteProperty();

    // The add-property dialog's choice box while it is open.
    HELE PropertyBox() const { return m_hPropertyBox; }
    HELE AddOkButton() const { return m_hAddOk; }
    // Row id of part `part` of the property with this first row label; -1 when none.
    int RowOf(const wchar_t* label, int part = 0) const;
    // Row id of the heading of `group`; -1 while it has none.
    int GroupRow(StyleRowGroup group) const { return m_groups[static_cast<size_t>(group)]; }

  private:
    struct Row {
        int item;
        const StyleProp* prop;
        int part;
    };
    void AddRows(const StyleProp& prop, bool withFilter);
    int Group(StyleRowGroup group);
    const Row* Find(int item) const;
    int OnAddPropertyOk(HELE button, HELE eventEle, int);

    HELE m_hGrid;
    StyleEntry* m_entry = nullptr;
    std::vector<Row> m_rows;
    std::array<int, 4> m_groups{-1, -1, -1, -1};  // by StyleRowGroup
    HWINDOW m_hAddDialog = nullptr;
    HELE m_hPropertyBox = nullptr;
    HELE m_hAddOk = nullptr;
    std::vector<const StyleProp*> m_candidates;  // the add dialog's choices, in box order
    StylePropChange m_added;                     // by the add dialog's "确定"
};

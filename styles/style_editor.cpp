/*
 * Shows one style's present properties as grid rows and moves values between those rows and the
 * style. ShowRows binds an entry, and the other methods work on it until Clear or the next
 * ShowRows. The entry's mask decides which properties have rows, and m_rows ties each grid item to
 * its property and part. Adding or deleting a property changes the entry directly and returns the
 * property with its former value, which is what an undo needs.
 */
#include "styles/style_editor.h"
#include "styles/dialog_buttons.h"
#include "styles/style_rows.h"

#include <algorithm>

namespace {

// The common group as the grid lists it: "背景透明" and "边框" come before
// "接收焦点"; the file and the add dialog keep the table order.
constexpr int kCommonRowOrder[] = {0, 2, 3, 1, 4, 5, 6};

}  // namespace

// Forgets the previous rows and group headings but deletes no grid items, so the grid has to be
// emptied separately.
void StyleEditor::ShowRows(StyleEntry& entry) {
    m_entry = &entry;
    m_rows.clear();
    const bool window = entry.elementKind == kStyleWindowCode;
    m_groups.fill(-1);
    const auto [common, own] = StyleFormat_Groups(entry.elementKind);
    auto add = [&](const StyleProp& prop) {
        if (entry.attrs->mask & prop.bit) {
            AddRows(prop, !window);
        }
    };
    if (!common.empty()) {
        // The list names table positions 0 to 6; a common property at a later position gets no row
        // here until its index is added.
        for (int index : kCommonRowOrder) {
            add(common[index]);
        }
    }
    for (const StyleProp& prop : own) {
        add(prop);
    }
}

void StyleEditor::Clear() {
    m_entry = nullptr;
    m_rows.clear();
}

// Groups are made when their first row comes, so that no empty group
// header stands above rows of no group.
int StyleEditor::Group(StyleRowGroup group) {
    static constexpr const wchar_t* kLabels[] = {nullptr, L"坐标", L"边框大小", L"贴图"};
    const auto index = static_cast<size_t>(group);
    // Group None never gets a heading, so its slot keeps the -1 that ShowRows stored and that is
    // returned as the parent.
    if (group != StyleRowGroup::None && m_groups[index] < 0) {
        m_groups[index] = QPGrid_AddGroup(m_hGrid, kLabels[index]);
    }
    return m_groups[index];
}

// Makes one row per part: a property with four attributes gives parts 0 to 3, each with its own
// label but the same prop pointer.
void StyleEditor::AddRows(const StyleProp& prop, bool withFilter) {
    for (int part = 0; part < prop.Parts(); ++part) {
        const int item =
            StyleRow_Add(m_hGrid, prop, prop.rows[part], Group(prop.group), withFilter);
        m_rows.push_back({item, &prop, part});
        StyleRow_Show(m_hGrid, item, prop, part, prop.slot(*m_entry->attrs));
    }
}

const StyleEditor::Row* StyleEditor::Find(int item) const {
    const auto at = std::find_if(m_rows.begin(), m_rows.end(),
                                 [item](const Row& row) { return row.item == item; });
    return at == m_rows.end() ? nullptr : &*at;
}

// The label is always the property's first one, whichever part is wanted: the third row of a
// four-part property is found by rows[0] and part 2.
int StyleEditor::RowOf(const wchar_t* label, int part) const {
    for (const Row& row : m_rows) {
        if (row.part == part && std::wstring_view(row.prop->rows[0]) == label) {
            return row.item;
        }
    }
    return -1;
}

const StyleProp* StyleEditor::PropOf(int item) const {
    const Row* row = m_entry ? Find(item) : nullptr;
    return row ? row->prop : nullptr;
}

bool StyleEditor::TakeValue(int item) {
    const Row* row = m_entry ? Find(item) : nullptr;
    if (!row) {
        return false;
    }
    // The slot's pointers lead into the entry's attributes, so the typed value lands there at
    // once. The true returned below means the row was found, not that the value changed.
    StyleRow_Take(m_hGrid, item, *row->prop, row->part, row->prop->slot(*m_entry->attrs));
    return true;
}

StylePropChange StyleEditor::AddProperty(HWINDOW owner) {
    // Reset first, so a cancelled dialog returns an empty change; OnAddPropertyOk fills it during
    // the modal loop.
    m_added = {};
    if (!m_entry) {
        return m_added;
    }
    m_candidates.clear();
    for (std::span<const StyleProp> group : StyleFormat_Groups(m_entry->elementKind)) {
        for (const StyleProp& prop : group) {
            if (!(m_entry->attrs->mask & prop.bit)) {
                m_candidates.push_back(&prop);
            }
        }
    }
    m_hAddDialog = QModalWnd_CreateWindow(300, 130, L"添加样式属性", owner);
    QStatic_Create(10, 22, 30, 20, L"属性:", m_hAddDialog);
    m_hPropertyBox = QComboBox_Create(40, 20, 220, 20, m_hAddDialog);
    QComboBox_EnableEdit(m_hPropertyBox, false);
    // The box is filled in the order of m_candidates, because the handler uses the selected index
    // to look up the property.
    for (const StyleProp* prop : m_candidates) {
        QComboBox_AddString(m_hPropertyBox, prop->ChoiceLabel());
    }
    m_hAddOk = QBtn_Create(80, 60, 60, 20, L"确定", m_hAddDialog);
    QBtn_SetDefault(m_hAddOk, true);
    QEle_RegisterEventEx(m_hAddOk, QEVENT_BUTTON_CLICK, this, &StyleEditor::OnAddPropertyOk);
    CancelOnClick(QBtn_Create(160, 60, 60, 20, L"取消", m_hAddDialog), m_hAddDialog);
    QModalWnd_DoModal(m_hAddDialog);
    m_hAddDialog = nullptr;
    m_hPropertyBox = nullptr;
    m_hAddOk = nullptr;
    return m_added;
}

int StyleEditor::OnAddPropertyOk(HELE, HELE, int) {
    if (!m_hAddDialog) {
        return 1;  // already confirmed
    }
    const int index = QComboBox_GetSelectItem(m_hPropertyBox);
    if (index < 0 || index >= static_cast<int>(m_candidates.size())) {
        QMessageBox(m_hAddDialog, L"请选择属性", L"提示");
        return 1;
    }
    const StyleProp& prop = *m_candidates[index];
    // Saved before the bit is set and defaults are stored, so that undoing brings back the cleared
    // bit and the old fields.
    m_added = {&prop, StyleFormat_SaveValue(prop, *m_entry->attrs)};
    m_entry->attrs->mask |= prop.bit;
    const StyleSlot slot = prop.slot(*m_entry->attrs);
    // A four-part property with addNumber 2 gets 2 in all four numbers. A colour property has null
    // number pointers and takes the value through slot.color instead.
    if (prop.addNumber != kStyleKeep) {
        for (int part = 0; part < prop.Parts(); ++part) {
            if (slot.numbers[part]) {
                *slot.numbers[part] = prop.addNumber;
            }
        }
        if (slot.color) {
            *slot.color = static_cast<StyleColor>(prop.addNumber);
        }
    }
    // Null keeps the old text, while an empty string clears it. A table row with addText needs a
    // text slot, as the pointer is used untested.
    if (prop.addText) {
        *slot.text = prop.addText;
    }
    // Comes after the defaults are stored, because the new rows display what the fields hold now.
    AddRows(prop, false);
    QModalWnd_DoOk(m_hAddDialog);
    m_hAddDialog = nullptr;
    QEle_RedrawEle(m_hGrid);
    return 1;
}

StylePropChange StyleEditor::DeleteProperty() {
    const int item = QPGrid_GetSelectItem(m_hGrid);
    const StyleProp* prop = item >= 0 ? PropOf(item) : nullptr;
    if (!prop) {
        return {};
    }
    StylePropChange deleted{prop, StyleFormat_SaveValue(*prop, *m_entry->attrs)};
    // Only the bit is cleared; the fields keep their values.
    m_entry->attrs->mask &= ~prop->bit;
    // Selecting any one row of a four-part property removes all four. The predicate also deletes
    // the grid item, which works because erase_if calls it once per row.
    std::erase_if(m_rows, [this, prop](const Row& r) {
        if (r.prop != prop) {
            return false;
        }
        QPGrid_DeleteItem(m_hGrid, r.item);
        return true;
    });
    // A group heading goes with its last row, as it came with its first.
    int& group = m_groups[static_cast<size_t>(prop->group)];
    // Must run after the rows are erased, or the deleted property would still count as a member.
    // Resetting to -1 lets Group make a new heading later.
    if (group >= 0 && std::none_of(m_rows.begin(), m_rows.end(),
                                   [prop](const Row& r) { return r.prop->group == prop->group; })) {
        QPGrid_DeleteItem(m_hGrid, group);
        group = -1;
    }
    QEle_RedrawEle(m_hGrid);
    return deleted;
}

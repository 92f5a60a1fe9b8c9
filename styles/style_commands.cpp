/*
 * Lets one command class undo and redo both property edits and name or ID edits, by moving either
 * through a StylePropValue.
 */
#include "styles/style_commands.h"

#include "styles/style_view.h"

StylePropValue StyleField::Read(StyleEntry& entry) const {
    // A set prop takes precedence; otherwise the text member pointer must be set, since it is used
    // untested.
    if (prop) {
        return StyleFormat_SaveValue(*prop, *entry.attrs);
    }
    StylePropValue value;
    value.text = entry.*text;
    return value;
}

// Must choose the same branch as Read, or a saved value would go back into the wrong field.
void StyleField::Write(StyleEntry& entry, const StylePropValue& value) const {
    if (prop) {
        StyleFormat_RestoreValue(*prop, value, *entry.attrs);
    } else {
        entry.*text = value.text;
    }
}

// Edits are made on the style the grid shows, which stays selected.
StyleEditCommand::StyleEditCommand(CStyleView& view, std::wstring text, StyleEntry& entry,
                                   StyleField field, StylePropValue before, StylePropValue after)
    : ViewCommand(view, std::move(text), &entry, &entry),
      m_entry(entry),
      m_field(field),
      m_before(std::move(before)),
      m_after(std::move(after)) {}

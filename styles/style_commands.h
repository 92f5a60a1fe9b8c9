#pragma once
// The style view's edits as commands of the open style file's stack.

#include "project/view_commands.h"
#include "styles/format/style_format.h"

#include <string>

class CStyleView;

// Styles added (the add-style dialog, the chooser's "新建") or deleted.
using StyleEntriesCommand = EntriesCommand<CStyleView, StyleEntry>;

// What one edit of a style changes: one property, or its name or target ID.
struct StyleField {
    const StyleProp* prop = nullptr;
    std::wstring StyleEntry::*text = nullptr;  // when no property: &StyleEntry::name or ::id

    // A name or ID travels in the value's text.
    StylePropValue Read(StyleEntry& entry) const;
    void Write(StyleEntry& entry, const StylePropValue& value) const;
};

// A typed value, an added or a deleted property, a new name or ID.
class StyleEditCommand : public ViewCommand<CStyleView, StyleEntry> {
  public:
    StyleEditCommand(CStyleView& view, std::wstring text, StyleEntry& entry, StyleField field,
                     StylePropValue before, StylePropValue after);

  private:
    void Apply() override { m_field.Write(m_entry, m_after); }
    void Revert() override { m_field.Write(m_entry, m_before); }

    StyleEntry& m_entry;
    StyleField m_field;
    StylePropValue m_before;
    StylePropValue m_after;
};

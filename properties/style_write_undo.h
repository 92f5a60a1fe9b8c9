#pragma once
// Undo of the style page's write-back: the entry written into its style file
// is written back as it was, attribute for attribute.

#include "properties/style_lookup.h"

#include <tinyxml2.h>

#include <string>
#include <utility>
#include <vector>

class CStyleView;
class LayoutHistory;
struct StyleProp;

// The "id" entry for `id` among the root's children, as the style page's
// lookup finds it.
template <class Document>
auto* StyleWrite_FindEntry(Document& doc, const std::string& id) {
    auto* root = doc.FirstChildElement();
    for (auto* child = root ? root->FirstChildElement() : nullptr; child;
         child = child->NextSiblingElement()) {
        if (StyleLookup_IsIdEntry(*child) && id == child->Attribute("id")) {
            return child;
        }
    }
    return decltype(root){};
}
// An entry's attributes in file order.
using EntryAttrs = std::vector<std::pair<std::string, std::string>>;
EntryAttrs StyleWrite_Attrs(const tinyxml2::XMLElement& element);

// Keeps on the layout's history that the "id" entry `id` of `file` went from
// `before` to `after` by a write of `prop`; undo and redo write the file.
void StyleWrite_Record(LayoutHistory& history, CStyleView* styleView, const std::wstring& file,
                       const std::string& id, const StyleProp& prop, EntryAttrs before,
                       EntryAttrs after);

/*
 * Creates style entries with the attribute blocks their element kind calls for, and translates the
 * style kind between its number, its label and its word in the file. The property tables cast
 * these blocks without a check, so the block chosen here has to be the one the kind's rows name.
 */
#include "styles/format/style_entry.h"

#include "styles/format/style_format.h"

#include <cstring>

std::unique_ptr<StyleEntry> StyleEntry_Create(StyleKind kind, int elementKind, std::wstring name) {
    const StyleElementKind* info = StyleFormat_Kind(elementKind);
    if (!info) {
        return nullptr;
    }
    auto entry = std::make_unique<StyleEntry>();
    entry->kind = kind;
    entry->elementKind = elementKind;
    entry->name = std::move(name);
    if (elementKind == kStyleWindowCode) {
        entry->attrs = std::make_unique<WindowAttrs>();
    } else {
        auto attrs = std::make_unique<ElementAttrs>();
        // A kind without a maker keeps a null extension, which its empty own table never touches.
        if (info->makeExtension) {
            attrs->extension = info->makeExtension();
        }
        entry->attrs = std::move(attrs);
    }
    return entry;
}

const wchar_t* StyleKind_Label(int kind) {
    switch (kind) {
        case STYLE_KIND_ALL:
            return L"全局样式";
        case STYLE_KIND_CLASS:
            return L"套用样式";
        case STYLE_KIND_ID:
            return L"指定样式";
        default:
            return L"";
    }
}

const char* StyleKind_Word(int kind) {
    switch (kind) {
        case STYLE_KIND_ALL:
            return "all";
        case STYLE_KIND_CLASS:
            return "class";
        case STYLE_KIND_ID:
            return "id";
        default:
            return nullptr;
    }
}

int StyleKind_FromWord(const char* word) {
    // The words stand in StyleKind_Word alone; a null word matches none and ends at 0.
    for (int kind = STYLE_KIND_ALL; kind <= STYLE_KIND_ID; ++kind) {
        if (word && std::strcmp(word, StyleKind_Word(kind)) == 0) {
            return kind;
        }
    }
    return 0;
}

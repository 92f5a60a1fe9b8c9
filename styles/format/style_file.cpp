/*
 * Turns style files into StyleEntry objects and back, driven by the property tables of the format
 * code. On reading, each child element of the root goes to StyleEntry_Read, which finds attribute
 * names through an index built once per element kind; apart from the reference, a child it turns
 * down is cloned into the skipped document. On printing, the same tables give the properties whose
 * mask bit is set, and the kept attributes and skipped elements follow. The mask is what joins the
 * two directions: the reader sets a bit only for a property it could read whole.
 */
#include "styles/format/style_file.h"

#include "styles/format/style_format.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"
#include "xmldoc/xml_printer.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <unordered_map>

namespace {

bool Contains(const std::vector<const char*>& names, const char* name) {
    return std::any_of(names.begin(), names.end(),
                       [name](const char* n) { return std::strcmp(n, name) == 0; });
}

// The omitEmpty test stands before the slot call, so `text` is dereferenced only for properties
// that ask for it; those need a text slot. A tooltips property that is set but empty is therefore
// not written.
bool Written(const StyleProp& prop, StyleAttrs& attrs) {
    return (attrs.mask & prop.bit) && !(prop.omitEmpty && prop.slot(attrs).text->empty());
}

// The attribute names the table writes for the entry.
std::vector<const char*> WrittenNames(const StyleEntry& entry) {
    // Has to list the same names StyleEntry_Print writes, since that function uses the list to
    // leave out kept attributes that would appear twice in one element.
    std::vector<const char*> names{"type", "name"};
    if (entry.kind == STYLE_KIND_ID) {
        names.push_back("id");
    }
    for (std::span<const StyleProp> group : StyleFormat_Groups(entry.elementKind)) {
        for (const StyleProp& prop : group) {
            if (Written(prop, *entry.attrs)) {
                names.insert(names.end(), prop.attrs.begin(), prop.attrs.begin() + prop.Parts());
            }
        }
    }
    return names;
}

// The properties of one element kind in table order, and where each
// attribute name goes among them (the entry's own "type", "name" and "id"
// too): an open-addressed table, as an entry looks up every attribute.
struct KindIndex {
    // The three values lie at the very top of size_t, kId being SIZE_MAX itself, so they can't be
    // mistaken for an index into props.
    enum Own : size_t { kType = SIZE_MAX - 2, kName, kId };
    struct Place {
        const char* name = nullptr;  // none: a free slot
        size_t prop = 0;             // index into props, or an Own
        int part = 0;
    };
    // Add and Find both stop only at a free slot, so the table must never fill up; raise this
    // before a kind comes near 128 names.
    static constexpr size_t kSlots = 128;  // a kind has under 40 names

    // Points into the constant property tables, which live as long as the program.
    std::vector<const StyleProp*> props;
    // The member initialisers of Place give each slot a null name, so a new index starts out all
    // free.
    std::array<Place, kSlots> slots;

    static size_t Hash(std::string_view name) {
        // The product may wrap around. As kSlots is a power of two, just the low seven bits of the
        // hash pick the slot, and these come out the same for a 32-bit and a 64-bit size_t.
        size_t hash = 2166136261u;
        for (char c : name) {
            hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
        }
        return hash;
    }
    // Keeps the pointer, not the characters, so the name must outlive the index. Duplicates are
    // not tested for: the name added first lies first on the probe path and is the one Find
    // returns, which is why IndexOf adds the entry's own names before the table's.
    void Add(const char* name, size_t prop, int part) {
        size_t at = Hash(name) % kSlots;
        while (slots[at].name) {
            at = (at + 1) % kSlots;
        }
        slots[at] = {name, prop, part};
    }
    // Follows the same path as Add. Nothing is ever removed, so the first free slot proves that
    // the name is absent.
    const Place* Find(const char* name) const {
        for (size_t at = Hash(name) % kSlots; slots[at].name; at = (at + 1) % kSlots) {
            if (std::strcmp(slots[at].name, name) == 0) {
                return &slots[at];
            }
        }
        return nullptr;
    }
};

const KindIndex& IndexOf(int elementKind) {
    // An index is built when its element kind is first asked for and then kept. References to
    // elements of an unordered_map survive later insertions, so the one returned stays good when
    // other kinds are added.
    static std::unordered_map<int, KindIndex> indexes;
    auto [it, added] = indexes.try_emplace(elementKind);
    if (added) {
        KindIndex& index = it->second;
        index.Add("type", KindIndex::kType, 0);
        index.Add("name", KindIndex::kName, 0);
        index.Add("id", KindIndex::kId, 0);
        for (std::span<const StyleProp> group : StyleFormat_Groups(elementKind)) {
            for (const StyleProp& prop : group) {
                for (int part = 0; part < prop.Parts(); ++part) {
                    // props.size() is the place the property takes in the push_back below, so the
                    // names must be added before it. For a window the position is props[0], and
                    // "height" is found as property 0, part 3.
                    index.Add(prop.attrs[part], index.props.size(), part);
                }
                index.props.push_back(&prop);
            }
        }
    }
    return it->second;
}

// An attribute of the element being read, with its place in the kind's index.
struct AttrRef {
    // Both texts belong to the XML document and are good only while it lives.
    const char* name;
    const char* value;
    // Null when the element kind has no attribute of this name.
    const KindIndex::Place* place;
};

}  // namespace

// Collects first and converts later: attributes may come in any order, so type, name and the parts
// of a property are known only after the whole pass. None is returned for an unknown element name,
// a missing name and a missing or unknown type.
std::unique_ptr<StyleEntry> StyleEntry_Read(const tinyxml2::XMLElement& element) {
    const StyleElementKind* info = StyleFormat_KindByName(element.Name());
    if (!info) {
        return nullptr;
    }
    // One pass over the element's attributes finds each one's place; the
    // buffers are kept from entry to entry.
    const KindIndex& index = IndexOf(info->code);
    // The buffers still hold pointers from the last entry, so they are cleared or assigned anew
    // before use; just their memory is reused.
    thread_local std::vector<AttrRef> attrRefs;
    // One row for each property, with room for four parts; a null part was not in the element.
    thread_local std::vector<std::array<const char*, 4>> texts;
    thread_local std::vector<char> taken;
    thread_local std::vector<size_t> given;  // the properties the element has texts for
    attrRefs.clear();
    given.clear();
    texts.assign(index.props.size(), {});
    taken.assign(index.props.size(), 0);
    const char* type = nullptr;
    const char* name = nullptr;
    const char* id = nullptr;
    for (const tinyxml2::XMLAttribute* a = element.FirstAttribute(); a; a = a->Next()) {
        const char* attrName = a->Name();
        const AttrRef ref{attrName, a->Value(), index.Find(attrName)};
        attrRefs.push_back(ref);
        if (!ref.place) {
            continue;
        }
        switch (ref.place->prop) {
            case KindIndex::kType:
                type = ref.value;
                break;
            case KindIndex::kName:
                name = ref.value;
                break;
            case KindIndex::kId:
                id = ref.value;
                break;
            default:
                // The property is listed at the first of its parts, so "left" and "top" together
                // give one entry in `given`, not two.
                if (std::all_of(texts[ref.place->prop].begin(), texts[ref.place->prop].end(),
                                [](const char* t) { return !t; })) {
                    given.push_back(ref.place->prop);
                }
                texts[ref.place->prop][ref.place->part] = ref.value;
        }
    }
    // A missing type is a null word, for which StyleKind_FromWord gives 0, so the test below
    // covers it.
    const int kind = StyleKind_FromWord(type);
    if (!name || !kind) {
        return nullptr;
    }
    auto entry = StyleEntry_Create(static_cast<StyleKind>(kind), info->code, Text_FromUtf8(name));
    entry->line = element.GetLineNum();
    // Only an ID style takes its "id". For the other kinds the pointer is dropped, which makes the
    // last loop keep the attribute as an unknown one.
    if (kind != STYLE_KIND_ID) {
        id = nullptr;
    } else if (id) {
        entry->id = Text_FromUtf8(id);
    }
    StyleAttrs& attrs = *entry->attrs;
    // In table order, as the table reads them.
    std::sort(given.begin(), given.end());
    for (const size_t p : given) {
        const StyleProp& prop = *index.props[p];
        const auto parts = std::span(texts[p]).first(prop.Parts());
        // A property counts only with all its parts: "left" and "top" without "width" and "height"
        // set nothing, and both go to keptAttrs as they were.
        if (std::any_of(parts.begin(), parts.end(), [](const char* t) { return !t; })) {
            continue;
        }
        const StyleSlot slot = prop.slot(attrs);
        bool read = true;
        for (int part = 0; part < prop.Parts(); ++part) {
            // The call stands left of the && so that later parts are read even after one has
            // failed.
            read = StyleFormat_ReadValue(prop, part, parts[part], slot) && read;
        }
        // A value that can't be read leaves the bit clear: the colour "red" has three characters,
        // not seven, so it is not taken and its text is kept.
        if (read) {
            attrs.mask |= prop.bit;
            taken[p] = 1;
        }
    }
    // What the table does not take is kept, in the file's order.
    for (const AttrRef& ref : attrRefs) {
        const size_t prop = ref.place ? ref.place->prop : 0;
        // The order of the tests matters: `taken` may be indexed only once the place is known to
        // exist and the three own values, which lie far outside it, are ruled out.
        const bool own = ref.place && (prop == KindIndex::kType || prop == KindIndex::kName ||
                                       (prop == KindIndex::kId ? id != nullptr : taken[prop]));
        if (!own) {
            entry->keptAttrs.emplace_back(ref.name, ref.value);
        }
    }
    return entry;
}

// Both failures return before `file` is touched. On success entries are added to what it already
// holds, so a fresh StyleFile is needed to get just this file's.
bool StyleFile_Read(const std::wstring& path, StyleFile* file, std::wstring* error) {
    XmlDocument doc;
    if (!doc.LoadFile(path, error)) {
        return false;
    }
    const tinyxml2::XMLElement* root = doc.Doc().FirstChildElement();
    if (!root || std::strcmp(root->Name(), kStyleRootName) != 0) {
        if (error) {
            *error = L"The file has no root element \"style\".";
        }
        return false;
    }
    for (const tinyxml2::XMLElement* child = root->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        if (auto entry = StyleEntry_Read(*child)) {
            file->entries.push_back(std::move(entry));
        } else if (std::strcmp(child->Name(), kStyleReferenceName) != 0) {
            // A node belongs to the document that made it, and `doc` ends with this function, so
            // the element is cloned deeply into the document that keeps it. "reference" is left
            // out because StyleFile_Print writes its own from the resource path.
            file->skipped->InsertEndChild(child->DeepClone(file->skipped.get()));
        }
    }
    return true;
}

void StyleEntry_Print(XmlPrinter& printer, const StyleEntry& entry) {
    const StyleElementKind* info = StyleFormat_Kind(entry.elementKind);
    const char* type = StyleKind_Word(entry.kind);
    if (!info || !type) {
        return;
    }
    printer.OpenElement(info->name);
    printer.Attribute("type", type);
    if (entry.kind == STYLE_KIND_ID) {
        printer.Attribute("id", Text_ToUtf8(entry.id));
    }
    // Written even when empty: an entry without a name is skipped when the
    // file is read again, and the style with all its properties would be lost.
    printer.Attribute("name", Text_ToUtf8(entry.name));
    StyleAttrs& attrs = *entry.attrs;
    // Table order decides the order of the attributes, whatever order the file had.
    for (std::span<const StyleProp> group : StyleFormat_Groups(info->code)) {
        for (const StyleProp& prop : group) {
            if (!Written(prop, attrs)) {
                continue;
            }
            const StyleSlot slot = prop.slot(attrs);
            for (int part = 0; part < prop.Parts(); ++part) {
                printer.Attribute(prop.attrs[part], StyleFormat_ValueText(prop, part, slot));
            }
        }
    }
    // A written property wins over a kept attribute of the same name: an unreadable "bkColor" is
    // kept until the user sets that colour, and from then on only the new value is written.
    if (!entry.keptAttrs.empty()) {
        const std::vector<const char*> written = WrittenNames(entry);
        for (const auto& [name, value] : entry.keptAttrs) {
            if (!Contains(written, name.c_str())) {
                printer.Attribute(name, value);
            }
        }
    }
    printer.CloseElement();
}

std::string StyleFile_Print(std::span<const StyleEntry* const> entries,
                            const tinyxml2::XMLDocument* skipped,
                            const std::wstring& resourcePath) {
    XmlPrinter printer;
    printer.Declaration(kNewDeclaration);
    printer.Comment(kStyleComment);
    printer.OpenElement(kStyleRootName);
    // One pass for each style kind groups the entries while keeping their given order within a
    // kind, so a file that mixed the kinds comes back sorted by kind.
    for (int kind : {STYLE_KIND_ALL, STYLE_KIND_CLASS, STYLE_KIND_ID}) {
        for (const StyleEntry* entry : entries) {
            if (entry->kind == kind) {
                StyleEntry_Print(printer, *entry);
            }
        }
    }
    // The skipped elements come after the entries, in their own order; where they stood among the
    // entries is not remembered.
    if (skipped) {
        for (const tinyxml2::XMLNode* node = skipped->FirstChild(); node;
             node = node->NextSibling()) {
            XmlPrinter_PrintNode(*node, printer);
        }
    }
    if (!resourcePath.empty()) {
        printer.OpenElement(kStyleReferenceName);
        printer.OpenElement(kStyleResourcesName);
        printer.Attribute("path", Text_ToUtf8(resourcePath));
        // These two calls end the resources element and the reference around it; the one after the
        // block ends the root.
        printer.CloseElement();
        printer.CloseElement();
    }
    printer.CloseElement();
    return printer.Take();
}

bool StyleFile_Write(const std::wstring& path, std::span<const StyleEntry* const> entries,
                     const tinyxml2::XMLDocument* skipped, const std::wstring& resourcePath,
                     FileError* error) {
    return XmlDocument::SavePrinted(path, kNewEncoding, "",
                                    StyleFile_Print(entries, skipped, resourcePath), error);
}

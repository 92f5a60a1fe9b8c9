// Reading resource files: each child of the root in document order; an
// element that breaks a rule is kept as it was and reading goes on.

#include "resources/format/resource_file.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace {

using tinyxml2::XMLElement;

// The values of one element, gathered in a single pass over its attributes:
// a row of the image attribute table each, then "zoom" and "from".
class Values {
  public:
    explicit Values(const XMLElement& element) {
        // Files list the attributes in table order, as the writer does: each
        // name is looked for from the row after the last one found.
        size_t next = 0;
        for (const tinyxml2::XMLAttribute* a = element.FirstAttribute(); a; a = a->Next()) {
            const char* name = a->Name();
            size_t tried = 0;
            for (; tried < kRows; ++tried, next = (next + 1) % kRows) {
                if (SameName(RowName(next), name)) {
                    values_[next] = a->Value();
                    next = (next + 1) % kRows;
                    break;
                }
            }
            if (tried == kRows) {
                others_.push_back(a);
            }
        }
    }

    const char* From() const { return values_[kFromRow]; }
    // Attributes no row names, so that a save keeps them.
    void StoreOthers(ResourceEntry& entry) const {
        for (const tinyxml2::XMLAttribute* a : others_) {
            entry.otherAttrs.emplace_back(a->Name(), a->Value());
        }
    }
    const char* Zoom() const { return values_[kZoomRow]; }
    const char* Of(const ResAttr& attr) const {
        const std::span<const ResAttr> table = Res_ImageAttrs();
        // Most attributes asked for are rows of the table itself.
        const std::less<const ResAttr*> before;
        if (!before(&attr, table.data()) && before(&attr, table.data() + table.size())) {
            return values_[static_cast<size_t>(&attr - table.data())];
        }
        for (size_t row = 0; row < table.size(); ++row) {
            if (table[row].field == attr.field) {
                return values_[row];
            }
        }
        return nullptr;
    }
    bool AllPresent(std::span<const ResAttr> attrs) const {
        return std::all_of(attrs.begin(), attrs.end(), [this](const ResAttr& a) { return Of(a); });
    }
    // Absent ones as empty texts.
    void Store(std::span<const ResAttr> attrs, ResourceEntry& entry) const {
        for (const ResAttr& attr : attrs) {
            Text_FromUtf8(Of(attr), &(entry.*attr.field));
        }
    }

  private:
    // After the image table's rows, in the order the writer puts them.
    static constexpr size_t kZoomRow = kResImageAttrCount, kFromRow = kResImageAttrCount + 1;
    static constexpr size_t kRows = kResImageAttrCount + 2;

    // Inline: most names differ at their first letter, and a call costs more.
    static bool SameName(const char* a, const char* b) {
        while (*a != '\0' && *a == *b) {
            ++a;
            ++b;
        }
        return *a == *b;
    }
    static const char* RowName(size_t row) {
        static const auto kNames = [] {
            std::array<const char*, kRows> names{};
            for (size_t r = 0; r < kResImageAttrCount; ++r) {
                names[r] = Res_ImageAttrs()[r].name;
            }
            names[kZoomRow] = "zoom";
            names[kFromRow] = "from";
            return names;
        }();
        return kNames[row];
    }

    std::array<const char*, kRows> values_{};
    std::vector<const tinyxml2::XMLAttribute*> others_;
};

// The code of an image element, filling what its source and mode store; -1
// when the element breaks a rule.
int ReadImage(const Values& values, ResourceEntry& entry) {
    if (values.AllPresent(Res_RegionAttrs())) {
        values.Store(Res_RegionAttrs(), entry);
    }
    const int source = values.From() ? Res_SourceOfText(values.From()) : RES_FROM_FILE;
    if (source < 0) {
        return -1;
    }
    // Only an image file may leave its drawing mode out.
    const int mode = values.Zoom()             ? Res_ModeOfText(values.Zoom())
                     : source == RES_FROM_FILE ? RES_ZOOM_NO
                                               : -1;
    if (mode < 0) {
        return -1;
    }
    if (source == RES_FROM_RES && !values.AllPresent(Res_SourceAttrs(source))) {
        return -1;
    }
    values.Store(Res_SourceAttrs(source), entry);
    if (mode == RES_ZOOM_JIUGONGGE) {
        values.Store(Res_NineGridAttrs(), entry);
    }
    return Res_ImageCode(source, mode);
}

void Keep(const XMLElement& element, int code, ResourceEntry& entry) {
    entry = ResourceEntry{};
    entry.code = code;
    auto kept = std::make_shared<tinyxml2::XMLDocument>();
    kept->InsertEndChild(element.DeepClone(kept.get()));
    entry.kept = std::move(kept);
}

// Reads one child of the root.
void ReadEntry(const XMLElement& element, ResourceEntry& entry) {
    static constexpr std::pair<const char*, int> kPlainTags[] = {
        {"id", kResCodeId}, {"string", kResCodeString}, {"color", kResCodeColor}};
    const char* tag = element.Name();
    auto plain = std::find_if(std::begin(kPlainTags), std::end(kPlainTags),
                              [&](const auto& row) { return std::strcmp(row.first, tag) == 0; });
    const bool image = std::strcmp(tag, Res_FolderTag(RES_FOLDER_IMAGE)) == 0;
    const Values values(element);
    if ((plain == std::end(kPlainTags) && !image) || !values.Of(Res_PlainAttrs()[0])) {
        Keep(element, kResCodeKeptHidden, entry);
        return;
    }
    if (!image) {
        entry.code = plain->second;
    } else if ((entry.code = ReadImage(values, entry)) < 0) {
        // Kept as it was, so that saving writes it back unchanged.
        Keep(element, kResCodeKept, entry);
    }
    values.Store(Res_PlainAttrs(), entry);
    if (!entry.kept) {  // a kept element writes back its other attributes itself
        values.StoreOthers(entry);
    }
}

// Reads each child of the root into the entry `add` makes for it in
// `entries`, room for all made first.
template <typename Entries>
bool ReadEntries(const std::wstring& path, std::wstring* error, Entries& entries,
                 ResourceEntry& (*add)(Entries&)) {
    XmlDocument doc;
    if (!doc.LoadFile(path, error)) {
        return false;
    }
    const XMLElement* root = doc.Doc().FirstChildElement();
    if (!root || std::strcmp(root->Name(), kResRootName) != 0) {
        if (error) {
            *error = L"文件的第一个元素不是 resources";
        }
        return false;
    }
    size_t children = 0;
    for (const XMLElement* child = root->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        ++children;
    }
    entries.reserve(entries.size() + children);
    for (const XMLElement* child = root->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        ResourceEntry& entry = add(entries);
        ReadEntry(*child, entry);
        entry.line = child->GetLineNum();
    }
    return true;
}

}  // namespace

bool Res_ReadFile(const std::wstring& path, std::vector<ResourceEntry>& entries,
                  std::wstring* error) {
    return ReadEntries(
        path, error, entries,
        +[](std::vector<ResourceEntry>& all) -> ResourceEntry& { return all.emplace_back(); });
}

bool Res_ReadFile(const std::wstring& path, std::vector<std::unique_ptr<ResourceEntry>>& entries,
                  std::wstring* error) {
    return ReadEntries(
        path, error, entries,
        +[](std::vector<std::unique_ptr<ResourceEntry>>& all) -> ResourceEntry& {
            return *all.emplace_back(std::make_unique<ResourceEntry>());
        });
}

// Reading resource files: each child of the root in document order; an
// element that breaks a rule is skipped and reading goes on.

#include "resources/format/resource_file.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <algorithm>
#include <cstring>

namespace {

using tinyxml2::XMLElement;

void Store(const XMLElement& element, std::span<const ResAttr> attrs, ResourceEntry& entry) {
    for (const ResAttr& attr : attrs) {
        entry.*attr.field = Text_FromUtf8(element.Attribute(attr.name));
    }
}

bool AllPresent(const XMLElement& element, std::span<const ResAttr> attrs) {
    return std::all_of(attrs.begin(), attrs.end(),
                       [&](const ResAttr& attr) { return element.Attribute(attr.name); });
}

// The code of an image element, filling what its source and mode store; -1
// when the element breaks a rule.
int ReadImage(const XMLElement& element, ResourceEntry& entry) {
    if (AllPresent(element, Res_RegionAttrs())) {
        Store(element, Res_RegionAttrs(), entry);
    }
    const char* from = element.Attribute("from");
    const int source = from ? Res_SourceOfText(from) : RES_FROM_FILE;
    if (source < 0) {
        return -1;
    }
    // Only an image file may leave its drawing mode out.
    const char* zoom = element.Attribute("zoom");
    const int mode = zoom ? Res_ModeOfText(zoom) : source == RES_FROM_FILE ? RES_ZOOM_NO : -1;
    if (mode < 0) {
        return -1;
    }
    if (source == RES_FROM_RES && !AllPresent(element, Res_SourceAttrs(source))) {
        return -1;
    }
    Store(element, Res_SourceAttrs(source), entry);
    if (mode == RES_ZOOM_JIUGONGGE) {
        Store(element, Res_NineGridAttrs(), entry);
    }
    return Res_ImageCode(source, mode);
}

// Reads one child of the root; false when it leaves nothing.
bool ReadEntry(const XMLElement& element, ResourceEntry& entry) {
    if (!element.Attribute("name")) {
        return false;
    }
    static constexpr std::pair<const char*, int> kPlainTags[] = {
        {"id", kResCodeId}, {"string", kResCodeString}, {"color", kResCodeColor}};
    const char* tag = element.Name();
    auto plain = std::find_if(std::begin(kPlainTags), std::end(kPlainTags),
                              [&](const auto& row) { return std::strcmp(row.first, tag) == 0; });
    if (plain != std::end(kPlainTags)) {
        entry.code = plain->second;
    } else if (std::strcmp(tag, Res_FolderTag(RES_FOLDER_IMAGE)) == 0) {
        entry.code = ReadImage(element, entry);
        if (entry.code < 0) {
            // Kept as it was, so that saving writes it back unchanged.
            entry = ResourceEntry{};
            entry.code = kResCodeKept;
            auto kept = std::make_shared<tinyxml2::XMLDocument>();
            kept->InsertEndChild(element.DeepClone(kept.get()));
            entry.kept = std::move(kept);
        }
    } else {
        return false;
    }
    Store(element, Res_PlainAttrs(), entry);
    return true;
}

}  // namespace

bool Res_ReadFile(const std::wstring& path, std::vector<ResourceEntry>& entries,
                  std::wstring* error) {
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
    for (const XMLElement* child = root->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        ResourceEntry entry;
        if (ReadEntry(*child, entry)) {
            entry.line = child->GetLineNum();
            entries.push_back(std::move(entry));
        }
    }
    return true;
}

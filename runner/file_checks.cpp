/*
 * Checks the loaded style sheets and resource files for faults and adds each one to a problem list
 * with its file and line. Style values are tested by the form of their property, resource entries
 * by their code. Colours, images and texts go to the ResourceSet, which gets the same place and
 * problem list. The check for unused styles relies on the `used` marks of the sheets, so the
 * layout's elements must have taken their styles before it runs.
 */
#include "runner/file_checks.h"

#include "project/path_util.h"
#include "runner/value_checks.h"
#include "styles/format/style_format.h"
#include "xmldoc/text.h"

#include <tinyxml2.h>

#include <filesystem>
#include <string_view>

namespace {

std::wstring Quoted(const std::wstring& text) {
    return L"\"" + text + L"\"";
}

// A folder does not count as existing, and a file system error gives false instead of an
// exception.
bool Exists(const std::wstring& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(Text_ToUtf8(path), ec);
}

// An element kind that StyleFormat_Kind does not know leaves the parentheses empty.
std::wstring StyleName(const StyleEntry& entry) {
    const StyleElementKind* kind = StyleFormat_Kind(entry.elementKind);
    return Quoted(entry.name) + L" (" + Text_FromUtf8(kind ? kind->name : "") + L")";
}

std::wstring Attribute(const tinyxml2::XMLElement& element, const char* name) {
    const char* value = element.Attribute(name);
    return value ? Text_FromUtf8(value) : L"";
}

// Why an image element the library skips cannot be read; its source is -1
// for an unknown "from".
std::wstring SkipReason(const tinyxml2::XMLElement& image, int source) {
    // The tests run in a fixed order and the first that fails gives the reason, so an image with
    // several faults reports just one.
    const std::wstring from = Quoted(Attribute(image, "from"));
    if (source < 0) {
        return L"from " + from + L" is none of \"file\", \"res\", \"zip\"";
    }
    const char* zoom = image.Attribute("zoom");
    if (!zoom) {
        return L"from " + from + L" needs a zoom";
    }
    if (Res_ModeOfText(zoom) < 0) {
        return L"zoom " + Quoted(Text_FromUtf8(zoom)) +
               L" is none of \"no\", \"stretch\", \"adaptive\", \"jiugongge\"";
    }
    // Reached by elimination: the source is known and the zoom is present and valid.
    return L"from \"res\" needs both resID and resType";
}

void ArchiveMissing(const ResourceEntry& e, const ValuePlace& at, ProblemList& problems) {
    problems.Add(
        at.file, at.line,
        L"image " + Quoted(e.name) + L": the zip archive " + Quoted(e.value) + L" does not exist");
}

// An image element the library skips at run time: why, and a missing archive
// it names.
void CheckSkippedImage(const LoadedResource& resource, ProblemList& problems) {
    const ResourceEntry& e = resource.entry;
    // Kept elements can be of other sorts too; those whose tag is not the image folder's are left
    // without a message.
    const tinyxml2::XMLElement* image = e.kept ? e.kept->FirstChildElement() : nullptr;
    if (!image || std::string_view(image->Name()) != Res_FolderTag(RES_FOLDER_IMAGE)) {
        return;
    }
    const ValuePlace at{resource.file, e.line};
    const char* from = image->Attribute("from");
    // A missing "from" counts as a file, whereas an unknown text gives a negative source, which
    // SkipReason reports.
    const int source = from ? Res_SourceOfText(from) : RES_FROM_FILE;
    problems.Add(at.file, at.line,
                 L"image " + Quoted(e.name) + L" is skipped: " + SkipReason(*image, source));
    // Adds a second problem beside the skip reason, so the user learns of both at once. An empty
    // value names no archive and is passed over.
    if (source == RES_FROM_ZIP && !e.value.empty() &&
        !Exists(Path_ResolveFile(FolderOf(resource.file), e.value))) {
        ArchiveMissing(e, at, problems);
    }
}

}  // namespace

// Walks the properties that the style's element kind allows and looks up their attributes in the
// XML, so an attribute outside those groups is not looked at. Problems carry the line of the whole
// style, even when it holds several bad values.
void Check_StyleValues(const StyleSheets& sheets, ResourceSet& resources, ProblemList& problems) {
    for (const SheetEntry* sheet : sheets.All()) {
        const ValuePlace at{*sheet->file, sheet->entry->line};
        for (std::span<const StyleProp> group : StyleFormat_Groups(sheet->entry->elementKind)) {
            for (const StyleProp& prop : group) {
                // One property may be spread over several attributes; each is tested alone, and an
                // absent one is no fault.
                for (int part = 0; part < prop.Parts(); ++part) {
                    const char* raw = sheet->xml->Attribute(prop.attrs[part]);
                    if (!raw) {
                        continue;
                    }
                    const std::wstring text = Text_FromUtf8(raw);
                    // Both number forms share one test. A number that parses falls through the
                    // branches below without a match, as do forms that have no check here.
                    const bool number =
                        prop.form == StyleForm::Int || prop.form == StyleForm::FlagNumber;
                    if (number && !Value_IsInteger(raw)) {
                        problems.Add(at.file, at.line,
                                     Text_FromUtf8(prop.attrs[part]) + L" " + Quoted(text) +
                                         L" is not a number");
                    } else if (prop.form == StyleForm::Color) {
                        resources.Colour(text, at, problems);
                    } else if (prop.form == StyleForm::Image && !text.empty()) {
                        // Image names are resolved from the folder of the style file, not of the
                        // layout. An empty text is skipped as naming no image.
                        resources.Image(text, FolderOf(at.file), at, problems);
                    } else if (prop.form == StyleForm::Text) {
                        resources.Text(text, at, problems);
                    }
                }
            }
        }
    }
}

void Check_UnusedStyles(const StyleSheets& sheets, const std::wstring& layout,
                        ProblemList& problems) {
    // A style file may serve several layouts: the message says which one was checked.
    const std::wstring checked =
        Quoted(Text_FromUtf8(std::filesystem::path(Text_ToUtf8(layout)).filename().string()));
    for (const SheetEntry* sheet : sheets.All()) {
        const StyleEntry& entry = *sheet->entry;
        // Styles of the kind STYLE_KIND_ALL are not reported, even if no element took them.
        if (sheet->used || entry.kind == STYLE_KIND_ALL) {
            continue;
        }
        problems.Add(
            *sheet->file, entry.line,
            entry.kind == STYLE_KIND_CLASS
                ? L"class style " + StyleName(entry) + L" is used by no element of " + checked
                : L"ID style " + StyleName(entry) + L" is for the ID " + Quoted(entry.id) +
                      L", which no element of its kind in " + checked + L" has");
    }
}

// Runs the checks by entry code: colour and ID values, then skipped images among the kept
// elements, then real images. Whatever is no image leaves the loop before the attribute and
// loading checks.
void Check_Resources(ResourceSet& resources, ProblemList& problems) {
    for (LoadedResource* resource : resources.All()) {
        const ResourceEntry& e = resource->entry;
        const ValuePlace at{resource->file, e.line};
        if (e.code == kResCodeColor) {
            resources.Colour(e.value, at, problems);
        } else if (e.code == kResCodeId && !Value_IsInteger(Text_ToUtf8(e.value))) {
            problems.Add(at.file, at.line,
                         L"ID " + Quoted(e.name) + L" has the value " + Quoted(e.value) +
                             L", which is not a number");
        }
        if (e.code == kResCodeKept) {
            CheckSkippedImage(*resource, problems);
        }
        if (!Res_IsImageCode(e.code)) {
            continue;
        }
        for (std::span<const ResAttr> attrs : {Res_RegionAttrs(), Res_NineGridAttrs()}) {
            for (const ResAttr& attr : attrs) {
                // The table holds member pointers, so one loop reads all region and nine-grid
                // fields. An empty text is accepted, while "12a" would be reported as no number.
                const std::wstring& text = e.*attr.field;
                if (!text.empty() && !Value_IsInteger(Text_ToUtf8(text))) {
                    problems.Add(
                        at.file, at.line,
                        Text_FromUtf8(attr.name) + L" " + Quoted(text) + L" is not a number");
                }
            }
        }
        const int source = Res_ImageSource(e.code);
        // An image from "res" is not tried here, and one that ImageOf can load needs no message.
        // The rest is reached only after loading failed and just finds the reason.
        if (source == RES_FROM_RES || resources.ImageOf(*resource)) {
            continue;
        }
        const std::wstring path = Path_ResolveFile(FolderOf(resource->file), e.value);
        if (source == RES_FROM_FILE) {
            // For a file source, existence separates the two causes: a file that is there but did
            // not load is no image.
            problems.Add(at.file, at.line,
                         L"image " + Quoted(e.name) + L": the file " + Quoted(e.value) +
                             (Exists(path) ? L" is no image" : L" does not exist"));
        } else if (!Exists(path)) {
            ArchiveMissing(e, at, problems);
        } else {
            problems.Add(at.file, at.line,
                         L"image " + Quoted(e.name) + L": the picture " + Quoted(e.picFile) +
                             L" of " + Quoted(e.value) +
                             L" cannot be read (not in the archive, no image, or the wrong "
                             L"password)");
        }
    }
}

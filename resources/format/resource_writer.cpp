// Writing resource files in the printed form, grouped by folder.

#include "resources/format/resource_file.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"
#include "xmldoc/xml_printer.h"

#include <tinyxml2.h>

namespace {

// `utf8` is room for each value's UTF-8 form, used again from entry to entry.
void PrintEntry(XmlPrinter& printer, int folder, const ResourceEntry& entry, std::string& utf8) {
    // A kept entry is printed from its own stored node and returns here, so its other fields never
    // reach the output. The node must have a first child, since the pointer is dereferenced.
    if (entry.kept) {
        XmlPrinter_PrintNode(*entry.kept->FirstChild(), printer);
        return;
    }
    const bool image = folder == RES_FOLDER_IMAGE;
    printer.OpenElement(Res_FolderTag(folder));
    // Attributes come out in the order of the chosen list, and empty ones are left out.
    for (const ResAttr& attr : image ? Res_ImageAttrs() : Res_PlainAttrs()) {
        const std::wstring& text = entry.*attr.field;
        // An entry without its name would be skipped when the file is read again.
        if (!text.empty() || attr.field == &ResourceEntry::name) {
            Text_ToUtf8(text, &utf8);
            printer.Attribute(attr.name, utf8);
        }
    }
    // Mode and source are both unpacked from the one code; an entry in the image folder with
    // another code gets neither attribute.
    if (image && Res_IsImageCode(entry.code)) {
        printer.Attribute("zoom", Res_ModeText(Res_ImageMode(entry.code)));
        printer.Attribute("from", Res_SourceText(Res_ImageSource(entry.code)));
    }
    for (const auto& [name, value] : entry.otherAttrs) {
        printer.Attribute(name, value);
    }
    printer.CloseElement();
}

}  // namespace

ResFolderEntries Res_GroupByFolder(const std::vector<ResourceEntry>& entries) {
    ResFolderEntries folders;
    for (const ResourceEntry& entry : entries) {
        // This test comes first because hidden entries have a slot of their own. Fonts match
        // neither branch and are dropped. The slots hold pointers into `entries`, so that vector
        // must outlive them and not grow meanwhile.
        if (entry.code == kResCodeKeptHidden) {
            folders[kResHiddenSlot].push_back(&entry);
        } else if (entry.code != kResCodeFont) {
            folders[Res_FolderOfCode(entry.code)].push_back(&entry);
        }
    }
    return folders;
}

std::string Res_Print(const ResFolderEntries& folders) {
    XmlPrinter printer;
    printer.Declaration(kNewDeclaration);
    printer.Comment(kResComment);
    printer.OpenElement(kResRootName);
    std::string utf8;
    // The slot index doubles as the folder number that picks the tag.
    for (int folder = 0; folder < static_cast<int>(folders.size()); ++folder) {
        for (const ResourceEntry* entry : folders[folder]) {
            PrintEntry(printer, folder, *entry, utf8);
        }
    }
    printer.CloseElement();
    return printer.Take();
}

bool Res_WriteFile(const std::wstring& path, const ResFolderEntries& folders, FileError* error) {
    return XmlDocument::SavePrinted(path, kNewEncoding, "", Res_Print(folders), error);
}

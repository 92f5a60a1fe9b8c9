// Writing resource files in the printed form, grouped by folder.

#include "resources/format/resource_file.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"
#include "xmldoc/xml_printer.h"

#include <tinyxml2.h>

#include <cstring>

namespace {

void PrintEntry(XmlPrinter& printer, int folder, const ResourceEntry& entry) {
    if (entry.kept) {
        XmlPrinter_PrintNode(*entry.kept->FirstChild(), printer);
        return;
    }
    const bool image = folder == RES_FOLDER_IMAGE;
    printer.OpenElement(Res_FolderTag(folder));
    for (const ResAttr& attr : image ? Res_ImageAttrs() : Res_PlainAttrs()) {
        const std::wstring& text = entry.*attr.field;
        // An entry without its name would be skipped when the file is read again.
        if (!text.empty() || std::strcmp(attr.name, "name") == 0) {
            printer.Attribute(attr.name, Text_ToUtf8(text));
        }
    }
    if (image && Res_IsImageCode(entry.code)) {
        printer.Attribute("zoom", Res_ModeText(Res_ImageMode(entry.code)));
        printer.Attribute("from", Res_SourceText(Res_ImageSource(entry.code)));
    }
    printer.CloseElement();
}

}  // namespace

ResFolderEntries Res_GroupByFolder(const std::vector<ResourceEntry>& entries) {
    ResFolderEntries folders;
    for (const ResourceEntry& entry : entries) {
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
    for (int folder = 0; folder < static_cast<int>(folders.size()); ++folder) {
        for (const ResourceEntry* entry : folders[folder]) {
            PrintEntry(printer, folder, *entry);
        }
    }
    printer.CloseElement();
    return printer.Take();
}

bool Res_WriteFile(const std::wstring& path, const ResFolderEntries& folders, FileError* error) {
    return XmlDocument::SavePrinted(path, kNewEncoding, "", Res_Print(folders), error);
}

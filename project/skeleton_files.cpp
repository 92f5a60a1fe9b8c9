/*
 * Builds the text of new designer files in memory; nothing is written to disk here. Small helpers
 * print the parts the documents share into an XmlPrinter, and each document function opens its
 * elements, closes them in turn and takes the finished string. Skeleton_ProjectFiles pairs four
 * such documents with their paths, include header and failure message, while Skeleton_NewFile
 * returns a single document chosen by kind.
 */
#include "project/skeleton_files.h"

#include "project/include_header.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"
#include "xmldoc/xml_printer.h"

namespace {

constexpr const char* kWindowValue = "Quillo界面库 - 我的窗口名";

void Start(XmlPrinter& printer, const char* comment) {
    printer.Declaration(kNewDeclaration);
    printer.Comment(comment);
}

void SizeAttributes(XmlPrinter& printer) {
    printer.Attribute("left", 0);
    printer.Attribute("top", 0);
    printer.Attribute("width", 300);
    printer.Attribute("height", 200);
}

// Leaves the root element open so that the caller can add children; the caller must close it.
void WindowRoot(XmlPrinter& printer, const char* root) {
    printer.OpenElement(root);
    SizeAttributes(printer);
    printer.Attribute("value", kWindowValue);
}

void PathElement(XmlPrinter& printer, const char* name, const std::wstring& path) {
    printer.OpenElement(name);
    printer.Attribute("path", Text_ToUtf8(path));
    printer.CloseElement();
}

// The references are relative to the layout's own folder: a style named main.xml is written as
// .\main.xml. The style file refers to the resource file in the same way.
std::string ProjectLayout(const ProjectNames& names) {
    XmlPrinter printer;
    Start(printer, "Quillo界面库-布局文件");
    WindowRoot(printer, "window");
    printer.OpenElement("reference");
    PathElement(printer, "style", L".\\" + names.style);
    PathElement(printer, "resources", L".\\" + names.resource);
    printer.CloseElement();
    printer.CloseElement();
    return printer.Take();
}

std::string ProjectStyle(const ProjectNames& names) {
    XmlPrinter printer;
    Start(printer, "Quillo界面库-样式文件");
    printer.OpenElement("style");
    printer.OpenElement("reference");
    PathElement(printer, "resources", L".\\" + names.resource);
    printer.CloseElement();
    printer.CloseElement();
    return printer.Take();
}

std::string EmptyRoot(const char* comment, const char* root) {
    XmlPrinter printer;
    Start(printer, comment);
    printer.OpenElement(root);
    printer.CloseElement();
    return printer.Take();
}

std::string ProjectFile(const ProjectNames& names) {
    XmlPrinter printer;
    Start(printer, "Quillo界面库-项目配置文件");
    printer.OpenElement("project");
    printer.Attribute("name", Text_ToUtf8(names.project));
    for (const auto& [list, path] : {std::pair{"layoutFiles", &names.layout},
                                     {"styleFiles", &names.style},
                                     {"resourceFiles", &names.resource}}) {
        printer.OpenElement(list);
        PathElement(printer, "param", *path);
        printer.CloseElement();
    }
    printer.CloseElement();
    return printer.Take();
}

}  // namespace

std::vector<SkeletonFile> Skeleton_ProjectFiles(const std::wstring& folder,
                                                const ProjectNames& names) {
    const std::wstring dir = folder + L"/";
    // The layout is linked to its style and resource file from the start.
    const auto includes = Include_Merge(L"", folder, {dir + names.style, dir + names.resource});
    // When the merge gives no result the header stays empty and the layout file is still produced.
    const std::wstring header = includes ? Include_Text(*includes) : L"";
    return {
        {dir + names.layout, Text_ToUtf8(header), ProjectLayout(names), L"创建布局文件失败."},
        {dir + names.style, "", ProjectStyle(names), L"创建样式文件失败."},
        {dir + names.resource, "", EmptyRoot("Quillo界面库-资源文件", "resources"),
         L"创建资源文件失败."},
        {dir + names.project + L".qlproj", "", ProjectFile(names), L"创建项目配置文件失败."},
    };
}

std::string Skeleton_NewFile(int kind, const std::string& pageKind) {
    // Indexed by the kind itself, so the order must follow the first three values of NewFileKind:
    // NEW_FILE_FRAME_WINDOW is 2 and gives frameWindow.
    static const char* const kWindowRoots[] = {"window", "modalWindow", "frameWindow"};
    switch (kind) {
        case NEW_FILE_WINDOW:
        case NEW_FILE_MODAL_WINDOW:
        case NEW_FILE_FRAME_WINDOW: {
            XmlPrinter printer;
            Start(printer, "Quillo界面库-布局窗口文件");
            WindowRoot(printer, kWindowRoots[kind]);
            printer.CloseElement();
            return printer.Take();
        }
        case NEW_FILE_PAGE: {
            XmlPrinter printer;
            Start(printer, "Quillo界面库-布局页文件");
            printer.OpenElement("page");
            // The page kind serves as element name and as eleType, so it must be a valid XML name;
            // the other kinds of file ignore it.
            printer.OpenElement(pageKind);
            printer.Attribute("eleType", pageKind);
            SizeAttributes(printer);
            printer.CloseElement();
            printer.CloseElement();
            return printer.Take();
        }
        case NEW_FILE_STYLE:
            return EmptyRoot("Quillo界面库-样式文件", "style");
        // NEW_FILE_RESOURCE and any number outside the enum end up here.
        default:
            return EmptyRoot("Quillo界面库-资源文件", "resources");
    }
}

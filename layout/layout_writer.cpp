#include "layout/layout_writer.h"

#include "layout/layout_format.h"
#include "project/include_header.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"
#include "xmldoc/xml_printer.h"

namespace {

// Prints the layout straight from the design objects: a layout of thousands
// of elements saved through a built document spent most of its time building
// and freeing that document.
class LayoutWriter {
  public:
    explicit LayoutWriter(const LayoutSource& source) : source_(source) {}

    WriteResult Write() {
        const bool isPage = source_.layoutKind == kLayoutPage;
        if ((isPage ? !source_.page : !source_.window) || !source_.tree) {
            return {};
        }
        printer_.Declaration(kNewDeclaration);
        printer_.Comment(isPage ? kPageComment : kWindowComment);
        if (!(isPage ? WritePage() : WriteWindow())) {
            return {};
        }
        // The file's own header tells which include lines to keep, also when
        // the layout is written elsewhere (a recovery copy).
        const std::wstring& file = isPage ? source_.page->file : source_.window->file;
        const std::wstring& target = source_.targetFile.empty() ? file : source_.targetFile;
        const auto paths =
            Include_Merge(PreviousHeader(file), source_.projectDir, source_.includes);
        if (!paths) {
            return {false, L"转换路径错误", {}};
        }
        WriteResult result;
        result.ok =
            XmlDocument::SavePrinted(target, kNewEncoding, Text_ToUtf8(Include_Text(*paths)),
                                     printer_.Take(), &result.error);
        return result;
    }

    std::string Subtree(int item) {
        CQObject* object = source_.tree->ObjectOf(item);
        if (!object || !OpenObject(*object) || !WriteChildren(item)) {
            return {};
        }
        printer_.CloseElement();
        return printer_.Take();
    }

  private:
    // The header the file has now: the lines it names that the project does
    // not list are kept. Read at each save, since renames rewrite headers.
    static std::wstring PreviousHeader(const std::wstring& target) {
        XmlDocument previous;
        return previous.LoadFile(target) ? Text_FromUtf8(previous.Header()) : std::wstring();
    }

    bool WritePage() {
        printer_.OpenElement(kPageRootName);
        Format_WriteKeptAttrs(printer_, source_.page->pageElementAttrs);
        if (!OpenObject(*source_.page, true)) {
            return false;
        }
        if (!WriteChildren(source_.clientRootItem)) {
            return false;
        }
        printer_.CloseElement();
        CloseRoot();
        return true;
    }

    bool WriteWindow() {
        const char* name = Format_WindowRootName(source_.layoutKind);
        if (!name) {
            return false;
        }
        printer_.OpenElement(name);
        Format_WriteAttrs(printer_, Format_WindowAttrs(), *source_.window);
        Format_WriteKeptAttrs(printer_, source_.window->keptAttrs);
        for (const auto& [partName, item] : {std::pair{kNCClientName, source_.ncRootItem},
                                             {kClientName, source_.clientRootItem}}) {
            printer_.OpenElement(partName);
            if (!WriteChildren(item)) {
                return false;
            }
            printer_.CloseElement();
        }
        CloseRoot();
        return true;
    }

    // The root ends with "reference", as read or empty.
    void CloseRoot() {
        if (source_.reference) {
            XmlPrinter_PrintNode(*source_.reference, printer_);
        } else {
            printer_.OpenElement(kReferenceName);
            printer_.CloseElement();
        }
        printer_.CloseElement();
    }

    // Each child item's object, with that item's children inside it; an item
    // without an object writes its children in its place.
    bool WriteChildren(int item) {
        const LayoutTree& tree = *source_.tree;
        for (int child = tree.FirstChild(item); child > 0; child = tree.NextSibling(child)) {
            CQObject* object = tree.ObjectOf(child);
            if (object && !OpenObject(*object)) {
                return false;
            }
            if (!WriteChildren(child)) {
                return false;
            }
            if (object) {
                printer_.CloseElement();
            }
        }
        return true;
    }

    // Opens the object's element with its attributes (a page's root with
    // "eleType" after its own); false for a kind without a name.
    bool OpenObject(CQObject& object, bool pageRoot = false) {
        const ElementKind* kind = Kind_Find(object.kind);
        if (!kind || !*kind->xmlName) {
            return false;
        }
        printer_.OpenElement(Text_ToUtf8(kind->xmlName));
        if (kind->code != KIND_PANE_GROUP) {
            Format_WriteAttrs(printer_, Format_CommonAttrs(), object);
        }
        Format_WriteAttrs(printer_, Format_RecordAttrs(kind->record), object);
        if (pageRoot) {
            printer_.Attribute(kEleTypeName, "element");
        }
        Format_WriteKeptAttrs(printer_, object.keptAttrs);
        return true;
    }

    const LayoutSource& source_;
    XmlPrinter printer_;
};

}  // namespace

WriteResult Layout_Write(const LayoutSource& source) {
    return LayoutWriter(source).Write();
}

std::string Layout_WriteSubtree(const LayoutTree& tree, int item) {
    LayoutSource source;
    source.tree = &tree;
    return LayoutWriter(source).Subtree(item);
}

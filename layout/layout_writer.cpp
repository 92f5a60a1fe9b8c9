#include "layout/layout_writer.h"

#include "layout/layout_format.h"
#include "project/path_util.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

namespace {

using tinyxml2::XMLElement;

class LayoutWriter {
  public:
    explicit LayoutWriter(const LayoutSource& source) : source_(source) {}

    WriteResult Write() {
        const bool isPage = source_.layoutKind == kLayoutPage;
        if ((isPage ? !source_.page : !source_.window) || !source_.tree) {
            return {};
        }
        doc_.NewDeclaration();
        tinyxml2::XMLDocument& xml = doc_.Doc();
        xml.InsertEndChild(xml.NewComment(isPage ? kPageComment : kWindowComment));
        XMLElement* root = isPage ? WritePage() : WriteWindow();
        if (!root) {
            return {};
        }
        root->InsertNewChildElement(kReferenceName);
        for (const std::wstring& file : source_.includes) {
            const std::wstring relative = Path_Relate(source_.projectDir, file);
            if (relative.empty()) {
                return {false, L"转换路径错误"};
            }
            doc_.AppendHeader(L"#include \"" + relative + L"\"");
        }
        const std::wstring& target = isPage ? source_.page->file : source_.window->file;
        return {doc_.SaveFile(target), L""};
    }

  private:
    XMLElement* WritePage() {
        tinyxml2::XMLDocument& xml = doc_.Doc();
        XMLElement* root = xml.NewElement(kPageRootName);
        xml.InsertEndChild(root);
        XMLElement* pageRoot = WriteObject(*root, *source_.page);
        if (!pageRoot) {
            return nullptr;
        }
        pageRoot->SetAttribute(kEleTypeName, "element");
        return WriteChildren(*pageRoot, source_.clientRootItem) ? root : nullptr;
    }

    XMLElement* WriteWindow() {
        tinyxml2::XMLDocument& xml = doc_.Doc();
        const char* name = Format_WindowRootName(source_.layoutKind);
        if (!name) {
            return nullptr;
        }
        XMLElement* root = xml.NewElement(name);
        xml.InsertEndChild(root);
        Format_WriteAttrs(*root, Format_WindowAttrs(), *source_.window);
        XMLElement* nc = root->InsertNewChildElement(kNCClientName);
        XMLElement* client = root->InsertNewChildElement(kClientName);
        if (!WriteChildren(*nc, source_.ncRootItem) ||
            !WriteChildren(*client, source_.clientRootItem)) {
            return nullptr;
        }
        return root;
    }

    bool WriteChildren(XMLElement& into, int item) {
        const LayoutTree& tree = *source_.tree;
        for (int child = tree.FirstChild(item); child > 0; child = tree.NextSibling(child)) {
            XMLElement* parent = &into;
            if (CQObject* object = tree.ObjectOf(child)) {
                parent = WriteObject(into, *object);
                if (!parent) {
                    return false;
                }
            }
            if (!WriteChildren(*parent, child)) {
                return false;
            }
        }
        return true;
    }

    XMLElement* WriteObject(XMLElement& into, CQObject& object) {
        const ElementKind* kind = Kind_Find(object.kind);
        if (!kind || !*kind->xmlName) {
            return nullptr;
        }
        XMLElement* element = into.InsertNewChildElement(Text_ToUtf8(kind->xmlName).c_str());
        if (kind->code != KIND_PANE_GROUP) {
            Format_WriteAttrs(*element, Format_CommonAttrs(), object);
        }
        Format_WriteAttrs(*element, Format_RecordAttrs(kind->record), object);
        return element;
    }

    const LayoutSource& source_;
    XmlDocument doc_;
};

}  // namespace

WriteResult Layout_Write(const LayoutSource& source) {
    return LayoutWriter(source).Write();
}

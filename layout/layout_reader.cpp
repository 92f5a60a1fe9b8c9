/*
 * Builds the objects of a layout on the canvas from its XML. Read loads the file, takes the layout
 * kind from the root name, fills the style index and makes the window or page; ReadChildren and
 * ReadChild then recurse through the elements. An object is attached before its children are read,
 * since they need its element and tree row as parents. Results, the error text and its line go
 * into the caller's OpenedLayout, and the first failure ends the recursion by returning false.
 * Layout_Read then removes what was built, while Layout_ReadPiece adds to a layout that is already
 * open.
 */
#include "layout/layout_reader.h"

#include "layout/id_style_index.h"
#include "layout/layout_format.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <algorithm>
#include <cstring>

namespace {

using tinyxml2::XMLElement;

bool NameIs(const XMLElement& element, const char* name) {
    return std::strcmp(element.Name(), name) == 0;
}

// Holds references to the canvas and the result, so both must outlive it. headerLines_ and styles_
// are filled by Read and stay zero and empty when a piece is read.
class LayoutReader {
  public:
    LayoutReader(LayoutCanvas& canvas, OpenedLayout& out) : canvas_(canvas), out_(out) {}

    bool Read(const std::wstring& file, const std::vector<std::wstring>& styleFiles) {
        XmlDocument doc;
        if (!doc.LoadFile(file, &out_.error)) {
            return false;
        }
        // Lines of the include header come before the document's own.
        headerLines_ = static_cast<int>(std::count(doc.Header().begin(), doc.Header().end(), '\n'));
        const XMLElement* root = doc.Doc().RootElement();
        if (!root) {
            out_.error = L"the file holds no root element";
            return false;
        }
        out_.layoutKind = Format_LayoutKindOfRoot(root->Name());
        if (out_.layoutKind < 0) {
            return Fail(*root, L"unknown root element");
        }
        // Must come before the elements are read, because each look-up happens while its object is
        // built.
        styles_.Load(styleFiles);
        if (!(out_.layoutKind == kLayoutPage ? ReadPage(*root, file) : ReadWindow(*root, file))) {
            return false;
        }
        QEle_ShowEle(RootElement(), true);
        return true;
    }

    // Takes away what a failed read built: elements (and with them their
    // objects and rows), pane groups and root rows.
    void Discard() {
        out_.window.reset();
        if (out_.page) {
            QEle_Destroy(out_.page->element);
            out_.page = nullptr;
        }
        // Pane groups have no element to go with, so their objects are freed here.
        out_.paneGroups.clear();
        for (int* item : {&out_.ncRootItem, &out_.clientRootItem}) {
            if (*item > 0) {
                canvas_.DeleteTreeItem(*item);
            }
            *item = -1;
        }
    }

    bool ReadPiece(const std::string& xml, const LayoutPiecePlace& place) {
        tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
        if (doc.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS || !doc.RootElement()) {
            return false;
        }
        return ReadChild(*doc.RootElement(), place.parent, place.treeParent, place.client);
    }

  private:
    int LineOf(const XMLElement& xml) const { return headerLines_ + xml.GetLineNum(); }

    // Returns false in every case so that callers can end with `return Fail(...)`. The element
    // name is appended in quotes: an element foo gives unknown element "foo".
    bool Fail(const XMLElement& xml, const std::wstring& why) {
        out_.error = why + L" \"" + Text_FromUtf8(xml.Name()) + L"\"";
        out_.errorLine = LineOf(xml);
        return false;
    }

    HELE RootElement() const {
        return out_.window ? out_.window->ncClient.element : out_.page->element;
    }

    // The root stays hidden while its elements are built and is shown once at
    // the end: every element shown inside a visible parent makes Qt queue a
    // layout request, and each queuing scans the whole queue.
    bool ReadWindow(const XMLElement& root, const std::wstring& file) {
        // Stored in the result before the children are read, so that Discard finds it after a
        // failure and ReadChild can reach its parts.
        out_.window = std::make_unique<CQWindow>(out_.layoutKind);
        CQWindow& window = *out_.window;
        Format_ReadAttrs(root, Format_WindowAttrs(), window);
        Format_KeepUnknownAttrs(root, {Format_WindowAttrs()}, window.keptAttrs);
        KeepReference(root);
        // The table fills the saved fields and the title. The working fields get their values here
        // and would otherwise keep those of the constructor.
        window.caption = window.title;
        window.width = window.savedWidth;
        window.height = window.savedHeight;
        window.borders = window.savedBorders;
        window.captionHeight = window.savedCaptionHeight;
        window.file = file;
        // The rows and the parts must exist before the children are read, since ReadChild sends
        // the contents of NCClient and client to them.
        out_.ncRootItem = canvas_.InsertRootItem(L"非客户区");
        out_.clientRootItem = canvas_.InsertRootItem(L"客户区");
        window.BuildParts(canvas_.CanvasView());
        QEle_ShowEle(window.ncClient.element, false);
        // Elements directly under the root count as client area; an NCClient or client child
        // switches to its own part in ReadChild.
        return ReadChildren(root, window.clientPart.element, out_.clientRootItem, 1);
    }

    bool ReadPage(const XMLElement& pageElement, const std::wstring& file) {
        const XMLElement* rootXml = pageElement.FirstChildElement();
        while (rootXml && NameIs(*rootXml, kReferenceName)) {
            rootXml = rootXml->NextSiblingElement();
        }
        const ElementKind* kind =
            rootXml ? Kind_FromXmlName(Text_FromUtf8(rootXml->Name())) : nullptr;
        // `kind` is null both without an element and with an unknown name. The first case is told
        // apart here, because there is then no root element to report.
        if (!rootXml) {
            return Fail(pageElement, L"no root element in");
        }
        if (!kind || !Format_IsPageRootKind(kind->code)) {
            return Fail(*rootXml, L"a page cannot have as its root");
        }
        auto owned = std::make_unique<CQPage>(kind->code);
        Format_ReadAttrs(*rootXml, Format_CommonAttrs(), static_cast<CQObject&>(*owned));
        // "eleType" is in no table, so it is named here to stay out of the kept attributes.
        KeepUnknownAttrs(*rootXml, *kind, *owned, kEleTypeName);
        // With no tables, every attribute of the page element itself counts as unknown and is
        // kept, apart from those of its root. The type is spelled out because an empty list gives
        // the compiler nothing to deduce it from.
        Format_KeepUnknownAttrs<CQObject>(pageElement, {}, owned->pageElementAttrs);
        KeepReference(pageElement);
        // The file's position is set aside because the page is attached at 10, 10 and `owned` is
        // moved away. A page saved at left 50 thus stands at 10 on the canvas while its `left` is
        // 50 again.
        const int left = owned->left;
        const int top = owned->top;
        AttachPlace place{0, canvas_.CanvasView(), 10, 10, owned->width, owned->height, 1};
        CQPage* page = static_cast<CQPage*>(Object_Attach(canvas_, std::move(owned), place));
        if (!page) {
            return Fail(*rootXml, L"cannot create");
        }
        out_.page = page;
        canvas_.ObjectRead(page, LineOf(*rootXml));
        QEle_ShowEle(page->element, false);
        page->left = left;
        page->top = top;
        page->file = file;
        // A page has no separate root row: its own row takes that place, also as the parent of
        // pane groups.
        out_.clientRootItem = page->treeItem;
        return ReadChildren(*rootXml, page->element, page->treeItem, 1);
    }

    bool ReadChildren(const XMLElement& xml, HELE parent, int treeParent, int client) {
        for (const XMLElement* child = xml.FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            if (!ReadChild(*child, parent, treeParent, client)) {
                return false;
            }
        }
        return true;
    }

    // Sends an element to the method for its kind. `parent` is the element to create in,
    // `treeParent` the relation-tree row to go under, and `client` is 1 in the client area and 0
    // outside it.
    bool ReadChild(const XMLElement& xml, HELE parent, int treeParent, int client) {
        if (NameIs(xml, kReferenceName)) {
            return true;
        }
        CQWindow* window = out_.window.get();
        const bool windowPart = NameIs(xml, kNCClientName) || NameIs(xml, kClientName);
        // `window` is null for a page, so this test must come before the two branches that use it.
        if (windowPart && !window) {
            return Fail(xml, L"only a window has");
        }
        if (NameIs(xml, kNCClientName)) {
            return ReadChildren(xml, window->ncClient.element, out_.ncRootItem, 0);
        }
        if (NameIs(xml, kClientName)) {
            return ReadChildren(xml, window->clientPart.element, out_.clientRootItem, 1);
        }
        const ElementKind* kind = Kind_FromXmlName(Text_FromUtf8(xml.Name()));
        if (!kind) {
            return Fail(xml, L"unknown element");
        }
        switch (kind->code) {
            case KIND_PROPERTYPAGE_LABEL:
                return ReadLabel(xml, parent, treeParent, client);
            case KIND_PANE_GROUP:
                return ReadPaneGroup(xml, parent, client);
            default:
                return ReadElement(xml, *kind, parent, treeParent, client);
        }
    }

    bool ReadElement(const XMLElement& xml, const ElementKind& kind, HELE parent, int treeParent,
                     int client) {
        auto owned = std::make_unique<CQEleObject>(kind.code);
        Format_ReadAttrs(xml, Format_CommonAttrs(), static_cast<CQObject&>(*owned));
        Format_ReadAttrs(xml, Format_RecordAttrs(kind.record), static_cast<CQObject&>(*owned));
        KeepUnknownAttrs(xml, kind, *owned);
        if (kind.code != KIND_PROPERTYPAGE && kind.code != KIND_PANE) {
            LookUpIdStyle(*owned);
        }
        AttachPlace place{treeParent,   parent,        owned->left, owned->top,
                          owned->width, owned->height, client};
        CQObject* object = Object_Attach(canvas_, std::move(owned), place);
        if (!object) {
            return Fail(xml, L"cannot create");
        }
        canvas_.ObjectRead(object, LineOf(xml));
        // These settings go to the live element, so they have to wait until the object is
        // attached.
        if (const auto* page = object->As<PropertyPageRecord>()) {
            QPPage_SetLabelHeight(object->element, page->labelHeight);
            QPPage_SetLabelSpacing(object->element, page->labelSpacing);
            QPPage_EnableScrollButton(object->element, page->scrollButton != 0);
        }
        CQWindow* window = out_.window.get();
        // Only bars placed directly in the non-client part become the window's own; a toolbar
        // inside another element does not. With several of one kind the last one read stays.
        if (window && client == 0 && parent == window->ncClient.element) {
            if (kind.code == KIND_MENUBAR) {
                window->menuBar = object->element;
                window->menuBarObject = object;
            } else if (kind.code == KIND_TOOLBAR) {
                window->toolBar = object->element;
                window->toolBarObject = object;
            }
        }
        return ReadChildren(xml, object->element, object->treeItem, client);
    }

    // A pane group has no element: its panes go into the group's parent element.
    bool ReadPaneGroup(const XMLElement& xml, HELE parent, int client) {
        auto group = std::make_unique<CQObject>(KIND_PANE_GROUP);
        group->client = client;
        Format_ReadAttrs(xml, Format_RecordAttrs(KindRecord::PaneGroup), *group);
        Format_KeepUnknownAttrs(xml, {Format_RecordAttrs(KindRecord::PaneGroup)}, group->keptAttrs);
        // The group's row goes under the client root row whatever the group's parent is. The
        // canvas gets the plain address, which stays good because the vector takes over the
        // unique_ptr and does not move the object.
        group->treeItem = canvas_.InsertTreeItem(out_.clientRootItem, group.get());
        canvas_.ObjectRead(group.get(), LineOf(xml));
        // Copied first, as `group` is null after the move.
        const int groupItem = group->treeItem;
        out_.paneGroups.push_back(std::move(group));
        return ReadChildren(xml, parent, groupItem, client);
    }

    // Builds two objects, the label and the page bound to it, both inside the property page's
    // element; in the tree the page stands under the label.
    bool ReadLabel(const XMLElement& xml, HELE propertyPage, int treeParent, int client) {
        if (QL_GetObjectType(propertyPage) != QOBJ_PROPERTYPAGE) {
            return Fail(xml, L"outside a property page:");
        }
        auto owned = std::make_unique<CQEleObject>(KIND_PROPERTYPAGE_LABEL);
        // Labels do not read the common table, so the ID is taken here; kNoId stands for a missing
        // one, not for an empty one.
        owned->id = xml.Attribute("id") ? Format_Text(xml, "id") : kNoId;
        Format_ReadAttrs(xml, Format_RecordAttrs(KindRecord::Label),
                         static_cast<CQObject&>(*owned));
        KeepUnknownAttrs(xml, *Kind_Find(KIND_PROPERTYPAGE_LABEL), *owned);
        LookUpIdStyle(*owned);
        CQObject* label = Object_Attach(canvas_, std::move(owned),
                                        AttachPlace{treeParent, propertyPage, 0, 0, 0, 0, client});
        if (!label) {
            return Fail(xml, L"cannot create");
        }
        canvas_.ObjectRead(label, LineOf(xml));
        // The index is asked for after the label is attached, and the width and binding calls
        // address the label by it.
        const int index = QPPage_GetLabelIndex(propertyPage, label->element);
        if (const int width = label->As<LabelRecord>()->labelWidth; width > 0) {
            QPPage_SetLabelWidth(propertyPage, index, width);
        }
        const XMLElement* pageXml = xml.FirstChildElement();
        const ElementKind* kind =
            pageXml ? Kind_FromXmlName(Text_FromUtf8(pageXml->Name())) : nullptr;
        if (!pageXml) {
            return Fail(xml, L"no page in");
        }
        if (!kind || !Format_IsLabelPageKind(kind->code)) {
            return Fail(*pageXml, L"a property page label cannot hold");
        }
        auto pageOwned = std::make_unique<CQEleObject>(kind->code);
        pageOwned->id = pageXml->Attribute("id") ? Format_Text(*pageXml, "id") : kNoId;
        KeepUnknownAttrs(*pageXml, *kind, *pageOwned);
        const int size = kind->code == KIND_ELEMENT || kind->code == KIND_PICTURE ? 100 : 10;
        CQObject* page =
            Object_Attach(canvas_, std::move(pageOwned),
                          AttachPlace{label->treeItem, propertyPage, 0, 0, size, size, client});
        if (!page) {
            return Fail(*pageXml, L"cannot create");
        }
        canvas_.ObjectRead(page, LineOf(*pageXml));
        QPPage_SetBindEle(propertyPage, index, page->element);
        return ReadChildren(*pageXml, page->element, page->treeItem, client);
    }

    // What the tables of the element's kind do not know stays on the object.
    static void KeepUnknownAttrs(const XMLElement& xml, const ElementKind& kind, CQObject& object,
                                 const char* alsoKnown = nullptr) {
        Format_KeepUnknownAttrs(xml, {Format_CommonAttrs(), Format_RecordAttrs(kind.record)},
                                object.keptAttrs, alsoKnown);
    }

    // Every "reference" of the root goes into one, kept whole.
    void KeepReference(const XMLElement& root) {
        for (const XMLElement* reference = root.FirstChildElement(kReferenceName); reference;
             reference = reference->NextSiblingElement(kReferenceName)) {
            // The first reference is cloned with its attributes but no children; later ones add
            // only their children. References with 2 and 3 children become one with 5.
            if (!out_.reference) {
                out_.reference = std::make_unique<tinyxml2::XMLDocument>();
                out_.reference->InsertEndChild(reference->ShallowClone(out_.reference.get()));
            }
            XMLElement* kept = out_.reference->RootElement();
            for (const tinyxml2::XMLNode* child = reference->FirstChild(); child;
                 child = child->NextSibling()) {
                // Nodes must be cloned into the target document, as tinyxml2 does not insert nodes
                // of another document. The copy also outlives the document being read.
                kept->InsertEndChild(child->DeepClone(out_.reference.get()));
            }
        }
    }

    void LookUpIdStyle(CQObject& object) {
        const ElementKind* kind = Kind_Find(object.kind);
        IdStyleIndex::Match match = styles_.Find(object.id, kind ? kind->name : L"");
        if (match.count == 0) {
            return;
        }
        object.idStyle = std::move(match.name);
        // The name is that of the last match. Each further match brings one message: 3 matches
        // show 2, a single match none.
        for (int extra = 1; extra < match.count; ++extra) {
            QMessageBox(nullptr, object.id + L"元素可能被指定多次", L"提示");
        }
    }

    LayoutCanvas& canvas_;
    OpenedLayout& out_;
    int headerLines_ = 0;
    IdStyleIndex styles_;
};

}  // namespace

bool Layout_Read(LayoutCanvas& canvas, const std::wstring& file,
                 const std::vector<std::wstring>& styleFiles, OpenedLayout& out) {
    LayoutReader reader(canvas, out);
    if (reader.Read(file, styleFiles)) {
        return true;
    }
    // The error text, its line and the layout kind stay in `out`; Discard clears only what was
    // built.
    reader.Discard();
    return false;
}

bool Layout_ReadPiece(LayoutCanvas& canvas, const std::string& xml, const LayoutPiecePlace& place,
                      OpenedLayout& open) {
    // No Discard on failure: `open` holds the whole open layout, and Discard would take that away
    // as well.
    return LayoutReader(canvas, open).ReadPiece(xml, place);
}

/*
 * Drives a whole designer through simulated mouse and keyboard input and reads the results back
 * from its views. OpenLayout comes first, because it starts the designer and sets the project
 * folder that SavedFile reads from. Objects are found through the relation tree, and the input
 * helpers run the event loop so that a test sees the effects as soon as they return.
 */
#include "tests/properties/editing_fixture.h"

#include "tests/project/test_files.h"

std::string EditingWindowXml(const std::string& root) {
    return "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
           "<" +
           root +
           " width=\"400\" height=\"300\">\n"
           "<client>"
           "<groupBox id=\"g\" left=\"10\" top=\"10\" width=\"200\" height=\"150\" value=\"box\">"
           "<button id=\"a\" left=\"10\" top=\"20\" width=\"60\" height=\"25\" value=\"A\" />"
           "<button id=\"b\" left=\"100\" top=\"80\" width=\"60\" height=\"25\" value=\"B\" />"
           "</groupBox>"
           "<list id=\"lst\" left=\"220\" top=\"10\" width=\"100\" height=\"100\" />"
           "<propertyPage id=\"pp\" left=\"220\" top=\"120\" width=\"150\" height=\"100\">"
           "<propertyPageLabel id=\"lab\" value=\"one\"><element id=\"pg\" /></propertyPageLabel>"
           "</propertyPage>"
           "</client>\n"
           "</" +
           root + ">\n";
}

std::string EditingWindowXmlWith(const std::string& extra) {
    std::string xml = EditingWindowXml();
    // Inserting before the closing tag makes `extra` the last children of the client area, behind
    // the property page.
    xml.insert(xml.find("</client>"), extra);
    return xml;
}

void EditingFixture::OpenLayout(const std::string& layoutXml,
                                const std::vector<ProjectFile>& styles) {
    // The project is on disk before the designer starts. A failed assertion below leaves only this
    // function, not the test that called it.
    projectDir_ = WriteOpenProject({{"w.xml", layoutXml}}, styles);
    StartDesigner();
    DoubleClickFile(L"w.xml");
    ASSERT_TRUE(Designer().Window() || Designer().Page()) << "the layout did not open";
}

// Walks the tree depth first with a stack. The sibling is pushed before the child, so the child is
// popped first and a row's whole subtree comes before its next sibling.
CQObject* EditingFixture::FindRow(const std::function<bool(CQObject*)>& found) {
    HELE tree = Main().RelationView().Tree();
    std::vector<int> pending{QTree_GetFirstItem(tree)};
    while (!pending.empty()) {
        const int item = pending.back();
        pending.pop_back();
        // Missing siblings and children are pushed unchecked and dropped here.
        if (item <= 0) {
            continue;
        }
        auto* object = static_cast<CQObject*>(QTree_GetItemData(tree, item));
        // The object can be null, so `found` has to test it before use, as Object does.
        if (found(object)) {
            return object;
        }
        pending.push_back(QTree_GetNextSiblingItem(tree, item));
        pending.push_back(QTree_GetChildItem(tree, item));
    }
    return nullptr;
}

CQObject* EditingFixture::Object(const std::wstring& id) {
    // IDs need not be unique: after a paste two buttons can both be "@ID_NO", and the first in
    // tree order is returned.
    CQObject* object = FindRow([&id](CQObject* row) { return row && row->id == id; });
    if (!object) {
        ADD_FAILURE() << "no object with that ID";
    }
    return object;
}

void EditingFixture::ClickBox(const RowBox& box) {
    QPane_Show(Pane(PANE_RELATIONS));
    QL_ProcessEvents();
    QTest_ClickTreeItemBox(Main().RelationView().Tree(), box.item, box.index);
    QL_ProcessEvents();
}

bool EditingFixture::IsChecked(const RowBox& box) {
    return QTree_GetItemCheck(Main().RelationView().Tree(), box.item, box.index);
}

RECT EditingFixture::RectOf(const CQObject* object) {
    RECT r;
    QEle_GetRect(object->element, &r);
    return r;
}

std::wstring EditingFixture::GridValue(PageRow row) {
    const int item = Main().PropertyView().ItemOf(row);
    // The marker keeps a missing row apart from a row that is shown empty, as happens when the
    // selected elements differ.
    return item > 0 ? QPGrid_GetItemValue(Grid(), item) : L"<no row>";
}

void EditingFixture::EditGrid(PageRow row, const std::wstring& value) {
    const int item = Main().PropertyView().ItemOf(row);
    ASSERT_GT(item, 0) << "the page has no such row";
    QTest_EditGridItem(Grid(), item, value);
    QL_ProcessEvents();
}

void EditingFixture::Click(HELE ele, POINT pt, bool alt) {
    // Alt is set both as key state and as a click modifier, and stays down until the events are
    // processed, so code reading either one sees it held.
    QTest_SetKeyDown(QVK_MENU, alt);
    QTest_Click(ele, pt, alt ? QTEST_ALT : 0);
    QL_ProcessEvents();
    QTest_SetKeyDown(QVK_MENU, false);
}

namespace {

POINT Origin(HELE ele) {
    POINT pt{0, 0};
    QEle_PointToNCWnd(ele, &pt);
    return pt;
}

}  // namespace

// The element may move under the pointer during the drag, so each point is corrected by how far
// its origin has shifted since the press. Dragging from x 5 to 35 gives steps at 11, 17, 23, 29
// and 35; if the element has already moved 6 right, the step at 17 is sent as 11.
void EditingFixture::DragElement(HELE ele, POINT from, POINT to, unsigned modifiers) {
    const POINT start = Origin(ele);
    auto at = [&](POINT pointer) {
        const POINT now = Origin(ele);
        return POINT{pointer.x - (now.x - start.x), pointer.y - (now.y - start.y)};
    };
    QTest_MousePress(ele, from, modifiers);
    constexpr int kSteps = 5;
    for (int i = 1; i <= kSteps; ++i) {
        // Multiplying before dividing makes the last step land exactly on `to`, whatever the
        // earlier ones round to.
        QTest_MouseMove(
            ele, at({from.x + (to.x - from.x) * i / kSteps, from.y + (to.y - from.y) * i / kSteps}),
            modifiers);
    }
    QTest_MouseRelease(ele, at(to), modifiers);
    QL_ProcessEvents();
}

void EditingFixture::ClickTreeRow(const CQObject* object) {
    QPane_Show(Pane(PANE_RELATIONS));
    QL_ProcessEvents();
    QTest_ClickTreeItem(Main().RelationView().Tree(), object->treeItem);
    QL_ProcessEvents();
}

void EditingFixture::Arm(int kind) {
    const ElementKind* entry = Kind_Find(kind);
    ASSERT_TRUE(entry && entry->toolboxRow >= 0);
    QTest_ClickListBoxRow(Main().ToolBoxView().ListBox(), entry->toolboxRow);
    QL_ProcessEvents();
    // Confirms that the click took effect. Placing an element sets the tool back to 0, so a test
    // arms again for each one it places.
    ASSERT_EQ(Main().ToolKind(), kind);
}

void EditingFixture::Key(int vk, bool ctrl, bool shift) {
    ActivatePane(PANE_LAYOUT);
    // Where a click on the canvas puts the focus.
    QEle_SetFocus(Designer().Canvas());
    // The modifier keys are released only after the events have run, so they do not leak into the
    // next input.
    QTest_SetKeyDown(QVK_CONTROL, ctrl);
    QTest_SetKeyDown(QVK_SHIFT, shift);
    QTest_KeyClick(Main().Window(), vk, (ctrl ? QMK_CONTROL : 0u) | (shift ? QMK_SHIFT : 0u));
    QL_ProcessEvents();
    QTest_SetKeyDown(QVK_CONTROL, false);
    QTest_SetKeyDown(QVK_SHIFT, false);
}

std::string EditingFixture::SavedFile() {
    // Decoded to UTF-8 with LF, so the result compares directly with string literals.
    return ReadGbFile((projectDir_ / "w.xml").wstring());
}

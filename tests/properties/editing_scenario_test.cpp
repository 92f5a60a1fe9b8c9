// One editing session from opening to saving, as a user works through it;
// the saved file must hold exactly the result.

#include "tests/properties/editing_fixture.h"

#include <cstdlib>

namespace {

class EditingScenario : public EditingFixture {
  protected:
    // Screenshots along the way, when a folder is given for them.
    void Shot(const char* name) {
        if (const char* dir = std::getenv("QUILLO_SCREENSHOT_DIR")) {
            QL_ProcessEvents();
            std::string path = std::string(dir) + "/" + name + ".png";
            QTest_GrabWindow(Main().Window(), std::wstring(path.begin(), path.end()));
        }
    }

    CQObject* Only() {
        return Selection().size() == 1 ? dynamic_cast<CQObject*>(Selection()[0]) : nullptr;
    }
};

TEST_F(EditingScenario, PlaceDragResizeTypeAlignNudgeCopyPasteDeleteSave) {
    OpenLayout(EditingWindowXml());
    HELE client = Window().clientPart.element;

    // Place a button from the toolbox in the client area.
    Click(client, {300, 240});
    Arm(KIND_BUTTON);
    Click(client, {20, 200});
    CQObject* placed = Object(L"@ID_NO");
    ASSERT_NE(placed, nullptr);
    ASSERT_EQ(placed->kind, KIND_BUTTON);
    EXPECT_EQ(Main().ToolKind(), 0);

    // Select it, drag it 30 pixels right, then make it larger by its
    // bottom-right handle.
    Click(placed->element, {5, 5});
    ASSERT_EQ(Only(), placed);
    Shot("1-placed");
    DragElement(placed->element, {5, 5}, {35, 5});
    EXPECT_EQ(placed->left, 50);
    // The dragged edges follow the pointer's way: 10 right, 5 down.
    DragElement(placed->element, {57, 22}, {67, 27});
    EXPECT_EQ(placed->width, 70);
    EXPECT_EQ(placed->height, 30);
    Shot("2-resized");

    // Type a new width.
    EditGrid(ROW_WIDTH, L"80");
    EXPECT_EQ(placed->width, 80);

    // Alt-click the list beside it and align both on the list's left edge.
    CQObject* list = Object(L"lst");
    Click(list->element, {5, 5}, true);
    ASSERT_EQ(Selection().size(), 2u);
    QTest_Click(Main().AlignView().Button(0), {5, 5});
    QL_ProcessEvents();
    EXPECT_EQ(placed->left, 220);
    Shot("3-aligned");

    // Nudge both one pixel right.
    Key(QVK_RIGHT);
    EXPECT_EQ(placed->left, 221);
    EXPECT_EQ(list->left, 221);

    // Copy and paste them: two new elements of default size at their places.
    Key(QVK_C, true);
    Key(QVK_V, true);
    ASSERT_EQ(Selection().size(), 2u);
    Shot("4-pasted");
    auto* pastedButton = dynamic_cast<CQObject*>(Selection()[0]);
    auto* pastedList = dynamic_cast<CQObject*>(Selection()[1]);
    ASSERT_TRUE(pastedButton && pastedList);
    EXPECT_EQ(pastedList->kind, KIND_LIST);

    // Delete the pasted list.
    Click(pastedList->element, {50, 50});
    ASSERT_EQ(Only(), pastedList);
    Key(QVK_DELETE);
    EXPECT_TRUE(Selection().empty());

    Key(QVK_S, true);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存布局文件成功"});
    EXPECT_EQ(
        SavedFile(),
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
        "<!--Quillo界面库-布局文件-->\n"
        "<window left=\"0\" top=\"0\" width=\"400\" height=\"300\">\n"
        "    <NCClient />\n"
        "    <client>\n"
        "        <groupBox id=\"g\" left=\"10\" top=\"10\" width=\"200\" height=\"150\" "
        "value=\"box\">\n"
        "            <button id=\"a\" left=\"10\" top=\"20\" width=\"60\" height=\"25\" "
        "value=\"A\" />\n"
        "            <button id=\"b\" left=\"100\" top=\"80\" width=\"60\" height=\"25\" "
        "value=\"B\" />\n"
        "        </groupBox>\n"
        "        <list id=\"lst\" left=\"221\" top=\"10\" width=\"100\" height=\"100\" />\n"
        "        <propertyPage id=\"pp\" left=\"220\" top=\"120\" width=\"150\" height=\"100\" "
        "labelHeight=\"25\" labelSpacing=\"1\">\n"
        "            <propertyPageLabel id=\"lab\" left=\"0\" top=\"0\" width=\"0\" height=\"0\" "
        "value=\"one\">\n"
        "                <element id=\"pg\" left=\"0\" top=\"0\" width=\"100\" height=\"100\" />\n"
        "            </propertyPageLabel>\n"
        "        </propertyPage>\n"
        "        <button id=\"@ID_NO\" left=\"221\" top=\"200\" width=\"80\" height=\"30\" "
        "value=\"button\" />\n"
        "        <button id=\"@ID_NO\" left=\"221\" top=\"200\" width=\"60\" height=\"25\" "
        "value=\"button\" />\n"
        "    </client>\n"
        "    <reference />\n"
        "</window>\n");
}

}  // namespace

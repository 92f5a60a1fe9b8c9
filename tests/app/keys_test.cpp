// Keys reach the canvas through the main window, and only from the panes
// that stand for the canvas.

#include "model/design_objects.h"
#include "tests/support/designer_fixture.h"

namespace {

constexpr const char* kWindowWithButton =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<!--Quillo界面库-布局文件-->\n"
    "<window left=\"0\" top=\"0\" width=\"300\" height=\"200\">\n"
    "    <NCClient />\n"
    "    <client>\n"
    "        <button id=\"ok\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" value=\"OK\" />\n"
    "    </client>\n"
    "    <reference />\n"
    "</window>\n";

class KeysTest : public DesignerFixture {
  protected:
    CQObject* OpenAndSelectButton() {
        WriteOpenProject({{"a.xml", kWindowWithButton}});
        StartDesigner();
        DoubleClickFile(L"a.xml");
        CQWindow* window = Main().DesignerView().Window();
        if (!window) {
            ADD_FAILURE() << "the layout did not open";
            return nullptr;
        }
        HELE element = QEle_GetChildByIndex(window->clientPart.element, 0);
        auto* button = static_cast<CQObject*>(QEle_GetUserData(element));
        QTest_Click(element, POINT{5, 5});
        QL_ProcessEvents();
        return button;
    }

    void PressRightIn(MainPane pane) {
        QPane_Show(Pane(pane));
        ActivatePane(pane);
        PressRight();
    }

    void PressRight() {
        QTest_KeyClick(Main().Window(), QVK_RIGHT);
        QL_ProcessEvents();
    }
};

TEST_F(KeysTest, ArrowMovesTheSelectionOnlyFromTheCanvasPanes) {
    CQObject* button = OpenAndSelectButton();
    ASSERT_NE(button, nullptr);
    for (MainPane pane : {PANE_FILES, PANE_LAYOUT_PROPERTIES, PANE_STYLE_PROPERTIES, PANE_HINT}) {
        PressRightIn(pane);
        EXPECT_EQ(button->left, 10) << "a key from pane " << pane << " reached the canvas";
    }
    PressRightIn(PANE_LAYOUT);
    EXPECT_EQ(button->left, 11);
    // Choosing the button's row makes the relation view the active pane.
    QPane_Show(Pane(PANE_RELATIONS));
    QTest_ClickTreeItem(Main().RelationView().Tree(), button->treeItem);
    PressRight();
    EXPECT_EQ(button->left, 12);
}

TEST_F(KeysTest, TheFileViewKeepsItsOwnKeys) {
    WriteOpenProject({{"a.xml", kWindowWithButton}});
    StartDesigner();
    HELE tree = Main().FileView().Tree();
    const int project = QTree_GetFirstItem(tree);
    QTest_ClickTreeItem(tree, project);
    QL_ProcessEvents();
    ASSERT_EQ(QTree_GetSelectItem(tree), project);
    QTest_KeyClick(Main().Window(), QVK_DOWN, 0, tree);
    QL_ProcessEvents();
    EXPECT_EQ(QTree_GetSelectItem(tree), QTree_GetChildItem(tree, project));
}

TEST_F(KeysTest, CtrlSSavesFromTheCanvasButNotFromTheFileView) {
    OpenAndSelectButton();
    QPane_Show(Pane(PANE_FILES));
    ActivatePane(PANE_FILES);
    QTest_KeyClick(Main().Window(), QVK_S, QMK_CONTROL);
    QL_ProcessEvents();
    EXPECT_TRUE(MessageTexts().empty());
    QPane_Show(Pane(PANE_LAYOUT));
    ActivatePane(PANE_LAYOUT);
    QTest_KeyClick(Main().Window(), QVK_S, QMK_CONTROL);
    QL_ProcessEvents();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存布局文件成功"});
}

}  // namespace

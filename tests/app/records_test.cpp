// Element records as a user's session makes and drops them: opening and
// closing layouts and selecting elements must not leave records behind.

#include "model/design_objects.h"
#include "tests/support/designer_fixture.h"

namespace {

// Clicks through a small layout and compares counts of element records, so a record left behind by
// a close or a page rebuild shows as a higher number. Both tests take their baseline after a first
// pass, since records made once and then kept would otherwise look like growth. The layout puts a
// button, an edit and a group box directly in the client area, in that order, and a check inside
// the group box.
constexpr const char* kLayout =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<!--Quillo界面库-布局文件-->\n"
    "<window left=\"0\" top=\"0\" width=\"400\" height=\"300\">\n"
    "    <NCClient />\n"
    "    <client>\n"
    "        <button id=\"ok\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" value=\"OK\" />\n"
    "        <edit id=\"name\" left=\"10\" top=\"50\" width=\"100\" height=\"22\" />\n"
    "        <groupBox id=\"g\" left=\"150\" top=\"10\" width=\"200\" height=\"150\" "
    "value=\"组\">\n"
    "            <check id=\"c\" left=\"10\" top=\"30\" width=\"80\" height=\"20\" value=\"选\" "
    "/>\n"
    "        </groupBox>\n"
    "    </client>\n"
    "    <reference />\n"
    "</window>\n";

class RecordsTest : public DesignerFixture {
  protected:
    // Opens a.xml, clicks every element of the client area twice (each click
    // rebuilds both property pages) and closes the layout.
    void OpenSelectClose() {
        DoubleClickFile(L"a.xml");
        CQWindow* window = Main().DesignerView().Window();
        // A failed ASSERT leaves this helper, not the test that called it.
        ASSERT_NE(window, nullptr);
        HELE client = window->clientPart.element;
        for (int round = 0; round < 2; ++round) {
            // Walks direct children, so the check nested in the group box gets no click of its
            // own.
            for (int i = 0; i < QEle_GetChildCount(client); ++i) {
                QTest_Click(QEle_GetChildByIndex(client, i), POINT{3, 3});
                QL_ProcessEvents();
            }
        }
        ClickToolButton(L"关闭(&F4)");
        ASSERT_EQ(Main().DesignerView().Window(), nullptr);
        QL_ProcessEvents();
    }
};

TEST_F(RecordsTest, ClosedLayoutsAndRebuiltPagesKeptTheirElementRecords) {
    WriteOpenProject({{"a.xml", kLayout}});
    StartDesigner();
    OpenSelectClose();
    const std::size_t afterFirst = QTest_ElementRecordCount();
    for (int cycle = 0; cycle < 3; ++cycle) {
        OpenSelectClose();
        // Cycle 0 is the second pass, so the messages number the passes 2 to 4.
        EXPECT_EQ(QTest_ElementRecordCount(), afterFirst) << "after cycle " << cycle + 2;
    }
}

TEST_F(RecordsTest, SelectingAgainRebuildsThePagesWithoutGrowing) {
    WriteOpenProject({{"a.xml", kLayout}});
    StartDesigner();
    DoubleClickFile(L"a.xml");
    HELE client = Main().DesignerView().Window()->clientPart.element;
    HELE button = QEle_GetChildByIndex(client, 0);
    HELE edit = QEle_GetChildByIndex(client, 1);
    QTest_Click(button, POINT{3, 3});
    QL_ProcessEvents();
    // Counted with the button selected, and each round below ends on the button again, so the two
    // counts describe the same pages.
    const std::size_t showingButton = QTest_ElementRecordCount();
    for (int i = 0; i < 5; ++i) {
        QTest_Click(edit, POINT{3, 3});
        QL_ProcessEvents();
        QTest_Click(button, POINT{3, 3});
        QL_ProcessEvents();
    }
    EXPECT_EQ(QTest_ElementRecordCount(), showingButton);
}

}  // namespace

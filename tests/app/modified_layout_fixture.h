/*
 * Brings a designer up to the point where a layout differs from its file on disk, so that a
 * derived test can go straight to saving, closing or being asked. The file's bytes are read before
 * the drag, which lets a test tell whether anything was written since. Recorded message boxes are
 * cleared last, so the questions returned later belong to what the test itself did.
 */
#pragma once
// A designer with a layout a.xml open whose button the user has dragged, so
// the layout has unsaved changes.

#include "tests/project/test_files.h"
#include "tests/support/designer_fixture.h"

#include <filesystem>
#include <string>

class ModifiedLayoutFixture : public DesignerFixture {
  protected:
    // Call it first in a test. A failed ASSERT leaves just this function, so the test body would
    // still run on.
    void OpenAndChange() {
        dir_ = WriteOpenProject({{"a.xml", kLayout}});
        StartDesigner();
        DoubleClickFile(L"a.xml");
        ASSERT_NE(Main().DesignerView().Window(), nullptr);
        before_ = ReadBytes(File().wstring());
        HELE button = QEle_GetChildByIndex(Main().DesignerView().Window()->clientPart.element, 0);
        QTest_Click(button, POINT{30, 12});
        QTest_Drag(button, POINT{30, 12}, POINT{45, 12});
        QL_ProcessEvents();
        // The star in the pane title is the proof that the drag counted as a change.
        ASSERT_EQ(QPane_GetTitle(Pane(PANE_LAYOUT)), L"a.xml *");
        QTest_ClearMessageBoxes();
    }
    std::filesystem::path File() const { return dir_ / "a.xml"; }
    // The questions asked, as their boxes.
    static std::vector<QTestMessageBox> Questions() {
        std::vector<QTestMessageBox> questions;
        for (const QTestMessageBox& box : QTest_MessageBoxes()) {
            // Boxes recorded without buttons are plain messages and are left out.
            if (!box.buttons.empty()) {
                questions.push_back(box);
            }
        }
        return questions;
    }

    static constexpr const char* kLayout =
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
        "<!--Quillo界面库-布局文件-->\n"
        "<window left=\"0\" top=\"0\" width=\"300\" height=\"200\" value=\"演示\">\n"
        "    <NCClient />\n"
        "    <client>\n"
        "        <button id=\"ok\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" "
        "value=\"确定\" />\n"
        "    </client>\n"
        "    <reference />\n"
        "</window>\n";

    std::filesystem::path dir_;
    std::string before_;  // the file as opened
};

// A user fills an empty resource file with one resource of each kind through
// the pane and its managers, sees the image with its nine-grid frames, and
// saves. QUILLO_SCREENSHOT names a PNG of the image manager to look at.

#include "tests/project/test_files.h"
#include "tests/resources/resources_fixture.h"
#include "tests/support/test_pictures.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace {

// Adds entries through the pane's own add button. The type rows used below are 0 for an ID, 1 for
// a string, 2 for a colour and 3 for an image.
class UserFlow : public ResourcesFixture {
  protected:
    void AddFromPane(const std::wstring& name, int typeRow) {
        OnModals({{L"选择添加资源类型", AddDialogSteps(name, typeRow)}});
        ClickPaneButton(View().AddButton());
    }
};

TEST_F(UserFlow, OneOfEachKindIsSavedGroupedInThePrintedForm) {
    OpenResourceFile(ResText("<resources />\n"), {{"pics/green.png", SolidPng(100, 80, 0x00FF00)}});
    // The order differs on purpose from that of the saved file, where the ID comes first and the
    // colour last, so the final comparison also checks the grouping.
    AddFromPane(L"title", 1);
    AddFromPane(L"green", 2);
    AddFromPane(L"bk", 3);
    AddFromPane(L"ID_OK", 0);

    ClickTreeItem(L"ID_OK");
    InManager([&](CResManager& m) {
        ClickListRowNamed(m.List(), L"ID_OK");
        Type(m.ValueField(), L"100");
        Click(m.ModifyButton());
    });
    ClickTreeItem(L"title");
    InManager([&](CResManager& m) {
        ClickListRowNamed(m.List(), L"title");
        Type(m.ValueField(), L"标题");
        Click(m.ModifyButton());
    });
    ClickTreeItem(L"green");
    InManager([&](CResManager& m) {
        ClickListRowNamed(m.List(), L"green");
        // The answer is queued before the click that opens the chooser, so that it is ready when
        // the chooser asks.
        QTest_QueueColorAnswer(RGB(0, 255, 0));  // pure green, picked in the colour chooser
        Click(m.ValueField());
        Click(m.ModifyButton());
    });

    const fs::path shot = std::getenv("QUILLO_SCREENSHOT")
                              ? fs::path(std::getenv("QUILLO_SCREENSHOT"))
                              : ProjectDir() / "image_manager.png";
    ClickTreeItem(L"bk");
    InManager([&](CResManager& manager) {
        // The cast to a reference throws when the selected entry opened a manager of another kind,
        // which ends the test here.
        auto& m = dynamic_cast<CImageResManager&>(manager);
        ClickListRowNamed(m.List(), L"bk");
        // The chooser answers with an absolute path, while the saved file must hold
        // pics\green.png, relative to the project folder.
        QTest_QueueOpenFileAnswer((ProjectDir() / "pics" / "green.png").wstring());
        QTest_Click(m.FieldEdit(&ResourceEntry::value, RES_FROM_FILE), POINT{145, 10});
        QL_ProcessEvents();
        // The region covers the whole 100 by 80 picture.
        const std::pair<std::wstring ResourceEntry::*, const wchar_t*> region[] = {
            {&ResourceEntry::posx1, L"0"},
            {&ResourceEntry::posy1, L"0"},
            {&ResourceEntry::posx2, L"100"},
            {&ResourceEntry::posy2, L"80"}};
        for (const auto& [field, text] : region) {
            Type(m.FieldEdit(field), text);
        }
        Click(m.ModeRadio(RES_ZOOM_JIUGONGGE));
        for (auto field : {&ResourceEntry::posx11, &ResourceEntry::posx22, &ResourceEntry::posy11,
                           &ResourceEntry::posy22}) {
            Type(m.FieldEdit(field), L"10");
        }
        Click(m.ModifyButton());
        QL_ProcessEvents();
        // The picture is taken inside the steps because InManager closes the window as soon as
        // they return.
        ASSERT_TRUE(QTest_GrabWindow(m.Window(), shot.wstring()));
    });

    // The picture at the preview's corner, framed red where the borders are.
    HIMAGE picture = QImage_LoadFile(shot.wstring());
    ASSERT_NE(picture, nullptr);
    const COLORREF red = RGB(255, 0, 0);
    // The preview spans x 474 to 573 and y 24 to 103, which is 100 by 80 pixels. With borders of
    // 10 the left part ends at 474 + 9 = 483 and the right one starts at 573 - 9 = 564; likewise
    // 24 + 9 = 33 and 103 - 9 = 94. Each point lies on one of these lines, away from the
    // crossings.
    for (POINT p : {POINT{474, 60}, POINT{483, 60}, POINT{564, 60}, POINT{573, 60}, POINT{520, 24},
                    POINT{520, 33}, POINT{520, 94}, POINT{520, 103}}) {
        EXPECT_EQ(QTest_ImagePixel(picture, p.x, p.y), red) << p.x << ", " << p.y;
    }
    // A point in the middle part keeps the green of the picture, so the frames are lines and not
    // filled areas.
    EXPECT_EQ(QTest_ImagePixel(picture, 520, 60), RGB(0, 255, 0));

    SaveFromToolBar();
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存资源文件成功"});
    EXPECT_EQ(ReadGbFile(ResFile().wstring()),
              ResText("<resources>\n"
                      "    <id name=\"ID_OK\" value=\"100\" />\n"
                      "    <image name=\"bk\" value=\"pics\\green.png\" posx1=\"0\" posx2=\"100\""
                      " posy1=\"0\" posy2=\"80\" posx11=\"10\" posx22=\"10\" posy11=\"10\""
                      " posy22=\"10\" zoom=\"jiugongge\" from=\"file\" />\n"
                      "    <string name=\"title\" value=\"标题\" />\n"
                      "    <color name=\"green\" value=\"#00FF00\" />\n"
                      "</resources>\n"));
    // Every modal window opened on the way must have been ended by its steps.
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
}

}  // namespace

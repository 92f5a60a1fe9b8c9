#include "tests/runner/runner_fixture.h"

namespace {

using RunnerRender = RunnerTest;

constexpr COLORREF kWhite = RGB(255, 255, 255);

TEST_F(RunnerRender, WindowAtItsDesignSizeWithFrameAndClientArea) {
    const std::wstring layout =
        Write("main.xml", WindowLayout("", 320, 240, " captionHeight=\"30\" bRound=\"0\""));
    HIMAGE image = Render(layout + L"|");
    ASSERT_TRUE(image);
    EXPECT_EQ(QImage_GetWidth(image), 320);
    EXPECT_EQ(QImage_GetHeight(image), 240);
    const COLORREF frame = QTest_ImagePixel(image, 2, 2);
    EXPECT_NE(frame, kWhite);
    EXPECT_EQ(QTest_ImagePixel(image, 4, 120), frame);     // left border
    EXPECT_EQ(QTest_ImagePixel(image, 160, 236), frame);   // bottom border
    EXPECT_EQ(QTest_ImagePixel(image, 160, 120), kWhite);  // client area
    EXPECT_EQ(QTest_ImagePixel(image, 9, 31), kWhite);     // its corner
}

// Outside a round window's corners the picture is empty; inside, its frame.
TEST_F(RunnerRender, RoundWindowLeavesItsCornersOut) {
    HIMAGE image = Render(Write("main.xml", WindowLayout("", 320, 240)) + L"|");
    ASSERT_TRUE(image);
    const COLORREF frame = QTest_ImagePixel(image, 160, 2);
    EXPECT_NE(frame, kWhite);
    for (const POINT corner : {POINT{0, 0}, POINT{319, 0}, POINT{0, 239}, POINT{319, 239}}) {
        EXPECT_NE(QTest_ImagePixel(image, corner.x, corner.y), frame)
            << corner.x << ", " << corner.y;
    }
    for (const POINT inside : {POINT{6, 6}, POINT{313, 6}, POINT{6, 233}, POINT{313, 233}}) {
        EXPECT_EQ(QTest_ImagePixel(image, inside.x, inside.y), frame)
            << inside.x << ", " << inside.y;
    }
}

TEST_F(RunnerRender, PageIsDrawnAloneAtItsSize) {
    const std::wstring page = Write("page.xml", R"(<?xml version="1.0" encoding="gb2312" ?>
<!--Quillo界面库-布局页文件-->
<page>
    <element id="root" left="30" top="40" width="150" height="90" eleType="element">
        <button id="b" left="10" top="10" width="60" height="25" value="按钮" />
    </element>
    <reference />
</page>
)");
    HIMAGE image = Render(page + L"|");
    ASSERT_TRUE(image);
    EXPECT_EQ(QImage_GetWidth(image), 150);
    EXPECT_EQ(QImage_GetHeight(image), 90);
}

TEST_F(RunnerRender, BadInputFailsWithTheFileAndLineAndWritesNothing) {
    const std::wstring broken =
        Write("broken.xml", "<?xml version=\"1.0\" ?>\n<window>\n<client>\n</window>\n");
    const std::wstring unknown = Write("unknown.xml", WindowLayout("<gizmo id=\"g\" />\n"));
    struct Case {
        std::wstring layout;
        std::string expected;
    } cases[] = {
        {broken, "broken.xml"},
        {unknown, "unknown.xml:5: unknown element \"gizmo\""},
        {dir.File("missing.xml"), "missing.xml: Cannot open"},
    };
    for (const Case& c : cases) {
        const std::wstring png = dir.File("never.png");
        EXPECT_EQ(Run({L"--render", png, c.layout + L"|"}), RUNNER_FAILED);
        EXPECT_NE(err.find(c.expected), std::string::npos) << err;
        EXPECT_TRUE(ReadBytes(png).empty());
    }
    EXPECT_TRUE(QTest_MessageBoxes().empty());  // no one to read a box while rendering
}

}  // namespace

namespace {

// A frame window's panes become docked panes inside the client area, each
// showing its elements; a group's panes share one tabbed place.
TEST_F(RunnerRender, FramePanesDockInsideTheClientArea) {
    const std::wstring layout = Write("frame.xml", R"(<?xml version="1.0" encoding="gb2312" ?>
<!--Quillo界面库-布局文件-->
<frameWindow left="0" top="0" width="400" height="300" value="框架" bRound="0">
    <client>
        <pane id="left" left="0" top="0" width="120" height="264" value="左窗格" align="left">
            <element id="lv" left="0" top="0" width="300" height="300" />
        </pane>
        <paneGroup align="right" destID="left">
            <pane id="p1" left="0" top="0" width="200" height="264" value="一" />
            <pane id="p2" left="0" top="0" width="200" height="264" value="二" />
        </paneGroup>
    </client>
    <reference />
</frameWindow>
)");
    const std::wstring css =
        Write("s.css", StyleFile(R"(<element type="id" id="lv" name="lv" bkColor="#FF0000" />
)"));
    HIMAGE image = Render(layout + L"|" + css + L"|");
    ASSERT_TRUE(image);
    EXPECT_EQ(QImage_GetWidth(image), 400);
    // The left pane's view, below its title, inside the left border.
    EXPECT_EQ(QTest_ImagePixel(image, 40, 150), RGB(255, 0, 0));
    // Nothing of the panes covers the caption.
    EXPECT_EQ(QTest_ImagePixel(image, 200, 3), QTest_ImagePixel(image, 2, 2));
}

}  // namespace

namespace {

// A label's text naming a string resource shows the string, its tab as wide
// as the string: the tab used to show the name itself, two characters wide.
TEST_F(RunnerRender, PropertyPageLabelShowsTheStringItsValueNames) {
    const std::wstring layout = Write("main.xml", WindowLayout(R"(
<propertyPage id="pp" left="10" top="10" width="380" height="150">
    <propertyPageLabel id="first" value="A" labelWidth="40"><element id="p1" /></propertyPageLabel>
    <propertyPageLabel id="second" value="@s"><element id="p2" /></propertyPageLabel>
</propertyPage>
)",
                                                               400, 200, " bRound=\"0\""));
    const std::wstring res =
        Write("r.res", ResourceFile(R"(<string name="s" value="WWWWWWWWWWWWWWWWWWWWWWWW" />)"));
    HIMAGE image = Render(layout + L"|" + res + L"|");
    ASSERT_TRUE(image);
    // The default frame has borders of 8 and a caption of 28; the tab row
    // starts at the page's top, and above its text lies the tab's fill.
    const int tabY = 28 + 10 + 4;
    const COLORREF secondTab = QTest_ImagePixel(image, 8 + 10 + 50, tabY);
    EXPECT_NE(secondTab, kWhite);
    EXPECT_EQ(QTest_ImagePixel(image, 8 + 10 + 200, tabY), secondTab);
}

}  // namespace

// Styles and resources as the rendered window shows them, compared at chosen
// pixels: each style kind and its precedence, each image source, each
// drawing mode, state images.

#include "tests/runner/runner_fixture.h"

namespace {

// Red, green, blue and yellow each mark one corner of the NineGridPng picture, grey its edges and
// black its middle, so the colour found at a pixel tells which part of the picture was drawn
// there.
constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr COLORREF kYellow = RGB(255, 255, 0);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kGrey = RGB(128, 128, 128);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Client coordinates of the default window frame (borders 8, caption 28).
POINT Client(int x, int y) {
    // Turns a position as written in the layout XML into a pixel of the rendered image, which
    // includes the frame: Client(30, 30) is pixel (38, 58). It holds only for layouts that keep
    // the default borders and caption.
    return POINT{8 + x, 28 + y};
}

// The text serves only the failure message; the position is in image pixels, so cases pass theirs
// through Client or At first.
struct PixelCase {
    const char* what;
    POINT at;
    COLORREF colour;
};

void ExpectPixels(HIMAGE image, std::initializer_list<PixelCase> cases) {
    // An ASSERT leaves only this helper, not the test that called it. It keeps the loop from
    // reading pixels of an image that was never made.
    ASSERT_TRUE(image);
    // EXPECT lets the loop go on after a mismatch, so one run reports every wrong pixel with its
    // label.
    for (const PixelCase& c : cases) {
        EXPECT_EQ(QTest_ImagePixel(image, c.at.x, c.at.y), c.colour)
            << c.what << " at " << c.at.x << ", " << c.at.y;
    }
}

// The tests share one project and each looks at its own elements in it, so a change to an element,
// style or resource here can move the pixels another test reads.
class RunnerStyles : public RunnerTest {
  protected:
    // Two style files and a resource file in its own folder, with the files it names.
    std::wstring StyledProject() {
        // The elements stand in rows at y 10, 60, 110 and 160 without overlapping. The tests
        // repeat these left and top values as numbers, so moving an element means changing them
        // there too.
        layout = Write("main.xml", WindowLayout(R"(
<element id="g" left="10" top="10" width="40" height="40" />
<element id="c" left="60" top="10" width="40" height="40" styleClass="blue" />
<element id="special" left="110" top="10" width="40" height="40" styleClass="blue" />
<button id="b" left="160" top="10" width="60" height="25" styleClass="blueBtn" />
<element id="sky" left="230" top="10" width="40" height="40" />
<picture id="no" left="10" top="60" width="60" height="40" />
<picture id="stretch" left="80" top="60" width="60" height="40" />
<picture id="tile" left="150" top="60" width="60" height="40" />
<picture id="grid" left="220" top="60" width="60" height="40" />
<picture id="zip" left="10" top="110" width="60" height="40" />
<picture id="app" left="80" top="110" width="60" height="40" />
<picture id="plain" left="150" top="110" width="60" height="40" />
<picture id="region" left="220" top="110" width="60" height="40" />
<button id="states" left="10" top="160" width="60" height="25" value="状态" />
<check id="ticked" left="80" top="160" width="80" height="20" value="选中" />
)",
                                                400, 300));
        // The styles overlap on purpose: element g matches only the global red, c also the class
        // blue, and special, with its ID style in the second file, all three kinds.
        a = Write("a.css", StyleFile(R"(
<window type="all" name="frame" bkColor="#FFFFE0" />
<element type="all" name="red" bkColor="#FF0000" />
<element type="class" name="blue" bkColor="#0000ff" />
<button type="class" name="blueBtn" bkColor="#0000FF" textColor="#FFFFFF" value="蓝色" />
<element type="id" id="sky" name="sky" bkColor="@sky" />
<picture type="id" id="no" name="no" bBorder="false" image="@no" />
<picture type="id" id="stretch" name="stretch" bBorder="false" image="@stretch" />
<picture type="id" id="tile" name="tile" bBorder="false" image="@tile" />
<picture type="id" id="grid" name="grid" bBorder="false" image="@grid" />
)"));
        // The picture named plain gives a path instead of an @ resource name, so it is looked up
        // from the style file's folder and has no drawing mode of its own.
        b = Write("b.css", StyleFile(R"(
<element type="id" id="special" name="special" bkColor="#00FF00" />
<picture type="id" id="zip" name="zip" bBorder="false" image="@zip" />
<picture type="id" id="app" name="app" bBorder="false" image="@app" />
<picture type="id" id="plain" name="plain" bBorder="false" image="pics\grid.png" />
<picture type="id" id="region" name="region" bBorder="false" image="@corner" />
<button type="id" id="states" name="states" image_leave="@greenStretch" />
<check type="id" id="ticked" name="ticked" bCheck="true" image_leave_uncheck="@blueStretch" image_leave_check="@redStretch" />
)"));
        // The same picture goes to two folders. The path pics\grid.png exists only beside the
        // style files and img\grid.png only beside the resource file, so a path resolved from the
        // wrong folder finds nothing.
        WriteRaw("pics/grid.png", NineGridPng());
        WriteRaw("res/img/grid.png", NineGridPng());
        // A picture of a single colour looks the same however it is scaled, so the state image
        // tests depend on which image was chosen and not on how it was drawn.
        const auto solid = [](COLORREF c) {
            return QTest_PngBytes(10, 10, [c](int, int) { return c; });
        };
        WriteRaw("res/img/green.png", solid(kGreen));
        WriteRaw("res/img/blue.png", solid(kBlue));
        WriteRaw("res/img/red.png", solid(kRed));
        // The member is stored with a forward slash while the resource entry names it with a
        // backslash, so the lookup has to treat the two alike.
        WriteRaw("res/pics.zip", ZipWith("inner/grid.png", NineGridPng(), "pw"));
        // The tile entry spells the file GRID.png though it is written as grid.png, so finding it
        // must not depend on case. The corner entry cuts out the bottom right 5 x 5 pixels of the
        // picture, which are all yellow.
        r = Write("res/r.res", ResourceFile(R"(
<color name="sky" value="#00FFFF" />
<image name="no" value="img\grid.png" zoom="no" from="file" />
<image name="stretch" value="img\grid.png" zoom="stretch" from="file" />
<image name="tile" value="img\GRID.png" zoom="adaptive" from="file" />
<image name="grid" value="img\grid.png" posx11="5" posx22="5" posy11="5" posy22="5" zoom="jiugongge" from="file" />
<image name="zip" value="pics.zip" picFile="inner\grid.png" zipPassword="pw" zoom="stretch" from="zip" />
<image name="app" resID="101" resType="PNG" zoom="stretch" from="res" />
<image name="corner" value="img\grid.png" posx1="15" posx2="5" posy1="15" posy2="5" zoom="stretch" from="file" />
<image name="greenStretch" value="img\green.png" zoom="stretch" />
<image name="blueStretch" value="img\blue.png" zoom="stretch" />
<image name="redStretch" value="img\red.png" zoom="stretch" />
)"));
        // Everything travels as one argument, each path followed by a bar: the layout first, then
        // the style files, then the resource file.
        return layout + L"|" + a + L"|" + b + L"|" + r + L"|";
    }

    // Empty until StyledProject has run, which fills them with the paths it wrote.
    std::wstring layout, a, b, r;
};

// Moves a point within an element to image pixels: with the origin Client(10, 60), which is (18,
// 88), the offset (17, 17) gives (35, 105).
POINT At(POINT origin, int x, int y) {
    return POINT{origin.x + x, origin.y + y};
}

TEST_F(RunnerStyles, GlobalClassAndIdStylesTakeEffectInThatPrecedence) {
    HIMAGE image = Render(StyledProject());
    // The window style is read at (372, 278), right of and below the elements, where only the
    // window's background shows. The button is read 3 pixels inside its corner, away from its
    // text.
    ExpectPixels(image, {
                            {"window style", Client(390 - 16 - 10, 250), RGB(255, 255, 224)},
                            {"global style", Client(30, 30), kRed},
                            {"class over global", Client(80, 30), kBlue},
                            {"ID over class", Client(130, 30), kGreen},
                            {"class style of a button", Client(163, 13), kBlue},
                            {"colour resource", Client(250, 30), RGB(0, 255, 255)},
                        });
}

TEST_F(RunnerStyles, DrawingModesFillTheElementAsTheirNamesSay) {
    HIMAGE image = Render(StyledProject());
    // These origins are the left and top values of the four pictures in the layout.
    const POINT no = Client(10, 60), stretch = Client(80, 60), tile = Client(150, 60),
                grid = Client(220, 60);
    // Each picture element is 60 x 40 and the source 20 x 20. Stretching scales by 3 and 2, so
    // (57, 37) shows source pixel (19, 18), yellow. Tiles repeat every 20 pixels, so (42, 22)
    // shows (2, 2), red. In the nine-grid the corners stay 5 pixels wide, so x 57 lies in the
    // right one, which starts at 55. The white beyond the unscaled picture belongs to the element,
    // as the window itself is #FFFFE0.
    ExpectPixels(image, {
                            {"no: at its size", At(no, 2, 2), kRed},
                            {"no: its far corner", At(no, 17, 17), kYellow},
                            {"no: nothing beyond", At(no, 40, 30), kWhite},
                            {"stretch: far corner", At(stretch, 57, 37), kYellow},
                            {"stretch: middle", At(stretch, 30, 20), kBlack},
                            {"stretch: top edge", At(stretch, 30, 2), kGrey},
                            {"adaptive: second tile", At(tile, 22, 2), kRed},
                            {"adaptive: third tile", At(tile, 57, 17), kYellow},
                            {"adaptive: second row", At(tile, 42, 22), kRed},
                            {"nine-grid: top left kept", At(grid, 2, 2), kRed},
                            {"nine-grid: top right kept", At(grid, 57, 2), kBlue},
                            {"nine-grid: bottom left kept", At(grid, 2, 37), kGreen},
                            {"nine-grid: bottom right kept", At(grid, 57, 37), kYellow},
                            {"nine-grid: top edge stretched", At(grid, 30, 2), kGrey},
                            {"nine-grid: middle stretched", At(grid, 30, 20), kBlack},
                        });
}

TEST_F(RunnerStyles, ImagesFromFileZipAndApplicationResources) {
    HIMAGE image = Render(StyledProject());
    const POINT zip = Client(10, 110), app = Client(80, 110), plain = Client(150, 110),
                region = Client(220, 110);
    // The plain picture is yellow at (17, 17) only if drawn at its own size; stretched, that point
    // would show the black middle. For the region, the whole picture stretched would put red at
    // (5, 5), so yellow there proves the cut.
    ExpectPixels(image,
                 {
                     {"zip with password", At(zip, 57, 37), kYellow},
                     {"zip with password", At(zip, 2, 2), kRed},
                     {"application resource shown as missing", At(app, 3, 20), RGB(220, 220, 220)},
                     {"file beside the style file", At(plain, 17, 17), kYellow},
                     {"visible region only", At(region, 5, 5), kYellow},
                     {"visible region only", At(region, 55, 35), kYellow},
                 });
}

TEST_F(RunnerStyles, StateImagesOfButtonsAndChecks) {
    HIMAGE image = Render(StyledProject());
    // No pointer is over the elements, so their leave images apply. The check has one such image
    // for each state, and blue here would mean that its bCheck flag was ignored.
    ExpectPixels(image, {
                            {"button leave image", Client(13, 163), kGreen},
                            {"checked check's image", Client(83, 163), kRed},
                        });
}

TEST_F(RunnerStyles, CheckIsSilentWhenEverythingMatches) {
    // The argument is the same one that Render takes. The image from application resources, which
    // a rendering shows as missing, must not be reported either; any message is printed if the
    // exit code is wrong.
    EXPECT_EQ(Run({L"--check", StyledProject()}), RUNNER_OK) << out;
    EXPECT_EQ(out, "");
}

}  // namespace

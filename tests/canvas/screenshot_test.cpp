// Opens a window layout with one element of every kind and grabs the window
// into /tmp for a person to look at (QUILLO_SCREENSHOT names the file).

#include "tests/canvas/canvas_fixture.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

using Screenshot = CanvasFixture;

TEST_F(Screenshot, EveryKindOnTheCanvas) {
    std::ifstream in(std::string(QUILLO_GOLDEN_DIR) + "/window_every_kind/layout.xml");
    std::ostringstream text;
    text << in.rdbuf();
    Open(Layout(WriteGbk("every_kind.xml", text.str())));
    const char* target = std::getenv("QUILLO_SCREENSHOT");
    const std::string png = target ? target : "/tmp/quillo-every-kind.png";
    EXPECT_TRUE(QTest_GrabWindow(window_, std::wstring(png.begin(), png.end())));
}

}  // namespace

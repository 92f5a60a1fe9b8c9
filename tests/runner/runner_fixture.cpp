#include "tests/runner/runner_fixture.h"

#include <sstream>

std::string WindowLayout(const std::string& client, int width, int height,
                         const std::string& rootAttrs) {
    return "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-布局文件-->\n"
           "<window left=\"0\" top=\"0\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"" + rootAttrs +
           ">\n<client>\n" + client + "</client>\n<reference />\n</window>\n";
}

void RunnerTest::SetUp() {
    ASSERT_TRUE(QInitQuillo(0));
    QTest_Reset();
    QTest_RecordMessageBoxes(true);
}

void RunnerTest::TearDown() {
    QL_ProcessEvents();
    QTest_Reset();
}

std::wstring RunnerTest::Write(const std::string& name, const std::string& utf8) {
    const std::wstring path = dir.File(name);
    WriteGbFile(path, utf8);
    return path;
}

int RunnerTest::Run(const std::vector<std::wstring>& argv) {
    RunnerArgs args;
    std::wstring error;
    if (!Runner_ParseArgs(argv, args, error)) {
        return -1;
    }
    std::ostringstream o;
    std::ostringstream e;
    const int code = Runner_Run(args, o, e);
    out = o.str();
    err = e.str();
    return code;
}

HIMAGE RunnerTest::Render(const std::wstring& argument) {
    // Images are loaded once per path: every render gets its own file.
    const std::wstring png = dir.File("render" + std::to_string(++renders_) + ".png");
    if (Run({L"--render", png, argument}) != RUNNER_OK) {
        return nullptr;
    }
    return QImage_LoadFile(png);
}

/*
 * Builds the input files for the runner tests and runs the runner inside the test process. The
 * text builders wrap given entries in the fixed lines of a layout, style or resource file, and
 * others make a picture and a zip archive as bytes. Write stores text through WriteGbFile and
 * WriteRaw stores bytes as they are, both in the test's own folder. Run then parses the arguments,
 * runs them and keeps the output in `out` and `err`, and Render uses Run to get a picture back.
 */
#include "tests/runner/runner_fixture.h"

#include "xmldoc/text.h"

#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

std::string WindowLayout(const std::string& client, int width, int height,
                         const std::string& rootAttrs) {
    return "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-布局文件-->\n"
           "<window left=\"0\" top=\"0\" width=\"" +
           std::to_string(width) + "\" height=\"" + std::to_string(height) + "\"" + rootAttrs +
           ">\n<client>\n" + client + "</client>\n<reference />\n</window>\n";
}

std::string StyleFile(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-样式文件-->\n<style>\n" +
           entries + "</style>\n";
}

std::string ResourceFile(const std::string& entries) {
    return "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-资源文件-->\n"
           "<resources>\n" +
           entries + "</resources>\n";
}

std::string NineGridPng() {
    return QTest_PngBytes(20, 20, [](int x, int y) {
        // The borders are 5 pixels wide: x 0 to 4 is column 0, 5 to 14 is column 1 and 15 to 19 is
        // column 2. The four corners differ in colour, so a swapped or turned part shows.
        const int col = x < 5 ? 0 : x < 15 ? 1 : 2;
        const int row = y < 5 ? 0 : y < 15 ? 1 : 2;
        static constexpr COLORREF kParts[3][3] = {
            {RGB(255, 0, 0), RGB(128, 128, 128), RGB(0, 0, 255)},
            {RGB(128, 128, 128), RGB(0, 0, 0), RGB(128, 128, 128)},
            {RGB(0, 255, 0), RGB(128, 128, 128), RGB(255, 255, 0)}};
        return kParts[row][col];
    });
}

std::string ZipWith(const std::string& member, const std::string& bytes,
                    const std::string& password) {
    char path[] = "/tmp/runner-zip-XXXXXX";
    // libzip writes to a path, so mkstemp first reserves a free name, and ZIP_TRUNCATE lets the
    // empty file be overwritten.
    const int fd = mkstemp(path);
    close(fd);
    int error = 0;
    zip_t* za = zip_open(path, ZIP_CREATE | ZIP_TRUNCATE, &error);
    // The last argument 0 leaves the buffer with the caller; libzip reads it only in zip_close, so
    // `bytes` has to live until then.
    zip_source_t* source = zip_source_buffer(za, bytes.data(), bytes.size(), 0);
    const zip_int64_t index = zip_file_add(za, member.c_str(), source, ZIP_FL_ENC_UTF_8);
    if (!password.empty()) {
        zip_file_set_encryption(za, index, ZIP_EM_AES_256, password.c_str());
    }
    // The archive is written here, so it can be read back only after this call.
    zip_close(za);
    std::string archive = ReadBytes(Text_FromUtf8(path));
    unlink(path);
    return archive;
}

void RunnerTest::SetUp() {
    // A fatal failure in SetUp makes GoogleTest skip the test body.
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

std::wstring RunnerTest::WriteRaw(const std::string& name, const std::string& bytes) {
    const std::wstring path = dir.File(name);
    // Makes the folders on the way, so `name` may contain a subfolder.
    std::filesystem::create_directories(std::filesystem::path(Text_ToUtf8(path)).parent_path());
    std::ofstream(Text_ToUtf8(path), std::ios::binary) << bytes;
    return path;
}

int RunnerTest::Run(const std::vector<std::wstring>& argv) {
    RunnerArgs args;
    std::wstring error;
    if (!Runner_ParseArgs(argv, args, error)) {
        // Tells refused arguments apart from a finished run; `out` and `err` then still hold the
        // text of the run before.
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

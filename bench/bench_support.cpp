/*
 * Prepares what the benchmarks run on: the started library, a temporary installation folder, and
 * generated style, layout and project files. Bench_ForEachElement alone sets the order and places
 * of elements. The layout writer and the builder of bare elements both walk it, so a change there
 * keeps the two trees alike and their times comparable. The button IDs of a layout stay within the
 * range of IDs that the project's two style files define.
 */
#include "bench/bench_support.h"

#include "uilib/quillo.h"
#include "uilib/quillo_test.h"
#include "xmldoc/xml_document.h"

#include <malloc.h>
#include <cstdlib>
#include <fstream>
#include <string>

size_t Bench_HeapInUse() {
    return mallinfo2().uordblks;
}

void Bench_StartLibrary() {
    const char* display = std::getenv("DISPLAY");
    // The final 0 keeps a platform already set in the environment. An empty DISPLAY counts as no
    // display. This must come before the library starts, because Qt reads the variable at
    // start-up.
    setenv("QT_QPA_PLATFORM", display && *display ? "xcb" : "offscreen", 0);
    QInitQuillo(0);
}

std::filesystem::path Bench_StartInstallation(const char* name) {
    Bench_StartLibrary();
    QTest_Reset();
    QTest_RecordMessageBoxes(true);
    std::string pattern = std::string("/tmp/") + name + "-XXXXXX";
    // mkdtemp creates the folder and writes its unique name over the six X characters, so the
    // pattern has to be a modifiable string.
    const std::filesystem::path install = mkdtemp(pattern.data());
    std::filesystem::copy(std::filesystem::path(QUILLO_BIN_DIR) / "image_ui", install / "image_ui",
                          std::filesystem::copy_options::recursive);
    std::filesystem::create_directory(install / "TevaroData");
    return install;
}

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

BenchPlace GroupAt(int group) {
    // Eight columns and six rows, 110 pixels apart: group 13 is in column 5, row 1, at (550, 110).
    // Group 48 starts over at (0, 0), on top of group 0.
    return {(group % 8) * 110, (group / 8 % 6) * 110, 100, 100};
}
BenchPlace ButtonAt(int index) {
    return {index * 5, index * 8, 60, 25};
}

}  // namespace

void Bench_ForEachElement(int elements, const std::function<void(int, const BenchPlace&)>& onGroup,
                          const std::function<void(int, const BenchPlace&)>& onButton,
                          const std::function<void()>& onGroupEnd) {
    int written = 0;
    for (int group = 0; written < elements; ++group) {
        onGroup(group, GroupAt(group));
        ++written;
        // Group boxes count as elements too, so the limit can fall inside a group: 25 elements
        // make two full groups (22) and a third with two buttons. The group's end is still
        // reported then, which keeps the written tags balanced.
        for (int i = 0; i < 10 && written < elements; ++i, ++written) {
            onButton(written, ButtonAt(i));
        }
        onGroupEnd();
    }
}

double Bench_Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

std::vector<int> Bench_Sizes(int argc, char** argv, std::vector<int> defaults) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        // An argument that does not start with a number becomes size 0, since atoi reports no
        // error.
        sizes.push_back(std::atoi(argv[i]));
    }
    return sizes.empty() ? defaults : sizes;
}

void Bench_WriteStyles(const std::filesystem::path& path, int offset) {
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<style>\n";
    for (int i = 0; i < kStylesPerFile; ++i) {
        out << "    <button type=\"id\" id=\"b" << (offset + i) << "\" name=\"s" << (offset + i)
            << "\" bkColor=\"#FFFFFF\" />\n";
    }
    out << "</style>\n";
}

void Bench_WriteLayout(const fs::path& path, int elements, const std::string& header) {
    std::ofstream out(path);
    out << header
        << "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window left=\"0\" top=\"0\" "
           "width=\"900\" "
           "height=\"700\">\n    <NCClient />\n    <client>\n";
    auto attrs = [&out](const BenchPlace& p) {
        out << "left=\"" << p.left << "\" top=\"" << p.top << "\" width=\"" << p.width
            << "\" height=\"" << p.height << "\"";
    };
    Bench_ForEachElement(
        elements,
        [&](int group, const BenchPlace& p) {
            out << "        <groupBox id=\"g" << group << "\" ";
            attrs(p);
            out << " value=\"grp\">\n";
        },
        [&](int index, const BenchPlace& p) {
            // The index also counts the group boxes, so the IDs have gaps: b1 to b10, then b12 to
            // b21. From index 2000 they wrap round to b0.
            out << "            <button id=\"b" << index % (2 * kStylesPerFile) << "\" ";
            attrs(p);
            out << " value=\"ok\" />\n";
        },
        [&] { out << "        </groupBox>\n"; });
    out << "    </client>\n    <reference />\n</window>\n";
}

HELE Bench_CreateBareElements(QParent canvas, int elements) {
    HELE frame = QEle_Create(10, 10, 900, 700, canvas);
    QEle_ShowEle(frame, false);  // shown once, complete: the cheapest way to show many
    HELE client = QEle_Create(8, 36, 884, 656, frame);
    HELE group = nullptr;
    Bench_ForEachElement(
        elements,
        [&](int, const BenchPlace& p) {
            // Kept for the other callback: the buttons that follow are created in the group made
            // last.
            group = QEle_Create(p.left, p.top, p.width, p.height, client);
        },
        [&](int, const BenchPlace& p) { QEle_Create(p.left, p.top, p.width, p.height, group); });
    QEle_ShowEle(frame, true);
    return frame;
}

BenchTime Bench_SaveFloor(const std::filesystem::path& file, const std::filesystem::path& copy) {
    XmlDocument saved;
    saved.LoadFile(file.wstring());
    std::filesystem::copy_file(file, copy, std::filesystem::copy_options::overwrite_existing);
    // Writes the fresh copy out to disk first, so that its pending writes do not fall into the
    // timed save. Loading is outside the timing as well.
    sync();
    return Bench_Time([&] { saved.SaveFile(copy.wstring()); });
}

void Bench_WriteProject(const fs::path& dir, const std::vector<std::string>& layouts) {
    fs::create_directories(dir);
    Bench_WriteStyles(dir / "a.css", 0);
    Bench_WriteStyles(dir / "b.css", kStylesPerFile);
    std::string listed;
    for (const std::string& layout : layouts) {
        listed += "<param path=\".\\" + layout + "\" />";
    }
    // The stream is a temporary that closes at the end of this statement, so the project file is
    // complete when the function returns.
    std::ofstream(dir / "demo.qlproj", std::ios::binary)
        << "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<project name=\"demo\">\n"
           "<layoutFiles>"
        << listed
        << "</layoutFiles>\n"
           "<styleFiles><param path=\".\\a.css\" /><param path=\".\\b.css\" /></styleFiles>\n"
           "<resourceFiles />\n</project>\n";
}

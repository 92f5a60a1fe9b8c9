// Times the style work a user feels, driven by real input events through the
// designer's own handlers, each beside a floor measured in the same run:
//   - selecting an element of a 2,000-element layout whose two style files
//     hold 1,000 ID styles each (both property pages rebuilt, the style
//     lookup included) against setting the values of a bare grid of the same
//     rows and reading both style files (their bytes: a parse may be saved
//     while the bytes are unchanged, the reading may not);
//   - one style-page edit written back (load, rewrite, atomic save) against
//     one atomic write of the same bytes;
//   - opening and saving a style file of N entries in the style view against
//     parsing it with tinyxml2 and inserting as many tree rows, and printing
//     the parsed document and writing it atomically.
//
//   style_bench [entries...]   (default: 500 1000 2000 4000 5000 8000)

#include "app/main_wnd.h"
#include "bench/bench_support.h"
#include "bench/bench_table.h"
#include "bench/designer_session.h"
#include "bench/grid_floor.h"
#include "bench/window_input.h"
#include "project/data_registry.h"
#include "uilib/quillo_test.h"
#include "xmldoc/atomic_file.h"
#include "xmldoc/codepage.h"
#include "xmldoc/xml_printer.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kElements = 2000;
constexpr int kColumns = 50;
constexpr int kRepeats = 20;
constexpr int kViewRepeats = 3;
constexpr int kRounds = 3;

// Writes `utf8` in the files' code page.
void WriteFile(const fs::path& path, const std::string& utf8) {
    std::string bytes;
    size_t bad = 0;
    CodePage_Encode(CodePage::Gb18030, utf8, &bytes, &bad);
    std::ofstream(path, std::ios::binary) << bytes;
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// kElements buttons "b0".. in the client area, bound to the ID styles of a.css and b.css.
std::string LayoutXml() {
    std::string xml =
        "#include \".\\a.css\"\n#include \".\\b.css\"\n<?xml version=\"1.0\" encoding=\"gb2312\" "
        "?>\n<window width=\"1200\" height=\"1100\">\n<client>\n";
    for (int i = 0; i < kElements; ++i) {
        // The last ones, whose styles stand late in the second file, at the
        // top left, in sight: they are the ones clicked.
        const int at = kElements - 1 - i;
        xml += "<button id=\"b" + std::to_string(i) + "\" left=\"" +
               std::to_string(at % kColumns * 22) + "\" top=\"" +
               std::to_string(at / kColumns * 26) + "\" width=\"20\" height=\"20\" />\n";
    }
    return xml + "</client>\n</window>\n";
}

// A style file of `count` entries of every kind, each setting a few properties.
std::string StyleXml(int count) {
    static const char* kKinds[] = {"button", "edit", "static", "list", "tree", "check"};
    static const char* kTypes[] = {"id", "class", "all"};
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-样式文件-->\n<style>\n";
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        xml += std::string("    <") + kKinds[i % 6] + " type=\"" + kTypes[i % 3] + "\" id=\"e" + n +
               "\" name=\"style" + n +
               "\" left=\"1\" top=\"2\" width=\"30\" height=\"20\" bFocus=\"true\" "
               "bkColor=\"#102030\" textColor=\"#FFFFFF\" tooltips=\"提示" +
               n + "\" />\n";
    }
    return xml + "</style>\n";
}

std::string ProjectXml(const std::vector<int>& sizes) {
    std::string styles = "<param path=\".\\a.css\" /><param path=\".\\b.css\" />";
    for (int size : sizes) {
        styles += "<param path=\".\\big" + std::to_string(size) + ".css\" />";
    }
    return "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<project name=\"demo\">\n"
           "<layoutFiles><param path=\".\\w.xml\" /></layoutFiles>\n<styleFiles>" +
           styles + "</styleFiles>\n<resourceFiles />\n</project>\n";
}

void ClickToolButton(CMainWnd& main, const std::wstring& text) {
    for (HELE button : QTest_ToolBarButtons(main.ToolBar())) {
        if (QBtn_GetText(button) == text) {
            QTest_Click(button, POINT{5, 5});
            QL_ProcessEvents();
        }
    }
}

CQObject* Button(CMainWnd& main, int index) {
    const CRelationView& relations = main.RelationView();
    int item = relations.FirstChild(relations.ClientRootItem());
    for (int i = 0; i < index && item > 0; ++i) {
        item = relations.NextSibling(item);
    }
    return item > 0 ? relations.ObjectOf(item) : nullptr;
}

void MeasureSelection(CMainWnd& main, const fs::path& project) {
    // Elements whose styles stand late in the second file: both files are read.
    CQObject* first = Button(main, kElements - 2);
    CQObject* second = Button(main, kElements - 1);
    BenchTime select = kBenchNone, floor = select;
    for (int round = 0; round < kRounds; ++round) {
        const BenchTime clicks = Bench_Best(kRepeats, [&](int i) {
            Bench_WindowClick((i % 2 ? first : second)->element, POINT{5, 5});
        });
        GridFloor grids({main.PropertyView().Grid(), main.HeleProView().Grid()});
        const BenchTime bare = Bench_Best(kRepeats, [&](int i) {
            grids.SetValues(i);
            ReadFile(project / "a.css");
            ReadFile(project / "b.css");
        });
        select = Bench_Faster(select, clicks);
        floor = Bench_Faster(floor, bare);
    }
    Bench_PrintTimes("select with 2 x 1,000 ID styles (floor: grid values, 2 file reads)",
                     kElements, select, floor, {2.0});
    // Back to a page whose style can be edited.
    Bench_WindowClick(second->element, POINT{5, 5});
}

void MeasureWriteBack(CMainWnd& main, const fs::path& project) {
    CHeleProView& page = main.HeleProView();
    const int item = page.ItemOf(L"背景颜色");
    if (item <= 0) {
        std::fprintf(stderr, "no style page to edit\n");
        return;
    }
    const BenchTime edit = Bench_Best(kRepeats, [&](int i) {
        QTest_EditGridItem(page.Grid(), item, i % 2 ? L"#123456" : L"#654321");
    });
    const std::string bytes = ReadFile(project / "b.css");
    const std::string target = (project / "floor.css").string();
    const BenchTime floor =
        Bench_Best(kRepeats, [&](int) { AtomicFile_Write(target, bytes, nullptr); });
    Bench_PrintTimes("style-page edit written back (floor: atomic write of the file)",
                     static_cast<int>(bytes.size()), edit, floor, {1.5});
}

void MeasureStyleView(CMainWnd& main, const fs::path& project, int size) {
    const std::wstring name = L"big" + std::to_wstring(size) + L".css";
    const std::string bytes = ReadFile(project / fs::path(name));
    tinyxml2::XMLDocument doc;
    BenchTime open = kBenchNone, save = open, openFloor = open, saveFloor = open;
    for (int i = 0; i < kViewRepeats; ++i) {
        ClickToolButton(main, L"关闭(&F4)");
        open = Bench_Faster(open, Bench_Time([&] { Bench_OpenFromFileView(main, name); }));
        if (!Data_GetOpenStyle()) {
            std::fprintf(stderr, "%ls did not open\n", name.c_str());
            return;
        }
        QTest_ClickPaneTitle(main.Pane(PANE_STYLES));
        QL_ProcessEvents();
        save = Bench_Faster(save, Bench_Time([&] { ClickToolButton(main, L"保存(&S)"); }));
        HELE tree = nullptr;
        openFloor =
            Bench_Faster(openFloor, Bench_Time([&] {
                             doc.Parse(bytes.c_str(), bytes.size());
                             tree = QTree_Create(0, 0, 300, 300, main.Pane(PANE_STYLES));
                             int roots[3];
                             for (int& root : roots) {
                                 root = QTree_InsertItem(tree, L"root");
                             }
                             for (int k = 0; k < size; ++k) {
                                 QTree_InsertItem(tree, L"style" + std::to_wstring(k) + L"(button)",
                                                  roots[k % 3]);
                             }
                         }));
        QEle_Destroy(tree);
        saveFloor = Bench_Faster(saveFloor, Bench_Time([&] {
                                     AtomicFile_Write((project / "floor.css").string(),
                                                      XmlPrinter_Print(doc), nullptr);
                                 }));
    }
    Bench_PrintTimes("open a style file (floor: parse, bare tree rows)", size, open, openFloor,
                     {1.5});
    Bench_PrintTimes("save a style file (floor: print, atomic write)", size, save, saveFloor,
                     {1.5});
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> sizes;
    for (int i = 1; i < argc; ++i) {
        sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty()) {
        sizes = {500, 1000, 2000, 4000, 5000, 8000};
    }
    const fs::path install = Bench_StartInstallation("quillo-style-bench");
    const fs::path project = install / "projects" / "demo";
    fs::create_directories(project);
    Bench_WriteStyles(project / "a.css", 0);
    Bench_WriteStyles(project / "b.css", kStylesPerFile);
    WriteFile(project / "w.xml", LayoutXml());
    for (int size : sizes) {
        WriteFile(project / ("big" + std::to_string(size) + ".css"), StyleXml(size));
    }
    WriteFile(project / "demo.qlproj", ProjectXml(sizes));
    Bench_PrintHeader();
    {
        auto main = Bench_OpenDesigner(install, project / "demo.qlproj", L"w.xml");
        if (!main) {
            return 1;
        }
        MeasureSelection(*main, project);
        MeasureWriteBack(*main, project);
        for (int size : sizes) {
            MeasureStyleView(*main, project, size);
        }
    }
    QL_ProcessEvents();
    QTest_Reset();
    fs::remove_all(install);
    return 0;
}

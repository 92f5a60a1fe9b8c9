// Times the style work a user feels, driven by real input events through the
// designer's own handlers, each beside a floor measured in the same run:
//   - selecting an element of a 2,000-element layout whose two style files
//     hold 1,000 ID styles each (both property pages rebuilt, the style
//     lookup included) against rebuilding the same grid rows and parsing
//     both style files once with tinyxml2;
//   - one style-page edit written back (load, rewrite, atomic save) against
//     one atomic write of the same bytes;
//   - opening and saving a style file of N entries in the style view against
//     parsing it with tinyxml2 and inserting as many tree rows, and printing
//     the parsed document and writing it atomically.
//
//   style_bench [entries...]   (default: 500 1000 2000 4000 5000 8000)

#include "app/main_wnd.h"
#include "bench/bench_support.h"
#include "bench/designer_session.h"
#include "bench/grid_floor.h"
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

// The fastest of `times` runs: disk flushes make single runs noisy, and the
// fastest run of the floor is its truest lower bound.
template <class Run>
double Best(int times, Run run) {
    double best = 1e9;
    for (int i = 0; i < times; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run(i);
        best = std::min(best, Bench_Seconds(start));
    }
    return best;
}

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
        xml += "<button id=\"b" + std::to_string(i) + "\" left=\"" +
               std::to_string(i % kColumns * 22) + "\" top=\"" + std::to_string(i / kColumns * 26) +
               "\" width=\"20\" height=\"20\" />\n";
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
    const double select = Best(kRepeats, [&](int i) {
        QTest_Click((i % 2 ? first : second)->element, POINT{5, 5});
        QL_ProcessEvents();
    });

    const GridCopy layoutPage = GridFloor_Copy(main.PropertyView().Grid());
    const GridCopy stylePage = GridFloor_Copy(main.HeleProView().Grid());
    const std::string a = ReadFile(project / "a.css");
    const std::string b = ReadFile(project / "b.css");
    const double floor = Best(kRepeats, [&](int) {
        GridFloor_Rebuild(layoutPage);
        GridFloor_Rebuild(stylePage);
        tinyxml2::XMLDocument docA, docB;
        docA.Parse(a.c_str(), a.size());
        docB.Parse(b.c_str(), b.size());
    });
    std::printf(
        "| select an element (2 x 1,000 ID styles) | %.2f ms | %.2f ms (%zu + %zu rows, 2 parses) "
        "| %.2f | 2.0 |\n",
        select * 1e3, floor * 1e3, layoutPage.rows.size(), stylePage.rows.size(), select / floor);
    // Back to a page whose style can be edited.
    QTest_Click(second->element, POINT{5, 5});
    QL_ProcessEvents();
}

void MeasureWriteBack(CMainWnd& main, const fs::path& project) {
    CHeleProView& page = main.HeleProView();
    const int item = page.ItemOf(L"背景颜色");
    if (item <= 0) {
        std::printf("no style page to edit\n");
        return;
    }
    const double edit = Best(kRepeats, [&](int i) {
        QTest_EditGridItem(page.Grid(), item, i % 2 ? L"#123456" : L"#654321");
        QL_ProcessEvents();
    });
    const std::string bytes = ReadFile(project / "b.css");
    const std::string target = (project / "floor.css").string();
    const double floor = Best(kRepeats, [&](int) { AtomicFile_Write(target, bytes, nullptr); });
    std::printf(
        "| style-page edit written back | %.2f ms | %.2f ms (atomic write of %zu bytes) | %.2f | "
        "1.5 |\n",
        edit * 1e3, floor * 1e3, bytes.size(), edit / floor);
}

void MeasureStyleView(CMainWnd& main, const fs::path& project, int size) {
    const std::wstring name = L"big" + std::to_wstring(size) + L".css";
    double open = 1e9, save = 1e9;
    for (int i = 0; i < kViewRepeats; ++i) {
        ClickToolButton(main, L"关闭(&F4)");
        open = std::min(open, Best(1, [&](int) { Bench_OpenFromFileView(main, name); }));
        if (!Data_GetOpenStyle()) {
            std::printf("%ls did not open\n", name.c_str());
            return;
        }
        QTest_ClickPaneTitle(main.Pane(PANE_STYLES));
        QL_ProcessEvents();
        save = std::min(save, Best(1, [&](int) { ClickToolButton(main, L"保存(&S)"); }));
    }
    const std::string bytes = ReadFile(project / fs::path(name));
    tinyxml2::XMLDocument doc;
    const double openFloor = Best(kViewRepeats, [&](int) {
        doc.Parse(bytes.c_str(), bytes.size());
        HELE tree = QTree_Create(0, 0, 300, 300, main.Pane(PANE_STYLES));
        int roots[3];
        for (int& root : roots) {
            root = QTree_InsertItem(tree, L"root");
        }
        for (int k = 0; k < size; ++k) {
            QTree_InsertItem(tree, L"style" + std::to_wstring(k) + L"(button)", roots[k % 3]);
        }
        QL_ProcessEvents();
        QEle_Destroy(tree);
    });
    QL_ProcessEvents();
    const double saveFloor = Best(kViewRepeats, [&](int) {
        AtomicFile_Write((project / "floor.css").string(), XmlPrinter_Print(doc), nullptr);
    });
    std::printf("| open %5d entries | %.1f ms (%.2f us/entry) | %.1f ms | %.2f | 1.5 |\n", size,
                open * 1e3, open * 1e6 / size, openFloor * 1e3, open / openFloor);
    std::printf("| save %5d entries | %.1f ms (%.2f us/entry) | %.1f ms | %.2f | 1.5 |\n", size,
                save * 1e3, save * 1e6 / size, saveFloor * 1e3, save / saveFloor);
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
    std::printf(
        "platform: %s\n\n| measure | time | floor | ratio | target |\n|---|---|---|---|---|\n",
        std::getenv("QT_QPA_PLATFORM"));
    {
        auto main = Bench_OpenDesigner(install, project / "demo.qlproj");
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

// Opens and saves generated window layouts in the designer, as a user does
// (a double-click in the file view, the save button), and prints the time of
// each step beside a floor measured in the same run, interleaved with it:
// parsing the same files with tinyxml2 plus creating and showing bare Qt
// widgets of the same kinds in the same places; printing and writing the
// same document. Memory per element is measured in a fresh process for each
// size, above the empty designer, beside the floor's in a fresh process too.
//
//   layout_bench [elements...]   (default: 500 1000 2000 4000 8000)
//   layout_bench --cycles [n]    memory over n (default 50) opens and closes
//                                of a 2,000-element layout
//   layout_bench --absurd        opens and saves a layout whose sizes no
//                                screen can show, beside a sane twin
//   layout_bench --memory n / --memory-floor n
//                                (the fresh process of one size: prints the
//                                resident KB it added per element)

#include "app/main_wnd.h"
#include "bench/bench_support.h"
#include "bench/bench_table.h"
#include "bench/designer_session.h"
#include "bench/open_floor.h"
#include "uilib/quillo_test.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 3;
constexpr int kCycleElements = 2000;

long ResidentKb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(f);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

std::string SizedName(int elements) {
    return "layout" + std::to_string(elements) + ".xml";
}

// Every element kind twice, tall and wide, in a window of the same sizes:
// `extent` is the size across; the absurd layout's is more than any screen
// shows (the value of the report that found a minute of painting).
void WriteEveryKind(const fs::path& path, const std::string& extent) {
    static const char* const kinds[] = {
        "element",    "button",  "radio",    "check",    "edit",      "comboBox",    "scrollBar",
        "scrollView", "list",    "listBox",  "tree",     "sliderBar", "progressBar", "static",
        "groupBox",   "picture", "monthCal", "dateTime", "PGrid",     "chooseColor"};
    std::ofstream out(path);
    out << "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window left=\"0\" top=\"0\" width=\""
        << extent << "\" height=\"" << extent << "\">\n    <NCClient />\n    <client>\n";
    int index = 0;
    for (const char* kind : kinds) {
        for (bool tall : {true, false}) {
            out << "        <" << kind << " id=\"k" << index << "\" left=\"" << index * 20
                << "\" top=\"" << index * 10 << "\" width=\"" << (tall ? "100" : extent)
                << "\" height=\"" << (tall ? extent : "20") << "\" />\n";
            ++index;
        }
    }
    out << "    </client>\n    <reference />\n</window>\n";
}

// A project folder whose project lists the layouts `names`, with both style files.
struct BenchProject {
    BenchProject(const char* name, const std::vector<std::string>& names)
        : install(Bench_StartInstallation(name)), dir(install / "projects" / "demo") {
        Bench_WriteProject(dir, names);
    }
    ~BenchProject() { fs::remove_all(install); }

    // The layout "layout<n>.xml", with its include header naming both style files.
    void WriteSized(int elements) const {
        Bench_WriteLayout(dir / SizedName(elements), elements,
                          "#include \".\\a.css\"\n#include \".\\b.css\"\n");
    }
    std::vector<fs::path> FilesOf(const std::string& layout) const {
        return {dir / layout, dir / "a.css", dir / "b.css"};
    }
    std::unique_ptr<CMainWnd> Open() const {
        // On disk before anything is timed: a save's flush would pay for it otherwise.
        sync();
        return Bench_OpenDesigner(install, dir / "demo.qlproj", {});
    }

    fs::path install, dir;
};

// With the layout pane active, as the commands act on the active pane's file.
void ClickToolButton(CMainWnd& main, const std::wstring& text) {
    for (HELE button : QTest_ToolBarButtons(main.ToolBar())) {
        if (QBtn_GetText(button) == text) {
            QTest_Click(button, POINT{5, 5});
        }
    }
    QL_ProcessEvents();
}

BenchTime TimedOpen(CMainWnd& main, const std::string& name) {
    const BenchTime t = Bench_Time([&] { Bench_OpenFromFileView(main, fs::path(name).wstring()); });
    if (!main.DesignerView().Window()) {
        std::fprintf(stderr, "%s did not open\n", name.c_str());
        std::exit(1);
    }
    return t;
}

BenchTime TimedTool(CMainWnd& main, const std::wstring& text) {
    QTest_ClickPaneTitle(main.Pane(PANE_LAYOUT));
    QL_ProcessEvents();
    return Bench_Time([&] { ClickToolButton(main, text); });
}

BenchTime TimedSave(CMainWnd& main) {
    QTest_ClearMessageBoxes();
    const BenchTime t = TimedTool(main, L"保存(&S)");
    const auto& boxes = QTest_MessageBoxes();
    if (boxes.empty() || boxes.back().text != L"保存布局文件成功") {
        std::fprintf(stderr, "save failed\n");
        std::exit(1);
    }
    return t;
}

void PrintOpenTable(const std::vector<int>& sizes) {
    std::vector<std::string> names;
    for (int n : sizes) {
        names.push_back(SizedName(n));
    }
    const BenchProject project("quillo-layout-bench", names);
    for (int n : sizes) {
        project.WriteSized(n);
    }
    auto main = project.Open();
    if (!main) {
        std::exit(1);
    }
    HELE canvas = main->DesignerView().Canvas();
    for (int n : sizes) {
        const std::string name = SizedName(n);
        BenchTime open = kBenchNone, openFloor = open, save = open, saveFloor = open, close = open,
                  closeFloor = open;
        for (int run = 0; run < kRuns; ++run) {
            const OpenFloorTimes floor = OpenFloor_Time(canvas, project.FilesOf(name), n);
            openFloor = Bench_Faster(openFloor, floor.open);
            closeFloor = Bench_Faster(closeFloor, floor.close);
            open = Bench_Faster(open, TimedOpen(*main, name));
            save = Bench_Faster(save, TimedSave(*main));
            saveFloor = Bench_Faster(saveFloor,
                                     Bench_SaveFloor(project.dir / name, project.dir / "copy.xml"));
            close = Bench_Faster(close, TimedTool(*main, L"关闭(&F4)"));
        }
        Bench_PrintTimes("open", n, open, openFloor, {1.3});
        Bench_PrintTimes("save", n, save, saveFloor, {});
        Bench_PrintTimes("close (floor: deleting the bare widgets)", n, close, closeFloor, {});
    }
}

// Resident KB per element that one more process adds, above the empty designer.
double ChildKbPerElement(const char* mode, int elements) {
    const std::string command = "'" + fs::read_symlink("/proc/self/exe").string() + "' " + mode +
                                " " + std::to_string(elements);
    double kb = 0;
    if (FILE* child = popen(command.c_str(), "r")) {
        if (std::fscanf(child, "%lf", &kb) != 1) {
            kb = 0;
        }
        pclose(child);
    }
    return kb;
}

void PrintMemory(const std::vector<int>& sizes) {
    for (int n : sizes) {
        const double subject = ChildKbPerElement("--memory", n);
        const double floor = ChildKbPerElement("--memory-floor", n);
        Bench_PrintValue("memory above the empty designer", n, subject, floor, "KB/element", {2.0});
    }
}

// One size in this fresh process: the layout opened, or the floor's widgets built.
void PrintFreshMemory(int elements, bool floor) {
    const std::string name = SizedName(elements);
    const BenchProject project("quillo-memory-bench", {name});
    project.WriteSized(elements);
    auto main = project.Open();
    if (!main) {
        std::exit(1);
    }
    QL_SyncDisplay();
    const long before = ResidentKb();
    if (floor) {
        OpenFloor_Build(main->DesignerView().Canvas(), project.FilesOf(name), elements);
    } else {
        TimedOpen(*main, name);
    }
    std::printf("%.3f\n", static_cast<double>(ResidentKb() - before) / elements);
}

// Sizes beyond a screen cost what sane ones do.
void PrintAbsurd() {
    const BenchProject project("quillo-absurd-bench", {"kinds100.xml", "kinds99999999999.xml"});
    BenchTime sane{};
    for (const char* extent : {"100", "99999999999"}) {
        WriteEveryKind(project.dir / (std::string("kinds") + extent + ".xml"), extent);
    }
    auto main = project.Open();
    if (!main) {
        std::exit(1);
    }
    for (const char* extent : {"100", "99999999999"}) {
        const std::string name = std::string("kinds") + extent + ".xml";
        BenchTime open = kBenchNone;
        for (int run = 0; run < kRuns; ++run) {
            open = Bench_Faster(open, TimedOpen(*main, name));
            TimedSave(*main);
            ClickToolButton(*main, L"关闭(&F4)");
        }
        if (std::string(extent) == "100") {
            sane = open;
            Bench_PrintTimes("open every kind, sizes 100", 40, open, {}, {});
        } else {
            Bench_PrintTimes("open every kind, sizes 99999999999 (floor: the sane twin)", 40, open,
                             sane, {});
        }
    }
}

// Memory after each of `cycles` opens and closes of one layout: what the
// first cycle leaves (caches, the heap's own growth) stays; nothing may grow
// after it.
void PrintCycles(int cycles) {
    const std::string name = SizedName(kCycleElements);
    const BenchProject project("quillo-cycles-bench", {name});
    project.WriteSized(kCycleElements);
    auto main = project.Open();
    if (!main) {
        std::exit(1);
    }
    long afterFirst = 0;
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        TimedOpen(*main, name);
        ClickToolButton(*main, L"关闭(&F4)");
        if (cycle == 1) {
            afterFirst = ResidentKb();
        }
    }
    Bench_PrintValue(
        "resident growth after the first of " + std::to_string(cycles) + " open-close cycles",
        kCycleElements, static_cast<double>(ResidentKb() - afterFirst), 0, "KB", {}, 2048);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    const int count = argc > 2 ? std::atoi(argv[2]) : 0;
    if (mode == "--memory" || mode == "--memory-floor") {
        PrintFreshMemory(count, mode == "--memory-floor");
        return 0;
    }
    if (mode == "--cycles") {
        Bench_PrintHeader();
        PrintCycles(count > 0 ? count : 50);
        return 0;
    }
    Bench_PrintHeader();
    if (mode == "--absurd") {
        PrintAbsurd();
        return 0;
    }
    const std::vector<int> sizes = Bench_Sizes(argc, argv, {500, 1000, 2000, 4000, 8000});
    PrintOpenTable(sizes);
    PrintMemory(sizes);
    return 0;
}

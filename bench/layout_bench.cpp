// Opens and saves generated window layouts on the canvas and prints the time
// of each step and the memory per element, beside a floor measured in the
// same run: parsing the same files with tinyxml2 plus creating and showing as
// many bare elements, and printing and writing the same document.
//
//   layout_bench [elements...]   (default: 500 1000 2000 4000 8000)
//   layout_bench --cycles [n]    memory over n (default 50) opens and closes
//                                of a 2,000-element layout; run it alone, in
//                                a fresh process
//   layout_bench --absurd        opens and saves a layout whose sizes no
//                                screen can show, beside a sane twin

#include "bench/bench_support.h"
#include "canvas/canvas_host.h"
#include "canvas/designer_view.h"
#include "canvas/inert_canvas_host.h"
#include "canvas/relation_view.h"
#include "project/data_registry.h"
#include "xmldoc/xml_document.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <malloc.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 3;

using BenchHost = InertCanvasHost;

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

long PeakKb() {
    long peak = 0;
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) {
            peak = std::atol(line.c_str() + 6);
        }
    }
    return peak;
}

struct Figures {
    double open, openFloor, save, saveFloor, kbPerElement;
};

// A layout file of the bench folder with its two style files.
struct BenchLayout {
    BenchLayout(const fs::path& dir, const fs::path& file) {
        layout.file = file.wstring();
        layout.fileName = file.filename().wstring();
        a.file = (dir / "a.css").wstring();
        b.file = (dir / "b.css").wstring();
        layout.refStyles = {&a, &b};
    }
    LayoutData layout;
    StyleData a, b;
};

double TimedOpen(CDesignerView& designer, LayoutData& layout) {
    const auto start = std::chrono::steady_clock::now();
    if (!designer.OpenLayout(&layout)) {
        std::fprintf(stderr, "open failed\n");
        std::exit(1);
    }
    QL_ProcessEvents();
    return Bench_Seconds(start);
}

Figures Run(CDesignerView& designer, const fs::path& dir, int elements) {
    const fs::path file = dir / ("layout" + std::to_string(elements) + ".xml");
    Bench_WriteLayout(file, elements);
    // On disk before anything is timed: otherwise the save's flush to disk
    // would also pay for writing the generated file, and the floor's would not.
    sync();
    BenchLayout bench(dir, file);

    Figures f{};
    // Floor: parse the three files, create and show as many bare elements.
    auto start = std::chrono::steady_clock::now();
    for (const fs::path& p : {file, dir / "a.css", dir / "b.css"}) {
        tinyxml2::XMLDocument doc;
        doc.LoadFile(p.c_str());
    }
    HELE holder = Bench_CreateBareElements(designer.CanvasView(), elements);
    QL_ProcessEvents();
    f.openFloor = Bench_Seconds(start);
    QEle_Destroy(holder);
    QL_ProcessEvents();

    const long before = ResidentKb();
    f.open = TimedOpen(designer, bench.layout);
    f.kbPerElement = static_cast<double>(ResidentKb() - before) / elements;

    start = std::chrono::steady_clock::now();
    if (!designer.SaveLayout()) {
        std::fprintf(stderr, "save failed\n");
        std::exit(1);
    }
    f.save = Bench_Seconds(start);

    // Floor: print and write the same document, over a file that exists as
    // the layout's does.
    f.saveFloor = Bench_SaveFloor(file, dir / "copy.xml");

    designer.CloseLayout();
    QL_ProcessEvents();
    return f;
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

// Sizes beyond a screen cost what sane ones do: open times of the two.
void PrintAbsurd(CDesignerView& designer, const fs::path& dir) {
    std::printf("%-28s %9s %9s %12s\n", "layout", "open s", "save s", "peak +KB");
    double saneOpen = 0;
    for (const char* extent : {"100", "99999999999"}) {
        const fs::path file = dir / (std::string("kinds") + extent + ".xml");
        WriteEveryKind(file, extent);
        sync();
        BenchLayout bench(dir, file);
        const long peakBefore = PeakKb();
        double open = TimedOpen(designer, bench.layout);
        const auto start = std::chrono::steady_clock::now();
        if (!designer.SaveLayout()) {
            std::fprintf(stderr, "save failed\n");
            std::exit(1);
        }
        const double save = Bench_Seconds(start);
        designer.CloseLayout();
        QL_ProcessEvents();
        for (int again = 1; again < kRuns; ++again) {
            open = std::min(open, TimedOpen(designer, bench.layout));
            designer.CloseLayout();
            QL_ProcessEvents();
        }
        const bool sane = std::string(extent) == "100";
        std::printf("%-28s %9.4f %9.4f %12ld",
                    sane ? "every kind, sizes 100" : "every kind, sizes 99999999999", open, save,
                    PeakKb() - peakBefore);
        if (sane) {
            saneOpen = open;
        } else {
            std::printf("   x%.2f of the sane twin", open / saneOpen);
        }
        std::printf("\n");
    }
}

// Memory after each of `cycles` opens and closes of one 2,000-element layout:
// what the first cycle leaves (caches, the heap's own growth) stays; nothing
// may grow after it.
void PrintCycles(CDesignerView& designer, const fs::path& dir, int cycles) {
    constexpr int kElements = 2000;
    const fs::path file = dir / "cycles.xml";
    Bench_WriteLayout(file, kElements);
    BenchLayout bench(dir, file);
    const long start = ResidentKb();
    long afterFirst = 0;
    std::printf("%8s %12s %12s %16s\n", "cycle", "resident KB", "heap KB", "resident +KB");
    for (int cycle = 1; cycle <= cycles; ++cycle) {
        TimedOpen(designer, bench.layout);
        designer.CloseLayout();
        QL_ProcessEvents();
        const long resident = ResidentKb();
        if (cycle == 1) {
            afterFirst = resident;
        }
        if (cycle == 1 || cycle == 2 || cycle % 10 == 0 || cycle == cycles) {
            std::printf("%8d %12ld %12zu %16ld\n", cycle, resident, mallinfo2().uordblks / 1024,
                        resident - afterFirst);
        }
    }
    std::printf(
        "before the first open: %ld KB; growth after cycle 1: %ld KB (floor 0, bound "
        "2048)\n",
        start, ResidentKb() - afterFirst);
}

void PrintOpenTable(CDesignerView& designer, const fs::path& dir, const std::vector<int>& sizes) {
    std::printf("%8s %9s %9s %6s %9s %9s %6s %9s %11s\n", "elements", "open s", "floor s", "ratio",
                "save s", "floor s", "ratio", "KB/elem", "open x/2x");
    double previousOpen = 0;
    for (int n : sizes) {
        // The best of a few runs: the machine's other load only ever adds time.
        Figures f = Run(designer, dir, n);
        for (int again = 1; again < kRuns; ++again) {
            const Figures next = Run(designer, dir, n);
            f.open = std::min(f.open, next.open);
            f.openFloor = std::min(f.openFloor, next.openFloor);
            f.save = std::min(f.save, next.save);
            f.saveFloor = std::min(f.saveFloor, next.saveFloor);
        }
        std::printf("%8d %9.4f %9.4f %6.2f %9.4f %9.4f %6.2f %9.2f", n, f.open, f.openFloor,
                    f.open / f.openFloor, f.save, f.saveFloor, f.save / f.saveFloor,
                    f.kbPerElement);
        if (previousOpen > 0) {
            std::printf(" %11.2f", f.open / previousOpen);
        }
        std::printf("\n");
        previousOpen = f.open;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    std::vector<int> sizes;
    for (int i = 1; i < argc && mode.rfind("--", 0) != 0; ++i) {
        sizes.push_back(std::atoi(argv[i]));
    }
    if (sizes.empty()) {
        sizes = {500, 1000, 2000, 4000, 8000};
    }
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QInitQuillo(0);
    char pattern[] = "/tmp/quillo-bench-XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    Bench_WriteStyles(dir / "a.css", 0);
    Bench_WriteStyles(dir / "b.css", kStylesPerFile);

    ProjectData project;
    project.directory = dir.wstring();
    Data_SetActiveProject(&project);

    BenchHost host;
    host.window = QFrameWnd_CreateWindow(0, 0, 1024, 680, L"bench", nullptr, 1791);
    host.layoutPane = QPane_Create(L"布局", host.window);
    HELE relationPane = QPane_Create(L"关系视图", host.window);
    QFrameWnd_AddPane(host.window, nullptr, relationPane, QPANE_ALIGN_LEFT, 30);
    QFrameWnd_AddPane(host.window, relationPane, host.layoutPane, QPANE_ALIGN_RIGHT, 70);
    CDesignerView designer;
    designer.Setup(host.layoutPane, host);
    host.relation.Setup(relationPane, designer);
    QFrameWnd_AdjustLayout(host.window, 0);
    QWnd_ShowWindow(host.window, 5);
    QL_ProcessEvents();

    if (mode == "--cycles") {
        PrintCycles(designer, dir, argc > 2 ? std::atoi(argv[2]) : 50);
    } else if (mode == "--absurd") {
        PrintAbsurd(designer, dir);
    } else {
        PrintOpenTable(designer, dir, sizes);
    }
    Data_SetActiveProject(nullptr);
    std::printf("peak memory: %ld KB\n", PeakKb());
    QWnd_CloseWindow(host.window);
    QL_ProcessEvents();
    fs::remove_all(dir);
    return 0;
}

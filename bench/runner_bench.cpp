// Renders generated window layouts with two 1,000-entry style files to a PNG,
// as `QUILLO_XML.exe --render` does, and prints the time beside a floor
// measured in the same run: parsing the same three files with tinyxml2,
// creating bare Qt widgets of the same kinds in the same places (a group box
// per group, a push button per button), painting them into memory, writing
// the PNG with the window's round corners transparent, as the runner's is,
// and destroying them, as the runner's own run ends with its window.
//
//   runner_bench [elements...]   (default: 500 1000 2000 4000 8000)

#include "bench/bench_support.h"
#include "bench/bench_table.h"
#include "bench/open_floor.h"
#include "runner/runner_main.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 3;

struct Figures {
    BenchTime render, floor;
};

Figures Run(const fs::path& dir, int elements) {
    const fs::path layout = dir / ("layout" + std::to_string(elements) + ".xml");
    Bench_WriteLayout(layout, elements);
    Figures f{};
    f.floor =
        OpenFloor_RenderTime({layout, dir / "a.css", dir / "b.css"}, elements, dir / "floor.png");
    QL_ProcessEvents();

    RunnerArgs args;
    args.mode = RunnerMode::Render;
    args.renderPath = (dir / "out.png").wstring();
    args.layout = layout.wstring();
    args.styles = {(dir / "a.css").wstring(), (dir / "b.css").wstring()};
    std::ostringstream out, err;
    const BenchStamp start = Bench_Stamp();
    if (Runner_Run(args, out, err) != RUNNER_OK) {
        std::fprintf(stderr, "render failed: %s\n", err.str().c_str());
        std::exit(1);
    }
    f.render = Bench_Since(start);
    QL_ProcessEvents();
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<int> sizes = Bench_Sizes(argc, argv, {500, 1000, 2000, 4000, 8000});
    // As the runner's --render: drawn into memory.
    QInitQuillo(QINIT_NO_DISPLAY);
    char pattern[] = "/tmp/quillo-runner-bench-XXXXXX";
    const fs::path dir = mkdtemp(pattern);
    Bench_WriteStyles(dir / "a.css", 0);
    Bench_WriteStyles(dir / "b.css", kStylesPerFile);

    Bench_PrintHeader();
    for (int n : sizes) {
        // The best of a few runs: the machine's other load only ever adds time.
        Figures f = Run(dir, n);
        for (int again = 1; again < kRuns; ++again) {
            const Figures next = Run(dir, n);
            f.render = Bench_Faster(f.render, next.render);
            f.floor = Bench_Faster(f.floor, next.floor);
        }
        Bench_PrintTimes("runner --render to PNG (floor: parse, same-kind widgets, PNG)", n,
                         f.render, f.floor, {1.5});
    }
    fs::remove_all(dir);
    return 0;
}

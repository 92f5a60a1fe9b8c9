// Times editing in a layout of 2,000 elements, driven through the designer's
// own handlers by real input events, beside floors measured in the same run:
//   - selecting an element (both property pages rebuilt) against rebuilding
//     the same grid items directly;
//   - Alt-selecting siblings one by one, aligning them and moving them by an
//     arrow key, against moving the same widgets directly;
//   - a rubber band over the siblings against handing the same siblings to
//     the selection operation directly.
//
//   editing_bench [siblings...]   (default: 250 500 1000)

#include "app/main_wnd.h"
#include "bench/bench_support.h"
#include "bench/designer_session.h"
#include "bench/grid_floor.h"
#include "uilib/quillo_test.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kElements = 2000;
constexpr int kSiblings = 1000;  // buttons straight in the client area
constexpr int kColumns = 40;
constexpr int kSelections = 40;

void WriteFile(const fs::path& path, const std::string& utf8) {
    std::ofstream(path, std::ios::binary) << utf8;
}

// kSiblings small buttons on a grid in the client area, the rest as group
// boxes of nine buttons beside them.
std::string LayoutXml() {
    std::string xml =
        "#include \".\\a.css\"#include \".\\b.css\"<?xml version=\"1.0\" encoding=\"gb2312\" "
        "?>\n<window width=\"1800\" height=\"760\">\n<client>\n";
    auto button = [&xml](int index, int left, int top) {
        xml += "<button id=\"b" + std::to_string(index % (2 * kStylesPerFile)) + "\" left=\"" +
               std::to_string(left) + "\" top=\"" + std::to_string(top) +
               "\" width=\"20\" height=\"20\" value=\"ok\" />\n";
    };
    for (int i = 0; i < kSiblings; ++i) {
        button(i, (i % kColumns) * 22, (i / kColumns) * 26);
    }
    for (int group = 0, written = kSiblings; written < kElements; ++group) {
        xml += "<groupBox id=\"g" + std::to_string(group) + "\" left=\"" +
               std::to_string(900 + group % 8 * 110) + "\" top=\"" +
               std::to_string(group / 8 % 6 * 110) +
               "\" width=\"100\" height=\"100\" value=\"grp\">\n";
        ++written;
        for (int i = 0; i < 9 && written < kElements; ++i, ++written) {
            button(written, i * 5, i * 8);
        }
        xml += "</groupBox>\n";
    }
    return xml + "</client>\n</window>\n";
}

void WriteProject(const fs::path& dir) {
    fs::create_directories(dir);
    Bench_WriteStyles(dir / "a.css", 0);
    Bench_WriteStyles(dir / "b.css", kStylesPerFile);
    WriteFile(dir / "w.xml", LayoutXml());
    WriteFile(dir / "demo.qlproj",
              "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<project name=\"demo\">\n"
              "<layoutFiles><param path=\".\\w.xml\" /></layoutFiles>\n"
              "<styleFiles><param path=\".\\a.css\" /><param path=\".\\b.css\" /></styleFiles>\n"
              "<resourceFiles />\n</project>\n");
}

void Click(HELE ele, bool alt) {
    QTest_SetKeyDown(QVK_MENU, alt);
    QTest_Click(ele, POINT{10, 10}, alt ? QTEST_ALT : 0);
    QL_ProcessEvents();
    QTest_SetKeyDown(QVK_MENU, false);
}

std::vector<CQObject*> Siblings(CMainWnd& main) {
    const CRelationView& relations = main.RelationView();
    std::vector<CQObject*> out;
    for (int item = relations.FirstChild(relations.ClientRootItem()); item > 0;
         item = relations.NextSibling(item)) {
        CQObject* object = relations.ObjectOf(item);
        if (object && object->kind == KIND_BUTTON) {
            out.push_back(object);
        }
    }
    return out;
}

void MeasureSelection(CMainWnd& main) {
    const std::vector<CQObject*> siblings = Siblings(main);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSelections; ++i) {
        Click(siblings[i % 2]->element, false);
    }
    const double select = Bench_Seconds(start) / kSelections;
    const GridCopy layoutPage = GridFloor_Copy(main.PropertyView().Grid());
    const GridCopy stylePage = GridFloor_Copy(main.HeleProView().Grid());
    start = std::chrono::steady_clock::now();
    for (int i = 0; i < kSelections; ++i) {
        GridFloor_Rebuild(layoutPage);
        GridFloor_Rebuild(stylePage);
    }
    const double floor = Bench_Seconds(start) / kSelections;
    std::printf(
        "select one element: %.5f s, bare rebuild of its %zu + %zu grid rows: %.5f s, "
        "ratio %.2f\n",
        select, layoutPage.rows.size(), stylePage.rows.size(), floor, select / floor);
}

std::vector<RECT> RectsOf(const std::vector<CQObject*>& objects) {
    std::vector<RECT> rects(objects.size());
    for (std::size_t k = 0; k < objects.size(); ++k) {
        QEle_GetRect(objects[k]->element, &rects[k]);
    }
    return rects;
}

// Puts each element's widget at its rectangle straight through the library.
double PlaceDirectly(const std::vector<CQObject*>& objects, const std::vector<RECT>& rects) {
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t k = 0; k < objects.size(); ++k) {
        QEle_SetRect(objects[k]->element, &rects[k], true);
    }
    QL_ProcessEvents();
    return Bench_Seconds(start);
}

// The floor of an edit that took the widgets from `before` to where they are
// now: the same widgets placed the same way directly, from the same state.
double FloorOf(const std::vector<CQObject*>& objects, const std::vector<RECT>& before) {
    const std::vector<RECT> after = RectsOf(objects);
    PlaceDirectly(objects, before);
    return PlaceDirectly(objects, after);
}

void MeasureGroupEdits(CMainWnd& main, int count) {
    std::vector<CQObject*> siblings = Siblings(main);
    siblings.resize(std::min<size_t>(count, siblings.size()));
    const std::vector<RECT> original = RectsOf(siblings);
    Click(siblings[0]->element, false);

    auto start = std::chrono::steady_clock::now();
    for (size_t i = 1; i < siblings.size(); ++i) {
        Click(siblings[i]->element, true);
    }
    const double select = Bench_Seconds(start);
    std::vector<RECT> nudged = original;
    for (RECT& r : nudged) {
        ++r.left;
        ++r.right;
    }
    const double direct = PlaceDirectly(siblings, nudged);
    PlaceDirectly(siblings, original);

    std::vector<RECT> before = RectsOf(siblings);
    start = std::chrono::steady_clock::now();
    QTest_Click(main.AlignView().Button(0), POINT{5, 5});  // "左对齐"
    QL_ProcessEvents();
    const double align = Bench_Seconds(start);
    const double alignFloor = FloorOf(siblings, before);

    QTest_Click(main.Pane(PANE_LAYOUT), POINT{5, 5});  // the keys go to the active pane
    QL_ProcessEvents();
    before = RectsOf(siblings);
    start = std::chrono::steady_clock::now();
    QTest_KeyClick(main.Window(), QVK_RIGHT);
    QL_ProcessEvents();
    const double arrow = Bench_Seconds(start);
    const double arrowFloor = FloorOf(siblings, before);

    // The next count starts from the layout as it was.
    PlaceDirectly(siblings, original);
    std::printf(
        "%5d siblings: Alt-select %.4f s (%.2f x moving them directly, %.4f s), "
        "align %.4f s (%.2f x placing them so directly), arrow %.4f s (%.2f x)\n",
        count, select, select / direct, direct, align, align / alignFloor, arrow,
        arrow / arrowFloor);
}

// From the empty corner below and right of the siblings' grid to the top
// left: the band touches every sibling and no group box.
void MeasureBand(CMainWnd& main) {
    const std::vector<CQObject*> siblings = Siblings(main);
    HELE client = main.DesignerView().Window()->clientPart.element;
    const POINT from{885, 700};
    QTest_Click(client, from);
    QL_ProcessEvents();
    auto start = std::chrono::steady_clock::now();
    QTest_MousePress(client, from);
    constexpr int kSteps = 10;
    for (int i = 1; i <= kSteps; ++i) {
        QTest_MouseMove(client, {from.x - from.x * i / kSteps, from.y - from.y * i / kSteps});
        QL_ProcessEvents();
    }
    QTest_MouseRelease(client, {0, 0});
    QL_ProcessEvents();
    const double band = Bench_Seconds(start);
    const std::size_t banded = main.DesignerView().Selection().size();

    QTest_Click(client, from);
    QL_ProcessEvents();
    start = std::chrono::steady_clock::now();
    main.DesignerView().Selection().clear();
    main.PropertyView().SelectElements(siblings);
    QL_ProcessEvents();
    const double direct = Bench_Seconds(start);
    std::printf(
        "rubber band over %zu of %d elements: %.4f s, the selection operation on %zu: %.4f s, "
        "ratio %.2f\n",
        banded, kElements, band, siblings.size(), direct, band / direct);
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<int> counts;
    for (int i = 1; i < argc; ++i) {
        counts.push_back(std::atoi(argv[i]));
    }
    if (counts.empty()) {
        counts = {250, 500, 1000};
    }
    const fs::path install = Bench_StartInstallation("quillo-editing-bench");
    const fs::path project = install / "projects" / "demo";
    WriteProject(project);
    {
        auto main = Bench_OpenDesigner(install, project / "demo.qlproj");
        if (!main) {
            return 1;
        }
        MeasureSelection(*main);
        MeasureBand(*main);
        for (int count : counts) {
            MeasureGroupEdits(*main, count);
        }
    }
    QL_ProcessEvents();
    QTest_Reset();
    fs::remove_all(install);
    return 0;
}

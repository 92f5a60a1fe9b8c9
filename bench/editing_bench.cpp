// Times editing in generated layouts of 500 to 8,000 elements, driven by
// input delivered through the designer's windows, each beside a bare Qt
// floor measured in the same run, interleaved with it:
//   - selecting an element, and Alt-selecting one more, against setting the
//     values of an already built bare grid of the same rows as both property
//     pages;
//   - aligning the client area's buttons and moving them by an arrow key,
//     against putting the same widgets at the same places with no repaint of
//     each, then one repaint;
//   - Ctrl+A from one of the client area's elements to all of them, against
//     setting both pages' values in bare grids and drawing the same handle
//     rectangles on a bare layer;
//   - a width typed for all of them, against putting the same widgets at the
//     same places as above;
//   - Ctrl+Z and Ctrl+Y of the alignment of all of them, against the
//     alignment itself; the memory of 1,000 such changes kept for undo,
//     beside the memory of the open layout; a recovery file of the layout
//     written, against saving it;
//   - a rubber band over the client area's 1,000 buttons (on a zoomed canvas,
//     so that they all show), against the selection operation given them
//     directly, as Alt-clicks would add them;
//   - a drag of one button among 2,000 siblings with snapping, each mouse
//     move painted, against moving its bare widget by the same steps.
// Every row is wall time to painted (the X server's work included) and the
// process's CPU time beside it.
//
//   editing_bench [elements...]   (default: 500 1000 2000 4000 8000)

#include "app/main_wnd.h"
#include "bench/bench_support.h"
#include "bench/bench_table.h"
#include "bench/designer_session.h"
#include "bench/grid_floor.h"
#include "bench/handle_floor.h"
#include "bench/move_floor.h"
#include "bench/window_input.h"
#include "canvas/layout_commands.h"
#include "canvas/selection_pages.h"
#include "model/coords.h"
#include "uilib/quillo_test.h"

#include <algorithm>
#include <climits>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

constexpr int kMaxSiblings = 1000;  // buttons straight in the client area
constexpr int kColumns = 40;
constexpr int kClicks = 20;
constexpr int kRounds = 3;
constexpr int kBulkRuns = 5;  // per round: each run selects or resizes every sibling
constexpr int kBandSteps = 10;
constexpr int kSnapSiblings = 2000;
constexpr int kSnapColumns = 50;
constexpr int kDragMoves = 60;
const std::string kSnapLayout = "snap.xml";

int SiblingCount(int elements) {
    return std::min(kMaxSiblings, elements / 2);
}

std::string LayoutName(int elements) {
    return "w" + std::to_string(elements) + ".xml";
}

// The siblings on a grid in the client area, the rest as group boxes of
// nine buttons beside them.
std::string LayoutXml(int elements) {
    std::string xml =
        "#include \".\\a.css\"#include \".\\b.css\"<?xml version=\"1.0\" encoding=\"gb2312\" "
        "?>\n<window width=\"1800\" height=\"760\">\n<client>\n";
    auto button = [&xml](int index, int left, int top) {
        xml += "<button id=\"b" + std::to_string(index % (2 * kStylesPerFile)) + "\" left=\"" +
               std::to_string(left) + "\" top=\"" + std::to_string(top) +
               "\" width=\"20\" height=\"20\" value=\"ok\" />\n";
    };
    const int siblings = SiblingCount(elements);
    for (int i = 0; i < siblings; ++i) {
        button(i, (i % kColumns) * 22, (i / kColumns) * 26);
    }
    for (int group = 0, written = siblings; written < elements; ++group) {
        xml += "<groupBox id=\"g" + std::to_string(group) + "\" left=\"" +
               std::to_string(900 + group % 8 * 110) + "\" top=\"" +
               std::to_string(group / 8 % 6 * 110) +
               "\" width=\"100\" height=\"100\" value=\"grp\">\n";
        ++written;
        for (int i = 0; i < 9 && written < elements; ++i, ++written) {
            button(written, i * 5, i * 8);
        }
        xml += "</groupBox>\n";
    }
    return xml + "</client>\n</window>\n";
}

// Buttons only, all straight in the client area.
std::string SnapLayoutXml() {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
        "<window width=\"1200\" height=\"1100\">\n<client>\n";
    for (int i = 0; i < kSnapSiblings; ++i) {
        xml += "<button id=\"s" + std::to_string(i) + "\" left=\"" +
               std::to_string(i % kSnapColumns * 22) + "\" top=\"" +
               std::to_string(i / kSnapColumns * 26) +
               "\" width=\"20\" height=\"20\" value=\"ok\" />\n";
    }
    return xml + "</client>\n</window>\n";
}

void WriteProject(const fs::path& dir, const std::vector<int>& sizes) {
    fs::create_directories(dir);
    std::vector<std::string> layouts;
    for (int n : sizes) {
        std::ofstream(dir / LayoutName(n), std::ios::binary) << LayoutXml(n);
        layouts.push_back(LayoutName(n));
    }
    std::ofstream(dir / kSnapLayout, std::ios::binary) << SnapLayoutXml();
    layouts.push_back(kSnapLayout);
    Bench_WriteProject(dir, layouts);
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

// Rounds of the subject's clicks, each followed by the grid floor's runs.
template <class Click>
std::pair<BenchTime, BenchTime> ClicksBesideGrid(CMainWnd& main, Click click) {
    BenchTime subject = kBenchNone, floor = kBenchNone;
    for (int round = 0; round < kRounds; ++round) {
        subject = Bench_Faster(subject, Bench_Best(kClicks, click));
        GridFloor grids({main.PropertyView().Grid(), main.HeleProView().Grid()});
        floor = Bench_Faster(floor, Bench_Best(kClicks, [&](int run) { grids.SetValues(run); }));
    }
    return {subject, floor};
}

void CloseLayout(CMainWnd& main) {
    QTest_QueueQuestionAnswer(1);  // "不保存"
    QTest_ClickPaneTitle(main.Pane(PANE_LAYOUT));
    for (HELE button : QTest_ToolBarButtons(main.ToolBar())) {
        if (QBtn_GetText(button) == L"关闭(&F4)") {
            QTest_Click(button, POINT{5, 5});
        }
    }
    QL_ProcessEvents();
}

void OpenLayout(CMainWnd& main, int elements) {
    Bench_OpenFromFileView(main, fs::path(LayoutName(elements)).wstring());
    if (!main.DesignerView().Window()) {
        std::fprintf(stderr, "%s did not open\n", LayoutName(elements).c_str());
        std::exit(1);
    }
}

class EditingBench {
  public:
    explicit EditingBench(CMainWnd& main) : main_(main) {}

    void Run(int elements) {
        siblings_ = Siblings(main_);
        MeasureSelect(elements);
        MeasureAltSelect(elements);
        MeasureMoves(elements);
        // The moves left the siblings aligned on top of each other.
        CloseLayout(main_);
        OpenLayout(main_, elements);
        siblings_ = Siblings(main_);
        MeasureSelectAll(elements);
        MeasureBulkWidth(elements);
        if (SiblingCount(elements) == kMaxSiblings) {
            MeasureBand(elements);
        }
        CloseLayout(main_);
        const size_t heapBefore = Bench_HeapInUse();
        OpenLayout(main_, elements);
        layoutHeap_ = Bench_HeapInUse() - heapBefore;
        siblings_ = Siblings(main_);
        MeasureUndoAlign(elements);
        MeasureRecovery(elements);
        MeasureHistoryMemory(elements);
    }

    // One button of the snapping layout dragged right a pixel a move, over
    // its row of siblings; its bare widget moved along the same way after.
    void MeasureSnapDrag() {
        const std::vector<CQObject*> siblings = Siblings(main_);
        CQObject* dragged = siblings[2];  // near the canvas corner, in view
        const RECT start = Coord_Rect(dragged->left, dragged->top, dragged->width, dragged->height);
        BenchTime drag = kBenchNone, floor = kBenchNone;
        for (int round = 0; round < kRounds; ++round) {
            Bench_WindowClick(dragged->element, POINT{10, 10});
            Bench_WindowPress(dragged->element, POINT{10, 10});
            drag = Bench_Faster(drag, Bench_Mean(kDragMoves, [](int run) {
                                    Bench_WindowMoveBy(POINT{run + 1, 0});
                                }));
            Bench_WindowRelease();
            const std::vector<HELE> widget{dragged->element};
            floor = Bench_Faster(
                floor, Bench_Mean(kDragMoves, [&](int run) {
                    MoveFloor_Time(widget, {Coord_Rect(start.left + run + 1, start.top, 20, 20)});
                }));
            // Back where it began, for the next round.
            dragged->left = start.left;
            dragged->top = start.top;
            main_.DesignerView().ShowPlace(*dragged);
        }
        Bench_PrintTimes(
            "snapping drag, a move among " + std::to_string(siblings.size() - 1) + " siblings",
            kSnapSiblings, drag, floor, {0, 2.0});
    }

  private:
    void MeasureSelect(int elements) {
        const auto [select, floor] = ClicksBesideGrid(main_, [&](int run) {
            Bench_WindowClick(siblings_[run % 2]->element, POINT{10, 10});
        });
        Bench_PrintTimes("select", elements, select, floor, {2.0, 0, elements <= 2000 ? 2.0 : 0});
        if (elements > 2000 && elements == 2 * previousSize_) {
            Bench_PrintValue("select cpu per doubling", elements, select.cpu / previousCpu_, 0, "x",
                             {}, 1.2);
        }
        previousSize_ = elements;
        previousCpu_ = select.cpu;
    }

    // Each click adds the next sibling to the selection.
    void MeasureAltSelect(int elements) {
        int next = 1;
        const auto [alt, floor] = ClicksBesideGrid(main_, [&](int run) {
            if (run == 0) {
                Bench_WindowClick(siblings_[0]->element, POINT{10, 10});
                next = 1;
            }
            Bench_WindowClick(siblings_[next++]->element, POINT{10, 10}, true);
        });
        Bench_PrintTimes("Alt-select", elements, alt, floor, {});
    }

    // Left-align, then one arrow key, on every sibling; each round in the
    // layout as generated, opened again, so that the align has work to do.
    // They line up under the last sibling: up to 500 its column is in view
    // and both sides paint the stacked buttons; with 1,000 it lies beyond the
    // canvas's view, the floor paints only the emptied grid and the row
    // weighs the edit's own work (the click, undo, handles, pages).
    void MeasureMoves(int elements) {
        BenchTime align = kBenchNone, alignFloor = kBenchNone, nudge = kBenchNone,
                  nudgeFloor = kBenchNone;
        std::vector<HELE> widgets;
        for (int round = 0; round < kRounds; ++round) {
            if (round > 0) {
                CloseLayout(main_);
                OpenLayout(main_, elements);
                siblings_ = Siblings(main_);
            }
            widgets.clear();
            for (CQObject* object : siblings_) {
                widgets.push_back(object->element);
            }
            SelectSiblings();
            const std::vector<RECT> before = RectsOf(widgets);
            align = Bench_Faster(align, Bench_Time([&] {
                                     Bench_WindowClick(main_.AlignView().Button(0), POINT{5, 5});
                                 }));  // "左对齐"
            alignFloor = Bench_Faster(alignFloor, FloorFrom(widgets, before));

            const std::vector<RECT> aligned = RectsOf(widgets);
            nudge = Bench_Faster(nudge, Bench_Time([&] {
                                     Bench_WindowKey(main_.DesignerView().Canvas(), QVK_RIGHT);
                                 }));
            nudgeFloor = Bench_Faster(nudgeFloor, FloorFrom(widgets, aligned));
        }
        const std::string count = std::to_string(widgets.size());
        Bench_PrintTimes("align " + count + " siblings", elements, align, alignFloor, {1.5});
        Bench_PrintTimes("nudge " + count + " siblings", elements, nudge, nudgeFloor, {1.5});
    }

    // Rounds of left-align, undone and redone, then undone again untimed so
    // that the next round's alignment has work to do. They line up in view,
    // so that the alignment paints its buttons as the undo paints them back.
    void MeasureUndoAlign(int elements) {
        BenchTime align = kBenchNone, undo = kBenchNone, redo = kBenchNone;
        HELE canvas = main_.DesignerView().Canvas();
        for (int round = 0; round < kRounds; ++round) {
            SelectSiblings(true);
            align = Bench_Faster(align, Bench_Time([&] {
                                     Bench_WindowClick(main_.AlignView().Button(0), POINT{5, 5});
                                 }));
            undo = Bench_Faster(undo, Bench_Time([&] { Bench_WindowKey(canvas, QVK_Z, true); }));
            redo = Bench_Faster(redo, Bench_Time([&] { Bench_WindowKey(canvas, QVK_Y, true); }));
            Bench_WindowKey(canvas, QVK_Z, true);
            QL_SyncDisplay();
        }
        const std::string count = std::to_string(siblings_.size());
        Bench_PrintTimes("undo align " + count + " siblings", elements, undo, align, {1.5});
        Bench_PrintTimes("redo align " + count + " siblings", elements, redo, align, {1.5});
    }

    // A recovery copy written while the layout is modified, against the save
    // that clears the mark; each round changes the layout first.
    void MeasureRecovery(int elements) {
        BenchTime recovery = kBenchNone, save = kBenchNone;
        HELE canvas = main_.DesignerView().Canvas();
        Bench_WindowClick(siblings_[0]->element, POINT{10, 10});
        QTest_ClickPaneTitle(main_.Pane(PANE_LAYOUT));
        for (int round = 0; round < kRounds * kBulkRuns; ++round) {
            Bench_WindowKey(canvas, round % 2 ? QVK_LEFT : QVK_RIGHT);
            recovery = Bench_Faster(recovery, Bench_Time([&] { main_.Recovery().Sync(); }));
            save = Bench_Faster(save, Bench_Time([&] { Bench_WindowKey(canvas, QVK_S, true); }));
        }
        Bench_PrintTimes("recovery file", elements, recovery, save, {1.5});
    }

    // Changes of every sibling's place, kept as undo keeps them (the places
    // are not shown: only the history's memory is measured).
    void MeasureHistoryMemory(int elements) {
        constexpr int kCommands = 1000;
        LayoutHistory& history = main_.DesignerView().History();
        const size_t before = Bench_HeapInUse();
        for (int n = 0; n < kCommands; ++n) {
            PlaceEdit edit(history, siblings_);
            for (CQObject* object : siblings_) {
                ++object->left;
            }
            edit.Finish(L"左对齐");
        }
        const double mb = static_cast<double>(Bench_HeapInUse() - before) / (1 << 20);
        Bench_PrintValue(std::to_string(kCommands) + " undo changes of " +
                             std::to_string(siblings_.size()) + " siblings",
                         elements, mb, static_cast<double>(layoutHeap_) / (1 << 20), "MB", {}, 20);
    }

    // Each run starts from one selected sibling, with its one set of handles.
    void MeasureSelectAll(int elements) {
        BenchTime all = kBenchNone, floor = kBenchNone;
        size_t count = 0;
        QTest_ClickPaneTitle(main_.Pane(PANE_LAYOUT));  // the keys go to the active pane
        for (int round = 0; round < kRounds; ++round) {
            for (int run = 0; run < kBulkRuns; ++run) {
                Bench_WindowClick(siblings_[run % 2]->element, POINT{10, 10});
                QL_SyncDisplay();
                all = Bench_Faster(all, Bench_Time([&] {
                                       Bench_WindowKey(main_.DesignerView().Canvas(), QVK_A, true);
                                   }));
            }
            count = main_.DesignerView().Selection().size();
            GridFloor grids({main_.PropertyView().Grid(), main_.HeleProView().Grid()});
            HandleFloor handles = ShownHandles();
            Bench_WindowClick(siblings_[0]->element, POINT{10, 10});
            for (int run = 0; run < kBulkRuns; ++run) {
                handles.Show(false);
                QL_SyncDisplay();
                floor = Bench_Faster(floor, Bench_Time([&] {
                                         grids.SetValues(run);
                                         handles.Show(true);
                                     }));
            }
        }
        Bench_PrintTimes("Ctrl+A on " + std::to_string(count) + " siblings", elements, all, floor,
                         {0, count <= 1100 ? 30.0 : 0});
    }

    // The siblings from Ctrl+A, their widths (which differ) made alike by
    // one typed value, then changed by one pixel run after run.
    void MeasureBulkWidth(int elements) {
        Bench_WindowKey(main_.DesignerView().Canvas(), QVK_A, true);
        std::vector<HELE> widgets;
        for (CTObject* entry : main_.DesignerView().Selection()) {
            widgets.push_back(entry->Element());
        }
        HELE grid = main_.PropertyView().Grid();
        BenchTime width = kBenchNone, floor = kBenchNone;
        for (int run = 0; run < kRounds * kBulkRuns; ++run) {
            const std::vector<RECT> before = RectsOf(widgets);
            width =
                Bench_Faster(width, Bench_Time([&] {
                                 QTest_EditGridItem(grid, main_.PropertyView().ItemOf(ROW_WIDTH),
                                                    run % 2 ? L"20" : L"21");
                                 QL_ProcessEvents();
                             }));
            floor = Bench_Faster(floor, FloorFrom(widgets, before));
        }
        Bench_PrintTimes("width for " + std::to_string(widgets.size()) + " siblings", elements,
                         width, floor, {0, widgets.size() <= 1100 ? 50.0 : 0});
    }

    // The designer's handles as it shows them now, for the bare layer: the
    // ones inside the canvas, and the area they span as one rectangle (a
    // region of a thousand small areas costs more to paint than the pixels
    // it leaves out).
    HandleFloor ShownHandles() {
        CDesignerView& designer = main_.DesignerView();
        RECT visible{};
        QEle_GetClientRect(designer.Canvas(), &visible);
        QEle_RectToNCWnd(designer.Canvas(), &visible);
        visible.right -= 20;
        visible.bottom -= 20;
        std::vector<RECT> filled, framed, areas{{INT_MAX, INT_MAX, INT_MIN, INT_MIN}};
        const std::vector<CTObject*>& selection = designer.Selection();
        for (size_t n = 0; n < selection.size(); ++n) {
            RECT box{};
            QEle_GetClientRect(selection[n]->Element(), &box);
            QEle_RectToNCWnd(selection[n]->Element(), &box);
            RECT span{box.right, box.bottom, box.left, box.top};
            for (const std::vector<RECT>& list : designer.HandleRects()) {
                const RECT r{box.left + list[n].left, box.top + list[n].top,
                             box.left + list[n].right, box.top + list[n].bottom};
                if (r.left >= visible.left && r.top >= visible.top && r.right <= visible.right &&
                    r.bottom <= visible.bottom) {
                    (n + 1 == selection.size() ? filled : framed).push_back(r);
                }
                span = {std::min(span.left, r.left), std::min(span.top, r.top),
                        std::max(span.right, r.right), std::max(span.bottom, r.bottom)};
            }
            areas.front() = {std::min(areas.front().left, span.left),
                             std::min(areas.front().top, span.top),
                             std::max(areas.front().right, span.right),
                             std::max(areas.front().bottom, span.bottom)};
        }
        return HandleFloor(main_.Window(), std::move(filled), std::move(framed), std::move(areas));
    }

    // A band from the empty corner right of and below the client area's
    // buttons up to its top-left corner touches each of them and no group
    // box. Its release selects them; the floor is the selection operation
    // given them from the same state (the press selected the client area).
    void MeasureBand(int elements) {
        CDesignerView& designer = main_.DesignerView();
        HELE client = designer.Window()->clientPart.element;
        const POINT from{(kColumns - 1) * 22 + 37, (kMaxSiblings / kColumns - 1) * 26 + 45};
        const int zoom = ZoomToShow(client, from);
        POINT to{0, 0};
        QEle_PointToNCWnd(client, &to);
        POINT at = from;
        QEle_PointToNCWnd(client, &at);
        SelectionPages* pages = designer.Host().Pages();
        BenchTime moves = kBenchNone, release = kBenchNone, floor = kBenchNone;
        size_t count = 0;
        for (int round = 0; round < kRounds; ++round) {
            Bench_WindowClick(siblings_[0]->element, POINT{5, 5});
            Bench_WindowPress(client, from);
            QL_SyncDisplay();
            moves =
                Bench_Faster(moves, Bench_Time([&] {
                                 for (int step = 1; step <= kBandSteps; ++step) {
                                     Bench_WindowMoveBy({(to.x + 1 - at.x) * step / kBandSteps,
                                                         (to.y + 1 - at.y) * step / kBandSteps});
                                 }
                             }));
            release = Bench_Faster(release, Bench_Time([] { Bench_WindowRelease(); }));
            count = designer.Selection().size();
            Bench_WindowClick(siblings_[0]->element, POINT{5, 5});
            Bench_WindowClick(client, from);
            floor = Bench_Faster(floor, Bench_Time([&] { pages->SelectElements(siblings_); }));
        }
        designer.SetZoom(CanvasZoom::kNormal);
        const std::string over =
            std::to_string(count) + " siblings at " + std::to_string(zoom) + "%";
        Bench_PrintTimes("band over " + over + ": " + std::to_string(kBandSteps) + " moves",
                         elements, moves, BenchTime{}, {});
        Bench_PrintTimes("band over " + over + ": release selects", elements, release, floor,
                         {1.5});
    }

    // The largest zoom below 100 % at which the client area's point shows on the canvas.
    int ZoomToShow(HELE client, POINT pt) {
        CDesignerView& designer = main_.DesignerView();
        RECT canvas{};
        QEle_GetClientRect(designer.Canvas(), &canvas);
        QEle_RectToNCWnd(designer.Canvas(), &canvas);
        for (int zoom : {75, 50, 25}) {
            designer.SetZoom(zoom);
            QL_ProcessEvents();
            POINT at = pt;
            QEle_PointToNCWnd(client, &at);
            if (at.x < canvas.right - 20 && at.y < canvas.bottom - 20) {
                return zoom;
            }
        }
        return designer.Zoom().Percent();
    }

    // Every sibling selected at once, set up as the bench's own step (not timed).
    // The alignment lines the selection up under its last element; with
    // `anchorInView` that is the first sibling, near the canvas's corner.
    void SelectSiblings(bool anchorInView = false) {
        Bench_WindowClick(siblings_[0]->element, POINT{10, 10});
        CDesignerView& designer = main_.DesignerView();
        designer.Selection().assign(siblings_.begin(), siblings_.end());
        if (anchorInView) {
            std::rotate(designer.Selection().begin(), designer.Selection().begin() + 1,
                        designer.Selection().end());
        }
        designer.SelectionChanged();
        QL_SyncDisplay();
        // The keys go to the active pane.
        QTest_ClickPaneTitle(main_.Pane(PANE_LAYOUT));
        QL_ProcessEvents();
    }

    static std::vector<RECT> RectsOf(const std::vector<HELE>& elements) {
        std::vector<RECT> rects(elements.size());
        for (size_t k = 0; k < elements.size(); ++k) {
            QEle_GetRect(elements[k], &rects[k]);
        }
        return rects;
    }

    // The floor of an edit that took the widgets from `before` to where they
    // are now: the same widgets put there directly, from the same state.
    static BenchTime FloorFrom(const std::vector<HELE>& elements, const std::vector<RECT>& before) {
        const std::vector<RECT> after = RectsOf(elements);
        MoveFloor_Time(elements, before);
        return MoveFloor_Time(elements, after);
    }

    CMainWnd& main_;
    std::vector<CQObject*> siblings_;
    size_t layoutHeap_ = 0;  // what the open layout holds
    int previousSize_ = 0;
    double previousCpu_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const std::vector<int> sizes = Bench_Sizes(argc, argv, {500, 1000, 2000, 4000, 8000});
    const fs::path install = Bench_StartInstallation("quillo-editing-bench");
    const fs::path project = install / "projects" / "demo";
    WriteProject(project, sizes);
    Bench_PrintHeader();
    {
        auto main = Bench_OpenDesigner(install, project / "demo.qlproj", {});
        if (!main) {
            return 1;
        }
        EditingBench bench(*main);
        for (int n : sizes) {
            OpenLayout(*main, n);
            bench.Run(n);
            CloseLayout(*main);
        }
        Bench_OpenFromFileView(*main, fs::path(kSnapLayout).wstring());
        bench.MeasureSnapDrag();
        CloseLayout(*main);
    }
    QL_ProcessEvents();
    QTest_Reset();
    fs::remove_all(install);
    return 0;
}

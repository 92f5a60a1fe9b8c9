// Opens and saves generated resource files in the resource pane and opens
// the image manager over them, printing the time of each step beside a
// floor measured in the same run: parsing the same bytes with tinyxml2 and
// inserting as many bare tree rows; printing and writing the same document;
// a modal window with a list of as many bare rows.
//
//   resources_bench [entries...]   (default: 500 1000 2000 4000 5000 8000)

#include "bench/bench_support.h"
#include "bench/bench_table.h"
#include "project/data_registry.h"
#include "resources/res_manager.h"
#include "resources/res_view.h"
#include "uilib/quillo_test.h"

#include <tinyxml2.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr int kRuns = 5;

// Two in five entries are images, the rest IDs, strings and colours, mixed.
bool IsImage(int i) {
    return i % 5 == 1 || i % 5 == 3;
}

// The name of entry `i`: the floors show the same texts, so that both pay
// the same for measuring and drawing them.
std::string Name(int i) {
    switch (i % 5) {
        case 0:
            return "ID_" + std::to_string(i);
        case 2:
            return "s" + std::to_string(i);
        case 4:
            return "c" + std::to_string(i);
        default:
            return "img" + std::to_string(i);
    }
}

std::wstring Wide(const std::string& ascii) {
    return std::wstring(ascii.begin(), ascii.end());
}

void WriteResources(const fs::path& path, int entries) {
    std::ofstream out(path, std::ios::binary);
    out << "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\r\n<!--resources-->\r\n<resources>\r\n";
    for (int i = 0; i < entries; ++i) {
        const std::string name = Name(i);
        switch (i % 5) {
            case 0:
                out << "    <id name=\"" << name << "\" value=\"" << 1000 + i << "\" />\r\n";
                break;
            case 2:
                out << "    <string name=\"" << name << "\" value=\"text " << i << "\" />\r\n";
                break;
            case 4:
                out << "    <color name=\"" << name << "\" value=\"#00FF00\" />\r\n";
                break;
            default:
                out << "    <image name=\"" << name << "\" value=\"res\\img" << i
                    << ".png\" posx1=\"0\" posx2=\"100\" posy1=\"0\" posy2=\"80\" posx11=\"10\" "
                       "posx22=\"10\" posy11=\"10\" posy22=\"10\" zoom=\"jiugongge\" "
                       "from=\"file\" />\r\n";
        }
    }
    out << "</resources>\r\n";
}

// From `open` to the modal loop running with the window painted.
BenchTime TimeModal(const std::function<void()>& open) {
    BenchStamp start{};
    BenchTime time;
    QTest_SetModalScript([&](HWINDOW dialog) {
        time = Bench_Since(start);
        QModalWnd_DoCancel(dialog);
    });
    start = Bench_Stamp();
    open();
    QTest_SetModalScript(nullptr);
    return time;
}

struct Figures {
    BenchTime open, openFloor, save, saveFloor, manager, managerFloor;
    void KeepFaster(const Figures& other) {
        for (auto [mine, theirs] : {std::pair{&open, &other.open},
                                    {&openFloor, &other.openFloor},
                                    {&save, &other.save},
                                    {&saveFloor, &other.saveFloor},
                                    {&manager, &other.manager},
                                    {&managerFloor, &other.managerFloor}}) {
            *mine = Bench_Faster(*mine, *theirs);
        }
    }
};

Figures Run(CResView& view, HELE floorPane, HWINDOW frame, const fs::path& dir, int entries) {
    const fs::path file = dir / ("res" + std::to_string(entries) + ".res");
    WriteResources(file, entries);
    sync();
    ResData res;
    res.file = file.wstring();
    res.fileName = file.filename().wstring();
    Figures f{};
    std::vector<std::wstring> names, imageNames;
    for (int i = 0; i < entries; ++i) {
        names.push_back(Wide(Name(i)));
        if (IsImage(i)) {
            imageNames.push_back(names.back());
        }
    }

    // Floor: parse the same bytes, insert as many bare rows (and the folders).
    BenchStamp start = Bench_Stamp();
    {
        tinyxml2::XMLDocument doc;
        doc.LoadFile(file.c_str());
        HELE tree = QTree_Create(0, 0, 220, 300, floorPane);
        for (int folder = 0; folder < RES_FOLDER_COUNT; ++folder) {
            QTree_InsertItem(tree, L"folder");
        }
        for (const std::wstring& name : names) {
            QTree_InsertItem(tree, name);
        }
        f.openFloor = Bench_Since(start);
        QEle_Destroy(tree);
        QL_ProcessEvents();
    }

    start = Bench_Stamp();
    if (!view.Open(&res)) {
        std::fprintf(stderr, "open failed\n");
        std::exit(1);
    }
    f.open = Bench_Since(start);

    // From the same settled disk and display as the floor: nothing the open
    // left behind (the file's access time, painting still queued) is charged
    // to the save.
    sync();
    QL_SyncDisplay();
    start = Bench_Stamp();
    if (!view.Save()) {
        std::fprintf(stderr, "save failed\n");
        std::exit(1);
    }
    f.save = Bench_Since(start);

    // Floor: print and write the same document over an existing file.
    f.saveFloor = Bench_SaveFloor(file, dir / "copy.res");

    f.manager = TimeModal([&] { view.RunManager(RES_MANAGER_IMAGE); });
    // Floor: a window of the manager's size with a list of as many bare rows.
    f.managerFloor = TimeModal([&] {
        HWINDOW wnd = QModalWnd_CreateWindow(880, 600, L"floor", frame);
        HELE list = QList_Create(10, 50, 240, 440, wnd);
        QList_AddColumn(list, 120, L"name");
        for (const std::wstring& name : imageNames) {
            QList_SetItemData(list, QList_AddItem(list, name), nullptr);
        }
        QModalWnd_DoModal(wnd);
    });

    view.Close();
    QL_ProcessEvents();
    return f;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<int> sizes = Bench_Sizes(argc, argv, {500, 1000, 2000, 4000, 5000, 8000});
    Bench_StartLibrary();
    QTest_Reset();  // the modal script times the managers; nothing else is faked
    char pattern[] = "/tmp/quillo-res-bench-XXXXXX";
    const fs::path dir = mkdtemp(pattern);

    HWINDOW frame = QFrameWnd_CreateWindow(0, 0, 1024, 680, L"bench", nullptr, 1791);
    HELE pane = QPane_Create(L"资源", frame);
    HELE floorPane = QPane_Create(L"floor", frame);
    QFrameWnd_AddPane(frame, nullptr, pane, QPANE_ALIGN_LEFT, 50);
    QFrameWnd_AddPane(frame, pane, floorPane, QPANE_ALIGN_RIGHT, 50);
    CResView view;
    view.Setup(pane);
    QFrameWnd_AdjustLayout(frame, 0);
    QWnd_ShowWindow(frame, 5);
    QL_ProcessEvents();

    Bench_PrintHeader();
    for (int n : sizes) {
        // The best of a few runs: the machine's other load only ever adds time.
        Figures f = Run(view, floorPane, frame, dir, n);
        for (int again = 1; again < kRuns; ++again) {
            f.KeepFaster(Run(view, floorPane, frame, dir, n));
        }
        Bench_PrintTimes("open a resource file (floor: parse, bare tree rows)", n, f.open,
                         f.openFloor, {1.5});
        Bench_PrintTimes("save a resource file (floor: print, atomic write)", n, f.save,
                         f.saveFloor, {1.5});
        Bench_PrintTimes("image manager shown (floor: a window with a bare list)", n, f.manager,
                         f.managerFloor, {1.5});
    }
    QWnd_CloseWindow(frame);
    QL_ProcessEvents();
    fs::remove_all(dir);
    return 0;
}

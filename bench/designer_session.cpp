/*
 * Runs the whole designer inside the benchmark's process: it writes a configuration that marks the
 * project as open, creates the main window, then opens the layout through the file view.
 */
#include "bench/designer_session.h"

#include "uilib/quillo_test.h"

#include <cstdio>
#include <fstream>

void Bench_OpenFromFileView(CMainWnd& main, const std::wstring& fileName) {
    HELE tree = main.FileView().Tree();
    const int item = QTest_FindTreeItem(tree, fileName);
    if (item > 0) {
        QTest_DoubleClickTreeItem(tree, item);
        QL_ProcessEvents();
    }
}

std::unique_ptr<CMainWnd> Bench_OpenDesigner(const std::filesystem::path& install,
                                             const std::filesystem::path& projectFile,
                                             const std::wstring& layout) {
    // Written and closed before the designer is created, which is to start with this project.
    std::ofstream(install / "TevaroData" / "Tevaro.config", std::ios::binary)
        << "<project name=\"demo\" fullPath=\"" << projectFile.string() << "\" open=\"true\" />\n";
    QTest_SetExecutablePath((install / "quillo-designer").wstring());
    auto main = std::make_unique<CMainWnd>();
    if (!main->Create()) {
        std::fprintf(stderr, "the designer did not start\n");
        return nullptr;
    }
    QL_ProcessEvents();
    if (layout.empty()) {
        return main;
    }
    Bench_OpenFromFileView(*main, layout);
    // The double-click reports no failure, not even a missing row, so the absent window is the
    // sign. Returning here destroys the designer.
    if (!main->DesignerView().Window()) {
        std::fprintf(stderr, "the layout did not open\n");
        return nullptr;
    }
    return main;
}

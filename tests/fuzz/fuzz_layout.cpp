// A layout opened on the canvas, saved and opened again: whatever opens is
// saved, opens again from the saved file and saves as the same bytes.

#include "canvas/canvas_host.h"
#include "canvas/designer_view.h"
#include "canvas/inert_canvas_host.h"
#include "canvas/relation_view.h"
#include "project/data_registry.h"
#include "tests/fuzz/fuzz_support.h"
#include "uilib/quillo_test.h"
#include "xmldoc/text.h"

namespace {

using FuzzHost = InertCanvasHost;

FuzzHost* g_host = nullptr;
// Points at the static designer that LLVMFuzzerInitialize sets up, so one canvas serves each input
// in turn.
CDesignerView* g_designer = nullptr;

// Returns whether the layout opened. A refused layout is neither saved nor closed, while an opened
// one must save and is closed again, leaving the designer ready for the next call.
bool OpenSaveClose(LayoutData* layout) {
    const bool opened = g_designer->OpenLayout(layout);
    QL_ProcessEvents();
    if (opened) {
        Fuzz_Check(g_designer->SaveLayout(), "an open layout cannot be saved");
        g_designer->CloseLayout();
        QL_ProcessEvents();
    }
    return opened;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz_InitWindows();
    QTest_RecordMessageBoxes(true);
    // Static, like the host and designer below, because pointers to them are used long after this
    // function returns.
    static ProjectData project;
    project.directory = Text_FromUtf8(Fuzz_Folder());
    Data_SetActiveProject(&project);
    static FuzzHost host;
    host.window = QFrameWnd_CreateWindow(0, 0, 1024, 680, L"fuzz", nullptr, 1791);
    host.layoutPane = QPane_Create(L"布局", host.window);
    HELE relationPane = QPane_Create(L"关系视图", host.window);
    QFrameWnd_AddPane(host.window, nullptr, relationPane, QPANE_ALIGN_LEFT, 30);
    QFrameWnd_AddPane(host.window, relationPane, host.layoutPane, QPANE_ALIGN_RIGHT, 70);
    // Set up once both panes exist, and before the relation view, which is handed the designer.
    static CDesignerView designer;
    designer.Setup(host.layoutPane, host);
    host.relation.Setup(relationPane, designer);
    QFrameWnd_AdjustLayout(host.window, 0);
    QWnd_ShowWindow(host.window, 5);
    QL_ProcessEvents();
    g_host = &host;
    g_designer = &designer;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = Fuzz_Folder() + "/a.xml";
    Fuzz_Write(path, Fuzz_Bytes(data, size));
    // Lives only for this input, so OpenSaveClose has to close it before returning.
    LayoutData layout;
    layout.file = Text_FromUtf8(path);
    layout.fileName = L"a.xml";
    // Input that does not open is no failure. The first save overwrites the input at the same
    // path, so the second pass reads the designer's own output; comparing saves, not input, allows
    // the first one to reformat.
    if (OpenSaveClose(&layout)) {
        const std::string saved = Fuzz_Read(path);
        Fuzz_Check(OpenSaveClose(&layout), "a saved layout does not open");
        Fuzz_Check(Fuzz_Read(path) == saved, "a second save differs");
    }
    QTest_ClearMessageBoxes();
    return 0;
}

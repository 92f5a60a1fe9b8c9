/*
 * Puts a real frame window and pane under the project tests while a recording hub answers for the
 * rest of the designer. SetUp points both the executable path and the hub's installation folder at
 * one temporary folder, which the configuration helpers share, and registers the hub before any
 * window exists. TearDown closes the window before it withdraws the hub. The free functions read
 * or build trees for tests that need one.
 */
#include "tests/project/project_ui_fixture.h"

#include "project/path_util.h"
#include "uilib/quillo_test.h"
#include "xmldoc/text.h"

#include <filesystem>

// The call is recorded before openSucceeds is looked at, so a refused open still shows in `calls`
// but leaves the open layout record as it was.
bool FakeHub::OpenLayoutFile(LayoutData* layout) {
    calls.push_back("OpenLayout " + Text_ToUtf8(layout->fileName));
    if (openSucceeds) {
        Data_SetOpenLayout(layout);
    }
    return openSucceeds;
}

bool FakeHub::OpenStyleFile(StyleData* style) {
    calls.push_back("OpenStyle " + Text_ToUtf8(style->fileName));
    if (openSucceeds) {
        Data_SetOpenStyle(style);
    }
    return openSucceeds;
}

bool FakeHub::OpenResourceFile(ResData* res) {
    calls.push_back("OpenResource " + Text_ToUtf8(res->fileName));
    if (openSucceeds) {
        Data_SetOpenRes(res);
    }
    return openSucceeds;
}

void FakeHub::CloseLayoutFile() {
    calls.push_back("CloseLayout");
    Data_SetOpenLayout(nullptr);
}

void FakeHub::CloseStyleFile() {
    calls.push_back("CloseStyle");
    Data_SetOpenStyle(nullptr);
}

void FakeHub::CloseResourceFile() {
    calls.push_back("CloseResource");
    Data_SetOpenRes(nullptr);
}

void ProjectUiTest::SetUp() {
    QInitQuillo(0);
    QTest_Reset();
    QTest_RecordMessageBoxes(true);
    QTest_SetExecutablePath(m_dir.File("quillo-designer"));
    // No Tevaro.config is written here; a test that needs one calls WriteConfig.
    std::filesystem::create_directories(Text_ToUtf8(m_dir.File("TevaroData")));
    m_hub.installDir = m_dir.Path();
    SetHub(&m_hub);
    m_frame = QFrameWnd_CreateWindow(0, 0, 800, 600, L"测试");
    m_pane = QPane_Create(L"文件视图", m_frame);
    QFrameWnd_AddPane(m_frame, nullptr, m_pane, QPANE_ALIGN_LEFT, 40);
    QWnd_ShowWindow(m_frame, 5);
}

void ProjectUiTest::TearDown() {
    // Pending events run while the window and hub still exist; the second round handles what
    // closing left behind, before the hub goes.
    QL_ProcessEvents();
    QWnd_CloseWindow(m_frame);
    QL_ProcessEvents();
    SetHub(nullptr);
    QTest_Reset();
}

void ProjectUiTest::WriteConfig(const std::string& utf8) {
    WriteGbFile(m_dir.File("TevaroData/Tevaro.config"), utf8);
}

std::string ProjectUiTest::ReadConfig() const {
    return ReadGbFile(m_dir.File("TevaroData/Tevaro.config"));
}

std::vector<std::wstring> ProjectUiTest::MessageTexts() const {
    std::vector<std::wstring> texts;
    for (const QTestMessageBox& box : QTest_MessageBoxes()) {
        texts.push_back(box.text);
    }
    return texts;
}

std::vector<std::wstring> ChildTexts(HELE tree, int item) {
    std::vector<std::wstring> texts;
    // Item 0 selects the top level. The loop stops at the first handle that is not positive, so 0
    // and -1 both end it.
    for (int child = item == 0 ? QTree_GetFirstItem(tree) : QTree_GetChildItem(tree, item);
         child > 0; child = QTree_GetNextSiblingItem(tree, child)) {
        texts.push_back(QTree_GetItemText(tree, child));
    }
    return texts;
}

// Looks at direct children only; among equal texts the first sibling wins.
int ChildByText(HELE tree, int item, const std::wstring& text) {
    for (int child = item == 0 ? QTree_GetFirstItem(tree) : QTree_GetChildItem(tree, item);
         child > 0; child = QTree_GetNextSiblingItem(tree, child)) {
        if (QTree_GetItemText(tree, child) == text) {
            return child;
        }
    }
    return -1;
}

TreeProject MakeTreeProject(HELE pane, const std::wstring& file) {
    TreeProject made;
    made.tree = QTree_Create(10, 10, 100, 100, pane);
    QPane_SetView(pane, made.tree);
    made.project = static_cast<ProjectData*>(Data_Create(DATA_PROJECT));
    made.item = QTree_InsertItem(made.tree, L"p", 0, 0, -1, -1, true);
    // Record and item point at each other: the item's data is the record, and treeId is the item.
    QTree_SetItemData(made.tree, made.item, made.project);
    made.project->treeId = made.item;
    made.project->file = file;
    made.project->directory = Path_Directory(file);
    return made;
}

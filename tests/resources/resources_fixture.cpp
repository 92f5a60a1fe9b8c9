/*
 * Turns short test steps into clicks and typing in a running designer whose resource file is open.
 * OpenResourceFile comes first, because it creates the project, starts the designer and opens the
 * pane that the other steps reach through View(). Modal windows are handled by a script that has
 * to be set before the click that opens them: OnModals chooses the steps by window title, while
 * InManager runs one set of steps and then removes its script. The clicking helpers process events
 * before they return, so the next step meets the result.
 */
#include "tests/resources/resources_fixture.h"

#include "project/data_registry.h"

#include <fstream>

namespace {

// The temporary stream is closed at the end of the statement, so the file is complete when the
// function returns; binary mode keeps picture bytes unchanged.
void WriteBytesFile(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace

void ResourcesFixture::OpenResourceFile(const std::string& text,
                                        const std::vector<ProjectFile>& extra) {
    std::vector<ProjectFile> files = {{"ui.res", text}};
    projectDir_ = WriteOpenProject({}, {}, files);
    // The extra files are put on disk before the designer starts. They are not handed to
    // WriteOpenProject, and their folders are made here, so a path such as pics/green.png works.
    for (const auto& [path, bytes] : extra) {
        std::filesystem::create_directories((projectDir_ / path).parent_path());
        WriteBytesFile(projectDir_ / path, bytes);
    }
    StartDesigner();
    DoubleClickFile(L"ui.res");
}

int ResourcesFixture::TreeItem(const std::wstring& text) {
    const int item = QTest_FindTreeItem(View().Tree(), text);
    EXPECT_GT(item, 0) << "no tree row with that text";
    return item;
}

std::vector<std::wstring> ResourcesFixture::FolderTexts(const std::wstring& folder) {
    HELE tree = View().Tree();
    std::vector<std::wstring> texts;
    // Walks the direct children only; a handle of 0 or less ends the row of siblings, and a folder
    // without children gives an empty list.
    for (int item = QTree_GetChildItem(tree, TreeItem(folder)); item > 0;
         item = QTree_GetNextSiblingItem(tree, item)) {
        texts.push_back(QTree_GetItemText(tree, item));
    }
    return texts;
}

void ResourcesFixture::ClickTreeItem(const std::wstring& text) {
    QTest_ClickTreeItem(View().Tree(), TreeItem(text));
    QL_ProcessEvents();
}

void ResourcesFixture::ClickPaneButton(HELE button) {
    QTest_Click(button, POINT{5, 5});
    QL_ProcessEvents();
}

void ResourcesFixture::SaveFromToolBar() {
    ActivatePane(PANE_RESOURCES);
    ClickToolButton(L"保存(&S)");
}

void ResourcesFixture::OnModals(std::map<std::wstring, Steps> steps) {
    // The map is moved into the script because the windows open after this function has returned.
    // The script stays set, so it also serves a window opened from within another one's steps.
    QTest_SetModalScript([steps = std::move(steps)](HWINDOW dialog) {
        QL_ProcessEvents();
        auto it = steps.find(QWnd_GetTitle(dialog));
        if (it == steps.end()) {
            ADD_FAILURE() << "a window without steps opened";
            return;
        }
        it->second(dialog);
    });
}

void ResourcesFixture::InManager(const std::function<void(CResManager&)>& steps) {
    // If no window opens, the script and its checks never run, so this flag is what makes the test
    // fail then.
    bool ran = false;
    QTest_SetModalScript([&](HWINDOW dialog) {
        QL_ProcessEvents();
        CResManager* manager = View().OpenManager();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->Window(), dialog);
        ran = true;
        steps(*manager);
        QWnd_CloseWindow(dialog);
    });
    ClickPaneButton(View().EditButton());
    // The script holds references to `ran` and `steps`, so it must be removed before they go out
    // of scope.
    QTest_SetModalScript(nullptr);
    EXPECT_TRUE(ran) << "no manager opened";
}

ResourcesFixture::Steps ResourcesFixture::AddDialogSteps(const std::wstring& name, int typeRow,
                                                         bool refused) {
    // Captured by copy, since the steps run long after this call has returned.
    return [name, typeRow, refused](HWINDOW dialog) {
        QTest_TypeText(At(dialog, {105, 35}), name, false);  // Enter would press 确定
        if (typeRow >= 0) {
            QTest_ChooseComboItem(At(dialog, {105, 65}), typeRow);
        }
        Click(At(dialog, {45, 105}));  // "确定"
        // A refused entry leaves the dialog open, and only this second click ends it.
        if (refused) {
            Click(At(dialog, {135, 105}));  // "取消"
        }
    };
}

HELE ResourcesFixture::At(HWINDOW wnd, POINT pt) {
    HELE ele = QTest_ElementAt(wnd, pt);
    EXPECT_NE(ele, nullptr) << "nothing at " << pt.x << ", " << pt.y;
    return ele;
}

void ResourcesFixture::Click(HELE ele) {
    QTest_Click(ele, POINT{5, 5});
    QL_ProcessEvents();
}

void ResourcesFixture::Type(HELE edit, const std::wstring& text) {
    QTest_TypeText(edit, text);
    QL_ProcessEvents();
}

void ResourcesFixture::ClickListRowNamed(HELE list, const std::wstring& name) {
    for (int row = 0; row < QList_GetItemCount(list); ++row) {
        if (QList_GetItemText(list, row, 0) == name) {
            QTest_ClickListRow(list, row);
            QL_ProcessEvents();
            return;
        }
    }
    ADD_FAILURE() << "no list row with that name";
}

std::string ResText(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-资源文件-->\n" + body;
}

std::string OneOfEachResources() {
    return ResText(
        "<resources>\n"
        "    <id name=\"ID_OK\" value=\"100\" />\n"
        "    <id name=\"ID_NO\" value=\"101\" />\n"
        "    <image name=\"bk\" value=\"bk.png\" />\n"
        "    <string name=\"title\" value=\"标题\" />\n"
        "    <color name=\"绿\" value=\"#00FF00\" />\n"
        "</resources>\n");
}

void ResourcesFixture::AddStringFromItsManager(const std::wstring& name) {
    ClickTreeItem(L"title");
    // Both windows are listed up front because the second opens while the first one's steps run:
    // the click on the add button brings up the add dialog, its steps end it, and then the manager
    // is closed.
    OnModals({{L"字符串资源管理器",
               [&](HWINDOW) {
                   Click(View().OpenManager()->AddButton());
                   QWnd_CloseWindow(View().OpenManager()->Window());
               }},
              {L"选择添加资源类型", AddDialogSteps(name, -1)}});
    ClickPaneButton(View().EditButton());
}

#pragma once
// The fixture of the project tests that need windows: a frame window with a
// "文件视图" pane, a hub standing in for the main window, recorded message boxes.

#include "project/data_registry.h"
#include "project/designer_hub.h"
#include "project/project_file.h"
#include "tests/project/test_files.h"
#include "uilib/quillo.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Records what the file view asks of the rest of the designer.
class FakeHub : public DesignerHub {
  public:
    std::wstring installDir;
    bool openSucceeds = true;
    std::vector<std::string> calls;  // "OpenLayout a.xml", "CloseStyle", "ShowLayout"...

    HWINDOW MainWindow() override { return nullptr; }
    std::wstring InstallationDir() override { return installDir; }
    bool OpenLayoutFile(LayoutData* layout) override;
    bool OpenStyleFile(StyleData* style) override;
    bool OpenResourceFile(ResData* res) override;
    void CloseLayoutFile() override;
    void CloseStyleFile() override;
    void CloseResourceFile() override;
    void ShowLayoutPane() override { calls.push_back("ShowLayout"); }
    void ShowStylePane() override { calls.push_back("ShowStyle"); }
    void ShowResourcePane() override { calls.push_back("ShowResource"); }
};

// The hub's installation folder is a temporary folder holding TevaroData/.
class ProjectUiTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the configuration file from `utf8`.
    void WriteConfig(const std::string& utf8);
    std::string ReadConfig() const;
    std::vector<std::wstring> MessageTexts() const;

    TempDir m_dir;
    FakeHub m_hub;
    HWINDOW m_frame = nullptr;
    HELE m_pane = nullptr;
};

// Children of `item` (0: the top level) in `tree`, as their texts.
std::vector<std::wstring> ChildTexts(HELE tree, int item);
// The first child of `item` whose text is `text`, or -1.
int ChildByText(HELE tree, int item, const std::wstring& text);

// A tree in the fixture's pane with one project item and record for the
// project file `file`; the test owns both.
struct TreeProject {
    HELE tree = nullptr;
    int item = -1;
    ProjectData* project = nullptr;
};
TreeProject MakeTreeProject(HELE pane, const std::wstring& file);

// A project read into a tree of the fixture's pane; its folders, files and
// record go with the test.
class TreeProjectTest : public ProjectUiTest {
  protected:
    void TearDown() override {
        if (m_made.tree) {
            Project_RemoveFolders(m_made.tree, m_made.project);
            Data_Destroy(m_made.project);
        }
        ProjectUiTest::TearDown();
    }

    TreeProject m_made;
};

#pragma once
// A designer with a project whose resource file "ui.res" is open in the
// resource pane, driven with real clicks; modal windows run scripted steps
// chosen by their titles.

#include "resources/image_res_manager.h"
#include "resources/res_view.h"
#include "tests/support/designer_fixture.h"

#include <functional>
#include <map>

class ResourcesFixture : public DesignerFixture {
  protected:
    // Writes the project with "ui.res" holding `text` (and any other
    // files), starts the designer and double-clicks the resource file.
    void OpenResourceFile(const std::string& text, const std::vector<ProjectFile>& extra = {});
    std::filesystem::path ResFile() const { return projectDir_ / "ui.res"; }
    std::filesystem::path ProjectDir() const { return projectDir_; }
    CResView& View() { return Main().ResView(); }

    // The tree's child item with this text; fails when there is none.
    int TreeItem(const std::wstring& text);
    // Texts of the children of the folder with this text.
    std::vector<std::wstring> FolderTexts(const std::wstring& folder);
    void ClickTreeItem(const std::wstring& text);
    void ClickPaneButton(HELE button);
    // "保存" of the main tool bar with the resource pane active.
    void SaveFromToolBar();

    // Each modal window that opens runs the steps listed for its title; a
    // window without steps fails the test.
    using Steps = std::function<void(HWINDOW)>;
    void OnModals(std::map<std::wstring, Steps> steps);
    // Opens the manager of the selected entry with "修改" and runs `steps` in it.
    void InManager(const std::function<void(CResManager&)>& steps);
    // The add dialog: types `name`, picks the type row (-1: none), clicks
    // "确定", then "取消" when the dialog is expected to refuse.
    static Steps AddDialogSteps(const std::wstring& name, int typeRow, bool refused = false);
    // From the string "title"'s manager, "添加" with the add dialog naming `name`.
    void AddStringFromItsManager(const std::wstring& name);

    static HELE At(HWINDOW wnd, POINT pt);
    static void Click(HELE ele);
    static void Type(HELE edit, const std::wstring& text);
    static void ClickListRowNamed(HELE list, const std::wstring& name);

  private:
    std::filesystem::path projectDir_;
};

// A resource file with its declaration and comment around `body`.
std::string ResText(const std::string& body);
// Two IDs and one image, string and colour, in that order.
std::string OneOfEachResources();

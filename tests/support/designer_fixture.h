#pragma once
// A designer started the way a user starts it, from an installation folder
// in a temporary directory, with message boxes and launches recorded.

#include "app/main_wnd.h"
#include "uilib/quillo_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class DesignerFixture : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the main window; call after writing any configuration.
    void StartDesigner();
    // Closes the designer and starts it again from what it saved.
    void RestartDesigner();

    std::filesystem::path InstallDir() const { return installDir_; }
    std::filesystem::path ConfigFile() const {
        return installDir_ / "TevaroData" / "Tevaro.config";
    }
    CMainWnd& Main() { return *main_; }
    HELE Pane(MainPane pane) const { return main_->Pane(pane); }

    // Makes `pane` the active pane the way a user does without acting on
    // anything in it: a click on its title bar.
    void ActivatePane(MainPane pane);
    // Clicks the main tool-bar button with this text.
    void ClickToolButton(const std::wstring& text);
    // Opens the main menu from its button and chooses `id` (-1: close it).
    QTestMenu ChooseMainMenu(int id);
    std::vector<std::wstring> MessageTexts() const;
    // The main window as `name`.png in the folder QUILLO_SCREENSHOT_DIR
    // names, for a person to look at; nothing without it.
    void Screenshot(const std::string& name);

    // A file of a project: its path relative to the project folder and its
    // text (written as GB18030 with CR LF line ends).
    using ProjectFile = std::pair<std::string, std::string>;
    // Writes a project "demo" with these files into a temporary folder and
    // lists it, marked open, in the configuration; returns the project folder.
    std::filesystem::path WriteOpenProject(const std::vector<ProjectFile>& layouts,
                                           const std::vector<ProjectFile>& styles = {},
                                           const std::vector<ProjectFile>& resources = {});
    // Double-clicks the file's row in the file view.
    void DoubleClickFile(const std::wstring& fileName);
    // Selects the file view's row with this text and chooses `id` from its
    // context menu.
    void ChooseFileMenu(const std::wstring& rowText, int id);

  private:
    std::filesystem::path installDir_;
    std::unique_ptr<CMainWnd> main_;
};

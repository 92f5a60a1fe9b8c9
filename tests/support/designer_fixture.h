#pragma once
// A designer started the way a user starts it, from an installation folder
// in a temporary directory, with message boxes and launches recorded.

#include "app/main_wnd.h"
#include "uilib/quillo_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

class DesignerFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Creates the main window; call after writing any configuration.
    void StartDesigner();

    std::filesystem::path InstallDir() const { return installDir_; }
    std::filesystem::path ConfigFile() const { return installDir_ / "TevaroData" / "Tevaro.config"; }
    CMainWnd& Main() { return *main_; }
    HELE Pane(MainPane pane) const { return main_->Pane(pane); }

    // Makes `pane` the active pane the way a user does: a press inside it.
    void ActivatePane(MainPane pane);
    // Clicks the main tool-bar button with this text.
    void ClickToolButton(const std::wstring& text);
    // Opens the main menu from its button and chooses `id` (-1: close it).
    QTestMenu ChooseMainMenu(int id);
    std::vector<std::wstring> MessageTexts() const;

private:
    std::filesystem::path installDir_;
    std::unique_ptr<CMainWnd> main_;
};

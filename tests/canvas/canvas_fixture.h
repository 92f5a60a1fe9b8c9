#pragma once
// A frame window with the "布局" and "关系视图" panes holding a designer view
// and a relation view, an active project in a temporary folder and layout
// records to open, with message boxes recorded.

#include "canvas/canvas_host.h"
#include "canvas/designer_view.h"
#include "canvas/relation_view.h"
#include "project/data_registry.h"
#include "uilib/quillo_test.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

class CanvasFixture : public ::testing::Test, public CanvasHost {
  protected:
    void SetUp() override;
    void TearDown() override;

    // CanvasHost
    HWINDOW MainWindow() override { return window_; }
    HELE LayoutPane() override { return layoutPane_; }
    int ToolKind() const override { return toolKind_; }
    void DisarmToolbox() override { toolKind_ = 0; }
    bool ShuttingDown() const override { return false; }
    CRelationView& RelationView() override { return relation_; }
    SelectionPages* Pages() override { return nullptr; }
    void ShowHint(int kindCode) override { hints_.push_back(kindCode); }
    void Save() override {}

    std::filesystem::path Dir() const { return dir_; }
    // Writes `utf8` to `name` in the project folder in code page 936 (GBK),
    // LF line ends becoming CR LF; returns the full path.
    std::wstring WriteGbk(const std::string& name, const std::string& utf8);
    static std::string ReadBytes(const std::wstring& path);

    // A layout record of the project for `file`, with these references.
    LayoutData* Layout(const std::wstring& file, std::vector<StyleData*> styles = {},
                       std::vector<ResData*> res = {});
    StyleData* Style(const std::wstring& file);
    ResData* Res(const std::wstring& file);

    // Opens, and expects the open to succeed.
    void Open(LayoutData* layout);
    std::vector<std::wstring> MessageTexts() const;
    // Relation-tree rows as "text" lines indented by depth, from the top.
    std::vector<std::wstring> TreeRows() const;
    // The design object of the first row whose text contains `needle`.
    CQObject* ObjectOfRow(const std::wstring& needle) const;

    CDesignerView designer_;
    CRelationView relation_;
    HWINDOW window_ = nullptr;
    HELE layoutPane_ = nullptr;
    HELE relationPane_ = nullptr;
    int toolKind_ = 0;
    std::vector<int> hints_;
    ProjectData* project_ = nullptr;
    std::vector<Data*> records_;

  private:
    std::filesystem::path dir_;
};

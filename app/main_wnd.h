#pragma once
// The designer's main frame window: tool bar, main menu, nine panes and the
// views that fill them. One object lives for the whole run.

#include "app/recovery.h"
#include "canvas/align_view.h"
#include "canvas/canvas_host.h"
#include "canvas/designer_view.h"
#include "canvas/relation_view.h"
#include "canvas/toolbox_view.h"
#include "project/config_location.h"
#include "project/designer_hub.h"
#include "project/file_view.h"
#include "properties/output_view.h"
#include "properties/property_view.h"
#include "properties/style_page_view.h"
#include "resources/res_view.h"
#include "styles/style_chooser.h"
#include "styles/style_view.h"
#include "uilib/quillo.h"

#include <array>
#include <string>

// Panes in the order they are created.
enum MainPane : int {
    PANE_LAYOUT_PROPERTIES,  // "布局属性"
    PANE_LAYOUT,             // "布局"
    PANE_TOOLBOX,            // "工具箱"
    PANE_HINT,               // "提示"
    PANE_FILES,              // "文件视图"
    PANE_STYLE_PROPERTIES,   // "关联样式属性"
    PANE_RELATIONS,          // "关系视图"
    PANE_STYLES,             // "样式"
    PANE_RESOURCES,          // "资源"
    PANE_COUNT
};

class CMainWnd : public CQEventMsg, public DesignerHub, public CanvasHost {
  public:
    CMainWnd();
    ~CMainWnd() override;

    // Builds the frame window with its tool bar, panes and views; false when
    // the executable's folder or the window cannot be had.
    bool Create();

    HWINDOW Window() const { return m_hWindow; }
    HELE ToolBar() const { return m_hToolBar; }
    HELE Pane(MainPane pane) const { return m_panes[pane]; }
    const std::wstring& InstallDir() const { return m_installDir; }

    CPropertyView& PropertyView() { return m_propertyView; }
    CToolBoxView& ToolBoxView() { return m_toolBoxView; }
    COutPutView& OutPutView() { return m_outPutView; }
    CFileView& FileView() { return m_fileView; }
    CAlignView& AlignView() { return m_alignView; }
    CRelationView& RelationView() override { return m_relationView; }
    CHeleProView& HeleProView() { return m_heleProView; }
    CDesignerView& DesignerView() { return m_designerView; }
    CStyleView& StyleView() { return m_styleView; }
    CStyleChooser& StyleChooser() { return m_styleChooser; }
    CResView& ResView() { return m_resView; }

    // Main commands.
    void Save() override;
    void CloseFiles();
    void Preview();
    void NewProject();
    void ImportProject();
    void NewFile();
    void AddFile();
    void OpenSupportPage();

    // DesignerHub
    HWINDOW MainWindow() override { return m_hWindow; }
    std::wstring InstallationDir() override { return m_installDir; }
    std::wstring ConfigurationDir() override { return m_configLocation.dataDir; }
    std::wstring NewProjectDir() override { return m_configLocation.newProjectDir; }
    bool OpenLayoutFile(LayoutData* layout) override;
    bool OpenStyleFile(StyleData* style) override;
    bool OpenResourceFile(ResData* res) override;
    void CloseLayoutFile() override;
    void CloseStyleFile() override;
    void CloseResourceFile() override;
    void ShowLayoutPane() override;
    void ShowStylePane() override;
    void ShowResourcePane() override;
    bool AskToSaveChanges(unsigned files) override;
    void DocumentChanged() override { m_recovery.Changed(); }
    void FileRenamed(const Data* record) override;
    CRecovery& Recovery() { return m_recovery; }

    // CanvasHost (MainWindow as above, RelationView as above)
    HELE LayoutPane() override { return m_panes[PANE_LAYOUT]; }
    int ToolKind() const override { return m_toolKind; }
    void DisarmToolbox() override;
    bool ShuttingDown() const override { return m_shuttingDown; }
    SelectionPages* Pages() override { return &m_propertyView; }
    void ShowHint(int kindCode) override { m_outPutView.ShowHint(kindCode); }

  private:
    void CreateToolBar();
    void CreatePanes();
    void SetUpViews();
    void RegisterWindowHandlers();

    int OnToolBarClick(HELE ele, HELE eventEle, int arg);
    void PopUpMainMenu();
    void OnMenuUpdate(HMENUX menu, int id);
    void TogglePane(HELE pane);
    void RunCommand(int id);

    int OnStyleChooserRequest(HWINDOW wnd, std::intptr_t wParam, std::intptr_t lParam);
    int OnMenuCommand(HWINDOW wnd, std::intptr_t wParam, std::intptr_t lParam);
    int OnKeyDown(HWINDOW wnd, std::intptr_t wParam, std::intptr_t lParam);
    int OnDestroy(HWINDOW wnd, std::intptr_t wParam, std::intptr_t lParam);
    int OnClose(HWINDOW wnd, std::intptr_t wParam, std::intptr_t lParam);
    Data* FindFileRecord(const std::wstring& file) const;
    // The undo history of the file in the active pane, if it has one.
    CommandStack* ActiveCommands();
    int OnNCPaint(HWINDOW wnd, HDRAW draw);

    HWINDOW m_hWindow = nullptr;
    HELE m_hToolBar = nullptr;
    std::array<HELE, PANE_COUNT> m_panes{};
    CPropertyView m_propertyView;
    CToolBoxView m_toolBoxView;
    COutPutView m_outPutView;
    CFileView m_fileView;
    CAlignView m_alignView;
    CRelationView m_relationView;
    CHeleProView m_heleProView;
    CDesignerView m_designerView;
    CStyleView m_styleView;
    CStyleChooser m_styleChooser;
    CResView m_resView;
    CRecovery m_recovery;
    std::wstring m_installDir;
    ConfigLocation m_configLocation;
    int m_toolKind = 0;  // element kind armed in the toolbox, 0 for the pointer
    bool m_shuttingDown = false;
    bool m_closingForGood = false;  // the window goes without asking (destruction)
    std::array<HELE, 7> m_toolButtons{};
};

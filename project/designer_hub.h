#pragma once
// The narrow door through which the project views reach the rest of the
// designer. The main window implements it; tests install a fake.

#include "uilib/quillo.h"

#include <string>

struct Data;
struct LayoutData;
struct StyleData;
struct ResData;

enum OpenFiles : unsigned {
    OPEN_LAYOUT = 1,
    OPEN_STYLE = 2,
    OPEN_RESOURCE = 4,
    OPEN_ALL = 7,
};

class DesignerHub {
  public:
    virtual ~DesignerHub() = default;

    virtual HWINDOW MainWindow() = 0;
    // The executable's folder, without a trailing separator.
    virtual std::wstring InstallationDir() = 0;
    // The folder that holds "Tevaro.config", and the default folder of new
    // projects; a portable installation uses its own folder for both.
    virtual std::wstring ConfigurationDir() { return InstallationDir() + L"/TevaroData"; }
    virtual std::wstring NewProjectDir() { return InstallationDir(); }

    // Opening sets the designer-wide open-file link; false when the file
    // cannot be shown (the caller reports it).
    virtual bool OpenLayoutFile(LayoutData* layout) = 0;
    virtual bool OpenStyleFile(StyleData* style) = 0;
    virtual bool OpenResourceFile(ResData* res) = 0;
    // Closing clears the link; nothing happens when no file is open.
    virtual void CloseLayoutFile() = 0;
    virtual void CloseStyleFile() = 0;
    virtual void CloseResourceFile() = 0;

    // Before open files are closed: asks, for each modified one among
    // `files` (OpenFiles flags), whether to save it. False when the user
    // cancels or a save fails; the caller then closes nothing.
    virtual bool AskToSaveChanges(unsigned /*files*/) { return true; }
    // The file of `record` now has another name and path on disk.
    virtual void FileRenamed(const Data* /*record*/) {}
    // An open file changed (every edit, not only the first).
    virtual void DocumentChanged() {}

    // Bring the pane "布局", "样式" or "资源" forward.
    virtual void ShowLayoutPane() = 0;
    virtual void ShowStylePane() = 0;
    virtual void ShowResourcePane() = 0;
};

// A hub without a designer behind it: opens fail, everything else does
// nothing. Programs that run project code alone derive from it.
class InertHub : public DesignerHub {
  public:
    HWINDOW MainWindow() override { return nullptr; }
    std::wstring InstallationDir() override { return {}; }
    bool OpenLayoutFile(LayoutData*) override { return false; }
    bool OpenStyleFile(StyleData*) override { return false; }
    bool OpenResourceFile(ResData*) override { return false; }
    void CloseLayoutFile() override {}
    void CloseStyleFile() override {}
    void CloseResourceFile() override {}
    void ShowLayoutPane() override {}
    void ShowStylePane() override {}
    void ShowResourcePane() override {}
};

// The installed hub, or an inert one (opens fail, everything else does
// nothing) while none is installed.
DesignerHub& Hub();
void SetHub(DesignerHub* hub);  // nullptr uninstalls

#include "project/designer_hub.h"

namespace {

class InertHub final : public DesignerHub {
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

InertHub g_inertHub;
DesignerHub* g_hub = nullptr;

}  // namespace

DesignerHub& Hub() {
    return g_hub ? *g_hub : g_inertHub;
}

void SetHub(DesignerHub* hub) {
    g_hub = hub;
}

#pragma once
// A canvas host for a canvas without the rest of the designer (benchmarks,
// fuzz targets): no toolbox, no property pages, saves nothing.

#include "canvas/canvas_host.h"
#include "canvas/relation_view.h"

class InertCanvasHost : public CanvasHost {
  public:
    HWINDOW MainWindow() override { return window; }
    HELE LayoutPane() override { return layoutPane; }
    int ToolKind() const override { return 0; }
    void DisarmToolbox() override {}
    bool ShuttingDown() const override { return false; }
    CRelationView& RelationView() override { return relation; }
    SelectionPages* Pages() override { return nullptr; }
    void ShowHint(int) override {}
    void Save() override {}

    HWINDOW window = nullptr;
    HELE layoutPane = nullptr;
    CRelationView relation;
};

#pragma once
// What the canvas views need of the main window. CMainWnd implements it.

#include "uilib/quillo.h"

class CRelationView;
class SelectionPages;

class CanvasHost {
  public:
    virtual ~CanvasHost() = default;
    virtual HWINDOW MainWindow() = 0;
    virtual HELE LayoutPane() = 0;     // "布局"
    virtual int ToolKind() const = 0;  // kind armed in the toolbox, 0 for the pointer
    // Back to the pointer: tool kind 0, toolbox row 0, toolbox redrawn.
    virtual void DisarmToolbox() = 0;
    virtual bool ShuttingDown() const = 0;
    virtual CRelationView& RelationView() = 0;
    // The property pages that follow the selection; none until they exist.
    virtual SelectionPages* Pages() = 0;
    virtual void ShowHint(int kindCode) = 0;
    // The main save command (Ctrl+S on the canvas).
    virtual void Save() = 0;
};

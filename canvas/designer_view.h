#pragma once
// The canvas in the "布局" pane: the open window or page drawn as live
// elements inside a scroll view.

#include "uilib/quillo.h"

struct LayoutData;

class CDesignerView : public CQEventMsg {
public:
    void Setup(HELE layoutPane);

    bool OpenLayout(LayoutData* layout);
    bool SaveLayout();
    void CloseLayout();

    // Keys reaching the canvas through the main window.
    void OnKeyDown(int virtualKey);
    // Selection handles over the canvas, painted last on the main window.
    void PaintSelectionHandles(HDRAW draw);

    HELE Canvas() const { return m_hCanvas; }

private:
    HELE m_hCanvas = nullptr;
};

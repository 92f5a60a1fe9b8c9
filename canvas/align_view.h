#pragma once
// The alignment tool bar of the "布局" pane: aligns, sizes, spaces and
// centres the selected elements.

#include "uilib/quillo.h"

#include <array>

class CDesignerView;

class CAlignView : public CQEventMsg {
  public:
    static constexpr int kButtonCount = 11;

    void Setup(HELE layoutPane);
    // The canvas whose selection the buttons work on.
    void Connect(CDesignerView& designer) { m_designer = &designer; }

    HELE ToolBar() const { return m_hToolBar; }
    HELE Button(int i) const { return m_buttons[i]; }

    // The operation of button `i` on the current selection.
    void Apply(int i);

  private:
    int OnButtonClick(HELE ele, HELE eventEle, int arg);

    CDesignerView* m_designer = nullptr;
    HELE m_hToolBar = nullptr;
    std::array<HELE, kButtonCount> m_buttons{};
};

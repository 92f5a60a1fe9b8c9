#pragma once
// The alignment tool bar of the "布局" pane.

#include "uilib/quillo.h"

#include <array>

class CAlignView : public CQEventMsg {
public:
    static constexpr int kButtonCount = 11;

    void Setup(HELE layoutPane);

    HELE ToolBar() const { return m_hToolBar; }
    HELE Button(int i) const { return m_buttons[i]; }

private:
    HELE m_hToolBar = nullptr;
    std::array<HELE, kButtonCount> m_buttons{};
};

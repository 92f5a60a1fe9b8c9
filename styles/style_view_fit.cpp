// The style view's columns follow its pane: the places of the design size
// (630 x 390) grow or shrink with the pane, so both button rows stay in view.

#include "styles/style_view.h"

#include <algorithm>

namespace {

constexpr int kDesignWidth = 630, kDesignHeight = 390;
constexpr int kDesignTreeWidth = 320, kDesignGridWidth = 250;
// Below this the buttons of a column would overlap; the view scrolls instead.
constexpr int kMinWidth = 450;
constexpr int kLeft = 10, kGap = 20, kTop = 32, kButtonTop = 8;

void Place(HELE ele, int x, int y, int cx, int cy) {
    const RECT rect{x, y, x + cx, y + cy};
    QEle_SetRect(ele, &rect);
}

}  // namespace

int CStyleView::OnViewSize(HELE view, HELE eventEle, int) {
    if (view == eventEle) {
        FitToPane();
    }
    return 0;
}

void CStyleView::FitToPane() {
    RECT pane{};
    QEle_GetClientRect(m_hScrollView, &pane);
    const int width = std::max<int>(pane.right - pane.left, kMinWidth);
    const int height = std::max<int>(pane.bottom - pane.top, kDesignHeight);
    // The columns share what the pane gives beyond the design width (or lacks).
    const int extra = width - kDesignWidth;
    const int treeWidth =
        kDesignTreeWidth + extra * kDesignTreeWidth / (kDesignTreeWidth + kDesignGridWidth);
    const int gridWidth = kDesignGridWidth + extra - (treeWidth - kDesignTreeWidth);
    const int columnHeight = height - kDesignHeight + 350;
    const int gridLeft = kLeft + treeWidth + kGap;
    const int gridRight = gridLeft + gridWidth;
    Place(m_hTree, kLeft, kTop, treeWidth, columnHeight);
    Place(m_hPropertyLabel, gridLeft, 15, 100, 15);
    Place(m_hGrid, gridLeft, kTop, gridWidth, columnHeight);
    Place(m_hDeleteProperty, gridRight - 125, kButtonTop, 60, 22);
    Place(m_hAddProperty, gridRight - 60, kButtonTop, 60, 22);
    QSView_SetSize(m_hScrollView, width, height);
}

#pragma once
// The window a layout describes, live: the layout's elements inside a window
// without the system frame whose non-client area (caption, borders, caption
// buttons) is drawn and handled here, as the library draws its own windows.
// A page is shown alone in a window of its size.

#include "layout/layout_reader.h"
#include "runner/runner_canvas.h"

#include <memory>

// What window styles give the frame beyond the designed window's own values.
struct WindowLook {
    HIMAGE nc = nullptr;  // the whole non-client area
    HIMAGE caption = nullptr, left = nullptr, right = nullptr, bottom = nullptr;
    int minWidth = 40, minHeight = 40;
};

class CRunnerWnd : public CQEventMsg {
  public:
    CRunnerWnd() = default;
    CRunnerWnd(const CRunnerWnd&) = delete;
    CRunnerWnd& operator=(const CRunnerWnd&) = delete;
    ~CRunnerWnd() override;

    // Reads `layoutFile` into a new, hidden window. On failure the window is
    // gone and the layout's error (with its line, 0 when none) says why.
    bool Open(const std::wstring& layoutFile);
    // Once styles have had their say: the caption buttons the options ask
    // for, the window's size and place, the frame's panes.
    void Arrange();

    HWINDOW Window() const { return m_hWindow; }
    const OpenedLayout& Layout() const { return m_layout; }
    CQWindow* Designed() const { return m_layout.window.get(); }  // none for a page
    WindowLook& Look() { return m_look; }
    const std::vector<ReadObject>& Objects() const { return m_canvas->Objects(); }
    // The element that holds the layout's elements: the client area or the page root.
    HELE ClientElement() const;

    // Applies the window's options (centre, round corners) and shows it.
    void Show();
    // Readies the window to be drawn into an image without showing it: only
    // a frame's docked panes need the window laid out on a screen.
    void PrepareRender();

  private:
    void BuildWindowFrame();
    void MakeCaptionButtons();
    void PlaceCaptionButtons();
    void Relayout(int width, int height);
    int HitEdges(const POINT& pt) const;  // bits 1 left, 2 top, 4 right, 8 bottom

    int OnWndSize(HWINDOW wnd, std::intptr_t, std::intptr_t size);
    int OnWndDestroy(HWINDOW wnd, std::intptr_t, std::intptr_t);
    int OnNCPaint(HELE ele, HDRAW draw);
    int OnDragStart(HELE ele, unsigned flags, const POINT& pt);
    int OnDragMove(HELE ele, unsigned flags, const POINT& pt);
    int OnDragEnd(HELE ele, unsigned flags, const POINT& pt);
    int OnCaptionButton(HELE ele, HELE eventEle, int);

    HWINDOW m_hWindow = nullptr;
    HELE m_hHost = nullptr;
    std::unique_ptr<RunnerCanvas> m_canvas;
    OpenedLayout m_layout;
    WindowLook m_look;
    HELE m_hMin = nullptr, m_hMax = nullptr, m_hClose = nullptr;
    // A move (edges 0) or a resize by the edges held, from the press.
    bool m_dragging = false;
    int m_dragEdges = 0;
    POINT m_dragStart;
    RECT m_dragRect;
};

/*
 * Builds a live window from a layout and does itself what a system frame would do: painting,
 * dragging, sizing and caption buttons. Open must succeed first; styles may then change the design
 * object and Look(), Arrange turns these into sizes, buttons and panes, and Show or PrepareRender
 * comes last. Painting, hit testing and button placing share the design object's size, borders and
 * caption height, and Relayout keeps the size there current. A size message leads through
 * OnWndSize back to Relayout. A page has no design window and simply fills the window.
 */
#include "runner/runner_window.h"

#include "runner/frame_panes.h"

#include <algorithm>

namespace {

constexpr COLORREF kFrameColor = RGB(52, 88, 128);
constexpr COLORREF kCaptionTextColor = RGB(255, 255, 255);
constexpr int kButtonWidth = 26;
constexpr int kRoundRadius = 6;
// Sizes from a file may be absurd; a window stops at a size a screen can hold.
constexpr int kMaxExtent = 8192;

// Zero and negative sizes become 1, and 20000 becomes 8192.
int Extent(int value) {
    return std::clamp(value, 1, kMaxExtent);
}

// A drag moves the very element whose coordinates the mouse messages use, so the press and the
// later moves can be compared only as screen points.
POINT ScreenPoint(HELE ele, POINT pt) {
    QEle_PointToNCWnd(ele, &pt);
    QWnd_ClientToScreen(QEle_GetHWindow(ele), &pt);
    return pt;
}

}  // namespace

CRunnerWnd::~CRunnerWnd() {
    if (m_canvas) {
        m_canvas->Close();
    }
    m_layout = OpenedLayout{};
    // The window may already be gone, for instance through the close button, so it is closed only
    // while it still exists.
    if (QWnd_IsWindow(m_hWindow)) {
        QWnd_CloseWindow(m_hWindow);
    }
}

bool CRunnerWnd::Open(const std::wstring& layoutFile) {
    m_hWindow = QFrameWnd_CreateWindow(0, 0, 1, 1, L"");
    QWnd_EnableSystemFrame(m_hWindow, false);
    m_hHost = QEle_Create(0, 0, 1, 1, m_hWindow);
    QEle_EnableBorder(m_hHost, false);
    m_canvas = std::make_unique<RunnerCanvas>(m_hHost);
    // Styles are applied by the runner, not looked up by the reader.
    if (!Layout_Read(*m_canvas, layoutFile, {}, m_layout)) {
        m_canvas->Close();
        QWnd_CloseWindow(m_hWindow);
        m_hWindow = nullptr;
        return false;
    }
    // Registered only after a successful read, because Relayout falls back on m_layout.page
    // without testing it.
    QWnd_RegisterMessageEx(m_hWindow, QWM_SIZE, this, &CRunnerWnd::OnWndSize);
    QWnd_RegisterMessageEx(m_hWindow, QWM_DESTROY, this, &CRunnerWnd::OnWndDestroy);
    if (m_layout.window) {
        BuildWindowFrame();
    }
    return true;
}

void CRunnerWnd::Arrange() {
    if (CQWindow* window = m_layout.window.get()) {
        QWnd_SetTitle(m_hWindow, window->title);
        // The buttons must exist before Relayout places them. Each call creates new ones, so
        // Arrange is meant for one call per window.
        MakeCaptionButtons();
        const int width = Extent(window->width);
        const int height = Extent(window->height);
        QWnd_MoveWindow(m_hWindow, window->savedLeft, window->savedTop, width, height);
        // Laid out directly instead of waiting for a size message from the move; the client
        // rectangle read for the panes below depends on it.
        Relayout(width, height);
        if (window->windowKind == 2) {
            RECT client;
            QEle_GetClientRect(window->clientPart.element, &client);
            Runner_DockPanes(m_hWindow, Objects(), SIZE{client.right, client.bottom});
        }
    } else {
        const CQPage& page = *m_layout.page;
        QWnd_MoveWindow(m_hWindow, 0, 0, Extent(page.width), Extent(page.height));
        Relayout(Extent(page.width), Extent(page.height));
    }
}

HELE CRunnerWnd::ClientElement() const {
    return m_layout.window ? m_layout.window->clientPart.element : m_layout.page->element;
}

void CRunnerWnd::Show() {
    if (CQWindow* window = m_layout.window.get()) {
        // Centring comes after Arrange has moved the window, so it replaces the saved position.
        if (window->options.bCenter) {
            QWnd_CenterWindow(m_hWindow);
        }
        QWnd_SetRoundCorner(m_hWindow, window->options.bRound ? kRoundRadius : 0);
    }
    QWnd_ShowWindow(m_hWindow, QSW_SHOW);
}

void CRunnerWnd::PrepareRender() {
    const CQWindow* window = m_layout.window.get();
    if (window && window->windowKind == 2) {
        Show();
    } else if (window) {
        QWnd_SetRoundCorner(m_hWindow, window->options.bRound ? kRoundRadius : 0);
    }
}

void CRunnerWnd::BuildWindowFrame() {
    CQWindow& window = *m_layout.window;
    HELE nc = window.ncClient.element;
    QEle_EnableBorder(nc, false);
    QEle_RegisterMessageEx(nc, QELE_MSG_PAINT, this, &CRunnerWnd::OnNCPaint);
    for (HELE ele : {nc, window.clientPart.element}) {
        // Frame and client area share the drag handlers, which tell them apart by the element
        // passed in.
        QEle_RegisterMessageEx(ele, QELE_MSG_LBUTTON_DOWN, this, &CRunnerWnd::OnDragStart);
        QEle_RegisterMessageEx(ele, QELE_MSG_MOUSEMOVE, this, &CRunnerWnd::OnDragMove);
        QEle_RegisterMessageEx(ele, QELE_MSG_LBUTTON_UP, this, &CRunnerWnd::OnDragEnd);
    }
    QEle_EnableBorder(window.clientPart.element, false);
}

void CRunnerWnd::MakeCaptionButtons() {
    CQWindow& window = *m_layout.window;
    HELE nc = window.ncClient.element;
    const WindowOptions& options = window.options;
    const auto button = [&](bool wanted, const wchar_t* text) -> HELE {
        // A button that is not wanted stays null, which PlaceCaptionButtons skips. A caption lower
        // than 12 gets no buttons at all.
        if (!wanted || window.captionHeight < 12) {
            return nullptr;
        }
        HELE btn = QBtn_Create(0, 0, kButtonWidth, 1, text, nc);
        QEle_EnableFocus(btn, false);
        QEle_RegisterEventEx(btn, QEVENT_BUTTON_CLICK, this, &CRunnerWnd::OnCaptionButton);
        return btn;
    };
    m_hMin = button(options.bMinButton, L"_");
    m_hMax = button(options.bMaxButton, L"□");
    m_hClose = button(options.bCloseButton, L"×");
}

void CRunnerWnd::PlaceCaptionButtons() {
    const CQWindow& window = *m_layout.window;
    // Filled from the right, so a button left out leaves no gap. With width 400 and right border
    // 5, close spans 369 to 395, maximise 341 to 367 and minimise 313 to 339.
    int right = window.width - window.borders.right;
    const int height = std::max(1, window.captionHeight - 8);
    for (HELE btn : {m_hClose, m_hMax, m_hMin}) {
        if (btn) {
            const RECT rect{right - kButtonWidth, 4, right, 4 + height};
            QEle_SetRect(btn, &rect);
            right -= kButtonWidth + 2;
        }
    }
}

void CRunnerWnd::Relayout(int width, int height) {
    const RECT whole{0, 0, width, height};
    QEle_SetRect(m_hHost, &whole);
    if (CQWindow* window = m_layout.window.get()) {
        // Stored before anything is placed, since PlaceCaptionButtons and later HitEdges read the
        // live size from the design object.
        window->width = width;
        window->height = height;
        QEle_SetRect(window->ncClient.element, &whole);
        window->Relayout();
        PlaceCaptionButtons();
        RECT client;
        QEle_GetRect(window->clientPart.element, &client);
        // The border sizes are the margins left around the client area: in a 400 by 300 window, a
        // client rectangle of 5, 30, 395, 295 gives 5, 30, 5, 5.
        QWnd_SetBorderSize(m_hWindow, client.left, client.top, width - client.right,
                           height - client.bottom);
    } else {
        QEle_SetRect(m_layout.page->element, &whole);
    }
}

int CRunnerWnd::OnWndSize(HWINDOW, std::intptr_t, std::intptr_t size) {
    // Width sits in the low 16 bits and height in the next 16: 0x012C0190 is 400 by 300.
    Relayout(static_cast<int>(size & 0xFFFF), static_cast<int>((size >> 16) & 0xFFFF));
    return 0;
}

int CRunnerWnd::OnWndDestroy(HWINDOW, std::intptr_t, std::intptr_t) {
    m_canvas->Close();
    return 0;
}

int CRunnerWnd::OnNCPaint(HELE ele, HDRAW draw) {
    const CQWindow& window = *m_layout.window;
    RECT rect;
    QEle_GetClientRect(ele, &rect);
    if (m_look.nc) {
        QDraw_Image(draw, m_look.nc, &rect);
    } else {
        QDraw_FillSolidRect(draw, &rect, kFrameColor);
    }
    const int w = rect.right;
    const int h = rect.bottom;
    const Borders& b = window.borders;
    // Painted over the background in this order. Caption and bottom take the full width, and the
    // sides fill only the height between them.
    const std::pair<HIMAGE, RECT> parts[] = {
        {m_look.caption, RECT{0, 0, w, window.captionHeight}},
        {m_look.left, RECT{0, window.captionHeight, b.left, h - b.bottom}},
        {m_look.right, RECT{w - b.right, window.captionHeight, w, h - b.bottom}},
        {m_look.bottom, RECT{0, h - b.bottom, w, h}},
    };
    for (const auto& [image, area] : parts) {
        if (image) {
            QDraw_Image(draw, image, &area);
        }
    }
    if (window.captionHeight > 0) {
        QDraw_TextOut(draw, window.borders.left + 4, std::max(0, (window.captionHeight - 16) / 2),
                      window.title, kCaptionTextColor);
    }
    return 1;
}

int CRunnerWnd::HitEdges(const POINT& pt) const {
    const CQWindow& window = *m_layout.window;
    if (!window.options.bDragBorder || QWnd_IsMaximized(m_hWindow)) {
        return 0;
    }
    const Borders& b = window.borders;
    // An edge catches the mouse over at least 3 pixels, even where the border is 0. Bits add up at
    // the corners: top left is 3, top right 6, bottom left 9, bottom right 12.
    return (pt.x < std::max(b.left, 3) ? 1 : 0) | (pt.y < std::max(b.top, 3) ? 2 : 0) |
           (pt.x >= window.width - std::max(b.right, 3) ? 4 : 0) |
           (pt.y >= window.height - std::max(b.bottom, 3) ? 8 : 0);
}

int CRunnerWnd::OnDragStart(HELE ele, unsigned, const POINT& pt) {
    const CQWindow& window = *m_layout.window;
    const bool onFrame = ele == window.ncClient.element;
    m_dragEdges = onFrame ? HitEdges(pt) : 0;
    // On the frame an edge wins over the caption, so a press in its top pixels resizes instead of
    // moving. The client area can only move the window, and only with bDragWindow.
    const bool moves = onFrame ? pt.y < window.captionHeight : window.options.bDragWindow != 0;
    if (m_dragEdges == 0 && (!moves || QWnd_IsMaximized(m_hWindow))) {
        return 0;
    }
    m_dragging = true;
    m_dragStart = ScreenPoint(ele, pt);
    QWnd_GetRect(m_hWindow, &m_dragRect);
    QEle_SetCapture(ele);
    return 1;
}

int CRunnerWnd::OnDragMove(HELE ele, unsigned, const POINT& pt) {
    if (!m_dragging) {
        if (ele == m_layout.window->ncClient.element) {
            const int edges = HitEdges(pt);
            const bool diagonal = edges == 3 || edges == 12;
            QL_SetCursor(edges == 0                 ? QCURSOR_ARROW
                         : diagonal                 ? QCURSOR_SIZE_NWSE
                         : edges == 6 || edges == 9 ? QCURSOR_SIZE_NESW
                         : (edges & 5) != 0         ? QCURSOR_SIZE_WE
                                                    : QCURSOR_SIZE_NS);
        }
        return 0;
    }
    const POINT now = ScreenPoint(ele, pt);
    const int dx = now.x - m_dragStart.x;
    const int dy = now.y - m_dragStart.y;
    // Worked out from the rectangle at the press, not from the last one, so the steps do not add
    // up and pulling back from a limit restores the size.
    RECT r = m_dragRect;
    if (m_dragEdges == 0) {
        r = RECT{r.left + dx, r.top + dy, r.right + dx, r.bottom + dy};
    } else {
        constexpr int kMin = 40;
        // The edge held stops 40 pixels short of the opposite one, which stays put: left 100,
        // right 500 and dx 450 give left 460, not 550.
        if (m_dragEdges & 1)
            r.left = std::min(r.left + dx, r.right - kMin);
        if (m_dragEdges & 2)
            r.top = std::min(r.top + dy, r.bottom - kMin);
        if (m_dragEdges & 4)
            r.right = std::max(r.right + dx, r.left + kMin);
        if (m_dragEdges & 8)
            r.bottom = std::max(r.bottom + dy, r.top + kMin);
    }
    QWnd_MoveWindow(m_hWindow, r.left, r.top, r.right - r.left, r.bottom - r.top);
    return 1;
}

int CRunnerWnd::OnDragEnd(HELE ele, unsigned, const POINT&) {
    if (!m_dragging) {
        return 0;
    }
    m_dragging = false;
    QEle_ReleaseCapture(ele);
    return 1;
}

int CRunnerWnd::OnCaptionButton(HELE ele, HELE eventEle, int) {
    if (ele != eventEle) {
        return 0;
    }
    if (ele == m_hClose) {
        QWnd_CloseWindow(m_hWindow);
    } else if (ele == m_hMin) {
        QWnd_ShowWindow(m_hWindow, QSW_MINIMIZE);
    } else if (ele == m_hMax) {
        QWnd_ShowWindow(m_hWindow, QWnd_IsMaximized(m_hWindow) ? QSW_RESTORE : QSW_MAXIMIZE);
    }
    return 1;
}

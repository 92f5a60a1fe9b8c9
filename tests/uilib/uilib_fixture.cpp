/*
 * Starts the library, resets its test state around each test and closes the windows a test made.
 * MakeFrame and MakeDialog record each window in windows_, which TearDown walks. A derived SetUp
 * has to call this one before it creates anything.
 */
#include "tests/uilib/uilib_fixture.h"

#include <QString>
#include <QtGlobal>

namespace {
QtMessageHandler g_standardHandler = nullptr;
// The offscreen platform reports every top-level resize as unsupported; the
// noise would bury real warnings.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (!message.contains(QLatin1String("propagateSizeHints"))) {
        g_standardHandler(type, context, message);
    }
}
}  // namespace

void UilibTest::SetUp() {
    // Installed once per process; a second time, the filter would get itself as the standard
    // handler and call itself endlessly.
    if (!g_standardHandler) {
        g_standardHandler = qInstallMessageHandler(QuietOffscreen);
    }
    ASSERT_TRUE(QInitQuillo(0));
    QTest_Reset();
}

void UilibTest::TearDown() {
    for (HWINDOW wnd : windows_) {
        // A test may have closed its window already.
        if (QWnd_IsWindow(wnd)) {
            QWnd_CloseWindow(wnd);
        }
    }
    QL_ProcessEvents();
    QTest_Reset();
}

HWINDOW UilibTest::MakeFrame(int cx, int cy) {
    HWINDOW wnd = QFrameWnd_CreateWindow(0, 0, cx, cy, L"test frame");
    windows_.push_back(wnd);
    QWnd_ShowWindow(wnd, 5);
    return wnd;
}

HWINDOW UilibTest::MakeDialog(int cx, int cy) {
    HWINDOW wnd = QModalWnd_CreateWindow(cx, cy, L"test dialog", nullptr);
    windows_.push_back(wnd);
    QWnd_ShowWindow(wnd, 5);
    return wnd;
}

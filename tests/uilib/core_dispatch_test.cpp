// Handler results and element lifetime: what the designer's handlers rely on.

#include "tests/uilib/uilib_fixture.h"

#include <vector>

namespace {

class DispatchTest : public UilibTest {};

TEST_F(DispatchTest, PressHandlerResultDecidesWhetherButtonIsClicked) {
    struct Case {
        int pressResult;
        int expectedClicks;
    };
    // A press handler that returns 1 keeps the button from being clicked, and 0 lets the click
    // through. Each case gets its own dialog, button and counter, so the first cannot affect the
    // second.
    for (Case c : {Case{1, 0}, Case{0, 1}}) {
        HWINDOW dlg = MakeDialog();
        HELE btn = QBtn_Create(10, 10, 80, 25, L"确定", dlg);
        int clicks = 0;
        QEle_RegisterMouse(btn, QELE_MSG_LBUTTON_DOWN,
                           [&](HELE, unsigned, const POINT&) { return c.pressResult; });
        QEle_RegisterEvent(btn, QEVENT_BUTTON_CLICK, [&](HELE, HELE, int) {
            ++clicks;
            return 0;
        });
        QTest_Click(btn, POINT{5, 5});
        EXPECT_EQ(clicks, c.expectedClicks) << "press handler result " << c.pressResult;
    }
}

// The point must be relative to the element itself. The element lies at (10, 10) in a parent at
// (20, 30), so a point counted from the parent would arrive as (17, 19) and one counted from the
// dialog as (37, 49), not as (7, 9).
TEST_F(DispatchTest, MouseMessagesCarryElementPointAndKeyFlags) {
    HWINDOW dlg = MakeDialog();
    HELE parent = QEle_Create(20, 30, 200, 100, dlg);
    HELE ele = QEle_Create(10, 10, 50, 50, parent);
    // No real press gives (-1, -1) here, so a handler that does not run fails the checks below.
    POINT seen{-1, -1};
    unsigned flags = 0;
    QEle_RegisterMouse(ele, QELE_MSG_LBUTTON_DOWN, [&](HELE, unsigned f, const POINT& p) {
        seen = p;
        flags = f;
        return 1;
    });
    QTest_MousePress(ele, POINT{7, 9}, QMK_CONTROL);
    QTest_MouseRelease(ele, POINT{7, 9});
    EXPECT_EQ(seen.x, 7);
    EXPECT_EQ(seen.y, 9);
    // The test passes only QMK_CONTROL; the left button flag has to be added by the press itself.
    EXPECT_TRUE(flags & QMK_LBUTTON);
    EXPECT_TRUE(flags & QMK_CONTROL);
}

TEST_F(DispatchTest, LatestHandlerRunsFirstAndOneStopsTheRest) {
    HWINDOW dlg = MakeDialog();
    HELE btn = QBtn_Create(10, 10, 80, 25, L"b", dlg);
    std::vector<int> order;
    QEle_RegisterEvent(btn, QEVENT_BUTTON_CLICK, [&](HELE, HELE, int) {
        order.push_back(1);
        return 0;
    });
    QEle_RegisterEvent(btn, QEVENT_BUTTON_CLICK, [&](HELE, HELE, int) {
        order.push_back(2);
        return 1;
    });
    QTest_Click(btn, POINT{5, 5});
    // The braces make a vector with the single element 2: the handler registered last ran, and its
    // result 1 kept the first one from running.
    EXPECT_EQ(order, std::vector<int>{2});
}

// A handler of several messages is told which arrived and takes its turn
// among the handlers of each, latest first.
TEST_F(DispatchTest, HandlerOfSeveralMessagesTakesItsTurnAmongEachMessagesHandlers) {
    HWINDOW dlg = MakeDialog();
    HELE ele = QEle_Create(10, 10, 50, 50, dlg);
    std::vector<std::pair<char, int>> order;
    // Makes a handler that logs its letter. The letter and result are captured by value because
    // they are gone once this lambda returns, while order is shared by reference.
    auto single = [&order](char name, int result) {
        return [&order, name, result](HELE, unsigned, const POINT&) {
            order.push_back({name, QELE_MSG_LBUTTON_DOWN});
            return result;
        };
    };
    QEle_RegisterMouse(ele, QELE_MSG_LBUTTON_DOWN, single('a', 0));
    QEle_RegisterMouseMessages(ele, {QELE_MSG_LBUTTON_DOWN, QELE_MSG_LBUTTON_UP},
                               [&order](HELE, int message, unsigned, const POINT&) {
                                   order.push_back({'m', message});
                                   return 0;
                               });
    QEle_RegisterMouse(ele, QELE_MSG_LBUTTON_DOWN, single('b', 0));
    // Registration went a, m, b, so the press runs b, m, a. All of them return 0, since a 1 would
    // cut the sequence short. The release then reaches m alone, the one handler registered for it.
    QTest_Click(ele, POINT{5, 5});
    EXPECT_EQ(order, (std::vector<std::pair<char, int>>{{'b', QELE_MSG_LBUTTON_DOWN},
                                                        {'m', QELE_MSG_LBUTTON_DOWN},
                                                        {'a', QELE_MSG_LBUTTON_DOWN},
                                                        {'m', QELE_MSG_LBUTTON_UP}}));
}

TEST_F(DispatchTest, UnhandledEventTravelsToAncestorsWithRaisingElement) {
    HWINDOW dlg = MakeDialog();
    HELE box = QEle_Create(0, 0, 300, 200, dlg);
    HELE btn = QBtn_Create(10, 10, 80, 25, L"b", box);
    HELE from = nullptr;
    // The button has no click handler of its own, so the event climbs to the box. The second
    // argument must still name the button that raised it, not the box that handles it.
    QEle_RegisterEvent(box, QEVENT_BUTTON_CLICK, [&](HELE, HELE e, int) {
        from = e;
        return 1;
    });
    QTest_Click(btn, POINT{5, 5});
    EXPECT_EQ(from, btn);
}

TEST_F(DispatchTest, DestroyRaisesDestroyEventChildrenFirst) {
    HWINDOW dlg = MakeDialog();
    HELE root = QEle_Create(0, 0, 300, 200, dlg);
    HELE child = QEle_Create(0, 0, 100, 100, root);
    HELE grandChild = QBtn_Create(0, 0, 50, 20, L"g", child);
    std::vector<HELE> order;
    // Handlers are registered from the root down, the opposite of the expected order, and just the
    // root is destroyed, so the sequence has to come from the element tree.
    for (HELE e : {root, child, grandChild}) {
        QEle_RegisterEvent(e, QEVENT_DESTROY, [&](HELE self, HELE, int) {
            order.push_back(self);
            return 0;
        });
    }
    QEle_Destroy(root);
    EXPECT_EQ(order, (std::vector<HELE>{grandChild, child, root}));
    EXPECT_FALSE(QEle_IsEle(root));
    EXPECT_FALSE(QEle_IsEle(grandChild));
    // Asking about a destroyed handle is part of the contract: it yields QOBJ_ERROR instead of a
    // type.
    EXPECT_EQ(QL_GetObjectType(child), QOBJ_ERROR);
    // Events still pending after the destruction run here, while the vector the handlers write to
    // exists.
    QL_ProcessEvents();
}

TEST_F(DispatchTest, HandlerMayDestroyItsOwnElementDuringDispatch) {
    HWINDOW dlg = MakeDialog();
    HELE panel = QEle_Create(0, 0, 300, 200, dlg);
    HELE btn = QBtn_Create(10, 10, 80, 25, L"x", panel);
    int destroyed = 0;
    int olderHandlerRuns = 0;
    QEle_RegisterEvent(btn, QEVENT_DESTROY, [&](HELE, HELE, int) {
        ++destroyed;
        return 0;
    });
    QEle_RegisterEvent(btn, QEVENT_BUTTON_CLICK, [&](HELE, HELE, int) {
        ++olderHandlerRuns;
        return 0;
    });
    // Registered last, so it runs first. It destroys the panel and with it the button whose click
    // is being dispatched. Its result 0 would normally pass the event to the older handler, but
    // that must not run on an element that is gone.
    QEle_RegisterEvent(btn, QEVENT_BUTTON_CLICK, [&](HELE, HELE, int) {
        QEle_Destroy(panel);
        return 0;
    });
    QTest_Click(btn, POINT{5, 5});
    QL_ProcessEvents();
    // The button must hear of its end exactly once, although it goes as a child of the panel and
    // in the middle of its own event.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(olderHandlerRuns, 0);
    EXPECT_FALSE(QEle_IsEle(btn));
    EXPECT_FALSE(QEle_IsEle(panel));
}

TEST_F(DispatchTest, ClosingWindowSendsDestroyMessageBeforeElementsGo) {
    HWINDOW frame = MakeFrame(400, 300);
    HELE ele = QEle_Create(0, 0, 10, 10, frame);
    std::vector<std::string> order;
    QWnd_RegisterMessage(frame, QWM_DESTROY, [&](HWINDOW, std::intptr_t, std::intptr_t) {
        order.push_back("window");
        return 0;
    });
    QEle_RegisterEvent(ele, QEVENT_DESTROY, [&](HELE, HELE, int) {
        order.push_back("element");
        return 0;
    });
    QWnd_CloseWindow(frame);
    // No events are processed between closing and this check, so both notices must arrive within
    // QWnd_CloseWindow, the window's first, while its elements still exist.
    EXPECT_EQ(order, (std::vector<std::string>{"window", "element"}));
    EXPECT_FALSE(QWnd_IsWindow(frame));
}

TEST_F(DispatchTest, WidgetlessCheckTogglesUnlessButtonUpIsDealtWith) {
    HELE check = QCheck_Create(0, 0, 20, 20, L"", nullptr);
    ASSERT_EQ(QL_GetObjectType(check), QOBJ_CHECK);
    // Starts as true so that the false expected below can only come from the handler having seen
    // the check before it toggled.
    bool stateAtUp = true;
    int upResult = 0;
    int clicks = 0;
    QEle_RegisterMouse(check, QELE_MSG_LBUTTON_UP, [&](HELE e, unsigned, const POINT&) {
        stateAtUp = QBtn_IsCheck(e);
        return upResult;
    });
    QEle_RegisterEvent(check, QEVENT_BUTTON_CLICK, [&](HELE, HELE, int) {
        ++clicks;
        return 0;
    });
    QTest_Click(check, POINT{5, 5});
    EXPECT_FALSE(stateAtUp);
    EXPECT_TRUE(QBtn_IsCheck(check));
    EXPECT_EQ(clicks, 1);

    // With result 1 the button-up counts as dealt with: the check stays on, where another toggle
    // would have turned it off, and the click count stays at 1.
    upResult = 1;
    QTest_Click(check, POINT{5, 5});
    EXPECT_TRUE(QBtn_IsCheck(check));
    EXPECT_EQ(clicks, 1);
    // The check was created without a parent, so no window takes it along and the test destroys it
    // itself.
    QEle_Destroy(check);
}

TEST_F(DispatchTest, PaintHandlerDrawsIntoPlainElement) {
    HWINDOW dlg = MakeDialog(200, 100);
    HELE ele = QEle_Create(0, 0, 200, 100, dlg);
    int paints = 0;
    QEle_RegisterPaint(ele, [&](HELE, HDRAW draw) {
        ++paints;
        RECT r{10, 10, 30, 30};
        QDraw_FillSolidRect(draw, &r, RGB(255, 0, 0));
        return 0;
    });
    const std::string png = ::testing::TempDir() + "/plain.png";
    // Grabbing renders the window, which is what makes the paint handler run. How often it runs is
    // left open, so the check below asks for at least one paint.
    ASSERT_TRUE(QTest_GrabWindow(dlg, std::wstring(png.begin(), png.end())));
    EXPECT_GT(paints, 0);
}

}  // namespace

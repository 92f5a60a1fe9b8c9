// Element kinds whose behaviour the designer's handlers depend on.

#include "tests/uilib/uilib_fixture.h"
#include "uilib/internal/ele_rec.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <tuple>
#include <vector>

namespace {

class ElementsTest : public UilibTest {};

TEST_F(ElementsTest, ComboChoiceRaisesBeforeWithOldTextThenSelectWithNew) {
    HWINDOW dlg = MakeDialog();
    HELE combo = QComboBox_Create(10, 10, 150, 22, dlg);
    QComboBox_EnableEdit(combo, true);
    QComboBox_AddString(combo, L"");
    QComboBox_AddString(combo, L"编辑");
    QComboBox_SetText(combo, L"btnStyle");
    std::vector<std::pair<int, std::wstring>> seen;
    for (int event : {QEVENT_COMBOBOX_SELECT_BEFORE, QEVENT_COMBOBOX_SELECT}) {
        QEle_RegisterEvent(combo, event, [&seen, event](HELE e, HELE, int index) {
            seen.emplace_back(event * 100 + index, QComboBox_GetText(e));
            return 0;
        });
    }
    QTest_ChooseComboItem(combo, 1);
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0],
              std::make_pair(QEVENT_COMBOBOX_SELECT_BEFORE * 100 + 1, std::wstring(L"btnStyle")));
    EXPECT_EQ(seen[1], std::make_pair(QEVENT_COMBOBOX_SELECT * 100 + 1, std::wstring(L"编辑")));
    EXPECT_EQ(QComboBox_GetSelectItem(combo), 1);
}

TEST_F(ElementsTest, ListBoxShowsWhatItIsGivenAndAddingChoosesNothing) {
    HWINDOW dlg = MakeDialog();
    HELE combo = QComboBox_Create(10, 10, 150, 22, dlg);
    QComboBox_EnableEdit(combo, false);
    QComboBox_AddString(combo, L"编辑");
    EXPECT_EQ(QComboBox_GetSelectItem(combo), -1);
    EXPECT_EQ(QComboBox_GetText(combo), L"");
    QComboBox_SetText(combo, L"btnStyle");  // not an entry of the list
    EXPECT_EQ(QComboBox_GetText(combo), L"btnStyle");
    EXPECT_EQ(QComboBox_GetSelectItem(combo), -1);
    QComboBox_SetSelectItem(combo, 0);
    EXPECT_EQ(QComboBox_GetText(combo), L"编辑");
}

TEST_F(ElementsTest, FrameToolBarButtonsKeepOrderTooltipAndIcon) {
    HWINDOW frame = MakeFrame(600, 400);
    HELE bar = QToolBar_Create(0, 0, 10, 32, frame);
    ASSERT_EQ(QTest_FrameToolBar(frame), bar);
    HELE first = QToolBarBtn_Create(20, 20, L"主菜单");
    HELE second = QToolBarBtn_Create(20, 20, L"关闭(&F4)");
    QEle_SetToolTips(second, L"关闭所有打开的文件");
    EXPECT_EQ(QToolBar_InsertEle(bar, first), 0);
    QToolBar_InsertSeparator(bar);
    EXPECT_EQ(QToolBar_InsertEle(bar, second), 2);
    QToolBarBtn_Adjust(first);
    EXPECT_EQ(QTest_ToolBarButtons(bar), (std::vector<HELE>{first, second}));
    EXPECT_EQ(QTest_ToolTip(second), L"关闭所有打开的文件");
    EXPECT_FALSE(QTest_HasIcon(first));
    int clicks = 0;
    QEle_RegisterEvent(second, QEVENT_BUTTON_CLICK, [&](HELE, HELE e, int) {
        clicks += e == second;
        return 1;
    });
    QTest_Click(second, POINT{3, 3});
    EXPECT_EQ(clicks, 1);
}

TEST_F(ElementsTest, ScrollViewChildrenLiveInItsContentElement) {
    HWINDOW dlg = MakeDialog(300, 200);
    HELE sview = QSView_Create(0, 0, 300, 200, dlg);
    HELE view = QSView_GetView(sview);
    ASSERT_EQ(QL_GetObjectType(view), QOBJ_SCROLLVIEW_VIEW);
    HELE child = QEle_Create(10, 10, 50, 50, sview);
    EXPECT_EQ(QEle_GetParentEle(child), view);
    POINT inside{20, 20};
    EXPECT_EQ(QEle_HitChildEle(sview, &inside), child);
    POINT outside{200, 150};
    EXPECT_EQ(QEle_HitChildEle(sview, &outside), nullptr);
    QSView_SetSize(sview, 1000, 800);
    RECT visible;
    QSView_GetViewRect(sview, &visible);
    EXPECT_LT(visible.right, 300);  // a scroll bar now takes its share
    EXPECT_EQ(QSView_GetHViewPos(sview), 0);
}

// An element's rectangles in its window's terms, as the screen places them:
// inside a scrolled and zoomed view, and in a parentless window of its own.
TEST_F(ElementsTest, RectsInWindowTermsAreWhereTheScreenShowsThem) {
    HWINDOW dlg = MakeDialog(300, 200);
    HELE sview = QSView_Create(20, 10, 260, 180, dlg);
    QSView_SetSize(sview, 1000, 800);
    HELE child = QEle_Create(300, 250, 50, 50, sview);
    QSView_SetZoom(sview, 50);
    QL_SyncDisplay();
    HWINDOW other = MakeFrame(200, 100);
    HELE alone = QEle_Create(7, 9, 30, 30, other);
    for (HELE ele : {child, alone, QSView_GetView(sview)}) {
        QWidget* wnd = ele->window->widget;
        const QPoint origin = wnd->mapFromGlobal(ele->widget->mapToGlobal(QPoint(0, 0)));
        const double scale = QEle_Scale(ele);
        RECT rects[] = {{0, 0, 10, 10}, {4, 6, 40, 30}};
        QEle_RectsToNCWnd(ele, rects, std::size(rects));
        EXPECT_EQ(rects[1].left, origin.x() + QShownCoord(4, scale));
        EXPECT_EQ(rects[1].bottom, origin.y() + QShownCoord(30, scale));
        EXPECT_EQ(rects[0].top, origin.y());
    }
}

// Many elements asked at once give what each gives alone: siblings in a
// zoomed view (whose rounding the stored places keep), in the window's top,
// an element of another parent between them, and a destroyed one.
TEST_F(ElementsTest, ManyRectsAtOnceAreWhatEachGivesAlone) {
    HWINDOW dlg = MakeDialog(300, 200);
    HELE sview = QSView_Create(20, 10, 260, 180, dlg);
    QSView_SetSize(sview, 1000, 800);
    QSView_SetZoom(sview, 75);
    HELE top = QEle_Create(5, 5, 10, 10, dlg);
    HELE group = QEle_Create(40, 40, 100, 100, dlg);
    HELE inGroup = QEle_Create(3, 7, 21, 13, group);
    HELE gone = QEle_Create(1, 1, 5, 5, group);
    QEle_Destroy(gone);
    std::vector<HELE> eles{
        QEle_Create(301, 251, 51, 33, sview), QEle_Create(7, 9, 31, 17, sview), inGroup, gone, top,
        QEle_Create(13, 3, 9, 9, sview)};
    QL_SyncDisplay();
    std::vector<RECT> rects(eles.size());
    std::vector<HELE> parents(eles.size());
    QEle_GetRects(eles.data(), eles.size(), rects.data(), parents.data());
    for (std::size_t i = 0; i < eles.size(); ++i) {
        EXPECT_EQ(parents[i], QEle_GetParentEle(eles[i])) << i;
        if (QEle_IsEle(eles[i])) {
            RECT alone{};
            QEle_GetRect(eles[i], &alone);
            EXPECT_EQ(std::tuple(rects[i].left, rects[i].top, rects[i].right, rects[i].bottom),
                      std::tuple(alone.left, alone.top, alone.right, alone.bottom))
                << i;
        }
    }
    EXPECT_EQ(parents[0], QSView_GetView(sview));
    EXPECT_EQ(parents[2], group);
    EXPECT_EQ(parents[3], nullptr);
    EXPECT_EQ(parents[4], nullptr);
}

// Elements placed at once show as each placed alone: twins in a zoomed view
// and in the window's top, and a destroyed element among them is passed over.
TEST_F(ElementsTest, ManyRectsSetAtOnceShowAsEachSetAlone) {
    HWINDOW dlg = MakeDialog(300, 200);
    HELE sview = QSView_Create(20, 10, 260, 180, dlg);
    QSView_SetSize(sview, 1000, 800);
    QSView_SetZoom(sview, 75);
    HELE gone = QEle_Create(1, 1, 5, 5, dlg);
    QEle_Destroy(gone);
    struct Case {
        RECT place;
        bool inView;
    };
    const Case cases[] = {
        {{301, 251, 352, 284}, true}, {{7, 9, 38, 26}, true}, {{5, 5, 15, 16}, false}};
    std::vector<HELE> batch, alone;
    std::vector<RECT> places;
    for (const Case& c : cases) {
        batch.push_back(QEle_Create(0, 0, 4, 4, c.inView ? QParent(sview) : QParent(dlg)));
        alone.push_back(QEle_Create(0, 0, 4, 4, c.inView ? QParent(sview) : QParent(dlg)));
        places.push_back(c.place);
    }
    batch.insert(batch.begin() + 1, gone);
    places.insert(places.begin() + 1, RECT{1, 1, 9, 9});
    QEle_SetRects(batch.data(), places.data(), batch.size());
    batch.erase(batch.begin() + 1);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        QEle_SetRect(alone[i], &cases[i].place);
        EXPECT_EQ(batch[i]->widget->geometry(), alone[i]->widget->geometry()) << i;
        EXPECT_EQ(batch[i]->rect.bottom, cases[i].place.bottom) << i;
    }
}

// The frame a focused scroll view shows over its edges: taking the keyboard
// and giving it up repaint those edges, not the content in the middle (a
// canvas of thousands of elements would be painted again for each click).
TEST_F(ElementsTest, ScrollViewFocusFrameRepaintsOnlyItsEdges) {
    HWINDOW dlg = MakeDialog(300, 240);
    HELE sview = QSView_Create(0, 0, 300, 200, dlg);
    HELE edit = QEdit_Create(10, 210, 100, 20, dlg);
    HELE middle = QEle_Create(100, 60, 80, 60, sview);
    int paints = 0;
    QEle_RegisterPaint(middle, [&](HELE, HDRAW) {
        ++paints;
        return 0;
    });
    // The frame's colour at the left edge of the scroll view.
    const QColor ring = QApplication::palette().color(QPalette::Highlight);
    auto edge = [&] { return sview->widget->grab().toImage().pixelColor(1, 100); };
    QL_SyncDisplay();
    ASSERT_GT(paints, 0);
    paints = 0;
    QTest_Click(middle, POINT{5, 5});
    QL_SyncDisplay();
    ASSERT_TRUE(QEle_IsFocus(sview));
    const int focusPaints = paints;
    EXPECT_EQ(edge(), ring);
    paints = focusPaints;
    QTest_KeyClickFocus(QVK_TAB);
    QL_SyncDisplay();
    ASSERT_TRUE(QEle_IsFocus(edit));
    EXPECT_EQ(paints, 0);
    EXPECT_NE(edge(), ring);
}

}  // namespace

namespace {

// What the screen shows of an edit's text.
QString Shown(HELE edit) {
    auto* line = edit->widget->findChild<QLineEdit*>();
    if (!line) {
        line = qobject_cast<QLineEdit*>(edit->widget.data());
    }
    return line ? line->displayText() : QString();
}

TEST_F(ElementsTest, PasswordEditShowsDotsAndKeepsItsText) {
    HWINDOW wnd = QModalWnd_CreateWindow(200, 100, L"x", nullptr);
    HELE edit = QEdit_Create(10, 10, 100, 20, wnd);
    QEdit_EnablePassword(edit, true);
    QEdit_SetText(edit, L"s3cret");
    EXPECT_EQ(QEdit_GetText(edit), L"s3cret");
    EXPECT_FALSE(Shown(edit).contains(QStringLiteral("s3cret")));
    QEdit_EnablePassword(edit, false);
    EXPECT_EQ(Shown(edit), QStringLiteral("s3cret"));
    QWnd_CloseWindow(wnd);
}

}  // namespace

namespace {

// Text handed to widgets reads as the general conversion reads it, whatever
// plane its characters are of, lone surrogate halves included.
TEST(TextToWidgets, EveryStringConvertsAsTheGeneralConversionDoes) {
    const std::wstring texts[] = {L"",
                                  L"ok",
                                  L"确定(&O)",
                                  std::wstring(L"a\0b", 3),
                                  L"a\U0001F600b",
                                  std::wstring{L'x', static_cast<wchar_t>(0xD800), L'y'},
                                  std::wstring{static_cast<wchar_t>(0xDFFF)},
                                  std::wstring{static_cast<wchar_t>(0xFFFF)},
                                  std::wstring{static_cast<wchar_t>(0x110000)}};
    for (const std::wstring& text : texts) {
        const QString expected = QString::fromStdWString(text);
        EXPECT_EQ(QStr(text), expected) << text.size();
        EXPECT_EQ(QStr(text).isNull(), expected.isNull());
    }
}

}  // namespace

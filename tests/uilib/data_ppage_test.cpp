// Property page: labels are elements of their own, laid out by height,
// spacing and width, each showing its bound page while selected.

#include "tests/uilib/uilib_fixture.h"
#include "uilib/internal/ele_rec.h"

#include <QAccessible>
#include <QCoreApplication>

namespace {

// Each test gets a 300 by 200 property page without labels, placed in a shown dialog that the base
// fixture closes afterwards. Rect reads an element's rectangle so that the tests can compare edges
// and sizes.
class PPageTest : public UilibTest {
  protected:
    void SetUp() override {
        UilibTest::SetUp();
        dialog_ = MakeDialog(400, 300);
        page_ = QPPage_Create(10, 10, 300, 200, dialog_);
    }
    RECT Rect(HELE ele) {
        RECT r;
        QEle_GetRect(ele, &r);
        return r;
    }
    HWINDOW dialog_ = nullptr;
    HELE page_ = nullptr;
};

TEST_F(PPageTest, LabelsAreElementsThatTakeHandlersAndUserData) {
    EXPECT_EQ(QPPage_AddLabel(page_, L"基本"), 0);
    EXPECT_EQ(QPPage_AddLabel(page_, L"高级"), 1);
    HELE label = QPPage_GetLabel(page_, 1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(QL_GetObjectType(label), QOBJ_PROPERTYPAGE_LABEL);
    EXPECT_EQ(QEle_GetParentEle(label), page_);
    EXPECT_EQ(QPPage_GetLabelIndex(page_, label), 1);
    EXPECT_EQ(QPPage_GetLabelCount(page_), 2);
    int object = 0;
    QEle_SetUserData(label, &object);
    EXPECT_EQ(QEle_GetUserData(label), &object);
    int pressed = 0;
    // The comma expression counts the press and then returns 1 as the handler's result.
    QEle_RegisterMouse(label, QELE_MSG_LBUTTON_DOWN,
                       [&](HELE, unsigned, const POINT&) { return ++pressed, 1; });
    QL_ProcessEvents();
    QTest_Click(label, POINT{3, 3});
    EXPECT_EQ(pressed, 1);

    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label->widget.data());
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("高级"));
}

TEST_F(PPageTest, LayoutFollowsHeightSpacingAndWidths) {
    QPPage_AddLabel(page_, L"基本");
    QPPage_AddLabel(page_, L"一个很长的标签");
    QPPage_SetLabelHeight(page_, 30);
    QPPage_SetLabelSpacing(page_, 4);
    QPPage_SetLabelWidth(page_, 0, 80);
    // Applies the height, spacing and width settings, so the rectangles can be read straight away
    // without running events.
    QPPage_Adjust(page_);
    const RECT first = Rect(QPPage_GetLabel(page_, 0));
    const RECT second = Rect(QPPage_GetLabel(page_, 1));
    EXPECT_EQ(first.right - first.left, 80);
    EXPECT_EQ(first.bottom - first.top, 30);
    // The gap lies between the labels: if the first spans 0 to 80, the second starts at 84.
    EXPECT_EQ(second.left, first.right + 4);
    const int fitted = second.right - second.left;
    // No width was set for this label, so it comes from the caption. The bound is loose because
    // text width depends on the font.
    EXPECT_GT(fitted, 40);
    // A new caption on a label that fits its text resizes it.
    QBtn_SetText(QPPage_GetLabel(page_, 1), L"短");
    QL_ProcessEvents();
    const RECT shorter = Rect(QPPage_GetLabel(page_, 1));
    EXPECT_LT(shorter.right - shorter.left, fitted);
    QPPage_SetLabelWidth(page_, 0, -5);  // negative widths fit the text
    // Read without Adjust or an event run, so the new width has to take effect within the call
    // itself.
    const RECT refit = Rect(QPPage_GetLabel(page_, 0));
    EXPECT_LT(refit.right - refit.left, 80);
}

TEST_F(PPageTest, SelectedLabelShowsItsBoundPageBelowTheLabels) {
    HELE inside = QEle_Create(0, 0, 100, 100, page_);
    // Starts without a parent, unlike `inside`, to show that binding adopts the element into the
    // page.
    HELE parentless = QTree_Create(0, 0, 10, 10, nullptr);
    QPPage_AddLabel(page_, L"一", inside);
    QPPage_AddLabel(page_, L"二");
    QPPage_SetBindEle(page_, 1, parentless);
    QPPage_SetLabelHeight(page_, 25);
    QPPage_Adjust(page_);
    EXPECT_EQ(QEle_GetParentEle(parentless), page_);
    // Nothing has been selected yet, so the first label counts as selected and its page is the one
    // shown.
    EXPECT_TRUE(QEle_IsShowEle(inside));
    EXPECT_FALSE(QEle_IsShowEle(parentless));
    QPPage_SetSelect(page_, 1);
    EXPECT_FALSE(QEle_IsShowEle(inside));
    EXPECT_TRUE(QEle_IsShowEle(parentless));
    // The element's own flag and the Qt widget are checked separately. A widget is visible only if
    // its ancestors are too, which holds because the dialog is shown.
    EXPECT_TRUE(parentless->widget->isVisible());
    EXPECT_FALSE(inside->widget->isVisible());
    const RECT r = Rect(parentless);
    // The bound page starts under the 25 high labels and is stretched from its own width of 10 to
    // the full 300.
    EXPECT_EQ(r.top, 25);
    EXPECT_EQ(r.right - r.left, 300);
    QEle_Destroy(page_);  // pages go with their property page
    EXPECT_FALSE(QEle_IsEle(parentless));
}

TEST_F(PPageTest, ScrollButtonsAppearOnlyWhenEnabledAndLabelsOverflow) {
    // Counts the visible scroll buttons by their accessible names "<" and ">", since they are not
    // labels that QPPage_GetLabel could return.
    auto buttonsShown = [this] {
        int shown = 0;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(page_->widget.data());
        for (int i = 0; i < iface->childCount(); ++i) {
            const QString name = iface->child(i)->text(QAccessible::Name);
            if ((name == "<" || name == ">") && !iface->child(i)->state().invisible) {
                ++shown;
            }
        }
        return shown;
    };
    QPPage_AddLabel(page_, L"一");
    EXPECT_EQ(buttonsShown(), 0);
    for (int i = 0; i < 6; ++i) {
        QPPage_AddLabel(page_, L"一个很长的标签");
    }
    EXPECT_EQ(buttonsShown(), 2);
    QPPage_EnableScrollButton(page_, false);
    // The labels still overflow here, so switching the option off is enough to hide both buttons.
    EXPECT_EQ(buttonsShown(), 0);
}

}  // namespace

// Live elements made for every placeable kind on a bare element, checked
// through the library the way the canvas later meets them.

#include <gtest/gtest.h>

#include "model/element_kinds.h"
#include "uilib/quillo.h"

namespace {

// Fills in the fields the tests vary and leaves the rest of the request at its defaults.
LiveElementRequest Request(QParent parent, int x, int y, int cx, int cy,
                           const std::wstring& text = L"") {
    LiveElementRequest request;
    request.parent = parent;
    request.x = x, request.y = y, request.cx = cx, request.cy = cy;
    request.text = text;
    return request;
}

class LiveElementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // A fatal failure here keeps the test body from running, so no test works on elements
        // without a started library.
        ASSERT_TRUE(QInitQuillo(0));
        frame_ = QFrameWnd_CreateWindow(0, 0, 800, 600, L"kinds");
        // A plain element in the frame serves as the parent, so kinds are tested without a
        // designer window around them.
        bare_ = QEle_Create(0, 0, 700, 500, frame_);
    }
    void TearDown() override { QWnd_CloseWindow(frame_); }

    HWINDOW frame_ = nullptr;
    HELE bare_ = nullptr;
};

// Places each toolbox kind the way the canvas would, then asks the library for its type, parent
// and rectangle.
TEST_F(LiveElementTest, EveryPlaceableKindMakesElementOfItsObjectType) {
    for (const ElementKind* kind : Kind_ToolboxRows()) {
        // The pointer and the pane group have rows in the toolbox but make no element.
        if (!kind->create)
            continue;
        // Kinds without a default size get 50 by 40, so the size check below never compares zeros.
        // The unequal 10 and 20 would show swapped coordinates.
        LiveElementRequest request{
            bare_,     10, 20, kind->width ? kind->width : 50, kind->height ? kind->height : 40,
            L"caption"};
        HELE ele = Kind_CreateLiveElement(kind->code, request);
        ASSERT_NE(ele, nullptr) << kind->code;
        // A designed pane is a plain element on the canvas; its design object carries 50.
        const int expectedType = kind->code == KIND_PANE ? QOBJ_ELE : kind->objectCode;
        // The type is that of the object, not of the tool: the vertical scroll bar, code 101, must
        // report 27.
        EXPECT_EQ(QL_GetObjectType(ele), expectedType) << kind->code;
        EXPECT_EQ(QEle_GetParentEle(ele), bare_) << kind->code;
        RECT rect;
        QEle_GetRect(ele, &rect);
        EXPECT_EQ(rect.left, 10) << kind->code;
        EXPECT_EQ(rect.top, 20) << kind->code;
        EXPECT_EQ(rect.right - rect.left, request.cx) << kind->code;
        EXPECT_EQ(rect.bottom - rect.top, request.cy) << kind->code;
    }
}

// The caption travels in the request's text, and each kind has to hand it to its own control. The
// getter is stored beside the code because the library has a different one for edits and statics.
TEST_F(LiveElementTest, TextKindsShowTheirCaption) {
    const struct {
        int code;
        std::wstring (*text)(HELE);
    } cases[] = {
        {KIND_BUTTON, QBtn_GetText}, {KIND_RADIO, QBtn_GetText},     {KIND_CHECK, QBtn_GetText},
        {KIND_EDIT, QEdit_GetText},  {KIND_STATIC, QStatic_GetText},
    };
    for (const auto& c : cases) {
        HELE ele = Kind_CreateLiveElement(c.code, Request(bare_, 0, 0, 60, 20, L"确定"));
        EXPECT_EQ(c.text(ele), L"确定") << c.code;
    }
}

TEST_F(LiveElementTest, EmptyStaticShowsPlaceholderText) {
    HELE st = Kind_CreateLiveElement(KIND_STATIC, Request(bare_, 0, 0, 60, 20, L""));
    EXPECT_EQ(QStatic_GetText(st), L"static");
}

// The label's parent is the page itself. Creating it must also enter it in the page's list, where
// it is found at index 0.
TEST_F(LiveElementTest, PropertyPageLabelIsAddedToItsPage) {
    HELE page = Kind_CreateLiveElement(KIND_PROPERTYPAGE, Request(bare_, 0, 0, 100, 100));
    HELE label =
        Kind_CreateLiveElement(KIND_PROPERTYPAGE_LABEL, Request(page, 0, 0, 0, 0, L"页一"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(QL_GetObjectType(label), KIND_PROPERTYPAGE_LABEL);
    EXPECT_EQ(QPPage_GetLabelCount(page), 1);
    EXPECT_EQ(QPPage_GetLabel(page, 0), label);
}

TEST_F(LiveElementTest, KindsWithoutOwnElementMakeNone) {
    // Covers the pointer, the pane group, both window parts and an unused code: asking for these
    // gives null and is no error.
    for (int code : {0, 104, 105, 106, 25})
        EXPECT_EQ(Kind_CreateLiveElement(code, Request(bare_, 0, 0, 10, 10)), nullptr) << code;
}

}  // namespace

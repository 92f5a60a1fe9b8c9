/*
 * Checks the table of element kinds through its lookups by layout name, by code and by toolbox
 * row, and through the texts made from it. A kind has its own code and the code of the object it
 * places; for the vertical bars the two differ, which several tests rely on. Each test walks a
 * list of expected values and streams the code or name, so a failure tells which entry is wrong.
 * The tests share no state and can run in any order.
 */
#include "model/element_kinds.h"

#include <gtest/gtest.h>

namespace {

// Names match exactly, case included: "button" gives 21 while "Button" gives nothing. An unknown
// or empty name gives null.
TEST(ElementKinds, LayoutNamesMapToObjectKindsOnly) {
    const struct {
        const wchar_t* xmlName;
        int code;  // -1: not a layout element name
    } cases[] = {
        {L"element", 20},
        {L"button", 21},
        {L"edit", 24},
        {L"PGrid", 42},
        {L"pane", 50},
        {L"propertyPageLabel", 62},
        {L"paneGroup", 104},
        {L"client", 105},
        {L"NCClient", 106},
        // The toolbox-only vertical bars share their name with the object kind.
        {L"scrollBar", 27},
        {L"sliderBar", 34},
        {L"progressBar", 35},
        // The style-sheet name of the property grid is not a layout name.
        {L"propertyGrid", -1},
        {L"Button", -1},
        {L"", -1},
    };
    for (const auto& c : cases) {
        const ElementKind* kind = Kind_FromXmlName(c.xmlName);
        if (c.code < 0) {
            EXPECT_EQ(kind, nullptr) << c.xmlName;
        } else {
            // Stops the test on a null kind, which the next line would read through.
            ASSERT_NE(kind, nullptr) << c.xmlName;
            EXPECT_EQ(kind->code, c.code) << c.xmlName;
        }
    }
}

TEST(ElementKinds, EveryObjectKindRoundTripsThroughItsLayoutName) {
    // Walks past the highest code in use; the gaps give null and are skipped.
    for (int code = 0; code < 200; ++code) {
        const ElementKind* kind = Kind_Find(code);
        // Only kinds that stand for their own object can come back by name. Code 101 places object
        // 27 and its name scrollBar leads to 27, so it is left out. The pointer is no element at
        // all.
        if (!kind || kind->code == KIND_POINTER || kind->objectCode != code)
            continue;
        const ElementKind* back = Kind_FromXmlName(kind->xmlName);
        ASSERT_NE(back, nullptr) << code;
        EXPECT_EQ(back->code, code);
    }
}

// Most tree labels start with eight spaces, while property page labels and pane groups have none
// and the client has no label. Codes without a kind, such as 25 and 999, give empty texts rather
// than a failure.
TEST(ElementKinds, NamesHintsAndTreeLabels) {
    const struct {
        int code;
        const wchar_t* styleName;
        const wchar_t* hint;
        const wchar_t* treeLabel;  // for the ID "ok"
    } cases[] = {
        {20, L"element", L"element -基础元素", L"        element(ID:ok)"},
        {21, L"button", L"button - 按钮", L"        button(ID:ok)"},
        {42, L"propertyGrid", L"propertyGrid - 属性网格", L"        propertyGrid(ID:ok)"},
        {62, L"propertyPageLabel", L"", L"propertyPageLabel(ID:ok)"},
        {101, L"scrollBar", L"scrollBar(垂直) - 滚动条", L"        scrollBar(ID:ok)"},
        {103, L"progressBar", L"progressBar(垂直) - 进度条", L"        progressBar(ID:ok)"},
        {104, L"paneGroup", L"paneGroup - 窗格组", L"paneGroup(ID:ok)"},
        {105, L"client", L"Client - 客户区", L""},
        {0, L"", L"指针", L""},
        {25, L"", L"", L""},  // unused code
        {999, L"", L"", L""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Kind_StyleName(c.code), c.styleName) << c.code;
        EXPECT_EQ(Kind_HintText(c.code), c.hint) << c.code;
        EXPECT_EQ(Kind_TreeLabel(c.code, L"ok"), c.treeLabel) << c.code;
    }
    EXPECT_EQ(Kind_Find(25), nullptr);
}

// A kind's toolboxRow must equal its place in the list, and the lookup by row must return the same
// entry. Moving a row means changing both.
TEST(ElementKinds, ToolboxHasTwentyNineRowsInOrder) {
    const auto& rows = Kind_ToolboxRows();
    ASSERT_EQ(rows.size(), 29u);
    for (int row = 0; row < 29; ++row) {
        EXPECT_EQ(rows[row]->toolboxRow, row);
        EXPECT_EQ(Kind_FromToolboxRow(row), rows[row]);
    }
    // The codes do not simply rise: the vertical bars 101 to 103 sit in rows 24 to 26, ahead of
    // the pane and the pane group.
    const int expectedCodes[29] = {0,  20, 21, 22, 23, 24, 26, 27, 28, 29,  30,  31,  32, 33, 34,
                                   35, 36, 37, 38, 39, 40, 41, 42, 43, 101, 102, 103, 50, 104};
    for (int row = 0; row < 29; ++row)
        EXPECT_EQ(rows[row]->code, expectedCodes[row]) << row;
    EXPECT_STREQ(rows[0]->hint, L"指针");
    EXPECT_STREQ(rows[28]->hint, L"paneGroup - 窗格组");
    // One row before the first and one after the last both give null.
    EXPECT_EQ(Kind_FromToolboxRow(-1), nullptr);
    EXPECT_EQ(Kind_FromToolboxRow(29), nullptr);
}

// The toolbox code chooses the object, its direction and its first size. Tool 101 makes object 27
// with the vertical flag and 20 by 100, the horizontal bar's 100 by 20 turned round.
TEST(ElementKinds, PlacementMakesObjectKindWithOrientationAndDefaultSize) {
    const struct {
        int toolCode, objectCode;
        bool vertical;
        int width, height;
    } cases[] = {
        {21, 21, false, 60, 25},  {27, 27, false, 100, 20}, {101, 27, true, 20, 100},
        {102, 34, true, 20, 100}, {103, 35, true, 20, 100}, {40, 40, false, 200, 150},
        {32, 32, false, 100, 26}, {36, 36, false, 100, 28},
    };
    for (const auto& c : cases) {
        const ElementKind* kind = Kind_Find(c.toolCode);
        ASSERT_NE(kind, nullptr) << c.toolCode;
        EXPECT_EQ(kind->objectCode, c.objectCode) << c.toolCode;
        EXPECT_EQ(kind->vertical, c.vertical) << c.toolCode;
        EXPECT_EQ(kind->width, c.width) << c.toolCode;
        EXPECT_EQ(kind->height, c.height) << c.toolCode;
        // The placed object carries the object kind's code, so the tool must name the same record
        // type: 101 has to agree with 27.
        EXPECT_EQ(kind->record, Kind_Find(c.objectCode)->record) << c.toolCode;
    }
    EXPECT_TRUE(Kind_Find(KIND_PANE)->fillsClientArea);
}

// The record type decides which extra data a design object holds. Text kinds share one type, as do
// the bars with a direction, and kinds with no extra data have None.
TEST(ElementKinds, RecordsByKind) {
    const struct {
        int code;
        KindRecord record;
    } cases[] = {
        {20, KindRecord::None},         {21, KindRecord::Text},
        {24, KindRecord::Text},         {37, KindRecord::Text},
        {38, KindRecord::Text},         {26, KindRecord::None},
        {27, KindRecord::Orientation},  {35, KindRecord::Orientation},
        {33, KindRecord::PropertyPage}, {50, KindRecord::Pane},
        {62, KindRecord::Label},        {104, KindRecord::PaneGroup},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Kind_Find(c.code)->record, c.record) << c.code;
}

}  // namespace

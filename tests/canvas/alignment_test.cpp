// The alignment operations: the algorithms on rectangles as a table, and one
// run through the tool bar that ends in the saved file.

#include "canvas/alignment.h"
#include "tests/properties/editing_fixture.h"

// Found by argument lookup, so beside RECT.
bool operator==(const RECT& a, const RECT& b) {
    // RECT is a plain struct without a comparison of its own, and comparing two vectors of them
    // needs one for the elements.
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
// GoogleTest picks this up by argument lookup, so a failed case prints the four edges instead of
// raw bytes.
void PrintTo(const RECT& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}

namespace {

// Both lists are in selection order, so expected[i] is where rects[i] ends up, even when an
// operation sorts by position internally.
struct AlignCase {
    const char* name;
    AlignOp op;
    std::vector<RECT> rects;  // the last one is the reference
    std::vector<RECT> expected;
};

// The parent does not start at 0, so a result that wrongly added its origin would show: centring a
// height of 30 gives (100 - 30) / 2 = 35, not 40.
const RECT kParent{5, 5, 105, 105};  // 100 × 100

// In DistributeTops0_50_80 the rectangles sorted by top leave gaps of 30 and 10, so the step is 20
// and the middle one moves to 20 + 20 = 40. In CentreKeepsTheArrangement the two are centred as
// one block 31 wide: (100 - 31) / 2 truncates to 34, and both shift by 34. With a truncated step
// the last rectangle can move too, as from 13 to 14 in DistributeNegativeGapsTruncate.
const AlignCase kAlignCases[] = {
    {"LeftKeepsWidths",
     AlignOp::Left,
     {{0, 0, 10, 10}, {30, 5, 50, 25}},
     {{30, 0, 40, 10}, {30, 5, 50, 25}}},
    {"RightMovesLeftEdges",
     AlignOp::Right,
     {{0, 0, 10, 10}, {30, 5, 50, 25}},
     {{40, 0, 50, 10}, {30, 5, 50, 25}}},
    {"BottomMovesTops",
     AlignOp::Bottom,
     {{0, 0, 10, 10}, {30, 5, 50, 25}},
     {{0, 15, 10, 25}, {30, 5, 50, 25}}},
    {"SameSizeFromTopLeft",
     AlignOp::SameSize,
     {{1, 2, 11, 12}, {30, 5, 50, 25}},
     {{1, 2, 21, 22}, {30, 5, 50, 25}}},
    {"OneElementStaysPut", AlignOp::SameWidth, {{3, 4, 9, 9}}, {{3, 4, 9, 9}}},
    {"DistributeNeedsTwo", AlignOp::DistributeVertically, {{0, 7, 5, 9}}, {{0, 7, 5, 9}}},
    {"DistributeTops0_50_80",
     AlignOp::DistributeVertically,
     {{0, 50, 10, 70}, {0, 0, 10, 20}, {0, 80, 10, 100}},
     {{0, 40, 10, 60}, {0, 0, 10, 20}, {0, 80, 10, 100}}},
    // Gaps -5 and -2 sum to -7: the step truncates toward zero to -3.
    {"DistributeNegativeGapsTruncate",
     AlignOp::DistributeHorizontally,
     {{0, 0, 10, 1}, {5, 0, 15, 1}, {13, 0, 23, 1}},
     {{0, 0, 10, 1}, {7, 0, 17, 1}, {14, 0, 24, 1}}},
    // Equal lefts keep selection order: gaps -10 and 20, step 5.
    {"DistributeIsStable",
     AlignOp::DistributeHorizontally,
     {{0, 0, 10, 1}, {0, 1, 10, 2}, {30, 0, 40, 1}},
     {{0, 0, 10, 1}, {15, 1, 25, 2}, {30, 0, 40, 1}}},
    {"Centre30In100Gives35", AlignOp::CentreVertically, {{0, 3, 10, 33}}, {{0, 35, 10, 65}}},
    {"CentreKeepsTheArrangement",
     AlignOp::CentreHorizontally,
     {{0, 0, 10, 1}, {20, 0, 31, 1}},
     {{34, 0, 44, 1}, {54, 0, 65, 1}}},
};

class Alignment : public ::testing::TestWithParam<AlignCase> {};

TEST_P(Alignment, GivesTheStatedRectangles) {
    const AlignCase& c = GetParam();
    EXPECT_EQ(Align_Apply(c.op, c.rects, &kParent), c.expected);
}

INSTANTIATE_TEST_SUITE_P(, Alignment, ::testing::ValuesIn(kAlignCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Centring needs the parent's size. With a null parent the rectangles come back as they were.
TEST(AlignmentWithoutParent, CentringChangesNothing) {
    const std::vector<RECT> rects{{0, 3, 10, 33}};
    EXPECT_EQ(Align_Apply(AlignOp::CentreVertically, rects, nullptr), rects);
}

using AlignBar = EditingFixture;

TEST_F(AlignBar, AlignsAltSelectedSiblingsAndTheFileHoldsTheResult) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    CQObject* b = Object(L"b");
    Click(a->element, POINT{30, 12});
    // The order of the clicks matters: b is added last and so becomes the reference, and a is the
    // one that moves.
    Click(b->element, POINT{30, 12}, true);
    QTest_Click(Main().AlignView().Button(0), POINT{5, 5});  // "左对齐"
    QL_ProcessEvents();
    // The stored position and the live element are checked separately, since an operation could
    // update one and leave the other behind.
    EXPECT_EQ(a->left, 100);
    EXPECT_EQ(RectOf(a).left, 100);
    EXPECT_EQ(QTest_ToolTip(Main().AlignView().Button(0)), L"左对齐");
    Key(QVK_S, true);
    EXPECT_NE(SavedFile().find("id=\"a\" left=\"100\" top=\"20\""), std::string::npos)
        << SavedFile();
}

}  // namespace

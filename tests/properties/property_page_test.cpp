// The layout property page: what it shows for elements, labels, pane groups
// and the window, and how typed values reach the design objects and canvas.

#include "tests/properties/editing_fixture.h"

namespace {

using PropertyPage = EditingFixture;

// Loads small layouts into the designer, selects an object with a click on the canvas or its tree
// row, and then reads or types rows of the property page. The page shows the current selection, so
// the click has to come before GridValue or EditGrid. After an edit the checks compare the design
// object's fields with what the user sees: the live element's rectangle or text, the tree row and
// the row itself.
TEST_F(PropertyPage, ButtonShowsItsCaptionPositionIdAndHint) {
    OpenLayout(EditingWindowXml());
    Click(Object(L"a")->element, POINT{30, 12});
    EXPECT_EQ(GridValue(ROW_VALUE), L"A");
    EXPECT_EQ(GridValue(ROW_LEFT), L"10");
    EXPECT_EQ(GridValue(ROW_TOP), L"20");
    EXPECT_EQ(GridValue(ROW_WIDTH), L"60");
    EXPECT_EQ(GridValue(ROW_ID), L"a");
    EXPECT_EQ(QEdit_GetText(Main().OutPutView().Edit()), L"button - 按钮");
}

TEST_F(PropertyPage, LabelPositionIsReadOnlyAndAnUnsetWidthShowsEmpty) {
    OpenLayout(EditingWindowXml());
    CQObject* label = Object(L"lab");
    Click(label->element, POINT{3, 3});
    ASSERT_EQ(Selection(), std::vector<CTObject*>{label});
    EXPECT_EQ(GridValue(ROW_LABEL_WIDTH), L"");
    const int left = label->left;
    // A refused edit has to leave both sides alone: the label keeps its position, and the row goes
    // back to showing it instead of the typed 99.
    EditGrid(ROW_LEFT, L"99");
    EXPECT_EQ(label->left, left);
    EXPECT_EQ(GridValue(ROW_LEFT), std::to_wstring(left));
}

// One case: typed goes into row of the object called id, and stored reads the resulting field
// back. The readers capture nothing, so they convert to plain function pointers; one that uses As
// needs an id whose object has that record.
struct TypedValue {
    const char* name;
    const wchar_t* id;
    PageRow row;
    const wchar_t* typed;
    int (*stored)(const CQObject&);
    int expected;
};

// "0050" must give 50, not the 40 of an octal reading. "-5" parses as -5, but a label width does
// not go below zero, so 0 is stored.
const TypedValue kTypedValues[] = {
    {"LeadingZerosReadAsAtoiDoes", L"a", ROW_LEFT, L"0050",
     [](const CQObject& o) { return o.left; }, 50},
    {"NoDigitsStoresZero", L"a", ROW_TOP, L"abc", [](const CQObject& o) { return o.top; }, 0},
    {"WidthResizesFromTheLeftEdge", L"a", ROW_WIDTH, L"120",
     [](const CQObject& o) { return o.width; }, 120},
    {"NegativeLabelWidthStoresZero", L"lab", ROW_LABEL_WIDTH, L"-5",
     [](const CQObject& o) { return o.As<LabelRecord>()->labelWidth; }, 0},
    {"LabelWidthIsStored", L"lab", ROW_LABEL_WIDTH, L"70",
     [](const CQObject& o) { return o.As<LabelRecord>()->labelWidth; }, 70},
};

// EditingFixture already brings the gtest Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class TypedValueTest : public EditingFixture, public ::testing::WithParamInterface<TypedValue> {};

TEST_P(TypedValueTest, IsStoredAsParsed) {
    const TypedValue& c = GetParam();
    OpenLayout(EditingWindowXml());
    CQObject* object = Object(c.id);
    Click(object->element, POINT{3, 3});
    EditGrid(c.row, c.typed);
    EXPECT_EQ(c.stored(*object), c.expected);
    // For these rows the drawn element must follow the stored fields. Width 120 on the button at
    // left 10 gives a rectangle from 10 to 130, so the left edge stays put.
    if (c.row == ROW_WIDTH || c.row == ROW_LEFT) {
        const RECT r = RectOf(object);
        EXPECT_EQ(r.left, object->left);
        EXPECT_EQ(r.right - r.left, object->width);
    }
}

// The case name becomes the end of the test's name, so it must be unique and hold only letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, TypedValueTest, ::testing::ValuesIn(kTypedValues),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PropertyPage, NewIdRelabelsTheTreeRowWithOrWithoutThePrefix) {
    OpenLayout(EditingWindowXml());
    HELE tree = Main().RelationView().Tree();
    CQObject* list = Object(L"lst");
    Click(list->element, POINT{50, 50});
    EditGrid(ROW_ID, L"OK");
    EXPECT_EQ(list->id, L"OK");
    // The list's row text begins with eight blanks and the label's below with none; a new id must
    // keep each form. Both objects take the same id, as the page accepts a duplicate.
    EXPECT_EQ(QTree_GetItemText(tree, list->treeItem), L"        list(ID:OK)");
    CQObject* label = Object(L"lab");
    Click(label->element, POINT{3, 3});
    EditGrid(ROW_ID, L"OK");
    EXPECT_EQ(QTree_GetItemText(tree, label->treeItem), L"propertyPageLabel(ID:OK)");
}

// The caption lives in the design record and in the live button, and one edit must change both.
TEST_F(PropertyPage, CaptionEditChangesTheLiveButton) {
    OpenLayout(EditingWindowXml());
    CQObject* button = Object(L"a");
    Click(button->element, POINT{30, 12});
    EditGrid(ROW_VALUE, L"确定");
    EXPECT_EQ(button->As<TextRecord>()->text, L"确定");
    EXPECT_EQ(QBtn_GetText(button->element), L"确定");
}

TEST_F(PropertyPage, EditingAStyleRowAsksForTheChooserAndKeepsTheStyleName) {
    std::string xml = EditingWindowXml();
    // The 8 is the length of id="lst" with its quotes; the same text is put back with a style name
    // after it.
    xml.replace(xml.find("id=\"lst\""), 8, "id=\"lst\" styleClass=\"cls\"");
    OpenLayout(xml);
    std::vector<std::intptr_t> requests;
    // This handler takes the chooser's place: it records the kind asked for and picks no style, so
    // the row and the object must still hold "cls" afterwards.
    QWnd_RegisterMessage(Main().Window(), QWM_STYLE_CHOOSER,
                         [&requests](HWINDOW, std::intptr_t, std::intptr_t kind) {
                             requests.push_back(kind);
                             return 0;
                         });
    CQObject* list = Object(L"lst");
    Click(list->element, POINT{50, 50});
    HELE row = QPGrid_GetItemHEle(Grid(), Main().PropertyView().ItemOf(ROW_STYLE_CLASS));
    QTest_ChooseComboItem(row, 0);
    QL_ProcessEvents();
    EXPECT_EQ(requests, std::vector<std::intptr_t>{2});
    EXPECT_EQ(QComboBox_GetText(row), L"cls");
    EXPECT_EQ(list->styleClass, L"cls");
}

TEST_F(PropertyPage, WindowPageShowsSavedValuesAndItsEditsApply) {
    OpenLayout(EditingWindowXml());
    CQWindow& window = Window();
    Click(window.ncClient.element, POINT{200, 4});
    ASSERT_EQ(Selection(), std::vector<CTObject*>{&window.ncClient});
    EXPECT_EQ(GridValue(ROW_WIDTH), L"400");
    EXPECT_EQ(GridValue(ROW_MIN_BUTTON), L"true");
    EXPECT_EQ(QEdit_GetText(Main().OutPutView().Edit()), L"NCClient - 非客户区");
    RECT before;
    QEle_GetRect(window.clientPart.element, &before);
    EditGrid(ROW_MIN_BUTTON, L"false");
    EXPECT_EQ(window.options.bMinButton, 0);
    RECT after;
    QEle_GetRect(window.clientPart.element, &after);
    // Hiding the minimize button changes the option only; the client part keeps its right edge.
    EXPECT_EQ(after.right, before.right);
    EditGrid(ROW_WIDTH, L"350");
    EXPECT_EQ(window.savedWidth, 350);
    RECT frame;
    QEle_GetRect(window.ncClient.element, &frame);
    EXPECT_EQ(frame.right - frame.left, 350);
    // A window made taller than the canvas can be scrolled to its bottom.
    EditGrid(ROW_HEIGHT, L"1200");
    RECT content;
    QEle_GetClientRect(QSView_GetView(Designer().Canvas()), &content);
    // The scrollable content is 20 more than the typed height of 1200.
    EXPECT_EQ(content.bottom - content.top, 1220);
    // The client part shows the same window page.
    Click(window.clientPart.element, POINT{390 - 20, 250});
    EXPECT_EQ(Selection(), std::vector<CTObject*>{&window.clientPart});
    EXPECT_EQ(GridValue(ROW_WIDTH), L"350");
}

// Names and values cut short in the narrow pane ("bDragBor...", the file's
// path) could not be read whole anywhere.
TEST_F(PropertyPage, ANameOrValueCutShortCouldNotBeReadWhole) {
    OpenLayout(EditingWindowXml());
    Click(Window().ncClient.element, POINT{200, 4});
    const std::wstring path = GridValue(ROW_FILE);
    // With a short path the cell might not be cut, and the tooltip check would prove nothing.
    ASSERT_GT(path.size(), 40u);
    CPropertyView& page = Main().PropertyView();
    EXPECT_EQ(QTest_GridItemToolTip(Grid(), page.ItemOf(ROW_FILE)), L"文件位置: " + path);
    // A short name and value fit the pane, so there is no tooltip.
    EXPECT_EQ(QTest_GridItemToolTip(Grid(), page.ItemOf(ROW_LEFT)), L"");
}

TEST_F(PropertyPage, TypedWindowSizesNearTheIntegerLimitsWrappedTheFrame) {
    OpenLayout(EditingWindowXml());
    CQWindow& window = Window();
    Click(window.ncClient.element, POINT{200, 4});
    EditGrid(ROW_WIDTH, L"2147483647");
    EXPECT_EQ(window.savedWidth, 2147483647);
    RECT frame;
    QEle_GetRect(window.ncClient.element, &frame);
    EXPECT_EQ(frame.left, 10);
    // The frame starts at 10, and 10 + 2147483647 is past INT_MAX; a wrapped right edge would be
    // negative. The saved width keeps the full typed value.
    EXPECT_GT(frame.right, 400);
    // Taking INT_MIN away from the right edge overflows as well, and it has no positive
    // counterpart in int. The left edge must stay at 8.
    EditGrid(ROW_BORDER_RIGHT, L"-2147483648");
    RECT client;
    QEle_GetRect(window.clientPart.element, &client);
    EXPECT_EQ(client.left, 8);
    EXPECT_GT(client.right, 400);
}

TEST_F(PropertyPage, PaneGroupPageHasNoStyleOrPositionRows) {
    OpenLayout(
        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<frameWindow width=\"400\" "
        "height=\"300\"><client>"
        "<paneGroup id=\"grp\" align=\"left\"><pane id=\"p1\" left=\"0\" top=\"0\" width=\"50\" "
        "height=\"50\" />"
        "</paneGroup></client></frameWindow>\n");
    CQObject* group = Object(L"grp");
    ClickTreeRow(group);
    EXPECT_EQ(Selection(), std::vector<CTObject*>{group});
    EXPECT_EQ(GridValue(ROW_ALIGN), L"left");
    // ItemOf answers 0 for a row the current page does not have.
    EXPECT_EQ(Main().PropertyView().ItemOf(ROW_LEFT), 0);
    EXPECT_EQ(Main().PropertyView().ItemOf(ROW_STYLE_ID), 0);
    EditGrid(ROW_DEST_ID, L"p1");
    EXPECT_EQ(group->As<PaneGroupRecord>()->destID, L"p1");
}

}  // namespace

// Reading layout files onto the canvas: the relation tree, live elements, ID
// styles, and failures that leave nothing behind.

#include "tests/canvas/canvas_fixture.h"

namespace {

// The comment holds Chinese text, so the tests pass these strings through WriteGbk to match the
// declared code page.
const char* kHead = "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-布局文件-->\n";

// Wraps the given element markup in a complete 400 by 300 window file: `client` goes into the
// client area and `nc` into the non-client part, which stays empty by default.
std::string Window(const std::string& client, const std::string& nc = "") {
    return std::string(kHead) + "<window left=\"0\" top=\"0\" width=\"400\" height=\"300\">\n" +
           "<NCClient>" + nc + "</NCClient>\n<client>\n" + client +
           "</client>\n<reference />\n</window>\n";
}

using LayoutReader = CanvasFixture;

// A pane group is a row in the tree but no parent on the canvas: both panes become direct children
// of the client element.
TEST_F(LayoutReader, PaneGroupGivesOneRowWithBothPanesInsideTheClientArea) {
    Open(Layout(
        WriteGbk("f.xml", Window("<paneGroup id=\"g\" align=\"left\">"
                                 "<pane id=\"a\" left=\"0\" top=\"0\" width=\"50\" height=\"50\" />"
                                 "<pane id=\"b\" left=\"0\" top=\"0\" width=\"50\" height=\"50\" />"
                                 "</paneGroup>"))));
    // Each ">>" is one level below the two top rows. The eight spaces after it belong to the
    // pane's own label, and a pane group's label has none.
    EXPECT_EQ(TreeRows(),
              (std::vector<std::wstring>{L"非客户区", L"客户区", L">>paneGroup(ID:g)",
                                         L">>>>        pane(ID:a)", L">>>>        pane(ID:b)"}));
    HELE client = designer_.Window()->clientPart.element;
    ASSERT_EQ(QEle_GetChildCount(client), 2);
    EXPECT_EQ(QEle_GetParentEle(ObjectOfRow(L"pane(ID:a)")->element), client);
    EXPECT_EQ(QEle_GetParentEle(ObjectOfRow(L"pane(ID:b)")->element), client);
}

// Follows one file through everything opening it sets up: tree rows, live elements, the design
// records behind them, the menu bar's place, and the state of a freshly opened layout.
TEST_F(LayoutReader, ElementsShowOnTheCanvasWithTheirTreeRows) {
    LayoutData* layout = Layout(WriteGbk(
        "w.xml",
        Window("<groupBox id=\"g\" left=\"5\" top=\"6\" width=\"200\" height=\"100\" value=\"组\">"
               "<static id=\"s\" left=\"1\" top=\"2\" width=\"60\" height=\"20\" />"
               "<scrollBar id=\"v\" left=\"70\" top=\"2\" width=\"20\" height=\"90\" "
               "bHorizon=\"false\" />"
               "</groupBox>",
               "<menuBar id=\"m\" left=\"0\" top=\"0\" width=\"10\" height=\"26\" />")));
    Open(layout);
    EXPECT_EQ(TreeRows(),
              (std::vector<std::wstring>{L"非客户区", L">>        menuBar(ID:m)", L"客户区",
                                         L">>        groupBox(ID:g)", L">>>>        static(ID:s)",
                                         L">>>>        scrollBar(ID:v)"}));
    // The file gives left 5 and width 200, so the right edge is 205. The element's user data
    // points back to its design object, which is how one is found from the other.
    CQObject* group = ObjectOfRow(L"groupBox");
    RECT rect;
    QEle_GetRect(group->element, &rect);
    EXPECT_EQ(rect.left, 5);
    EXPECT_EQ(rect.right, 205);
    EXPECT_EQ(QEle_GetUserData(group->element), group);
    // A static with no text shows "static" but keeps its empty text.
    CQObject* label = ObjectOfRow(L"static");
    EXPECT_EQ(QStatic_GetText(label->element), L"static");
    EXPECT_EQ(label->As<TextRecord>()->text, L"");
    EXPECT_EQ(ObjectOfRow(L"scrollBar")->As<OrientationRecord>()->horizon, 0);
    // The menu bar sits below the caption, across the window between the borders.
    CQWindow* window = designer_.Window();
    // The bar's left, top and width come from the window, not from the file's 0, 0 and 10: borders
    // of 8 on both sides leave 400 - 16 = 384, and the caption puts the top at 28. Its height of
    // 26 is kept, so the client area starts at 54.
    EXPECT_EQ(window->menuBarObject, ObjectOfRow(L"menuBar"));
    EXPECT_EQ(window->menuBarObject->left, 8);
    EXPECT_EQ(window->menuBarObject->top, 28);
    EXPECT_EQ(window->menuBarObject->width, 384);
    QEle_GetRect(window->clientPart.element, &rect);
    EXPECT_EQ(rect.top, 28 + 26);
    EXPECT_EQ(Data_GetOpenLayout(), layout);
    EXPECT_EQ(layout->layoutType, 0);
    EXPECT_EQ(QPane_GetTitle(layoutPane_), L"w.xml");
    // Building the elements while reading must not count as an edit.
    EXPECT_FALSE(designer_.Modified());
}

// An ID style applies only when type, element kind and ID all match. The edit entry has the right
// ID but the wrong kind, and "aClass" comes after "second" in the same file but is a class style,
// so neither may be taken.
TEST_F(LayoutReader, TakesTheLaterOfTwoIdStylesAndSaysSoOnce) {
    const std::string styleHead = "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<style>\n";
    StyleData* first = Style(WriteGbk(
        "a.css", styleHead + "<button type=\"id\" id=\"ok\" name=\"first\" />\n"
                             "<edit type=\"id\" id=\"ok\" name=\"notAButton\" />\n</style>\n"));
    StyleData* second = Style(
        WriteGbk("b.css", styleHead + "<button type=\"id\" id=\"ok\" name=\"second\" />\n"
                                      "<button type=\"class\" id=\"ok\" name=\"aClass\" />\n"
                                      "<propertyGrid type=\"id\" id=\"g\" name=\"gridStyle\" />\n"
                                      "</style>\n"));
    // The order of this list decides which style is the later one. The layout names the grid PGrid
    // while the style file says propertyGrid, and the two still have to meet.
    Open(
        Layout(WriteGbk("w.xml",
                        Window("<button id=\"ok\" left=\"0\" top=\"0\" width=\"9\" height=\"9\" />"
                               "<PGrid id=\"g\" left=\"0\" top=\"0\" width=\"9\" height=\"9\" />")),
               {first, second}));
    EXPECT_EQ(ObjectOfRow(L"button(ID:ok)")->idStyle, L"second");
    EXPECT_EQ(ObjectOfRow(L"propertyGrid(ID:g)")->idStyle, L"gridStyle");
    // Two matching button styles give one message, not one for each entry.
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"ok元素可能被指定多次"});
}

// However many attributes an element carries, before or after its known ones.
TEST_F(LayoutReader, ElementsWithManyAttributesKeepTheirKnownOnes) {
    // Tries a short run and a long run of unknown attributes, so that a limit on the attribute
    // count would show.
    for (int unknown : {3, 40}) {
        auto extra = [unknown](const char* prefix) {
            std::string attrs;
            for (int n = 0; n < unknown; ++n) {
                attrs += std::string(" ") + prefix + std::to_string(n) + "=\"1\"";
            }
            return attrs;
        };
        // The extra attributes a0, a1 and so on stand before left, and z0, z1 and so on before
        // height. Reading 7 and 20 back shows that neither run pushed a known attribute out.
        Open(Layout(WriteGbk("w.xml", Window("<button id=\"ok\"" + extra("a") +
                                             " left=\"7\" top=\"8\" width=\"30\"" + extra("z") +
                                             " height=\"20\" />"))));
        const CQObject* button = ObjectOfRow(L"button(ID:ok)");
        // Stops here when the row is missing, since the next lines use the pointer. The streamed
        // number tells which run failed.
        ASSERT_NE(button, nullptr) << unknown;
        EXPECT_EQ(button->left, 7) << unknown;
        EXPECT_EQ(button->height, 20) << unknown;
        // The next round writes w.xml again and opens it anew, so this one has to be closed first.
        designer_.CloseLayout();
    }
}

// The same window is opened plain, then with two include directives run together before the XML
// declaration and with a filled reference ahead of the client. Only the tree rows are compared.
TEST_F(LayoutReader, IncludePrefixAndLeadingReferenceChangeNothing) {
    const std::string body =
        "<client><button id=\"b\" left=\"1\" top=\"2\" width=\"3\" height=\"4\" /></client>";
    const std::string plain = std::string(kHead) + "<window width=\"300\" height=\"200\">" + body +
                              "<reference /></window>\n";
    const std::string prefixed =
        "#include \".\\a.css\"#include \".\\b.res\"" + std::string(kHead) +
        "<window width=\"300\" height=\"200\"><reference><style path=\"x\" /></reference>" + body +
        "</window>\n";
    Open(Layout(WriteGbk("plain.xml", plain)));
    const std::vector<std::wstring> rows = TreeRows();
    designer_.CloseLayout();
    Open(Layout(WriteGbk("prefixed.xml", prefixed)));
    EXPECT_EQ(TreeRows(), rows);
}

// Files the reader refuses; nothing of what was read before the fault stays.
struct BadLayout {
    const char* name;
    std::string text;
};

// GoogleTest finds this by argument lookup and prints the case name where it would otherwise dump
// the bytes of the struct.
void PrintTo(const BadLayout& bad, std::ostream* os) {
    *os << bad.name;
}

class LayoutReaderFailure : public CanvasFixture,
                            public ::testing::WithParamInterface<BadLayout> {};

// Opening has to be all or nothing: after a refusal there is no open layout, window, page, tree
// row, canvas child or selection, and the pane has its title without a file name.
TEST_P(LayoutReaderFailure, LeavesNothingBehind) {
    // An empty text means the file is never written, so the path leads nowhere.
    LayoutData* layout = Layout(GetParam().text.empty() ? (Dir() / "missing.xml").wstring()
                                                        : WriteGbk("bad.xml", GetParam().text));
    EXPECT_FALSE(designer_.OpenLayout(layout));
    EXPECT_EQ(Data_GetOpenLayout(), nullptr);
    EXPECT_EQ(designer_.Window(), nullptr);
    EXPECT_EQ(designer_.Page(), nullptr);
    EXPECT_EQ(QTree_GetItemCount(relation_.Tree()), 0);
    EXPECT_EQ(QEle_GetChildCount(designer_.CanvasView()), 0);
    EXPECT_EQ(QPane_GetTitle(layoutPane_), L"布局");
    EXPECT_TRUE(designer_.Selection().empty());
}

// A valid element. Cases put it ahead of the fault so that something has been built and must be
// taken away again.
const std::string kButton = "<button id=\"b\" left=\"0\" top=\"0\" width=\"9\" height=\"9\" />";
const std::string kPageHead =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-布局页文件-->\n<page>";

// The faults lie at different depths. UnknownElementAfterOthers fails after two good buttons,
// UnsupportedLabelPage at its second label after a first good one, and PageWithBadChild inside a
// page whose root was already accepted. The case names become part of the test names, so they must
// be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, LayoutReaderFailure,
    ::testing::Values(
        BadLayout{"MissingFile", ""},
        BadLayout{"Malformed", std::string(kHead) + "<window><client>" + kButton + "</window>"},
        BadLayout{"UnknownRoot", std::string(kHead) + "<dialog />"},
        BadLayout{"UnknownElementAfterOthers", Window(kButton + kButton + "<knob />")},
        BadLayout{"LabelOutsidePropertyPage",
                  Window("<element id=\"e\" left=\"0\" top=\"0\" width=\"9\" height=\"9\">"
                         "<propertyPageLabel value=\"x\"><element id=\"p\" "
                         "/></propertyPageLabel></element>")},
        BadLayout{"UnsupportedLabelPage",
                  Window("<propertyPage id=\"pp\" left=\"0\" top=\"0\" width=\"90\" height=\"90\">"
                         "<propertyPageLabel value=\"x\"><element id=\"ok\" /></propertyPageLabel>"
                         "<propertyPageLabel value=\"y\"><button id=\"no\" /></propertyPageLabel>"
                         "</propertyPage>")},
        BadLayout{"UnsupportedPageRoot", kPageHead + "<button id=\"b\" /></page>"},
        BadLayout{"PageWithBadChild", kPageHead + "<element id=\"r\" width=\"50\" height=\"50\">" +
                                          kButton + "<knob /></element></page>"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

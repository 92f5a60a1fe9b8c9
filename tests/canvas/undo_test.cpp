// Undo and redo of layout edits, driven as a user drives them: each kind of
// change undone back to the opened layout and redone to the edited one,
// drags and key runs as one change each, the modified mark, the menus.

#include "app/main_menu.h"
#include "project/command_stack.h"
#include "tests/project/test_files.h"
#include "tests/properties/editing_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

// Makes layout changes through mouse, keys, grid and menus, then undoes and redoes them and
// compares snapshots of the whole layout. `State()` is that snapshot: the XML a save would write,
// followed by canvas state the file does not hold. A table of changes runs through one
// parameterised test, and the tests after it cover merging, interrupted input, saving, closing and
// the menu texts. The fixture's helpers are made public here because the table's functions stand
// outside the class and reach it through an `Undo&`.
class Undo : public EditingFixture {
  public:
    // What the table of changes drives.
    using EditingFixture::Arm;
    using EditingFixture::Click;
    using EditingFixture::ClickTreeRow;
    using EditingFixture::DragElement;
    using EditingFixture::EditGrid;
    using EditingFixture::HideBox;
    using EditingFixture::Key;
    using EditingFixture::LockBox;
    using EditingFixture::Main;
    using EditingFixture::Object;
    using EditingFixture::Window;

  protected:
    // Message boxes are recorded for each test here; `ExpectCloseAsks` reads the question from
    // that record.
    void SetUp() override {
        EditingFixture::SetUp();
        QTest_RecordMessageBoxes(true);
    }

    // What the layout holds (as a save would write it) and what the canvas
    // shows beyond the file: locks, visibility, stacking, the window's borders.
    std::string State() {
        // The copy goes beside w.xml, not over it, so a snapshot can be taken in mid-test without
        // touching the file that later checks read. It must leave the modified mark alone too, as
        // that is checked after a snapshot.
        const std::filesystem::path copy = projectDir_ / "copy.xml";
        EXPECT_TRUE(Designer().WriteCopy(copy.wstring()));
        std::ifstream in(copy, std::ios::binary);
        std::stringstream out;
        out << in.rdbuf();
        CRelationView& tree = Main().RelationView();
        // The search serves as a walk: the callback returns false for each row, so it never stops
        // early. An unlocked, shown element at child index 4 adds "|014".
        FindRow([&](CQObject* row) {
            if (row && row->element) {
                out << "|" << tree.IsLockedItself(*row) << tree.IsShown(*row)
                    << QEle_GetChildIndex(row->element);
            }
            return false;
        });
        // Hiding the borders or the caption leaves the file as it was, so without these two
        // numbers the snapshots before and after would be equal and those cases would fail. A page
        // has no window, hence the test for null.
        if (CQWindow* window = Designer().Window()) {
            out << "|" << window->borders.left << "," << window->captionHeight;
        }
        return out.str();
    }
    // Compares by uid rather than by pointer, so the check does not depend on undo bringing back
    // the same object in memory.
    std::vector<unsigned> SelectedIds() {
        std::vector<unsigned> ids;
        for (const CTObject* object : Selection()) {
            ids.push_back(object->uid);
        }
        return ids;
    }
    CommandStack& Stack() { return Designer().History().Stack(); }
    // A picture of the designer on request (QUILLO_SCREENSHOT_DIR).
    void Shot(const char* name) {
        // Pending events run first, so that the picture shows the state after the last edit.
        if (const char* dir = std::getenv("QUILLO_SCREENSHOT_DIR")) {
            QL_ProcessEvents();
            const std::string path = std::string(dir) + "/" + name + ".png";
            QTest_GrabWindow(Main().Window(), std::wstring(path.begin(), path.end()));
        }
    }
    std::wstring Title() { return QPane_GetTitle(Pane(PANE_LAYOUT)); }

  public:
    using EditingFixture::ClickBox;
    // The chooser answers whatever menu pops up, so it is taken away again before the next step.
    // Callers pass -1 when they want to read the items and choose none.
    void ChooseOnCanvas(int id) {
        QTest_SetMenuChooser([id](const QTestMenu&) { return id; });
        QTest_RightClick(Designer().CanvasView(), POINT{500, 400});
        QL_ProcessEvents();
        QTest_SetMenuChooser(nullptr);
    }
    CQObject* Placed() { return Object(L"@ID_NO"); }
};

// One row of the table. `prepare` runs before the first snapshot and `change` between the two, so
// what `prepare` selects or arms belongs to the state that undo must return to.
struct ChangeCase {
    const char* name;
    // False for locks and hiding: they can be undone like the rest, but must neither set the
    // modified mark nor put the star in the title.
    bool changesFile;
    void (*prepare)(Undo& test);  // selects what the change works on; none: button "a"
    void (*change)(Undo& test);
    bool page = false;  // in a page (its button "in" selected), not a frame window
};

// A frame window whose client area holds a pane group of two panes before button "a".
const std::string kPaneGroups =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<frameWindow width=\"400\" height=\"300\">"
    "<client><paneGroup id=\"grp\" align=\"left\">"
    "<pane id=\"p1\" width=\"100\" height=\"100\" value=\"one\" />"
    "<pane id=\"p2\" width=\"100\" height=\"100\" value=\"two\" /></paneGroup>"
    "<button id=\"a\" left=\"150\" top=\"20\" width=\"60\" height=\"25\" /></client>"
    "</frameWindow>\n";

const std::string kPage =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<page>"
    "<element id=\"root\" left=\"50\" top=\"60\" width=\"300\" height=\"200\">"
    "<button id=\"in\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" /></element>"
    "</page>\n";

void ClickPageRoot(Undo& t) {
    // The middle of the 300 x 200 root, clear of its button, which ends at 70, 35; a click nearer
    // the corner would select the button.
    t.Click(t.Object(L"root")->element, POINT{150, 100});
}

void AltClickB(Undo& t) {
    // `true` adds "b" to the selection instead of replacing it. The test has clicked "a" before,
    // so both are now selected.
    t.Click(t.Object(L"b")->element, POINT{30, 12}, true);
}
void ClickFrame(Undo& t) {
    t.Click(t.Window().ncClient.element, POINT{200, 4});
}
// A click on the client area selects it, with `kind` armed the next places one there.
void ClickClientArea(Undo& t) {
    t.Click(t.Window().clientPart.element, POINT{300, 240});
}
// The kind is a template argument because the table holds plain function pointers: a lambda
// capturing it would not convert to one.
template <int kind>
void ArmInClientArea(Undo& t) {
    ClickClientArea(t);
    // The kind stays armed when this returns, so the same `ClickClientArea`, run as the change,
    // places an element instead of selecting.
    t.Arm(kind);
}

// The names become test names, so they must be unique and hold nothing but letters, digits and
// underscores. The lambdas capture nothing, or they could not be stored as function pointers.
const ChangeCase kChanges[] = {
    {"PlaceAButton", true,
     [](Undo& t) {
         // The group box is selected before arming, so undo has a known selection to restore; the
         // placing click then goes to another point of the same box.
         t.Click(t.Object(L"g")->element, POINT{150, 130});
         t.Arm(KIND_BUTTON);
     },
     [](Undo& t) {
         t.Click(t.Object(L"g")->element, POINT{120, 40});
     }},
    {"PlaceAMenuBarInTheFrame", true,
     [](Undo& t) {
         ClickFrame(t);
         t.Arm(KIND_MENUBAR);
     },
     [](Undo& t) {
         t.Click(t.Window().ncClient.element, POINT{50, 4});
     }},
    {"DragToMove", true, nullptr,
     [](Undo& t) {
         t.DragElement(t.Object(L"a")->element, POINT{30, 12}, POINT{60, 40});
     }},
    {"DragAHandleToResize", true, nullptr,
     [](Undo& t) {
         // This start lies on a handle, while 30, 12 in the case before lies on the button's body:
         // the same helper resizes here and moves there.
         t.DragElement(t.Object(L"a")->element, POINT{57, 22}, POINT{80, 30});
     }},
    {"DragSeveralToMove", true, AltClickB,
     [](Undo& t) {
         t.DragElement(t.Object(L"b")->element, POINT{30, 12}, POINT{40, 20});
     }},
    {"CtrlDragToCopy", true, nullptr,
     [](Undo& t) {
         // The key state is set besides the mouse flag, and cleared after the drag; left down, it
         // would turn later drags into copies.
         QTest_SetKeyDown(QVK_CONTROL, true);
         t.DragElement(t.Object(L"a")->element, POINT{30, 12}, POINT{60, 60}, QMK_CONTROL);
         QTest_SetKeyDown(QVK_CONTROL, false);
     }},
    {"NudgeWithArrowsAndCtrlArrows", true, nullptr,
     [](Undo& t) {
         // Two different key presses, yet the test allows one command, so both must merge into a
         // single nudge.
         t.Key(QVK_RIGHT);
         t.Key(QVK_DOWN, true);
     }},
    {"GrowWithShiftArrows", true, nullptr, [](Undo& t) { t.Key(QVK_RIGHT, false, true); }},
    {"AlignLeft", true, AltClickB,
     [](Undo& t) {
         QTest_Click(t.Main().AlignView().Button(0), POINT{5, 5});
         QL_ProcessEvents();
     }},
    {"CentreVerticallyInTheParent", true, AltClickB,
     [](Undo& t) {
         QTest_Click(t.Main().AlignView().Button(9), POINT{5, 5});
         QL_ProcessEvents();
     }},
    {"DeleteAnElement", true, nullptr, [](Undo& t) { t.Key(QVK_DELETE); }},
    {"DeleteAContainerWithItsChildren", true,
     [](Undo& t) {
         t.Click(t.Object(L"g")->element, POINT{150, 130});
     },
     [](Undo& t) { t.Key(QVK_DELETE); }},
    {"DeleteAPropertyPageWithItsLabel", true, [](Undo& t) { t.ClickTreeRow(t.Object(L"pp")); },
     [](Undo& t) { t.Key(QVK_DELETE); }},
    {"CopyAndPaste", true, nullptr,
     [](Undo& t) {
         // Copying must record nothing: one undo has to empty the stack, and that one belongs to
         // the paste.
         t.Key(QVK_C, true);
         t.Key(QVK_V, true);
     }},
    {"TypeAWidth", true, nullptr, [](Undo& t) { t.EditGrid(ROW_WIDTH, L"120"); }},
    {"TypeAWidthForTwoSelected", true, AltClickB, [](Undo& t) { t.EditGrid(ROW_WIDTH, L"90"); }},
    {"TypeAnId", true, nullptr, [](Undo& t) { t.EditGrid(ROW_ID, L"OK"); }},
    {"TypeACaption", true, nullptr, [](Undo& t) { t.EditGrid(ROW_VALUE, L"新的"); }},
    {"TypeALabelWidth", true, [](Undo& t) { t.ClickTreeRow(t.Object(L"lab")); },
     [](Undo& t) { t.EditGrid(ROW_LABEL_WIDTH, L"70"); }},
    {"TypeTheWindowsBorder", true, ClickFrame, [](Undo& t) { t.EditGrid(ROW_BORDER_LEFT, L"3"); }},
    {"TypeTheWindowsWidth", true, ClickFrame, [](Undo& t) { t.EditGrid(ROW_WIDTH, L"500"); }},
    {"DragTheWindowsCorner", true, ClickFrame,
     [](Undo& t) {
         QTest_Drag(t.Window().ncClient.element, POINT{397, 297}, POINT{450, 340});
         QL_ProcessEvents();
     }},
    {"LockInTheRelationView", false, nullptr,
     [](Undo& t) { t.ClickBox(t.LockBox(t.Object(L"a"))); }},
    {"HideInTheRelationView", false, nullptr,
     [](Undo& t) { t.ClickBox(t.HideBox(t.Object(L"b"))); }},
    {"HideTheBorders", false, nullptr, [](Undo& t) { t.ChooseOnCanvas(CANVAS_MENU_HIDE_BORDERS); }},
    {"HideTheCaption", false, nullptr, [](Undo& t) { t.ChooseOnCanvas(CANVAS_MENU_HIDE_CAPTION); }},
    {"PlaceAPane", true, ArmInClientArea<KIND_PANE>, ClickClientArea},
    {"PlaceAPaneGroup", true, ArmInClientArea<KIND_PANE_GROUP>, ClickClientArea},
    {"PageSizeTheRootByItsCorner", true, ClickPageRoot,
     [](Undo& t) {
         // Grabs the root 3 inside its bottom right corner (300 x 200) and pulls it 20 to the
         // right and 10 down.
         t.DragElement(t.Object(L"root")->element, POINT{297, 197}, POINT{317, 207});
     },
     true},
    {"PageTypeTheRootsWidth", true, ClickPageRoot, [](Undo& t) { t.EditGrid(ROW_WIDTH, L"400"); },
     true},
    {"PagePlaceAButtonInTheRoot", true,
     [](Undo& t) {
         ClickPageRoot(t);
         t.Arm(KIND_BUTTON);
     },
     [](Undo& t) {
         // The same point that selected the root in `prepare`; with the button armed, the click
         // places it there.
         t.Click(t.Object(L"root")->element, POINT{150, 100});
     },
     true},
    {"PageDeleteAnElement", true, nullptr, [](Undo& t) { t.Key(QVK_DELETE); }, true},
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// `ChangeCase`. Without it a failure would print the struct's raw bytes.
void PrintTo(const ChangeCase& c, std::ostream* os) {
    *os << c.name;
}

// `Undo` is already a test fixture, so the parameter comes from `WithParamInterface`;
// `TestWithParam` would bring in a second `Test` base.
class UndoEachChange : public Undo, public ::testing::WithParamInterface<ChangeCase> {};

// Takes a snapshot before and after the change, then expects one undo to give the first and one
// redo the second, with selection, title and modified mark to match.
TEST_P(UndoEachChange, UndoesToTheOpenedLayoutAndRedoesToTheEditedOne) {
    const ChangeCase& c = GetParam();
    OpenLayout(c.page ? kPage : EditingWindowXml("frameWindow"));
    // Runs before `prepare`, so a row with a null `prepare` still has one button selected.
    Click(Object(c.page ? L"in" : L"a")->element, POINT{30, 12});
    if (c.prepare) {
        c.prepare(*this);
    }
    // Taken after `prepare`, so that its clicks count as part of the starting point.
    const std::string opened = State();
    const std::vector<unsigned> selectedBefore = SelectedIds();
    c.change(*this);
    const std::string edited = State();
    const std::vector<unsigned> selectedAfter = SelectedIds();
    // Stops here if the change did nothing; undo and redo would otherwise seem to work on two
    // equal states.
    ASSERT_NE(edited, opened);
    EXPECT_EQ(Designer().Modified(), c.changesFile);

    Key(QVK_Z, true);
    EXPECT_EQ(State(), opened);
    EXPECT_FALSE(Designer().Modified());
    EXPECT_EQ(Title(), L"w.xml");
    EXPECT_EQ(SelectedIds(), selectedBefore);
    // An empty stack after a single undo shows that a change to several elements, or by several
    // keys, was recorded as one.
    EXPECT_FALSE(Stack().CanUndo()) << "one change, one command";

    Key(QVK_Y, true);
    EXPECT_EQ(State(), edited);
    EXPECT_EQ(Designer().Modified(), c.changesFile);
    EXPECT_EQ(Title(), c.changesFile ? L"w.xml *" : L"w.xml");
    EXPECT_EQ(SelectedIds(), selectedAfter);

    // Ctrl+Shift+Z redoes too.
    Key(QVK_Z, true);
    Key(QVK_Z, true, true);
    EXPECT_EQ(State(), edited);
}

INSTANTIATE_TEST_SUITE_P(Changes, UndoEachChange, ::testing::ValuesIn(kChanges),
                         [](const ::testing::TestParamInfo<ChangeCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(Undo, ADeletedPaneGroupComesBackWithItsPanesInItsPlace) {
    OpenLayout(kPaneGroups);
    ClickTreeRow(Object(L"grp"));
    ASSERT_EQ(Selection().size(), 1u);
    const std::string opened = State();
    Key(QVK_DELETE);
    // The panes must leave the tree with their group, or the restored state below would prove
    // little about them.
    ASSERT_EQ(FindRow([](CQObject* row) { return row && row->id == L"p1"; }), nullptr);
    const std::string deleted = State();
    Key(QVK_Z, true);
    EXPECT_EQ(State(), opened);
    // "grp" is looked up afresh, as a pointer from before the delete need not be the object that
    // came back.
    EXPECT_EQ(Selection(), std::vector<CTObject*>{Object(L"grp")});
    Key(QVK_Y, true);
    EXPECT_EQ(State(), deleted);
}

// Starts with "a" at 10, 20 and "b" at left 100. The drags take "a" to 50, 50 and then 60, 50;
// four arrow presses take it to 56; "b" goes to 99; a last press takes "a" to 55.
TEST_F(Undo, AWholeDragAndARunOfKeysOnOneSelectionAreOneChangeEach) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    CQObject* b = Object(L"b");
    Click(a->element, POINT{30, 12});
    DragElement(a->element, POINT{30, 12}, POINT{70, 42});
    EXPECT_EQ(Stack().UndoText(), L"移动 1 个元素");
    DragElement(a->element, POINT{30, 12}, POINT{40, 12});
    // Four presses on one unchanged selection make one command, so a single undo below goes from
    // 56 straight to 60.
    for (int i = 0; i < 4; ++i) {
        Key(QVK_LEFT);
    }
    // Another selection ends the run; coming back starts a new one.
    Click(b->element, POINT{30, 12});
    Key(QVK_LEFT);
    Click(a->element, POINT{30, 12});
    Key(QVK_LEFT);
    ASSERT_EQ(a->left, 55);
    struct Step {
        int aLeft, aTop, bLeft;
    };
    // One entry for each undo, newest change first: the last press on "a", the press on "b", the
    // run of four, the second drag, the first drag.
    for (const Step& step :
         {Step{56, 50, 99}, {56, 50, 100}, {60, 50, 100}, {50, 50, 100}, {10, 20, 100}}) {
        Key(QVK_Z, true);
        EXPECT_EQ(a->left, step.aLeft);
        EXPECT_EQ(a->top, step.aTop);
        EXPECT_EQ(b->left, step.bLeft);
    }
    EXPECT_FALSE(Stack().CanUndo());
}

// Ctrl+Z pressed while the mouse still drags an element waits for the drop:
// it undid the change before, and the drag then recorded itself over it.
TEST_F(Undo, CtrlZInTheMiddleOfADragUndidTheChangeBeneathIt) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    CQObject* b = Object(L"b");
    Click(a->element, POINT{30, 12});
    DragElement(a->element, POINT{30, 12}, POINT{70, 42});
    const int aLeft = a->left;
    Click(b->element, POINT{30, 12});
    QTest_MousePress(b->element, POINT{30, 12});
    QTest_MouseMove(b->element, POINT{50, 12});
    // Lets the move take effect, so the drag is under way when Ctrl+Z arrives.
    QL_ProcessEvents();
    Key(QVK_Z, true);
    QTest_MouseRelease(b->element, POINT{50, 12});
    QL_ProcessEvents();
    EXPECT_EQ(a->left, aLeft) << "the earlier move was undone under the drag";
    // No more than two changes can be on the stack, the move of "a" and the drop of "b", so two
    // presses must empty it and bring "a" back to 10.
    Key(QVK_Z, true);
    Key(QVK_Z, true);
    EXPECT_EQ(a->left, 10);
    EXPECT_FALSE(Stack().CanUndo());
}

// Ctrl+Z in a grid row being typed in takes back the typing: it undid the
// change before it, and the row then committed the half-typed value.
TEST_F(Undo, CtrlZWhileTypingInTheGridUndidAnEarlierChangeAndCommittedTheTyping) {
    OpenLayout(EditingWindowXml());
    CQObject* a = Object(L"a");
    Click(a->element, POINT{30, 12});
    EditGrid(ROW_WIDTH, L"90");
    EditGrid(ROW_VALUE, L"新的");
    const int width = Main().PropertyView().ItemOf(ROW_WIDTH);
    ASSERT_TRUE(QTest_ClickGridItem(Grid(), width));
    // The text is left uncommitted in the row's editor: 907 must never become the width.
    QTest_TypeText(QPGrid_GetItemHEle(Grid(), width), L"907", false);
    QTest_SetKeyDown(QVK_CONTROL, true);
    // Sent to whatever has the focus, which is the row being typed in, as a user's key press would
    // be.
    QTest_KeyClickFocus(QVK_Z, QMK_CONTROL);
    QL_ProcessEvents();
    QTest_SetKeyDown(QVK_CONTROL, false);
    // Leaving the row is what would commit typing still held in it, so the width is checked after
    // this click.
    Click(a->element, POINT{5, 5});
    EXPECT_EQ(a->width, 90);
    EXPECT_EQ(QBtn_GetText(a->element), L"新的");
    // An undo of the layout would have left something to redo.
    EXPECT_FALSE(Stack().CanRedo());
    // The caption was the last edit, so going back to "A" with one undo shows that the typing
    // added no command of its own on top.
    Key(QVK_Z, true);
    EXPECT_EQ(QBtn_GetText(a->element), L"A");
}

// The whole path a user takes: edits, undone back to the opened layout with
// the file untouched, redone and saved as if never undone.
TEST_F(Undo, EditsUndoneToTheOpenedLayoutAndRedoneSaveTheSameBytes) {
    OpenLayout(EditingWindowXml());
    const std::string onDisk = SavedFile();
    const std::string opened = State();
    HELE client = Window().clientPart.element;
    std::vector<CQObject*> placed;
    for (int x : {20, 100, 180}) {
        // Selects the client area before arming, so that the next click places a button there.
        Click(client, POINT{300, 240});
        Arm(KIND_BUTTON);
        Click(client, POINT{x, 200});
        // New buttons all carry the same placeholder id, so the latest is the row with that id
        // that is not yet in `placed`.
        placed.push_back(FindRow([&placed](CQObject* row) {
            return row && row->id == kNoId &&
                   std::find(placed.begin(), placed.end(), row) == placed.end();
        }));
        ASSERT_NE(placed.back(), nullptr);
    }
    Click(placed[0]->element, POINT{5, 5});
    DragElement(placed[0]->element, POINT{5, 5}, POINT{25, 15});
    Click(placed[1]->element, POINT{5, 5}, true);
    Click(placed[2]->element, POINT{5, 5}, true);
    QTest_Click(Main().AlignView().Button(1), POINT{5, 5});  // "上对齐"
    QL_ProcessEvents();
    EditGrid(ROW_WIDTH, L"90");
    // A plain click cuts the selection of three down to one, so Delete removes one button and not
    // all of them.
    Click(placed[1]->element, POINT{5, 5});
    Key(QVK_DELETE);
    const std::string edited = State();
    // What a save without the undo and redo writes.
    const std::filesystem::path direct = projectDir_ / "direct.xml";
    // Written before the first undo, so it can stand as the measure for the file saved after the
    // redo.
    ASSERT_TRUE(Designer().WriteCopy(direct.wstring()));
    Shot("undo-1-edited");

    int undone = 0;
    while (Stack().CanUndo()) {
        Key(QVK_Z, true);
        ++undone;
    }
    EXPECT_EQ(undone, 7);  // three placings, the drag, the alignment, the width, the delete
    EXPECT_EQ(State(), opened);
    // Undoing works in memory: the file must stay as it was read at the start.
    EXPECT_EQ(SavedFile(), onDisk);
    EXPECT_EQ(Title(), L"w.xml");
    Shot("undo-2-undone");

    for (int i = 0; i < undone; ++i) {
        Key(QVK_Y, true);
    }
    EXPECT_EQ(State(), edited);
    Shot("undo-3-redone");
    Key(QVK_S, true);
    EXPECT_EQ(Title(), L"w.xml");
    // Compared byte for byte, so a difference that `State()` happened to share on both sides of
    // the undo would still show.
    EXPECT_EQ(ReadBytes(direct.wstring()), ReadBytes((projectDir_ / "w.xml").wstring()));
}

TEST_F(Undo, TheModifiedMarkFollowsTheSavedPoint) {
    OpenLayout(EditingWindowXml());
    Click(Object(L"a")->element, POINT{30, 12});
    Key(QVK_RIGHT);
    EXPECT_EQ(Title(), L"w.xml *");
    Key(QVK_S, true);
    EXPECT_EQ(Title(), L"w.xml");
    Key(QVK_Z, true);  // before the save: the file holds the nudge
    EXPECT_EQ(Title(), L"w.xml *");
    Key(QVK_Y, true);
    EXPECT_EQ(Title(), L"w.xml");
    Key(QVK_Z, true);
    // A new change after an undo drops what could be redone, and the saved state with it.
    Key(QVK_DOWN);  // the saved state can no longer be reached
    EXPECT_EQ(Title(), L"w.xml *");
    // The layout is again as it was opened, but the file holds the nudge to the right, so the star
    // must stay.
    Key(QVK_Z, true);
    EXPECT_EQ(Title(), L"w.xml *");
    EXPECT_TRUE(Designer().Modified());
}

// A typed value and an arrow key left no mark, so closing the layout asked
// nothing and the change was lost.
class UndoClose : public Undo {
  protected:
    // Call it right after an edit, with nothing clicked in between: the mark has to be there
    // already. It cancels the question, so the layout stays open and the caller can check that the
    // edit survived.
    void ExpectCloseAsks() {
        EXPECT_EQ(Title(), L"w.xml *");
        QTest_ClearMessageBoxes();
        // Queued before the click, because the question comes up while the click is being handled.
        QTest_QueueQuestionAnswer(2);  // "取消"
        QTest_Click(QPane_GetButtonClose(Pane(PANE_LAYOUT)), POINT{2, 2});
        QL_ProcessEvents();
        ASSERT_EQ(QTest_MessageBoxes().size(), 1u);
        EXPECT_EQ(QTest_MessageBoxes()[0].text, L"保存对 w.xml 的修改吗?");
        EXPECT_TRUE(Designer().IsOpen());
    }
};

TEST_F(UndoClose, ATypedValueAskedNothingOnCloseAndWasLost) {
    OpenLayout(EditingWindowXml());
    Click(Object(L"a")->element, POINT{30, 12});
    EditGrid(ROW_WIDTH, L"120");
    ExpectCloseAsks();
    EXPECT_EQ(Object(L"a")->width, 120);
}

TEST_F(UndoClose, AnArrowKeyAskedNothingOnCloseAndWasLost) {
    OpenLayout(EditingWindowXml());
    Click(Object(L"a")->element, POINT{30, 12});
    Key(QVK_RIGHT);
    ExpectCloseAsks();
    EXPECT_EQ(Object(L"a")->left, 11);
}

TEST_F(Undo, MenusNameWhatTheyUndoAreGreyedWithNothingAndClosingClearsTheHistory) {
    OpenLayout(EditingWindowXml());
    Click(Object(L"a")->element, POINT{30, 12});
    Click(Object(L"b")->element, POINT{30, 12}, true);
    Key(QVK_RIGHT);
    // The main menu shows the history of the active pane, so the layout's pane must be in front.
    ActivatePane(PANE_LAYOUT);
    QTestMenu menu = ChooseMainMenu(-1);
    ASSERT_GE(menu.items.size(), 2u);
    // The label is followed by the text of the change that would be undone; one key press on two
    // selected buttons counts as one move of two.
    EXPECT_EQ(menu.items[0].text, L"撤销 移动 2 个元素");
    EXPECT_TRUE(menu.items[0].enabled);
    EXPECT_EQ(menu.items[1].text, L"重做");
    EXPECT_FALSE(menu.items[1].enabled);

    ChooseMainMenu(MENU_UNDO);
    EXPECT_EQ(Object(L"a")->left, 10);
    ChooseOnCanvas(-1);
    // A reference into the recorded menus: read it before the next menu pops up, which may move
    // the records.
    const std::vector<QTestMenuItem>& canvasItems = QTest_PoppedMenus().back().items;
    EXPECT_EQ(canvasItems[0].text, L"撤销");
    EXPECT_FALSE(canvasItems[0].enabled);
    EXPECT_EQ(canvasItems[1].text, L"重做 移动 2 个元素");
    ChooseOnCanvas(CANVAS_MENU_REDO);
    EXPECT_EQ(Object(L"a")->left, 11);

    // Another pane's file has its own history (none here).
    ActivatePane(PANE_FILES);
    EXPECT_FALSE(ChooseMainMenu(-1).items[0].enabled);

    // Takes the layout back to its saved state, so closing asks nothing. It also leaves a change
    // to redo, which makes the `CanRedo` check at the end mean something.
    ChooseOnCanvas(CANVAS_MENU_UNDO);
    QTest_Click(QPane_GetButtonClose(Pane(PANE_LAYOUT)), POINT{2, 2});
    QL_ProcessEvents();
    // The same file is opened again, so a history kept by file name would show up here.
    DoubleClickFile(L"w.xml");
    EXPECT_FALSE(Stack().CanUndo());
    EXPECT_FALSE(Stack().CanRedo());
}

}  // namespace

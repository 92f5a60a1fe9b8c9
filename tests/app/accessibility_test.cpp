// Screen readers and desktop test tools find the designer's controls by
// their texts.

#include "model/element_kinds.h"
#include "tests/support/designer_fixture.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <set>
#include <utility>

namespace {

using AccessibilityTest = DesignerFixture;

// Every interface below the main window, as a screen reader walks it.
std::vector<QAccessibleInterface*> AccessibleTree() {
    QWidget* top = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        // The title must match in full. Without a match the walk starts from a null interface and
        // the result is empty, which the tests then report as missing names.
        if (w->isVisible() &&
            w->windowTitle() == QStringLiteral("Quillo界面库-UI设计器-v1.4.9.1")) {
            top = w;
        }
    }
    std::vector<QAccessibleInterface*> all;
    std::vector<QAccessibleInterface*> pending{QAccessible::queryAccessibleInterface(top)};
    // The vector serves as a stack, so the walk goes depth first and takes the last child of a
    // parent first. Callers must not rely on the order of siblings.
    while (!pending.empty()) {
        QAccessibleInterface* iface = pending.back();
        pending.pop_back();
        // A null or invalid interface is left out together with whatever lies below it.
        if (!iface || !iface->isValid()) {
            continue;
        }
        all.push_back(iface);
        for (int i = 0; i < iface->childCount(); ++i) {
            pending.push_back(iface->child(i));
        }
    }
    return all;
}

// Being a set, this tells that a name occurs but not how often; controls without a name share one
// empty entry.
std::set<QString> AccessibleNames() {
    std::set<QString> names;
    for (QAccessibleInterface* iface : AccessibleTree()) {
        names.insert(iface->text(QAccessible::Name));
    }
    return names;
}

TEST_F(AccessibilityTest, EveryControlOfTheMainWindowHasItsText) {
    StartDesigner();
    const std::set<QString> names = AccessibleNames();
    // Stops at once when the main window was not found, in place of one failure for each text
    // below.
    ASSERT_FALSE(names.empty());
    for (const char* text : {"主菜单", "打包", "文件视图", "布局", "工具箱", "提示",
                             "button - 按钮", "指针", "左对齐", "父窗口内水平居中"}) {
        EXPECT_TRUE(names.count(QString::fromUtf8(text))) << text;
    }
}

TEST_F(AccessibilityTest, TreesListsGridsAndCanvasAreNamedAfterTheirPanes) {
    StartDesigner();
    // Role and name are kept as a pair, because a name alone could come from a pane's title and
    // not from the tree, list or table inside it.
    std::set<std::pair<QAccessible::Role, QString>> named;
    std::set<QString> scrollAreas;  // the canvas is one, with the role of any plain widget
    for (QAccessibleInterface* iface : AccessibleTree()) {
        named.insert({iface->role(), iface->text(QAccessible::Name)});
        if (qobject_cast<QAbstractScrollArea*>(iface->object())) {
            scrollAreas.insert(iface->text(QAccessible::Name));
        }
    }
    // The two controls of the style pane are expected under the pane's name joined with the label
    // above them, without its colon: the label "属性:" goes with "样式 - 属性".
    const std::pair<QAccessible::Role, const char*> expected[] = {
        {QAccessible::Tree, "文件视图"},      {QAccessible::Tree, "关系视图"},
        {QAccessible::List, "工具箱"},        {QAccessible::Table, "布局属性"},
        {QAccessible::Table, "关联样式属性"}, {QAccessible::Tree, "样式 - 样式列表"},
        {QAccessible::Table, "样式 - 属性"},  {QAccessible::Tree, "资源 - 资源列表"},
    };
    for (const auto& [role, name] : expected) {
        EXPECT_TRUE(named.count({role, QString::fromUtf8(name)})) << name;
    }
    EXPECT_TRUE(scrollAreas.count(QStringLiteral("布局")));
}

TEST_F(AccessibilityTest, ButtonNamesCarryNoMnemonicMarker) {
    StartDesigner();
    const std::set<QString> names = AccessibleNames();
    // Finding this name first shows that the names were really collected; on an empty set the loop
    // below would pass without testing anything.
    EXPECT_TRUE(names.count(QStringLiteral("保存(S)")));
    for (const QString& name : names) {
        EXPECT_FALSE(name.contains(u'&')) << name.toStdString();
    }
}

TEST_F(AccessibilityTest, ReadOnlyGridRowsReadOutTheirValue) {
    // The style is of type "class", which is what the row read at the end has to say in words.
    WriteOpenProject({}, {{"a.css",
                           "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<style>\n"
                           "    <button type=\"class\" name=\"c1\" />\n</style>\n"}});
    StartDesigner();
    DoubleClickFile(L"a.css");
    HELE tree = Main().StyleView().Tree();
    QPane_Show(Pane(PANE_STYLES));
    // The label is the one the style view builds from name and element kind. The click makes the
    // view fill its grid, whose first row shows the kind.
    QTest_ClickTreeItem(tree, QTest_FindTreeItem(tree, L"c1(button)"));
    QL_ProcessEvents();
    QString read;
    for (QAccessibleInterface* iface : AccessibleTree()) {
        // The name alone is not enough: the row's value is read through the text interface, so an
        // interface without one is passed over.
        if (iface->text(QAccessible::Name) == QStringLiteral("类型") && iface->textInterface()) {
            QAccessibleTextInterface* text = iface->textInterface();
            read = text->text(0, text->characterCount());
        }
    }
    EXPECT_EQ(read, QStringLiteral("套用样式"));
}

TEST_F(AccessibilityTest, TheSelectedElementIsReadFromItsRowAndTheHintPane) {
    WriteOpenProject({{"a.xml",
                       "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window width=\"300\" "
                       "height=\"200\">\n<client><button id=\"ok\" left=\"10\" top=\"10\" "
                       "width=\"60\" height=\"25\" /></client>\n</window>\n"}});
    StartDesigner();
    DoubleClickFile(L"a.xml");
    HELE client = Main().DesignerView().Window()->clientPart.element;
    // The button is the client area's first child, and the click selects it.
    QTest_Click(QEle_GetChildByIndex(client, 0), POINT{5, 5});
    QL_ProcessEvents();
    // Selected rows are gathered from all trees, the file view's included, so the check below asks
    // whether the element's row is among them and not whether it is the only one.
    QStringList selectedRows;
    QString hint;
    for (QAccessibleInterface* iface : AccessibleTree()) {
        if (iface->role() == QAccessible::TreeItem && iface->state().selected) {
            selectedRows << iface->text(QAccessible::Name);
        }
        if (iface->text(QAccessible::Name) == QStringLiteral("提示") && iface->textInterface()) {
            hint = iface->textInterface()->text(0, iface->textInterface()->characterCount());
        }
    }
    EXPECT_TRUE(selectedRows.contains(QStringLiteral("button(ID:ok)")))
        << selectedRows.join(u'|').toStdString();
    EXPECT_EQ(hint, QString::fromStdWString(Kind_HintText(KIND_BUTTON)));
    // The comparison above would also hold if both texts were empty, so the hint is required to
    // say something.
    EXPECT_FALSE(hint.isEmpty());
}

constexpr const char* kWindowWithGroup =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window width=\"300\" height=\"200\">\n"
    "<client><groupBox id=\"g\" left=\"10\" top=\"10\" width=\"200\" height=\"150\">"
    "<button id=\"a\" left=\"10\" top=\"20\" width=\"60\" height=\"25\" />"
    "</groupBox></client>\n</window>\n";

// What a screen reader says of the canvas after its name.
QString CanvasDescription() {
    for (QAccessibleInterface* iface : AccessibleTree()) {
        if (qobject_cast<QAbstractScrollArea*>(iface->object()) &&
            iface->text(QAccessible::Name) == QStringLiteral("布局")) {
            return iface->text(QAccessible::Description);
        }
    }
    // Differs from an empty description, which is the right answer when no element is selected; a
    // missing canvas therefore cannot pass for that case.
    return QStringLiteral("<no canvas>");
}

// Joins kind and name of the events recorded from index `from` on, so an event "collapsed" on the
// row "demo" reads "collapsed demo". Callers take the size of the record before an action to hear
// just what follows it.
std::vector<std::wstring> HeardSince(std::size_t from) {
    std::vector<std::wstring> heard;
    const auto& events = QTest_AccessEvents();
    for (std::size_t i = from; i < events.size(); ++i) {
        heard.push_back(events[i].kind + L" " + events[i].name);
    }
    return heard;
}

// Rows without widgets of their own said nothing: moving through them,
// opening and closing them and checking their boxes went unheard.
TEST_F(AccessibilityTest, RowsMovedThroughOpenedAndCheckedWentUnheard) {
    WriteOpenProject({{"a.xml", kWindowWithGroup}});
    StartDesigner();
    DoubleClickFile(L"a.xml");
    QTest_RecordAccessEvents(true);
    HELE files = Main().FileView().Tree();
    HELE relations = Main().RelationView().Tree();
    QTest_ClickTreeItem(files, QTest_FindTreeItem(files, L"demo"));
    QPane_Show(Pane(PANE_RELATIONS));
    // Starts from the client area's row, so that the Down key in the steps lands on the group box,
    // its first child.
    QTest_ClickTreeItem(relations, QTest_FindTreeItem(relations, L"客户区"));
    struct Step {
        HELE tree;
        int vk;
        unsigned modifiers;
        std::vector<std::wstring> heard;
    };
    // The relation view leaves Left and Right to the canvas; the file view opens and closes.
    const Step steps[] = {
        {files, QVK_LEFT, 0, {L"collapsed demo"}},
        {files, QVK_RIGHT, 0, {L"expanded demo"}},
        {relations, QVK_DOWN, 0, {L"selection groupBox(ID:g)", L"focus groupBox(ID:g)"}},
        {relations, 32, 0, {L"checked 锁定"}},
        {relations, 32, 0, {L"unchecked 锁定"}},
        {relations, 32, QMK_CONTROL, {L"unchecked 隐藏"}},
    };
    // The steps build on each other: Right opens what Left closed, Down reaches the row whose
    // boxes are then switched, and the second press undoes the first. Their order cannot be
    // changed freely.
    for (const Step& step : steps) {
        QEle_SetFocus(step.tree);
        // Lets the focus change finish before the count is taken, so that its own events are not
        // heard as part of the step.
        QL_ProcessEvents();
        const std::size_t before = QTest_AccessEvents().size();
        QTest_KeyClick(Main().Window(), step.vk, step.modifiers, step.tree);
        QL_ProcessEvents();
        EXPECT_EQ(HeardSince(before), step.heard) << "key " << step.vk;
    }
    // An element clicked on the canvas is heard as the relation view's new row.
    QEle_SetFocus(Main().DesignerView().Canvas());  // where the click puts the focus
    const std::size_t before = QTest_AccessEvents().size();
    // The group box is the client area's first child and the button the group's first child, which
    // gives the two lookups.
    HELE group = QEle_GetChildByIndex(Main().DesignerView().Window()->clientPart.element, 0);
    QTest_Click(QEle_GetChildByIndex(group, 0), POINT{5, 5});
    QL_ProcessEvents();
    // The whole list is compared: one selection event and no focus event, as the keyboard focus
    // stays on the canvas.
    EXPECT_EQ(HeardSince(before), std::vector<std::wstring>{L"selection button(ID:a)"});
}

// Of several selected elements only the last one's row read as selected.
TEST_F(AccessibilityTest, OfSeveralSelectedElementsOnlyTheLastWasExposed) {
    WriteOpenProject({{"a.xml",
                       "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<window width=\"300\" "
                       "height=\"200\">\n<client>"
                       "<button id=\"a\" left=\"10\" top=\"10\" width=\"60\" height=\"25\" />"
                       "<button id=\"b\" left=\"100\" top=\"10\" width=\"60\" height=\"25\" />"
                       "</client>\n</window>\n"}});
    StartDesigner();
    DoubleClickFile(L"a.xml");
    QTest_RecordAccessEvents(true);
    HELE client = Main().DesignerView().Window()->clientPart.element;
    HELE canvas = Main().DesignerView().Canvas();
    // One button is selected first, so that selecting all adds the second to a selection that
    // already exists.
    QTest_Click(QEle_GetChildByIndex(client, 0), POINT{5, 5});
    QEle_SetFocus(canvas);  // where the click puts the focus
    std::size_t before = QTest_AccessEvents().size();
    QTest_KeyClickFocus('A', QMK_CONTROL);
    QL_ProcessEvents();
    // The checks that follow make sense only with both buttons selected, so the test ends here
    // otherwise.
    ASSERT_EQ(Main().DesignerView().Selection().size(), 2u);
    // Walks the accessible tree afresh on each call, so it can be used again after the selection
    // has changed. The parent's name keeps out selected rows of other trees, such as the opened
    // file in the file view.
    auto selectedRows = [] {
        std::set<QString> rows;
        for (QAccessibleInterface* iface : AccessibleTree()) {
            if (iface->role() == QAccessible::TreeItem && iface->state().selected &&
                iface->parent()->text(QAccessible::Name) == QStringLiteral("关系视图")) {
                rows.insert(iface->text(QAccessible::Name));
            }
        }
        return rows;
    };
    EXPECT_EQ(selectedRows(),
              (std::set<QString>{QStringLiteral("button(ID:a)"), QStringLiteral("button(ID:b)")}));
    // The description names one element and then gives the number selected, here button a of two.
    EXPECT_EQ(CanvasDescription(), QStringLiteral("button(ID:a)，已选择 2 个"));
    const std::vector<std::wstring> added = HeardSince(before);
    // Looks for the one event that matters among those recorded, since others may come with it.
    EXPECT_NE(std::find(added.begin(), added.end(), L"selection add button(ID:b)"), added.end());
    // A click on one of them alone leaves the other unselected.
    before = QTest_AccessEvents().size();
    // The second child is button b, so a has to leave the selection while b stays.
    QTest_Click(QEle_GetChildByIndex(client, 1), POINT{5, 5});
    QL_ProcessEvents();
    EXPECT_EQ(selectedRows(), (std::set<QString>{QStringLiteral("button(ID:b)")}));
    const std::vector<std::wstring> removed = HeardSince(before);
    EXPECT_NE(std::find(removed.begin(), removed.end(), L"selection remove button(ID:a)"),
              removed.end());
}

// The canvas, which keeps the keyboard while the selection moves, said
// nothing of the element its keys act on.
TEST_F(AccessibilityTest, TheCanvasSaidNothingOfTheElementItsKeysActOn) {
    WriteOpenProject({{"a.xml", kWindowWithGroup}});
    StartDesigner();
    DoubleClickFile(L"a.xml");
    HELE canvas = Main().DesignerView().Canvas();
    const auto description = CanvasDescription;
    // Opening the file selects nothing, and the canvas then has an empty description.
    EXPECT_EQ(description(), QString());
    HELE client = Main().DesignerView().Window()->clientPart.element;
    // The point is clear of the button, which spans 10 to 70 across and begins at 20 down inside
    // the group, so the click reaches the group box itself.
    QTest_Click(QEle_GetChildByIndex(client, 0), POINT{150, 5});
    QEle_SetFocus(canvas);  // where the click puts the focus
    EXPECT_EQ(description(), QStringLiteral("groupBox(ID:g)"));
    QTest_KeyClickFocus(13);  // Enter: down to the first child
    QL_ProcessEvents();
    EXPECT_EQ(description(), QStringLiteral("button(ID:a)"));
    QTest_KeyClickFocus(8);  // Backspace: up again
    // The first press goes from the button to the group box, this one from the group box to the
    // client area, which is the description expected last.
    QTest_KeyClickFocus(8);
    QL_ProcessEvents();
    EXPECT_EQ(description(), QStringLiteral("客户区"));
}

}  // namespace

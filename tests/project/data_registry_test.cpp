/*
 * Checks how the project's records come to refer to each other, and what happens to those links
 * when a record goes away. Most tests pass style and resource lists plus a header text to
 * ReadWithHeader, which writes the files, reads the project into a tree and resolves the
 * references. They then compare the pointers held by the layout or style with the records that
 * Style and Res fetch from the tree by position. The last test works on bare records without a
 * project and checks that a call with the wrong kind reports itself and stores nothing.
 */
#include "project/data_registry.h"

#include "project/data_references.h"
#include "project/project_file.h"
#include "tests/project/project_ui_fixture.h"
#include "uilib/quillo_test.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

class RegistryTest : public TreeProjectTest {
  protected:
    // Writes the project and its layout "main.xml" with `header` before the
    // declaration, reads the project and resolves its references.
    LayoutData* ReadWithHeader(const std::vector<std::string>& styles,
                               const std::vector<std::string>& resources,
                               const std::string& header) {
        // Both files are on disk before the read starts. Project_ReadFiles must then come before
        // Data_ReadProjectRefs, because the references are links between the records that the
        // first call hangs in the tree.
        WriteGbFile(m_dir.File("p/p.qlproj"),
                    ProjectFileText("p", {".\\main.xml"}, styles, resources));
        WriteGbFile(m_dir.File("p/main.xml"),
                    header +
                        "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
                        "<!--Quillo界面库-布局文件-->\n<window left=\"0\" />\n");
        m_made = MakeTreeProject(m_pane, m_dir.File("p/p.qlproj"));
        EXPECT_TRUE(Project_ReadFiles(m_made.tree, m_made.project));
        Data_ReadProjectRefs(m_made.tree, m_made.project);
        return static_cast<LayoutData*>(RecordIn(m_made.project->layoutFolderId, 0));
    }

    // Steps over `index` siblings from the first child. An id that is not above 0 means there is
    // no such item; the loop stops there, so an index past the end yields nullptr.
    Data* RecordIn(int folder, int index) {
        int item = QTree_GetChildItem(m_made.tree, folder);
        for (int i = 0; i < index && item > 0; ++i) {
            item = QTree_GetNextSiblingItem(m_made.tree, item);
        }
        return item > 0 ? static_cast<Data*>(QTree_GetItemData(m_made.tree, item)) : nullptr;
    }
    Data* Style(int index) { return RecordIn(m_made.project->styleFolderId, index); }
    Data* Res(int index) { return RecordIn(m_made.project->resFolderId, index); }
};

// No line break separates the two includes, nor the second one from the XML declaration, so the
// closing quote has to end a path.
TEST_F(RegistryTest, TwoIncludesWithoutSeparatorLinkOneStyleAndOneResource) {
    LayoutData* layout = ReadWithHeader({".\\style.css"}, {".\\resource.res"},
                                        "#include \".\\style.css\"#include \".\\resource.res\"");
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->refStyles, std::vector<StyleData*>{static_cast<StyleData*>(Style(0))});
    EXPECT_EQ(layout->refRes, std::vector<ResData*>{static_cast<ResData*>(Res(0))});
}

// The include has "res" as a folder and ".css" as its extension, and its file name equals that of
// the first style. Only the full path settles the match, which gives Style(1) and no resource.
TEST_F(RegistryTest, PathWithResAndCssLinksOnlyTheRecordOfThatFile) {
    LayoutData* layout = ReadWithHeader({".\\main.css", ".\\res\\main.css"}, {".\\main.res"},
                                        "#include \".\\res\\main.css\"");
    EXPECT_EQ(layout->refStyles, std::vector<StyleData*>{static_cast<StyleData*>(Style(1))});
    EXPECT_TRUE(layout->refRes.empty());
}

// Both spellings resolve to one record, and the vector keeps the duplicate: two includes, two
// equal pointers.
TEST_F(RegistryTest, StyleNamedTwiceIsReferencedTwice) {
    LayoutData* layout =
        ReadWithHeader({"a.css"}, {}, "#include \"a.css\"\n#include \".\\a.css\"\n");
    auto* style = static_cast<StyleData*>(Style(0));
    EXPECT_EQ(layout->refStyles, (std::vector<StyleData*>{style, style}));
}

TEST_F(RegistryTest, IncludeOfTheThirdStyleLinksTheThird) {
    LayoutData* layout =
        ReadWithHeader({".\\a.css", ".\\b.css", ".\\c.css"}, {}, "#include \".\\c.css\"");
    EXPECT_EQ(layout->refStyles, std::vector<StyleData*>{static_cast<StyleData*>(Style(2))});
}

TEST_F(RegistryTest, LongHeaderIsReadWhole) {
    std::string header;
    std::vector<std::string> styles;
    // A header line is 63 characters long for sheets 0 to 9 and 64 for the rest, so the header
    // reaches 10 * 63 + 30 * 64 = 2550 characters before the declaration.
    for (int i = 0; i < 40; ++i) {
        std::string path =
            ".\\styles_with_a_rather_long_folder_name\\sheet_" + std::to_string(i) + ".css";
        styles.push_back(path);
        header += "#include \"" + path + "\"\n";
    }
    LayoutData* layout = ReadWithHeader(styles, {}, header);
    ASSERT_EQ(layout->refStyles.size(), 40u);
    EXPECT_EQ(layout->refStyles.back(), Style(39));
}

TEST_F(RegistryTest, StyleReferenceNamesItsResourceFile) {
    WriteGbFile(m_dir.File("p/s.css"),
                "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
                "<style>\n    <reference>\n        <resources "
                "path=\".\\R.res\" />\n    </reference>\n</style>\n");
    WriteGbFile(m_dir.File("p/r.res"), "<resources />\n");
    // With an empty header the layout includes nothing, so the link checked below can come only
    // from the reference element in s.css.
    ReadWithHeader({".\\s.css"}, {".\\r.res"}, "");
    // "R.res" names "r.res" on disk: both resolve to the same file.
    EXPECT_EQ(static_cast<StyleData*>(Style(0))->refRes, Res(0));
}

// The resource goes first, while the layout and the style that point to it still exist and can be
// checked for cleared links.
TEST_F(RegistryTest, DestroyedStyleOrResourceLeavesNoLink) {
    LayoutData* layout =
        ReadWithHeader({".\\s.css"}, {".\\r.res"}, "#include \".\\s.css\"#include \".\\r.res\"");
    auto* style = static_cast<StyleData*>(Style(0));
    auto* res = static_cast<ResData*>(Res(0));
    // This test writes no s.css that could name the resource, so the style's link is set by hand.
    Data_SetStyleRefRes(style, res);
    Data_SetOpenStyle(style);
    Data_SetOpenRes(res);

    // The tree item outlives the record. Its data is cleared first, or the item would keep a
    // pointer to a destroyed record.
    QTree_SetItemData(m_made.tree, res->treeId, nullptr);
    Data_Destroy(res);
    EXPECT_TRUE(layout->refRes.empty());
    EXPECT_EQ(style->refRes, nullptr);
    EXPECT_EQ(Data_GetOpenRes(), nullptr);

    QTree_SetItemData(m_made.tree, style->treeId, nullptr);
    Data_Destroy(style);
    EXPECT_TRUE(layout->refStyles.empty());
    EXPECT_EQ(Data_GetOpenStyle(), nullptr);
}

TEST_F(RegistryTest, KindMismatchShowsTheOperationAndChangesNothing) {
    Data* layout = Data_Create(DATA_LAYOUT);
    Data* style = Data_Create(DATA_STYLE);
    Data* project = Data_Create(DATA_PROJECT);
    struct Misuse {
        std::function<void()> call;
        const wchar_t* text;
    };
    // The functions accept plain Data pointers, so the compiler lets a wrong kind through and the
    // check happens at run time. The first case has the right target but a style as the resource;
    // the second has a style in the place of the layout.
    const Misuse misuses[] = {
        {[&] { Data_SetLayoutRefRes(layout, style); }, L"Data_SetLayoutRefRes() 错误"},
        {[&] { Data_SetLayoutRefStyle(style, style); }, L"Data_SetLayoutRefStyle() 错误"},
        {[&] { Data_SetStyleRefRes(style, layout); }, L"Data_SetStyleRefRes() 错误"},
        {[&] { Data_SetProjectName(layout, L"x"); }, L"Data_SetProjectName() 错误"},
        {[&] { Data_SetLayoutFile(project, L"x"); }, L"Data_SetLayoutFile() 错误"},
        {[&] { EXPECT_EQ(Data_GetStyleFile(layout), L""); }, L"Data_GetStyleFile() 错误"},
        {[&] { Data_SetResTreeID(style, 5); }, L"Data_SetResTreeID() 错误"},
    };
    for (const Misuse& misuse : misuses) {
        // Clearing before each call makes a count of 1 mean that this call raised exactly one box.
        QTest_ClearMessageBoxes();
        misuse.call();
        ASSERT_EQ(QTest_MessageBoxes().size(), 1u) << misuse.text;
        EXPECT_EQ(QTest_MessageBoxes()[0].text, misuse.text);
        EXPECT_EQ(QTest_MessageBoxes()[0].caption, L"提示");
        EXPECT_EQ(QTest_MessageBoxes()[0].owner, nullptr);
    }
    auto* asLayout = static_cast<LayoutData*>(layout);
    EXPECT_TRUE(asLayout->refRes.empty() && asLayout->refStyles.empty() && asLayout->file.empty());
    // The refused id 5 was not stored: the style still has -1, the value of a record without a
    // tree item.
    EXPECT_EQ(static_cast<StyleData*>(style)->treeId, -1);
    EXPECT_EQ(Data_Create(7), nullptr);

    Data_Destroy(layout);
    Data_Destroy(style);
    Data_Destroy(project);
    QTest_ClearMessageBoxes();
    Data_Destroy(project);  // already gone
    ASSERT_EQ(QTest_MessageBoxes().size(), 1u);
    EXPECT_EQ(QTest_MessageBoxes()[0].text, L"Data_Destroy() 错误");
}

}  // namespace

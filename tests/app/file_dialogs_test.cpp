// The dialogs of the file view's menus: the properties of layout and style
// files, and the renames of projects and files, driven as a user drives them.

#include "project/data_registry.h"
#include "project/file_view.h"
#include "project/path_util.h"
#include "tests/project/test_files.h"
#include "tests/support/designer_fixture.h"
#include "tests/support/dialog_driver.h"
#include "xmldoc/text.h"

namespace {

namespace fs = std::filesystem;

// Drives the file view's dialogs from end to end: a test writes a small project, queues one
// DialogDriver handler per expected dialog, and then chooses the menu command that opens them.
// Handlers must be queued before the command, because they have run by the time ChooseFileMenu
// returns. What follows compares three places that have to agree: the files on disk, the recorded
// message boxes and the Data records behind the tree rows. Some tests restart the designer to show
// that the result also survives being read back.
std::wstring W(const fs::path& path) {
    return Text_FromUtf8(path.string());
}

// An empty style file. The test of a refused rename also compares against it, to show that the
// file already holding the name kept its content.
const char* const kStyle =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-样式文件-->\n<style />\n";
const char* const kResource =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-资源文件-->\n<resources />\n";

// The include lines stand ahead of the XML declaration, so the header is simply put in front:
// Layout("", "page") is the declaration followed by <page />.
std::string Layout(const std::string& header, const std::string& root = "window") {
    return header + "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<" + root + " />\n";
}

class FileDialogsTest : public DesignerFixture {
  protected:
    // A project with layouts a.xml (including b.css and r.res) and p.xml (a
    // page), style files b.css, c.css, d.css and resource files r.res, s.res.
    fs::path WriteProject(
        const std::string& aHeader = "#include \".\\b.css\"#include \".\\r.res\"") {
        fs::path dir = WriteOpenProject({{"a.xml", Layout(aHeader)}, {"p.xml", Layout("", "page")}},
                                        {{"b.css", kStyle}, {"c.css", kStyle}, {"d.css", kStyle}},
                                        {{"r.res", kResource}, {"s.res", kResource}});
        // Started only after the files are written, so that it loads them.
        StartDesigner();
        return dir;
    }
    // Finds the record by the row's visible text, so after a rename it takes the new name. The
    // caller casts the result to the type that belongs to the row.
    Data* Record(const std::wstring& row) {
        HELE tree = Main().FileView().Tree();
        return static_cast<Data*>(QTree_GetItemData(tree, QTest_FindTreeItem(tree, row)));
    }
    // The include lines, which is everything before the XML declaration; without a declaration the
    // whole text comes back.
    std::string Header(const fs::path& file) {
        const std::string text = ReadGbFile(W(file));
        return text.substr(0, text.find("<?xml"));
    }
    // The messages of renaming the file in `row` to each of `names` in turn,
    // the dialog then cancelled.
    std::vector<std::wstring> RenameMessages(const std::wstring& row, int command,
                                             std::initializer_list<const wchar_t*> names) {
        std::vector<std::wstring> messages;
        DialogDriver dialogs;
        dialogs.Then([&](HWINDOW d) {
            // A refused name leaves the dialog open, so the same handle serves for every name and
            // each refusal adds one message.
            for (const wchar_t* name : names) {
                TypeInto(d, L"文件名称:", name);
                Press(d, L"确定");
            }
            // Reads every box recorded so far, so the expected counts hold only if no box came up
            // before the rename.
            for (const auto& box : QTest_MessageBoxes()) {
                messages.push_back(box.text);
            }
            Press(d, L"取消");
        });
        // The handler captures locals by reference; that works because it runs within this call.
        ChooseFileMenu(row, command);
        return messages;
    }
};

TEST_F(FileDialogsTest, LayoutPropertiesListIncludesInOrderAndWriteTheRowsLeft) {
    const fs::path dir =
        WriteProject("#include \".\\c.css\"#include \".\\r.res\"#include \".\\b.css\"");
    std::vector<std::vector<std::wstring>> rows;
    DialogDriver dialogs;
    dialogs.Then([&](HWINDOW d) {
        EXPECT_EQ(FieldText(d, L"名称:"), L"a.xml");
        EXPECT_EQ(FieldText(d, L"路径:"), W(dir / "a.xml"));
        rows = ListRows(d, 3);
        // The list groups styles before resources, so r.res is at index 2 although it is the
        // second include in the header.
        QTest_ClickListRow(QTest_FindEleOfType(d, QOBJ_LIST), 2);  // r.res
        Press(d, L"删除");
        Press(d, L"确定");
    });
    ChooseFileMenu(L"a.xml", FILE_CMD_LAYOUT_PROPERTIES);
    EXPECT_EQ(rows,
              (std::vector<std::vector<std::wstring>>{{L"c.css", L"样式", W(dir / "c.css")},
                                                      {L"b.css", L"样式", W(dir / "b.css")},
                                                      {L"r.res", L"资源", W(dir / "r.res")}}));
    // The dialog writes one include per line, in the order of the rows left.
    EXPECT_EQ(Header(dir / "a.xml"), "#include \".\\c.css\"\n#include \".\\b.css\"\n");
    // The record follows at once, without a restart.
    auto* layout = static_cast<LayoutData*>(Record(L"a.xml"));
    EXPECT_EQ(layout->refStyles.size(), 2u);
    EXPECT_TRUE(layout->refRes.empty());
}

TEST_F(FileDialogsTest, LayoutPropertiesKeepIncludesTheProjectDoesNotListAndCancelChangesNothing) {
    const fs::path dir =
        WriteProject("#include \"E:\\shared\\x.css\"#include \".\\b.css\"#include \".\\r.res\"");
    const std::string before = ReadBytes(W(dir / "a.xml"));
    DialogDriver dialogs;
    // The first handler answers the first command. The second command uses the other two: its
    // dialog opens the picker, which takes the last handler.
    dialogs
        .Then([](HWINDOW d) {
            Press(d, L"删除");  // no row chosen: nothing
            QTest_ClickListRow(QTest_FindEleOfType(d, QOBJ_LIST), 0);
            Press(d, L"删除");
            Press(d, L"取消");
        })
        .Then([](HWINDOW d) {
            // The picker is dealt with before the next Press, so the confirmation already includes
            // s.res.
            Press(d, L"添加文件");
            Press(d, L"确定");
        })
        .Then([](HWINDOW picker) {
            ChooseListBoxRow(picker, L"s.res");
            Press(picker, L"确定");
        });
    ChooseFileMenu(L"a.xml", FILE_CMD_LAYOUT_PROPERTIES);
    // Checked between the two commands, while only the cancelled deletion can have touched the
    // file.
    EXPECT_EQ(ReadBytes(W(dir / "a.xml")), before);
    ChooseFileMenu(L"a.xml", FILE_CMD_LAYOUT_PROPERTIES);
    // The include from outside the project keeps its place in front, and the newly picked file
    // goes to the end.
    EXPECT_EQ(Header(dir / "a.xml"),
              "#include \"E:\\shared\\x.css\"\n#include \".\\b.css\"\n#include \".\\r.res\"\n"
              "#include \".\\s.res\"\n");
}

TEST_F(FileDialogsTest, StylePropertiesChooseClearAndRefuseAnUnknownResourceFile) {
    const fs::path dir = WriteProject();
    std::vector<std::wstring> messages;
    DialogDriver dialogs;
    dialogs
        .Then([&](HWINDOW d) {
            EXPECT_EQ(FieldText(d, L"指定资源文件:"), L"");
            TypeInto(d, L"指定资源文件:", L"none.res");
            Press(d, L"确定");  // refused; the dialog stays
            messages.push_back(QTest_MessageBoxes().back().text);
            // Index 1 is s.res, as the second dialog confirms when it shows the field again.
            QTest_ChooseComboItem(Field(d, L"指定资源文件:"), 1);
            Press(d, L"确定");
        })
        .Then([&](HWINDOW d) {
            EXPECT_EQ(FieldText(d, L"指定资源文件:"), L"s.res");
            TypeInto(d, L"指定资源文件:", L"");
            Press(d, L"确定");
        });
    ChooseFileMenu(L"b.css", FILE_CMD_STYLE_PROPERTIES);
    EXPECT_EQ(messages, std::vector<std::wstring>{L"无效的资源文件!"});
    EXPECT_NE(ReadGbFile(W(dir / "b.css"))
                  .find("<reference>\n        <resources path=\".\\s.res\" />\n    </reference>"),
              std::string::npos);
    // The same record the tree holds, not merely one with an equal name.
    EXPECT_EQ(static_cast<StyleData*>(Record(L"b.css"))->refRes, Record(L"s.res"));
    ChooseFileMenu(L"b.css", FILE_CMD_STYLE_PROPERTIES);
    // Clearing the field removes the whole reference element instead of leaving an empty one.
    EXPECT_EQ(ReadGbFile(W(dir / "b.css")).find("reference"), std::string::npos);
    EXPECT_EQ(static_cast<StyleData*>(Record(L"b.css"))->refRes, nullptr);
}

TEST_F(FileDialogsTest, RenamingALayoutAddsItsExtensionAndWritesTheRelativeParam) {
    const fs::path dir = WriteProject();
    DialogDriver dialogs;
    dialogs.Then([](HWINDOW d) {
        TypeInto(d, L"文件名称:", L"main");
        Press(d, L"确定");
    });
    ChooseFileMenu(L"a.xml", FILE_CMD_RENAME_LAYOUT);
    EXPECT_TRUE(fs::exists(dir / "main.xml"));
    EXPECT_FALSE(fs::exists(dir / "a.xml"));
    // The project file gets the path relative to its own folder, with the extension that was not
    // typed.
    EXPECT_NE(ReadGbFile(W(dir / "demo.qlproj")).find("<param path=\".\\main.xml\" />"),
              std::string::npos);
    EXPECT_GT(QTest_FindTreeItem(Main().FileView().Tree(), L"main.xml"), 0);
}

// A new name with a path in it used to move the file out of the project
// folder.
TEST_F(FileDialogsTest, RenamingToANameWithAPathMovedTheFileOutOfTheFolder) {
    const fs::path dir = WriteProject();
    const std::string project = ReadBytes(W(dir / "demo.qlproj"));
    // The last name, "..", has no separator and is refused all the same.
    EXPECT_EQ(RenameMessages(L"a.xml", FILE_CMD_RENAME_LAYOUT, {L"../moved", L"sub\\moved", L".."}),
              std::vector<std::wstring>(3, kPathNotPlainName));
    EXPECT_TRUE(fs::exists(dir / "a.xml"));
    // The parent folder holds just the project folder. A file moved by "../moved" would make the
    // count 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.parent_path()), {}), 1);
    EXPECT_EQ(ReadBytes(W(dir / "demo.qlproj")), project);
}

// A style file renamed with a quote was written into the layouts' include
// lines as #include "a"b.css", which no longer reads back.
TEST_F(FileDialogsTest, RenamingAStyleFileWithAQuoteBrokeTheLayoutsIncludeLine) {
    const fs::path dir = WriteProject();
    const std::string project = ReadBytes(W(dir / "demo.qlproj"));
    // Each name has one forbidden character, so four names must give four equal messages.
    EXPECT_EQ(RenameMessages(L"b.css", FILE_CMD_RENAME_STYLE, {L"a\"b", L"a:b", L"a|b", L"a*b"}),
              std::vector<std::wstring>(4, kPathNotPlainName));
    EXPECT_TRUE(fs::exists(dir / "b.css"));
    EXPECT_EQ(ReadBytes(W(dir / "demo.qlproj")), project);
}

// A rename the disk refuses used to leave the project file naming a file that
// is not there.
TEST_F(FileDialogsTest, RenameTheDiskRefusesRestoresTheProjectFileAndTheRecord) {
    const fs::path dir = WriteProject();
    const std::string project = ReadBytes(W(dir / "demo.qlproj"));
    fs::remove(dir / "c.css");  // gone behind the designer's back
    // On disk but not in the project, so the refusal has to come from looking at the folder.
    WriteGbFile(W(dir / "taken.css"), kStyle);
    std::vector<std::wstring> messages;
    DialogDriver dialogs;
    dialogs.Then([&](HWINDOW d) {
        TypeInto(d, L"文件名称:", L"taken");  // never replaces another file
        Press(d, L"确定");
        // This name is free and passes the checks; the rename then fails on disk because c.css is
        // gone.
        TypeInto(d, L"文件名称:", L"new");
        Press(d, L"确定");
        for (const auto& box : QTest_MessageBoxes()) {
            messages.push_back(box.text);
        }
        Press(d, L"取消");
    });
    ChooseFileMenu(L"c.css", FILE_CMD_RENAME_STYLE);
    EXPECT_EQ(messages,
              (std::vector<std::wstring>{L"文件已存在,请换一个文件名", L"重命名文件失败"}));
    EXPECT_EQ(ReadBytes(W(dir / "demo.qlproj")), project);
    EXPECT_EQ(ReadGbFile(W(dir / "taken.css")), kStyle);
    // Finding the row under c.css shows that the tree kept the old name too.
    auto* style = static_cast<StyleData*>(Record(L"c.css"));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->file, W(dir / "c.css"));
}

// Renaming a style or resource file used to leave the layouts and style files
// naming the old file, so the links were lost at the next start.
TEST_F(FileDialogsTest, RenamingAResourceFileRewritesEveryLinkAndNamesWhatItCouldNot) {
    const fs::path dir = WriteProject();
    WriteGbFile(W(dir / "b.css"),
                "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<style>\n    <reference>\n"
                "        <resources path=\".\\r.res\" />\n    </reference>\n</style>\n");
    // WriteProject has already started the designer, so it must start again to read the link just
    // written into b.css.
    RestartDesigner();
    // Removed after the restart, so that p.xml is still listed in the project when its file can no
    // longer be opened.
    fs::remove(dir / "p.xml");  // a layout that cannot be rewritten
    DialogDriver dialogs;
    dialogs.Then([](HWINDOW d) {
        TypeInto(d, L"文件名称:", L"main.res");
        Press(d, L"确定");
    });
    ChooseFileMenu(L"r.res", FILE_CMD_RENAME_RES);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"下列文件的引用未能更新:\np.xml"});
    // Only the name changes within the line: both includes stay on one line, unlike after the
    // properties dialog, which writes one per line.
    EXPECT_EQ(Header(dir / "a.xml"), "#include \".\\b.css\"#include \".\\main.res\"");
    EXPECT_NE(ReadGbFile(W(dir / "b.css")).find("<resources path=\".\\main.res\" />"),
              std::string::npos);
    // Reads the links back from the files, so records updated only in memory would not pass.
    RestartDesigner();
    auto* layout = static_cast<LayoutData*>(Record(L"a.xml"));
    ASSERT_EQ(layout->refRes.size(), 1u);
    EXPECT_EQ(layout->refRes[0]->fileName, L"main.res");
    EXPECT_EQ(static_cast<StyleData*>(Record(L"b.css"))->refRes, Record(L"main.res"));
}

TEST_F(FileDialogsTest, ProjectRenameAndPropertiesRenameEverywhereAndCancelKeepsTheName) {
    const fs::path dir = WriteProject();
    std::wstring place;
    DialogDriver dialogs;
    // One handler for each of the three commands below, in the same order: a cancelled rename, a
    // confirmed one, and the properties dialog.
    dialogs
        .Then([](HWINDOW d) {
            TypeInto(d, L"项目名称:", L"kept");
            Press(d, L"取消");
        })
        .Then([](HWINDOW d) {
            // Still the old name, so the cancelled "kept" left nothing behind.
            EXPECT_EQ(FieldText(d, L"项目名称:"), L"demo");
            TypeInto(d, L"项目名称:", L"演示");
            Press(d, L"确定");
        })
        .Then([&](HWINDOW d) {
            place = FieldText(d, L"项目位置:");
            TypeInto(d, L"项目名称:", L"最终");
            Press(d, L"确定");
        });
    ChooseFileMenu(L"demo", FILE_CMD_RENAME_PROJECT);
    ChooseFileMenu(L"demo", FILE_CMD_RENAME_PROJECT);
    EXPECT_NE(ReadGbFile(W(dir / "demo.qlproj")).find("<project name=\"演示\">"),
              std::string::npos);
    // The designer's configuration lists the project by name as well and must follow the rename.
    EXPECT_NE(ReadGbFile(W(ConfigFile())).find("name=\"演示\""), std::string::npos);
    ChooseFileMenu(L"演示", FILE_CMD_PROJECT_PROPERTIES);
    // The project file stays demo.qlproj; a project rename changes the name inside it, not the
    // file's own.
    EXPECT_EQ(place, W(dir / "demo.qlproj"));
    EXPECT_NE(ReadGbFile(W(dir / "demo.qlproj")).find("<project name=\"最终\">"),
              std::string::npos);
    EXPECT_EQ(Data_GetActiveProject()->name, L"最终");
    EXPECT_GT(QTest_FindTreeItem(Main().FileView().Tree(), L"最终"), 0);
}

}  // namespace

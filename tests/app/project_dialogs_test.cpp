// The dialogs that bring projects and files in: "新建项目", "导入项目",
// "添加文件" and the "新建文件" wizard, driven through their fields and
// buttons as a user drives them.

#include "app/main_menu.h"
#include "project/data_registry.h"
#include "project/file_view.h"
#include "project/path_util.h"
#include "project/project_file.h"
#include "tests/project/test_files.h"
#include "tests/support/designer_fixture.h"
#include "tests/support/dialog_driver.h"
#include "xmldoc/text.h"

#include <cstdlib>

namespace {

namespace fs = std::filesystem;

// Paths hold UTF-8 bytes whatever the test's locale.
std::wstring W(const fs::path& path) {
    return Text_FromUtf8(path.string());
}

// A modal dialog holds up the call that opens it, so each test queues its handler with Then before
// choosing the menu item or tool button. The handler fills in fields and has to end the dialog;
// what the dialog did is then checked in the files, the configuration and the project tree.
// Handlers are used up in order, one for each dialog that opens.
class ProjectDialogsTest : public DesignerFixture {
  protected:
    HELE Tree() { return Main().FileView().Tree(); }

    // The files of the active project's folder `folder` ("布局文件"...).
    std::vector<std::wstring> FolderFiles(const std::wstring& folder) {
        std::vector<std::wstring> texts;
        // A folder that is not found gives an empty list, the same as a folder without files.
        // Names come back in tree order, so comparisons also check where a new file was placed.
        const int item = QTest_FindTreeItem(Tree(), folder);
        for (int file = item > 0 ? QTree_GetChildItem(Tree(), item) : -1; file > 0;
             file = QTree_GetNextSiblingItem(Tree(), file)) {
            texts.push_back(QTree_GetItemText(Tree(), file));
        }
        return texts;
    }

    // The top-level items of the tree are the listed projects, whether open or not.
    std::vector<std::wstring> ProjectItems() {
        std::vector<std::wstring> texts;
        for (int item = QTree_GetFirstItem(Tree()); item > 0;
             item = QTree_GetNextSiblingItem(Tree(), item)) {
            texts.push_back(QTree_GetItemText(Tree(), item));
        }
        return texts;
    }

    // Creates a project with the defaults in the installation folder.
    fs::path NewDefaultProject() {
        // The designer must be started already. The returned path is built from the default name
        // and is not checked here, so a creation that failed shows up in the caller's own checks.
        DialogDriver dialogs;
        dialogs.Then([](HWINDOW d) { Press(d, L"确定"); });
        ChooseMainMenu(MENU_NEW_PROJECT);
        return InstallDir() / "MyProject";
    }
};

// The skeletons are compared through ReadGbFile, which yields plain \n line ends. There is no
// break after either include here, whereas a layout saved through its properties dialog has one
// include to a line.
const char* const kLayoutSkeleton =
    "#include \".\\style.css\"#include \".\\resource.res\""
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<!--Quillo界面库-布局文件-->\n"
    "<window left=\"0\" top=\"0\" width=\"300\" height=\"200\" value=\"Quillo界面库 - "
    "我的窗口名\">\n"
    "    <reference>\n"
    "        <style path=\".\\style.css\" />\n"
    "        <resources path=\".\\resource.res\" />\n"
    "    </reference>\n"
    "</window>\n";
// Also used as the content of style files that tests place on disk before adding them.
const char* const kStyleSkeleton =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<!--Quillo界面库-样式文件-->\n"
    "<style>\n"
    "    <reference>\n"
    "        <resources path=\".\\resource.res\" />\n"
    "    </reference>\n"
    "</style>\n";
const char* const kResourceSkeleton =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<!--Quillo界面库-资源文件-->\n"
    "<resources />\n";
// The files made with the project are listed by bare name. Files added later from inside the
// folder get a leading ".\" instead, as in ".\inner.css".
const char* const kProjectSkeleton =
    "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n"
    "<!--Quillo界面库-项目配置文件-->\n"
    "<project name=\"MyProject\">\n"
    "    <layoutFiles>\n"
    "        <param path=\"layout.xml\" />\n"
    "    </layoutFiles>\n"
    "    <styleFiles>\n"
    "        <param path=\"style.css\" />\n"
    "    </styleFiles>\n"
    "    <resourceFiles>\n"
    "        <param path=\"resource.res\" />\n"
    "    </resourceFiles>\n"
    "</project>\n";

TEST_F(ProjectDialogsTest, NewProjectWithTheDefaultsWritesTheSkeletonsAndOpensTheProject) {
    StartDesigner();
    // Filled inside the handler, because the fields can be read just while the dialog is up.
    std::vector<std::wstring> defaults;
    DialogDriver dialogs;
    dialogs.Then([&](HWINDOW d) {
        for (const wchar_t* label :
             {L"项目名称:", L"布局文件:", L"样式文件:", L"资源文件:", L"项目目录:"}) {
            defaults.push_back(FieldText(d, label));
        }
        Press(d, L"确定");
    });
    ClickToolButton(L"新建");  // without a project, "新建" starts one
    // One title in the list also shows that no second dialog followed.
    EXPECT_EQ(dialogs.Titles(), std::vector<std::wstring>{L"新建项目"});
    EXPECT_EQ(defaults, (std::vector<std::wstring>{L"MyProject", L"layout", L"style", L"resource",
                                                   W(InstallDir())}));
    EXPECT_TRUE(MessageTexts().empty());

    const fs::path folder = InstallDir() / "MyProject";
    const std::pair<const char*, const char*> files[] = {{"layout.xml", kLayoutSkeleton},
                                                         {"style.css", kStyleSkeleton},
                                                         {"resource.res", kResourceSkeleton},
                                                         {"MyProject.qlproj", kProjectSkeleton}};
    for (const auto& [name, text] : files) {
        EXPECT_EQ(ReadGbFile(W(folder / name)), text) << name;
        // The raw bytes are needed for this check, since the text compared above has its line ends
        // already turned into \n.
        const std::string bytes = ReadBytes(W(folder / name));
        EXPECT_NE(bytes.find("?>\r\n<!--"), std::string::npos) << name << ": CR LF line ends";
    }
    // Creating a project also opens it, hence the open attribute. An imported project is listed
    // without one.
    EXPECT_EQ(ReadGbFile(W(ConfigFile())), "<project name=\"MyProject\" fullPath=\"" +
                                               (folder / "MyProject.qlproj").string() +
                                               "\" open=\"true\" />\n");

    ASSERT_NE(Data_GetActiveProject(), nullptr);
    // Image 1 marks the open project; the import test expects 0 for one that is merely listed.
    EXPECT_EQ(QTree_GetItemImage(Tree(), Data_GetActiveProject()->treeId), 1);
    EXPECT_EQ(FolderFiles(L"布局文件"), std::vector<std::wstring>{L"layout.xml"});
    EXPECT_EQ(FolderFiles(L"样式文件"), std::vector<std::wstring>{L"style.css"});
    EXPECT_EQ(FolderFiles(L"资源文件"), std::vector<std::wstring>{L"resource.res"});
    // The layout is linked to its style and resource file from the start.
    auto* layout = static_cast<LayoutData*>(
        QTree_GetItemData(Tree(), QTest_FindTreeItem(Tree(), L"layout.xml")));
    // The size is asserted, not just expected, because the next line reads element 0.
    ASSERT_EQ(layout->refStyles.size(), 1u);
    EXPECT_EQ(layout->refStyles[0]->fileName, L"style.css");
    ASSERT_EQ(layout->refRes.size(), 1u);
    EXPECT_EQ(layout->refRes[0]->fileName, L"resource.res");

    DoubleClickFile(L"layout.xml");
    // The record behind the tree item and the open layout are the same object, so comparing
    // pointers is enough.
    EXPECT_EQ(Data_GetOpenLayout(), layout);
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(ProjectDialogsTest, NewProjectNamesGetTheirExtensionsExactly) {
    StartDesigner();
    DialogDriver dialogs;
    // An extension is added unless the name already ends in exactly that one, case included.
    // "main.xml" stays as it is, "main.XML" as a style becomes "main.XML.css", and "a.Res" as a
    // resource becomes "a.Res.res".
    dialogs.Then([&](HWINDOW d) {
        TypeInto(d, L"项目名称:", L"名字");
        TypeInto(d, L"布局文件:", L"main.xml");
        TypeInto(d, L"样式文件:", L"main.XML");
        TypeInto(d, L"资源文件:", L"a.Res");
        Press(d, L"确定");
    });
    ChooseMainMenu(MENU_NEW_PROJECT);
    const fs::path folder = InstallDir() / "名字";
    for (const char* name : {"main.xml", "main.XML.css", "a.Res.res", "名字.qlproj"}) {
        EXPECT_TRUE(fs::exists(folder / name)) << name;
    }
    // The layout has to refer to the style by its final name, after the extension was added, or
    // the link would point at a file that does not exist.
    EXPECT_NE(ReadGbFile(W(folder / "main.xml")).find("<style path=\".\\main.XML.css\" />"),
              std::string::npos);
}

// "创建项目文件夹失败." alone did not tell a project of that name from a
// directory mistyped.
TEST_F(ProjectDialogsTest, ANewProjectFolderThatCannotBeMadeDidNotSayWhy) {
    // Made beforehand so that the first 确定 meets an existing folder of the project's name.
    fs::create_directories(InstallDir() / "taken");
    StartDesigner();
    const fs::path missing = InstallDir() / "no" / "such";
    std::vector<std::wstring> messages;
    DialogDriver dialogs;
    dialogs.Then([&](HWINDOW d) {
        TypeInto(d, L"项目名称:", L"taken");
        Press(d, L"确定");
        // A refusal leaves the dialog open, so the same handler can correct the name and go on to
        // the second cause, a parent folder that does not exist.
        TypeInto(d, L"项目名称:", L"fresh");
        TypeInto(d, L"项目目录:", missing.wstring());
        Press(d, L"确定");
        for (const auto& box : QTest_MessageBoxes()) {
            messages.push_back(box.text);
        }
        Press(d, L"取消");
    });
    ChooseMainMenu(MENU_NEW_PROJECT);
    EXPECT_EQ(messages,
              (std::vector<std::wstring>{
                  L"创建项目文件夹失败.\n文件夹已存在: " + (InstallDir() / "taken").wstring(),
                  L"创建项目文件夹失败.\n文件夹不存在: " + missing.wstring()}));
}

TEST_F(ProjectDialogsTest, NewProjectRefusalsWriteNothingAndKeepTheDialog) {
    fs::create_directories(InstallDir() / "taken");
    // A file inside the existing folder, to show that the refusal leaves its content alone.
    WriteGbFile(W(InstallDir() / "taken" / "keep.txt"), "mine\n");
    StartDesigner();
    // A configuration that cannot be read is never replaced.
    fs::create_directories(ConfigFile());
    std::vector<std::wstring> messages;
    DialogDriver dialogs;
    dialogs.Then([&](HWINDOW d) {
        // Blanks alone count as an empty field.
        TypeInto(d, L"样式文件:", L"  ");
        Press(d, L"确定");
        TypeInto(d, L"样式文件:", L"style");
        TypeInto(d, L"项目名称:", L"taken");
        Press(d, L"确定");
        TypeInto(d, L"项目名称:", L"fresh");
        // The fields are valid now and no folder has this name, so the one thing left to fail is
        // the configuration, whose path is occupied by a folder.
        Press(d, L"确定");
        // Copied before 取消 is pressed, so the list holds just what the three refusals said.
        messages = [] {
            std::vector<std::wstring> texts;
            for (const auto& box : QTest_MessageBoxes()) {
                texts.push_back(box.text);
            }
            return texts;
        }();
        Press(d, L"取消");
    });
    ChooseMainMenu(MENU_NEW_PROJECT);
    EXPECT_EQ(messages, (std::vector<std::wstring>{L"输入内容不能留空.",
                                                   L"创建项目文件夹失败.\n文件夹已存在: " +
                                                       (InstallDir() / "taken").wstring(),
                                                   L"保存项目信息到GUI设计器配置文件失败."}));
    EXPECT_EQ(ReadGbFile(W(InstallDir() / "taken" / "keep.txt")), "mine\n");
    // Counts the folder's entries: keep.txt and nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(InstallDir() / "taken"), {}), 1);
    // A project that could not be listed leaves no folder behind, so 确定 can
    // be pressed again once the cause is mended.
    EXPECT_FALSE(fs::exists(InstallDir() / "fresh"));
    EXPECT_TRUE(ProjectItems().empty());
    EXPECT_EQ(Data_GetActiveProject(), nullptr);
}

// The message said only that the configuration could not be written.
TEST_F(ProjectDialogsTest, NewProjectWhoseConfigurationCannotBeWrittenSaysWhy) {
    StartDesigner();
    // The file is readable and lists no projects, so loading it succeeds and the failure comes
    // from writing.
    WriteGbFile(W(ConfigFile()), "<!--no projects yet-->\n");
    // This replaces the permission bits with read for the owner. The superuser is not bound by
    // such bits, so the test depends on running under an ordinary account.
    fs::permissions(ConfigFile(), fs::perms::owner_read);
    DialogDriver dialogs;
    dialogs.Then([](HWINDOW d) {
        Press(d, L"确定");
        Press(d, L"取消");
    });
    ChooseMainMenu(MENU_NEW_PROJECT);
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"保存项目信息到GUI设计器配置文件失败.\n"
                                                        L"权限不够: " +
                                                        W(ConfigFile())});
    // The project folder must be gone again although its name and directory were acceptable.
    EXPECT_FALSE(fs::exists(InstallDir() / "MyProject"));
}

TEST_F(ProjectDialogsTest, NewProjectIsRefusedWhileAProjectIsOpen) {
    // Written before the designer starts, so the project is already open when the menu item is
    // chosen.
    WriteOpenProject({{"a.xml", "<window />\n"}});
    StartDesigner();
    DialogDriver dialogs;
    // No handler is queued: the refusal comes as a message before any dialog opens, which the
    // empty title list confirms.
    ChooseMainMenu(MENU_NEW_PROJECT);
    EXPECT_TRUE(dialogs.Titles().empty());
    EXPECT_EQ(MessageTexts(), std::vector<std::wstring>{L"请先关闭当前打开的项目!"});
}

TEST_F(ProjectDialogsTest, KeysTabAndLabelsReachEveryFieldAndEndTheDialogAsExpected) {
    StartDesigner();
    // Both lists hold element handles. They are compared after the dialog has closed, which is
    // fine because they are not used to reach the elements any more.
    std::vector<HELE> order;
    std::vector<HELE> fields;
    DialogDriver dialogs;
    dialogs
        .Then([&](HWINDOW d) {
            for (const wchar_t* label :
                 {L"项目名称:", L"布局文件:", L"样式文件:", L"资源文件:", L"项目目录:"}) {
                fields.push_back(Field(d, label));
            }
            fields.push_back(QTest_FindEle(d, L"确定"));
            fields.push_back(QTest_FindEle(d, L"取消"));
            // The starting focus is entry one, and six Tab presses add six more, which makes seven
            // to match the five fields and two buttons.
            order.push_back(QTest_FocusEle(d));
            for (int i = 0; i < 6; ++i) {
                // 9 is the Tab key.
                QTest_KeyClick(d, 9);
                order.push_back(QTest_FocusEle(d));
            }
            TypeInto(d, L"项目名称:", L"escaped");
            QTest_KeyClick(d, 27);  // Escape
        })
        .Then([&](HWINDOW d) {
            // Each way of leaving the dialog gets its own project name, so a folder left on disk
            // tells which of them created something.
            TypeInto(d, L"项目名称:", L"closed");
            QTest_CloseBox(d);
        })
        .Then([&](HWINDOW d) {
            TypeInto(d, L"项目名称:", L"returned");
            // Return goes to a field other than the one typed into, to show that it confirms the
            // dialog from there as well.
            QTest_KeyClick(d, 13, 0, Field(d, L"资源文件:"));  // Return in any field
        });
    ChooseMainMenu(MENU_NEW_PROJECT);
    EXPECT_EQ(order, fields);
    ChooseMainMenu(MENU_NEW_PROJECT);
    EXPECT_FALSE(fs::exists(InstallDir() / "escaped"));
    EXPECT_FALSE(fs::exists(InstallDir() / "closed"));
    ChooseMainMenu(MENU_NEW_PROJECT);
    // Checks that Escape, the close box and Return each ended their modal loop.
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
    EXPECT_TRUE(fs::exists(InstallDir() / "returned" / "returned.qlproj"));
    EXPECT_EQ(ProjectItems(), std::vector<std::wstring>{L"returned"});
}

TEST_F(ProjectDialogsTest, ImportListsTheProjectOnceWithoutOpeningIt) {
    const fs::path dir = InstallDir() / "elsewhere";
    // The name inside the file differs from the file name, so the tree shows which of the two is
    // used.
    WriteGbFile(W(dir / "p.qlproj"), ProjectFileText("导入的", {}, {}, {}));
    // Well-formed XML with the wrong root element, as opposed to the missing file in the last row.
    WriteGbFile(W(dir / "not.qlproj"), "<?xml version=\"1.0\" ?>\n<window />\n");
    StartDesigner();
    // The rows run in one designer and depend on their order: the second is refused as a duplicate
    // because the first has been imported.
    struct Case {
        std::wstring typed;
        bool browse;
        std::vector<std::wstring> messages;
    };
    const Case cases[] = {
        {W(dir / "p.qlproj"), true, {}},  // chosen through "浏览"
        {W(dir / "p.qlproj"), false, {L"该项目已在项目列表中"}},
        {W(dir / "not.qlproj"), false, {L"导入项目失败"}},
        {W(dir / "missing.qlproj"), false, {L"导入项目失败"}},
    };
    for (const Case& c : cases) {
        // Clears what the previous row said, so each comparison sees just its own messages.
        QTest_ClearMessageBoxes();
        DialogDriver dialogs;
        dialogs.Then([&](HWINDOW d) {
            if (c.browse) {
                // The answer is queued before 浏览 is pressed, because the file chooser asks for it
                // during the press.
                QTest_QueueOpenFileAnswer(c.typed);
                Press(d, L"浏览");
                EXPECT_EQ(FieldText(d, L"项目位置:"), c.typed);
            } else {
                TypeInto(d, L"项目位置:", c.typed);
            }
            Press(d, L"确定");
            // A refused import keeps the dialog open and must be cancelled; an accepted one has
            // already closed it.
            if (!c.messages.empty()) {
                Press(d, L"取消");
            }
        });
        ChooseMainMenu(MENU_IMPORT_PROJECT);
        EXPECT_EQ(MessageTexts(), c.messages) << c.typed;
    }
    EXPECT_EQ(ProjectItems(), std::vector<std::wstring>{L"导入的"});
    // Importing lists the project but opens nothing.
    EXPECT_EQ(Data_GetActiveProject(), nullptr);
    EXPECT_EQ(QTree_GetItemImage(Tree(), QTree_GetFirstItem(Tree())), 0);
    // A fresh designer had no configuration: the import made it.
    EXPECT_EQ(ReadGbFile(W(ConfigFile())),
              "<project name=\"导入的\" fullPath=\"" + (dir / "p.qlproj").string() + "\" />\n");
}

TEST_F(ProjectDialogsTest, AddFileStoresInsidePathsRelativelyAndRefusesWhatItCannotList) {
    StartDesigner();
    const fs::path folder = NewDefaultProject();
    const fs::path outside = InstallDir() / "outside";
    // The two files with unsuitable extensions do exist, so their refusal is about the format.
    // "gone.css" is not written, so its refusal is about the missing file. The content plays no
    // part, which is why one skeleton serves for all four.
    for (const fs::path& file :
         {outside / "o.res", folder / "ui" / "i.xml", folder / "readme.txt", folder / "a.Xml"}) {
        WriteGbFile(W(file), kResourceSkeleton);
    }
    struct Case {
        fs::path typed;
        std::wstring message;  // empty: added
    };
    // The last row repeats the second and is refused because that one was added.
    const Case cases[] = {
        {outside / "o.res", L""},
        {folder / "ui" / "i.xml", L""},
        {folder / "readme.txt", L"文件格式错误"},
        {folder / "a.Xml", L"文件格式错误"},  // the extension test is exact
        {folder / "gone.css", L"文件不存在"},
        {folder / "ui" / "i.xml", L"该文件已在项目中"},
    };
    for (const Case& c : cases) {
        QTest_ClearMessageBoxes();
        DialogDriver dialogs;
        dialogs.Then([&](HWINDOW d) {
            TypeInto(d, L"文件位置:", W(c.typed));
            Press(d, L"确定");
            // An empty message means the file was added and the dialog closed by itself; otherwise
            // it has to be cancelled.
            if (!c.message.empty()) {
                Press(d, L"取消");
            }
        });
        ChooseMainMenu(MENU_ADD_FILE);
        EXPECT_EQ(MessageTexts(), c.message.empty() ? std::vector<std::wstring>{}
                                                    : std::vector<std::wstring>{c.message})
            << c.typed;
    }
    const std::string project = ReadGbFile(W(folder / "MyProject.qlproj"));
    EXPECT_NE(project.find("<param path=\"" + (outside / "o.res").string() + "\" />"),
              std::string::npos);
    EXPECT_NE(project.find("<param path=\".\\ui\\i.xml\" />"), std::string::npos);
    // New files are placed after those already there, and the tree shows the file name without its
    // folder.
    EXPECT_EQ(FolderFiles(L"布局文件"), (std::vector<std::wstring>{L"layout.xml", L"i.xml"}));
    EXPECT_EQ(FolderFiles(L"资源文件"), (std::vector<std::wstring>{L"resource.res", L"o.res"}));
}

// A failed project-file save used to leave the file listed in the view.
TEST_F(ProjectDialogsTest, AddFileWhoseProjectFileSaveFailsListsNothing) {
    StartDesigner();
    const fs::path folder = NewDefaultProject();
    WriteGbFile(W(folder / "more.css"), kStyleSkeleton);
    // Taken after the project was created and before the attempt, so the comparison below shows
    // whether the failed save touched the file.
    const std::string before = ReadBytes(W(folder / "MyProject.qlproj"));
    std::vector<std::wstring> messages;
    DialogDriver dialogs;
    dialogs.Then([&](HWINDOW d) {
        TypeInto(d, L"文件位置:", W(folder / "more.css"));
        {
            // The project file is longer than 64 bytes, so it cannot be saved in full. The block
            // ends the limit right after the press, before anything else is written.
            FileSizeLimit full(64);
            Press(d, L"确定");
        }
        messages = {QTest_MessageBoxes().back().text};
        Press(d, L"取消");
    });
    ChooseMainMenu(MENU_ADD_FILE);
    ASSERT_EQ(messages.size(), 1u);
    // rfind with position 0 looks at the start of the text alone, so a result of 0 means that the
    // message begins with this line.
    EXPECT_EQ(messages[0].rfind(L"错误\n", 0), 0u) << "the reason follows on a second line";
    EXPECT_EQ(ReadBytes(W(folder / "MyProject.qlproj")), before);
    EXPECT_EQ(FolderFiles(L"样式文件"), std::vector<std::wstring>{L"style.css"});
}

TEST_F(ProjectDialogsTest, WizardKeepsAGivenExtensionAsksForWhatIsMissingAndNeverOverwrites) {
    StartDesigner();
    const fs::path folder = NewDefaultProject();
    // Kept for the overwrite attempt further down, which aims at this very file.
    const std::string style = ReadBytes(W(folder / "style.css"));
    const fs::path chosen = InstallDir() / "chosen";
    fs::create_directories(chosen);
    std::vector<std::wstring> messages;
    DialogDriver dialogs;
    // One handler walks the wizard back and forth through every refusal before finishing. The
    // dialog stays open after each, and its fields keep what was typed.
    dialogs.Then([&](HWINDOW d) {
        Press(d, L"下一步");
        EXPECT_EQ(FieldText(d, L"位置:"), W(folder));
        EXPECT_EQ(QTest_FindEle(d, L"布局页类型:"), nullptr);  // a window has no page kind
        Press(d, L"确定");                                     // no name
        // The name already has an extension, though an unfamiliar one, so the file is later
        // created as "dialog.v2" and not as "dialog.v2.xml".
        TypeInto(d, L"文件名:", L"dialog.v2");
        TypeInto(d, L"位置:", L"");
        Press(d, L"确定");  // no folder
        Press(d, L"上一步");
        QTest_ChooseComboItem(Field(d, L"请选择布局文件类型!"), 4);  // 样式
        Press(d, L"下一步");
        // The name survives going back and choosing another kind of file.
        EXPECT_EQ(FieldText(d, L"文件名:"), L"dialog.v2");
        // The folder was emptied above, so it is filled again through 浏览; this lets the next 确定
        // get as far as the check for an existing file.
        QTest_QueueFolderAnswer(W(folder));
        Press(d, L"浏览");
        TypeInto(d, L"文件名:", L"style");
        Press(d, L"确定");  // style.css is there: refused
        // Copied at this point, so the list covers the refusals and not the successful run that
        // follows.
        for (const auto& box : QTest_MessageBoxes()) {
            messages.push_back(box.text);
        }
        Press(d, L"上一步");
        // Back to the first kind, a window, so that the finished file is a layout.
        QTest_ChooseComboItem(Field(d, L"请选择布局文件类型!"), 0);
        Press(d, L"下一步");
        TypeInto(d, L"文件名:", L"dialog.v2");
        // A folder outside the project folder, to see how the project file refers to it.
        QTest_QueueFolderAnswer(W(chosen));
        Press(d, L"浏览");
        QTest_KeyClick(d, 13, 0, Field(d, L"文件名:"));  // Return finishes
    });
    ClickToolButton(L"新建");
    EXPECT_EQ(messages, (std::vector<std::wstring>{L"请输入文件名", L"请选择文件夹",
                                                   L"文件已存在,请换一个文件名"}));
    // The refusal must leave the existing file as it was, byte for byte.
    EXPECT_EQ(ReadBytes(W(folder / "style.css")), style);
    // A window made by the wizard starts without includes or references, unlike the layout made
    // along with a project.
    EXPECT_EQ(ReadGbFile(W(chosen / "dialog.v2")),
              "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\n<!--Quillo界面库-布局窗口文件-->\n"
              "<window left=\"0\" top=\"0\" width=\"300\" height=\"200\" "
              "value=\"Quillo界面库 - 我的窗口名\" />\n");
    // The wizard stores a path that climbs out of the project folder with "..", where "添加文件" is
    // expected to store a full path for an outside file.
    EXPECT_NE(
        ReadGbFile(W(folder / "MyProject.qlproj")).find("<param path=\"..\\chosen\\dialog.v2\" />"),
        std::string::npos);
    EXPECT_EQ(FolderFiles(L"布局文件"), (std::vector<std::wstring>{L"layout.xml", L"dialog.v2"}));
    auto* made = static_cast<LayoutData*>(
        QTree_GetItemData(Tree(), QTest_FindTreeItem(Tree(), L"dialog.v2")));
    // The stored type equals the index of the kind chosen in the wizard, 0 for a window.
    EXPECT_EQ(made->layoutType, 0);
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
}

// A project file the wizard could not save used to leave the new file on
// disk, unlisted, and the user without a word.
TEST_F(ProjectDialogsTest, WizardWhoseProjectFileSaveFailsLeavesNoFileBehind) {
    StartDesigner();
    const fs::path folder = NewDefaultProject();
    std::vector<std::wstring> messages;
    DialogDriver dialogs;
    dialogs.Then([&](HWINDOW d) {
        QTest_ChooseComboItem(Field(d, L"请选择布局文件类型!"), 4);
        Press(d, L"下一步");
        TypeInto(d, L"文件名:", L"more");
        {
            // The limit must lie between the two sizes. With a lower one the new file itself would
            // fail, with a higher one both would be saved, and neither reaches the case tested.
            FileSizeLimit full(200);  // the new file fits, the project file does not
            Press(d, L"确定");
        }
        messages = {QTest_MessageBoxes().back().text};
        Press(d, L"取消");
    });
    ClickToolButton(L"新建");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind(L"保存项目文件失败\n", 0), 0u);
    // With the project file unsaved, the new file has to be removed again; otherwise it would lie
    // in the folder without being listed.
    EXPECT_FALSE(fs::exists(folder / "more.css"));
    EXPECT_EQ(FolderFiles(L"样式文件"), std::vector<std::wstring>{L"style.css"});
}

// A name with a path in it used to put the new files outside the project
// folder, or over any file the path reached.
TEST_F(ProjectDialogsTest, NamesWithAPathMadeFilesOutsideTheProjectFolder) {
    StartDesigner();
    // Deep enough that every escape tried still lands inside the test's folder.
    const fs::path projects = InstallDir() / "projects";
    fs::create_directory(projects);
    struct Typed {
        const wchar_t* row;
        const wchar_t* refused;
        const wchar_t* kept;  // typed back afterwards
    };
    // Each row spoils one field and then restores it, so every refusal has a single cause. Both
    // slashes are tried, as well as the bare names "." and "..".
    const Typed newProject[] = {{L"项目名称:", L"..", L"MyProject"},
                                {L"项目名称:", L"a/b", L"MyProject"},
                                {L"布局文件:", L"../../out", L"layout"},
                                {L"样式文件:", L"..\\out", L"style"},
                                {L"资源文件:", L".", L"resource"}};
    const std::vector<std::wstring> wizard = {L"../../escaped", L"sub/x", L".."};
    std::vector<std::wstring> messages;
    DialogDriver dialogs;
    dialogs.Then([&](HWINDOW d) {
        for (const Typed& typed : newProject) {
            TypeInto(d, typed.row, typed.refused);
            Press(d, L"确定");
            TypeInto(d, typed.row, typed.kept);
        }
        TypeInto(d, L"项目目录:", W(projects));
        Press(d, L"确定");
    });
    ChooseMainMenu(MENU_NEW_PROJECT);
    const fs::path folder = projects / "MyProject";
    ASSERT_TRUE(fs::exists(folder / "MyProject.qlproj"));
    // The same driver goes on; this handler waits for the next dialog, which is the wizard.
    dialogs.Then([&](HWINDOW d) {
        Press(d, L"下一步");
        for (const std::wstring& name : wizard) {
            // The new name replaces the refused one, and the dialog is left with 取消, so the wizard
            // must create nothing at all.
            TypeInto(d, L"文件名:", name);
            Press(d, L"确定");
        }
        Press(d, L"取消");
    });
    ClickToolButton(L"新建");
    for (const auto& box : QTest_MessageBoxes()) {
        messages.push_back(box.text);
    }
    // The messages were not cleared between the two dialogs, so five refusals from the first and
    // three from the wizard give eight equal texts. The successful creation in between adds none.
    EXPECT_EQ(messages,
              std::vector<std::wstring>(std::size(newProject) + wizard.size(), kPathNotPlainName));
    // The project folder holds only its own four files, and nothing lies beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 4);
    EXPECT_EQ(std::distance(fs::directory_iterator(projects), {}), 1);
    EXPECT_FALSE(fs::exists(InstallDir() / "out.xml"));
    // From "projects/MyProject", the name "../../escaped" would lead here.
    EXPECT_FALSE(fs::exists(InstallDir() / "escaped.xml"));
    EXPECT_EQ(FolderFiles(L"布局文件"), std::vector<std::wstring>{L"layout.xml"});
}

// A relative project directory used to be taken from wherever the designer
// was started, and listed so: the project was lost at a start from elsewhere.
TEST_F(ProjectDialogsTest, ARelativeProjectDirectoryWasTakenFromWhereTheDesignerStarted) {
    // A folder "rel" exists in both places, so a creation from the wrong base would succeed too
    // and show in the checks below instead of ending in a refusal.
    fs::create_directories(InstallDir() / "rel");
    fs::create_directories(InstallDir() / "elsewhere" / "rel");
    StartDesigner();
    const fs::path started = fs::current_path();
    // Changed after the start, so that the current directory differs from the installation folder
    // when the relative path is resolved.
    fs::current_path(InstallDir() / "elsewhere");
    DialogDriver dialogs;
    dialogs.Then([](HWINDOW d) {
        TypeInto(d, L"项目目录:", L"rel");
        Press(d, L"确定");
    });
    ChooseMainMenu(MENU_NEW_PROJECT);
    // The current directory belongs to the whole process. It is put back before the checks, so a
    // failed ASSERT cannot leave it changed for later tests.
    fs::current_path(started);
    const fs::path projectFile = InstallDir() / "rel" / "MyProject" / "MyProject.qlproj";
    EXPECT_TRUE(fs::exists(projectFile));
    EXPECT_FALSE(fs::exists(InstallDir() / "elsewhere" / "rel" / "MyProject"));
    ASSERT_NE(Data_GetActiveProject(), nullptr);
    // The project holds the full path, which no longer depends on the current directory.
    EXPECT_EQ(Data_GetActiveProject()->file, W(projectFile));
}

// A relative folder in the wizard used to be taken from wherever the designer
// was started, while the project file read it against the project's folder:
// the file written was not the file listed.
TEST_F(ProjectDialogsTest, WizardFolderTypedRelativeWroteTheFileWhereTheDesignerStarted) {
    StartDesigner();
    const fs::path folder = NewDefaultProject();
    // As with "rel" above, "ui" exists under both candidates. The base here is the project's
    // folder, not the installation folder used for a new project.
    fs::create_directories(folder / "ui");
    fs::create_directories(InstallDir() / "elsewhere" / "ui");
    const fs::path started = fs::current_path();
    fs::current_path(InstallDir() / "elsewhere");
    DialogDriver dialogs;
    dialogs.Then([](HWINDOW d) {
        Press(d, L"下一步");
        TypeInto(d, L"文件名:", L"dialog");
        TypeInto(d, L"位置:", L"ui");
        Press(d, L"确定");
    });
    ClickToolButton(L"新建");
    fs::current_path(started);
    EXPECT_TRUE(fs::exists(folder / "ui" / "dialog.xml"));
    EXPECT_FALSE(fs::exists(InstallDir() / "elsewhere" / "ui" / "dialog.xml"));
    auto* made = static_cast<LayoutData*>(
        QTree_GetItemData(Tree(), QTest_FindTreeItem(Tree(), L"dialog.xml")));
    ASSERT_NE(made, nullptr);
    // The record must name the file that was written, since this is the path used when the layout
    // is opened from the tree.
    EXPECT_EQ(made->file, W(folder / "ui" / "dialog.xml"));
}

// A tool for a person, not a check: QUILLO_SCREENSHOT_DIR names a folder for
// a picture of each dialog.
TEST_F(ProjectDialogsTest, ScreenshotsOfTheDialogs) {
    const char* target = std::getenv("QUILLO_SCREENSHOT_DIR");
    if (!target) {
        GTEST_SKIP() << "set QUILLO_SCREENSHOT_DIR to a folder to take the pictures";
    }
    StartDesigner();
    // The inner function copies the folder and the name, because it runs after grab has returned.
    const auto grab = [target](const char* name) {
        return [=](HWINDOW d) {
            EXPECT_TRUE(QTest_GrabWindow(d, W(fs::path(target) / name)));
            Press(d, L"取消");
        };
    };
    DialogDriver dialogs;
    // The first two dialogs are cancelled after their picture. The third is confirmed, because the
    // dialogs below need an open project with its files.
    dialogs.Then(grab("new_project.png")).Then(grab("import_project.png")).Then([&](HWINDOW d) {
        Press(d, L"确定");
    });
    ChooseMainMenu(MENU_NEW_PROJECT);
    ChooseMainMenu(MENU_IMPORT_PROJECT);
    ChooseMainMenu(MENU_NEW_PROJECT);
    dialogs.Then(grab("add_file.png"))
        .Then([&](HWINDOW d) {
            QTest_GrabWindow(d, W(fs::path(target) / "new_file_1.png"));
            // This kind is a page, so the second step also shows the field for the page kind.
            QTest_ChooseComboItem(Field(d, L"请选择布局文件类型!"), 3);
            Press(d, L"下一步");
            // Called directly instead of queued, since the wizard is the same dialog and is still
            // open.
            grab("new_file_2.png")(d);
        })
        .Then(grab("layout_properties.png"))
        .Then(grab("style_properties.png"))
        .Then(grab("rename_style.png"))
        .Then(grab("project_properties.png"));
    // The order of these calls has to match the order of the handlers above, or the pictures would
    // get the wrong names.
    ChooseMainMenu(MENU_ADD_FILE);
    ChooseMainMenu(MENU_NEW_FILE);
    ChooseFileMenu(L"layout.xml", FILE_CMD_LAYOUT_PROPERTIES);
    ChooseFileMenu(L"style.css", FILE_CMD_STYLE_PROPERTIES);
    ChooseFileMenu(L"style.css", FILE_CMD_RENAME_STYLE);
    ChooseFileMenu(L"MyProject", FILE_CMD_PROJECT_PROPERTIES);
}

// The front door as a new user walks through it, from an empty TevaroData.
TEST_F(ProjectDialogsTest, NewUserCreatesAProjectAddsFilesLinksThemRenamesAStyleAndRestarts) {
    StartDesigner();
    const fs::path folder = NewDefaultProject();
    DoubleClickFile(L"layout.xml");
    ASSERT_NE(Data_GetOpenLayout(), nullptr);

    // The wizard: a modal window, a "tree" page and a resource file.
    DialogDriver dialogs;
    // The kinds are combo indexes. Only a page has the field for the page kind, so the default of
    // -1 leaves it alone for the others.
    const auto wizard = [](int kind, const wchar_t* name, int pageKind = -1) {
        return [=](HWINDOW d) {
            QTest_ChooseComboItem(Field(d, L"请选择布局文件类型!"), kind);
            Press(d, L"下一步");
            if (pageKind >= 0) {
                QTest_ChooseComboItem(Field(d, L"布局页类型:"), pageKind);
            }
            TypeInto(d, L"文件名:", name);
            Press(d, L"确定");
        };
    };
    // Three handlers for the three presses below, each used by one wizard.
    dialogs.Then(wizard(1, L"dialog")).Then(wizard(3, L"treepage", 4)).Then(wizard(5, L"images"));
    for (int i = 0; i < 3; ++i) {
        ClickToolButton(L"新建");
    }
    EXPECT_NE(ReadGbFile(W(folder / "dialog.xml")).find("<modalWindow left=\"0\""),
              std::string::npos);
    EXPECT_NE(ReadGbFile(W(folder / "treepage.xml"))
                  .find("<page>\n    <tree eleType=\"tree\" left=\"0\" top=\"0\" width=\"300\" "
                        "height=\"200\" />\n</page>"),
              std::string::npos);

    // Two style files added: one from outside the project, one from inside.
    const fs::path outer = InstallDir() / "shared" / "outer.css";
    WriteGbFile(W(outer), kStyleSkeleton);
    WriteGbFile(W(folder / "inner.css"), kStyleSkeleton);
    for (const fs::path& path : {outer, folder / "inner.css"}) {
        // Captures the path by value, so the handler does not depend on the loop variable.
        dialogs.Then([path](HWINDOW d) {
            TypeInto(d, L"文件位置:", W(path));
            Press(d, L"确定");
        });
        ClickToolButton(L"添加");
    }
    EXPECT_EQ(FolderFiles(L"布局文件"),
              (std::vector<std::wstring>{L"layout.xml", L"dialog.xml", L"treepage.xml"}));
    EXPECT_EQ(FolderFiles(L"样式文件"),
              (std::vector<std::wstring>{L"style.css", L"outer.css", L"inner.css"}));
    std::string project = ReadGbFile(W(folder / "MyProject.qlproj"));
    // Three forms side by side: the bare name from the project's creation, a full path for the
    // outside file, and ".\" for those made or added inside.
    for (const std::string& param :
         {std::string("\"layout.xml\""), std::string("\".\\dialog.xml\""),
          std::string("\".\\treepage.xml\""), "\"" + outer.string() + "\"",
          std::string("\".\\inner.css\""), std::string("\".\\images.res\"")}) {
        EXPECT_NE(project.find("<param path=" + param + " />"), std::string::npos) << param;
    }

    // The layout's properties add the outside style file and the new resource file.
    std::vector<std::vector<std::wstring>> rowsBefore;
    std::vector<std::wstring> offered;
    // The pickers open from within the first handler: each press of 添加文件 runs the next handler to
    // its end before it returns. The properties dialog is therefore handled first but finished
    // last.
    dialogs
        .Then([&](HWINDOW d) {
            rowsBefore = ListRows(d, 2);
            Press(d, L"添加文件");
            Press(d, L"添加文件");
            Press(d, L"确定");
        })
        .Then([&](HWINDOW picker) {
            // Read in the first picker, before any choice, so it shows what is on offer at the
            // start.
            HELE list = QTest_FindEleOfType(picker, QOBJ_LISTBOX);
            for (int row = 0; row < QListBox_GetCount(list); ++row) {
                offered.push_back(QListBox_GetItemText(list, row));
            }
            ChooseListBoxRow(picker, L"outer.css");
            Press(picker, L"确定");
        })
        .Then([](HWINDOW picker) {
            ChooseListBoxRow(picker, L"images.res");
            Press(picker, L"确定");
        });
    ChooseFileMenu(L"layout.xml", FILE_CMD_LAYOUT_PROPERTIES);
    EXPECT_EQ(rowsBefore, (std::vector<std::vector<std::wstring>>{{L"style.css", L"样式"},
                                                                  {L"resource.res", L"资源"}}));
    // The picker leaves out the files listed already.
    EXPECT_EQ(offered, (std::vector<std::wstring>{L"outer.css", L"inner.css", L"images.res"}));
    // Styles come before resources, whatever the order of adding. The outside file is written
    // relative to the layout here, though the project file lists it by its full path.
    const std::string includes =
        "#include \".\\style.css\"\n#include \"..\\shared\\outer.css\"\n"
        "#include \".\\resource.res\"\n#include \".\\images.res\"\n<?xml";
    EXPECT_EQ(ReadGbFile(W(folder / "layout.xml")).rfind(includes, 0), 0u);

    // Renaming style.css to main renames it everywhere.
    dialogs.Then([](HWINDOW d) {
        EXPECT_EQ(FieldText(d, L"文件名称:"), L"style.css");
        // Typed without an extension; the file becomes "main.css".
        TypeInto(d, L"文件名称:", L"main");
        Press(d, L"确定");
    });
    ChooseFileMenu(L"style.css", FILE_CMD_RENAME_STYLE);
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_FALSE(fs::exists(folder / "style.css"));
    EXPECT_TRUE(fs::exists(folder / "main.css"));
    // The entry was the bare "style.css" before; renaming writes it in the ".\" form.
    EXPECT_NE(ReadGbFile(W(folder / "MyProject.qlproj")).find("<param path=\".\\main.css\" />"),
              std::string::npos);
    const std::string layout = ReadGbFile(W(folder / "layout.xml"));
    // Both places in the layout must follow the rename, the include line and the reference
    // element, and the second style must keep its position.
    EXPECT_EQ(layout.rfind("#include \".\\main.css\"\n#include \"..\\shared\\outer.css\"\n", 0),
              0u);
    EXPECT_NE(layout.find("<style path=\".\\main.css\" />"), std::string::npos);
    EXPECT_EQ(FolderFiles(L"样式文件"),
              (std::vector<std::wstring>{L"main.css", L"outer.css", L"inner.css"}));

    // A restart shows the same project, files and links.
    RestartDesigner();
    EXPECT_EQ(ProjectItems(), std::vector<std::wstring>{L"MyProject"});
    EXPECT_EQ(FolderFiles(L"布局文件"),
              (std::vector<std::wstring>{L"layout.xml", L"dialog.xml", L"treepage.xml"}));
    EXPECT_EQ(FolderFiles(L"样式文件"),
              (std::vector<std::wstring>{L"main.css", L"outer.css", L"inner.css"}));
    EXPECT_EQ(FolderFiles(L"资源文件"),
              (std::vector<std::wstring>{L"resource.res", L"images.res"}));
    // Looked up again, because this is the designer after the restart and the links must come from
    // the files on disk.
    auto* reopened = static_cast<LayoutData*>(
        QTree_GetItemData(Tree(), QTest_FindTreeItem(Tree(), L"layout.xml")));
    std::vector<std::wstring> links;
    for (const StyleData* style : reopened->refStyles) {
        links.push_back(style->fileName);
    }
    for (const ResData* res : reopened->refRes) {
        links.push_back(res->fileName);
    }
    EXPECT_EQ(links, (std::vector<std::wstring>{L"main.css", L"outer.css", L"resource.res",
                                                L"images.res"}));
    // Titles are in order of opening, so the two pickers follow the properties dialog that opened
    // them. The first dialog, 新建项目, is absent because NewDefaultProject has its own driver.
    EXPECT_EQ(dialogs.Titles(),
              (std::vector<std::wstring>{L"新建文件", L"新建文件", L"新建文件", L"添加文件",
                                         L"添加文件", L"布局文件 - 属性", L"选择文件", L"选择文件",
                                         L"样式文件重命名"}));
    EXPECT_TRUE(MessageTexts().empty());
    EXPECT_EQ(QTest_UnendedModalCount(), 0);
}

}  // namespace

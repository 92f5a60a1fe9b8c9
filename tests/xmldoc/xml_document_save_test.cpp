/*
 * Saves documents over existing files and checks what the disk holds afterwards: the old bytes
 * after a failure, the new ones with the old mode, owner and link after a success. Failures are
 * provoked through the system itself, with folder modes, a file size limit and child processes. A
 * forked child reports back only through its exit status, so the parent judges by that and by the
 * files.
 */
#include "xmldoc/xml_document.h"

#include "tests/xmldoc/temp_folder.h"
#include "xmldoc/text.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace {

const std::string kOldFile = "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\r\n<old />\r\n";

// A document larger than any buffer on the way to the disk.
void FillLarge(XmlDocument* doc) {
    doc->NewDeclaration();
    tinyxml2::XMLElement* root = doc->Doc().NewElement("window");
    doc->Doc().InsertEndChild(root);
    // Each button takes more than 20 bytes, so the text is over 100,000 bytes, far past the 4096
    // byte limit that some tests set.
    for (int i = 0; i < 5000; ++i) {
        root->InsertNewChildElement("button")->SetAttribute("value", "\xE4\xB8\xAD text");
    }
}

// Runs `save` as an unprivileged user when the tests run as root, so that
// folder permissions apply. Returns the save's result.
bool SaveAsUser(const std::function<bool()>& save) {
    // Root is not held back by folder permissions, so only then is a child with another user id
    // needed.
    if (geteuid() != 0) {
        return save();
    }
    const pid_t child = fork();
    if (child == 0) {
        // The group has to change first: once the user id is given up, the process may no longer
        // change its group.
        if (setgid(65534) != 0 || setuid(65534) != 0) {
            _exit(2);
        }
        // _exit skips the exit handlers and buffered output copied from the parent, which would
        // otherwise run or appear twice. Status 0 means saved, 1 not saved, and 2 is kept for a
        // failed change of user.
        _exit(save() ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 2) << "could not drop privileges";
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(XmlDocumentSave, FailedSavesLeaveTheOldFileAndNoTemporaryFile) {
    struct Case {
        const char* name;
        const wchar_t* reason;  // when the save runs in this process
        std::function<bool(TempFolder&, XmlDocument&, FileError*)> save;
    };
    const Case cases[] = {
        {"folder is a regular file", L"路径中有一段不是文件夹",
         [](TempFolder& folder, XmlDocument& doc, FileError* error) {
             // a.xml is a regular file here, so the path runs through something that is not a
             // folder.
             return doc.SaveFile(folder.WideFile("a.xml/b.xml"), error);
         }},
        {"target is a folder", L"同名的文件夹已存在",
         [](TempFolder& folder, XmlDocument& doc, FileError* error) {
             mkdir(folder.File("dir.xml").c_str(), 0755);
             return doc.SaveFile(folder.WideFile("dir.xml"), error);
         }},
        {"read-only folder", L"",
         [](TempFolder& folder, XmlDocument& doc, FileError*) {
             chmod(folder.Path().c_str(), 0555);
             return SaveAsUser([&] { return doc.SaveFile(folder.WideFile("a.xml")); });
         }},
        {"disk full (file size limit)", L"文件太大",
         [](TempFolder& folder, XmlDocument& doc, FileError* error) {
             // Writes past the limit come back short, then fail, as on a full disk.
             rlimit old{};
             getrlimit(RLIMIT_FSIZE, &old);
             rlimit small = old;
             // Only the soft limit is lowered, so the process can raise it again afterwards.
             small.rlim_cur = 4096;
             // By default this signal ends the process at the first write past the limit. Ignored,
             // it lets the write fail with an error that the save can report. It has to be ignored
             // before the limit is set.
             const auto previous = std::signal(SIGXFSZ, SIG_IGN);
             setrlimit(RLIMIT_FSIZE, &small);
             const bool saved = doc.SaveFile(folder.WideFile("a.xml"), error);
             // Undone in reverse order, so the limit is never in force while the signal could end
             // the test run.
             setrlimit(RLIMIT_FSIZE, &old);
             std::signal(SIGXFSZ, previous);
             return saved;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, since the cases leave folders and changed modes behind.
        TempFolder folder;
        WriteBytes(folder.File("a.xml"), kOldFile);
        XmlDocument doc;
        FillLarge(&doc);
        // Kept for the last check: a failed save must not alter the document in memory either.
        const std::string printed = doc.Print();
        FileError error;
        EXPECT_FALSE(c.save(folder, doc, &error));
        EXPECT_EQ(error.reason, c.reason);
        chmod(folder.Path().c_str(), 0700);
        EXPECT_EQ(ReadBytes(folder.File("a.xml")), kOldFile);
        const std::vector<std::string> left = folder.Entries();
        // Counts only names with a leading dot, because the case with a folder as target leaves
        // dir.xml behind and a full comparison would differ between cases.
        EXPECT_EQ(std::count_if(left.begin(), left.end(),
                                [](const std::string& name) { return name[0] == '.'; }),
                  0);
        EXPECT_EQ(doc.Print(), printed);
    }
}

TEST(XmlDocumentSave, ErrorSaysWhy) {
    TempFolder folder;
    WriteBytes(folder.File("a.xml"), kOldFile);
    XmlDocument doc;
    doc.NewDeclaration();
    FileError error;
    EXPECT_FALSE(doc.SaveFile(folder.WideFile("a.xml/b.xml"), &error));
    EXPECT_EQ(FileError_Message(L"保存布局文件失败", error),
              L"保存布局文件失败\n路径中有一段不是文件夹: " + folder.WideFile("a.xml/b.xml"));

    doc.Doc().Clear();
    doc.Doc().InsertEndChild(doc.Doc().NewDeclaration("xml version=\"1.0\" encoding=\"big5\""));
    // The same `error` is used again, so the reason from the first failure has to be overwritten.
    EXPECT_FALSE(doc.SaveFile(folder.WideFile("a.xml"), &error));
    EXPECT_EQ(error.reason, L"无法以编码\"big5\"保存");
    EXPECT_EQ(ReadBytes(folder.File("a.xml")), kOldFile);
}

TEST(XmlDocumentSave, ReplacedFileKeepsItsPermissions) {
    TempFolder folder;
    WriteBytes(folder.File("a.xml"), kOldFile);
    chmod(folder.File("a.xml").c_str(), 0640);
    XmlDocument doc;
    doc.NewDeclaration();
    ASSERT_TRUE(doc.SaveFile(folder.WideFile("a.xml")));
    struct stat info {};
    ASSERT_EQ(stat(folder.File("a.xml").c_str(), &info), 0);
    // The mask drops the file type bits and keeps the permission bits.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"a.xml"});
}

// A file of mode 0444, for any user; for an ordinary user also one owned by
// another user in a folder the user may write, which the rename replaced.
TEST(XmlDocumentSave, FileTheUserMayNotWriteIsRefusedNotReplaced) {
    TempFolder folder;
    // Anyone may create and rename files in this folder, so only the file's own permissions can
    // stop the save.
    chmod(folder.Path().c_str(), 0777);
    WriteBytes(folder.File("a.xml"), kOldFile);
    XmlDocument doc;
    doc.NewDeclaration();
    // Makes the new text differ from the old file, so a replacement would show.
    doc.Doc().InsertEndChild(doc.Doc().NewElement("new"));
    // Root could still open such a file for writing, so the refusal has to follow from the mode
    // and not from a failed open.
    chmod(folder.File("a.xml").c_str(), 0444);
    FileError error;
    EXPECT_FALSE(doc.SaveFile(folder.WideFile("a.xml"), &error));
    EXPECT_EQ(FileError_Message(L"保存布局文件失败", error),
              L"保存布局文件失败\n权限不够: " + folder.WideFile("a.xml"));
    chmod(folder.File("a.xml").c_str(), 0644);
    // When the tests run as root, the file belongs to root with mode 0644, so the other user may
    // read it but not write it.
    EXPECT_FALSE(SaveAsUser([&] { return doc.SaveFile(folder.WideFile("a.xml")); }));
    EXPECT_EQ(ReadBytes(folder.File("a.xml")), kOldFile);
    struct stat info {};
    ASSERT_EQ(stat(folder.File("a.xml").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, geteuid());
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"a.xml"});
}

// The renamed temporary file belonged to whoever saved.
TEST(XmlDocumentSave, ReplacedFileKeepsItsOwnerAndGroup) {
    if (geteuid() != 0) {
        GTEST_SKIP() << "giving a file to another user needs root";
    }
    TempFolder folder;
    WriteBytes(folder.File("a.xml"), kOldFile);
    ASSERT_EQ(chown(folder.File("a.xml").c_str(), 65534, 65534), 0);
    chmod(folder.File("a.xml").c_str(), 0640);
    XmlDocument doc;
    doc.NewDeclaration();
    ASSERT_TRUE(doc.SaveFile(folder.WideFile("a.xml")));
    struct stat info {};
    ASSERT_EQ(stat(folder.File("a.xml").c_str(), &info), 0);
    EXPECT_EQ(info.st_uid, 65534u);
    EXPECT_EQ(info.st_gid, 65534u);
    EXPECT_EQ(info.st_mode & 07777, 0640u);
    // Shows that the save really wrote; owner and mode would also match on an untouched file.
    EXPECT_NE(ReadBytes(folder.File("a.xml")), kOldFile);
}

// A folder that takes no new file failed every save, though the file itself
// could be written.
TEST(XmlDocumentSave, WritableFileInAFolderWithoutRoomForATemporaryIsWrittenInPlace) {
    TempFolder folder;
    // Twice the old text makes the file longer than the new one, so any bytes left over from it
    // would show in the comparison below.
    WriteBytes(folder.File("a.xml"), kOldFile + kOldFile);
    chmod(folder.File("a.xml").c_str(), 0666);
    // Without write permission on the folder no entry can be added or renamed, while mode 0666
    // still lets any user write the file.
    chmod(folder.Path().c_str(), 0555);
    XmlDocument doc;
    doc.NewDeclaration();
    const bool saved = SaveAsUser([&] { return doc.SaveFile(folder.WideFile("a.xml")); });
    chmod(folder.Path().c_str(), 0700);
    EXPECT_TRUE(saved);
    EXPECT_EQ(ReadBytes(folder.File("a.xml")), "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\r\n");
    EXPECT_EQ(folder.Entries(), std::vector<std::string>{"a.xml"});
}

// The temporary name was the file's name and 8 more bytes.
TEST(XmlDocumentSave, NamesUpTo255BytesCanBeSaved) {
    TempFolder folder;
    // With 8 bytes added, 248 becomes 256, the first length past the limit of 255; 255 is the
    // longest name itself.
    for (const size_t length : {248u, 255u}) {
        const std::string name = std::string(length - 4, 'n') + ".xml";
        XmlDocument doc;
        doc.NewDeclaration();
        FileError error;
        EXPECT_TRUE(doc.SaveFile(folder.WideFile(name), &error)) << Text_ToUtf8(error.reason);
        // The first save creates the file, the second replaces it, and both have to cope with the
        // long name.
        EXPECT_TRUE(doc.SaveFile(folder.WideFile(name), &error)) << Text_ToUtf8(error.reason);
    }
    EXPECT_EQ(folder.Entries().size(), 2u);
}

// A save killed midway left its temporary file for good.
TEST(XmlDocumentSave, TemporaryFileOfAKilledSaveGoesWithTheNextSave) {
    TempFolder folder;
    WriteBytes(folder.File("a.xml"), kOldFile);
    // Looks much like a temporary name for a.xml, but it must survive the cleaning.
    WriteBytes(folder.File(".a.xml.keep"), "not ours");
    XmlDocument doc;
    FillLarge(&doc);
    const pid_t child = fork();
    if (child == 0) {
        // Killed by the signal of its first write past the limit.
        rlimit small{4096, 4096};
        // The default action is wanted here, in contrast to the size limit case above: the signal
        // has to kill the child in the middle of its save.
        std::signal(SIGXFSZ, SIG_DFL);
        setrlimit(RLIMIT_FSIZE, &small);
        doc.SaveFile(folder.WideFile("a.xml"));
        // Reached only if the signal did not strike; the parent then sees a normal exit and stops
        // at its assertion.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
    EXPECT_EQ(ReadBytes(folder.File("a.xml")), kOldFile);
    // The old file, the .keep file and the temporary file that the killed child left.
    ASSERT_EQ(folder.Entries().size(), 3u);

    // Saves under another name, so the leftover of a.xml has to be removed by a save of any file
    // in the folder.
    ASSERT_TRUE(doc.SaveFile(folder.WideFile("b.xml")));
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{".a.xml.keep", "a.xml", "b.xml"}));
}

}  // namespace

// A file reached through a symbolic link (a style file shared between
// projects) is replaced where it lies; the link keeps leading to it.
TEST(XmlDocumentSave, SavingThroughALinkReplacesTheFileItLeadsTo) {
    TempFolder folder;
    mkdir(folder.File("shared").c_str(), 0755);
    WriteBytes(folder.File("shared/a.xml"), kOldFile);
    // The target is relative, so it is resolved from the folder that holds the link.
    ASSERT_EQ(symlink("shared/a.xml", folder.File("link.xml").c_str()), 0);
    XmlDocument doc;
    ASSERT_TRUE(doc.LoadFile(folder.WideFile("link.xml")));
    doc.Doc().RootElement()->SetName("new");
    ASSERT_TRUE(doc.SaveFile(folder.WideFile("link.xml")));
    struct stat link {};
    // lstat looks at the link itself, where stat would follow it and report the file behind it.
    ASSERT_EQ(lstat(folder.File("link.xml").c_str(), &link), 0);
    EXPECT_TRUE(S_ISLNK(link.st_mode));
    const std::string saved = "<?xml version=\"1.0\" encoding=\"gb2312\" ?>\r\n<new />\r\n";
    EXPECT_EQ(ReadBytes(folder.File("shared/a.xml")), saved);
    EXPECT_EQ(folder.Entries(), (std::vector<std::string>{"link.xml", "shared"}));
}

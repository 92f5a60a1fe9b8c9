/*
 * Checks the path functions on fixed strings and, for the lookup that ignores case, on a real
 * temporary directory. Path_Resolve turns a reference from a project file into a full path, and
 * Path_Relate goes the other way; one test runs them in a circle to show that they agree. Windows
 * and Unix forms are mixed on purpose, since a project may name either kind whatever system it is
 * read on.
 */
#include "project/path_util.h"

#include "tests/project/test_files.h"
#include "xmldoc/text.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Shared by two tests: `path` is a reference to resolve in the first and a full path to express
// from `dir` in the second.
struct PathCase {
    const wchar_t* dir;
    const wchar_t* path;
    const wchar_t* expected;
};

TEST(PathResolve, FoldsRelativePathsAndKeepsAbsoluteOnes) {
    // The result takes the separator of `dir`: from /home/u/proj, "..\shared\b.css" drops "proj"
    // and gives /home/u/shared/b.css. Drive and server paths come back unchanged, and steps above
    // the root are ignored, so two of them from "/" still give /a.xml.
    const PathCase cases[] = {
        {L"D:\\p", L".\\a.xml", L"D:\\p\\a.xml"},
        {L"D:\\p", L"..\\x\\a.xml", L"D:\\x\\a.xml"},
        {L"/home/u/proj", L".\\a.xml", L"/home/u/proj/a.xml"},
        {L"/home/u/proj", L"..\\shared\\b.css", L"/home/u/shared/b.css"},
        {L"/home/u/proj", L"E:\\res\\c.res", L"E:\\res\\c.res"},
        {L"/home/u/proj", L"\\\\server\\share\\c.res", L"\\\\server\\share\\c.res"},
        {L"/home/u/proj", L"layout.xml", L"/home/u/proj/layout.xml"},
        {L"/home/u/proj", L"ui/./sub/../main.xml", L"/home/u/proj/ui/main.xml"},
        {L"/home/u/proj", L"/opt/x/../y.xml", L"/opt/y.xml"},
        {L"/", L"..\\..\\a.xml", L"/a.xml"},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(Path_Resolve(c.dir, c.path), c.expected) << c.dir << L" + " << c.path;
    }
}

TEST(PathRelate, WritesBackslashPathsFromTheDirectory) {
    // One step up is written for each component of `dir` outside the common part. From
    // /home/u/proj/deep to /home/x.css only "home" is shared, so "u", "proj" and "deep" need
    // three.
    const PathCase cases[] = {
        {L"/home/u/proj", L"/home/u/proj/a.xml", L".\\a.xml"},
        {L"/home/u/proj", L"/home/u/proj/ui/main.xml", L".\\ui\\main.xml"},
        {L"/home/u/proj", L"/home/u/shared/a.res", L"..\\shared\\a.res"},
        {L"/home/u/proj/deep", L"/home/x.css", L"..\\..\\..\\x.css"},
        {L"/home/u/Proj", L"/home/U/proj/a.xml", L".\\a.xml"},  // components ignore case
        {L"D:\\p", L"d:\\p\\ui\\a.xml", L".\\ui\\a.xml"},
        {L"D:\\p", L"E:\\res\\c.res", L""},  // another drive: no result
        {L"/home/u/proj", L"E:\\res\\c.res", L""},
    };
    for (const PathCase& c : cases) {
        EXPECT_EQ(Path_Relate(c.dir, c.path), c.expected) << c.dir << L" -> " << c.path;
    }
}

TEST(PathRelate, ResolvesBackToTheSameFile) {
    const wchar_t* dir = L"/home/u/proj";
    for (const wchar_t* file : {L"/home/u/proj/a.xml", L"/home/u/proj/ui/x/main.xml",
                                L"/home/u/shared/b.css", L"/etc/c.res"}) {
        EXPECT_EQ(Path_Resolve(dir, Path_Relate(dir, file)), file);
    }
}

TEST(PathParts, FileNameAndDirectoryTakeEitherSeparator) {
    EXPECT_EQ(Path_FileName(L"/a/b/main.xml"), L"main.xml");
    EXPECT_EQ(Path_FileName(L"..\\shared\\b.css"), L"b.css");
    EXPECT_EQ(Path_FileName(L"plain.res"), L"plain.res");
    EXPECT_EQ(Path_Directory(L"/a/b/p.qlproj"), L"/a/b");
    EXPECT_EQ(Path_Directory(L"D:\\ui\\p.qlproj"), L"D:\\ui");
    // For a file in the root the slash is kept, which tells it apart from a bare name, whose
    // directory is empty.
    EXPECT_EQ(Path_Directory(L"/p.qlproj"), L"/");
    EXPECT_EQ(Path_Directory(L"p.qlproj"), L"");
}

TEST(PathLocate, MatchesEachComponentWithoutRegardToCase) {
    TempDir dir;
    // The names on disk mix upper and lower case, so a result spelled like the request would not
    // equal `exact`.
    WriteGbFile(dir.File("Image_UI/Sub/Project.PNG"), "x");
    std::wstring exact = dir.File("Image_UI/Sub/Project.PNG");
    EXPECT_EQ(Path_Locate(dir.File("image_ui/sub/project.png")), exact);
    EXPECT_EQ(Path_ResolveFile(dir.Path(), L".\\IMAGE_ui\\sub\\project.png"), exact);
    EXPECT_EQ(Path_Locate(exact), exact);
    // Nothing to match: the path stays as named.
    EXPECT_EQ(Path_Locate(dir.File("image_ui/missing.png")), dir.File("image_ui/missing.png"));
}

TEST(PathUtil, ExtensionRulesOfTheNewProjectAndTheWizard) {
    struct Case {
        const wchar_t* name;
        const wchar_t* extension;
        const wchar_t* withExact;  // new project: the extension exactly
        const wchar_t* added;      // wizard and rename: only when there is none
    };
    // "main.XML" shows the difference: it is not exactly ".xml", so the first rule appends and
    // gives "main.XML.xml", while the second sees an extension and leaves the name alone. The dot
    // in "dir.v1" belongs to a folder and does not count.
    const Case cases[] = {
        {L"main.xml", L".xml", L"main.xml", L"main.xml"},
        {L"main.XML", L".xml", L"main.XML.xml", L"main.XML"},
        {L"dialog.v2", L".xml", L"dialog.v2.xml", L"dialog.v2"},
        {L"a.Xml", L".xml", L"a.Xml.xml", L"a.Xml"},
        {L"readme", L".css", L"readme.css", L"readme.css"},
        {L"dir.v1/readme", L".res", L"dir.v1/readme.res", L"dir.v1/readme.res"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Path_WithExtension(c.name, c.extension), c.withExact);
        EXPECT_EQ(Path_AddExtension(c.name, c.extension), c.added);
    }
    EXPECT_EQ(Path_Extension(L"readme.txt"), L".txt");
    EXPECT_EQ(Path_Extension(L"E:\\a.b\\file"), L"");
}

}  // namespace

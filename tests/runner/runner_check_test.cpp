/*
 * Checks what the runner's --check mode reports for layouts, styles and resource files, and which
 * code it returns. Each test writes its files into a temporary folder, passes their paths joined
 * by bars to Run, and compares the return code and the text left in `out`. Most expected texts are
 * exact, so the wording, the order of the reports and the line numbers all count; the numbers
 * depend on the lines that WindowLayout, StyleFile and ResourceFile put before the entries. The
 * last test starts the installed program through the shell instead.
 */
#include "tests/runner/runner_fixture.h"
#include "xmldoc/text.h"

#include <sys/wait.h>
#include <cstdlib>
#include <filesystem>

namespace {

using RunnerCheck = RunnerTest;

TEST_F(RunnerCheck, SilentAndZeroOnASoundLayout) {
    // Nothing here may be reported: the second static lies wholly on top of the first, and both
    // share the ID named by @ID_NO. The box ends at 200 by 110, inside the window's client area.
    const std::wstring layout = Write("main.xml", WindowLayout(R"(
<button id="ok" left="10" top="10" width="80" height="25" value="确定" />
<element id="box" left="100" top="10" width="100" height="100">
    <static id="@ID_NO" left="0" top="0" width="100" height="100" />
    <static id="@ID_NO" left="10" top="10" width="20" height="20" />
</element>
)"));
    EXPECT_EQ(Run({L"--check", layout + L"|"}), RUNNER_OK);
    EXPECT_EQ(out, "");
}

// Each layout of the sample project with the files its header includes,
// as the designer's preview passes them.
TEST_F(RunnerCheck, SilentOnTheSampleProject) {
    const std::wstring gallery = Text_FromUtf8(QUILLO_SOURCE_DIR "/examples/gallery/");
    for (const std::wstring& argument :
         {gallery + L"main.xml|" + gallery + L"gallery.css|" + gallery + L"gallery.res|",
          gallery + L"page.xml|"}) {
        EXPECT_EQ(Run({L"--check", argument}), RUNNER_OK) << out;
        EXPECT_EQ(out, "");
    }
}

// A resource file named without a folder has its pictures beside it in the
// folder the runner started in, not in the installation folder.
TEST_F(RunnerCheck, BareResourceFileNameFoundNoPictureBesideIt) {
    Write("main.xml",
          WindowLayout(R"(<button id="ok" left="10" top="10" width="80" height="25" />)"));
    Write("r.res", ResourceFile(R"(<image name="logo" value="logo.png" />)"));
    WriteRaw("logo.png", NineGridPng());
    // The current folder belongs to the whole process, so it is put back below for the tests that
    // follow. The check in between is an EXPECT, because an ASSERT would leave the test before
    // that.
    std::error_code error;
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path(Text_ToUtf8(dir.Path()));
    EXPECT_EQ(Run({L"--check", L"main.xml|r.res|"}), RUNNER_OK) << out;
    std::filesystem::current_path(before, error);
}

TEST_F(RunnerCheck, FindsEachLayoutFaultAtItsLine) {
    // Line 1 is the include header; the document's lines follow it.
    const std::wstring layout = Write(
        "main.xml", "#include \".\\\\s.css\"\n" +
                        WindowLayout(R"(<button id="ok" left="10" top="10" width="80" height="25" />
<edit id="ok" left="10" top="40" width="80" height="20" />
<element id="box" left="100" top="10" width="100" height="100">
    <button id="inner" left="50" top="50" width="60" height="20" />
</element>
<check id="c" left="1O" top="10" width="x" height="20" />
<element id="far" left="-5" top="150" width="10" height="10" />
)"));
    EXPECT_EQ(Run({L"--check", layout + L"|"}), RUNNER_PROBLEMS);
    const std::string f = Text_ToUtf8(layout);
    // The inner button starts at 50 and is 60 wide, so it ends at 110 in a parent 100 wide. The
    // left of `check` holds a letter O, and its two bad numbers give two reports. `far` ends at
    // 160 of 164 downwards, so only its left of -5 puts it outside.
    EXPECT_EQ(out, f + ":7: ID \"ok\" is already used by the element at line 6\n" + f +
                       ":9: button \"inner\" at (50, 50, 60 x 20) lies outside its parent's "
                       "client area (0, 0, 100 x 100)\n" +
                       f + ":11: left \"1O\" of check is not a number\n" + f +
                       ":11: width \"x\" of check is not a number\n" + f +
                       ":12: element \"far\" at (-5, 150, 10 x 10) lies outside its parent's "
                       "client area (0, 0, 284 x 164)\n");
}

TEST_F(RunnerCheck, UnreadableLayoutIsOneProblemNamingFileAndLine) {
    const std::wstring unknown = Write("unknown.xml", WindowLayout("<gizmo id=\"g\" />\n"));
    EXPECT_EQ(Run({L"--check", unknown + L"|"}), RUNNER_PROBLEMS);
    const std::string f = Text_ToUtf8(unknown);
    EXPECT_EQ(out, f + ":5: unknown element \"gizmo\"\n");

    const std::wstring missing = dir.File("missing.xml");
    EXPECT_EQ(Run({L"--check", missing + L"|"}), RUNNER_PROBLEMS);
    // Only the file name and the start of the message are checked, since the rest may name a cause
    // that differs. Run replaces `out` each time, so nothing of the first report is left in it.
    EXPECT_NE(out.find("missing.xml: Cannot open"), std::string::npos) << out;
}

}  // namespace

namespace {

TEST_F(RunnerCheck, FindsEachStyleAndResourceFaultAtItsLine) {
    const std::wstring layout = Write(
        "main.xml",
        WindowLayout(
            R"(<button id="b" left="10" top="10" width="80" height="25" styleClass="missingClass" />
<button id="c" left="10" top="40" width="80" height="25" styleClass="used" value="@noString" />
<picture id="@noId" left="100" top="10" width="80" height="80" />
)"));
    const std::wstring css =
        Write("s.css", StyleFile(R"(<button type="class" name="used" bkColor="#12345G" width="1" />
<button type="class" name="unused" textColor="@noColour" />
<edit type="id" id="nobody" name="lonely" />
<picture type="all" name="pics" image="missing.png" left="0" top="0" width="w" height="10" />
)"));
    // The archive holds there.png alone, without a password. Thus "member" fails on the picture
    // inside, "noArchive" on the archive itself, and "odd" can be read and fails only on its
    // posy1.
    WriteRaw("a.zip", ZipWith("there.png", QTest_PngBytes(2, 2, [](int, int) { return 0u; }), ""));
    const std::wstring res = Write("r.res", ResourceFile(R"(<color name="bad" value="#GG0000" />
<image name="gone" value="nowhere\gone.png" />
<image name="member" value="a.zip" picFile="absent.png" zoom="stretch" from="zip" />
<image name="noArchive" value="b.zip" picFile="there.png" zoom="no" from="zip" />
<id name="num" value="twelve" />
<image name="odd" value="a.zip" picFile="there.png" posx1="1" posx2="2" posy1="x" posy2="4" zoom="no" from="zip" />
)"));
    EXPECT_EQ(Run({L"--check", layout + L"|" + css + L"|" + res + L"|"}), RUNNER_PROBLEMS);
    const std::string l = Text_ToUtf8(layout) + ":";
    const std::string s = Text_ToUtf8(css) + ":";
    const std::string r = Text_ToUtf8(res) + ":";
    // The reports come file by file, layout, then style, then resources, and by rising line within
    // each file.
    EXPECT_EQ(
        out, l + "5: styleClass \"missingClass\" names no class style of button\n" + l +
                 "6: string resource \"noString\" named by \"@noString\" does not exist\n" + l +
                 "7: ID resource \"noId\" named by \"@noId\" does not exist\n" + s +
                 "4: colour \"#12345G\" is not #RRGGBB\n" + s +
                 "5: colour resource \"noColour\" named by \"@noColour\" does not exist\n" + s +
                 "5: class style \"unused\" (button) is used by no element of \"main.xml\"\n" + s +
                 "6: ID style \"lonely\" (edit) is for the ID \"nobody\", which no element of its "
                 "kind in \"main.xml\" has\n" +
                 s + "7: image file \"missing.png\" does not exist or is no image\n" + s +
                 "7: width \"w\" is not a number\n" + r + "4: colour \"#GG0000\" is not #RRGGBB\n" +
                 r + "5: image \"gone\": the file \"nowhere\\gone.png\" does not exist\n" + r +
                 "6: image \"member\": the picture \"absent.png\" of \"a.zip\" cannot be read "
                 "(not in the archive, no image, or the wrong password)\n" +
                 r + "7: image \"noArchive\": the zip archive \"b.zip\" does not exist\n" + r +
                 "8: ID \"num\" has the value \"twelve\", which is not a number\n" + r +
                 "9: posy1 \"x\" is not a number\n");
}

// The library skips these elements, so a layout naming them gets no picture.
TEST_F(RunnerCheck, ImageTheLibrarySkipsWentUnreportedWithItsMissingArchive) {
    // This layout has no fault and names none of the images, so every report below comes from the
    // resource file.
    const std::wstring layout = Write(
        "main.xml", WindowLayout(R"(<button id="b" left="10" top="10" width="80" height="25" />)"));
    WriteRaw("a.zip", ZipWith("there.png", QTest_PngBytes(2, 2, [](int, int) { return 0u; }), ""));
    const std::wstring res =
        Write("r.res",
              ResourceFile(R"(<image name="noZoom" value="c.zip" picFile="there.png" from="zip" />
<image name="present" value="a.zip" picFile="there.png" from="zip" />
<image name="web" value="x.png" from="web" />
<image name="oddZoom" value="x.png" zoom="tiled" />
<image name="noType" resID="3" zoom="no" from="res" />
)"));
    EXPECT_EQ(Run({L"--check", layout + L"|" + res + L"|"}), RUNNER_PROBLEMS);
    const std::string r = Text_ToUtf8(res) + ":";
    // A skipped image from a zip is still checked for its archive: "noZoom" gets a second report
    // because c.zip does not exist, while "present" gets one, as a.zip does. The x.png of "web"
    // and "oddZoom" does not exist either, but only the skipping is reported.
    EXPECT_EQ(
        out, r + "4: image \"noZoom\" is skipped: from \"zip\" needs a zoom\n" + r +
                 "4: image \"noZoom\": the zip archive \"c.zip\" does not exist\n" + r +
                 "5: image \"present\" is skipped: from \"zip\" needs a zoom\n" + r +
                 "6: image \"web\" is skipped: from \"web\" is none of \"file\", \"res\", "
                 "\"zip\"\n" +
                 r +
                 "7: image \"oddZoom\" is skipped: zoom \"tiled\" is none of \"no\", "
                 "\"stretch\", \"adaptive\", \"jiugongge\"\n" +
                 r + "8: image \"noType\" is skipped: from \"res\" needs both resID and resType\n");
}

}  // namespace

namespace {

// The installed program, started as a team's build starts it.
TEST_F(RunnerCheck, InstalledProgramChecksAndRendersFromItsCommandLine) {
    // The ID "a" is used twice, which is a problem for --check but does not keep --render from
    // drawing the layout.
    const std::wstring layout =
        Write("main.xml", WindowLayout(R"(<button id="a" left="0" top="0" width="10" height="10" />
<button id="a" left="0" top="20" width="10" height="10" />
)"));
    const std::string program = std::string(QUILLO_BIN_DIR) + "/QUILLO_XML.exe";
    // The quotes keep the shell from taking the bar as a pipe.
    const std::string quoted = "\"" + Text_ToUtf8(layout) + "|\"";
    const std::string png = Text_ToUtf8(dir.File("out.png"));
    const std::string quiet = " >/dev/null 2>&1";
    // std::system returns a wait status, from which WEXITSTATUS takes the exit code: 1 for
    // problems found, 0 for success, and 2 further down for an unknown option.
    EXPECT_EQ(WEXITSTATUS(std::system((program + " --check " + quoted + quiet).c_str())), 1);
    EXPECT_EQ(
        WEXITSTATUS(std::system((program + " --render " + png + " " + quoted + quiet).c_str())), 0);
    // A PNG file starts with the byte 0x89 followed by these three letters, hence the start at 1.
    EXPECT_EQ(ReadBytes(dir.File("out.png")).substr(1, 3), "PNG");
    EXPECT_EQ(WEXITSTATUS(std::system((program + " --help" + quiet).c_str())), 0);
    EXPECT_EQ(WEXITSTATUS(std::system((program + " --bogus" + quiet).c_str())), 2);
}

}  // namespace

#include "tests/runner/runner_fixture.h"
#include "xmldoc/text.h"

namespace {

using RunnerCheck = RunnerTest;

TEST_F(RunnerCheck, SilentAndZeroOnASoundLayout) {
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
    EXPECT_NE(out.find("missing.xml: Cannot open"), std::string::npos) << out;
}

}  // namespace

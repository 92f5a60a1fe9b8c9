/*
 * Checks how the runner's command line becomes a mode, a layout and lists of style and resource
 * files. Tables of argument lists go through Runner_ParseArgs, which either fills a RunnerArgs or
 * refuses with a message. The help text is checked for the words a user needs to find in it.
 */
#include "runner/runner_args.h"

#include <gtest/gtest.h>

namespace {

// One command line with the result it must give; the paths are only compared as text, so no such
// files need exist.
struct ArgsCase {
    std::vector<std::wstring> argv;
    RunnerMode mode;
    std::wstring layout;
    std::vector<std::wstring> styles;
    std::vector<std::wstring> resources;
};

TEST(RunnerArgs, DesignerArgumentAndSeparatePathsGiveTheSameFiles) {
    // A bar at the end adds no empty path, an upper-case .CSS still counts as a style, and an
    // option may follow the files.
    const ArgsCase cases[] = {
        {{L"/p/main.xml|/p/a.css|/p/b.CSS|/p/r.res|"},
         RunnerMode::Show,
         L"/p/main.xml",
         {L"/p/a.css", L"/p/b.CSS"},
         {L"/p/r.res"}},
        {{L"/p/main.xml", L"/p/a.css", L"/p/b.CSS", L"/p/r.res"},
         RunnerMode::Show,
         L"/p/main.xml",
         {L"/p/a.css", L"/p/b.CSS"},
         {L"/p/r.res"}},
        {{L"/p/page.xml|"}, RunnerMode::Show, L"/p/page.xml", {}, {}},
        {{L"--render", L"/o/out.png", L"/p/m.xml|/p/s.css|"},
         RunnerMode::Render,
         L"/p/m.xml",
         {L"/p/s.css"},
         {}},
        {{L"/p/m.xml|", L"--check"}, RunnerMode::Check, L"/p/m.xml", {}, {}},
        {{L"--help"}, RunnerMode::Help, L"", {}, {}},
    };
    for (const ArgsCase& c : cases) {
        RunnerArgs args;
        std::wstring error;
        ASSERT_TRUE(Runner_ParseArgs(c.argv, args, error)) << c.argv.front();
        EXPECT_EQ(args.mode, c.mode);
        EXPECT_EQ(args.layout, c.layout);
        EXPECT_EQ(args.styles, c.styles);
        EXPECT_EQ(args.resources, c.resources);
    }
}

TEST(RunnerArgs, UnusableLinesAreRefusedWithAReason) {
    // A line is refused when it names no layout or two of them, when --render lacks its arguments,
    // or when an option is unknown.
    const std::vector<std::vector<std::wstring>> cases = {
        {},
        {L"|"},
        {L"/p/a.css|"},
        {L"--render"},
        {L"--frobnicate", L"/p/m.xml"},
        {L"/p/one.xml|/p/two.xml|"},
    };
    for (const auto& argv : cases) {
        RunnerArgs args;
        std::wstring error;
        EXPECT_FALSE(Runner_ParseArgs(argv, args, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(RunnerArgs, HelpNamesEveryModeAndCheck) {
    const std::wstring help = Runner_HelpText();
    for (const wchar_t* word :
         {L"--render", L"--check", L"--help", L"\"|\"", L"two elements with one ID",
          L"outside its parent's client area", L"zip archive member"}) {
        // These are literal pieces of the help, so rewording it means changing this list too.
        EXPECT_NE(help.find(word), std::wstring::npos) << word;
    }
}

}  // namespace

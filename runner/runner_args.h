#pragma once
// The runner's command line: the files to show and what to do with them.

#include <string>
#include <vector>

enum class RunnerMode { Show, Render, Check, Help };

struct RunnerArgs {
    RunnerMode mode = RunnerMode::Show;
    std::wstring renderPath;  // --render: the PNG to write
    std::wstring layout;
    std::vector<std::wstring> styles;
    std::vector<std::wstring> resources;
};

// Reads the arguments after the program name. The designer passes one
// argument, the layout's path and each style and resource path, every one
// followed by "|"; the same paths may also come as separate arguments. A
// ".css" path is a style file, a ".res" path a resource file, the first
// other path the layout. False, with `error` set, when the line is unusable.
bool Runner_ParseArgs(const std::vector<std::wstring>& argv, RunnerArgs& args, std::wstring& error);

// What --help prints.
std::wstring Runner_HelpText();

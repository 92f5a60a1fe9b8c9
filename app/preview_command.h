#pragma once
// The command line of the layout runner started by the preview command.

#include <string>

struct LayoutData;

// The runner program in the installation folder.
std::wstring Preview_RunnerPath(const std::wstring& installDir);

// The layout's file, then each style and each resource reference, every one
// followed by "|"; passed to the runner as one argument.
std::wstring Preview_Parameters(const LayoutData& layout);

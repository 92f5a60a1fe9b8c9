#pragma once
// A whole designer for a benchmark, started on the project "demo" of an
// installation folder, with its layout `layout` (none when empty) opened from
// the file view, as a user opens it.

#include "app/main_wnd.h"

#include <filesystem>
#include <memory>
#include <string>

// None (after saying why on stderr) when the designer or the layout does not open.
std::unique_ptr<CMainWnd> Bench_OpenDesigner(const std::filesystem::path& install,
                                             const std::filesystem::path& projectFile,
                                             const std::wstring& layout);
// Double-clicks the file's row in the file view.
void Bench_OpenFromFileView(CMainWnd& main, const std::wstring& fileName);

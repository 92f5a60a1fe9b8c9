#pragma once
// One run of the runner: the style and resource files read, the layout's
// window built with every style and resource applied, and the problems met
// on the way.

#include "runner/problems.h"
#include "runner/resource_set.h"
#include "runner/runner_args.h"
#include "runner/runner_window.h"
#include "runner/style_sheets.h"

class RunnerSession {
  public:
    // Reads the files and builds the window, styled and arranged, hidden.
    // False when the layout cannot be read (its failure is the last of
    // Unreadable()); a style or resource file that cannot be read is listed
    // there too, and the window is built without it.
    bool Open(const RunnerArgs& args);

    CRunnerWnd& Window() { return window; }
    const std::vector<Problem>& Unreadable() const { return unreadable; }

    StyleSheets sheets;
    ResourceSet resources;
    CRunnerWnd window;
    ProblemList problems;             // found while applying: resources that names match nothing
    std::vector<Problem> unreadable;  // files that could not be read at all
};

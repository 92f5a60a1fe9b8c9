#pragma once
// The runner's work once the library is started: show, render or check the
// layout the arguments name.

#include "runner/runner_args.h"

#include <ostream>

// Exit codes.
enum RunnerExit : int {
    RUNNER_OK = 0,
    RUNNER_PROBLEMS = 1,  // --check found problems
    RUNNER_FAILED = 2,    // bad arguments, or a file that cannot be read
};

// Reports go to `out` (--check's problems, --help) and `err` (failures); in
// the Show mode failures are also shown in a message box, since the designer
// that starts the runner has no console.
int Runner_Run(const RunnerArgs& args, std::ostream& out, std::ostream& err);

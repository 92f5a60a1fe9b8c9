#pragma once
// Faults of the layout file itself: numbers that do not parse, two elements
// with one ID, elements outside their parent's client area.

#include "runner/problems.h"
#include "runner/runner_window.h"

// Every attribute whose value must be a number and is not. Returns the line
// of the root element (0 when the file cannot be read).
int Check_LayoutNumbers(const std::wstring& file, ProblemList& problems);
// IDs and places of the elements as the window holds them.
void Check_LayoutElements(const std::wstring& file, const CRunnerWnd& window,
                          ProblemList& problems);

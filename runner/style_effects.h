#pragma once
// What each style property does to a live element or to the window: one row
// per attribute of the style format's tables that the library can show. The
// values may name resources ("@name"); what they name, or what does not
// parse, is noted as a problem at the style's line.

#include "runner/resource_set.h"
#include "runner/runner_window.h"
#include "runner/style_sheets.h"

class StyleApplier {
  public:
    StyleApplier(ResourceSet& resources, ProblemList& problems)
        : resources_(resources), problems_(problems) {}

    void ApplyToElement(CQObject& object, const SheetEntry& sheet);
    void ApplyToWindow(CRunnerWnd& window, const SheetEntry& sheet);

  private:
    ResourceSet& resources_;
    ProblemList& problems_;
};

// The alignment flags (QTEXT_*) of an alignment text such as "center|vcenter".
int Style_TextAlign(const std::wstring& text);

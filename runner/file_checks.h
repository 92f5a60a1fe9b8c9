#pragma once
// Faults inside the style and resource files, whether or not the layout uses
// the styles: values that do not parse, images that cannot be loaded,
// resources a value names that do not exist, class and ID styles no element
// of the checked layout took.

#include "runner/resource_set.h"
#include "runner/style_sheets.h"

void Check_StyleValues(const StyleSheets& sheets, ResourceSet& resources, ProblemList& problems);
void Check_UnusedStyles(const StyleSheets& sheets, const std::wstring& layout,
                        ProblemList& problems);
void Check_Resources(ResourceSet& resources, ProblemList& problems);

#pragma once
// Places of items among their siblings in a library tree, so that an item
// taken out can come back where it was.

#include "uilib/quillo.h"

#include <vector>

// The children of `parent` in tree order; none when `parent` is no item.
std::vector<int> TreePlace_Children(HELE tree, int parent);
// The `insertAfter` of QTree_InsertItem that makes a new child of `parent`
// the one at `index`; last for -1 or an index past the end.
int TreePlace_After(HELE tree, int parent, int index);

#pragma once
// Walking the selection through the relation tree from the keyboard, and
// gathering the siblings that several can be selected from.

#include "uilib/quillo.h"

#include <vector>

class CRelationView;
class CQObject;

// The object of the sibling row `step` rows after `from`'s (before it when
// negative) in tree order, wrapping around at the ends and passing over
// locked ones. None when `from` has no other sibling to go to.
CQObject* Walk_Sibling(const CRelationView& tree, const CQObject& from, int step);

// The objects of the rows under `parentItem` whose elements lie directly in
// `parent` and are neither locked nor hidden, in tree order: what the band
// and Ctrl+A take.
std::vector<CQObject*> Walk_ChildElements(const CRelationView& tree, int parentItem, HELE parent);

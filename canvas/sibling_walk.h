#pragma once
// Walking the selection through the relation tree from the keyboard.

class CRelationView;
class CQObject;

// The object of the sibling row `step` rows after `from`'s (before it when
// negative) in tree order, wrapping around at the ends and passing over
// locked ones. None when `from` has no other sibling to go to.
CQObject* Walk_Sibling(const CRelationView& tree, const CQObject& from, int step);

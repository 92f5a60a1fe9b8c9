#pragma once
// The relation tree as the writer walks it: its order is the element order of
// the file.

class CQObject;

class LayoutTree {
  public:
    virtual ~LayoutTree() = default;
    virtual int FirstChild(int item) const = 0;      // -1 when none
    virtual int NextSibling(int item) const = 0;     // -1 when none
    virtual CQObject* ObjectOf(int item) const = 0;  // none for rows without one
};

#pragma once
// What the canvas needs of the property view when the selection changes.

#include <vector>

class CTObject;
class CQObject;

class SelectionPages {
  public:
    virtual ~SelectionPages() = default;
    // The selection operation with its rules (locks, Alt, siblings); true when
    // the object was not selected before or nothing changed.
    virtual bool SelectElement(CQObject* object) = 0;
    // The same operation for siblings made together (paste): the first one
    // becomes the only selection, the others are added, the last is shown.
    virtual void SelectElements(const std::vector<CQObject*>& objects) = 0;
    // Makes a window part (CNCClient, CClient) the only selection and shows
    // the window's properties.
    virtual void SelectWindowPart(CTObject* part) = 0;
    // Empties the layout property grid (closing a layout).
    virtual void ClearLayoutPage() = 0;
    // The position items of the grid after a drag.
    virtual void WritePositionItems(int left, int top, int width, int height) = 0;
};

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
    // Siblings chosen together (paste, a rubber band, Ctrl+A) become the
    // selection in one step, under the same locks and one-parent rule; the
    // pages and handles follow once, for the last one, which is shown.
    virtual void SelectElements(const std::vector<CQObject*>& objects) = 0;
    // Makes a window part (CNCClient, CClient) the only selection and shows
    // the window's properties.
    virtual void SelectWindowPart(CTObject* part) = 0;
    // Empties the layout property grid (closing a layout).
    virtual void ClearLayoutPage() = 0;
    // The position rows after the selection was moved or sized (drag, keys,
    // alignment): the shown object's place, empty where the selected differ.
    virtual void ShowPositionItems() = 0;
    // The pages show the selection as it now is (an undo set it).
    virtual void ShowSelection() = 0;
};

#pragma once
// The canvas's keys: moving the selection by a pixel (Ctrl: ten), sizing it
// by a pixel (Shift), walking it through its siblings (Tab, Shift+Tab),
// to the first child (Enter) and to the parent (Backspace), widening it to
// all its siblings (Ctrl+A), deleting it, copying and pasting it, saving, and
// zooming the canvas (Ctrl+=, Ctrl+-, Ctrl+0). Ctrl-drag copies through the
// same copy and paste.

#include "canvas/layout_commands.h"

#include <functional>
#include <vector>

class CDesignerView;
class CQObject;
class Placement;

class KeyboardCommands {
  public:
    // `save` is the main save command (the main window owns it).
    KeyboardCommands(CDesignerView& designer, Placement& placement, std::function<void()> save)
        : m_designer(designer), m_placement(placement), m_save(std::move(save)) {}

    // A key that reached the canvas (virtual-key code); false for the keys
    // the canvas does not act on, which go on to the focused control.
    bool OnKeyDown(int virtualKey);

    void Copy();
    void Paste();
    // Paste without recording it (a Ctrl-drag records it with the drag); the new objects.
    std::vector<CQObject*> PasteCopies();
    void Delete();
    void Nudge(int dx, int dy);
    void Grow(int dw, int dh);
    // Selects the next (`step` 1) or previous (-1) sibling of the shown object;
    // false when there is none to go to, and Tab moves the focus on instead.
    bool WalkSiblings(int step);
    // Selects the first child (`child`) or the parent of the shown object;
    // false when it has none.
    bool SelectChildOrParent(bool child);
    // Selects every sibling of the selection, the shown object still shown;
    // with a window part, the page root or nothing selected, every element
    // of the client area or page. False with no layout open.
    bool SelectAll();

  private:
    // Arrow keys and Delete act on placed elements only, not on the window
    // parts, the page root or an element sitting directly on a property page.
    bool SelectionIsEditable() const;
    // `change` on every selected element the keys may move or size (true when
    // it changed it); the grid then shows the last one's place.
    // `step`: the most any stored side or place changes by.
    void ChangePlaces(PlaceMerge merge, int step, const std::function<bool(CQObject&)>& change);

    CDesignerView& m_designer;
    Placement& m_placement;
    std::function<void()> m_save;
};

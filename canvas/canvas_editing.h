#pragma once
// Editing on the canvas, in one piece for the designer view to hold:
// placement, the keys with copy and paste, and the mouse.

#include "canvas/element_interaction.h"
#include "canvas/keyboard_commands.h"
#include "canvas/placement.h"

class CanvasEditing {
  public:
    CanvasEditing(CDesignerView& designer, Placement::PaneGroupKeeper keepPaneGroup,
                  std::function<void()> save)
        : m_placement(designer, std::move(keepPaneGroup)),
          m_keyboard(designer, m_placement, std::move(save)),
          m_interaction(designer, m_placement, m_keyboard) {}

    Placement& Placing() { return m_placement; }
    KeyboardCommands& Keyboard() { return m_keyboard; }
    CElementInteraction& Interaction() { return m_interaction; }

  private:
    Placement m_placement;
    KeyboardCommands m_keyboard;
    CElementInteraction m_interaction;
};

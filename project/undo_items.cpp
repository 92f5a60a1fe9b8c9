/*
 * Fills the undo and redo entries of a menu and runs them from a menu id or from the keyboard. The
 * two run functions return whether the id or key was theirs, not whether a step was there to run.
 */
#include "project/undo_items.h"

#include "project/command_stack.h"

namespace {

void AddItem(HMENUX menu, int id, const wchar_t* verb, bool can, const std::wstring& what) {
    // A greyed entry shows the bare verb, whatever text the stack returned.
    QMenu_AddItem(menu, id, can ? verb + std::wstring(L" ") + what : verb, QMENU_ROOT,
                  can ? 0 : QMENU_ITEM_DISABLED);
}

}  // namespace

void UndoItems_Add(HMENUX menu, const CommandStack* stack, int undoId, int redoId) {
    AddItem(menu, undoId, L"撤销", stack && stack->CanUndo(),
            stack ? stack->UndoText() : std::wstring());
    AddItem(menu, redoId, L"重做", stack && stack->CanRedo(),
            stack ? stack->RedoText() : std::wstring());
}

bool UndoItems_RunKey(CommandStack& stack, int vk, bool now) {
    const auto held = [](int key) { return (QL_GetAsyncKeyState(key) & 0x8000) != 0; };
    // Control is required for both keys; Shift is looked at only later, to turn Z into redo.
    if ((vk != QVK_Z && vk != QVK_Y) || !held(QVK_CONTROL)) {
        return false;
    }
    if (now) {
        vk == QVK_Y || held(QVK_SHIFT) ? stack.Redo() : stack.Undo();
    }
    return true;
}

bool UndoItems_Run(CommandStack* stack, int id, int undoId, int redoId) {
    if (id != undoId && id != redoId) {
        return false;
    }
    if (stack) {
        id == undoId ? stack->Undo() : stack->Redo();
    }
    return true;
}

#pragma once
// The "撤销" and "重做" items of a menu, naming what they would undo or redo
// ("撤销 移动 3 个元素"), greyed when there is nothing.

#include "uilib/quillo.h"

class CommandStack;

// `stack` none: both items greyed.
void UndoItems_Add(HMENUX menu, const CommandStack* stack, int undoId, int redoId);
// Runs the item `id` on `stack`; false for another id.
bool UndoItems_Run(CommandStack* stack, int id, int undoId, int redoId);
// Ctrl+Z undoes, Ctrl+Y and Ctrl+Shift+Z redo: runs the step the key `vk`
// asks for with the keys held now (unless `now` is false: the key is taken
// and does nothing); false for any other key.
bool UndoItems_RunKey(CommandStack& stack, int vk, bool now = true);

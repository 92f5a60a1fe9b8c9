/*
 * Keeps done and undone commands in one vector, split at m_index: those before it can be undone,
 * those from it on can be redone. Push drops the redo part and then merges or appends, while Undo
 * and Redo run one command and move the index across it. m_saved is an index on the same scale,
 * which lets AtSaved compare the two positions.
 */
#include "project/command_stack.h"

#include <algorithm>

void CommandStack::Push(std::unique_ptr<Command> command) {
    if (m_busy) {
        return;
    }
    if (m_saved > m_index) {
        m_saved = kNoSavedPoint;  // the saved state was among the undone commands
    }
    m_commands.resize(m_index);
    // Merging into the saved position's command would leave the mark cleared
    // on a state the file does not hold.
    const bool canMerge = m_mergeOpen && m_index > 0 && m_saved != m_index;
    if (!canMerge || !m_commands.back()->MergeWith(*command)) {
        m_commands.push_back(std::move(command));
        ++m_index;
    }
    m_mergeOpen = true;
    Changed();
}

std::wstring CommandStack::UndoText() const {
    return CanUndo() ? m_commands[m_index - 1]->Text() : std::wstring();
}

std::wstring CommandStack::RedoText() const {
    return CanRedo() ? m_commands[m_index]->Text() : std::wstring();
}

void CommandStack::Undo() {
    if (!CanUndo() || m_busy) {
        return;
    }
    m_busy = true;
    m_commands[m_index - 1]->Undo();
    m_busy = false;
    --m_index;
    // After a step back or forward, the next push must stand alone instead of growing the command
    // reached this way.
    m_mergeOpen = false;
    Changed();
}

void CommandStack::Redo() {
    if (!CanRedo() || m_busy) {
        return;
    }
    m_busy = true;
    m_commands[m_index]->Redo();
    m_busy = false;
    ++m_index;
    m_mergeOpen = false;
    Changed();
}

void CommandStack::SetSaved() {
    m_saved = m_index;
    m_mergeOpen = false;
    Changed();
}

void CommandStack::ForgetSavedPoint() {
    m_saved = kNoSavedPoint;
    Changed();
}

bool CommandStack::AtSaved() const {
    if (m_saved == kNoSavedPoint) {
        return false;
    }
    // Checks the commands between the two positions in either direction: saved 2 with index 4, or
    // saved 4 with index 2, both test commands 2 and 3.
    for (size_t i = std::min(m_saved, m_index); i < std::max(m_saved, m_index); ++i) {
        if (m_commands[i]->ChangesFile()) {
            return false;
        }
    }
    return true;
}

void CommandStack::Clear() {
    m_commands.clear();
    m_index = 0;
    m_saved = 0;
    m_mergeOpen = false;
    Changed();
}

void CommandStack::Changed() {
    if (m_onChanged) {
        m_onChanged();
    }
}

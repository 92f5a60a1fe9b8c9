#pragma once
// The changes made to one open file, newest last, so that they can be undone
// and redone; knows which position matches the file on disk.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Command {
  public:
    virtual ~Command() = default;

    // What the change does, as the menus name it after "撤销" and "重做"
    // (for example "移动 3 个元素").
    virtual std::wstring Text() const = 0;
    virtual void Undo() = 0;
    virtual void Redo() = 0;
    // False for a change the file does not hold (what the canvas shows, or a
    // change already written to another file): it leaves the modified mark alone.
    virtual bool ChangesFile() const { return true; }
    // Takes `next`, which was done right after this command, into this one when
    // both are one edit to the user (a run of arrow-key nudges); true when done.
    virtual bool MergeWith(const Command& next) {
        (void)next;
        return false;
    }
};

class CommandStack {
  public:
    // Records `command`, which has already been carried out: the undone
    // commands after the current position go. Ignored while a command of this
    // stack is being undone or redone, so code shared with the edits cannot
    // record the undo itself.
    void Push(std::unique_ptr<Command> command);
    // The next push starts a command of its own even when it could merge.
    void EndMerge() { m_mergeOpen = false; }

    bool CanUndo() const { return m_index > 0; }
    bool CanRedo() const { return m_index < m_commands.size(); }
    // Texts of the command that Undo and Redo would run; empty when none.
    std::wstring UndoText() const;
    std::wstring RedoText() const;
    void Undo();
    void Redo();
    bool Busy() const { return m_busy; }

    // The current position is what the file on disk holds.
    void SetSaved();
    // No position is what the file holds (a recovered copy was opened).
    void ForgetSavedPoint();
    // The file holds what the current position shows: no command that
    // changes the file lies between it and the saved position.
    bool AtSaved() const;
    // Nothing to undo or redo; the current position is the saved one.
    void Clear();

    // Called after every change of position, of the commands or of the saved
    // point.
    void SetOnChanged(std::function<void()> onChanged) { m_onChanged = std::move(onChanged); }

  private:
    static constexpr size_t kNoSavedPoint = static_cast<size_t>(-1);

    void Changed();

    std::vector<std::unique_ptr<Command>> m_commands;
    size_t m_index = 0;  // commands before it are done
    size_t m_saved = 0;  // kNoSavedPoint when no position matches the file
    bool m_mergeOpen = false;
    bool m_busy = false;
    std::function<void()> m_onChanged;
};

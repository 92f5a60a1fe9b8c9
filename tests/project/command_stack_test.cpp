/*
 * Tests the undo stack with small commands that add to a number, so the value shows which commands
 * are in effect. Commands are pushed after their change was made, and the stack then undoes,
 * redoes, merges or drops them. It also tracks which position matches the saved file, and tells a
 * listener about changes. Each test has its own counter and stack.
 */
#include "project/command_stack.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Adds `step` to a shared value; steps of the same kind merge when asked to.
class AddCommand : public Command {
  public:
    AddCommand(int* value, int step, bool merges = false, bool changesFile = true)
        : m_value(value), m_step(step), m_merges(merges), m_changesFile(changesFile) {}

    bool ChangesFile() const override { return m_changesFile; }
    std::wstring Text() const override { return L"加 " + std::to_wstring(m_step); }
    void Undo() override { *m_value -= m_step; }
    void Redo() override { *m_value += m_step; }
    // Takes the next command's step into this one, so one undo takes back both. Both must ask for
    // merging, and false tells the stack to keep them apart.
    bool MergeWith(const Command& next) override {
        const auto* add = dynamic_cast<const AddCommand*>(&next);
        if (!m_merges || add == nullptr || !add->m_merges) {
            return false;
        }
        m_step += add->m_step;
        return true;
    }

  private:
    int* m_value;
    int m_step;
    bool m_merges;
    bool m_changesFile;
};

// The commands hold the address of `value`, so a counter must stay where it is while its stack has
// commands.
struct Counter {
    int value = 0;
    CommandStack stack;

    void Add(int step, bool merges = false) {
        // The change is made here and Push only records it. If Push called Redo as well, each step
        // would count twice.
        value += step;
        stack.Push(std::make_unique<AddCommand>(&value, step, merges));
    }
};

TEST(CommandStack, UndoesAndRedoesInOrderWithTheirTexts) {
    Counter c;
    EXPECT_FALSE(c.stack.CanUndo());
    EXPECT_EQ(c.stack.UndoText(), L"");
    c.Add(1);
    c.Add(10);
    EXPECT_EQ(c.stack.UndoText(), L"加 10");
    c.stack.Undo();
    EXPECT_EQ(c.value, 1);
    EXPECT_EQ(c.stack.UndoText(), L"加 1");
    EXPECT_EQ(c.stack.RedoText(), L"加 10");
    c.stack.Undo();
    c.stack.Undo();  // nothing left: no effect
    EXPECT_EQ(c.value, 0);
    EXPECT_FALSE(c.stack.CanUndo());
    c.stack.Redo();
    c.stack.Redo();
    c.stack.Redo();
    EXPECT_EQ(c.value, 11);
    EXPECT_FALSE(c.stack.CanRedo());
    EXPECT_EQ(c.stack.RedoText(), L"");
}

// 1 and 10 give 11, the undo goes back to 1, and 100 makes 101. The dropped 10 must not return:
// two undos reach 0 and two redos reach 101.
TEST(CommandStack, APushAfterUndoDropsTheUndoneCommands) {
    Counter c;
    c.Add(1);
    c.Add(10);
    c.stack.Undo();
    c.Add(100);
    EXPECT_FALSE(c.stack.CanRedo());
    c.stack.Undo();
    c.stack.Undo();
    EXPECT_EQ(c.value, 0);
    c.stack.Redo();
    c.stack.Redo();
    EXPECT_EQ(c.value, 101);
}

// Steps 1 and 2 become one command of 3. After that each Add follows something that ends a run, so
// its text shows its own step alone.
TEST(CommandStack, MergesARunButNotAcrossUndoEndMergeOrTheSavedPoint) {
    Counter c;
    c.Add(1, true);
    c.Add(2, true);
    EXPECT_EQ(c.stack.UndoText(), L"加 3");
    c.stack.EndMerge();
    c.Add(4, true);
    EXPECT_EQ(c.stack.UndoText(), L"加 4");
    c.stack.Undo();
    c.stack.Redo();
    c.Add(8, true);  // after a redo the run is over
    EXPECT_EQ(c.stack.UndoText(), L"加 8");
    c.stack.SetSaved();
    // Merging 16 into the saved command 8 would leave no undo step that returns to the saved
    // state.
    c.Add(16, true);
    EXPECT_EQ(c.stack.UndoText(), L"加 16");
    c.Add(1);  // a command that does not merge ends the run too
    c.Add(32, true);
    EXPECT_EQ(c.stack.UndoText(), L"加 32");
}

// The saved state is a position in the stack, so undo and redo can leave it and come back. A new
// stack and a cleared one both count as saved.
TEST(CommandStack, SavedPointFollowsUndoRedoAndIsLostWhenItsCommandIsDropped) {
    Counter c;
    EXPECT_TRUE(c.stack.AtSaved());
    c.Add(1);
    EXPECT_FALSE(c.stack.AtSaved());
    c.stack.Undo();
    EXPECT_TRUE(c.stack.AtSaved());
    c.stack.Redo();
    c.stack.SetSaved();
    c.Add(2);
    c.stack.Undo();
    EXPECT_TRUE(c.stack.AtSaved());
    c.stack.Undo();
    EXPECT_FALSE(c.stack.AtSaved());  // before the save
    c.Add(5);                         // drops the command that led to the saved state
    // The saved state was reached through the dropped step 1, so neither 0 nor 5 may pass for it.
    c.stack.Undo();
    EXPECT_FALSE(c.stack.AtSaved());
    c.stack.Redo();
    EXPECT_FALSE(c.stack.AtSaved());
    c.stack.Clear();
    EXPECT_TRUE(c.stack.AtSaved());
    EXPECT_FALSE(c.stack.CanUndo());
    EXPECT_FALSE(c.stack.CanRedo());
}

TEST(CommandStack, CommandsTheFileDoesNotHoldLeaveTheSavedStateSaved) {
    Counter c;
    c.Add(1);
    c.stack.SetSaved();
    // The last argument makes ChangesFile false, so this command moves the stack on without
    // leaving the saved state.
    c.stack.Push(std::make_unique<AddCommand>(&c.value, 0, false, false));
    EXPECT_TRUE(c.stack.AtSaved());
    c.stack.Undo();
    // The first undo passes the command the file does not hold and the second takes back Add(1),
    // which the file does hold. One redo is then enough to be saved again.
    c.stack.Undo();
    EXPECT_FALSE(c.stack.AtSaved());
    c.stack.Redo();
    EXPECT_TRUE(c.stack.AtSaved());
    c.stack.ForgetSavedPoint();  // a recovered copy differs from the file
    EXPECT_FALSE(c.stack.AtSaved());
}

TEST(CommandStack, TellsEveryChangeAndIgnoresPushesFromAnUndo) {
    Counter c;
    int changes = 0;
    c.stack.SetOnChanged([&] { ++changes; });
    c.Add(1);
    c.stack.Undo();
    c.stack.Redo();
    c.stack.SetSaved();
    c.stack.Clear();
    // One call each for the push, undo, redo, save and clear above.
    EXPECT_EQ(changes, 5);

    // A command whose undo goes through code that records edits.
    class Reentrant : public Command {
      public:
        explicit Reentrant(Counter* c) : m_c(c) {}
        std::wstring Text() const override { return L"r"; }
        void Undo() override { m_c->Add(-1); }
        void Redo() override { m_c->Add(1); }

      private:
        Counter* m_c;
    };
    c.stack.Push(std::make_unique<Reentrant>(&c));
    // The undo calls Add, which pushes while the stack is still at work. Had that push been taken,
    // there would be something to undo and "r" could no longer be redone.
    c.stack.Undo();
    EXPECT_FALSE(c.stack.CanUndo());
    EXPECT_EQ(c.stack.RedoText(), L"r");
    // The same holds for redo: the top must be "r" and not the step of 1 that its Redo tried to
    // push.
    c.stack.Redo();
    EXPECT_EQ(c.stack.UndoText(), L"r");
    EXPECT_FALSE(c.stack.CanRedo());
}

}  // namespace

#pragma once
// Commands of the views that own a list of entries (styles, resources):
// undoing or redoing one puts the view's selection back as it was after
// that step, so the view shows what changed.
//
// `View` offers:
//   void ShowSelected(Entry* entry);  // selects it and shows it; nullptr: none
//   int IndexOf(const Entry* entry) const;  // place among its siblings
//   std::unique_ptr<Entry> TakeEntry(Entry* entry);  // out of the view
//   void PutEntry(std::unique_ptr<Entry> entry, int index);  // back at its place

#include "project/command_stack.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

template <class View, class Entry>
class ViewCommand : public Command {
  public:
    std::wstring Text() const override { return m_text; }
    void Undo() override {
        Revert();
        m_view.ShowSelected(m_selectedBefore);
    }
    void Redo() override {
        Apply();
        m_view.ShowSelected(m_selectedAfter);
    }

  protected:
    ViewCommand(View& view, std::wstring text, Entry* selectedBefore, Entry* selectedAfter)
        : m_view(view),
          m_text(std::move(text)),
          m_selectedBefore(selectedBefore),
          m_selectedAfter(selectedAfter) {}
    virtual void Apply() = 0;
    virtual void Revert() = 0;

    View& m_view;

  private:
    std::wstring m_text;
    Entry* m_selectedBefore;
    Entry* m_selectedAfter;
};

// Entries that came into the view or left it in one step. While they are
// out of the view the command owns them, so that every other command can
// keep pointing at them.
template <class View, class Entry>
class EntriesCommand : public ViewCommand<View, Entry> {
  public:
    struct Placed {
        Entry* entry;
        int index;                     // among its siblings, while in the view
        std::unique_ptr<Entry> owned;  // while out of the view
    };

    // `placed` in tree order; `inView`: they are in the view now (added).
    EntriesCommand(View& view, std::wstring text, std::vector<Placed> placed, bool inView,
                   Entry* selectedBefore, Entry* selectedAfter)
        : ViewCommand<View, Entry>(view, std::move(text), selectedBefore, selectedAfter),
          m_placed(std::move(placed)),
          m_inView(inView) {}

  private:
    void Apply() override { Toggle(); }
    void Revert() override { Toggle(); }
    void Toggle() {
        if (m_inView) {
            for (auto it = m_placed.rbegin(); it != m_placed.rend(); ++it) {
                it->owned = this->m_view.TakeEntry(it->entry);
            }
        } else {
            for (Placed& placed : m_placed) {
                this->m_view.PutEntry(std::move(placed.owned), placed.index);
            }
        }
        m_inView = !m_inView;
    }

    std::vector<Placed> m_placed;
    bool m_inView;
};

#pragma once
// The changes to the open layout that can be undone. Each keeps only what it
// changed, naming objects by their history ids, and gives back the selection
// before it (undo) or after it (redo). An edit helper is made before a
// change (it notes what the change may touch) and finished after it (it
// records what did change).

#include "canvas/layout_history.h"
#include "model/design_objects.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CQObject;

// "<verb> <count> 个元素", the menus' name for a change of several elements.
std::wstring Command_CountText(const std::wstring& verb, size_t count);

// Undo and redo of the changed objects, then the selection of the time.
class LayoutCommand : public Command {
  public:
    LayoutCommand(LayoutHistory& history, std::wstring text, SelectionIds before,
                  SelectionIds after)
        : m_history(history),
          m_text(std::move(text)),
          m_before(std::move(before)),
          m_after(std::move(after)) {}

    std::wstring Text() const override { return m_text; }
    void Undo() override {
        Apply(false);
        RestoreSelection(m_before);
    }
    void Redo() override {
        Apply(true);
        RestoreSelection(m_after);
    }

  protected:
    // The objects as they were (`forward` false) or as the change left them.
    virtual void Apply(bool forward) = 0;
    virtual void RestoreSelection(const SelectionIds& ids) { m_history.RestoreSelection(ids); }

    LayoutHistory& m_history;
    std::wstring m_text;
    SelectionIds m_before;
    SelectionIds m_after;
};

// Runs of the same key on the same elements are one change.
enum class PlaceMerge { None, Nudge, Grow };

// Moving and sizing elements: the mouse, the keys, the alignment tools.
class PlaceEdit {
  public:
    PlaceEdit(LayoutHistory& history, const std::vector<CQObject*>& objects);
    void Finish(const std::wstring& verb, PlaceMerge merge = PlaceMerge::None);

    using Place = std::array<int, 4>;  // left, top, width, height
    // Which of the four changed, per object, with the values before and
    // after of those only: a change of 1,000 elements' lefts keeps little
    // more than 1,000 pairs.
    struct Delta {
        SelectionIds uids;  // the objects looked at, shared with other changes of them
        std::vector<uint8_t> masks;
        std::vector<int> values;  // per set bit, in order: before, after
    };

  private:
    LayoutHistory& m_history;
    SelectionIds m_selection;
    std::vector<CQObject*> m_objects;
    std::vector<Place> m_before;
};

// Edits of element properties: one object or several edited together.
class ObjectEdit {
  public:
    ObjectEdit(LayoutHistory& history, const std::vector<CQObject*>& objects);
    void Finish(const std::wstring& text);

    struct State {
        std::wstring id;
        int left, top, width, height;
        std::wstring idStyle, styleClass, styleAll;
        AttrRecord record;
        bool operator==(const State&) const = default;
    };
    struct Change {
        unsigned uid;
        State before, after;
    };

  private:
    LayoutHistory& m_history;
    SelectionIds m_selection;
    std::vector<CQObject*> m_objects;
    std::vector<State> m_before;
};

// Edits of the designed window: its properties, its size dragged with the
// mouse, and the border and caption choices (which the file does not hold).
class WindowEdit {
  public:
    explicit WindowEdit(LayoutHistory& history);
    void Finish(const std::wstring& text, bool changesFile = true);

    struct State {
        std::wstring title, caption;
        int width, height, captionHeight;
        Borders borders;
        int savedLeft, savedTop, savedWidth, savedHeight, savedCaptionHeight;
        Borders savedBorders;
        WindowOptions options;
        bool operator==(const State&) const = default;
    };

  private:
    LayoutHistory& m_history;
    SelectionIds m_selection;
    State m_before;
};

// A click on the relation view's "锁定" or "隐藏" box of an element's row,
// which was `checked` before it; `before` is the selection before the click.
void Command_RecordRowBox(LayoutHistory& history, const CQObject& object, bool lockBox,
                          bool checked, SelectionIds before);

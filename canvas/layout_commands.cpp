/*
 * Records layout changes so that they can be undone and redone. An edit object copies the stored
 * values when it is constructed, the caller then changes the objects, and Finish compares and
 * records a command if something differs. A command's Apply finds its objects again by uid, writes
 * the values from before or after, and brings the live elements, handles and rows into line. The
 * row box command has no edit object: it is recorded after the click, with the earlier selection
 * passed in.
 */
#include "canvas/layout_commands.h"

#include "canvas/designer_view.h"
#include "canvas/relation_view.h"
#include "model/coords.h"

#include <optional>
#include <utility>
#include <vector>

namespace {

// Commands keep uids instead of pointers, since an object can be deleted between recording and
// replay. Callers test the result for null.
CQObject* ObjectOf(LayoutHistory& history, unsigned uid) {
    return static_cast<CQObject*>(history.Find(uid));
}

// After places changed: the window's bars follow, the handles are found again.
void HandlesFollow(CDesignerView& designer) {
    if (designer.Window()) {
        designer.RelayoutWindow();
    } else {
        designer.RecomputeHandles();
    }
}

// Repaints the whole canvas. PlaceCommand calls HandlesFollow by itself instead, to keep its
// repaint to the areas that changed.
void PlacesChanged(CDesignerView& designer) {
    HandlesFollow(designer);
    QEle_RedrawEle(designer.Canvas());
}

// This order (left, top, width, height) is also the numbering of the mask bits in a delta.
// SetPlace must keep to it.
PlaceEdit::Place PlaceOf(const CQObject& object) {
    return {object.left, object.top, object.width, object.height};
}

void SetPlace(CQObject& object, const PlaceEdit::Place& place) {
    object.left = place[0];
    object.top = place[1];
    object.width = place[2];
    object.height = place[3];
}

// One object's changed values (before, after) by field, from a delta read
// from `value` on.
using FieldChanges = std::array<std::optional<std::pair<int, int>>, 4>;
// Bit f of the object's mask says that field f has a before and after pair in `values`. With mask
// 5 (left and width) and values 10, 11, 80, 90, left goes from 10 to 11 and width from 80 to 90,
// and `value` advances by 4. The position of a pair depends on all the pairs before it, so objects
// must be read in order with none skipped.
FieldChanges ReadFields(const PlaceEdit::Delta& delta, size_t object, size_t& value) {
    FieldChanges fields;
    for (int f = 0; f < 4; ++f) {
        if (delta.masks[object] & (1 << f)) {
            fields[f] = std::pair{delta.values[value], delta.values[value + 1]};
            value += 2;
        }
    }
    return fields;
}

// Fields whose two values are equal are dropped. A mask is added even when it is 0, which keeps
// `masks` in step with the list of uids.
void WriteFields(const FieldChanges& fields, PlaceEdit::Delta& delta) {
    uint8_t mask = 0;
    for (int f = 0; f < 4; ++f) {
        if (fields[f] && fields[f]->first != fields[f]->second) {
            mask |= 1 << f;
            delta.values.push_back(fields[f]->first);
            delta.values.push_back(fields[f]->second);
        }
    }
    delta.masks.push_back(mask);
}

// Holds just the fields that changed, and can absorb the next command so that a run of key presses
// becomes one step. The same selection serves for both directions, because a change of place does
// not alter it.
class PlaceCommand : public LayoutCommand {
  public:
    PlaceCommand(LayoutHistory& history, std::wstring text, SelectionIds selection,
                 PlaceEdit::Delta delta, PlaceMerge merge)
        : LayoutCommand(history, std::move(text), selection, selection),
          m_delta(std::move(delta)),
          m_merge(merge) {}

    // Each field goes from this command's value before to the next one's after.
    bool MergeWith(const Command& next) override {
        const auto* other = dynamic_cast<const PlaceCommand*>(&next);
        // Merging needs the same kind of change on the same uids in the same order, because the
        // two deltas are read side by side by index.
        if (m_merge == PlaceMerge::None || !other || other->m_merge != m_merge ||
            *other->m_delta.uids != *m_delta.uids) {
            return false;
        }
        PlaceEdit::Delta merged{m_delta.uids, {}, {}};
        // Two cursors, since the deltas may have different masks and so a different number of
        // values for the same object.
        size_t mine = 0, theirs = 0;
        for (size_t i = 0; i < m_delta.uids->size(); ++i) {
            FieldChanges fields = ReadFields(m_delta, i, mine);
            const FieldChanges later = ReadFields(other->m_delta, i, theirs);
            for (int f = 0; f < 4; ++f) {
                if (fields[f] && later[f]) {
                    // Left going 10 to 11 and then 11 to 12 becomes 10 to 12. If the second press
                    // goes back to 10, the pair is 10 and 10, and WriteFields drops it.
                    fields[f]->second = later[f]->second;
                } else if (later[f]) {
                    // A field that this command did not change takes the later pair whole,
                    // including its before value.
                    fields[f] = later[f];
                }
            }
            WriteFields(fields, merged);
        }
        m_delta = std::move(merged);
        return true;
    }

  protected:
    // Only where the changed elements and their handles were and are now is
    // repainted.
    void Apply(bool forward) override {
        CDesignerView& designer = m_history.Designer();
        std::vector<std::pair<CQObject*, FieldChanges>> changes;
        std::vector<const CTObject*> changed;
        size_t value = 0;
        for (size_t i = 0; i < m_delta.uids->size(); ++i) {
            // Read before the object is tested: a missing object's values must still be stepped
            // over, or the following objects would get the wrong ones.
            const FieldChanges fields = ReadFields(m_delta, i, value);
            CQObject* object = ObjectOf(m_history, (*m_delta.uids)[i]);
            if (object && m_delta.masks[i]) {
                changes.emplace_back(object, fields);
                changed.push_back(object);
            }
        }
        // Called before the places change, to cover where the elements and handles were. The
        // second call, after the handles have been found again, covers where they are now.
        designer.RedrawHandleAreas(changed);
        for (const auto& [object, fields] : changes) {
            // Starts from the object's present place, so fields without a recorded change keep
            // their current values.
            PlaceEdit::Place place = PlaceOf(*object);
            for (int f = 0; f < 4; ++f) {
                if (fields[f]) {
                    place[f] = forward ? fields[f]->second : fields[f]->first;
                }
            }
            SetPlace(*object, place);
            designer.ShowPlace(*object);
            // The canvas's scroll size depends on the page root's size, so it is fitted again when
            // that object changes.
            if (designer.IsPageRoot(object)) {
                designer.FitScrollSize();
            }
        }
        HandlesFollow(designer);
        designer.RedrawHandleAreas(changed);
    }

    void RestoreSelection(const SelectionIds& ids) override {
        m_history.RestoreSelection(ids, true);
    }

  private:
    PlaceEdit::Delta m_delta;
    PlaceMerge m_merge;
};

// The values go into State by position, so their order must match its members. A field missing
// here would neither be noticed by Finish nor restored by Apply.
ObjectEdit::State StateOf(const CQObject& object) {
    return {object.id,      object.left,       object.top,      object.width, object.height,
            object.idStyle, object.styleClass, object.styleAll, object.record};
}

// The live element and the object's row show what the object now stores.
void ShowStoredValues(CDesignerView& designer, CQObject& object) {
    // A property page's label is not placed from its stored rectangle; the page lays it out in
    // QPPage_Adjust below.
    if (object.element && !object.label) {
        designer.ShowPlace(object);
    }
    if (designer.IsPageRoot(&object)) {
        designer.FitScrollSize();
    }
    CRelationView& tree = designer.Host().RelationView();
    // The row is updated before the test for an element, so an object that has no element still
    // shows its new id in the tree.
    QTree_SetItemText(tree.Tree(), object.treeItem, Kind_TreeLabel(object.kind, object.id));
    if (!object.element) {
        return;
    }
    if (const auto* text = object.As<TextRecord>()) {
        switch (object.kind) {
            case KIND_STATIC:
                // An empty static shows a placeholder word on the canvas, while its stored text
                // stays empty.
                QStatic_SetText(object.element, text->text.empty() ? L"static" : text->text);
                break;
            case KIND_GROUPBOX:
                QGBox_SetText(object.element, text->text);
                break;
            case KIND_EDIT:
                QEdit_SetText(object.element, text->text);
                break;
            default:
                // The remaining kinds with a text record are set through the button call.
                QBtn_SetText(object.element, text->text);
                break;
        }
    } else if (const auto* label = object.As<LabelRecord>()) {
        // The label's parent is the property page, which knows it by index. The width is set
        // through that index, and the page then adjusts its layout.
        HELE page = QEle_GetParentEle(object.element);
        QBtn_SetText(object.element, label->text);
        QPPage_SetLabelWidth(page, QPPage_GetLabelIndex(page, object.element), label->labelWidth);
        QPPage_Adjust(page);
    } else if (const auto* page = object.As<PropertyPageRecord>()) {
        QPPage_SetLabelHeight(object.element, page->labelHeight);
        QPPage_SetLabelSpacing(object.element, page->labelSpacing);
        QPPage_EnableScrollButton(object.element, page->scrollButton != 0);
        QPPage_Adjust(object.element);
    }
    QEle_RedrawEle(object.element);
}

// Stores the complete state before and after for each changed object, the type-specific record
// included, and writes all of it back. Unlike PlaceCommand it does not override merging.
class ObjectCommand : public LayoutCommand {
  public:
    ObjectCommand(LayoutHistory& history, std::wstring text, SelectionIds selection,
                  std::vector<ObjectEdit::Change> changes)
        : LayoutCommand(history, std::move(text), selection, selection),
          m_changes(std::move(changes)) {}

  protected:
    void Apply(bool forward) override {
        CDesignerView& designer = m_history.Designer();
        for (const ObjectEdit::Change& change : m_changes) {
            CQObject* object = ObjectOf(m_history, change.uid);
            if (!object) {
                continue;
            }
            const ObjectEdit::State& state = forward ? change.after : change.before;
            object->id = state.id;
            object->left = state.left;
            object->top = state.top;
            object->width = state.width;
            object->height = state.height;
            object->idStyle = state.idStyle;
            object->styleClass = state.styleClass;
            object->styleAll = state.styleAll;
            object->record = state.record;
            ShowStoredValues(designer, *object);
        }
        // Once, after all the objects hold their values, so that the handles are computed from the
        // final places.
        PlacesChanged(designer);
    }

  private:
    std::vector<ObjectEdit::Change> m_changes;
};

WindowEdit::State StateOf(const CQWindow& w) {
    return {
        w.title,     w.caption,  w.width,      w.height,      w.captionHeight,      w.borders,
        w.savedLeft, w.savedTop, w.savedWidth, w.savedHeight, w.savedCaptionHeight, w.savedBorders,
        w.options};
}

// Puts back the designed window's own values. Whether that counts as a change to the file is
// decided by the caller of Finish and kept here.
class WindowCommand : public LayoutCommand {
  public:
    WindowCommand(LayoutHistory& history, std::wstring text, SelectionIds selection,
                  WindowEdit::State before, WindowEdit::State after, bool changesFile)
        : LayoutCommand(history, std::move(text), selection, selection),
          m_before(std::move(before)),
          m_after(std::move(after)),
          m_changesFile(changesFile) {}

    bool ChangesFile() const override { return m_changesFile; }

  protected:
    void Apply(bool forward) override {
        CDesignerView& designer = m_history.Designer();
        CQWindow* window = designer.Window();
        if (!window) {
            return;
        }
        const WindowEdit::State& s = forward ? m_after : m_before;
        window->title = s.title;
        window->caption = s.caption;
        window->width = s.width;
        window->height = s.height;
        window->captionHeight = s.captionHeight;
        window->borders = s.borders;
        window->savedLeft = s.savedLeft;
        window->savedTop = s.savedTop;
        window->savedWidth = s.savedWidth;
        window->savedHeight = s.savedHeight;
        window->savedCaptionHeight = s.savedCaptionHeight;
        window->savedBorders = s.savedBorders;
        window->options = s.options;
        // The frame keeps its corner at 10, 10 on the canvas; just its size comes from the stored
        // values. It is set before the scroll size and the handles, which follow from it.
        const RECT frame = Coord_Rect(10, 10, window->width, window->height);
        QEle_SetRect(window->ncClient.element, &frame);
        designer.FitScrollSize();
        PlacesChanged(designer);
    }

  private:
    WindowEdit::State m_before;
    WindowEdit::State m_after;
    bool m_changesFile;
};

// Locks and visibility are the canvas's: the file does not hold them.
class RowBoxCommand : public LayoutCommand {
  public:
    RowBoxCommand(LayoutHistory& history, std::wstring text, SelectionIds before,
                  SelectionIds after, unsigned uid, bool lockBox, bool checked)
        : LayoutCommand(history, std::move(text), std::move(before), std::move(after)),
          m_uid(uid),
          m_lockBox(lockBox),
          m_checked(checked) {}

    bool ChangesFile() const override { return false; }

  protected:
    void Apply(bool forward) override {
        CQObject* object = ObjectOf(m_history, m_uid);
        if (!object) {
            return;
        }
        CRelationView& tree = m_history.Designer().Host().RelationView();
        // The stored value is the one before the click, so redo applies its opposite and undo the
        // value itself. For a box that was checked, redo clears it and undo checks it.
        const bool checked = forward ? !m_checked : m_checked;
        if (m_lockBox) {
            tree.SetLocked(*object, checked);
        } else {
            tree.SetShown(*object, checked);
        }
        QWnd_RedrawWnd(m_history.Designer().Host().MainWindow());
    }

  private:
    unsigned m_uid;
    bool m_lockBox;
    bool m_checked;  // before the click
};

}  // namespace

// A count of 3 gives the verb, a space and "3 个元素".
std::wstring Command_CountText(const std::wstring& verb, size_t count) {
    return verb + L" " + std::to_wstring(count) + L" 个元素";
}

// Construct this before the first change: the places copied here are what undo returns to. The
// objects must stay alive until Finish, which reads them through the same pointers.
PlaceEdit::PlaceEdit(LayoutHistory& history, const std::vector<CQObject*>& objects)
    : m_history(history), m_selection(history.CaptureSelection()), m_objects(objects) {
    m_before.reserve(objects.size());
    for (const CQObject* object : objects) {
        m_before.push_back(PlaceOf(*object));
    }
}

void PlaceEdit::Finish(const std::wstring& verb, PlaceMerge merge) {
    Delta delta;
    std::vector<unsigned> uids;
    size_t changed = 0;
    for (size_t i = 0; i < m_objects.size(); ++i) {
        const Place after = PlaceOf(*m_objects[i]);
        FieldChanges fields;
        for (int f = 0; f < 4; ++f) {
            fields[f] = std::pair{m_before[i][f], after[f]};
        }
        // All four pairs are offered and WriteFields keeps those that differ. An unchanged object
        // still gets a mask of 0 and its uid, so the list covers the same objects in the next edit
        // of a run.
        WriteFields(fields, delta);
        changed += delta.masks.back() ? 1 : 0;
        uids.push_back(m_objects[i]->uid);
    }
    // If nothing moved, as when a drag ends where it began, no undo step is made.
    if (changed == 0) {
        return;
    }
    // The delta refers to the list of uids through a pointer, and a merged delta reuses that
    // pointer instead of copying the list.
    delta.uids = m_history.Intern(std::move(uids));
    m_history.Record(std::make_unique<PlaceCommand>(m_history, Command_CountText(verb, changed),
                                                    m_selection, std::move(delta), merge));
}

ObjectEdit::ObjectEdit(LayoutHistory& history, const std::vector<CQObject*>& objects)
    : m_history(history), m_selection(history.CaptureSelection()), m_objects(objects) {
    m_before.reserve(objects.size());
    for (const CQObject* object : objects) {
        m_before.push_back(StateOf(*object));
    }
}

void ObjectEdit::Finish(const std::wstring& text) {
    std::vector<Change> changes;
    for (size_t i = 0; i < m_objects.size(); ++i) {
        State after = StateOf(*m_objects[i]);
        if (after != m_before[i]) {
            // The state from before is moved out, so Finish is to be called once for an edit.
            // Objects that did not change are left out of the command.
            changes.push_back({m_objects[i]->uid, std::move(m_before[i]), std::move(after)});
        }
    }
    if (!changes.empty()) {
        m_history.Record(
            std::make_unique<ObjectCommand>(m_history, text, m_selection, std::move(changes)));
    }
}

WindowEdit::WindowEdit(LayoutHistory& history)
    : m_history(history), m_selection(history.CaptureSelection()) {
    // Without a window the earlier state keeps its default values, and Finish records nothing
    // while there is still none.
    if (const CQWindow* window = history.Designer().Window()) {
        m_before = StateOf(*window);
    }
}

void WindowEdit::Finish(const std::wstring& text, bool changesFile) {
    const CQWindow* window = m_history.Designer().Window();
    if (!window) {
        return;
    }
    State after = StateOf(*window);
    if (after != m_before) {
        m_history.Record(std::make_unique<WindowCommand>(
            m_history, text, m_selection, std::move(m_before), std::move(after), changesFile));
    }
}

// Call after the click has taken effect: the selection captured here is the one redo returns to,
// while `before` must have been captured ahead of the click. `checked` is the box's state before
// the click.
void Command_RecordRowBox(LayoutHistory& history, const CQObject& object, bool lockBox,
                          bool checked, SelectionIds before) {
    // The text names what the click did, the opposite of the earlier state: a lock box that was
    // checked gives the unlocking text, a visibility box that was checked the hiding text.
    const wchar_t* text =
        lockBox ? (checked ? L"解除锁定元素" : L"锁定元素") : (checked ? L"隐藏元素" : L"显示元素");
    history.Record(std::make_unique<RowBoxCommand>(history, text, std::move(before),
                                                   history.CaptureSelection(), object.uid, lockBox,
                                                   checked));
}

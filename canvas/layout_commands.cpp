#include "canvas/layout_commands.h"

#include "canvas/designer_view.h"
#include "canvas/relation_view.h"
#include "model/coords.h"

namespace {

CQObject* ObjectOf(LayoutHistory& history, unsigned uid) {
    return static_cast<CQObject*>(history.Find(uid));
}

// After places changed: the window's bars follow, the handles are found again.
void PlacesChanged(CDesignerView& designer) {
    if (designer.Window()) {
        designer.RelayoutWindow();
    } else {
        designer.RecomputeHandles();
    }
    QWnd_RedrawWnd(designer.Host().MainWindow());
}

class PlaceCommand : public LayoutCommand {
  public:
    PlaceCommand(LayoutHistory& history, std::wstring text, SelectionIds selection,
                 std::vector<PlaceEdit::Change> changes, PlaceMerge merge)
        : LayoutCommand(history, std::move(text), selection, selection),
          m_changes(std::move(changes)),
          m_merge(merge) {}

    bool MergeWith(const Command& next) override {
        const auto* other = dynamic_cast<const PlaceCommand*>(&next);
        if (m_merge == PlaceMerge::None || !other || other->m_merge != m_merge ||
            other->m_changes.size() != m_changes.size()) {
            return false;
        }
        for (size_t i = 0; i < m_changes.size(); ++i) {
            if (m_changes[i].uid != other->m_changes[i].uid) {
                return false;
            }
        }
        for (size_t i = 0; i < m_changes.size(); ++i) {
            m_changes[i].after = other->m_changes[i].after;
        }
        return true;
    }

  protected:
    void Apply(bool forward) override {
        CDesignerView& designer = m_history.Designer();
        for (const PlaceEdit::Change& change : m_changes) {
            CQObject* object = ObjectOf(m_history, change.uid);
            if (!object) {
                continue;
            }
            const PlaceEdit::Place& place = forward ? change.after : change.before;
            object->left = place.left;
            object->top = place.top;
            object->width = place.width;
            object->height = place.height;
            designer.ShowPlace(*object);
            if (designer.IsPageRoot(object)) {
                designer.FitScrollSize();
            }
        }
        PlacesChanged(designer);
    }

  private:
    std::vector<PlaceEdit::Change> m_changes;
    PlaceMerge m_merge;
};

ObjectEdit::State StateOf(const CQObject& object) {
    return {object.id,      object.left,       object.top,      object.width, object.height,
            object.idStyle, object.styleClass, object.styleAll, object.record};
}

// The live element and the object's row show what the object now stores.
void ShowStoredValues(CDesignerView& designer, CQObject& object) {
    if (object.element && !object.label) {
        designer.ShowPlace(object);
    }
    if (designer.IsPageRoot(&object)) {
        designer.FitScrollSize();
    }
    CRelationView& tree = designer.Host().RelationView();
    QTree_SetItemText(tree.Tree(), object.treeItem, Kind_TreeLabel(object.kind, object.id));
    if (!object.element) {
        return;
    }
    if (const auto* text = object.As<TextRecord>()) {
        switch (object.kind) {
            case KIND_STATIC:
                QStatic_SetText(object.element, text->text.empty() ? L"static" : text->text);
                break;
            case KIND_GROUPBOX:
                QGBox_SetText(object.element, text->text);
                break;
            case KIND_EDIT:
                QEdit_SetText(object.element, text->text);
                break;
            default:
                QBtn_SetText(object.element, text->text);
                break;
        }
    } else if (const auto* label = object.As<LabelRecord>()) {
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

std::wstring Command_CountText(const std::wstring& verb, size_t count) {
    return verb + L" " + std::to_wstring(count) + L" 个元素";
}

PlaceEdit::PlaceEdit(LayoutHistory& history, const std::vector<CQObject*>& objects)
    : m_history(history), m_selection(history.CaptureSelection()), m_objects(objects) {
    m_before.reserve(objects.size());
    for (const CQObject* object : objects) {
        m_before.push_back({object->left, object->top, object->width, object->height});
    }
}

void PlaceEdit::Finish(const std::wstring& verb, PlaceMerge merge) {
    std::vector<Change> changes;
    for (size_t i = 0; i < m_objects.size(); ++i) {
        const CQObject& object = *m_objects[i];
        const Place after{object.left, object.top, object.width, object.height};
        if (after != m_before[i]) {
            changes.push_back({object.uid, m_before[i], after});
        }
    }
    // A run of keys merges by the elements it moves: all of them, changed or not.
    if (merge != PlaceMerge::None && !changes.empty()) {
        changes.clear();
        for (size_t i = 0; i < m_objects.size(); ++i) {
            const CQObject& object = *m_objects[i];
            changes.push_back(
                {object.uid, m_before[i], {object.left, object.top, object.width, object.height}});
        }
    }
    if (changes.empty()) {
        return;
    }
    const size_t count = changes.size();
    m_history.Record(std::make_unique<PlaceCommand>(m_history, Command_CountText(verb, count),
                                                    m_selection, std::move(changes), merge));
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

void Command_RecordRowBox(LayoutHistory& history, const CQObject& object, bool lockBox,
                          bool checked, SelectionIds before) {
    const wchar_t* text =
        lockBox ? (checked ? L"解除锁定元素" : L"锁定元素") : (checked ? L"隐藏元素" : L"显示元素");
    history.Record(std::make_unique<RowBoxCommand>(history, text, std::move(before),
                                                   history.CaptureSelection(), object.uid, lockBox,
                                                   checked));
}

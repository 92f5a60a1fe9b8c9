/*
 * Builds everything a session needs from the arguments: style and resource files first, then the
 * window, then the resources and styles put onto its elements. Files that fail to load are
 * collected as unreadable, while names that match nothing go to the problem list. Only a layout
 * that cannot be opened makes the whole step fail.
 */
#include "runner/runner_session.h"

#include "runner/style_effects.h"

#include <cwchar>

namespace {

void LoadFiles(const RunnerArgs& args, RunnerSession& s) {
    std::wstring error;
    for (const std::wstring& file : args.styles) {
        if (!s.sheets.Load(file, error)) {
            s.unreadable.push_back({file, 0, error});
        }
    }
    for (const std::wstring& file : args.resources) {
        if (!s.resources.Load(file, error)) {
            s.unreadable.push_back({file, 0, error});
        }
    }
}

// Points into the object's own record, so the result is good only as long as the object. Null for
// objects whose record is neither a text nor a label.
const std::wstring* CaptionOf(const CQObject& object) {
    if (const auto* text = object.As<TextRecord>()) {
        return &text->text;
    }
    if (const auto* label = object.As<LabelRecord>()) {
        return &label->text;
    }
    return nullptr;
}

// Captions and IDs of the layout that name resources.
void ApplyLayoutResources(const std::wstring& file, RunnerSession& s) {
    for (const ReadObject& read : s.window.Objects()) {
        CQObject& object = *read.object;
        const ValuePlace at{file, read.line};
        if (ResourceSet::NamesResource(object.id)) {
            if (LoadedResource* id = s.resources.Find(object.id, RES_FOLDER_ID, at, s.problems)) {
                // Only the live element gets the number; object.id keeps the "@name" form, and
                // that is what ApplyStyles matches ID styles against. A value of "1001" sets 1001,
                // one without leading digits sets 0.
                QEle_SetId(object.element,
                           static_cast<int>(std::wcstol(id->entry.value.c_str(), nullptr, 10)));
            }
        }
        const std::wstring* value = CaptionOf(object);
        // Plain captions are left alone; only those that name a resource are set anew.
        if (value && ResourceSet::NamesResource(*value)) {
            const std::wstring caption = s.resources.Text(*value, at, s.problems);
            if (object.kind == KIND_PROPERTYPAGE_LABEL) {
                // The label's tab fits its new text.
                QBtn_SetText(object.element, caption);
                QPPage_Adjust(QEle_GetParentEle(object.element));
            } else if (object.kind == KIND_EDIT) {
                QEdit_SetText(object.element, caption);
            } else if (object.kind == KIND_STATIC) {
                QStatic_SetText(object.element, caption);
            } else if (object.kind == KIND_GROUPBOX) {
                QGBox_SetText(object.element, caption);
            } else {
                QBtn_SetText(object.element, caption);
            }
        }
    }
    if (CQWindow* window = s.window.Designed()) {
        // A title that names no resource comes back unchanged, so it needs no test here. The new
        // title is stored in the designed window, not set on the live one.
        window->title = s.resources.Text(window->title, ValuePlace{file, 0}, s.problems);
    }
}

void ApplyStyles(const std::wstring& file, RunnerSession& s) {
    StyleApplier applier(s.resources, s.problems);
    // There may be no designed window; then only the elements get styles.
    if (CQWindow* window = s.window.Designed()) {
        for (SheetEntry* sheet : s.sheets.Matching(kStyleWindowCode, window->styleClass, L"")) {
            applier.ApplyToWindow(s.window, *sheet);
        }
    }
    for (const ReadObject& read : s.window.Objects()) {
        CQObject& object = *read.object;
        if (!object.element) {
            continue;  // a pane group
        }
        const std::wstring id = object.id == kNoId ? std::wstring() : object.id;
        // Sheets are applied in the order Matching returns them.
        for (SheetEntry* sheet : s.sheets.Matching(object.kind, object.styleClass, id)) {
            applier.ApplyToElement(object, *sheet);
        }
        // The class is looked up for this element's kind, so a missing one is noted even when
        // other sheets were applied to the element.
        if (!object.styleClass.empty() && !s.sheets.HasClass(object.kind, object.styleClass)) {
            s.problems.Add(file, read.line,
                           L"styleClass \"" + object.styleClass + L"\" names no class style of " +
                               Kind_StyleName(object.kind));
        }
    }
}

}  // namespace

bool RunnerSession::Open(const RunnerArgs& args) {
    // Runs before the window is opened, so unreadable style and resource files are recorded even
    // when the layout then fails.
    LoadFiles(args, *this);
    if (!window.Open(args.layout)) {
        const OpenedLayout& layout = window.Layout();
        // Unlike the style and resource failures, this one carries the line at which reading the
        // layout failed.
        unreadable.push_back({args.layout, layout.errorLine, layout.error});
        return false;
    }
    ApplyLayoutResources(args.layout, *this);
    ApplyStyles(args.layout, *this);
    // Comes last, when the captions and styles are in place.
    window.Arrange();
    return true;
}

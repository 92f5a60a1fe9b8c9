#include "runner/runner_main.h"

#include "runner/file_checks.h"
#include "runner/layout_check.h"
#include "runner/resource_set.h"
#include "runner/runner_window.h"
#include "runner/style_effects.h"
#include "runner/style_sheets.h"
#include "xmldoc/text.h"

namespace {

constexpr const wchar_t* kCaption = L"Quillo界面库-提示框";

// Everything one run reads, and what it finds wrong.
struct Session {
    StyleSheets sheets;
    ResourceSet resources;
    CRunnerWnd window;
    ProblemList problems;
    std::vector<Problem> unreadable;  // files that could not be read at all
};

void Report(const RunnerArgs& args, std::ostream& err, const std::wstring& text) {
    err << "QUILLO_XML.exe: " << Text_ToUtf8(text) << '\n';
    if (args.mode == RunnerMode::Show) {
        QMessageBox(nullptr, text, kCaption);
    }
}

void LoadFiles(const RunnerArgs& args, Session& s) {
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

// Captions and IDs of the layout that name resources.
void ApplyLayoutResources(const std::wstring& file, Session& s) {
    for (const ReadObject& read : s.window.Objects()) {
        CQObject& object = *read.object;
        const ValuePlace at{file, read.line};
        if (ResourceSet::NamesResource(object.id)) {
            if (LoadedResource* id = s.resources.Find(object.id, RES_FOLDER_ID, at, s.problems)) {
                QEle_SetId(object.element,
                           static_cast<int>(std::wcstol(id->entry.value.c_str(), nullptr, 10)));
            }
        }
        const auto* text = object.As<TextRecord>();
        if (text && ResourceSet::NamesResource(text->text)) {
            const std::wstring caption = s.resources.Text(text->text, at, s.problems);
            if (object.kind == KIND_EDIT) {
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
        window->title = s.resources.Text(window->title, ValuePlace{file, 0}, s.problems);
    }
}

void ApplyStyles(const std::wstring& file, Session& s) {
    StyleApplier applier(s.resources, s.problems);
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
        for (SheetEntry* sheet : s.sheets.Matching(object.kind, object.styleClass, id)) {
            applier.ApplyToElement(object, *sheet);
        }
        if (!object.styleClass.empty() && !s.sheets.HasClass(object.kind, object.styleClass)) {
            s.problems.Add(file, read.line,
                           L"styleClass \"" + object.styleClass + L"\" names no class style of " +
                               Kind_StyleName(object.kind));
        }
    }
}

int Check(const RunnerArgs& args, Session& s, std::ostream& out) {
    ProblemList& problems = s.problems;
    for (const Problem& failure : s.unreadable) {
        problems.Add(failure.file, failure.line, failure.text);
    }
    const int rootLine = Check_LayoutNumbers(args.layout, problems);
    CQWindow* window = s.window.Designed();
    if (window && !window->styleClass.empty() &&
        !s.sheets.HasClass(kStyleWindowCode, window->styleClass)) {
        problems.Add(args.layout, rootLine,
                     L"styleClass \"" + window->styleClass + L"\" names no class style of window");
    }
    Check_LayoutElements(args.layout, s.window, problems);
    Check_StyleValues(s.sheets, s.resources, problems);
    Check_UnusedStyles(s.sheets, problems);
    Check_Resources(s.resources, problems);
    problems.Print(out);
    return problems.Empty() ? RUNNER_OK : RUNNER_PROBLEMS;
}

}  // namespace

int Runner_Run(const RunnerArgs& args, std::ostream& out, std::ostream& err) {
    if (args.mode == RunnerMode::Help) {
        out << Text_ToUtf8(Runner_HelpText());
        return RUNNER_OK;
    }
    Session s;
    LoadFiles(args, s);
    if (!s.window.Open(args.layout)) {
        const OpenedLayout& layout = s.window.Layout();
        const Problem failure{args.layout, layout.errorLine, layout.error};
        if (args.mode == RunnerMode::Check) {
            s.unreadable.push_back(failure);
            ProblemList problems;
            for (const Problem& p : s.unreadable) {
                problems.Add(p.file, p.line, p.text);
            }
            problems.Print(out);
            return RUNNER_PROBLEMS;
        }
        Report(args, err, Problem_Line(failure));
        return RUNNER_FAILED;
    }
    if (args.mode != RunnerMode::Check) {
        // A style or resource file that cannot be read leaves the layout unstyled, not unshown.
        for (const Problem& failure : s.unreadable) {
            Report(args, err, Problem_Line(failure));
        }
    }
    ApplyLayoutResources(args.layout, s);
    ApplyStyles(args.layout, s);
    s.window.Arrange();
    switch (args.mode) {
        case RunnerMode::Check:
            return Check(args, s, out);
        case RunnerMode::Render:
            s.window.PrepareRender();
            if (!QWnd_SaveImage(s.window.Window(), args.renderPath)) {
                Report(args, err, L"cannot write the image \"" + args.renderPath + L"\"");
                return RUNNER_FAILED;
            }
            return RUNNER_OK;
        default:
            s.window.Show();
            QRunQuillo();
            return RUNNER_OK;
    }
}

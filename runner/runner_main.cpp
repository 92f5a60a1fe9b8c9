/*
 * Runs one mode from start to exit code. Help needs no session; the other modes open one first,
 * which loads the files and applies resources and styles. Check then gathers all problems into the
 * session's list and prints them, while Show and Render report only the files that could not be
 * read and go on if the layout itself opened.
 */
#include "runner/runner_main.h"

#include "runner/file_checks.h"
#include "runner/layout_check.h"
#include "runner/runner_session.h"
#include "xmldoc/text.h"

namespace {

constexpr const wchar_t* kCaption = L"Quillo界面库-提示框";

void Report(const RunnerArgs& args, std::ostream& err, const std::wstring& text) {
    err << "QUILLO_XML.exe: " << Text_ToUtf8(text) << '\n';
    if (args.mode == RunnerMode::Show) {
        QMessageBox(nullptr, text, kCaption);
    }
}

int Check(const RunnerArgs& args, RunnerSession& s, std::ostream& out) {
    ProblemList& problems = s.problems;
    // The session's list already holds what came up while resources and styles were applied;
    // unreadable files join it so that they too lead to exit code 1.
    for (const Problem& failure : s.unreadable) {
        problems.Add(failure.file, failure.line, failure.text);
    }
    const int rootLine = Check_LayoutNumbers(args.layout, problems);
    CQWindow* window = s.window.Designed();
    // The window is not among the objects read from the layout, so its class is tested here and
    // reported at the root element's line.
    if (window && !window->styleClass.empty() &&
        !s.sheets.HasClass(kStyleWindowCode, window->styleClass)) {
        problems.Add(args.layout, rootLine,
                     L"styleClass \"" + window->styleClass + L"\" names no class style of window");
    }
    Check_LayoutElements(args.layout, s.window, problems);
    Check_StyleValues(s.sheets, s.resources, problems);
    Check_UnusedStyles(s.sheets, args.layout, problems);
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
    RunnerSession s;
    const bool opened = s.Open(args);
    if (args.mode == RunnerMode::Check) {
        if (!opened) {
            ProblemList problems;
            for (const Problem& p : s.unreadable) {
                problems.Add(p.file, p.line, p.text);
            }
            problems.Print(out);
            // Needs no test for an empty list: a failed Open has always added the layout's own
            // failure.
            return RUNNER_PROBLEMS;
        }
        return Check(args, s, out);
    }
    // A style or resource file that cannot be read leaves the layout unstyled, not unshown.
    for (const Problem& failure : s.unreadable) {
        Report(args, err, Problem_Line(failure));
    }
    // Comes after the reports, so the reason for the failure is printed before the runner gives
    // up.
    if (!opened) {
        return RUNNER_FAILED;
    }
    if (args.mode == RunnerMode::Render) {
        // The window is never shown in this mode, so it has to be made ready before its image is
        // saved.
        s.window.PrepareRender();
        if (!QWnd_SaveImage(s.window.Window(), args.renderPath)) {
            Report(args, err, L"cannot write the image \"" + args.renderPath + L"\"");
            return RUNNER_FAILED;
        }
        return RUNNER_OK;
    }
    s.window.Show();
    QRunQuillo();
    return RUNNER_OK;
}

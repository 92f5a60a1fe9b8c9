#include "runner/runner_main.h"

#include "runner/layout_check.h"
#include "runner/runner_window.h"
#include "xmldoc/text.h"

namespace {

constexpr const wchar_t* kCaption = L"Quillo界面库-提示框";

void Report(const RunnerArgs& args, std::ostream& err, const std::wstring& text) {
    err << "QUILLO_XML.exe: " << Text_ToUtf8(text) << '\n';
    if (args.mode == RunnerMode::Show) {
        QMessageBox(nullptr, text, kCaption);
    }
}

int Check(const RunnerArgs& args, CRunnerWnd& window, std::ostream& out) {
    ProblemList problems;
    Check_LayoutNumbers(args.layout, problems);
    Check_LayoutElements(args.layout, window, problems);
    problems.Print(out);
    return problems.Empty() ? RUNNER_OK : RUNNER_PROBLEMS;
}

}  // namespace

int Runner_Run(const RunnerArgs& args, std::ostream& out, std::ostream& err) {
    if (args.mode == RunnerMode::Help) {
        out << Text_ToUtf8(Runner_HelpText());
        return RUNNER_OK;
    }
    CRunnerWnd window;
    if (!window.Open(args.layout)) {
        const OpenedLayout& layout = window.Layout();
        const Problem failure{args.layout, layout.errorLine, layout.error};
        if (args.mode == RunnerMode::Check) {
            out << Text_ToUtf8(Problem_Line(failure)) << '\n';
            return RUNNER_PROBLEMS;
        }
        Report(args, err, Problem_Line(failure));
        return RUNNER_FAILED;
    }
    switch (args.mode) {
        case RunnerMode::Check:
            return Check(args, window, out);
        case RunnerMode::Render:
            window.Show();
            if (!QWnd_SaveImage(window.Window(), args.renderPath)) {
                Report(args, err, L"cannot write the image \"" + args.renderPath + L"\"");
                return RUNNER_FAILED;
            }
            return RUNNER_OK;
        default:
            window.Show();
            QRunQuillo();
            return RUNNER_OK;
    }
}

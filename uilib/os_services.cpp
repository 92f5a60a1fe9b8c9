// Services of the system with the meaning the designer relies on.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/hooks.h"
#include "uilib/internal/test_state.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace {

// Checks the handle before touching its record, so a window already gone gives nullptr, which Qt
// takes as a dialog without a parent.
QWidget* OwnerWidget(HWINDOW owner) {
    return QWnd_IsAlive(owner) ? owner->widget.data() : nullptr;
}

// "描述|*.a;*.b|描述|*.c" -> "描述 (*.a *.b);;描述 (*.c)"
QString QtFilter(const std::wstring& filter) {
    const QStringList parts = QStr(filter).split(QLatin1Char('|'));
    QStringList out;
    // Steps over whole pairs: a last part without its pattern is dropped, so "A|*.a|B" gives just
    // "A (*.a)". An empty filter splits into one part and gives an empty string.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        out << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return out.join(QStringLiteral(";;"));
}

// Uses up the queue from the front, one entry per chooser call, so a test queues its answers in
// the order the dialogs come.
std::wstring TakeAnswer(std::deque<std::wstring>& queue) {
    if (queue.empty()) {
        return std::wstring();  // cancelled
    }
    std::wstring answer = queue.front();
    queue.pop_front();
    return answer;
}

}  // namespace

std::wstring QL_GetExecutablePath() {
    const QTestState& seams = QTestSeams();
    if (!seams.exePath.empty()) {
        return seams.exePath;
    }
    // On Linux this link names the running binary; where it cannot be read the target is empty and
    // Qt's own path for the application is used.
    QString path = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    if (path.isEmpty()) {
        path = QCoreApplication::applicationFilePath();
    }
    return WStr(path);
}

bool QL_StartProcess(const std::wstring& program, const std::vector<std::wstring>& args) {
    QTestState& seams = QTestSeams();
    if (seams.recordLaunches) {
        // The empty last field marks a program start; QL_OpenUrl records the reverse, an empty
        // program with the URL filled in.
        seams.launches.push_back(QTestLaunch{program, args, std::wstring()});
        return seams.launchSuccess;
    }
    QStringList list;
    for (const std::wstring& arg : args) {
        list << QStr(arg);
    }
    // Each argument stays one list entry, so spaces in it need no quoting. The result tells
    // whether the process started, not how it ended.
    return QProcess::startDetached(QStr(program), list);
}

bool QL_OpenUrl(const std::wstring& url) {
    QTestState& seams = QTestSeams();
    if (seams.recordLaunches) {
        seams.launches.push_back(QTestLaunch{std::wstring(), {}, url});
        return seams.launchSuccess;
    }
    return QDesktopServices::openUrl(QUrl(QStr(url)));
}

short QL_GetAsyncKeyState(int vk) {
    const auto& overrides = QTestSeams().keyDown;
    bool down = false;
    // An override decides even when it says the key is up, and it does so outside tests too.
    if (auto it = overrides.find(vk); it != overrides.end()) {
        down = it->second;
    } else if (!QTestSeams().testing) {
        // Under test the keyboard is what the test holds: Qt keeps the
        // modifiers of the last key event sent, which would leak into the next test.
        // Otherwise the state as of the input being handled: asking the display
        // server instead costs a round trip on every call.
        const Qt::KeyboardModifiers mods = QGuiApplication::keyboardModifiers();
        // Just these three keys can be read from Qt's modifiers; another code without an override
        // reads as up.
        down = (vk == 16 && (mods & Qt::ShiftModifier)) ||
               (vk == QVK_CONTROL && (mods & Qt::ControlModifier)) ||
               (vk == QVK_MENU && (mods & Qt::AltModifier));
    }
    return down ? static_cast<short>(0x8000) : 0;
}

std::wstring QL_ChooseOpenFile(HWINDOW owner, const std::wstring& filter,
                               const std::wstring& initialDir) {
    QTestState& seams = QTestSeams();
    // The queue answers before a dialog is made, which would otherwise wait for a user.
    if (seams.testing) {
        return TakeAnswer(seams.openAnswers);
    }
    return WStr(QFileDialog::getOpenFileName(OwnerWidget(owner), QString(), QStr(initialDir),
                                             QtFilter(filter)));
}

std::wstring QL_ChooseSaveFile(HWINDOW owner, const std::wstring& filter,
                               const std::wstring& initialPath) {
    QTestState& seams = QTestSeams();
    if (seams.testing) {
        return TakeAnswer(seams.saveAnswers);
    }
    return WStr(QFileDialog::getSaveFileName(OwnerWidget(owner), QString(), QStr(initialPath),
                                             QtFilter(filter)));
}

std::wstring QL_ChooseFolder(HWINDOW owner, const std::wstring& title) {
    QTestState& seams = QTestSeams();
    if (seams.testing) {
        return TakeAnswer(seams.folderAnswers);
    }
    return WStr(QFileDialog::getExistingDirectory(OwnerWidget(owner), QStr(title)));
}

// mkdir makes the last level and no parents, so a path whose parent folder is missing fails too.
bool QL_CreateFolder(const std::wstring& path) {
    return !path.empty() && QDir().mkdir(QStr(path));
}

bool QL_RenameFile(const std::wstring& from, const std::wstring& to) {
    // QFile refuses an existing target, as the system's own rename does there.
    return QFile::rename(QStr(from), QStr(to));
}

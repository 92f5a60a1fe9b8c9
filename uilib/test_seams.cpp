// The test seams' switches and records.

#include "uilib/internal/ele_rec.h"
#include "uilib/internal/test_state.h"

// Holds the switches, queued answers and records of the tests in one function-local static, built
// on the first call and shared by the whole program. The setters write into it and the getters
// read it back, while library code such as the modal loop looks at the same object through
// QTestSeams(). QTest_Reset replaces the state, so it has to run before a test sets its scripts
// and answers.
QTestState& QTestSeams() {
    static QTestState state;
    return state;
}

void QTest_Reset() {
    QTestSeams() = QTestState{};
    // The assignment above overwrites the whole state, so this switch must be set after it.
    QTestSeams().testing = true;
    QEle_ReleaseCapture(nullptr);
}

void QTest_RecordMessageBoxes(bool on) {
    QTestSeams().recordBoxes = on;
}
// The reference points into the shared state: a later clear or reset empties what the caller
// holds. Copy the vector to keep it.
const std::vector<QTestMessageBox>& QTest_MessageBoxes() {
    return QTestSeams().boxes;
}
void QTest_ClearMessageBoxes() {
    QTestSeams().boxes.clear();
}

void QTest_QueueQuestionAnswer(int button) {
    QTestSeams().questionAnswers.push_back(button);
}
int QTest_UnansweredQuestionCount() {
    return QTestSeams().unansweredQuestions;
}

void QTest_SetModalScript(std::function<void(HWINDOW dialog)> script) {
    QTestSeams().modalScript = std::move(script);
}
void QTest_SetMessageBoxScript(std::function<void()> script) {
    QTestSeams().boxScript = std::move(script);
}
int QTest_UnendedModalCount() {
    return QTestSeams().unendedModals;
}

void QTest_QueueColorAnswer(COLORREF color) {
    QTestSeams().colorAnswers.push_back(color);
}
void QTest_QueueOpenFileAnswer(const std::wstring& path) {
    QTestSeams().openAnswers.push_back(path);
}
void QTest_QueueFolderAnswer(const std::wstring& path) {
    QTestSeams().folderAnswers.push_back(path);
}
void QTest_QueueSaveFileAnswer(const std::wstring& path) {
    QTestSeams().saveAnswers.push_back(path);
}

void QTest_SetMenuChooser(std::function<int(const QTestMenu& menu)> chooser) {
    QTestSeams().menuChooser = std::move(chooser);
}
const std::vector<QTestMenu>& QTest_PoppedMenus() {
    return QTestSeams().poppedMenus;
}

void QTest_RecordLaunches(bool on, bool reportSuccess) {
    QTestSeams().recordLaunches = on;
    QTestSeams().launchSuccess = reportSuccess;
}
const std::vector<QTestLaunch>& QTest_Launches() {
    return QTestSeams().launches;
}

void QTest_SetKeyDown(int vk, bool down) {
    QTestSeams().keyDown[vk] = down;
}

void QTest_SetExecutablePath(const std::wstring& path) {
    QTestSeams().exePath = path;
}

int QTest_Cursor() {
    return QTestSeams().lastCursor;
}

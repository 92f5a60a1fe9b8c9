#pragma once
// What the test seams of quillo_test.h have installed and recorded.

#include "uilib/quillo_test.h"

#include <deque>
#include <map>

struct QTestState {
    bool testing = false;  // set by QTest_Reset: nothing may block from then on
    bool recordBoxes = false;
    std::vector<QTestMessageBox> boxes;
    std::function<void(HWINDOW)> modalScript;
    std::function<void()> boxScript;
    int unendedModals = 0;
    std::deque<std::wstring> openAnswers;
    std::deque<std::wstring> folderAnswers;
    std::deque<COLORREF> colorAnswers;
    std::deque<std::wstring> saveAnswers;
    std::deque<int> questionAnswers;
    int unansweredQuestions = 0;
    std::function<int(const QTestMenu&)> menuChooser;
    std::vector<QTestMenu> poppedMenus;
    bool recordLaunches = false;
    bool launchSuccess = true;
    std::vector<QTestLaunch> launches;
    bool recordAccess = false;
    std::vector<QTestAccessEvent> accessEvents;
    std::map<int, bool> keyDown;  // vk -> held, overriding the keyboard
    std::wstring exePath;
    int lastCursor = QCURSOR_ARROW;
};

QTestState& QTestSeams();

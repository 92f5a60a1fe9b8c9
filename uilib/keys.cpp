// Virtual-key codes of the API against Qt's keys: one table, both ways.

#include "uilib/internal/hooks.h"
#include "uilib/quillo.h"

#include <array>
#include <utility>

namespace {

// Shift+Tab arrives as Qt's back-tab key; it is the tab key with Shift held.
constexpr std::array<std::pair<int, int>, 24> kKeys{{
    {Qt::Key_Backspace, 8},
    {Qt::Key_Tab, QVK_TAB},
    {Qt::Key_Backtab, QVK_TAB},
    {Qt::Key_Return, 13},
    {Qt::Key_Enter, 13},
    {Qt::Key_Shift, QVK_SHIFT},
    {Qt::Key_Control, QVK_CONTROL},
    {Qt::Key_Alt, QVK_MENU},
    {Qt::Key_Escape, 27},
    {Qt::Key_Space, 32},
    {Qt::Key_PageUp, 33},
    {Qt::Key_PageDown, 34},
    {Qt::Key_End, 35},
    {Qt::Key_Home, 36},
    {Qt::Key_Left, QVK_LEFT},
    {Qt::Key_Up, QVK_UP},
    {Qt::Key_Right, QVK_RIGHT},
    {Qt::Key_Down, QVK_DOWN},
    {Qt::Key_Insert, 45},
    {Qt::Key_Delete, QVK_DELETE},
    {Qt::Key_Menu, 93},
    // "=" and "+" share a key, as do "-" and "_".
    {Qt::Key_Equal, QVK_OEM_PLUS},
    {Qt::Key_Plus, QVK_OEM_PLUS},
    {Qt::Key_Minus, QVK_OEM_MINUS},
}};

}  // namespace

int QVk_FromQtKey(int qtKey) {
    // Letters and digits are their upper-case ASCII codes, as Qt's are.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)) {
        return qtKey;
    }
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12) {
        return 112 + (qtKey - Qt::Key_F1);
    }
    for (auto [qt, vk] : kKeys) {
        if (qt == qtKey) {
            return vk;
        }
    }
    return 0;
}

int QtKey_FromVk(int vk) {
    if ((vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9')) {
        return vk;
    }
    if (vk >= 112 && vk <= 123) {
        return Qt::Key_F1 + (vk - 112);
    }
    for (auto [qt, code] : kKeys) {
        if (code == vk) {
            return qt;
        }
    }
    return 0;
}

/*
 * Lays out a modal dialog by arithmetic on a few fixed margins and sizes. The constructor settles
 * the window's size from the row count and body height, and the later calls place controls against
 * those stored numbers, rows from the top and foot buttons from the right. Build the controls
 * first, then call Run, which enters the modal loop that Ok and Cancel end.
 */
#include "project/dialog_form.h"

#include <cwctype>

namespace {

constexpr int kMargin = 14;
constexpr int kTop = 18;
constexpr int kRowPitch = 34;
constexpr int kFieldHeight = 26;
constexpr int kGap = 8;
constexpr int kRowButtonWidth = 72;
constexpr int kFootButtonWidth = 84;
constexpr int kFootButtonHeight = 28;
constexpr int kFootHeight = kFootButtonHeight + 2 * kMargin;

}  // namespace

// Two rows without a body give a height of 18 + 2 * 34 + 0 + 56 = 142. The window does not grow
// later, so rows added beyond `rows` would land in the body or on the foot.
DialogForm::DialogForm(HWINDOW owner, const std::wstring& title, int width, int rows,
                       int bodyHeight, int labelWidth)
    : m_width(width),
      m_height(kTop + rows * kRowPitch + bodyHeight + kFootHeight),
      m_rows(rows),
      m_labelWidth(labelWidth) {
    m_wnd = QModalWnd_CreateWindow(m_width, m_height, title, owner, 1596);
    QWnd_EnableDragBorder(m_wnd, false);
}

FormRow DialogForm::AddRow(FieldKind kind, const std::wstring& label,
                           const std::wstring& buttonText, int row) {
    if (row < 0) {
        row = m_nextRow;
    }
    // A given row moves the counter too, so the next call without one continues beneath it.
    m_nextRow = row + 1;
    const int y = kTop + row * kRowPitch;
    const int fieldX = kMargin + m_labelWidth + kGap;
    // With a width of 400 and labels of 80 the field starts at 102 and is 284 wide, or 204 beside
    // a button.
    int fieldWidth = m_width - kMargin - fieldX;
    if (!buttonText.empty()) {
        fieldWidth -= kRowButtonWidth + kGap;
    }
    FormRow made;
    // Labels sit on the text line of their fields.
    made.label = QStatic_Create(kMargin, y + 4, m_labelWidth, kFieldHeight - 6, label, m_wnd);
    switch (kind) {
        case FieldKind::kEdit:
        case FieldKind::kReadOnlyEdit:
            made.field = QEdit_Create(fieldX, y, fieldWidth, kFieldHeight, m_wnd);
            QEdit_SetReadOnly(made.field, kind == FieldKind::kReadOnlyEdit);
            break;
        case FieldKind::kChoice:
        case FieldKind::kEditableCombo:
            made.field = QComboBox_Create(fieldX, y, fieldWidth, kFieldHeight, m_wnd);
            QComboBox_EnableEdit(made.field, kind == FieldKind::kEditableCombo);
            break;
    }
    QStatic_SetBuddy(made.label, made.field);
    if (!m_firstField) {
        m_firstField = made.field;
    }
    if (!buttonText.empty()) {
        made.button = QBtn_Create(m_width - kMargin - kRowButtonWidth, y, kRowButtonWidth,
                                  kFieldHeight, buttonText, m_wnd);
    }
    return made;
}

RECT DialogForm::Body() const {
    const int top = kTop + m_rows * kRowPitch;
    return RECT{kMargin, top, m_width - kMargin, m_height - kFootHeight};
}

HELE DialogForm::AddFootButton(int slot, const std::wstring& text) {
    // At a width of 400, slot 0 starts at 302 and slot 1 at 210, which leaves the gap of 8 between
    // them.
    const int x = m_width - kMargin - (slot + 1) * kFootButtonWidth - slot * kGap;
    const int y = m_height - kMargin - kFootButtonHeight;
    return QBtn_Create(x, y, kFootButtonWidth, kFootButtonHeight, text, m_wnd);
}

HELE DialogForm::AddOkCancel() {
    HELE ok = AddFootButton(1, L"确定");
    HELE cancel = AddFootButton(0, L"取消");
    QBtn_SetDefault(ok, true);
    // The handler keeps `this`, so the form must stay at its address for as long as the button can
    // be clicked.
    QEle_RegisterEvent(cancel, QEVENT_BUTTON_CLICK, [this](HELE, HELE, int) {
        Cancel();
        return 1;
    });
    return ok;
}

int DialogForm::Run() {
    // Typing starts in the first field.
    if (m_firstField) {
        QEle_SetFocus(m_firstField);
    }
    return QModalWnd_DoModal(m_wnd);
}

void DialogForm::Ok() {
    QModalWnd_DoOk(m_wnd);
}

void DialogForm::Cancel() {
    QModalWnd_DoCancel(m_wnd);
}

void DialogForm::Tell(const std::wstring& text, const std::wstring& caption) const {
    QMessageBox(m_wnd, text, caption, 1);
}

std::wstring Form_Text(HELE field) {
    std::wstring text =
        QL_GetObjectType(field) == QOBJ_COMBOBOX ? QComboBox_GetText(field) : QEdit_GetText(field);
    const auto blank = [](wchar_t c) { return std::iswspace(c) != 0; };
    while (!text.empty() && blank(text.back())) {
        text.pop_back();
    }
    // Text of blanks alone is already empty here, and the result is an empty string.
    std::size_t start = 0;
    while (start < text.size() && blank(text[start])) {
        ++start;
    }
    return text.substr(start);
}

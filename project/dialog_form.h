#pragma once
// The frame every project and file dialog shares: a modal window owned by the
// main window, rows of a label and its field, and buttons at the foot. Fields
// follow one another in Tab order and each is named by its label, so a screen
// reader announces it and finds it. Return presses the default button;
// Escape and the close box end the dialog as "取消" does, without a change.

#include "uilib/quillo.h"

#include <string>

enum class FieldKind {
    kEdit,
    kReadOnlyEdit,
    kChoice,        // a read-only combo box
    kEditableCombo  // typed or chosen
};

struct FormRow {
    HELE label = nullptr;
    HELE field = nullptr;
    HELE button = nullptr;  // the optional button at the row's end ("浏览")
};

class DialogForm {
  public:
    // A window `width` wide with room for `rows` rows and `bodyHeight` more
    // pixels below them (a list).
    DialogForm(HWINDOW owner, const std::wstring& title, int width, int rows, int bodyHeight = 0,
               int labelWidth = 80);

    HWINDOW Window() const { return m_wnd; }

    // The next row, or the row `row` when given (rows of pages that replace
    // one another share places).
    FormRow AddRow(FieldKind kind, const std::wstring& label, const std::wstring& buttonText = L"",
                   int row = -1);
    // The area below the rows, for a list or a line of buttons.
    RECT Body() const;

    // A button at the foot, `slot` places from the right (0 rightmost).
    HELE AddFootButton(int slot, const std::wstring& text);
    // "确定" (the default button) and "取消" at the foot; "取消" cancels.
    // Returns "确定" for the dialog to bind.
    HELE AddOkCancel();

    int Run();
    void Ok();
    void Cancel();
    // A message box owned by the dialog.
    void Tell(const std::wstring& text, const std::wstring& caption = L"提示") const;

  private:
    HWINDOW m_wnd = nullptr;
    int m_width = 0;
    int m_height = 0;
    int m_rows = 0;
    int m_labelWidth = 0;
    int m_nextRow = 0;
    HELE m_firstField = nullptr;
};

// Text of an edit or combo box without blanks at either end: a name typed
// with a stray blank is the name the user meant.
std::wstring Form_Text(HELE field);

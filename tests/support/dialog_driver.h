#pragma once
// Drives the modal dialogs a test opens as a user would: one step per dialog,
// in the order the dialogs open (a dialog opened from a dialog takes the next
// step while the first one waits). Fields are found by their labels through
// accessibility, buttons by their texts.

#include "uilib/quillo_test.h"

#include <functional>
#include <string>
#include <vector>

class DialogDriver {
  public:
    using Step = std::function<void(HWINDOW dialog)>;
    DialogDriver();
    ~DialogDriver();

    DialogDriver& Then(Step step);
    // Titles of the dialogs opened so far.
    const std::vector<std::wstring>& Titles() const { return titles_; }

  private:
    std::vector<Step> steps_;
    std::vector<std::wstring> titles_;
};

// The field named `label`; fails the test when there is none.
HELE Field(HWINDOW dialog, const std::wstring& label);
std::wstring FieldText(HWINDOW dialog, const std::wstring& label);
// Types `text` over the field's text, without Enter.
void TypeInto(HWINDOW dialog, const std::wstring& label, const std::wstring& text);
// Clicks the row of the dialog's list box whose text is `text`.
void ChooseListBoxRow(HWINDOW dialog, const std::wstring& text);
// The rows of the dialog's list, each as its column texts.
std::vector<std::vector<std::wstring>> ListRows(HWINDOW dialog, int columns);
// Clicks the visible button with this text.
void Press(HWINDOW dialog, const std::wstring& text);

/*
 * Answers modal dialogs from a queued list of steps and gives those steps the means to read and
 * fill a dialog. A test queues steps with Then, and the script installed by the constructor runs
 * them as dialogs open. The free functions look up elements in the dialog they are given, usually
 * from within a step.
 */
#include "tests/support/dialog_driver.h"

#include <gtest/gtest.h>

DialogDriver::DialogDriver() {
    QTest_SetModalScript([this](HWINDOW dialog) {
        // The index is taken and the title stored before the step runs, so nested dialogs count
        // on: while steps_[0] runs, titles_ already holds 1 entry and a dialog opened from it
        // takes steps_[1]. Dialogs beyond the last step just have their titles recorded.
        const std::size_t index = titles_.size();
        titles_.push_back(QWnd_GetTitle(dialog));
        if (index < steps_.size()) {
            steps_[index](dialog);
        }
    });
}

DialogDriver::~DialogDriver() {
    // The script holds this object's address, so it must be removed before the object goes.
    QTest_SetModalScript(nullptr);
}

DialogDriver& DialogDriver::Then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

HELE Field(HWINDOW dialog, const std::wstring& label) {
    HELE field = QTest_LabelledField(dialog, label);
    // EXPECT is used because ASSERT needs a void function; the caller still gets the null pointer.
    EXPECT_NE(field, nullptr) << "no field named by its label";
    return field;
}

std::wstring FieldText(HWINDOW dialog, const std::wstring& label) {
    HELE field = Field(dialog, label);
    return QL_GetObjectType(field) == QOBJ_COMBOBOX ? QComboBox_GetText(field)
                                                    : QEdit_GetText(field);
}

void TypeInto(HWINDOW dialog, const std::wstring& label, const std::wstring& text) {
    if (HELE field = Field(dialog, label)) {
        QTest_TypeText(field, text, false);
    }
}

void Press(HWINDOW dialog, const std::wstring& text) {
    HELE button = QTest_FindEle(dialog, text);
    ASSERT_NE(button, nullptr) << "no visible button with that text";
    QTest_Click(button, POINT{5, 5});
    QL_ProcessEvents();
}

void ChooseListBoxRow(HWINDOW dialog, const std::wstring& text) {
    HELE list = QTest_FindEleOfType(dialog, QOBJ_LISTBOX);
    ASSERT_NE(list, nullptr) << "no list box";
    for (int row = 0; row < QListBox_GetCount(list); ++row) {
        if (QListBox_GetItemText(list, row) == text) {
            QTest_ClickListBoxRow(list, row);
            return;
        }
    }
    ADD_FAILURE() << "no list box row with that text";
}

std::vector<std::vector<std::wstring>> ListRows(HWINDOW dialog, int columns) {
    std::vector<std::vector<std::wstring>> rows;
    HELE list = QTest_FindEleOfType(dialog, QOBJ_LIST);
    // Without a list the loop does not start, so a missing list and an empty one both give no
    // rows.
    for (int row = 0; list && row < QList_GetItemCount(list); ++row) {
        rows.emplace_back();
        for (int column = 0; column < columns; ++column) {
            rows.back().push_back(QList_GetItemText(list, row, column));
        }
    }
    return rows;
}

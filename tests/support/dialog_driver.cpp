#include "tests/support/dialog_driver.h"

#include <gtest/gtest.h>

DialogDriver::DialogDriver() {
    QTest_SetModalScript([this](HWINDOW dialog) {
        const std::size_t index = titles_.size();
        titles_.push_back(QWnd_GetTitle(dialog));
        if (index < steps_.size()) {
            steps_[index](dialog);
        }
    });
}

DialogDriver::~DialogDriver() {
    QTest_SetModalScript(nullptr);
}

DialogDriver& DialogDriver::Then(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

HELE Field(HWINDOW dialog, const std::wstring& label) {
    HELE field = QTest_LabelledField(dialog, label);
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

/*
 * Drives a running designer with simulated clicks and typing, so tests can open a style file, add
 * styles and properties, edit rows and save. OpenStyleFile fills projectDir_ and starts the
 * designer, so it comes before the other steps, which work on the live style view. Both add steps
 * install a modal script before the click that opens the dialog, because the script has to fill
 * the dialog in while that click is still being handled.
 */
#include "tests/styles/style_fixture.h"

#include "tests/project/test_files.h"

namespace {

void ClickButton(HELE button) {
    QTest_Click(button, POINT{5, 5});
}

}  // namespace

// Selects each item in turn and compares the text the box then shows. A match clears the selection
// again and the first of equal texts wins; a miss leaves the last item selected.
int ComboIndex(HELE combo, const std::wstring& text) {
    for (int index = 0; index < QComboBox_GetCount(combo); ++index) {
        QComboBox_SetSelectItem(combo, index);
        if (QComboBox_GetText(combo) == text) {
            QComboBox_SetSelectItem(combo, -1);
            return index;
        }
    }
    return -1;
}

void StyleFixture::OpenStyleFile(const std::string& styleXml, const std::string& layoutXml) {
    projectDir_ = WriteOpenProject({{"w.xml", layoutXml.empty() ? "<window />\n" : layoutXml}},
                                   {{"s.css", styleXml}});
    StartDesigner();
    DoubleClickFile(L"s.css");
}

void StyleFixture::AddStyle(const std::wstring& element, const std::wstring& kindLabel,
                            const std::wstring& name) {
    // The script holds references to the arguments, so it is removed before this method returns.
    QTest_SetModalScript([&](HWINDOW) {
        CStyleView& view = View();
        QTest_ChooseComboItem(view.AddElementBox(), ComboIndex(view.AddElementBox(), element));
        QTest_ChooseComboItem(view.AddKindBox(), ComboIndex(view.AddKindBox(), kindLabel));
        QTest_TypeText(view.AddNameEdit(), name, false);  // Enter would press 确定
        ClickButton(view.AddOkButton());
    });
    ClickButton(View().AddStyleButton());
    QTest_SetModalScript(nullptr);
    QL_ProcessEvents();
}

void StyleFixture::SelectStyle(const std::wstring& label) {
    const int item = QTest_FindTreeItem(View().Tree(), label);
    // ASSERT leaves this method alone, not the calling test, which runs on with the old selection.
    ASSERT_GT(item, 0) << "no style row with that label";
    QTest_ClickTreeItem(View().Tree(), item);
    QL_ProcessEvents();
}

void StyleFixture::AddProperty(const std::wstring& label) {
    QTest_SetModalScript([&](HWINDOW) {
        StyleEditor& editor = View().Editor();
        const int index = ComboIndex(editor.PropertyBox(), label);
        // A failed ASSERT ends just the script, before the property is chosen or the dialog
        // confirmed.
        ASSERT_GE(index, 0) << "the dialog does not offer that property";
        QTest_ChooseComboItem(editor.PropertyBox(), index);
        ClickButton(editor.AddOkButton());
    });
    ClickButton(View().AddPropertyButton());
    QTest_SetModalScript(nullptr);
    QL_ProcessEvents();
}

void StyleFixture::EditRow(const wchar_t* label, const std::wstring& value, int part) {
    const int row = View().Editor().RowOf(label, part);
    ASSERT_GT(row, 0) << "no row with that label";
    QTest_EditGridItem(View().Grid(), row, value);
    QL_ProcessEvents();
}

void StyleFixture::SaveFromStyleView() {
    ActivatePane(PANE_STYLES);
    ClickToolButton(L"保存(&S)");
}

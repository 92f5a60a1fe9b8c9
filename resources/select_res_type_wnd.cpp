/*
 * Asks for the name of a new resource, and for its type if the window was made with a type list.
 * Run builds the controls and blocks until the window closes; OnOk stores the input and ends the
 * window only when it is acceptable. Name and Code count only after Run returned true, since a
 * refused attempt has already stored its values.
 */
#include "resources/select_res_type_wnd.h"

#include "resources/format/resource_entry.h"

namespace {

constexpr const wchar_t* kCaption = L"提示";

// The type list, in its order, with the entry code each row gives.
constexpr struct {
    const wchar_t* text;
    // OnOk uses the selected row as an index into this table, so list and codes cannot drift
    // apart.
    int code;
} kTypes[] = {
    {L"ID资源", kResCodeId},      {L"字符串资源", kResCodeString},
    {L"颜色资源", kResCodeColor}, {L"图片资源", kResCodeImageFirst},
    {L"字体资源", kResCodeFont},
};

}  // namespace

bool Res_RefuseFont(QParent owner, int code) {
    if (code != kResCodeFont) {
        return false;
    }
    QMessageBox(owner, L"资源文件没有保存字体资源的格式，不能添加字体资源", kCaption);
    return true;
}

bool CSelectResTypeWnd::Run(HWINDOW owner, int fixedCode) {
    // With a type list this is only a start value that OnOk replaces.
    m_code = fixedCode;
    m_hWindow = QModalWnd_CreateWindow(240, 160, L"选择添加资源类型", owner);
    QStatic_Create(30, 32, 140, 20, L"资源名称:", m_hWindow);
    m_hName = QEdit_Create(100, 30, 90, 20, m_hWindow);
    if (m_withType) {
        QStatic_Create(30, 62, 140, 20, L"资源类型:", m_hWindow);
        m_hType = QComboBox_Create(100, 60, 90, 20, m_hWindow);
        QComboBox_EnableEdit(m_hType, false);
        for (const auto& type : kTypes) {
            QComboBox_AddString(m_hType, type.text);
        }
        QComboBox_SetSelectItem(m_hType, 0);
    }
    HELE ok = QBtn_Create(40, 100, 60, 22, L"确定", m_hWindow);
    QBtn_SetDefault(ok, true);  // Enter after typing the name adds it
    HELE cancel = QBtn_Create(130, 100, 60, 22, L"取消", m_hWindow);
    QEle_RegisterEventEx(ok, QEVENT_BUTTON_CLICK, this, &CSelectResTypeWnd::OnOk);
    QEle_RegisterEventEx(cancel, QEVENT_BUTTON_CLICK, this, &CSelectResTypeWnd::OnCancel);
    QEle_SetFocus(m_hName);
    return QModalWnd_DoModal(m_hWindow) == QMODAL_OK;
}

int CSelectResTypeWnd::OnOk(HELE, HELE, int) {
    if (m_withType) {
        const int row = QComboBox_GetSelectItem(m_hType);
        // A row outside the table, such as -1 for no selection, falls back to row 0, the ID type.
        m_code = kTypes[row >= 0 && row < static_cast<int>(std::size(kTypes)) ? row : 0].code;
    }
    m_name = QEdit_GetText(m_hName);
    // A nameless resource is written without a name and skipped on reading.
    if (m_name.empty()) {
        QMessageBox(m_hWindow, L"请输入名称", kCaption);
        return 1;
    }
    // Tested for a fixed code too; returning without QModalWnd_DoOk keeps the window open for
    // another choice.
    if (Res_RefuseFont(m_hWindow, m_code)) {
        return 1;
    }
    QModalWnd_DoOk(m_hWindow);
    return 1;
}

int CSelectResTypeWnd::OnCancel(HELE, HELE, int) {
    QModalWnd_DoCancel(m_hWindow);
    return 1;
}

/*
 * Runs a modal dialog listing the styles of one kind, gathered from the style files the open
 * layout references, and hands a picked name back through a callback. Open builds the controls,
 * fills the list and blocks in the modal loop, while the button handlers work on the member
 * handles it set. Each list row carries a raw pointer to a Record owned by m_records, so records
 * must outlive their rows. Adding and deleting reload the target XML file, change one element and
 * save it at once, and the style view is told so that its copy follows.
 */
#include "styles/style_chooser.h"

#include "project/data_registry.h"
#include "styles/dialog_buttons.h"
#include "styles/format/style_file.h"
#include "styles/format/style_format.h"
#include "styles/style_view.h"
#include "xmldoc/file_error.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <cstring>

namespace {

constexpr const wchar_t* kCaption = L"提示";

// Used both when a file cannot be loaded and when it loads but holds no root element.
void TellMissingFile(const std::wstring& fileName) {
    QMessageBox(nullptr, L"没有 " + fileName + L" 这个样式文件,可能样式文件保存出错", kCaption);
}

}  // namespace

void CStyleChooser::Open(HWINDOW owner, int chooserKind, const std::wstring& currentName,
                         CStyleView& view, std::function<void(const std::wstring&)> assign) {
    const LayoutData* layout = Data_GetOpenLayout();
    // The range matters because Kind() computes 4 - m_chooserKind: choosers 1, 2 and 3 become
    // kinds 3, 2 and 1, while 0 or 4 would give a value outside that range.
    if (!layout || chooserKind < 1 || chooserKind > 3) {
        return;
    }
    m_chooserKind = chooserKind;
    // Only the address is kept, and the handlers use it, so the view must stay alive until the
    // modal loop below returns.
    m_view = &view;
    m_assign = std::move(assign);
    m_hDialog = QModalWnd_CreateWindow(400, 300, L"管理", QWnd_GetHWnd(owner));
    QWnd_SetBorderSize(m_hDialog, 1, 1, 1, 1);
    QStatic_Create(10, 22, 80, 20, L"当前样式名", m_hDialog);
    HELE current = QEdit_Create(100, 20, 180, 20, m_hDialog);
    QEdit_SetText(current, currentName);
    m_hNew = QBtn_Create(320, 60, 50, 20, L"新建", m_hDialog);
    QEle_RegisterEventEx(m_hNew, QEVENT_BUTTON_CLICK, this, &CStyleChooser::OnNew);
    m_hDelete = QBtn_Create(320, 90, 50, 20, L"删除", m_hDialog);
    QEle_RegisterEventEx(m_hDelete, QEVENT_BUTTON_CLICK, this, &CStyleChooser::OnDelete);
    m_hList = QList_Create(10, 50, 300, 180, m_hDialog);
    QList_EnableMultilineSelect(m_hList, false);
    QList_AddColumn(m_hList, 140, L"样式");
    QList_AddColumn(m_hList, 100, L"类型");
    m_hOk = QBtn_Create(240, 240, 60, 20, L"确定", m_hDialog);
    QEle_RegisterEventEx(m_hOk, QEVENT_BUTTON_CLICK, this, &CStyleChooser::OnOk);
    CancelOnClick(QBtn_Create(320, 240, 60, 20, L"取消", m_hDialog), m_hDialog);

    for (const StyleData* style : layout->refStyles) {
        StyleFile file;
        // A file that cannot be read is skipped without a message, so the list still shows the
        // styles of the others.
        if (!StyleFile_Read(style->file, &file)) {
            continue;
        }
        for (const auto& entry : file.entries) {
            if (entry->kind == Kind()) {
                const char* elementName = StyleFormat_Kind(entry->elementKind)->name;
                AddRow(std::make_unique<Record>(Record{entry->name, entry->elementKind,
                                                       Text_FromUtf8(elementName), style->fileName,
                                                       style->file}));
            }
        }
    }
    // Blocks until the dialog closes. The handlers run inside this call, so the records are
    // released and the handles reset only after it.
    QModalWnd_DoModal(m_hDialog);
    m_records.clear();
    m_hDialog = nullptr;
    m_hList = m_hNew = m_hDelete = m_hOk = nullptr;
}

// The row's item data is the record's address. Holding records by unique_ptr keeps that address
// valid when m_records grows, which a vector of plain Record objects would not.
void CStyleChooser::AddRow(std::unique_ptr<Record> record) {
    const int row = QList_AddItem(m_hList, record->name);
    QList_SetItemText(m_hList, row, 1, record->elementName);
    QList_SetItemData(m_hList, row, record.get());
    m_records.push_back(std::move(record));
}

int CStyleChooser::OnOk(HELE, HELE, int) {
    const int row = QList_GetSelectItem(m_hList);
    // Chooser kind 1 closes without assigning anything, as does an empty selection. The callback
    // runs before the dialog ends because Open frees the records afterwards.
    if (m_chooserKind != 1 && row >= 0 && m_assign) {
        m_assign(static_cast<Record*>(QList_GetItemData(m_hList, row))->name);
    }
    QModalWnd_DoOk(m_hDialog);
    return 1;
}

// ---------------------------------------------------------------------------
// "新建"

int CStyleChooser::OnNew(HELE, HELE, int) {
    // The new style goes into the file open in the style view; without one
    // there is nowhere to write it.
    if (!Data_GetOpenStyle()) {
        QMessageBox(m_hDialog, L"请先在样式视图中打开要写入新样式的样式文件", kCaption);
        return 1;
    }
    m_hNewDialog = QModalWnd_CreateWindow(300, 200, L"添加样式", m_hDialog);
    QStatic_Create(10, 42, 30, 20, L"标签:", m_hNewDialog);
    m_hElementBox = QComboBox_Create(40, 40, 150, 20, m_hNewDialog);
    QComboBox_EnableEdit(m_hElementBox, false);
    for (const StyleElementKind& kind : StyleFormat_Kinds()) {
        // Windows are left out, so this dialog cannot create a window style.
        if (kind.code != kStyleWindowCode) {
            QComboBox_AddString(m_hElementBox, Text_FromUtf8(kind.name));
        }
    }
    QStatic_Create(10, 82, 30, 20, L"名称:", m_hNewDialog);
    m_hNameEdit = QEdit_Create(40, 80, 220, 20, m_hNewDialog);
    m_hNewOk = QBtn_Create(85, 130, 60, 22, L"确定", m_hNewDialog);
    QBtn_SetDefault(m_hNewOk, true);  // Enter after typing the name adds it
    QEle_RegisterEventEx(m_hNewOk, QEVENT_BUTTON_CLICK, this, &CStyleChooser::OnNewOk);
    CancelOnClick(QBtn_Create(155, 130, 60, 22, L"取消", m_hNewDialog), m_hNewDialog);
    QModalWnd_DoModal(m_hNewDialog);
    m_hNewDialog = nullptr;
    m_hElementBox = m_hNameEdit = m_hNewOk = nullptr;
    return 1;
}

int CStyleChooser::OnNewOk(HELE, HELE, int) {
    // The open style is fetched again here, since OnNew tested it before the modal loop started.
    StyleData* target = Data_GetOpenStyle();
    if (!m_hNewDialog || !target) {
        return 1;  // already confirmed, or the file was closed meanwhile
    }
    const std::wstring name = QEdit_GetText(m_hNameEdit);
    // The box yields text, not a code, so the kind is looked up by its element name. Text that
    // names no kind gives null and is refused below, like an empty name.
    const StyleElementKind* kind =
        StyleFormat_KindByName(Text_ToUtf8(QComboBox_GetText(m_hElementBox)));
    if (name.empty() || !kind) {
        QMessageBox(m_hNewDialog, L"请完善信息", L"Quillo界面库-提示框");
        return 1;
    }
    XmlDocument doc;
    tinyxml2::XMLElement* root = nullptr;
    // The file is read afresh from disk, and the new element is added to that content, not to the
    // view's entries.
    if (!doc.LoadFile(target->file) || !(root = doc.Doc().FirstChildElement())) {
        TellMissingFile(target->fileName);
        return 1;
    }
    tinyxml2::XMLElement* element = doc.Doc().NewElement(kind->name);
    element->SetAttribute("type", StyleKind_Word(Kind()));
    // Only ID styles get an id attribute, and it starts out empty.
    if (Kind() == STYLE_KIND_ID) {
        element->SetAttribute("id", "");
    }
    element->SetAttribute("name", Text_ToUtf8(name).c_str());
    root->InsertEndChild(element);
    FileError error;
    // Saving comes before the view and the list are touched, so a failed save leaves both as they
    // were and the dialog open for another try.
    if (!doc.SaveFile(target->file, &error)) {
        QMessageBox(m_hNewDialog, FileError_Message(L"保存样式文件失败", error), kCaption);
        return 1;
    }
    m_view->AddEntry(StyleEntry_Create(Kind(), kind->code, name));
    AddRow(std::make_unique<Record>(
        Record{name, kind->code, Text_FromUtf8(kind->name), target->fileName, target->file}));
    QEle_RedrawEle(m_hList);
    QModalWnd_DoOk(m_hNewDialog);
    // Clearing the handle makes the test at the top of this handler turn away a second click that
    // arrives before OnNew resumes.
    m_hNewDialog = nullptr;
    return 1;
}

// ---------------------------------------------------------------------------
// "删除"

int CStyleChooser::OnDelete(HELE, HELE, int) {
    const int row = QList_GetSelectItem(m_hList);
    if (row < 0) {
        return 1;
    }
    const Record& record = *static_cast<Record*>(QList_GetItemData(m_hList, row));
    const StyleData* open = Data_GetOpenStyle();
    // The view holds entries of the open file only, so a style from another file is removed on
    // disk and in the list alone.
    if (open && open->file == record.filePath) {
        m_view->RemoveEntries(Kind(), record.name, record.elementKind);
    }
    XmlDocument doc;
    tinyxml2::XMLElement* root = nullptr;
    if (!doc.LoadFile(record.filePath) || !(root = doc.Doc().FirstChildElement())) {
        TellMissingFile(record.fileName);
        return 1;
    }
    // Converted once before the loop, because tinyxml2 hands out names and attributes as UTF-8.
    const std::string name = Text_ToUtf8(record.name);
    const std::string elementName = Text_ToUtf8(record.elementName);
    for (tinyxml2::XMLElement* child = root->FirstChildElement(); child;
         child = child->NextSiblingElement()) {
        const char* type = child->Attribute("type");
        const char* childName = child->Attribute("name");
        // Type, name and element name must all match: a style "a" of another element or type
        // stays. Attribute() returns null for a missing attribute, so both pointers are tested
        // before they are compared.
        if (type && childName && std::strcmp(type, StyleKind_Word(Kind())) == 0 &&
            name == childName && elementName == child->Name()) {
            root->DeleteChild(child);
            // Only the first match goes. Leaving the loop is also required, as the loop step would
            // read the child just deleted.
            break;
        }
    }
    FileError error;
    if (!doc.SaveFile(record.filePath, &error)) {
        QMessageBox(m_hDialog, FileError_Message(L"保存样式文件失败", error), kCaption);
        return 1;
    }
    QList_DeleteItem(m_hList, row);
    // Compared by address, so another record with the same name survives. This frees what `record`
    // refers to; it must come after the row is deleted and after the last use of `record`.
    std::erase_if(m_records, [&](const auto& owned) { return owned.get() == &record; });
    QEle_RedrawEle(m_hList);
    return 1;
}

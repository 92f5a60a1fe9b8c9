/*
 * Builds the image editor from constant tables, fills it from the selected entry, writes it back
 * on request and keeps a preview in step. CreateFields stores the element handles that the other
 * methods use, so it has to run first. ShowEntry and ModifyEntry carry text between edits and
 * entry through member pointers, with the same index for a field and its edit. The checked radios
 * decide which picture is previewed and which code is stored. UpdatePreviewRect turns the number
 * edits into m_preview, and OnPaintFrames draws its frames from there.
 */
#include "resources/image_res_manager.h"

#include "project/path_util.h"
#include "resources/res_view.h"
#include "resources/select_res_type_wnd.h"

#include <algorithm>
#include <climits>
#include <cwchar>

namespace {

// Position and size within the parent, so the boxes of sources and modes count from the corner of
// their group.
struct Box {
    int x, y, cx, cy;
};

// The eight numbers as a cross of edits (40 x 20): the visible region in the
// window, the nine-grid borders in the drawing-mode group.
struct NumberEdit {
    std::wstring ResourceEntry::*field;
    bool nineGrid;
    int x, y;
};
// Row i describes m_hNumbers[i]; creating, showing, storing and clearing the numbers all rely on
// this shared index.
constexpr NumberEdit kNumbers[8] = {
    {&ResourceEntry::posy1, false, 360, 80},  {&ResourceEntry::posx1, false, 320, 110},
    {&ResourceEntry::posx2, false, 400, 110}, {&ResourceEntry::posy2, false, 360, 140},
    {&ResourceEntry::posy11, true, 100, 76},  {&ResourceEntry::posx11, true, 60, 106},
    {&ResourceEntry::posx22, true, 140, 106}, {&ResourceEntry::posy22, true, 100, 136},
};

// The sources in the group "图片加载方式"; each field row matches the entry
// field of Res_SourceAttrs at the same place. The first radio of each group
// starts below the group's title and frame line.
struct SourceField {
    const wchar_t* label;
    Box labelBox;
    Box edit;
};
struct SourceRow {
    int id;
    const wchar_t* text;
    Box radio;
    SourceField fields[3];
};
// The row index is the source number, so the order must be file, resource, ZIP. Unused field slots
// stay empty and are never created, because CreateFields stops at the size of Res_SourceAttrs.
constexpr SourceRow kSources[RES_SOURCE_COUNT] = {
    {201, L"从文件中", {6, 20, 80, 20}, {{L"位置", {10, 42, 30, 20}, {40, 40, 150, 20}}}},
    {202,
     L"从应用程序资源中",
     {6, 64, 140, 20},
     {{L"ID资源", {6, 92, 48, 20}, {54, 90, 40, 20}},
      {L"资源类型", {100, 92, 52, 20}, {152, 90, 40, 20}}}},
    {203,
     L"从ZIP压缩包中",
     {6, 114, 140, 20},
     {{L"ZIP压缩包名", {6, 138, 69, 20}, {75, 136, 38, 20}},
      {L"图片名", {118, 138, 40, 20}, {158, 136, 40, 20}},
      {L"ZIP压缩包压缩密码", {6, 160, 114, 20}, {120, 158, 60, 20}}}},
};
constexpr const wchar_t* kFileFilter =
    L"图片文件(*.jpg ,*.png,*.gif,*.bmp,*.ico)|*.jpg;*.png;*.gif;*.bmp;*.ico";

// The drawing modes in the group "贴图方式"; "no" has no radio.
struct ModeRow {
    int mode, id;
    const wchar_t* text;
    Box radio;
};
// Each row names its mode, and the handle is stored under that number, so the rows may stand in a
// different order from the mode values.
constexpr ModeRow kModes[] = {
    {RES_ZOOM_STRETCH, 204, L"拉伸", {6, 20, 80, 20}},
    {RES_ZOOM_ADAPTIVE, 205, L"平铺", {6, 46, 140, 20}},
    {RES_ZOOM_JIUGONGGE, 206, L"九宫格", {6, 80, 80, 20}},
};

// Where the preview picture lies in the window.
constexpr int kPreviewLeft = 474, kPreviewTop = 24;

// A number as the usual decimal rule reads it: non-digits end it.
int Number(const std::wstring& text) {
    // Text without leading digits gives 0, so an empty edit counts as zero; "12px" gives 12 and
    // "-5" gives -5. The clamp matters where long is wider than int: 3000000000 becomes INT_MAX
    // instead of wrapping.
    const long n = std::wcstol(text.c_str(), nullptr, 10);
    return static_cast<int>(std::clamp<long>(n, INT_MIN, INT_MAX));
}

bool Contains(const std::wstring& text, const wchar_t* part) {
    return text.find(part) != std::wstring::npos;
}

}  // namespace

HELE CImageResManager::FieldEdit(std::wstring ResourceEntry::*field, int source) const {
    // With a source given, only that source's fields are searched, and a field it lacks gives
    // null. Without one, the eight numbers are tried and then the name.
    if (source >= 0) {
        const auto attrs = Res_SourceAttrs(source);
        for (size_t i = 0; i < attrs.size(); ++i) {
            if (attrs[i].field == field) {
                return m_hSourceEdits[source][i];
            }
        }
        return nullptr;
    }
    for (int i = 0; i < 8; ++i) {
        if (kNumbers[i].field == field) {
            return m_hNumbers[i];
        }
    }
    return field == &ResourceEntry::name ? m_hName : nullptr;
}

void CImageResManager::CreateFields() {
    QStatic_Create(260, 22, 40, 20, L"资源名", m_hWindow);
    m_hName = QEdit_Create(300, 20, 150, 20, m_hWindow);
    HELE line = QEle_Create(260, 50, 200, 1, m_hWindow);
    QEle_SetBkColor(line, RGB(160, 160, 160));
    QCheck_Create(260, 60, 80, 20, L"可见区域", m_hWindow);

    HELE sourceGroup = QGBox_Create(260, 170, 200, 200, L"图片加载方式", m_hWindow);
    for (int s = 0; s < RES_SOURCE_COUNT; ++s) {
        const SourceRow& row = kSources[s];
        m_hSources[s] = QRadio_Create(row.radio.x, row.radio.y, row.radio.cx, row.radio.cy,
                                      row.text, sourceGroup);
        QEle_SetId(m_hSources[s], row.id);
        QEle_RegisterEventEx(m_hSources[s], QEVENT_BUTTON_CLICK, this,
                             &CImageResManager::OnSourceClick);
        for (size_t i = 0; i < Res_SourceAttrs(s).size(); ++i) {
            const SourceField& f = row.fields[i];
            QStatic_Create(f.labelBox.x, f.labelBox.y, f.labelBox.cx, f.labelBox.cy, f.label,
                           sourceGroup);
            // Only the file source gets an edit with a file chooser. The resource source's edits
            // have no change handler, as LoadPreview shows no picture for that source.
            HELE edit =
                s == RES_FROM_FILE
                    ? QEditFile_Create(f.edit.x, f.edit.y, f.edit.cx, f.edit.cy, sourceGroup)
                    : QEdit_Create(f.edit.x, f.edit.y, f.edit.cx, f.edit.cy, sourceGroup);
            m_hSourceEdits[s][i] = edit;
            if (s == RES_FROM_FILE) {
                QEditFile_SetOpenFileType(edit, kFileFilter);
                // Chosen files are kept relative to the resource file.
                QEditFile_SetRelativeDir(edit, m_view.FileFolder());
                QEle_RegisterEventEx(edit, QEVENT_EDIT_CHANGE, this,
                                     &CImageResManager::OnFileChange);
            } else if (s == RES_FROM_ZIP) {
                // All three ZIP edits share one handler, since archive, picture name and password
                // together decide what can be loaded.
                QEle_RegisterEventEx(edit, QEVENT_EDIT_CHANGE, this,
                                     &CImageResManager::OnZipChange);
                // The password shows as dots to whoever looks on.
                QEdit_EnablePassword(edit,
                                     Res_SourceAttrs(s)[i].field == &ResourceEntry::zipPassword);
            }
        }
    }

    HELE modeGroup = QGBox_Create(260, 400, 200, 160, L"贴图方式", m_hWindow);
    for (const ModeRow& row : kModes) {
        HELE radio = QRadio_Create(row.radio.x, row.radio.y, row.radio.cx, row.radio.cy, row.text,
                                   modeGroup);
        QEle_SetId(radio, row.id);
        QEle_RegisterEventEx(radio, QEVENT_BUTTON_CLICK, this, &CImageResManager::OnModeClick);
        // The slot of RES_ZOOM_NO stays null, so code that walks the whole array must test each
        // handle.
        m_hModes[row.mode] = radio;
    }
    // The numbers are made after the mode group because the nine-grid ones are its children.
    for (int i = 0; i < 8; ++i) {
        const NumberEdit& n = kNumbers[i];
        m_hNumbers[i] =
            QEdit_Create(n.x, n.y, 40, 20, n.nineGrid ? QParent(modeGroup) : QParent(m_hWindow));
        // The preview follows each key typed, not only the committed value.
        QEle_RegisterEventEx(m_hNumbers[i], QEVENT_EDIT_TYPED, this,
                             &CImageResManager::OnNumberChange);
    }

    // The picture sits at 4, 4 inside this element at 470, 20, which gives the 474, 24 of
    // kPreviewLeft and kPreviewTop. Move one and the constants must follow, or the red frames no
    // longer lie on the picture.
    HELE preview = QEle_Create(470, 20, 390, 510, m_hWindow);
    HELE background = QPic_Create(4, 4, 380, 500, preview);
    QPic_SetImage(background, QImage_LoadFile(L"image_ui\\ImageEdit.jpg", true));
    m_hPreview = QPic_Create(4, 4, 380, 500, preview);
    QWnd_RegisterNCMessageEx(m_hWindow, QWM_NC_PAINT, this, &CImageResManager::OnPaintFrames);
}

void CImageResManager::ShowEntry(const ResourceEntry& entry) {
    // Everything is unchecked first, so an entry without an image code ends with no source, and
    // LoadPreview then clears the picture.
    for (HELE radio : m_hSources) {
        QBtn_SetCheck(radio, false);
    }
    for (HELE radio : m_hModes) {
        if (radio) {
            QBtn_SetCheck(radio, false);
        }
    }
    QEdit_SetText(m_hName, entry.name);
    for (int i = 0; i < 8; ++i) {
        QEdit_SetText(m_hNumbers[i], entry.*kNumbers[i].field);
    }
    if (Res_IsImageCode(entry.code)) {
        const int source = Res_ImageSource(entry.code);
        // An image in mode "no" finds a null handle here and leaves all mode radios off;
        // ModifyEntry turns that state back into RES_ZOOM_NO.
        if (HELE mode = m_hModes[Res_ImageMode(entry.code)]) {
            QBtn_SetCheck(mode, true);
        }
        QBtn_SetCheck(m_hSources[source], true);
        const auto attrs = Res_SourceAttrs(source);
        for (size_t i = 0; i < attrs.size(); ++i) {
            QEdit_SetText(m_hSourceEdits[source][i], entry.*attrs[i].field);
        }
    }
    // The picture of the selected entry, not the one shown before.
    LoadPreview();
    // The frames are computed from the edits, not from the entry, so this has to follow the
    // setting of the texts.
    UpdatePreviewRect();
}

void CImageResManager::ModifyEntry(ResourceEntry& entry, int row) {
    const std::wstring name = QEdit_GetText(m_hName);
    // A nameless image is written without a name and skipped on reading.
    if (name.empty()) {
        QMessageBox(m_hWindow, L"请输入名称", L"提示");
        return;
    }
    entry.name = name;
    const int mode = CheckedMode();
    for (int i = 0; i < 8; ++i) {
        // The border numbers are stored only in nine-grid mode. In other modes the entry keeps
        // those it had.
        if (!kNumbers[i].nineGrid || mode == RES_ZOOM_JIUGONGGE) {
            entry.*kNumbers[i].field = QEdit_GetText(m_hNumbers[i]);
        }
    }
    // Without a checked source the code stays as it is, even if a mode is checked. Otherwise
    // source and mode are packed into a new code: ZIP with no mode checked gives
    // Res_ImageCode(RES_FROM_ZIP, RES_ZOOM_NO).
    if (const int source = CheckedSource(); source >= 0) {
        const auto attrs = Res_SourceAttrs(source);
        for (size_t i = 0; i < attrs.size(); ++i) {
            entry.*attrs[i].field = QEdit_GetText(m_hSourceEdits[source][i]);
        }
        entry.code = Res_ImageCode(source, mode >= 0 ? mode : RES_ZOOM_NO);
    }
    ShowRow(row, entry);
}

int CImageResManager::OnNumberChange(HELE, HELE, int) {
    UpdatePreviewRect();
    return 0;
}

// The path is read from the edit and the arguments are ignored, which lets LoadPreview call this
// directly with nulls.
int CImageResManager::OnFileChange(HELE, HELE, int) {
    const std::wstring file = QEdit_GetText(m_hSourceEdits[RES_FROM_FILE][0]);
    QPic_SetImage(m_hPreview, file.empty() ? nullptr : QImage_LoadFile(Resolved(file)));
    return 0;
}

int CImageResManager::OnZipChange(HELE, HELE, int) {
    ShowZipPreview();
    return 0;
}

// Empties the edits of the sources not clicked, so only the chosen one keeps text. The entry
// itself changes only in ModifyEntry.
int CImageResManager::OnSourceClick(HELE radio, HELE, int) {
    for (int s = 0; s < RES_SOURCE_COUNT; ++s) {
        if (m_hSources[s] == radio) {
            continue;
        }
        for (size_t i = 0; i < Res_SourceAttrs(s).size(); ++i) {
            QEdit_SetText(m_hSourceEdits[s][i], L"");
        }
    }
    return 0;
}

// The borders mean nothing outside nine-grid mode, so they are emptied. They then read as 0, and
// the frames are computed anew.
int CImageResManager::OnModeClick(HELE radio, HELE, int) {
    if (radio != m_hModes[RES_ZOOM_JIUGONGGE]) {
        for (int i = 0; i < 8; ++i) {
            if (kNumbers[i].nineGrid) {
                QEdit_SetText(m_hNumbers[i], L"");
            }
        }
        UpdatePreviewRect();
    }
    return 0;
}

int CImageResManager::OnPaintFrames(HWINDOW, HDRAW draw) {
    const RECT& r = m_preview.region;
    // Each strip runs from one edge of the region inwards by its border and spans the full other
    // dimension. With the region from 474 to 574 and a left border of 10, the first strip covers
    // 474 to 484.
    const RECT strips[] = {
        {r.left, r.top, r.left + m_preview.left, r.bottom},
        {r.left, r.top, r.right, r.top + m_preview.top},
        {r.right - m_preview.right, r.top, r.right, r.bottom},
        {r.left, r.bottom - m_preview.bottom, r.right, r.bottom},
    };
    for (const RECT& strip : strips) {
        QDraw_FrameRect(draw, &strip, RGB(255, 0, 0));
    }
    return 0;
}

int CImageResManager::CheckedSource() const {
    for (int s = 0; s < RES_SOURCE_COUNT; ++s) {
        if (QBtn_IsCheck(m_hSources[s])) {
            return s;
        }
    }
    return -1;
}

int CImageResManager::CheckedMode() const {
    // Going through kModes passes over the null slot of "no"; that mode is reported as -1, like no
    // choice at all.
    for (const ModeRow& row : kModes) {
        if (QBtn_IsCheck(m_hModes[row.mode])) {
            return row.mode;
        }
    }
    return -1;
}

// Goes by the checked radio, so the radios and edits must be set before the call.
void CImageResManager::LoadPreview() {
    if (CheckedSource() == RES_FROM_ZIP) {
        ShowZipPreview();
    } else if (CheckedSource() == RES_FROM_FILE) {
        OnFileChange(nullptr, nullptr, 0);
    } else {
        QPic_SetImage(m_hPreview, nullptr);
    }
}

void CImageResManager::ShowZipPreview() {
    const std::wstring archive = QEdit_GetText(m_hSourceEdits[RES_FROM_ZIP][0]);
    const std::wstring picture = QEdit_GetText(m_hSourceEdits[RES_FROM_ZIP][1]);
    const std::wstring password = QEdit_GetText(m_hSourceEdits[RES_FROM_ZIP][2]);
    const bool picturePart = Contains(picture, L".jpg") || Contains(picture, L".gif") ||
                             Contains(picture, L".bmp") || Contains(picture, L".png");
    // An .ico picture is loaded whatever the archive is called, while the other kinds need ".zip"
    // in its name: "skin.dat" with "a.ico" is tried, with "a.png" it is not. The tests are
    // case-sensitive and match anywhere in the text.
    const bool named = !archive.empty() && !picture.empty() &&
                       ((Contains(archive, L".zip") && picturePart) || Contains(picture, L".ico"));
    QPic_SetImage(m_hPreview,
                  named ? QImage_LoadZip(Resolved(archive), picture, password) : nullptr);
}

void CImageResManager::UpdatePreviewRect() {
    // FieldEdit gets no source here, so this works for the eight number fields only.
    auto number = [this](std::wstring ResourceEntry::*field) {
        return Number(QEdit_GetText(FieldEdit(field)));
    };
    // posx2 and posy2 are width and height, not the far corner: posx1 = 10 and posx2 = 100 give
    // left 484 and right 584. Only the vertical position adds the caption, as the elements are
    // placed below it.
    RECT& r = m_preview.region;
    r.left = kPreviewLeft + number(&ResourceEntry::posx1);
    r.right = r.left + number(&ResourceEntry::posx2);
    r.top = QWnd_GetCaptionHeight(m_hWindow) + kPreviewTop + number(&ResourceEntry::posy1);
    r.bottom = r.top + number(&ResourceEntry::posy2);
    m_preview.left = number(&ResourceEntry::posx11);
    m_preview.top = number(&ResourceEntry::posy11);
    m_preview.right = number(&ResourceEntry::posx22);
    m_preview.bottom = number(&ResourceEntry::posy22);
    // The repaint is what brings the new numbers to the screen, through OnPaintFrames.
    QWnd_RedrawWnd(m_hWindow);
}

// Relative paths name files beside the resource file.
std::wstring CImageResManager::Resolved(const std::wstring& path) const {
    // Without a folder there is nothing to resolve against, and the path is used as typed.
    const std::wstring folder = m_view.FileFolder();
    return folder.empty() ? path : Path_ResolveFile(folder, path);
}

/*
 * Builds a small working designer for the canvas tests: a real frame window with two panes, the
 * two views inside them and an active project in a fresh temporary folder. The fixture is itself
 * the host of the designer view, so the view's calls for the tool kind or the relation view land
 * on the fixture's own fields. Tests write a file with WriteGbk(), wrap its path in a record with
 * Layout() and pass that to Open(). Records made by the helpers are collected in one list, which
 * TearDown() destroys. The row helpers read the relation tree, so tests can find objects by the
 * text a user sees.
 */
#include "tests/canvas/canvas_fixture.h"

#include "xmldoc/codepage.h"

#include <fstream>
#include <functional>
#include <sstream>

namespace fs = std::filesystem;

void CanvasFixture::SetUp() {
    QInitQuillo(0);
    QTest_Reset();
    QTest_RecordMessageBoxes(true);
    // A writable array, not a pointer to a literal, because mkdtemp replaces the X characters in
    // place.
    char pattern[] = "/tmp/quillo-canvas-XXXXXX";
    dir_ = mkdtemp(pattern);
    window_ = QFrameWnd_CreateWindow(0, 0, 1024, 680, L"canvas", nullptr, 1791);
    layoutPane_ = QPane_Create(L"布局", window_);
    relationPane_ = QPane_Create(L"关系视图", window_);
    QFrameWnd_AddPane(window_, nullptr, relationPane_, QPANE_ALIGN_LEFT, 30);
    QFrameWnd_AddPane(window_, relationPane_, layoutPane_, QPANE_ALIGN_RIGHT, 70);
    designer_.Setup(layoutPane_, *this);
    relation_.Setup(relationPane_, designer_);
    QFrameWnd_AdjustLayout(window_, 0);
    QWnd_ShowWindow(window_, 5);
    project_ = static_cast<ProjectData*>(Data_Create(DATA_PROJECT));
    project_->directory = dir_.wstring();
    project_->file = (dir_ / "demo.qlproj").wstring();
    Data_SetActiveProject(project_);
    QL_ProcessEvents();
}

void CanvasFixture::TearDown() {
    // The layout is closed first, while the record it was opened from still exists. Likewise the
    // project stops being the active one before it is destroyed.
    designer_.CloseLayout();
    Data_SetActiveProject(nullptr);
    for (Data* record : records_) {
        Data_Destroy(record);
    }
    Data_Destroy(project_);
    QWnd_CloseWindow(window_);
    QL_ProcessEvents();
    QTest_Reset();
    fs::remove_all(dir_);
}

std::wstring CanvasFixture::WriteGbk(const std::string& name, const std::string& utf8) {
    std::string crlf;
    for (char c : utf8) {
        // Each line feed gets a carriage return in front, so "a\nb" becomes "a\r\nb". Text passed
        // in must use bare line feeds, or the carriage return would be doubled.
        if (c == '\n') {
            crlf += '\r';
        }
        crlf += c;
    }
    std::string bytes;
    size_t bad = 0;
    EXPECT_TRUE(CodePage_Encode(*CodePage_FromName("gbk"), crlf, &bytes, &bad));
    const fs::path path = dir_ / name;
    // Binary mode keeps the encoded bytes as they are. The stream is a temporary that closes at
    // the end of the statement, so the file is complete before its path is returned.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.wstring();
}

// A file that cannot be opened gives an empty string, not a failure.
std::string CanvasFixture::ReadBytes(const std::wstring& path) {
    std::ifstream in{fs::path(path), std::ios::binary};
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

LayoutData* CanvasFixture::Layout(const std::wstring& file, std::vector<StyleData*> styles,
                                  std::vector<ResData*> res) {
    auto* layout = static_cast<LayoutData*>(Data_Create(DATA_LAYOUT));
    layout->file = file;
    layout->fileName = fs::path(file).filename().wstring();
    layout->refStyles = std::move(styles);
    layout->refRes = std::move(res);
    // From here on TearDown() destroys the record, so a test must not do it as well.
    records_.push_back(layout);
    return layout;
}

StyleData* CanvasFixture::Style(const std::wstring& file) {
    auto* style = static_cast<StyleData*>(Data_Create(DATA_STYLE));
    style->file = file;
    style->fileName = fs::path(file).filename().wstring();
    records_.push_back(style);
    return style;
}

ResData* CanvasFixture::Res(const std::wstring& file) {
    auto* res = static_cast<ResData*>(Data_Create(DATA_RES));
    res->file = file;
    res->fileName = fs::path(file).filename().wstring();
    records_.push_back(res);
    return res;
}

void CanvasFixture::Open(LayoutData* layout) {
    // A failed ASSERT leaves only this helper; the calling test goes on with its next line.
    ASSERT_TRUE(designer_.OpenLayout(layout));
    QL_ProcessEvents();
}

std::vector<std::wstring> CanvasFixture::MessageTexts() const {
    std::vector<std::wstring> texts;
    for (const QTestMessageBox& box : QTest_MessageBoxes()) {
        texts.push_back(box.text);
    }
    return texts;
}

std::vector<std::wstring> CanvasFixture::TreeRows() const {
    std::vector<std::wstring> rows;
    HELE tree = relation_.Tree();
    // Visits a row, then its children, then its next sibling, which is the order on screen with
    // all rows expanded. An id of 0 or less ends a level. A row at depth 1 gets the prefix ">>".
    std::function<void(int, int)> walk = [&](int item, int depth) {
        for (; item > 0; item = QTree_GetNextSiblingItem(tree, item)) {
            rows.push_back(std::wstring(depth * 2, L'>') + QTree_GetItemText(tree, item));
            walk(QTree_GetChildItem(tree, item), depth + 1);
        }
    };
    walk(QTree_GetFirstItem(tree), 0);
    return rows;
}

CQObject* CanvasFixture::ObjectOfRow(const std::wstring& needle) const {
    HELE tree = relation_.Tree();
    // Searches in the same order as TreeRows(), so a parent is found before its children when both
    // texts contain the needle. The result is null if no row matches.
    std::function<CQObject*(int)> find = [&](int item) -> CQObject* {
        for (; item > 0; item = QTree_GetNextSiblingItem(tree, item)) {
            if (QTree_GetItemText(tree, item).find(needle) != std::wstring::npos) {
                return static_cast<CQObject*>(QTree_GetItemData(tree, item));
            }
            if (CQObject* found = find(QTree_GetChildItem(tree, item))) {
                return found;
            }
        }
        return nullptr;
    };
    return find(QTree_GetFirstItem(tree));
}

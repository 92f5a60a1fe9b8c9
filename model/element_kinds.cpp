/*
 * Keeps one constant table that describes the element kinds: names, toolbox row, default size,
 * record type and maker. The lookups by code, XML name or toolbox row hand out pointers into it,
 * which stay valid for the whole run. Vertical bars have rows of their own, 101 to 103, whose
 * objectCode leads back to the kind that objects carry. Live elements come from the row's maker, a
 * small adapter that unpacks the common request into the call the widget's creator expects.
 */
#include "model/element_kinds.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace {

// Live-element makers, one per calling form of the library.

template <HELE (*Create)(int, int, int, int, QParent)>
HELE Plain(const LiveElementRequest& s) {
    // The creator is a template argument, so each use in the table is an ordinary function
    // pointer; text and orientation in the request go unused here.
    return Create(s.x, s.y, s.cx, s.cy, s.parent);
}

template <HELE (*Create)(int, int, int, int, const std::wstring&, QParent)>
HELE WithText(const LiveElementRequest& s) {
    return Create(s.x, s.y, s.cx, s.cy, s.text, s.parent);
}

template <HELE (*Create)(int, int, int, int, bool, QParent)>
HELE WithOrientation(const LiveElementRequest& s) {
    return Create(s.x, s.y, s.cx, s.cy, s.horizontal, s.parent);
}

HELE Edit(const LiveElementRequest& s) {
    HELE edit = QEdit_Create(s.x, s.y, s.cx, s.cy, s.parent);
    QEdit_SetText(edit, s.text);
    return edit;
}

// An empty static would be invisible on the canvas; the record keeps the empty text.
HELE Static(const LiveElementRequest& s) {
    HELE st = QStatic_Create(s.x, s.y, s.cx, s.cy, s.text.empty() ? L"static" : s.text, s.parent);
    QEle_EnableBorder(st, true);
    return st;
}

HELE Picture(const LiveElementRequest& s) {
    HELE pic = QPic_Create(s.x, s.y, s.cx, s.cy, s.parent);
    QEle_EnableBorder(pic, true);
    return pic;
}

HELE PropertyPageLabel(const LiveElementRequest& s) {
    // A label needs an element to be added to; without a parent element nothing is made, and
    // Object_Attach then drops the object.
    if (!s.parent.ele)
        return nullptr;
    // The page makes the label itself: adding it yields an index, which then fetches the element.
    // The request's position and size are not used.
    return QPPage_GetLabel(s.parent.ele, QPPage_AddLabel(s.parent.ele, s.text));
}

using R = KindRecord;

// clang-format off
const ElementKind kKinds[] = {
    // code  XML name  name  hint  row  tree  width height client  record  object vertical  maker
    {0, L"", L"", L"指针", 0, false, 0, 0, false, R::None, 0, false, nullptr},
    {20, L"element", L"element", L"element -基础元素", 1, true, 100, 100, false, R::None, 20, false, Plain<QEle_Create>},
    {21, L"button", L"button", L"button - 按钮", 2, true, 60, 25, false, R::Text, 21, false, WithText<QBtn_Create>},
    {22, L"radio", L"radio", L"radio - 单选按钮", 3, true, 60, 20, false, R::Text, 22, false, WithText<QRadio_Create>},
    {23, L"check", L"check", L"check - 复选按钮", 4, true, 60, 20, false, R::Text, 23, false, WithText<QCheck_Create>},
    {24, L"edit", L"edit", L"edit - 编辑框", 5, true, 100, 20, false, R::Text, 24, false, Edit},
    {26, L"comboBox", L"comboBox", L"comboBox - 组合框", 6, true, 100, 20, false, R::None, 26, false, Plain<QComboBox_Create>},
    {27, L"scrollBar", L"scrollBar", L"scrollBar(水平) - 滚动条", 7, true, 100, 20, false, R::Orientation, 27, false, WithOrientation<QSBar_Create>},
    {28, L"scrollView", L"scrollView", L"scrollView - 滚动视图", 8, true, 100, 100, false, R::None, 28, false, Plain<QSView_Create>},
    {29, L"list", L"list", L"list - 列表", 9, true, 100, 100, false, R::None, 29, false, Plain<QList_Create>},
    {30, L"listBox", L"listBox", L"listBox - 列表框", 10, true, 100, 100, false, R::None, 30, false, Plain<QListBox_Create>},
    {31, L"tree", L"tree", L"tree - 树", 11, true, 100, 100, false, R::None, 31, false, Plain<QTree_Create>},
    {32, L"menuBar", L"menuBar", L"menuBar - 菜单条", 12, true, 100, 26, false, R::None, 32, false, Plain<QMenuBar_Create>},
    {33, L"propertyPage", L"propertyPage", L"propertyPage - 属性页", 13, true, 100, 100, false, R::PropertyPage, 33, false, Plain<QPPage_Create>},
    {34, L"sliderBar", L"sliderBar", L"sliderBar(水平) - 滑动条", 14, true, 100, 20, false, R::Orientation, 34, false, WithOrientation<QSliderBar_Create>},
    {35, L"progressBar", L"progressBar", L"progressBar(水平) - 进度条", 15, true, 100, 20, false, R::Orientation, 35, false, WithOrientation<QProgBar_Create>},
    {36, L"toolBar", L"toolBar", L"toolBar - 工具条", 16, true, 100, 28, false, R::None, 36, false, Plain<QToolBar_Create>},
    {37, L"static", L"static", L"static - 静态文本", 17, true, 60, 20, false, R::Text, 37, false, Static},
    {38, L"groupBox", L"groupBox", L"groupBox - 组框", 18, true, 100, 100, false, R::Text, 38, false, WithText<QGBox_Create>},
    {39, L"picture", L"picture", L"picture - 图片", 19, true, 100, 100, false, R::None, 39, false, Picture},
    {40, L"monthCal", L"monthCal", L"monthCal - 月历", 20, true, 200, 150, false, R::None, 40, false, Plain<QMonthCal_Create>},
    {41, L"dateTime", L"dateTime", L"dateTime - 日期", 21, true, 100, 20, false, R::None, 41, false, Plain<QDateTime_Create>},
    {42, L"PGrid", L"propertyGrid", L"propertyGrid - 属性网格", 22, true, 100, 100, false, R::None, 42, false, Plain<QPGrid_Create>},
    {43, L"chooseColor", L"chooseColor", L"chooseColor - 颜色编辑框", 23, true, 100, 20, false, R::None, 43, false, Plain<QCHColor_Create>},
    {50, L"pane", L"pane", L"pane - 窗格", 27, true, 0, 0, true, R::Pane, 50, false, Plain<QEle_Create>},
    {62, L"propertyPageLabel", L"propertyPageLabel", L"", -1, true, 0, 0, false, R::Label, 62, false, PropertyPageLabel},
    {101, L"scrollBar", L"scrollBar", L"scrollBar(垂直) - 滚动条", 24, true, 20, 100, false, R::Orientation, 27, true, WithOrientation<QSBar_Create>},
    {102, L"sliderBar", L"sliderBar", L"sliderBar(垂直) - 滑动条", 25, true, 20, 100, false, R::Orientation, 34, true, WithOrientation<QSliderBar_Create>},
    {103, L"progressBar", L"progressBar", L"progressBar(垂直) - 进度条", 26, true, 20, 100, false, R::Orientation, 35, true, WithOrientation<QProgBar_Create>},
    {104, L"paneGroup", L"paneGroup", L"paneGroup - 窗格组", 28, true, 0, 0, false, R::PaneGroup, 104, false, nullptr},
    {105, L"client", L"client", L"Client - 客户区", -1, false, 0, 0, false, R::None, 105, false, nullptr},
    {106, L"NCClient", L"NCClient", L"NCClient - 非客户区", -1, false, 0, 0, false, R::None, 106, false, nullptr},
};
// clang-format on

}  // namespace

const ElementKind* Kind_Find(int code) {
    const auto it = std::find_if(std::begin(kKinds), std::end(kKinds),
                                 [code](const ElementKind& k) { return k.code == code; });
    return it == std::end(kKinds) ? nullptr : &*it;
}

const ElementKind* Kind_FromXmlName(const std::wstring& xmlName) {
    // The pointer row, code 0, has an empty XML name and would otherwise match an empty one.
    if (xmlName.empty())
        return nullptr;
    // Two rows can share an XML name. Requiring objectCode to equal code picks the one objects
    // carry: "scrollBar" gives 27, never 101, and the direction is left to the object's record.
    // The match is case-sensitive and uses xmlName, so "PGrid" is found and "propertyGrid" is not.
    for (const ElementKind& k : kKinds)
        if (k.objectCode == k.code && xmlName == k.xmlName)
            return &k;
    return nullptr;
}

const std::vector<const ElementKind*>& Kind_ToolboxRows() {
    // Filled on the first call and shared by later ones. Kinds with row -1, such as the property
    // page label, are left out.
    static const std::vector<const ElementKind*> rows = [] {
        std::vector<const ElementKind*> r;
        for (const ElementKind& k : kKinds)
            if (k.toolboxRow >= 0)
                r.push_back(&k);
        // The table is in code order, which is not toolbox order: pane, code 50, has row 27, while
        // code 101 has row 24.
        std::sort(r.begin(), r.end(), [](const ElementKind* a, const ElementKind* b) {
            return a->toolboxRow < b->toolboxRow;
        });
        return r;
    }();
    return rows;
}

const ElementKind* Kind_FromToolboxRow(int row) {
    const auto& rows = Kind_ToolboxRows();
    // The row number serves as an index, which is right only while the table's toolbox rows run
    // from 0 to 28 without gaps or duplicates.
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[row] : nullptr;
}

std::wstring Kind_HintText(int code) {
    const ElementKind* k = Kind_Find(code);
    return k ? k->hint : L"";
}

std::wstring Kind_StyleName(int code) {
    const ElementKind* k = Kind_Find(code);
    return k ? k->name : L"";
}

bool Kind_HasRelationBoxes(int code) {
    return code != KIND_PROPERTYPAGE_LABEL && code != KIND_PANE_GROUP;
}

std::wstring Kind_TreeLabel(int code, const std::wstring& id) {
    const ElementKind* k = Kind_Find(code);
    // Codes 0, 105 and 106 are outside the relation tree and get an empty label, as does an
    // unknown code.
    if (!k || !k->inRelationTree)
        return L"";
    // The blanks leave room for the two check boxes. Built in one go: a
    // layout's rows are labelled by the thousand.
    const std::wstring_view blanks = Kind_HasRelationBoxes(code) ? L"        " : L"";
    const std::wstring_view name = k->name;
    std::wstring label;
    // The 5 counts "(ID:" and ")". A button with the id @ID_NO needs 8 + 6 + 6 + 5 = 25
    // characters.
    label.reserve(blanks.size() + name.size() + id.size() + 5);
    label.append(blanks).append(name).append(L"(ID:").append(id).append(L")");
    return label;
}

HELE Kind_CreateLiveElement(int code, const LiveElementRequest& request) {
    const ElementKind* k = Kind_Find(code);
    // Null also answers known kinds without a maker: pointer, pane group, client and NCClient.
    // Object_Attach therefore cannot place a pane group.
    if (!k || !k->create)
        return nullptr;
    if (!k->vertical)
        return k->create(request);
    // The request is const, so a copy carries the change. A vertical code overrides whatever
    // orientation the caller asked for.
    LiveElementRequest vertical = request;
    vertical.horizontal = false;
    return k->create(vertical);
}

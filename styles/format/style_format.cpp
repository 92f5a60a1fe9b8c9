/*
 * Holds the tables that say which attributes each element kind has, and converts single values
 * between file text and attribute blocks. A property reaches its fields through its slot function,
 * which returns pointers into the block it is given; reading, printing, copying and restoring go
 * through that slot. StyleFormat_Groups puts the common rows before the kind's own and so sets the
 * order in which properties are handled. Both groups share one mask, so within an element kind
 * each property needs a bit of its own.
 */
#include "styles/format/style_format.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdlib>
#include <iterator>
#include <type_traits>

#include "xmldoc/text.h"

namespace {

using F = StyleForm;
using G = StyleRowGroup;
using P = StylePageGroup;

// The block a field belongs to: the attribute block itself, or the extension
// of an element block.
template <class Block>
Block& BlockOf(StyleAttrs& attrs) {
    // The type of the block decides at compile time which way is taken. Neither cast is checked at
    // run time, so a slot function may be called only with attributes of an element kind whose
    // table holds the property.
    if constexpr (std::is_base_of_v<StyleAttrs, Block>) {
        return static_cast<Block&>(attrs);
    } else {
        // Needs an extension to be there: a kind with rows for an extension block must also have
        // the maker of that same block in kKinds.
        return static_cast<Block&>(*static_cast<ElementAttrs&>(attrs).extension);
    }
}

// A slot sets the pointers of its own form only. The others have to stay null, because
// StyleFormat_SaveValue and StyleFormat_RestoreValue copy whatever a slot points to.
#define NUM(Block, f)                        \
    [](StyleAttrs& a) {                      \
        StyleSlot s;                         \
        s.numbers[0] = &BlockOf<Block>(a).f; \
        return s;                            \
    }
// The fields must be given in the order of the row's attribute names, since a part number picks
// from both: with left, top, width, height, part 2 is "width" and &b.f3.
#define NUM4(Block, f1, f2, f3, f4)               \
    [](StyleAttrs& a) {                           \
        Block& b = BlockOf<Block>(a);             \
        StyleSlot s;                              \
        s.numbers = {&b.f1, &b.f2, &b.f3, &b.f4}; \
        return s;                                 \
    }
#define COLOR(Block, f)                 \
    [](StyleAttrs& a) {                 \
        StyleSlot s;                    \
        s.color = &BlockOf<Block>(a).f; \
        return s;                       \
    }
// Serves the Text and the Image form, which are both stored as a wide string.
#define TEXT(Block, f)                 \
    [](StyleAttrs& a) {                \
        StyleSlot s;                   \
        s.text = &BlockOf<Block>(a).f; \
        return s;                      \
    }

// "centern|bottom", a misspelling older files may hold, is offered as
// "center|bottom"; a stored text is shown and kept as stored.
constexpr const wchar_t* kTextAligns[] = {L"left",           L"top",          L"right",
                                          L"bottom",         L"center",       L"vcenter",
                                          L"center|vcenter", L"center|top",   L"center|bottom",
                                          L"vcenter|left",   L"vcenter|right"};
constexpr const wchar_t* kIconAligns[] = {L"left", L"top", L"right", L"bottom"};

// Used by every element kind but the window. The rows take 0x1 to 0x10 and the two highest bits,
// and the kinds' own tables start at 0x20, so a new common row needs a bit that none of those
// tables uses. Red is the low byte of a colour, so the 0x0000FF of the background row is pure red,
// "#FF0000" in the file.
const StyleProp kCommonProps[] = {
    {.bit = 0x1,
     .form = F::Int,
     .attrs = {"left", "top", "width", "height"},
     .rows = {L"left", L"top", L"width", L"height"},
     .slot = NUM4(ElementAttrs, left, top, width, height),
     .group = G::Position,
     .choice = L"坐标",
     .addNumber = 0,
     .page = P::Hidden},
    {.bit = 0x2,
     .form = F::FlagText,
     .attrs = {"bFocus"},
     .rows = {L"接收焦点"},
     .slot = NUM(ElementAttrs, bFocus),
     .addNumber = 1},
    {.bit = 0x4,
     .form = F::FlagText,
     .attrs = {"bTransparent"},
     .rows = {L"背景透明"},
     .slot = NUM(ElementAttrs, bTransparent),
     .addNumber = 0},
    {.bit = 0x40000000,
     .form = F::FlagText,
     .attrs = {"bBorder"},
     .rows = {L"边框"},
     .slot = NUM(ElementAttrs, bBorder),
     .addNumber = 0},
    {.bit = 0x8,
     .form = F::Color,
     .attrs = {"bkColor"},
     .rows = {L"背景颜色"},
     .slot = COLOR(ElementAttrs, bkColor),
     .addNumber = 0x0000FF},
    // A new text colour starts black, in its row and its field alike.
    {.bit = 0x80000000,
     .form = F::Color,
     .attrs = {"textColor"},
     .rows = {L"文本颜色"},
     .slot = COLOR(ElementAttrs, textColor),
     .addNumber = 0},
    {.bit = 0x10,
     .form = F::Text,
     .attrs = {"tooltips"},
     .rows = {L"工具提示"},
     .slot = TEXT(ElementAttrs, tooltips),
     .omitEmpty = true},
};

// Windows don't get the common rows, so their bits are numbered afresh: 0x2 is bkColor here but
// bFocus in kCommonProps. A mask therefore has a meaning only together with its element kind. The
// flags here are written as numbers, "1" or "0", where the common rows write "true" or "false".
const StyleProp kWindowProps[] = {
    {.bit = 0x1,
     .form = F::Int,
     .attrs = {"left", "top", "width", "height"},
     .rows = {L"left", L"top", L"width", L"height"},
     .slot = NUM4(WindowAttrs, left, top, width, height),
     .group = G::Position,
     .choice = L"坐标",
     .addNumber = 0},
    {.bit = 0x2,
     .form = F::Color,
     .attrs = {"bkColor"},
     .rows = {L"背景颜色"},
     .slot = COLOR(WindowAttrs, bkColor),
     .addNumber = 0x0000FF},
    {.bit = 0x4,
     .form = F::Int,
     .attrs = {"captionHeight"},
     .rows = {L"标题栏高度"},
     .slot = NUM(WindowAttrs, captionHeight),
     .addNumber = 0},
    {.bit = 0x8,
     .form = F::Int,
     .attrs = {"minWidth"},
     .rows = {L"窗口最小宽度"},
     .slot = NUM(WindowAttrs, minWidth),
     .addNumber = 0},
    {.bit = 0x10,
     .form = F::Int,
     .attrs = {"minHeight"},
     .rows = {L"窗口最小高度"},
     .slot = NUM(WindowAttrs, minHeight),
     .addNumber = 0},
    {.bit = 0x20,
     .form = F::Int,
     .attrs = {"borderLeft", "borderTop", "borderRight", "borderBottom"},
     .rows = {L"左边框大小", L"上边框大小", L"右边框大小", L"下边框大小"},
     .slot = NUM4(WindowAttrs, borderLeft, borderTop, borderRight, borderBottom),
     .group = G::Borders,
     .choice = L"边框大小",
     .addNumber = 8},
    {.bit = 0x40,
     .form = F::FlagNumber,
     .attrs = {"bDragBorder"},
     .rows = {L"拖动边框"},
     .slot = NUM(WindowAttrs, bDragBorder)},
    {.bit = 0x80,
     .form = F::FlagNumber,
     .attrs = {"bDragWindow"},
     .rows = {L"拖动窗口"},
     .slot = NUM(WindowAttrs, bDragWindow)},
    {.bit = 0x200,
     .form = F::FlagNumber,
     .attrs = {"bRound"},
     .rows = {L"圆角"},
     .slot = NUM(WindowAttrs, bRound)},
    {.bit = 0x400,
     .form = F::FlagNumber,
     .attrs = {"bMinButton"},
     .rows = {L"最小化按钮"},
     .slot = NUM(WindowAttrs, bMinButton)},
    {.bit = 0x800,
     .form = F::FlagNumber,
     .attrs = {"bMaxButton"},
     .rows = {L"最大化按钮"},
     .slot = NUM(WindowAttrs, bMaxButton)},
    {.bit = 0x1000,
     .form = F::FlagNumber,
     .attrs = {"bCloseButton"},
     .rows = {L"关闭按钮"},
     .slot = NUM(WindowAttrs, bCloseButton)},
    {.bit = 0x2000,
     .form = F::Text,
     .attrs = {"value"},
     .rows = {L"标题"},
     .slot = TEXT(WindowAttrs, value)},
    {.bit = 0x4000,
     .form = F::Image,
     .attrs = {"image"},
     .rows = {L"客户区贴图"},
     .slot = TEXT(WindowAttrs, image)},
    {.bit = 0x8000,
     .form = F::Image,
     .attrs = {"imageNC"},
     .rows = {L"非客户区贴图"},
     .slot = TEXT(WindowAttrs, imageNC),
     .choice = L"窗口非客户区贴图"},
    {.bit = 0x10000,
     .form = F::Image,
     .attrs = {"image_caption"},
     .rows = {L"标题栏贴图"},
     .slot = TEXT(WindowAttrs, image_caption),
     .choice = L"窗口标题栏贴图"},
    {.bit = 0x20000,
     .form = F::Image,
     .attrs = {"image_left"},
     .rows = {L"左边框贴图"},
     .slot = TEXT(WindowAttrs, image_left),
     .choice = L"窗口左边框贴图"},
    {.bit = 0x40000,
     .form = F::Image,
     .attrs = {"image_right"},
     .rows = {L"右边框贴图"},
     .slot = TEXT(WindowAttrs, image_right),
     .choice = L"窗口右边框贴图"},
    {.bit = 0x80000,
     .form = F::Image,
     .attrs = {"image_bottom"},
     .rows = {L"下边框贴图"},
     .slot = TEXT(WindowAttrs, image_bottom),
     .choice = L"窗口下边框贴图"},
};

// The attribute name is made from the field name by #f, so renaming a field such as image_leave
// also changes the name in the file, and older files would no longer set it.
#define IMAGE_ROW(bitValue, label, Block, f)                                                       \
    {                                                                                              \
        .bit = bitValue, .form = F::Image, .attrs = {#f}, .rows = {label}, .slot = TEXT(Block, f), \
        .group = G::Images, .page = P::Misc                                                        \
    }
// The form is a parameter because the element kinds differ in how they write a flag: as a word or
// as a number.
#define FLAG_ROW(bitValue, flagForm, label, Block, f) \
    { .bit = bitValue, .form = flagForm, .attrs = {#f}, .rows = {label}, .slot = NUM(Block, f) }
// Takes the attribute name from the field as well, so dropDownList_height has to keep its
// spelling.
#define NUMBER_ROW(bitValue, label, Block, f)                                                   \
    {                                                                                           \
        .bit = bitValue, .form = F::Int, .attrs = {#f}, .rows = {label}, .slot = NUM(Block, f), \
        .page = P::Misc                                                                         \
    }
// The bit is fixed at 0x20, so the macro fits only tables in which no other row has that bit; the
// block needs a wide string field called value.
#define VALUE_ROW(Block, pageGroup)                                          \
    {                                                                        \
        .bit = 0x20, .form = F::Text, .attrs = {"value"}, .rows = {L"标题"}, \
        .slot = TEXT(Block, value), .page = pageGroup                        \
    }

// Shared by button and propertyPageLabel, so a row added here appears in the files of both. The
// rows written out in full need something the macros don't set, such as choices, a starting text
// or a page label.
const StyleProp kButtonProps[] = {
    VALUE_ROW(ButtonAttrs, P::None),
    {.bit = 0x40,
     .form = F::FlagText,
     .attrs = {"bCheck"},
     .rows = {L"选择"},
     .slot = NUM(ButtonAttrs, bCheck),
     .page = P::Hidden},
    {.bit = 0x80,
     .form = F::Text,
     .attrs = {"textAlign"},
     .rows = {L"文本对齐方式"},
     .slot = TEXT(ButtonAttrs, textAlign),
     .choices = kTextAligns,
     .addText = L"center|vcenter"},
    {.bit = 0x100,
     .form = F::Text,
     .attrs = {"iconAlign"},
     .rows = {L"图标对齐方式"},
     .slot = TEXT(ButtonAttrs, iconAlign),
     .choices = kIconAligns,
     .addText = L"left"},
    {.bit = 0x200,
     .form = F::Image,
     .attrs = {"icon"},
     .rows = {L"图标"},
     .slot = TEXT(ButtonAttrs, icon),
     .group = G::Images,
     .page = P::Misc,
     .pageLabel = L"图片"},
    IMAGE_ROW(0x400, L"图片-离开", ButtonAttrs, image_leave),
    IMAGE_ROW(0x800, L"图片-停留", ButtonAttrs, image_stay),
    IMAGE_ROW(0x1000, L"图片-按下", ButtonAttrs, image_down),
    IMAGE_ROW(0x2000, L"图片-选中", ButtonAttrs, image_check),
    IMAGE_ROW(0x4000, L"图片-禁用", ButtonAttrs, image_disable),
};

// Shared by radio and check. The row with 0x40 stands before the one with 0x20: the place in the
// table, not the bit, puts "bCheck" before "value" in the file.
const StyleProp kCheckProps[] = {
    FLAG_ROW(0x40, F::FlagText, L"选择", CheckAttrs, bCheck),
    VALUE_ROW(CheckAttrs, P::Misc),
    IMAGE_ROW(0x80, L"图片-离开-未选择", CheckAttrs, image_leave_uncheck),
    IMAGE_ROW(0x100, L"图片-停留-未选择", CheckAttrs, image_stay_uncheck),
    IMAGE_ROW(0x200, L"图片-按下-未选择", CheckAttrs, image_down_uncheck),
    IMAGE_ROW(0x400, L"图片-禁用-未选择", CheckAttrs, image_disable_uncheck),
    IMAGE_ROW(0x800, L"图片-离开-选择", CheckAttrs, image_leave_check),
    IMAGE_ROW(0x1000, L"图片-停留-选择", CheckAttrs, image_stay_check),
    IMAGE_ROW(0x2000, L"图片-按下-选择", CheckAttrs, image_down_check),
    IMAGE_ROW(0x4000, L"图片-禁用-选择", CheckAttrs, image_disable_check),
};

// The read-only row stands after both scroll bar rows although its bit is lower; sorting the rows
// by bit would change the order of attributes in saved files.
const StyleProp kEditProps[] = {
    FLAG_ROW(0x40, F::FlagText, L"多行", EditAttrs, bMoreLine),
    FLAG_ROW(0x80, F::FlagText, L"数字", EditAttrs, bNumber),
    FLAG_ROW(0x200, F::FlagText, L"水平滚动条", EditAttrs, bHScrollBar),
    FLAG_ROW(0x400, F::FlagText, L"垂直滚动条", EditAttrs, bVScrollBar),
    FLAG_ROW(0x100, F::FlagText, L"只读", EditAttrs, bReadOnly),
    VALUE_ROW(EditAttrs, P::Misc),
    IMAGE_ROW(0x800, L"图片", EditAttrs, image),
};

const StyleProp kComboBoxProps[] = {
    FLAG_ROW(0x40, F::FlagText, L"编辑", ComboBoxAttrs, bEdit),
    NUMBER_ROW(0x80, L"下拉列表高度", ComboBoxAttrs, dropDownList_height),
    VALUE_ROW(ComboBoxAttrs, P::Misc),
    IMAGE_ROW(0x100, L"图片", ComboBoxAttrs, image),
};

// Differs from kSliderBarProps only in the form of bHorizon, and the two can't be merged: this one
// writes "true" where the slider writes "1", and each form reads the other's text for on as 0.
const StyleProp kScrollBarProps[] = {
    FLAG_ROW(0x20, F::FlagText, L"水平", BarAttrs, bHorizon),
    NUMBER_ROW(0x40, L"范围", BarAttrs, range),
    IMAGE_ROW(0x80, L"图片", BarAttrs, image),
};

const StyleProp kSliderBarProps[] = {
    FLAG_ROW(0x20, F::FlagNumber, L"水平", BarAttrs, bHorizon),
    NUMBER_ROW(0x40, L"范围", BarAttrs, range),
    IMAGE_ROW(0x80, L"图片", BarAttrs, image),
};

// The fields match those of the slider, but the block is ProgressBarAttrs, which has no image, so
// rows made for BarAttrs must not be used on it.
const StyleProp kProgressBarProps[] = {
    FLAG_ROW(0x20, F::FlagNumber, L"水平", ProgressBarAttrs, bHorizon),
    NUMBER_ROW(0x40, L"范围", ProgressBarAttrs, range),
};

// Shared by scrollView, listBox and propertyGrid.
const StyleProp kScrollViewProps[] = {
    FLAG_ROW(0x20, F::FlagNumber, L"水平滚动条", ScrollViewAttrs, bHScrollBar),
    FLAG_ROW(0x40, F::FlagNumber, L"垂直滚动条", ScrollViewAttrs, bVScrollBar),
    IMAGE_ROW(0x80, L"图片", ScrollViewAttrs, image),
};

// The same flag has another bit than in kScrollViewProps: bHScrollBar is 0x40 here and 0x20 there,
// so masks can't be carried from one kind to the other.
const StyleProp kListProps[] = {
    FLAG_ROW(0x20, F::FlagNumber, L"头", ListAttrs, bHeader),
    FLAG_ROW(0x40, F::FlagNumber, L"水平滚动条", ListAttrs, bHScrollBar),
    FLAG_ROW(0x80, F::FlagNumber, L"垂直滚动条", ListAttrs, bVScrollBar),
    IMAGE_ROW(0x100, L"图片", ListAttrs, image),
};

// A new tree style has an itemHeight of 20 in its block, but the value is not written until the
// 0x400 bit is set.
const StyleProp kTreeProps[] = {
    FLAG_ROW(0x20, F::FlagNumber, L"按钮", TreeAttrs, bButton),
    FLAG_ROW(0x40, F::FlagNumber, L"连接线", TreeAttrs, bLine),
    FLAG_ROW(0x80, F::FlagNumber, L"根连接线", TreeAttrs, bRootLine),
    FLAG_ROW(0x100, F::FlagNumber, L"水平滚动条", TreeAttrs, bHScrollBar),
    FLAG_ROW(0x200, F::FlagNumber, L"垂直滚动条", TreeAttrs, bVScrollBar),
    NUMBER_ROW(0x400, L"项高", TreeAttrs, itemHeight),
    IMAGE_ROW(0x800, L"图片", TreeAttrs, image),
};

// The flag is written out in full because FLAG_ROW has no way to name a page group.
const StyleProp kPropertyPageProps[] = {
    NUMBER_ROW(0x20, L"标签高度", PropertyPageAttrs, labelHeight),
    NUMBER_ROW(0x40, L"标签间隔", PropertyPageAttrs, labelSpacing),
    {.bit = 0x80,
     .form = F::FlagNumber,
     .attrs = {"bScrollButton"},
     .rows = {L"标签滚动按钮"},
     .slot = NUM(PropertyPageAttrs, bScrollButton),
     .page = P::Misc},
};

// Shared by the five kinds whose only own property is an image: menuBar, toolBar, picture,
// dateTime and chooseColor.
const StyleProp kImageProps[] = {
    IMAGE_ROW(0x20, L"图片", ImageAttrs, image),
};

#undef IMAGE_ROW
#undef FLAG_ROW
#undef NUMBER_ROW
#undef VALUE_ROW
#undef NUM
#undef NUM4
#undef COLOR
#undef TEXT

// Gives the kind table one plain function for each block type. The block is owned and freed
// through its base, which the virtual destructor of ExtensionAttrs allows.
template <class Block>
std::unique_ptr<ExtensionAttrs> Make() {
    return std::make_unique<Block>();
}

using K = StylePageProps;

// Ties an element name to its code, its own rows and the maker of its extension. The rows and the
// maker of a line must use the same block type, as BlockOf casts without a check; a null maker
// goes only with an empty table or with the window, whose rows lie in the attribute block itself.
// The codes have gaps (no 25, and 62 comes after 43), so they can't serve as an index.
const StyleElementKind kKinds[] = {
    {"window", kStyleWindowCode, kWindowProps, nullptr, K::None},
    {"element", 20, {}, nullptr},
    {"button", 21, kButtonProps, Make<ButtonAttrs>},
    {"radio", 22, kCheckProps, Make<CheckAttrs>, K::Edited, true},
    {"check", 23, kCheckProps, Make<CheckAttrs>, K::Edited, true},
    {"edit", 24, kEditProps, Make<EditAttrs>},
    {"comboBox", 26, kComboBoxProps, Make<ComboBoxAttrs>, K::Edited, true},
    {"scrollBar", 27, kScrollBarProps, Make<BarAttrs>},
    {"scrollView", 28, kScrollViewProps, Make<ScrollViewAttrs>},
    {"list", 29, kListProps, Make<ListAttrs>},
    {"listBox", 30, kScrollViewProps, Make<ScrollViewAttrs>},
    {"tree", 31, kTreeProps, Make<TreeAttrs>},
    {"menuBar", 32, kImageProps, Make<ImageAttrs>},
    {"propertyPage", 33, kPropertyPageProps, Make<PropertyPageAttrs>},
    {"sliderBar", 34, kSliderBarProps, Make<BarAttrs>},
    {"progressBar", 35, kProgressBarProps, Make<ProgressBarAttrs>},
    {"toolBar", 36, kImageProps, Make<ImageAttrs>},
    {"static", 37, {}, nullptr},
    {"groupBox", 38, {}, nullptr},
    {"picture", 39, kImageProps, Make<ImageAttrs>},
    {"monthCal", 40, {}, nullptr},
    {"dateTime", 41, kImageProps, Make<ImageAttrs>},
    // Its page shows the grid's flags and image without editing them.
    {"propertyGrid", 42, kScrollViewProps, Make<ScrollViewAttrs>, K::ShownOnly},
    {"chooseColor", 43, kImageProps, Make<ImageAttrs>},
    // Its page carries the label's own items instead of the button rows.
    {"propertyPageLabel", 62, kButtonProps, Make<ButtonAttrs>, K::None},
};

// Takes both letter cases, while the writer gives capitals only: "#ff8000" in a file is saved as
// "#FF8000". The -1 lets a caller test for a bad digit by its sign.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

}  // namespace

// The table's order is also the order in which the add dialog lists the kinds.
std::span<const StyleElementKind> StyleFormat_Kinds() {
    return kKinds;
}

const StyleElementKind* StyleFormat_Kind(int code) {
    for (const StyleElementKind& kind : kKinds) {
        if (kind.code == code) {
            return &kind;
        }
    }
    return nullptr;
}

// The match is exact, letter case included: "combobox" is not "comboBox", and the reader skips
// such an element.
const StyleElementKind* StyleFormat_KindByName(std::string_view name) {
    // Every entry of a file asks: the names' lengths are taken once.
    static const auto kNames = [] {
        // Sized and filled from kKinds in its order, so that a position in this array is also the
        // position of the kind.
        std::array<std::string_view, std::size(kKinds)> names;
        std::transform(std::begin(kKinds), std::end(kKinds), names.begin(),
                       [](const StyleElementKind& kind) { return std::string_view(kind.name); });
        return names;
    }();
    const auto at = std::find(kNames.begin(), kNames.end(), name);
    return at == kNames.end() ? nullptr : &kKinds[at - kNames.begin()];
}

std::span<const StyleProp> StyleFormat_CommonProps() {
    return kCommonProps;
}

// Gives two spans whatever the kind, so callers can loop over them without asking; for an unknown
// code both are empty.
std::array<std::span<const StyleProp>, 2> StyleFormat_Groups(int elementKind) {
    const StyleElementKind* kind = StyleFormat_Kind(elementKind);
    if (!kind) {
        return {};
    }
    // The common rows cast to ElementAttrs and would misread a WindowAttrs block, so windows get
    // an empty first span. Their rows still come second, which keeps the second span the kind's
    // own in every case.
    if (kind->code == kStyleWindowCode) {
        return {std::span<const StyleProp>{}, kind->props};
    }
    return {std::span<const StyleProp>(kCommonProps), kind->props};
}

std::span<const wchar_t* const> StyleFormat_TextAligns() {
    return kTextAligns;
}
std::span<const wchar_t* const> StyleFormat_IconAligns() {
    return kIconAligns;
}

// Written for every colour of a file: digit by digit, not through a format.
std::string StyleFormat_ColorText(StyleColor color) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    // Filled with seven '#' characters: the six digits overwrite all but the first.
    std::string text(7, '#');
    for (int byte = 0; byte < 3; ++byte) {
        // Byte 0 is red and goes to the first pair of digits: 0x302010 gives "#102030". The
        // highest byte of the colour is not written.
        const unsigned value = (color >> (8 * byte)) & 0xFF;
        text[1 + 2 * byte] = kDigits[value >> 4];
        text[2 + 2 * byte] = kDigits[value & 0xF];
    }
    return text;
}

// Only the length can make this fail. The first character is not looked at, and a bad digit gives
// black and still counts as read: "#12345G" stores 0 and returns true, while "#123" returns false
// and leaves the colour as it was.
bool StyleFormat_ReadColor(std::string_view text, StyleColor* color) {
    if (text.size() != 7) {
        return false;
    }
    StyleColor value = 0;
    for (int byte = 0; byte < 3; ++byte) {
        const int high = HexDigit(text[1 + 2 * byte]);
        const int low = HexDigit(text[2 + 2 * byte]);
        if (high < 0 || low < 0) {
            *color = 0;
            return true;
        }
        // The first pair lands in the low byte: "#102030" becomes 0x10, plus 0x20 shifted by 8,
        // plus 0x30 shifted by 16, which is 0x302010.
        value |= static_cast<StyleColor>(high * 16 + low) << (8 * byte);
    }
    *color = value;
    return true;
}

int StyleFormat_ToInt(const char* text) {
    // Files hold short plain numbers by the thousand: those are read here,
    // anything else (signs, blanks, overflow) as strtol reads it.
    int plain = 0;
    // Nine digits reach 999999999 at most, which fits an int, so the sum can't overflow; a tenth
    // digit sends the text to strtol.
    int digits = 0;
    for (; digits < 9 && text[digits] >= '0' && text[digits] <= '9'; ++digits) {
        plain = plain * 10 + (text[digits] - '0');
    }
    // The text must end right after its digits. An empty text and "12px" both go on to strtol,
    // which gives 0 and 12.
    if (digits > 0 && text[digits] == '\0') {
        return plain;
    }
    const long value = std::strtol(text, nullptr, 10);
    // Where long is wider than int, the value is cut to the range of int here; where it is not,
    // strtol has already stopped at the limit. Either way "3000000000" gives INT_MAX.
    return value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : static_cast<int>(value);
}

// `part` picks a number only; a colour or a text has a single part, and its slot is used whatever
// the part. The slot must come from the same property, since the pointer its form needs is
// dereferenced without a test.
std::string StyleFormat_ValueText(const StyleProp& prop, int part, const StyleSlot& slot) {
    switch (prop.form) {
        case F::Int:
        case F::FlagNumber:
            return std::to_string(*slot.numbers[part]);
        case F::FlagText:
            // Any number but 0 becomes "true", so a stored 2 is read back as 1.
            return *slot.numbers[part] ? "true" : "false";
        case F::Color:
            return StyleFormat_ColorText(*slot.color);
        case F::Text:
        case F::Image:
            return Text_ToUtf8(*slot.text);
    }
    return {};
}

// The counterpart of StyleFormat_ValueText, writing straight into the block behind the slot. Of
// the known forms only a colour can fail; numbers, flags and texts accept whatever they are given.
// It doesn't touch the mask, so the caller has to set the bit.
bool StyleFormat_ReadValue(const StyleProp& prop, int part, const char* text,
                           const StyleSlot& slot) {
    switch (prop.form) {
        case F::Int:
        case F::FlagNumber:
            *slot.numbers[part] = StyleFormat_ToInt(text);
            return true;
        // Only the exact word "true" turns the flag on; "True" and "1" both read as 0.
        case F::FlagText:
            *slot.numbers[part] = std::string_view(text) == "true" ? 1 : 0;
            return true;
        case F::Color:
            return StyleFormat_ReadColor(text, slot.color);
        case F::Text:
        case F::Image:
            Text_FromUtf8(text, slot.text);
            return true;
    }
    return false;
}

// Carries the mask bit along with the value: if `from` does not set the property, `to` no longer
// does either. Both blocks must belong to element kinds whose tables hold this property.
void StyleFormat_CopyValue(const StyleProp& prop, StyleAttrs& from, StyleAttrs& to) {
    StyleFormat_RestoreValue(prop, StyleFormat_SaveValue(prop, from), to);
}

// The fields are saved even when the bit is clear, so that StyleFormat_RestoreValue can bring back
// the exact earlier state, unset value included.
StylePropValue StyleFormat_SaveValue(const StyleProp& prop, StyleAttrs& attrs) {
    const StyleSlot slot = prop.slot(attrs);
    StylePropValue value;
    value.set = (attrs.mask & prop.bit) != 0;
    // Colours and texts pass through this loop too; their number pointers are null, so nothing is
    // copied for them.
    for (int part = 0; part < prop.Parts(); ++part) {
        if (slot.numbers[part]) {
            value.numbers[part] = *slot.numbers[part];
        }
    }
    if (slot.color) {
        value.color = *slot.color;
    }
    if (slot.text) {
        value.text = *slot.text;
    }
    return value;
}

// `value` must have been saved from the same property: with another form the fields behind this
// slot would get numbers, a colour or a text that were never filled in for them.
void StyleFormat_RestoreValue(const StyleProp& prop, const StylePropValue& value,
                              StyleAttrs& attrs) {
    const StyleSlot slot = prop.slot(attrs);
    for (int part = 0; part < prop.Parts(); ++part) {
        if (slot.numbers[part]) {
            *slot.numbers[part] = value.numbers[part];
        }
    }
    if (slot.color) {
        *slot.color = value.color;
    }
    if (slot.text) {
        *slot.text = value.text;
    }
    // Changes this property's bit alone: with mask 0xA and bit 0x8, a value that was not set
    // leaves 0x2, and one that was set leaves 0xA.
    attrs.mask = value.set ? attrs.mask | prop.bit : attrs.mask & ~prop.bit;
}

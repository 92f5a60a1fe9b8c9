#pragma once
// A style in memory: what kind of style it is, the element kind it styles,
// its name, the ID it targets, and the attribute block with the presence mask
// of the properties it sets. What the file held that no table knows is kept
// with the entry, so that a save gives it back.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

enum StyleKind : int {
    STYLE_KIND_ALL = 1,    // "all": every element of the kind
    STYLE_KIND_CLASS = 2,  // "class": the elements that name it
    STYLE_KIND_ID = 3,     // "id": the one element with the target ID
};

inline constexpr int kStyleWindowCode = 1;  // element kind code of window styles

// Red in the low byte, as the library's colours.
using StyleColor = std::uint32_t;

// Every attribute block begins with the presence mask.
struct StyleAttrs {
    virtual ~StyleAttrs() = default;
    std::uint32_t mask = 0;
};

struct WindowAttrs : StyleAttrs {
    int left = 0, top = 0, width = 0, height = 0;
    StyleColor bkColor = 0;
    int captionHeight = 0, minWidth = 0, minHeight = 0;
    int borderLeft = 0, borderTop = 0, borderRight = 0, borderBottom = 0;
    int bDragBorder = 1;
    int bDragWindow = 0;
    int bRound = 1;
    int bMinButton = 1, bMaxButton = 1, bCloseButton = 1;
    std::wstring value;
    std::wstring image, imageNC, image_caption, image_left, image_right, image_bottom;
};

// The block of an element kind's own properties.
struct ExtensionAttrs {
    virtual ~ExtensionAttrs() = default;
};

struct ElementAttrs : StyleAttrs {
    int left = 0, top = 0, width = 0, height = 0;
    int bFocus = 1;
    int bTransparent = 0;
    int bBorder = 0;
    StyleColor bkColor = 0;
    StyleColor textColor = 0;
    std::wstring tooltips;
    std::unique_ptr<ExtensionAttrs> extension;  // none for element, static, groupBox, monthCal
};

struct ButtonAttrs : ExtensionAttrs {  // button, propertyPageLabel
    int bCheck = 0;
    std::wstring textAlign, iconAlign, icon, value;
    std::wstring image_leave, image_stay, image_down, image_check, image_disable;
};
struct CheckAttrs : ExtensionAttrs {  // radio, check
    int bCheck = 0;
    std::wstring value;
    std::wstring image_leave_uncheck, image_stay_uncheck, image_down_uncheck, image_disable_uncheck,
        image_leave_check, image_stay_check, image_down_check, image_disable_check;
};
struct EditAttrs : ExtensionAttrs {
    int bMoreLine = 0, bNumber = 0, bHScrollBar = 1, bVScrollBar = 1, bReadOnly = 0;
    std::wstring value, image;
};
struct ComboBoxAttrs : ExtensionAttrs {
    int bEdit = 0, dropDownList_height = 0;
    std::wstring value, image;
};
struct BarAttrs : ExtensionAttrs {  // scrollBar, sliderBar
    int bHorizon = 1, range = 0;
    std::wstring image;
};
struct ScrollViewAttrs : ExtensionAttrs {  // scrollView, listBox, propertyGrid
    int bHScrollBar = 1, bVScrollBar = 1;
    std::wstring image;
};
struct ListAttrs : ExtensionAttrs {
    int bHeader = 1, bHScrollBar = 1, bVScrollBar = 1;
    std::wstring image;
};
struct TreeAttrs : ExtensionAttrs {
    int bButton = 1, bLine = 1, bRootLine = 1, bHScrollBar = 1, bVScrollBar = 1;
    int itemHeight = 20;  // a usable row height until the style sets one
    std::wstring image;
};
struct PropertyPageAttrs : ExtensionAttrs {
    int labelHeight = 0, labelSpacing = 0, bScrollButton = 0;
};
struct ProgressBarAttrs : ExtensionAttrs {
    int bHorizon = 1, range = 0;
};
struct ImageAttrs : ExtensionAttrs {  // menuBar, toolBar, picture, dateTime, chooseColor
    std::wstring image;
};

struct StyleEntry {
    StyleKind kind = STYLE_KIND_CLASS;
    int elementKind = 0;  // code of the styled kind; 1 for windows
    std::wstring name;
    std::wstring id;  // target element ID; used only by ID styles
    std::unique_ptr<StyleAttrs> attrs;
    // Attributes the reader did not take, as the file had them (UTF-8), in
    // file order; written back after the known ones.
    std::vector<std::pair<std::string, std::string>> keptAttrs;
    int line = 0;  // of the entry in the file it was read from; 0 when new
};

// A new entry with the default blocks of its element kind and an empty
// presence mask; none for an element kind that has no style name.
std::unique_ptr<StyleEntry> StyleEntry_Create(StyleKind kind, int elementKind, std::wstring name);

// "全局样式", "套用样式", "指定样式"; empty for another value.
const wchar_t* StyleKind_Label(int kind);
// The file's "all", "class", "id"; nullptr for another value.
const char* StyleKind_Word(int kind);
// 1..3 for the file words; 0 for any other text.
int StyleKind_FromWord(const char* word);

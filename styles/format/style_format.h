#pragma once
// The style file format in one table: the element names with their kind
// codes, the common group, the window group and each kind's group, every
// property with its presence bit, attribute names, value form and the field
// it fills. The reader, the writer, the style editor's rows, its add-property
// dialog and the style property page all walk these rows.

#include "styles/format/style_entry.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

inline constexpr const char* kStyleRootName = "style";
inline constexpr const char* kStyleComment = "Quillo界面库-样式文件";
inline constexpr const char* kStyleReferenceName = "reference";
inline constexpr const char* kStyleResourcesName = "resources";

enum class StyleForm {
    Int,         // decimal text
    FlagText,    // "true"/"false"; only "true" reads as 1
    FlagNumber,  // "1"/"0"; read as atoi reads
    Color,       // "#RRGGBB"
    Text,
    Image,  // a file path
};

// Group of a property's rows in the style editor.
enum class StyleRowGroup { None, Position, Borders, Images };  // "坐标", "边框大小", "贴图"
// Group of a property's item on the style property page; Hidden: not shown.
enum class StylePageGroup { None, Misc, Hidden };

// Where a property's value lives in a block: up to four numbers, a colour or a text.
struct StyleSlot {
    std::array<int*, 4> numbers{};
    StyleColor* color = nullptr;
    std::wstring* text = nullptr;
};

// What adding a property leaves in a field: kStyleKeep leaves the field as it is.
inline constexpr int kStyleKeep = -0x7fffffff;

struct StyleProp {
    std::uint32_t bit;
    StyleForm form;
    std::array<const char*, 4> attrs;    // one name, or four for position and borders
    std::array<const wchar_t*, 4> rows;  // editor row labels, one per attribute
    StyleSlot (*slot)(StyleAttrs& attrs);
    StyleRowGroup group = StyleRowGroup::None;
    const wchar_t* choice = nullptr;  // label in the add-property dialog when not rows[0]
    std::span<const wchar_t* const> choices = {};  // a text picked from these words
    int addNumber = kStyleKeep;        // stored in every number or the colour when added
    const wchar_t* addText = nullptr;  // stored in the text when added
    StylePageGroup page = StylePageGroup::None;
    const wchar_t* pageLabel = nullptr;  // on the style page, when not rows[0]
    bool omitEmpty = false;              // an empty text is not written

    int Parts() const { return attrs[1] ? 4 : 1; }
    const wchar_t* ChoiceLabel() const { return choice ? choice : rows[0]; }
    const wchar_t* PageLabel() const { return pageLabel ? pageLabel : rows[0]; }
};

// How the style property page treats a kind's own properties.
enum class StylePageProps { Edited, ShownOnly, None };

struct StyleElementKind {
    const char* name;  // element name in style files
    int code;
    std::span<const StyleProp> props;  // the kind group; the window group for windows
    std::unique_ptr<ExtensionAttrs> (*makeExtension)();
    StylePageProps pageProps = StylePageProps::Edited;
    bool stretchItem = false;  // its page carries "贴图拉伸" after its first flag
};

// The 25 kinds in code order ("window" first).
std::span<const StyleElementKind> StyleFormat_Kinds();
const StyleElementKind* StyleFormat_Kind(int code);
// Exact, case-sensitive.
const StyleElementKind* StyleFormat_KindByName(std::string_view name);
// The common group of every kind but windows.
std::span<const StyleProp> StyleFormat_CommonProps();
// The groups of an entry in written order: the common group (none for
// windows), then the kind group.
std::array<std::span<const StyleProp>, 2> StyleFormat_Groups(int elementKind);

// The choices of "文本对齐方式" and "图标对齐方式".
std::span<const wchar_t* const> StyleFormat_TextAligns();
std::span<const wchar_t* const> StyleFormat_IconAligns();

// "#RRGGBB" of the colour, upper-case hexadecimal.
std::string StyleFormat_ColorText(StyleColor color);
// A colour as files hold it: exactly 7 characters, the last six read as red,
// green and blue in hexadecimal of either case (the first is not checked).
// False when the length is not 7; a character that is no hexadecimal digit
// gives black.
bool StyleFormat_ReadColor(std::string_view text, StyleColor* color);
// atoi's reading, held at the limits of int.
int StyleFormat_ToInt(const char* text);

// The attribute text of part `part` of the property (UTF-8).
std::string StyleFormat_ValueText(const StyleProp& prop, int part, const StyleSlot& slot);
// Stores the file text of part `part`; false when the form refuses the text
// (a colour not 7 characters long), which leaves the field.
bool StyleFormat_ReadValue(const StyleProp& prop, int part, const char* text,
                           const StyleSlot& slot);
// Copies the property's value and presence bit from one block to another of
// the same element kind.
void StyleFormat_CopyValue(const StyleProp& prop, StyleAttrs& from, StyleAttrs& to);

// A property's presence bit and fields as they were, to be put back: fields
// of a cleared bit keep their value, so an undo must restore them too.
struct StylePropValue {
    bool set = false;
    std::array<int, 4> numbers{};
    StyleColor color = 0;
    std::wstring text;
    bool operator==(const StylePropValue&) const = default;
};
StylePropValue StyleFormat_SaveValue(const StyleProp& prop, StyleAttrs& attrs);
void StyleFormat_RestoreValue(const StyleProp& prop, const StylePropValue& value,
                              StyleAttrs& attrs);

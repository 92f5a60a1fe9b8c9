#pragma once
// The layout file format in one place: root and comment texts, and the
// attribute tables that the reader and the writer both walk, each entry with
// its name, value form, default and the field it fills.

#include "model/design_objects.h"
#include "xmldoc/xml_printer.h"

#include <tinyxml2.h>

#include <initializer_list>
#include <span>
#include <string>

inline constexpr int kLayoutPage = 3;  // layout kind of a page; 0..2 are window kinds

inline constexpr const char* kWindowComment = "Quillo界面库-布局文件";
inline constexpr const char* kPageComment = "Quillo界面库-布局页文件";
inline constexpr const char* kPageRootName = "page";
inline constexpr const char* kNCClientName = "NCClient";
inline constexpr const char* kClientName = "client";
inline constexpr const char* kReferenceName = "reference";
inline constexpr const char* kEleTypeName = "eleType";

// Root name of a window kind 0..2; none otherwise.
const char* Format_WindowRootName(int windowKind);
// Layout kind of a root element name: 0..2 windows, 3 page, -1 unknown.
int Format_LayoutKindOfRoot(const char* name);

// Kinds a page's root element may be; kinds a property page label's page may be.
bool Format_IsPageRootKind(int kind);
bool Format_IsLabelPageKind(int kind);

enum class AttrForm {
    Int,            // always written; missing reads as the default
    IntNotDefault,  // written when not the default
    IntPositive,    // written when greater than 0
    Text,           // written when not empty
    TextAlways,     // always written
    Id,             // written unless "@ID_NO"; missing reads as "@ID_NO"
    Flag,           // "0"/"1", written when not the default; reads "0"/"false" and "1"/"true"
    BoolText,       // "true"/"false", always written; "true" reads as 1, any other text 0
};

// The forms whose value is a decimal integer.
constexpr bool Format_IsNumber(AttrForm form) {
    return form == AttrForm::Int || form == AttrForm::IntNotDefault ||
           form == AttrForm::IntPositive;
}

template <class Target>
struct FormatAttr {
    const char* name;
    AttrForm form;
    int defaultValue;
    int unknownValue;  // Flag: what a text other than 0/1/false/true means
    int& (*intField)(Target&);
    std::wstring& (*textField)(Target&);
};

// Window attributes in writing order (the saved values of the window).
std::span<const FormatAttr<CQWindow>> Format_WindowAttrs();
// "id", position and size, style names: every element kind but the pane group.
std::span<const FormatAttr<CQObject>> Format_CommonAttrs();
// The attributes of the kind's record, in writing order.
std::span<const FormatAttr<CQObject>> Format_RecordAttrs(KindRecord record);

// Sets each listed attribute of `target` that the element carries (defaults
// for missing ones).
template <class Target>
void Format_ReadAttrs(const tinyxml2::XMLElement& element,
                      std::span<const FormatAttr<Target>> attrs, Target& target);
// Prints, into the element just opened, each listed attribute whose rule
// says it is written.
template <class Target>
void Format_WriteAttrs(XmlPrinter& printer, std::span<const FormatAttr<Target>> attrs,
                       Target& target);

// Keeps on `kept`, in document order, each attribute of `element` that none
// of `tables` lists and that is not `alsoKnown`.
template <class Target>
void Format_KeepUnknownAttrs(const tinyxml2::XMLElement& element,
                             std::initializer_list<std::span<const FormatAttr<Target>>> tables,
                             KeptAttrs& kept, const char* alsoKnown = nullptr);
// Prints the kept attributes after the known ones.
void Format_WriteKeptAttrs(XmlPrinter& printer, const KeptAttrs& kept);

// An attribute as a wide text (empty when missing) and as atoi reads it.
std::wstring Format_Text(const tinyxml2::XMLElement& element, const char* name);
int Format_Int(const tinyxml2::XMLElement& element, const char* name, int missing);

/*
 * Moves attribute values between XML elements and the fields of windows and objects, driven by
 * tables. Each row joins an attribute name to a value form, its defaults and an accessor for
 * either an int or a text field. Format_ReadAttrs finds the text for each row and hands it to
 * ReadOne, and Format_WriteAttrs passes the same rows to WriteOne, so one row fixes both
 * directions. Attributes outside the tables travel separately: Format_KeepUnknownAttrs collects
 * them on reading and Format_WriteKeptAttrs prints them back.
 */
#include "layout/layout_format.h"

#include "styles/format/style_format.h"
#include "xmldoc/text.h"

#include <array>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

using WindowAttr = FormatAttr<CQWindow>;
using ObjectAttr = FormatAttr<CQObject>;

// The position is the window kind, so "modalWindow" is kind 1. Both functions that use the array
// have its length 3 written in, and kind 3 is already taken by pages.
constexpr const char* kWindowRoots[] = {"window", "modalWindow", "frameWindow"};

// Field accessors for the tables.
#define WINDOW_INT(expr) [](CQWindow& w) -> int& { return w.expr; }, nullptr
// Each macro yields the last two members of a row, the int accessor and then the text accessor,
// with one of them null. ReadOne and WriteOne choose their branch by testing the text accessor.
#define WINDOW_TEXT(expr) nullptr, [](CQWindow& w) -> std::wstring& { return w.expr; }
#define OBJECT_INT(expr) [](CQObject& o) -> int& { return o.expr; }, nullptr
#define OBJECT_TEXT(expr) nullptr, [](CQObject& o) -> std::wstring& { return o.expr; }
// std::get fails on an object that holds another record, so a record table may be walked only with
// an object whose kind has this record.
#define RECORD_INT(Record, field) \
    [](CQObject& o) -> int& { return std::get<Record>(o.record).field; }, nullptr
#define RECORD_TEXT(Record, field) \
    nullptr, [](CQObject& o) -> std::wstring& { return std::get<Record>(o.record).field; }

// After the form come the default and the value for an unknown flag text. A default works in both
// directions: a border of 8 is left out on writing and a missing border reads as 8, so changing
// that number changes the meaning of files already saved without the attribute. The row order is
// the order in the written file.
const WindowAttr kWindowAttrs[] = {
    {"left", AttrForm::Int, 0, 0, WINDOW_INT(savedLeft)},
    {"top", AttrForm::Int, 0, 0, WINDOW_INT(savedTop)},
    {"width", AttrForm::Int, 0, 0, WINDOW_INT(savedWidth)},
    {"height", AttrForm::Int, 0, 0, WINDOW_INT(savedHeight)},
    {"value", AttrForm::Text, 0, 0, WINDOW_TEXT(title)},
    {"styleClass", AttrForm::Text, 0, 0, WINDOW_TEXT(styleClass)},
    {"styleAll", AttrForm::Text, 0, 0, WINDOW_TEXT(styleAll)},
    {"borderLeft", AttrForm::IntNotDefault, 8, 0, WINDOW_INT(savedBorders.left)},
    {"borderTop", AttrForm::IntNotDefault, 8, 0, WINDOW_INT(savedBorders.top)},
    {"borderRight", AttrForm::IntNotDefault, 8, 0, WINDOW_INT(savedBorders.right)},
    {"borderBottom", AttrForm::IntNotDefault, 8, 0, WINDOW_INT(savedBorders.bottom)},
    {"captionHeight", AttrForm::IntNotDefault, 28, 0, WINDOW_INT(savedCaptionHeight)},
    {"bMinButton", AttrForm::Flag, 1, 1, WINDOW_INT(options.bMinButton)},
    {"bMaxButton", AttrForm::Flag, 1, 1, WINDOW_INT(options.bMaxButton)},
    {"bCloseButton", AttrForm::Flag, 1, 1, WINDOW_INT(options.bCloseButton)},
    {"bCenter", AttrForm::Flag, 1, 1, WINDOW_INT(options.bCenter)},
    {"bRound", AttrForm::Flag, 1, 1, WINDOW_INT(options.bRound)},
    {"bDragBorder", AttrForm::Flag, 1, 1, WINDOW_INT(options.bDragBorder)},
    {"bDragWindow", AttrForm::Flag, 0, 0, WINDOW_INT(options.bDragWindow)},
};

const ObjectAttr kCommonAttrs[] = {
    {"id", AttrForm::TextAlways, 0, 0, OBJECT_TEXT(id)},
    {"left", AttrForm::Int, 0, 0, OBJECT_INT(left)},
    {"top", AttrForm::Int, 0, 0, OBJECT_INT(top)},
    {"width", AttrForm::Int, 0, 0, OBJECT_INT(width)},
    {"height", AttrForm::Int, 0, 0, OBJECT_INT(height)},
    {"styleClass", AttrForm::Text, 0, 0, OBJECT_TEXT(styleClass)},
    {"styleAll", AttrForm::Text, 0, 0, OBJECT_TEXT(styleAll)},
};

const ObjectAttr kTextAttrs[] = {
    {"value", AttrForm::Text, 0, 0, RECORD_TEXT(TextRecord, text)},
};
// A bar without "bHorizon" is taken as horizontal, as the toolbox places it.
const ObjectAttr kOrientationAttrs[] = {
    {"bHorizon", AttrForm::BoolText, 1, 0, RECORD_INT(OrientationRecord, horizon)},
};
// A missing "bScrollButton" reads as 1, but a text that is no flag, such as "yes", reads as 0. The
// two sizes are written even when they equal 25 and 1, since Int has no rule for leaving a value
// out.
const ObjectAttr kPropertyPageAttrs[] = {
    {"labelHeight", AttrForm::Int, 25, 0, RECORD_INT(PropertyPageRecord, labelHeight)},
    {"labelSpacing", AttrForm::Int, 1, 0, RECORD_INT(PropertyPageRecord, labelSpacing)},
    {"bScrollButton", AttrForm::Flag, 1, 0, RECORD_INT(PropertyPageRecord, scrollButton)},
};
// "bFixedSize" is held as text here, not as a flag, so its spelling goes back to the file as it
// was read.
const ObjectAttr kPaneAttrs[] = {
    {"value", AttrForm::Text, 0, 0, RECORD_TEXT(PaneRecord, title)},
    {"align", AttrForm::Text, 0, 0, RECORD_TEXT(PaneRecord, align)},
    {"destID", AttrForm::Text, 0, 0, RECORD_TEXT(PaneRecord, destID)},
    {"bFixedSize", AttrForm::Text, 0, 0, RECORD_TEXT(PaneRecord, fixedSize)},
};
// A width of 0 stands for a label without a width of its own: it is what a missing attribute
// gives, and it is not written.
const ObjectAttr kLabelAttrs[] = {
    {"value", AttrForm::Text, 0, 0, RECORD_TEXT(LabelRecord, text)},
    {"labelWidth", AttrForm::IntPositive, 0, 0, RECORD_INT(LabelRecord, labelWidth)},
};
// A group's "id" is written only when it has one: groups without an ID
// have always been written without the attribute.
const ObjectAttr kPaneGroupAttrs[] = {
    {"id", AttrForm::Id, 0, 0, OBJECT_TEXT(id)},
    {"align", AttrForm::Text, 0, 0, RECORD_TEXT(PaneGroupRecord, align)},
    {"destID", AttrForm::Text, 0, 0, RECORD_TEXT(PaneGroupRecord, destID)},
};

#undef WINDOW_INT
#undef WINDOW_TEXT
#undef OBJECT_INT
#undef OBJECT_TEXT
#undef RECORD_INT
#undef RECORD_TEXT

// "1"/"true" and "0"/"false": the writer's forms and the older text forms.
int FlagValue(const char* text, int unknown) {
    if (std::strcmp(text, "1") == 0 || std::strcmp(text, "true") == 0) {
        return 1;
    }
    if (std::strcmp(text, "0") == 0 || std::strcmp(text, "false") == 0) {
        return 0;
    }
    // The row decides this case: 1 for "bMinButton", 0 for "bDragWindow".
    return unknown;
}

// Stores one attribute in its field; a null `text` means the element lacks it. Number and flag
// rows then fall back to the default, while text rows other than Id leave the field as it was.
template <class Target>
void ReadOne(const char* text, const FormatAttr<Target>& attr, Target& target) {
    if (attr.textField) {
        if (text) {
            attr.textField(target) = Text_FromUtf8(text);
        } else if (attr.form == AttrForm::Id) {
            // Reached for a missing attribute only; one that is present but empty has given an
            // empty text above.
            attr.textField(target) = kNoId;
        }
        return;
    }
    int& field = attr.intField(target);
    if (!text) {
        field = attr.defaultValue;
        return;
    }
    switch (attr.form) {
        case AttrForm::Flag:
            field = FlagValue(text, attr.unknownValue);
            break;
        case AttrForm::BoolText:
            field = std::strcmp(text, "true") == 0 ? 1 : 0;
            break;
        default:
            // The three number forms read alike; they differ only in when WriteOne prints them.
            field = StyleFormat_ToInt(text);
            break;
    }
}

// Prints one field if its form's rule asks for it. The target is not const because the accessors
// return plain references; nothing is changed here.
template <class Target>
void WriteOne(XmlPrinter& printer, const FormatAttr<Target>& attr, Target& target) {
    if (attr.textField) {
        const std::wstring& text = attr.textField(target);
        // Id compares with the no-ID text and not with empty, so an empty ID of a pane group is
        // still printed, as an empty attribute.
        const bool written = attr.form == AttrForm::TextAlways ||
                             (attr.form == AttrForm::Id ? text != kNoId : !text.empty());
        if (written) {
            printer.Attribute(attr.name, Text_ToUtf8(text));
        }
        return;
    }
    const int value = attr.intField(target);
    switch (attr.form) {
        case AttrForm::Int:
            printer.Attribute(attr.name, value);
            break;
        case AttrForm::IntNotDefault:
            if (value != attr.defaultValue) {
                printer.Attribute(attr.name, value);
            }
            break;
        case AttrForm::IntPositive:
            if (value > 0) {
                printer.Attribute(attr.name, value);
            }
            break;
        case AttrForm::Flag:
            if (value != attr.defaultValue) {
                printer.Attribute(attr.name, value ? 1 : 0);
            }
            break;
        case AttrForm::BoolText:
            printer.Attribute(attr.name, value ? "true" : "false");
            break;
        // Text rows have returned above. The cases are listed instead of a default so that a
        // compiler can warn when a form is added and not handled.
        case AttrForm::Text:
        case AttrForm::TextAlways:
        case AttrForm::Id:
            break;
    }
}

}  // namespace

const char* Format_WindowRootName(int windowKind) {
    return windowKind >= 0 && windowKind < 3 ? kWindowRoots[windowKind] : nullptr;
}

// The inverse of Format_WindowRootName with the page added: "frameWindow" gives 2, "page" gives 3.
// `name` must not be null, as strcmp reads it.
int Format_LayoutKindOfRoot(const char* name) {
    for (int kind = 0; kind < 3; ++kind) {
        if (std::strcmp(name, kWindowRoots[kind]) == 0) {
            return kind;
        }
    }
    return std::strcmp(name, kPageRootName) == 0 ? kLayoutPage : -1;
}

bool Format_IsPageRootKind(int kind) {
    switch (kind) {
        case KIND_ELEMENT:
        case KIND_PICTURE:
        case KIND_SCROLLVIEW:
        case KIND_LISTBOX:
        case KIND_TREE:
            return true;
        default:
            return false;
    }
}

bool Format_IsLabelPageKind(int kind) {
    return Format_IsPageRootKind(kind) || kind == KIND_LIST || kind == KIND_EDIT;
}

std::span<const FormatAttr<CQWindow>> Format_WindowAttrs() {
    return kWindowAttrs;
}
std::span<const FormatAttr<CQObject>> Format_CommonAttrs() {
    return kCommonAttrs;
}

std::span<const FormatAttr<CQObject>> Format_RecordAttrs(KindRecord record) {
    switch (record) {
        case KindRecord::Text:
            return kTextAttrs;
        case KindRecord::Orientation:
            return kOrientationAttrs;
        case KindRecord::PropertyPage:
            return kPropertyPageAttrs;
        case KindRecord::Pane:
            return kPaneAttrs;
        case KindRecord::Label:
            return kLabelAttrs;
        case KindRecord::PaneGroup:
            return kPaneGroupAttrs;
        case KindRecord::None:
            break;
    }
    // A kind without a record gets an empty span, so callers can walk the result without a test.
    return {};
}

template <class Target>
void Format_ReadAttrs(const tinyxml2::XMLElement& element,
                      std::span<const FormatAttr<Target>> attrs, Target& target) {
    // The element's attributes taken once: a lookup by name for each listed
    // attribute walks them again, for every element of the layout.
    constexpr size_t kTaken = 32;
    std::array<std::pair<const char*, const char*>, kTaken> taken;
    size_t count = 0;
    const tinyxml2::XMLAttribute* a = element.FirstAttribute();
    for (; a && count < kTaken; a = a->Next()) {
        taken[count++] = {a->Name(), a->Value()};
    }
    // The loop stops either at the end of the attributes or at a full array. With 32 attributes
    // `a` has run to null and the copy is complete; with 33 it points at the last one, and each
    // row is looked up in the element instead.
    const bool all = !a;
    for (const FormatAttr<Target>& attr : attrs) {
        const char* text = nullptr;
        if (all) {
            for (size_t n = 0; n < count && !text; ++n) {
                if (std::strcmp(taken[n].first, attr.name) == 0) {
                    text = taken[n].second;
                }
            }
        } else {
            text = element.Attribute(attr.name);
        }
        // Called for missing attributes too, with null, because ReadOne has to set the defaults.
        ReadOne(text, attr, target);
    }
}

template <class Target>
void Format_WriteAttrs(XmlPrinter& printer, std::span<const FormatAttr<Target>> attrs,
                       Target& target) {
    for (const FormatAttr<Target>& attr : attrs) {
        WriteOne(printer, attr, target);
    }
}

// Adds to `kept` without clearing it. The tables for an element must come in one call: a table
// left out makes its attributes look unknown, and they would then be written twice, once by their
// row and once as kept.
template <class Target>
void Format_KeepUnknownAttrs(const tinyxml2::XMLElement& element,
                             std::initializer_list<std::span<const FormatAttr<Target>>> tables,
                             KeptAttrs& kept, const char* alsoKnown) {
    auto known = [&](const char* name) {
        if (alsoKnown && std::strcmp(name, alsoKnown) == 0) {
            return true;
        }
        for (std::span<const FormatAttr<Target>> table : tables) {
            for (const FormatAttr<Target>& attr : table) {
                if (std::strcmp(name, attr.name) == 0) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const tinyxml2::XMLAttribute* attr = element.FirstAttribute(); attr; attr = attr->Next()) {
        if (!known(attr->Name())) {
            kept.push_back({Text_FromUtf8(attr->Name()), Text_FromUtf8(attr->Value())});
        }
    }
}

void Format_WriteKeptAttrs(XmlPrinter& printer, const KeptAttrs& kept) {
    for (const KeptAttr& attr : kept) {
        printer.Attribute(Text_ToUtf8(attr.name), Text_ToUtf8(attr.value));
    }
}

// The template bodies are visible in this file alone, so other files can link only to the
// instantiations below. A new target type needs its own lines here.
template void Format_KeepUnknownAttrs(const tinyxml2::XMLElement&,
                                      std::initializer_list<std::span<const FormatAttr<CQWindow>>>,
                                      KeptAttrs&, const char*);
template void Format_KeepUnknownAttrs(const tinyxml2::XMLElement&,
                                      std::initializer_list<std::span<const FormatAttr<CQObject>>>,
                                      KeptAttrs&, const char*);

template void Format_ReadAttrs(const tinyxml2::XMLElement&, std::span<const FormatAttr<CQWindow>>,
                               CQWindow&);
template void Format_ReadAttrs(const tinyxml2::XMLElement&, std::span<const FormatAttr<CQObject>>,
                               CQObject&);
template void Format_WriteAttrs(XmlPrinter&, std::span<const FormatAttr<CQWindow>>, CQWindow&);
template void Format_WriteAttrs(XmlPrinter&, std::span<const FormatAttr<CQObject>>, CQObject&);

std::wstring Format_Text(const tinyxml2::XMLElement& element, const char* name) {
    return Text_FromUtf8(element.Attribute(name));
}

// `missing` covers an absent attribute only; a text that is there goes through StyleFormat_ToInt
// whatever it holds.
int Format_Int(const tinyxml2::XMLElement& element, const char* name, int missing) {
    const char* text = element.Attribute(name);
    return text ? StyleFormat_ToInt(text) : missing;
}

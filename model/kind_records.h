#pragma once
// The attribute records that some element kinds carry beside the common
// fields of a design object. One record per object, held by value in it.

#include <string>
#include <variant>

struct TextRecord {  // button, radio, check, edit, static, groupBox
    std::wstring text;
    bool operator==(const TextRecord&) const = default;
};

struct OrientationRecord {  // scrollBar, sliderBar, progressBar
    int horizon = 1;        // 1 horizontal, 0 vertical
    bool operator==(const OrientationRecord&) const = default;
};

struct PropertyPageRecord {
    int labelHeight = 25;
    int labelSpacing = 1;
    int scrollButton = 1;  // 1 shown
    bool operator==(const PropertyPageRecord&) const = default;
};

struct PaneRecord {  // texts kept as the file gives them
    std::wstring title;
    std::wstring align;
    std::wstring destID;
    std::wstring fixedSize;
    bool operator==(const PaneRecord&) const = default;
};

struct LabelRecord {  // a property page's label
    std::wstring text;
    int labelWidth = 0;  // 0 when not set
    bool operator==(const LabelRecord&) const = default;
};

struct PaneGroupRecord {
    std::wstring align;
    std::wstring destID;
    bool operator==(const PaneGroupRecord&) const = default;
};

using AttrRecord = std::variant<std::monostate, TextRecord, OrientationRecord, PropertyPageRecord,
                                PaneRecord, LabelRecord, PaneGroupRecord>;

// The empty record of the kind's record type (none for kinds without one).
AttrRecord AttrRecord_ForKind(int kind);

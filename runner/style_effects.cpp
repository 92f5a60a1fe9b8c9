/*
 * Turns the properties of a style entry into library calls on a live element, or into values of
 * the window's design object and its WindowLook. Both public methods run ApplyEntry, which walks
 * the format's property groups for the entry's kind, picks the properties the entry sets and finds
 * a function for each in a row table by its first attribute. That function gets an Effect with the
 * value, its source and the target. Applying a second entry overwrites what the first one set, so
 * callers go from weakest to strongest. Window sizes and options are only stored, so window styles
 * belong before CRunnerWnd::Arrange.
 */
#include "runner/style_effects.h"

#include "project/path_util.h"
#include "styles/format/style_format.h"
#include "xmldoc/text.h"

#include <algorithm>
#include <cstring>

namespace {

// One property being applied: its values, where it came from, and what it acts on.
struct Effect {
    const StyleProp& prop;
    const StyleSlot& slot;
    const SheetEntry& sheet;
    ResourceSet& resources;
    ProblemList& problems;
    CQObject* object;    // the element's design object (element styles)
    CRunnerWnd* window;  // the runner window (window styles)

    HELE Ele() const { return object->element; }
    // The number is dereferenced untested, so only properties let in by their mask bit may ask for
    // it. A colour may come in without that bit, which is why colours read Raw() instead.
    int Number(int part = 0) const { return *slot.numbers[part]; }
    bool Flag() const { return Number() != 0; }
    ValuePlace At() const { return ValuePlace{*sheet.file, sheet.entry->line}; }
    // The file's own text: it may name a colour resource, which the format's
    // colour reading cannot take.
    std::wstring Raw() const { return Text_FromUtf8(sheet.xml->Attribute(prop.attrs[0])); }
    std::wstring Text() const { return resources.Text(*slot.text, At(), problems); }
    std::optional<COLORREF> Colour() const { return resources.Colour(Raw(), At(), problems); }
    // Null for an empty text, without a lookup; callers then leave the image already set as it is.
    HIMAGE Image() const {
        return slot.text->empty()
                   ? nullptr
                   : resources.Image(*slot.text, FolderOf(*sheet.file), At(), problems);
    }
};

using Apply = void (*)(const Effect& e);
struct EffectRow {
    const char* attr;
    Apply apply;
};

// Element properties.

void Position(const Effect& e) {
    // One row serves four attributes, since the property goes by its first, "left". The design
    // object is kept in step, and the library takes edges: 10, 20, 100, 30 becomes 10, 20, 110,
    // 50.
    CQObject& o = *e.object;
    o.left = e.Number(0);
    o.top = e.Number(1);
    o.width = e.Number(2);
    o.height = e.Number(3);
    const RECT rect{o.left, o.top, o.left + o.width, o.top + o.height};
    QEle_SetRect(e.Ele(), &rect);
}

void BkColour(const Effect& e) {
    if (auto colour = e.Colour()) {
        QEle_SetBkColor(e.Ele(), *colour);
    }
}

void TextColour(const Effect& e) {
    if (auto colour = e.Colour()) {
        QEle_SetTextColor(e.Ele(), *colour);
    }
}

void ToolTips(const Effect& e) {
    QEle_SetToolTips(e.Ele(), e.Text());
    QEle_EnableToolTips(e.Ele(), true);
}

void Caption(const Effect& e) {
    // Resolved before the type is looked at, so a text resource that matches nothing is noted even
    // for an element whose type takes no text here.
    const std::wstring text = e.Text();
    switch (QL_GetObjectType(e.Ele())) {
        case QOBJ_BUTTON:
        case QOBJ_RADIO:
        case QOBJ_CHECK:
            QBtn_SetText(e.Ele(), text);
            break;
        case QOBJ_EDIT:
            QEdit_SetText(e.Ele(), text);
            break;
        case QOBJ_COMBOBOX:
            QComboBox_SetText(e.Ele(), text);
            break;
        default:
            break;
    }
}

void BkImage(const Effect& e) {
    if (HIMAGE image = e.Image()) {
        QEle_SetBkImage(e.Ele(), image);
    }
}

void Icon(const Effect& e) {
    if (HIMAGE image = e.Image()) {
        QBtn_SetIcon(e.Ele(), image);
    }
}

// The state each image attribute stands for.
struct StateImage {
    const char* attr;
    int state;
};
// The plain leave, stay, down and disable names share their states with the "_uncheck" names, so
// if a style sets both, the one applied later stays.
constexpr StateImage kStateImages[] = {
    {"image_leave", QBTN_IMAGE_LEAVE},
    {"image_stay", QBTN_IMAGE_STAY},
    {"image_down", QBTN_IMAGE_DOWN},
    {"image_check", QBTN_IMAGE_CHECK},
    {"image_disable", QBTN_IMAGE_DISABLE},
    {"image_leave_uncheck", QBTN_IMAGE_LEAVE},
    {"image_stay_uncheck", QBTN_IMAGE_STAY},
    {"image_down_uncheck", QBTN_IMAGE_DOWN},
    {"image_disable_uncheck", QBTN_IMAGE_DISABLE},
    {"image_leave_check", QBTN_IMAGE_LEAVE_CHECK},
    {"image_stay_check", QBTN_IMAGE_STAY_CHECK},
    {"image_down_check", QBTN_IMAGE_DOWN_CHECK},
    {"image_disable_check", QBTN_IMAGE_DISABLE_CHECK},
};

void ButtonImage(const Effect& e) {
    auto row = std::find_if(
        std::begin(kStateImages), std::end(kStateImages),
        [&](const StateImage& s) { return std::strcmp(s.attr, e.prop.attrs[0]) == 0; });
    // The image is resolved before the row is tested; an "image_" name outside the table sets
    // nothing.
    if (HIMAGE image = e.Image(); image && row != std::end(kStateImages)) {
        QBtn_SetImage(e.Ele(), row->state, image);
    }
}

void IconAlign(const Effect& e) {
    const auto aligns = StyleFormat_IconAligns();
    const auto it = std::find(aligns.begin(), aligns.end(), *e.slot.text);
    if (it != aligns.end()) {
        // The position in the format's list is the value the library gets, so the third name gives
        // 2. Reordering that list would change the alignment set.
        QBtn_SetIconAlign(e.Ele(), static_cast<int>(it - aligns.begin()));
    }
}

void Range(const Effect& e) {
    switch (QL_GetObjectType(e.Ele())) {
        case QOBJ_SCROLLBAR:
            QSBar_SetRange(e.Ele(), e.Number());
            break;
        case QOBJ_SLIDERBAR:
            QSliderBar_SetRange(e.Ele(), e.Number());
            break;
        // Whatever is neither a scroll bar nor a slider is taken for a progress bar.
        default:
            QProgBar_SetRange(e.Ele(), e.Number());
            break;
    }
}

// Property pages apply their own record when read; a style overrides it.
void LabelHeight(const Effect& e) {
    QPPage_SetLabelHeight(e.Ele(), e.Number());
}
void LabelSpacing(const Effect& e) {
    QPPage_SetLabelSpacing(e.Ele(), e.Number());
}

// Keyed by a property's first attribute, compared as exact text. "image" is found here, but names
// starting with "image_" do not reach these rows, because EffectOf sends them to ButtonImage.
const EffectRow kElementEffects[] = {
    {"left", Position},
    {"bFocus", [](const Effect& e) { QEle_EnableFocus(e.Ele(), e.Flag()); }},
    {"bTransparent", [](const Effect& e) { QEle_SetBkTransparent(e.Ele(), e.Flag()); }},
    {"bBorder", [](const Effect& e) { QEle_EnableBorder(e.Ele(), e.Flag()); }},
    {"bkColor", BkColour},
    {"textColor", TextColour},
    {"tooltips", ToolTips},
    {"value", Caption},
    {"bCheck", [](const Effect& e) { QBtn_SetCheck(e.Ele(), e.Flag()); }},
    {"textAlign",
     [](const Effect& e) { QBtn_SetTextAlign(e.Ele(), Style_TextAlign(*e.slot.text)); }},
    {"icon", Icon},
    {"image", BkImage},
    {"iconAlign", IconAlign},
    {"bMoreLine", [](const Effect& e) { QEdit_EnableMultiLine(e.Ele(), e.Flag()); }},
    {"bNumber", [](const Effect& e) { QEdit_EnableNumber(e.Ele(), e.Flag()); }},
    {"bReadOnly", [](const Effect& e) { QEdit_SetReadOnly(e.Ele(), e.Flag()); }},
    {"bEdit", [](const Effect& e) { QComboBox_EnableEdit(e.Ele(), e.Flag()); }},
    {"dropDownList_height",
     [](const Effect& e) { QComboBox_SetDropDownHeight(e.Ele(), e.Number()); }},
    {"bHorizon", [](const Effect& e) { QBar_EnableHorizon(e.Ele(), e.Flag()); }},
    {"range", Range},
    {"bButton", [](const Effect& e) { QTree_EnableButton(e.Ele(), e.Flag()); }},
    {"bLine", [](const Effect& e) { QTree_EnableLine(e.Ele(), e.Flag()); }},
    {"bRootLine", [](const Effect& e) { QTree_EnableRootLine(e.Ele(), e.Flag()); }},
    {"itemHeight", [](const Effect& e) { QTree_SetItemHeight(e.Ele(), e.Number()); }},
    {"bHScrollBar", [](const Effect& e) { QSView_EnableHScroll(e.Ele(), e.Flag()); }},
    {"bVScrollBar", [](const Effect& e) { QSView_EnableVScroll(e.Ele(), e.Flag()); }},
    {"bHeader", [](const Effect& e) { QList_EnableHeader(e.Ele(), e.Flag()); }},
    {"labelHeight", LabelHeight},
    {"labelSpacing", LabelSpacing},
    {"bScrollButton", [](const Effect& e) { QPPage_EnableScrollButton(e.Ele(), e.Flag()); }},
};

// Window properties.

CQWindow& Designed(const Effect& e) {
    // A page has no design window, so these effects need a layout that describes one.
    return *e.window->Designed();
}

void WindowPosition(const Effect& e) {
    CQWindow& w = Designed(e);
    // Only stored here: Arrange later clamps the size and moves the window by these values.
    w.savedLeft = e.Number(0);
    w.savedTop = e.Number(1);
    w.width = e.Number(2);
    w.height = e.Number(3);
}

void WindowBorders(const Effect& e) {
    Designed(e).borders = Borders{e.Number(0), e.Number(1), e.Number(2), e.Number(3)};
}

void WindowBkColour(const Effect& e) {
    if (auto colour = e.Colour()) {
        QEle_SetBkColor(e.window->ClientElement(), *colour);
    }
}

void WindowImage(const Effect& e) {
    // "image" goes straight to the client element, while the others are kept in the look until
    // OnNCPaint draws them.
    HIMAGE image = e.Image();
    if (!image) {
        return;
    }
    WindowLook& look = e.window->Look();
    const std::string attr = e.prop.attrs[0];
    if (attr == "image") {
        QEle_SetBkImage(e.window->ClientElement(), image);
    } else if (attr == "imageNC") {
        look.nc = image;
    } else if (attr == "image_caption") {
        look.caption = image;
    } else if (attr == "image_left") {
        look.left = image;
    } else if (attr == "image_right") {
        look.right = image;
    } else {
        // Takes each name not tested above, which in this table is only "image_bottom"; a new row
        // for this function needs a branch of its own.
        look.bottom = image;
    }
}

// The member as template argument gives each option a plain function, which is what an Apply
// pointer can hold. A value such as 5 is stored as 1.
template <int WindowOptions::*Option>
void WindowOption(const Effect& e) {
    Designed(e).options.*Option = e.Flag() ? 1 : 0;
}

const EffectRow kWindowEffects[] = {
    {"left", WindowPosition},
    {"bkColor", WindowBkColour},
    {"captionHeight", [](const Effect& e) { Designed(e).captionHeight = e.Number(); }},
    {"minWidth", [](const Effect& e) { e.window->Look().minWidth = e.Number(); }},
    {"minHeight", [](const Effect& e) { e.window->Look().minHeight = e.Number(); }},
    {"borderLeft", WindowBorders},
    {"bDragBorder", WindowOption<&WindowOptions::bDragBorder>},
    {"bDragWindow", WindowOption<&WindowOptions::bDragWindow>},
    {"bRound", WindowOption<&WindowOptions::bRound>},
    {"bMinButton", WindowOption<&WindowOptions::bMinButton>},
    {"bMaxButton", WindowOption<&WindowOptions::bMaxButton>},
    {"bCloseButton", WindowOption<&WindowOptions::bCloseButton>},
    {"value", [](const Effect& e) { Designed(e).title = e.Text(); }},
    {"image", WindowImage},
    {"imageNC", WindowImage},
    {"image_caption", WindowImage},
    {"image_left", WindowImage},
    {"image_right", WindowImage},
    {"image_bottom", WindowImage},
};

Apply EffectOf(std::span<const EffectRow> rows, const char* attr) {
    // The table's address tells element styles from window styles: "image_down" on an element goes
    // to ButtonImage, while "image_left" on a window is looked up in its rows.
    if (std::strncmp(attr, "image_", 6) == 0 && rows.data() == kElementEffects) {
        return ButtonImage;
    }
    for (const EffectRow& row : rows) {
        if (std::strcmp(row.attr, attr) == 0) {
            return row.apply;
        }
    }
    return nullptr;
}

void ApplyEntry(const SheetEntry& sheet, std::span<const EffectRow> rows, ResourceSet& resources,
                ProblemList& problems, CQObject* object, CRunnerWnd* window) {
    StyleAttrs& attrs = *sheet.entry->attrs;
    for (std::span<const StyleProp> group : StyleFormat_Groups(sheet.entry->elementKind)) {
        for (const StyleProp& prop : group) {
            // The format takes only "#RRGGBB" as a colour; "@name" names a resource.
            const char* raw =
                prop.form == StyleForm::Color ? sheet.xml->Attribute(prop.attrs[0]) : nullptr;
            const bool colourResource = raw && ResourceSet::NamesResource(Text_FromUtf8(raw));
            // A colour such as "@name" has no mask bit, so its raw text lets it through and
            // Colour() resolves it later. For other properties the bit alone decides.
            if (!(attrs.mask & prop.bit) && !colourResource) {
                continue;
            }
            // A property without a row is passed over, and no problem is noted for it.
            if (Apply apply = EffectOf(rows, prop.attrs[0])) {
                // Effect keeps a reference to the slot, so the slot needs a name that lives
                // through the call.
                const StyleSlot slot = prop.slot(attrs);
                apply(Effect{prop, slot, sheet, resources, problems, object, window});
            }
        }
    }
}

}  // namespace

// Adds up the flags of the words it knows. Other words and an empty text add nothing, and spaces
// are not trimmed, so "center | bottom" gives 0.
int Style_TextAlign(const std::wstring& text) {
    int align = 0;
    size_t start = 0;
    while (start <= text.size()) {
        // With no bar left, find gives npos and the minimum cuts it to the text's end. For
        // "center|vcenter", 14 characters long, the words end at 6 and 14, and start then becomes
        // 15 and ends the loop.
        const size_t bar = std::min(text.find(L'|', start), text.size());
        const std::wstring word = text.substr(start, bar - start);
        if (word == L"center" || word == L"centern") {
            align |= QTEXT_CENTER;
        } else if (word == L"right") {
            align |= QTEXT_RIGHT;
        } else if (word == L"vcenter") {
            align |= QTEXT_VCENTER;
        } else if (word == L"bottom") {
            align |= QTEXT_BOTTOM;
        }
        start = bar + 1;
    }
    return align;
}

void StyleApplier::ApplyToElement(CQObject& object, const SheetEntry& sheet) {
    ApplyEntry(sheet, kElementEffects, resources_, problems_, &object, nullptr);
}

void StyleApplier::ApplyToWindow(CRunnerWnd& window, const SheetEntry& sheet) {
    ApplyEntry(sheet, kWindowEffects, resources_, problems_, nullptr, &window);
}

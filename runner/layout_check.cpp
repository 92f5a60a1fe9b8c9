/*
 * Finds faults in a layout in two passes that share one problem list. The first loads the XML
 * again and tests the raw attribute text, so it needs only the file name. The second goes through
 * the objects an opened window holds and measures them against their live parent elements, so the
 * window must have been opened before. Elements whose place the library decides take part in the
 * ID test but not in the place test.
 */
#include "runner/layout_check.h"

#include "layout/layout_format.h"
#include "runner/value_checks.h"
#include "xmldoc/text.h"
#include "xmldoc/xml_document.h"

#include <algorithm>
#include <cstring>
#include <unordered_map>

namespace {

using tinyxml2::XMLElement;

// Holds references to the file name and the problem list, so both must outlive it. It is made,
// used and dropped within one statement of Check_LayoutNumbers.
class NumberCheck {
  public:
    NumberCheck(const std::wstring& file, int headerLines, ProblemList& problems)
        : file_(file), headerLines_(headerLines), problems_(problems) {}

    void Walk(const XMLElement& xml) {
        // A reference element ends the descent: neither its attributes nor its children are
        // tested.
        if (std::strcmp(xml.Name(), kReferenceName) == 0) {
            return;
        }
        if (Format_LayoutKindOfRoot(xml.Name()) >= 0) {
            Check(xml, Format_WindowAttrs());
        } else if (const ElementKind* kind = Kind_FromXmlName(Text_FromUtf8(xml.Name()))) {
            // An element's numbers are spread over two tables, the attributes common to all kinds
            // and those of its own record. A name that is neither a root nor a known kind has no
            // table, but its children are still walked below.
            Check(xml, Format_CommonAttrs());
            Check(xml, Format_RecordAttrs(kind->record));
        }
        for (const XMLElement* child = xml.FirstChildElement(); child;
             child = child->NextSiblingElement()) {
            Walk(*child);
        }
    }

  private:
    // Target is deduced from the table passed in, so one body serves the window, common and record
    // tables.
    template <class Target>
    void Check(const XMLElement& xml, std::span<const FormatAttr<Target>> attrs) {
        for (const FormatAttr<Target>& attr : attrs) {
            const char* text = xml.Attribute(attr.name);
            // An absent attribute is no problem. Only one that is present, has a numeric form and
            // fails the integer test is noted.
            if (text && Format_IsNumber(attr.form) && !Value_IsInteger(text)) {
                problems_.Add(file_, headerLines_ + xml.GetLineNum(),
                              Text_FromUtf8(attr.name) + L" \"" + Text_FromUtf8(text) + L"\" of " +
                                  Text_FromUtf8(xml.Name()) + L" is not a number");
            }
        }
    }

    const std::wstring& file_;
    int headerLines_;
    ProblemList& problems_;
};

std::wstring Describe(const CQObject& object) {
    return Kind_StyleName(object.kind) + L" \"" + object.id + L"\"";
}

// Shows the size, not the right and bottom edges: 10, 20, 30, 40 gives "(10, 20, 30 x 40)".
std::wstring RectText(int left, int top, int width, int height) {
    return L"(" + std::to_wstring(left) + L", " + std::to_wstring(top) + L", " +
           std::to_wstring(width) + L" x " + std::to_wstring(height) + L")";
}
std::wstring RectText(const CQObject& o) {
    return RectText(o.left, o.top, o.width, o.height);
}

// Elements whose place the library decides, not the file.
bool PlacedByLibrary(const ReadObject& read, const CRunnerWnd& window) {
    const CQObject& object = *read.object;
    const CQWindow* designed = window.Layout().window.get();
    const bool frame = designed && designed->windowKind == 2;
    // The element test must come first, and callers must skip what this accepts: an object without
    // an element has no parent element to measure against. Labels of a property page and whatever
    // was read directly inside one are left out too, while panes are left out only in a frame
    // window.
    return !object.element || object.kind == KIND_PROPERTYPAGE_LABEL ||
           (read.parent && read.parent->kind == KIND_PROPERTYPAGE_LABEL) ||
           (frame && object.kind == KIND_PANE) ||
           (designed &&
            (&object == designed->menuBarObject || &object == designed->toolBarObject)) ||
           object.element == window.ClientElement();
}

}  // namespace

int Check_LayoutNumbers(const std::wstring& file, ProblemList& problems) {
    XmlDocument doc;
    std::wstring error;
    if (!doc.LoadFile(file, &error) || !doc.Doc().RootElement()) {
        return 0;  // the reader reports it
    }
    const std::string& header = doc.Header();
    // Each line break in the header is one line to add to the parser's line numbers.
    const int headerLines = static_cast<int>(std::count(header.begin(), header.end(), '\n'));
    NumberCheck(file, headerLines, problems).Walk(*doc.Doc().RootElement());
    // The root's line gets the same header offset as the problems, so callers can report faults of
    // the window itself at it.
    return headerLines + doc.Doc().RootElement()->GetLineNum();
}

void Check_LayoutElements(const std::wstring& file, const CRunnerWnd& window,
                          ProblemList& problems) {
    // Maps each ID to the line where it was first seen.
    std::unordered_map<std::wstring, int> idLines;
    for (const ReadObject& read : window.Objects()) {
        const CQObject& object = *read.object;
        if (object.id != kNoId && !object.id.empty()) {
            auto [first, fresh] = idLines.emplace(object.id, read.line);
            if (!fresh) {
                problems.Add(file, read.line,
                             L"ID \"" + object.id + L"\" is already used by the element at line " +
                                 std::to_wstring(first->second));
            }
        }
        // This skip stands after the ID test so that elements the library places still count as
        // users of their ID.
        if (PlacedByLibrary(read, window)) {
            continue;
        }
        HELE parent = QEle_GetParentEle(object.element);
        RECT area;
        QEle_GetClientRect(parent, &area);
        // The 0LL makes the sum 64 bits wide. A left of 2147483647 with a width of 10 would
        // overflow an int and could then pass as inside.
        const long long right = 0LL + object.left + object.width;
        const long long bottom = 0LL + object.top + object.height;
        // Touching an edge is allowed: left 0 and width 100 fit an area whose right is 100, width
        // 101 does not. A negative size is outside wherever it stands.
        const bool inside = object.left >= area.left && object.top >= area.top &&
                            right <= area.right && bottom <= area.bottom && object.width >= 0 &&
                            object.height >= 0;
        if (!inside) {
            problems.Add(
                file, read.line,
                Describe(object) + L" at " + RectText(object) +
                    L" lies outside its parent's client area " +
                    RectText(area.left, area.top, area.right - area.left, area.bottom - area.top));
        }
    }
}

// The style file format: how values of each form read, which entries the
// reader takes, and that every property of every kind comes back as written.

#include "styles/format/style_format.h"
#include "styles/format/style_file.h"
#include "tests/xmldoc/temp_folder.h"
#include "xmldoc/xml_printer.h"

#include <gtest/gtest.h>

#include <tinyxml2.h>

namespace {

// The entry an element of a style file stands for, parsed from `xml`.
std::unique_ptr<StyleEntry> ReadEntry(const char* xml) {
    // The document dies on return, so the entry must not point into it.
    tinyxml2::XMLDocument doc;
    EXPECT_EQ(doc.Parse(xml), tinyxml2::XML_SUCCESS) << xml;
    return StyleEntry_Read(*doc.FirstChildElement());
}

// The cast is unchecked: it holds for element kinds, while a window entry carries WindowAttrs and
// must not be passed here.
ElementAttrs& Element(StyleEntry& entry) {
    return static_cast<ElementAttrs&>(*entry.attrs);
}

std::string Printed(const StyleEntry& entry) {
    XmlPrinter printer;
    StyleEntry_Print(printer, entry);
    return printer.Take();
}

// The colour has red in its lowest byte: "#FF8000" is red FF, green 80, blue 00 and reads as
// 0x0080FF.
struct ColorCase {
    const char* text;
    bool present;
    StyleColor color;
};

// Length alone decides whether a colour counts as present. "#FF800" (six) and "#FF80000" (eight)
// are turned down, while "x010203" is read from its last six characters although it lacks the "#",
// and "#GG0000" is taken with the value 0.
TEST(StyleFormat, ColoursReadOnlyFromSevenCharacters) {
    const ColorCase cases[] = {
        {"#FF8000", true, 0x0080FF}, {"#ff8000", true, 0x0080FF}, {"#FF800", false, 0},
        {"#FF80000", false, 0},      {"#GG0000", true, 0},        {"#abc", false, 0},
        {"x010203", true, 0x030201},
    };
    for (const ColorCase& c : cases) {
        const std::string xml =
            std::string("<button type=\"class\" name=\"n\" bkColor=\"") + c.text + "\" />";
        auto entry = ReadEntry(xml.c_str());
        ASSERT_TRUE(entry);
        // 0x8 is the mask bit of bkColor in element attributes; windows use 0x2 for the same
        // attribute.
        EXPECT_EQ((entry->attrs->mask & 0x8) != 0, c.present) << c.text;
        if (c.present) {
            EXPECT_EQ(Element(*entry).bkColor, c.color) << c.text;
        } else {
            // Never dropped: written back as it stood.
            ASSERT_EQ(entry->keptAttrs.size(), 1u) << c.text;
            EXPECT_EQ(entry->keptAttrs[0].second, c.text);
        }
    }
}

struct FlagCase {
    const char* xml;
    int expected;
};

// The two flags read differently. bFocus is 1 for the exact text "true" and 0 for "TRUE" or "1";
// bDragBorder is read as a number, so "true" gives 0 and "7" stays 7.
TEST(StyleFormat, FlagsReadByTheirForm) {
    const FlagCase cases[] = {
        {R"(<button type="all" name="n" bFocus="true" />)", 1},
        {R"(<button type="all" name="n" bFocus="TRUE" />)", 0},
        {R"(<button type="all" name="n" bFocus="1" />)", 0},
        {R"(<button type="all" name="n" bFocus="false" />)", 0},
        {R"(<window type="all" name="n" bDragBorder="true" />)", 0},
        {R"(<window type="all" name="n" bDragBorder="1" />)", 1},
        {R"(<window type="all" name="n" bDragBorder="7" />)", 7},
    };
    for (const FlagCase& c : cases) {
        auto entry = ReadEntry(c.xml);
        ASSERT_TRUE(entry) << c.xml;
        // Windows keep their attributes in a type of their own, so the entry's kind has to choose
        // the cast.
        const int value = entry->elementKind == kStyleWindowCode
                              ? static_cast<WindowAttrs&>(*entry->attrs).bDragBorder
                              : Element(*entry).bFocus;
        EXPECT_EQ(value, c.expected) << c.xml;
        // The bit is set even where the value reads as 0: an attribute that is present counts as
        // set whatever its text.
        EXPECT_NE(entry->attrs->mask, 0u) << c.xml;
    }
}

// The four position attributes share the one bit 0x1. With height missing, the other three go to
// keptAttrs; with height="x" all four are present, so the bit is set and height reads as 0.
TEST(StyleFormat, PositionNeedsAllFourAttributes) {
    auto three = ReadEntry(R"(<button type="all" name="n" left="1" top="2" width="3" />)");
    EXPECT_EQ(three->attrs->mask & 0x1, 0u);
    EXPECT_EQ(three->keptAttrs.size(), 3u);
    auto four =
        ReadEntry(R"(<button type="all" name="n" left="1" top="2" width="3" height="x" />)");
    EXPECT_EQ(four->attrs->mask, 0x1u);
    EXPECT_EQ(Element(*four).width, 3);
    EXPECT_EQ(Element(*four).height, 0);
    EXPECT_TRUE(four->keptAttrs.empty());
}

TEST(StyleFormat, EntriesTheReaderSkips) {
    // The type and name attributes must both be present, and type and element names are matched by
    // case, so "Class" and "Button" are turned down. PGrid is no element name here; the property
    // grid is spelled propertyGrid. A reference block is no style either.
    const char* skipped[] = {
        R"(<button name="n" />)",
        R"(<button type="class" />)",
        R"(<button type="Class" name="n" />)",
        R"(<Button type="class" name="n" />)",
        R"(<PGrid type="class" name="n" />)",
        R"(<reference><resources path="a.res" /></reference>)",
    };
    for (const char* xml : skipped) {
        EXPECT_FALSE(ReadEntry(xml)) << xml;
    }
    // An empty name differs from a missing one: the attribute is there, so the entry is read.
    auto empty = ReadEntry(R"(<propertyGrid type="class" name="" id="x" />)");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->elementKind, 42);
    EXPECT_TRUE(empty->name.empty());
    // Only ID styles target an ID; elsewhere the attribute is kept as it was.
    EXPECT_TRUE(empty->id.empty());
    // The empty name is written, so the entry reads back.
    EXPECT_EQ(Printed(*empty), "<propertyGrid type=\"class\" name=\"\" id=\"x\" />\n");
    auto id = ReadEntry(R"(<tree type="id" name="t" id="tree1" />)");
    EXPECT_EQ(id->id, L"tree1");
    EXPECT_EQ(id->kind, STYLE_KIND_ID);
}

TEST(StyleFormat, NewEntriesSetNothing) {
    // Codes are the element kinds: 21 prints as button, 24 as edit. An ID style prints its id
    // attribute even while that is empty.
    auto button = StyleEntry_Create(STYLE_KIND_ID, 21, L"b");
    EXPECT_EQ(Printed(*button), "<button type=\"id\" id=\"\" name=\"b\" />\n");
    auto edit = StyleEntry_Create(STYLE_KIND_CLASS, 24, L"e");
    // An edit starts with both scroll bar flags at 1, yet its mask is 0, so neither is printed.
    // The mask decides what is written, not the field values.
    auto& block = static_cast<EditAttrs&>(*Element(*edit).extension);
    EXPECT_EQ(block.bHScrollBar, 1);
    EXPECT_EQ(block.bVScrollBar, 1);
    EXPECT_EQ(Printed(*edit), "<edit type=\"class\" name=\"e\" />\n");
    // Code 37 is a known kind without an extension block, whereas 25 is no kind at all and creates
    // nothing.
    EXPECT_FALSE(Element(*StyleEntry_Create(STYLE_KIND_ALL, 37, L"s")).extension);
    EXPECT_FALSE(StyleEntry_Create(STYLE_KIND_ALL, 25, L"x"));
    // A window style without a name keeps its properties and the empty name,
    // so it reads back.
    auto window = StyleEntry_Create(STYLE_KIND_ALL, kStyleWindowCode, L"");
    // Setting the bit without touching the field writes the field's initial value, here black.
    window->attrs->mask = 0x2;
    EXPECT_EQ(Printed(*window), "<window type=\"all\" name=\"\" bkColor=\"#000000\" />\n");
}

// Every property of every kind set to a value of its own comes back from the
// file with its bit and its value.
TEST(StyleFormat, EveryPropertyOfEveryKindRoundTrips) {
    for (const StyleElementKind& kind : StyleFormat_Kinds()) {
        auto entry = StyleEntry_Create(STYLE_KIND_CLASS, kind.code, L"all");
        // Goes up by one for each property, so neighbouring numbers, colours and texts differ and
        // a mix-up of two fields shows. The parts of one property share its value.
        int counter = 2;
        for (std::span<const StyleProp> group : StyleFormat_Groups(kind.code)) {
            for (const StyleProp& prop : group) {
                entry->attrs->mask |= prop.bit;
                const StyleSlot slot = prop.slot(*entry->attrs);
                for (int part = 0; part < prop.Parts(); ++part) {
                    // A slot has pointers just for the parts its form uses, so null ones are
                    // passed over. A FlagText value comes back as 0 or 1, so it gets the counter's
                    // parity: 5 gives 1 and 6 gives 0.
                    if (slot.numbers[part]) {
                        *slot.numbers[part] =
                            prop.form == StyleForm::FlagText ? counter % 2 : counter;
                    }
                }
                if (slot.color) {
                    *slot.color = 0x010203 * counter;
                }
                // The text holds a Chinese character, so the conversion between wide text and the
                // printed bytes is covered as well.
                if (slot.text) {
                    *slot.text = L"值" + std::to_wstring(counter);
                }
                ++counter;
            }
        }
        const std::string printed = Printed(*entry);
        tinyxml2::XMLDocument doc;
        ASSERT_EQ(doc.Parse(printed.c_str()), tinyxml2::XML_SUCCESS);
        auto back = StyleEntry_Read(*doc.FirstChildElement());
        ASSERT_TRUE(back) << kind.name;
        EXPECT_EQ(back->attrs->mask, entry->attrs->mask) << kind.name;
        // Equal masks show that the same properties are set; equal text shows that their values
        // came back. Empty keptAttrs then shows that no printed attribute went unrecognised.
        EXPECT_EQ(Printed(*back), printed) << kind.name;
        EXPECT_TRUE(back->keptAttrs.empty()) << kind.name;
    }
}

TEST(StyleFormat, FilesThatDoNotRead) {
    TempFolder temp;
    StyleFile file;
    std::wstring error;
    // A missing file fails and explains itself in the error text.
    EXPECT_FALSE(StyleFile_Read(temp.WideFile("missing.css"), &file, &error));
    EXPECT_FALSE(error.empty());
    WriteBytes(temp.File("layout.css"), "<?xml version=\"1.0\" ?>\n<window />\n");
    // This file is well-formed XML, so it is the root element, window instead of style, that makes
    // the read fail.
    EXPECT_FALSE(StyleFile_Read(temp.WideFile("layout.css"), &file, &error));
    WriteBytes(temp.File("unnamed.css"),
               "<style><button type=\"class\" /><edit type=\"id\" id=\"e\" /></style>");
    // Unreadable entries do not fail the file. The edit has an id but no name, so it is skipped
    // along with the nameless button. The error argument may be left out.
    ASSERT_TRUE(StyleFile_Read(temp.WideFile("unnamed.css"), &file));
    EXPECT_TRUE(file.entries.empty());
    // Skipped elements are held in file order, ready to be written back.
    EXPECT_EQ(XmlPrinter_Print(*file.skipped),
              "<button type=\"class\" />\n<edit type=\"id\" id=\"e\" />\n");
}

}  // namespace

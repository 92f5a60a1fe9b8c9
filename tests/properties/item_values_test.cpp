// Numbers typed into the pages read as atoi reads them.

#include "properties/item_values.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Runs a table of texts through ItemText_ToInt: leading blanks and trailing letters are ignored, a
// text with no digits right after its sign gives 0, and values beyond int stop at INT_MAX or
// INT_MIN.
TEST(ItemText, ReadsNumbersAsAtoiDoes) {
    const std::pair<const wchar_t*, int> cases[] = {
        {L"0050", 50},
        {L"  12px", 12},
        {L"-7", -7},
        {L"+3", 3},
        {L"", 0},
        {L"abc", 0},
        {L"- 5", 0},
        {L"99999999999", INT_MAX},
        {L"-99999999999", INT_MIN},
    };
    for (const auto& [text, value] : cases) {
        EXPECT_EQ(ItemText_ToInt(text), value)
            << "text: " << testing::PrintToString(std::wstring(text));
    }
}

}  // namespace

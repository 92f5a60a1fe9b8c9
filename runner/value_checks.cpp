/*
 * Tests whether a whole text is a decimal integer that fits an int, or a colour written "#RRGGBB".
 */
#include "runner/value_checks.h"

#include <cctype>
#include <charconv>

bool Value_IsInteger(std::string_view text) {
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
    }
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end test refuses "12px", where parsing stops after 12.
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

bool Value_IsColour(std::string_view text) {
    if (text.size() != 7 || text.front() != '#') {
        return false;
    }
    for (char c : text.substr(1)) {
        // The cast is needed because isxdigit is undefined for negative values.
        if (!std::isxdigit(static_cast<unsigned char>(c))) {
            return false;
        }
    }
    return true;
}

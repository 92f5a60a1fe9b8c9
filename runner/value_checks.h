#pragma once
// Whether a value text from a file is what its form asks for; the readers
// take any text the way atoi would, the check says where that loses data.

#include <string_view>

// Decimal digits with an optional sign, within the range of an int.
bool Value_IsInteger(std::string_view text);
// "#" and six hexadecimal digits.
bool Value_IsColour(std::string_view text);

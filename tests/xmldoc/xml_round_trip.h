#pragma once
// What must hold for any bytes given to the loader, checked by the fuzz
// target and by the kept inputs of the suite: they are refused, or they load,
// save, load again as the same document and save as the same bytes.

#include <string>
#include <string_view>

// The property that broke, or "" when all hold.
std::string XmlRoundTrip_Fault(std::string_view bytes);

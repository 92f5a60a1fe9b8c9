#pragma once
// Minimal PNG writer: 8-bit RGBA, no compression (zlib stored blocks), so the
// icon generator needs no library at all.

#include <cstdint>
#include <string>
#include <vector>

namespace icons {

// `rgba` holds width * height pixels, four bytes each, rows top to bottom.
std::vector<std::uint8_t> EncodePng(int width, int height, const std::vector<std::uint8_t>& rgba);

bool WriteFile(const std::string& path, const std::vector<std::uint8_t>& bytes);

}  // namespace icons

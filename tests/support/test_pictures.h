#pragma once
// Pictures and zip archives that tests make themselves.

#include <cstdint>
#include <string>
#include <vector>

// A PNG of one colour (0xRRGGBB).
std::string SolidPng(int width, int height, std::uint32_t rgb);

struct ZipMember {
    std::string name;
    std::string data;
    std::uint16_t encryption = 0;  // libzip's ZIP_EM_NONE, ZIP_EM_TRAD_PKWARE, ZIP_EM_AES_256
};
// Writes the archive with libzip's own writer; members with an encryption
// take `password`. False when libzip refuses.
bool WriteZip(const std::string& path, const std::vector<ZipMember>& members,
              const char* password = "s3cret");

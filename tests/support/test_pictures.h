#pragma once
// Pictures and zip archives that tests make themselves.

#include "uilib/quillo.h"

#include <cstdint>
#include <filesystem>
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

// The window rendered afresh, or as the screen shows it now (`asShown`), saved
// as a new PNG in `folder` and loaded; none when either fails. A new file each
// time because the library loads one file only once.
HIMAGE GrabbedWindow(HWINDOW wnd, const std::filesystem::path& folder, bool asShown = false);
// Each channel within `tolerance` of the other's: grabs may shift colours a little.
bool NearColour(COLORREF a, COLORREF b, int tolerance = 12);

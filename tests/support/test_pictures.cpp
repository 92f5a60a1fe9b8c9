/*
 * Makes PNG and zip data for tests and helps to check what a window shows. A picture from SolidPng
 * can go straight into a ZipMember for WriteZip, since both hold bytes in a std::string.
 * GrabbedWindow turns a window into an image, and NearColour compares colours with some slack.
 */
#include "tests/support/test_pictures.h"

#include "image_ui/png_encoder.h"
#include "uilib/quillo_test.h"

#include <cstdlib>

#include <zip.h>

std::string SolidPng(int width, int height, std::uint32_t rgb) {
    std::vector<std::uint8_t> rgba;
    for (int i = 0; i < width * height; ++i) {
        // For 0x336699 the casts keep the low byte of each shift, giving 0x33, 0x66 and 0x99, then
        // 255 for opaque.
        rgba.insert(rgba.end(),
                    {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                     static_cast<std::uint8_t>(rgb), 255});
    }
    const std::vector<std::uint8_t> png = icons::EncodePng(width, height, rgba);
    return std::string(png.begin(), png.end());
}

bool WriteZip(const std::string& path, const std::vector<ZipMember>& members,
              const char* password) {
    int error = 0;
    zip_t* za = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!za) {
        return false;
    }
    for (const ZipMember& m : members) {
        // The last 0 leaves the buffer with the caller, and libzip reads it only in zip_close, so
        // the members must stay unchanged until then.
        zip_source_t* source = zip_source_buffer(za, m.data.data(), m.data.size(), 0);
        const zip_int64_t index = zip_file_add(za, m.name.c_str(), source, ZIP_FL_ENC_UTF_8);
        if (index < 0 || (m.encryption != ZIP_EM_NONE &&
                          zip_file_set_encryption(za, index, m.encryption, password) != 0)) {
            zip_discard(za);
            return false;
        }
    }
    return zip_close(za) == 0;
}

HIMAGE GrabbedWindow(HWINDOW wnd, const std::filesystem::path& folder, bool asShown) {
    static int grabs = 0;
    const std::wstring file = (folder / ("grab-" + std::to_string(++grabs) + ".png")).wstring();
    const bool saved = asShown ? QTest_GrabScreen(wnd, file) : QTest_GrabWindow(wnd, file);
    return saved ? QImage_LoadFile(file) : nullptr;
}

bool NearColour(COLORREF a, COLORREF b, int tolerance) {
    // The bound is exclusive: with tolerance 12 a difference of 11 passes and 12 does not, and
    // tolerance 0 rejects even equal colours.
    return std::abs(GetRValue(a) - GetRValue(b)) < tolerance &&
           std::abs(GetGValue(a) - GetGValue(b)) < tolerance &&
           std::abs(GetBValue(a) - GetBValue(b)) < tolerance;
}

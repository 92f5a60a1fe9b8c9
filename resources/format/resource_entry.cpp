/*
 * Holds the tables behind resource entries and translates between codes, folders, file texts and
 * attribute fields. The image attributes form one ordered table; the plain, region, nine-grid and
 * per-source sets are slices or picked rows of it, so its row order matters throughout.
 */
#include "resources/format/resource_entry.h"

#include <array>
#include <cstring>
#include <vector>

namespace {

// These three tables are indexed by enum value, so their order must follow ResFolder,
// ResImageSource and ResImageMode.
constexpr const char* kFolderTags[kResWrittenFolders] = {"id", "image", "string", "color"};
constexpr const char* kSourceTexts[RES_SOURCE_COUNT] = {"file", "res", "zip"};
constexpr const char* kModeTexts[RES_MODE_COUNT] = {"no", "stretch", "adaptive", "jiugongge"};

constexpr ResAttr kImageAttrs[] = {
    {"name", &ResourceEntry::name},       {"value", &ResourceEntry::value},
    {"resID", &ResourceEntry::resID},     {"resType", &ResourceEntry::resType},
    {"picFile", &ResourceEntry::picFile}, {"zipPassword", &ResourceEntry::zipPassword},
    {"posx1", &ResourceEntry::posx1},     {"posx2", &ResourceEntry::posx2},
    {"posy1", &ResourceEntry::posy1},     {"posy2", &ResourceEntry::posy2},
    {"posx11", &ResourceEntry::posx11},   {"posx22", &ResourceEntry::posx22},
    {"posy11", &ResourceEntry::posy11},   {"posy22", &ResourceEntry::posy22},
};
static_assert(std::size(kImageAttrs) == kResImageAttrCount);
// First rows of the two groups of four: 6 to 9 and 10 to 13. Reordering the table means adjusting
// these and kSourceRows; the assertion above checks only the count.
constexpr int kRegion = 6, kNineGrid = 10;
// What each source fills, as rows of the table above: file the path in
// value; res resID and resType; zip the archive in value, picFile, zipPassword.
const std::vector<int> kSourceRows[RES_SOURCE_COUNT] = {{1}, {2, 3}, {1, 4, 5}};

// A null text gives -1, just like an unknown one.
int IndexOf(const char* const* texts, int count, const char* text) {
    for (int i = 0; text && i < count; ++i) {
        if (std::strcmp(texts[i], text) == 0) {
            return i;
        }
    }
    return -1;
}

}  // namespace

const char* Res_FolderTag(int folder) {
    return folder >= 0 && folder < kResWrittenFolders ? kFolderTags[folder] : nullptr;
}

int Res_FolderOfCode(int code) {
    switch (code) {
        case kResCodeId:
            return RES_FOLDER_ID;
        case kResCodeString:
            return RES_FOLDER_STRING;
        case kResCodeColor:
            return RES_FOLDER_COLOR;
        case kResCodeKeptHidden:
            return -1;
        case kResCodeFont:
            return RES_FOLDER_FONT;
        default:
            return RES_FOLDER_IMAGE;
    }
}

// The index must be in range, so a -1 from Res_SourceOfText has to be handled before coming here.
const char* Res_SourceText(int source) {
    return kSourceTexts[source];
}
const char* Res_ModeText(int mode) {
    return kModeTexts[mode];
}
int Res_SourceOfText(const char* text) {
    return IndexOf(kSourceTexts, RES_SOURCE_COUNT, text);
}
int Res_ModeOfText(const char* text) {
    return IndexOf(kModeTexts, RES_MODE_COUNT, text);
}

bool Res_IsImageCode(int code) {
    return code >= kResCodeImageFirst && code <= kResCodeImageLast;
}
int Res_ImageCode(int source, int mode) {
    // Source 2 with mode 3 gives 3 + 4 * 2 + 3 = 14, the last image code. Going back, 14 - 3 = 11,
    // where 11 / 4 is 2 and 11 % 4 is 3.
    return kResCodeImageFirst + RES_MODE_COUNT * source + mode;
}
int Res_ImageSource(int code) {
    return (code - kResCodeImageFirst) / RES_MODE_COUNT;
}
int Res_ImageMode(int code) {
    return (code - kResCodeImageFirst) % RES_MODE_COUNT;
}

std::span<const ResAttr> Res_ImageAttrs() {
    return kImageAttrs;
}
std::span<const ResAttr> Res_PlainAttrs() {
    return Res_ImageAttrs().first(2);
}
std::span<const ResAttr> Res_RegionAttrs() {
    return Res_ImageAttrs().subspan(kRegion, 4);
}
std::span<const ResAttr> Res_NineGridAttrs() {
    return Res_ImageAttrs().subspan(kNineGrid, 4);
}
std::span<const ResAttr> Res_SourceAttrs(int source) {
    // Built on the first call and kept, so the returned spans stay valid. The rows are copies:
    // they match kImageAttrs by field, not by address.
    static const auto tables = [] {
        std::array<std::vector<ResAttr>, RES_SOURCE_COUNT> result;
        for (int s = 0; s < RES_SOURCE_COUNT; ++s) {
            for (int row : kSourceRows[s]) {
                result[s].push_back(kImageAttrs[row]);
            }
        }
        return result;
    }();
    return tables[source];
}

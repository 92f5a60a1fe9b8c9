#pragma once
// One resource of a resource file and the tables that give its entry code
// and its attributes. The reader, the writer and the image editor all walk
// these tables, so a code or an attribute is named in one place only.

#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tinyxml2 {
class XMLDocument;
}

// Entry codes: 0 ID, 1 string, 2 colour, 3..14 images (3 + 4 x source +
// drawing mode), 15 font. An image element the reader cannot take is kept
// whole under kResCodeKept and written back as it was; so is any other
// element it cannot take (an unknown tag, no name), under kResCodeKeptHidden,
// which no folder shows.
inline constexpr int kResCodeId = 0;
inline constexpr int kResCodeString = 1;
inline constexpr int kResCodeColor = 2;
inline constexpr int kResCodeImageFirst = 3;
inline constexpr int kResCodeImageLast = 14;
inline constexpr int kResCodeFont = 15;
inline constexpr int kResCodeKept = -1;
inline constexpr int kResCodeKeptHidden = -2;

struct ResourceEntry {
    int code = kResCodeId;
    std::wstring name;
    std::wstring value;
    std::wstring resType;
    std::wstring resID;
    std::wstring picFile;
    std::wstring zipPassword;
    std::wstring posx1;
    std::wstring posx2;
    std::wstring posy1;
    std::wstring posy2;
    std::wstring posx11;
    std::wstring posx22;
    std::wstring posy11;
    std::wstring posy22;
    // Attributes no table names, as read (UTF-8), written back after the rest.
    std::vector<std::pair<std::string, std::string>> otherAttrs;
    // The element as read, for the kept codes only.
    std::shared_ptr<const tinyxml2::XMLDocument> kept;
    int line = 0;  // of the element in the file it was read from; 0 when new

    bool operator==(const ResourceEntry&) const = default;
};

// Folders of the resource view, in tree order, which is also the order the
// writer groups entries in. Fonts have no element and are never written.
enum ResFolder : int {
    RES_FOLDER_ID,
    RES_FOLDER_IMAGE,
    RES_FOLDER_STRING,
    RES_FOLDER_COLOR,
    RES_FOLDER_FONT,
    RES_FOLDER_COUNT,
};
inline constexpr int kResWrittenFolders = RES_FOLDER_FONT;

// The element name of a written folder; nullptr for the font folder.
const char* Res_FolderTag(int folder);
// The folder an entry lives in: 0 ID, 1 string, 2 colour, 15 font,
// kResCodeKeptHidden none (-1), anything else images.
int Res_FolderOfCode(int code);

// Image sources ("from") and drawing modes ("zoom"), in code-table order.
enum ResImageSource : int { RES_FROM_FILE, RES_FROM_RES, RES_FROM_ZIP, RES_SOURCE_COUNT };
enum ResImageMode : int {
    RES_ZOOM_NO,
    RES_ZOOM_STRETCH,
    RES_ZOOM_ADAPTIVE,
    RES_ZOOM_JIUGONGGE,
    RES_MODE_COUNT,
};

const char* Res_SourceText(int source);
const char* Res_ModeText(int mode);
// Index of a "from" or "zoom" text (exact, case-sensitive); -1 when unknown.
int Res_SourceOfText(const char* text);
int Res_ModeOfText(const char* text);

bool Res_IsImageCode(int code);  // 3..14
int Res_ImageCode(int source, int mode);
int Res_ImageSource(int code);  // for image codes only
int Res_ImageMode(int code);

// The attributes of an entry, in the order the file lays them out.
struct ResAttr {
    const char* name;
    std::wstring ResourceEntry::*field;
};
// name, value, resID, resType, picFile, zipPassword, then the eight numbers.
inline constexpr int kResImageAttrCount = 14;
std::span<const ResAttr> Res_ImageAttrs();
// name and value: every element but image.
std::span<const ResAttr> Res_PlainAttrs();
// The four visible-region numbers, the four nine-grid numbers (file order).
std::span<const ResAttr> Res_RegionAttrs();
std::span<const ResAttr> Res_NineGridAttrs();
// The fields each source fills (file order within the image attributes).
std::span<const ResAttr> Res_SourceAttrs(int source);

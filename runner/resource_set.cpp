/*
 * Reads resource files into one lookup by folder and name, then turns the values of styles and
 * layouts into colours, texts and images. A value that names a resource goes through the lookup,
 * which notes a missing name at the place of the value; other values are taken as they are. Images
 * are made on first use and kept with their resource. Load the files before asking for values,
 * since a lookup sees only what has been read so far.
 */
#include "runner/resource_set.h"

#include "project/path_util.h"
#include "resources/format/resource_file.h"
#include "styles/format/style_format.h"
#include "xmldoc/text.h"

#include <cstdlib>
#include <filesystem>

namespace {

// Reads leading digits only: "12px" gives 12, and empty text gives 0.
int Number(const std::wstring& text) {
    return static_cast<int>(std::wcstol(text.c_str(), nullptr, 10));
}

bool HasText(const std::wstring& text) {
    return !text.empty();
}

const wchar_t* FolderWord(int folder) {
    switch (folder) {
        case RES_FOLDER_ID:
            return L"ID";
        case RES_FOLDER_IMAGE:
            return L"image";
        case RES_FOLDER_STRING:
            return L"string";
        default:
            return L"colour";
    }
}

bool Exists(const std::wstring& path) {
    // The error code form reports a bad path as false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(Text_ToUtf8(path), ec);
}

}  // namespace

bool ResourceSet::Load(const std::wstring& file, std::wstring& error) {
    std::vector<ResourceEntry> entries;
    // The file is read in full before anything is stored, so a failed load leaves the set as it
    // was.
    if (!Res_ReadFile(file, entries, &error)) {
        return false;
    }
    for (ResourceEntry& entry : entries) {
        auto loaded = std::make_unique<LoadedResource>();
        loaded->entry = std::move(entry);
        loaded->file = file;
        // Entries with the two kept codes are listed in All() but cannot be named by a value.
        if (loaded->entry.code != kResCodeKept && loaded->entry.code != kResCodeKeptHidden) {
            // The assignment lets a later entry take over a name within the same folder. The
            // earlier one stays in All().
            byName_[{Res_FolderOfCode(loaded->entry.code), loaded->entry.name}] = loaded.get();
        }
        // The raw pointer must be taken before the move in the next step empties `loaded`. Each
        // resource lives on the heap, so the pointers in the list and the lookup stay good while
        // the vectors grow.
        all_.push_back(loaded.get());
        owned_.push_back(std::move(loaded));
    }
    return true;
}

bool ResourceSet::NamesResource(const std::wstring& value) {
    // A lone "@" is ordinary text, so a reference always has at least one character after the
    // sign.
    return value.size() > 1 && value.front() == L'@' && value != L"@ID_NO";
}

LoadedResource* ResourceSet::Find(const std::wstring& reference, int folder, const ValuePlace& at,
                                  ProblemList& problems) {
    // Drops the first character without testing it, so callers must ask NamesResource first. The
    // folder is part of the key: "@logo" as an image and "@logo" as a string are different
    // resources.
    auto it = byName_.find({folder, reference.substr(1)});
    if (it == byName_.end()) {
        problems.Add(at.file, at.line,
                     std::wstring(FolderWord(folder)) + L" resource \"" + reference.substr(1) +
                         L"\" named by \"" + reference + L"\" does not exist");
        return nullptr;
    }
    return it->second;
}

std::optional<COLORREF> ResourceSet::Colour(const std::wstring& value, const ValuePlace& at,
                                            ProblemList& problems) {
    std::wstring text = value;
    if (NamesResource(value)) {
        LoadedResource* resource = Find(value, RES_FOLDER_COLOR, at, problems);
        if (!resource) {
            return std::nullopt;
        }
        // The resource's value is used as it stands; a value that itself starts with "@" is not
        // looked up again.
        text = resource->entry.value;
    }
    StyleColor colour = 0;
    const std::string narrow = Text_ToUtf8(text);
    // Stricter than the style reader alone: the text must start with "#" and hold nothing but hex
    // digits after it. The search starts at 1 to step over the "#", so "#12G456" is refused for
    // its G.
    if (!StyleFormat_ReadColor(narrow, &colour) || narrow.front() != '#' ||
        narrow.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string::npos) {
        problems.Add(at.file, at.line, L"colour \"" + text + L"\" is not #RRGGBB");
        return std::nullopt;
    }
    return colour;
}

std::wstring ResourceSet::Text(const std::wstring& value, const ValuePlace& at,
                               ProblemList& problems) {
    if (!NamesResource(value)) {
        return value;
    }
    LoadedResource* resource = Find(value, RES_FOLDER_STRING, at, problems);
    // When the resource is missing, the reference itself comes back, so the element shows "@name"
    // rather than nothing.
    return resource ? resource->entry.value : value;
}

HIMAGE ResourceSet::Image(const std::wstring& value, const std::wstring& baseDir,
                          const ValuePlace& at, ProblemList& problems) {
    if (NamesResource(value)) {
        LoadedResource* resource = Find(value, RES_FOLDER_IMAGE, at, problems);
        return resource ? ImageOf(*resource) : nullptr;
    }
    const std::wstring beside = Path_ResolveFile(baseDir, value);
    // The file beside the style or layout wins. Only when there is none does the value go to the
    // library as written.
    HIMAGE image = QImage_LoadFile(Exists(beside) ? beside : value);
    if (!image) {
        problems.Add(at.file, at.line,
                     L"image file \"" + value + L"\" does not exist or is no image");
    }
    return image;
}

HIMAGE ResourceSet::ImageOf(LoadedResource& resource) {
    if (resource.imageMade) {
        return resource.image;
    }
    // Set before the attempt, so a failure is remembered too and later calls return the null image
    // without loading again.
    resource.imageMade = true;
    const ResourceEntry& e = resource.entry;
    if (!Res_IsImageCode(e.code)) {
        return nullptr;
    }
    // Relative paths follow the file the resource was read from, which matters when several
    // resource files are given.
    const std::wstring dir = FolderOf(resource.file);
    HIMAGE base = nullptr;
    switch (Res_ImageSource(e.code)) {
        case RES_FROM_FILE:
            base = HasText(e.value) ? QImage_LoadFile(Path_ResolveFile(dir, e.value)) : nullptr;
            break;
        case RES_FROM_ZIP:
            base = HasText(e.value)
                       ? QImage_LoadZip(Path_ResolveFile(dir, e.value), e.picFile, e.zipPassword)
                       : nullptr;
            break;
        default:
            // No application resources here: the stand-in names what was asked for.
            base = QImage_CreateMissing(e.resType + L":" + e.resID, 64, 32);
            break;
    }
    if (!base) {
        return nullptr;
    }
    RECT region{};
    const bool hasRegion =
        HasText(e.posx1) && HasText(e.posx2) && HasText(e.posy1) && HasText(e.posy2);
    // The second pair is a width and a height, not a corner: 10, 5 with 30, 20 gives the region
    // (10, 5, 40, 25). If one of the four texts is empty, no region is passed.
    if (hasRegion) {
        const int x = Number(e.posx1);
        const int y = Number(e.posy1);
        region = RECT{x, y, x + Number(e.posx2), y + Number(e.posy2)};
    }
    // Unlike the region, the grid is always passed, with 0 for each empty text.
    const RECT grid{Number(e.posx11), Number(e.posy11), Number(e.posx22), Number(e.posy22)};
    resource.image =
        QImage_CreateView(base, hasRegion ? &region : nullptr, Res_ImageMode(e.code), &grid);
    return resource.image;
}

std::wstring FolderOf(const std::wstring& file) {
    const std::wstring folder = Path_Directory(file);
    if (!folder.empty()) {
        return folder;
    }
    // Images load relative to the installation folder otherwise.
    std::error_code error;
    // With an error code this does not throw; if the working folder cannot be found, the result is
    // an empty path.
    return Text_FromUtf8(std::filesystem::current_path(error).string());
}

#pragma once
// The resources of the resource files the runner was given, by name, and the
// values a style or layout names with "@name": colours, strings, ID numbers
// and images (from a file beside the resource file, from a zip archive, or,
// for application resources this platform does not have, a stand-in that
// shows the resource's ID).

#include "resources/format/resource_entry.h"
#include "runner/problems.h"
#include "uilib/quillo.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

// The folder that relative paths in `file` resolve against: the file's own
// folder, the working folder for a bare file name ("gallery.res") — a
// path given on the command line is relative to where the runner started.
std::wstring FolderOf(const std::wstring& file);

struct LoadedResource {
    ResourceEntry entry;
    std::wstring file;  // the resource file it came from
    HIMAGE image = nullptr;
    bool imageMade = false;
};

// Where a value stands, for the problems it causes.
struct ValuePlace {
    const std::wstring& file;
    int line;
};

class ResourceSet {
  public:
    // Reads one resource file; false, with `error`, when it cannot be read.
    // A later file's resource replaces an earlier one of the same name.
    bool Load(const std::wstring& file, std::wstring& error);

    // A value names a resource when it starts with "@" ("@ID_NO" names none).
    static bool NamesResource(const std::wstring& value);

    // The resource of kind `folder` that `reference` ("@name") names; none,
    // with a problem noted, when there is no such resource.
    LoadedResource* Find(const std::wstring& reference, int folder, const ValuePlace& at,
                         ProblemList& problems);

    // A colour: "#RRGGBB" or a colour resource. None when it names nothing or
    // does not parse (noted).
    std::optional<COLORREF> Colour(const std::wstring& value, const ValuePlace& at,
                                   ProblemList& problems);
    // A text, or the value of the string resource it names.
    std::wstring Text(const std::wstring& value, const ValuePlace& at, ProblemList& problems);
    // An image: an image resource, or a file path, relative ones against
    // `baseDir` and then the installation folder. None when it cannot be
    // loaded (noted).
    HIMAGE Image(const std::wstring& value, const std::wstring& baseDir, const ValuePlace& at,
                 ProblemList& problems);

    // Every resource read, in file order.
    const std::vector<LoadedResource*>& All() const { return all_; }
    // The image of an image resource, made once; none when it cannot be loaded.
    HIMAGE ImageOf(LoadedResource& resource);

  private:
    std::vector<std::unique_ptr<LoadedResource>> owned_;
    std::vector<LoadedResource*> all_;
    std::map<std::pair<int, std::wstring>, LoadedResource*> byName_;  // (folder, name)
};

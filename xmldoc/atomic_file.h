#pragma once
// Replaces a file as a whole or not at all: the bytes go to a temporary file
// in the target's folder, every write is checked, the file is flushed to disk
// and renamed over the target, which keeps its owner, group and mode. On any
// failure the temporary file is removed and the target is left as it was.
// A symbolic link is followed, so the link itself stays.
//
// A file the user may not write (or that no one may: no write bit at all)
// is refused. Where the folder takes no new file, or the target's owner
// cannot be kept, a writable target is written in place instead, its space
// reserved first so that a full disk fails before a byte changes.
//
// Temporary files are named ".quillo-save-XXXXXX" and locked while written;
// a save removes the unlocked ones of its user that a killed save left.

#include "xmldoc/file_error.h"

#include <string>
#include <string_view>

inline constexpr std::string_view kAtomicFilePrefix = ".quillo-save-";

// `path` is a file-system path in UTF-8. On failure `error` (when given) gets
// the reason, such as a full disk, and the file.
bool AtomicFile_Write(const std::string& path, std::string_view bytes, FileError* error);

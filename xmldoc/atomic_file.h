#pragma once
// Replaces a file as a whole or not at all: the bytes go to a temporary file
// in the target's folder (with the target's permissions), every write is
// checked, the file is flushed to disk and renamed over the target. On any
// failure the temporary file is removed and the target is left as it was.
// A symbolic link is followed, so the link itself stays.

#include "xmldoc/file_error.h"

#include <string>
#include <string_view>

// `path` is a file-system path in UTF-8. On failure `error` (when given) gets
// the reason, such as a full disk, and the file.
bool AtomicFile_Write(const std::string& path, std::string_view bytes, FileError* error);

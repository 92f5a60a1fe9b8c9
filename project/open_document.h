#pragma once
// A file open in one of the designer's views (a layout, a style file or a
// resource file), as the prompts before changes are dropped and the recovery
// of unsaved changes see it.

#include "xmldoc/file_error.h"

#include <string>

class CommandStack;
struct Data;

class OpenDocument {
  public:
    virtual ~OpenDocument() = default;

    virtual bool IsOpen() const = 0;
    virtual bool Modified() const = 0;
    virtual std::wstring FilePath() const = 0;  // full path of the open file
    virtual std::wstring FileName() const = 0;  // as its pane's title shows it
    // Writes the file; on success the modified mark goes. False when it
    // fails, with the reason in `error`.
    virtual bool SaveDocument(FileError* error) = 0;
    // Writes the current state to `path`, leaving the file and the mark alone.
    virtual bool WriteCopy(const std::wstring& path) = 0;
    // Opens the file of `record` (of this view's kind) with the content of
    // `copy`, written by WriteCopy, marked modified. False when it cannot be
    // read or another file is open.
    virtual bool OpenCopy(Data* record, const std::wstring& copy) = 0;
    // The open file's record now names another file (a rename): the view
    // shows and writes that one.
    virtual void FileRenamed() = 0;
    // The undo history of the open file; none for a view without one.
    virtual CommandStack* Commands() { return nullptr; }
};

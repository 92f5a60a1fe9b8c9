#pragma once
// Why a file could not be written, in words a user reads, and the one form
// every failed save shows it in: the caller's own failure text, then the
// reason and the file on a second line of the same message.

#include <string>

struct FileError {
    std::wstring reason;  // "磁盘空间不足", "权限不够", ...; empty when unknown
    std::wstring file;    // the file the save acted on
};

// The reason for a system error number, for the file at `utf8Path`.
FileError FileError_FromErrno(int code, const std::string& utf8Path);

// "<failure>\n<reason>: <file>", or `failure` alone when no reason is known.
std::wstring FileError_Message(const std::wstring& failure, const FileError& error);

/*
 * Maps a system error number to a reason shown to the user, and joins reason and file to the
 * caller's failure text.
 */
#include "xmldoc/file_error.h"

#include "xmldoc/text.h"

#include <cerrno>
#include <cstring>

namespace {

struct ErrnoReason {
    int code;
    const wchar_t* reason;
};

const ErrnoReason kReasons[] = {
    {ENOSPC, L"磁盘空间不足"},
    {EDQUOT, L"磁盘配额已用完"},
    {EFBIG, L"文件太大"},
    {EACCES, L"权限不够"},
    {EPERM, L"权限不够"},
    {EROFS, L"磁盘只读"},
    {ENOENT, L"文件夹不存在"},
    {ENOTDIR, L"路径中有一段不是文件夹"},
    {EISDIR, L"同名的文件夹已存在"},
    {ENAMETOOLONG, L"文件名太长"},
    {EIO, L"磁盘读写错误"},
};

}  // namespace

// A code missing from the table, such as EINVAL, takes the strerror text, read as UTF-8.
FileError FileError_FromErrno(int code, const std::string& utf8Path) {
    FileError error{L"", Text_FromUtf8(utf8Path)};
    for (const ErrnoReason& known : kReasons) {
        if (known.code == code) {
            error.reason = known.reason;
            return error;
        }
    }
    // The system's own words where no sentence of ours fits.
    error.reason = Text_FromUtf8(std::strerror(code));
    return error;
}

// With failure "F", reason "R" and file "a.xml" this gives "F\nR: a.xml"; an empty file drops the
// colon too.
std::wstring FileError_Message(const std::wstring& failure, const FileError& error) {
    if (error.reason.empty()) {
        return failure;
    }
    std::wstring message = failure + L"\n" + error.reason;
    if (!error.file.empty()) {
        message += L": " + error.file;
    }
    return message;
}

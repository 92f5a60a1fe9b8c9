#include "xmldoc/atomic_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

std::string FolderOf(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? "/" : path.substr(0, slash);
}

// The mode a newly created file gets: 0666 less the process's umask.
mode_t NewFileMode() {
    const mode_t mask = umask(0);
    umask(mask);
    return 0666 & ~mask;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return false;
        }
        if (written == 0) {
            errno = ENOSPC;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

// A path that is a symbolic link names the file the link leads to: that file
// is replaced and the link stays. A dangling link is replaced itself.
std::string LinkTarget(const std::string& path) {
    struct stat link {};
    if (lstat(path.c_str(), &link) != 0 || !S_ISLNK(link.st_mode)) {
        return path;
    }
    char* real = realpath(path.c_str(), nullptr);
    if (!real) {
        return path;
    }
    std::string resolved = real;
    std::free(real);
    return resolved;
}

// 0 when the system lets the user write the file and it is not read-only
// for all: a file without any write bit is refused even where the system
// would let an administrator write it.
int WriteRefusal(const std::string& path, const struct stat& info) {
    if ((info.st_mode & 0222) == 0) {
        return EACCES;
    }
    return access(path.c_str(), W_OK) == 0 ? 0 : errno;
}

// Removes the temporary files of this user that no save holds locked any more.
void RemoveStaleTemporaries(const std::string& folder) {
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        return;
    }
    const int dirFd = dirfd(dir);
    while (const dirent* entry = readdir(dir)) {
        const std::string_view name = entry->d_name;
        if (name.substr(0, kAtomicFilePrefix.size()) != kAtomicFilePrefix ||
            name.size() != kAtomicFilePrefix.size() + 6) {
            continue;
        }
        const int fd = openat(dirFd, entry->d_name, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
        if (fd < 0) {
            continue;
        }
        struct stat info {};
        if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == geteuid() &&
            flock(fd, LOCK_EX | LOCK_NB) == 0) {
            unlinkat(dirFd, entry->d_name, 0);
        }
        close(fd);
    }
    closedir(dir);
}

// Overwrites the file where it lies. Its space is reserved first, so a full
// disk fails before anything is written.
int WriteInPlace(const std::string& path, std::string_view bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        return errno;
    }
    const off_t size = static_cast<off_t>(bytes.size());
    int code = size > 0 ? posix_fallocate(fd, 0, size) : 0;
    if (code == EOPNOTSUPP || code == EINVAL) {
        code = 0;  // the file system reserves nothing; the writes are still checked
    }
    if (code == 0 && !(WriteAll(fd, bytes) && ftruncate(fd, size) == 0 && fsync(fd) == 0)) {
        code = errno;
    }
    if (close(fd) != 0 && code == 0) {
        code = errno;
    }
    return code;
}

// Writes the bytes to a temporary file and renames it over `path`. Returns 0,
// an error number, or -1 when the save should be made in place instead.
int WriteAndRename(const std::string& path, const struct stat* target, std::string_view bytes) {
    const std::string folder = FolderOf(path);
    std::string temp = folder + "/" + std::string(kAtomicFilePrefix) + "XXXXXX";
    std::vector<char> name(temp.begin(), temp.end());
    name.push_back('\0');
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) {
        return target && (errno == EACCES || errno == EPERM) ? -1 : errno;
    }
    temp = name.data();
    flock(fd, LOCK_EX);

    int code = 0;
    struct stat made {};
    if (target && fstat(fd, &made) == 0 &&
        (made.st_uid != target->st_uid || made.st_gid != target->st_gid) &&
        fchown(fd, target->st_uid, target->st_gid) != 0) {
        code = -1;  // the owner could not be kept
    }
    const mode_t mode = target ? target->st_mode & 07777 : NewFileMode();
    if (code == 0 && !(fchmod(fd, mode) == 0 && WriteAll(fd, bytes) && fsync(fd) == 0)) {
        code = errno;
    }
    if (close(fd) != 0 && code == 0) {
        code = errno;
    }
    if (code == 0 && rename(temp.c_str(), path.c_str()) != 0) {
        code = errno;
    }
    if (code != 0) {
        unlink(temp.c_str());
        return code;
    }
    // The rename itself is made durable with the folder.
    const int folderFd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folderFd >= 0) {
        fsync(folderFd);
        close(folderFd);
    }
    return 0;
}

}  // namespace

bool AtomicFile_Write(const std::string& linkOrFile, std::string_view bytes, FileError* error) {
    const std::string path = LinkTarget(linkOrFile);
    struct stat target {};
    const bool exists = stat(path.c_str(), &target) == 0;
    int code = 0;
    if (!exists && errno != ENOENT) {
        code = errno;
    } else if (exists && !S_ISREG(target.st_mode)) {
        code = EISDIR;
    } else if (exists) {
        code = WriteRefusal(path, target);
    }
    if (code == 0) {
        RemoveStaleTemporaries(FolderOf(path));
        code = WriteAndRename(path, exists ? &target : nullptr, bytes);
        if (code == -1) {
            code = WriteInPlace(path, bytes);
        }
    }
    if (code != 0 && error) {
        *error = FileError_FromErrno(code, linkOrFile);
    }
    return code == 0;
}

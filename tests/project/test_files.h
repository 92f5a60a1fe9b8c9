#pragma once
// Files for the project tests: temporary folders and fixture files in
// GB18030 with CR LF, as the Windows designer writes them.

#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

// A fresh folder, removed with the object.
class TempDir {
  public:
    TempDir();
    ~TempDir();
    std::wstring Path() const;                             // no trailing separator
    std::wstring File(const std::string& relative) const;  // Path() + "/" + relative

  private:
    std::filesystem::path m_path;
};

// Writes `utf8` as GB18030 with CR LF line ends, creating folders on the way.
void WriteGbFile(const std::wstring& path, const std::string& utf8);
std::string ReadBytes(const std::wstring& path);  // empty when missing
// The file decoded from GB18030 with LF line ends.
std::string ReadGbFile(const std::wstring& path);

// The text of a project file named `name` with the given `path`s per list.
std::string ProjectFileText(const std::string& name, const std::vector<std::string>& layouts,
                            const std::vector<std::string>& styles,
                            const std::vector<std::string>& resources);

// Writes past `bytes` fail as they do on a full disk, while the object lives.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) : previousSignal_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit small = previous_;
        small.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &small);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousSignal_);
    }

  private:
    rlimit previous_{};
    void (*previousSignal_)(int);
};

#include "project/config_location.h"

#include "xmldoc/text.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

// Root may write anywhere, so a folder whose mode grants no write at all counts
// as read-only too; for everyone else a probe file settles it.
bool IsWritableFolder(const fs::path& dir) {
    std::error_code error;
    if (!fs::is_directory(dir, error)) {
        return false;
    }
    const fs::perms writeBits =
        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write;
    if ((fs::status(dir, error).permissions() & writeBits) == fs::perms::none) {
        return false;
    }
    const fs::path probe = dir / ".quillo-write-probe";
    {
        std::ofstream out(probe);
        if (!out) {
            return false;
        }
    }
    fs::remove(probe, error);
    return true;
}

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// The XDG base directory rules: a relative XDG_CONFIG_HOME is ignored.
std::string UserConfigHome() {
    const std::string xdg = Environment("XDG_CONFIG_HOME");
    if (!xdg.empty() && xdg.front() == '/') {
        return xdg;
    }
    const std::string home = Environment("HOME");
    return home.empty() ? std::string() : home + "/.config";
}

}  // namespace

ConfigLocation Config_ChooseLocation(const std::wstring& installDir) {
    const fs::path installData = fs::path(Text_ToUtf8(installDir)) / "TevaroData";
    if (IsWritableFolder(installData)) {
        return {installDir + L"/TevaroData", installDir, true};
    }
    ConfigLocation location;
    location.portable = false;
    const std::string configHome = UserConfigHome();
    const fs::path userData =
        configHome.empty() ? installData : fs::path(configHome) / "quillo-designer" / "TevaroData";
    std::error_code error;
    fs::create_directories(userData, error);  // a failure shows when the first save fails
    location.dataDir = Text_FromUtf8(userData.string());
    const std::string home = Environment("HOME");
    location.newProjectDir = home.empty() ? installDir : Text_FromUtf8(home);
    return location;
}

// Where the designer keeps its configuration: in a portable installation's own
// TevaroData/, otherwise per user under the XDG configuration folder.

#include "project/designer_config.h"
#include "tests/project/test_files.h"
#include "tests/support/designer_fixture.h"

#include <sys/stat.h>

#include <cstdlib>
#include <optional>

namespace fs = std::filesystem;

namespace {

// Runs one start of the designer per case: the test body first brings the installation's
// TevaroData and XDG_CONFIG_HOME into the state the case names, then starts the designer and
// checks which folder it chose. It adds a project and starts a second time, so the chosen folder
// is proved for reading as well as writing. The fixture points HOME at a folder of its own and
// restores both variables afterwards, since the environment belongs to the whole process.
enum class InstallData { kWritable, kReadOnly, kMissing };
enum class Xdg { kUnset, kAbsolute, kRelative };

struct LocationCase {
    // Becomes the test's name suffix through the generator at the end, so it must be unique and
    // hold only letters, digits or underscores.
    const char* name;
    InstallData installData;
    Xdg xdg;
    // Relative to the test's home folder; empty: the installation's TevaroData.
    const char* expectedUnderHome;
};

class ConfigLocationTest : public DesignerFixture,
                           public ::testing::WithParamInterface<LocationCase> {
  protected:
    void SetUp() override {
        DesignerFixture::SetUp();
        home_ = InstallDir() / "home";
        fs::create_directory(home_);
        // Both values are saved before the first setenv, otherwise TearDown would restore the
        // test's own settings.
        Keep("HOME");
        Keep("XDG_CONFIG_HOME");
        setenv("HOME", home_.c_str(), 1);
    }
    void TearDown() override {
        std::error_code error;
        // Undoes the read-only case. The error_code overload keeps a missing TevaroData from
        // throwing here.
        fs::permissions(InstallDir() / "TevaroData", fs::perms::owner_all, error);
        for (const auto& [name, value] : saved_) {
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
        }
        DesignerFixture::TearDown();
    }
    void Keep(const char* name) {
        const char* value = std::getenv(name);
        // Copied into a string because a later setenv may invalidate getenv's pointer; nullopt
        // keeps "unset" apart from "set but empty".
        saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }

    fs::path home_;
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_P(ConfigLocationTest, TheDesignerReadsAndWritesTheChosenConfiguration) {
    const LocationCase& c = GetParam();
    switch (c.installData) {
        case InstallData::kWritable:
            break;
        case InstallData::kReadOnly:
            fs::permissions(InstallDir() / "TevaroData",
                            fs::perms::owner_read | fs::perms::owner_exec |
                                fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
            break;
        case InstallData::kMissing:
            // Removes an empty folder only, and throws if anything is in it.
            fs::remove(InstallDir() / "TevaroData");
            break;
    }
    switch (c.xdg) {
        case Xdg::kUnset:
            unsetenv("XDG_CONFIG_HOME");
            break;
        case Xdg::kAbsolute:
            setenv("XDG_CONFIG_HOME", (home_ / "xdg").c_str(), 1);
            break;
        case Xdg::kRelative:
            setenv("XDG_CONFIG_HOME", "relative/xdg", 1);
            break;
    }
    const bool portable = *c.expectedUnderHome == '\0';
    // "xdg/quillo-designer/TevaroData", for instance, becomes
    // home_/xdg/quillo-designer/TevaroData.
    const fs::path dataDir =
        portable ? InstallDir() / "TevaroData" : home_ / c.expectedUnderHome;

    StartDesigner();
    EXPECT_TRUE(fs::is_directory(dataDir)) << "created on first start";
    EXPECT_EQ(Main().NewProjectDir(), portable ? InstallDir().wstring() : home_.wstring());
    if (!portable) {
        // A missing TevaroData must stay missing, and a read-only one must still be there.
        EXPECT_EQ(fs::exists(InstallDir() / "TevaroData"), c.installData != InstallData::kMissing)
            << "the installation folder is left as it is";
    }

    // A project added now is listed again at the next start.
    const fs::path projectFile = home_ / "p" / "p.qlproj";
    WriteGbFile(projectFile.wstring(), ProjectFileText("p", {}, {}, {}));
    ASSERT_EQ(Config_AddProject(L"p", projectFile.wstring(), true), ConfigAddResult::kAdded);
    EXPECT_TRUE(fs::exists(dataDir / "Tevaro.config"));
    // The second start has to find the project through the configuration on disk.
    StartDesigner();
    HELE tree = Main().FileView().Tree();
    const int first = QTree_GetFirstItem(tree);
    ASSERT_GT(first, 0);
    EXPECT_EQ(QTree_GetItemText(tree, first), L"p");
}

// The writable case also sets an absolute XDG folder, which shows that the installation wins over
// it. The last two make the installation read-only, so that only the XDG setting decides.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigLocationTest,
    ::testing::Values(
        LocationCase{"WritableInstallFolder", InstallData::kWritable, Xdg::kAbsolute, ""},
        LocationCase{"ReadOnlyInstallFolder", InstallData::kReadOnly, Xdg::kAbsolute,
                     "xdg/quillo-designer/TevaroData"},
        LocationCase{"MissingTevaroData", InstallData::kMissing, Xdg::kAbsolute,
                     "xdg/quillo-designer/TevaroData"},
        LocationCase{"XdgUnsetMeansDotConfig", InstallData::kReadOnly, Xdg::kUnset,
                     ".config/quillo-designer/TevaroData"},
        LocationCase{"RelativeXdgIsIgnored", InstallData::kReadOnly, Xdg::kRelative,
                     ".config/quillo-designer/TevaroData"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace

#pragma once
// Where the designer keeps its configuration. A portable installation whose
// own "TevaroData" folder exists and may be written keeps it there, and new
// projects default to the installation folder. An installation the user may
// not write (a system package under /usr) keeps it per user, in
// "$XDG_CONFIG_HOME/quillo-designer/TevaroData" (created on first start),
// and new projects default to the user's home folder.

#include <string>

struct ConfigLocation {
    std::wstring dataDir;        // the folder that holds "Tevaro.config"
    std::wstring newProjectDir;  // the new-project dialog's default folder
    bool portable = true;
};

// Chosen once at start-up from the installation folder and the environment.
ConfigLocation Config_ChooseLocation(const std::wstring& installDir);

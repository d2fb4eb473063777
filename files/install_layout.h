// SPDX-License-Identifier: GPL-3.0-or-later
// Where this copy of the program finds its sounds and help file, and whether it was installed.
#pragma once

#include <QString>

namespace durak {

// The help text, looked for beside the program or in the installed data folder.
inline constexpr const char* kHelpFile = "durak.hlp";

// The file the install step writes into the data folder: its presence makes a copy "installed".
inline constexpr const char* kInstalledMarker = "installed";

// The data folders of an installed copy, relative to the program's folder: <prefix>/share/durak
// beside <prefix>/bin, and Debian's games layout, /usr/share/games/durak beside /usr/games.
inline constexpr const char* kInstalledDataFolders[] = {"../share/durak", "../share/games/durak"};

struct InstallLayout {
    QString dataFolder;      // where the sounds and the help file are looked for
    bool installed = false;  // an installed copy keeps the player's files in the configuration folder
};

// programFolder: the folder of the running program, symbolic links resolved. A copy whose installed
// data folder holds the marker is installed. The sounds and the help file come from the program's
// own folder when they lie there (a build folder, an unpacked copy), else from the installed data folder.
InstallLayout FindInstallLayout(const QString& programFolder);

}  // namespace durak

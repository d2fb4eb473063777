// SPDX-License-Identifier: GPL-3.0-or-later
// Where a copy finds its sounds and help, and where it keeps the player's files: an installed copy
// in the configuration folder, a copy in a build or unpacked folder beside itself.
#include <gtest/gtest.h>

#include <QDir>
#include <filesystem>

#include "app/application.h"
#include "files/install_layout.h"
#include "app/main_window.h"
#include "files/settings_store.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_folder.h"

namespace durak::testing {
namespace {

// Builds small folder trees in a scratch folder and checks where a copy looks for its data and
// keeps the player's files. The first test asks FindInstallLayout for the data folder and the
// installed flag, the second runs a whole Application and looks where its two files land, and the
// third checks how LocateInstalledSettingsFiles takes over older files. MakeFile creates the
// folders on the way and writes a single letter, since only the presence of these files matters.
void MakeFile(const TempFolder& root, const std::string& relative) {
    std::filesystem::create_directories(std::filesystem::path(root.Path(relative)).parent_path());
    WriteFile(root.Path(relative), "x");
}

// The flag and the folder are decided separately: the marker named installed in the share folder
// sets the flag, and data beside the program wins the folder. In the last row falldown.wav makes
// r/bin the data folder although the copy counts as installed. Without the marker, durak.hlp under
// q/share/durak is passed over.
TEST(InstallLayout, TheMarkerMakesACopyInstalledAndDataBesideTheProgramComesFirst) {
    struct Row {
        const char* what;
        std::vector<std::string> files;  // relative to a scratch root
        std::string program;             // the program's folder
        std::string data;                // expected data folder
        bool installed;
    };
    for (const Row& r : std::vector<Row>{
             {"build folder", {"build/durak", "build/durak.hlp", "build/bito.wav"}, "build", "build", false},
             {"unpacked folder without data", {"copy/durak"}, "copy", "copy", false},
             {"prefix install", {"p/bin/durak", "p/share/durak/installed", "p/share/durak/take.wav"}, "p/bin",
              "p/share/durak", true},
             {"Debian games layout", {"usr/games/durak", "usr/share/games/durak/installed"}, "usr/games",
              "usr/share/games/durak", true},
             {"data folder without the marker", {"q/bin/durak", "q/share/durak/durak.hlp"}, "q/bin", "q/bin", false},
             {"installed, a sound beside it", {"r/bin/durak", "r/bin/falldown.wav", "r/share/durak/installed"},
              "r/bin", "r/bin", true},
         }) {
        TempFolder root;
        for (const std::string& f : r.files) MakeFile(root, f);
        const InstallLayout layout = FindInstallLayout(QString::fromStdString(root.Path(r.program)));
        // cleanPath folds steps such as p/bin/../share/durak into p/share/durak, so the way the
        // path was put together does not matter.
        EXPECT_EQ(QDir::cleanPath(layout.dataFolder).toStdString(), root.Path(r.data)) << r.what;
        EXPECT_EQ(layout.installed, r.installed) << r.what;
    }
}

TEST(InstallLayout, AnInstalledCopyKeepsItsFilesInTheConfigurationFolderABuildCopyBesideItself) {
    for (bool installed : {true, false}) {
        TempFolder folder;  // the program's folder, writable in both cases
        StartOptions o;
        o.exePath = folder.Path("durak");
        o.programFolder = QString::fromStdString(folder.Root());
        o.today = {2000, 10, 15};
        o.seed = 3;
        o.fallbackDir = folder.Path("config/durak");
        o.installed = installed;
        // dialogs is declared before app, which is given it, and so is destroyed after it.
        FakeDialogs dialogs;
        Application app(o, dialogs);
        app.Start();
        app.Form().close();
        app.Finish();
        const std::string where = installed ? folder.Path("config/durak/") : folder.Path("");
        const std::string elsewhere = installed ? folder.Path("") : folder.Path("config/durak/");
        for (const char* name : {"durak.INI", "durak.LOG"}) {
            EXPECT_TRUE(std::filesystem::exists(where + name)) << installed << " " << name;
            EXPECT_FALSE(std::filesystem::exists(elsewhere + name)) << installed << " " << name;
        }
    }
}

TEST(InstallLayout, AnUpdateTakesOverTheFilesAnEarlierVersionKeptInLibDurak) {
    struct Row {
        const char* what;
        std::vector<std::pair<std::string, std::string>> files;  // relative path, contents
        std::string settings, history;                            // expected in the configuration folder
    };
    // Settings and history are taken over together. In the third row config/durak.INI already
    // exists, so the older durak.LOG is not taken either and the history stays empty, although
    // config had none.
    for (const Row& r : std::vector<Row>{
             {"earlier files", {{"p/lib/durak/durak.INI", "old"}, {"p/lib/durak/durak.LOG", "h"}}, "old", "h"},
             {"earlier settings only", {{"p/lib/durak/durak.INI", "old"}}, "old", ""},
             {"the configuration folder wins",
              {{"p/lib/durak/durak.INI", "old"}, {"p/lib/durak/durak.LOG", "h"}, {"config/durak.INI", "new"}},
              "new",
              ""},
             {"nothing earlier", {}, "", ""},
         }) {
        TempFolder root;
        // Only the program's folder is made, not the program; its path is enough to lead from
        // p/bin to p/lib/durak.
        std::filesystem::create_directories(root.Path("p/bin"));
        for (const auto& [path, text] : r.files) {
            std::filesystem::create_directories(std::filesystem::path(root.Path(path)).parent_path());
            WriteFile(root.Path(path), text);
        }
        const SettingsPaths p = LocateInstalledSettingsFiles(root.Path("p/bin/durak"), root.Path("config"));
        EXPECT_EQ(p.settingsFile, root.Path("config/durak.INI")) << r.what;
        EXPECT_EQ(ReadFile(p.settingsFile), r.settings) << r.what;
        EXPECT_EQ(ReadFile(p.historyFile), r.history) << r.what;
    }
}

}  // namespace
}  // namespace durak::testing

// SPDX-License-Identifier: GPL-3.0-or-later
// Where this copy of the program finds its sounds and help file, and whether it was installed.
#include "files/install_layout.h"

#include <QDir>
#include <QFileInfo>

#include "game/game.h"

namespace durak {

namespace {

bool HoldsDataFiles(const QDir& dir) {
    for (const char* name : {kHelpFile, sounds::kBito, sounds::kTake, sounds::kFromStock, sounds::kFallDown})
        if (QFileInfo(dir.filePath(QString::fromLatin1(name))).isFile()) return true;
    return false;
}

}  // namespace

InstallLayout FindInstallLayout(const QString& programFolder) {
    const QDir own(programFolder);
    InstallLayout layout{programFolder, false};
    for (const char* relative : kInstalledDataFolders) {
        const QString candidate = QDir::cleanPath(own.filePath(QString::fromLatin1(relative)));
        if (QFileInfo(QDir(candidate).filePath(QString::fromLatin1(kInstalledMarker))).isFile()) {
            layout.installed = true;
            if (!HoldsDataFiles(own)) layout.dataFolder = candidate;
            break;
        }
    }
    return layout;
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon at every size a desktop asks for, each drawn for its size.
#include "app/program_icon.h"

#include <QString>

// The icons live in a static library: its resources must be registered by hand.
static void InitIconResource() { Q_INIT_RESOURCE(icons); }

namespace durak {

QIcon ProgramIcon() {
    InitIconResource();
    QIcon icon;
    for (int size : kProgramIconSizes)
        icon.addFile(QStringLiteral(":/icons/hicolor/%1x%1/apps/durak.png").arg(size), QSize(size, size));
    return icon;
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// Icons drawn by the artwork code at the exact pixel size each screen asks for: the toolbar
// buttons and the program icon stay sharp at any device pixel ratio.
#pragma once

#include <QIcon>
#include <QPixmap>
#include <QString>

namespace durak {

// The icon of picture name (TB_NEW, TB_OPTIONS, TB_EXIT, TB_HELP, ICON32 ...). At the size of the
// picture in the resources that picture itself is used.
QIcon ArtworkIcon(const QString& name);

// The program icon for a size-pixel label on a screen of the given pixel ratio.
QPixmap ProgramIconPixmap(int size, double devicePixelRatio);

}  // namespace durak

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Brings the catalogues in translations/ up to date with the texts in the code, or starts a new one:
#   tools/update_translations.sh          every translations/durak_<language>.ts
#   tools/update_translations.sh de       also makes translations/durak_de.ts for a new language
# Then fill in the <translation> elements (Qt Linguist, or any editor); the build makes the .qm files.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
lupdate=/usr/lib/qt6/bin/lupdate
catalogues=(translations/durak_*.ts)
[ $# -gt 0 ] && catalogues+=("translations/durak_$1.ts")
for ts in "${catalogues[@]}"; do
  language=$(basename "$ts" .ts); language=${language#durak_}
  # The code's own texts are Russian. -I . gives the classes their namespace, as tr() sees it; the
  # aliases find the plain C++ look-ups (game/words.h) and the texts marked where they are kept.
  "$lupdate" -I . -locations none -no-obsolete -source-language ru_RU -target-language "$language" \
    -tr-function-alias translate+=Tr,QT_TRANSLATE_NOOP+=DURAK_TR_NOOP,QT_TRANSLATE_N_NOOP+=DURAK_TR_N_NOOP \
    app dialogs view files game sound -ts "$ts"
done

// SPDX-License-Identifier: GPL-3.0-or-later
// The settings' round trip through the options dialog: fill, show, and take back on OK.
#include "dialogs/options_exchange.h"

#include "dialogs/dialogs.h"
#include "dialogs/options.h"

namespace durak {

bool RunOptionsDialog(TOptions& dialog, Dialogs& dialogs, Settings& cfg, Score& score, std::string& user) {
    dialog.FillFrom(cfg, user);
    if (dialogs.ShowModal(dialog) != kResultOk) return false;  // a reset request is dropped too
    dialog.TakeInto(cfg, user);
    if (dialog.ResetRequested()) score = Score{};
    return true;
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// A Dialogs that shows each dialog without a modal loop and answers as the test scripts.
#pragma once

#include <QDialog>
#include <functional>
#include <vector>

#include "dialogs/dialogs.h"

namespace durak::testing {

class FakeDialogs : public Dialogs {
public:
    // Runs while the dialog is shown (its show handler has run); returns the modal result.
    std::function<int(QDialog&)> answer;

    int ShowModal(QDialog& dialog) override {
        ++shown;
        dialog.show();
        int result = answer ? answer(dialog) : kResultOk;
        dialog.hide();
        return result;
    }
    void ShowMessage(QWidget*, const QString& text) override { messages.push_back(text); }
    void ShowError(QWidget*, const QString& text) override { errors.push_back(text); }

    int shown = 0;
    std::vector<QString> messages;
    std::vector<QString> errors;
};

}  // namespace durak::testing

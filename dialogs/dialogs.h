// SPDX-License-Identifier: GPL-3.0-or-later
// The one way the shell shows modal boxes, so that tests can answer them without a modal loop.
#pragma once

#include <QString>

class QDialog;
class QWidget;

namespace durak {

// Modal results, as the dialogs answer them.
enum ModalResult { kResultNone = 0, kResultOk = 1, kResultCancel = 2, kResultYes = 6, kResultNo = 7 };

class Dialogs {
public:
    virtual ~Dialogs() = default;
    // Shows the dialog modally and returns its modal result.
    virtual int ShowModal(QDialog& dialog) = 0;
    // A box titled "Дурак" with the text and one OK button.
    virtual void ShowMessage(QWidget* parent, const QString& text) = 0;
    // The error box: titled "Дурак", error icon, one OK button.
    virtual void ShowError(QWidget* parent, const QString& text) = 0;
};

// The real boxes; the only place that runs a modal loop.
class QtDialogs : public Dialogs {
public:
    int ShowModal(QDialog& dialog) override;
    void ShowMessage(QWidget* parent, const QString& text) override;
    void ShowError(QWidget* parent, const QString& text) override;
};

// The words of a text set letter by letter for show ("В Ы   п о б е д и л и !"), as a screen
// reader should say them ("Вы победили!"); any other text as it is.
QString SpokenText(const QString& text);

}  // namespace durak

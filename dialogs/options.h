// SPDX-License-Identifier: GPL-3.0-or-later
// The options dialog "Опции": every setting but the variant, and the score reset.
#pragma once

#include <QDialog>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/settings.h"

class QAbstractButton;

namespace Ui {
class TOptions;
}

namespace durak {

class TOptions : public QDialog {
    Q_OBJECT
public:
    // Help topics of the two pages.
    static constexpr const char* kMainTopic = "IDH_Options1";
    static constexpr const char* kAdvTopic = "IDH_Options2";

    explicit TOptions(QWidget* parent = nullptr);
    ~TOptions() override;

    // Centred on this window each time it is shown.
    void SetPlacementOwner(QWidget* mainWindow) { main_ = mainWindow; }
    // Opens the help at a topic (the help button, by page).
    void SetHelpHandler(std::function<void(const QString& topic)> handler) { help_ = std::move(handler); }

    // Fills the controls from the settings in the dialog's fixed order; the sort and
    // animation rules follow the new check states.
    void FillFrom(const Settings& cfg, const std::string& user);
    // Takes the values back in the fixed order (after OK).
    void TakeInto(Settings& cfg, std::string& user) const;
    // The reset button was pressed in this showing.
    bool ResetRequested() const { return resetRequested_; }

    // CanSortClick: which sort and trump buttons may be used.
    void ApplySortRules();
    // AnimateClick: the animation group follows Animate.
    void ApplyAnimationRule();
    // The easy level always deals fairly: the fair-deal box has no say then.
    void ApplyLevelRule();

    template <class T>
    T* Control(const char* name) const {
        return findChild<T*>(QString::fromLatin1(name));
    }

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void reject() override;

private slots:
    void OKClick();
    void HelpClick();
    void ResetResultClick() { resetRequested_ = true; }

private:
    void ResetHighlight();

    std::unique_ptr<Ui::TOptions> ui_;
    QPointer<QWidget> main_;
    std::function<void(const QString&)> help_;
    bool resetRequested_ = false;
    std::vector<QAbstractButton*> toggles_;  // the captions that turn blue under the pointer
    std::vector<QWidget*> focusable_;        // the fields and buttons that take the focus instead
    std::string filledUser_;                 // the name as given, in case the field had to shorten it
};

}  // namespace durak

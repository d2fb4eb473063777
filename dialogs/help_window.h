// SPDX-License-Identifier: GPL-3.0-or-later
// The help engine: our help text "durak.hlp", or its translation in the interface's language, shown
// in a window, opened at a topic.
#pragma once

#include <QPointer>
#include <QString>
#include <QWidget>

#include "dialogs/home_page.h"
#include "files/install_layout.h"

class QTextBrowser;
class QUrl;

namespace durak {

inline constexpr const char* kHelpTopicPlay = "IDH_Pole";
// The largest help text or picture read; anything bigger is left out.
inline constexpr qint64 kHelpMaxFileBytes = 4 * 1024 * 1024;

// The help file of the interface's language: the catalogue translates the name "durak.hlp" into its
// own file ("durak_en.hlp"), so a language brings its help as a catalogue entry and a file.
QString HelpFileName();
// The help text: HelpFileName() in programFolder, else the copy of it built into the program; when
// the language has neither, the Russian "durak.hlp", from programFolder or built in.
QString LoadHelpText(const QString& programFolder);
// A picture or style sheet the help text names: only a regular file inside the help's folder,
// named relative to it, of at most kHelpMaxFileBytes; empty for anything else.
QByteArray LoadHelpResource(const QString& helpFolder, const QUrl& name);

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QString programFolder, QWidget* parent = nullptr);

    // Opens the window (loading the text the first time), in front and on the screen, and jumps
    // to the topic's anchor. over: a window that must not hide the help, such as the modal dialog
    // that asked for it; the help stands in front of it, usable, for as long as it is shown.
    void ShowTopic(const QString& topic, QWidget* over = nullptr);
    // The quit command: the window closes (sent when the main window closes).
    void Quit() { close(); }

    // The main window: a help shown for the first time goes over it, and wears its icon.
    void SetOwner(QWidget* mainWindow);
    // Starts the desktop's browser for web links; tests record the call instead.
    void SetUrlOpener(UrlOpener open) { open_ = std::move(open); }

    QString CurrentTopic() const { return topic_; }
    QTextBrowser* Browser() const { return browser_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A new interface language: the title, and the text in that language at the same topic.
    void changeEvent(QEvent* event) override;
    // Escape closes the help, as it does our boxes.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Anchors of the help scroll to their place, web links go to the browser, nothing else opens.
    void FollowLink(const QUrl& link);
    void StandInFrontOf(QWidget* over);
    void PlaceOnScreen();
    void Retranslate();
    void LoadText();

    QString folder_;
    QString topic_;
    QTextBrowser* browser_;
    QPointer<QWidget> owner_;
    QPointer<QWidget> over_;
    UrlOpener open_;
    bool loaded_ = false;
    bool placed_ = false;
};

}  // namespace durak

// The help engine: our help text "durak.hlp" shown in a window, opened at a topic.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace durak {

inline constexpr const char* kHelpFile = "durak.hlp";
inline constexpr const char* kHelpTopicPlay = "IDH_Pole";

// The help text: "durak.hlp" in programFolder, or the copy built into the program.
QString LoadHelpText(const QString& programFolder);

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    explicit HelpWindow(QString programFolder, QWidget* parent = nullptr);

    // Opens the window (loading the text the first time) and jumps to the topic's anchor.
    void ShowTopic(const QString& topic);
    // The quit command: the window closes (sent when the main window closes).
    void Quit() { close(); }

    QString CurrentTopic() const { return topic_; }
    QTextBrowser* Browser() const { return browser_; }

private:
    QString folder_;
    QString topic_;
    QTextBrowser* browser_;
    bool loaded_ = false;
};

}  // namespace durak

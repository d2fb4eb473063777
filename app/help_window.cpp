// The help engine: our help text "durak.hlp" shown in a window, opened at a topic.
#include "app/help_window.h"

#include <QDir>
#include <QFile>
#include <QTextBrowser>
#include <QVBoxLayout>

// The built-in copy lives in a static library: its resources must be registered by hand.
static void InitHelpResource() { Q_INIT_RESOURCE(help); }

namespace durak {

namespace {

QString ReadText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

}  // namespace

QString LoadHelpText(const QString& programFolder) {
    if (!programFolder.isEmpty()) {
        QString text = ReadText(QDir(programFolder).filePath(QString::fromLatin1(kHelpFile)));
        if (!text.isEmpty()) return text;
    }
    InitHelpResource();
    return ReadText(QStringLiteral(":/help/durak.hlp"));
}

HelpWindow::HelpWindow(QString programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(programFolder)), browser_(new QTextBrowser(this)) {
    setWindowTitle(QStringLiteral("Дурак — помощь"));
    resize(560, 480);
    browser_->setOpenExternalLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void HelpWindow::ShowTopic(const QString& topic) {
    if (!loaded_) {
        browser_->setHtml(LoadHelpText(folder_));
        loaded_ = true;
    }
    topic_ = topic;
    show();
    raise();
    activateWindow();
    browser_->scrollToAnchor(topic);
}

}  // namespace durak

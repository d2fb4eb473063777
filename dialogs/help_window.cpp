// SPDX-License-Identifier: GPL-3.0-or-later
// The help engine: our help text "durak.hlp", or its translation in the interface's language, shown
// in a window, opened at a topic.
#include "dialogs/help_window.h"

#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <string_view>

// The built-in copy lives in a static library: its resources must be registered by hand.
static void InitHelpResource() { Q_INIT_RESOURCE(help); }

namespace durak {

namespace {

constexpr const char* kBuiltInFolder = ":/help";

// A regular file of bounded size: a device, a pipe or a huge file would hold the program up.
QByteArray ReadBounded(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > kHelpMaxFileBytes) return {};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray bytes = file.read(kHelpMaxFileBytes + 1);
    return bytes.size() > kHelpMaxFileBytes ? QByteArray() : bytes;
}

struct HelpText {
    QString text;
    QString folder;  // where its pictures may come from
};

// A file name alone: whatever a catalogue says, the help comes from the help's own folders.
bool IsPlainFileName(const QString& name) {
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && name != QLatin1String(".") && name != QLatin1String("..");
}

// The language's own help first, from beside the program or built in; then the Russian one.
HelpText LoadHelp(const QString& programFolder) {
    InitHelpResource();
    const QString russian = QString::fromLatin1(kHelpFile);
    QStringList names{HelpFileName()};
    if (names.front() != russian) names << russian;
    const QString builtIn = QString::fromLatin1(kBuiltInFolder);
    for (const QString& name : names)
        for (const QString& folder : {programFolder, builtIn}) {
            if (folder.isEmpty()) continue;
            QString text = QString::fromUtf8(ReadBounded(QDir(folder).filePath(name)));
            if (!text.isEmpty()) return {text, folder};
        }
    return {QString(), builtIn};
}

// Every picture or style sheet of the text comes through LoadHelpResource.
class HelpBrowser : public QTextBrowser {
public:
    explicit HelpBrowser(QWidget* parent) : QTextBrowser(parent) {}
    void SetFolder(const QString& folder) { folder_ = folder; }

    QVariant loadResource(int type, const QUrl& name) override {
        const QByteArray bytes = LoadHelpResource(folder_, name);
        // Never null: for a null answer the document reads the named file itself, wherever it is.
        if (type != QTextDocument::ImageResource) return QVariant(bytes);
        // Nor a null picture, which Qt would load from the name too: a refused picture, or one that
        // does not decode, shows as nothing.
        QImage picture = QImage::fromData(bytes);
        if (picture.isNull()) {
            picture = QImage(1, 1, QImage::Format_ARGB32);
            picture.fill(Qt::transparent);
        }
        return picture;
    }

private:
    QString folder_;
};

}  // namespace

QByteArray LoadHelpResource(const QString& helpFolder, const QUrl& name) {
    if (helpFolder.isEmpty() || !name.isRelative() || !name.host().isEmpty()) return {};
    const QString relative = name.path();
    if (relative.isEmpty() || QDir::isAbsolutePath(relative)) return {};
    const QDir folder(helpFolder);
    // Through symbolic links too: the file itself must lie inside the folder.
    const QString inside = QFileInfo(folder.absolutePath()).canonicalFilePath();
    const QString real = QFileInfo(QDir::cleanPath(folder.filePath(relative))).canonicalFilePath();
    if (inside.isEmpty() || !real.startsWith(inside + QLatin1Char('/'))) return {};
    return ReadBounded(real);
}

QString HelpFileName() {
    static_assert(std::string_view(kHelpFile) == "durak.hlp", "the name the catalogues translate");
    //: The help text's file: this language's translation of durak.hlp, lying beside it (durak_en.hlp).
    const QString name = HelpWindow::tr("durak.hlp");
    return IsPlainFileName(name) ? name : QString::fromLatin1(kHelpFile);
}

QString LoadHelpText(const QString& programFolder) { return LoadHelp(programFolder).text; }

HelpWindow::HelpWindow(QString programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window), folder_(std::move(programFolder)), browser_(new HelpBrowser(this)) {
    Retranslate();
    resize(560, 480);
    browser_->setOpenExternalLinks(false);
    browser_->setOpenLinks(false);  // the text never navigates away from the help
    connect(browser_, &QTextBrowser::anchorClicked, this, &HelpWindow::FollowLink);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(browser_);
}

void HelpWindow::Retranslate() { setWindowTitle(tr("Дурак — помощь")); }

void HelpWindow::LoadText() {
    const HelpText help = LoadHelp(folder_);
    static_cast<HelpBrowser*>(browser_)->SetFolder(help.folder);
    browser_->setHtml(help.text);
    loaded_ = true;
}

void HelpWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        Retranslate();
        if (loaded_) {
            LoadText();
            if (!topic_.isEmpty()) browser_->scrollToAnchor(topic_);
        }
    }
    QWidget::changeEvent(event);
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void HelpWindow::SetOwner(QWidget* mainWindow) {
    owner_ = mainWindow;
    if (mainWindow) setWindowIcon(mainWindow->windowIcon());
}

void HelpWindow::ShowTopic(const QString& topic, QWidget* over) {
    if (!loaded_) LoadText();
    topic_ = topic;
    StandInFrontOf(over);
    if (!isVisible() || !placed_) PlaceOnScreen();
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    browser_->setFocus();  // the keys scroll the text at once
    browser_->scrollToAnchor(topic);
}

void HelpWindow::FollowLink(const QUrl& link) {
    const bool inHelp = link.scheme().isEmpty() && link.host().isEmpty() &&
                        (link.path().isEmpty() || link.path() == QLatin1String(kHelpFile) || link.path() == HelpFileName());
    if (inHelp && link.hasFragment()) {
        browser_->scrollToAnchor(link.fragment());
        return;
    }
    const QString scheme = link.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        OpenHomePage(link.toString(QUrl::FullyEncoded), open_);
}

void HelpWindow::StandInFrontOf(QWidget* over) {
    if (over_ == over) return;
    // A window of its own still, but transient for over: window managers keep it in front, and
    // over's modality does not block it. A window that stays on top takes the help into its layer.
    const bool wasVisible = isVisible();
    const QPoint at = pos();  // of the frame, as the player left it
    const QSize extent = size();
    if (over_) over_->removeEventFilter(this);
    Qt::WindowFlags flags = windowFlags() & ~Qt::WindowStaysOnTopHint;
    if (over) flags |= over->windowFlags() & Qt::WindowStaysOnTopHint;
    setParent(over, flags);
    over_ = over;
    if (over) over->installEventFilter(this);
    if (wasVisible) {
        resize(extent);
        move(at);
        show();
    }
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event) {
    // The dialog the help stood in front of has gone: the help stays open on its own.
    if (watched == over_ && (event->type() == QEvent::Hide || event->type() == QEvent::Close))
        StandInFrontOf(nullptr);
    return QWidget::eventFilter(watched, event);
}

void HelpWindow::PlaceOnScreen() {
    const QWidget* anchor = over_ ? over_.data() : owner_.data();
    QScreen* screen = anchor && anchor->screen() ? anchor->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QRect frame = frameGeometry();
    const QPoint centre = anchor && anchor->isVisible() ? anchor->frameGeometry().center() : area.center();
    frame.moveCenter(centre);
    // Whole on the screen where it fits, its top-left corner on it where it does not.
    frame.moveRight(std::min(frame.right(), area.right()));
    frame.moveBottom(std::min(frame.bottom(), area.bottom()));
    frame.moveLeft(std::max(frame.left(), area.left()));
    frame.moveTop(std::max(frame.top(), area.top()));
    move(frame.topLeft());
    placed_ = true;
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The help window as the player meets it: in front of the modal options dialog and usable there,
// links that never lead out of the help, pictures only from its own folder, F1 always bringing it back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTextCursor>
#include <QUrl>
#include <QWindow>

#include "dialogs/help_window.h"
#include "app/interface_language.h"
#include "app/main_window.h"
#include "dialogs/options.h"
#include "tests/support/fake_dialogs.h"
#include "tests/support/temp_folder.h"
#include "tests/support/widget_texts.h"

// A key as the window system delivers it: the path on which a modal dialog blocks other windows.
// QtGui exports it for input simulation.
Q_GUI_EXPORT void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers,
                                    const QString& text = QString(), bool autorepeat = false, ushort count = 1);

namespace durak::testing {
namespace {

QString Folder(const TempFolder& folder) { return QString::fromStdString(folder.Root()); }

void PressKey(QWidget& window, Qt::Key key) {
    qt_handleKeyEvent(window.windowHandle(), QEvent::KeyPress, key, Qt::NoModifier);
    qt_handleKeyEvent(window.windowHandle(), QEvent::KeyRelease, key, Qt::NoModifier);
}

// Clicks the link with the given text as the player would: press and release on it.
void ClickLink(QTextBrowser& browser, const QString& text) {
    QTextCursor at = browser.document()->find(text);
    ASSERT_FALSE(at.isNull()) << text.toStdString();
    at.setPosition(at.selectionStart() + 1);
    const QPointF point = QRectF(browser.cursorRect(at)).center();
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent e(type, point, browser.viewport()->mapToGlobal(point), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(browser.viewport(), &e);
    }
}

TEST(HelpWindow, FromTheModalOptionsDialogItIsInFrontOnTheScreenAndTakesKeys) {
    TempFolder folder;
    FakeDialogs dialogs;
    TForm1 form(dialogs, Folder(folder), 1);
    form.show();
    HelpWindow& help = form.help();
    // Shown as the real modal loop shows it: every other window of the program is blocked.
    form.options().setAttribute(Qt::WA_ShowModal, true);
    dialogs.answer = [&](QDialog& options) {
        options.findChild<QPushButton*>("Help")->click();
        EXPECT_TRUE(help.isVisible());
        EXPECT_EQ(help.CurrentTopic(), "IDH_Options1");
        EXPECT_TRUE(help.isAncestorOf(help.Browser()));
        // In front: a window of the dialog's own, in its stays-on-top layer.
        EXPECT_EQ(help.windowHandle()->transientParent(), options.windowHandle());
        EXPECT_TRUE(help.windowFlags() & Qt::WindowStaysOnTopHint);
        EXPECT_TRUE(help.screen()->availableGeometry().contains(help.frameGeometry()));
        QScrollBar* bar = help.Browser()->verticalScrollBar();
        bar->setValue(0);
        PressKey(help, Qt::Key_PageDown);
        EXPECT_GT(bar->value(), 0) << "the modal dialog blocked the help";
        return int(kResultCancel);
    };
    form.GameOptionsClick();
    ASSERT_EQ(dialogs.shown, 1);

    // The dialog has gone; the help stays, on its own and no longer on top of everything.
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(help.parentWidget(), nullptr);
    EXPECT_FALSE(help.windowFlags() & Qt::WindowStaysOnTopHint);
    QScrollBar* bar = help.Browser()->verticalScrollBar();
    bar->setValue(bar->maximum());
    PressKey(help, Qt::Key_PageUp);
    EXPECT_LT(bar->value(), bar->maximum());
    // Escape closes it, as it does the boxes.
    PressKey(help, Qt::Key_Escape);
    EXPECT_FALSE(help.isVisible());
    EXPECT_TRUE(form.isVisible());
    form.close();
    EXPECT_FALSE(help.isVisible());
}

TEST(HelpWindow, LinksLeadOnlyToItsAnchorsAndToTheBrowser) {
    TempFolder folder;
    WriteFile(folder.Path("secret.txt"), "секрет игрока");
    const QString secret = QUrl::fromLocalFile(QString::fromStdString(folder.Path("secret.txt"))).toString();
    QString text = QStringLiteral("<html><body><p><a href=\"#end\">вниз</a> <a href=\"%1\">файл</a> "
                                  "<a href=\"secret.txt\">рядом</a> <a href=\"http://example.org/a b\">сайт</a> "
                                  "<a href=\"https://example.org/s\">защищённый</a> "
                                  "<a href=\"mailto:x@example.org\">почта</a></p>")
                       .arg(secret);
    for (int i = 0; i < 200; ++i) text += QStringLiteral("<p>строка %1</p>").arg(i);
    text += QStringLiteral("<p><a name=\"end\">конец</a></p><p><a name=\"IDH_Pole\">Как играть</a></p></body></html>");
    WriteFile(folder.Path("durak.hlp"), text.toStdString());

    HelpWindow help(Folder(folder));
    std::vector<QString> launched;
    help.SetUrlOpener([&](const QUrl& url) {
        launched.push_back(url.toString(QUrl::FullyEncoded));
        return true;
    });
    help.ShowTopic("top");
    QTextBrowser& browser = *help.Browser();
    const QString shown = browser.toPlainText();

    ClickLink(browser, "вниз");
    EXPECT_GT(browser.verticalScrollBar()->value(), 0) << "an anchor of the help scrolls to its place";
    for (const char* link : {"файл", "рядом", "почта"}) {
        ClickLink(browser, QString::fromUtf8(link));
        EXPECT_EQ(browser.toPlainText(), shown) << link;
    }
    EXPECT_TRUE(launched.empty());
    ClickLink(browser, "сайт");
    ClickLink(browser, "защищённый");
    const std::vector<QString> expected{"http://example.org/a%20b", "https://example.org/s"};
    EXPECT_EQ(launched, expected);
    EXPECT_EQ(browser.toPlainText(), shown);
    EXPECT_FALSE(browser.toPlainText().contains("секрет"));

    // Closed by the player, F1 brings it back at its topic.
    help.close();
    help.ShowTopic(kHelpTopicPlay);
    EXPECT_TRUE(help.isVisible());
    EXPECT_EQ(browser.toPlainText(), shown);
}

TEST(HelpWindow, PicturesComeOnlyFromItsOwnFolder) {
    TempFolder outside;
    TempFolder folder;
    QImage picture(4, 4, QImage::Format_RGB32);
    picture.fill(Qt::red);
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.Path("pic.png"))));
    ASSERT_TRUE(picture.save(QString::fromStdString(outside.Path("far.png"))));
    QDir(Folder(folder)).mkdir("sub");
    ASSERT_TRUE(picture.save(QString::fromStdString(folder.Path("sub/deep.png"))));
    QFile::link(QString::fromStdString(outside.Path("far.png")), QString::fromStdString(folder.Path("away.png")));
    QFile::link("/dev/zero", QString::fromStdString(folder.Path("zero.png")));
    QFile big(QString::fromStdString(folder.Path("big.png")));
    ASSERT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(kHelpMaxFileBytes + 1));
    big.close();
    const QString far = QString::fromStdString(outside.Path("far.png"));

    struct Case {
        QString name;
        bool loads;
    };
    const Case cases[] = {
        {"pic.png", true},
        {"sub/deep.png", true},
        {"sub/../pic.png", true},
        {"/dev/zero", false},
        {"zero.png", false},  // a link to a device
        {far, false},
        {QUrl::fromLocalFile(far).toString(), false},
        {"../" + QFileInfo(far).dir().dirName() + "/far.png", false},
        {"away.png", false},  // a link out of the folder
        {"big.png", false},
        {"missing.png", false},
        {"sub", false},
        {"http://example.org/pic.png", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(!LoadHelpResource(Folder(folder), QUrl(c.name)).isEmpty(), c.loads) << c.name.toStdString();

    // The window loads its pictures by that rule, and nothing behind its back.
    WriteFile(folder.Path("durak.hlp"),
              QStringLiteral("<html><body><img src=\"pic.png\"><img src=\"%1\"></body></html>").arg(far).toStdString());
    HelpWindow help(Folder(folder));
    help.ShowTopic(kHelpTopicPlay);
    auto shows = [&](const QString& name) {
        const QVariant loaded = help.Browser()->document()->resource(QTextDocument::ImageResource, QUrl(name));
        return loaded.value<QImage>().size() == picture.size();
    };
    EXPECT_TRUE(shows("pic.png"));
    EXPECT_FALSE(shows(far));
}

TEST(HelpWindow, InEnglishItOpensTheEnglishTextAtItsTopicAndFollowsTheLanguage) {
    TempFolder folder;  // the English help beside the program; the Russian one is the built-in copy
    std::string english = "<html><body>";
    for (int i = 0; i < 200; ++i) english += "<p>line " + std::to_string(i) + "</p>";
    english += "<p><a name=\"IDH_Options2\">Delay time beside the program</a></p>";
    for (int i = 0; i < 200; ++i) english += "<p>line after " + std::to_string(i) + "</p>";
    WriteFile(folder.Path("durak_en.hlp"), english + "</body></html>");
    auto atTopic = [](const HelpWindow& help) { return help.Browser()->verticalScrollBar()->value() > 0; };

    {
        InterfaceLanguage language;
        ASSERT_TRUE(language.Use(QStringLiteral("en")));
        HelpWindow help(Folder(folder));
        help.ShowTopic("IDH_Options2");
        EXPECT_TRUE(help.Browser()->toPlainText().contains("Delay time beside the program"));
        EXPECT_TRUE(atTopic(help));
        EXPECT_EQ(help.windowTitle(), "Durak — help");
        EXPECT_EQ(test::CyrillicTexts(&help), QStringList());
    }

    // Open in Russian when the language changes: the same topic, in the new language, and back.
    HelpWindow help(Folder(folder));
    help.ShowTopic("IDH_Options2");
    EXPECT_TRUE(help.Browser()->toPlainText().contains("Время задержки"));
    {
        InterfaceLanguage language;
        ASSERT_TRUE(language.Use(QStringLiteral("en")));
        QCoreApplication::processEvents();
        EXPECT_TRUE(help.Browser()->toPlainText().contains("Delay time beside the program"));
        EXPECT_TRUE(atTopic(help));
        EXPECT_EQ(help.CurrentTopic(), "IDH_Options2");
        EXPECT_EQ(test::CyrillicTexts(&help), QStringList());
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(help.Browser()->toPlainText().contains("Время задержки"));
    EXPECT_EQ(help.windowTitle(), "Дурак — помощь");
}

}  // namespace
}  // namespace durak::testing

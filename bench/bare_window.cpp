// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of bench/startup.sh: a bare Qt window of the game's size with a menu bar and a
// toolbar; it prints the clock at the first paint of its client area, then quits, as the game
// does with DURAK_EXIT_AT_FIRST_PAINT=1.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QToolBar>
#include <cstdio>
#include <ctime>

namespace {

class Client : public QWidget {
public:
    Client() { setFixedSize(634, 416); }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter(this).fillRect(rect(), QColor(0, 128, 0));
        if (painted_) return;
        painted_ = true;
        QTimer::singleShot(0, [] {
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("first-paint %lld%09ld\n", static_cast<long long>(now.tv_sec), now.tv_nsec);
            std::fflush(stdout);
            QApplication::quit();
        });
    }

private:
    bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow window;
    QMenu* game = window.menuBar()->addMenu(QStringLiteral("&Игра"));
    for (const char* item : {"&Новая", "&Подкидной", "П&ереводной", "&Опции ...", "&Выход"})
        game->addAction(QString::fromUtf8(item));
    QMenu* help = window.menuBar()->addMenu(QStringLiteral("&Помощь"));
    for (const char* item : {"&Как играть", "&Домашняя страница", "&О программе ..."})
        help->addAction(QString::fromUtf8(item));
    auto* client = new Client;
    window.setCentralWidget(client);
    auto* toolBar = new QToolBar(client);
    toolBar->setGeometry(0, 0, 634, 28);
    for (QAction* a : game->actions()) toolBar->addAction(a);
    window.setFixedSize(window.sizeHint());
    window.show();
    return QApplication::exec();
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The scrolling banner along the bottom of the table: name, version and the maker's notice.
#include <QCoreApplication>
#include <algorithm>
#include <map>

#include "view/qt_table_view.h"

namespace durak {

namespace {
constexpr int kBannerTextOffset = 15;  // the text starts this far right of BannerX
}  // namespace

QString BannerText() {
    return QCoreApplication::translate("Banner",
                                       "Тамрель 2000! Version %1   Сообщайте, пожалуйста, об ошибках автору программы "
                                       "по адресу %2 и прикладывайте к письму файл настроек durak.INI и файл истории "
                                       "durak.LOG.")
        .arg(QString::fromLatin1(kVersionText), QString::fromLatin1(kContactAddress));
}

int BannerEndX() {
    // Measured once for each text (the language may change while the program runs; the font does
    // not). The extra step leaves at least one tick of empty strip, whatever the width rounds to.
    static std::map<QString, int> ends;
    const QString text = BannerText();
    auto it = ends.find(text);
    if (it == ends.end()) {
        QImage none;  // measuring needs no picture
        Canvas measure(none);
        measure.fontHeight = kBannerFontHeight;
        const int end = std::min(kBannerEndX, -(kBannerTextOffset + measure.TextWidth(text) + kBannerStep));
        it = ends.emplace(text, end).first;
    }
    return it->second;
}

void QtTableView::BannerStep() {
    canvas_.penWidth = 1;
    canvas_.SetFill(kBlack);
    canvas_.brushSolid = true;
    canvas_.Rectangle(0, kBannerTop, 634, kBannerBottom);
    canvas_.fontColor = kWhite;
    canvas_.fontHeight = kBannerFontHeight;
    if (s_.BannerX > BannerEndX()) canvas_.TextOut(s_.BannerX + kBannerTextOffset, kBannerTop, BannerText());
    canvas_.fontHeight = 28;
}

void QtTableView::Timer2Timer() {
    s_.BannerRunning = true;
    bannerTimer_.SetInterval(kBannerTickMs);
    s_.BannerX -= kBannerStep;
    FRefresh();
    if (s_.BannerX >= BannerEndX()) return;
    // The pass ends: wipe the strip and repaint the hand under it.
    s_.BannerX = kBannerStartX;
    bannerTimer_.SetInterval(kBannerPauseMs);
    s_.BannerRunning = false;
    canvas_.penWidth = 1;
    canvas_.SetFill(kGreen);
    canvas_.Rectangle(0, kBannerTop, 634, kBannerBottom);
    DrawHumanHandFrame();
    if (s_.SelectedIndex == kNone)
        DrawHumanCards();
    else if (s_.HumanCount != 0)
        DrawHumanCardsRaised();
    FRefresh();
}

}  // namespace durak

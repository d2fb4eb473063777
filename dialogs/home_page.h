// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the program's home page in the system's browser.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>

namespace durak {

inline constexpr const char* kDefaultHomePage = "https://durak2000.example.org/";

// Hands an address to the desktop; true when it was taken.
using UrlOpener = std::function<bool(const QUrl& url)>;

// Only absolute http and https addresses with a host are opened.
bool IsWebAddress(const QString& address);

// HomePageClick: hands the address to the desktop's browser through Qt's desktop services (which
// also reach it from inside a sandbox) and returns at once; anything but a web address is refused.
// An empty opener uses the desktop services.
bool OpenHomePage(const QString& address, const UrlOpener& open = {});

}  // namespace durak

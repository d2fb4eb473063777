// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the program's home page in the system's browser.
#include "dialogs/home_page.h"

#include <QDesktopServices>

namespace durak {

bool IsWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty() && !address.trimmed().startsWith(QLatin1Char('-'));
}

// The check precedes the choice of opener, so a substituted one never receives a refused address;
// false means refused here or not taken by the opener.
bool OpenHomePage(const QString& address, const UrlOpener& open) {
    if (!IsWebAddress(address)) return false;
    const QUrl url(address, QUrl::StrictMode);
    if (open) return open(url);
    return QDesktopServices::openUrl(url);
}

}  // namespace durak

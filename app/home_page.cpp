// Opening the program's home page in the system's browser.
#include "app/home_page.h"

#include <QProcess>
#include <QUrl>

namespace durak {

// Admits only strict http or https addresses with a host, then starts xdg-open on them through the
// given launcher or, when it is empty, as a detached process.
bool IsWebAddress(const QString& address) {
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // A leading dash could make xdg-open take the address for an option.
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty() && !address.trimmed().startsWith(QLatin1Char('-'));
}

bool OpenHomePage(const QString& address, const Launcher& launch) {
    if (!IsWebAddress(address)) return false;
    const QString program = QStringLiteral("xdg-open");
    const QStringList arguments{address};
    if (launch) return launch(program, arguments);
    return QProcess::startDetached(program, arguments);
}

}  // namespace durak

// Opening the program's home page in the system's browser.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>

namespace durak {

inline constexpr const char* kDefaultHomePage = "https://durak2000.example.org/";

// Starts a program with an argument list, without a shell; true when it started.
using Launcher = std::function<bool(const QString& program, const QStringList& arguments)>;

// Only absolute http and https addresses with a host are opened.
bool IsWebAddress(const QString& address);

// HomePageClick: starts "xdg-open" with the address as its only argument and returns at
// once; anything but a web address is refused. An empty launcher starts a detached process.
bool OpenHomePage(const QString& address, const Launcher& launch = {});

}  // namespace durak

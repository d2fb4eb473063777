// SPDX-License-Identifier: GPL-3.0-or-later
// The section [Interface] of the settings file: the interface's language and the two notices at start.
#include "files/interface_settings.h"

#include <QDir>
#include <QFile>
#include <QString>

namespace durak {

namespace {

bool HasInterfaceSection(const IniFile& ini) {
    const std::string absent = "\n";  // no value read from a file holds a line break
    for (const char* key : {"Language", "OutdatedNotice", "Banner"})
        if (ini.ReadString(kInterfaceSection, key, absent) != absent) return true;
    return false;
}

// Only 0 and 1 are values of the boxes; anything else is as good as missing.
bool ReadSwitch(const IniFile& ini, const char* key, bool fallback) {
    const int value = ini.ReadInteger(kInterfaceSection, key, fallback ? 1 : 0);
    return value == 0 || value == 1 ? value == 1 : fallback;
}

}  // namespace

bool IsInterfaceLanguage(const std::string& code) {
    if (code == "ru") return true;
    if (code.empty() || code.size() > 8) return false;
    for (char c : code)
        if (c < 'a' || c > 'z') return false;
    return QFile::exists(QStringLiteral(":/translations/durak_") + QString::fromLatin1(code.c_str()) +
                         QStringLiteral(".qm"));
}

std::vector<std::string> InterfaceLanguages() {
    std::vector<std::string> codes{"ru"};
    const QDir compiledIn(QStringLiteral(":/translations"));
    for (const QString& qm : compiledIn.entryList({QStringLiteral("durak_*.qm")}, QDir::Files, QDir::Name))
        codes.push_back(qm.mid(6, qm.size() - 9).toStdString());
    return codes;
}

void ReadInterfaceSettings(const IniFile& ini, Settings& cfg) {
    const Settings d;
    const std::string language = ini.ReadString(kInterfaceSection, "Language", d.Language);
    cfg.Language = IsInterfaceLanguage(language) ? language : d.Language;
    cfg.OutdatedNotice = ReadSwitch(ini, "OutdatedNotice", d.OutdatedNotice);
    cfg.Banner = ReadSwitch(ini, "Banner", d.Banner);
}

void WriteInterfaceSettings(IniFile& ini, const Settings& cfg) {
    const Settings d;
    const bool chosen = cfg.Language != d.Language || cfg.OutdatedNotice != d.OutdatedNotice || cfg.Banner != d.Banner;
    if (!chosen && !HasInterfaceSection(ini)) return;
    ini.WriteString(kInterfaceSection, "Language", IsInterfaceLanguage(cfg.Language) ? cfg.Language : d.Language);
    ini.WriteBool(kInterfaceSection, "OutdatedNotice", cfg.OutdatedNotice);
    ini.WriteBool(kInterfaceSection, "Banner", cfg.Banner);
}

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// One version everywhere: the build, the program, the changelog and the metainfo's releases (the
// package takes the build's).
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QRegularExpression>
#include <utility>
#include <vector>

#include "game/version.h"

namespace durak {
namespace {

using Releases = std::vector<std::pair<QString, QString>>;  // version, date (yyyy-MM-dd), newest first

// Joins the path to the source folder at compile time, so DURAK_SOURCE_DIR must be a string
// literal. A file that cannot be opened fails the test but still yields an empty text, because a
// fatal assertion cannot leave a function that returns a value.
QString SourceFile(const char* path) {
    QFile file(QStringLiteral(DURAK_SOURCE_DIR "/") + QLatin1String(path));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path;
    return QString::fromUtf8(file.readAll());
}

// "durak (2.00.11) unstable; urgency=medium" opens an entry, " -- Name <mail>  Wed, 16 Dec 2026
// 12:00:00 +0000" closes it.
Releases ChangelogReleases(const QString& text) {
    Releases out;
    // The text is split first, so the anchor means the start of a line; the group takes what
    // stands between the parentheses.
    static const QRegularExpression entry(QStringLiteral("^durak \\(([^)]+)\\) "));
    static const QRegularExpression trailer(QStringLiteral("^ -- .+>  (.+)$"));
    QString version;
    for (const QString& line : text.split(QLatin1Char('\n'))) {
        // The version is held until the entry's trailer supplies the date; only then is a release
        // added.
        if (const auto m = entry.match(line); m.hasMatch()) version = m.captured(1);
        if (const auto m = trailer.match(line); m.hasMatch()) {
            const QDateTime when = QDateTime::fromString(m.captured(1), Qt::RFC2822Date);
            EXPECT_TRUE(when.isValid()) << line.toStdString();
            EXPECT_FALSE(version.isEmpty()) << "a trailer without an entry: " << line.toStdString();
            // The date is written in the trailer's own offset, not in UTC: 31 Jan 23:30 -0200
            // stays 2027-01-31, although it is already 1 February in UTC.
            out.emplace_back(version, when.toString(QStringLiteral("yyyy-MM-dd")));
            // Without this, a second trailer would silently reuse the last version instead of
            // failing the check above.
            version.clear();
        }
    }
    return out;
}

Releases MetainfoReleases(const QString& text) {
    Releases out;
    // Matches only with version first and date next, one space apart. It stops before the end of
    // the tag, so both a self-closed and an open release element are found.
    static const QRegularExpression release(QStringLiteral("<release version=\"([^\"]+)\" date=\"([^\"]+)\""));
    for (auto it = release.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out.emplace_back(m.captured(1), m.captured(2));
    }
    return out;
}

TEST(Version, TheBuildTheProgramTheChangelogAndTheMetainfoAgree) {
    EXPECT_STREQ(DURAK_PROJECT_VERSION, kVersion);
    // A search limited to position 0 can only succeed there, so this means that the shown text
    // begins with the version.
    EXPECT_EQ(std::string(kVersionText).rfind(kVersion, 0), 0u) << "the About box and the banner show " << kVersionText;
    const Releases changelog = ChangelogReleases(SourceFile("resources/changelog"));
    // Guards front() below, and keeps two empty lists from passing as equal.
    ASSERT_FALSE(changelog.empty());
    EXPECT_EQ(changelog.front().first, QLatin1String(kVersion));
    // Equality covers the versions, the dates and the order, so a release must be entered in both
    // files at the same place.
    EXPECT_EQ(MetainfoReleases(SourceFile("resources/org.example.durak2000.durak.metainfo.xml")), changelog);
}

TEST(Version, ReleasesAreReadEntryByEntry) {
    const QString changelog = QStringLiteral(
        "durak (2.1) unstable; urgency=medium\n\n  * Newer.\n\n -- A <a@b.org>  Tue, 02 Feb 2027 10:00:00 +0000\n\n"
        "durak (2.0) unstable; urgency=low\n\n  * Older.\n\n -- A <a@b.org>  Sun, 31 Jan 2027 23:30:00 -0200\n");
    EXPECT_EQ(ChangelogReleases(changelog), (Releases{{"2.1", "2027-02-02"}, {"2.0", "2027-01-31"}}));
    EXPECT_EQ(MetainfoReleases(QStringLiteral("<releases>\n  <release version=\"2.1\" date=\"2027-02-02\"/>\n"
                                              "  <release version=\"2.0\" date=\"2027-01-31\">\n</releases>")),
              (Releases{{"2.1", "2027-02-02"}, {"2.0", "2027-01-31"}}));
}

}  // namespace
}  // namespace durak

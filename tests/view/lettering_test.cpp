// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures with words and letters in each language: the kept pictures are the drawings, the
// English button words fit the same plate, the English faces differ only in their corners, and
// the table shows the lettering the installed catalogue names, also after a change during the run.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

#include "tests/view/view_fixture.h"
#include "view/artwork.h"
#include "view/artwork_shapes.h"

namespace durak::testing {
namespace {

using artwork::Lettering;

const char* const kButtonNames[] = {"BITONORMAL", "BITOSELECTED", "TAKENORMAL", "TAKESELECTED", "GIVENORMAL", "GIVESELECTED"};

// Every lettered picture's plain name: the faces of ranks 11..14 and the button faces.
std::vector<QString> LetteredNames() {
    std::vector<QString> names;
    for (int code = 1; code <= 36; ++code)
        if ((code - 1) % 9 + 6 >= 11) names.push_back(CardResourceName(code));
    for (const char* name : kButtonNames) names.push_back(QString::fromLatin1(name));
    return names;
}

// Pixels of a and b that differ, outside the box (inclusive) and inside it.
struct Differences {
    int outside = 0, inside = 0;
};
Differences Compare(const QImage& a, const QImage& b, QRect box) {
    Differences d;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++(box.contains(x, y) ? d.inside : d.outside);
    return d;
}

// A catalogue that names the lettering of the table's pictures and nothing else.
class LetteringCatalogue : public QTranslator {
public:
    explicit LetteringCatalogue(const char* language) : language_(language) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override {
        if (QLatin1String(context) == QLatin1String("TablePictures") && QLatin1String(source) == QLatin1String("ru"))
            return QString::fromLatin1(language_);
        return {};
    }

private:
    const char* language_;
};

TEST(Lettering, EveryKeptPictureIsItsDrawingAndEveryOtherLanguageHasAllOfThem) {
    EnsureGuiApplication();
    for (const Lettering& lettering : artwork::Letterings()) {
        for (const QString& plain : LetteredNames()) {
            const QString name = artwork::LetteredName(plain, lettering);
            SCOPED_TRACE(name.toStdString());
            if (&lettering != &artwork::Letterings()[0]) {
                EXPECT_EQ(name, QString::fromLatin1(lettering.language) + '/' + plain);
            } else {
                EXPECT_EQ(name, plain);
            }
            const QImage drawn = artwork::TablePicture(name, 1).convertToFormat(QImage::Format_RGB32);
            ASSERT_FALSE(drawn.isNull());
            EXPECT_TRUE(LoadPicture(name) == drawn);
        }
    }
    // Pictures without words have no lettered copies.
    for (const char* plain : {"PIKI6", "KRESTI10", "FACEOFF", "HGO"}) {
        EXPECT_EQ(artwork::LetteredName(plain, artwork::kEnglishLettering), QString::fromLatin1(plain));
        EXPECT_TRUE(artwork::TablePicture(QStringLiteral("en/") + plain, 1).isNull()) << plain;
    }
    EXPECT_TRUE(artwork::TablePicture("xx/BITONORMAL", 1).isNull());
    EXPECT_EQ(artwork::LetteringFor("xx"), nullptr);
}

// The word's box on the plate, as ButtonFace draws it (12, 7, 72 x 13), and the outline of its
// shadow one pixel lower right.
const QRect kWordBox(10, 5, 77, 18);

TEST(Lettering, EnglishButtonWordsFitTheSamePlateInTheSameStyle) {
    EnsureGuiApplication();
    for (const char* name : kButtonNames) {
        SCOPED_TRACE(name);
        const QImage russian = LoadPicture(name);
        const QImage english = LoadPicture(QStringLiteral("en/") + name);
        ASSERT_EQ(english.size(), QSize(96, 27));
        const Differences d = Compare(russian, english, kWordBox);
        EXPECT_EQ(d.outside, 0) << "the plate is the same";
        EXPECT_GT(d.inside, 50) << "the word is another";
        // The letters are white (yellow when selected), as many as the Russian word's within a
        // third: the word is as legible.
        const QRgb letter = QString::fromLatin1(name).endsWith("SELECTED") ? qRgb(255, 255, 0) : qRgb(255, 255, 255);
        auto letters = [&](const QImage& face) {
            int n = 0;
            for (int y = kWordBox.top(); y <= kWordBox.bottom(); ++y)
                for (int x = kWordBox.left(); x <= kWordBox.right(); ++x) n += face.pixel(x, y) == letter;
            return n;
        };
        EXPECT_GT(letters(english), letters(russian) * 2 / 3);
        EXPECT_LT(letters(english), letters(russian) * 4 / 3);
    }
    // Every word keeps its letters' shape inside the box, and none is so long that its letters
    // come out much lower than the Russian words' (13 units high; TAKE IT is 12.4).
    const QRectF box(12, 7, 72, 13);
    for (const Lettering& lettering : artwork::Letterings())
        for (const char* word : lettering.buttonWords) {
            const QRectF fitted = artwork::FittedText(QString::fromUtf8(word), artwork::BoldFont(), box).boundingRect();
            EXPECT_TRUE(box.adjusted(-0.01, -0.01, 0.01, 0.01).contains(fitted)) << word;
            EXPECT_GT(fitted.height(), 0.9 * box.height()) << word;
        }
}

TEST(Lettering, EnglishFacesChangeOnlyTheCornerLetters) {
    EnsureGuiApplication();
    // The corner index (letter and small suit) and its upside-down copy.
    const QRect top(0, 0, 16, 27);
    for (int code = 1; code <= 36; ++code) {
        if ((code - 1) % 9 + 6 < 11) continue;
        const QString plain = CardResourceName(code);
        SCOPED_TRACE(plain.toStdString());
        const QImage russian = LoadPicture(plain), english = LoadPicture(QStringLiteral("en/") + plain);
        int outside = 0, inTop = 0, inBottom = 0;
        for (int y = 0; y < artwork::kCardH; ++y)
            for (int x = 0; x < artwork::kCardW; ++x) {
                if (russian.pixel(x, y) == english.pixel(x, y)) continue;
                const bool upper = top.contains(x, y), lower = top.contains(artwork::kCardW - 1 - x, artwork::kCardH - 1 - y);
                ++(upper ? inTop : lower ? inBottom : outside);
            }
        EXPECT_EQ(outside, 0);
        EXPECT_GT(inTop, 5);
        EXPECT_GT(inBottom, 5);
    }
}

// The table in the lettering the catalogue names: the faces and the button, at size 1 and at
// another scale, and back to the Russian ones when the catalogue goes, in the same run.
class TableLetteringTest : public ViewTest {
protected:
    void SetUp() override {
        ViewTest::SetUp();
        pictures = std::make_unique<Pictures>();  // the real faces
        view = std::make_unique<QtTableView>(s, cfg, *pictures, blink, banner, [this](const QImage&) { ++refreshes; });
    }
    void TearDown() override { Use(nullptr); }
    void Use(const char* language) {
        if (catalogue_) QCoreApplication::removeTranslator(catalogue_.get());
        catalogue_.reset();
        if (!language) return;
        catalogue_ = std::make_unique<LetteringCatalogue>(language);
        QCoreApplication::installTranslator(catalogue_.get());
    }
    // The table shows the ace of spades at (100, 100) and the button DONE.
    void Draw() {
        view->DrawCard(100, 100, MakeCard(0, 14));
        s.ButtonMode = kButtonBito;
        view->DrawActionButton(1);
    }
    bool Shows(const QString& ace, const QString& button) {
        return ShowsPicture(Buffer(), 100, 100, LoadPicture(ace)) && ShowsPicture(Buffer(), 5, 260, LoadPicture(button));
    }

    std::unique_ptr<LetteringCatalogue> catalogue_;
};

TEST_F(TableLetteringTest, TheTableShowsTheLetteringTheCatalogueNamesAndFollowsAChange) {
    Draw();
    EXPECT_TRUE(Shows("PIKI14", "BITONORMAL"));
    Use("en");
    EXPECT_EQ(LocalPictureName("PIKI14"), "en/PIKI14");
    EXPECT_EQ(LocalPictureName("PIKI6"), "PIKI6");
    Draw();
    EXPECT_TRUE(Shows("en/PIKI14", "en/BITONORMAL"));
    Use("xx");  // a lettering there are no pictures of: the Russian ones
    Draw();
    EXPECT_TRUE(Shows("PIKI14", "BITONORMAL"));
    Use("en");
    Draw();
    Use(nullptr);
    Draw();
    EXPECT_TRUE(Shows("PIKI14", "BITONORMAL"));
}

TEST_F(TableLetteringTest, AtAnotherScaleThePicturesOfEachLetteringAreDrawnAndKeptApart) {
    pictures->SetScale(1.5);
    const QImage& russianAce = pictures->Card(MakeCard(0, 14));
    EXPECT_TRUE(russianAce == artwork::TablePicture("PIKI14", 1.5).convertToFormat(QImage::Format_RGB32));
    Use("en");
    EXPECT_TRUE(pictures->Card(MakeCard(0, 14)) == artwork::TablePicture("en/PIKI14", 1.5).convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(pictures->ScratchPicture("GIVESELECTED") ==
                artwork::TablePicture("en/GIVESELECTED", 1.5).convertToFormat(QImage::Format_RGB32));
    EXPECT_TRUE(pictures->Card(MakeCard(0, 6)) == artwork::TablePicture("PIKI6", 1.5).convertToFormat(QImage::Format_RGB32));
    Use(nullptr);
    EXPECT_TRUE(pictures->Card(MakeCard(0, 14)) == artwork::TablePicture("PIKI14", 1.5).convertToFormat(QImage::Format_RGB32));
}

}  // namespace
}  // namespace durak::testing

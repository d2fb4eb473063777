// SPDX-License-Identifier: GPL-3.0-or-later
// The zones of the table on Qt: cloth, both hands, the play area, the stock, the statistics panel,
// the table message, the flight pictures and the full repaint.
#include "view/qt_table_view.h"

#include <QPainter>

#include <algorithm>
#include <utility>

#include "game/layout.h"
#include "game/hand_sort.h"

namespace durak {

namespace {

// Both hand frames: rounded rectangles with 20 x 20 elliptical corners and a 3-pixel outline.
constexpr int kFrameCorner = 20;
constexpr int kFramePen = 3;
constexpr int kFrameLeft = 5;
constexpr int kComputerFrameTop = 33;
constexpr int kComputerAreaBottom = 135;  // exclusive
constexpr int kTableRight = 634;          // exclusive
constexpr int kTableBottom = 416;         // exclusive
constexpr int kPlayTop = 139;
constexpr int kPlayBottom = 250;  // exclusive
constexpr int kTrumpX = 535;
constexpr int kRaise = 15;
constexpr int kOutlineWidth = 2;
constexpr QRgb kOutlineColour = FromVcl(0x0000FF);  // clRed: plain on a white face and the blue frame
constexpr int kShadowOffset = 10;

// Statistics panel.
constexpr int kPanelLeft = 196, kPanelTop = 252, kPanelRight = 496, kPanelBottom = 292;
constexpr int kIconY = 256;

}  // namespace

QtTableView::QtTableView(GameState& state, const Settings& cfg, Pictures& pictures, Timer& blinkTimer,
                         Timer& bannerTimer, RefreshSink sink)
    : s_(state),
      cfg_(cfg),
      pictures_(pictures),
      blinkTimer_(blinkTimer),
      bannerTimer_(bannerTimer),
      sink_(std::move(sink)),
      canvas_(pictures.BackBuffer) {
    // The buffer's drawing settings at start-up: solid brush, bold font of cell height 28.
    canvas_.brushSolid = true;
    canvas_.fontHeight = 28;
    canvas_.Watch(ComputerZone());
}

void QtTableView::ClearTable() {
    canvas_.SetFill(kGreen);
    canvas_.brushSolid = true;
    canvas_.Rectangle(0, 0, kTableRight, kTableBottom);
}

void QtTableView::FillGreen(int x1, int y1, int x2, int y2) {
    canvas_.penWidth = 1;
    canvas_.SetFill(kGreen);
    canvas_.Rectangle(x1, y1, x2, y2);
}

void QtTableView::LayoutComputerHand(int faceUp, int skip) {
    canvas_.penWidth = kFramePen;
    canvas_.SetFill(kGreen);
    const int step = ComputeComputerLayout(s_);
    const int count = s_.ComputerCount;
    if (faceUp < 0 || faceUp >= count) faceUp = kNone;
    if (skip < 0 || skip >= count) skip = kNone;
    const int frameRight = count == 0 ? 0 : (count - 1) * step + 96;
    const ComputerZonePicture picture{count, faceUp, faceUp == kNone ? kNoCard : s_.ComputerHand[faceUp], skip,
                                      frameRight};
    // The zone is laid out again and again with nothing changed in it. When it shows this very
    // picture and nothing has been drawn over it since, only the pen is left as painting would.
    const PixelBox zone = ComputerZone();
    const bool showsAlready = computerZone_ == picture && !canvas_.Written().Meets(zone);
    if (!showsAlready) {
        // Outside the last frame and whatever was drawn since, the zone is cloth already.
        PixelBox stale = computerZone_.count < 0 ? zone : canvas_.Written();
        if (computerZone_.count > 0) stale.Add(ComputerFrameBox(computerZone_.frameRight));
        PixelBox frame;  // the frame paints its own part whatever lies under it
        if (count != 0) frame = RoundRectCover(kFrameLeft, kComputerFrameTop, frameRight, kComputerAreaBottom,
                                              kFrameCorner, kFramePen);
        ClothIn(zone, stale, frame);
    }
    if (count != 0) {
        canvas_.brushColor = kFrameBlue;
        canvas_.penColor = kSilver;
        if (!showsAlready) {
            canvas_.RoundRect(kFrameLeft, kComputerFrameTop, frameRight, kComputerAreaBottom, kFrameCorner);
            DrawComputerCards(faceUp, skip);
        }
    }
    computerZone_ = picture;
    canvas_.ForgetWritten();
}

PixelBox QtTableView::ComputerZone() { return RoundRectCover(0, 0, kTableRight, kComputerAreaBottom, 0, kFramePen); }

PixelBox QtTableView::ComputerFrameBox(int frameRight) {
    // Every pixel the frame's rounded rectangle can touch: its outline with the wide pen around it.
    const int reach = kFramePen / 2 + 1;
    return PixelBox{kFrameLeft - reach, kComputerFrameTop - reach, frameRight - 1 + reach,
                    kComputerAreaBottom - 1 + reach};
}

void QtTableView::ClothIn(const PixelBox& zone, const PixelBox& stale, const PixelBox& hole) {
    // The cloth is one colour, so the part of it in stale is a plain box of cloth.
    const PixelBox box = stale.Within(zone);
    if (box.Empty()) return;
    const int width = canvas_.penWidth;
    canvas_.penWidth = 1;
    canvas_.SetFill(kGreen);
    canvas_.Rectangle(box.left, box.top, box.right + 1, box.bottom + 1, hole);
    canvas_.penWidth = width;
}

int QtTableView::VisibleColumns(const int* cardX, int count, int i, int skip) {
    // The next card drawn lies over this one's right part, at the same height and as tall.
    const int next = (i + 1 == skip) ? i + 2 : i + 1;
    if (next >= count || cardX[next] <= cardX[i]) return -1;
    return cardX[next] - cardX[i];
}

void QtTableView::DrawHandCard(int x, int y, const QImage& card, int columns) {
    if (columns < 0) canvas_.Picture(x, y, card);
    else canvas_.PicturePart(x, y, card, columns, card.height());
}

void QtTableView::DrawComputerCards(int faceUp, int skip) {
    for (int i = 0; i < s_.ComputerCount; ++i) {
        if (i == skip) continue;
        const CardCode card = (i == faceUp) ? s_.ComputerHand[i] : kNoCard;
        DrawHandCard(s_.ComputerCardX[i], kComputerCardsY, pictures_.Card(card),
                     VisibleColumns(s_.ComputerCardX.data(), s_.ComputerCount, i, skip));
    }
}

void QtTableView::LayoutHumanHand(int skip) {
    // The pen keeps the width the previous drawing left; the zones are spaced for that.
    canvas_.SetFill(kGreen);
    if (s_.HumanCount == 0) {
        canvas_.Rectangle(0, s_.HandFrameTop - 1, kTableRight, kTableBottom);
        return;
    }
    ComputeHumanLayout(s_);
    // The cloth goes around the frame, which paints its own part whatever lies under it.
    canvas_.Rectangle(0, s_.HandFrameTop - 1, kTableRight, kTableBottom,
                      RoundRectCover(kFrameLeft, s_.HandFrameTop, s_.HandRight, s_.HandFrameBottom, kFrameCorner,
                                     kFramePen));
    DrawHumanHandFrame();
    DrawHumanCards(skip);
}

void QtTableView::DrawHumanHandFrame() {
    canvas_.penColor = kAqua;
    canvas_.penWidth = kFramePen;
    canvas_.brushColor = kFrameBlue;
    canvas_.RoundRect(kFrameLeft, s_.HandFrameTop, s_.HandRight, s_.HandFrameBottom, kFrameCorner);
}

void QtTableView::DrawHumanCards(int skip) {
    for (int i = 0; i < s_.HumanCount; ++i) {
        if (i == skip) continue;
        DrawHandCard(s_.HumanCardX[i], s_.HandTop, pictures_.Card(s_.HumanHand[i]),
                     VisibleColumns(s_.HumanCardX.data(), s_.HumanCount, i, skip));
    }
}

void QtTableView::RedrawHumanHand() {
    DrawHumanHandFrame();
    DrawHumanCards();
    FRefresh();
}

void QtTableView::DrawHumanCardsRaised() {
    DrawHumanHandFrame();
    const int selected = s_.SelectedIndex;
    // Later cards still lie over the raised card's right part.
    for (int i = 0; i < s_.HumanCount; ++i) {
        const int y = (i == selected) ? s_.HandTop - kRaise : s_.HandTop;
        canvas_.Picture(s_.HumanCardX[i], y, pictures_.Card(s_.HumanHand[i]));
    }
}

void QtTableView::OutlineSelectedCard() {
    const int i = s_.SelectedIndex;
    if (i < 0 || i >= s_.HumanCount) return;
    const int columns = VisibleColumns(s_.HumanCardX.data(), s_.HumanCount, i, kNone);
    const int left = s_.HumanCardX[i], top = s_.HandTop;
    const int right = left + (columns < 0 ? kCardW : columns), bottom = top + kCardH;
    // Inside the card's shown part, so that redrawing the hand takes it away again. Lines take
    // no pen width; the pen's colour is put back for drawing that relies on what it was left.
    const QRgb pen = canvas_.penColor;
    canvas_.penColor = kOutlineColour;
    for (int d = 0; d < kOutlineWidth; ++d) {
        canvas_.Line(left, top + d, right, top + d);
        canvas_.Line(left, bottom - 1 - d, right, bottom - 1 - d);
        canvas_.Line(left + d, top, left + d, bottom);
        canvas_.Line(right - 1 - d, top, right - 1 - d, bottom);
    }
    canvas_.penColor = pen;
}

void QtTableView::ClearTableZone() {
    canvas_.penWidth = 1;
    canvas_.SetFill(kGreen);
    canvas_.Rectangle(0, kPlayTop, s_.StockLeft - 1, kPlayBottom);
}

void QtTableView::DrawTableCards() { DrawTableCardsBut(0); }

void QtTableView::DrawTableCardsBut(int skip) {
    // Ascending slots, so every cover lies over its attack card.
    for (int k = 1; k <= s_.AttackSlot && k <= kTableSlots; ++k) {
        if (s_.Table[k] == kNoCard || k == skip) continue;
        canvas_.Picture(s_.SlotX[k], s_.SlotY[k], pictures_.Card(s_.Table[k]));
    }
}

void QtTableView::DrawDotGrid() {
    canvas_.Dots(s_.StockLeft, s_.StockTop - 3, kStockRight, kStockBottom, kBlack);
}

void QtTableView::DrawStock() {
    canvas_.SetFill(kGreen);
    canvas_.penWidth = 1;
    const int top = s_.StockTop - 3;
    canvas_.Rectangle(s_.StockLeft, top, kStockRight + 1, kStockBottom + 1);
    DrawBevel(canvas_, s_.StockLeft, top, kStockRight + 1, kStockBottom + 1, kBlack, kWhite);
    if (s_.StockCount != 0) DrawDotGrid();
    if (s_.TrumpShown) canvas_.Picture(kTrumpX, s_.StockTop + 19, pictures_.TrumpImage);
    if (s_.StockCount > 1) {
        // StockCount div 5 + 1 backs, each one pixel right of and below the previous.
        // Each back covers all of the one before but its top row and left column.
        const QImage& back = pictures_.Card(0);
        const int last = s_.StockCount / 5 - 1;
        for (int i = -1; i < last; ++i) {
            canvas_.PicturePart(s_.StockLeft + 4 + i, s_.StockTop + 3 + i, back, back.width(), 1);
            canvas_.PicturePart(s_.StockLeft + 4 + i, s_.StockTop + 3 + i, back, 1, back.height());
        }
        canvas_.Picture(s_.StockLeft + 4 + last, s_.StockTop + 3 + last, back);
    }
    // An empty stock dots over the trump picture that is still shown.
    if (s_.StockCount == 0) DrawDotGrid();
}

void QtTableView::DrawIcon(int x, int y, const char* name) {
    pictures_.IconImage = pictures_.ScratchPicture(QString::fromLatin1(name));
    canvas_.Picture(x, y, pictures_.IconImage);
    pictures_.IconImage = QImage();
}

void QtTableView::DrawCount(int x, int value, QRgb colour) {
    canvas_.fontColor = colour;
    canvas_.TextOut(x, s_.ButtonY, QString::number(value));
}

void QtTableView::DrawStatusPanel() {
    if (!cfg_.CfgShowStatistic) return;
    // The pen colour is whatever was left; the bevel paints over the outline.
    canvas_.brushColor = kGreen;
    canvas_.brushSolid = true;
    canvas_.penWidth = 1;
    canvas_.Rectangle(kPanelLeft, kPanelTop, kPanelRight, kPanelBottom);
    DrawBevel(canvas_, kPanelLeft, kPanelTop, kPanelRight, kPanelBottom, kBlack, kWhite);
    // Separators in the pen the bevel left behind (white).
    canvas_.Line(296, 254, 296, 290);
    canvas_.Line(396, 254, 396, 290);
    canvas_.penWidth = 3;
    DrawIcon(200, kIconY, "YOURCARDS");
    DrawIcon(300, kIconY, "KOLODA");
    DrawIcon(400, kIconY, "COMPCARDS");
    DrawCount(236, s_.HumanCount, kAqua);
    DrawCount(350, s_.StockCount, kWhite);
    DrawCount(436, s_.ComputerCount, kSilver);
    // The icon at 262 tells the human's role, the one at 462 the computer's.
    if (s_.Attacker == kHuman) {
        DrawIcon(262, kIconY, "HGO");
        DrawIcon(462, kIconY, "DEFENCE");
    } else if (s_.Attacker == kComputer) {
        DrawIcon(262, kIconY, "DEFENCE");
        DrawIcon(462, kIconY, "CGO");
    }
}

void QtTableView::DrawTableMessage(const char* text) {
    const QString message = QString::fromUtf8(text);
    const int x = s_.StockLeft / 2 - canvas_.TextWidth(message) / 2;
    canvas_.brushSolid = false;
    canvas_.fontColor = kWhite;
    canvas_.TextOut(x, 190, message);
    canvas_.fontColor = kYellow;
    canvas_.TextOut(x + 1, 191, message);
    canvas_.brushSolid = true;
}

void QtTableView::BuildTrumpImage(CardCode card) {
    trumpCard_ = card;
    if (pictures_.Scale() == 1) durak::BuildTrumpImage(pictures_.TrumpImage, pictures_.Card(card));
    else durak::BuildTrumpImage(pictures_.TrumpImage, pictures_.Card(card), pictures_.Card(card).size());
}

void QtTableView::SaveFlightBackground() {
    // Parts of the rectangle outside the buffer keep what they held. At another scale the saved
    // box is the scaled one that RestoreFlightBackground paints back.
    const QImage& buffer = pictures_.BackBuffer;
    QImage& saved = pictures_.FlightBackground;
    const int left = canvas_.Device(s_.FlightX), top = canvas_.Device(s_.FlightY);
    const int x0 = std::max(0, left), x1 = std::min(buffer.width(), canvas_.Device(s_.FlightX + canvas_.Units(saved.width())));
    const int y0 = std::max(0, top), y1 = std::min(buffer.height(), canvas_.Device(s_.FlightY + canvas_.Units(saved.height())));
    if (x0 >= x1) return;
    const ConstRows from_rows(buffer);
    const Rows to_rows(saved);
    for (int y = y0; y < y1; ++y) {
        const QRgb* from = from_rows[y] + x0;
        QRgb* to = to_rows[y - top] + (x0 - left);
        std::copy(from, from + (x1 - x0), to);
    }
}

void QtTableView::RestoreFlightBackground() {
    canvas_.Picture(s_.FlightX, s_.FlightY, pictures_.FlightBackground);
}

void QtTableView::DrawShadow() {
    const int x = s_.FlightX + kShadowOffset, y = s_.FlightY + kShadowOffset;
    canvas_.Dots(x, y, x + 71, y + 95, kBlack);
}

void QtTableView::DrawCard(int x, int y, CardCode card) {
    canvas_.Picture(x, y, pictures_.Card(IsCard(card) ? card : kNoCard));
}

void QtTableView::BuildMarkImage(CardCode card) {
    markCard_ = IsCard(card) ? card : kNoCard;
    if (pictures_.Scale() == 1) durak::BuildMarkImage(pictures_.MarkImage, pictures_.Card(markCard_));
    else durak::BuildMarkImage(pictures_.MarkImage, pictures_.Card(markCard_), pictures_.Card(markCard_).size());
}

void QtTableView::DrawMark(int x, int y) { canvas_.Picture(x, y, pictures_.MarkImage); }

void QtTableView::FRefresh() {
    if (s_.BannerRunning) BannerStep();
    if (sink_) sink_(pictures_.BackBuffer);
}

void QtTableView::SetScale(double scale, bool flightInAir) {
    if (scale <= 0 || scale == pictures_.Scale()) return;
    pictures_.SetScale(scale, PicturesShown(flightInAir, trumpCard_));
    canvas_.SetScale(scale);
    computerZone_ = ComputerZonePicture();  // nothing of the old picture is left
    // Everything the table shows now, from the state: the cloth while the pictures are drawn,
    // then the zones and what lies over them, each picture taken as late as it can be.
    // The card in the air is still listed where it comes from or already where it goes: it is
    // drawn in flight alone.
    const FlightPlaces flight = flightInAir ? PlacesOfCardInAir() : FlightPlaces{};
    ClearTable();
    BlackenBeyondTable();
    LayoutComputerHand(kNone, flight.computerIndex);
    if (s_.HumanCount > 0) {
        DrawHumanHandFrame();
        if (s_.SelectedIndex != kNone && !flightInAir) DrawHumanCardsRaised();
        else DrawHumanCards(flight.humanIndex);
    }
    BuildTrumpImage(trumpCard_);
    DrawStock();
    DrawStatusPanel();
    DrawTableCardsBut(flight.slot);
    if (s_.ButtonShown) DrawActionButton(1);
    if (markCard_ != kNoCard || s_.ChoiceCount > 0) BuildMarkImage(markCard_);
    if (s_.TargetChoice)
        for (int i = 0; i < s_.ChoiceCount; ++i) DrawMark(s_.ChoiceX[i], s_.ChoiceY[i]);
    if (flightInAir) {
        SaveFlightBackground();
        DrawShadow();
        DrawCard(s_.FlightX, s_.FlightY, s_.FlightCard);
    }
    FRefresh();
}

QtTableView::FlightPlaces QtTableView::PlacesOfCardInAir() const {
    FlightPlaces places;
    // A card the human lays keeps its place in the hand until it lands.
    if (s_.Animation == kAnimFlight && s_.FlightSource == kFromHuman) places.humanIndex = s_.SelectedIndex;
    // A card taken or dealt is already the last of the hand it flies to.
    const int human = s_.HumanCount - 1, computer = s_.ComputerCount - 1;
    if (human >= 0 && s_.FlightTargetY == s_.HandTop && s_.FlightTargetX == s_.HumanCardX[human])
        places.humanIndex = human;
    if (computer >= 0 && s_.FlightTargetY == kComputerCardsY && s_.FlightTargetX == s_.ComputerCardX[computer])
        places.computerIndex = computer;
    // A card laid is already on its slot.
    for (int k = 1; k <= kTableSlots; ++k)
        if (s_.Table[k] == s_.FlightCard && IsCard(s_.FlightCard) && s_.SlotX[k] == s_.FlightTargetX &&
            s_.SlotY[k] == s_.FlightTargetY)
            places.slot = k;
    return places;
}

void QtTableView::BlackenBeyondTable() {
    QImage& buffer = pictures_.BackBuffer;
    const int right = canvas_.Device(kTableRight), bottom = canvas_.Device(kTableBottom);
    QPainter p(&buffer);
    p.fillRect(QRect(right, 0, buffer.width() - right, buffer.height()), QColor(kBlack));
    p.fillRect(QRect(0, bottom, right, buffer.height() - bottom), QColor(kBlack));
}

void QtTableView::DrawPicturesSoon(CardCode trump) {
    // The turned trump first: its picture is built before the repaint.
    std::vector<QString> names = PicturesShown(false, trump);
    if (IsCard(trump)) names.insert(names.begin(), CardResourceName(trump));
    pictures_.DrawSoon(names);
}

std::vector<QString> QtTableView::PicturesShown(bool flightInAir, CardCode trump) const {
    // In the order SetScale paints them, so the threads draw first what is taken first.
    std::vector<QString> names{QStringLiteral("FACEOFF")};
    auto card = [&](CardCode c) {
        if (IsCard(c)) names.push_back(CardResourceName(c));
    };
    for (int i = 0; i < s_.HumanCount; ++i) card(s_.HumanHand[i]);
    card(trump);
    if (cfg_.CfgShowStatistic)
        for (const char* icon : {"YOURCARDS", "KOLODA", "COMPCARDS", "HGO", "CGO", "DEFENCE"})
            names.push_back(QString::fromLatin1(icon));
    for (int k = 1; k <= s_.AttackSlot && k <= kTableSlots; ++k) card(s_.Table[k]);
    static const char* const kFaces[] = {"BITONORMAL", "TAKENORMAL", "GIVENORMAL"};
    if (s_.ButtonShown && s_.ButtonMode >= 1 && s_.ButtonMode <= 3)
        names.push_back(QString::fromLatin1(kFaces[s_.ButtonMode - 1]));
    card(markCard_);
    if (flightInAir) card(s_.FlightCard);
    return names;
}

QRect QtTableView::TakeChangedPixels() {
    const QImage& buffer = pictures_.BackBuffer;
    if (pictures_.Scale() == 1) return buffer.rect();
    const PixelBox box = canvas_.TakeChanged();
    if (box.Empty()) return QRect();
    // A pixel more on every side for the smoothed edges of rounded corners and texts.
    const QRect pixels(QPoint(canvas_.Device(box.left) - 1, canvas_.Device(box.top) - 1),
                       QPoint(canvas_.Device(box.right + 1), canvas_.Device(box.bottom + 1)));
    return pixels.intersected(buffer.rect());
}

void QtTableView::FullRepaint(const std::function<void()>& titleStep) {
    ClearTable();
    LayoutComputerHand();
    DrawComputerCards(kNone);
    SortHumanHand(s_, cfg_);  // the sort settings may have changed
    DrawHumanHandFrame();
    DrawHumanCards();
    DrawStock();
    DrawStatusPanel();
    DrawTableCards();
    if (titleStep) titleStep();
    if (s_.ButtonShown) DrawActionButton(1);
    FRefresh();
}

}  // namespace durak

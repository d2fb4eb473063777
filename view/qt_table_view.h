// SPDX-License-Identifier: GPL-3.0-or-later
// The table view on Qt: paints every zone of the table into the back buffer, runs the action
// button, the move hints with their blinking and the scrolling banner, and hands the finished
// buffer to the window.
#pragma once

#include <QImage>
#include <QString>
#include <functional>

#include "game/game_state.h"
#include "game/platform.h"
#include "game/settings.h"
#include "game/table_view.h"
#include "game/version.h"
#include "view/drawing.h"
#include "view/pictures.h"

namespace durak {


// Banner constants.
constexpr int kBannerStartX = 634;
constexpr int kBannerEndX = -1050;  // the latest end; a longer text ends later (BannerEndX)
constexpr int kBannerStep = 4;
constexpr int kBannerTickMs = 100;
constexpr int kBannerPauseMs = 300000;
constexpr int kBannerFirstDelayMs = 120000;
constexpr int kBannerTop = 391;
constexpr int kBannerBottom = 406;  // exclusive
constexpr int kBannerFontHeight = 15;

// The whole banner line: name, version and the maker's notice with the contact address.
QString BannerText();
// The BannerX below which a pass ends: kBannerEndX, or later for a text too wide for it, so that
// the whole text has left the table at least one tick before the strip goes.
int BannerEndX();

class QtTableView : public TableView {
public:
    using RefreshSink = std::function<void(const QImage&)>;

    // blinkTimer is Timer3 (its owner wires the tick to Timer3Timer); bannerTimer is Timer2
    // (wired to Timer2Timer). sink receives the back buffer at every FRefresh.
    QtTableView(GameState& state, const Settings& cfg, Pictures& pictures, Timer& blinkTimer, Timer& bannerTimer,
                RefreshSink sink);

    // --- TableView ---
    void ClearTable() override;
    void LayoutComputerHand(int faceUp = kNone, int skip = kNone) override;
    void DrawComputerCards(int faceUp = kNone, int skip = kNone) override;
    void LayoutHumanHand(int skip = kNone) override;
    void DrawHumanHandFrame() override;
    void DrawHumanCards(int skip = kNone) override;
    void RedrawHumanHand() override;
    void DrawHumanCardsRaised() override;
    void OutlineSelectedCard() override;
    void ClearTableZone() override;
    void DrawTableCards() override;
    void DrawStock() override;
    void DrawStatusPanel() override;
    void FillGreen(int x1, int y1, int x2, int y2) override;
    void DrawTableMessage(const char* text) override;

    void DrawActionButton(int look) override;
    void ShowActionButton() override;
    void EraseActionButton() override;
    void ShowHintTarget(int kind, bool show) override;
    void StopBlinking() override;

    void BuildTrumpImage(CardCode card) override;
    void SaveFlightBackground() override;
    void RestoreFlightBackground() override;
    void DrawShadow() override;
    void DrawCard(int x, int y, CardCode card) override;
    void BuildMarkImage(CardCode card) override;
    void DrawMark(int x, int y) override;

    void FRefresh() override;

    // --- Timers ---
    void Timer3Timer();  // blinking of the hint ghosts
    void Timer2Timer();  // one step of the banner

    // The whole table in the reference order (after the options dialog). titleStep rebuilds
    // the window caption with the score.
    void FullRepaint(const std::function<void()>& titleStep = {});

    // The banner strip and text at the current BannerX (the first step of FRefresh while it runs).
    void BannerStep();

    // Device pixels per table unit (1: the table's own pixels). A new scale makes the buffer and
    // pictures for it and paints the table again from the state, with the card in flight when
    // flightInAir, and copies it to the window.
    void SetScale(double scale, bool flightInAir);
    double Scale() const { return pictures_.Scale(); }
    // Sets the picture threads on what the table in the state shows, with trump as its turned trump,
    // ahead of a repaint of the whole of it (a resumed game): at a scale other than 1 the pictures
    // are drawn side by side instead of one by one as the repaint reaches them.
    void DrawPicturesSoon(CardCode trump);
    // The buffer's pixels drawn since the last call (the whole buffer at scale 1, where nothing
    // is noted): the part of the window a refresh must copy.
    QRect TakeChangedPixels();
    // One more picture of the current scale drawn ahead of need; false when all are ready.
    bool PrepareNextPicture() { return pictures_.PrepareNext(); }
    // The pictures of another scale drawn ahead on one thread (Pictures::DrawAhead).
    bool DrawPicturesAhead(double scale) { return pictures_.DrawAhead(scale); }

    // Everything drawn into the buffer goes through BufferCanvas(): the computer's zone relies on it
    // to know whether its picture is still there.
    QImage& BackBuffer() { return pictures_.BackBuffer; }
    Canvas& BufferCanvas() { return canvas_; }

private:
    // Loads a scratch icon or button face, draws it at (x, y) and releases it.
    void DrawIcon(int x, int y, const char* name);
    void DrawDotGrid();
    void DrawCount(int x, int value, QRgb colour);
    // How many columns of hand card i show (-1: all of them) when the cards from cardX are drawn
    // left to right, leaving out card skip.
    static int VisibleColumns(const int* cardX, int count, int i, int skip);
    // A card of a hand, whole (columns -1) or its left columns only.
    void DrawHandCard(int x, int y, const QImage& card, int columns);
    // The buffer beyond the table's own area, which nothing paints: black, as at size 1.
    void BlackenBeyondTable();
    // Where the state still lists the card in the air besides its flight (kNone, slot 0: nowhere).
    struct FlightPlaces {
        int humanIndex = kNone;
        int computerIndex = kNone;
        int slot = 0;
    };
    FlightPlaces PlacesOfCardInAir() const;
    void DrawTableCardsBut(int skip);
    // The names of the pictures the table shows now, to draw them all at once at a new scale.
    std::vector<QString> PicturesShown(bool flightInAir, CardCode trump) const;

    // What the computer's zone was last painted to show; with nothing drawn over it since (see
    // Canvas::Written), laying it out again the same way need not paint it again.
    struct ComputerZonePicture {
        int count = -1;
        int faceUp = kNone;
        CardCode faceUpCard = kNoCard;
        int skip = kNone;
        int frameRight = 0;  // follows from count
        bool operator==(const ComputerZonePicture&) const = default;
    };
    static PixelBox ComputerZone();
    static PixelBox ComputerFrameBox(int frameRight);
    // The cloth over the part of zone in stale, leaving out hole.
    void ClothIn(const PixelBox& zone, const PixelBox& stale, const PixelBox& hole);
    ComputerZonePicture computerZone_;
    // The cards the trump and mark pictures were built from, to build them again at a new scale.
    CardCode trumpCard_ = kNoCard;
    CardCode markCard_ = kNoCard;

    GameState& s_;
    const Settings& cfg_;
    Pictures& pictures_;
    Timer& blinkTimer_;
    Timer& bannerTimer_;
    RefreshSink sink_;
    Canvas canvas_;
};

}  // namespace durak

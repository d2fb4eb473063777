// SPDX-License-Identifier: GPL-3.0-or-later
// The engine's seam to the table picture: the zone routines, the action button and hints,
// and the picture operations of a card flight. view/ implements it on Qt; tests use a null view.
// Routines draw into the back buffer only; FRefresh copies the buffer to the window.
#pragma once

#include "game/cards.h"

namespace durak {

class TableView {
public:
    virtual ~TableView() = default;

    // Zones of the table (layout routines also compute the layout fields of GameState).
    virtual void ClearTable() = 0;
    // The computer's zone: layout, cloth, frame and the cards as DrawComputerCards(faceUp, skip) draws them.
    virtual void LayoutComputerHand(int faceUp = kNone, int skip = kNone) = 0;
    // faceUp: hand index drawn face up (kNone = none); skip: hand index left out (kNone = none).
    virtual void DrawComputerCards(int faceUp = kNone, int skip = kNone) = 0;
    // The human's zone: layout, cloth, frame and the cards as DrawHumanCards(skip) draws them
    // (skip: a card already counted in the hand but still in the air).
    virtual void LayoutHumanHand(int skip = kNone) = 0;
    virtual void DrawHumanHandFrame() = 0;
    // skip: hand index left out, so that its place stays empty (kNone = draw all).
    virtual void DrawHumanCards(int skip = kNone) = 0;
    virtual void RedrawHumanHand() = 0;
    virtual void DrawHumanCardsRaised() = 0;
    // A thin outline around the shown part of the card at SelectedIndex, which stays down: a card
    // chosen by keys that may not be played. No refresh.
    virtual void OutlineSelectedCard() = 0;
    virtual void ClearTableZone() = 0;
    virtual void DrawTableCards() = 0;
    virtual void DrawStock() = 0;
    virtual void DrawStatusPanel() = 0;
    // Filled green rectangle (x1, y1)-(x2, y2), x2 and y2 exclusive.
    virtual void FillGreen(int x1, int y1, int x2, int y2) = 0;
    // "Вы ходите первым." drawn on the table when the quick start is on.
    virtual void DrawTableMessage(const char* text) = 0;

    // Action button and move hints.
    virtual void DrawActionButton(int look) = 0;  // 1 normal, 2 hovered, 3 pressed
    virtual void ShowActionButton() = 0;
    virtual void EraseActionButton() = 0;
    virtual void ShowHintTarget(int kind, bool show) = 0;
    virtual void StopBlinking() = 0;  // the blink timer off

    // Pictures of a card flight.
    virtual void BuildTrumpImage(CardCode card) = 0;
    virtual void SaveFlightBackground() = 0;     // 81 x 106 at (FlightX, FlightY)
    virtual void RestoreFlightBackground() = 0;  // at (FlightX, FlightY)
    virtual void DrawShadow() = 0;               // dotted shadow offset 10, 10 from (FlightX, FlightY)
    virtual void DrawCard(int x, int y, CardCode card) = 0;  // card 0 draws the back

    // The target mark of a choice: the card's silhouette (pure white and pure yellow become silver,
    // every other pixel black), built once per choice and drawn at each target.
    virtual void BuildMarkImage(CardCode card) = 0;
    virtual void DrawMark(int x, int y) = 0;

    virtual void FRefresh() = 0;
};

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// The card encoding: one byte per card, 1..36, 0 = no card (or the card back as a picture).
#pragma once

#include <cstdint>

namespace durak {

using CardCode = std::uint8_t;

constexpr CardCode kNoCard = 0;
constexpr int kCardsInDeck = 36;
constexpr int kNone = 255;  // "no index / no choice" in hands, plans and marks

// Defined for codes 1..36 only.
constexpr int Rank(CardCode c) { return (c - 1) % 9 + 6; }  // 6..14, 11 jack .. 14 ace
constexpr int Suit(CardCode c) { return (c - 1) / 9; }      // 0 spades, 1 hearts, 2 diamonds, 3 clubs

constexpr CardCode MakeCard(int suit, int rank) { return static_cast<CardCode>(suit * 9 + rank - 6 + 1); }

constexpr bool IsCard(int c) { return c >= 1 && c <= kCardsInDeck; }

// A set of cards as bits, bit c for card c.
constexpr std::uint64_t CardBit(int c) { return std::uint64_t{1} << c; }

}  // namespace durak

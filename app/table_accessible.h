// SPDX-License-Identifier: GPL-3.0-or-later
// The table for screen readers: an accessible interface whose name is the latest news of the game
// and whose description is the whole table in words. Its children are what a screen reader speaks:
// an announcer (a notification shown for each piece of news), the cards of the hand and the places
// of a target choice, the one the keys select holding the focus.
#pragma once

namespace durak {

// Child indices of the table's interface: the announcers first, then the cards, then the places.
// Announcements take the announcers in turn: a screen reader reads a notification's text when it
// gets to its event, and drops an event for an object that has a newer one waiting, so each of a
// quick run of announcements needs an object of its own.
inline constexpr int kAnnouncers = 8;

// Installs the interface factory for the table widget, once per program.
void InstallTableAccessibility();

}  // namespace durak

// SPDX-License-Identifier: GPL-3.0-or-later
// Every sentence the program shows passes through Tr. The texts in the code are the Russian ones;
// when the interface runs in another language, a translator installed by the application replaces
// each text whole (Qt's catalogues, made from translations/*.ts). With none installed, the texts
// come back exactly as written, so the Russian interface is the code's own words.
#pragma once

#include <initializer_list>
#include <string>

namespace durak {

// Looks a text up in the catalogue of the chosen language: context and source as written in the
// code, n the count for texts with plural forms (-1 for none). Returns the translation, or the
// source when the catalogue has none.
using Translator = std::string (*)(const char* context, const char* source, int n);

// Installs the translator (nullptr: the Russian interface, no look-up at all).
void SetTranslator(Translator translator);
bool Translating();

// The text in the chosen language.
std::string Tr(const char* context, const char* source);

// A text with a count. source gives the three Russian forms for 1, 2–4 and 5 (21 карта, 22 карты,
// 25 карт) separated by '|', each with %n for the number: "%n карта|%n карты|%n карт". Without a
// translator the Russian rule picks the form; with one, the catalogue's own plural forms apply.
std::string TrN(const char* context, const char* source, int n);

// Qt's notation, so a translator sees one kind of place-holder everywhere: %1, %2 … replaced by the
// arguments in order (%1 to %9).
std::string Arg(const std::string& pattern, std::initializer_list<std::string> args);

// Marks a text kept in a table or a constant for the catalogue (lupdate reads it with
// -tr-function-alias QT_TRANSLATE_NOOP+=DURAK_TR_NOOP); the text is looked up later with Tr and
// the same context.
#define DURAK_TR_NOOP(context, text) text

// Marks a counted text where TrN takes it, so that lupdate (with -tr-function-alias
// QT_TRANSLATE_N_NOOP+=DURAK_TR_N_NOOP) files it with plural forms:
//   TrN(DURAK_TR_N_NOOP("TableWords", "%n карта|%n карты|%n карт"), n)
#define DURAK_TR_N_NOOP(context, text) context, text

}  // namespace durak

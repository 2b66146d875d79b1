#pragma once

#include <QString>

#include <array>
#include <span>

// The texts of the keys the program added to those of the maker's language database.
// A catalogue brings its own Lingue.mdb, often older than the program and without
// their rows: the lookups of language.h then read these, so that no message shows
// empty or as its key. Every key the program reads beyond the maker's own has one
// here, with its Italian and English text (French and German where written).

enum class TabellaTesti { Didascalia, Messaggio, Frase };   // Testi_Brevi, Messaggi, Frasi

struct TestoProgramma {
    TabellaTesti tabella;
    const char* chiave;
    std::array<const char*, 4> testi;      // Italian, English, French, German; nullptr: not written
    std::array<const char*, 4> aiuti = {}; // the tool tips, in the same order
};

std::span<const TestoProgramma> TestiDelProgramma();

// The built-in text (or, with `aiuto`, tool tip) of `chiave` of `tabella` in the current
// language; the English one where that language has none; "" for a key of the maker's
// (or no key at all).
QString TestoDelProgramma(TabellaTesti tabella, const QString& chiave, bool aiuto);

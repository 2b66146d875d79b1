#pragma once

#include "foundation/environment.h"

#include <ostream>

// The four languages the fit tests walk, as the start screen's flags choose them.
struct Lingua {
    qint32 codice;
    int bandiera;   // flag of the start screen
    const char* sigla;
};

inline void PrintTo(const Lingua& l, std::ostream* os)
{
    *os << l.sigla;
}

inline const Lingua Lingue[] = {
    {LinguaItaliano, 0, "it"}, {LinguaInglese, 1, "en"}, {LinguaFrancese, 3, "fr"}, {LinguaTedesco, 2, "de"}};

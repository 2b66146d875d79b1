#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

#include "drawings/accessory_drawings.h"
#include "foundation/environment.h"

// The captions the walk expects over an ordered part's drawing, read from the catalogue's
// own tables column by column as their layout gives them, not through the program's
// language switch: so that a caption printed in the wrong language, or from a wrong
// column, fails in every language the walk quotes in.

// The four languages of the catalogue, in the order of `DidascalieLette`.
inline constexpr std::array<qint32, 4> kLingueGiro = {LinguaItaliano, LinguaInglese, LinguaFrancese, LinguaTedesco};
// A language's code ("it", "en", "fr", "de") and place in kLingueGiro (Italian for any other).
const char* SiglaLingua(qint32 lingua);
size_t IndiceLingua(qint32 lingua);

// The caption of drawing `d` in Italian, English, French and German: an accessory's name
// (Accessori_riduttore), an option's code and help ("FL - ...", from its help table), the
// screws' and the limiter's text (the language tables' Testi_Brevi, the limiter followed
// by the ordered `limitatore`). A language whose cell is empty takes the Italian, as the
// quotation does. DBSerie, DBMotori and DBLingue must be connected.
std::array<QString, 4> DidascalieLette(DisegnoAccessorio d, const QString& limitatore);

#pragma once

#include <QString>

#include <optional>

#include "foundation/typed_number.h"

// Numbers the user types into the wizard's boxes. The shared converter reads
// anything ("12-3" as 123, "1 000" as 1); a requirement typed wrongly must not turn
// silently into another one, so the wizard accepts only blanks around digits with at
// most one decimal mark, "," or ".". No sign, no exponent.
std::optional<float> LeggiNumeroDigitato(const QString& testo);

// What the service-factor and output-speed boxes hold: a service factor up to 20 (the
// largest the ranges show), an output speed up to 4000 min^-1 (above any motor's
// speed). 0, or an empty box, gives none.
IntervalloDigitato IntervalloFattoreServizio();
IntervalloDigitato IntervalloGiriUscita();

// A box that may stay empty (read 0) but, when filled, must hold a number of its
// range: nothing after telling the user why not (`nonNumero` for a text that is no
// number, the range for a negative or too large one, under the box's name `nome`).
std::optional<float> LeggiCasellaFacoltativa(const QString& testo, IntervalloDigitato intervallo,
                                             const QString& nonNumero, const QString& nome);

// The input tab's service-factor and output-speed boxes read as above, each under its
// name and with its own message for a text that is no number.
std::optional<float> LeggiFattoreServizio(const QString& testo);
std::optional<float> LeggiGiriUscita(const QString& testo);

// Whether an output speed lies within the range the input tab shows for the typed
// service factor; false after telling the user ("n2" and the range). True when no
// range is shown.
bool GiriNelRangeMostrato(float n2);

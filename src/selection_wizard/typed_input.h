#pragma once

#include <QString>

#include <optional>

#include "foundation/typed_number.h"

// Numbers the user types into the wizard's boxes. The shared converter reads
// anything ("12-3" as 123, "1 000" as 1); a requirement typed wrongly must not turn
// silently into another one, so the wizard reads its boxes as every box of the
// program is read (LeggiNumeroScritto): blanks around, an optional sign, digits with
// at most one decimal mark, "," or ".", and not a thousand written with the language's
// thousands separator (MigliaiaAmbigue); no exponent. A number beyond single precision
// is none.
std::optional<float> LeggiNumeroDigitato(const QString& testo);

// What the service-factor and output-speed boxes hold: a service factor up to 20 (the
// largest the ranges show), an output speed up to 4000 min^-1 (above any motor's
// speed). 0, or an empty box, gives none.
IntervalloDigitato IntervalloFattoreServizio();
IntervalloDigitato IntervalloGiriUscita();

// A box that may stay empty (read 0) but, when filled, must hold a number of its
// range: what is wrong with its text ("" when the box takes it): `nonNumero` for a
// text that is no number, the range for a negative or too large one, under the box's
// name `nome`.
QString ProblemaCasellaFacoltativa(const QString& testo, IntervalloDigitato intervallo, const QString& nonNumero,
                                   const QString& nome);
// The same, read: nothing after telling the user why not.
std::optional<float> LeggiCasellaFacoltativa(const QString& testo, IntervalloDigitato intervallo,
                                             const QString& nonNumero, const QString& nome);

// The input tab's service-factor box within `intervallo` (the range its label shows,
// else IntervalloFattoreServizio), under its name and with its own message for a text
// that is no number.
QString ProblemaFattoreServizio(const QString& testo, IntervalloDigitato intervallo = IntervalloFattoreServizio());
// The output-speed box: within the range the tab shows beside it for the typed service
// factor (any number outside it, below its minimum as above its maximum, is told with
// that range and the speed as read), else within IntervalloGiriUscita.
QString ProblemaGiriUscita(const QString& testo);

// Tells `problema` (a warning) unless it is empty; true when it is.
bool NessunProblema(const QString& problema);

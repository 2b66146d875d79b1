#pragma once

#include <QString>

#include <optional>

// Numbers the user types into a box whose value goes into a designation or a
// computation. They are read strictly (blanks around, an optional sign, digits with
// at most one "," or "." as the decimal mark) and held to the range of what the box
// stands for: a text that is no such number is refused and told, never read as
// another number, clamped or cut.

// Strict reading: nothing for anything that is not a finite number so written, nor
// for a number the user may have meant otherwise (MigliaiaAmbigue).
std::optional<double> LeggiNumeroScritto(const QString& testo);
// The same for a number the program wrote itself (a range it shows, a caption): its
// mark is a decimal mark whatever the language, as the program writes no thousands.
std::optional<double> LeggiNumeroMostrato(const QString& testo);

// A number written as a thousand with the thousands separator of the user's number
// format, the mark that is not the one figures are shown with (SeparatoreDecimale, the
// system's, in every language: "1,000" where figures show "884.4", "12.500" where they
// show "884,4"): a thousand to whoever writes so, a decimal to whoever writes the other
// way. It is refused, never guessed. Any other mark is read as the decimal mark
// ("0,500", "1,5", "12,3456" alike).
bool MigliaiaAmbigue(const QString& testo);
// Why such a number is refused and how to write it, in the user's language:
// "\"1,000\" can be read two ways: type 1000 ... or 1.000 ...".
QString MessaggioMigliaia(const QString& testo);

// What a box holds: a number from `minimo` to `massimo` (both allowed), whole
// numbers only when `interi` (a voltage).
struct IntervalloDigitato {
    double minimo = 0;
    double massimo = 0;
    bool interi = false;
};

enum class EsitoDigitato { Valido, Vuoto, NonNumero, Negativo, FuoriIntervallo, Ambiguo };

struct NumeroDigitato {
    EsitoDigitato esito = EsitoDigitato::Vuoto;
    double valore = 0;   // the number read (also when out of range), else 0
    bool Valido() const { return esito == EsitoDigitato::Valido; }
};

// A typed text against its range. A number below 0 is Negativo when the range has no
// negative numbers; a number with decimals where only whole ones go is NonNumero; one
// with thousands separators (MigliaiaAmbigue) Ambiguo.
NumeroDigitato VerificaNumeroDigitato(const QString& testo, IntervalloDigitato intervallo);

// "0,5" ... "10" with the system's decimal mark, as the messages name the range.
QString TestoMinimo(IntervalloDigitato intervallo);
QString TestoMassimo(IntervalloDigitato intervallo);

// The warning for a number refused as negative or out of range, naming the range, in
// the user's language ("" for the other outcomes: each box says "not a number" and
// "empty" its own way, and an ambiguous number is told by MessaggioMigliaia).
QString MessaggioIntervallo(EsitoDigitato esito, IntervalloDigitato intervallo);

// A caption or help text with the range its box takes ("Raggio del circolo d'attrito
// (0.3 - 0.8)") shows that range with the system's decimal mark, as the box's messages
// name it; the rest of the text stays as written.
QString IntervalliConSeparatore(const QString& testo);

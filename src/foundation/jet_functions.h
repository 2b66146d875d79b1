#pragma once

#include <QString>
#include <QVariant>

#include <optional>

struct sqlite3;

// The catalogue engine's functions that the statements call, for SQLite: each
// connection registers them (RegistraFunzioniJet). Format is also useful to program
// code that shows numbers with the catalogue's masks.

// Jet's LIKE: * any run, ? one character, # one digit, [abc] [a-z] [!abc] a character
// list; letters compare case-insensitively.
bool LikeJet(QStringView testo, QStringView modello);

// Visual Basic's Format of a number with a user-defined mask ("####0.0", "#0.##",
// "  #######0.0##", "#,##0", "0%", sections "pos;neg;zero"), with "." as the decimal
// mark. Rounding is half away from zero on the value's 15 significant digits, as Visual
// Basic rounds (Format(1.005, "0.00") is "1.01"). "#" shows a digit only when needed,
// "0" always; any other character (blanks included) is written as it stands; a mask
// with a "." always shows the mark (Format(2, "#.##") is "2."); a negative value that
// rounds to zero shows no sign (Visual Basic wrote "-0.0"). Null gives Null; a text
// that is no number comes back unchanged; an empty mask gives the general format.
QVariant FormatJet(const QVariant& valore, const QString& maschera);

// Jet's cCur: the value as currency, rounded half to even at the fourth decimal. Texts
// are read exactly (leading and trailing blanks allowed, "." as the mark). Null and ""
// give Null; other texts that are no number fail with 13 (type mismatch), values out
// of the currency range with 6 (overflow).
struct EsitoValuta {
    std::optional<double> valore; // empty: Null
    int errore = 0;
};
EsitoValuta CCurJet(const QVariant& valore);

// A number as Visual Basic writes it in general format: up to 15 significant digits,
// "." as the mark, "1E-05" style exponents.
QString TestoGeneraleJet(double valore);

// Registers the Jet functions the statements call: Format, cCur, like (Jet's LIKE),
// JetConcat, IIf, Nz, Val, Int, CInt, CLng, CDbl, CStr, Left, Right, Mid, Len, UCase,
// LCase. Returns an SQLite result code.
int RegistraFunzioniJet(sqlite3* db);

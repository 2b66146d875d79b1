#pragma once

#include <QString>

#include <vector>

// The drawing variables of the dimension drawing being composed: for each placeholder
// text of the template, the column its value comes from, the row tag that may give
// it, and the value found ("?" until one is stored).
struct RecVariabileWmf {
    QString NomeCampo;    // dimension column; "**" computed; "$" and "#TAPPO#" special
    QString Segnaposto;   // the template's text that the value replaces
    QString Riga;         // row tag: "" (series S, KZ), "FULL", "F1", "F2"
    QString Valore;

    bool operator==(const RecVariabileWmf&) const = default;
};

// The loaded variables from entry 0, then the flange-form entry "$", then the end
// entry "#TAPPO#"; every scan stops at the end entry. Unlike the fixed table of 101
// entries it replaces, it takes as many variables as a source table has.
extern std::vector<RecVariabileWmf> TabellaVariabiliWmf;

inline QString FineTabellaVariabili() { return QStringLiteral("#TAPPO#"); }

// The first entry whose Segnaposto equals `testo` exactly (letter case counts),
// scanning from entry 0; -1 when the end entry (or the end of the table) comes first.
int IndiceVariabileWmf(const QString& testo);

// The value of the flange-form entry: the form's first character, a blank and the
// rest ("B5" -> "B 5", "B14" -> "B 14"); a single blank when no form is configured.
QString ValoreFormaFlangia(const QString& formaFlangia);

// Ends a freshly loaded table: appends the flange-form entry (Riga "FULL") and the
// end entry.
void ChiudiTabellaVariabiliWmf(const QString& formaFlangia);

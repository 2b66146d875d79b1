#pragma once

#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtGlobal>

#include "foundation/recordset.h"

// Text and number helpers shared by every window. They keep no state; the only
// datum they read is SeparatoreDecimale (environment.h).
//
// Booleans are C++ bool here (the catalogue's True is true). None of these throws.

// A typed text or a table value as a number, whatever its decimal mark: "," and "."
// are both read as the mark, the first one counts and later ones are skipped;
// characters before the first digit are skipped; a character after a digit ends the
// number; "E" (capital only) begins an exponent. "" or a single NUL give 0. A failure
// ("-" alone, "E5", a Null value, an overflow) shows "Errore durante la conversione
// dei numeri ..." and gives 0. Null is any QVariant that isNull(), as a record set
// gives it (read a column with Recordset::Text to take Null as "").
// The result does not depend on SeparatoreDecimale: the mark is read internally.
float ConvertiNumero(const QVariant& valore);
// The same in double precision, for what is summed or multiplied before it is shown:
// "310,8" and "44,7" add up to 355,5, where single precision gives 355,49998.
double ConvertiNumeroDoppio(const QVariant& valore);

// A typed number as the plain text that a query condition needs, with "." as the
// decimal mark ("12,5" -> "12.5"). Stricter than ConvertiNumero: a blank, a "-"
// that is not first, or any other character ends the number; "E" begins an exponent
// (no negative exponent: "2E-3" -> "2"). "" when no digit comes before the end, and
// also when an exponent cannot be applied ("E5", an overflow): never an exception.
QString NormalizzaNumero(const QString& testo);

// A number in the system's general format: up to 7 (single) or 15 (double)
// significant digits, an exponent "E+nn" for very large or small values, and
// SeparatoreDecimale as the decimal mark. Numbers stored as text are written so and
// read back with ConvertiNumero.
QString TestoNumero(float valore);
QString TestoNumero(double valore);
// A text with numbers in it ("C 63 2 UH45FB 3.5", "1.1 / 0.75") with each mark that
// stands between two digits written as SeparatoreDecimale; "230/400" stays as it is.
QString ConSeparatoreDecimale(const QString& testo);

// A number the program computed, as the plain text a query condition needs: its 7
// significant digits (as TestoNumero shows a single) written out with "." and no
// exponent, so that 3E-06 reads 0.000003 and never 3. An infinite value is written as
// the largest single of its sign; a value that is no number as NULL, which matches no
// row.
QString NumeroSql(float valore);

// Field `campo` (1 = first) of a text whose fields are joined by "/", after the text
// has lost its leading and trailing blanks. "" past the last field or for a number
// of 0 or less. Fields are not trimmed one by one.
QString SottoStringaBarra(const QString& testo, qint16 campo);
// The same with "|", except that a field past the end (or a number of 0 or less)
// gives "|", which the list reader takes as the end mark of a packed cell; an empty
// last field gives "".
QString SottoStringaPipe(const QString& testo, qint16 campo);
// The same with a separator given by the caller ("" past the end). With a separator
// of several characters only its first character is dropped with the field.
QString SottoStringa(const QString& testo, qint16 campo, const QString& separatore);

// True when the value lies outside reference +- percentage % (a bound is inside).
bool FuoriTolleranza(float valore, float percentuale, float riferimento);
// The same with separate percentages above and below the reference.
bool FuoriTolleranzaAsimmetrica(float valore, float percentualeSopra, float percentualeSotto,
                                float riferimento);

// The list positioning rules on plain entry texts; -1 when no entry matches.
// Text: the first entry equal to the text (case-sensitive).
int IndiceComboTesto(const QStringList& voci, const QString& testo);
// Value: the first entry whose value (ConvertiNumero) minus the target is less than
// 0.2. The difference is signed, so on a list ordered from the largest value down
// this is the first entry not larger than target + 0.2; on an ascending list it is
// always the first entry. Callers keep their lists descending.
int IndiceComboValore(const QStringList& voci, float valore);
// The combo-box forms PosizionaComboTesto / PosizionaComboValore are in
// foundation/ui/posiziona_combo.h.

// True when the record set has a field named exactly so (case-sensitive), and
// always for the name "**". A null record set has no fields.
bool EsisteCampo(const RecordsetPtr& recordset, const QString& nome);

// Designation parts of a motor text made of a type and its poles ("HT71B4/8"):
// the poles ("4/8": the character before the first "/" and all after it; without
// "/" the last character) and the type (all before those). "" for texts too short
// to have both.
QString PolaritaDestra(const QString& motore);
QString PolaritaSinistra(const QString& motore);
// Motor frame: a type beginning with "M" gives its first two characters
// ("M1..." -> "M1"), any other "HT" and the number after its first two characters
// ("HT71B4" -> "HT71"). "" for a text shorter than two characters.
QString GrandezzaMotore(const QString& tipoMotore);
// Gear-unit size: "KZ 49UH" -> "49" (the number after the first blank), "C412UH" ->
// "41" (the number after the first letter, less its last digit, the stages).
QString GrandezzaRiduttore(const QString& designazione);
// The unit of speeds, min⁻¹, as an engineer writes it (the catalogue's own texts carry a
// damaged superscript in its place).
QString UnitaGiri();
// Splits "10 / 20" into "10" and "20" (each trimmed); without "/" both are "0".
void DividiCoppia(const QString& coppia, QString& sinistra, QString& destra);

// Fits a picture of the given own size into the box larghezza x altezza keeping its
// proportions, then multiplies both by the zoom factor; writes the new size back.
// A picture of width 0 leaves the box as it was.
void AdattaImmagine(const QSizeF& immagine, float& larghezza, float& altezza, float zoom);

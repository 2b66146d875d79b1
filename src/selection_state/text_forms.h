#pragma once

#include <QString>
#include <QVariant>
#include <QtGlobal>

// The text forms of the selection state: kinds of a saved selection, booleans and
// numbers as the saved rows and the designations write them, and the rounding of
// catalogue values to whole numbers.

inline const QString TipoSelezioneNormale = QStringLiteral("Normale");
inline const QString TipoSelezioneApplicazione = QStringLiteral("Applicazione");
inline const QString TipoSelezioneVeloce = QStringLiteral("Veloce");

// A flag as a saved text: always "True" or "False", whatever the system language.
QString TestoBooleano(qint16 flag);
// A saved boolean text back to a flag. False is any text that contains "Fal"
// ("Falso", "False", "Falsch"), "Faux" or "0" (texts written in other languages by
// earlier versions); any other text is true.
qint16 LeggiBooleano(const QString& testo);

// A number with one to three decimals and at least one integer digit ("##0.0##"),
// with the system's decimal separator.
QString FormatoPotenza(float valore);
// A number with exactly one decimal ("###.0"), with the system's decimal separator.
QString FormatoUnDecimale(float valore);
// A number rounded to a whole number ("####", halves away from zero); "0" rather
// than nothing below one half.
QString FormatoIntero(double valore);

// A Single as a saved number text: the system's general format (seven significant
// digits, its decimal separator), with the one or two digits more that some values
// need to read back as the very same Single.
QString TestoNumeroSalvato(float valore);

// A result value as the saved lists hold it: numbers as number texts, texts as they are.
QString TestoRisultato(float valore);
QString TestoRisultato(const QString& valore);

// A number text read back as an Integer / Long, rounded half to even and kept in
// range (a damaged text reads 0 after ConvertiNumero's message).
qint16 Intero(const QString& testo);
qint32 InteroLungo(const QString& testo);
// A value rounded half to even to a Long.
qint32 ArrotondaLong(double valore);

// A catalogue value as text: numbers in the system's number format, texts as they
// are, Null as "".
QString TestoValore(const QVariant& valore);
// A catalogue value as a whole-number price; false when it is Null or no number.
bool LeggiPrezzo(const QVariant& valore, qint32& prezzo);

// "/" inside one entry of a "/"-joined list, protected so it cannot split the entry
// ("%" becomes "%25", "/" becomes "%2F"), and back.
QString ProteggiBarre(const QString& testo);
QString RipristinaBarre(const QString& testo);

// True when `adattatore` is a whole entry of the "/"-joined adapter list, its mark
// ("*" or "#") ignored: "80" is not in "180/200".
bool AdattatoreInElenco(const QString& elenco, const QString& adattatore);

/*
 * Turns typed text into a number in two stages: a strict reading of its form, then a check against
 * the range of its box. Text that could be a grouped thousand is stopped before conversion, and
 * the caller gets an outcome from which the message functions build the warning. The decimal mark
 * in use decides which mark is doubtful, so the same text can be accepted under one setting and
 * refused under another.
 */
#include "foundation/typed_number.h"

#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

// The mark the program does not show figures with: numbers are read as they are shown
// (SeparatoreDecimale, the system's), whatever the program's language.
QChar SeparatoreMigliaia()
{
    return SeparatoreDecimale == QLatin1String(",") ? u'.' : u',';
}

} // namespace

bool MigliaiaAmbigue(const QString& testo)
{
    // One to three digits, not a lone 0 ("0,500" is a decimal to anyone), the mark,
    // then exactly three digits.
    static const QRegularExpression gruppi(QStringLiteral("^[-+]?[1-9]\\d{0,2}([.,])\\d{3}$"));
    // With a decimal point in use, "1,000" is ambiguous but "1.000" reads as 1; "1234,500" is not
    // ambiguous, having four digits before the mark.
    const QRegularExpressionMatch m = gruppi.match(testo.trimmed());
    return m.hasMatch() && m.captured(1) == SeparatoreMigliaia();
}

QString MessaggioMigliaia(const QString& testo)
{
    const QString t = testo.trimmed();
    const QChar migliaia = SeparatoreMigliaia();
    // For "1,000" the message gets the text as typed, then "1000" with the mark removed, then
    // "1.000" with it swapped.
    const QChar decimale = migliaia == u',' ? u'.' : u',';
    QString intero = t;
    intero.remove(migliaia);
    QString decimali = t;
    decimali.replace(migliaia, decimale);
    return MessaggioProgramma("VALORE MES MIGLIAIA")
        .arg(t, intero, decimali);
}

std::optional<double> LeggiNumeroScritto(const QString& testo)
{
    if (MigliaiaAmbigue(testo))
        return std::nullopt;
    return LeggiNumeroMostrato(testo);
}

std::optional<double> LeggiNumeroMostrato(const QString& testo)
{
    // The form is checked before converting, so "1e3" and "1.234,5" are refused, while ",5" and
    // "5." pass this check.
    static const QRegularExpression forma(QStringLiteral("^[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    QString t = testo.trimmed();
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    // The C locale takes only the point as its decimal mark.
    t.replace(u',', u'.');
    bool ok = false;
    const double valore = QLocale::c().toDouble(t, &ok);
    // A long enough row of digits passes the form check yet overflows a double, so it is refused
    // here.
    if (!ok || !std::isfinite(valore))
        return std::nullopt;
    return valore;
}

NumeroDigitato VerificaNumeroDigitato(const QString& testo, IntervalloDigitato intervallo)
{
    NumeroDigitato n;
    if (testo.trimmed().isEmpty())
        return n;
    // Tested before the reading, which returns nothing for such text too and would make it look
    // like NonNumero.
    if (MigliaiaAmbigue(testo)) {
        n.esito = EsitoDigitato::Ambiguo;
        return n;
    }
    const std::optional<double> v = LeggiNumeroScritto(testo);
    // With `interi` set, "230,5" is NonNumero and `valore` stays 0, while "230,0" passes as a
    // whole number.
    if (!v || (intervallo.interi && *v != std::trunc(*v))) {
        n.esito = EsitoDigitato::NonNumero;
        return n;
    }
    n.valore = *v;
    // With a range of 0.5 to 10, -3 is Negativo and 12 is FuoriIntervallo; with a minimum of -10,
    // -20 is FuoriIntervallo.
    if (*v < 0 && intervallo.minimo >= 0)
        n.esito = EsitoDigitato::Negativo;
    else if (*v < intervallo.minimo || *v > intervallo.massimo)
        n.esito = EsitoDigitato::FuoriIntervallo;
    else
        n.esito = EsitoDigitato::Valido;
    return n;
}

QString TestoMinimo(IntervalloDigitato intervallo)
{
    return TestoNumero(intervallo.minimo);
}

QString TestoMassimo(IntervalloDigitato intervallo)
{
    return TestoNumero(intervallo.massimo);
}

QString MessaggioIntervallo(EsitoDigitato esito, IntervalloDigitato intervallo)
{
    QString testo;
    if (esito == EsitoDigitato::Negativo)
        testo = MessaggioProgramma("VALORE MES NEGATIVO");
    else if (esito == EsitoDigitato::FuoriIntervallo)
        testo = MessaggioProgramma("VALORE MES INTERVALLO");
    else
        return {};
    return testo.arg(TestoMinimo(intervallo), TestoMassimo(intervallo));
}

QString IntervalliConSeparatore(const QString& testo)
{
    // Only two unsigned numbers joined by a hyphen inside brackets match, so "(0.3 - 0.8)" can
    // become "(0,3 - 0,8)" while a lone "(0.3)" keeps its point.
    static const QRegularExpression intervallo(
        QStringLiteral(R"([\(\[]\s*\d+(?:[.,]\d+)?\s*-\s*\d+(?:[.,]\d+)?\s*[\)\]])"));
    static const QRegularExpression segno(QStringLiteral("[.,]"));
    QString risultato = testo;
    for (QRegularExpressionMatchIterator i = intervallo.globalMatch(testo); i.hasNext();) {
        const QRegularExpressionMatch m = i.next();
        // The mark is one character, so the places found stay where they are.
        risultato.replace(m.capturedStart(), m.capturedLength(), m.captured().replace(segno, SeparatoreDecimale));
    }
    return risultato;
}

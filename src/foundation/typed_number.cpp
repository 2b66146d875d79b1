#include "foundation/typed_number.h"

#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"

#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

QString Messaggio(const char* chiave, const char* italiano)
{
    const QString t = LeggiMessaggio(QString::fromLatin1(chiave), false);
    return t.isEmpty() ? QString::fromUtf8(italiano) : t;
}

QChar SeparatoreMigliaia()
{
    return LinguaEffettiva(LinguaCorrente) == LinguaInglese ? u',' : u'.';
}

} // namespace

bool MigliaiaAmbigue(const QString& testo)
{
    // One to three digits, not a lone 0 ("0,500" is a decimal to anyone), the mark,
    // then exactly three digits.
    static const QRegularExpression gruppi(QStringLiteral("^[-+]?[1-9]\\d{0,2}([.,])\\d{3}$"));
    const QRegularExpressionMatch m = gruppi.match(testo.trimmed());
    return m.hasMatch() && m.captured(1) == SeparatoreMigliaia();
}

QString MessaggioMigliaia(const QString& testo)
{
    const QString t = testo.trimmed();
    const QChar migliaia = SeparatoreMigliaia();
    const QChar decimale = migliaia == u',' ? u'.' : u',';
    QString intero = t;
    intero.remove(migliaia);
    QString decimali = t;
    decimali.replace(migliaia, decimale);
    return Messaggio("VALORE MES MIGLIAIA",
                     "\"%1\" si può leggere in due modi: scrivere %2, senza separatore delle migliaia, "
                     "oppure %3 per il numero decimale")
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
    static const QRegularExpression forma(QStringLiteral("^[-+]?(\\d+([.,]\\d*)?|[.,]\\d+)$"));
    QString t = testo.trimmed();
    if (!forma.match(t).hasMatch())
        return std::nullopt;
    t.replace(u',', u'.');
    bool ok = false;
    const double valore = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(valore))
        return std::nullopt;
    return valore;
}

NumeroDigitato VerificaNumeroDigitato(const QString& testo, IntervalloDigitato intervallo)
{
    NumeroDigitato n;
    if (testo.trimmed().isEmpty())
        return n;
    if (MigliaiaAmbigue(testo)) {
        n.esito = EsitoDigitato::Ambiguo;
        return n;
    }
    const std::optional<double> v = LeggiNumeroScritto(testo);
    if (!v || (intervallo.interi && *v != std::trunc(*v))) {
        n.esito = EsitoDigitato::NonNumero;
        return n;
    }
    n.valore = *v;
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
        testo = Messaggio("VALORE MES NEGATIVO", "ATTENZIONE!!! Il valore scritto è negativo: scrivere un valore da %1 a %2");
    else if (esito == EsitoDigitato::FuoriIntervallo)
        testo = Messaggio("VALORE MES INTERVALLO", "ATTENZIONE!!! Il valore scritto è fuori dall'intervallo ammesso, da %1 a %2");
    else
        return {};
    return testo.arg(TestoMinimo(intervallo), TestoMassimo(intervallo));
}

QString IntervalliConSeparatore(const QString& testo)
{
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

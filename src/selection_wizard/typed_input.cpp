#include "selection_wizard/typed_input.h"

#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/ui_services.h"

std::optional<float> LeggiNumeroDigitato(const QString& testo)
{
    const QString t = testo.trimmed();
    QString numero;
    bool cifre = false;
    bool segno = false;
    for (const QChar c : t) {
        if (c.isDigit() && c.unicode() < 128) {
            numero += c;
            cifre = true;
        } else if ((c == u',' || c == u'.') && !segno) {
            numero += u'.';
            segno = true;
        } else {
            return std::nullopt;
        }
    }
    if (!cifre)
        return std::nullopt;
    bool ok = false;
    const float valore = numero.toFloat(&ok);
    if (!ok)
        return std::nullopt;
    return valore;
}

IntervalloDigitato IntervalloFattoreServizio()
{
    return {0, 20};
}

IntervalloDigitato IntervalloGiriUscita()
{
    return {0, 4000};
}

std::optional<float> LeggiCasellaFacoltativa(const QString& testo, IntervalloDigitato intervallo,
                                             const QString& nonNumero, const QString& nome)
{
    const NumeroDigitato n = VerificaNumeroDigitato(testo, intervallo);
    if (n.esito == EsitoDigitato::Vuoto || n.Valido())
        return static_cast<float>(n.valore);
    const QString messaggio = n.esito == EsitoDigitato::NonNumero
                                  ? nonNumero
                                  : nome + QLatin1Char('\n') + MessaggioIntervallo(n.esito, intervallo);
    MsgBox(messaggio, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    return std::nullopt;
}

std::optional<float> LeggiFattoreServizio(const QString& testo)
{
    return LeggiCasellaFacoltativa(testo, IntervalloFattoreServizio(),
                                   MessaggioProgramma("FORM1 AVV 11",
                                                      "ATTENZIONE!!! Il fattore di servizio scritto non è un numero",
                                                      "WARNING!!! The service factor typed is not a number"),
                                   QStringLiteral("fs"));
}

std::optional<float> LeggiGiriUscita(const QString& testo)
{
    return LeggiCasellaFacoltativa(testo, IntervalloGiriUscita(),
                                   MessaggioProgramma("FORM1 AVV N2 NUMERO",
                                                      "ATTENZIONE!!! La velocità di uscita n2 scritta non è un numero",
                                                      "WARNING!!! The output speed n2 typed is not a number"),
                                   QStringLiteral("n2"));
}

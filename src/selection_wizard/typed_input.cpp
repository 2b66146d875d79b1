/*
 * Checks the text of the wizard's number boxes and words what is wrong with it. The Problema
 * functions only build a message, empty when the text is accepted, and NessunProblema is the step
 * that shows it. ProblemaGiriUscita also depends on shared values, the typed service factor and
 * the output-speed range, so these must be up to date before it is called.
 */
#include "selection_wizard/typed_input.h"

#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "selection_wizard/wizard_globals.h"

#include <cmath>
#include <limits>

std::optional<float> LeggiNumeroDigitato(const QString& testo)
{
    const std::optional<double> v = LeggiNumeroScritto(testo);
    // Tested while still a double, because converting a value beyond the float range is undefined.
    if (!v || std::fabs(*v) > static_cast<double>(std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*v);
}

IntervalloDigitato IntervalloFattoreServizio()
{
    return {0, 20};
}

IntervalloDigitato IntervalloGiriUscita()
{
    return {0, 4000};
}

QString ProblemaCasellaFacoltativa(const QString& testo, IntervalloDigitato intervallo, const QString& nonNumero,
                                   const QString& nome)
{
    // An empty box passes before any range is looked at. A text that is no number gets its message
    // alone; the other refusals put the box's name on a first line, so 25 against 0 to 20 in box
    // fs starts with "fs".
    const NumeroDigitato n = VerificaNumeroDigitato(testo, intervallo);
    if (n.esito == EsitoDigitato::Vuoto || n.Valido())
        return {};
    if (n.esito == EsitoDigitato::NonNumero)
        return nonNumero;
    return nome + QLatin1Char('\n')
           + (n.esito == EsitoDigitato::Ambiguo ? MessaggioMigliaia(testo) : MessaggioIntervallo(n.esito, intervallo));
}

std::optional<float> LeggiCasellaFacoltativa(const QString& testo, IntervalloDigitato intervallo,
                                             const QString& nonNumero, const QString& nome)
{
    // A refused text has already been shown to the user when this returns nothing, so a caller
    // need not show it again. An empty box is not a refusal.
    if (!NessunProblema(ProblemaCasellaFacoltativa(testo, intervallo, nonNumero, nome)))
        return std::nullopt;
    return static_cast<float>(VerificaNumeroDigitato(testo, intervallo).valore);
}

bool NessunProblema(const QString& problema)
{
    if (problema.isEmpty())
        return true;
    MsgBox(problema, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    return false;
}

QString ProblemaFattoreServizio(const QString& testo, IntervalloDigitato intervallo)
{
    return ProblemaCasellaFacoltativa(testo, intervallo,
                                      MessaggioProgramma("FORM1 AVV 11"),
                                      QStringLiteral("fs"));
}

QString ProblemaGiriUscita(const QString& testo)
{
    const QString nonNumero = MessaggioProgramma("FORM1 AVV N2 NUMERO");
    // The range beside the box counts only with a service factor typed and a maximum above 0;
    // otherwise the general limits apply.
    if (!(FattoreServizioDigitato > 0) || !(GiriUscitaMassimi > 0))
        return ProblemaCasellaFacoltativa(testo, IntervalloGiriUscita(), nonNumero, QStringLiteral("n2"));
    // The ends as the range shows them: a speed typed as shown is inside.
    const QString minimo = TestoNumero(GiriUscitaMinimi);
    const QString massimo = TestoNumero(GiriUscitaMassimi);
    // An end that cannot be read back from its text falls back to 0 for the minimum and to the
    // unrounded value for the maximum.
    const NumeroDigitato n = VerificaNumeroDigitato(
        testo, {LeggiNumeroMostrato(minimo).value_or(0), LeggiNumeroMostrato(massimo).value_or(GiriUscitaMassimi)});
    if (n.esito == EsitoDigitato::Vuoto || n.Valido())
        return {};
    if (n.esito == EsitoDigitato::NonNumero)
        return nonNumero;
    // Must come before the range message, which quotes n.valore as the speed the user meant.
    if (n.esito == EsitoDigitato::Ambiguo)
        return QStringLiteral("n2\n") + MessaggioMigliaia(testo);
    // Below the range as above it: the list would offer units for another speed. The
    // user sees the speed as it was read.
    return QStringLiteral("n2 = ") + TestoNumero(n.valore) + QLatin1Char('\n')
           + MessaggioProgramma("FORM1 AVV N2 RANGE")
                 .arg(minimo, massimo);
}

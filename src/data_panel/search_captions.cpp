/*
 * Builds the search captions from StatoSelezione, with fs and n2 passed through TestoNumero and
 * the power or torque joined as the text already held.
 */
#include "data_panel/search_captions.h"

#include "foundation/numbers.h"
#include "selection_state/records.h"
#include "selection_wizard/wizard_globals.h"

QString DatiPrecedenteSelezione()
{
    return QStringLiteral("P1 = ") + StatoSelezione.Potenza + QStringLiteral(" kW    fs = ")
           + TestoNumero(StatoSelezione.FattoreServizio) + QStringLiteral("    n2 = ")
           + TestoNumero(StatoSelezione.GiriUscita) + QStringLiteral(" min\u207b\u00b9");
}

std::optional<QString> DatiPrecedenteSelezionePAM_HS()
{
    if (FiltroGriglia != -1)
        return std::nullopt;
    const QString fs = TestoNumero(StatoSelezione.FattoreServizio);
    // ValoreCoppiaPotenza holds one text for both kinds of search; SelezionePerCoppia at -1 makes
    // it a torque in Nm, any other value a power in kW.
    if (StatoSelezione.SelezionePerCoppia == -1)
        return QStringLiteral("M2 = ") + StatoSelezione.ValoreCoppiaPotenza + QStringLiteral(" Nm") + QStringLiteral(" fs = ")
               + fs;
    return QStringLiteral("P1 = ") + StatoSelezione.ValoreCoppiaPotenza + QStringLiteral(" kW") + QStringLiteral("  fs = ")
           + fs;
}

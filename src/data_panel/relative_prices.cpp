/*
 * Turns totals into whole percentages of one shared reference price in RiferimentoConfronto. The
 * first committed row with a positive total sets that reference through
 * TrasformaPrezziPercentuale, so it has to run before TrasformaPrezziPercentualeSerie, which only
 * reads it. TestoPercentuale then gives the text for the percentage the row holds.
 */
#include "data_panel/relative_prices.h"

#include "foundation/navigation.h"

#include <limits>

qint32 PercentualePrezzo(qint32 totale, qint32 riferimento)
{
    if (totale <= 0 || riferimento <= 0)
        return 0;
    const qint64 prodotto = static_cast<qint64>(totale) * 100;
    qint64 quoziente = prodotto / riferimento;
    const qint64 resto = prodotto % riferimento;
    // Twice the remainder is compared with the divisor to stay in integers: 1 of 200 gives 0 rest
    // 100, a tie on an even quotient, and stays 0; 3 of 200 gives 1 rest 100 and becomes 2.
    if (2 * resto > riferimento || (2 * resto == riferimento && (quoziente & 1) != 0))
        ++quoziente;
    return static_cast<qint32>(qMin<qint64>(quoziente, std::numeric_limits<qint32>::max()));
}

void TrasformaPrezziPercentuale(int pos)
{
    RecSelezione& r = RigheSelezione[static_cast<size_t>(pos)];
    if (r.Valida != -1)
        return;
    if (RiferimentoConfronto.Prezzo != 0) {
        if (r.PrezzoTotale > 0) {
            if (r.PrezzoPercentuale == 0)
                r.PrezzoPercentuale = PercentualePrezzo(r.PrezzoTotale, RiferimentoConfronto.Prezzo);
        } else {
            r.PrezzoPercentuale = 0;
        }
    } else if (r.PrezzoTotale > 0) {
        RiferimentoConfronto.Prezzo = r.PrezzoTotale;
        r.PrezzoPercentuale = 100;
    }
}

void TrasformaPrezziPercentualeSerie(int pos)
{
    RecSelezione& r = RigheConfronto[static_cast<size_t>(pos)];
    if (r.PrezzoTotale < 1)
        r.PrezzoPercentuale = 0;
    else if (RiferimentoConfronto.Prezzo != 0)
        r.PrezzoPercentuale = PercentualePrezzo(r.PrezzoTotale, RiferimentoConfronto.Prezzo);
}

QString TestoPercentuale(const RecSelezione& riga)
{
    if (!PrezzoTotaleDisponibile(riga))
        return TestoPrezzoNonDisponibile;
    return riga.PrezzoPercentuale >= 1 ? QString::number(riga.PrezzoPercentuale) : QString();
}

/*
 * Picks the filler for the current application and gives the fillers the means to write their
 * rows. A filler works on its own CompositoreReport, writes texts, hides or shows rows, and
 * returns the collected righe. Nothing is drawn here: a label only carries a text and an
 * instruction on its visibility. The last instruction given to a label wins, so a row is hidden
 * first and then written with Mostra when it applies.
 */
#include "application_check/report_rows.h"

#include "application_check/check_common.h"
#include "application_check/report_builder.h"
#include "selection_state/application_record.h"
#include "foundation/language.h"
#include "foundation/numbers.h"

void CompositoreReport::Scrivi(Blocco b, int k, const char* chiave, const QString& unita, const QString& valore,
                               Visibilita visibilita)
{
    const QString c = QString::fromLatin1(chiave);
    ScriviFisso(b, k, LeggiMessaggio(c, false), unita, valore, visibilita);
    // Set after ScriviFisso, which clears the key; in the other order it would be lost.
    Riga(b, k).chiave = c;
}

void CompositoreReport::ScriviFisso(Blocco b, int k, const QString& didascalia, const QString& unita,
                                    const QString& valore, Visibilita visibilita)
{
    RigaReport& r = Riga(b, k);
    r.chiave.clear();
    // Each label is replaced whole, so a write with the default Invariata also cancels an earlier
    // Nascondi.
    r.didascalia = {didascalia, visibilita};
    r.unita = {unita, visibilita};
    r.valore = {valore, visibilita};
}

void CompositoreReport::Nascondi(Blocco b, int k)
{
    RigaReport& r = Riga(b, k);
    r.didascalia.visibilita = r.unita.visibilita = r.valore.visibilita = Visibilita::Nascondi;
}

void CompositoreReport::NascondiUnita(Blocco b, int k)
{
    Riga(b, k).unita.visibilita = Visibilita::Nascondi;
}

RigaReport& CompositoreReport::Riga(Blocco b, int k)
{
    // k must be 0 to 6, as operator[] checks no bounds.
    return (b == I ? righe.iniziali : righe.finali)[static_cast<size_t>(k)];
}

bool CodiceConCaricoRadiale()
{
    return ApplicazioneHa("2") || ApplicazioneHa("3") || ApplicazioneHa("5") || ApplicazioneHa("6");
}

void RigheCaricoRadiale(CompositoreReport& c, const char* chiaveIniziale, const char* chiaveFinale,
                        const QString& unitaIniziale)
{
    using B = CompositoreReport;
    // Row 5 is hidden whole, row 6 loses only its unit; the writes below replace that with Mostra.
    c.Nascondi(B::I, 5);
    c.Nascondi(B::F, 5);
    c.NascondiUnita(B::I, 6);
    c.NascondiUnita(B::F, 6);
    if (!CodiceConCaricoRadiale())
        return;
    c.Scrivi(B::I, 6, chiaveIniziale, unitaIniziale, FormatoReport(CaricoRadialeApplicazione, "####0"),
             Visibilita::Mostra);
    c.Scrivi(B::F, 6, chiaveFinale, QStringLiteral("[N]"), FormatoReport(CaricoRadialeAmmesso, "####0"),
             Visibilita::Mostra);
}

QString UnitaGiriReport()
{
    return QLatin1Char('[') + UnitaGiri() + QLatin1Char(']');
}

QString UnitaGiriTavolaReport()
{
    return UnitaGiriReport();
}

RigheReport RigheReportApplicazione()
{
    // The order matters when a code holds several types, as the first match returns. The rack
    // hoist "SP" shares the winch's filler.
    if (ApplicazioneHa("SA") || ApplicazioneHa("SP"))
        return VisualizzaApplicazioneSA();
    if (ApplicazioneHa("SV"))
        return VisualizzaApplicazioneSV();
    if (ApplicazioneHa("SR"))
        return VisualizzaApplicazioneSR();
    if (ApplicazioneHa("TR"))
        return VisualizzaApplicazioneST();
    if (ApplicazioneHa("TN"))
        return VisualizzaApplicazioneTR_N();
    if (ApplicazioneHa("TC"))
        return VisualizzaApplicazioneTR_C();
    if (ApplicazioneHa("RU"))
        return VisualizzaApplicazioneRULLI();
    if (ApplicazioneHa("TG"))
        return VisualizzaApplicazionePosizionatore_Circolare();
    // With no known type every label stays unset and Invariata, and no transportable load is
    // stored.
    return {};
}

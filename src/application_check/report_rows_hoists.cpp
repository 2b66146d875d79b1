// Report rows of the hoists (winch and rack, screw, gate) and of the travel drives.

#include "application_check/check_common.h"
#include "application_check/report_builder.h"
#include "application_check/report_rows.h"
#include "selection_state/application_record.h"
#include "foundation/numbers.h"

namespace {

using B = CompositoreReport;

// Power and revolutions pass through ConvertiNumero before they are formatted, while
// CoppiaRichiesta is formatted directly.
double Potenza()
{
    return ConvertiNumero(PotenzaRichiesta);
}

double Giri()
{
    return ConvertiNumero(GiriRichiesti);
}

// Rows 2 to 4 of block I and 2 to 4 of block F as every hoist writes them.
void RigheComuniSollevamento(B& c)
{
    // Shared by the winch and screw fillers. The gate writes the same quantities itself, because
    // its captions have no message keys.
    c.Scrivi(B::I, 2, "VIEWAPP SA 3", QStringLiteral("[kW]"), FormatoReport(Potenza(), "####0.0#"));
    c.Scrivi(B::I, 3, "VIEWAPP SA 4", QStringLiteral("[Nm]"), FormatoReport(CoppiaRichiesta, "####0.0"));
    c.Scrivi(B::I, 4, "VIEWAPP SA 5", UnitaGiriReport(), FormatoReport(Giri(), "####0.0"));
    c.Scrivi(B::F, 2, "VIEWAPP SA 10", QStringLiteral("[kW]"), FormatoReport(PotenzaSviluppata, "####0.0#"));
    c.Scrivi(B::F, 3, "VIEWAPP SA 11", QStringLiteral("[Nm]"), FormatoReport(CoppiaRiduttoreScelto, "####0.0"));
    c.Scrivi(B::F, 4, "VIEWAPP SA 12", UnitaGiriReport(), FormatoReport(GiriRiduttoreScelto, "####0.0"));
}

// Call this before writing rows 5 and 6: a later Scrivi with Mostra replaces the hiding, whereas
// calling it last would hide what was just written.
void NascondiRighe5e6(B& c)
{
    for (const int k : {5, 6}) {
        c.Nascondi(B::I, k);
        c.Nascondi(B::F, k);
    }
}

} // namespace

RigheReport VisualizzaApplicazioneSA()
{
    B c;
    const RecApplicazione& a = ApplicazioneCorrente;
    const bool due = SelezioneDuePolarita();
    // Each pulley counts as two ropes. With 2 pulleys tiri is 4, so 500 kg per rope shows as 2000
    // kg and a rope speed of 0.8 m/s as 0.2 m/s. Without pulleys tiri is 1 and both values show as
    // stored.
    const int p = a.NumeroPulegge;
    // The record holds the mass per rope and the rope speed; the report shows the hoist's own.
    const double tiri = p >= 1 ? 2.0 * p : 1.0;

    c.Scrivi(B::I, 0, "VIEWAPP SA 0", UnitaKgReport(),
             p >= 1 ? FormatoReport(a.Massa * tiri, "####0") : FormatoReport(a.Massa, "####.0"));
    const double v = a.Velocita / tiri;
    // With two pole sets both speeds share one cell, and both are divided by tiri.
    if (due)
        c.Scrivi(B::I, 1, "VIEWAPP SA 2", QStringLiteral("[m/s]"),
                 FormatoReport(v, a.VelocitaMinima / tiri, "####0.0#"));
    else
        c.Scrivi(B::I, 1, "VIEWAPP SA 1", QStringLiteral("[m/s]"), FormatoReport(v, "####0.0#"));
    // The unit's mass and speeds are shown as they stand; tiri is applied only to the values of
    // the application record.
    c.Scrivi(B::F, 0, "VIEWAPP SA 6", UnitaKgReport(), FormatoReport(MassaSollevabile, due ? "###0" : "####.0"));
    if (due)
        c.Scrivi(B::F, 1, "VIEWAPP SA 9", QStringLiteral("[m/s]"),
                 FormatoReport(VelocitaSviluppata, VelocitaSviluppata2, "##0.0#"));
    else
        c.Scrivi(B::F, 1, "VIEWAPP SA 7", QStringLiteral("[m/s]"), FormatoReport(VelocitaSviluppata, "####0.0#"));
    RigheComuniSollevamento(c);

    NascondiRighe5e6(c);
    if (CodiceConCaricoRadiale()) {
        c.Scrivi(B::I, 5, "VIEWAPP SA 13", QStringLiteral("[N]"), FormatoReport(CaricoRadialeApplicazione, "####0"),
                 Visibilita::Mostra);
        c.Scrivi(B::F, 5, "VIEWAPP SA 14", QStringLiteral("[N]"), FormatoReport(CaricoRadialeAmmesso, "####0"),
                 Visibilita::Mostra);
    }
    // Zero means there is no recalculated distance, and row 6 then stays hidden on both sides.
    // Otherwise "2" is tested before "3" for the caption, and a code with neither shows the bare
    // value without caption or unit.
    if (XmaxRicalcolato != 0) {
        const QString xmax = FormatoReport(XmaxRicalcolato, "####0");
        if (ApplicazioneHa("2"))
            c.Scrivi(B::F, 6, "VIEWAPP SA 15", QStringLiteral("[mm]"), xmax, Visibilita::Mostra);
        else if (ApplicazioneHa("3"))
            c.Scrivi(B::F, 6, "VIEWAPP SA 16", QStringLiteral("[mm]"), xmax, Visibilita::Mostra);
        else
            c.ScriviFisso(B::F, 6, {}, {}, xmax, Visibilita::Mostra);
        // The required overhang appears only beside a captioned limit, so that the two can be
        // compared in mm.
        if (ApplicazioneHa("2") || ApplicazioneHa("3"))
            c.Scrivi(B::I, 6, "VIEWAPP SA 17", QStringLiteral("[mm]"), FormatoReport(a.Sbalzo, "####0"),
                     Visibilita::Mostra);
    }
    return c.righe;
}

// Follows the winch filler, but with speeds in mm/s and no rope factor: mass and speeds are shown
// as the record holds them.
RigheReport VisualizzaApplicazioneSV()
{
    B c;
    const RecApplicazione& a = ApplicazioneCorrente;
    const bool due = SelezioneDuePolarita();
    const QString mms = QStringLiteral("[mm/s]");

    c.Scrivi(B::I, 0, "VIEWAPP SA 0", UnitaKgReport(), FormatoReport(a.Massa, "####.0"));
    if (due)
        c.Scrivi(B::I, 1, "VIEWAPP SA 2", mms, FormatoReport(a.Velocita, a.VelocitaMinima, "####0.0#"));
    else
        c.Scrivi(B::I, 1, "VIEWAPP SA 1", mms, FormatoReport(a.Velocita, "####0.0#"));
    c.Scrivi(B::F, 0, "VIEWAPP SA 6", UnitaKgReport(), FormatoReport(MassaSollevabile, due ? "####0" : "####.0"));
    if (due)
        c.Scrivi(B::F, 1, "VIEWAPP SA 9", mms, FormatoReport(VelocitaSviluppata, VelocitaSviluppata2, "####0.0#"));
    else
        c.Scrivi(B::F, 1, "VIEWAPP SA 7", mms, FormatoReport(VelocitaSviluppata, "####0.0#"));
    RigheComuniSollevamento(c);

    NascondiRighe5e6(c);
    // Only the application's radial load is shown, and only for "2". Row 5 of block F and row 6 of
    // both blocks stay hidden.
    if (ApplicazioneHa("2"))
        c.Scrivi(B::I, 5, "VIEWAPP SA 18", QStringLiteral("[N]"), FormatoReport(CaricoRadialeApplicazione, "####0"),
                 Visibilita::Mostra);
    return c.righe;
}

RigheReport VisualizzaApplicazioneSR()
{
    // The gate's captions are fixed texts, the same in every language.
    B c;
    const RecApplicazione& a = ApplicazioneCorrente;
    const QString mms = QStringLiteral("[mm/s]");
    // The texts hold accented letters, so they are read as UTF-8; a Latin-1 conversion would turn
    // the two bytes of "à" into two characters.
    const auto testo = [](const char* t) { return QString::fromUtf8(t); };
    c.ScriviFisso(B::I, 0, testo("Massa da sollevare"), UnitaKgReport(), FormatoReport(a.Massa, "####0"));
    c.ScriviFisso(B::I, 1, testo("Velocità richiesta"), mms, FormatoReport(a.Velocita, "####0.0#"));
    c.ScriviFisso(B::I, 2, testo("Potenza richiesta"), QStringLiteral("[kW]"), FormatoReport(Potenza(), "####0.0#"));
    c.ScriviFisso(B::I, 3, testo("Coppia richiesta"), QStringLiteral("[Nm]"), FormatoReport(CoppiaRichiesta, "####0.0"));
    c.ScriviFisso(B::I, 4, testo("Giri riduttore calcolati"), UnitaGiriReport(), FormatoReport(Giri(), "####0.0"));
    c.ScriviFisso(B::F, 0, testo("Massa sollevabile"), UnitaKgReport(), FormatoReport(MassaSollevabile, "####0"));
    // The developed speed is a lifting speed in mm/s, as the required one.
    c.ScriviFisso(B::F, 1, testo("Velocità sviluppata"), mms, FormatoReport(VelocitaSviluppata, "####0.0#"));
    c.ScriviFisso(B::F, 2, testo("Potenza sviluppata"), QStringLiteral("[kW]"),
                  FormatoReport(PotenzaSviluppata, "####0.0#"));
    c.ScriviFisso(B::F, 3, testo("Coppia scelta"), QStringLiteral("[Nm]"), FormatoReport(CoppiaRiduttoreScelto, "####0.0"));
    c.ScriviFisso(B::F, 4, testo("Giri riduttore selezionato"), UnitaGiriReport(),
                  FormatoReport(GiriRiduttoreScelto, "####0.0"));
    // These rows get no later write here, so the gate shows neither radial loads nor distances.
    NascondiRighe5e6(c);
    return c.righe;
}

// Turns the equivalent masses back into real ones by dividing them by the resistance coefficient
// k, and stores the loads the unit can carry. The unloaded mass takes row 1, which moves speed,
// power, torque and revolutions to rows 2 to 5, so the hoists' common rows cannot be used.
RigheReport VisualizzaApplicazioneST()
{
    B c;
    const RecApplicazione& a = ApplicazioneCorrente;
    const bool due = SelezioneDuePolarita();
    // The travel resistance coefficient with which the sizing made the equivalent masses.
    const double k = Divisore(ArrotondaSingola((a.DiametroAsse / 2.0 * 0.005 + a.RaggioAttrito) * (2.0 / a.DiametroRotolamento)
                                      + a.CoefficienteCuscinetti));
    double m = a.Massa;
    // The factor lies between 1, with no load and trolley mass, and 2, with no structure mass. For
    // 4000 kg of load, 1000 of trolley and 5000 of structure it is 15000 / 10000 = 1.5, so 115
    // becomes 172.5.
    if (a.Carroponte == -1) {
        const double caricoCarrello = static_cast<double>(a.MassaCarico) + a.MassaCarrello;
        m = ArrotondaSingola(a.Massa * (caricoCarrello * 2 + a.MassaStruttura) / (caricoCarrello + a.MassaStruttura));
    }
    // The masses without load are divided by the same k, so 23 at k = 0.0115 gives 2000 kg. The
    // bridge factor above is not applied to them.
    const double m0 = ArrotondaSingola((static_cast<double>(a.MassaVuoto) + a.MassaTamburo) / k);

    c.Scrivi(B::I, 0, "VIEWAPP ST 0", UnitaKgReport(), FormatoReport(ArrotondaSingola(m / k), "####.0"));
    c.Scrivi(B::I, 1, "VIEWAPP ST 1", UnitaKgReport(), FormatoReport(m0, "####0"));
    c.Scrivi(B::I, 2, "VIEWAPP ST 2", QStringLiteral("[m/s]"), FormatoReport(a.Velocita, "####0.0#"));
    c.Scrivi(B::I, 3, "VIEWAPP ST 3", QStringLiteral("[kW]"), FormatoReport(Potenza(), "####0.0#"));
    c.Scrivi(B::I, 4, "VIEWAPP ST 4", QStringLiteral("[Nm]"), FormatoReport(CoppiaRichiesta, "####0.0"));
    c.Scrivi(B::I, 5, "VIEWAPP ST 5", UnitaGiriReport(), FormatoReport(Giri(), "####0.0"));
    // The unit has no counterpart to the unloaded mass. Writing empty texts clears the row, while
    // leaving it unwritten would keep its old text.
    c.ScriviFisso(B::F, 1, {}, {}, {});
    c.Scrivi(B::F, 2, "VIEWAPP ST 7", QStringLiteral("[m/s]"), FormatoReport(VelocitaSviluppata, "####0.0#"));
    c.Scrivi(B::F, 3, "VIEWAPP ST 8", QStringLiteral("[kW]"), FormatoReport(PotenzaSviluppata, "####0.0#"));
    c.Scrivi(B::F, 4, "VIEWAPP ST 9", QStringLiteral("[Nm]"), FormatoReport(CoppiaRiduttoreScelto, "####0.0"));
    c.Scrivi(B::F, 5, "VIEWAPP ST 10", UnitaGiriReport(), FormatoReport(GiriRiduttoreScelto, "####0.0"));

    const double c1 = ArrotondaSingola(MassaSollevabile / k);
    const double c2 = ArrotondaSingola(MassaSollevabile2 / k);
    // Only the load at the first speed is shown, without decimals when there are two pole sets;
    // the second is just stored.
    c.Scrivi(B::F, 0, "VIEWAPP ST 6", UnitaKgReport(), FormatoReport(c1, due ? "####0" : "####.0"));
    // Memorizzabile stores 0 when k was NaN, so that later readers of the load never receive a NaN
    // from here.
    CaricoTrasportabile = Memorizzabile(c1);
    // With a single pole set CaricoTrasportabile2 keeps whatever value it had, so read it only for
    // a two-pole selection.
    if (due)
        CaricoTrasportabile2 = Memorizzabile(c2);

    // Radial loads go in row 6 because row 5 holds the revolutions. RigheCaricoRadiale would hide
    // row 5, so the rows are written here directly.
    c.Nascondi(B::I, 6);
    c.Nascondi(B::F, 6);
    if (CodiceConCaricoRadiale()) {
        c.Scrivi(B::I, 6, "VIEWAPP ST 11", QStringLiteral("[N]"), FormatoReport(CaricoRadialeApplicazione, "####0"),
                 Visibilita::Mostra);
        c.Scrivi(B::F, 6, "VIEWAPP ST 12", QStringLiteral("[N]"), FormatoReport(CaricoRadialeAmmesso, "####0"),
                 Visibilita::Mostra);
    }
    return c.righe;
}

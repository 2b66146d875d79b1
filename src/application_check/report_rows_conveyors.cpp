// Report rows of the conveyors (belt, chain, rollers) and of the rotary-table positioner.

#include "application_check/check_common.h"
#include "application_check/report_builder.h"
#include "application_check/report_rows.h"
#include "selection_state/application_record.h"
#include "application_sizing/sizing_formulas.h"
#include "foundation/numbers.h"

#include <algorithm>
#include <cmath>

namespace {

using B = CompositoreReport;

bool Portata()
{
    return ApplicazioneCorrente.TipoCarico == QLatin1String("1");
}

// A load in kg on the conveyor as a capacity in t/h at the speed v.
double InPortata(double carico, double v)
{
    const RecApplicazione& a = ApplicazioneCorrente;
    return ArrotondaSingola(carico / 1000 * (v * 60 * 60) / (static_cast<double>(a.LunghezzaOrizzontale) + a.LunghezzaInclinata));
}

// Rows 0 to 4 of both blocks shared by conveyors and the positioner; `unitaVelocita`
// in brackets already, F0 written by the caller.
void RigheComuni(B& c, double carico, const QString& unitaVelocita)
{
    const RecApplicazione& a = ApplicazioneCorrente;
    const bool due = SelezioneDuePolarita();
    c.Scrivi(B::I, 0, Portata() ? "VIEWAPP  TR 0" : "VIEWAPP  TR 1", Portata() ? UnitaPortataReport() : UnitaKgReport(),
             FormatoReport(carico, "####.0"));
    if (ApplicazioneDuePolarita())
        c.Scrivi(B::I, 1, "VIEWAPP  TR 3", unitaVelocita, FormatoReport(a.Velocita, a.VelocitaMinima, "####0.0#"));
    else
        c.Scrivi(B::I, 1, "VIEWAPP  TR 2", unitaVelocita, FormatoReport(a.Velocita, "####0.0#"));
    c.Scrivi(B::I, 2, "VIEWAPP  TR 4", QStringLiteral("[kW]"), FormatoReport(ConvertiNumero(PotenzaRichiesta), "####0.0#"));
    c.Scrivi(B::I, 3, "VIEWAPP  TR 5", QStringLiteral("[Nm]"), FormatoReport(CoppiaRichiesta, "####0.0"));
    c.Scrivi(B::I, 4, "VIEWAPP  TR 6", UnitaGiriReport(), FormatoReport(ConvertiNumero(GiriRichiesti), "####0.0"));
    if (due)
        c.Scrivi(B::F, 1, "VIEWAPP  TR 12", unitaVelocita,
                 FormatoReport(VelocitaSviluppata, VelocitaSviluppata2, "####0.0#"));
    else
        c.Scrivi(B::F, 1, "VIEWAPP  TR 11", unitaVelocita, FormatoReport(VelocitaSviluppata, "####0.0#"));
    c.Scrivi(B::F, 2, "VIEWAPP  TR 13", QStringLiteral("[kW]"), FormatoReport(PotenzaSviluppata, "####0.0#"));
    c.Scrivi(B::F, 3, "VIEWAPP  TR 14", QStringLiteral("[Nm]"), FormatoReport(CoppiaRiduttoreScelto, "####0.0"));
    c.Scrivi(B::F, 4, "VIEWAPP  TR 15", UnitaGiriReport(), FormatoReport(GiriRiduttoreScelto, "####0.0"));
}

// F0 of the conveyors: the first speed's load alone, and the stores.
void CaricoTrasportabileConvogliatore(B& c, double k1, double k2)
{
    const bool due = SelezioneDuePolarita();
    c.Scrivi(B::F, 0, Portata() ? "VIEWAPP  TR 7" : "VIEWAPP  TR 8", Portata() ? UnitaPortataReport() : UnitaKgReport(),
             FormatoReport(k1, due ? "####0" : "####.0"));
    CaricoTrasportabile = Memorizzabile(k1);
    if (due)
        CaricoTrasportabile2 = Memorizzabile(k2);
}

// The rows of a conveyor from its application load and the unit's loads at the two
// speeds (kg), each turned into a capacity when the load was given as one.
RigheReport RigheConvogliatore(double l, double k1, double k2)
{
    if (Portata()) {
        l = InPortata(l, ApplicazioneCorrente.Velocita);
        k1 = InPortata(k1, VelocitaSviluppata);
        k2 = InPortata(k2, VelocitaSviluppata2);
    }
    B c;
    RigheComuni(c, l, QStringLiteral("[m/s]"));
    CaricoTrasportabileConvogliatore(c, k1, k2);
    RigheCaricoRadiale(c, "VIEWAPP  TR 16", "VIEWAPP  TR 17", QStringLiteral("[N]"));
    return c.righe;
}

// A load below zero as 0; a value the data could not give stays as it is.
double NonNegativo(double valore)
{
    return std::isnan(valore) ? valore : ArrotondaSingola(std::max(0.0, valore));
}

// Belt and chain conveyors: the pull per unit of weight of each section, and the load
// (application) and capacities (unit) from the equivalent masses.
RigheReport Trasportatore(bool nastro)
{
    const RecApplicazione& a = ApplicazioneCorrente;
    const double angolo = a.InclinazioneTempo * PiGreco / 180;
    const double s = std::sin(angolo);
    const double co = std::cos(angolo);
    const double rullo = Divisore(2.0 / a.DiametroRotolamento);
    const double kO = nastro ? rullo * (a.DiametroAsse / 2.0 * 0.005 + a.Attrito) : static_cast<double>(a.Attrito);
    const double kI = nastro ? rullo * (a.DiametroAsse / 2.0 * 0.005 + a.AttritoInclinato)
                             : static_cast<double>(a.AttritoInclinato);
    const double inclinato = kI * co + s;
    const double attritoC = a.Attrito * co + s;
    const double attritoIC = a.AttritoInclinato * co + s;
    const int numero = NumeroApplicazione;

    // Equivalent masses of the two sections of a combined conveyor (a force, then a mass).
    double d = 0;
    double cI = 0;
    const double orizzontale = static_cast<double>(a.MassaCarico) + a.MassaStruttura;
    const double sezioneInclinata = static_cast<double>(a.MassaCaricoInclinato) + a.MassaNastroInclinato;
    if (numero == 9) {
        d = ArrotondaSingola(ArrotondaSingola(kO * orizzontale * Gravita) / Gravita);
        cI = ArrotondaSingola(ArrotondaSingola(inclinato * sezioneInclinata * Gravita) / Gravita);
    } else if (numero == 12) {
        d = ArrotondaSingola(ArrotondaSingola(orizzontale * a.Attrito * Gravita) / Gravita);
        cI = ArrotondaSingola(ArrotondaSingola(sezioneInclinata * attritoC * Gravita) / Gravita);
    }

    const double ms = MassaSollevabile;
    const double ms2 = MassaSollevabile2;
    double l = 0;
    double k1 = 0;
    double k2 = 0;
    switch (numero) {
    case 7: l = a.Massa / kO; k1 = ms / kO; k2 = ms2 / kO; break;
    case 8: l = a.Massa / inclinato; k1 = ms / inclinato; k2 = ms2 / inclinato; break;
    case 9:
        l = cI / inclinato + d / kO;
        k1 = ms * cI / (d + cI) / inclinato + ms * d / (d + cI) / kO;
        k2 = ms2 * cI / (d + cI) / inclinato + ms2 * d / (d + cI) / kO;
        break;
    case 10: l = a.Massa / a.Attrito; k1 = ms / a.Attrito; k2 = ms2 / a.Attrito; break;
    case 11: l = a.Massa / attritoIC; k1 = ms / attritoIC; k2 = ms2 / attritoIC; break;
    case 12:
        l = cI / attritoC + d / a.Attrito;
        k1 = ms * cI / (d + cI) / attritoIC + ms * d / (d + cI) / a.Attrito;
        k2 = ms2 * cI / (d + cI) / attritoIC + ms2 * d / (d + cI) / a.Attrito;
        break;
    default: break;
    }
    const double nastri = static_cast<double>(a.MassaStruttura) + a.MassaNastroInclinato;
    l = ArrotondaSingola(l - nastri);
    // A unit that cannot move the empty conveyor carries nothing, at either speed.
    k1 = NonNegativo(k1 - nastri);
    k2 = NonNegativo(k2 - nastri);
    return RigheConvogliatore(l, k1, k2);
}

} // namespace

RigheReport VisualizzaApplicazioneTR_N()
{
    return Trasportatore(true);
}

RigheReport VisualizzaApplicazioneTR_C()
{
    return Trasportatore(false);
}

RigheReport VisualizzaApplicazioneRULLI()
{
    const RecApplicazione& a = ApplicazioneCorrente;
    const double k = Divisore(ArrotondaSingola(2.0 / a.DiametroRotolamento * (a.DiametroAsse / 2.0 * 0.005 + a.Attrito)));
    const bool rulli = NumeroApplicazione == 13;
    double l = rulli ? a.Massa / k : 0;
    l = ArrotondaSingola(l - a.MassaStruttura);
    const double nastri = static_cast<double>(a.MassaStruttura) + a.MassaNastroInclinato;
    double k1 = ArrotondaSingola((rulli ? MassaSollevabile / k : 0) - nastri);
    double k2 = ArrotondaSingola((rulli ? MassaSollevabile2 / k : 0) - nastri);
    return RigheConvogliatore(l, k1, k2);
}

RigheReport VisualizzaApplicazionePosizionatore_Circolare()
{
    const RecApplicazione& a = ApplicazioneCorrente;
    const bool due = SelezioneDuePolarita();
    const double carico = NumeroApplicazione == 14 ? static_cast<double>(a.MassaCarico) : 0;
    CaricoTrasportabile = MassaSollevabile;
    if (due)
        CaricoTrasportabile2 = MassaSollevabile2;

    B c;
    RigheComuni(c, carico, UnitaGiriTavolaReport());
    const char* chiave = Portata() ? (due ? "VIEWAPP  TR 9" : "VIEWAPP  TR 7") : (due ? "VIEWAPP  TR 10" : "VIEWAPP  TR 8");
    c.Scrivi(B::F, 0, chiave, Portata() ? UnitaPortataReport() : UnitaKgReport(),
             due ? FormatoReport(MassaSollevabile, MassaSollevabile2, "####0") : FormatoReport(MassaSollevabile, "####.0"));
    RigheCaricoRadiale(c, "VIEWAPP  TR 16", "VIEWAPP  TR 17", QStringLiteral(" [N]"));
    return c.righe;
}

/*
 * Works out what the gear unit of a selection row gives the driven machine in speed, mass and
 * torque, and compares the application's radial load with what the output shaft permits.
 * CalcolaDatiApplicazioneReali picks the calculation from the texts found in CodiceApplicazione,
 * then either reports invalid data or goes on to the dynamics. Each calculation tests its divisors
 * first, writes the shared results for the bare unit and then rescales them in place for pulleys
 * or an external transmission. The unit's own values must be stored before the radial check, which
 * reads CaricoRadialeAmmesso and may replace it.
 */
#include "application_check/capacity_check.h"

#include "application_check/check_common.h"
#include "application_check/dynamics.h"
#include "selection_state/application_record.h"
#include "application_sizing/sizing_formulas.h"
#include "foundation/connections.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "foundation/language.h"
#include "selection_state/catalogue_query.h"

#include <algorithm>

namespace {

bool ConTrasmissione()
{
    return ApplicazioneHa("5") || ApplicazioneHa("6");
}

// Ratio r = Dc / Dm of the external transmission; 0 when the driving wheel is 0.
double RapportoTrasmissione()
{
    // The 0 also serves as a refusal mark: callers reject a ratio of 0 or less, but only when the
    // code has a transmission, so an unused wheel diameter may stay 0.
    const double motrice = ApplicazioneCorrente.DiametroRuotaMotrice;
    return motrice > 0 ? ApplicazioneCorrente.DiametroRuotaCondotta / motrice : 0;
}

// The motor power the developed power starts from: the first speed's with a two-speed set.
double PotenzaMotore()
{
    return ConvertiNumero(SelezioneDuePolarita() ? StatoSelezione.PotenzaPrimaPolarita : StatoSelezione.Potenza);
}

void DatiNonValidi()
{
    MsgBox(MessaggioProgramma("VERIFICA AVV 1"),
           Pulsanti::Ok, {}, IconaMessaggio::Informazione);
}

// A null `nascondi` makes the message a mere warning. The forward button is only ever hidden here,
// so one failed check is not undone by a later one.
void MessaggioRadiale(const QString& testo, EsitoVerifica* nascondi)
{
    MsgBox(testo, Pulsanti::Ok, {}, IconaMessaggio::Informazione);
    if (nascondi)
        nascondi->avantiVisibile = false;
}

QString M1()
{
    return MessaggioProgramma("VERIFICA AVV 2");
}

QString M2()
{
    return MessaggioProgramma("VERIFICA AVV 3");
}

// The shared results every check writes from the row.
void DatiRiduttore(const RecSelezione& r)
{
    // The later torque at the application shaft and the radial check both start from these values,
    // so this runs before either. CaricoRadialeAmmesso is the plain catalogue figure at this
    // point.
    PotenzaSviluppata = ArrotondaSingola(PotenzaMotore() * r.Rendimento);
    CoppiaRiduttoreScelto = r.M2;
    GiriRiduttoreScelto = r.N2;
    CaricoRadialeAmmesso = r.Rn2;
}

// Tavola gets its own message texts and, behind a transmission, a recalculated longest overhang as
// well.
enum class Variante { Sollevamento, Tavola };

// Dereferences the row without a test, so callers must have rejected a null row already.
void VerificaCaricoRadiale(qint16 riga, Variante variante, EsitoVerifica& esito)
{
    const RecSelezione& r = *RigaSelezione(riga);
    const double ra2 = CaricoRadialeApplicazione;
    // Cleared first because several paths below return without setting it, and an overhang from an
    // earlier check would otherwise remain.
    XmaxRicalcolato = 0;
    const CostantiRiduttore k = PrelevaDatiA_B_C(riga);

    if (ConTrasmissione()) {
        // Solves a Rn2 / (b + x) = ra2 for x, the overhang at which the shaft just carries the
        // load, and caps it at c. The test on ra2 keeps the division from a zero load.
        if (variante == Variante::Tavola && k.Complete() && ra2 > 0)
            XmaxRicalcolato = ArrotondaSingola(std::min(CaricoRadialeAmmesso / ra2 * k.a - k.b, static_cast<double>(k.c)));
        // A 5 % margin over the catalogue value is accepted.
        if (ArrotondaSingola(CaricoRadialeAmmesso * 1.05) < ra2)
            MessaggioRadiale(M1(), &esito);
        return;
    }
    // Without all three constants, or without "2" or "3" in the code, no comparison is made and
    // the catalogue load stands.
    if (!k.Complete() || !(ApplicazioneHa("2") || ApplicazioneHa("3")))
        return;
    const double sbalzo = ApplicazioneCorrente.Sbalzo;
    if (k.b + sbalzo <= 0)
        return;   // no overhang the constants can describe
    // With a = 100, b = 80, an overhang of 45 and Rn2 = 5000, the permissible load is 100 * 5000 /
    // 125 = 4000.
    CaricoRadialeAmmesso = ArrotondaSingola(k.a * static_cast<double>(r.Rn2) / (k.b + sbalzo));
    const double f = CaricoRadialeAmmesso;
    // Three bands result. For a permissible load of 4000, a load above 4400 hides the forward
    // button, one above 4000 and up to 4400 only warns, and one up to 4000 passes silently.
    if (ArrotondaSingola(f + f * 10 / 100) < ra2) {
        MessaggioRadiale(variante == Variante::Tavola ? MessaggioProgramma("VERIFICA AVV RADIALE 1")
                                                      : M1(),
                         &esito);
    } else if (ra2 > f) {
        MessaggioRadiale(variante == Variante::Tavola ? MessaggioProgramma("VERIFICA AVV RADIALE 2")
                                                      : M2(),
                         nullptr);
        // Starts from the row's Rn2, since CaricoRadialeAmmesso already includes the overhang.
        // With a = 100, b = 80, Rn2 = 5000 and a load of 4200, x = 5000 / 4200 * 100 - 80, about
        // 39, unless c is shorter.
        XmaxRicalcolato = ArrotondaSingola(std::min(static_cast<double>(r.Rn2) / ra2 * k.a - k.b, static_cast<double>(k.c)));
        if (!ApplicazioneHa("2"))
            XmaxRicalcolato = 0;
    }
}

} // namespace

CostantiRiduttore PrelevaDatiA_B_C(qint16 riga)
{
    CostantiRiduttore k;
    const RecSelezione* r = RigaSelezione(riga);
    if (!r || r->Tipo.isEmpty())
        return k;
    // The table is keyed by the type without its last character; the empty type was rejected
    // above, so there is one to drop.
    const QString tipo = r->Tipo.left(r->Tipo.size() - 1);
    const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLWhere(QStringLiteral("Costanti_Riduttore"),
                                                                            QStringLiteral("a,b,c"),
                                                                            QStringLiteral("Tipo = ") + SqlTesto(tipo)));
    if (rs) {
        rs->MoveFirst();
        k.a = ArrotondaSingola(NumeroCatalogo(rs->Value(0)));
        k.b = ArrotondaSingola(NumeroCatalogo(rs->Value(1)));
        k.c = ArrotondaSingola(NumeroCatalogo(rs->Value(2)));
    }
    // Closed on both paths, with or without a recordset.
    ChiudiInterrogazione(DBSerie);
    return k;
}

bool CalcoloApplicazioneSA(qint16 riga, EsitoVerifica& esito)
{
    const RecSelezione* r = RigaSelezione(riga);
    const double raggio = RaggioApplicazione;
    const bool trasmissione = ConTrasmissione();
    const double rt = RapportoTrasmissione();
    // All refusals come before the first assignment, which is what leaves the shared results
    // untouched on false.
    if (!r || raggio <= 0 || (trasmissione && rt <= 0))
        return false;
    const RecApplicazione& a = ApplicazioneCorrente;
    const double d = a.Diametro;

    // Diameter in mm and speed in turns per minute give m/s: 30 min^-1 on 400 mm is 30 * 400 *
    // 3.1416 / 60000, about 0.63.
    VelocitaSviluppata = ArrotondaSingola(r->N2 * d * PiGreco / 60000);
    MassaSollevabile = ArrotondaSingola(r->M2 * static_cast<double>(a.Rendimento) / (raggio * Gravita));
    if (SelezioneDuePolarita()) {
        VelocitaSviluppata2 = ArrotondaSingola(r->N2Bis * d * PiGreco / 60000);
        MassaSollevabile2 = ArrotondaSingola(r->M2Bis * static_cast<double>(a.Rendimento) / (raggio * Gravita));
    }
    DatiRiduttore(*r);

    if (a.NumeroPulegge > 0) {
        // Each pulley counts as two rope falls, so mass rises and speed drops by the same factor:
        // two pulleys turn 500 kg at 0.6 m/s into 2000 kg at 0.15 m/s.
        const int tiri = 2 * a.NumeroPulegge;
        MassaSollevabile = ArrotondaSingola(static_cast<double>(MassaSollevabile) * tiri);
        VelocitaSviluppata = ArrotondaSingola(static_cast<double>(VelocitaSviluppata) / tiri);
        MassaSollevabile2 = ArrotondaSingola(static_cast<double>(MassaSollevabile2) * tiri);
        VelocitaSviluppata2 = ArrotondaSingola(static_cast<double>(VelocitaSviluppata2) / tiri);
    }
    if (trasmissione) {
        const double etaT = a.RendimentoTrasmissione;
        // A ratio of 2 halves the speed and doubles the torque, less the transmission's losses: at
        // an efficiency of 0.95, 1000 kg becomes 1900 kg.
        VelocitaSviluppata = ArrotondaSingola(VelocitaSviluppata / rt);
        MassaSollevabile = ArrotondaSingola(MassaSollevabile * etaT * rt);
        VelocitaSviluppata2 = ArrotondaSingola(VelocitaSviluppata2 / rt);
        MassaSollevabile2 = ArrotondaSingola(MassaSollevabile2 * etaT * rt);
        CoppiaAlberoApplicazione = ArrotondaSingola(rt * CoppiaRiduttoreScelto);
    }
    VerificaCaricoRadiale(riga, Variante::Sollevamento, esito);
    return true;
}

bool CalcoloApplicazionePC(qint16 riga, EsitoVerifica& esito)
{
    const RecSelezione* r = RigaSelezione(riga);
    const bool trasmissione = ConTrasmissione();
    const double rt = RapportoTrasmissione();
    if (!r || (trasmissione && rt <= 0))
        return false;

    // Stays in turns per minute, unlike the linear speed of the other kinds; the dynamics turn it
    // into the rim speed through the table diameter.
    VelocitaSviluppata = r->N2;
    MassaSollevabile = ApplicazioneCorrente.MassaCarico;
    if (SelezioneDuePolarita()) {
        VelocitaSviluppata2 = r->N2Bis;
        // The table carries its load at either speed (not a hoist's liftable mass).
        MassaSollevabile2 = ApplicazioneCorrente.MassaCarico;
    }
    DatiRiduttore(*r);
    if (trasmissione) {
        VelocitaSviluppata = ArrotondaSingola(VelocitaSviluppata / rt);
        VelocitaSviluppata2 = ArrotondaSingola(VelocitaSviluppata2 / rt);
        CoppiaAlberoApplicazione = ArrotondaSingola(rt * CoppiaRiduttoreScelto);
    }
    VerificaCaricoRadiale(riga, Variante::Tavola, esito);
    return true;
}

bool CalcoloApplicazioneSR(qint16 riga)
{
    // The gate is lifted by a screw: its speed comes from the lead, and its liftable
    // mass is the inverse of the gate's sizing (with the bevel stage when there is one).
    const RecSelezione* r = RigaSelezione(riga);
    const RecApplicazione& a = ApplicazioneCorrente;
    // For this kind the Diametro field carries the screw lead.
    const double passo = a.Diametro;
    const double raggio = RaggioApplicazione;
    const bool conica = ApplicazioneHa("SR") && ApplicazioneHa("B");
    // Without the bevel stage both factors are 1 and drop out of the formulas.
    const double ib = conica ? a.RapportoConica : 1.0;
    const double etaB = conica ? a.RendimentoConica : 1.0;
    const bool trasmissione = ConTrasmissione();
    const double rt = RapportoTrasmissione();
    if (!r || passo <= 0 || raggio <= 0 || ib <= 0 || (trasmissione && rt <= 0))
        return false;

    // A lead in mm gives mm/s: 10 mm at 60 min^-1 through a bevel ratio of 2 is 10 * 60 / 60 / 2 =
    // 5.
    VelocitaSviluppata = ArrotondaSingola(passo * r->N2 / 60 / ib);
    MassaSollevabile = ArrotondaSingola(r->M2 * static_cast<double>(a.Rendimento) * PiGreco * ib * etaB / (raggio * Gravita));
    PotenzaSviluppata = ArrotondaSingola(PotenzaMotore() * r->Rendimento);
    CoppiaRiduttoreScelto = r->M2;
    GiriRiduttoreScelto = r->N2;
    CaricoRadialeAmmesso = r->Rn2;
    if (trasmissione) {
        VelocitaSviluppata = ArrotondaSingola(VelocitaSviluppata / rt);
        MassaSollevabile = ArrotondaSingola(MassaSollevabile * static_cast<double>(a.RendimentoTrasmissione) * rt);
        CoppiaAlberoApplicazione = ArrotondaSingola(rt * CoppiaRiduttoreScelto);
    }
    return true;
}

bool CalcoloApplicazioneSV(qint16 riga)
{
    const RecSelezione* r = RigaSelezione(riga);
    const RecApplicazione& a = ApplicazioneCorrente;
    const double passo = a.Diametro;
    // Here Rendimento is used as the friction coefficient, added to the tangent of the lead angle,
    // and not as an efficiency.
    const double mu = a.Rendimento;
    // Mean screw diameter: an outer diameter of 40 and a lead of 6.28 give 40 - 2 * 2 = 36, and
    // the tangent below becomes 6.28 / (36 * 3.14), about 0.056.
    const double dm = ArrotondaSingola(a.DiametroEsternoVite - (passo / 3.14) * 2);
    const bool trasmissione = ConTrasmissione();
    const double rt = RapportoTrasmissione();
    if (!r || dm <= 0 || (trasmissione && rt <= 0))
        return false;
    const double ta = ArrotondaSingola(passo / (dm * 3.14));
    if (ta + mu <= 0)
        return false;

    const double forza = (ta + mu) * dm * Gravita;
    VelocitaSviluppata = ArrotondaSingola(passo / 60 * r->N2);
    // The 2000 joins the halving of the mean diameter to a radius with the step from mm to m.
    MassaSollevabile = ArrotondaSingola(r->M2 * 2000.0 / forza);
    const bool due = SelezioneDuePolarita();
    if (due) {
        VelocitaSviluppata2 = ArrotondaSingola(passo / 60 * r->N2Bis);
        MassaSollevabile2 = ArrotondaSingola(r->M2Bis * 2000.0 / forza);
    }
    DatiRiduttore(*r);
    if (trasmissione) {
        const double etaT = a.RendimentoTrasmissione;
        VelocitaSviluppata = ArrotondaSingola(VelocitaSviluppata / rt);
        MassaSollevabile = ArrotondaSingola(MassaSollevabile * etaT * rt);
        if (due) {
            VelocitaSviluppata2 = ArrotondaSingola(VelocitaSviluppata2 / rt);
            MassaSollevabile2 = ArrotondaSingola(MassaSollevabile2 * etaT * rt);
        }
        CoppiaAlberoApplicazione = ArrotondaSingola(rt * CoppiaRiduttoreScelto);
    }
    return true;
}

EsitoVerifica CalcolaDatiApplicazioneReali(qint16 riga, ControlliDinamica& controlli)
{
    EsitoVerifica esito;
    ConfigMotore.Esecuzione = QStringLiteral("Normale");
    ConfigMotore.Freno.clear();

    bool riuscita = RigaSelezione(riga) != nullptr;
    // The check is an argument, so it runs even after an earlier one failed; one false result
    // keeps the outcome false.
    const auto esegui = [&riuscita](bool ok) { riuscita = riuscita && ok; };
    if (ApplicazioneHa("SA") || ApplicazioneHa("SP"))
        esegui(CalcoloApplicazioneSA(riga, esito));
    if (ApplicazioneHa("SV"))
        esegui(CalcoloApplicazioneSV(riga));
    if (ApplicazioneHa("SR"))
        esegui(CalcoloApplicazioneSR(riga));
    if (ApplicazioneHa("TR")) {
        // A travel drive always takes a brake motor with a DC brake.
        ConfigMotore.Esecuzione = QStringLiteral("Autofrenante");
        ConfigMotore.Freno = QStringLiteral("FD");
        esegui(CalcoloApplicazioneSA(riga, esito));
    }
    if (ApplicazioneHa("TN") || ApplicazioneHa("TC") || ApplicazioneHa("RU"))
        esegui(CalcoloApplicazioneSA(riga, esito));
    if (ApplicazioneHa("TG"))
        esegui(CalcoloApplicazionePC(riga, esito));

    if (!riuscita) {
        DatiNonValidi();
        esito.eseguita = false;
        return esito;
    }
    // Comes last because the dynamics read the developed speeds written above. Their own outcome
    // is not passed on: `eseguita` stays true even if they report an error.
    CalcoloCarelloTempi_Accelerazioni(riga, controlli);
    return esito;
}

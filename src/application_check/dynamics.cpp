#include "application_check/dynamics.h"

#include "application_check/check_common.h"
#include "application_check/motor_brake_data.h"
#include "selection_state/application_record.h"
#include "application_sizing/sizing_formulas.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"

#include <cmath>

namespace {

ControlliDinamica controlli_;
bool impossibileCarico_ = false;
bool impossibileVuoto_ = false;

// J = 91.2 m (v / n)^2: a mass m in kg moving at v m/s, seen at a shaft turning at n min^-1.
constexpr double FattoreInerzia = 91.2;
// t = J n / (9.55 M).
constexpr double FattoreTempo = 9.55;

void AzzeraRisultati()
{
    for (float* v : {&InerziaCaricoRidotta, &InerziaVuotoRidotta, &TempoAvviamentoCarico, &TempoAvviamentoVuoto,
                     &AccelerazioneCarico, &AccelerazioneVuoto, &SpazioAvviamentoCarico, &SpazioAvviamentoVuoto,
                     &TempoFrenataCarico, &TempoFrenataVuoto, &DecelerazioneCarico, &DecelerazioneVuoto,
                     &SpazioFrenataCarico, &SpazioFrenataVuoto})
        *v = 0;
    impossibileCarico_ = impossibileVuoto_ = false;
}

EsitoDinamica Errore(const QString& descrizione)
{
    MsgBox(MessaggioProgramma("VERIFICA AVV ACCELERAZIONE") + descrizione, Pulsanti::Ok);
    return EsitoDinamica::DatiNonValidi;
}

QString DivisionePerZero()
{
    return MessaggioProgramma("VERIFICA AVV 4");
}

double Quadrato(double x)
{
    return x * x;
}

// A value over a time, 0 when there is no time to divide by.
double Rapporto(double valore, double tempo)
{
    return tempo > 0 ? valore / tempo : 0;
}

// The load inertia at the motor shaft of the machines without a dynamics of their own,
// for the brake life: the masses the machine moves at the speed they move with.
void InerziaSenzaDinamica(const RecApplicazione& a, double n1)
{
    double massa = 0;
    double v = 0;
    if (ApplicazioneHa("SA")) {
        // The record holds the mass per rope and the rope speed; the load moves at the hoist speed.
        const double tiri = a.NumeroPulegge > 0 ? 2.0 * a.NumeroPulegge : 1.0;
        massa = a.Massa * tiri;
        v = a.Velocita / tiri;
    } else if (ApplicazioneHa("SV") || ApplicazioneHa("SR")) {
        massa = a.Massa;
        v = a.Velocita / 1000.0;
    } else if (ApplicazioneHa("TN") || ApplicazioneHa("TC")) {
        massa = static_cast<double>(a.MassaCarico) + a.MassaStruttura + a.MassaCaricoInclinato + a.MassaNastroInclinato;
        v = a.Velocita;
    } else if (ApplicazioneHa("RU")) {
        massa = static_cast<double>(a.MassaCarico) + a.MassaStruttura;
        v = a.Velocita;
    } else {
        return;
    }
    if (n1 > 0)
        InerziaCaricoRidotta = ArrotondaSingola(Quadrato(v / n1) * massa * FattoreInerzia);
}

// The torques the brake offers, largest first; the brake's rated torque when its
// table row offers none.
QStringList CoppieOfferte(const DatiFreno& freno, double nominale)
{
    QStringList coppie;
    for (const double mb : freno.mb)
        if (mb != 0)
            coppie << TestoNumero(ArrotondaSingola(mb));
    if (coppie.isEmpty() && nominale > 0)
        coppie << TestoNumero(ArrotondaSingola(nominale));
    return coppie;
}

// The entry for the torque in use: the first not above it (+0.2 Nm), else the
// largest offered. A torque the brake does not offer never stays in use.
void ScegliCoppia(ControlliDinamica& c)
{
    c.coppiaScelta = -1;
    if (c.coppie.isEmpty())
        return;
    if (CoppiaFrenanteScelta != 0)
        c.coppiaScelta = IndiceComboValore(c.coppie, ArrotondaSingola(CoppiaFrenanteScelta / 0.8));
    if (c.coppiaScelta < 0)
        c.coppiaScelta = 0;
    const double voce = ConvertiNumero(c.coppie[c.coppiaScelta]);
    if (std::abs(CoppiaFrenanteScelta / 0.8 - voce) > 0.2)
        CoppiaFrenanteScelta = ArrotondaSingola(voce * 0.8);
}

} // namespace

ControlliDinamica& ControlliReport()
{
    return controlli_;
}

void RipristinaControlliReport()
{
    controlli_ = ControlliDinamica{};
}

bool AvviamentoImpossibile(bool carico)
{
    return carico ? impossibileCarico_ : impossibileVuoto_;
}

EsitoDinamica CalcoloCarelloTempi_Accelerazioni(qint16 riga, ControlliDinamica& c)
{
    AzzeraRisultati();
    c.comeProgettati = false;
    const RecSelezione* r = RigaSelezione(riga);
    if (!r)
        return EsitoDinamica::NessunaDinamica;
    RecApplicazione& a = ApplicazioneCorrente;
    const double n1 = r->N1;
    const double vApp = a.Velocita;

    // 1. The load inertia at the motor shaft, loaded and empty.
    double jCarico = 0;
    double jVuoto = 0;
    if (ApplicazioneHa("TG")) {
        const double disco = Quadrato(a.Diametro / 2000.0) * 0.5 * a.MassaStruttura;
        jCarico = Quadrato(a.QuotaCarico / 1000.0) * a.MassaCarico + disco;
        jVuoto = disco;
    } else if (ApplicazioneHa("SP")) {
        jCarico = static_cast<double>(a.Massa) * FattoreInerzia;
        jVuoto = static_cast<double>(a.MassaVuoto) * FattoreInerzia;
    } else if (ApplicazioneHa("TR")) {
        if (a.NumeroMotorizzazioni == 0)
            a.NumeroMotorizzazioni = 1;
        // With two drives each motor moves half the machine.
        const double n = a.NumeroMotorizzazioni;
        const double vuoto = static_cast<double>(a.MassaCarrello) + a.MassaStruttura + a.MassaNastroInclinato;
        jCarico = (vuoto + a.MassaCarico) * FattoreInerzia / n;
        jVuoto = vuoto * FattoreInerzia / n;
    } else {
        InerziaSenzaDinamica(a, n1);
        return EsitoDinamica::NessunaDinamica;
    }
    if (n1 <= 0)
        return Errore(DivisionePerZero());
    const double riduzione = Quadrato(vApp / n1);
    InerziaCaricoRidotta = ArrotondaSingola(riduzione * jCarico);
    InerziaVuotoRidotta = ArrotondaSingola(riduzione * jVuoto);

    // 2-3. The motor; without a DC brake there is no braking torque in use.
    const DatiMotoreVerifica m = LeggiDatiMotore(r->Motore);
    double jv = LeggiInerziaVolano(r->Motore);
    if (m.freno.isEmpty()) {
        ConfigMotore.Esecuzione = QStringLiteral("Normale");
        CoppiaFrenanteScelta = 0;
        c.coppie.clear();
        c.coppiaScelta = -1;
        return EsitoDinamica::SenzaFreno;
    }

    // 4-6. The brake, its torques and the one in use (0.8 times the chosen one).
    const DatiFreno freno = LeggiDatiFreno(m.freno);
    const double t2 = c.t2c ? freno.t2c : freno.t2;
    c.coppie = CoppieOfferte(freno, m.mbNominale);
    ScegliCoppia(c);
    if (c.coppiaScelta < 0) {
        CoppiaFrenanteScelta = 0;
        return Errore(MessaggioProgramma("VERIFICA AVV 5"));
    }
    const double mb = CoppiaFrenanteScelta;

    // 7. The flywheel, when the motor has one and it is wanted.
    if (jv != 0) {
        c.volanoVisibile = true;
        if (InerziaVolanoScelta != 0) {
            InerziaVolanoScelta = ArrotondaSingola(jv);
            c.volanoSpuntato = true;
        } else {
            jv = 0;
            c.volanoSpuntato = false;
        }
    } else {
        c.volanoVisibile = false;
    }

    // 8. Load torques at the motor shaft; the empty run's is the rated torque when unknown.
    const double eta = r->Rendimento;
    const double etaI = eta * r->Rapporto;
    if (etaI <= 0)
        return Errore(DivisionePerZero());
    const double ml = CoppiaRichiesta / etaI;
    const double mlv = CoppiaRichiestaVuoto != 0 ? CoppiaRichiestaVuoto / etaI : m.mn;
    const double ma = m.Ma();
    const double jm = m.jm;

    // 9. Start, at the first speed.
    if (ma - ml > 0)
        TempoAvviamentoCarico = ArrotondaSingola((InerziaCaricoRidotta / eta + jm + jv) * n1 / ((ma - ml) * FattoreTempo));
    else
        impossibileCarico_ = true;
    if (ma - mlv > 0)
        TempoAvviamentoVuoto = ArrotondaSingola((InerziaVuotoRidotta / eta + jm + jv) * n1 / ((ma - mlv) * FattoreTempo));
    else
        impossibileVuoto_ = true;

    // 10-11. Linear speeds (the table's rim for the positioner) and the start.
    double v = VelocitaSviluppata;
    double v2 = VelocitaSviluppata2;
    if (ApplicazioneHa("TG")) {
        v = a.Diametro * PiGreco * VelocitaSviluppata / 60000;
        v2 = a.Diametro * PiGreco * VelocitaSviluppata2 / 60000;
    }
    AccelerazioneCarico = ArrotondaSingola(Rapporto(v, TempoAvviamentoCarico));
    AccelerazioneVuoto = ArrotondaSingola(Rapporto(v, TempoAvviamentoVuoto));
    SpazioAvviamentoCarico = ArrotondaSingola(v * 0.5 * TempoAvviamentoCarico * 1000);
    SpazioAvviamentoVuoto = ArrotondaSingola(v * 0.5 * TempoAvviamentoVuoto * 1000);

    // 12. Stop, at the second (slower) speed of a two-speed motor.
    const bool due = SelezioneDuePolarita();
    const double ns = due ? static_cast<double>(r->N1Bis) : n1;
    const double vs = due ? v2 : v;
    const double eta2 = eta * eta;
    TempoFrenataCarico = ArrotondaSingola((eta * InerziaCaricoRidotta + jm + jv) * ns / ((eta2 * ml + mb) * FattoreTempo));
    TempoFrenataVuoto = ArrotondaSingola((eta * InerziaVuotoRidotta + jm + jv) * ns / ((eta2 * mlv + mb) * FattoreTempo));
    DecelerazioneCarico = ArrotondaSingola(Rapporto(vs, TempoFrenataCarico));
    DecelerazioneVuoto = ArrotondaSingola(Rapporto(vs, TempoFrenataVuoto));
    SpazioFrenataCarico = ArrotondaSingola((t2 + TempoFrenataCarico) * vs * 0.5 * 1000);
    SpazioFrenataVuoto = ArrotondaSingola((t2 + TempoFrenataVuoto) * vs * 0.5 * 1000);

    if (impossibileCarico_ || impossibileVuoto_)
        MsgBox(MessaggioProgramma("VERIFICA AVV 6"),
               Pulsanti::Ok, {}, IconaMessaggio::Informazione);
    return EsitoDinamica::Calcolata;
}

bool ScegliCoppiaFrenante(const QString& voce, qint16 riga, ControlliDinamica& controlli)
{
    const double valore = ConvertiNumero(voce);
    if (std::abs(CoppiaFrenanteScelta / 0.8 - valore) <= 0.2)
        return false;
    CoppiaFrenanteScelta = ArrotondaSingola(valore * 0.8);
    CalcoloCarelloTempi_Accelerazioni(riga, controlli);
    return true;
}

void ScegliVolano(bool spuntato, qint16 riga, ControlliDinamica& controlli)
{
    InerziaVolanoScelta = spuntato ? 1 : 0;
    CalcoloCarelloTempi_Accelerazioni(riga, controlli);
}

void ScegliTempoReazione(bool t2c, qint16 riga, ControlliDinamica& controlli)
{
    controlli.t2c = t2c;
    CalcoloCarelloTempi_Accelerazioni(riga, controlli);
}

PannelloDinamica VisualizzaDatiEstra(const ControlliDinamica& controlli)
{
    PannelloDinamica p;
    if (CoppiaFrenanteScelta == 0 || !(ApplicazioneHa("SP") || ApplicazioneHa("TR") || ApplicazioneHa("TG")))
        return p;
    p.visibile = true;
    p.volanoVisibile = controlli.volanoVisibile;
    p.vuotoVisibile = !ApplicazioneHa("SP");

    struct Quantita {
        const float* carico;
        const float* vuoto;
        const char* maschera;
        bool avvio;
    };
    const Quantita q[6] = {
        {&TempoAvviamentoCarico, &TempoAvviamentoVuoto, "###0.00", true},
        {&TempoFrenataCarico, &TempoFrenataVuoto, "###0.00", false},
        {&AccelerazioneCarico, &AccelerazioneVuoto, "0.00", true},
        {&DecelerazioneCarico, &DecelerazioneVuoto, "0.00", false},
        {&SpazioAvviamentoCarico, &SpazioAvviamentoVuoto, "####", true},
        {&SpazioFrenataCarico, &SpazioFrenataVuoto, "####", false},
    };
    for (size_t k = 0; k < 6; ++k) {
        const QString chiave = QStringLiteral("VIEW APP L8 ") + QString::number(k);
        p.didascalie[k] = LeggiTestoBreve(chiave, false);
        p.aiuti[k] = LeggiTestoBreve(chiave, true);
        p.carico[k] = q[k].avvio && impossibileCarico_ ? ValoreNonCalcolabile()
                                                       : FormatoReport(*q[k].carico, q[k].maschera);
        if (p.vuotoVisibile)
            p.vuoto[k] = q[k].avvio && impossibileVuoto_ ? ValoreNonCalcolabile()
                                                         : FormatoReport(*q[k].vuoto, q[k].maschera);
    }
    return p;
}

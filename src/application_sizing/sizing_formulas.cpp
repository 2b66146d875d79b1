/*
 * Computes the torque, power and output speed a machine needs, plus the load on its shaft.
 * CalcolaApplicazione chains the steps: FormulaMacchina picks the machine's formula,
 * CalcoloTrasmissioneEsterna carries the result through the outer transmission, and
 * RisultatiValidi judges it. The travel, belt and chain formulas turn their resistance into an
 * equivalent rec.Massa and leave the rest to CalcoloSollevamento. The formulas work on the record
 * and results handed to them; only RisultatiPubblicati and PubblicaRisultati touch the published
 * globals. Power and speed are kept as texts, torque and load as single-precision numbers.
 */
#include "application_sizing/sizing_formulas.h"

#include "application_sizing/application_catalogue.h"
#include "foundation/environment.h"
#include "foundation/numbers.h"

#include <QLocale>

#include <cmath>

namespace {

// Rounds a step to single precision. Where it is applied affects the last digits of the results,
// so adding, moving or merging these calls can change them.
float Singola(double valore)
{
    return static_cast<float>(valore);
}

// Power and speed are texts in the results, so a later step that scales them has to read them back
// through here first.
double Numero(const QString& testo)
{
    return static_cast<double>(ConvertiNumero(testo));
}

// A result text as a number without any message: an infinity or a failure is NaN.
double NumeroStretto(QString testo)
{
    bool ok = false;
    // testo is a copy, so changing its decimal mark leaves the caller's text alone. The C locale
    // then reads "." whatever the system's mark is.
    const double v = QLocale::c().toDouble(testo.replace(SeparatoreDecimale, QStringLiteral(".")), &ok);
    return ok ? v : std::nan("");
}

// Sine and cosine of a slope in degrees, with the catalogue's pi.
void Pendenza(float gradi, double& seno, double& coseno)
{
    const double angolo = static_cast<double>(gradi) * PiGreco / 180.0;
    seno = std::sin(angolo);
    coseno = std::cos(angolo);
}

// The belt's rolling term: axle friction and rolling lever referred to the roller radius.
double TermineRotolamento(const RecApplicazione& rec, float leva)
{
    // With a 40 mm axle, a 100 mm roller and a lever of 2 mm: (40 / 2 x 0.005 + 2) x 2 / 100 =
    // 0.042 of the weight. DiametroRotolamento must not be 0.
    return (static_cast<double>(rec.DiametroAsse) / 2 * 0.005 + static_cast<double>(leva))
        * (2.0 / static_cast<double>(rec.DiametroRotolamento));
}

// Divides a resistance in newtons by Gravita because CalcoloSollevamento multiplies by it again,
// so the lifting formula ends up working on that same force. The previous rec.Massa is
// overwritten.
void MassaEquivalente(RecApplicazione& rec, RisultatiApplicazione& ris, double forza)
{
    rec.Massa = Singola(static_cast<double>(Singola(forza)) / Gravita);
    CalcoloSollevamento(rec, ris);
}

} // namespace

RisultatiApplicazione RisultatiPubblicati()
{
    RisultatiApplicazione r;
    r.PotenzaRichiesta = PotenzaRichiesta;
    r.GiriRichiesti = GiriRichiesti;
    r.CoppiaRichiesta = CoppiaRichiesta;
    r.CoppiaRichiestaVuoto = CoppiaRichiestaVuoto;
    r.RaggioApplicazione = RaggioApplicazione;
    r.CaricoRadialeApplicazione = CaricoRadialeApplicazione;
    r.DiametroMinimoTamburo = DiametroMinimoTamburo;
    return r;
}

// Mirror of RisultatiPubblicati: a field added to the results has to be copied in both, or it is
// lost on one of the two ways.
void PubblicaRisultati(const RisultatiApplicazione& r)
{
    PotenzaRichiesta = r.PotenzaRichiesta;
    GiriRichiesti = r.GiriRichiesti;
    CoppiaRichiesta = r.CoppiaRichiesta;
    CoppiaRichiestaVuoto = r.CoppiaRichiestaVuoto;
    RaggioApplicazione = r.RaggioApplicazione;
    CaricoRadialeApplicazione = r.CaricoRadialeApplicazione;
    DiametroMinimoTamburo = r.DiametroMinimoTamburo;
}

// Chooses the formula by the code, and the order matters: the bevel-stage test comes first, so
// such a code never reaches the screw branches. It leaves CaricoRadialeApplicazione and
// DiametroMinimoTamburo as they were. Diametro, Rendimento and, outside the final branch, the
// bevel ratio and efficiency are divisors.
void CalcoloSollevamento(const RecApplicazione& rec, RisultatiApplicazione& ris)
{
    const double d = rec.Diametro;
    const double massa = rec.Massa;
    const double v = rec.Velocita;
    const double eta = rec.Rendimento;
    // Half the diameter, from millimetres to metres: 400 mm gives 0.2 m.
    ris.RaggioApplicazione = Singola(d / 2000);
    const double r = ris.RaggioApplicazione;
    // Screws and gates have no empty run of their own: an earlier machine's value must not stay.
    ris.CoppiaRichiestaVuoto = 0;

    if (CodiceConConica(rec.Codice)) {
        // The screw torque of the gate, taken down by the bevel stage's ratio and efficiency.
        const double i = rec.RapportoConica;
        // r is d / 2000, so r / PiGreco equals d / 1000 divided by 2 pi: Diametro acts here as the
        // screw's advance per turn in millimetres, not as a diameter.
        ris.CoppiaRichiesta = Singola(massa * Gravita * r / (eta * i * rec.RendimentoConica * PiGreco));
        // The screw's speed is multiplied by the ratio that divides the torque: 50 mm/s on an
        // advance of 10 mm is 300 min⁻¹, and with a ratio of 2 the drive turns at 600.
        const float n2 = Singola(static_cast<double>(Singola(v * 60 / d)) * i);
        ris.GiriRichiesti = TestoNumero(n2);
        ris.PotenzaRichiesta = TestoNumero(Singola(static_cast<double>(n2) * ris.CoppiaRichiesta / 9550));
    } else if (CodiceContiene(rec.Codice, QLatin1String("SR"))) {
        ris.CoppiaRichiesta = Singola(r * massa / (eta * PiGreco) * Gravita);
        ris.GiriRichiesti = TestoNumero(Singola(v * 60 / d));
        // The speed is read back from its text, so the power agrees with the speed as published.
        // Nm times min⁻¹ over 9550 gives kW: 95.5 Nm at 300 min⁻¹ is 3 kW.
        ris.PotenzaRichiesta = TestoNumero(Numero(ris.GiriRichiesti) * ris.CoppiaRichiesta / 9550);
    } else if (CodiceContiene(rec.Codice, QLatin1String("SV"))) {
        // Lifting force on the mean diameter, with friction plus the lead angle.
        const double dm = Singola(rec.DiametroEsternoVite - 2 * (d / 3.14));
        const double t = Singola(d / (dm * 3.14));
        // Rendimento is added to t as a friction coefficient here, not used as a divisor as in the
        // other branches: a larger value raises the torque.
        ris.CoppiaRichiesta = Singola((eta + t) * (massa * Gravita) * (dm / 2000));
        ris.GiriRichiesti = TestoNumero(Singola(v * 60 / d));
        ris.PotenzaRichiesta = TestoNumero(Numero(ris.GiriRichiesti) * ris.CoppiaRichiesta / 9550);
    } else {
        ris.CoppiaRichiesta = Singola(massa * r / eta * Gravita);
        ris.CoppiaRichiestaVuoto = Singola(static_cast<double>(rec.MassaVuoto) * r / eta * Gravita);
        // Speed is in metres per second in this branch, unlike the screws' millimetres: 1 m/s on a
        // 400 mm diameter is 60 / 1.2566 = 47.7 min⁻¹.
        ris.GiriRichiesti = TestoNumero(v * 60 / (d * PiGreco / 1000));
        ris.PotenzaRichiesta = TestoNumero(massa * Gravita * v / (eta * 1000));
    }
}

float CalcoloSpintaIdrostatica(const RecApplicazione& rec)
{
    const float area = Singola(static_cast<double>(rec.QuotaCarico) * rec.LarghezzaParatoia / 1000000.0);
    // Half the height is the mean depth, and one millimetre of water over one square metre weighs
    // 1 kg, so the thrust comes out in kilograms. A gate 2000 mm high and 1000 mm wide has 2 m²
    // and 1000 x 2 = 2000 kg; a friction of 0.3 makes the result 600.
    const float spinta = Singola(static_cast<double>(rec.QuotaCarico) / 2 * area);
    return Singola(static_cast<double>(rec.AttritoParatoia) * spinta);
}

void CalcoloTraslazione(RecApplicazione& rec, RisultatiApplicazione& ris, float forzaVento)
{
    // Rolling resistance per unit of weight: axle friction and lever referred to the wheel radius,
    // plus the bearing coefficient. It serves the loaded and the empty run alike.
    const double c = (static_cast<double>(rec.DiametroAsse) / 2 * 0.005 + rec.RaggioAttrito)
            * (2.0 / static_cast<double>(rec.DiametroRotolamento))
        + rec.CoefficienteCuscinetti;
    const double carrelloStruttura = static_cast<double>(rec.MassaCarrello) + rec.MassaStruttura;
    float forza = Singola(c * ((static_cast<double>(rec.MassaCarico) + carrelloStruttura) * Gravita));
    // Wind is added to the loaded run only; the empty run below is rolling resistance alone.
    forza = Singola(static_cast<double>(forza) + forzaVento);
    const float forzaVuoto = Singola(c * (carrelloStruttura * Gravita));
    rec.Massa = Singola(static_cast<double>(forza) / Gravita);
    rec.MassaVuoto = Singola(static_cast<double>(forzaVuoto) / Gravita);
    // Both equivalent masses must be set before this call, which derives the loaded and the empty
    // torque from them.
    CalcoloSollevamento(rec, ris);
    if (rec.Carroponte)
        FattoreCarroponte(rec, ris);
}

void FattoreCarroponte(const RecApplicazione& rec, RisultatiApplicazione& ris)
{
    const double carrelloCarico = static_cast<double>(rec.MassaCarrello) + rec.MassaCarico;
    // The factor runs from 1 with no trolley and load to 2 with no structure: 10000 kg of trolley
    // and load on a 5000 kg structure give 25000 / 15000 = 1.67. It raises the power alone; torque
    // and speed stay as computed.
    const double fattore = (2 * carrelloCarico + rec.MassaStruttura) / (carrelloCarico + rec.MassaStruttura);
    ris.PotenzaRichiesta = TestoNumero(Numero(ris.PotenzaRichiesta) * fattore);
}

void ResistenzaNastroOrizzontale(RecApplicazione& rec, RisultatiApplicazione& ris)
{
    const double peso = (static_cast<double>(rec.MassaCarico) + rec.MassaStruttura) * Gravita;
    MassaEquivalente(rec, ris, TermineRotolamento(rec, rec.Attrito) * peso);
}

void ResistenzaCatenaOrizzontale(RecApplicazione& rec, RisultatiApplicazione& ris)
{
    const double peso = (static_cast<double>(rec.MassaStruttura) + rec.MassaCarico) * Gravita;
    // Chains slide, so the friction coefficient multiplies the weight directly, without the axle
    // and roller term of the belts.
    MassaEquivalente(rec, ris, peso * rec.Attrito);
}

void ResistenzaNastroInclinato(RecApplicazione& rec, RisultatiApplicazione& ris)
{
    double s = 0;
    double c = 0;
    Pendenza(rec.InclinazioneTempo, s, c);
    const double peso = (static_cast<double>(rec.MassaCarico) + rec.MassaStruttura) * Gravita;
    // The rolling term works on the part of the weight pressing on the belt, the sine on the part
    // pulling down the slope. At 30 degrees with a term of 0.042 this is 0.042 x 0.866 + 0.5 =
    // 0.536 of the weight.
    MassaEquivalente(rec, ris, (TermineRotolamento(rec, rec.AttritoInclinato) * c + s) * peso);
}

void ResistenzaCatenaInclinata(RecApplicazione& rec, RisultatiApplicazione& ris)
{
    double s = 0;
    double c = 0;
    Pendenza(rec.InclinazioneTempo, s, c);
    const double peso = (static_cast<double>(rec.MassaStruttura) + rec.MassaCarico) * Gravita;
    MassaEquivalente(rec, ris, peso * (rec.AttritoInclinato * c + s));
}

// Each section's resistance becomes a mass of its own; the drive moves their sum.
void ResistenzaNastroCombinato(RecApplicazione& rec, RisultatiApplicazione& ris)
{
    double s = 0;
    double c = 0;
    Pendenza(rec.InclinazioneTempo, s, c);
    const double pesoOrizzontale = (static_cast<double>(rec.MassaCarico) + rec.MassaStruttura) * Gravita;
    // The inclined section has masses of its own; MassaCarico and MassaStruttura belong to the
    // horizontal one, which takes no slope component.
    const double pesoInclinato = (static_cast<double>(rec.MassaNastroInclinato) + rec.MassaCaricoInclinato) * Gravita;
    const float orizzontale = Singola(TermineRotolamento(rec, rec.Attrito) * pesoOrizzontale);
    const float inclinato = Singola((TermineRotolamento(rec, rec.AttritoInclinato) * c + s) * pesoInclinato);
    rec.Massa = Singola(static_cast<double>(Singola(orizzontale / Gravita)) + Singola(inclinato / Gravita));
    CalcoloSollevamento(rec, ris);
}

void ResistenzaCatenaCombinata(RecApplicazione& rec, RisultatiApplicazione& ris)
{
    double s = 0;
    double c = 0;
    Pendenza(rec.InclinazioneTempo, s, c);
    const double pesoOrizzontale = (static_cast<double>(rec.MassaStruttura) + rec.MassaCarico) * Gravita;
    const double pesoInclinato = (static_cast<double>(rec.MassaNastroInclinato) + rec.MassaCaricoInclinato) * Gravita;
    const float orizzontale = Singola(pesoOrizzontale * rec.Attrito);
    const float inclinato = Singola(pesoInclinato * (rec.Attrito * c + s));
    rec.Massa = Singola(static_cast<double>(Singola(orizzontale / Gravita)) + Singola(inclinato / Gravita));
    CalcoloSollevamento(rec, ris);
}

void CalcoloPotenzaPosizionatore(const RecApplicazione& rec, RisultatiApplicazione& ris)
{
    const double raggioTavola = static_cast<double>(rec.Diametro) / 2000;
    const double quota = static_cast<double>(rec.QuotaCarico) / 1000;
    const double n = rec.Velocita;
    const double eta = rec.Rendimento;
    // The table counts as a solid disc and the load as a point at QuotaCarico from the axis. A
    // 2000 mm table of 1000 kg gives 500 kg m², and 500 kg at 500 mm add 125, so the total is 625.
    const float inerzia = Singola(raggioTavola * raggioTavola * 0.5 * rec.MassaStruttura + quota * quota * rec.MassaCarico);
    // InclinazioneTempo is a time here, not the angle the belts and chains read from it: doubling
    // it halves the power for acceleration. It must not be 0.
    const float accelerazione = Singola(n * n * inerzia / (static_cast<double>(rec.InclinazioneTempo) * eta * 91200));
    // The friction of the table's bearing acts on the table's own diameter.
    const float attrito = Singola((static_cast<double>(rec.MassaStruttura) + rec.MassaCarico) * Gravita * 0.005
                                  * static_cast<double>(rec.Diametro) * n / (eta * 19100000.0));
    ris.RaggioApplicazione = Singola(raggioTavola);
    ris.PotenzaRichiesta = TestoNumero(Singola(static_cast<double>(attrito) + accelerazione));
    // The order is reversed here: power comes first, from friction plus acceleration, and the
    // torque is worked back from its text at the typed speed.
    ris.CoppiaRichiesta = Singola(Numero(ris.PotenzaRichiesta) * 9550 / n);
    ris.CoppiaRichiestaVuoto = 0;
    ris.GiriRichiesti = TestoNumero(rec.Velocita);
}

// Refers the machine's results to the driving wheel, replacing them in place, so it must run
// exactly once after the machine formula. With wheels of 300 and 150 mm and an efficiency of 0.95,
// the ratio is 2: 50 min⁻¹ becomes 100, and 1000 Nm becomes 1000 / 2 / 0.95 = 526 Nm.
void CalcoloTrasmissioneEsterna(const RecApplicazione& rec, RisultatiApplicazione& ris)
{
    // The 1.25 factor needs a "6" without a "5" in the code; a code holding both keeps 1.0.
    const bool solo6 = CodiceContiene(rec.Codice, QLatin1String("6")) && !CodiceContiene(rec.Codice, QLatin1String("5"));
    const double k = solo6 ? 1.25 : 1.0;
    const double eta = rec.RendimentoTrasmissione;
    const double rapporto = static_cast<double>(rec.DiametroRuotaCondotta) / rec.DiametroRuotaMotrice;
    ris.PotenzaRichiesta = TestoNumero(Numero(ris.PotenzaRichiesta) / eta);
    ris.GiriRichiesti = TestoNumero(Numero(ris.GiriRichiesti) * rapporto);
    ris.CoppiaRichiesta = Singola(ris.CoppiaRichiesta / rapporto / eta);
    ris.CoppiaRichiestaVuoto = Singola(ris.CoppiaRichiestaVuoto / rapporto / eta);
    // Torque over the driving wheel's radius: 526.3 Nm on 0.075 m is about 7018 N, or 8772 N with
    // the 1.25 factor.
    ris.CaricoRadialeApplicazione = Singola(k * ris.CoppiaRichiesta / (static_cast<double>(rec.DiametroRuotaMotrice) / 2000));
    const double massa = rec.Massa;
    // A support distance or an overhang replaces the wheel's pull with the share of the weight the
    // shaft carries. With a distance of 400 and an overhang of 100 that is 300 / 400, three
    // quarters; with an overhang alone it is the whole weight. An overhang beyond the distance
    // would turn the load negative.
    if (rec.DistanzaVincolo != 0) {
        const double l = rec.DistanzaVincolo;
        ris.CaricoRadialeApplicazione = Singola(massa * (l - rec.Sbalzo) / l * Gravita);
    } else if (rec.Sbalzo != 0) {
        ris.CaricoRadialeApplicazione = Singola(massa * Gravita);
    }
}

void FormulaMacchina(int numero, RecApplicazione& rec, RisultatiApplicazione& ris)
{
    switch (numero) {
    case 1: case 2: case 3: case 4: CalcoloSollevamento(rec, ris); break;
    case 5: case 6: CalcoloTraslazione(rec, ris); break;
    case 7: case 13: ResistenzaNastroOrizzontale(rec, ris); break;
    case 8: ResistenzaNastroInclinato(rec, ris); break;
    case 9: ResistenzaNastroCombinato(rec, ris); break;
    case 10: ResistenzaCatenaOrizzontale(rec, ris); break;
    case 11: ResistenzaCatenaInclinata(rec, ris); break;
    case 12: ResistenzaCatenaCombinata(rec, ris); break;
    case 14: CalcoloPotenzaPosizionatore(rec, ris); break;
    // An unknown number computes nothing and leaves the record and results as they came in.
    default: break;
    }
}

// Changes rec and ris as it goes and does not restore them when it returns false, so the caller
// must drop both in that case.
bool CalcolaApplicazione(int numero, RecApplicazione& rec, RisultatiApplicazione& ris)
{
    FormulaMacchina(numero, rec, ris);
    if (!RisultatiValidi(ris))
        return false;
    // Comes after the first check, so it starts from finite, positive figures. It divides by
    // values of its own, which is why the results are checked again at the end.
    CalcoloTrasmissioneEsterna(rec, ris);
    // A screw with a load hanging on it loads the shaft axially with the whole weight.
    if (CodiceContiene(rec.Codice, QLatin1String("SV")) && CodiceContiene(rec.Codice, QLatin1String("2")))
        ris.CaricoRadialeApplicazione = Singola(static_cast<double>(rec.Massa) * Gravita);
    // Set for machines 5 and 6 only; for the others the record keeps the count it came with.
    if (numero == 5 || numero == 6)
        rec.NumeroMotorizzazioni = numero == 6 ? 2 : 1;
    if (numero == 6) {
        // Each drive takes half, of the empty run as well.
        rec.Massa = Singola(static_cast<double>(rec.Massa) / 2);
        rec.MassaVuoto = Singola(static_cast<double>(rec.MassaVuoto) / 2);
        ris.PotenzaRichiesta = TestoNumero(Numero(ris.PotenzaRichiesta) / 2);
        ris.CoppiaRichiesta = Singola(static_cast<double>(ris.CoppiaRichiesta) / 2);
        ris.CoppiaRichiestaVuoto = Singola(static_cast<double>(ris.CoppiaRichiestaVuoto) / 2);
    }
    return RisultatiValidi(ris);
}

bool RisultatiValidi(const RisultatiApplicazione& ris)
{
    const double valori[] = {NumeroStretto(ris.PotenzaRichiesta), NumeroStretto(ris.GiriRichiesti),
                             static_cast<double>(ris.CoppiaRichiesta)};
    for (const double v : valori)
        if (!std::isfinite(v) || v <= 0)
            return false;
    // Load and empty-run torque need only be finite: 0 is a normal value for both, as with screws,
    // which have no empty run.
    return std::isfinite(ris.CaricoRadialeApplicazione) && std::isfinite(ris.CoppiaRichiestaVuoto);
}

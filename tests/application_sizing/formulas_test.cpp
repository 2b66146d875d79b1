// The sizing formulas against the worked examples of the catalogue and cases worked
// out by hand, one table row per machine; then the transmission and radial load.
#include "application_sizing/application_catalogue.h"
#include "application_sizing/sizing_formulas.h"
#include "foundation/environment.h"
#include "foundation/numbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

constexpr double NonControllato = -1;

RecApplicazione Base(const char* codice)
{
    RecApplicazione r;
    r.Codice = QString::fromLatin1(codice);
    r.Polarita = PolaritaSingola();
    r.Rendimento = 1;
    r.DiametroRuotaCondotta = r.DiametroRuotaMotrice = 2000;
    r.RendimentoTrasmissione = 1;
    return r;
}

RecApplicazione Argano(const char* codice)
{
    RecApplicazione r = Base(codice);
    r.Diametro = 300;
    r.Massa = 2000;
    r.Velocita = 0.5F;
    r.Rendimento = 0.9F;
    return r;
}

RecApplicazione Traslazione(bool carroponte)
{
    RecApplicazione r = Base("TR 1");
    r.MassaStruttura = 5000;
    r.MassaCarico = 2000;
    r.MassaCarrello = carroponte ? 1000 : 0;
    r.Carroponte = carroponte ? -1 : 0;
    r.RaggioAttrito = 0.5F;
    r.Diametro = 250;
    r.DiametroRotolamento = 250;
    r.DiametroAsse = 60;
    r.Velocita = 1;
    r.CoefficienteCuscinetti = 0.002F;
    return r;
}

// Belt on rollers: 100 mm rollers on 20 mm axles, lever 1 mm, drum 200 mm, 0.5 m/s.
RecApplicazione Nastro(const char* codice)
{
    RecApplicazione r = Base(codice);
    r.DiametroRotolamento = 100;
    r.DiametroAsse = 20;
    r.Attrito = r.AttritoInclinato = 1.0F;
    r.Diametro = 200;
    r.Velocita = 0.5F;
    return r;
}

RecApplicazione Tavola(const char* codice)
{
    RecApplicazione r = Base(codice);
    r.Diametro = 1000;
    r.MassaStruttura = 500;
    r.MassaCarico = 200;
    r.QuotaCarico = 300;
    r.Velocita = 2;
    r.InclinazioneTempo = 1;
    return r;
}

RecApplicazione Con(RecApplicazione r, const std::function<void(RecApplicazione&)>& modifica)
{
    modifica(r);
    return r;
}

struct Caso {
    const char* nome;
    int numero;
    RecApplicazione rec;
    double potenza, giri, coppia, coppiaVuoto, radiale, massa;
};

void Vicino(double atteso, double ottenuto, const char* cosa, const char* caso)
{
    if (atteso == NonControllato)
        return;
    EXPECT_NEAR(ottenuto, atteso, std::max(1e-6, std::fabs(atteso) * 2e-4)) << caso << ": " << cosa;
}

class Formule : public ::testing::Test {
protected:
    void SetUp() override { SeparatoreDecimale = QStringLiteral("."); }
};

} // namespace

TEST_F(Formule, OgniMacchinaDaiSuoiDati)
{
    const double N = NonControllato;
    const Caso casi[] = {
        // Winch: drum 300 mm, 2000 kg, 0.5 m/s, efficiency 0.9; no transmission: the
        // radial load is the torque's figure (1 m lever).
        {"argano", 1, Argano("SA 1"), 10.9, 31.8317, 3270, 0, 3270, N},
        // Gate, lead 10 mm, 1000 kg, efficiency 0.4, 10 mm/s; no empty run of its own.
        {"paratoia", 4, Con(Base("SR 1"), [](RecApplicazione& r) {
             r.Diametro = 10; r.Massa = 1000; r.Rendimento = 0.4F; r.Velocita = 10; }),
         0.245238, 60, 39.0337, 0, N, N},
        // Gate with a bevel stage 1:2 of efficiency 0.7: the screw torque with gravity,
        // over ratio and efficiency; the speed times the ratio.
        {"paratoia conica", 4, Con(Base("SR 1B"), [](RecApplicazione& r) {
             r.Diametro = 10; r.Massa = 1000; r.Rendimento = 0.4F; r.Velocita = 10;
             r.RapportoConica = 2; r.RendimentoConica = 0.7F; }),
         0.350339, 120, 27.8812, 0, N, N},
        // Screw: lead 5, outer diameter 30 (dm 26.815, lead term 0.0594), 1000 kg,
        // coefficient 0.1, 20 mm/s.
        {"vite", 3, Con(Base("SV 1"), [](RecApplicazione& r) {
             r.Diametro = 5; r.DiametroEsternoVite = 30; r.Massa = 1000; r.Rendimento = 0.1F; r.Velocita = 20; }),
         0.526829, 240, 20.9634, 0, N, N},
        // A screw carrying a hanging load: the axial load is the whole weight.
        {"vite con carico", 3, Con(Base("SV 2"), [](RecApplicazione& r) {
             r.Diametro = 5; r.DiametroEsternoVite = 30; r.Massa = 1000; r.Rendimento = 0.1F; r.Velocita = 20; }),
         N, N, N, N, 9810, N},
        // Travel: c = 0.0072, F = 494.424 N, F0 = 353.16 N.
        {"traslazione", 5, Traslazione(false), 0.494424, 76.3961, 61.803, 44.145, N, 50.4},
        // Two drives: each takes half, of the empty run too.
        {"due motorizzazioni", 6, Traslazione(false), 0.247212, 76.3961, 30.9015, 22.0725, N, 25.2},
        // Overhead crane with a 1000 kg trolley: power x 1.375, the torque not.
        {"carroponte", 6, Traslazione(true), 0.388475, 76.3961, 35.316, N, N, 28.8},
        // Belt 10 m, 5 kg/m, 200 kg load: rho = 0.021, F = 61.803 N.
        {"nastro", 7, Con(Nastro("TN 1"), [](RecApplicazione& r) { r.MassaCarico = 200; r.MassaStruttura = 100; }),
         0.0309015, 47.7476, 6.1803, 0, N, 6.3},
        // The same belt inclined at 10 degrees: both strands lifted.
        {"nastro inclinato", 8, Con(Nastro("TN 1A"), [](RecApplicazione& r) {
             r.MassaCarico = 200; r.MassaStruttura = 100; r.InclinazioneTempo = 10; }),
         0.28595, 47.7476, 57.1899, 0, N, 58.2976},
        // Combined: 400 kg on 20 m horizontal, 200 kg on 10 m at 10 degrees, 5 kg/m.
        {"nastro combinato", 9, Con(Nastro("TN 1B"), [](RecApplicazione& r) {
             r.MassaCarico = 400; r.MassaStruttura = 200; r.MassaCaricoInclinato = 200;
             r.MassaNastroInclinato = 100; r.InclinazioneTempo = 10; }),
         0.347753, 47.7476, 69.5505, 0, N, 70.8976},
        // Chain, 200 kg and 100 kg of chain, coefficient 0.1: F = 294.3 N.
        {"catena", 10, Con(Base("TC 1"), [](RecApplicazione& r) {
             r.MassaCarico = 200; r.MassaStruttura = 100; r.Attrito = r.AttritoInclinato = 0.1F;
             r.Diametro = 200; r.Velocita = 0.5F; }),
         0.14715, 47.7476, 29.43, 0, 29.43, 30},
        // Combined chain: 400 + 200 kg level (588.6 N, 60 kg), 200 + 100 kg at 30 degrees
        // (300 x 9.81 x (0.1 x 0.8660315 + 0.4999895) = 1726.342 N, 175.978 kg).
        {"catena combinata", 12, Con(Base("TC 1B"), [](RecApplicazione& r) {
             r.MassaCarico = 400; r.MassaStruttura = 200; r.MassaCaricoInclinato = 200;
             r.MassaNastroInclinato = 100; r.Attrito = r.AttritoInclinato = 0.1F; r.InclinazioneTempo = 30;
             r.Diametro = 200; r.Velocita = 0.5F; }),
         1.157471, 47.7476, 231.4942, 0, N, 235.9778},
        // Chain, 1000 kg at 30 degrees, coefficient 0.3: s and c from 3.14152.
        {"catena inclinata", 11, Con(Base("TC 1A"), [](RecApplicazione& r) {
             r.MassaCarico = 1000; r.Attrito = r.AttritoInclinato = 0.3F; r.InclinazioneTempo = 30;
             r.Diametro = 200; r.Velocita = 0.5F; }),
         N, N, N, N, N, 759.799},
        // Rollers: 500 kg, 8 driven rollers (efficiency 0.96^8), 60 mm rollers on 20 mm
        // axles, lever 0.8 mm, 0.3 m/s; the rollers are the drum.
        {"rulliera", 13, Con(Base("RU 1"), [](RecApplicazione& r) {
             r.MassaCarico = 500; r.Rendimento = 0.7213896F; r.Diametro = 60; r.DiametroRotolamento = 60;
             r.DiametroAsse = 20; r.Attrito = r.AttritoInclinato = 0.8F; r.Velocita = 0.3F; }),
         0.0577947, 95.4952, 5.77947, 0, N, 14.1667},
        // Rotary table 1000 mm, 500 kg, 200 kg at 300 mm, 2 min^-1, start in 1 s:
        // J = 80.5 kg m^2, Pa = 0.0035307 kW, bearing friction on the table's own
        // diameter Pf = 0.0035953 kW.
        {"tavola", 14, Tavola("TG 1"), 0.00712599, 2, 34.0266, 0, N, N},
        // The same with the 1000 / 100 transmission of efficiency 0.95 ("TG 6": x 1.25).
        {"tavola con trasmissione", 14, Con(Tavola("TG 6"), [](RecApplicazione& r) {
             r.DiametroRuotaCondotta = 1000; r.DiametroRuotaMotrice = 100; r.RendimentoTrasmissione = 0.95F; }),
         0.00750104, 20, 3.58175, 0, 89.5437, N},
    };
    for (const Caso& c : casi) {
        RecApplicazione rec = c.rec;
        RisultatiApplicazione ris;
        ris.CoppiaRichiestaVuoto = 999;   // an earlier machine's value must not survive
        ASSERT_TRUE(CalcolaApplicazione(c.numero, rec, ris)) << c.nome;
        Vicino(c.potenza, ConvertiNumero(ris.PotenzaRichiesta), "potenza", c.nome);
        Vicino(c.giri, ConvertiNumero(ris.GiriRichiesti), "giri", c.nome);
        Vicino(c.coppia, ris.CoppiaRichiesta, "coppia", c.nome);
        Vicino(c.coppiaVuoto, ris.CoppiaRichiestaVuoto, "coppia a vuoto", c.nome);
        Vicino(c.radiale, ris.CaricoRadialeApplicazione, "carico radiale", c.nome);
        Vicino(c.massa, rec.Massa, "massa", c.nome);
        EXPECT_FLOAT_EQ(ris.RaggioApplicazione, static_cast<float>(rec.Diametro) / 2000) << c.nome;
    }
}

TEST_F(Formule, TrasmissioneECaricoRadiale)
{
    struct Trasmissione {
        const char* codice;
        float condotta, motrice, rendimento, sbalzo, vincolo;
        double potenza, giri, coppia, radiale;
    };
    // Winch 3270 Nm, 10.9 kW, 31.83 min^-1 carried to the gear unit.
    const Trasmissione casi[] = {
        {"SA 1", 2000, 2000, 1, 0, 0, 10.9, 31.8317, 3270, 3270},
        {"SA 5", 400, 200, 0.95F, 0, 0, 11.4737, 63.6634, 1721.05, 17210.5},
        {"SA 6B", 400, 200, 0.95F, 0, 0, 11.4737, 63.6634, 1721.05, 21513.2},   // "6" alone: x 1.25
        {"SA 56", 400, 200, 0.95F, 0, 0, 11.4737, 63.6634, 1721.05, 17210.5},   // both: x 1
        {"SA 3", 2000, 2000, 1, 100, 400, 10.9, 31.8317, 3270, 14715},          // the gear unit's share
        {"SA 2", 2000, 2000, 1, 100, 0, 10.9, 31.8317, 3270, 19620},            // the whole weight
    };
    for (const Trasmissione& t : casi) {
        RecApplicazione rec = Argano(t.codice);
        rec.DiametroRuotaCondotta = t.condotta;
        rec.DiametroRuotaMotrice = t.motrice;
        rec.RendimentoTrasmissione = t.rendimento;
        rec.Sbalzo = t.sbalzo;
        rec.DistanzaVincolo = t.vincolo;
        RisultatiApplicazione ris;
        ASSERT_TRUE(CalcolaApplicazione(1, rec, ris)) << t.codice;
        Vicino(t.potenza, ConvertiNumero(ris.PotenzaRichiesta), "potenza", t.codice);
        Vicino(t.giri, ConvertiNumero(ris.GiriRichiesti), "giri", t.codice);
        Vicino(t.coppia, ris.CoppiaRichiesta, "coppia", t.codice);
        Vicino(t.radiale, ris.CaricoRadialeApplicazione, "carico radiale", t.codice);
    }
}

TEST_F(Formule, VentoSoloAPieno)
{
    RecApplicazione rec = Traslazione(false);
    RisultatiApplicazione ris;
    CalcoloTraslazione(rec, ris, 200);
    EXPECT_NEAR(rec.Massa, 50.4 + 20.3874, 1e-3);
    EXPECT_NEAR(rec.MassaVuoto, 36.0, 1e-4);
}

TEST_F(Formule, SpintaIdrostatica)
{
    // Head 2000 mm on a 1000 mm gate: 2 m^2 at a mean depth of 1000 mm, 2000 kgf,
    // times the friction coefficient.
    RecApplicazione rec = Base("SR 1");
    rec.QuotaCarico = 2000;
    rec.LarghezzaParatoia = 1000;
    rec.AttritoParatoia = 0.5F;
    EXPECT_FLOAT_EQ(CalcoloSpintaIdrostatica(rec), 1000);
}

TEST_F(Formule, IDatiSenzaPotenzaNonDannoRisultato)
{
    RecApplicazione senzaMassa = Argano("SA 1");
    senzaMassa.Massa = 0;
    RisultatiApplicazione ris;
    EXPECT_FALSE(CalcolaApplicazione(1, senzaMassa, ris));
    // A screw whose lead is too coarse for its diameter has no mean diameter.
    RecApplicazione vite = Base("SV 1");
    vite.Diametro = 50;
    vite.DiametroEsternoVite = 10;
    vite.Massa = 100;
    vite.Velocita = 10;
    EXPECT_FALSE(CalcolaApplicazione(3, vite, ris));
}

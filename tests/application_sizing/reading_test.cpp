// What the OKs read from the input frames: the winch's rope and pulleys, the range
// checks the catalogue asks for, and every kind of bad text refused with a message
// that names its box, before anything is computed.
#include "application_sizing/application_catalogue.h"
#include "application_sizing/application_reading.h"
#include "application_sizing/box_reader.h"
#include "foundation/environment.h"

#include <gtest/gtest.h>

namespace {

// Feeds typed text to the number reader, the integer reader and LeggiInput, and compares the
// values or the refusal that come back. The full readings start from a valid input; for the winch
// this helper supplies it, and a test spoils or replaces the boxes it is about. Leggi passes that
// input with a record whose code decides which optional boxes count, and the test then looks at
// the record and the returned EsitoOk. The record is filled by reference, so tests that change
// sub-type build a new one. The rope test calls LeggiInput directly where it must see the results
// object too.
InputArgano Argano()
{
    InputArgano in;
    in.Diametro = QStringLiteral("300");
    in.Massa = QStringLiteral("2000");
    in.Rendimento = QStringLiteral("0,9");
    in.Velocita = QStringLiteral("0.5");
    in.DiametroFune = QStringLiteral("10");
    return in;
}

// The code matters as much as the boxes: the same winch is read with a transmission as SA 5 and
// with an overhang as SA 3. Single polarity is set here so that no test depends on a two-speed
// pair.
RecApplicazione Record(const char* codice)
{
    RecApplicazione r;
    r.Codice = QString::fromLatin1(codice);
    r.Polarita = PolaritaSingola();
    return r;
}

// The results object lives for this one call, so what a reading stores there is dropped; only the
// record and the outcome reach the test. minimoTamburo plants the minimum drum diameter a previous
// winch would have left, and the default 0 sets no lower limit.
EsitoOk Leggi(int numero, const InputApplicazione& in, RecApplicazione& rec, float minimoTamburo = 0)
{
    RisultatiApplicazione ris;
    ris.DiametroMinimoTamburo = minimoTamburo;
    return LeggiInput(numero, in, rec, ris);
}

class LetturaCaselle : public ::testing::Test {
protected:
    // The separator is a global that other code can change, as DatiCalcolati in session_test.cpp
    // does, so it is put back to a point before each test.
    void SetUp() override { SeparatoreDecimale = QStringLiteral("."); }
};

} // namespace

TEST_F(LetturaCaselle, NumeriDigitati)
{
    // Point and comma are both accepted as decimal mark whatever the separator in force, blanks
    // around the number are dropped, and digits may be missing on one side of the mark. A minus
    // sign is read here; refusing negative values is left to the range checks.
    const std::pair<const char*, double> buoni[] = {
        {"12", 12}, {"12,5", 12.5}, {"12.5", 12.5}, {" 7 ", 7}, {",5", 0.5}, {"3.", 3}, {"-2", -2}};
    for (const auto& [testo, valore] : buoni) {
        double v = 0;
        EXPECT_TRUE(LeggiNumeroDigitato(QString::fromLatin1(testo), v)) << testo;
        EXPECT_DOUBLE_EQ(v, valore) << testo;
    }
    // Two different marks, a blank between digits, a sign or mark without digits and an exponent
    // are all refused, so nothing is read up to the first bad character and accepted in part.
    for (const char* cattivo : {"", " ", "12a", "a12", "1,2.3", "1 2", "-", ".", "1e3", "--1"}) {
        double v = 0;
        EXPECT_FALSE(LeggiNumeroDigitato(QString::fromLatin1(cattivo), v)) << cattivo;
    }
}

TEST_F(LetturaCaselle, InteriArrotondatiAlPari)
{
    // A half goes to the even neighbour: 250.5 gives 250 and 251.5 gives 252, where ordinary
    // rounding up would give 251 for the first. 32767 is the largest 16-bit signed value and still
    // passes.
    const std::pair<const char*, int> casi[] = {{"250.5", 250}, {"251.5", 252}, {"300", 300}, {"32767", 32767}};
    for (const auto& [testo, atteso] : casi) {
        // One reader for each value, so that Ok() speaks for this text alone.
        LettoreCaselle l;
        EXPECT_EQ(l.Intero(QString::fromLatin1(testo), {nullptr, "D"}, Vincolo::Positivo), atteso) << testo;
        EXPECT_TRUE(l.Ok()) << testo;
    }
    // 32768 is one past the 16-bit range. 0.4 is positive as typed but rounds to 0, and it is
    // refused, so the constraint must hold for the rounded value.
    for (const char* troppo : {"32768", "40000", "0.4"}) {
        LettoreCaselle l;
        l.Intero(QString::fromLatin1(troppo), {nullptr, "D"}, Vincolo::Positivo);
        EXPECT_FALSE(l.Ok()) << troppo;
    }
}

TEST_F(LetturaCaselle, DatiNonValidiNominanoLaCasella)
{
    // Each case spoils a valid winch through modifica, so the refusal can have one cause, and
    // casella is the caption the message must contain.
    struct Caso {
        const char* nome;
        std::function<void(InputArgano&)> modifica;
        const char* casella;
    };
    const Caso casi[] = {
        {"massa vuota", [](InputArgano& in) { in.Massa.clear(); }, "Massa da sollevare"},
        {"lettere", [](InputArgano& in) { in.Massa = QStringLiteral("12kg"); }, "Massa da sollevare"},
        {"diametro zero", [](InputArgano& in) { in.Diametro = QStringLiteral("0"); }, "Diametro del tamburo"},
        {"rendimento oltre 1", [](InputArgano& in) { in.Rendimento = QStringLiteral("1.2"); }, "Rendimento complessivo"},
        {"velocita negativa", [](InputArgano& in) { in.Velocita = QStringLiteral("-1"); }, "Velocità sollevamento"},
        {"fune vuota", [](InputArgano& in) { in.DiametroFune.clear(); }, "Diametro fune"},
        {"pulegge zero", [](InputArgano& in) { in.Pulegge = true; in.NumeroPulegge = QStringLiteral("0"); },
         "Numero pulegge mobili"},
    };
    for (const Caso& c : casi) {
        InputArgano in = Argano();
        c.modifica(in);
        RecApplicazione rec = Record("SA 1");
        const EsitoOk esito = Leggi(1, in, rec);
        EXPECT_FALSE(esito.Riuscito) << c.nome;
        EXPECT_TRUE(esito.Messaggio.startsWith(QStringLiteral("ATTENZIONE!!! Dati inseriti non validi"))) << c.nome;
        // The captions are decoded as UTF-8 because of accented letters, as in "Velocità
        // sollevamento"; Latin-1 decoding would garble them and the search would fail.
        EXPECT_TRUE(esito.Messaggio.contains(QString::fromUtf8(c.casella))) << c.nome << ": " << esito.Messaggio.toStdString();
    }
}

TEST_F(LetturaCaselle, FuneDalCaricoDiRottura)
{
    // 1000 kg, breaking strength 1770, safety factor 8: q = 22.125, a = 45.198,
    // rope sqrt(57.55) = 7.59 -> 8 mm, so the drum must be at least 200 mm.
    InputArgano in = Argano();
    in.Massa = QStringLiteral("1000");
    // With the rope not known, its diameter comes from breaking strength and safety factor, and
    // the 10 mm still in the rope box from Argano() is ignored.
    in.FuneNota = false;
    in.CaricoRottura = QStringLiteral("1770");
    in.CoefficienteSicurezza = QStringLiteral("8");
    // The minimum drum is 25 times the rope, 25 x 8 = 200 mm, so this is the exact limit and must
    // pass; 199 below is the first whole value refused.
    in.Diametro = QStringLiteral("200");
    RecApplicazione rec = Record("SA 1");
    RisultatiApplicazione ris;
    EsitoOk esito = LeggiInput(1, in, rec, ris);
    EXPECT_TRUE(esito.Riuscito) << esito.Messaggio.toStdString();
    EXPECT_EQ(rec.DiametroFune, 8);
    EXPECT_EQ(esito.DiametroFuneCalcolato, 8);
    EXPECT_FLOAT_EQ(ris.DiametroMinimoTamburo, 200);

    in.Diametro = QStringLiteral("199");
    esito = LeggiInput(1, in, rec, ris);
    EXPECT_FALSE(esito.Riuscito);
    // The whole text is compared, including the blank at its end.
    EXPECT_EQ(esito.Messaggio, QStringLiteral("ATTENZIONE!!! Diametro del tamburo di sollevamento troppo piccolo "));
    EXPECT_EQ(esito.DiametroFuneCalcolato, 8);   // the rope box gets it all the same

    // A typed rope of 0 keeps the minimum of the previous winch.
    in.FuneNota = true;
    in.DiametroFune = QStringLiteral("0");
    // The drum is still 199 mm: a minimum of 200 left by an earlier winch refuses it, while 0 lets
    // the same boxes through.
    EXPECT_FALSE(Leggi(1, in, rec, 200).Riuscito);
    EXPECT_TRUE(Leggi(1, in, rec, 0).Riuscito);
}

TEST_F(LetturaCaselle, PuleggeMobili)
{
    InputArgano in = Argano();
    in.Pulegge = true;
    in.NumeroPulegge = QStringLiteral("2");
    RecApplicazione rec = Record("SA 1");
    ASSERT_TRUE(Leggi(1, in, rec).Riuscito);
    EXPECT_EQ(rec.NumeroPulegge, 2);
    // Two movable pulleys carry the load on four rope strands: 2000 / (2 x 2) = 500 kg, while the
    // rope runs four times as fast, 0.5 x 4 = 2 m/s. Mass times speed stays at 1000, so the
    // pulleys leave the power unchanged.
    EXPECT_FLOAT_EQ(rec.Massa, 500);
    EXPECT_FLOAT_EQ(rec.Velocita, 2);
}

TEST_F(LetturaCaselle, RangeDelleTrasmissioniESbalzi)
{
    // The winch's transmission efficiency: 0.9 and 0.98 pass, 0.89 and 0.99 are refused.
    for (const auto& [rendimento, passa] : {std::pair{"0.9", true}, {"0.98", true}, {"0.89", false}, {"0.99", false}}) {
        InputArgano in = Argano();
        in.Trasmissione = {QStringLiteral("400"), QStringLiteral("200"), QString::fromLatin1(rendimento)};
        RecApplicazione rec = Record("SA 5");
        const EsitoOk esito = Leggi(1, in, rec);
        EXPECT_EQ(esito.Riuscito, passa) << rendimento;
        if (!passa) {
            // A range refusal has its own fixed sentence and the critical icon, unlike the "Dati
            // inseriti non validi" message that lists boxes.
            EXPECT_EQ(esito.Messaggio, QStringLiteral("ATTENZIONE!!! Valore del rendimento trasmissione inesatto"));
            EXPECT_EQ(esito.Icona, IconaMessaggio::Critico);
        }
    }
    // Without a transmission its boxes are not read, and the wheels are neutral.
    InputArgano in = Argano();
    RecApplicazione rec = Record("SA 1");
    ASSERT_TRUE(Leggi(1, in, rec).Riuscito);
    EXPECT_FLOAT_EQ(rec.DiametroRuotaCondotta, 2000);
    EXPECT_FLOAT_EQ(rec.RendimentoTrasmissione, 1);
    // An overhang beyond its outer support would give a negative radial load.
    in.Sbalzo = QStringLiteral("500");
    in.DistanzaVincolo = QStringLiteral("400");
    // SA 3 is the sub-type that reads both the overhang and the support distance; under SA 1 the
    // same two boxes would not be tested.
    rec = Record("SA 3");
    const EsitoOk oltre = Leggi(1, in, rec);
    EXPECT_FALSE(oltre.Riuscito);
    EXPECT_TRUE(oltre.Messaggio.contains(QStringLiteral("sbalzo"))) << oltre.Messaggio.toStdString();
    in.Sbalzo = QStringLiteral("100");
    ASSERT_TRUE(Leggi(1, in, rec).Riuscito);
    EXPECT_FLOAT_EQ(rec.Sbalzo, 100);
    EXPECT_FLOAT_EQ(rec.DistanzaVincolo, 400);
}

TEST_F(LetturaCaselle, ParatoiaControllaISuoiCampi)
{
    InputParatoia in;
    in.Passo = QStringLiteral("10");
    in.Massa = QStringLiteral("1000");
    in.Rendimento = QStringLiteral("0.4");
    in.Velocita = QStringLiteral("10");
    in.AttritoGuide = QStringLiteral("2");
    in.Battente = QStringLiteral("2000");
    in.Larghezza = QStringLiteral("1000");
    in.AttritoParatoia = QStringLiteral("0.5");
    RecApplicazione rec = Record("SR 1");
    ASSERT_TRUE(Leggi(4, in, rec).Riuscito);
    // With a head of 2 m and a width of 1 m the water pushes with 1000 x 2² / 2 x 1 = 2000 kg; the
    // gate friction of 0.5 makes 1000 kg of that, added to the gate's own 1000.
    EXPECT_FLOAT_EQ(rec.Massa, 2000);   // 1000 kg and the thrust's friction
    in.SpintaIdrostatica = false;
    ASSERT_TRUE(Leggi(4, in, rec).Riuscito);
    EXPECT_FLOAT_EQ(rec.Massa, 1000);

    // The thrust was switched off in the shared input just above, so the guide-friction case
    // switches it on again before giving its value. The copy made for each case keeps one change
    // from reaching the next.
    const std::pair<std::function<void(InputParatoia&)>, const char*> fuori[] = {
        {[](InputParatoia& p) { p.Rendimento = QStringLiteral("0.7"); }, "ATTENZIONE!!! Valore rendimento vite inesatto"},
        {[](InputParatoia& p) { p.SpintaIdrostatica = true; p.AttritoGuide = QStringLiteral("7"); },
         "ATTENZIONE!!! Valore attrito guide inesatto"},
    };
    for (const auto& [modifica, messaggio] : fuori) {
        InputParatoia p = in;
        modifica(p);
        EXPECT_EQ(Leggi(4, p, rec).Messaggio, QString::fromLatin1(messaggio));
    }
    InputParatoia conica = in;
    conica.RapportoConica = QStringLiteral("2");
    conica.RendimentoConica = QStringLiteral("0.9");
    // The bevel boxes belong to SR 1B, so the record needs a new code before 0.9 can be refused as
    // the bevel efficiency.
    rec = Record("SR 1B");
    EXPECT_EQ(Leggi(4, conica, rec).Messaggio, QStringLiteral("ATTENZIONE!!! Valore rendimento coniche inesatto"));
}

TEST_F(LetturaCaselle, TrasportatoriECaricoDaPortataOMassa)
{
    InputTrasportatore in;
    in.Lunghezza = QStringLiteral("10");
    in.Carico = QStringLiteral("36");
    in.PesoNastro = QStringLiteral("5");
    in.DiametroRulli = QStringLiteral("100");
    in.DiametroAsse = QStringLiteral("20");
    in.DiametroTamburo = QStringLiteral("200");
    in.Attrito = QStringLiteral("1");
    in.Velocita = QStringLiteral("0.5");
    RecApplicazione rec = Record("TN 1");
    ASSERT_TRUE(Leggi(7, in, rec).Riuscito);
    // 36 t/h is 10 kg/s; at 0.5 m/s that leaves 20 kg on each metre, 200 kg over 10 m. The belt's
    // 5 kg/m counts twice, for the carrying and the returning strand: 5 x 10 x 2 = 100.
    EXPECT_FLOAT_EQ(rec.MassaCarico, 200);       // 36 t/h over 10 m at 0.5 m/s
    EXPECT_FLOAT_EQ(rec.MassaStruttura, 100);    // both strands
    EXPECT_EQ(rec.TipoCarico, QStringLiteral("1"));
    EXPECT_FLOAT_EQ(rec.LunghezzaOrizzontale, 10);
    EXPECT_FLOAT_EQ(rec.Rendimento, 1);
    // Chains have no rollers: their boxes are not read.
    in.DiametroRulli.clear();
    in.Inclinazione = QStringLiteral("30");
    rec = Record("TC 1A");
    ASSERT_TRUE(Leggi(11, in, rec).Riuscito);
    // The single length box fills the inclined length for TC 1A, where it filled the horizontal
    // one for TN 1, and the other length is set to 0.
    EXPECT_FLOAT_EQ(rec.LunghezzaInclinata, 10);
    EXPECT_FLOAT_EQ(rec.LunghezzaOrizzontale, 0);
    // A mass on a conveyor of no given length is still the whole load (only the belt weighs nothing).
    InputTrasportatore senzaLunghezza = in;
    senzaLunghezza.Lunghezza = QStringLiteral("0");
    // With Portata off the same Carico box holds a mass in kg instead of a flow, so no length is
    // needed to work it out.
    senzaLunghezza.Portata = false;
    senzaLunghezza.Carico = QStringLiteral("300");
    rec = Record("TC 1");
    ASSERT_TRUE(Leggi(10, senzaLunghezza, rec).Riuscito);
    EXPECT_FLOAT_EQ(rec.MassaCarico, 300);
    EXPECT_FLOAT_EQ(rec.MassaStruttura, 0);

    InputTrasportatoreCombinato comb;
    comb.LunghezzaOrizzontale = QStringLiteral("20");
    comb.LunghezzaInclinata = QStringLiteral("10");
    comb.Inclinazione = QStringLiteral("10");
    comb.Portata = false;
    comb.Carico = QStringLiteral("600");
    comb.DiametroRulli = QStringLiteral("100");
    comb.DiametroAsse = QStringLiteral("20");
    comb.DiametroTamburo = QStringLiteral("200");
    comb.Attrito = QStringLiteral("1");
    comb.Velocita = QStringLiteral("0.5");
    rec = Record("TN 1B");
    ASSERT_TRUE(Leggi(9, comb, rec).Riuscito);
    // 600 kg over 20 + 10 m is 20 kg for each metre: 400 on the horizontal part and 200 on the
    // inclined one.
    EXPECT_FLOAT_EQ(rec.MassaCarico, 400);            // shared by length
    EXPECT_FLOAT_EQ(rec.MassaCaricoInclinato, 200);
    EXPECT_FLOAT_EQ(rec.MassaStruttura, 0);           // an empty belt weight is no belt weight
    comb.LunghezzaOrizzontale = comb.LunghezzaInclinata = QStringLiteral("0");
    EXPECT_FALSE(Leggi(9, comb, rec).Riuscito);       // nothing to share the mass by

    // The values go in by position, so two swapped texts would still compile.
    InputRulliera rulli{QStringLiteral("500"), QStringLiteral("8"), QStringLiteral("60"), QStringLiteral("20"),
                        QStringLiteral("0.8"), QStringLiteral("0.3"), {}};
    rec = Record("RU 1");
    ASSERT_TRUE(Leggi(13, rulli, rec).Riuscito);
    // The efficiency is not typed in: 0.72139 is 0.96 to the eighth power, 8 being the second
    // value of the input.
    EXPECT_NEAR(rec.Rendimento, 0.72139, 1e-5);
    EXPECT_EQ(rec.Diametro, 60);
    EXPECT_EQ(rec.TipoCarico, QStringLiteral("2"));
}

TEST_F(LetturaCaselle, TraslazioneCuscinettiECarrello)
{
    InputTraslazione in{false, QStringLiteral("5000"), QStringLiteral("2000"), QString(), QStringLiteral("0.5"),
                        QStringLiteral("250"), QStringLiteral("60"), QStringLiteral("1"), 1, false, {}, {}};
    // The bearing choice overwrites the 1 given above. -1 is accepted as well and takes the
    // highest coefficient of the three, 0.005.
    for (const auto& [cuscinetti, coefficiente] : {std::pair{0, 0.003F}, {1, 0.002F}, {-1, 0.005F}}) {
        in.Cuscinetti = cuscinetti;
        RecApplicazione rec = Record("TR 1");
        ASSERT_TRUE(Leggi(5, in, rec).Riuscito);
        EXPECT_FLOAT_EQ(rec.CoefficienteCuscinetti, coefficiente);
        EXPECT_FLOAT_EQ(rec.MassaCarrello, 0);   // the hidden, emptied trolley box is not read
    }
    // The trolley mass is still empty, so the flag alone turns a box that was skipped into a
    // missing one.
    in.Carroponte = true;
    RecApplicazione rec = Record("TR 1");
    EXPECT_FALSE(Leggi(5, in, rec).Riuscito);     // with the crane the trolley must be given
}

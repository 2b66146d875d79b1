/*
 * Checks how a committed selection row becomes the codes and the printed designations of the
 * current selection. Each case is laid into the global selection records; CaricaRigaSelezione then
 * splits the row into SelezioneCorrente, and the CreaDesignazione functions join those parts with
 * the mounting position, options and motor configuration. The records are shared globals, so a
 * loop over cases resets them first, and what a row needs is set before it is loaded. The later
 * tests cover what must not appear: text left by an earlier row, a motor on a gear unit, or a
 * designation without a ratio or a valid primary row. A last test reads the stage count from the
 * type text alone.
 */
#include "fixture.h"

#include "common/selection_row.h"
#include "foundation/environment.h"
#include "selection_state/designations.h"
#include "selection_state/records.h"

#include <utility>
#include <vector>

namespace {

using Designazioni = StatoPulito;

// A committed row, its configuration and what the current selection must read.
struct Caso {
    const char* nome;
    const char* serie;
    const char* tipoIngresso;
    // Must end with exactly the text of forma, because Carica cuts that many characters off its
    // end without comparing them.
    const char* tipoForma;
    const char* forma;
    float rapporto;
    // For the rows with a motor this is also the expected input code, as in P71 or S2; the rows
    // without one expect the input type itself, PAM or HS.
    const char* adattatore = "";
    const char* motore = "";
    // Gives a PAM row its printed input: 71 is printed as P71, also when the field has a trailing
    // blank, while codiceIngresso stays PAM.
    const char* flangiaIec = "";
    const char* flangia = "";
    // Sides that go with the letters of flangia in order: AB with 1/2 is printed as F1A F2B.
    const char* lati = "";
    const char* albero = "";
    const char* limitatore = "";
    // Printed before the output form in series A: N with H gives NH, U with S gives US. The other
    // series here leave it out.
    const char* secondaForma = "N";
    qint16 guidata = -1;
    const char* polarita = "2/4/6";
    // expected
    const char* designazione;
    const char* tipoRiduttore;
    const char* codiceIngresso;
    // The motor record without its poles, which go to poli: HT71B4 gives HT71B and 4, HT100L2/8
    // gives HT100L and 2/8. Both stay empty for a gear unit.
    const char* tipoMotore = "";
    const char* poli = "";
};

QString T(const char* testo)
{
    return QString::fromUtf8(testo);
}

// Puts one case into the globals as if the user had committed it. It fills only the row and the
// state around it; SelezioneCorrente follows when the test calls CaricaRigaSelezione.
void Carica(const Caso& c)
{
    // The cases name the type with its form, as the designation prints it.
    const QString forma = T(c.forma);
    // C412UH with form UH becomes type C412_ and form UH. The row is held by reference, so the
    // assignments below change the stored row and not a copy.
    RecSelezione& r = PosaRigaProva(T(c.serie), T(c.tipoIngresso), T(c.tipoForma).chopped(forma.size()) + u'_', forma);
    StatoSelezione.SelezioneGuidata = c.guidata;
    StatoSelezione.Polarita = T(c.polarita);
    r.SecondaForma = T(c.secondaForma);
    r.Rapporto = c.rapporto;
    r.AdattatoreIngresso = T(c.adattatore);
    r.Motore = T(c.motore);
    r.FlangiaIec = T(c.flangiaIec);
    r.Uscita.Flangia = T(c.flangia);
    r.Uscita.LatiFlangia = T(c.lati);
    r.Albero = T(c.albero);
    r.Limitatore = T(c.limitatore);
    // The same for all cases: B3 closes every expected designation, while B5 is printed only by
    // the KZ rows with a PAM or motor input, as in P71 B5 B3.
    PosizioneMontaggio = QStringLiteral("B3");
    ConfigMotore.FormaFlangia = QStringLiteral("B5");
}

// Other tests take Casi[0] as the row with a motor and Casi[6] as the gear unit without one, so
// new cases belong at the end. The ratios show two rules: most series print one decimal, 20 as
// 20.0, while KZ prints whole numbers, 37.4 as 37 and 37.6 as 38, but keeps 37.5. Output forms S
// and SF with flange B both read SFB.
const Caso Casi[] = {
    // The worked example: C, size 41, 2 stages, UH, 19.8, P71, B3 (option added below).
    {.nome = "C gearmotor with IEC motor", .serie = "C", .tipoIngresso = "P", .tipoForma = "C412UH", .forma = "UH",
     .rapporto = 19.8f, .adattatore = "P71", .motore = "HT71B4", .designazione = "C 41 2 UH 19.8 P71 B3",
     .tipoRiduttore = "C412", .codiceIngresso = "P71", .tipoMotore = "HT71B", .poli = "4"},
    {.nome = "C compact gearmotor", .serie = "C", .tipoIngresso = "S", .tipoForma = "C1003UP", .forma = "UP",
     .rapporto = 160.6f, .adattatore = "S2", .motore = "M2B4", .designazione = "C 100 3 UP 160.6 S2 B3",
     .tipoRiduttore = "C1003", .codiceIngresso = "S2", .tipoMotore = "M2B", .poli = "4"},
    {.nome = "C quick selection with flange", .serie = "C", .tipoIngresso = "PAM", .tipoForma = "C412UP",
     .forma = "UP", .rapporto = 20, .flangiaIec = "71", .flangia = "B", .guidata = 0,
     .designazione = "C 41 2 UPFB 20.0 P71 B3", .tipoRiduttore = "C412", .codiceIngresso = "PAM"},
    {.nome = "C output S with flange", .serie = "C", .tipoIngresso = "HS", .tipoForma = "C412S", .forma = "S",
     .rapporto = 20, .flangia = "B", .designazione = "C 41 2 SFB 20.0 HS B3", .tipoRiduttore = "C412",
     .codiceIngresso = "HS"},
    {.nome = "C output FA with flange", .serie = "C", .tipoIngresso = "HS", .tipoForma = "C412FA", .forma = "FA",
     .rapporto = 20, .flangia = "B", .designazione = "C 41 2 FAB 20.0 HS B3", .tipoRiduttore = "C412",
     .codiceIngresso = "HS"},
    {.nome = "C output SF with flange", .serie = "C", .tipoIngresso = "HS", .tipoForma = "C412SF", .forma = "SF",
     .rapporto = 20, .flangia = "B", .designazione = "C 41 2 SFB 20.0 HS B3", .tipoRiduttore = "C412",
     .codiceIngresso = "HS"},
    {.nome = "A gear unit, flange on side 1", .serie = "A", .tipoIngresso = "PAM", .tipoForma = "A402H",
     .forma = "H", .rapporto = 20, .flangiaIec = "71 ", .flangia = "A", .lati = "1",
     .designazione = "A 40 2 NH F1A 20.0 P71 B3", .tipoRiduttore = "A402", .codiceIngresso = "PAM"},
    {.nome = "A gear unit, flanges on both sides", .serie = "A", .tipoIngresso = "HS", .tipoForma = "A702S",
     .forma = "S", .rapporto = 7.5f, .flangia = "AB", .lati = "1/2", .secondaForma = "U",
     .designazione = "A 70 2 US F1A F2B 7.5 HS B3", .tipoRiduttore = "A702", .codiceIngresso = "HS"},
    {.nome = "A gearmotor with hollow shaft", .serie = "A", .tipoIngresso = "P", .tipoForma = "A402H",
     .forma = "H", .rapporto = 12.5f, .adattatore = "P80", .motore = "HT80B4", .albero = "30",
     .designazione = "A 40 2 NH30 12.5 P80 B3", .tipoRiduttore = "A402", .codiceIngresso = "P80",
     .tipoMotore = "HT80B", .poli = "4"},
    {.nome = "F gear unit with flange", .serie = "F", .tipoIngresso = "HS", .tipoForma = "F602H", .forma = "H",
     .rapporto = 12.5f, .flangia = "B", .designazione = "F 60 2 H FB 12.5 HS B3", .tipoRiduttore = "F602",
     .codiceIngresso = "HS"},
    {.nome = "F two-speed gearmotor", .serie = "F", .tipoIngresso = "P", .tipoForma = "F703UF", .forma = "UF",
     .rapporto = 80.3f, .adattatore = "P100", .motore = "HT100L2/8", .flangia = "A", .polarita = "2/8",
     .designazione = "F 70 3 UFA 80.3 P100 B3", .tipoRiduttore = "F703", .codiceIngresso = "P100",
     .tipoMotore = "HT100L", .poli = "2/8"},
    {.nome = "S gearmotor with flange", .serie = "S", .tipoIngresso = "P", .tipoForma = "S302UP", .forma = "UP",
     .rapporto = 9.9f, .adattatore = "P71", .motore = "HT71B4", .flangia = "B",
     .designazione = "S 30 2 UPFB 9.9 P71 B3", .tipoRiduttore = "S302", .codiceIngresso = "P71",
     .tipoMotore = "HT71B", .poli = "4"},
    {.nome = "KZR gear unit, ratio 37.5", .serie = "KZ", .tipoIngresso = "PAM", .tipoForma = "KZR 44FA",
     .forma = "FA", .rapporto = 37.5f, .flangiaIec = "71", .designazione = "KZR 44   FA 37.5 P71 B5 B3",
     .tipoRiduttore = "KZR44", .codiceIngresso = "PAM"},
    {.nome = "KZ solid input with limiter, ratio 37.4", .serie = "KZ", .tipoIngresso = "HS",
     .tipoForma = "KZ 49FC", .forma = "FC", .rapporto = 37.4f, .limitatore = "L1",
     .designazione = "KZ 49 L1  FC 37 HS B3", .tipoRiduttore = "KZ49", .codiceIngresso = "HS"},
    {.nome = "KZ compact gearmotor, ratio 37.6", .serie = "KZ", .tipoIngresso = "S", .tipoForma = "KZ 44FA",
     .forma = "FA", .rapporto = 37.6f, .adattatore = "P71", .motore = "HT71B4",
     .designazione = "KZ 44   FA 38 P71 B5 B3", .tipoRiduttore = "KZ44", .codiceIngresso = "P71",
     .tipoMotore = "HT71B", .poli = "4"},
    {.nome = "KZ size 72, shaft and flange", .serie = "KZ", .tipoIngresso = "HS", .tipoForma = "KZ 72V",
     .forma = "V", .rapporto = 50, .flangia = "A", .albero = "28", .designazione = "KZ 72   VA 28 50 HS B3",
     .tipoRiduttore = "KZ72", .codiceIngresso = "HS"},
    {.nome = "S size 72, shaft and flange", .serie = "S", .tipoIngresso = "HS", .tipoForma = "S722V",
     .forma = "V", .rapporto = 50, .flangia = "A", .albero = "28", .designazione = "S 72 2 VA 28 50.0 HS B3",
     .tipoRiduttore = "S722", .codiceIngresso = "HS"},
};

TEST_F(Designazioni, CodiciEDesignazioneDellaRiga)
{
    for (const Caso& c : Casi) {
        SCOPED_TRACE(c.nome);
        // Without the reset, a flange, shaft or motor from the previous case could show up in this
        // designation.
        ResetStatoGlobaleSelezione();
        Carica(c);
        CaricaRigaSelezione(1);
        EXPECT_EQ(CreaDesignazioneRiduttore(), T(c.designazione));
        // The function both returns the designation and stores it in the current selection, so the
        // two must agree.
        EXPECT_EQ(SelezioneCorrente.DesignazioneRiduttore, T(c.designazione));
        EXPECT_EQ(SelezioneCorrente.TipoRiduttore, T(c.tipoRiduttore));
        EXPECT_EQ(SelezioneCorrente.CodiceIngresso, T(c.codiceIngresso));
        EXPECT_EQ(SelezioneCorrente.TipoMotore, T(c.tipoMotore));
        EXPECT_EQ(SelezioneCorrente.PoliMotore, T(c.poli));
    }
}

TEST_F(Designazioni, LeOpzioniSeguonoConDueSpaziTranneLaDecima)
{
    Carica(Casi[0]);
    OpzioniRiduttore[0] = QStringLiteral("VV");
    OpzioniRiduttore[4] = QStringLiteral("LO");
    // Index 10 is filled to show that it is left out: the expected text ends with LO and has no
    // FL. The empty options between 0 and 4 add no blanks either.
    OpzioniRiduttore[10] = QStringLiteral("FL");
    CaricaRigaSelezione(1);
    EXPECT_EQ(CreaDesignazioneRiduttore(), QStringLiteral("C 41 2 UH 19.8 P71 B3  VV  LO"));
}

TEST_F(Designazioni, IlRapportoUsaIlSeparatoreDelSistema)
{
    // Set before the row is loaded, because loading already turns the ratio into text: 19.8
    // becomes 19,8.
    SeparatoreDecimale = QStringLiteral(",");
    Carica(Casi[0]);
    CaricaRigaSelezione(1);
    EXPECT_EQ(SelezioneCorrente.Rapporto, QStringLiteral("19,8"));
}

TEST_F(Designazioni, DesignazioneMotore)
{
    Carica(Casi[0]);
    CaricaRigaSelezione(1);
    RecConfigMotore& m = ConfigMotore;
    m.Tensione = QStringLiteral("230/400-60");
    m.Protezione = QStringLiteral("IP55");
    m.Isolamento = QStringLiteral("CLF");
    m.FormaFlangia = QStringLiteral("B5");
    PosizioneMorsettiera = QStringLiteral("N");
    // Family, size and poles come from the loaded row, the rest from the configuration. The parts
    // not chosen, such as the brake, still leave their separators, hence the four blanks at the
    // end.
    EXPECT_EQ(CreaDesignazioneMotore(), QStringLiteral("HT 71B 4 230/400-60 IP55 CLF B5 N    "));

    // The same record is filled further, so the earlier parts stay. The R before NB is in none of
    // these fields; the designation adds it. PN is printed last, after the PS of index 8.
    m.Freno = QStringLiteral("FD");
    m.CoppiaFreno = QStringLiteral("10");
    m.Raddrizzatore = QStringLiteral("NB");
    m.Alimentazione = QStringLiteral("230 SA");
    m.Leva = QStringLiteral("AA");
    m.Opzioni[0] = QStringLiteral("CF");
    m.Opzioni[OpzionePN] = QStringLiteral("PN");
    m.Opzioni[8] = QStringLiteral("PS");
    EXPECT_EQ(CreaDesignazioneMotore(),
              QStringLiteral("HT 71B 4 230/400-60 IP55 CLF B5 N FD 10 R NB 230 SA AA CF PS PN"));
    EXPECT_EQ(SelezioneCorrente.DesignazioneMotore,
              QStringLiteral("HT 71B 4 230/400-60 IP55 CLF B5 N FD 10 R NB 230 SA AA CF PS PN"));
    // A motor with no mounting form (series F's compact ones) has no empty slot for it.
    m.FormaFlangia.clear();
    EXPECT_EQ(CreaDesignazioneMotore(), QStringLiteral("HT 71B 4 230/400-60 IP55 CLF N FD 10 R NB 230 SA AA CF PS PN"));
}

TEST_F(Designazioni, UnRiduttoreNonHaDesignazioneMotore)
{
    Carica(Casi[6]);
    ConfigMotore.Tensione = QStringLiteral("400-50");
    ConfigMotore.Pn = QStringLiteral("0.37");
    // Stale text planted on purpose, like the voltage and power above, to prove that a row without
    // a motor does not keep it.
    SelezioneCorrente.DesignazioneMotore = QStringLiteral("vecchia");
    CaricaRigaSelezione(1);
    // A gear unit without motor clears the motor configuration but its mounting form.
    RecConfigMotore atteso;
    atteso.FormaFlangia = QStringLiteral("B5");
    // Compares the whole record, so a motor field that survives the load fails the test even if it
    // is not named here.
    EXPECT_EQ(ConfigMotore, atteso);
    EXPECT_TRUE(SelezioneCorrente.TipoIngresso.isEmpty());
    EXPECT_EQ(SelezioneCorrente.CodiceIngresso, QStringLiteral("PAM"));

    // A motor record on a gear-unit row changes nothing: gear units have no motor designation.
    RigheSelezione[1].Motore = QStringLiteral("HT71B4");
    CaricaRigaSelezione(1);
    EXPECT_EQ(CreaDesignazioneMotore(), QString());
    EXPECT_EQ(SelezioneCorrente.DesignazioneMotore, QString());
}

TEST_F(Designazioni, SenzaRigaPrimariaValidaNienteDesignazioni)
{
    Carica(Casi[0]);
    // The copy is made while row 1 is still valid, so row 2 stays valid and is the one loaded. The
    // designations come out empty all the same: they depend on the primary row, whichever row is
    // loaded.
    RigheSelezione[2] = RigheSelezione[1];
    RigheSelezione[1].Valida = 0;
    SelezioneCorrente.DesignazioneRiduttore = QStringLiteral("precedente");
    SelezioneCorrente.DesignazioneMotore = QStringLiteral("precedente");
    CaricaRigaSelezione(2);
    EXPECT_EQ(CreaDesignazioneRiduttore(), QString());
    EXPECT_EQ(CreaDesignazioneMotore(), QString());
    // Only the returned text is empty; the stored designations keep their earlier value, unlike
    // the motor designation of a gear unit, which is cleared.
    EXPECT_EQ(SelezioneCorrente.DesignazioneRiduttore, QStringLiteral("precedente"));
    EXPECT_EQ(SelezioneCorrente.DesignazioneMotore, QStringLiteral("precedente"));
}

// Sizes chosen, ratio not yet: no designation rather than a part of one.
TEST_F(Designazioni, SenzaRapportoNessunaDesignazione)
{
    for (const Caso& c : Casi) {
        SCOPED_TRACE(c.nome);
        ResetStatoGlobaleSelezione();
        // The table is constant, so a copy is changed. All other fields stay filled, which leaves
        // the ratio of 0 as the only reason for the empty result.
        Caso senza = c;
        senza.rapporto = 0;
        Carica(senza);
        CaricaRigaSelezione(1);
        EXPECT_EQ(CreaDesignazioneRiduttore(), QString());
    }
}

TEST_F(Designazioni, UnaRigaSenzaMotoreNonEreditaIlMotorePrecedente)
{
    Carica(Casi[0]);
    CaricaRigaSelezione(1);
    // The first load filled family, size and poles from HT71B4. The row remains a gearmotor with
    // only its motor removed, so the second load has to empty these fields itself.
    RigheSelezione[1].Motore.clear();
    CaricaRigaSelezione(1);
    EXPECT_TRUE(SelezioneCorrente.FamigliaMotore.isEmpty());
    EXPECT_TRUE(SelezioneCorrente.TagliaMotore.isEmpty());
    EXPECT_TRUE(SelezioneCorrente.PoliMotore.isEmpty());
    EXPECT_TRUE(SelezioneCorrente.TipoMotore.isEmpty());
}

// The stages as the type has them: four-stage types are not two-stage ones.
TEST(StadiRiga, LaCifraPrimaDelTrattino)
{
    // C414_ gives 4 and blanks around the type do not matter. KZ 49_ gives 2, not the 9 before the
    // underscore, and a type without an underscore or an empty one also falls back to 2.
    const std::vector<std::pair<const char*, int>> stadi = {
        {"A703_", 3}, {"C412_", 2}, {"C414_", 4}, {"C804_", 4}, {" C634_ ", 4}, {"KZ 49_", 2}, {"KZR 72_", 2}, {"C41", 2}, {"", 2},
    };
    for (const auto& [tipo, atteso] : stadi)
        EXPECT_EQ(StadiRiga(QString::fromLatin1(tipo)), atteso) << tipo;
}

} // namespace

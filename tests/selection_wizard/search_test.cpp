/*
 * Checks how a row is chosen for a required output speed together with a service factor, a torque
 * or a saved unit. The first tests pass hand-built rows straight to the search functions, so ties
 * and fallbacks can be laid out exactly. The RicercaGriglia tests then load real grids through
 * ProceduraSelezione, with inputs confirmed before the list is entered, and look at the row it
 * lands on. Rows are numbered from 1 throughout, and 0 means that nothing was selected.
 */
#include "fixture.h"

#include "foundation/navigation.h"
#include "foundation/tolerances.h"
#include "selection_state/records.h"
#include "selection_wizard/row_search.h"
#include "selection_wizard/wizard_globals.h"
#include "selection_wizard/wizard_logic.h"

#include <optional>

namespace {

using Righe = std::vector<RigaRicercaMotoriduttore>;

// Leaves the IEC motor as nullopt, which stands for a row without that motor and is not the same
// as an empty name.
RigaRicercaMotoriduttore Compatto(float n2, float fs, const char* motore)
{
    return {n2, fs, QString::fromLatin1(motore), std::nullopt};
}

RigaRicercaMotoriduttore Iec(float n2, float fs, const char* motore)
{
    return {n2, fs, std::nullopt, QString::fromLatin1(motore)};
}

// The input kind must agree with the rows given: "S" goes with compact motors and "P" with IEC
// ones. A row holding just the other motor does not count, which is how one case below gets 0 from
// rows that match in speed.
const ParametriRicercaMotoriduttore CompattoA{QStringLiteral("S"), QStringLiteral("A"), 20, 100};
const ParametriRicercaMotoriduttore IecC{QStringLiteral("P"), QStringLiteral("C"), 20, 100};

// The worked example: rows in ascending n2, compact motors ending in 4 or 6.
const Righe Esempio = {Compatto(35, 2.0f, "M1A4"), Compatto(43, 1.8f, "M1A6"),  Compatto(48, 1.5f, "M1B4"),
                       Compatto(52, 1.25f, "M1B6"), Compatto(55, 1.1f, "M2A4"), Compatto(61, 1.0f, "M2B4")};

TEST(RicercaMotoriduttore, WorkedExampleAndFallbacks)
{
    struct Caso {
        const char* nome;
        Righe righe;
        float n2;
        float fs;
        ParametriRicercaMotoriduttore p;
        int attesa;
    };
    // In the worked example 48 and 52 are both 2 away from 50, and row 4 is closer in fs (1.25
    // against 1.5), yet row 3 wins because its motor ends in 4. With 44 and 1.8 required, row 2
    // (43, 1.8) is taken first and the 4-pole row 3 no longer displaces it. In the tie cases 49
    // and 51 are both 1 away from 50, so the motor kind and pole count alone decide. In the KZ
    // case row 1 wins although row 2 meets 50 and 1.2 exactly.
    const Caso casi[] = {
        {"worked example: the first 4-pole row inside both bands", Esempio, 50, 1.2f, CompattoA, 3},
        {"nothing inside and nothing faster: the last row", Esempio, 100, 1.2f, CompattoA, 6},
        {"a closer row taken before the first 4-pole one stays", Esempio, 44, 1.8f, CompattoA, 2},
        {"nothing inside the bands: the first row faster than required",
         {Compatto(10, 1, "M1A4"), Compatto(30, 1, "M1A4"), Compatto(31, 1, "M1A4")}, 20, 1, CompattoA, 2},
        {"rows inside but no motor of the input kind and none faster: nothing",
         {Iec(45, 1.2f, "HT71B4"), Iec(50, 1.2f, "HT71B4")}, 50, 1.2f, CompattoA, 0},
        {"equal distances: the later compact row wins",
         {Compatto(49, 1.2f, "M1A6"), Compatto(51, 1.2f, "M1B6")}, 50, 1.2f, CompattoA, 2},
        {"equal distances: the earlier IEC row that is not 4-pole stays",
         {Iec(49, 1.2f, "HT71B6"), Iec(51, 1.2f, "HT71C6")}, 50, 1.2f, IecC, 1},
        {"equal distances between 4-pole IEC rows: the later wins",
         {Iec(49, 1.2f, "HT71B4"), Iec(51, 1.2f, "HT71C4")}, 50, 1.2f, IecC, 2},
        {"series KZ examines both motors of a row, the compact first",
         {{49, 1.3f, QStringLiteral("HT71B6"), QStringLiteral("HT71B4")}, Iec(50, 1.2f, "HT80B6")}, 50, 1.2f,
         {QStringLiteral("S"), QStringLiteral("KZ"), 20, 100}, 1},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CercaRigaMotoriduttore(c.righe, c.n2, c.fs, c.p), c.attesa) << c.nome;
}

TEST(RicercaRiduttore, TorqueThenSpeed)
{
    using R = RigaRicercaRiduttore;
    struct Caso {
        const char* nome;
        std::vector<R> righe;
        float n2;
        float m2;
        int attesa;
    };
    // An m2 of 0 means no torque is required, so speed decides: for 96 the row at 95 wins over
    // 100. With torque 420, row 2 is 20 away and row 1 is 80 away, so row 2 wins despite row 1
    // having the exact speed. In the descending list the fallback takes 300, the first row fast
    // enough, and not the nearer 200. A skipped Null row still counts in the numbering, hence 2
    // for the row at 101.
    const Caso casi[] = {
        {"no torque: closest speed in the band, first of equals",
         {R{100.f, 500, {}}, R{95.f, 500, {}}, R{105.f, 500, {}}, R{90.f, 500, {}}}, 96, 0, 2},
        {"a row closer in torque beats one closer in speed",
         {R{100.f, 500, {}}, R{110.f, 400, {}}}, 100, 420, 2},
        {"filtered grid by ratio (descending n2), nothing in the band: first row fast enough",
         {R{300.f, 10, {}}, R{200.f, 10, {}}, R{20.f, 10, {}}}, 100, 0, 1},
        {"Null speeds are skipped", {R{std::nullopt, 0, {}}, R{101.f, 0, {}}}, 100, 0, 2},
        {"nothing in the band nor fast enough: the last row", {R{10.f, 0, {}}, R{20.f, 0, {}}}, 100, 0, 2},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(CercaRigaRiduttore(c.righe, c.n2, c.m2, 20), c.attesa) << c.nome;

    // Rows 1 and 2 have the same speed and torque, so only the type can lead to row 2.
    const std::vector<R> taglie = {R{100.f, 500, QStringLiteral("C412_")}, R{100.f, 500, QStringLiteral("C502_")},
                                   R{150.f, 500, QStringLiteral("C502_")}};
    EXPECT_EQ(CercaRigaRiduttoreTaglia(taglie, QStringLiteral("C502_"), 100, 500, 30), 2);
    EXPECT_EQ(CercaRigaRiduttoreTaglia(taglie, QStringLiteral("C502_"), 300, 500, 30), 0);   // no fallback
    EXPECT_EQ(CercaRigaRiduttoreTaglia(taglie, QStringLiteral("C999_"), 100, 500, 30), 0);
}

TEST(RicercaSalvata, TheSavedUnitOrNothing)
{
    using R = RigaRicercaSalvata;
    // Rows 1 and 2 differ only in type, rows 2 and 3 only in torque, and row 4 repeats the figures
    // of row 3 with a Null type. Each field of the key therefore has to be compared to reach the
    // expected row.
    const std::vector<R> righe = {R{QStringLiteral("C412_"), 40, 300}, R{QStringLiteral("C413_"), 40, 300},
                                  R{QStringLiteral("C413_"), 40, 350}, R{std::nullopt, 40, 350}};
    // The full type tells the two-stage from the three-stage unit of the same size.
    EXPECT_EQ(CercaRigaSalvata(righe, {QStringLiteral("C413"), {}, 40, 300}), 2);
    EXPECT_EQ(CercaRigaSalvata(righe, {QStringLiteral("C413"), {}, 40, 350}), 3);
    // An old row without the type: series and size, and the stored speed and torque.
    EXPECT_EQ(CercaRigaSalvata(righe, {{}, QStringLiteral("C41"), 40, 350}), 3);
    // No such unit: nothing, never row 1.
    EXPECT_EQ(CercaRigaSalvata(righe, {QStringLiteral("C413"), {}, 40, 310}), 0);
    EXPECT_EQ(CercaRigaSalvata(righe, {QStringLiteral("C999"), {}, 40, 300}), 0);
    // The two literals are neighbouring float values, so an exact comparison would call them
    // different; 27.1 is a real difference.
    EXPECT_TRUE(StessoNumeroSalvato(27.0f, 27.000002f));
    EXPECT_FALSE(StessoNumeroSalvato(27.0f, 27.1f));
}

struct CasoGriglia {
    const char* serie;
    const char* tipo;
    const char* polarita;
    const char* potenza;
};

class RicercaGriglia : public ProvaProcedura {
protected:
    // The gearmotor grid of a case at the frequency given, with the required n2 and fs.
    void CaricaMotoriduttori(ProceduraSelezione& p, const CasoGriglia& c, qint16 hz, float n2, float fs)
    {
        CollegaSerie(QLatin1String(c.serie));
        p.CaricaProcedura();
        p.ScegliTipoIngresso(QLatin1String(c.tipo));
        p.ScegliFrequenza(hz);
        p.ScegliPolarita(QLatin1String(c.polarita));
        // A failed ASSERT leaves only this helper, not the test that called it, and the test goes
        // on to its own checks of the row.
        ASSERT_TRUE(p.ScegliPotenza(QLatin1String(c.potenza)));
        // QString::number writes up to six significant digits, so 1.54f becomes "1.54" and not the
        // longer expansion of the float.
        ASSERT_TRUE(p.ConfermaIngressiMotoriduttore(QString::number(fs), QString::number(n2)));
    }
    void CaricaMotoriduttori(ProceduraSelezione& p, qint16 hz, float n2, float fs)
    {
        CaricaMotoriduttori(p, {"C", "P", "2/4/6", "1.5"}, hz, n2, fs);
    }
};

// Keeps a Null cell apart from an empty text, so rows rebuilt from the grid tell the search which
// motor is absent just as the hand-built ones do.
std::optional<QString> Motore(const ModelloGriglia& g, int riga, const char* colonna)
{
    const QVariant v = g.Valore(riga, g.PosizionaColonna(QLatin1String(colonna)));
    return v.isNull() ? std::nullopt : std::optional<QString>(v.toString());
}

// The row the grid lands on is the row the search evaluated: the search walks the
// grid's own rows, so ties in n2 cannot send the commit to another unit, and at 60 Hz
// it still compares the 50 Hz values and lands on the same unit.
TEST_F(RicercaGriglia, TheGridLandsOnTheRowTheSearchChose)
{
    const CasoGriglia casi[] = {
        {"C", "P", "2/4/6", "1.5"}, {"C", "S", "2/4/6", "0.37"}, {"KZ", "S", "2/4/6", "1.1"},
        {"C", "P", "2/4", "1.1 / 0.75"}, {"A", "S", "2/8", "0.55 / 0.12"},
    };
    for (const CasoGriglia& c : casi) {
        for (const float n2 : {1.54f, 12.0f, 40.0f, 150.0f, 1000.0f}) {
            SCOPED_TRACE(std::string(c.serie) + " " + c.tipo + " " + c.potenza + " n2 " + std::to_string(n2));
            ProceduraSelezione a50;
            CaricaMotoriduttori(a50, c, 50, n2, 1.0f);
            const int riga50 = a50.EntraSchedaMotoriduttori();
            ASSERT_GT(riga50, 0);
            // A row number holds only within one grid's order; the Rowid identifies the record and
            // can be compared with the 60 Hz grid below.
            const qint64 id50 = a50.GrigliaMotoriduttori().Rowid(riga50);
            ASSERT_NE(id50, 0);
            // The same rule on the grid's rows, read from the grid itself.
            const ModelloGriglia& g = a50.GrigliaMotoriduttori();
            Righe righe;
            // Rows are pushed in grid order from 1, so element r - 1 is grid row r and the
            // search's answer compares directly with riga50.
            for (int r = 1; r <= g.Righe(); ++r)
                righe.push_back({g.Valore(r, g.PosizionaColonna(QStringLiteral("n2"))).toFloat(),
                                 g.Valore(r, g.PosizionaColonna(QStringLiteral("Fs"))).toFloat(),
                                 Motore(g, r, "Motcom"), Motore(g, r, "Motpam")});
            const ParametriRicercaMotoriduttore parametri{QLatin1String(c.tipo), QLatin1String(c.serie), 20, 100};
            EXPECT_EQ(riga50, CercaRigaMotoriduttore(righe, n2, 1.0f, parametri));
            // Wrapped in QLatin1String so that the texts are compared; two plain const char
            // pointers would compare addresses.
            if (QLatin1String(c.polarita) != QLatin1String("2/4/6"))
                continue;   // 60 Hz takes the single-speed pole set

            ProceduraSelezione a60;
            CaricaMotoriduttori(a60, c, 60, n2, 1.0f);
            const int riga60 = a60.EntraSchedaMotoriduttori();
            ASSERT_GT(riga60, 0);
            // The same requested n2 must give the same record at both frequencies, whatever its
            // row number in the second grid.
            EXPECT_EQ(a60.GrigliaMotoriduttori().Rowid(riga60), id50);
            EXPECT_TRUE(ErroriDatabase().isEmpty());
        }
    }
}

TEST_F(RicercaGriglia, EmptyGridTellsAndSelectsNothing)
{
    ProceduraSelezione p;
    CaricaMotoriduttori(p, 50, 40, 1);
    // Reloads the list under a condition that no row meets, so the search below runs on an empty
    // grid.
    ASSERT_TRUE(p.LoadTab2(QStringLiteral("n2 < 0")));
    EXPECT_EQ(p.PoszionaFiltroRiga(p.WhereGriglia, 40, 1), 0);
    EXPECT_EQ(servizi_.messaggi.last(), QStringLiteral("ATTENZIONE!!! Nessun record trovato "));
}

// A search under another condition than the grid's only picks rows the grid shows
// that meet it, and answers their grid rows.
TEST_F(RicercaGriglia, ASearchUnderAnotherConditionAnswersGridRows)
{
    ProceduraSelezione p;
    CaricaMotoriduttori(p, 50, 40, 1);
    ASSERT_GT(p.EntraSchedaMotoriduttori(), 0);
    // The required speed of 40 contradicts the condition on purpose: no row above 100 can be near
    // it, which forces the fallback. The answer must still be a row number of the whole grid, not
    // a position among the rows that meet the condition.
    const int riga = p.PoszionaFiltroRiga(QStringLiteral("n2 > 100"), 40, 1);
    ASSERT_GT(riga, 0);
    const ModelloGriglia& g = p.GrigliaMotoriduttori();
    EXPECT_GT(g.Valore(riga, g.PosizionaColonna(QStringLiteral("n2"))).toDouble(), 100);
    // The first row above 100 is the fallback: nothing in the band around 40.
    for (int r = 1; r < riga; ++r)
        EXPECT_LE(g.Valore(r, g.PosizionaColonna(QStringLiteral("n2"))).toDouble(), 100);
}

TEST_F(RicercaGriglia, GearUnitGridLandsNearTheRequiredSpeed)
{
    CollegaSerie(QStringLiteral("C"));
    ProceduraSelezione p;
    p.CaricaProcedura();
    p.ScegliTipoIngresso(QStringLiteral("PAM"));
    p.ScegliGiriIngresso(1400, true);
    p.ScegliModoGriglia(true);
    p.ImpostaValoreCoppiaPotenza(QStringLiteral("400"));
    const RangeN2Riduttori giri = p.ImpostaFattoreServizioRiduttore(QStringLiteral("1.5"));
    ASSERT_GE(giri.giri.size(), 3);
    // With at least three speeds the middle one is neither first nor last (index 1 of 3, 2 of 4),
    // so landing on either end of the offered speeds would not pass for a match.
    const QString scelta = giri.giri[giri.giri.size() / 2];
    ASSERT_TRUE(p.ConfermaIngressiRiduttore(QStringLiteral("1.5"), scelta));
    const int riga = p.EntraSchedaRiduttori();
    ASSERT_GT(riga, 0);
    const ModelloGriglia& g = p.GrigliaRiduttori();
    // Compared as text, because the choice came from the offered list and the grid must show that
    // same speed in the column for 1400 input turns.
    EXPECT_EQ(g.Testo(riga, g.PosizionaColonna(QStringLiteral("n2_1400"))), scelta);
    // In filtered mode the comparison search reads the computed service factor.
    RiferimentoConfronto = {};
    RiferimentoConfronto.Serie = QStringLiteral("C");
    RiferimentoConfronto.n2 = scelta.toFloat();
    RiferimentoConfronto.Fs = 1.5f;
    const int confronto = p.PosizionaRigaPAM_HS(0);
    ASSERT_GT(confronto, 0);
    const float n2 = g.Valore(confronto, g.PosizionaColonna(QStringLiteral("n2_1400"))).toFloat();
    // The comparison search may settle on a neighbouring speed: for a choice of 50, a row from 40
    // to 60 is accepted.
    EXPECT_NEAR(n2, scelta.toFloat(), scelta.toFloat() * 0.2f);
    EXPECT_TRUE(ErroriDatabase().isEmpty());
}

} // namespace

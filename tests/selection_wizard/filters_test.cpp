/*
 * Exercises the wizard's filters from the column names they work on, through the SQL text they
 * build, to the rows left in the grids. The first tests call the free functions directly; the
 * later ones load a grid through ProceduraSelezione, simulate clicks on the lists and read back
 * grid, lists and conditions. A click goes through shared globals: StatoSelezione holds the chosen
 * values and the grid statement, RigheSelezione the selected row's data, PercentualiFiltro the
 * band widths. A grid must therefore be loaded before a filter is clicked.
 */
#include "fixture.h"

#include "foundation/environment.h"
#include "foundation/numbers.h"
#include "foundation/tolerances.h"
#include "selection_state/records.h"
#include "selection_wizard/filter_columns.h"
#include "selection_wizard/wizard_globals.h"
#include "selection_wizard/wizard_logic.h"

namespace {

class Filtri : public ProvaProcedura {
protected:
    // The gearmotor grid of C 1.5 kW, IEC motors, at 50 Hz, on the row nearest 40 min^-1.
    int CaricaMotoriduttori(ProceduraSelezione& p, qint16 hz = 50)
    {
        // Replays the wizard's steps in order, from the series to the grid; the returned row is
        // the one the grid would select, and it is committed at once so that record 1 is filled.
        CollegaSerie(QStringLiteral("C"));
        p.CaricaProcedura();
        p.ScegliTipoIngresso(QStringLiteral("P"));
        p.ScegliFrequenza(hz);
        // EXPECT and not ASSERT, because the fatal macros of GoogleTest work in void functions
        // only and this one returns the row.
        EXPECT_TRUE(p.ScegliPotenza(QStringLiteral("1.5")));
        EXPECT_TRUE(p.ConfermaIngressiMotoriduttore(QStringLiteral("1"), QStringLiteral("40")));
        const int riga = p.EntraSchedaMotoriduttori();
        Committa(p, riga);
        return riga;
    }
    // What the grid's commit keeps of a gearmotor row (the window does it on the click).
    static void Committa(ProceduraSelezione& p, int riga, int n = 1)
    {
        const ModelloGriglia& g = p.GrigliaMotoriduttori();
        // At 60 Hz the grid shows its figures under other column names, so the mains frequency
        // decides which columns are read. toFloat gives 0 for a text that is not a number.
        const bool hz60 = StatoSelezione.FrequenzaRete == 60;
        RecSelezione& r = RigheSelezione[static_cast<size_t>(n)];
        r.RigaGriglia = static_cast<qint16>(riga);
        r.N2 = g.Testo(riga, g.PosizionaColonna(hz60 ? QStringLiteral("n260") : QStringLiteral("n2"))).toFloat();
        r.M2 = g.Testo(riga, g.PosizionaColonna(hz60 ? QStringLiteral("M260") : QStringLiteral("M2"))).toFloat();
        r.Fs = g.Testo(riga, g.PosizionaColonna(hz60 ? QStringLiteral("Fs60") : QStringLiteral("Fs"))).toFloat();
        // -1 is the true value of this flag; resetting a selection puts it back to 0.
        r.Valida = -1;
    }
    static QStringList Colonna(const ModelloGriglia& g, const char* nome)
    {
        QStringList v;
        // The column is looked up once by name; grid rows count from 1, so the loop includes
        // Righe().
        const int c = g.PosizionaColonna(QLatin1String(nome));
        for (int r = 1; r <= g.Righe(); ++r)
            v << g.Testo(r, c);
        return v;
    }
};

TEST_F(Filtri, FilterColumnsOfTheSeriesAtBothFrequencies)
{
    // Slots count from 1. A name ending in an underscore is a stem that gets the input speed
    // appended, as M2_ with 1400 gives M2_1400; names such as i and size are already complete.
    CollegaSerie(QStringLiteral("C"));
    ColonneFiltri c;
    ASSERT_TRUE(InizializzaStringhe(c, 50));
    EXPECT_EQ(c.ColonneFiltriSemplici[1], QStringLiteral("n1"));
    EXPECT_EQ(c.ColonneFiltriSemplici[3], QStringLiteral("Motpam"));
    EXPECT_EQ(c.ColonneFiltriPercentuale[1], QStringLiteral("M2"));
    EXPECT_EQ(c.ColonneFiltroPosiziona[1], QStringLiteral("n2"));
    EXPECT_EQ(c.ColonneFiltriPercentualePAM_HS[1], QStringLiteral("n2_"));
    EXPECT_EQ(c.ColonneFiltriPercentualePAM_HS[3], QStringLiteral("i"));
    EXPECT_EQ(c.ColonneFiltriPercentualePAM_HS[4], QStringLiteral("kW1_"));
    EXPECT_EQ(c.ColonneFiltroPosizionaPAM_HS[1], QStringLiteral("size"));
    // The same object is filled again on purpose: the 60 Hz names must replace the 50 Hz ones left
    // by the call before.
    ASSERT_TRUE(InizializzaStringhe(c, 60));
    EXPECT_EQ(c.ColonneFiltriSemplici[1], QStringLiteral("n160"));
    EXPECT_EQ(c.ColonneFiltriPercentuale[1], QStringLiteral("M260"));
    EXPECT_EQ(c.ColonneFiltriPercentuale[2], QStringLiteral("Fs60"));
    EXPECT_EQ(c.ColonneFiltroPosiziona[1], QStringLiteral("n260"));
    // Another series' extra column does not stay behind.
    CollegaSerie(QStringLiteral("F"));
    ASSERT_TRUE(InizializzaStringhe(c, 50));
    EXPECT_EQ(c.ColonneFiltriSemplici[4], QStringLiteral("Taglia"));
    CollegaSerie(QStringLiteral("C"));
    ASSERT_TRUE(InizializzaStringhe(c, 50));
    EXPECT_TRUE(c.ColonneFiltriSemplici[4].isEmpty());
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

TEST_F(Filtri, MoreFiltersThanListsAreReportedAndAnEmptyTableChangesNothing)
{
    // Seven value filters meet five slots, so a to e are kept while f and g are left over; the
    // second positioning entry has no slot either.
    QStringList righe = {QStringLiteral("CREATE TABLE FILTRI (Tipo TEXT, Colonna TEXT)")};
    for (const char* c : {"a", "b", "c", "d", "e", "f", "g"})
        righe << QStringLiteral("INSERT INTO FILTRI VALUES ('SEMPLICE', '%1')").arg(QLatin1String(c));
    righe << QStringLiteral("INSERT INTO FILTRI VALUES ('POSIZIONAMENTO', 'n2'), ('POSIZIONAMENTO', 'x'), "
                            "('ALTRO', 'y')");
    CollegaProva(righe);
    ColonneFiltri c;
    ASSERT_TRUE(InizializzaStringhe(c, 50));
    EXPECT_EQ(c.ColonneFiltriSemplici[5], QStringLiteral("e"));
    EXPECT_EQ(c.ColonneFiltroPosiziona[1], QStringLiteral("n2"));
    // The surplus entries are gathered into one message, and the call still succeeds. The ALTRO
    // entry, of an unknown type, is not among those listed.
    ASSERT_EQ(servizi_.messaggi.size(), 1);
    EXPECT_TRUE(servizi_.messaggi[0].endsWith(QLatin1String("SEMPLICE f, SEMPLICE g, POSIZIONAMENTO x")));

    // The copy proves that a failed read leaves the names as they were, even though the failing
    // call asks for the other frequency.
    const ColonneFiltri prima = c;
    CollegaProva({QStringLiteral("CREATE TABLE FILTRI (Tipo TEXT, Colonna TEXT)")});
    EXPECT_FALSE(InizializzaStringhe(c, 60));
    EXPECT_EQ(c, prima);
    EXPECT_EQ(servizi_.messaggi.last(), QStringLiteral("Errore durante la lettura dei filtri in database"));
}

TEST_F(Filtri, ListStatementsAndConditionTerms)
{
    // A 60 Hz list selects two columns: the converted figure to show, and the catalogue column to
    // sort by. 1400 in n1 is offered as 1610 (1400 * 1.15), a service factor of 1.0 as 1.2. An
    // empty condition drops the WHERE altogether.
    EXPECT_EQ(SqlListaFiltro(QStringLiteral("T"), QStringLiteral("n160"), QStringLiteral("W"), QLatin1String(" ,")),
              QStringLiteral("SELECT DISTINCT cCur(Format([n1]*1.15,\"####\")) as n160 ,n1 FROM T WHERE W ORDER BY n1 ASC;"));
    EXPECT_EQ(SqlListaFiltro(QStringLiteral("T"), QStringLiteral("Fs60"), {}, QLatin1String(",")),
              QStringLiteral("SELECT DISTINCT cCur(Format([Fs]*1.2,\"###0.0\")) as Fs60,Fs FROM T ORDER BY Fs ASC;"));
    EXPECT_EQ(SqlListaFiltro(QStringLiteral("T"), QStringLiteral("i"), QStringLiteral("W"), QLatin1String(" ,")),
              QStringLiteral("SELECT DISTINCT i FROM T WHERE W ORDER BY i ASC;"));
    EXPECT_EQ(SqlListaFiltroPAM_HS(QStringLiteral("TabellaPam"), QStringLiteral("M2_"), 1400, {}),
              QStringLiteral("SELECT DISTINCT M2_1400 FROM TabellaPam ORDER BY M2_1400 ASC;"));
    // No ORDER BY here: sizes need an order that plain text sorting can't give, which
    // OrdinaPosizionaPAM_HS produces.
    EXPECT_EQ(SqlListaPosizionaPAM_HS(QStringLiteral("TabellaPam"), QStringLiteral("size"), {}),
              QStringLiteral("SELECT DISTINCT size FROM TabellaPam ;"));

    struct Caso {
        QString termine;
        const char* atteso;
    };
    // Bands are worked out from the shown value and then taken back to the catalogue column. For
    // M260, 100 with 10 % is 90 to 110, and times 1.25 that is 112.5 to 137.5; for Fs60, 1.2 is
    // divided by 1.2 to centre on 1. A value filter on n160 turns 1610 into 1400 the same way. The
    // gear-unit terms take no percentage argument: torque and power use 30 here, so 250 gives 175
    // to 325, while RD has a band of zero width.
    const Caso casi[] = {
        {TermineFiltroPercentuale(QStringLiteral("M2"), QStringLiteral("100"), QStringLiteral("10")),
         "M2 BETWEEN 90 AND 110"},
        {TermineFiltroPercentuale(QStringLiteral("M260"), QStringLiteral("100"), QStringLiteral("10")),
         "M2 BETWEEN 112.5 AND 137.5"},
        {TermineFiltroPercentuale(QStringLiteral("Fs60"), QStringLiteral("1.2"), QStringLiteral("0.1")),
         "Fs BETWEEN 0.9990001 AND 1.001"},   // single-precision arithmetic, as the filters work
        {TermineFiltroSemplice(QStringLiteral("n160"), QStringLiteral("1610"), false, 60), "n1 = 1400"},
        {TermineFiltroSemplice(QStringLiteral("i"), QStringLiteral("59,6"), false, 50), "i = 59.6"},
        {TermineFiltroSemplice(QStringLiteral("Motpam"), QStringLiteral("HT71B4"), true, 50), "Motpam = 'HT71B4'"},
        // A value with a quote cannot break or change the statement.
        {TermineFiltroSemplice(QStringLiteral("Motpam"), QStringLiteral("x' OR 'a'='a"), true, 50),
         "Motpam = 'x'' OR ''a''=''a'"},
        {TermineFiltroPercentualePAM_HS(QStringLiteral("M2_"), QStringLiteral("250"), 1400),
         "M2_1400 BETWEEN 175 AND 325"},
        // The power band is found whatever the case of the catalogue's entry.
        {TermineFiltroPercentualePAM_HS(QStringLiteral("kW1_"), QStringLiteral("10"), 900), "kW1_900 BETWEEN 7 AND 13"},
        {TermineFiltroPercentualePAM_HS(QStringLiteral("RD"), QStringLiteral("0.9"), 900), "RD BETWEEN 0.9 AND 0.9"},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(c.termine, QLatin1String(c.atteso));
    // For C the five-character names come before the six-character ones, each group sorted, so
    // C802_ precedes C1002_. C41_, with four characters, is left out.
    EXPECT_EQ(OrdinaPosizionaPAM_HS(Lista({"C1003_", "C412_", "C802_", "C1002_", "C41_", "C402_"}), QStringLiteral("C")),
              Lista({"C402_", "C412_", "C802_", "C1002_", "C1003_"}));
    // For KZ the order is that of plain text: 150 comes before 27, and the space sorts ahead of
    // the R of KZR.
    EXPECT_EQ(OrdinaPosizionaPAM_HS(Lista({"KZR 63_", "KZ 27_", "KZ 150_"}), QStringLiteral("KZ")),
              Lista({"KZ 150_", "KZ 27_", "KZR 63_"}));
}

// Value and band choices narrow the gearmotor grid and its lists, and the reset
// brings the whole table back.
TEST_F(Filtri, GearmotorFiltersNarrowTheRows)
{
    ProceduraSelezione p;
    CaricaMotoriduttori(p);
    const ModelloGriglia& g = p.GrigliaMotoriduttori();
    const int tutte = g.Righe();
    // A reference, so the checks below see the lists as each click refills them. Values taken from
    // them are copied into strings first, since a refill replaces the entries.
    const ListeFiltri& l = p.Liste();
    ASSERT_EQ(l.semplici[2].voce, QStringLiteral("i"));
    // At least three ratios, so that choosing the second one must leave rows out.
    ASSERT_GE(l.semplici[2].voci.size(), 3);
    const QString rapporto = l.semplici[2].voci[1];

    // The click returns the row to select in the rebuilt grid; 0 means that nothing was done.
    const int riga = p.ComboFiltro_Click(2, rapporto);
    EXPECT_GT(riga, 0);
    EXPECT_EQ(p.WhereFiltriSemplici, QLatin1String("i = ") + rapporto);
    EXPECT_EQ(StatoSelezione.SQLGriglia, QLatin1String("SELECT * FROM C_150 WHERE i = ") + rapporto +
                                             QLatin1String(" ORDER BY n2 ASC;"));
    EXPECT_LT(g.Righe(), tutte);
    for (const QString& v : Colonna(g, "i"))
        EXPECT_EQ(v, rapporto);
    // The narrowed value list holds the one value, chosen with the events off.
    EXPECT_EQ(l.semplici[2].voci, QStringList{rapporto});
    EXPECT_EQ(l.semplici[2].testo, rapporto);
    EXPECT_EQ(StatoSelezione.ValoriFiltriSemplici[2], rapporto);
    EXPECT_EQ(StatoSelezione.WhereGriglia, QLatin1String("i = ") + rapporto);
    EXPECT_EQ(p.EventiFiltriAbilitati, -1);

    // A band around a torque of the narrowed rows, 10 %.
    Committa(p, riga);
    // This list was refilled by the ratio filter, so its first torque belongs to the rows still
    // shown and the band can't come out empty.
    const QString coppia = l.percentuale[1].voci.first();
    p.ComboFilp_Click(1, 2, coppia);
    const float v = coppia.toFloat();
    // The limits repeat the float arithmetic of the filter term by term. A shorter form such as v
    // * 0.9f could differ in the last digits and break the text comparison.
    EXPECT_EQ(p.WhereFiltriPercentuale,
              QLatin1String("M2 BETWEEN ") + TestoNumero(v - 10 * v / 100) + QLatin1String(" AND ") +
                  TestoNumero(v + 10 * v / 100));
    // The band is 10 % each way; the extra 0.01 makes room for rounding in the shown text.
    for (const QString& m : Colonna(g, "M2"))
        EXPECT_NEAR(m.toFloat(), v, v * 0.1f + 0.01f);
    EXPECT_EQ(l.percentuale[1].testo, coppia);
    EXPECT_EQ(StatoSelezione.ValoriFiltriPercentuale[1], coppia);
    // The same value again, or a click in the text area, does nothing.
    const QString sql = StatoSelezione.SQLGriglia;
    // The second argument tells which part of the control was clicked; the clicks meant to filter
    // pass 2. The unchanged SQL text shows that the grid was not rebuilt.
    EXPECT_EQ(p.ComboFilp_Click(1, 0, coppia), 0);
    EXPECT_EQ(p.ComboFilp_Click(1, 1, QStringLiteral("7")), 0);
    EXPECT_EQ(StatoSelezione.SQLGriglia, sql);
    // Choices are ignored while code selects an entry.
    p.EventiFiltriAbilitati = 0;
    EXPECT_EQ(p.ComboFiltro_Click(2, rapporto), 0);
    // Must go back to -1, or the clicks further down would be ignored and return 0.
    p.EventiFiltriAbilitati = -1;

    // Reset.
    EXPECT_GT(p.Label29_Click(), 0);
    // The reset has to clear both conditions, the shown texts and the stored values together; any
    // of them left behind would keep narrowing the rows or the lists.
    EXPECT_EQ(g.Righe(), tutte);
    EXPECT_TRUE(p.WhereFiltriSemplici.isEmpty());
    EXPECT_TRUE(p.WhereFiltriPercentuale.isEmpty());
    EXPECT_TRUE(l.percentuale[1].testo.isEmpty());
    EXPECT_TRUE(StatoSelezione.ValoriFiltriPercentuale[1].isEmpty());
    EXPECT_GT(l.semplici[2].voci.size(), 1);
    // The reset showed the band list empty: the value chosen before applies again.
    EXPECT_GT(p.ComboFilp_Click(1, 2, coppia), 0);
    EXPECT_FALSE(p.WhereFiltriPercentuale.isEmpty());
    EXPECT_LT(g.Righe(), tutte);
    p.Label29_Click();

    // A rebuild empties the positioning list's shown value, so choosing it again moves the row again.
    ASSERT_FALSE(l.posiziona.voci.isEmpty());
    const QString giri = l.posiziona.voci.last();
    // Kept to compare with the row found after the reset: the whole table is back in the same
    // order, so the same speed must lead to the same row.
    const int posizionata = p.ComboPos_Click(1, 2, giri);
    EXPECT_GT(posizionata, 0);
    EXPECT_EQ(p.ComboPos_Click(1, 2, giri), 0);
    p.Label29_Click();
    EXPECT_EQ(p.ComboPos_Click(1, 2, giri), posizionata);
    EXPECT_TRUE(ErroriDatabase().isEmpty());
}

// The grid shows converted figures, but the conditions must name the catalogue columns n1 and Fs,
// so a chosen speed is converted back before it is compared.
TEST_F(Filtri, SixtyHertzFiltersCompareOnTheCatalogueColumns)
{
    ProceduraSelezione p;
    CaricaMotoriduttori(p, 60);
    const ModelloGriglia& g = p.GrigliaMotoriduttori();
    const ListeFiltri& l = p.Liste();
    ASSERT_EQ(l.semplici[1].voce, QStringLiteral("n160"));
    ASSERT_FALSE(l.semplici[1].voci.isEmpty());
    // The list offers the figures the grid shows.
    const QString n1 = l.semplici[1].voci.first();
    // Compared as text: the list and the grid must format the converted speed alike, or the choice
    // offered would match no visible row.
    EXPECT_TRUE(Colonna(g, "n160").contains(n1));
    EXPECT_GT(p.ComboFiltro_Click(1, n1), 0);
    EXPECT_TRUE(p.WhereFiltriSemplici.startsWith(QLatin1String("n1 = ")));
    for (const QString& v : Colonna(g, "n160"))
        EXPECT_EQ(v, n1);
    // A band on the 60 Hz service factor keeps the rows whose Fs60 lies in it.
    PercentualiFiltro[2] = QStringLiteral("20");
    const QString fs = l.percentuale[2].voci.last();
    p.ComboFilp_Click(2, 2, fs);
    EXPECT_TRUE(p.WhereFiltriPercentuale.startsWith(QLatin1String("Fs BETWEEN ")));
    // The tolerance is wider than for torque because the 60 Hz factor is shown with one decimal:
    // for 1.5 the accepted range is 1.1 to 1.9.
    for (const QString& v : Colonna(g, "Fs60"))
        EXPECT_NEAR(v.toFloat(), fs.toFloat(), fs.toFloat() * 0.2f + 0.1f);
    // Positioning by a 60 Hz speed only moves the row.
    const int righe = g.Righe();
    // last() must not be called on an empty list, so an empty text stands in and the assertion
    // below reports the failure without a crash.
    const QString n2 = l.posiziona.voci.isEmpty() ? QString() : l.posiziona.voci.last();
    ASSERT_FALSE(n2.isEmpty());
    const int riga = p.ComboPos_Click(1, 2, n2);
    EXPECT_GT(riga, 0);
    EXPECT_EQ(g.Righe(), righe);
    EXPECT_TRUE(ErroriDatabase().isEmpty());
}

TEST_F(Filtri, GearUnitBandsAndPositioning)
{
    ProceduraSelezione p;
    // A fatal failure inside the helper leaves the helper alone; this wrapper makes it stop the
    // test too, before an unfilled grid is used.
    ASSERT_NO_FATAL_FAILURE(ListaRiduttoriHS(p));
    const ModelloGriglia& g = p.GrigliaRiduttori();
    const int tutte = g.Righe();
    const ListeFiltri& l = p.Liste();
    // Whole list: the positioning list, 5-character types before 6-character ones.
    const QStringList taglie = l.posizionaPAM_HS.voci;
    ASSERT_FALSE(taglie.isEmpty());
    bool sei = false;
    // Once a six-character size has been seen the flag stays set, and a shorter one after it
    // fails.
    for (const QString& t : taglie) {
        sei = sei || t.size() == 6;
        EXPECT_TRUE(t.size() == 6 || !sei) << t.toStdString();
    }
    // Positioning on a size selects a row of that size without filtering.
    RigheSelezione[1].N2 = 50;
    // Speed and torque of record 1 are set ahead of the positioning. The call may still find no
    // fitting row for the last size, so the size is compared only when a row came back.
    RigheSelezione[1].M2 = 300;
    const int riga = p.DBCombo_posiziona_PAM_Click(taglie.last());
    if (riga > 0) {
        EXPECT_EQ(g.Testo(riga, g.PosizionaColonna(QStringLiteral("size"))), taglie.last());
    }
    EXPECT_EQ(g.Righe(), tutte);

    // The band lists are offered after a reset; a torque band narrows the rows, by ratio.
    p.Label66_Click();
    ASSERT_EQ(l.percentualePAM_HS[2].voce, QStringLiteral("M2_"));
    ASSERT_FALSE(l.percentualePAM_HS[2].voci.isEmpty());
    // The middle torque of the list, so that a band of 30 % leaves out rows towards the ends and
    // the row count has to drop.
    const QString coppia = l.percentualePAM_HS[2].voci[l.percentualePAM_HS[2].voci.size() / 2];
    p.DBCombo_FilPerc_Click(2, 2, coppia);
    const float v = coppia.toFloat();
    EXPECT_LT(g.Righe(), tutte);
    // Starts at 0 and follows the ratio of the row before, which checks ascending order; equal
    // ratios may follow one another.
    float rapporto = 0;
    for (int r = 1; r <= g.Righe(); ++r) {
        EXPECT_NEAR(g.Valore(r, g.PosizionaColonna(QStringLiteral("M2_1400"))).toFloat(), v, v * 0.3f + 0.01f);
        const float i = g.Valore(r, g.PosizionaColonna(QStringLiteral("i"))).toFloat();
        EXPECT_GE(i, rapporto);
        rapporto = i;
    }
    // After "Annulla filtri" the same band value narrows the grid again.
    const int filtrate = g.Righe();
    p.Label66_Click();
    EXPECT_EQ(g.Righe(), tutte);
    EXPECT_TRUE(StatoSelezione.ValoriFiltriPercentualePAM_HS[2].isEmpty());
    p.DBCombo_FilPerc_Click(2, 2, coppia);
    EXPECT_EQ(g.Righe(), filtrate);
    // The power band (catalogue entry "kW1") finds its column and its percentage.
    ASSERT_GE(l.percentualePAM_HS[4].colonna, 0);

    // A reload rebuilds the size list with nothing chosen: the same size positions again.
    ASSERT_GT(p.EntraSchedaRiduttori(), 0);
    // Looks for a row that has an output speed at 1400, since a NULL would be read as 0. The bound
    // keeps the search inside the grid.
    int primaRiga = 1;
    while (primaRiga < g.Righe() && g.Valore(primaRiga, g.PosizionaColonna(QStringLiteral("n2_1400"))).isNull())
        ++primaRiga;
    const QString taglia = g.Testo(primaRiga, g.PosizionaColonna(QStringLiteral("size")));
    // Record 1 takes speed and torque from this very row, so positioning on its size has at least
    // one exact match and must return a row.
    RigheSelezione[1].N2 = g.Valore(primaRiga, g.PosizionaColonna(QStringLiteral("n2_1400"))).toFloat();
    RigheSelezione[1].M2 = g.Valore(primaRiga, g.PosizionaColonna(QStringLiteral("M2_1400"))).toFloat();
    const int perTaglia = p.DBCombo_posiziona_PAM_Click(taglia);
    ASSERT_GT(perTaglia, 0);
    ASSERT_TRUE(p.EntraSchedaRiduttori() > 0);
    // Were the old size still held as chosen after the reload, this click would count as a repeat
    // and return 0.
    EXPECT_EQ(p.DBCombo_posiziona_PAM_Click(taglia), perTaglia);
    EXPECT_TRUE(ErroriDatabase().isEmpty());
}

} // namespace

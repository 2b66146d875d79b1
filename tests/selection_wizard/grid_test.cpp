/*
 * Checks the wizard's grids from the text of their SQL to the rows, widths and headings shown.
 * Some tests compare statements and layouts as plain values, and others run the statements on a
 * small database made from CatalogoGriglie. The rest drive ProceduraSelezione over copies of the
 * series files and compare its grids with counts read directly through SQLite. These connect the
 * series first, then load the procedure, choose the inputs and load the tab. The tests share
 * globals such as DBSerie and SeparatoreDecimale, which the fixture puts back in order around each
 * test.
 */
#include "fixture.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "selection_state/records.h"
#include "selection_wizard/grid_columns.h"
#include "selection_wizard/wizard_globals.h"
#include "selection_wizard/wizard_logic.h"

namespace {

class Griglie : public ProvaProcedura {};

// The worked examples' rows: a gearmotor table T and TabellaPam at 1400 min^-1.
QStringList CatalogoGriglie()
{
    // The statements run in list order, so each table is created before its rows go in. Campo6 is
    // NULL on purpose, to show how the grid reads a missing value, and the two gear units differ
    // in i, so sorting by i fixes which row each one takes.
    return {
        QStringLiteral("CREATE TABLE T (n2 REAL, M2 REAL, Fs REAL, i REAL, Rn2 REAL, Campo6 TEXT, A TEXT, SM TEXT, "
                       "Motcom TEXT, A1 TEXT, P TEXT, Motpam TEXT, n1 REAL, Rendimento REAL)"),
        QStringLiteral("INSERT INTO T VALUES (23.5, 410, 1.3, 59.6, 5000, NULL, 'A633_', 'S1', 'M1A4', 'A633_', "
                       "'P71', 'HT71B4', 1400, 0.9)"),
        QStringLiteral("CREATE TABLE TabellaPam (size TEXT COLLATE NOCASE, i REAL, n2_1400 REAL, M2_1400 REAL, "
                       "kW1_1400 REAL, Rn2_1400 REAL, RD REAL, PAM TEXT, PAM_DEF TEXT)"),
        QStringLiteral("INSERT INTO TabellaPam VALUES ('C412_', 20, 70, 800, 3.2, 1000, 0.95, '63/71', '71'), "
                       "('C413_', 30, 46.7, 600, 3.3, 1200, 0.94, '71', '71')"),
    };
}

TEST_F(Griglie, GearmotorStatementsOfTheWorkedExample)
{
    // An empty condition must leave out the word WHERE altogether, since the statement would not
    // parse with nothing after it.
    EXPECT_EQ(SqlGrigliaMotoriduttori(QStringLiteral("T"), QStringLiteral("*"), {}),
              QStringLiteral("SELECT * FROM T ORDER BY n2 ASC;"));
    EXPECT_EQ(SqlGrigliaMotoriduttori(QStringLiteral("T"), QStringLiteral("*"), QStringLiteral("W")),
              QStringLiteral("SELECT * FROM T WHERE W ORDER BY n2 ASC;"));
    // At 60 Hz the speeds are multiplied by 1.15, the torque by 0.8 and the service factor by 1.2,
    // while the other columns pass through unchanged. The order stays on the stored n2 and not on
    // n260: Format yields text, and as text "100.0" would sort before "27.0".
    EXPECT_EQ(SqlGrigliaMotoriduttori(QStringLiteral("T"), RestituisciColonne60(QStringLiteral("A")), {}),
              QStringLiteral("SELECT Format([n2]*1.15,\"####0.0\") as n260 , cCur(Format([M2]*0.8,\"####\")) as M260 , "
                             "cCur(Format([Fs]*1.2,\"###0.0\")) as Fs60 , i , Rn2 , Campo6 , A , SM , Motcom , A1 , "
                             "P , Motpam , cCur(Format([n1]*1.15,\"####\")) as n160 , Rendimento FROM T ORDER BY n2 ASC;"));
    // The filters add their terms after the base condition, value terms before bands.
    EXPECT_EQ(SqlGrigliaMotoriduttori(QStringLiteral("T"), QStringLiteral("*"),
                                      CombinaCondizioni({QStringLiteral("B"), QStringLiteral("C = 'X'"),
                                                         QStringLiteral("M2 BETWEEN 90 AND 110")})),
              QStringLiteral("SELECT * FROM T WHERE B AND C = 'X' AND M2 BETWEEN 90 AND 110 ORDER BY n2 ASC;"));
    // Empty terms are dropped before joining, so no AND is left dangling at either end.
    EXPECT_EQ(CombinaCondizioni({QString(), QStringLiteral("C = 'X'"), QString()}), QStringLiteral("C = 'X'"));
    // The factors keep their point whatever the system's decimal mark.
    SeparatoreDecimale = QStringLiteral(",");
    // A decimal comma here would give "[n2]*1,15", and the extra comma would be read as one more
    // argument of Format.
    EXPECT_TRUE(RestituisciColonne60(QStringLiteral("KZ")).contains(QLatin1String("[n2]*1.15,")));
    // The series name itself serves as a column name, once plain and once with "1" appended.
    EXPECT_TRUE(RestituisciColonne60(QStringLiteral("KZ")).contains(QLatin1String(" , KZ , SM , Motcom , KZ1 , ")));
}

TEST_F(Griglie, GearUnitColumnListsAndStatements)
{
    struct Caso {
        const char* nome;
        const char* tipo;
        qint32 giri;
        const char* serie;
        bool filtrata;
        bool perCoppia;
        float valore;
        const char* campi;
        int larghezza;
    };
    // A filtered list replaces the stored torque or power with the one belonging to the typed
    // value, and adds Fs. For 500 Nm, Fs is M2/500 and the power is divided by that same ratio;
    // for 2.2 kW the ratio is kW1/2.2 and divides the torque. The float 2.2f must appear in the
    // text as 2.2, without its binary rounding digits. KZ differs from C in its field names: RD
    // carries the speed, and [PAM B5] stands in place of PAM.
    const Caso casi[] = {
        {"PAM C whole", "PAM", 1400, "C", false, true, 0,
         "RD,n2_1400,M2_1400,kW1_1400,i,Rn2_1400,size,1400 as n1 ,PAM,PAM_DEF", 7245},
        {"PAM C by torque", "PAM", 1400, "C", true, true, 500,
         "RD,n2_1400,Format([kW1_1400]/([M2_1400]/500),\"  #######0.0##\") as kW1,"
         "Format([M2_1400]/500,\"            #0.0\") as Fs,i,Rn2_1400,size,1400 as n1 ,PAM,PAM_DEF",
         7245},
        {"PAM C by power", "PAM", 1400, "C", true, false, 2.2f,
         "RD,n2_1400,Format([M2_1400]/ ([kW1_1400]/2.2),\"  #######0.0\") as M2,"
         "Format([kW1_1400]/2.2,\"            #0.0\") as Fs,i,Rn2_1400,size,1400 as n1 ,PAM,PAM_DEF",
         7245},
        {"HS KZ whole", "HS", 1400, "KZ", false, true, 0,
         "RD_1400 as RD,n2_1400,M2_1400,kW1_1400,i,Rn1_1400,Rn2_1400,size,\" \" as Vuoto,1400 as n1 ", 11300},
        {"PAM KZ 2800", "PAM", 2800, "KZ", false, true, 0,
         "RD_2800 as RD,n2_2800,M2_2800,kW1_2800,i,Rn2_2800,size,2800 as n1 ,[PAM B5],PAM_DEF", 7245},
    };
    // The trace adds the case name to a failure, which would otherwise show just two long column
    // lists.
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        const ColonneRiduttori r = RestituisciColonnePam_Hs(QLatin1String(c.tipo), c.giri, QLatin1String(c.serie),
                                                            c.filtrata, c.perCoppia, c.valore);
        EXPECT_EQ(r.campi, QLatin1String(c.campi));
        EXPECT_EQ(r.larghezzaGriglia, c.larghezza);
    }
    // The real column list goes into the statement here; the checks after it use "x" because there
    // just the condition and the order matter.
    const QString tutte = RestituisciColonnePam_Hs(QStringLiteral("PAM"), 1400, QStringLiteral("C"), false, true, 0).campi;
    EXPECT_EQ(SqlGrigliaRiduttori(QStringLiteral("TabellaPam"), tutte, {}, false),
              QStringLiteral("SELECT RD,n2_1400,M2_1400,kW1_1400,i,Rn2_1400,size,1400 as n1 ,PAM,PAM_DEF FROM TabellaPam ;"));
    // The last argument asks for the order by i. Without it the statement has no ORDER BY, and the
    // rows come in whatever order the database gives.
    EXPECT_EQ(SqlGrigliaRiduttori(QStringLiteral("TabellaPam"), QStringLiteral("x"), QStringLiteral("W"), true),
              QStringLiteral("SELECT x FROM TabellaPam WHERE W ORDER BY i ASC;"));
    EXPECT_EQ(SqlGrigliaRiduttori(QStringLiteral("TabellaHs"), QStringLiteral("x"), QStringLiteral("W"), false),
              QStringLiteral("SELECT x FROM TabellaHs WHERE W;"));
    // The IS NULL term is needed because comparing NULL with '#' gives NULL, not true, so rows
    // without a mark would otherwise vanish from the list.
    EXPECT_EQ(CondizioneSerieKZ({}), QStringLiteral("size <> 'KZR 44_' AND ([PAM B14] <> '#' OR [PAM B14] IS  NULL )"));
    // The parentheses keep the OR inside its own term. Without them AND would bind first, and a
    // row with a NULL mark would pass whatever B and the size say.
    EXPECT_EQ(CondizioneSerieKZ(QStringLiteral("B")),
              QStringLiteral("B AND size <> 'KZR 44_' AND ([PAM B14] <> '#' OR [PAM B14] IS  NULL )"));
}

TEST_F(Griglie, SixtyHertzColumnsAreComputedInSql)
{
    CollegaProva(CatalogoGriglie());
    ModelloGriglia m;
    DBSerie.SetSQL(SqlGrigliaMotoriduttori(QStringLiteral("T"), RestituisciColonne60(QStringLiteral("A")), {}));
    // SQLEsegui reports success as -1; the result is handed to the model only after that.
    ASSERT_EQ(DBSerie.SQLEsegui(), -1);
    m.ImpostaRecordset(DBSerie.SQLResult());
    ASSERT_EQ(m.Righe(), 1);
    struct Caso {
        const char* colonna;
        const char* testo;
    };
    // From the one row of T: 23.5 x 1.15 = 27.025 gives "27.0", 410 x 0.8 gives "328", 1.3 x 1.2 =
    // 1.56 gives "1.6" and 1400 x 1.15 gives "1610". A1 comes through as stored, and the NULL in
    // Campo6 reads as an empty text.
    for (const Caso& c : {Caso{"n260", "27.0"}, Caso{"M260", "328"}, Caso{"Fs60", "1.6"}, Caso{"n160", "1610"},
                          Caso{"A1", "A633_"}, Caso{"Campo6", ""}})
        EXPECT_EQ(m.Testo(1, m.PosizionaColonna(QLatin1String(c.colonna))), QLatin1String(c.testo)) << c.colonna;
    // The shown speed takes the system's decimal mark.
    SeparatoreDecimale = QStringLiteral(",");
    // Testo counts rows from 1, whereas the Qt index counts from 0, so this is the same row as
    // above. The mark was changed after the rows were loaded, so it is applied when the cell is
    // shown, not when the result is read.
    EXPECT_EQ(m.data(m.index(0, 0)).toString(), QStringLiteral("27,0"));
    // The header names the quantity and its unit, never the field.
    EXPECT_EQ(m.headerData(0, Qt::Horizontal).toString(), QString::fromUtf8("n2 [min\u207B\u00B9]"));
}

TEST_F(Griglie, FilteredGearUnitColumnsOfTheWorkedExamples)
{
    CollegaProva(CatalogoGriglie());
    ModelloGriglia m;
    struct Caso {
        bool perCoppia;
        float valore;
        const char* colonna;
        const char* attesa;
        const char* fs;
    };
    // For 500 Nm the first unit gives 800/500 = 1.6 as Fs and 3.2/1.6 = 2.0 kW. For 2.2 kW the
    // second gives 3.3/2.2 = 1.5 and 600/1.5 = 400.0 Nm. The leading blanks come from the format
    // strings and are part of the text compared.
    for (const Caso& c : {Caso{true, 500, "kW1", "  2.0", "            1.6"},
                          Caso{false, 2.2f, "M2", "  400.0", "            1.5"}}) {
        const QString campi =
            RestituisciColonnePam_Hs(QStringLiteral("PAM"), 1400, QStringLiteral("C"), true, c.perCoppia, c.valore).campi;
        DBSerie.SetSQL(SqlGrigliaRiduttori(QStringLiteral("TabellaPam"), campi, {}, true));
        ASSERT_EQ(DBSerie.SQLEsegui(), -1);
        m.ImpostaRecordset(DBSerie.SQLResult());
        // The statement sorts by i, so C412_ with i 20 is row 1 and C413_ with i 30 is row 2.
        const int riga = c.perCoppia ? 1 : 2;   // M2 800 / kW1 3.2 and kW1 3.3 / M2 600
        EXPECT_EQ(m.Testo(riga, m.PosizionaColonna(QLatin1String(c.colonna))), QLatin1String(c.attesa));
        EXPECT_EQ(m.Testo(riga, m.PosizionaColonna(QStringLiteral("Fs"))), QLatin1String(c.fs));
        // The search takes the name without its speed suffix: "n2" finds n2_1400, at position 1
        // counted from 0, after RD.
        EXPECT_EQ(m.PosizionaColonnaPAM_HS(QStringLiteral("n2")), 1);
    }
}

TEST_F(Griglie, ColumnWidthsByName)
{
    const QStringList gm = Lista({"n2", "M2", "Fs", "i", "Rn2", "Campo6", "C", "SM", "Motcom", "C1", "P", "Motpam", "n1",
                            "Rendimento", "Rendimento'"});
    // The same columns are laid out for one speed and for two. With two speeds n2, M2, Fs and n1
    // shrink from 980 to 490, and the last column drops to 0.
    const auto singola = ImpostaGrid(gm, QStringLiteral("2/4/6"), QStringLiteral("C"));
    const auto doppia = ImpostaGrid(gm, QStringLiteral("2/8"), QStringLiteral("C"));
    // The values follow the order of gm. A width of 0 takes no room in the grid, though the column
    // remains in the result and can still be found by name.
    const std::vector<int> attesaSingola = {980, 980, 980, 980, 980, 490, 980, 0, 1350, 980, 0, 1350, 980, 0, 980};
    const std::vector<int> attesaDoppia = {490, 490, 490, 980, 980, 490, 980, 0, 1350, 980, 0, 1350, 490, 0, 0};
    for (qsizetype k = 0; k < gm.size(); ++k) {
        EXPECT_EQ(singola[static_cast<size_t>(k)].larghezza, attesaSingola[static_cast<size_t>(k)]) << gm[k].toStdString();
        EXPECT_EQ(doppia[static_cast<size_t>(k)].larghezza, attesaDoppia[static_cast<size_t>(k)]) << gm[k].toStdString();
        // Position 5 is Campo6, the one column here whose heading is left blank.
        EXPECT_EQ(singola[static_cast<size_t>(k)].intestazioneVuota, k == 5);
    }
    // The speed suffix does not hinder the match by name, and rn2_1400 is found although written
    // in lower case.
    const QStringList gu = Lista({"RD", "n2_1400", "M2_1400", "rn2_1400", "size", "Vuoto", "PAM B5", "PAM_DEF", "n1"});
    const std::vector<int> attesaRiduttori = {0, 980, 980, 1100, 980, 3090, 0, 0, 980};
    const auto riduttori = ImpostaGridPAM_HS(gu);
    for (qsizetype k = 0; k < gu.size(); ++k)
        EXPECT_EQ(riduttori[static_cast<size_t>(k)].larghezza, attesaRiduttori[static_cast<size_t>(k)]) << gu[k].toStdString();
    EXPECT_EQ(FileIntestazioneMotoriduttori(QStringLiteral("S"), QStringLiteral("2/4"), QStringLiteral("KZ")),
              QStringLiteral("RigaFissaIntegrato2PKZ.bmp"));
    EXPECT_EQ(FileIntestazioneRiduttori(QStringLiteral("HS"), true, false), QStringLiteral("RIGAHSM2.BMP"));
}

// The heading cells whose words belong to a language lie over their columns, and the
// motor and type columns of the other input kind are greyed.
TEST_F(Griglie, HeadingCellsInTheUsersLanguage)
{
    const QStringList gm = Lista({"n2", "Campo6", "C", "SM", "Motcom", "C1", "Motpam", "n1"});
    const auto layout = ImpostaGrid(gm, QStringLiteral("2/4/6"), QStringLiteral("C"));
    const auto celle = CelleIntestazioneInLingua(gm, layout, QStringLiteral("C"), QStringLiteral("P"));
    // Each left edge is the sum of the widths before it: n2 980 + Campo6 490 = 1470, then + 980 =
    // 2450. SM has width 0, so Motcom's 1350 leads to 3800, and C1's 980 to 4780. With input kind
    // "P" the first type and motor pair is greyed and the second is not.
    const struct {
        int sinistra, larghezza;
        const char* chiave;
        bool spenta;
    } attese[] = {{1470, 980, "FORM1 GRIGLIA TIPO", true},
                  {2450, 1350, "FORM1 GRIGLIA MOTCOM", true},
                  {3800, 980, "FORM1 GRIGLIA TIPO", false},
                  {4780, 1350, "FORM1 GRIGLIA MOTPAM", false}};
    // The sizes must match before the loop, which indexes both lists with the same k.
    ASSERT_EQ(celle.size(), std::size(attese));
    for (size_t k = 0; k < celle.size(); ++k) {
        EXPECT_EQ(celle[k].sinistra, attese[k].sinistra) << k;
        EXPECT_EQ(celle[k].larghezza, attese[k].larghezza) << k;
        EXPECT_EQ(celle[k].chiave, QLatin1String(attese[k].chiave)) << k;
        EXPECT_EQ(celle[k].spenta, attese[k].spenta) << k;
    }
    // Series KZ makes no compact motor: both motor columns hold IEC motors (without and
    // with pre-stage), and the one of the kind chosen is the one not greyed.
    const QStringList kz = Lista({"n2", "Campo6", "KZ", "SM", "Motcom", "KZ1", "Motpam", "n1"});
    // Cells 1 and 3 are the two motor columns. "S" greys the second and "P" the first, so the two
    // runs must give opposite results.
    for (const char* tipo : {"S", "P"}) {
        const auto celleKz = CelleIntestazioneInLingua(kz, ImpostaGrid(kz, QStringLiteral("2/4/6"), QStringLiteral("KZ")),
                                                       QStringLiteral("KZ"), QString::fromLatin1(tipo));
        ASSERT_EQ(celleKz.size(), 4u) << tipo;
        EXPECT_EQ(celleKz[1].chiave, QStringLiteral("FORM1 GRIGLIA MOTPAM")) << tipo;
        EXPECT_EQ(celleKz[3].chiave, QStringLiteral("FORM1 GRIGLIA MOTPAM")) << tipo;
        EXPECT_EQ(celleKz[1].spenta, qstrcmp(tipo, "P") == 0) << tipo;
        EXPECT_EQ(celleKz[3].spenta, qstrcmp(tipo, "S") == 0) << tipo;
    }
    // Here just the size column gets a cell. RD has width 0, so the cell starts after the 980 of
    // n2_1400.
    const QStringList gu = Lista({"RD", "n2_1400", "size", "n1"});
    const auto riduttori = CelleIntestazioneInLingua(gu, ImpostaGridPAM_HS(gu), QStringLiteral("C"), QStringLiteral("PAM"));
    ASSERT_EQ(riduttori.size(), 1u);
    EXPECT_EQ(riduttori[0].sinistra, 980);
    EXPECT_FALSE(riduttori[0].spenta);
}

// The gearmotor grid of every case lists the whole power table in ascending n2, at
// 50 and at 60 Hz, single- and two-speed, and builds its filter lists.
TEST_F(Griglie, GearmotorGridLoadsTheWholePowerTable)
{
    struct Caso {
        const char* serie;
        const char* tipo;
        const char* polarita;
        const char* potenza;
        qint16 hz;
        const char* tabella;
    };
    // The table name holds the power in hundredths, so 1.5 leads to C_150 and 0.37 to C_037. For a
    // two-speed pair the higher power counts, and the larger pole number follows the series: "1.1
    // / 0.75" with 2/4 gives C4_110.
    const Caso casi[] = {
        {"C", "P", "2/4/6", "1.5", 50, "C_150"},  {"C", "S", "2/4/6", "0.37", 60, "C_037"},
        {"KZ", "S", "2/4/6", "1.1", 50, "KZ_110"}, {"C", "P", "2/4", "1.1 / 0.75", 50, "C4_110"},
        {"A", "P", "2/8", "0.55 / 0.12", 50, "A8_055"},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(std::string(c.serie) + " " + c.potenza);
        CollegaSerie(QLatin1String(c.serie));
        // The row count is read straight from the file, so it does not depend on the statement the
        // wizard builds.
        const auto righe = Sqlite(QStringLiteral("SELECT COUNT(*), MIN(n2) FROM \"%1\"").arg(QLatin1String(c.tabella)));
        ProceduraSelezione p;
        p.CaricaProcedura();
        p.ScegliTipoIngresso(QLatin1String(c.tipo));
        p.ScegliFrequenza(c.hz);
        p.ScegliPolarita(QLatin1String(c.polarita));
        ASSERT_TRUE(p.ScegliPotenza(QLatin1String(c.potenza)));
        // The service factor and speed are accepted but do not narrow the list: the condition
        // checked below is empty and the row count is that of the whole table.
        ASSERT_TRUE(p.ConfermaIngressiMotoriduttore(QStringLiteral("1.2"), QStringLiteral("40")));
        EXPECT_GT(p.EntraSchedaMotoriduttori(), 0);
        const ModelloGriglia& g = p.GrigliaMotoriduttori();
        EXPECT_EQ(p.NomeTabellaGriglia, QLatin1String(c.tabella));
        EXPECT_EQ(g.Righe(), righe[0][0].toInt());
        EXPECT_TRUE(p.WhereGriglia.isEmpty());
        EXPECT_EQ(StatoSelezione.SQLGriglia, SqlGrigliaMotoriduttori(p.NomeTabellaGriglia, p.CampiGriglia, {}));
        // At 50 Hz the stored columns are taken as they are; 60 Hz needs the computed list.
        EXPECT_EQ(p.CampiGriglia == QLatin1String("*"), c.hz == 50);
        const int n2 = g.PosizionaColonna(c.hz == 60 ? QStringLiteral("n260") : QStringLiteral("n2"));
        ASSERT_GE(n2, 0);
        // Starting below zero lets the first row pass, and the comparison allows equal neighbours,
        // since several rows may share a speed.
        float precedente = -1;
        for (int r = 1; r <= g.Righe(); ++r) {
            const float v = g.Testo(r, n2).toFloat();
            EXPECT_GE(v, precedente);
            precedente = v;
        }
        // The filter lists refer to the grid's own columns (n160 at 60 Hz).
        EXPECT_EQ(p.Liste().semplici[1].voce, QLatin1String(c.hz == 60 ? "n160" : "n1"));
        EXPECT_FALSE(p.Liste().semplici[1].voci.isEmpty());
        // The global condition and the procedure's own must agree after the load; here both are
        // empty.
        EXPECT_EQ(CondizioneFiltroGriglia, p.WhereGriglia);
        EXPECT_TRUE(ErroriDatabase().isEmpty());
    }
}

TEST_F(Griglie, APowerWithoutGearmotorTableEmptiesTheGrid)
{
    CollegaSerie(QStringLiteral("C"));
    ProceduraSelezione p;
    p.CaricaProcedura();
    p.ScegliTipoIngresso(QStringLiteral("P"));
    ASSERT_TRUE(p.ScegliPotenza(QStringLiteral("1.1")));
    ASSERT_GT(p.EntraSchedaMotoriduttori(), 0);
    // The power is written straight into the record because ScegliPotenza would refuse it. The
    // grid was filled just before, so the zero rows below show that a failed load clears the old
    // content.
    StatoSelezione.Potenza = QStringLiteral("0.5");
    // Clearing here makes the last check cover this one step: a single message and no database
    // error beside it.
    servizi_.messaggi.clear();
    EXPECT_EQ(p.EntraSchedaMotoriduttori(), 0);
    EXPECT_EQ(p.GrigliaMotoriduttori().Righe(), 0);
    EXPECT_EQ(servizi_.messaggi, Lista({"ATTENZIONE!!! Nessuna tabella di motoriduttori per la potenza scelta"}));
}

// Series KZ never lists "KZR 44_" nor the rows marked "#", on the first load and on
// the reload after a series switch alike, filtered or not.
TEST_F(Griglie, KzGearUnitExclusionHoldsOnLoadAndReload)
{
    CollegaSerie(QStringLiteral("KZ"));
    // Read in SQLite's own dialect, with double quotes around the field name that has a space. The
    // OR counts a row once even when both reasons apply, so the difference from the total is the
    // number of rows expected.
    const int esclusi = Sqlite(QStringLiteral("SELECT COUNT(*) FROM TabellaHs WHERE size = 'KZR 44_' "
                                              "OR \"PAM B14\" = '#'"))[0][0].toInt();
    const int tutti = Sqlite(QStringLiteral("SELECT COUNT(*) FROM TabellaHs"))[0][0].toInt();
    // Without excluded rows in the sample, the counts below would match even if the condition were
    // missing.
    ASSERT_GT(esclusi, 0);
    ProceduraSelezione p;
    p.CaricaProcedura();
    p.ScegliTipoIngresso(QStringLiteral("HS"));
    p.ScegliGiriIngresso(1400, true);
    p.ScegliModoGriglia(false);
    // The whole list needs neither a service factor nor a speed, so empty texts are accepted here.
    ASSERT_TRUE(p.ConfermaIngressiRiduttore({}, {}));
    ASSERT_TRUE(p.LoadTab5({}));
    EXPECT_EQ(p.GrigliaRiduttori().Righe(), tutti - esclusi);
    EXPECT_EQ(StatoSelezione.SQLGriglia,
              QStringLiteral("SELECT RD_1400 as RD,n2_1400,M2_1400,kW1_1400,i,Rn1_1400,Rn2_1400,size,\" \" as Vuoto,"
                             "1400 as n1  FROM TabellaHs WHERE size <> 'KZR 44_' AND ([PAM B14] <> '#' OR "
                             "[PAM B14] IS  NULL );"));
    // The reload must build the same exclusion again; if it lost the condition, the row count
    // would rise to the full table.
    p.InizializzaSeriePAM_HS();
    EXPECT_EQ(p.GrigliaRiduttori().Righe(), tutti - esclusi);
    const ModelloGriglia& g = p.GrigliaRiduttori();
    const int size = g.PosizionaColonna(QStringLiteral("size"));
    // Testo's rows start at 1, so the loop runs up to and including Righe().
    for (int r = 1; r <= g.Righe(); ++r)
        ASSERT_NE(g.Testo(r, size), QStringLiteral("KZR 44_"));
    // The positioning list offers the sizes of the rows shown.
    EXPECT_FALSE(p.Liste().posizionaPAM_HS.voci.contains(QStringLiteral("KZR 44_")));
    // An empty list would pass the check above without proving anything.
    EXPECT_FALSE(p.Liste().posizionaPAM_HS.voci.isEmpty());
    EXPECT_TRUE(ErroriDatabase().isEmpty());
}

} // namespace

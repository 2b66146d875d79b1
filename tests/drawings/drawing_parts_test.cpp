// The part list of a dimension drawing and the loading of its variables, on a small
// series database made for each case.
#include <QTemporaryDir>

#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <sqlite3.h>

#include "common/test_support.h"
#include "drawings/drawing_parts.h"
#include "drawings/drawing_variables.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "selection_state/records.h"

namespace {

class PartiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file_ = dir_.filePath(QStringLiteral("serie.mdb"));
        Esegui(R"(
            CREATE TABLE TabellaWmf (Ingresso TEXT COLLATE NOCASE, Uscita TEXT COLLATE NOCASE, Size TEXT COLLATE NOCASE,
              SottoTipo TEXT COLLATE NOCASE, Nomefile TEXT, Nomefile2 TEXT, Nomefile3 TEXT, Nomefile4 TEXT, Nomefile5 TEXT);
            INSERT INTO TabellaWmf VALUES ('P', 'UP', '41', NULL, 'C_IN_P.WMF', 'C_UP.WMF', NULL, 'C_X.WMF', NULL);
            INSERT INTO TabellaWmf VALUES ('P', 'UHF', '50', NULL, 'F_IN_P.WMF', 'F_UHF.WMF', NULL, NULL, NULL);
            INSERT INTO TabellaWmf VALUES ('P', 'UPF', NULL, NULL, 'C_IN_P.WMF', 'C_UPF.WMF', NULL, NULL, NULL);
            INSERT INTO TabellaWmf VALUES ('S', 'FA', '/44/50/63/', 'KZ', 'KZ_S_FA.WMF', 'KZ_IN_S.WMF', NULL, NULL, NULL);
            INSERT INTO TabellaWmf VALUES ('S', 'FA', '/27/', 'KZ', 'KZ27_S_FA.WMF', 'KZ_IN_S.WMF', NULL, NULL, NULL);
            INSERT INTO TabellaWmf VALUES ('HS', 'V', NULL, NULL, 'KZ_HS_V.WMF', 'KZ_IN_HS.WMF', NULL, NULL, NULL);
            INSERT INTO TabellaWmf VALUES ('P', 'NH', '40', NULL, 'A1.WMF', 'A2.WMF', 'A3.WMF', 'A4.WMF', 'A5.WMF');
            INSERT INTO TabellaWmf VALUES ('P', 'NHBC', '40', NULL, 'A1.WMF', 'A2.WMF', 'A3B.WMF', 'A4C.WMF', 'A5BC.WMF');
            INSERT INTO TabellaWmf VALUES ('P', 'H', '40', NULL, 'S_IN_P.WMF', 'S_H.WMF', NULL, NULL, NULL);
            INSERT INTO TabellaWmf VALUES ('P', 'HB', '40', NULL, 'S_IN_P_FLB.WMF', 'S_HB.WMF', NULL, NULL, NULL);
            INSERT INTO TabellaWmf VALUES ('S', 'FR', '/86/', 'KZ', 'KZ_S_FR.WMF', 'KZ_IN_S.WMF', 'KZ_OUT_FR.WMF', NULL, NULL);
            INSERT INTO TabellaWmf VALUES ('P', 'NH', '100', '/71/80/112/', 'A_IN_P_100.WMF', 'A2.WMF', NULL, NULL, NULL);
            INSERT INTO TabellaWmf VALUES ('P', 'NH', '100', '/132/160/180/', 'A_IN_P_100_T132.WMF', 'A2.WMF', NULL, NULL, NULL);
            CREATE TABLE DimRelazioniIEC (NomeCampo TEXT, Segnaposto TEXT);
            INSERT INTO DimRelazioniIEC VALUES ('H', 'A'), ('LA', '7'), ('H1', 'A');
            CREATE TABLE DimRelazioniCompatto_FA (NomeCampo TEXT, Segnaposto TEXT);
            INSERT INTO DimRelazioniCompatto_FA VALUES ('LC', 'LC');
            CREATE TABLE Ass_WMF_Entrata_Comp_FA (DimTab TEXT, DimFile TEXT, Code TEXT);
            INSERT INTO Ass_WMF_Entrata_Comp_FA VALUES ('LB', 'LBF', 'FULL');
            CREATE TABLE Ass_WMF_Uscita_H (DimTab TEXT, DimFile TEXT, Code TEXT);
            INSERT INTO Ass_WMF_Uscita_H VALUES ('D', 'D', 'FULL'), ('P', 'FP1', 'F1');
        )");
        DBSerie.SetDataBaseName(file_);
        ASSERT_EQ(DBSerie.Collega(), -1);
        pathDati_ = PathDati;
        PathDati = QStringLiteral("/dati/");
        StatoSelezione = {};
        SelezioneCorrente = {};
        ConfigMotore = {};
        OpzioniRiduttore = {};
        TabellaVariabiliWmf.clear();
    }
    void TearDown() override
    {
        DBSerie.Scollega();
        PathDati = pathDati_;
        TabellaVariabiliWmf.clear();
    }
    void Esegui(const char* sql)
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file_.toUtf8().constData(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    static void Selezione(const char* serie, const char* tipo, qint16 grandezza, const char* uscita)
    {
        StatoSelezione.Serie = QString::fromLatin1(serie);
        StatoSelezione.TipoIngresso = QString::fromLatin1(tipo);
        SelezioneCorrente.TipoIngressoRiga = QString::fromLatin1(tipo);
        SelezioneCorrente.CodiceIngresso = QString::fromLatin1(tipo);
        SelezioneCorrente.Grandezza = grandezza;
        SelezioneCorrente.Uscita = QString::fromLatin1(uscita);
    }

    QTemporaryDir dir_;
    QString file_, pathDati_;
    ServiziRegistrati servizi_{Risposta::No};
};

// Records the icon of each message as well, while it is installed.
class ServiziConIcone final : public ServiziInterfaccia {
public:
    ServiziConIcone() : precedenti_(ImpostaServizi(this)) {}
    ~ServiziConIcone() override { ImpostaServizi(precedenti_); }
    Risposta MostraMessaggio(const QString& testo, Pulsanti, const QString&, IconaMessaggio icona) override
    {
        messaggi.emplace_back(testo, icona);
        return Risposta::No;
    }
    bool ApriUrl(const QUrl&) override { return true; }
    void TerminaProgramma(int) override {}

    std::vector<std::pair<QString, IconaMessaggio>> messaggi;

private:
    ServiziInterfaccia* precedenti_;
};

} // namespace

TEST_F(PartiTest, RelationsLoadFromEntryZeroThenTheFlangeFormAndTheEnd)
{
    Selezione("S", "P", 30, "P");
    ConfigMotore.FormaFlangia = QStringLiteral("B14");
    ASSERT_TRUE(CaricaRelazioniQuote(QStringLiteral("Normale"), QString()));
    ASSERT_EQ(TabellaVariabiliWmf.size(), 5u);
    EXPECT_EQ(TabellaVariabiliWmf[2], (RecVariabileWmf{QStringLiteral("H1"), QStringLiteral("A"), QString(), QStringLiteral("?")}));
    EXPECT_EQ(TabellaVariabiliWmf[3].Valore, QStringLiteral("B 14"));
    EXPECT_EQ(IndiceVariabileWmf(QStringLiteral("$")), 3);
    EXPECT_EQ(IndiceVariabileWmf(QStringLiteral("A")), 0);   // the first of two
    EXPECT_EQ(IndiceVariabileWmf(QStringLiteral("Q")), -1);
    Selezione("S", "S", 30, "P");
    ASSERT_TRUE(CaricaRelazioniQuote(QStringLiteral("Autofrenante"), QStringLiteral("FA")));
    EXPECT_EQ(TabellaVariabiliWmf.front().Segnaposto, QStringLiteral("LC"));
}

TEST_F(PartiTest, ACompactMotorWithAnACBrakeLoadsItsOwnInputTable)
{
    ServiziConIcone servizi;
    Selezione("C", "S", 63, "UD");
    ASSERT_TRUE(CaricaAssociazioniWmf(QStringLiteral("Autofrenante"), QStringLiteral("FA"), SelezioneCorrente.Uscita, 1));
    EXPECT_EQ(TabellaVariabiliWmf.front(), (RecVariabileWmf{QStringLiteral("LB"), QStringLiteral("LBF"), QStringLiteral("FULL"), QStringLiteral("?")}));
    EXPECT_TRUE(servizi.messaggi.empty());
}

TEST_F(PartiTest, ALoadThatFailsLeavesNoEarlierVariablesBehind)
{
    ServiziConIcone servizi;
    Selezione("S", "HS", 30, "P");   // no DimRelazioniHS in this database
    TabellaVariabiliWmf = {{QStringLiteral("H"), QStringLiteral("A"), QStringLiteral("FULL"), QStringLiteral("125")}};
    EXPECT_FALSE(CaricaRelazioniQuote(QStringLiteral("Normale"), QString()));
    EXPECT_EQ(IndiceVariabileWmf(QStringLiteral("A")), -1);
    Selezione("C", "HS", 41, "UP");  // nor Ass_WMF_Entrata_HS
    TabellaVariabiliWmf = {{QStringLiteral("H"), QStringLiteral("A"), QStringLiteral("FULL"), QStringLiteral("125")}};
    EXPECT_FALSE(CaricaAssociazioniWmf(QStringLiteral("Normale"), QString(), SelezioneCorrente.Uscita, 1));
    EXPECT_EQ(IndiceVariabileWmf(QStringLiteral("A")), -1);
    // A table that cannot be read is a database error.
    ASSERT_EQ(servizi.messaggi.size(), 2u);
    for (const auto& [testo, icona] : servizi.messaggi) {
        EXPECT_TRUE(testo.startsWith(QStringLiteral("Attenzione riferimenti inesistenti "))) << testo.toStdString();
        EXPECT_EQ(icona, IconaMessaggio::Critico);
    }
}

TEST_F(PartiTest, SeriesATakesTheOutputTableOfTheFormLetter)
{
    Selezione("A", "P", 40, "UH");
    QString uscita = QStringLiteral("UH");
    ASSERT_TRUE(CaricaAssociazioniWmf(QStringLiteral("Normale"), QString(), uscita, 2));
    EXPECT_EQ(uscita, QStringLiteral("H"));
    EXPECT_EQ(TabellaVariabiliWmf[1], (RecVariabileWmf{QStringLiteral("P"), QStringLiteral("FP1"), QStringLiteral("F1"), QStringLiteral("?")}));
}

TEST_F(PartiTest, PartListsFollowSizeOutputAndTheDerivedNames)
{
    struct Caso {
        const char* serie;
        const char* tipo;
        qint16 grandezza;
        const char* uscita;
        const char* flangia;
        const char* opzione;
        const char* forma;
        const char* attesa;
    };
    const Caso casi[] = {
        // A missing third part ends the list although a fourth is named.
        {"C", "P", 41, "UP", "", "", "", "/dati/Disegni/WMF/C_IN_P.WMF|/dati/Disegni/WMF/C_UP.WMF"},
        // Series F with an output flange looks its output code up with "F".
        {"F", "P", 50, "UH", "A", "", "", "/dati/Disegni/WMF/F_IN_P.WMF|/dati/Disegni/WMF/F_UHF.WMF"},
        // No row for the size: the row valid for every size.
        {"C", "P", 63, "UPF", "", "", "", "/dati/Disegni/WMF/C_IN_P.WMF|/dati/Disegni/WMF/C_UPF.WMF"},
        {"C", "P", 63, "UH", "", "", "", ""},
        // Series C: a form through U with a flange as an option takes "F" as series F
        // does; the flange forms (UF) and the quick codes keep theirs.
        {"C", "P", 50, "UH", "A", "", "", "/dati/Disegni/WMF/F_IN_P.WMF|/dati/Disegni/WMF/F_UHF.WMF"},
        {"C", "P", 41, "UF", "A", "", "", ""},
        {"C", "P", 63, "UPF", "A", "", "", "/dati/Disegni/WMF/C_IN_P.WMF|/dati/Disegni/WMF/C_UPF.WMF"},
        // Series KZ: size in the list, flange side 2, a motor flange form.
        {"KZ", "S", 50, "FA", "2", "", "B14", "/dati/Disegni/WMF/KZ_S_FA2.WMF|/dati/Disegni/WMF/KZ_IN_SB5B14.WMF"},
        {"KZ", "S", 50, "FA", "2", "", "", "/dati/Disegni/WMF/KZ_S_FA2.WMF|/dati/Disegni/WMF/KZ_IN_S2.WMF"},
        {"KZ", "S", 5, "FA", "", "", "", ""},   // "/50/" must not match size 5
        // Size 27 with option AO, which keeps its second part whatever the flange form.
        {"KZ", "S", 27, "FA", "2", "AO", "B5", "/dati/Disegni/WMF/KZ27_S_FA2O.WMF|/dati/Disegni/WMF/KZ_IN_S.WMF"},
        // Its end view, the third part, takes no side suffix.
        {"KZ", "S", 86, "FR", "2", "", "",
         "/dati/Disegni/WMF/KZ_S_FR2.WMF|/dati/Disegni/WMF/KZ_IN_S2.WMF|/dati/Disegni/WMF/KZ_OUT_FR.WMF"},
        // Series S: a form with its output flange by the form and the flange letter.
        {"S", "P", 40, "H", "", "", "", "/dati/Disegni/WMF/S_IN_P.WMF|/dati/Disegni/WMF/S_H.WMF"},
        {"S", "P", 40, "H", "B", "", "", "/dati/Disegni/WMF/S_IN_P_FLB.WMF|/dati/Disegni/WMF/S_HB.WMF"},
        // Series A: the row of the flange letters, whose views draw those flanges; a
        // catalogue without it, the form's own row.
        {"A", "P", 40, "NH", "", "", "", "/dati/Disegni/WMF/A1.WMF|/dati/Disegni/WMF/A2.WMF|/dati/Disegni/WMF/A3.WMF|/dati/Disegni/WMF/A4.WMF|/dati/Disegni/WMF/A5.WMF"},
        {"A", "P", 40, "NH", "BC", "", "",
         "/dati/Disegni/WMF/A1.WMF|/dati/Disegni/WMF/A2.WMF|/dati/Disegni/WMF/A3B.WMF|/dati/Disegni/WMF/A4C.WMF|/dati/Disegni/WMF/A5BC.WMF"},
        {"A", "P", 40, "NH", "C", "", "", "/dati/Disegni/WMF/A1.WMF|/dati/Disegni/WMF/A2.WMF|/dati/Disegni/WMF/A3.WMF|/dati/Disegni/WMF/A4.WMF|/dati/Disegni/WMF/A5.WMF"},
        // The fall-back row has no subtype.
        {"KZ", "HS", 72, "V", "", "", "", "/dati/Disegni/WMF/KZ_HS_V.WMF|/dati/Disegni/WMF/KZ_IN_HS.WMF"},
    };
    for (const Caso& c : casi) {
        Selezione(c.serie, c.tipo, c.grandezza, c.uscita);
        SelezioneCorrente.Flangia = QString::fromLatin1(c.flangia);
        OpzioniRiduttore[3] = QString::fromLatin1(c.opzione);
        ConfigMotore.FormaFlangia = QString::fromLatin1(c.forma);
        EXPECT_EQ(TrovaFileWmf(), QString::fromLatin1(c.attesa)) << c.serie << " " << c.uscita << " " << c.grandezza;
    }
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

// Series A's side view by the motor's frame where the size has one for each group of
// frames: "/80/" is not "/180/"; a frame in no list, the first row; a catalogue whose
// rows list no frames, the form's own row for every motor.
TEST_F(PartiTest, SeriesATakesTheSideViewOfItsMotorsFrame)
{
    const struct {
        qint16 grandezza;
        const char* motore;
        const char* prima;
    } casi[] = {
        {100, "HT180L", "A_IN_P_100_T132.WMF"}, {100, "HT132S", "A_IN_P_100_T132.WMF"}, {100, "HT80D", "A_IN_P_100.WMF"},
        {100, "HT112M", "A_IN_P_100.WMF"},      {100, "HT90S", "A_IN_P_100.WMF"},        {100, "", "A_IN_P_100.WMF"},
        {40, "HT180L", "A1.WMF"},               {40, "HT71B", "A1.WMF"},
    };
    for (const auto& c : casi) {
        Selezione("A", "P", c.grandezza, "NH");
        SelezioneCorrente.TipoMotore = QString::fromLatin1(c.motore);
        EXPECT_EQ(TrovaFileWmf().section(QLatin1Char('|'), 0, 0), QStringLiteral("/dati/Disegni/WMF/") + QString::fromLatin1(c.prima))
            << c.grandezza << " " << c.motore;
    }
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

TEST_F(PartiTest, SeriesAKeepsTheViewOfItsFlangeAndSeriesKZWithALimiterEveryPart)
{
    const QString cinque = QStringLiteral("1|2|3|4|5|6|7");
    struct Caso {
        const char* serie;
        const char* flangia;
        const char* lati;
        const char* limitatore;
        QString lista;
        const char* attesa;
    };
    const Caso casi[] = {
        {"A", "", "", "", cinque, "1|2|6|7"},
        {"A", "A", "1", "", cinque, "1|3|6|7"},
        {"A", "A", "2", "", cinque, "1|4|6|7"},
        {"A", "A", "1/2", "", cinque, "1|5|6|7"},
        {"A", "", "", "", QStringLiteral("1|2|3|4|5"), "1|2"},
        // The output end with its flange stays with a limiter, as without one.
        {"KZ", "1", "1", "L1", QStringLiteral("1|2|3"), "1|2|3"},
        {"KZ", "", "", "L2", QStringLiteral("1|2"), "1|2"},
        {"KZ", "", "", "L1", QStringLiteral("1"), "1"},
        {"KZ", "", "", "", QStringLiteral("1|2"), "1|2"},
        {"C", "A", "1", "L1", cinque, "1|2|3|4|5|6|7"},
    };
    for (const Caso& c : casi) {
        StatoSelezione.Serie = QString::fromLatin1(c.serie);
        SelezioneCorrente.Flangia = QString::fromLatin1(c.flangia);
        SelezioneCorrente.LatiFlangia = QString::fromLatin1(c.lati);
        SelezioneCorrente.Limitatore = QString::fromLatin1(c.limitatore);
        QString lista = c.lista;
        FiltraListaParti(lista);
        EXPECT_EQ(lista, QString::fromLatin1(c.attesa)) << c.serie << " " << c.lati;
    }
}

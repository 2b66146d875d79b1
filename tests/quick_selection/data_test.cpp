// The technical data of a quick selection (gear unit, motor, and what the gearmotor
// delivers), the motor list, and the faults of the catalogue readers that are mended.
#include "fixture.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "quick_selection/quick_queries.h"
#include "quick_selection/technical_data.h"
#include "selection_state/motor_data.h"
#include "selection_state/records.h"

#include <QTemporaryDir>

#include <sqlite3.h>

namespace {

// The first row of a statement on a database file, as texts.
QStringList Riga(const QString& file, const char* sql)
{
    QStringList valori;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            valori << QString::number(sqlite3_column_double(st, c));
    sqlite3_finalize(st);
    sqlite3_close(db);
    return valori;
}

QStringList Valori(const RecSelezione& r)
{
    return {QString::number(r.Kw1), QString::number(r.N2), QString::number(r.M2), QString::number(r.Rn1),
            QString::number(r.Rn2), QString::number(r.Rendimento)};
}

} // namespace

TEST(SuffissoVelocita, DalPoloODallaVelocitaInIngresso)
{
    EXPECT_EQ(SuffissoVelocita(QStringLiteral("4"), 2800), QStringLiteral("_1400"));
    EXPECT_EQ(SuffissoVelocita(QStringLiteral("8"), 0), QStringLiteral("_500"));
    EXPECT_EQ(SuffissoVelocita(QStringLiteral("2/4"), 1400), QStringLiteral("_2800"));
    EXPECT_EQ(SuffissoVelocita({}, 900), QStringLiteral("_900"));
    EXPECT_EQ(SuffissoVelocita({}, 0), QStringLiteral("_2800"));
}

TEST_F(ProvaVeloce, DatiDelRiduttoreAllaVelocitaScelta)
{
    Apri(QStringLiteral("C"));
    Scegli(1, "412");
    Scegli(2, "UP");
    Scegli(4, "19.8");
    Scegli(5, "P");
    Scegli(6, "71");
    Scegli(7, "B3");
    c_.ScegliOpzione(CascataVeloce::Giri, 2);
    EXPECT_EQ(StatoSelezione.GiriIngresso, 900);
    EXPECT_EQ(Valori(RigheSelezione[1]),
              Riga(FileSerie(QStringLiteral("C")),
                   "SELECT kW1_900, n2_900, M2_900, Rn1_900, Rn2_900, RD FROM TabellaPam WHERE size = 'C412_' AND i = 19.8"));
    EXPECT_EQ(StatoSelezione.Potenza, QString::number(RigheSelezione[1].Kw1));

    // At 60 Hz the output speed and torque are those of the faster motor.
    const float n2 = RigheSelezione[1].N2, m2 = RigheSelezione[1].M2;
    StatoSelezione.FrequenzaRete = 60;
    ASSERT_TRUE(LeggiDatiTecRiduttore({}, true));
    EXPECT_FLOAT_EQ(RigheSelezione[1].N2, std::round(n2 * 1.15 * 10) / 10);
    EXPECT_FLOAT_EQ(RigheSelezione[1].M2, std::round(m2 * 0.8));

    // A unit the catalogue does not have: no figure of the previous one remains.
    RigheSelezione[1].Rapporto = 19.7f;
    EXPECT_FALSE(LeggiDatiTecRiduttore({}, true));
    EXPECT_EQ(Valori(RigheSelezione[1]), Testi({"0", "0", "0", "0", "0", "0"}));
}

TEST(PrestazioniMotoriduttore, VelocitaCoppiaEFattoreDiServizio)
{
    ResetStatoGlobaleSelezione();
    SeparatoreDecimale = QStringLiteral(".");
    RecSelezione& r = RigheSelezione[1];
    StatoSelezione.Polarita = QStringLiteral("2/4/6");
    StatoSelezione.Potenza = QStringLiteral("0.37");
    ConfigMotore.N = QStringLiteral("1380");
    r.Rapporto = 7.5f;
    r.Rendimento = 0.95f;
    r.Kw1 = 1.5f;
    CalcolaPrestazioniMotoriduttore();
    EXPECT_FLOAT_EQ(r.N2, 184);
    EXPECT_FLOAT_EQ(r.M2, 18);        // 0.37 x 9550 / 184 x 0.95 = 18.24
    EXPECT_FLOAT_EQ(r.Fs, 4.1f);
    EXPECT_FLOAT_EQ(StatoSelezione.FattoreServizio, 4.1f);
    r.Rapporto = 50;
    CalcolaPrestazioniMotoriduttore();
    EXPECT_FLOAT_EQ(r.N2, 27.6f);     // below 30 min-1: one decimal

    StatoSelezione.Polarita = QStringLiteral("2/4");
    StatoSelezione.Potenza = QStringLiteral("0.75/0.55");
    ConfigMotore.N = QStringLiteral("2780");
    ConfigMotore.N1 = QStringLiteral("1390");
    r.Rapporto = 20;
    r.Rendimento = 0.9f;
    CalcolaPrestazioniMotoriduttore();
    EXPECT_FLOAT_EQ(r.N2, 139);
    EXPECT_FLOAT_EQ(r.N2Bis, 70);      // 69.5, whole above 30 min-1, halves to even
    EXPECT_FLOAT_EQ(r.M2, 46);
    EXPECT_FLOAT_EQ(r.M2Bis, 68);
    EXPECT_FLOAT_EQ(r.Fs, 2);
    EXPECT_FLOAT_EQ(r.FsBis, 2.7f);
    EXPECT_EQ(StatoSelezione.PotenzaPrimaPolarita, QStringLiteral("0.75"));

    // No power (a two-speed power without its second part) or no speed: zeros, no division by zero.
    StatoSelezione.Potenza = QStringLiteral("0.75");
    CalcolaPrestazioniMotoriduttore();
    EXPECT_FLOAT_EQ(r.Fs, 0);
    EXPECT_FLOAT_EQ(r.M2, 0);
    StatoSelezione.Polarita = QStringLiteral("2/4/6");
    ConfigMotore.N.clear();
    CalcolaPrestazioniMotoriduttore();
    EXPECT_FLOAT_EQ(r.N2, 0);
    EXPECT_FLOAT_EQ(r.M2, 0);
    EXPECT_FLOAT_EQ(r.Fs, 2);
}

class DatiMotore : public ProvaVeloce {
protected:
    void Motore(const char* tipo, const char* poli, const char* freno = "")
    {
        SelezioneCorrente.TipoMotore = QString::fromLatin1(tipo);
        SelezioneCorrente.PoliMotore = QString::fromLatin1(poli);
        RigheSelezione[1].Motore = SelezioneCorrente.TipoMotore + SelezioneCorrente.PoliMotore;
        StatoSelezione.Polarita = QString::fromLatin1(poli).contains(u'/') ? QString::fromLatin1(poli)
                                                                           : QStringLiteral("2/4/6");
        ConfigMotore.Freno = QString::fromLatin1(freno);
        ConfigMotore.Esecuzione = *freno ? QStringLiteral("Autofrenante") : QStringLiteral("Normale");
    }
    void SetUp() override
    {
        ProvaVeloce::SetUp();
        StatoSelezione.Serie = QStringLiteral("C");
        StatoSelezione.TipoIngresso = QStringLiteral("P");
        StatoSelezione.FrequenzaRete = 50;
    }
    const RecConfigMotore& m = ConfigMotore;
};

TEST_F(DatiMotore, DatiNominaliA50E60Hz)
{
    Motore("HT80B", "4");
    EsitoDatiMotore e = LeggiDatiTecMotore();
    EXPECT_TRUE(e.trovato && e.senzaFreno && e.frenoCA && e.frenoCC);
    EXPECT_EQ((QStringList{StatoSelezione.Potenza, m.N, m.Mn, m.Jm, m.Kg, m.TipoFreno}),
              Testi({"0.75", "1400", "5.12", "19", "10.8", ""}));
    StatoSelezione.FrequenzaRete = 60;
    LeggiDatiTecMotore();
    EXPECT_EQ(m.N, QStringLiteral("1610"));
    EXPECT_EQ(m.Mn, QStringLiteral("4"));
    Motore("HT63A", "6");
    LeggiDatiTecMotore();
    EXPECT_EQ(m.N, QStringLiteral("989"));
    EXPECT_EQ(m.Mn, QStringLiteral("0.8"));   // below 2 Nm: one decimal
    StatoSelezione.FrequenzaRete = 50;
    Motore("HT71B", "2/4");
    LeggiDatiTecMotore();
    EXPECT_EQ(StatoSelezione.Potenza, QStringLiteral("0.55/0.37"));
    EXPECT_EQ(m.N1, QStringLiteral("1390"));
}

TEST_F(DatiMotore, FrenoRaddrizzatoreEPesi)
{
    Motore("HT80B", "4", "FD");
    ConfigMotore.Raddrizzatore = QStringLiteral("NB");
    ConfigMotore.CoppiaFreno = ConfigMotore.Mb = QStringLiteral("7");
    LeggiDatiTecMotore();
    EXPECT_EQ((QStringList{m.TipoFreno, m.Mb, m.Z0, m.Jm}), Testi({"FD04", "7", "3800", "22.8"}));
    ConfigMotore.Raddrizzatore = QStringLiteral("SB");
    LeggiDatiTecMotore();
    EXPECT_EQ(m.Z0, QStringLiteral("4600"));
    Motore("HT80B", "4", "FA");
    ConfigMotore.CoppiaFreno = ConfigMotore.Mb = QStringLiteral("8");
    LeggiDatiTecMotore();
    // The AC brake's torque is the one chosen, as the designation names it.
    EXPECT_EQ((QStringList{m.TipoFreno, m.Mb, m.Kg}), Testi({"FA04", "8", "14"}));
    ConfigMotore.CoppiaFreno.clear();
    LeggiDatiTecMotore();
    EXPECT_EQ(m.Mb, QStringLiteral("10"));

    // A compact motor's weight is in the gearmotor's outside series KZ; a KZ takes its
    // motor's weight whatever the brake.
    StatoSelezione.TipoIngresso = QStringLiteral("S");
    Motore("M2A", "4");
    LeggiDatiTecMotore();
    EXPECT_EQ(m.Kg, QString());
    StatoSelezione.Serie = QStringLiteral("KZ");
    Motore("HT80B", "4");
    LeggiDatiTecMotore();
    EXPECT_EQ(m.Kg, QStringLiteral("10.8"));
    Motore("HT80B", "4", "FA");
    LeggiDatiTecMotore();
    EXPECT_EQ(m.Kg, QStringLiteral("14"));
}

TEST_F(DatiMotore, CoppiaA60HzConUnDecimaleSottoDueNm)
{
    QTemporaryDir dir;
    CollegaProva(DBMotori, dir.path(), QStringLiteral("Motori.mdb"),
                 {QStringLiteral("CREATE TABLE Motori_Singoli (Tipo TEXT, Poli TEXT, MotoreTipo TEXT, Pn REAL, "
                                 "n REAL, Mn REAL)"),
                  QStringLiteral("INSERT INTO Motori_Singoli VALUES ('HT63A', '4', 'NO', 0.12, 1300, 1.25), "
                                 "('HT63B', '4', 'NO', 0.18, 1300, 1.9), ('HT71A', '4', 'NO', 0.25, 1380, 10), "
                                 "('HT56A', '4', 'NO', 0.06, 1300, 0)")});
    StatoSelezione.FrequenzaRete = 60;
    const struct {
        const char* tipo;
        const char* separatore;
        const char* mn;
        const char* n;
    } casi[] = {{"HT63A", ".", "1.0", "1495"}, {"HT63A", ",", "1,0", "1495"}, {"HT63B", ",", "1,5", "1495"},
                {"HT71A", ".", "8", "1587"},   {"HT56A", ".", "0.0", "1495"}};
    for (const auto& c : casi) {
        SeparatoreDecimale = QLatin1String(c.separatore);
        Motore(c.tipo, "4");
        LeggiDatiTecMotore();
        EXPECT_EQ(m.Mn, QLatin1String(c.mn)) << c.tipo << c.separatore;
        EXPECT_EQ(m.N, QLatin1String(c.n)) << c.tipo << c.separatore;
    }
}

TEST_F(DatiMotore, VolanoSommatoUnaVoltaSola)
{
    Motore("HT80B", "4");
    ConfigMotore.Opzioni[OpzioneVolano] = QStringLiteral("F1");
    for (int volta = 0; volta < 2; ++volta) {
        LeggiDatiTecMotore();
        EXPECT_EQ(m.Kg, QStringLiteral("12.6"));   // 10.8 and the flywheel's 1.8
        EXPECT_EQ(m.Jm, QStringLiteral("35"));     // 19 and 0.0016 x 10000
    }
    StatoSelezione.TipoIngresso = QStringLiteral("S");
    Motore("M2A", "4");
    ConfigMotore.Opzioni[OpzioneVolano] = QStringLiteral("F1");
    LeggiDatiTecMotore();
    EXPECT_EQ(m.Kg, QStringLiteral("1.1"));   // the flywheel alone
}

// The brake, inertia and weight of the motor are read alike by the quick selection and
// by the selection state (which reads them again when the selection is printed): the
// figures of the sample catalogue's motor table for HT80B 4 (Jm 19, with an AC brake
// 21.85, with a DC one 22.8; Kg 10.8, 14 and 14.5; brakes FA04 and FD04 of 10 Nm, Z0
// 3300 AC, 3800 DC with rectifier NB, 4600 SB) and of its frame's flywheel (1.8 kg,
// 0.0016 kg m2).
TEST_F(DatiMotore, FrenoInerziaEPesoUgualiNeiDueLettori)
{
    struct Caso {
        const char* nome;
        const char* serie;
        const char* ingresso;
        const char* freno;
        const char* raddrizzatore;
        const char* coppiaScelta;
        bool volano;
        QStringList attesi;   // TipoFreno, Mb, Z0, Jm, Kg
    };
    const Caso casi[] = {
        {"IEC, no brake", "C", "P", "", "", "", false, Testi({"", "", "", "19", "10.8"})},
        {"IEC, DC brake", "C", "P", "FD", "NB", "", false, Testi({"FD04", "10", "3800", "22.8", "14.5"})},
        {"IEC, DC brake at a chosen torque", "C", "P", "FD", "SB", "7", false, Testi({"FD04", "7", "4600", "22.8", "14.5"})},
        {"IEC, AC brake at a chosen torque", "C", "P", "FA", "", "8", false, Testi({"FA04", "8", "3300", "21.85", "14"})},
        // The compact tables' gear-unit weight holds the motor's, but in series KZ.
        {"compact, DC brake", "C", "S", "FD", "NB", "", false, Testi({"FD04", "10", "3800", "22.8", ""})},
        {"compact KZ, AC brake", "KZ", "S", "FA", "", "", false, Testi({"FA04", "10", "3300", "21.85", "14"})},
        {"IEC, flywheel", "C", "P", "", "", "", true, Testi({"", "", "", "35", "12.6"})},
        {"compact, flywheel", "C", "S", "", "", "", true, Testi({"", "", "", "35", "1.8"})},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        StatoSelezione.Serie = QString::fromLatin1(c.serie);
        StatoSelezione.TipoIngresso = QString::fromLatin1(c.ingresso);
        ConfigMotore = {};
        Motore("HT80B", "4", c.freno);
        ConfigMotore.Raddrizzatore = QString::fromLatin1(c.raddrizzatore);
        ConfigMotore.CoppiaFreno = ConfigMotore.Mb = QString::fromLatin1(c.coppiaScelta);
        if (c.volano)
            ConfigMotore.Opzioni[OpzioneVolano] = QStringLiteral("F1");
        const auto letti = [this] { return QStringList{m.TipoFreno, m.Mb, m.Z0, m.Jm, m.Kg}; };
        ASSERT_TRUE(LeggiDatiTecMotore().trovato);
        EXPECT_EQ(letti(), c.attesi) << "quick selection";
        ASSERT_EQ(StatoSelezione.Potenza, QStringLiteral("0.75"));
        ASSERT_EQ(CaricaDatiTecMotore(ConfigMotore), -1);
        EXPECT_EQ(letti(), c.attesi) << "selection state";
    }
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(u'|').toStdString();
}

TEST_F(DatiMotore, MotoreSenzaLaVarianteMemorizzataNonPrendeDatiAltrui)
{
    // The motor is read first with the brake kind stored before its choice; M4C has
    // brake rows only: its power and speed still come from its own row.
    Motore("HT80B", "4");
    LeggiDatiTecMotore();
    Motore("M4C", "4");
    const EsitoDatiMotore e = LeggiDatiTecMotore();
    EXPECT_TRUE(e.trovato);
    EXPECT_FALSE(e.senzaFreno);
    EXPECT_TRUE(e.frenoCA && e.frenoCC);
    EXPECT_EQ((QStringList{StatoSelezione.Potenza, m.N, m.Jm, m.Kg}), Testi({"2.2", "1420", "", ""}));

    Motore("HT99Z", "4");
    EXPECT_FALSE(LeggiDatiTecMotore().trovato);
    EXPECT_EQ(StatoSelezione.Potenza, QString());
    EXPECT_EQ(m.N, QString());
    EXPECT_EQ(servizi_.messaggi, Testi({"Dati tecnici non trovati "}));
}

class CatalogoProva : public ProvaVeloce {
protected:
    void SetUp() override
    {
        ProvaVeloce::SetUp();
        CollegaProva(DBSerie, dir_.path(), QStringLiteral("Serie.mdb"),
                     {QStringLiteral("CREATE TABLE TabellaHs (size TEXT COLLATE NOCASE, i REAL)"),
                      QStringLiteral("INSERT INTO TabellaHs VALUES ('C41_', 5), ('C141_', 7), ('C413_', 9), ('C41_', 3)"),
                      QStringLiteral("CREATE TABLE TabellaPam (size TEXT COLLATE NOCASE, i REAL, kW1_1400 REAL, "
                                     "kW1_2800 REAL, PAM TEXT, COMP TEXT)"),
                      QStringLiteral("INSERT INTO TabellaPam VALUES ('C41_', 1, 7.5, 7.5, '71#/80*', '1'), "
                                     "('C41_', 2, 7, 7, '71', '9'), ('C41_', 3, 7, 7, 'P27', NULL), "
                                     "('X''Y_', 1, 7, 7, '71', NULL)")});
        CollegaProva(DBMotori, dir_.path(), QStringLiteral("Motori.mdb"),
                     {QStringLiteral("CREATE TABLE Motori_Singoli (Tipo TEXT COLLATE NOCASE, Poli TEXT, Pn REAL)"),
                      QStringLiteral("INSERT INTO Motori_Singoli VALUES ('HT71C', '4', 10), ('HT71A', '4', 0.25), "
                                     "('HT71D', '4', 12), ('HT71B', '4', 0.26), ('HT80A', '4', 1), "
                                     "('HT90S', '4', 1), ('HT27A', '4', 1), ('M1A', '4', 1)")});
    }
    QStringList Motori(const char* chiave, float rapporto, bool compatti = false)
    {
        RigaRiduttoreMotori riga;
        riga.tabella = QStringLiteral("TabellaPam");
        riga.colonnaTelai = compatti ? QStringLiteral("COMP") : QStringLiteral("PAM");
        riga.compatti = compatti;
        riga.condizione = QStringLiteral("i = ") + QString::number(rapporto) + QStringLiteral(" AND size = ")
            + SqlTesto(QString::fromUtf8(chiave));
        return MotoriDisponibili(riga, QStringLiteral("4"), QStringLiteral("2/4/6")).voci;
    }
    QTemporaryDir dir_;
};

TEST_F(CatalogoProva, MotoriTraLeDueSogliePerPotenza)
{
    // 7.5 kW: 0.25 kW gives 30 and 12 kW 0.625 (both out), 0.26 kW 28.8, 10 kW 0.75.
    EXPECT_EQ(Motori("C41_", 1), Testi({"HT71B  0.26 kW", "HT80A  1 kW", "HT71C  10 kW"}));
    // 7 kW / 10 kW is 0.7: out; only frame 71 is taken.
    EXPECT_EQ(Motori("C41_", 2), Testi({"HT71A  0.25 kW", "HT71B  0.26 kW"}));
    // The whole frame list "P27" names frame 27; a key with a quote is an ordinary text.
    EXPECT_EQ(Motori("C41_", 3), Testi({"HT27A  1 kW"}));
    EXPECT_EQ(Motori("X'Y_", 1), Testi({"HT71A  0.25 kW", "HT71B  0.26 kW"}));
    EXPECT_EQ(Motori("C41_", 1, true), Testi({"M1A  1 kW"}));
    EXPECT_EQ(servizi_.messaggi, Testi({}));
}

TEST_F(CatalogoProva, UnaGrandezzaNonPrendeIRapportiDiUnAltra)
{
    EXPECT_EQ(RapportiVeloci(QStringLiteral("41"), {}, false), Testi({"3", "5"}));
    EXPECT_EQ(RapportiVeloci(QStringLiteral("141"), {}, false), Testi({"7"}));
    EXPECT_TRUE(ChiaveConGrandezza(QStringLiteral("KZR 150_"), QStringLiteral("KZR "), QStringLiteral("150")));
    EXPECT_FALSE(ChiaveConGrandezza(QStringLiteral("KZ 150_"), QStringLiteral("KZ "), QStringLiteral("15")));
    EXPECT_FALSE(ChiaveConGrandezza(QStringLiteral("KZR 44_"), QStringLiteral("KZ "), QStringLiteral("44")));
}

TEST_F(CatalogoProva, NessunMotoreCompattoDettoNellaLinguaDellUtente)
{
    Apri(QStringLiteral("C"));   // the sample series on DBSerie again, the test motors stay
    LinguaCorrente = LinguaInglese;
    Scegli(1, "412");
    Scegli(2, "UP");
    Scegli(4, "19.8");
    Scegli(5, "S+MOT. COMP");
    Scegli(7, "B3");
    Scegli(10, "2");
    Scegli(11, "50");
    EXPECT_TRUE(c_.combo[12].voci.isEmpty());
    EXPECT_EQ(servizi_.messaggi, Testi({"Motor not available"}));
    for (bool abilitato : c_.opzioni[CascataVeloce::TipoMotore].abilitato)
        EXPECT_FALSE(abilitato);
}

// The worm series keeps KZ and KZR units of one size side by side: each input kind
// reads its own table and key, whichever row comes first.
TEST_F(ProvaVeloce, DatiDelRiduttoreVitePerTabellaEChiave)
{
    QTemporaryDir dir;
    const QString colonne = QStringLiteral("(size TEXT COLLATE NOCASE, i REAL, kW1_1400 REAL, n2_1400 REAL, "
                                           "M2_1400 REAL, Rn1_1400 REAL, Rn2_1400 REAL, RD_1400 REAL)");
    CollegaProva(DBSerie, dir.path(), QStringLiteral("Serie.mdb"),
                 {QStringLiteral("CREATE TABLE TabellaHs ") + colonne,
                  QStringLiteral("INSERT INTO TabellaHs VALUES ('KZ 63_', 10, 1, 28.3, 455, 11, 21, 0.71), "
                                 "('KZR 63_', 10, 2, 30, 400, 12, 22, 0.72), ('KZR 630_', 10, 9, 9, 9, 9, 9, 9)"),
                  QStringLiteral("CREATE TABLE TabellaPam ") + colonne,
                  QStringLiteral("INSERT INTO TabellaPam VALUES ('KZ 63_', 10, 4, 1, 1, 1, 1, 1), "
                                 "('KZR 63_', 10, 3, 50, 200, 13, 23, 0.73)")});
    const struct {
        const char* ingresso;
        bool varianteKZ;
        float kw1, rendimento;
    } casi[] = {
        {"HS", false, 2, 0.72f},  // exact key "KZR 63_"
        {"HS", true, 1, 0.71f},   // exact key "KZ 63_"
        {"P", true, 3, 0.73f},    // TabellaPam, always the KZR key
        {"PAM", true, 1, 0.71f},  // TabellaHs by the variant
        {"S", false, 2, 0.72f},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.ingresso + std::string(caso.varianteKZ ? " KZ" : " KZR"));
        ResetStatoGlobaleSelezione();
        StatoSelezione.Serie = QStringLiteral("KZ");
        StatoSelezione.FrequenzaRete = 50;
        StatoSelezione.TipoIngresso = QString::fromLatin1(caso.ingresso);
        SelezioneCorrente.Grandezza = 63;
        RigheSelezione[1].Tipo = caso.varianteKZ ? QStringLiteral("KZ 63_") : QStringLiteral("KZR 63_");
        RigheSelezione[1].Rapporto = 10;
        ASSERT_TRUE(LeggiDatiTecRiduttore(QStringLiteral("4"), caso.varianteKZ));
        EXPECT_FLOAT_EQ(RigheSelezione[1].Kw1, caso.kw1);
        EXPECT_FLOAT_EQ(RigheSelezione[1].Rendimento, caso.rendimento);
    }

    // 60 Hz: 28.3 x 1.15 = 32.545 to one decimal, 455 x 0.8 whole. A gearmotor keeps the
    // power it has; a gear unit takes the catalogue's.
    ResetStatoGlobaleSelezione();
    StatoSelezione.Serie = QStringLiteral("KZ");
    StatoSelezione.FrequenzaRete = 60;
    StatoSelezione.TipoIngresso = QStringLiteral("S");
    StatoSelezione.Potenza = QStringLiteral("0.55");
    RigheSelezione[1].Tipo = QStringLiteral("KZ 63_");
    RigheSelezione[1].Rapporto = 10;
    ASSERT_TRUE(LeggiDatiTecRiduttore(QStringLiteral("4"), true));
    EXPECT_FLOAT_EQ(RigheSelezione[1].N2, 32.5f);
    EXPECT_FLOAT_EQ(RigheSelezione[1].M2, 364);
    EXPECT_EQ(StatoSelezione.Potenza, QStringLiteral("0.55"));
    StatoSelezione.TipoIngresso = QStringLiteral("PAM");
    ASSERT_TRUE(LeggiDatiTecRiduttore(QStringLiteral("4"), true));
    EXPECT_EQ(StatoSelezione.Potenza, QStringLiteral("1"));
}

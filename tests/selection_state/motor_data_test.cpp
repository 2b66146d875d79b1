/*
 * Checks how a motor's technical data are loaded into ConfigMotore from a small database whose
 * figures show which column was read. A test sets the chosen motor, poles, power, frequency,
 * series and input kind in the globals, calls CaricaDatiTecMotore and compares the texts it wrote;
 * -1 means loaded, 0 not found. Messages are collected in servizi_, so a test can also demand
 * silence. Two smaller tests cover reading one value by condition and clearing the motor record.
 */
#include "fixture.h"

#include "common/test_support.h"
#include "foundation/connections.h"
#include "selection_state/motor_data.h"
#include "selection_state/records.h"

namespace {

// Both motor tables share this layout, and the INSERTs below name no columns, so the order here
// must match their 37 values. "In" is quoted because IN is an SQL keyword; NOCASE makes text
// comparisons ignore case.
const QString ColonneMotore = QStringLiteral(
    "(Tipo TEXT COLLATE NOCASE, Poli TEXT COLLATE NOCASE, MotoreTipo TEXT COLLATE NOCASE, Pn REAL, n REAL, "
    "Mn REAL, Rendimento REAL, Cosphi REAL, \"In\" REAL, Is_In REAL, Ms_Mn REAL, Ma_Mn REAL, Pn1 REAL, n1 REAL, "
    "Mn1 REAL, Rendimento1 REAL, Cosphi1 REAL, In1 REAL, Is_In1 REAL, Ms_Mn1 REAL, Ma_Mn1 REAL, \"Jm SF\" REAL, "
    "\"Kg SF\" REAL, \"Tipo CA\" TEXT, \"Mb CA\" REAL, \"Z0 CA\" REAL, \"Z0 CA1\" REAL, \"Jm CFA\" REAL, "
    "\"Kg CFA\" REAL, \"Tipo CC\" TEXT, \"Mb CC\" REAL, \"Z0 Nb CC\" REAL, \"Z0 Nb CC1\" REAL, \"Z0 Sb CC\" REAL, "
    "\"Z0 Sb CC1\" REAL, \"Jm CFD\" REAL, \"Kg CFD\" REAL)");

// HT71B is in both motor tables, with 4 poles in one and 2/4 in the other, so reading the wrong
// table shows: the first speed is 1400 against 2800. DatiVolano is keyed by HT71, without the
// final letter.
QStringList TabelleMotori()
{
    return {
        QStringLiteral("CREATE TABLE Motori_Singoli ") + ColonneMotore,
        QStringLiteral("CREATE TABLE Motori_Doppia_Polarita ") + ColonneMotore,
        QStringLiteral("CREATE TABLE DatiVolano (Motore TEXT COLLATE NOCASE, Inerzia REAL, PesoVolano REAL)"),
        QStringLiteral("INSERT INTO Motori_Singoli VALUES ('HT71B', '4', 'NO/FD/FA', 0.37, 1400, 2.5, 0.7, 0.75, "
                       "1.1, 4, 2.2, 2.4, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 8, 6.5, 'FA02', 4, "
                       "5000, NULL, 9, 8.5, 'FD02', 5, 3000, NULL, 6000, NULL, 9.5, 9)"),
        QStringLiteral("INSERT INTO Motori_Singoli VALUES ('HT80B', '4', 'NO', 0.75, 1400, 10, 0.75, NULL, 2, 5, "
                       "2.3, 2.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 15, 9, NULL, NULL, NULL, "
                       "NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL)"),
        QStringLiteral("INSERT INTO Motori_Singoli VALUES ('HT90S', '4', 'FD/FA', 1.1, 1400, 7.5, 0.77, 0.8, 2.6, "
                       "5, 2.3, 2.5, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 20, 12, 'FA03', 15, "
                       "4000, NULL, 22, 15, 'FD03', 16, 2500, NULL, 5000, NULL, 23, 16)"),
        QStringLiteral("INSERT INTO Motori_Doppia_Polarita VALUES ('HT71B', '2/4', 'NO/FD/FA', 0.55, 2800, 1.9, "
                       "0.65, 0.8, 1.5, 4.5, 2, 2.2, 0.37, 1400, 2.5, 0.6, 0.7, 1.2, 3.5, 1.8, 2, 8, 7, 'FA02', "
                       "4, 4000, 6000, 9, 9, 'FD02', 5, 2500, 5000, 5500, 9000, 9.5, 9.5)"),
        QStringLiteral("INSERT INTO DatiVolano VALUES ('HT71', 0.0009, 1.5)"),
    };
}

class DatiMotore : public StatoPulito {
protected:
    void SetUp() override
    {
        // The base setup comes first because it resets the globals filled below. The database is
        // already connected by then, since members are constructed before SetUp runs.
        StatoPulito::SetUp();
        StatoSelezione.Serie = QStringLiteral("C");
        StatoSelezione.TipoIngresso = QStringLiteral("P");
        StatoSelezione.Polarita = QStringLiteral("2/4/6");
        StatoSelezione.Potenza = QStringLiteral("0.37");
        StatoSelezione.FrequenzaRete = 50;
        SelezioneCorrente.TipoMotore = QStringLiteral("HT71B");
        SelezioneCorrente.PoliMotore = QStringLiteral("4");
        RigheSelezione[1].Motore = QStringLiteral("HT71B4");
        ConfigMotore.Esecuzione = QStringLiteral("Normale");
    }
    ServiziRegistrati servizi_;
    DatabaseProva motori_{DBMotori, QStringLiteral("Motori.mdb"), TabelleMotori()};
};

// One variant with its expected texts: serie to raddrizzatore are the input, tipoFreno to kg are
// compared literally, an empty text meaning that the field must be empty.
struct CasoFreno {
    const char* nome;
    const char* serie;
    const char* tipoIngresso;
    const char* esecuzione;
    const char* freno;
    const char* raddrizzatore;
    const char* tipoFreno;
    const char* mb;
    const char* z0;
    const char* jm;
    const char* kg;
};

TEST_F(DatiMotore, DatiDiFrenoInerziaEPesoPerVariante)
{
    // These figures come from the single-speed HT71B row. A brake switches inertia and weight from
    // 8 and 6.5 to 9 and 8.5 for AC, or to 9.5 and 9 for DC. The rectifier picks the Z0 column,
    // 3000 for NB and 6000 for SB. Outside KZ the compact input "S" leaves the weight empty.
    const CasoFreno casi[] = {
        {"no brake", "C", "P", "Normale", "", "", "", "", "", "8", "6.5"},
        {"AC brake", "C", "P", "Autofrenante", "FA", "", "FA02", "4", "5000", "9", "8.5"},
        {"DC brake, rectifier NB", "C", "P", "Autofrenante", "FD", "NB", "FD02", "5", "3000", "9.5", "9"},
        {"DC brake, rectifier SB", "C", "P", "Autofrenante", "FD", "SB", "FD02", "5", "6000", "9.5", "9"},
        {"compact, no brake", "C", "S", "Normale", "", "", "", "", "", "8", ""},
        {"compact, DC brake", "C", "S", "Autofrenante", "FD", "NB", "FD02", "5", "3000", "9.5", ""},
        {"KZ compact, DC brake", "KZ", "S", "Autofrenante", "FD", "NB", "FD02", "5", "3000", "9.5", "9"},
        {"KZ compact, no brake", "KZ", "S", "Normale", "", "", "", "", "", "8", "6.5"},
        // A KZ's gear-unit weight never holds its motor, whatever the brake.
        {"KZ compact, AC brake", "KZ", "S", "Autofrenante", "FA", "", "FA02", "4", "5000", "9", "8.5"},
        {"compact, AC brake", "C", "S", "Autofrenante", "FA", "", "FA02", "4", "5000", "9", ""},
    };
    for (const CasoFreno& c : casi) {
        SCOPED_TRACE(c.nome);
        StatoSelezione.Serie = QString::fromLatin1(c.serie);
        StatoSelezione.TipoIngresso = QString::fromLatin1(c.tipoIngresso);
        // Clears what the variant before loaded, so an empty expected text tests this load and not
        // a leftover. Execution, brake and rectifier must be set after it.
        ConfigMotore = {};
        ConfigMotore.Esecuzione = QString::fromLatin1(c.esecuzione);
        ConfigMotore.Freno = QString::fromLatin1(c.freno);
        ConfigMotore.Raddrizzatore = QString::fromLatin1(c.raddrizzatore);
        ASSERT_EQ(CaricaDatiTecMotore(ConfigMotore), -1);
        EXPECT_EQ(ConfigMotore.Pn, QStringLiteral("0.37"));
        EXPECT_EQ(ConfigMotore.N, QStringLiteral("1400"));
        EXPECT_EQ(ConfigMotore.Mn, QStringLiteral("2.5"));
        EXPECT_EQ(ConfigMotore.In, QStringLiteral("1.1"));
        EXPECT_EQ(ConfigMotore.IsIn, QStringLiteral("4"));
        EXPECT_EQ(ConfigMotore.TipoFreno, QString::fromLatin1(c.tipoFreno));
        EXPECT_EQ(ConfigMotore.Mb, QString::fromLatin1(c.mb));
        EXPECT_EQ(ConfigMotore.Z0, QString::fromLatin1(c.z0));
        EXPECT_EQ(ConfigMotore.Jm, QString::fromLatin1(c.jm));
        EXPECT_EQ(ConfigMotore.Kg, QString::fromLatin1(c.kg));
    }
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

TEST_F(DatiMotore, A60HzVelocitaETorsioneSonoConvertite)
{
    StatoSelezione.FrequenzaRete = 60;
    // Written with a comma although the separator is "."; the HT80B row, whose Pn is 0.75, must
    // still be found.
    StatoSelezione.Potenza = QStringLiteral("0,75");
    SelezioneCorrente.TipoMotore = QStringLiteral("HT80B");
    ASSERT_EQ(CaricaDatiTecMotore(ConfigMotore), -1);
    // At 60 Hz the row's speed of 1400 becomes 1610, a factor of 1.15, and its torque of 10
    // becomes 8.
    EXPECT_EQ(ConfigMotore.N, QStringLiteral("1610"));
    EXPECT_EQ(ConfigMotore.Mn, QStringLiteral("8"));
    EXPECT_TRUE(ConfigMotore.Cosphi.isEmpty()); // Null column
}

TEST_F(DatiMotore, DoppiaPolaritaLeggeLaSecondaVelocita)
{
    StatoSelezione.Polarita = QStringLiteral("2/4");
    StatoSelezione.Potenza = QStringLiteral("0.55 / 0.37");
    StatoSelezione.PotenzaPrimaPolarita = QStringLiteral("0.55");
    StatoSelezione.FrequenzaRete = 60;
    SelezioneCorrente.PoliMotore = QStringLiteral("2/4");
    ConfigMotore.Esecuzione = QStringLiteral("Autofrenante");
    ConfigMotore.Freno = QStringLiteral("FA");
    ASSERT_EQ(CaricaDatiTecMotore(ConfigMotore), -1);
    EXPECT_EQ(ConfigMotore.Pn1, QStringLiteral("0.37"));
    // Both speeds take the factor of 1.15: 2800 gives 3220 and 1400 gives 1610. Mn1 is expected as
    // the row holds it, 2.5, at 60 Hz too.
    EXPECT_EQ(ConfigMotore.N, QStringLiteral("3220"));
    EXPECT_EQ(ConfigMotore.N1, QStringLiteral("1610"));
    EXPECT_EQ(ConfigMotore.Mn1, QStringLiteral("2.5"));
    EXPECT_EQ(ConfigMotore.Cosphi1, QStringLiteral("0.7"));
    EXPECT_EQ(ConfigMotore.Z01, QStringLiteral("6000"));
}

// Loads repeatedly into the same record, so a value that one load fails to clear shows up in the
// next. CoppiaFreno decides about Mb: while it is empty the torque is read from the table, once
// filled the chosen value stands.
TEST_F(DatiMotore, NienteDelMotorePrecedenteResta)
{
    StatoSelezione.Polarita = QStringLiteral("2/4");
    StatoSelezione.PotenzaPrimaPolarita = QStringLiteral("0.55");
    SelezioneCorrente.PoliMotore = QStringLiteral("2/4");
    ConfigMotore.Esecuzione = QStringLiteral("Autofrenante");
    ConfigMotore.Freno = QStringLiteral("FD");
    ConfigMotore.Raddrizzatore = QStringLiteral("SB");
    ASSERT_EQ(CaricaDatiTecMotore(ConfigMotore), -1);
    // Without a filled second speed here, finding it empty after the next load would prove
    // nothing.
    ASSERT_FALSE(ConfigMotore.Pn1.isEmpty());

    // Another unit, single speed, DC brake: no second-speed value and no brake torque
    // of the motor before remains.
    StatoSelezione.Polarita = QStringLiteral("2/4/6");
    StatoSelezione.Potenza = QStringLiteral("1.1");
    SelezioneCorrente.TipoMotore = QStringLiteral("HT90S");
    SelezioneCorrente.PoliMotore = QStringLiteral("4");
    ASSERT_EQ(CaricaDatiTecMotore(ConfigMotore), -1);
    for (const QString* campo : {&ConfigMotore.Pn1, &ConfigMotore.N1, &ConfigMotore.Mn1, &ConfigMotore.Cosphi1,
                                 &ConfigMotore.In1, &ConfigMotore.Z01})
        EXPECT_TRUE(campo->isEmpty());
    EXPECT_EQ(ConfigMotore.Mb, QStringLiteral("16"));

    // A brake torque the user chose stays, for an AC brake as for a DC one: the
    // designation names it.
    for (const char* freno : {"FD", "FA"}) {
        SCOPED_TRACE(freno);
        ConfigMotore.Freno = QString::fromLatin1(freno);
        // 12 differs from both rated torques of HT90S, 16 for DC and 15 for AC, so a reload from
        // the table would be noticed.
        ConfigMotore.CoppiaFreno = QStringLiteral("12");
        ConfigMotore.Mb = QStringLiteral("12");
        ASSERT_EQ(CaricaDatiTecMotore(ConfigMotore), -1);
        EXPECT_EQ(ConfigMotore.Mb, QStringLiteral("12"));
    }
    // None chosen: the brake's rated torque.
    ConfigMotore.CoppiaFreno.clear();
    // Freno is still "FA" from the loop's last pass, hence 15 and not 16.
    ASSERT_EQ(CaricaDatiTecMotore(ConfigMotore), -1);
    EXPECT_EQ(ConfigMotore.Mb, QStringLiteral("15"));
}

TEST_F(DatiMotore, IlVolanoAggiungePesoEInerzia)
{
    for (const char* ingresso : {"P", "S"}) {
        SCOPED_TRACE(ingresso);
        StatoSelezione.Serie = QStringLiteral("KZ");
        StatoSelezione.TipoIngresso = QString::fromLatin1(ingresso);
        ConfigMotore.Opzioni[OpzioneVolano] = QStringLiteral("F1");
        // The option stays set and the record is not cleared between passes, so the second one
        // also shows that the flywheel is not added twice: 6.5 + 1.5 gives 8 again, not 9.5.
        ASSERT_EQ(CaricaDatiTecMotore(ConfigMotore), -1);
        // The motor and its flywheel, a KZ gearmotor with a compact input too.
        EXPECT_EQ(ConfigMotore.Kg, QStringLiteral("8"));
        // The table's 0.0009 counts as 9 in the unit of Jm, a factor of 10000, and is added to the
        // motor's 8.
        EXPECT_EQ(ConfigMotore.Jm, QStringLiteral("17"));
    }
    // Outside KZ the compact gearmotor's weight holds its motor: the flywheel's alone is added.
    StatoSelezione.Serie = QStringLiteral("C");
    // TipoIngresso is still "S" from the loop's last pass, which is what leaves the motor's 6.5
    // out of the weight.
    ASSERT_EQ(CaricaDatiTecMotore(ConfigMotore), -1);
    EXPECT_EQ(ConfigMotore.Kg, QStringLiteral("1.5"));
}

TEST_F(DatiMotore, MotoreNonTrovato)
{
    SelezioneCorrente.TipoMotore = QStringLiteral("HT90S"); // offered only with a brake
    // A leftover value, to show that a failed load empties the field and does not keep the last
    // motor's figure.
    ConfigMotore.Pn = QStringLiteral("0.37");
    EXPECT_EQ(CaricaDatiTecMotore(ConfigMotore), 0);
    EXPECT_EQ(servizi_.messaggi, QStringList{QStringLiteral("Dati tecnici non trovati ")});
    EXPECT_TRUE(ConfigMotore.Pn.isEmpty());
}

TEST_F(DatiMotore, ValoreSingolo)
{
    const QString condizione = QStringLiteral("Motore = 'HT71'");
    EXPECT_EQ(LeggiValoreSingolo(QStringLiteral("DatiVolano"), condizione, QStringLiteral("PesoVolano")),
              QStringLiteral("1.5"));
    // A key without a row, and below it a NULL column: both give an empty text and no message, so
    // a caller cannot tell them apart.
    EXPECT_EQ(LeggiValoreSingolo(QStringLiteral("DatiVolano"), QStringLiteral("Motore = 'M1'"),
                                 QStringLiteral("PesoVolano")),
              QString());
    EXPECT_EQ(LeggiValoreSingolo(QStringLiteral("Motori_Singoli"), QStringLiteral("Tipo = 'HT80B'"),
                                 QStringLiteral("Cosphi")),
              QString());
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

// A plain TEST without the fixture's reset, so the record is first cleared by hand. Afterwards it
// is compared as a whole with a default record in which FormaFlangia alone is set.
TEST(AzzeraDatiMotore, TieneSoloLaFormaCostruttiva)
{
    ConfigMotore = {};
    ConfigMotore.FormaFlangia = QStringLiteral("B14");
    ConfigMotore.Opzioni[OpzionePN] = QStringLiteral("PN");
    ConfigMotore.ClasseCarico = QStringLiteral("2");
    ConfigMotore.Esecuzione = QStringLiteral("Normale");
    AzzeraDatiMotore();
    RecConfigMotore atteso;
    atteso.FormaFlangia = QStringLiteral("B14");
    EXPECT_EQ(ConfigMotore, atteso);
}

} // namespace

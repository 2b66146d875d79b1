/*
 * Prepares the databases and global records that the application check tests start from. Rows with
 * round figures are written into the database files once before a suite's tests, on top of what
 * the shared catalogue fixture sets up. Before each test the report controls are reset and the
 * connections opened, so those rows are visible to the lookups. A separate helper then fills one
 * selection row with a motor that these rows describe.
 */
#include "fixture.h"

#include "application_check/dynamics.h"
#include "selection_state/application_record.h"
#include "foundation/connections.h"
#include "startup/startup.h"
#include "selection_state/records.h"

void CatalogoVerifica::SetUpTestSuite()
{
    CatalogoCondiviso::SetUpTestSuite();
    EseguiSql(Cartella() + QStringLiteral("LunardestroC.mdb"),
              {QStringLiteral("INSERT INTO Costanti_Riduttore (Tipo, a, b, c) VALUES ('T99', 150, 50, 120)")});
    // The motors share their figures and differ in table, type, poles and brake. The inertia
    // column counts in 1e-4 kg m2, so 20 is 0.002; Ma is the ratio 2 times Mn 10, 20 Nm.
    const QString motore = QStringLiteral(
        "INSERT INTO %1 (Tipo, Poli, [Jm CFD], Ma_Mn, Mn, [Tipo CC], [Z0 Sb CC], [Mb CC]) "
        "VALUES ('%2', '%3', 20, 2, 10, '%4', 1000, 10)");
    EseguiSql(Cartella() + QStringLiteral("Motori.mdb"),
              {motore.arg(QStringLiteral("Motori_Singoli"), QStringLiteral("HT99A"), QStringLiteral("4"),
                          QStringLiteral("FDX")),
               motore.arg(QStringLiteral("Motori_Doppia_Polarita"), QStringLiteral("HT99A"), QStringLiteral("2/4"),
                          QStringLiteral("FDX")),
               motore.arg(QStringLiteral("Motori_Singoli"), QStringLiteral("HT98A"), QStringLiteral("4"),
                          QStringLiteral("FDY")),
               QStringLiteral("INSERT INTO [Coppia Frenante] (Taglia, Freno, Mb1, Mb2, Mb3, t2c, t2, W) "
                              "VALUES ('99', 'FDX', 12.5, 10, 0, 20, 80, 100)"),
               QStringLiteral("INSERT INTO [Coppia Frenante] (Taglia, Freno, Mb1, Mb2, Mb3, t2c, t2, W) "
                              "VALUES ('98', 'FDY', 0, 0, 0, 20, 80, 100)"),
               QStringLiteral("INSERT INTO DatiVolano (Motore, Inerzia, PesoVolano) VALUES ('HT99', 0.001, 1)")});
}

void CatalogoVerifica::SetUp()
{
    CatalogoCondiviso::SetUp();
    RipristinaControlliReport();
    ApriDBMotori();
    ApriDBGenerale();
    ApriDBLingue();
    // A failed ASSERT leaves this function, and gtest then skips the test body.
    ASSERT_TRUE(DBMotori.Collegato());
    ASSERT_TRUE(DBGenerale.Collegato());
    ASSERT_TRUE(DBLingue.Collegato());
    ASSERT_EQ(CollegaDBSerie(QStringLiteral("C")), -1);
}

void PreparaRigaProva(qint16 riga)
{
    // The row must agree with itself, as the tests calculate from it: 1400 / 20 = 70.
    RecSelezione& r = RigheSelezione[static_cast<size_t>(riga)];
    r.Tipo = QStringLiteral("T99_");
    r.Motore = QStringLiteral("HT99A4");
    r.N1 = 1400;
    r.Rendimento = 0.9f;
    r.Rapporto = 20;
    r.N2 = 70;
    r.M2 = 200;
    r.Rn2 = 1000;
    StatoSelezione.Polarita = QStringLiteral("2/4/6");
    StatoSelezione.Potenza = QStringLiteral("1.5");
    StatoSelezione.PotenzaPrimaPolarita = QStringLiteral("0");
    SelezioneDaApplicazione = -1;
}

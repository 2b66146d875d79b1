/*
 * Builds the ground state the data panel tests start from: one writable copy of the catalogue
 * databases for the whole test process, with the global records reset before a test runs. SetUp
 * closes whatever a former test left open, resets the shared globals and then opens the general
 * databases on the copy. A test connects a series itself through CollegaSerie, and TearDown closes
 * the databases again.
 */
#include "fixture.h"

#include "data_panel/comparison_store.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/navigation.h"
#include "startup/startup.h"
#include "selection_state/records.h"
#include "selection_state/series_availability.h"
#include "selection_wizard/wizard_globals.h"

#include <QDir>
#include <QFile>


QString CartellaCopia()
{
    // Both statics live until the process ends, so the copying runs once, at the first call, and
    // what a test changes in these files is seen by later tests.
    static QTemporaryDir cartella;
    static const bool copiata = [] {
        for (const char* nome : {"LunardestroA.mdb", "LunardestroC.mdb", "LunardestroF.mdb", "LunardestroS.mdb",
                                 "Lunardestrokz.mdb", "RelazioniForme.mdb", "Motori.mdb", "Lingue.mdb"}) {
            const QString n = QString::fromLatin1(nome);
            const QString copia = cartella.filePath(n);
            QFile::copy(QDir(CartellaCatalogo()).filePath(n), copia);
            // A copy takes over its source's permissions, so a read-only catalogue file would stay
            // read-only without this.
            QFile(copia).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        return true;
    }();
    Q_UNUSED(copiata);
    return cartella.path() + u'/';
}

QString FileCopia(const QString& serie)
{
    return CartellaCopia()
           + (serie == QLatin1String("KZ") ? QStringLiteral("Lunardestrokz.mdb")
                                           : QLatin1String("Lunardestro") + serie + QLatin1String(".mdb"));
}

void ProvaPannello::SetUp()
{
    ChiudiDataBase();
    ResetStatoGlobaleSelezione();
    AzzeraStatoProcedura();
    RiferimentoConfronto = {};
    SerieConfrontate = {};
    SeparatoreDecimale = QStringLiteral(".");
    LinguaCorrente = LinguaItaliano;
    PathDataBase = CartellaCopia();
    ApriDBLingue();
    ApriDBRelazioniForme();
    ApriDBMotori();
    ImpostaSerieAbilitate(-1);
    StatoSelezione.PercSerieCompatibili = QStringLiteral("10");
    StatoSelezione.Polarita = QStringLiteral("2/4/6");
    FiltroGriglia = -1;
}

void ProvaPannello::TearDown()
{
    ChiudiDataBase();
}

void ProvaPannello::CollegaSerie(const QString& serie)
{
    StatoSelezione.Serie = serie;
    // A failed ASSERT returns from this helper alone; the calling test runs on.
    ASSERT_EQ(CollegaDBSerie(serie), -1) << serie.toStdString();
}

std::vector<QStringList> ProvaPannello::Sqlite(const QString& file, const QString& sql)
{
    return LeggiSqlite(file, sql);
}

QString ProvaPannello::CreaDatabase(const QString& nome, const QStringList& istruzioni)
{
    if (!prova_)
        prova_ = std::make_unique<QTemporaryDir>();
    const QString file = prova_->filePath(nome);
    EseguiSql(file, istruzioni);
    return file;
}

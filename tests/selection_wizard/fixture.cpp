/*
 * Gives the wizard tests a known global state and a database to work on. SetUp resets the shared
 * records and then sets language, decimal mark and tolerances. A test next connects the global
 * DBSerie, either to a copy of a series file or to a new file built from SQL statements. Both ways
 * store the path in file_, so Sqlite can read the same file without going through DBSerie.
 * TearDown disconnects before the fixture's members, and with them the temporary directory, are
 * destroyed.
 */
#include "fixture.h"

#include "selection_state/application_record.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/navigation.h"
#include "foundation/tolerances.h"
#include "selection_state/records.h"
#include "selection_wizard/wizard_globals.h"
#include "selection_wizard/wizard_logic.h"

#include <QDir>

#include <map>


namespace {

// One copy of each series file per test program: the catalogue is opened exclusively.
QString CopiaSerie(const QString& serie)
{
    // Both statics live until the program ends, so tests that ask for the same series share one
    // copy, including whatever an earlier test wrote to it.
    static QTemporaryDir cartella;
    static std::map<QString, QString> copie;
    auto it = copie.find(serie);
    if (it == copie.end())
        it = copie.emplace(serie, CopiaInTemporanea(cartella, FileSerie(serie))).first;
    return it->second;
}

} // namespace

QStringList Lista(const std::vector<const char*>& testi)
{
    QStringList l;
    for (const char* t : testi)
        l << QString::fromUtf8(t);
    return l;
}

QString FileSerie(const QString& serie)
{
    // The KZ file is spelled in lower case, which matters on a case-sensitive file system; "C"
    // gives "LunardestroC.mdb".
    const QString nome = serie == QLatin1String("KZ") ? QStringLiteral("Lunardestrokz.mdb")
                                                      : QLatin1String("Lunardestro") + serie + QLatin1String(".mdb");
    return QDir(CartellaCatalogo()).filePath(nome);
}

void ProvaProcedura::SetUp()
{
    ResetStatoGlobaleSelezione();
    AzzeraStatoProcedura();
    RiferimentoConfronto = {};
    SeparatoreDecimale = QStringLiteral(".");
    LinguaCorrente = LinguaItaliano;
    PercPosizionamentoN2 = 20;
    PercPosizionamentoFs = 100;
    PercRangeN2PamHs = 80;
    PercFiltroM2PamHs = PercFiltroIPamHs = PercFiltroN2PamHs = PercFiltroKWPamHs = 30;
    PercentualiFiltro = {QString(), QStringLiteral("10"), QStringLiteral("10"), QString(), QString()};
}

void ProvaProcedura::TearDown()
{
    if (DBSerie.Collegato())
        DBSerie.Scollega();
}

void ProvaProcedura::CollegaSerie(const QString& serie)
{
    file_ = CopiaSerie(serie);
    DBSerie.SetDataBaseName(file_);
    // A failed ASSERT leaves just this helper: Serie stays unset and the calling test runs on.
    ASSERT_EQ(DBSerie.Collega(), -1) << file_.toStdString();
    StatoSelezione.Serie = serie;
}

void ProvaProcedura::CollegaProva(const QStringList& istruzioni)
{
    // A second call in one test deletes the former directory and its file.
    prova_ = std::make_unique<QTemporaryDir>();
    file_ = prova_->filePath(QStringLiteral("Prova.mdb"));
    EseguiSql(file_, istruzioni);
    DBSerie.SetDataBaseName(file_);
    ASSERT_EQ(DBSerie.Collega(), -1);
}

void ProvaProcedura::ListaRiduttoriHS(ProceduraSelezione& p)
{
    CollegaSerie(QStringLiteral("C"));
    p.CaricaProcedura();
    p.ScegliTipoIngresso(QStringLiteral("HS"));
    p.ScegliGiriIngresso(1400, true);
    p.ScegliModoGriglia(false);
    ASSERT_TRUE(p.ConfermaIngressiRiduttore({}, QStringLiteral("50")));
    ASSERT_GT(p.EntraSchedaRiduttori(), 0);
}

std::vector<QStringList> ProvaProcedura::Sqlite(const QString& sql)
{
    return LeggiSqlite(file_, sql);
}

QStringList ProvaProcedura::ErroriDatabase() const
{
    QStringList e;
    for (const QString& m : servizi_.messaggi)
        if (m.startsWith(QLatin1String("Errore")))
            e << m;
    return e;
}

/*
 * Gives the drawing tests a working selection on copies of the catalogue databases, so that the
 * catalogue itself is not written to. The copies live as long as a test suite and are made on
 * first use, while paths, connections and global state are set up and taken down around each test.
 * A test first makes the gaps it wants, then calls Seleziona, which connects the series database,
 * fills the selection row and loads it. Gaps and the series connection work on the same file, so
 * the connection is closed before a gap is made or dropped.
 */
#include "selection_fixture.h"

#include <QDir>
#include <QFile>

#include <map>
#include <memory>

#include "common/selection_row.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "selection_state/designations.h"
#include "selection_state/records.h"

namespace {

// One copy of each database per test program: a connection holds its file exclusively.
std::unique_ptr<QTemporaryDir>& Copie()
{
    // Empty until SetUpTestSuite fills it and again after TearDownTestSuite, so a copy can only be
    // asked for between the two.
    static std::unique_ptr<QTemporaryDir> copie;
    return copie;
}

// The first request copies the file and later ones give the same path. A change to a copy is
// therefore seen by the following tests of the suite unless it is undone.
QString Copia(const QString& nome)
{
    const QString copia = Copie()->filePath(nome);
    if (!QFile::exists(copia))
        CopiaInTemporanea(*Copie(), QDir(CartellaCatalogo()).filePath(nome));
    return copia;
}

const std::map<QString, QString>& FileSerie()
{
    static const std::map<QString, QString> file = {
        {QStringLiteral("A"), QStringLiteral("LunardestroA.mdb")}, {QStringLiteral("C"), QStringLiteral("LunardestroC.mdb")},
        {QStringLiteral("F"), QStringLiteral("LunardestroF.mdb")}, {QStringLiteral("S"), QStringLiteral("LunardestroS.mdb")},
        {QStringLiteral("KZ"), QStringLiteral("Lunardestrokz.mdb")}};
    return file;
}

} // namespace

QString FileSerieProva(const QString& serie)
{
    // at() throws for a series that is not in the table, so a mistyped series stops the test
    // instead of opening a wrong file.
    return Copia(FileSerie().at(serie));
}

void CatalogoDisegni::SetUpTestSuite()
{
    Copie() = std::make_unique<QTemporaryDir>();
}

void CatalogoDisegni::TearDownTestSuite()
{
    Copie().reset();
}

void CatalogoDisegni::SetUp()
{
    pathDati_ = PathDati;
    pathProgramma_ = PathProgramma;
    PathDati = CartellaCatalogo() + QLatin1Char('/');
    PathProgramma = programma_.path() + QLatin1Char('/');
    SeparatoreDecimale = QStringLiteral(".");
    LinguaCorrente = LinguaItaliano;
    ResetStatoGlobaleSelezione();
    // The series is read when asked for, not now, so the reader follows each later selection.
    ImpostaLettoreSerie([] { return StatoSelezione.Serie; });
    DBMotori.SetDataBaseName(Copia(QStringLiteral("Motori.mdb")));
    ASSERT_EQ(DBMotori.Collega(), -1);
    DBLingue.SetDataBaseName(Copia(QStringLiteral("Lingue.mdb")));
    ASSERT_EQ(DBLingue.Collega(), -1);
}

void CatalogoDisegni::TearDown()
{
    // The series connection holds its file exclusively, so it has to go before the gaps made in
    // that file are dropped.
    DBSerie.Scollega();
    lacune_.clear();
    DBMotori.Scollega();
    DBLingue.Scollega();
    ImpostaLettoreSerie({});
    PathDati = pathDati_;
    PathProgramma = pathProgramma_;
}

void CatalogoDisegni::Lacuna(const char* serie, const char* tabella, const QString& condizione, const QString& istruzione)
{
    // Leaves the series database disconnected; Seleziona connects it again. The gap is kept in
    // lacune_ until TearDown.
    DBSerie.Scollega();
    lacune_.push_back(std::make_unique<LacunaTemporanea>(FileSerieProva(QString::fromLatin1(serie)),
                                                         QString::fromLatin1(tabella), condizione, istruzione));
}

// Writes a damaged copy of a sound drawing into the program folder under the given name and
// returns its path. The expectations inside make sure the damage really took place, so that a test
// does not run on an intact file.
QString CatalogoDisegni::DisegnoGuasto(const char* serie, const QString& sano, GuastoDxf guasto, const QString& nome)
{
    const QString estratto = CercaFileDxf(sano, QString::fromLatin1(serie));
    QFile letto(estratto);
    EXPECT_TRUE(letto.open(QIODevice::ReadOnly)) << sano.toStdString();
    QByteArray dxf = letto.readAll();
    letto.close();
    // The extracted copy goes, so the temporary drawing folder holds only what a test makes.
    if (estratto.startsWith(Tmp()))
        QFile::remove(estratto);
    if (guasto == GuastoDxf::LayerOltreLaDecimaRiga) {
        // Eight group lines between a line's type and its layer: "  8" comes 11th.
        const qsizetype entita = dxf.indexOf("\nENTITIES\n");
        const QByteArray linea = "\n  0\nLINE\n";
        const qsizetype l = dxf.indexOf(linea, entita);
        EXPECT_TRUE(entita > 0 && l > 0) << sano.toStdString();
        dxf.insert(l + linea.size(), QByteArray("100\nAcDbEntity\n").repeated(4));
    } else {
        const qsizetype inizio = dxf.indexOf("  0\nTABLE\n  2\nLAYER\n");
        const QByteArray fine = "  0\nENDTAB\n";
        const qsizetype termine = dxf.indexOf(fine, inizio);
        EXPECT_TRUE(inizio > 0 && termine > 0) << sano.toStdString();
        // Cuts from the start of the layer table through its closing ENDTAB line. With the table
        // at 100 and ENDTAB at 900, the 11 characters of that line make it 811 bytes.
        dxf.remove(inizio, termine + fine.size() - inizio);
        EXPECT_FALSE(dxf.contains("\nLAYER\n"));
    }
    const QString percorso = PathProgramma + nome;
    QFile scritto(percorso);
    EXPECT_TRUE(scritto.open(QIODevice::WriteOnly) && scritto.write(dxf) == dxf.size()) << percorso.toStdString();
    scritto.close();
    // The program finds this file under its name, so a failure is the damage's.
    EXPECT_EQ(CercaFileDxf(nome, QString::fromLatin1(serie)), percorso);
    return percorso;
}

// Fills a selection row from the test unit and loads it. A fatal failure here returns only from
// this function, not from the test that called it.
void CatalogoDisegni::Seleziona(const UnitaProva& u)
{
    const QString serie = QString::fromLatin1(u.serie);
    DBSerie.SetDataBaseName(FileSerieProva(serie));
    ASSERT_EQ(DBSerie.Collega(), -1);

    RecStatoSelezione& st = StatoSelezione;
    st.SelezioneGuidata = -1;
    st.FrequenzaRete = 50;
    st.Polarita = QStringLiteral("2/4/6");
    RecSelezione& r = PosaRigaProva(serie, QString::fromLatin1(u.ingresso), QString::fromLatin1(u.tipo),
                                    QString::fromLatin1(u.forma));
    r.SecondaForma = QString::fromLatin1(u.secondaForma);
    r.AdattatoreIngresso = QString::fromLatin1(u.adattatore);
    r.Motore = QString::fromLatin1(u.motore);
    r.FlangiaIec = QString::fromLatin1(u.flangiaIec);
    r.Limitatore = QString::fromLatin1(u.limitatore);
    r.Uscita.Flangia = QString::fromLatin1(u.flangia);
    r.Uscita.LatiFlangia = QString::fromLatin1(u.latiFlangia);
    r.SceltaUscita = -1;
    PosizioneMontaggio = QStringLiteral("B3");
    PosizioneMorsettiera = QStringLiteral("W");
    ConfigMotore.Esecuzione = QStringLiteral("Normale");
    // B5 applies only to series KZ with an input other than HS. The input type is read from the
    // state, so this has to come after the row is laid down.
    ConfigMotore.FormaFlangia = serie == QLatin1String("KZ") && st.TipoIngresso != QLatin1String("HS") ? QStringLiteral("B5")
                                                                                                      : QString();
    // Loading comes last because it has to find the row, the positions and the motor settings
    // complete.
    CaricaRigaSelezione(1);
}

// With an empty name this is the temporary drawing folder itself, ending in a slash, which
// DisegnoGuasto uses as a prefix.
QString CatalogoDisegni::Tmp(const QString& nome) const
{
    return PathProgramma + QStringLiteral("Disegni/TMP/") + nome;
}

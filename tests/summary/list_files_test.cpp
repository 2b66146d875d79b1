// List files: the working list saved to a file and loaded back, the program's own
// databases refused, and failures that leave the working list as it was.
#include "fixture.h"

#include "foundation/connections.h"
#include "startup/working_list.h"
#include "selection_state/saved_list.h"
#include "summary/list_files.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class FileListaProva : public AmbienteRiassunto {
protected:
    ListaRiassunto& lista = ListaSalvata();

    void Riempi(int n)
    {
        for (int i = 1; i <= n; ++i) {
            SelezioneDiProva(i);
            ASSERT_TRUE(lista.AggiungiSelezioneCorrenteLista());
        }
    }
};

} // namespace

TEST_F(FileListaProva, AListSavedToAFileLoadsBackTheSame)
{
    Riempi(3);
    ASSERT_TRUE(lista.ModificaCella(2, 2, QStringLiteral("NASTRO-01")));
    const std::vector<QStringList> salvate = RigheMemorizzate();
    const QString file = dir.filePath(QStringLiteral("offerta.mdb"));
    ASSERT_TRUE(SalvaFileLista(file));
    EXPECT_TRUE(DBSaveSelezioni.Collegato());
    // A second save over the same file replaces it.
    ASSERT_TRUE(SalvaFileLista(file));

    // The working list goes on: emptied, then the file loaded in its place.
    SvuotaLista(NomeListaLavoro());
    lista.CreaNuovaLista();
    ASSERT_TRUE(CaricaFileLista(file));
    ASSERT_TRUE(lista.CaricaListaSalvataGrid());
    EXPECT_EQ(RigheMemorizzate(), salvate);
    EXPECT_EQ(lista.NumeroRighe(), 3);
    EXPECT_EQ(lista.TextMatrix(2, 2), QStringLiteral("NASTRO-01"));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();

    // The sample catalogue's list loads whole.
    ASSERT_TRUE(CaricaFileLista(CopiaLista(QStringLiteral("Liste/Esempio lista.mdb"))));
    ASSERT_TRUE(lista.CaricaListaSalvataGrid());
    EXPECT_EQ(lista.NumeroRighe(), 9);
    EXPECT_EQ(lista.TextMatrix(1, 2), QStringLiteral("NASTRO-01"));
    EXPECT_EQ(lista.TextMatrix(1, 3), QStringLiteral("2"));
    EXPECT_EQ(lista.Riga(6).tipo, QStringLiteral("Veloce"));
}

TEST_F(FileListaProva, TheProgramsOwnDatabasesAreNeverOverwritten)
{
    Riempi(1);
    const struct {
        const char* nome;
        bool rifiutato;
    } casi[] = {{"motori.mdb", true},        {"Lingue.mdb", true},         {"SAVESELEZIONI.MDB", true},
                {"LunardestroKZ.mdb", true}, {"DataClienti.mdb", true},    {"xMotori.mdb", false},
                {"Motori.mdb.bak", false},   {"Lista Motori.mdb", false}};
    for (const auto& c : casi) {
        const QString file = dir.filePath(QLatin1String(c.nome));
        EXPECT_EQ(NomeFileDiSistemaRifiutato(file), c.rifiutato) << c.nome;
        servizi.messaggi.clear();
        EXPECT_EQ(SalvaFileLista(file), !c.rifiutato) << c.nome;
        EXPECT_EQ(QFileInfo::exists(file), !c.rifiutato) << c.nome;
        if (c.rifiutato) {
            EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("System file, do not save!")});
        }
    }
    // Nor is the working list copied over itself.
    servizi.messaggi.clear();
    EXPECT_FALSE(SalvaFileLista(FileListaDiLavoro()));
    EXPECT_EQ(servizi.messaggi.size(), 1);
    EXPECT_EQ(ConEstensioneLista(QStringLiteral("/tmp/offerta")), QStringLiteral("/tmp/offerta.mdb"));
    EXPECT_EQ(ConEstensioneLista(QStringLiteral("/tmp/offerta.db")), QStringLiteral("/tmp/offerta.db"));
}

TEST_F(FileListaProva, AFailedSaveOrLoadLeavesTheWorkingListUsable)
{
    Riempi(2);
    const QString file = dir.filePath(QStringLiteral("vecchia.mdb"));
    ASSERT_TRUE(SalvaFileLista(file));
    const QByteArray vecchia = [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();

    // A folder that does not exist, and a name taken by a folder: told, nothing written.
    Riempi(1);
    servizi.messaggi.clear();
    EXPECT_FALSE(SalvaFileLista(dir.filePath(QStringLiteral("manca/lista.mdb"))));
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cartella.mdb")));
    EXPECT_FALSE(SalvaFileLista(dir.filePath(QStringLiteral("cartella.mdb"))));
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("cartella.mdb"))).isDir());
    EXPECT_EQ(servizi.messaggi.size(), 2);
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), vecchia);
    ASSERT_TRUE(DBSaveSelezioni.Collegato());
    SelezioneDiProva(4);
    EXPECT_TRUE(lista.AggiungiSelezioneCorrenteLista());

    // A file that is no list: the working list stays, open, with its rows.
    const QString intruso = dir.filePath(QStringLiteral("appunti.mdb"));
    QFile testo(intruso);
    ASSERT_TRUE(testo.open(QIODevice::WriteOnly));
    testo.write("appunti");
    testo.close();
    const std::vector<QStringList> prima = RigheMemorizzate();
    servizi.messaggi.clear();
    EXPECT_FALSE(CaricaFileLista(intruso));
    EXPECT_EQ(servizi.messaggi.size(), 1);
    EXPECT_EQ(RigheMemorizzate(), prima);
    ASSERT_TRUE(lista.CaricaListaSalvataGrid());
    EXPECT_EQ(lista.NumeroRighe(), 4);
}

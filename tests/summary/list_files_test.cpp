// List files: the working list saved to a file and loaded back, the program's own
// databases refused, and failures that leave the working list as it was.
#include "fixture.h"

#include "common/full_disk.h"
#include "common/other_user.h"
#include "foundation/system_error.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "startup/working_list.h"
#include "selection_state/saved_list.h"
#include "summary/list_files.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <sqlite3.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace {

using FileListaProva = AmbienteRiassunto;

// The working list saved as `file` and held open there by another program in
// write-ahead-log mode: its rows doubled, the new ones in the log only. Null on failure.
sqlite3* TenutaInRegistro(const QString& file)
{
    sqlite3* altro = nullptr;
    if (!SalvaFileLista(file) || sqlite3_open(QFile::encodeName(file).constData(), &altro) != SQLITE_OK) {
        ADD_FAILURE() << "not saved nor opened: " << file.toStdString();
        sqlite3_close(altro);
        return nullptr;
    }
    const char* registro =
        "PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0; "
        "INSERT INTO SaveSelezioni SELECT * FROM SaveSelezioni; "
        "UPDATE SaveSelezioni SET NumSelezione = NumSelezione + 9 WHERE rowid > 9";
    if (sqlite3_exec(altro, registro, nullptr, nullptr, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << sqlite3_errmsg(altro);
        sqlite3_close(altro);
        return nullptr;
    }
    return altro;
}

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
            EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("File di sistema, non salvare!")});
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

TEST_F(FileListaProva, AListFileIsCheckedWholeAndAWrongOneLeavesTheWorkingListByteForByte)
{
    Riempi(3);
    const QString buona = dir.filePath(QStringLiteral("buona.mdb"));
    ASSERT_TRUE(SalvaFileLista(buona));
    // The working list holds the sample list's nine rows when the wrong files come.
    ASSERT_TRUE(CaricaFileLista(CopiaLista(QStringLiteral("Liste/Esempio lista.mdb"))));
    const QByteArray lavoro = ContenutoFile(FileListaDiLavoro());
    const std::vector<QStringList> righe = RigheMemorizzate();
    ASSERT_EQ(righe.size(), 9U);

    const struct {
        const char* nome;
        const char* sql;   // changes a copy of the good list; nullptr: the file is other bytes
        const char* motivo;
    } casi[] = {
        // The table of the wrong-schema report: two columns, one row.
        {"schema.mdb",
         "DROP TABLE SaveSelezioni; CREATE TABLE SaveSelezioni(NomeLista TEXT, NumSelezione INTEGER); "
         "INSERT INTO SaveSelezioni VALUES ('NomeLista', 1)",
         "manca la colonna \"Designazione\""},
        {"tabella.mdb", "DROP TABLE SaveSelezioni; CREATE TABLE Altro(x)", "manca la tabella \"SaveSelezioni\""},
        {"colonna.mdb", "ALTER TABLE SaveSelezioni DROP COLUMN Estra2", "manca la colonna \"Estra2\""},
        {"posizione.mdb",
         "ALTER TABLE SaveSelezioni RENAME COLUMN Prezzo TO x; ALTER TABLE SaveSelezioni RENAME COLUMN Sconto TO "
         "Prezzo; ALTER TABLE SaveSelezioni RENAME COLUMN x TO Sconto",
         "la colonna \"Prezzo\" non è in posizione 4"},
        {"colonne.mdb",
         "DROP TABLE SaveSelezioni; CREATE TABLE SaveSelezioni(NomeLista, NumSelezione, Designazione, Quantita, "
         "Prezzo, Sconto, TipoSelezione, Estra2, Estra3, Versione)",
         "la tabella ha 10 colonne, ne servono 69"},
        {"versione.mdb", "UPDATE SaveSelezioni SET Versione = 'V1.0' WHERE NumSelezione = 2",
         "la riga 2 non porta il contrassegno di versione \"V2.0\""},
        {"riga.mdb", "UPDATE SaveSelezioni SET Serie = NULL WHERE NumSelezione = 3", "la riga 3 non si può leggere"},
        {"aggiornamento.mdb", "CREATE TRIGGER segna AFTER UPDATE ON SaveSelezioni BEGIN SELECT 1; END",
         "il file contiene il trigger \"segna\", che una lista non ha"},
        {"testo.mdb", nullptr, "il file è danneggiato o non è un database"},
        {"manca.mdb", nullptr, "copia non riuscita"},
        // Files met in the field: a view over a table of the list's columns, a trigger
        // that refuses every insert, a table of two columns.
        {"list_table_is_view.mdb", nullptr, "\"SaveSelezioni\" non è una tabella semplice"},
        {"list_insert_trigger.mdb", nullptr, "il file contiene il trigger \"tr\""},
        {"list_wrong_schema.mdb", nullptr, "manca la colonna \"Designazione\""},
        // Files that read whole and then refuse every save, or some of them.
        {"list_check_false.mdb", nullptr, "non è fatta come quella del programma (CHECK (0))"},
        {"list_notnull_unwritten.mdb", nullptr, "(colonna \"ListeApplicazione95\": NOT NULL)"},
        {"list_without_rowid.mdb", nullptr, "(WITHOUT ROWID)"},
        {"list_unique_partial.mdb", nullptr, "il file contiene l'indice \"u\", che una lista non ha"},
        // Files that read whole and then fail every save (a header that allows
        // reading only) or most of them (a damaged list of free pages).
        {"list_write_version3.mdb", nullptr,
         "l'intestazione del file lo dichiara di sola lettura (versione di scrittura 3): non vi si potrebbe scrivere"},
        {"list_freelist_damaged.mdb", nullptr,
         "la verifica del database trova il file danneggiato: le scritture vi fallirebbero"},
        {"indice.mdb", "CREATE INDEX cerca ON SaveSelezioni(Designazione)", "contiene l'indice \"cerca\""},
        {"righe.mdb",
         "INSERT INTO SaveSelezioni(NomeLista, NumSelezione, Versione) WITH RECURSIVE n(x) AS (SELECT 4 UNION ALL "
         "SELECT x + 1 FROM n WHERE x < 32768) SELECT 'NomeLista', x, 'V2.0' FROM n",
         "la lista ha 32768 righe, il programma ne tiene al massimo 32767"},
    };
    for (const auto& c : casi) {
        const QString file = dir.filePath(QLatin1String(c.nome));
        const QString dalCampo = QStringLiteral(LUNAR_LIST_FIXTURES "/") + QLatin1String(c.nome);
        if (c.sql) {
            ASSERT_TRUE(QFile::copy(buona, file));
            ASSERT_TRUE(ScriviSqlite(file, QString::fromUtf8(c.sql)));
        } else if (QFileInfo::exists(dalCampo)) {
            ASSERT_TRUE(QFile::copy(dalCampo, file));
        } else if (QLatin1String(c.nome) == QLatin1String("testo.mdb")) {
            QFile testo(file);
            ASSERT_TRUE(testo.open(QIODevice::WriteOnly));
            testo.write(QByteArray(4096, 'x'));
        }
        servizi.messaggi.clear();
        if (CaricaFileLista(file)) {
            ADD_FAILURE() << c.nome << " was loaded";
            ASSERT_TRUE(CaricaFileLista(CopiaLista(QStringLiteral("Liste/Esempio lista.mdb"))));
            continue;
        }
        ASSERT_EQ(servizi.messaggi.size(), 1) << c.nome;
        const QString& m = servizi.messaggi[0];
        EXPECT_TRUE(m.startsWith(QStringLiteral("Impossibile caricare la lista \"%1\": ").arg(file))) << m.toStdString();
        EXPECT_TRUE(m.contains(QString::fromUtf8(c.motivo))) << m.toStdString();
        EXPECT_EQ(ContenutoFile(FileListaDiLavoro()), lavoro) << c.nome;
        EXPECT_FALSE(QFileInfo::exists(FileListaDiLavoro() + QStringLiteral(".nuovo"))) << c.nome;
        ASSERT_TRUE(DBSaveSelezioni.Collegato()) << c.nome;
        EXPECT_EQ(RigheMemorizzate(), righe) << c.nome;
    }
    // The messages come in the user's language.
    LinguaCorrente = LinguaTedesco;
    servizi.messaggi.clear();
    EXPECT_FALSE(CaricaFileLista(dir.filePath(QStringLiteral("versione.mdb"))));
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].startsWith(QStringLiteral("Die Liste „"))) << servizi.messaggi[0].toStdString();
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("Zeile 2"))) << servizi.messaggi[0].toStdString();
    LinguaCorrente = LinguaItaliano;
}

// A named pipe or a folder chosen as a list file is refused before anything reads it
// (reading a pipe waits for a writer that never comes); the working list stays.
TEST_F(FileListaProva, WhatIsNoOrdinaryFileIsRefusedUnread)
{
    Riempi(2);
    const std::vector<QStringList> righe = RigheMemorizzate();
    const QString tubo = dir.filePath(QStringLiteral("tubo.mdb"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(tubo).constData(), 0600), 0);
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("cartella.mdb")));
    for (const QString& file : {tubo, dir.filePath(QStringLiteral("cartella.mdb"))}) {
        servizi.messaggi.clear();
        EXPECT_FALSE(CaricaFileLista(file));
        ASSERT_EQ(servizi.messaggi.size(), 1) << file.toStdString();
        EXPECT_EQ(servizi.messaggi[0], QStringLiteral("Impossibile caricare la lista \"%1\": non è un file normale (è "
                                                      "una cartella, una pipe o un dispositivo).")
                                           .arg(file));
        ASSERT_TRUE(DBSaveSelezioni.Collegato());
        EXPECT_EQ(RigheMemorizzate(), righe);
    }
}

// A row the list refuses is told in the user's language, with what the user can do
// something about, never the database's own words.
TEST_F(FileListaProva, AFailedSaveIsToldInTheUsersLanguage)
{
    Riempi(1);
    ASSERT_EQ(DBSaveSelezioni.Scollega(), -1);
    ASSERT_TRUE(ScriviSqlite(FileListaDiLavoro(), QStringLiteral("CREATE TRIGGER rifiuta BEFORE INSERT ON "
                                                                 "SaveSelezioni BEGIN SELECT RAISE(ABORT, 'tr_x9'); END")));
    ApriDBSaveSelezioni();
    LinguaCorrente = LinguaTedesco;
    SelezioneDiProva(2);
    servizi.messaggi.clear();
    EXPECT_FALSE(lista.AggiungiSelezioneCorrenteLista());
    LinguaCorrente = LinguaItaliano;
    ASSERT_FALSE(servizi.messaggi.isEmpty());
    const QString& m = servizi.messaggi[0];
    EXPECT_TRUE(m.startsWith(QStringLiteral("Die Zeile 2 kann nicht in der Liste „%1“ gespeichert werden: ")
                                 .arg(QDir::toNativeSeparators(FileListaDiLavoro()))))
        << m.toStdString();
    EXPECT_TRUE(m.endsWith(QStringLiteral(": die Liste nimmt die Zeile nicht an."))) << m.toStdString();
    for (const QString& detto : servizi.messaggi)
        EXPECT_FALSE(detto.contains(QStringLiteral("tr_x9"))) << detto.toStdString();
}

// A full disk: the save is refused and told with its cause, and a list file saved
// before stays whole (a small list fits the writer's buffer, whose last flush alone
// meets the full disk); a new name leaves nothing behind. With a few pages free the
// disk takes part of the list and then none: the same cause, not an unknown error.
TEST_F(FileListaProva, AFullDiskKeepsTheOldListFileWholeAndSaysWhy)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    Riempi(2);
    const QString file = disco.File(QStringLiteral("offerta.mdb"));
    ASSERT_TRUE(SalvaFileLista(file));
    const QByteArray vecchio = ContenutoFile(file);
    ASSERT_GT(vecchio.size(), 8 * 1024);
    ASSERT_LT(vecchio.size(), 16 * 1024);
    ASSERT_TRUE(lista.ModificaCella(1, 2, QStringLiteral("NUOVA")));
    for (const qint64 libero : {0, 4 * 1024, 8 * 1024}) {
        disco.Libera();
        disco.Riempi(libero);
        for (const QString& destinazione : {file, disco.File(QStringLiteral("nuova.mdb"))}) {
            SCOPED_TRACE(destinazione.toStdString() + " " + std::to_string(libero));
            servizi.messaggi.clear();
            EXPECT_FALSE(SalvaFileLista(destinazione));
            ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
            EXPECT_EQ(servizi.messaggi[0], QStringLiteral("Impossibile salvare la lista \"%1\": %2.")
                                               .arg(destinazione, TestoErroreSistema(ENOSPC)));
            EXPECT_TRUE(DBSaveSelezioni.Collegato());
        }
        EXPECT_EQ(ContenutoFile(file), vecchio);
        EXPECT_EQ(QDir(QFileInfo(file).absolutePath()).entryList(QDir::Files), QStringList{QStringLiteral("offerta.mdb")});
    }
}

// A list file in write-ahead-log mode loads as any other and leaves no log files of
// its copy behind: the working list keeps an ordinary journal.
TEST_F(FileListaProva, AListFileInLogModeLeavesNoLogFilesBehind)
{
    const QString file = dir.filePath(QStringLiteral("registro.mdb"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(LUNAR_LIST_FIXTURES "/list_wal_mode.mdb"), file));
    const QByteArray scelta = ContenutoFile(file);
    ASSERT_TRUE(CaricaFileLista(file)) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_EQ(RigheMemorizzate().size(), 9U);
    ASSERT_TRUE(lista.CaricaListaSalvataGrid());
    SelezioneDiProva(4);
    EXPECT_TRUE(lista.AggiungiSelezioneCorrenteLista());
    EXPECT_EQ(LeggiSqlite(FileListaDiLavoro(), QStringLiteral("PRAGMA journal_mode")),
              std::vector<QStringList>{QStringList{QStringLiteral("delete")}});
    ChiudiDataBase();
    const QFileInfo lavoro(FileListaDiLavoro());
    EXPECT_EQ(lavoro.dir().entryList({lavoro.fileName() + u'*'}, QDir::Files), QStringList{lavoro.fileName()});
    EXPECT_EQ(ContenutoFile(file), scelta);   // the user's file is only read
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("registro.mdb*")}, QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("registro.mdb")});   // nor is anything made beside it
}

// A list file that another program holds open in write-ahead-log mode, its newest rows
// still in the log: the load reads them too, as any reader of the file would, and the
// other program's file stays as it was.
TEST_F(FileListaProva, AListFileHeldInLogModeLoadsWithItsNewestRows)
{
    Riempi(9);
    const QString file = dir.filePath(QStringLiteral("condivisa.mdb"));
    sqlite3* altro = TenutaInRegistro(file);
    ASSERT_TRUE(altro);
    ASSERT_GT(QFileInfo(file + QStringLiteral("-wal")).size(), 0);

    servizi.messaggi.clear();
    ASSERT_TRUE(CaricaFileLista(file)) << servizi.messaggi.join(u'\n').toStdString();
    ASSERT_TRUE(lista.CaricaListaSalvataGrid());
    EXPECT_EQ(lista.NumeroRighe(), 18);
    EXPECT_EQ(lista.TextMatrix(18, 1), lista.TextMatrix(9, 1));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    // The working list keeps an ordinary journal, and nothing of the other's log.
    EXPECT_EQ(LeggiSqlite(FileListaDiLavoro(), QStringLiteral("PRAGMA journal_mode")),
              std::vector<QStringList>{QStringList{QStringLiteral("delete")}});
    sqlite3_stmt* conta = nullptr;
    ASSERT_EQ(sqlite3_prepare_v2(altro, "SELECT count(*) FROM SaveSelezioni", -1, &conta, nullptr), SQLITE_OK);
    ASSERT_EQ(sqlite3_step(conta), SQLITE_ROW);
    EXPECT_EQ(sqlite3_column_int(conta, 0), 18);
    sqlite3_finalize(conta);
    sqlite3_close(altro);
}

// What another user planted beside a list file in a folder others can write, under the
// names the engine opens beside it (its journal, log and shared memory): a pipe, a
// folder or a link to a private file of the user's. The load neither waits on the pipe
// nor reads through the link: it is refused, naming the entry and its owner in the
// user's words, and the working list stays.
TEST_F(FileListaProva, WhatIsPlantedBesideAListFileIsNamedNotOpened)
{
    RICHIEDI_ALTRO_UTENTE();
    Riempi(2);
    const std::vector<QStringList> righe = RigheMemorizzate();
    const QString condivisa = dir.filePath(QStringLiteral("condivisa/"));
    const QString casa = dir.filePath(QStringLiteral("casa/"));
    ASSERT_TRUE(QDir().mkpath(condivisa) && QDir().mkpath(casa));
    ASSERT_EQ(::chmod(QFile::encodeName(condivisa).constData(), 0777), 0);
    const QString file = condivisa + QStringLiteral("Lista cliente.mdb");
    ASSERT_TRUE(SalvaFileLista(file));
    const QString privato = casa + QStringLiteral("privato");
    {
        QFile f(privato);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QByteArray(512, '\x5a'));
    }
    enum class Cosa { Tubo, Cartella, Collegamento };
    for (const char* coda : {"-journal", "-wal", "-shm"})
        for (const Cosa cosa : {Cosa::Tubo, Cosa::Cartella, Cosa::Collegamento}) {
            const QString voce = file + QLatin1String(coda);
            SCOPED_TRACE(voce.toStdString() + " " + std::to_string(static_cast<int>(cosa)));
            if (cosa == Cosa::Tubo)
                ASSERT_TRUE(TuboAltrui(voce));
            else if (cosa == Cosa::Collegamento)
                ASSERT_TRUE(CollegamentoAltrui(privato, voce));
            else
                ASSERT_TRUE(QDir().mkdir(voce) && DaiA(voce, AltroUtente, AltroUtente));
            servizi.messaggi.clear();
            {
                const SbloccoTubo sblocco(cosa == Cosa::Tubo ? voce : QString());
                EXPECT_FALSE(CaricaFileLista(file));
                EXPECT_FALSE(sblocco.Sbloccato()) << "the load waited on the pipe";
            }
            ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
            EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("\"%1\"").arg(voce)))
                << servizi.messaggi[0].toStdString();
            EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("\"nobody\""))) << servizi.messaggi[0].toStdString();
            EXPECT_TRUE(DBSaveSelezioni.Collegato());
            EXPECT_EQ(RigheMemorizzate(), righe);
            EXPECT_EQ(ContenutoFile(privato), QByteArray(512, '\x5a'));
            if (cosa == Cosa::Cartella)
                ASSERT_TRUE(QDir().rmdir(voce));
            else
                ASSERT_TRUE(QFile::remove(voce));
        }
    EXPECT_TRUE(CaricaFileLista(file)) << servizi.messaggi.join(u'|').toStdString();
    // Nor is another user's file with a second name: the user's own file with one is the
    // user's to read and replace anyway, and loads.
    const QString secondo = condivisa + QStringLiteral("Seconda.mdb");
    ASSERT_EQ(::link(QFile::encodeName(file).constData(), QFile::encodeName(secondo).constData()), 0);
    servizi.messaggi.clear();
    EXPECT_TRUE(CaricaFileLista(secondo)) << servizi.messaggi.join(u'|').toStdString();
    ASSERT_TRUE(DaiA(secondo, AltroUtente, AltroUtente));
    servizi.messaggi.clear();
    EXPECT_FALSE(CaricaFileLista(secondo));
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("\"%1\"").arg(secondo))) << servizi.messaggi[0].toStdString();
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("\"nobody\""))) << servizi.messaggi[0].toStdString();
}

// A list file in log mode whose log holds its newest rows, with no shared memory beside
// it (no program holds it open): the load reads the log's rows too, makes nothing beside
// the user's file and needs no right to write its folder.
TEST_F(FileListaProva, AListFileInLogModeWithoutItsSharedMemoryIsOnlyRead)
{
    Riempi(9);
    const QString tenuta = dir.filePath(QStringLiteral("tenuta.mdb"));
    sqlite3* altro = TenutaInRegistro(tenuta);
    ASSERT_TRUE(altro);
    // The file and its log as a copy of both leaves them, the other program still writing.
    const QByteArray dati = ContenutoFile(tenuta);
    const QByteArray registro = ContenutoFile(tenuta + QStringLiteral("-wal"));
    sqlite3_close(altro);
    ASSERT_GT(registro.size(), 0);

    DiscoPieno disco;
    const struct {
        const char* nome;
        QString cartella;
        bool solaLettura;
    } casi[] = {
        {"a folder the user can write", dir.filePath(QStringLiteral("scrivibile/")), false},
        {"a folder on a read-only file system", disco.File(QString()), true},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        if (c.solaLettura && !disco.Disponibile())
            continue;   // said by the skip below
        ASSERT_TRUE(QDir().mkpath(c.cartella));
        const QString file = QDir(c.cartella).filePath(QStringLiteral("registro.mdb"));
        for (const auto& [nome, contenuto] : {std::pair{file, dati}, std::pair{file + QStringLiteral("-wal"), registro}}) {
            QFile f(nome);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            ASSERT_EQ(f.write(contenuto), contenuto.size());
        }
        if (c.solaLettura) {
            ASSERT_EQ(::mount(nullptr, QFile::encodeName(c.cartella).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                              nullptr),
                      0)
                << std::strerror(errno);
        }
        servizi.messaggi.clear();
        EXPECT_TRUE(CaricaFileLista(file)) << servizi.messaggi.join(u'\n').toStdString();
        EXPECT_TRUE(lista.CaricaListaSalvataGrid());
        EXPECT_EQ(lista.NumeroRighe(), 18);
        EXPECT_EQ(QDir(c.cartella).entryList({QStringLiteral("registro.mdb*")}, QDir::Files | QDir::Hidden | QDir::System),
                  (QStringList{QStringLiteral("registro.mdb"), QStringLiteral("registro.mdb-wal")}));
        EXPECT_EQ(ContenutoFile(file), dati);
        EXPECT_EQ(ContenutoFile(file + QStringLiteral("-wal")), registro);
        if (c.solaLettura)
            ::mount(nullptr, QFile::encodeName(c.cartella).constData(), nullptr, MS_REMOUNT, nullptr);
    }
    RICHIEDI_DISCO_PIENO(disco);
}

TEST_F(FileListaProva, ALoadKilledAtAnyStepLeavesTheOldListOrTheNewOne)
{
    Riempi(3);
    const QString nuova = dir.filePath(QStringLiteral("nuova.mdb"));
    ASSERT_TRUE(SalvaFileLista(nuova));
    SvuotaLista(NomeListaLavoro());
    lista.CreaNuovaLista();
    Riempi(1);
    const QString lavoro = FileListaDiLavoro();
    const QByteArray vecchia = ContenutoFile(lavoro);
    const QString righe = QStringLiteral("SELECT * FROM SaveSelezioni ORDER BY NumSelezione");
    ASSERT_NE(LeggiSqlite(lavoro, righe), LeggiSqlite(nuova, righe));

    const PassoCaricaLista passi[] = {PassoCaricaLista::InCopia,      PassoCaricaLista::Copiata,
                                      PassoCaricaLista::Controllata,  PassoCaricaLista::Chiusa,
                                      PassoCaricaLista::MessaDaParte, PassoCaricaLista::Sostituita,
                                      PassoCaricaLista::Riaperta};
    for (const PassoCaricaLista passo : passi) {
        const int n = static_cast<int>(passo);
        // Each round starts from the old list, as a user would try again.
        ASSERT_EQ(DBSaveSelezioni.Scollega(), -1) << n;
        QFile::remove(lavoro);
        {
            QFile f(lavoro);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(vecchia);
        }
        const pid_t figlio = fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            // The program, stopped dead at this step: nothing after it runs.
            ApriDBSaveSelezioni();
            agganci.passo = [passo](PassoCaricaLista p) {
                if (p == passo)
                    ::raise(SIGKILL);
            };
            CaricaFileLista(nuova);
            ::_exit(3);
        }
        int stato = 0;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        EXPECT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL) << n;

        // The old list byte for byte, or the new one's rows (read through the engine, its
        // copy has headers of its own).
        const bool sostituita = passo >= PassoCaricaLista::Sostituita;
        if (sostituita)
            EXPECT_EQ(LeggiSqlite(lavoro, righe), LeggiSqlite(nuova, righe)) << n;
        else
            EXPECT_EQ(ContenutoFile(lavoro), vecchia) << n;
        // The next start finds a whole list and opens it.
        EXPECT_TRUE(ControllaListaDiLavoro().copia.isEmpty()) << n;
        EXPECT_FALSE(QFileInfo::exists(lavoro + QStringLiteral(".nuovo"))) << n;
        EXPECT_FALSE(QFileInfo::exists(lavoro + QStringLiteral(".precedente"))) << n;
        ApriDBSaveSelezioni();
        ASSERT_TRUE(DBSaveSelezioni.Collegato()) << n;
        EXPECT_EQ(RigheMemorizzate().size(), sostituita ? 3U : 1U) << n;
    }
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    // Uninterrupted, the load ends with the new list and nothing aside.
    ASSERT_TRUE(CaricaFileLista(nuova));
    EXPECT_EQ(RigheMemorizzate().size(), 3U);
    EXPECT_FALSE(QFileInfo::exists(lavoro + QStringLiteral(".precedente")));
}

TEST_F(FileListaProva, ANameThatIsNoFileNameSavesNothingHiddenOrMisplaced)
{
    Riempi(1);
    const QString cartella = dir.filePath(QStringLiteral("liste"));
    ASSERT_TRUE(QDir().mkpath(cartella + QStringLiteral("/dir")));
    for (const char* nome : {"dir/", "dir/..", "..", "...", ".mdb", ".nascosta", "dir\\lista"}) {
        const QString scelto = ConEstensioneLista(cartella + u'/' + QString::fromLatin1(nome));
        EXPECT_FALSE(NomeFileListaValido(scelto)) << nome;
        servizi.messaggi.clear();
        EXPECT_FALSE(SalvaFileLista(scelto)) << nome;
        ASSERT_EQ(servizi.messaggi.size(), 1) << nome;
        EXPECT_TRUE(servizi.messaggi[0].startsWith(QStringLiteral("Nome di lista non valido"))) << nome;
        QDirIterator tutti(dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        QStringList scritti;
        while (tutti.hasNext())
            if (const QString f = tutti.next(); f.startsWith(cartella))
                scritti << f;
        EXPECT_TRUE(scritti.isEmpty()) << nome << ": " << scritti.join(u' ').toStdString();
        EXPECT_TRUE(DBSaveSelezioni.Collegato()) << nome;
    }
    // A plain name gets its extension and is saved where it was asked for.
    EXPECT_TRUE(SalvaFileLista(ConEstensioneLista(cartella + QStringLiteral("/dir/lista"))));
    EXPECT_TRUE(QFileInfo::exists(cartella + QStringLiteral("/dir/lista.mdb")));
}

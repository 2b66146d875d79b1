/*
 * These tests run the program's start-up and exit inside a temporary sandbox and check what the
 * user is told, which files are made and which databases end up open. Most of them prepare the
 * settings, the catalogue or the user's folder, call Main or Avvia, and then read the global
 * paths, the connections and the recorded messages. Others load list files over the working list,
 * step the tolerances, or set damaged files and folders aside. The connections, paths and language
 * are globals, so a test that starts the program again usually closes the databases and clears the
 * messages in between. Environment variables and registered commands outlive a test too, and are
 * put back where their target goes away.
 */
#include "startup_fixture.h"
#include "common/full_disk.h"

#include "foundation/failure_report.h"
#include "foundation/language.h"
#include "foundation/navigation.h"
#include "foundation/program_texts.h"
#include "startup/session_folder.h"
#include "startup/settings_store.h"
#include "startup/tolerance_steps.h"
#include "startup/working_list.h"
#include "foundation/tolerances.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"

#include <QFileInfo>
#include <QRegularExpression>

#include <sqlite3.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The default is a text no test stores, so a missing key cannot be taken for one stored empty.
QString Impostazione(const QString& chiave)
{
    return LeggiImpostazione(chiave, QStringLiteral("<assente>"));
}

// The connections that a complete start opens. The address book and the series databases are not
// among them and are checked on their own where they matter.
CLasseDataBase* const Avvio[] = {&DBRelazioniForme, &DBApplicazioni, &DBMotori, &DBSaveSelezioni,
                                 &DBGenerale,       &DBLingue,       &DBUpgrade};

} // namespace

TEST_F(AmbienteAvvio, WithNoSettingsTheInstalledCatalogueIsTheDataFolder)
{
    ASSERT_TRUE(Avvia());
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    // With no stored folder, all three paths become the installed catalogue, including the one
    // kept as the setting.
    EXPECT_EQ(PathDataBase, catalogo);
    EXPECT_EQ(PathDati, catalogo);
    EXPECT_EQ(ImpostazionePathData, catalogo);
    EXPECT_EQ(LinguaCorrente, LinguaItaliano);
    for (CLasseDataBase* db : Avvio)
        EXPECT_TRUE(db->Collegato()) << db->DataBaseName().toStdString();
    EXPECT_TRUE(DBLingue.DataBaseName().startsWith(catalogo));

    // Working files where the user can write, never in the catalogue or the current folder.
    const QString programma = dir.filePath(QStringLiteral("xdg/Lunardestro/"));
    // The fixture points XDG_DATA_HOME into the sandbox, and the program's own folder is made
    // below it.
    EXPECT_EQ(PathProgramma, programma);
    EXPECT_EQ(DBSaveSelezioni.DataBaseName(), programma + QStringLiteral("SaveSelezioni.mdb"));
    EXPECT_TRUE(QFileInfo(programma + QStringLiteral("Disegni/TMP")).isDir());
    EXPECT_TRUE(QFileInfo(programma + QStringLiteral("SaveSelezioni")).isDir());
    // The catalogue installed with the program is never written to: the user's
    // address book goes with the user's working files, copied there on first use.
    EXPECT_EQ(DBClienti.DataBaseName(), programma + QStringLiteral("Talvex_support/DataClienti.mdb"));
    EXPECT_TRUE(DBClienti.Collegato());
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("installato/Talvex_support"))));
    // No series is chosen at the start, so no series database is open yet.
    EXPECT_FALSE(DBSerie.Collegato());

    // These defaults are also the starting points of the tolerance tests further down.
    EXPECT_EQ(PercPosizionamentoN2, 20);
    EXPECT_EQ(PercPosizionamentoFs, 100);
    EXPECT_EQ(PercRangeN2PamHs, 80);
    EXPECT_EQ(PercFiltroM2PamHs, 30);
    EXPECT_EQ(PercFiltroKWPamHs, 30);
    EXPECT_EQ(PercentualiFiltro[1], QStringLiteral("10"));
    EXPECT_EQ(StatoSelezione.PercRangeN2, QStringLiteral("50"));
    EXPECT_EQ(StatoSelezione.PercSerieCompatibili, QStringLiteral("10"));
    EXPECT_EQ(RigheSelezione[1].SecondaForma, QStringLiteral("N"));
    EXPECT_EQ(RigheSelezione[2].SecondaForma, QStringLiteral("N"));
}

TEST_F(AmbienteAvvio, AnotherCopyOfTheSameUserEndsTheStartBeforeAnyDatabaseOpens)
{
    // The user's lock as the copy that is open holds it.
    const QString programma = dir.filePath(QStringLiteral("xdg/Lunardestro/"));
    QDir().mkpath(programma);
    // The lock is taken through a descriptor of the test's own. An flock lock belongs to the open
    // file description, so the program's own opening of the file is refused even though it happens
    // in the same process.
    const int blocco = ::open(QFile::encodeName(programma + QStringLiteral("Lunardestro.lock")).constData(),
                              O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    ASSERT_EQ(flock(blocco, LOCK_EX | LOCK_NB), 0);
    // The start must end at the lock, before it opens a database or makes a working file.
    EXPECT_FALSE(Main());
    EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("Lunardestro è già aperto. Usare la finestra già aperta: "
                                                           "non si può avviare una seconda copia per lo stesso utente.")});
    for (CLasseDataBase* db : Avvio)
        EXPECT_FALSE(db->Collegato()) << db->DataBaseName().toStdString();
    // Nothing but the lock file is in the folder: no working list was copied and no subfolder was
    // made.
    EXPECT_EQ(QDir(programma).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
              QStringList{QStringLiteral("Lunardestro.lock")});
    ::close(blocco);
    // Closing the descriptor above released the lock, although the file itself is still there, so
    // it is the lock and not the file that stops a second copy.
    EXPECT_TRUE(Avvia()) << "the lock goes with the copy that held it";
}

TEST_F(AmbienteAvvio, SettingsAndAUserFolderThatCannotBeWrittenAreToldOnceAndTheStartGoesOn)
{
    // A file where each folder should be stops even root from writing there.
    QDir().mkpath(dir.filePath(QStringLiteral("tmp")));
    // Making a folder below a plain file fails for every user, whereas permissions alone would not
    // stop root.
    for (const QString& bloccata : {QStringLiteral("xdg"), QStringLiteral("settings")}) {
        QFile f(dir.filePath(bloccata));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    bool avviato = false;
    {
        // TMPDIR holds only for this block. The result is kept outside it, so the checks run with
        // the environment put back.
        const TemporaneaProvvisoria temporanea(dir.filePath(QStringLiteral("tmp")));
        avviato = Avvia();
    }
    ASSERT_TRUE(avviato);
    // The session's folder carries the user's number, so that users who share one temporary folder
    // do not meet on the same name.
    const QString sessione = dir.filePath(QStringLiteral("tmp/Lunardestro-%1/")).arg(::getuid());
    // One message for the folder and one for the settings, in that order, however many files were
    // meant to go there.
    ASSERT_EQ(servizi.messaggi.size(), 2) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_EQ(servizi.messaggi[0], QStringLiteral("Impossibile scrivere nella cartella dei dati dell'utente \"%1\": "
                                                  "questa sessione tiene i suoi file di lavoro (lista di lavoro, "
                                                  "disegni temporanei) in \"%2\".")
                                       .arg(dir.filePath(QStringLiteral("xdg/Lunardestro/")), sessione));
    EXPECT_TRUE(servizi.messaggi[1].startsWith(
        QStringLiteral("Impossibile salvare le impostazioni in \"%1\"")
            .arg(dir.filePath(QStringLiteral("settings/Lunardestro/Lunardestro.conf")))));
    // The working list follows the program's folder, so it too must lie in the session's folder,
    // and the whole start must still succeed.
    EXPECT_EQ(PathProgramma, sessione);
    EXPECT_EQ(DBSaveSelezioni.DataBaseName(), sessione + QStringLiteral("SaveSelezioni.mdb"));
    for (CLasseDataBase* db : Avvio)
        EXPECT_TRUE(db->Collegato()) << db->DataBaseName().toStdString();
}

TEST_F(AmbienteAvvio, AStoredDataFolderAndLanguageAreUsed)
{
    const QString dati = CopiaCatalogo(QStringLiteral("Cat/Dati"));
    ScriviImpostazione(ChiavePathData(), dir.filePath(QStringLiteral("Cat/Dati")));   // no final "/"
    // The language is stored as its number: 40 is read back as German.
    ScriviImpostazione(ChiaveLingua(), QStringLiteral("40"));
    ASSERT_TRUE(Avvia());
    EXPECT_TRUE(servizi.messaggi.isEmpty());
    // The final "/" missing from the setting is added, both in the path used and in the one kept
    // as the setting.
    EXPECT_EQ(PathDataBase, dati);
    EXPECT_EQ(ImpostazionePathData, dati);
    EXPECT_TRUE(DBMotori.DataBaseName().startsWith(dati));
    EXPECT_EQ(LinguaCorrente, LinguaTedesco);
    // The address book lies beside the data folder, not in it: for Cat/Dati/ it is in a folder
    // below Cat.
    EXPECT_EQ(DBClienti.DataBaseName(), dir.filePath(QStringLiteral("Cat/Talvex_support/DataClienti.mdb")));
    EXPECT_TRUE(QFileInfo::exists(DBClienti.DataBaseName()));
}

// A setting stored onto a full disk: refused and said, the settings stored before
// whole on the disk.
TEST_F(AmbienteAvvio, ASettingOntoAFullDiskIsRefusedAndTheStoredOnesStay)
{
    // The disk must have room while the first settings are stored and is filled only afterwards,
    // so that the refused write meets an existing file.
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    qputenv("XDG_CONFIG_HOME", disco.File(QStringLiteral("settings")).toUtf8());
    ASSERT_TRUE(ScriviImpostazione(ChiavePathData(), QStringLiteral("/dati/catalogo/")));
    ASSERT_TRUE(ScriviImpostazione(ChiaveLingua(), QStringLiteral("1")));
    const QString file = FileImpostazioni();
    // The whole content is compared afterwards, since a write that failed halfway could leave the
    // file there but cut short.
    const QByteArray prima = ContenutoFile(file);
    ASSERT_FALSE(prima.isEmpty());
    disco.Riempi();
    QString errore;
    // The refusal is told twice over: by the result, and by a text that names the file.
    EXPECT_FALSE(ScriviImpostazione(ChiavePathData(), QStringLiteral("/altrove/"), &errore));
    EXPECT_EQ(errore, QStringLiteral("Impossibile salvare le impostazioni in \"%1\": il file non si può scrivere o il "
                                     "disco è pieno.")
                          .arg(file));
    EXPECT_EQ(ContenutoFile(file), prima);
}

// A first start with the user's data folder on a full disk: the working list and the
// address book, copied from the catalogue at first use, cannot be made there, and the
// user is told so by that cause, once each, not as files that do not exist or
// databases that are not open, then or at a later use; never with an offer to end
// the program, which would give the disk no room.
TEST_F(AmbienteAvvio, AFirstStartOnAFullDiskSaysTheDiskIsFull)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    // The folder is made while there is still room. On a full disk its absence would be a failure
    // of another kind.
    ASSERT_TRUE(QDir().mkpath(disco.File(QStringLiteral("xdg"))));
    qputenv("XDG_DATA_HOME", disco.File(QStringLiteral("xdg")).toUtf8());
    disco.Riempi();
    // The result is not checked: the test is about what the user is told, whether or not the start
    // goes on.
    Avvia();
    const QString pieno = TestoMessaggio(QStringLiteral("DATABASE MES 61"));
    const QString detti = servizi.messaggi.join(u'|');
    // The cause must stand right after the name of the file it belongs to, so both files are
    // looked for with their own message.
    EXPECT_TRUE(detti.contains(QStringLiteral("SaveSelezioni.mdb\": ") + pieno)) << detti.toStdString();
    EXPECT_TRUE(detti.contains(QStringLiteral("DataClienti.mdb\": ") + pieno)) << detti.toStdString();
    // A save into the list that could not be made. The loop below checks that this later use gives
    // no misleading cause either.
    SalvaRigaLista(QStringLiteral("NomeLista"), 1, QStringLiteral("C41"), QStringLiteral("1"), {}, {}, {});
    // The address book's own message names the cause of a later call (a customer added).
    const short esito = DBClienti.CollegaTabella(QStringLiteral("Informazioni"));
    // The call has to fail first, as the cause below is built from its result and the connection's
    // last error.
    ASSERT_NE(esito, -1);
    EXPECT_EQ(CausaErrore(DBClienti.DataBaseName(), esito, DBClienti.UltimoErrore()).toStdString(), pieno.toStdString());
    for (const QString& m : servizi.messaggi) {
        EXPECT_FALSE(m.contains(QStringLiteral("il file non esiste"))) << m.toStdString();
        EXPECT_FALSE(m.contains(QStringLiteral("il database non è aperto"))) << m.toStdString();
        EXPECT_FALSE(m.contains(DomandaInterruzione())) << m.toStdString();
    }
    // The variable outlives the test, so it is pointed back into the sandbox and away from the
    // disk that goes with this test.
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("xdg")).toUtf8());
}

TEST_F(AmbienteAvvio, AStoredLanguageThatIsNoLanguageReadsItalian)
{
    // A number that is no language, a text that is no number, and an empty value.
    for (const QString& lingua : {QStringLiteral("99"), QStringLiteral("abc"), QStringLiteral("")}) {
        ScriviImpostazione(ChiaveLingua(), lingua);
        ASSERT_TRUE(Avvia());
        EXPECT_EQ(LinguaCorrente, LinguaItaliano) << lingua.toStdString();
    }
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

TEST_F(AmbienteAvvio, AMissingDataFolderIsReportedOnceAndTheInstalledCatalogueServes)
{
    const QString mancante = dir.filePath(QStringLiteral("nessuna/cartella/"));
    ScriviImpostazione(ChiavePathData(), mancante);
    ASSERT_TRUE(Avvia());
    // The missing folder is told once, although the paths and seven databases all depend on it.
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi.front().contains(mancante));
    EXPECT_EQ(PathDataBase, catalogo);
    // The stored folder stays what the installation window shows and may correct.
    EXPECT_EQ(ImpostazionePathData, mancante);
    EXPECT_EQ(Impostazione(ChiavePathData()), mancante);
    // The databases come from the installed catalogue, so the start is complete and not only
    // tolerated.
    for (CLasseDataBase* db : Avvio)
        EXPECT_TRUE(db->Collegato());
}

TEST_F(AmbienteAvvio, NoCatalogueAnywhereEndsTheStartWithAClearMessage)
{
    QDir().mkpath(dir.filePath(QStringLiteral("vuota")));
    // A folder that exists but holds no catalogue, and no folder stored in the settings: nothing
    // is left to fall back to.
    agganci.catalogo = dir.filePath(QStringLiteral("vuota"));
    EXPECT_FALSE(Main());
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi.front().startsWith(QStringLiteral("Catalogo non trovato")));
    for (CLasseDataBase* db : Avvio)
        EXPECT_FALSE(db->Collegato());
}

// Every notice of the data-folder checks speaks the language of the user's settings,
// before any database is open as after: an unreadable stored folder, one without a
// catalogue, no catalogue anywhere, databases missing from the data folder.
TEST_F(AmbienteAvvio, TheDataFolderNoticesSpeakTheUsersLanguage)
{
    const QString vuota = dir.filePath(QStringLiteral("vuota/"));
    QDir().mkpath(vuota);
    // Each case prepares the state that leads to the one message of its key. A null folder means
    // that the catalogue itself is stored and one of its databases is moved away.
    const struct {
        const char* chiave;
        const char* cartellaDati;   // stored "PathData"
        bool catalogoInstallato;
        bool avvia;                 // the start goes on
    } casi[] = {
        {"AVVIO MES DATI ILLEGGIBILI", "nessuna/cartella/", true, true},
        {"AVVIO MES DATI SENZA CATALOGO", "vuota/", true, true},
        {"AVVIO MES CATALOGO ASSENTE", "nessuna/cartella/", false, false},
        {"AVVIO MES DATABASE MANCANTI", nullptr, true, true},
    };
    // The message with its arguments left out: what stands around "%1", "%2", ...
    const auto modello = [](const QString& testo) {
        // Turns a message into a pattern: it is cut at each place marker, the pieces are escaped
        // and joined with ".*". So "a %1 b" matches "a /dati/ b", while the fixed words must agree
        // exactly, from the first to the last.
        QStringList parti = testo.split(QRegularExpression(QStringLiteral("%\\d")));
        for (QString& p : parti)
            p = QRegularExpression::escape(p);
        // A dot must match line breaks too, as a message may hold several lines.
        return QRegularExpression(QStringLiteral("^") + parti.join(QStringLiteral(".*")) + QStringLiteral("$"),
                                  QRegularExpression::DotMatchesEverythingOption);
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.chiave);
        // Pointing the installed catalogue at the empty folder makes the third case one with no
        // catalogue anywhere.
        agganci.catalogo = c.catalogoInstallato ? catalogo : vuota;
        ScriviImpostazione(ChiavePathData(), c.cartellaDati ? dir.filePath(QString::fromLatin1(c.cartellaDati)) : catalogo);
        // Moved and not deleted, so that it can be put back after the four languages.
        if (!c.cartellaDati)
            QFile::rename(catalogo + QStringLiteral("Upgrade.mdb"), vuota + QStringLiteral("Upgrade.mdb"));
        for (const qint32 lingua : {LinguaItaliano, LinguaInglese, LinguaFrancese, LinguaTedesco}) {
            SCOPED_TRACE(lingua);
            // Main takes the language from the settings, so it is stored there before each start.
            // Setting only the global would test nothing.
            ScriviImpostazione(ChiaveLingua(), QString::number(lingua));
            // The connections of the former start are closed, so that every turn speaks from a
            // state where no database is open yet.
            ChiudiDataBase();
            servizi.messaggi.clear();
            EXPECT_EQ(Main(), c.avvia);
            ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'\n').toStdString();
            // The expected text is read in the case's own language, whatever language the start
            // left in the global.
            LinguaCorrente = lingua;
            const QString atteso = TestoDelProgramma(TabellaTesti::Messaggio, QLatin1String(c.chiave), false);
            EXPECT_TRUE(modello(atteso).match(servizi.messaggi[0]).hasMatch())
                << servizi.messaggi[0].toStdString() << "\nnot as\n" << atteso.toStdString();
        }
        // Later tests get a catalogue of their own, but a case added after this one would find the
        // database missing.
        if (!c.cartellaDati)
            QFile::rename(vuota + QStringLiteral("Upgrade.mdb"), catalogo + QStringLiteral("Upgrade.mdb"));
    }
    LinguaCorrente = LinguaItaliano;
}

TEST_F(AmbienteAvvio, MissingDatabasesAreNamedInOnePromptThatMayStopTheProgram)
{
    // Two databases are removed to show that one prompt names both, separated by a comma.
    QFile::remove(catalogo + QStringLiteral("Lingue.mdb"));
    QFile::remove(catalogo + QStringLiteral("Upgrade.mdb"));
    // The fixture's recorder answers No, and the question is whether to stop.
    ASSERT_TRUE(Main());   // answered No: go on without them
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi.front().contains(QStringLiteral("Lingue.mdb, Upgrade.mdb")));
    EXPECT_FALSE(DBLingue.Collegato());
    EXPECT_FALSE(DBUpgrade.Collegato());
    EXPECT_TRUE(DBMotori.Collegato());

    ChiudiDataBase();
    servizi.messaggi.clear();
    // The same prompt answered Yes ends the start, and the databases that are there stay closed as
    // well.
    servizi.risposta = Risposta::Si;
    EXPECT_FALSE(Main());
    EXPECT_EQ(servizi.messaggi.size(), 1);
    EXPECT_FALSE(DBMotori.Collegato());
}

TEST_F(AmbienteAvvio, StartUpEmptiesTheTemporaryFolderButKeepsHiddenFiles)
{
    const QString tmp = dir.filePath(QStringLiteral("xdg/Lunardestro/Disegni/TMP/"));
    QDir().mkpath(tmp);
    // Two files a former run could have left, and one whose name starts with a dot and must stay.
    for (const char* nome : {"Disegno1.wmf", "Hlpindex2.pdf", ".nascosto"}) {
        QFile f(tmp + QString::fromLatin1(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(Avvia());
    // Hidden files have to be asked for: without that flag the list would be empty even if the dot
    // file had been deleted.
    EXPECT_EQ(QDir(tmp).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral(".nascosto")});
}

// The clean-up of the temporary drawings never goes through a link: a folder a link
// in place of "Disegni/TMP" or of "Disegni" leads to keeps every file.
TEST_F(AmbienteAvvio, TheTemporaryFolderIsNeverEmptiedThroughALink)
{
    const QString programma = dir.filePath(QStringLiteral("xdg/Lunardestro/"));
    // In the second case the link is one level higher. The path Disegni/TMP then names a real
    // folder inside the link's target, so looking only at the last part of the path would not
    // notice it.
    const struct {
        const char* link;
        const char* bersaglio; // where the link leads
        const char* documento; // a file of the user's there, below it
    } casi[] = {
        {"Disegni/TMP", "documenti", "documenti/lettera.odt"},
        {"Disegni", "archivio", "archivio/TMP/lettera.odt"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.link);
        // Clears what the former case left. A link found inside is removed as a link and its
        // target is not entered.
        QDir(programma + QStringLiteral("Disegni")).removeRecursively();
        const QString documento = dir.filePath(QLatin1String(c.documento));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(documento).path()));
        {
            // The block closes the file before the start looks at the folder.
            QFile f(documento);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        const QString link = programma + QLatin1String(c.link);
        ASSERT_TRUE(QDir().mkpath(QFileInfo(link).path()));
        ASSERT_TRUE(QFile::link(dir.filePath(QLatin1String(c.bersaglio)), link));
        ASSERT_TRUE(Avvia());
        EXPECT_TRUE(QFileInfo::exists(documento));
        // Nor at exit, for the help documents it would remove.
        const QString aiuto = QFileInfo(documento).path() + QStringLiteral("/Hlpindex2.pdf");
        ASSERT_TRUE(QFile::copy(documento, aiuto));
        ScaricaFramePrincipale();
        EXPECT_TRUE(QFileInfo::exists(documento));
        EXPECT_TRUE(QFileInfo::exists(aiuto));
        // The link is left in place as well: the program neither follows it nor replaces it with a
        // folder.
        EXPECT_TRUE(QFileInfo(link).isSymLink());
    }
}

TEST_F(AmbienteAvvio, TheWorkingListIsCopiedOnceAndKeptAcrossStarts)
{
    ASSERT_TRUE(Avvia());
    const QString lista = FileListaDiLavoro();
    ASSERT_TRUE(QFileInfo(lista).isWritable());
    ChiudiDataBase();
    // With the catalogue's list gone, a second copy could not be made, so the start below succeeds
    // only by keeping the user's own file.
    QFile::remove(catalogo + QStringLiteral("SaveSelezioni.mdb"));
    ASSERT_TRUE(Avvia());   // the catalogue's empty list is no longer needed
    EXPECT_TRUE(DBSaveSelezioni.Collegato());
    EXPECT_EQ(DBSaveSelezioni.DataBaseName(), lista);
}

TEST_F(AmbienteAvvio, ExitStoresTheLanguageAndClosesEveryConnectionSilently)
{
    ASSERT_TRUE(Avvia());
    // (a stand-in when the sample catalogue has no series C)
    QFile::copy(catalogo + QStringLiteral("Generale.mdb"), catalogo + QStringLiteral("LunardestroC.mdb"));
    // A second series connection is opened so that the exit has one more to close than a plain
    // start leaves.
    ASSERT_EQ(CollegaDBSerie2(QStringLiteral("C")), -1);
    // Closing a connection that is already closed must not raise a message, which the check for
    // silence below would catch.
    DBClienti.Scollega();   // one that is not open at exit
    // Only the global is changed. Storing it in the settings, where French is 30, is the work of
    // the exit.
    LinguaCorrente = LinguaFrancese;
    const QString tmp = PathProgramma + QStringLiteral("Disegni/TMP/");
    QFile aiuto(tmp + QStringLiteral("Hlpindex3.pdf"));
    ASSERT_TRUE(aiuto.open(QIODevice::WriteOnly));
    aiuto.close();
    // A file of the same name lies in the catalogue. The exit must remove only the copy in the
    // temporary folder.
    QFile aiutoSciolto(catalogo + QStringLiteral("Hlpindex3.pdf"));
    ASSERT_TRUE(aiutoSciolto.open(QIODevice::WriteOnly));
    aiutoSciolto.close();

    ScaricaFramePrincipale();
    EXPECT_EQ(Impostazione(ChiaveLingua()), QStringLiteral("30"));
    for (CLasseDataBase* db : Avvio)
        EXPECT_FALSE(db->Collegato());
    EXPECT_FALSE(DBSerie2.Collegato());
    EXPECT_FALSE(DBClienti.Collegato());
    EXPECT_TRUE(servizi.messaggi.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(tmp + QStringLiteral("Hlpindex3.pdf")));
    EXPECT_TRUE(QFileInfo::exists(catalogo + QStringLiteral("Hlpindex3.pdf")));   // the catalogue's own copy stays
}

TEST_F(AmbienteAvvio, TheSeriesConnectionFollowsTheCodeAndKeepsTheLastFileForOthers)
{
    ASSERT_TRUE(Avvia());
    // The file's name has the code in small letters while the series is asked for as KZ, and file
    // names here tell the two apart, so the match must not depend on case.
    QFile::copy(catalogo + QStringLiteral("Generale.mdb"), catalogo + QStringLiteral("Lunardestrokz.mdb"));
    QFile::remove(catalogo + QStringLiteral("LunardestroF.mdb"));
    ASSERT_EQ(CollegaDBSerie(QStringLiteral("KZ")), -1);
    EXPECT_EQ(DBSerie.DataBaseName(), catalogo + QStringLiteral("Lunardestrokz.mdb"));
    // X is not a series with a file of its own: the connection stays on the last file and still
    // answers success.
    ASSERT_EQ(CollegaDBSerie(QStringLiteral("X")), -1);
    EXPECT_EQ(DBSerie.DataBaseName(), catalogo + QStringLiteral("Lunardestrokz.mdb"));
    // F is a known series whose file was removed, so it must fail and not fall back to the last
    // file as X does.
    EXPECT_NE(CollegaDBSerie(QStringLiteral("F")), -1);   // no such catalogue in the folder
}

TEST_F(AmbienteAvvio, TheDecimalChecksPassOnAnUsualLocaleAndStopOnABrokenOne)
{
    for (const char* segno : {".", ","}) {
        // The check writes a number with the current separator and reads it back, and both usual
        // separators must survive that.
        SeparatoreDecimale = QString::fromLatin1(segno);
        EXPECT_TRUE(ControllaConversioneNumeri());
    }
    EXPECT_TRUE(servizi.messaggi.isEmpty());
    // A mark the number reader does not know: 12.12 written back reads as 12.
    SeparatoreDecimale = QStringLiteral("\u066B");
    // The same true thing in every language: what went wrong and that the program stops.
    const struct {
        qint32 lingua;
        const char* testo;
    } casi[] = {
        {LinguaItaliano, "Errore di conversione: un numero scritto e riletto dal programma non torna uguale; il "
                         "programma non può continuare."},
        {LinguaInglese, "Conversion error: a number the program writes and reads back does not come back the same; "
                        "the program cannot go on."},
        {LinguaFrancese, "Erreur de conversion : un nombre écrit puis relu par le programme ne revient pas identique ; "
                         "le programme ne peut pas continuer."},
        {LinguaTedesco, "Konvertierungsfehler: Eine Zahl, die das Programm schreibt und wieder liest, kommt nicht "
                        "gleich zurück; das Programm kann nicht fortfahren."},
    };
    for (const auto& c : casi) {
        // The message is chosen by the global language at the moment of the call, so the same
        // broken separator serves for all four.
        LinguaCorrente = c.lingua;
        servizi.messaggi.clear();
        EXPECT_FALSE(ControllaConversioneNumeri());
        EXPECT_EQ(servizi.messaggi, QStringList{QString::fromUtf8(c.testo)});
        // The separator's notice names no settings of another system.
        const QString separatore = MessaggioProgramma("AVVIO MES SEPARATORE");
        EXPECT_FALSE(separatore.contains(QStringLiteral("Windows"))) << separatore.toStdString();
    }
    // One request to end the program for each language, and none from the two passing checks at
    // the top.
    EXPECT_EQ(servizi.terminazioni, 4);
}

TEST_F(AmbienteAvvio, TornaInizioClearsTheRoadFlagsAndShowsTheStartScreen)
{
    QStringList eseguiti;
    // The handlers hold a reference to this test's local list, so they must be taken off again
    // before the test ends.
    RegistraComando(Comandi::MostraInizio(), [&](const QString&) { eseguiti << QStringLiteral("inizio"); });
    RegistraComando(Comandi::ScaricaRiassunto(), [&](const QString&) { eseguiti << QStringLiteral("riassunto"); });
    // The flags use -1 for true. All three are set so that each check for 0 below shows a change.
    StampaInCorso = NuovaSelezioneInCorso = ModificaSelezione = -1;
    FileListaCorrente = QStringLiteral("lista.mdb");
    TornaInizio();
    // With no summary open only the start screen is asked for. The command that unloads the
    // summary must not run.
    EXPECT_EQ(eseguiti, QStringList{QStringLiteral("inizio")});
    EXPECT_EQ(StampaInCorso, 0);
    EXPECT_EQ(NuovaSelezioneInCorso, 0);
    EXPECT_EQ(ModificaSelezione, 0);
    EXPECT_TRUE(FileListaCorrente.isEmpty());
    RiassuntoAperto = -1;
    TornaInizio();
    // mid(1) skips the entry of the first call. With the summary open it is unloaded first, and
    // the start screen comes after it.
    EXPECT_EQ(eseguiti.mid(1), (QStringList{QStringLiteral("riassunto"), QStringLiteral("inizio")}));
    RiassuntoAperto = 0;
    // An empty handler takes the command off: running it afterwards answers false.
    RegistraComando(Comandi::MostraInizio(), {});
    RegistraComando(Comandi::ScaricaRiassunto(), {});
    EXPECT_FALSE(EseguiComando(Comandi::MostraInizio()));
}

// ---------------------------------------------------------------- list files

class CaricamentoLista : public AmbienteAvvio {
protected:
    void SetUp() override
    {
        AmbienteAvvio::SetUp();
        ASSERT_TRUE(Avvia());
        // A copy of the fresh working list serves as a valid list file outside the program's
        // folder.
        QFile::copy(FileListaDiLavoro(), dir.filePath(QStringLiteral("offerta.mdb")));
    }
};

TEST_F(CaricamentoLista, TheProgramsOwnDatabasesAreRefusedWhateverTheirCase)
{
    // The names differ from the program's own only in case at most, and a file named like them is
    // refused before it can replace the working list.
    for (const char* nome : {"LunardestroKZ.mdb", "Lunardestrokz.mdb", "Lingue.mdb", "MOTORI.MDB"}) {
        const QString file = dir.filePath(QString::fromLatin1(nome));
        // The content is a valid list, so only the name can be the reason for the refusal.
        QFile::copy(dir.filePath(QStringLiteral("offerta.mdb")), file);
        servizi.messaggi.clear();
        EXPECT_FALSE(CaricaFileLista(file)) << nome;
        EXPECT_EQ(servizi.messaggi, QStringList{QStringLiteral("File di sistema, non aprire!")});
    }
    EXPECT_TRUE(DBSaveSelezioni.Collegato());
}

TEST_F(CaricamentoLista, AFileThatIsNoListLeavesTheWorkingListOpen)
{
    // Three kinds of wrong file: a good database without the list's table, a text that is no
    // database, and a name with no file behind it.
    const QString intruso = dir.filePath(QStringLiteral("altro.mdb"));
    QFile::copy(catalogo + QStringLiteral("Generale.mdb"), intruso);
    const QString testo = dir.filePath(QStringLiteral("testo.mdb"));
    QFile f(testo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("not a database");
    f.close();
    for (const QString& file : {intruso, testo, dir.filePath(QStringLiteral("nessuno.mdb"))}) {
        servizi.messaggi.clear();
        EXPECT_FALSE(CaricaFileLista(file));
        EXPECT_EQ(servizi.messaggi.size(), 1);
        EXPECT_TRUE(DBSaveSelezioni.Collegato());
        // The working list must be open under its own name again, not left closed or connected to
        // the rejected file.
        EXPECT_EQ(DBSaveSelezioni.DataBaseName(), FileListaDiLavoro());
    }
    EXPECT_FALSE(CaricaFileLista(QString()));   // a cancelled dialog
}

TEST_F(CaricamentoLista, AListFileReplacesTheWorkingList)
{
    const QString lista = dir.filePath(QStringLiteral("offerta.mdb"));
    // One whole row: every column the list reads holds a value.
    QStringList valori;
    // Each row of table_info describes one column, its position first and then its name. The
    // columns are taken from the file itself, so the test needs no list of them.
    for (const QStringList& colonna : LeggiSqlite(lista, QStringLiteral("PRAGMA table_info(SaveSelezioni)"))) {
        const int posizione = colonna[0].toInt();
        // The first 64 columns get a text value, empty for all but position 9. A column left Null
        // could make the row count as incomplete.
        if (posizione < 64)
            valori << colonna[1] + QStringLiteral(" = '") + (posizione == 9 ? QStringLiteral("V2.0") : QString()) + u'\'';
    }
    // The row is inserted with its two keys, and the UPDATE fills the rest. mid(2) leaves out the
    // first two assignments, so those columns are not overwritten with empty texts.
    ASSERT_TRUE(ScriviSqlite(lista, QStringLiteral("INSERT INTO SaveSelezioni (NomeLista, NumSelezione) VALUES "
                                                   "('NomeLista', 7); UPDATE SaveSelezioni SET ")
                                        + valori.mid(2).join(QStringLiteral(", "))));

    ASSERT_TRUE(CaricaFileLista(lista));
    EXPECT_TRUE(servizi.messaggi.isEmpty());
    ASSERT_TRUE(DBSaveSelezioni.Collegato());
    // The content is replaced but the connection keeps the user's own file: later saves go to the
    // working list, not to the file that was loaded.
    EXPECT_EQ(DBSaveSelezioni.DataBaseName(), FileListaDiLavoro());
    ASSERT_EQ(DBSaveSelezioni.CollegaTabella(QStringLiteral("SaveSelezioni")), -1);
    EXPECT_EQ(DBSaveSelezioni.TabellaResult()->RecordCount(), 1);
    DBSaveSelezioni.ScollegaTabella();
    // The former list is kept under this name while it is being replaced, and must be gone once
    // the load has succeeded.
    EXPECT_FALSE(QFileInfo::exists(FileListaDiLavoro() + QStringLiteral(".precedente")));
}

// ---------------------------------------------------------------- tolerances

TEST(Tolleranze, EachRowStepsByFiveWithinItsBounds)
{
    ImpostaValoriIniziali();
    struct Caso {
        RigaTolleranza riga;
        int su;                 // up clicks from the default
        const char* atteso;     // display after them
    };
    // The steps are 5 wide from the defaults, and clicks past a bound have no effect.
    // PosizionamentoN2 starts at 20, so 16 clicks reach 100 and the 18 and 30 here both stay
    // there; 3 down reach 5, and 9 stay at 5. SerieCompatibili starts at 10, and 60 clicks would
    // make 310 but stop at 250.
    const Caso casi[] = {
        {RigaTolleranza::PosizionamentoN2, 18, "± 100 %"}, {RigaTolleranza::PosizionamentoN2, 30, "± 100 %"},
        {RigaTolleranza::PosizionamentoN2, -3, "± 5 %"},   {RigaTolleranza::PosizionamentoN2, -9, "± 5 %"},
        {RigaTolleranza::PosizionamentoFs, 20, "± 200 %"}, {RigaTolleranza::PosizionamentoFs, 25, "± 200 %"},
        {RigaTolleranza::FiltroPercentuale1, 1, "± 15 %"}, {RigaTolleranza::FiltroPercentuale2, 20, "± 90 %"},
        {RigaTolleranza::SerieCompatibili, -1, "± 5 %"},   {RigaTolleranza::SerieCompatibili, -4, "± 5 %"},
        {RigaTolleranza::SerieCompatibili, 60, "± 250 %"}, {RigaTolleranza::RangeN2PamHs, 10, "± 100 %"},
        {RigaTolleranza::FiltroIPamHs, -10, "± 5 %"},      {RigaTolleranza::FiltroN2PamHs, 0, "± 30 %"},
    };
    for (const Caso& c : casi) {
        // Each case starts again from the defaults, as the rows repeat and the steps would add up.
        ImpostaValoriIniziali();
        // The sign of the count gives the direction and its size the number of clicks. A count of
        // 0 shows the default.
        for (int i = 0; i < std::abs(c.su); ++i)
            PassoTolleranza(c.riga, c.su > 0);
        EXPECT_EQ(TestoTolleranza(c.riga), QString::fromUtf8(c.atteso)) << static_cast<int>(c.riga) << " " << c.su;
    }
}

TEST(Tolleranze, AClickAtTheLimitDoesNothing)
{
    ImpostaValoriIniziali();
    PercPosizionamentoN2 = 100;
    // The result says whether the value changed: false at the bound, true for the step back to 95.
    EXPECT_FALSE(PassoTolleranza(RigaTolleranza::PosizionamentoN2, true));
    EXPECT_TRUE(PassoTolleranza(RigaTolleranza::PosizionamentoN2, false));
    EXPECT_EQ(PercPosizionamentoN2, 95);
    EXPECT_EQ(TestoTolleranza(RigaTolleranza::PosizionamentoN2), QStringLiteral("± 95 %"));
}

TEST(Tolleranze, TheGearmotorBandsAreCopiedIntoBothSelectionRows)
{
    ImpostaValoriIniziali();
    // Twenty steps from 10 would make 110, and the bound of this band is 90.
    for (int i = 0; i < 20; ++i)
        PassoTolleranza(RigaTolleranza::FiltroPercentuale1, true);
    PassoTolleranza(RigaTolleranza::FiltroPercentuale2, false);
    EXPECT_EQ(PercentualiFiltro[1], QStringLiteral("90"));
    // Both selection rows must follow the shared value at once, since each holds a copy of its
    // own.
    for (int riga : {1, 2}) {
        EXPECT_EQ(RigheSelezione[riga].PercFiltriPercentuale[1], QStringLiteral("90"));
        EXPECT_EQ(RigheSelezione[riga].PercFiltriPercentuale[2], QStringLiteral("5"));
    }
}

// ---------------------------------------------------------------- the working list at start

TEST_F(AmbienteAvvio, ADamagedWorkingListIsSetAsideAndTheProgramStartsWithAnEmptyOne)
{
    const QString cartella = CartellaProgrammaUtente();
    const QString lavoro = cartella + QStringLiteral("SaveSelezioni.mdb");
    // The last two columns are checked together: the cause goes into the message the user reads,
    // and the word into the name the file gets.
    const struct {
        const char* nome;
        const char* sql;   // nullptr: the file of that name among the fixtures, else a half-written page of no database
        const char* motivo;
        const char* perche; // in the set-aside name
    } casi[] = {
        {"bytes", nullptr, "il file è danneggiato o non è un database", "danneggiata"},
        {"schema", "CREATE TABLE SaveSelezioni(NomeLista TEXT, NumSelezione INTEGER); "
                   "INSERT INTO SaveSelezioni VALUES ('NomeLista', 1)",
         "manca la colonna \"Designazione\"", "diversa"},
        // Lists that read whole but on which every save fails.
        {"list_table_is_view.mdb", nullptr,
         "\"SaveSelezioni\" non è una tabella semplice (è una vista o una tabella virtuale)", "diversa"},
        {"list_insert_trigger.mdb", nullptr, "il file contiene il trigger \"tr\", che una lista non ha", "diversa"},
        {"list_check_false.mdb", nullptr,
         "la tabella \"SaveSelezioni\" non è fatta come quella del programma (CHECK (0)): le selezioni non vi si "
         "potrebbero salvare",
         "diversa"},
        {"list_notnull_unwritten.mdb", nullptr,
         "la tabella \"SaveSelezioni\" non è fatta come quella del programma (colonna \"ListeApplicazione95\": NOT "
         "NULL): le selezioni non vi si potrebbero salvare",
         "diversa"},
        {"list_without_rowid.mdb", nullptr,
         "la tabella \"SaveSelezioni\" non è fatta come quella del programma (WITHOUT ROWID): le selezioni non vi si "
         "potrebbero salvare",
         "diversa"},
        {"list_unique_partial.mdb", nullptr, "il file contiene l'indice \"u\", che una lista non ha", "diversa"},
        // More rows than a list holds: told at once, not read for minutes and kept.
        {"righe", "CREATE TABLE SaveSelezioni(x); INSERT INTO SaveSelezioni WITH RECURSIVE n(x) AS (SELECT 1 UNION ALL "
                  "SELECT x + 1 FROM n WHERE x < 40000) SELECT x FROM n",
         "la lista ha 40000 righe, il programma ne tiene al massimo 32767", "troppe-righe"},
        // Lists that read whole but cannot take every save: a header that allows
        // reading only, a damaged list of free pages.
        {"list_write_version3.mdb", nullptr,
         "l'intestazione del file lo dichiara di sola lettura (versione di scrittura 3): non vi si potrebbe scrivere",
         "sola-lettura"},
        {"list_freelist_damaged.mdb", nullptr,
         "la verifica del database trova il file danneggiato: le scritture vi fallirebbero", "danneggiata"},
    };
    for (const auto& c : casi) {
        ASSERT_TRUE(QDir().mkpath(cartella));
        // The fixture folder is given at build time. A case with no SQL and no file of its name
        // there, like "bytes", falls through to the page written by hand.
        const QString dalCampo = QStringLiteral(LUNAR_LIST_FIXTURES "/") + QLatin1String(c.nome);
        if (c.sql) {
            ASSERT_TRUE(ScriviSqlite(lavoro, QString::fromLatin1(c.sql)));
        } else if (QFileInfo::exists(dalCampo)) {
            ASSERT_TRUE(QFile::copy(dalCampo, lavoro));
        } else {
            QFile f(lavoro);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The start looks like that of a database and the rest is no valid header or page, so
            // opening the file by its first letters alone would be misled.
            f.write(QByteArray("SQLite format 3") + QByteArray(4000, '\xff'));
        }
        // Kept to prove later that the file was set aside byte for byte, not repaired or altered
        // by being examined.
        const QByteArray danneggiata = ContenutoFile(lavoro);
        servizi.messaggi.clear();
        ASSERT_TRUE(Main()) << c.nome;

        // The name is made of the list's own name, the word for the reason and a stamp, so exactly
        // one file must match for this reason.
        const QStringList messe =
            QDir(cartella).entryList({QStringLiteral("SaveSelezioni-%1-2*.mdb").arg(QLatin1String(c.perche))});
        // A case that fails here removes everything it left and goes on, so one wrong verdict does
        // not spoil the cases after it.
        if (messe.size() != 1) {
            ADD_FAILURE() << c.nome << " not set aside as " << c.perche;
            ChiudiDataBase();
            for (const QString& f : QDir(cartella).entryList({QStringLiteral("SaveSelezioni*")}, QDir::Files))
                QFile::remove(cartella + f);
            continue;
        }
        const QString messa = cartella + messe[0];
        EXPECT_EQ(ContenutoFile(messa), danneggiata) << c.nome;
        ASSERT_EQ(servizi.messaggi.size(), 1) << c.nome;
        const QString& m = servizi.messaggi[0];
        // The message must give all three things the user needs: which file, what is wrong with it
        // and where it is now.
        EXPECT_EQ(m, QStringLiteral("La lista di lavoro \"%1\" non si può usare: %2. È stata messa da parte come \"%3\"; "
                                    "il programma parte con una lista vuota.")
                         .arg(lavoro, QString::fromUtf8(c.motivo), messa));
        // The empty list is open and takes selections.
        ASSERT_TRUE(DBSaveSelezioni.Collegato()) << c.nome;
        // Being open is not enough: some lists in the table open and read well and fail only on
        // saving, so a row is saved and read back.
        EXPECT_TRUE(SalvaRigaLista(QStringLiteral("NomeLista"), 1, QStringLiteral("C41"), QStringLiteral("1"), {}, {}, {}));
        EXPECT_TRUE(LeggiRigaLista(QStringLiteral("NomeLista"), 1)) << c.nome;
        // Still the one message of the start: saving and reading added none.
        EXPECT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'\n').toStdString();
        ChiudiDataBase();
        // Both files go, because a copy does not overwrite an existing file and the next case with
        // the same word must find a single match.
        QFile::remove(messa);
        QFile::remove(lavoro);
    }

    // A named pipe in its place is set aside unread: reading it would wait for ever.
    ASSERT_EQ(::mkfifo(QFile::encodeName(lavoro).constData(), 0600), 0);
    servizi.messaggi.clear();
    ASSERT_TRUE(Main());
    // A pipe is not a regular file and is listed only when system entries are asked for.
    const QStringList tubi = QDir(cartella).entryList({QStringLiteral("SaveSelezioni-non-file-*.mdb")}, QDir::System);
    ASSERT_EQ(tubi.size(), 1);
    ASSERT_EQ(servizi.messaggi.size(), 1);
    EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral(": non è un file normale (è una cartella, una pipe o un "
                                                            "dispositivo). È stata messa da parte")))
        << servizi.messaggi[0].toStdString();
    EXPECT_TRUE(DBSaveSelezioni.Collegato());
    ChiudiDataBase();
    QFile::remove(cartella + tubi[0]);

    // A load cut short leaves its copy, which goes; a list set aside by a load whose
    // rename never came back is the working list again.
    ASSERT_TRUE(Main());
    ChiudiDataBase();
    // Builds the state of an interrupted load: no working list, the former one under its set-aside
    // name and an unfinished copy beside it.
    ASSERT_TRUE(QFile::rename(lavoro, lavoro + QStringLiteral(".precedente")));
    // An extra table marks the former list, so that it can be told from a fresh copy of the
    // catalogue's empty one.
    ASSERT_TRUE(ScriviSqlite(lavoro + QStringLiteral(".precedente"), QStringLiteral("CREATE TABLE Segno(x)")));
    ASSERT_TRUE(QFile::copy(lavoro + QStringLiteral(".precedente"), lavoro + QStringLiteral(".nuovo")));
    servizi.messaggi.clear();
    ASSERT_TRUE(Main());
    // Both leftovers are dealt with silently, since nothing of the user's was lost.
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_FALSE(QFileInfo::exists(lavoro + QStringLiteral(".nuovo")));
    EXPECT_FALSE(QFileInfo::exists(lavoro + QStringLiteral(".precedente")));
    // The marked list is the working list again. An empty copy would give 0 here.
    EXPECT_EQ(LeggiSqlite(lavoro, QStringLiteral("SELECT count(*) FROM sqlite_master WHERE name = 'Segno'")),
              std::vector<QStringList>{QStringList{QStringLiteral("1")}});
}

// A working list that is a link to a drive that is not there goes aside, the link as
// it was, and the catalogue's empty list serves: the next start asks nothing.
TEST_F(AmbienteAvvio, AWorkingListThatLinksToNothingIsSetAsideOnce)
{
    const QString cartella = CartellaProgrammaUtente();
    const QString lavoro = cartella + QStringLiteral("SaveSelezioni.mdb");
    // No such folder is made, so the link leads nowhere, as it would with a drive that is not
    // connected.
    const QString altrove = dir.filePath(QStringLiteral("unita/Liste/SaveSelezioni.mdb"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    ASSERT_TRUE(QFile::link(altrove, lavoro));
    ASSERT_TRUE(Main());
    // A link without a target counts as a system entry in the listing and would be left out
    // without this flag.
    const QStringList messe = QDir(cartella).entryList(
        {QStringLiteral("SaveSelezioni-collegamento-interrotto-*.mdb")}, QDir::System);
    ASSERT_EQ(messe.size(), 1);
    const QString messa = cartella + messe[0];
    // The link itself was renamed and still names its old target, so it works again when the drive
    // is back.
    EXPECT_EQ(QFileInfo(messa).symLinkTarget(), altrove);
    EXPECT_EQ(servizi.messaggi,
              QStringList{QStringLiteral("La lista di lavoro \"%1\" non si può usare: è un collegamento a \"%2\", che "
                                         "non si trova (un'unità non collegata?). È stata messa da parte come \"%3\"; "
                                         "il programma parte con una lista vuota.")
                              .arg(lavoro, altrove, messa)});
    ASSERT_TRUE(DBSaveSelezioni.Collegato());
    EXPECT_TRUE(SalvaRigaLista(QStringLiteral("NomeLista"), 1, QStringLiteral("C41"), QStringLiteral("1"), {}, {}, {}));
    ChiudiDataBase();
    // The second start must be silent and keep the row saved in the first, which shows that the
    // new list is a real file of the user's own.
    servizi.messaggi.clear();
    ASSERT_TRUE(Main());
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
    EXPECT_TRUE(LeggiRigaLista(QStringLiteral("NomeLista"), 1));
}

namespace {

// A folder that takes no new file while the object lives: read-only, and immutable
// as well for root, whom permissions do not stop.
class CartellaBloccata {
public:
    // The permissions are changed first and the immutable mark is set after them, because a folder
    // already marked refuses the change. The destructor goes the other way round for the same
    // reason.
    explicit CartellaBloccata(const QString& cartella) : cartella_(QFile::encodeName(cartella))
    {
        ::chmod(cartella_.constData(), 0555);
        if (::geteuid() == 0)
            Immutabile(true);
    }
    ~CartellaBloccata()
    {
        // The mark must come off before the permissions are restored, or the sandbox could not be
        // deleted at the end of the test.
        if (::geteuid() == 0)
            Immutabile(false);
        ::chmod(cartella_.constData(), 0755);
    }
    // True when a file cannot be made in it.
    bool Bloccata() const
    {
        // Tries it by making a file and removing it again. The test asks this before relying on
        // the lock, as a file system may not support the immutable mark.
        const QByteArray prova = cartella_ + "/prova";
        // O_EXCL makes the call succeed only for a new file, so one already there could not pass
        // for a folder that takes new files.
        const int d = ::open(prova.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (d < 0)
            return true;
        ::close(d);
        ::unlink(prova.constData());
        return false;
    }

private:
    // Reads the folder's marks, changes the one bit and writes them back, so the others stay as
    // they were. When the marks cannot be read nothing is changed, and Bloccata tells the caller.
    void Immutabile(bool si) const
    {
        // A folder can be opened only for reading, and that is enough for reading and setting its
        // marks.
        const int d = ::open(cartella_.constData(), O_RDONLY | O_DIRECTORY);
        int attributi = 0;
        if (d >= 0 && ::ioctl(d, FS_IOC_GETFLAGS, &attributi) == 0) {
            attributi = si ? attributi | FS_IMMUTABLE_FL : attributi & ~FS_IMMUTABLE_FL;
            ::ioctl(d, FS_IOC_SETFLAGS, &attributi);
        }
        if (d >= 0)
            ::close(d);
    }

    QByteArray cartella_;
};

} // namespace

// The lock file a former run left opens for writing in a folder that now takes no
// new file: the folder is tried by writing, and the session's folder serves.
TEST_F(AmbienteAvvio, AUserFolderThatTakesNoNewFileIsNotTakenForItsOldLock)
{
    const QString programma = dir.filePath(QStringLiteral("xdg/Lunardestro/"));
    ASSERT_TRUE(QDir().mkpath(programma));
    // The old lock file must be there before the folder is locked. Opening it for writing still
    // works afterwards, and that is what could be mistaken for a folder that takes files.
    QFile blocco(programma + QStringLiteral("Lunardestro.lock"));
    ASSERT_TRUE(blocco.open(QIODevice::WriteOnly));
    blocco.close();
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("tmp"))));
    const TemporaneaProvvisoria temporanea(dir.filePath(QStringLiteral("tmp")));
    bool avviato = false;
    {
        // The folder is locked only inside this block, and the databases are closed before it
        // opens again.
        const CartellaBloccata bloccata(programma);
        ASSERT_TRUE(bloccata.Bloccata());
        avviato = Avvia();
        ChiudiDataBase();
    }
    ASSERT_TRUE(avviato);
    const QString sessione = dir.filePath(QStringLiteral("tmp/Lunardestro-%1/")).arg(::getuid());
    // The existing lock file did not win: the program works in the session's folder, and the one
    // message names both places.
    EXPECT_EQ(PathProgramma, sessione);
    EXPECT_EQ(servizi.messaggi,
              QStringList{QStringLiteral("Impossibile scrivere nella cartella dei dati dell'utente \"%1\": questa "
                                         "sessione tiene i suoi file di lavoro (lista di lavoro, disegni temporanei) "
                                         "in \"%2\".")
                              .arg(programma, sessione)});
    EXPECT_TRUE(QFileInfo::exists(sessione + QStringLiteral("SaveSelezioni.mdb")));
}

// The session's folder has a name every user knows. It is taken only when no one else
// could have written into it: the user's folder that is or was open to others, or
// holds what the program did not make, is set aside unopened and made afresh; when
// the name cannot be had (another user's, a link, a temporary folder others could
// change) the session works in a private folder of its own and says why. Nothing is
// ever followed through a link, and every session can save.
TEST_F(AmbienteAvvio, TheSessionFolderIsTheUsersOwnRealFolderOrAPrivateOne)
{
    // A file where the user's folder should be: the session's folder is needed.
    QFile xdg(dir.filePath(QStringLiteral("xdg")));
    ASSERT_TRUE(xdg.open(QIODevice::WriteOnly));
    xdg.close();
    const QString propria = dir.filePath(QStringLiteral("xdg/Lunardestro/"));
    // Only root may give a file to another user, so the cases that use this number need the test
    // to run as root.
    const uid_t altro = 65534; // another local user
    enum class Posto { Nulla, Precedente, CartellaAperta, CartellaDelGruppo, SottocartellaAperta, VoceAltrui,
                       LinkDentro, LinkAPropria,
                       LinkAdAltrui, CartellaAltrui, TemporaneaAperta, TemporaneaDelGruppo, TemporaneaSticky,
                       TemporaneaPerLink };
    // The folder is taken as it is, it is renamed and a new one made under its name, or the
    // session goes to a folder with another name.
    enum class Esito { Presa, MessaDaParte, Privata };
    const char* const collegamento = "al suo posto c'è un collegamento, che il programma non segue";
    // The %1 is the temporary folder, filled in when the message is compared, since each case has
    // a folder of its own.
    const char* const insicura = "altri utenti possono rinominare o sostituire ciò che sta nella cartella temporanea "
                                 "\"%1\" (aperta senza il bit sticky, o non di root né dell'utente)";
    const struct {
        const char* nome;
        Posto posto;
        Esito esito;
        const char* perche; // the word of the set-aside name, or the cause told
    } casi[] = {
        {"nothing there", Posto::Nulla, Esito::Presa, ""},
        {"the user's folder of an earlier run", Posto::Precedente, Esito::Presa, ""},
        {"the user's folder, open to all", Posto::CartellaAperta, Esito::MessaDaParte, "aperta"},
        {"the user's folder, open to its group", Posto::CartellaDelGruppo, Esito::MessaDaParte, "aperta"},
        {"the user's folder, a folder in it open to all", Posto::SottocartellaAperta, Esito::MessaDaParte, "aperta"},
        {"the user's folder holding another user's file", Posto::VoceAltrui, Esito::MessaDaParte, "diversa"},
        {"the user's folder holding a link", Posto::LinkDentro, Esito::MessaDaParte, "diversa"},
        {"a link to a folder of the user's", Posto::LinkAPropria, Esito::Privata, collegamento},
        {"a link to another user's folder", Posto::LinkAdAltrui, Esito::Privata, collegamento},
        {"another user's folder", Posto::CartellaAltrui, Esito::Privata, "il nome è preso da un altro utente"},
        {"a temporary folder all may write, not sticky", Posto::TemporaneaAperta, Esito::Privata, insicura},
        {"a temporary folder its group may write, not sticky", Posto::TemporaneaDelGruppo, Esito::Privata, insicura},
        {"a temporary folder all may write, sticky", Posto::TemporaneaSticky, Esito::Presa, ""},
        {"a temporary folder reached through a link", Posto::TemporaneaPerLink, Esito::Presa, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // Every case gets a folder of its own, so the links, owners and permissions of one do not
        // reach the next.
        QTemporaryDir caso(dir.filePath(QStringLiteral("caso-XXXXXX")));
        ASSERT_TRUE(caso.isValid());
        // The messages are compared word for word, so the paths are made absolute as the program
        // tells them.
        const QString tmp = QFileInfo(caso.filePath(QStringLiteral("tmp"))).absoluteFilePath();
        const QString riserva = QFileInfo(caso.filePath(QStringLiteral("riserva"))).absoluteFilePath();
        ASSERT_TRUE(QDir().mkpath(tmp));
        ASSERT_TRUE(QDir().mkpath(riserva));
        // The folder the program may turn to when the one of TMPDIR cannot be used. It is private
        // to the test, as the real one would be shared.
        agganci.riserva = riserva;
        const QString nome = QStringLiteral("Lunardestro-%1").arg(::getuid());
        const QString sessione = tmp + u'/' + nome;
        const QByteArray sessioneC = QFile::encodeName(sessione);
        // A folder of the user's with a document, which a planted link leads to.
        const QString bersaglio = caso.filePath(QStringLiteral("bersaglio"));
        // This folder is where the planted links lead. It holds one document, and the checks
        // expect to find that document and nothing else.
        ASSERT_TRUE(QDir().mkpath(bersaglio));
        {
            QFile f(bersaglio + QStringLiteral("/documento.odt"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        // Makes an entry inside the session's folder, with the folders above it: a link to the
        // target folder or an empty file. A failed check inside leaves only this helper, not the
        // test.
        const auto Pianta = [&](const QString& relativo, bool link) {
            const QString voce = sessione + u'/' + relativo;
            ASSERT_TRUE(QDir().mkpath(QFileInfo(voce).path()));
            if (link) {
                ASSERT_TRUE(QFile::link(bersaglio, voce));
                return;
            }
            QFile f(voce);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        };
        QString temporanea = tmp;
        switch (c.posto) {
        case Posto::Nulla:
            break;
        case Posto::Precedente:
            // An earlier run left a saved list, which must stay, and a temporary drawing, which
            // the start must clear.
            Pianta(QStringLiteral("SaveSelezioni/offerta.mdb"), false);
            Pianta(QStringLiteral("Disegni/TMP/Disegno1.wmf"), false);
            ASSERT_TRUE(QFile::copy(catalogo + QStringLiteral("SaveSelezioni.mdb"),
                                    sessione + QStringLiteral("/SaveSelezioni.mdb")));
            // The permissions are set last, because the folders were made with whatever the
            // process's mask allows.
            ASSERT_EQ(::chmod(sessioneC.constData(), 0700), 0);
            break;
        case Posto::CartellaAperta:
        case Posto::CartellaDelGruppo:
            // The folder is not only open but already holds a link where the temporary drawings
            // go, so a clean-up that merely closed the folder and went on would reach the
            // document.
            Pianta(QStringLiteral("Disegni/TMP"), true);
            ASSERT_EQ(::chmod(sessioneC.constData(), c.posto == Posto::CartellaAperta ? 0777 : 0770), 0);
            break;
        case Posto::SottocartellaAperta:
            Pianta(QStringLiteral("SaveSelezioni.mdb"), false);
            Pianta(QStringLiteral("Disegni/TMP/Disegno1.wmf"), false);
            // The session's folder itself is private and only a folder inside it is open, so
            // checking the outer one alone would miss it.
            ASSERT_EQ(::chmod(QFile::encodeName(sessione + QStringLiteral("/Disegni")).constData(), 0777), 0);
            ASSERT_EQ(::chmod(sessioneC.constData(), 0700), 0);
            break;
        case Posto::VoceAltrui:
            Pianta(QStringLiteral("SaveSelezioni.mdb"), false);
            // The folder is the user's own, but the working list in it belongs to someone else.
            ASSERT_EQ(::chown(QFile::encodeName(sessione + QStringLiteral("/SaveSelezioni.mdb")).constData(), altro,
                              altro),
                      0);
            ASSERT_EQ(::chmod(sessioneC.constData(), 0700), 0);
            break;
        case Posto::LinkDentro:
            // Left by a start that made an open folder private.
            Pianta(QStringLiteral("Disegni/TMP"), true);
            // The permissions are right here, so the link inside is the only thing that gives the
            // folder away.
            ASSERT_EQ(::chmod(sessioneC.constData(), 0700), 0);
            break;
        case Posto::LinkAdAltrui:
            // Gives the target to the other user and then plants the same link as the next case:
            // the cause told is the same whoever owns the target.
            ASSERT_EQ(::chown(QFile::encodeName(bersaglio).constData(), altro, altro), 0);
            [[fallthrough]];
        case Posto::LinkAPropria:
            ASSERT_TRUE(QFile::link(bersaglio, sessione));
            break;
        case Posto::CartellaAltrui:
            // An empty folder of another user holds the name. It can be neither used nor set
            // aside, so another name is needed.
            ASSERT_TRUE(QDir().mkpath(sessione));
            ASSERT_EQ(::chown(sessioneC.constData(), altro, altro), 0);
            break;
        case Posto::TemporaneaAperta:
            ASSERT_EQ(::chmod(QFile::encodeName(tmp).constData(), 0777), 0);
            break;
        case Posto::TemporaneaDelGruppo:
            // The user's own group: others may be in it.
            ASSERT_EQ(::chown(QFile::encodeName(tmp).constData(), ::getuid(), ::getgid()), 0);
            // 0775 lets the group write without the sticky bit, so a member of the group could
            // rename what lies in it.
            ASSERT_EQ(::chmod(QFile::encodeName(tmp).constData(), 0775), 0);
            break;
        case Posto::TemporaneaSticky:
            // The leading 1 is the sticky bit: everyone may write here, but only the owner of an
            // entry, or of the folder, may rename or remove it.
            ASSERT_EQ(::chmod(QFile::encodeName(tmp).constData(), 01777), 0);
            break;
        case Posto::TemporaneaPerLink:
            // TMPDIR names a link and the checks still expect the real folder's path: a link is
            // accepted as the temporary folder, and is resolved.
            temporanea = caso.filePath(QStringLiteral("collegata"));
            ASSERT_TRUE(QFile::link(tmp, temporanea));
            break;
        }
        const TemporaneaProvvisoria provvisoria(temporanea);
        servizi.messaggi.clear();
        ASSERT_TRUE(Main());
        // Runs the second half of the start, so that what it does to the temporary drawings counts
        // in the checks as well.
        CaricaFramePrincipale();
        ChiudiDataBase();
        // Cleared before the checks, so the value does not reach the next case.
        agganci.riserva.clear();

        // Wherever the session went, it is a private folder of the user's that saves.
        struct stat info {};
        EXPECT_EQ(::lstat(QFile::encodeName(PathProgramma).constData(), &info), 0) << PathProgramma.toStdString();
        EXPECT_TRUE(S_ISDIR(info.st_mode));
        EXPECT_EQ(info.st_uid, ::getuid());
        // Exactly 0700: nothing for the group or for others, and full access for the user.
        EXPECT_EQ(info.st_mode & 0777, 0700u);
        EXPECT_TRUE(QFileInfo::exists(PathProgramma + QStringLiteral("SaveSelezioni.mdb")));
        EXPECT_TRUE(QFileInfo(PathProgramma + QStringLiteral("Disegni/TMP")).isDir());
        EXPECT_FALSE(QFileInfo(PathProgramma + QStringLiteral("Disegni/TMP")).isSymLink());
        // Nothing reached through a link.
        EXPECT_EQ(QDir(bersaglio).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System),
                  QStringList{QStringLiteral("documento.odt")});
        // The notice that the user's folder could not be written. It stands alone when the
        // session's folder is taken, and comes first when one is set aside.
        const QString detta = QStringLiteral("Impossibile scrivere nella cartella dei dati dell'utente \"%1\": questa "
                                             "sessione tiene i suoi file di lavoro (lista di lavoro, disegni "
                                             "temporanei) in \"%2\".")
                                  .arg(propria, sessione + u'/');
        switch (c.esito) {
        case Esito::Presa:
            EXPECT_EQ(PathProgramma, sessione + u'/');
            EXPECT_EQ(servizi.messaggi, QStringList{detta});
            if (c.posto == Posto::Precedente) {
                // The saved list of the earlier run is still there, while its temporary drawing
                // was cleared, so the folder was used again and not made new.
                EXPECT_TRUE(QFileInfo::exists(sessione + QStringLiteral("/SaveSelezioni/offerta.mdb")));
                EXPECT_FALSE(QFileInfo::exists(sessione + QStringLiteral("/Disegni/TMP/Disegno1.wmf")));
            }
            break;
        case Esito::MessaDaParte: {
            EXPECT_EQ(PathProgramma, sessione + u'/');
            // The name of the folder that was set aside holds the word for the reason, so "aperta"
            // and "diversa" are told apart here.
            const QStringList messe =
                QDir(tmp).entryList({nome + u'-' + QLatin1String(c.perche) + QStringLiteral("-2*")},
                                    QDir::AllEntries | QDir::System);
            EXPECT_EQ(messe.size(), 1);
            const QString messa = messe.size() == 1 ? tmp + u'/' + messe[0] : QString();
            // Set aside as it was, unopened.
            EXPECT_EQ(::lstat(QFile::encodeName(messa).constData(), &info), 0);
            EXPECT_TRUE(S_ISDIR(info.st_mode));
            // What the case planted must still be in the folder: the link for the cases that
            // planted one, the working list for the others.
            EXPECT_TRUE(QFileInfo(messa + QStringLiteral("/Disegni/TMP")).isSymLink() ||
                        QFileInfo::exists(messa + QStringLiteral("/SaveSelezioni.mdb")));
            EXPECT_EQ(servizi.messaggi,
                      (QStringList{detta, QStringLiteral("La cartella di sessione \"%1\" poteva essere scritta da altri "
                                                         "utenti o conteneva file che il programma non ha fatto: è "
                                                         "stata messa da parte come \"%2\", senza aprirne il "
                                                         "contenuto, e questa sessione parte con una cartella nuova.")
                                              .arg(sessione, messa)}));
            break;
        }
        case Esito::Privata: {
            EXPECT_NE(PathProgramma, sessione + u'/');
            // Where the private folder goes depends on the cause. A bad temporary folder sends it
            // to the reserve one, while a name already taken needs only another name in the same
            // folder.
            const bool insicuro = c.posto == Posto::TemporaneaAperta || c.posto == Posto::TemporaneaDelGruppo;
            // Only the cause about the temporary folder has a place for the path. The others are
            // complete as they stand.
            const QString causa = insicuro ? QString::fromUtf8(c.perche).arg(tmp) : QString::fromUtf8(c.perche);
            EXPECT_TRUE(PathProgramma.startsWith((insicuro ? riserva : tmp) + u'/' + nome + u'-'))
                << PathProgramma.toStdString();
            EXPECT_EQ(servizi.messaggi,
                      QStringList{QStringLiteral("Impossibile scrivere nella cartella dei dati dell'utente \"%1\", e la "
                                                 "cartella di sessione \"%2\" non si può usare: %3. Questa sessione "
                                                 "tiene i suoi file di lavoro (lista di lavoro, disegni temporanei) "
                                                 "nella cartella privata \"%4\".")
                                      .arg(propria, sessione, causa, PathProgramma)});
            break;
        }
        }
        ::chmod(QFile::encodeName(tmp).constData(), 0755);
    }
}

// When no folder where the session could save can be had, the user is told why and
// the program does not start: it would lose every selection.
TEST_F(AmbienteAvvio, WithNoSafeTemporaryFolderTheProgramSaysWhyAndDoesNotStart)
{
    QFile xdg(dir.filePath(QStringLiteral("xdg")));
    ASSERT_TRUE(xdg.open(QIODevice::WriteOnly));
    xdg.close();
    const QString tmp = dir.filePath(QStringLiteral("tmp"));
    const QString riserva = dir.filePath(QStringLiteral("riserva"));
    for (const QString& cartella : {tmp, riserva}) {
        ASSERT_TRUE(QDir().mkpath(cartella));
        // Both folders are open to all without the sticky bit, so the reserve one is no way out
        // either.
        ASSERT_EQ(::chmod(QFile::encodeName(cartella).constData(), 0777), 0);
    }
    agganci.riserva = riserva;
    // Starts as true, so that the check for false cannot pass unless Main has answered it.
    bool avviato = true;
    {
        const TemporaneaProvvisoria temporanea(tmp);
        avviato = Main();
    }
    agganci.riserva.clear();
    EXPECT_FALSE(avviato);
    // The message names the first folder that was tried and its cause, and says that the program
    // closes.
    EXPECT_EQ(servizi.messaggi,
              QStringList{QStringLiteral("Impossibile scrivere nella cartella dei dati dell'utente \"%1\", e nessuna "
                                         "cartella temporanea sicura può tenere i file di lavoro di questa sessione "
                                         "(\"%2\": altri utenti possono rinominare o sostituire ciò che sta nella "
                                         "cartella temporanea \"%3\" (aperta senza il bit sticky, o non di root né "
                                         "dell'utente)). Il programma si chiude: non potrebbe salvare nulla.")
                              .arg(dir.filePath(QStringLiteral("xdg/Lunardestro/")),
                                   tmp + QStringLiteral("/Lunardestro-%1").arg(::getuid()), tmp)});
    for (CLasseDataBase* db : Avvio)
        EXPECT_FALSE(db->Collegato()) << db->DataBaseName().toStdString();
    // A refused start leaves nothing behind: no half-made session folder in either place.
    EXPECT_EQ(QDir(tmp).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
    EXPECT_EQ(QDir(riserva).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList());
}

// A catalogue whose folder cannot be written keeps the address book and the notes
// per user, and says so: its users would look for each other's addresses in vain.
TEST_F(AmbienteAvvio, ABookThatBecomesPerUserSaysSo)
{
    const QString dati = CopiaCatalogo(QStringLiteral("Cat"));
    ScriviImpostazione(ChiavePathData(), dati);
    bool avviato = false;
    {
        // The data folder is locked only for the first start, and the databases are closed before
        // it is unlocked.
        const CartellaBloccata bloccata(dati);
        ASSERT_TRUE(bloccata.Bloccata());
        avviato = Avvia();
        ChiudiDataBase();
    }
    ASSERT_TRUE(avviato);
    const QString personale = dir.filePath(QStringLiteral("xdg/Lunardestro/Talvex_support/"));
    // The address book goes to the user's own folder, as with the installed catalogue, but here
    // the message says so because a stored catalogue is normally shared.
    EXPECT_EQ(DBClienti.DataBaseName(), personale + QStringLiteral("DataClienti.mdb"));
    EXPECT_EQ(servizi.messaggi,
              QStringList{QStringLiteral("Nella cartella \"%1\" non si può scrivere: la rubrica e le note dell'offerta "
                                         "di questo utente sono tenute in \"%2\", e non sono condivise con gli altri "
                                         "utenti del catalogo.")
                              .arg(dati, personale)});
    // Where it can be written, the catalogue's users share it, without a word.
    servizi.messaggi.clear();
    ASSERT_TRUE(Avvia());
    // The folder is writable again, so the shared book is used: the copy made for this user in the
    // first start does not take its place.
    EXPECT_EQ(DBClienti.DataBaseName(), dir.filePath(QStringLiteral("Talvex_support/DataClienti.mdb")));
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

// Another start setting a file aside in the same second may take its name first: the
// copy goes to the next name, and nothing that has a name is ever replaced.
TEST_F(AmbienteAvvio, SettingAsideNeverReplacesWhatHasTheName)
{
    const QString cartella = dir.filePath(QStringLiteral("rubriche/"));
    const QString file = cartella + QStringLiteral("DataClienti.mdb");
    // The same rule is tried on a file, on a link without a target and on a folder, as each may
    // need another way of being moved.
    enum class Cosa { File, Collegamento, Cartella };
    for (const Cosa cosa : {Cosa::File, Cosa::Collegamento, Cosa::Cartella}) {
        SCOPED_TRACE(static_cast<int>(cosa));
        QDir(cartella).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(cartella));
        if (cosa == Cosa::Cartella) {
            ASSERT_TRUE(QDir().mkpath(file));
        } else if (cosa == Cosa::Collegamento) {
            // The link leads nowhere, so the test also shows that it is moved by its own name and
            // not through its target.
            ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("nessuno")), file));
        }
        // For a folder the text goes into a file inside it, so that the check can see the content
        // move along with the folder.
        const QString contenuto = cosa == Cosa::Cartella ? file + QStringLiteral("/dentro") : file;
        if (cosa != Cosa::Collegamento) {
            QFile f(contenuto);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("nuova");
        }
        QStringList nomi;
        // The hook runs with each name that is about to be used. On the first call it makes a file
        // of that name, which is the moment another start could take it after it was found free.
        agganci.messoDaParte = [&nomi](const QString& nome) {
            // The other start's copy takes the first name just now.
            if (nomi.isEmpty()) {
                QFile f(nome);
                // NewOnly fails when the name exists, so this also proves that the name was free
                // until now.
                EXPECT_TRUE(f.open(QIODevice::NewOnly));
                f.write("prima");
            }
            nomi << nome;
        };
        const QString messa = MettiDaParte(file, PercheDaParte::Diversa);
        // The hook holds a reference to the list of this turn, so it is taken off before that list
        // goes away.
        agganci.messoDaParte = nullptr;
        ASSERT_FALSE(nomi.isEmpty());
        EXPECT_TRUE(nomi[0].startsWith(cartella + QStringLiteral("DataClienti-diversa-2"))) << nomi[0].toStdString();
        // The file that came first still has its own content and was not overwritten.
        EXPECT_EQ(ContenutoFile(nomi[0]), QByteArray("prima"));
        ASSERT_EQ(nomi.size(), 2);
        // chopped(4) takes off ".mdb": after "DataClienti-diversa-X.mdb" is lost, the next name is
        // "DataClienti-diversa-X-2.mdb".
        EXPECT_EQ(messa, nomi[0].chopped(4) + QStringLiteral("-2.mdb"));
        struct stat info {};
        // lstat looks at the entry itself. A plain test for existence would follow the link
        // without a target and report it gone even if it were still there.
        EXPECT_NE(::lstat(QFile::encodeName(file).constData(), &info), 0);
        if (cosa == Cosa::Collegamento)
            EXPECT_EQ(QFileInfo(messa).symLinkTarget(), dir.filePath(QStringLiteral("nessuno")));
        else
            EXPECT_EQ(ContenutoFile(cosa == Cosa::Cartella ? messa + QStringLiteral("/dentro") : messa),
                      QByteArray("nuova"));
    }
}

TEST_F(AmbienteAvvio, EveryBuiltInFailureTextIsTheLanguageDatabasesOwnInEveryLanguage)
{
    ASSERT_TRUE(Main());
    for (const QString& chiave : ChiaviMessaggiDiRiserva()) {
        // The database must have a text in all four languages for each of these keys.
        for (const qint32 lingua : {LinguaItaliano, LinguaInglese, LinguaFrancese, LinguaTedesco}) {
            LinguaCorrente = lingua;
            EXPECT_FALSE(LeggiMessaggio(chiave, false).isEmpty()) << chiave.toStdString() << " " << lingua;
        }
        // Only Italian and English are compared word for word with the built-in text; for the
        // other two it is enough that the database has one.
        for (const qint32 lingua : {LinguaItaliano, LinguaInglese}) {
            LinguaCorrente = lingua;
            EXPECT_EQ(LeggiMessaggio(chiave, false), TestoMessaggioDiRiserva(chiave)) << chiave.toStdString();
        }
    }
    LinguaCorrente = LinguaItaliano;
    EXPECT_TRUE(servizi.messaggi.isEmpty());
}

// A real catalogue brings its own language database, older than the program: without
// the program's rows (and with a cell of one left empty) every message, caption and
// phrase of the program's own still reads a text in the user's language, English where
// that language has none written, never empty, never its key, never Italian to a
// German user.
TEST_F(AmbienteAvvio, AnOlderLanguageDatabaseLeavesNoTextOfTheProgramEmpty)
{
    const QString dati = CopiaCatalogo(QStringLiteral("Cat/Dati"));
    // Indexed by the number of the table in TabellaTesti, so the order here must follow the order
    // of that type.
    const char* const tabelle[] = {"Testi_Brevi", "Messaggi", "Frasi"};
    QStringList istruzioni;
    for (const TestoProgramma& t : TestiDelProgramma())
        istruzioni << QStringLiteral("DELETE FROM %1 WHERE KEY = '%2'")
                          .arg(QLatin1String(tabelle[static_cast<int>(t.tabella)]), QLatin1String(t.chiave));
    // One row kept with its German text gone: a Null cell reads as a missing row.
    istruzioni.removeAll(QStringLiteral("DELETE FROM Messaggi WHERE KEY = 'LISTA MES CODICE'"));
    istruzioni << QStringLiteral("UPDATE Messaggi SET [Testo TEDESCO] = NULL WHERE KEY = 'LISTA MES CODICE'");
    // Done before the start, while the database is not yet open in the program.
    EseguiSql(dati + QStringLiteral("Lingue.mdb"), istruzioni);
    ScriviImpostazione(ChiavePathData(), dati);
    ASSERT_TRUE(Avvia());
    // Makes sure that the reduced database is the one in use, since the installed catalogue's full
    // one would let every check below pass.
    ASSERT_EQ(DBLingue.DataBaseName(), dati + QStringLiteral("Lingue.mdb"));

    LinguaCorrente = LinguaTedesco;
    EXPECT_TRUE(LeggiMessaggio(QStringLiteral("OFFERTA MES RUBRICA NON SALVATA"), false).startsWith(QStringLiteral("Der")));
    EXPECT_EQ(LeggiMessaggio(QStringLiteral("DISEGNI MES MODELLO ASSENTE"), false), QStringLiteral("Zeichnungsvorlage fehlt: %1"));
    // This key's row still exists with an empty German cell, and the German text must come all the
    // same.
    EXPECT_TRUE(TestoMessaggio(QStringLiteral("LISTA MES CODICE")).startsWith(QStringLiteral("Code zu lang")))
        << TestoMessaggio(QStringLiteral("LISTA MES CODICE")).toStdString();
    EXPECT_EQ(MessaggioProgramma("DXF MES ILLEGGIBILE"),
              QStringLiteral("Die Zeichnung kann nicht gelesen werden: Die Datei ist beschädigt oder keine DXF-Zeichnung."));
    for (const TestoProgramma& t : TestiDelProgramma()) {
        const QString chiave = QLatin1String(t.chiave);
        for (const qint32 lingua : {LinguaItaliano, LinguaInglese, LinguaFrancese, LinguaTedesco}) {
            LinguaCorrente = lingua;
            // Each kind of text has its own reading function, and the kind recorded with the key
            // decides which one is asked.
            const QString letto = t.tabella == TabellaTesti::Didascalia ? LeggiTestoBreve(chiave, false)
                                  : t.tabella == TabellaTesti::Messaggio ? LeggiMessaggio(chiave, false)
                                                                         : LeggiFrase(chiave, false);
            EXPECT_FALSE(letto.isEmpty()) << t.chiave << " " << lingua;
            EXPECT_NE(letto, chiave) << lingua;
            // A reader of another language must not get the Italian text. Keys whose first two
            // texts are equal are skipped, as the same words are then right in either language.
            if (lingua != LinguaItaliano && QString::fromUtf8(t.testi[0]) != QString::fromUtf8(t.testi[1])) {
                EXPECT_NE(letto, QString::fromUtf8(t.testi[0])) << t.chiave << " " << lingua;
            }
        }
    }
    LinguaCorrente = LinguaItaliano;
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

// Missing font files are told once, at the start, in a window, naming their package.
TEST_F(AmbienteAvvio, MissingFontsAreToldOnceByTheirPackage)
{
    // The missing package is reported before the start, when no window can show it yet, and Main
    // tells it later.
    SegnalaCaratteriMancanti({QStringLiteral("fonts-dejavu-extra")});
    ASSERT_TRUE(Main());
    ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'\n').toStdString();
    // The expected text comes from the message table, with the package's name put in its place.
    EXPECT_EQ(servizi.messaggi[0], LeggiMessaggio(QStringLiteral("AVVIO MES CARATTERI"), false).arg(QStringLiteral("fonts-dejavu-extra")));
    // Only the package that was reported is named, not others the program may need.
    EXPECT_FALSE(servizi.messaggi[0].contains(QStringLiteral("liberation")));
    ChiudiDataBase();
    servizi.messaggi.clear();
    // A second start in the same process is silent: once told, the missing package is not told
    // again.
    ASSERT_TRUE(Main());
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'\n').toStdString();
}

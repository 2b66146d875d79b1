// The program as its users meet it, each test in processes of its own: an
// installation that is never written to, several users on one catalogue, and a second
// copy started by the same user.
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <string>
#include <memory>

#include <sqlite3.h>

#include "common/test_support.h"

namespace {

// Starts are slow under the sanitizers, and two run at once.
constexpr int AttesaMs = 180000;

// Every file under a folder with its size and time of change, one line each.
std::string ElencoFile(const QString& cartella)
{
    QStringList elenco;
    // Folders and dot files are listed too: a home keeps its files under .config and .local, and a
    // folder's time of change shows that a file was made and deleted inside it.
    QDirIterator it(cartella, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // A 120-byte file a/b.mdb becomes "a/b.mdb 120" and its time in milliseconds; a folder has
        // a word in place of its size, which depends on the file system.
        elenco << QDir(cartella).relativeFilePath(info.filePath()) + QLatin1Char(' ')
                      + (info.isDir() ? QStringLiteral("folder") : QString::number(info.size())) + QLatin1Char(' ')
                      + QString::number(info.lastModified().toMSecsSinceEpoch());
    }
    // QDirIterator promises no order, so without sorting two listings of an unchanged folder could
    // differ.
    elenco.sort();
    return elenco.join(QLatin1Char('\n')).toStdString();
}

// A fresh user: a home folder of their own, the usual places under it.
QProcessEnvironment AmbienteUtente(const QString& home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Values inherited from the tester's session would win over HOME and send both users to the
    // same folders; without them data, settings and cache fall back to places under HOME.
    for (const char* nome : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"})
        env.remove(QString::fromLatin1(nome));
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    return env;
}

void ImpostaUtente(const QString& home, const QString& chiave, const QString& valore)
{
    // QSettings looks here on Linux for the organisation and application name the driver sets. The
    // file is written at the latest when `s` is destroyed on return, so call this before starting
    // the copy.
    QSettings s(home + QStringLiteral("/.config/Lunardestro/Lunardestro.conf"), QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Settings"));
    s.setValue(chiave, valore);
}

QString ProgrammaUtente(const QString& home)
{
    // Holds because AmbienteUtente removes XDG_DATA_HOME. The final "/" lets callers append a file
    // name directly.
    return home + QStringLiteral("/.local/share/Lunardestro/");
}

// A driver of the program (program_driver.cpp) for one user.
struct Copia {
    // Prefixes the copy's signal files and the rows and clients it saves, so two copies in one
    // test need different names: copy A writes "A.inizio" and the row "A 1".
    QString nome;
    std::unique_ptr<QProcess> processo = std::make_unique<QProcess>();

    void Avvia(const QString& home, const QDir& segnali, int righe, int clienti)
    {
        processo->setProcessEnvironment(AmbienteUtente(home));
        // Standard error goes straight to the test's output; standard output stays with the
        // process, so that Fine can return the printed messages.
        processo->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        processo->start(QStringLiteral(LUNAR_DRIVER),
                        {QStringLiteral("--nome"), nome, QStringLiteral("--righe"), QString::number(righe),
                         QStringLiteral("--clienti"), QString::number(clienti), QStringLiteral("--segnali"),
                         segnali.path()});
        ASSERT_TRUE(processo->waitForStarted());
    }

    // Ends normally; returns what it printed.
    QString Fine()
    {
        // The driver leaves after the file "fine" appears, so write that signal first. EXPECT is
        // used because ASSERT cannot stand in a function that returns a value.
        EXPECT_TRUE(processo->waitForFinished(AttesaMs)) << nome.toStdString();
        EXPECT_EQ(processo->exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(processo->exitCode(), 0) << nome.toStdString();
        return QString::fromUtf8(processo->readAllStandardOutput());
    }

    ~Copia()
    {
        // A test that stops at a failed ASSERT leaves its copies running. They are ended here,
        // before the temporary folder, declared earlier and so destroyed later, is removed.
        if (processo->state() != QProcess::NotRunning) {
            processo->kill();
            processo->waitForFinished();
        }
    }
};

bool AspettaFile(const QDir& segnali, const QStringList& nomi, const std::vector<Copia*>& copie)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < AttesaMs) {
        bool tutti = true;
        for (const QString& nome : nomi)
            tutti = tutti && segnali.exists(nome);
        if (tutti)
            return true;
        // After a failed start the state is NotRunning and no signal can come, so the wait ends at
        // once instead of lasting three minutes.
        for (const Copia* c : copie)
            if (c->processo->state() == QProcess::NotRunning)
                return false;
        QThread::msleep(20);
    }
    return false;
}

void Segnale(const QDir& segnali, const QString& nome)
{
    // An empty file is enough, since the driver looks for the name alone, every 20 ms. It is not
    // deleted, so one "via" releases both copies.
    QFile f(segnali.filePath(nome));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Another process takes a shared lock on every database of the catalogue at once,
// with no waiting: a read transaction that has read.
void LetturaCondivisa(const QString& catalogo)
{
    const QStringList database = QDir(catalogo).entryList({QStringLiteral("*.mdb")}, QDir::Files);
    ASSERT_GE(database.size(), 12);
    for (const QString& nome : database) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(catalogo + nome).constData(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        // BEGIN alone takes no lock in SQLite; the first step of the SELECT takes the shared one.
        // No busy timeout is set, so another process's exclusive lock makes that step fail
        // immediately.
        EXPECT_EQ(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_prepare_v2(db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr), SQLITE_OK);
        EXPECT_EQ(sqlite3_step(st), SQLITE_ROW) << nome.toStdString() << ": " << sqlite3_errmsg(db);
        // An open statement would keep the read lock past COMMIT and make sqlite3_close refuse to
        // close the connection.
        sqlite3_finalize(st);
        EXPECT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK) << nome.toStdString();
        sqlite3_close(db);
    }
}

QStringList Colonna(const QString& file, const QString& sql)
{
    QStringList valori;
    for (const QStringList& riga : LeggiSqlite(file, sql))
        valori << riga.value(0);
    return valori;
}

QStringList Attese(const QString& prefisso, int n)
{
    QStringList valori;
    // Counts from 1 as the driver does, and the prefix carries its own space: "A " with n = 3
    // gives "A 1", "A 2", "A 3".
    for (int i = 1; i <= n; ++i)
        valori << prefisso + QString::number(i);
    return valori;
}

} // namespace

TEST(Programma, TwoUsersWorkOnOneCatalogueAtOnceAndNothingIsLost)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A catalogue the users installed in a folder they can write, shared by both.
    const QString catalogo = CopiaInTemporanea(dir, CartellaCatalogo()) + QLatin1Char('/');
    const QDir segnali(dir.filePath(QStringLiteral("segnali")));
    QDir().mkpath(segnali.path());
    constexpr int Righe = 6, Clienti = 8;
    Copia a{QStringLiteral("A")}, b{QStringLiteral("B")};
    for (Copia* c : {&a, &b}) {
        const QString home = dir.filePath(QStringLiteral("home-") + c->nome);
        // Each home has its own settings and working list, while PathData sends both users to one
        // catalogue; the address book is what the two write to together.
        ImpostaUtente(home, QStringLiteral("PathData"), catalogo);
        c->Avvia(home, segnali, Righe, Clienti);
    }
    ASSERT_TRUE(AspettaFile(segnali, {QStringLiteral("A.inizio"), QStringLiteral("B.inizio")}, {&a, &b}));
    // Both copies stand idle at the start screen: an exclusive lock that either kept on a
    // catalogue database would fail here. The same check after the saves shows that their locks
    // were released.
    LetturaCondivisa(catalogo);
    Segnale(segnali, QStringLiteral("via")); // both save at the same moment
    ASSERT_TRUE(AspettaFile(segnali, {QStringLiteral("A.fatto"), QStringLiteral("B.fatto")}, {&a, &b}));
    LetturaCondivisa(catalogo);
    Segnale(segnali, QStringLiteral("fine"));
    // Each leaves by EXIT with rows not saved to a list file: asked once (and answering
    // No, to discard them); no other message, no failed save.
    for (Copia* c : {&a, &b})
        EXPECT_EQ(c->Fine(), QStringLiteral("MESSAGGIO La lista contiene selezioni non ancora salvate in un file lista. "
                                            "Salvare la lista prima di uscire? (Sì: salva in un file lista; No: esce "
                                            "e scarta le selezioni; Annulla: resta)\n"));

    for (const QString& nome : {QStringLiteral("A"), QStringLiteral("B")}) {
        const QString lista = ProgrammaUtente(dir.filePath(QStringLiteral("home-") + nome)) + QStringLiteral("SaveSelezioni.mdb");
        EXPECT_EQ(Colonna(lista, QStringLiteral("SELECT Designazione FROM SaveSelezioni ORDER BY NumSelezione")),
                  Attese(nome + QLatin1Char(' '), Righe));
    }
    const QString rubrica = dir.filePath(QStringLiteral("Talvex_support/DataClienti.mdb"));
    const QStringList nomi = Colonna(rubrica, QStringLiteral("SELECT Identificativo FROM Informazioni"));
    // The address book may hold other names already, and two copies writing together give no fixed
    // order, so each of the 16 expected names is looked up instead of comparing lists.
    for (const QString& nome : {QStringLiteral("A"), QStringLiteral("B")})
        for (const QString& cliente : Attese(nome + QStringLiteral(" cliente "), Clienti))
            EXPECT_TRUE(nomi.contains(cliente)) << cliente.toStdString();
}

TEST(Programma, ASecondCopyForTheSameUserSaysSoInTheirLanguageAndTouchesNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir segnali(dir.filePath(QStringLiteral("segnali")));
    QDir().mkpath(segnali.path());
    const QString home = dir.filePath(QStringLiteral("home"));
    ImpostaUtente(home, QStringLiteral("Lingua"), QStringLiteral("20"));
    Copia prima{QStringLiteral("prima")}, seconda{QStringLiteral("seconda")};
    prima.Avvia(home, segnali, 3, 1);
    ASSERT_TRUE(AspettaFile(segnali, {QStringLiteral("prima.inizio")}, {&prima}));

    // The first copy may still be unpacking the pictures of its windows: its files
    // are taken once they stay the same for a while.
    std::string primaDellaSeconda = ElencoFile(home);
    // Listings 300 ms apart are compared until two in a row match, for at most 100 rounds, about
    // 30 seconds. The first copy is waiting for "via" meanwhile, so its saves cannot disturb the
    // later comparison.
    for (int i = 0; i < 100; ++i) {
        QThread::msleep(300);
        const std::string ora = ElencoFile(home);
        if (ora == primaDellaSeconda)
            break;
        primaDellaSeconda = ora;
    }
    seconda.Avvia(home, segnali, 3, 1);
    // Fine is not used here because it expects exit code 0, and the refused copy must end with 1
    // by itself, without any signal.
    ASSERT_TRUE(seconda.processo->waitForFinished(AttesaMs));
    EXPECT_EQ(seconda.processo->exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(seconda.processo->readAllStandardOutput()),
              QStringLiteral("MESSAGGIO Lunardestro is already open. Use the window that is open: a second copy "
                             "cannot be started for the same user.\n"));
    EXPECT_EQ(ElencoFile(home), primaDellaSeconda);
    // The driver writes this signal on reaching the start screen, so its absence shows the second
    // copy was stopped earlier.
    EXPECT_FALSE(segnali.exists(QStringLiteral("seconda.inizio")));

    // The first copy goes on as if nothing happened.
    Segnale(segnali, QStringLiteral("via"));
    ASSERT_TRUE(AspettaFile(segnali, {QStringLiteral("prima.fatto")}, {&prima}));
    Segnale(segnali, QStringLiteral("fine"));
    EXPECT_EQ(prima.Fine(), QStringLiteral("MESSAGGIO The list holds selections not yet saved to a list file. Save "
                                           "the list before leaving? (Yes: save to a list file; No: leave and "
                                           "discard the selections; Cancel: stay)\n"));
    EXPECT_EQ(Colonna(ProgrammaUtente(home) + QStringLiteral("SaveSelezioni.mdb"),
                      QStringLiteral("SELECT Designazione FROM SaveSelezioni ORDER BY NumSelezione")),
              Attese(QStringLiteral("prima "), 3));
}

TEST(Programma, AnInstalledProgramStartsAndWritesNothingUnderItsPrefix)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString prefisso = dir.filePath(QStringLiteral("prefix"));
    QProcess installa;
    installa.setProcessChannelMode(QProcess::MergedChannels);
    installa.start(QStringLiteral(LUNAR_CMAKE),
                   {QStringLiteral("--install"), QStringLiteral(LUNAR_BUILD_DIR), QStringLiteral("--prefix"), prefisso});
    ASSERT_TRUE(installa.waitForFinished(AttesaMs));
    ASSERT_EQ(installa.exitCode(), 0) << installa.readAll().toStdString();

    const auto installati = ElencoFile(prefisso);
    // The space added to each name marks the end of the path in the listing, so "Lingue.mdb" is
    // not satisfied by a longer name such as "Lingue.mdb-journal".
    for (const char* atteso : {"bin/lunardestro", "share/applications/lunardestro.desktop",
                               "share/icons/hicolor/scalable/apps/lunardestro.svg",
                               "share/lunardestro/catalogue/Lingue.mdb", "share/lunardestro/catalogue/LunardestroA.mdb"})
        EXPECT_NE(installati.find(std::string(atteso) + ' '), std::string::npos) << atteso;
    // Every database of the sample catalogue, and nothing the build or a run left there.
    EXPECT_EQ(QDir(prefisso + QStringLiteral("/share/lunardestro/catalogue")).entryList({QStringLiteral("*.mdb")}),
              QDir(CartellaCatalogo()).entryList({QStringLiteral("*.mdb")}));
    // Write permission is taken away below the prefix so that a write there fails, as for a user
    // who does not own the installation. Read and execute bits stay, or the program could not run.
    QDirIterator tutti(prefisso, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (tutti.hasNext()) {
        const QString f = tutti.next();
        QFile::setPermissions(f, QFileInfo(f).permissions() & ~(QFile::WriteOwner | QFile::WriteUser
                                                                 | QFile::WriteGroup | QFile::WriteOther));
    }

    // This home does not exist yet and has no settings, so the run also covers a user's very first
    // start.
    const QString home = dir.filePath(QStringLiteral("home"));
    QProcess programma;
    programma.setProcessEnvironment(AmbienteUtente(home));
    programma.setProcessChannelMode(QProcess::ForwardedChannels);
    programma.start(prefisso + QStringLiteral("/bin/lunardestro"), {QStringLiteral("--quit-at-start")});
    ASSERT_TRUE(programma.waitForFinished(AttesaMs));
    EXPECT_EQ(programma.exitCode(), 0) << "the start screen was reached and left by EXIT";
    EXPECT_EQ(ElencoFile(prefisso), installati);
    // The user's files went to the user's folder.
    EXPECT_TRUE(QFileInfo::exists(ProgrammaUtente(home) + QStringLiteral("SaveSelezioni.mdb")));
    EXPECT_TRUE(QFileInfo::exists(ProgrammaUtente(home) + QStringLiteral("Talvex_support/DataClienti.mdb")));

    // Deleting an entry needs write permission on its folder, so without this QTemporaryDir could
    // not remove the tree. The owner's bit is enough for that.
    QDirIterator ripristina(prefisso, QDir::AllEntries | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (ripristina.hasNext()) {
        const QString f = ripristina.next();
        QFile::setPermissions(f, QFileInfo(f).permissions() | QFile::WriteOwner);
    }
}

// Names in folders other users can write: a link is followed only when it is the
// user's (anywhere on the way, however it is written), what is no ordinary file is never
// opened, and what the program saves there replaces the name, with the folder's group
// access.
#include "common/full_disk.h"
#include "common/other_user.h"
#include "common/test_support.h"

#include "foundation/saved_file.h"
#include "foundation/shared_entries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace {

const QByteArray Privato("the user's private text");

bool Leggi(const QString& percorso, QByteArray& letto, QString& errore)
{
    QFile file;
    if (!ApriInLettura(percorso, file, errore))
        return false;
    letto = file.readAll();
    return true;
}

} // namespace

TEST(VociCondivise, ALinkIsFollowedOnlyWhenTheUserOwnsItWhereOthersCanWrite)
{
    RICHIEDI_ALTRO_UTENTE();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString aperta = dir.filePath(QStringLiteral("aperta/"));
    const QString privata = dir.filePath(QStringLiteral("privata/"));
    const QString casa = dir.filePath(QStringLiteral("casa/"));
    for (const QString& c : {aperta, privata, casa})
        ASSERT_TRUE(QDir().mkpath(c));
    ASSERT_EQ(::chmod(QFile::encodeName(aperta).constData(), 0777), 0);
    const QString privato = casa + QStringLiteral("privato");
    ASSERT_TRUE(QFile::link(QStringLiteral("../casa/privato"), aperta + QStringLiteral("relativo")));
    ASSERT_TRUE(QFile::link(aperta + QStringLiteral("altrui"), aperta + QStringLiteral("catena")));
    ASSERT_TRUE(QFile::link(privato, aperta + QStringLiteral("mio")));
    ASSERT_TRUE(CollegamentoAltrui(privato, aperta + QStringLiteral("altrui")));
    ASSERT_TRUE(CollegamentoAltrui(privato, privata + QStringLiteral("altrui")));
    ASSERT_TRUE(CollegamentoAltrui(casa, aperta + QStringLiteral("strada")));
    ASSERT_TRUE(TuboAltrui(aperta + QStringLiteral("tubo")));
    const struct {
        const char* nome;
        QString percorso;
        QString rifiutata; // the entry named in the refusal, "" when the name is followed
    } casi[] = {
        {"another user's link", aperta + QStringLiteral("altrui"), aperta + QStringLiteral("altrui")},
        {"the user's link", aperta + QStringLiteral("mio"), {}},
        {"the user's link, relative", aperta + QStringLiteral("relativo"), {}},
        {"another user's link where only the user writes", privata + QStringLiteral("altrui"), {}},
        {"another user's link on the way", aperta + QStringLiteral("strada/privato"),
         aperta + QStringLiteral("strada")},
        {"the user's link to another user's link", aperta + QStringLiteral("catena"),
         aperta + QStringLiteral("altrui")},
        {"another user's pipe", aperta + QStringLiteral("tubo"), aperta + QStringLiteral("tubo")},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        QFile::remove(privato);
        {
            QFile f(privato);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(Privato);
        }
        const SbloccoTubo sblocco(aperta + QStringLiteral("tubo"));
        QByteArray letto;
        QString errore;
        const bool aperto = Leggi(c.percorso, letto, errore);
        QString salvato;
        const bool scritto = SalvaFileIntero(c.percorso, "saved", salvato);
        EXPECT_FALSE(sblocco.Sbloccato());
        if (c.rifiutata.isEmpty()) {
            EXPECT_TRUE(aperto) << errore.toStdString();
            EXPECT_EQ(letto, Privato);
            EXPECT_TRUE(scritto) << salvato.toStdString();
            EXPECT_EQ(ContenutoFile(privato), QByteArray("saved"));
            continue;
        }
        EXPECT_FALSE(aperto);
        EXPECT_FALSE(scritto);
        for (const QString& detto : {errore, salvato}) {
            EXPECT_TRUE(detto.contains(QStringLiteral("\"%1\"").arg(c.rifiutata))) << detto.toStdString();
            EXPECT_TRUE(detto.contains(QStringLiteral("\"nobody\""))) << detto.toStdString();
        }
        EXPECT_EQ(ContenutoFile(privato), Privato);
    }
    // Nothing has the name: nothing is read, and a save makes the file there.
    QByteArray letto;
    QString errore;
    bool assente = false;
    QFile file;
    EXPECT_FALSE(ApriInLettura(aperta + QStringLiteral("nuovo"), file, errore, &assente));
    EXPECT_TRUE(assente);
    EXPECT_TRUE(SalvaFileIntero(aperta + QStringLiteral("nuovo"), "new", errore)) << errore.toStdString();
    EXPECT_EQ(ContenutoFile(aperta + QStringLiteral("nuovo")), QByteArray("new"));
}

// A file the program makes in a folder its group shares is the group's to read and
// write; a file it replaces keeps the mode and the group its owner gave it (another of
// the user's groups too), wherever it is; a file it makes in a folder of the user's
// alone gets what the user's mask gives.
TEST(VociCondivise, ASavedFileKeepsItsAccessAndANewOneGetsTheSharedFoldersGroup)
{
    RICHIEDI_ALTRO_UTENTE();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const gid_t gruppo = 100;
    const gid_t altroGruppo = 50;
    const QString condivisa = dir.filePath(QStringLiteral("condivisa/"));
    const QString propria = dir.filePath(QStringLiteral("propria/"));
    const QString sua = dir.filePath(QStringLiteral("sua/"));
    ASSERT_TRUE(QDir().mkpath(condivisa) && QDir().mkpath(propria) && QDir().mkpath(sua));
    ASSERT_TRUE(DaiA(condivisa, 0, gruppo));
    ASSERT_TRUE(DaiA(sua, AltroUtente, AltroUtente));
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(condivisa).constData(), 0775), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(propria).constData(), 0700), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(sua).constData(), 0700), 0);
    const auto Esistente = [](const QString& file, uid_t utente, gid_t g, mode_t modo) {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.close();
        EXPECT_TRUE(DaiA(file, utente, g));
        EXPECT_EQ(::chmod(QFile::encodeName(file).constData(), modo), 0);
    };
    Esistente(condivisa + QStringLiteral("altrui.txt"), AltroUtente, AltroUtente, 0640);
    Esistente(condivisa + QStringLiteral("privato.txt"), ::getuid(), ::getgid(), 0600);
    Esistente(condivisa + QStringLiteral("leggibile.txt"), ::getuid(), gruppo, 0604);
    Esistente(propria + QStringLiteral("di gruppo.txt"), ::getuid(), altroGruppo, 0640);
    // Another user's file, in a group that user is not of: saved by that user, in that user's group.
    Esistente(sua + QStringLiteral("fuori gruppo.txt"), AltroUtente, gruppo, 0640);
    const struct {
        QString file;
        gid_t gruppo;
        mode_t modo;
        uid_t utente = ::getuid();
    } casi[] = {
        {condivisa + QStringLiteral("nuovo.txt"), gruppo, 0664},
        {condivisa + QStringLiteral("altrui.txt"), AltroUtente, 0640},
        {condivisa + QStringLiteral("privato.txt"), ::getgid(), 0600},
        {condivisa + QStringLiteral("leggibile.txt"), gruppo, 0604},
        {propria + QStringLiteral("di gruppo.txt"), altroGruppo, 0640},
        {propria + QStringLiteral("nuovo.txt"), ::getgid(), 0644},
        {sua + QStringLiteral("fuori gruppo.txt"), AltroUtente, 0640, AltroUtente},
    };
    const mode_t maschera = ::umask(022);
    for (const auto& c : casi) {
        SCOPED_TRACE(c.file.toStdString());
        const auto salva = [&c] {
            QString errore;
            return QStringList{SalvaFileIntero(c.file, "text", errore) ? QStringLiteral("saved") : errore};
        };
        EXPECT_EQ((c.utente == ::getuid() ? salva() : ComeUtente(c.utente, AltroUtente, salva)),
                  QStringList{QStringLiteral("saved")});
        struct stat info {};
        ASSERT_EQ(::stat(QFile::encodeName(c.file).constData(), &info), 0);
        EXPECT_EQ(info.st_gid, c.gruppo);
        EXPECT_EQ(info.st_mode & 07777, c.modo);
        EXPECT_EQ(ContenutoFile(c.file), QByteArray("text"));
    }
    ::umask(maschera);
}

// A test that cannot make its condition here (another user, a full disk: both need
// root) is named and ends its program as skipped, which CTest and ./test report as
// such, never as passed. Seen as a plain user, in a child process.
TEST(VociCondivise, ATestThatCannotMakeItsConditionEndsItsProgramAsSkipped)
{
    RICHIEDI_ALTRO_UTENTE();
    const QStringList visto = ComeUtente(AltroUtente, AltroUtente, [] {
        qunsetenv("LUNAR_SALTATI");
        const qsizetype prima = TestSaltatiPerCondizione().size();
        [] { RICHIEDI_ALTRO_UTENTE(); }();
        [] {
            DiscoPieno disco;
            RICHIEDI_DISCO_PIENO(disco);
        }();
        return QStringList{QString::number(EsitoConSaltati(0))} + TestSaltatiPerCondizione().mid(prima);
    });
    ASSERT_EQ(visto.size(), 3) << visto.join(u'\n').toStdString();
    EXPECT_EQ(visto[0], QString::number(CodiceSaltati));
    for (const QString& saltato : visto.mid(1))
        EXPECT_TRUE(saltato.startsWith(QStringLiteral("VociCondivise.ATestThatCannotMakeItsConditionEndsItsProgramAsSkipped: ")))
            << saltato.toStdString();
}

// The program's writer of the files the user keeps: what a killed save left is removed
// at the next save in its folder (and only what its run recorded), and a save is told
// done only when the name holds the file written.
#include "common/other_user.h"
#include "common/test_support.h"

#include "foundation/environment.h"
#include "foundation/saved_file.h"
#include "foundation/test_hooks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <cerrno>
#include <cstring>
#include <functional>
#include <utility>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class AgganciSalvataggio : public AgganciProva {
public:
    std::function<void(PassoSalvataggio, const QString&)> passo;
    void PassoFileSalvato(PassoSalvataggio p, const QString& file) override
    {
        if (passo)
            passo(p, file);
    }
};

QStringList Voci(const QString& cartella)
{
    return QDir(cartella).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                                    QDir::Name);
}

void Scrivi(const QString& file, const QByteArray& dati)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

// The folder of the program's working files, where each run keeps the record of its
// passing files, for the life of the object.
class ProgrammaProvvisorio {
public:
    explicit ProgrammaProvvisorio(const QString& cartella) : prima_(PathProgramma)
    {
        QDir().mkpath(cartella);
        PathProgramma = cartella;
    }
    ~ProgrammaProvvisorio() { PathProgramma = prima_; }
    ProgrammaProvvisorio(const ProgrammaProvvisorio&) = delete;
    ProgrammaProvvisorio& operator=(const ProgrammaProvvisorio&) = delete;

private:
    QString prima_;
};

// A run killed while it saved `file`, once the new text was written: the old file stays
// whole and the passing file that run recorded is left beside it. Its name.
QString SalvataggioUcciso(const QString& file, const QByteArray& dati)
{
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        AgganciSalvataggio agganci;
        agganci.passo = [](PassoSalvataggio p, const QString&) {
            if (p == PassoSalvataggio::Scritto)
                ::raise(SIGKILL);
        };
        const AgganciInUso inUso(agganci);
        QString errore;
        SalvaFileIntero(file, dati, errore);
        ::_exit(3);
    }
    int stato = 0;
    if (figlio < 0 || ::waitpid(figlio, &stato, 0) != figlio || !WIFSIGNALED(stato) || WTERMSIG(stato) != SIGKILL)
        return {};
    const QRegularExpression passaggio(QRegularExpression::escape(QFileInfo(file).fileName())
                                       + QStringLiteral("\\.lunardestro-[a-z0-9]{6}$"));
    const QStringList rimasti = Voci(QFileInfo(file).path()).filter(passaggio);
    return rimasti.size() == 1 ? rimasti[0] : QString();
}

} // namespace

// A save killed once its file is written leaves its passing file beside the old file,
// whole; the next save in that folder removes it, and nothing else: not a save still
// at work, not another user's, not the user's own files and folders of a name alike
// (a passing name alone says nothing of who made the entry).
TEST(FileSalvatoRimasto, APassingFileAKilledSaveLeftGoesAtTheNextSaveThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const ProgrammaProvvisorio programma(dir.filePath(QStringLiteral("programma/")));
    const QString cartella = dir.filePath(QStringLiteral("liste/"));
    const QString lista = cartella + QStringLiteral("lista.mdb");
    Scrivi(lista, "old list");
    const QString rimasto = SalvataggioUcciso(lista, "new list");
    ASSERT_FALSE(rimasto.isEmpty());
    EXPECT_EQ(ContenutoFile(lista), QByteArray("old list"));
    EXPECT_EQ(ContenutoFile(cartella + rimasto), QByteArray("new list"));

    // What stays: a save at work, the user's files and folder that only look alike.
    FileSalvato inCorso(cartella + QStringLiteral("nota.txt"));
    ASSERT_TRUE(inCorso.open(QIODevice::WriteOnly));
    const QStringList aperti = Voci(cartella).filter(QStringLiteral("nota.txt."));
    ASSERT_EQ(aperti.size(), 1);
    QStringList restano = {QStringLiteral("lista.mdb.lunardestro"), QStringLiteral("lista.mdb.bak"),
                           QStringLiteral("lista.mdb.lunardestro-backup"),
                           QStringLiteral("Progetto.lunardestro-backup/disegno.dxf"), aperti[0]};
    for (const QString& nome : restano.mid(0, 4))
        Scrivi(cartella + nome, "the user's");
    if (PuoAgireDaAltroUtente()) {
        const QString altrui = QStringLiteral("lista.mdb.lunardestro-abc123");
        Scrivi(cartella + altrui, "another user's");
        ASSERT_TRUE(DaiA(cartella + altrui, AltroUtente, AltroUtente));
        restano << altrui;
    }

    QString errore;
    ASSERT_TRUE(SalvaFileIntero(cartella + QStringLiteral("altra.mdb"), "another list", errore))
        << errore.toStdString();
    EXPECT_FALSE(QFileInfo::exists(cartella + rimasto));
    for (const QString& nome : restano)
        EXPECT_TRUE(QFileInfo::exists(cartella + nome)) << nome.toStdString();
    inCorso.write("note");
    EXPECT_TRUE(ConfermaFileSalvato(inCorso, errore)) << errore.toStdString();
    EXPECT_EQ(ContenutoFile(cartella + QStringLiteral("nota.txt")), QByteArray("note"));
    EXPECT_EQ(ContenutoFile(lista), QByteArray("old list"));
}

// In a folder of the group's (2775, no sticky bit) another member renames the user's
// folder to a passing name, and the user's file to the name a killed save of the user's
// left (moving that one away): the user's next save there leaves her folder and file
// whole, as it leaves the passing file moved away. Only what the record names, with its
// device and inode, goes.
TEST(FileSalvatoRimasto, AnotherMembersRenameNeverMakesTheUsersSaveRemoveHerFiles)
{
    RICHIEDI_ALTRO_UTENTE();
    const gid_t gruppo = 100;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const ProgrammaProvvisorio programma(dir.filePath(QStringLiteral("programma/")));
    const QString cartella = dir.filePath(QStringLiteral("gruppo/"));
    ASSERT_TRUE(QDir().mkpath(cartella));
    ASSERT_TRUE(DaiA(cartella, ::getuid(), gruppo));
    ASSERT_EQ(::chmod(QFile::encodeName(cartella).constData(), 02775), 0);
    const QString lista = cartella + QStringLiteral("lista.mdb");
    Scrivi(lista, "old list");
    const QString rimasto = SalvataggioUcciso(lista, "new list");
    ASSERT_FALSE(rimasto.isEmpty());
    const QStringList suoi = {QStringLiteral("a.dxf"), QStringLiteral("b.dxf"), QStringLiteral("Sotto/c.dxf")};
    for (const QString& file : suoi)
        Scrivi(cartella + QStringLiteral("Progetto/") + file, "the user's drawing");
    Scrivi(cartella + QStringLiteral("offerta.pdf"), "the user's quotation");
    const QStringList rinomine = ComeUtente(AltroUtente, gruppo, [&] {
        const auto rinomina = [&](const QString& da, const QString& a) {
            return ::rename(QFile::encodeName(cartella + da).constData(), QFile::encodeName(cartella + a).constData())
                    == 0
                ? QStringLiteral("ok")
                : QString::fromLocal8Bit(std::strerror(errno));
        };
        return QStringList{rinomina(QStringLiteral("Progetto"), QStringLiteral("lista.mdb.lunardestro-abc123")),
                           rinomina(rimasto, QStringLiteral("altrove")), rinomina(QStringLiteral("offerta.pdf"), rimasto)};
    });
    ASSERT_EQ(rinomine, QStringList(3, QStringLiteral("ok")));

    QString errore;
    ASSERT_TRUE(SalvaFileIntero(lista, "list", errore)) << errore.toStdString();
    for (const QString& file : suoi)
        EXPECT_EQ(ContenutoFile(cartella + QStringLiteral("lista.mdb.lunardestro-abc123/") + file),
                  QByteArray("the user's drawing"))
            << file.toStdString();
    EXPECT_EQ(ContenutoFile(cartella + rimasto), QByteArray("the user's quotation"));
    EXPECT_EQ(ContenutoFile(cartella + QStringLiteral("altrove")), QByteArray("new list"));
    EXPECT_EQ(ContenutoFile(lista), QByteArray("list"));
}

// Where file locks do not reach another copy of the program (a network folder), that
// copy's clean-up may take the passing file of a save at work: the save is told as
// such, naming the file and its folder in the user's language, and the old file stays.
TEST(FileSalvatoRimasto, ASaveWhosePassingFileWasTakenSaysSoNamingTheFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cartella = dir.filePath(QStringLiteral("rete"));
    const QString lista = cartella + QStringLiteral("/lista.mdb");
    Scrivi(lista, "old list");
    AgganciSalvataggio agganci;
    agganci.passo = [&](PassoSalvataggio p, const QString&) {
        if (p != PassoSalvataggio::Scritto)
            return;
        for (const QString& nome : Voci(cartella).filter(QStringLiteral(".lunardestro-")))
            QFile::remove(cartella + u'/' + nome);
    };
    const AgganciInUso inUso(agganci);
    const qint32 lingua = LinguaCorrente;
    for (const auto& [codice, parola] :
         {std::pair{LinguaItaliano, "file di passaggio"}, std::pair{LinguaInglese, "passing file"}}) {
        LinguaCorrente = codice;
        QString errore;
        EXPECT_FALSE(SalvaFileIntero(lista, "new list", errore));
        EXPECT_TRUE(errore.contains(QLatin1String(parola))) << errore.toStdString();
        EXPECT_TRUE(errore.contains(QStringLiteral("\"%1\"").arg(cartella))) << errore.toStdString();
        EXPECT_TRUE(errore.contains(QStringLiteral("\"%1\"").arg(lista))) << errore.toStdString();
        EXPECT_EQ(ContenutoFile(lista), QByteArray("old list"));
    }
    LinguaCorrente = lingua;
}

// While a save writes, another user renames her link over the name in a folder open to
// others: the save is told as failed, naming her, and her link is left as it is.
TEST(FileSalvatoRimasto, ANameTakenOverDuringTheSaveIsToldAsAFailureNamingItsOwner)
{
    RICHIEDI_ALTRO_UTENTE();
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString aperta = dir.filePath(QStringLiteral("aperta/"));
    ASSERT_TRUE(QDir().mkpath(aperta));
    ASSERT_EQ(::chmod(QFile::encodeName(aperta).constData(), 0777), 0);
    const QString file = aperta + QStringLiteral("offerta.pdf");
    const QString suo = aperta + QStringLiteral("suo");
    ASSERT_TRUE(CollegamentoAltrui(dir.filePath(QStringLiteral("altrove")), suo));
    AgganciSalvataggio agganci;
    agganci.passo = [&](PassoSalvataggio p, const QString&) {
        if (p == PassoSalvataggio::Rinominato) {
            ASSERT_EQ(::rename(QFile::encodeName(suo).constData(), QFile::encodeName(file).constData()), 0);
        }
    };
    const AgganciInUso inUso(agganci);
    QString errore;
    EXPECT_FALSE(SalvaFileIntero(file, "quotation", errore));
    EXPECT_TRUE(errore.contains(QStringLiteral("\"%1\"").arg(file))) << errore.toStdString();
    EXPECT_TRUE(errore.contains(QStringLiteral("\"nobody\""))) << errore.toStdString();
    EXPECT_EQ(QFileInfo(file).symLinkTarget(), dir.filePath(QStringLiteral("altrove")));
    EXPECT_EQ(Voci(aperta), QStringList{QStringLiteral("offerta.pdf")});
}

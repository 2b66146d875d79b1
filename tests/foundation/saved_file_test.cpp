// The program's writer of the files the user keeps: what a killed save left is removed
// at the next save in its folder (and only that), and a save is told done only when
// the name holds the file written.
#include "common/other_user.h"
#include "common/test_support.h"

#include "foundation/saved_file.h"
#include "foundation/test_hooks.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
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
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dati);
}

} // namespace

// A save killed once its file is written leaves its passing file beside the old file,
// whole; the next save in that folder removes it, and nothing else: not a save still
// at work, not another user's, not a file of the user's of a name alike.
TEST(FileSalvatoRimasto, APassingFileAKilledSaveLeftGoesAtTheNextSaveThere)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString cartella = dir.path() + u'/';
    const QString lista = cartella + QStringLiteral("lista.mdb");
    Scrivi(lista, "old list");
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        AgganciSalvataggio agganci;
        agganci.passo = [](PassoSalvataggio p, const QString&) {
            if (p == PassoSalvataggio::Scritto)
                ::raise(SIGKILL);
        };
        const AgganciInUso inUso(agganci);
        QString errore;
        SalvaFileIntero(lista, "new list", errore);
        ::_exit(3);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL);
    EXPECT_EQ(ContenutoFile(lista), QByteArray("old list"));
    const QStringList rimasti = Voci(cartella).filter(QStringLiteral("lista.mdb."));
    ASSERT_EQ(rimasti.size(), 1);
    EXPECT_EQ(ContenutoFile(cartella + rimasti[0]), QByteArray("new list"));

    // What stays: a save at work, a file of the user's that only looks alike.
    FileSalvato inCorso(cartella + QStringLiteral("nota.txt"));
    ASSERT_TRUE(inCorso.open(QIODevice::WriteOnly));
    const QStringList aperti = Voci(cartella).filter(QStringLiteral("nota.txt."));
    ASSERT_EQ(aperti.size(), 1);
    QStringList restano = {QStringLiteral("lista.mdb.lunardestro"), QStringLiteral("lista.mdb.bak"), aperti[0]};
    for (const QString& nome : restano.mid(0, 2))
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
    EXPECT_FALSE(QFileInfo::exists(cartella + rimasti[0]));
    for (const QString& nome : restano)
        EXPECT_TRUE(QFileInfo::exists(cartella + nome)) << nome.toStdString();
    inCorso.write("note");
    EXPECT_TRUE(ConfermaFileSalvato(inCorso, errore)) << errore.toStdString();
    EXPECT_EQ(ContenutoFile(cartella + QStringLiteral("nota.txt")), QByteArray("note"));
    EXPECT_EQ(ContenutoFile(lista), QByteArray("old list"));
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

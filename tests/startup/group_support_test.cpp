// The support folder beside a catalogue its group shares, and the first copies a start
// makes (the address book there, the working list in the user's folder): whatever step
// a kill stops the first start at, nothing is under its name without the group's
// access and no file has two names, the next start leaves no passing entry and another
// member of the group uses the book without a word. A support folder an earlier run
// left narrower than the group's rule, or open to everyone, is made the group's at its
// owner's next start. What another start made meanwhile is used, never replaced.
#include "startup_fixture.h"

#include "common/other_user.h"

#include "foundation/database.h"

#include <QDirIterator>

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr gid_t Gruppo = 100;

QByteArray Nome(const QString& percorso)
{
    return QFile::encodeName(percorso);
}

// What keeps `percorso` from being whole as the group's (a folder or a file of mode
// `modo` in the group, a file with one name); "" when it is, and, with `assente`, when
// nothing has the name.
std::string NonIntera(const QString& percorso, mode_t modo, bool assente = false)
{
    struct stat info {};
    if (::lstat(Nome(percorso).constData(), &info) != 0)
        return assente ? std::string() : "missing";
    QStringList difetti;
    if ((info.st_mode & 07777) != modo)
        difetti << QStringLiteral("mode %1").arg(info.st_mode & 07777, 0, 8);
    if (info.st_gid != Gruppo)
        difetti << QStringLiteral("group %1").arg(info.st_gid);
    if (!S_ISDIR(info.st_mode) && info.st_nlink != 1)
        difetti << QStringLiteral("%1 names").arg(info.st_nlink);
    return difetti.join(QStringLiteral(", ")).toStdString();
}

// A list of texts, to compare and print.
std::string Testi(const QStringList& testi)
{
    return testi.join(QStringLiteral(" | ")).toStdString();
}

// Every entry under `radice` of a passing name of the program's.
QStringList Passaggi(const QString& radice)
{
    QStringList trovati;
    QDirIterator voci(radice, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot,
                      QDirIterator::Subdirectories);
    while (voci.hasNext())
        if (const QString voce = voci.next(); QFileInfo(voce).fileName().contains(QLatin1String(".lunardestro-")))
            trovati << voce;
    return trovati;
}

void Scrivi(const QString& file, const QByteArray& testo)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
}

// A start-up beside a catalogue its group shares: the catalogue's folder and the folder
// holding it are the group's to write (setgid), and a second member of the group has
// folders of the program of its own.
class AvvioDelGruppo : public AmbienteAvvio {
protected:
    void SetUp() override
    {
        AmbienteAvvio::SetUp();
        RICHIEDI_ALTRO_UTENTE();
        ASSERT_EQ(::chmod(Nome(dir.path()).constData(), 0755), 0);
        dati = CopiaCatalogo(QStringLiteral("condiviso/Cat"));
        const QString condiviso = dir.filePath(QStringLiteral("condiviso/"));
        for (const QString& file : QDir(dati).entryList(QDir::Files)) {
            ASSERT_TRUE(DaiA(dati + file, ::getuid(), Gruppo));
            ASSERT_EQ(::chmod(Nome(dati + file).constData(), 0640), 0);
        }
        for (const QString& cartella : {condiviso, dati}) {
            ASSERT_TRUE(DaiA(cartella, ::getuid(), Gruppo));
            ASSERT_EQ(::chmod(Nome(cartella).constData(), 02775), 0);
        }
        ASSERT_TRUE(ScriviImpostazione(ChiavePathData(), dati));
        supporto = condiviso + QStringLiteral("Talvex_support");
        rubrica = supporto + QStringLiteral("/DataClienti.mdb");
        lista = dir.filePath(QStringLiteral("xdg/Lunardestro/SaveSelezioni.mdb"));
        membro = UtenteSenzaNome();
        casaMembro = dir.filePath(QStringLiteral("membro/"));
        for (const char* cartella : {"", "xdg", "settings"}) {
            ASSERT_TRUE(QDir().mkpath(casaMembro + QLatin1String(cartella)));
            ASSERT_TRUE(DaiA(casaMembro + QLatin1String(cartella), membro, Gruppo));
        }
        ASSERT_EQ(::chmod(Nome(casaMembro).constData(), 0700), 0);
    }

    // An address the user stores in the book open at the moment.
    static void Aggiungi(const QString& nome)
    {
        ASSERT_EQ(DBClienti.TabellaASQL(QStringLiteral("INSERT INTO Informazioni (Identificativo, Nome) VALUES (%1, %1)")
                                            .arg(SqlTesto(nome))),
                  -1)
            << DBClienti.UltimoErrore().toStdString();
    }

    // A start of the second member, in the member's own folders: the book it opened,
    // "read" when it holds `nome`, then every message the member was shown.
    QStringList Membro(const QString& nome)
    {
        ChiudiDataBase();
        return ComeUtente(membro, Gruppo, [&] {
            qputenv("XDG_DATA_HOME", Nome(casaMembro + QStringLiteral("xdg")));
            qputenv("XDG_CONFIG_HOME", Nome(casaMembro + QStringLiteral("settings")));
            servizi.messaggi.clear();
            if (!ScriviImpostazione(ChiavePathData(), dati) || !Avvia())
                return QStringList{QStringLiteral("<not started>")} + servizi.messaggi;
            DBClienti.SetSQL(QStringLiteral("SELECT Nome FROM Informazioni WHERE Identificativo = ") + SqlTesto(nome));
            const short esito = DBClienti.SQLEsegui();
            const bool letto = esito == -1 && DBClienti.SQLRows() == 1;
            QStringList visto = {DBClienti.DataBaseName(), letto ? QStringLiteral("read") : DBClienti.UltimoErrore()};
            ChiudiDataBase();
            return visto + servizi.messaggi;
        });
    }

    QString dati;
    QString supporto;
    QString rubrica;
    QString lista;
    uid_t membro = 0;
    QString casaMembro;
};

// A start killed where the hooks say `voce` (the file or folder name) reached `passo`;
// false when it ended otherwise.
bool AvvioUcciso(AgganciAvvio& agganci, const std::function<bool()>& avvia, const QString& voce, PassoIntero passo)
{
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        agganci.intero = [&](PassoIntero p, const QString& percorso) {
            if (p == passo && QFileInfo(percorso).fileName() == voce)
                ::raise(SIGKILL);
        };
        avvia();
        ::_exit(3);
    }
    int stato = 0;
    return figlio > 0 && ::waitpid(figlio, &stato, 0) == figlio && WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL;
}

} // namespace

// A first start killed at each step of making the group's support folder, the book's
// first copy in it and the working list's in the user's folder. As the kill leaves
// them, the folder and the book are whole or absent: never closed to the group, never
// a book with two names (another member would be sent to a personal book, or refused
// it). The next start leaves no passing entry anywhere and says nothing; the book the
// user writes then is the one another member of the group reads, without a word.
TEST_F(AvvioDelGruppo, AFirstStartKilledAtAnyStepLeavesTheGroupItsWholeBook)
{
    using P = PassoIntero;
    const struct {
        const char* voce;
        PassoIntero passo;
    } punti[] = {
        {"SaveSelezioni.mdb", P::Creato},  {"SaveSelezioni.mdb", P::Accesso}, {"SaveSelezioni.mdb", P::Scritto},
        {"SaveSelezioni.mdb", P::Rinominato}, {"Talvex_support", P::Creato},  {"Talvex_support", P::Accesso},
        {"Talvex_support", P::Rinominato}, {"DataClienti.mdb", P::Creato},   {"DataClienti.mdb", P::Accesso},
        {"DataClienti.mdb", P::Scritto},   {"DataClienti.mdb", P::Rinominato},
    };
    int n = 0;
    for (const auto& punto : punti) {
        const QString voce = QString::fromLatin1(punto.voce);
        SCOPED_TRACE(voce.toStdString() + " at step " + std::to_string(static_cast<int>(punto.passo)));
        // Nothing of the program's yet beside the catalogue, nor the user's working list.
        ChiudiDataBase();
        ASSERT_TRUE(QDir(supporto).removeRecursively());
        QFile::remove(lista);
        if (!AvvioUcciso(agganci, [this] { return Avvia(); }, voce, punto.passo)) {
            ADD_FAILURE() << "the start did not reach the step";
            continue;
        }
        EXPECT_EQ(NonIntera(supporto, 02770, true), "");
        EXPECT_EQ(NonIntera(rubrica, 0660, true), "");

        servizi.messaggi.clear();
        ASSERT_TRUE(Avvia());
        EXPECT_EQ(Testi(servizi.messaggi), "");
        EXPECT_EQ(Testi(Passaggi(dir.path())), "");
        EXPECT_EQ(NonIntera(supporto, 02770), "");
        EXPECT_EQ(NonIntera(rubrica, 0660), "");
        EXPECT_TRUE(QFileInfo::exists(lista));
        EXPECT_EQ(DBClienti.DataBaseName(), rubrica);
        const QString nome = QStringLiteral("Ditta %1").arg(++n);
        Aggiungi(nome);
        EXPECT_EQ(Testi(Membro(nome)), Testi({rubrica, QStringLiteral("read")}));
    }
}

// A support folder of the user's own that an earlier run left beside the group's
// catalogue: closed to the group (a kill before older versions gave it its mode, or in
// the user's own group) or open to everyone as older versions made it, its files
// readable by all. The user's next start makes it the group's as a new one is, her
// files in it the group's to use and closed to others; only what was open to others is
// told, once. Another member then uses the book; a user outside the group reads
// nothing of it; another member's file there stays as it is.
TEST_F(AvvioDelGruppo, ASupportFolderAnEarlierRunLeftIsMadeTheGroupsAtItsOwnersNextStart)
{
    const struct {
        const char* nome;
        mode_t cartella;
        gid_t gruppo;
        mode_t file;
        bool detto;
    } casi[] = {
        {"closed to the group by a kill", 02700, Gruppo, 0600, false},
        {"made in the user's own group", 0700, ::getgid(), 0644, false},
        {"open to everyone, as older versions made it", 02775, Gruppo, 0664, true},
    };
    const QString nota = supporto + QStringLiteral("/Condizioni.txt");
    const QString altrui = supporto + QStringLiteral("/Consegna.txt");
    int n = 0;
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        ChiudiDataBase();
        ASSERT_TRUE(QDir(supporto).removeRecursively());
        ASSERT_TRUE(QDir().mkpath(supporto));
        ASSERT_TRUE(QFile::copy(dati + QStringLiteral("DataClienti.mdb"), rubrica));
        Scrivi(nota, "terms");
        Scrivi(altrui, "the member's");
        for (const QString& file : {rubrica, nota}) {
            ASSERT_TRUE(DaiA(file, ::getuid(), c.gruppo));
            ASSERT_EQ(::chmod(Nome(file).constData(), c.file), 0);
        }
        ASSERT_TRUE(DaiA(altrui, membro, Gruppo));
        ASSERT_EQ(::chmod(Nome(altrui).constData(), 0664), 0);
        ASSERT_TRUE(DaiA(supporto, ::getuid(), c.gruppo));
        ASSERT_EQ(::chmod(Nome(supporto).constData(), c.cartella), 0);

        servizi.messaggi.clear();
        ASSERT_TRUE(Avvia());
        EXPECT_EQ(NonIntera(supporto, 02770), "");
        EXPECT_EQ(NonIntera(rubrica, 0660), "");
        EXPECT_EQ(NonIntera(nota, 0660), "");
        struct stat info {};
        ASSERT_EQ(::stat(Nome(altrui).constData(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0664u);
        if (c.detto) {
            ASSERT_EQ(servizi.messaggi.size(), 1) << Testi(servizi.messaggi);
            EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("\"%1/\"").arg(supporto)))
                << servizi.messaggi[0].toStdString();
            EXPECT_TRUE(servizi.messaggi[0].contains(QStringLiteral("\"users\""))) << servizi.messaggi[0].toStdString();
        } else {
            EXPECT_EQ(Testi(servizi.messaggi), "");
        }
        ChiudiDataBase();
        servizi.messaggi.clear();
        ASSERT_TRUE(Avvia());
        EXPECT_EQ(Testi(servizi.messaggi), "");

        const QString nome = QStringLiteral("Ditta %1").arg(++n);
        Aggiungi(nome);
        EXPECT_EQ(Testi(Membro(nome)), Testi({rubrica, QStringLiteral("read")}));
        const QStringList fuori = ComeUtente(AltroUtente, AltroUtente, [&] {
            const int d = ::open(Nome(rubrica).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
            if (d >= 0)
                ::close(d);
            return QStringList{d >= 0 ? QStringLiteral("read") : QString::fromLocal8Bit(::strerror(errno))};
        });
        EXPECT_EQ(Testi(fuori), ::strerror(EACCES));
    }
}

// Another member's start makes the support folder, then the book, while the user's start
// is making its own (here: as hers reach their group's access and their contents): hers
// never replaces theirs, nothing of hers is left under a passing name, and she uses
// what the other start made.
TEST_F(AvvioDelGruppo, WhatAnotherStartMadeMeanwhileServesAndIsNeverReplaced)
{
    struct stat fatti[2] {};
    agganci.intero = [&](PassoIntero p, const QString& percorso) {
        const bool cartella = percorso == supporto && p == PassoIntero::Accesso;
        if (cartella) {
            ASSERT_EQ(::mkdir(Nome(supporto).constData(), 02770), 0);
            ASSERT_TRUE(DaiA(supporto, membro, Gruppo));
        } else if (percorso == rubrica && p == PassoIntero::Scritto) {
            ASSERT_TRUE(QFile::copy(dati + QStringLiteral("DataClienti.mdb"), rubrica));
            ASSERT_EQ(::chmod(Nome(rubrica).constData(), 0660), 0);
            ASSERT_TRUE(DaiA(rubrica, membro, Gruppo));
        } else {
            return;
        }
        ASSERT_EQ(::lstat(Nome(cartella ? supporto : rubrica).constData(), &fatti[cartella ? 0 : 1]), 0);
    };
    ASSERT_TRUE(Avvia());
    EXPECT_EQ(Testi(servizi.messaggi), "");
    EXPECT_EQ(Testi(Passaggi(dir.path())), "");
    EXPECT_EQ(DBClienti.DataBaseName(), rubrica);
    EXPECT_TRUE(DBClienti.Collegato());
    for (const auto& [percorso, fatto] : {std::pair{supporto, fatti[0]}, std::pair{rubrica, fatti[1]}}) {
        struct stat ora {};
        ASSERT_EQ(::lstat(Nome(percorso).constData(), &ora), 0) << percorso.toStdString();
        EXPECT_NE(fatto.st_ino, 0u) << percorso.toStdString() << " was not made by the other start";
        EXPECT_EQ(ora.st_ino, fatto.st_ino) << percorso.toStdString();
        EXPECT_EQ(ora.st_uid, membro) << percorso.toStdString();
    }
}

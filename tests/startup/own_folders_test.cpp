// The user's own folders of the program (its data, its settings) and the session
// folder, as a start finds them: taken only when no one else could have written into
// them, what another user could have put there set aside unopened or left alone, told;
// and a setting is stored whole or refused.
#include "startup_fixture.h"

#include "common/full_disk.h"
#include "common/other_user.h"

#include "foundation/connections.h"
#include "foundation/saved_file.h"
#include "startup/session_folder.h"
#include "startup/settings_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>
#include <csignal>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <utility>

namespace {

QByteArray Nome(const QString& percorso)
{
    return QFile::encodeName(percorso);
}

mode_t Modo(const QString& percorso)
{
    struct stat info {};
    return ::lstat(Nome(percorso).constData(), &info) == 0 ? info.st_mode : 0;
}

uid_t Proprietario(const QString& percorso)
{
    struct stat info {};
    return ::lstat(Nome(percorso).constData(), &info) == 0 ? info.st_uid : static_cast<uid_t>(-1);
}

void Scrivi(const QString& file, const QByteArray& testo)
{
    QDir().mkpath(QFileInfo(file).path());
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(testo);
}

} // namespace

// The user's data folder: another user's folder (in a folder its group may write, or
// not), or another user's link, is never the folder of the user's working files: the
// session works in the temporary folder and says why. The user's own folder holding
// another user's file is set aside unopened; the user's own folder that the user's mask
// left open to the group, holding only the user's files, is closed and kept.
TEST_F(AmbienteAvvio, TheUsersDataFolderIsTakenOnlyWhenNoOneElseCouldHaveWrittenIt)
{
    RICHIEDI_ALTRO_UTENTE();
    enum class Posto { AltruiInCartellaDelGruppo, Altrui, CollegamentoAltrui, VoceAltrui, DelGruppo, GruppoPrivato };
    enum class Esito { Sessione, MessaDaParte, Presa };
    const char* const presoDaAltri = "il nome è preso da un altro utente";
    const struct {
        const char* nome;
        Posto posto;
        Esito esito;
        const char* perche; // the cause told, or the word of the set-aside name
    } casi[] = {
        {"another user's folder open to all, in a folder its group may write", Posto::AltruiInCartellaDelGruppo,
         Esito::Sessione, "altri utenti possono rinominare o sostituire ciò che sta nella cartella \"%1\""},
        {"another user's folder open to all", Posto::Altrui, Esito::Sessione, presoDaAltri},
        {"another user's link to a folder of the user's", Posto::CollegamentoAltrui, Esito::Sessione,
         "al suo posto c'è un collegamento, che il programma non segue"},
        {"the user's folder holding another user's file", Posto::VoceAltrui, Esito::MessaDaParte, "diversa"},
        {"the user's folder open to the group, holding the user's files", Posto::DelGruppo, Esito::Presa, ""},
        // Debian's usual mask leaves the user's folders open to the user's own group.
        {"a path the user's private group may write", Posto::GruppoPrivato, Esito::Presa, ""},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        QTemporaryDir caso(dir.filePath(QStringLiteral("caso-XXXXXX")));
        ASSERT_TRUE(caso.isValid());
        const QString xdg = caso.filePath(QStringLiteral("xdg"));
        const QString propria = xdg + QStringLiteral("/Lunardestro");
        const QString tmp = caso.filePath(QStringLiteral("tmp"));
        ASSERT_TRUE(QDir().mkpath(xdg) && QDir().mkpath(tmp));
        qputenv("XDG_DATA_HOME", Nome(xdg));
        const TemporaneaProvvisoria temporanea(tmp);
        agganci.riserva = tmp;
        // What another user left, which must stay as it is.
        QString altrui;
        switch (c.posto) {
        case Posto::AltruiInCartellaDelGruppo:
            // A group of several users.
            ASSERT_TRUE(DaiA(xdg, ::getuid(), 100));
            ASSERT_EQ(::chmod(Nome(xdg).constData(), 0775), 0);
            [[fallthrough]];
        case Posto::Altrui:
            altrui = propria + QStringLiteral("/SaveSelezioni.mdb");
            Scrivi(altrui, "the other user's");
            ASSERT_EQ(::chmod(Nome(propria).constData(), 0777), 0);
            ASSERT_TRUE(DaiA(propria, AltroUtente, AltroUtente) && DaiA(altrui, AltroUtente, AltroUtente));
            break;
        case Posto::CollegamentoAltrui:
            altrui = caso.filePath(QStringLiteral("mia/SaveSelezioni.mdb"));
            Scrivi(altrui, "the user's own");
            ASSERT_TRUE(CollegamentoAltrui(QFileInfo(altrui).path(), propria));
            break;
        case Posto::VoceAltrui:
            Scrivi(propria + QStringLiteral("/SaveSelezioni/offerta.mdb"), "the user's list");
            altrui = propria + QStringLiteral("/SaveSelezioni/lista.mdb");
            Scrivi(altrui, "the other user's");
            ASSERT_TRUE(DaiA(altrui, AltroUtente, AltroUtente));
            ASSERT_EQ(::chmod(Nome(propria).constData(), 0700), 0);
            break;
        case Posto::GruppoPrivato:
            ASSERT_EQ(::chmod(Nome(xdg).constData(), 0775), 0);
            [[fallthrough]];
        case Posto::DelGruppo:
            Scrivi(propria + QStringLiteral("/SaveSelezioni/offerta.mdb"), "the user's list");
            for (const QString& cartella : {propria, propria + QStringLiteral("/SaveSelezioni")})
                ASSERT_EQ(::chmod(Nome(cartella).constData(), 0775), 0);
            break;
        }
        const QByteArray primaAltrui = altrui.isEmpty() ? QByteArray() : ContenutoFile(altrui);
        servizi.messaggi.clear();
        ASSERT_TRUE(Main());
        ChiudiDataBase();

        // Wherever the working files went, no one else can write there.
        EXPECT_EQ(Proprietario(PathProgramma), ::getuid()) << PathProgramma.toStdString();
        EXPECT_EQ(Modo(PathProgramma) & 022, 0u);
        switch (c.esito) {
        case Esito::Sessione: {
            EXPECT_EQ(PathProgramma, tmp + QStringLiteral("/Lunardestro-%1/").arg(::getuid()));
            EXPECT_EQ(ContenutoFile(altrui), primaAltrui);
            const QString causa = c.posto == Posto::AltruiInCartellaDelGruppo ? QString::fromUtf8(c.perche).arg(xdg)
                                                                               : QString::fromUtf8(c.perche);
            ASSERT_EQ(servizi.messaggi.size(), 1) << servizi.messaggi.join(u'|').toStdString();
            EXPECT_EQ(servizi.messaggi[0],
                      QStringLiteral("La cartella dei dati dell'utente \"%1\" non si può usare: %2. Questa sessione "
                                     "tiene i suoi file di lavoro (lista di lavoro, disegni temporanei) in \"%3\".")
                          .arg(propria + u'/', c.posto == Posto::AltruiInCartellaDelGruppo
                                                   ? causa + QStringLiteral(" (aperta senza il bit sticky, o non "
                                                                            "di root né dell'utente)")
                                                   : causa,
                               PathProgramma));
            break;
        }
        case Esito::MessaDaParte: {
            EXPECT_EQ(PathProgramma, propria + u'/');
            const QStringList messe =
                QDir(xdg).entryList({QStringLiteral("Lunardestro-%1-2*").arg(QLatin1String(c.perche))}, QDir::Dirs);
            ASSERT_EQ(messe.size(), 1);
            // Set aside whole and unopened, with the user's own lists.
            EXPECT_TRUE(QFileInfo::exists(xdg + u'/' + messe[0] + QStringLiteral("/SaveSelezioni/offerta.mdb")));
            EXPECT_EQ(ContenutoFile(xdg + u'/' + messe[0] + QStringLiteral("/SaveSelezioni/lista.mdb")), primaAltrui);
            EXPECT_EQ(servizi.messaggi,
                      QStringList{QStringLiteral("La cartella \"%1\" poteva essere scritta da altri utenti o conteneva "
                                                 "file di altri utenti: è stata messa da parte come \"%2\", senza "
                                                 "aprirne il contenuto, e il programma ne usa una nuova.")
                                      .arg(propria + u'/', xdg + u'/' + messe[0])});
            break;
        }
        case Esito::Presa:
            EXPECT_EQ(PathProgramma, propria + u'/');
            EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
            EXPECT_TRUE(QFileInfo::exists(propria + QStringLiteral("/SaveSelezioni/offerta.mdb")));
            EXPECT_EQ(Modo(propria + QStringLiteral("/SaveSelezioni")) & 022, 0u);
            break;
        }
    }
    qputenv("XDG_DATA_HOME", Nome(dir.filePath(QStringLiteral("xdg"))));
}

// The settings are read only from an ordinary file of the user's, in a folder of the
// user's: a named pipe in the file's place is set aside, not waited on; another user's
// link there never leads a setting into a file of the user's; another user's folder in
// the settings' place leaves this run with the initial settings. Each is told.
TEST_F(AmbienteAvvio, TheSettingsAreReadOnlyFromAnOrdinaryFileOfTheUsersOwn)
{
    RICHIEDI_ALTRO_UTENTE();
    const QString cartella = QFileInfo(FileImpostazioni()).path();
    const QString privato = dir.filePath(QStringLiteral("casa/privato.conf"));
    const QByteArray testoPrivato("[Settings]\nPathData=/the/user/s/own/\n");
    enum class Posto { Tubo, CollegamentoAltrui, CartellaAltrui };
    const struct {
        const char* nome;
        Posto posto;
        const char* detto;
    } casi[] = {
        {"a pipe as the settings file", Posto::Tubo,
         "Le impostazioni in \"%1\" potevano essere scritte da altri utenti o non erano un file normale: sono state "
         "messe da parte come \"%2\", senza aprirle, e il programma parte con le impostazioni iniziali."},
        {"another user's link to a file of the user's, in the user's folder open to the group",
         Posto::CollegamentoAltrui,
         "Le impostazioni in \"%1\" potevano essere scritte da altri utenti o non erano un file normale: sono state "
         "messe da parte come \"%2\", senza aprirle, e il programma parte con le impostazioni iniziali."},
        {"another user's folder", Posto::CartellaAltrui,
         "Le impostazioni in \"%1\" non si usano: il nome è preso da un altro utente. Il programma parte con le "
         "impostazioni iniziali e non potrà ricordare la cartella dati né la lingua scelte."},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        QDir(cartella).removeRecursively();
        for (const QString& messa : QDir(QFileInfo(cartella).path()).entryList({QStringLiteral("Lunardestro-*")}))
            QDir(QFileInfo(cartella).path() + u'/' + messa).removeRecursively();
        Scrivi(privato, testoPrivato);
        ASSERT_TRUE(QDir().mkpath(cartella));
        switch (c.posto) {
        case Posto::Tubo:
            ASSERT_TRUE(TuboAltrui(FileImpostazioni(), ::getuid()));
            break;
        case Posto::CollegamentoAltrui:
            ASSERT_EQ(::chmod(Nome(cartella).constData(), 0775), 0);
            ASSERT_TRUE(CollegamentoAltrui(privato, FileImpostazioni()));
            break;
        case Posto::CartellaAltrui:
            Scrivi(FileImpostazioni(), "[Settings]\nLingua=40\n");
            ASSERT_EQ(::chmod(Nome(cartella).constData(), 0777), 0);
            ASSERT_TRUE(DaiA(cartella, AltroUtente, AltroUtente));
            break;
        }
        const SbloccoTubo sblocco(c.posto == Posto::Tubo ? FileImpostazioni() : QString());
        servizi.messaggi.clear();
        ASSERT_TRUE(Main());
        ChiudiDataBase();
        EXPECT_FALSE(sblocco.Sbloccato()) << "the start waited on the pipe";
        EXPECT_EQ(LinguaCorrente, LinguaItaliano);
        // A setting chosen now never reaches the other user's file, nor through it one of the user's.
        const bool usate = c.posto != Posto::CartellaAltrui;
        EXPECT_EQ(ScriviImpostazione(ChiavePathData(), QStringLiteral("/nuovi/dati/")), usate);
        EXPECT_EQ(ContenutoFile(privato), testoPrivato);
        if (!usate) {
            EXPECT_EQ(ContenutoFile(FileImpostazioni()), QByteArray("[Settings]\nLingua=40\n"));
        }
        // Told, with where what was in the way went.
        const QString detto = servizi.messaggi.value(0);
        const QString impostazioni = QFileInfo(cartella).path();
        const QStringList messe = QDir(impostazioni).entryList({QStringLiteral("Lunardestro*-2*")},
                                                               QDir::AllEntries | QDir::System);
        const QStringList tubi = QDir(cartella).entryList({QStringLiteral("Lunardestro-non-file-*")}, QDir::System);
        if (c.posto == Posto::Tubo) {
            EXPECT_TRUE(messe.isEmpty());
            EXPECT_EQ(tubi.size(), 1);
            EXPECT_EQ(detto, QString::fromUtf8(c.detto).arg(cartella, cartella + u'/' + tubi.value(0)));
        } else if (c.posto == Posto::CollegamentoAltrui) {
            EXPECT_EQ(messe.size(), 1);
            EXPECT_TRUE(messe.value(0).startsWith(QStringLiteral("Lunardestro-aperta-")));
            EXPECT_EQ(detto, QString::fromUtf8(c.detto).arg(cartella, impostazioni + u'/' + messe.value(0)));
        } else {
            EXPECT_EQ(detto, QString::fromUtf8(c.detto).arg(cartella));
        }
        DaiA(cartella, ::getuid(), ::getgid());
    }
    // The next test finds the settings usable, as a start would.
    QDir(cartella).removeRecursively();
    ControllaCartellaImpostazioni();
}

// A setting longer than the room the disk has left: refused and told, the settings
// file whole as it was (Qt's own writing reported it stored and cut the file). The
// language, stored at every exit, is written only when it changed, and a language
// that cannot be stored is told.
TEST_F(AmbienteAvvio, ASettingLongerThanTheRoomLeftIsRefusedAndTheStoredOnesStay)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    qputenv("XDG_CONFIG_HOME", Nome(disco.File(QStringLiteral("settings"))));
    const QString dati = QStringLiteral("/dati/") + QString(3000, u'a') + u'/';
    ASSERT_TRUE(ScriviImpostazione(ChiavePathData(), dati));
    ASSERT_TRUE(ScriviImpostazione(ChiaveLingua(), QStringLiteral("20")));
    const QString file = FileImpostazioni();
    const QByteArray prima = ContenutoFile(file);
    ASSERT_GT(prima.size(), 3000);
    // One free page: room for a small file, not for the longer settings.
    const QString pagina = disco.File(QStringLiteral("pagina"));
    Scrivi(pagina, QByteArray(4096, 'x'));
    disco.Riempi();
    ASSERT_TRUE(QFile::remove(pagina));
    const QString nonSalvate = QStringLiteral("Impossibile salvare le impostazioni in \"%1\": il file non si può "
                                              "scrivere o il disco è pieno.")
                                   .arg(file);
    QString errore;
    EXPECT_FALSE(ScriviImpostazione(ChiavePathData(), QStringLiteral("/dati/") + QString(6000, u'b') + u'/', &errore));
    EXPECT_EQ(errore, nonSalvate);
    EXPECT_EQ(ContenutoFile(file), prima);
    EXPECT_EQ(LeggiImpostazione(ChiavePathData()), dati);

    disco.Riempi();
    servizi.messaggi.clear();
    LinguaCorrente = LinguaInglese;
    ScaricaFramePrincipale();
    EXPECT_TRUE(servizi.messaggi.isEmpty()) << servizi.messaggi.join(u'|').toStdString();
    LinguaCorrente = LinguaTedesco;
    ScaricaFramePrincipale();
    // In German: the program's built-in text (the language database is not open here).
    EXPECT_EQ(servizi.messaggi,
              QStringList{QStringLiteral("Die Einstellungen können nicht in „%1“ gespeichert werden: die Datei kann "
                                         "nicht geschrieben werden oder der Datenträger ist voll.")
                              .arg(file)});
    EXPECT_EQ(ContenutoFile(file), prima);
    LinguaCorrente = LinguaItaliano;
    qputenv("XDG_CONFIG_HOME", Nome(dir.filePath(QStringLiteral("settings"))));
}

// The session folder is closed to others before anything in it is looked at: what
// another user could still write there while it is walked would not be seen. The
// system's own record of the folder shows the closing before the first look inside.
TEST_F(AmbienteAvvio, TheSessionFolderIsClosedBeforeItIsWalked)
{
    const QString tmp = dir.filePath(QStringLiteral("tmp"));
    const QString sessione = tmp + QStringLiteral("/Lunardestro-%1").arg(::getuid());
    ASSERT_TRUE(QDir().mkpath(sessione + QStringLiteral("/Disegni/TMP")));
    ASSERT_EQ(::chmod(Nome(sessione).constData(), 0755), 0);
    const TemporaneaProvvisoria temporanea(tmp);
    const int avvisi = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(avvisi, 0);
    ASSERT_GE(::inotify_add_watch(avvisi, Nome(sessione).constData(), IN_ATTRIB | IN_OPEN), 0);
    const CartellaSessione presa = PreparaCartellaSessione();
    EXPECT_EQ(presa.cartella, sessione + u'/');
    EXPECT_EQ(Modo(sessione) & 0777, 0700u);
    // The events in their order: the folder's own change of mode, the opening of what is in it.
    QStringList ordine;
    alignas(struct inotify_event) char buffer[16384];
    for (ssize_t n; (n = ::read(avvisi, buffer, sizeof buffer)) > 0;)
        for (char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const struct inotify_event*>(p);
            if (e->mask & IN_ATTRIB && e->len == 0)
                ordine << QStringLiteral("closed");
            if (e->mask & IN_OPEN && e->len > 0)
                ordine << QString::fromUtf8(e->name);
            p += sizeof(struct inotify_event) + e->len;
        }
    ::close(avvisi);
    ASSERT_TRUE(ordine.contains(QStringLiteral("Disegni"))) << ordine.join(u' ').toStdString();
    EXPECT_EQ(ordine.value(0), QStringLiteral("closed")) << ordine.join(u' ').toStdString();
}

// A setting is drafted beside the settings file, on its disk: a full temporary folder
// does not stop it. What a kill while it is saved leaves there (its draft folder, its
// passing file, as the run recorded them) is removed by the next setting stored.
TEST_F(AmbienteAvvio, ASettingIsDraftedBesideItsFileAndWhatAKillLeftThereGoesAtTheNext)
{
    DiscoPieno disco;
    RICHIEDI_DISCO_PIENO(disco);
    const QString tmp = disco.File(QStringLiteral("tmp"));
    ASSERT_TRUE(QDir().mkpath(tmp));
    disco.Riempi();
    const TemporaneaProvvisoria temporanea(tmp);
    QString errore;
    ASSERT_TRUE(ScriviImpostazione(ChiavePathData(), QStringLiteral("/dati/catalogo/"), &errore))
        << errore.toStdString();
    const QString cartella = QFileInfo(FileImpostazioni()).path();
    const QStringList soloFile = {QStringLiteral("Lunardestro.conf")};
    EXPECT_EQ(QDir(cartella).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), soloFile);

    // Where the runs keep the records of their passing files.
    PathProgramma = dir.filePath(QStringLiteral("xdg/Lunardestro/"));
    ASSERT_TRUE(QDir().mkpath(PathProgramma));
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        // A draft folder, as a kill while the draft is written leaves it.
        const CartellaDiPassaggio bozze(FileImpostazioni());
        QFile bozza(bozze.Percorso(QStringLiteral("Lunardestro.conf")));
        if (!bozza.open(QIODevice::WriteOnly) || bozza.write("[Settings]\n") <= 0)
            ::_exit(2);
        bozza.close();
        agganci.salvataggio = [](PassoSalvataggio p, const QString&) {
            if (p == PassoSalvataggio::Scritto)
                ::raise(SIGKILL);
        };
        ScriviImpostazione(ChiaveLingua(), QStringLiteral("1"));
        ::_exit(3);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL);
    // The settings' passing file and the draft folder.
    EXPECT_EQ(QDir(cartella).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 3);
    ASSERT_TRUE(ScriviImpostazione(ChiaveLingua(), QStringLiteral("2"), &errore)) << errore.toStdString();
    EXPECT_EQ(QDir(cartella).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), soloFile);
    EXPECT_EQ(LeggiImpostazione(ChiaveLingua()), QStringLiteral("2"));
    EXPECT_EQ(LeggiImpostazione(ChiavePathData()), QStringLiteral("/dati/catalogo/"));
    EXPECT_TRUE(QDir(tmp).isEmpty());
}

// The support folder made beside a catalogue whose folder is its group's is the group's
// alone (setgid, the group writing, closed to others) and so is the address book copied
// into it, whatever the mask of the user who starts first and whatever the catalogue
// folder lets others do; beside a catalogue of the user's own both are as the mask makes
// them.
TEST_F(AmbienteAvvio, TheSupportFolderBesideAGroupsCatalogueIsTheGroupsWhateverTheMask)
{
    RICHIEDI_ALTRO_UTENTE();
    const gid_t gruppo = 100;
    const struct {
        const char* cartella;
        mode_t catalogo;
        gid_t gruppo;
        mode_t maschera;
        mode_t supporto;
        mode_t rubrica;
    } casi[] = {
        {"gruppo", 02775, gruppo, 022, 02770, 0660},
        {"aperto", 02777, gruppo, 0, 02770, 0660},
        {"chiuso", 02770, gruppo, 077, 02770, 0660},
        {"proprio", 0755, ::getgid(), 022, 0755, 0644},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.cartella);
        const mode_t maschera = ::umask(c.maschera);
        const QString dati = CopiaCatalogo(QString::fromLatin1(c.cartella) + QStringLiteral("/Cat"));
        ASSERT_TRUE(DaiA(dati, ::getuid(), c.gruppo));
        ASSERT_EQ(::chmod(Nome(dati).constData(), c.catalogo), 0);
        ASSERT_TRUE(ScriviImpostazione(ChiavePathData(), dati));
        ASSERT_TRUE(Avvia());
        ChiudiDataBase();
        ::umask(maschera);
        const QString supporto = dir.filePath(QString::fromLatin1(c.cartella) + QStringLiteral("/Talvex_support"));
        const QString rubrica = supporto + QStringLiteral("/DataClienti.mdb");
        EXPECT_EQ(Modo(supporto) & 07777, c.supporto);
        EXPECT_EQ(Modo(rubrica) & 07777, c.rubrica);
        struct stat info {};
        ASSERT_EQ(::stat(Nome(supporto).constData(), &info), 0);
        EXPECT_EQ(info.st_gid, c.gruppo);
        ASSERT_EQ(::stat(Nome(rubrica).constData(), &info), 0);
        EXPECT_EQ(info.st_gid, c.gruppo);
        // The first-use copy went through a passing name, and nothing of it is left.
        EXPECT_EQ(QDir(supporto).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                      .filter(QStringLiteral("DataClienti.mdb.")),
                  QStringList());
    }
}

// A user who is not of the catalogue folder's group cannot give it the support folder:
// the folder is made the user's own, closed to everyone else, never left open in the
// user's own group, and the user is told.
TEST_F(AmbienteAvvio, ASupportFolderThatCannotBeTheGroupsIsMadeTheUsersOwnAndTold)
{
    RICHIEDI_ALTRO_UTENTE();
    const gid_t gruppo = 100;
    ASSERT_EQ(::chmod(Nome(dir.path()).constData(), 0755), 0);
    const QString dati = CopiaCatalogo(QStringLiteral("estraneo/Cat"));
    // The user's own catalogue folder, given to a group she is not of.
    ASSERT_TRUE(DaiA(dir.filePath(QStringLiteral("estraneo")), AltroUtente, AltroUtente));
    ASSERT_TRUE(DaiA(dati, AltroUtente, gruppo));
    ASSERT_EQ(::chmod(Nome(dati).constData(), 02775), 0);
    PathDataBase = dati;
    const QString supporto = dir.filePath(QStringLiteral("estraneo/Talvex_support/"));
    const QStringList visto = ComeUtente(AltroUtente, AltroUtente, [&] {
        const QString usata = CartellaSupporto();
        return QStringList{usata, QString::number(Modo(supporto) & 07777, 8)} + servizi.messaggi;
    });
    ASSERT_GE(visto.size(), 2) << visto.join(u'\n').toStdString();
    EXPECT_EQ(visto[0], supporto);
    EXPECT_EQ(visto[1], QStringLiteral("700"));
    ASSERT_EQ(visto.size(), 3) << visto.join(u'\n').toStdString();
    EXPECT_TRUE(visto[2].contains(QStringLiteral("\"%1\"").arg(supporto))) << visto[2].toStdString();
    EXPECT_TRUE(visto[2].contains(QStringLiteral("\"users\""))) << visto[2].toStdString();
}

namespace {

// A run killed while it saved `file` (once written) with a draft folder beside `bozza`
// open: both left as that run recorded them.
void RunUccisa(AgganciAvvio& agganci, const QString& file, const QString& bozza)
{
    const pid_t figlio = ::fork();
    ASSERT_GE(figlio, 0);
    if (figlio == 0) {
        const CartellaDiPassaggio bozze(bozza);
        QFile f(bozze.Percorso(QStringLiteral("Lunardestro.conf")));
        if (!bozze.Valida() || !f.open(QIODevice::WriteOnly) || f.write("[Settings]\n") <= 0)
            ::_exit(2);
        f.close();
        agganci.salvataggio = [](PassoSalvataggio p, const QString&) {
            if (p == PassoSalvataggio::Scritto)
                ::raise(SIGKILL);
        };
        QString errore;
        SalvaFileIntero(file, "new", errore);
        ::_exit(3);
    }
    int stato = 0;
    ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
    ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL);
}

// The entries of `cartella` of a passing name for `nome`.
QStringList Passaggi(const QString& cartella, const QString& nome)
{
    const QRegularExpression passaggio(QRegularExpression::escape(nome) + QStringLiteral("\\.lunardestro-[a-z0-9]{6}$"));
    return QDir(cartella).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
        .filter(passaggio);
}

} // namespace

// What a killed run left under the program's passing names, where its record says it
// made it (the user's folder, its folders, the temporary folder), goes at the next
// start; what only looks alike stays, whoever made it: the user's own files and
// folders, the settings' drafts earlier versions left in the temporary folder, and an
// entry another user now owns where the record names it (an inode used again).
TEST_F(AmbienteAvvio, WhatAKilledRunLeftGoesAtTheNextStart)
{
    const QString tmp = dir.filePath(QStringLiteral("tmp/"));
    const QString propria = dir.filePath(QStringLiteral("xdg/Lunardestro/"));
    ASSERT_TRUE(QDir().mkpath(tmp));
    ASSERT_EQ(::chmod(Nome(tmp).constData(), 01777), 0);
    const TemporaneaProvvisoria temporanea(tmp);
    ASSERT_TRUE(Avvia());
    ChiudiDataBase();
    const QString liste = propria + QStringLiteral("Liste/");
    const QString disegni = propria + QStringLiteral("Disegni/TMP/");
    Scrivi(liste + QStringLiteral("lista.mdb"), "old");
    RunUccisa(agganci, liste + QStringLiteral("lista.mdb"), disegni + QStringLiteral("A.wmf"));
    RunUccisa(agganci, tmp + QStringLiteral("lista.mdb"), tmp + QStringLiteral("Lunardestro.conf"));
    QStringList vanno;
    for (const auto& [cartella, nome] : {std::pair{liste, QStringLiteral("lista.mdb")},
                                         std::pair{disegni, QStringLiteral("A.wmf")},
                                         std::pair{tmp, QStringLiteral("lista.mdb")}}) {
        const QStringList rimasti = Passaggi(cartella, nome);
        ASSERT_EQ(rimasti.size(), 1) << nome.toStdString();
        vanno << cartella + rimasti[0];
    }
    const QStringList bozzaAltrui = Passaggi(tmp, QStringLiteral("Lunardestro.conf"));
    ASSERT_EQ(bozzaAltrui.size(), 1);
    QStringList restano = {
        liste + QStringLiteral("lista.mdb.bak"),
        liste + QStringLiteral("lista.mdb.lunardestro-abc"),
        liste + QStringLiteral("lista.mdb.lunardestro-backup"),
        propria + QStringLiteral("Progetto.lunardestro-backup/disegno.dxf"),
        tmp + QStringLiteral("Lunardestro-Ab12Cd/Lunardestro.conf"),
        tmp + QStringLiteral("Lunardestro-Ab12Cd/Lunardestro-letta.conf"),
    };
    for (const QString& file : restano)
        Scrivi(file, "left");
    if (PuoAgireDaAltroUtente()) {
        const QString altrui = tmp + bozzaAltrui[0];
        ASSERT_TRUE(DaiA(altrui, AltroUtente, AltroUtente));
        restano << altrui + QStringLiteral("/Lunardestro.conf");
    } else {
        vanno << tmp + bozzaAltrui[0];
    }
    ASSERT_TRUE(Avvia());
    for (const QString& file : vanno)
        EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
    for (const QString& file : restano)
        EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();
    EXPECT_EQ(ContenutoFile(liste + QStringLiteral("lista.mdb")), QByteArray("old"));
}

// A start killed while it copies the catalogue's working list or address book at first
// use leaves the copy under a passing name its record names: the next start removes it
// and makes the copy whole.
TEST_F(AmbienteAvvio, AFirstUseCopyAKilledStartLeftGoesAtTheNextStart)
{
    const QString dati = CopiaCatalogo(QStringLiteral("condiviso/Cat"));
    ASSERT_TRUE(ScriviImpostazione(ChiavePathData(), dati));
    const QString propria = dir.filePath(QStringLiteral("xdg/Lunardestro/"));
    const QString supporto = dir.filePath(QStringLiteral("condiviso/Talvex_support/"));
    for (const auto& [cartella, nome] : {std::pair{propria, QStringLiteral("SaveSelezioni.mdb")},
                                         std::pair{supporto, QStringLiteral("DataClienti.mdb")}}) {
        SCOPED_TRACE(nome.toStdString());
        QFile::remove(cartella + nome);
        const pid_t figlio = ::fork();
        ASSERT_GE(figlio, 0);
        if (figlio == 0) {
            agganci.salvataggio = [nome = nome](PassoSalvataggio p, const QString& file) {
                if (p == PassoSalvataggio::Scritto && file.endsWith(nome))
                    ::raise(SIGKILL);
            };
            Avvia();
            ::_exit(3);
        }
        int stato = 0;
        ASSERT_EQ(::waitpid(figlio, &stato, 0), figlio);
        ASSERT_TRUE(WIFSIGNALED(stato) && WTERMSIG(stato) == SIGKILL);
        EXPECT_FALSE(QFileInfo::exists(cartella + nome));
        EXPECT_EQ(Passaggi(cartella, nome).size(), 1);
        ChiudiDataBase();
        ASSERT_TRUE(Avvia());
        ChiudiDataBase();
        EXPECT_TRUE(QFileInfo::exists(cartella + nome));
        EXPECT_EQ(QDir(cartella).entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot)
                      .filter(nome + u'.'),
                  QStringList());
    }
}

#include "startup/startup.h"
#include "foundation/system_error.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/failure_report.h"
#include "foundation/file_store.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/passing_record.h"
#include "foundation/saved_file.h"
#include "foundation/set_aside.h"
#include "foundation/shared_entries.h"
#include "foundation/test_hooks.h"
#include "foundation/tolerances.h"
#include "foundation/ui_services.h"
#include "startup/customer_book.h"
#include "startup/kept_catalogues.h"
#include "startup/personal_adds.h"
#include "startup/session_folder.h"
#include "startup/settings_store.h"
#include "startup/working_list.h"
#include "foundation/navigation.h"
#include "selection_state/records.h"
#include "selection_state/saved_list.h"
#include "selection_state/series_availability.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QSettings>
#include <QStandardPaths>

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <grp.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

const QString ConnessioneConPassword = QStringLiteral("; pwd=Tulp27_mb;");

// The data folder chosen by Main for this run (the stored one, or the installed
// catalogue when the stored one holds none).
QString cartellaDatiAvvio;
// The folder of the user's working files chosen by Main for this run.
QString cartellaProgrammaAvvio;
// Start-up databases found missing and already reported once: their openers skip them.
QSet<QString> mancantiSegnalati;

const QStringList& DatabaseAvvio()
{
    static const QStringList nomi = {QStringLiteral("RelazioniForme.mdb"), QStringLiteral("Applicazioni.mdb"),
                                     QStringLiteral("Motori.mdb"),         QStringLiteral("Generale.mdb"),
                                     QStringLiteral("Lingue.mdb"),         QStringLiteral("Upgrade.mdb")};
    return nomi;
}

QString FileSerie(const QString& serie)
{
    if (serie == QLatin1String("A"))
        return QStringLiteral("LunardestroA.mdb");
    if (serie == QLatin1String("F"))
        return QStringLiteral("LunardestroF.mdb");
    if (serie == QLatin1String("C"))
        return QStringLiteral("LunardestroC.mdb");
    if (serie == QLatin1String("KZ"))
        return QStringLiteral("Lunardestrokz.mdb");
    if (serie == QLatin1String("S"))
        return QStringLiteral("LunardestroS.mdb");
    return {};
}

// A database file in a folder, its name matched case-insensitively (the catalogue
// spells "Lunardestrokz.mdb" and "LunardestroKZ.mdb" alike); the plain join when
// no such file is there, so the open reports it.
QString PercorsoDatabase(const QString& cartella, const QString& file)
{
    const QString trovato = CercaFileInCartella(cartella, file);
    return trovato.isEmpty() ? cartella + file : trovato;
}

// A notice of the start-up, shown once the language database is open: a message of
// the language tables (the catalogue's, else the program's built-in texts) with its
// %1, %2 filled in; a cause the system already put in words (`testo`) has no key.
struct AvvisoAvvio {
    QString chiave;
    QStringList argomenti;
    QString testo;
    // Texts of the same kind filling in the arguments after `argomenti` (a cause).
    std::vector<AvvisoAvvio> cause = {};
};
std::vector<AvvisoAvvio> avvisiAvvio;
QStringList pacchettiCaratteriMancanti;

// A notice whose texts are all in the language tables (the program's built-in ones
// where the catalogue's language database lacks the key).
AvvisoAvvio Avviso(const char* chiave, QStringList argomenti = {})
{
    return {QString::fromLatin1(chiave), std::move(argomenti), {}, {}};
}

QString TestoAvviso(const AvvisoAvvio& avviso)
{
    QString testo = avviso.chiave.isEmpty() ? avviso.testo : LeggiMessaggio(avviso.chiave, false);
    for (const QString& argomento : avviso.argomenti)
        testo = testo.arg(argomento);
    for (const AvvisoAvvio& causa : avviso.cause)
        testo = testo.arg(TestoAvviso(causa));
    return testo;
}

void Apri(CLasseDataBase& db, const QString& cartella, const QString& file, bool password, bool soloLettura = true)
{
    if (db.Collegato())
        db.Scollega();
    db.SetSoloLettura(soloLettura);
    db.SetDataBaseName(PercorsoDatabase(cartella, file));
    if (mancantiSegnalati.contains(file))
        return;
    ControllaEsitoDB(db.Collega(password ? ConnessioneConPassword : QString()));
}

qint32 LinguaImpostata()
{
    bool ok = false;
    const int lingua = LeggiImpostazione(ChiaveLingua(), QStringLiteral("10")).trimmed().toInt(&ok);
    return LinguaEffettiva(ok ? lingua : LinguaItaliano);
}

// The data folder for this run, without a word: the stored one when it holds a
// catalogue, otherwise the installed catalogue ("" when there is none).
QString CartellaDatiScelta()
{
    if (ImpostazionePresente(ChiavePathData())) {
        const QString impostata = NormalizzaCartella(LeggiImpostazione(ChiavePathData()));
        if (CartellaConCatalogo(impostata))
            return impostata;
    }
    return CartellaCatalogoInstallato();
}

// A notice before the start goes on, in the language of the user's settings: the
// texts are read from the data folder's language database, opened read-only and
// closed again, so that a copy that is open finds every file as it left it.
Risposta AvvisaSubito(const AvvisoAvvio& avviso, IconaMessaggio icona = IconaMessaggio::Avviso,
                      Pulsanti pulsanti = Pulsanti::Ok)
{
    const QString cartella = CartellaDatiScelta();
    if (!cartella.isEmpty()) {
        DBLingue.SetSoloLettura(true);
        DBLingue.SetDataBaseName(PercorsoDatabase(cartella, QStringLiteral("Lingue.mdb")));
        DBLingue.Collega(ConnessioneConPassword); // without it the built-in text serves
    }
    const Risposta risposta = MsgBox(TestoAvviso(avviso), pulsanti, {}, icona);
    if (DBLingue.Collegato())
        DBLingue.Scollega();
    return risposta;
}

// The data folder for this run; false when there is no catalogue to work with.
bool RisolviCartellaDati()
{
    const QString installato = CartellaCatalogoInstallato();
    cartellaDatiAvvio = CartellaDatiScelta();
    if (ImpostazionePresente(ChiavePathData())) {
        const QString impostata = NormalizzaCartella(LeggiImpostazione(ChiavePathData()));
        if (cartellaDatiAvvio != impostata && !installato.isEmpty()) {
            // A folder that cannot be read says so: it may well hold the catalogue.
            const QString perche = PercheCartellaIlleggibile(impostata);
            if (!perche.isEmpty())
                AvvisaSubito(Avviso("AVVIO MES DATI ILLEGGIBILI", {impostata, perche, installato}));
            else
                AvvisaSubito(Avviso("AVVIO MES DATI SENZA CATALOGO", {impostata, installato}));
        }
    }
    if (cartellaDatiAvvio.isEmpty()) {
        AvvisaSubito(Avviso("AVVIO MES CATALOGO ASSENTE"), IconaMessaggio::Critico);
        return false;
    }
    return true;
}

// One prompt for all missing start-up databases, in place of one failed open each.
bool SegnalaDatabaseMancanti()
{
    mancantiSegnalati.clear();
    QStringList mancanti;
    for (const QString& nome : DatabaseAvvio()) {
        if (CercaFileInCartella(PathDataBase, nome).isEmpty())
            mancanti << nome;
    }
    if (mancanti.isEmpty())
        return true;
    if (AvvisaSubito(Avviso("AVVIO MES DATABASE MANCANTI", {PathDataBase, mancanti.join(QStringLiteral(", "))}),
                     IconaMessaggio::Critico, Pulsanti::SiNo)
        == Risposta::Si)
        return false;
    for (const QString& nome : mancanti)
        mancantiSegnalati.insert(nome);
    return true;
}

// Puts the entry `nome` into the folder open on `cartella` only whole: made under a
// passing name of the program's (a folder with `cartellaNuova`, else a file), recorded,
// made ready by `prepara` (its group, its mode, its contents: 0, or the system's error
// number) and only then renamed to its name, never over what took the name meanwhile
// (another start's). A kill at any step leaves the passing entry, which the record lets
// the next start remove, or the entry whole: never a name without the access it was
// to have, nor a file with two names. 0 when it is in place; EEXIST when something
// else had the name (the passing entry is gone); otherwise the system's error number.
// `percorso` names it to the test hooks.
int MettiIntero(int cartella, const QByteArray& nome, bool cartellaNuova, const QString& percorso,
                const std::function<int(int)>& prepara)
{
    QByteArray passaggio;
    SegnoPassaggio segno = 0;
    const int d = CreaPassaggio(cartella, nome, cartellaNuova, 0666, passaggio, segno);
    if (d < 0)
        return errno;
    Agganci().PassoVoceIntera(PassoIntero::Creato, percorso);
    int errore = prepara(d);
    if (errore == 0 && !SpostaSenzaSostituire(cartella, passaggio, cartella, nome))
        errore = errno == ENOTEMPTY ? EEXIST : errno;
    if (errore == 0)
        Agganci().PassoVoceIntera(PassoIntero::Rinominato, percorso);
    else
        RimuoviPassaggioProprio(cartella, passaggio, d);
    PassaggioFinito(segno);
    ::close(d);
    return errore;
}

// The user's own copy of a database of the catalogue (the working list, the address
// book), made at first use whole or not at all, never over a copy another start made
// meanwhile (that one is used): -1, or why the user's folder could not take it, as the
// database class numbers its failures (61 a full disk), with the system's words. The
// copy has the mode the user's mask gives a new file (the catalogue's own mode says
// nothing of who may read it) and, in a folder its group shares, the group's access
// before it has its name.
short CopiaPrimoUso(const QString& origine, const QString& file, QString& perche)
{
    QFile da(origine);
    if (!da.open(QIODevice::ReadOnly)) {
        perche = TestoSistemaInLingua(da.errorString());
        return NumeroErrore::FileNonTrovato;
    }
    const QByteArray dati = da.readAll();
    const QFileInfo info(file);
    const int cartella = ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    int errore = cartella < 0 ? errno : 0;
    if (cartella >= 0) {
        errore = MettiIntero(cartella, QFile::encodeName(info.fileName()), false, file, [&](int fd) {
            DaiAccessoDelGruppo(fd, cartella);
            Agganci().PassoVoceIntera(PassoIntero::Accesso, file);
            for (qint64 fatti = 0; fatti < dati.size();) {
                const ssize_t n = ::write(fd, dati.constData() + fatti, static_cast<size_t>(dati.size() - fatti));
                if (n <= 0)
                    return n < 0 ? errno : EIO;
                fatti += n;
            }
            if (::fsync(fd) != 0)
                return errno;
            Agganci().PassoFileSalvato(PassoSalvataggio::Scritto, file);
            Agganci().PassoVoceIntera(PassoIntero::Scritto, file);
            return 0;
        });
        ::close(cartella);
    }
    // Another start made its copy first: that one serves.
    if (errore == 0 || errore == EEXIST)
        return -1;
    perche = TestoErroreSistema(errore);
    if (errore == ENOSPC || errore == EDQUOT)
        return NumeroErrore::DiscoPieno;
    if (errore == EACCES || errore == EPERM || errore == EROFS)
        return NumeroErrore::SoloLettura;
    return NumeroErrore::ErroreGenerico;
}

// "Lunardestro is already open".
void AvvisaGiaAperto()
{
    AvvisaSubito(Avviso("AVVIO MES 1"), IconaMessaggio::Informazione);
}

// Why the session's known folder was not taken, in words to fill in a notice.
AvvisoAvvio PercheNonSessione(const CartellaSessione& s)
{
    using Ostacolo = CartellaSessione::Ostacolo;
    switch (s.ostacolo) {
    case Ostacolo::TemporaneaInsicura:
        return {QStringLiteral("AVVIO MES SESSIONE TEMPORANEA"),
                {QDir::toNativeSeparators(s.temporanea)},
                {}};
    case Ostacolo::Collegamento:
        return {QStringLiteral("AVVIO MES SESSIONE COLLEGAMENTO"),
                {},
                {}};
    case Ostacolo::Altrui:
        return {QStringLiteral("AVVIO MES SESSIONE ALTRUI"),
                {},
                {}};
    case Ostacolo::Errore:
    case Ostacolo::Nessuno:
        break;
    }
    const QString errore = TestoErroreSistema(s.errore ? s.errore : EACCES);
    return {{}, {}, errore};
}

// Why a folder of the user's own (`cartella`) was not taken, in words to fill in a notice.
AvvisoAvvio PercheNonPropria(CartellaSessione::Ostacolo ostacolo, const QString& cartella)
{
    if (ostacolo != CartellaSessione::Ostacolo::TemporaneaInsicura)
        return PercheNonSessione({{}, {}, {}, ostacolo, 0, {}});
    return {QStringLiteral("AVVIO MES PERCORSO APERTO"),
            {QDir::toNativeSeparators(QFileInfo(QDir::cleanPath(cartella)).path())},
            {}};
}

// Another user could have put something into the user's own folder, now set aside.
AvvisoAvvio PropriaMessaDaParte(const QString& cartella, const QString& messa)
{
    return {QStringLiteral("AVVIO MES PROPRIA DA PARTE"),
            {QDir::toNativeSeparators(cartella), QDir::toNativeSeparators(messa)},
            {}};
}

// The folder of the user's working files, made when missing, and the user's lock in
// it. The folder is the user's own real folder or none: another user's, a link or one
// on a path others can change is not used, and one of the user's that others could
// have written into is set aside and made afresh (told). A folder that cannot be
// written, or is not used, gives way to a session folder in the temporary folder, and
// the user is told where and why. False when another copy of the program
// is open for this user, or when no folder where this session could save can be had
// (the user was told).
bool PreparaCartellaProgramma()
{
    using Ostacolo = CartellaSessione::Ostacolo;
    PathProgramma = CartellaProgrammaUtente();
    QString messaPropria;
    int erroreProprio = 0;
    const Ostacolo ostacoloProprio = PrendiCartellaPropria(PathProgramma, messaPropria, erroreProprio);
    if (!messaPropria.isEmpty())
        avvisiAvvio.push_back(PropriaMessaDaParte(PathProgramma, messaPropria));
    // Not the user's to use (a folder that merely cannot be written is told as such).
    const bool nonPropria = ostacoloProprio != Ostacolo::Nessuno && ostacoloProprio != Ostacolo::Errore;
    EsitoBloccoUtente esito = nonPropria ? EsitoBloccoUtente::NonScrivibile : PrendiBloccoUtente(PathProgramma);
    if (esito == EsitoBloccoUtente::NonScrivibile) {
        const AvvisoAvvio perchePropria = PercheNonPropria(ostacoloProprio, PathProgramma);
        const QString propria = PathProgramma;
        const CartellaSessione sessione = PreparaCartellaSessione();
        if (!sessione.cartella.isEmpty()) {
            PathProgramma = sessione.cartella;
            esito = PrendiBloccoUtente(PathProgramma);
        }
        // The cause is put in words when the notice shows, in the user's language.
        const AvvisoAvvio perche = PercheNonSessione(sessione);
        if (esito == EsitoBloccoUtente::NonScrivibile) {
            // A session that could save nothing would lose every selection made in it.
            const bool nessuna = sessione.cartella.isEmpty();
            const QString errore = TestoErroreSistema(EACCES);
            const AvvisoAvvio causa = nessuna ? perche : AvvisoAvvio{{}, {}, errore, {}};
            const QStringList argomenti = {propria,
                                           QDir::toNativeSeparators(nessuna ? sessione.fissa : sessione.cartella)};
            if (nonPropria)
                AvvisaSubito({QStringLiteral("AVVIO MES 5 NON PROPRIA"),
                              argomenti,
                              {},
                              {causa, perchePropria}},
                             IconaMessaggio::Critico);
            else
                AvvisaSubito({QStringLiteral("AVVIO MES 5"),
                              argomenti,
                              {},
                              {causa}},
                             IconaMessaggio::Critico);
            return false;
        }
        if (sessione.ostacolo == CartellaSessione::Ostacolo::Nessuno && nonPropria)
            avvisiAvvio.push_back(
                {QStringLiteral("AVVIO MES 3 NON PROPRIA"),
                 {propria, PathProgramma},
                 {},
                 {perchePropria}});
        else if (sessione.ostacolo == CartellaSessione::Ostacolo::Nessuno)
            avvisiAvvio.push_back(
                {QStringLiteral("AVVIO MES 3"),
                 {propria, PathProgramma},
                 {},
                 {}});
        else if (nonPropria)
            avvisiAvvio.push_back(
                {QStringLiteral("AVVIO MES 4 NON PROPRIA"),
                 {propria, QDir::toNativeSeparators(sessione.fissa), PathProgramma},
                 {},
                 {perche, perchePropria}});
        else
            avvisiAvvio.push_back(
                {QStringLiteral("AVVIO MES 4"),
                 {propria, QDir::toNativeSeparators(sessione.fissa), PathProgramma},
                 {},
                 {perche}});
        if (!sessione.messaDaParte.isEmpty())
            avvisiAvvio.push_back(
                {QStringLiteral("AVVIO MES 6"),
                 {QDir::toNativeSeparators(sessione.fissa), QDir::toNativeSeparators(sessione.messaDaParte)},
                 {}});
    }
    if (esito == EsitoBloccoUtente::GiaAperto) {
        AvvisaGiaAperto();
        return false;
    }
    RimuoviRimastiDiSessione();
    cartellaProgrammaAvvio = PathProgramma;
    return true;
}

// The settings as the start found them, before any was read (set aside, or not used),
// told once the language texts can be read.
void AvvisaImpostazioni(const EsameImpostazioni& esame)
{
    if (esame.nonUsate)
        avvisiAvvio.push_back(
            {QStringLiteral("IMPOSTAZIONI MES NON USATE"),
             {QDir::toNativeSeparators(esame.cartella)},
             {},
             {PercheNonPropria(esame.ostacolo, esame.cartella)}});
    else if (!esame.messa.isEmpty())
        avvisiAvvio.push_back(
            {QStringLiteral("IMPOSTAZIONI MES DA PARTE"),
             {QDir::toNativeSeparators(esame.cartella), QDir::toNativeSeparators(esame.messa)},
             {}});
}

// Settings that cannot be stored are told once: the program goes on with the ones
// it read, but a data folder or language chosen now would be forgotten.
void ControllaImpostazioniScrivibili()
{
    if (!ImpostazioniInUso())
        return;
    QSettings s(FileImpostazioni(), QSettings::IniFormat);
    if (s.isWritable())
        return;
    avvisiAvvio.push_back(
        {QStringLiteral("AVVIO MES 2"),
         {s.fileName()},
         {}});
}

} // namespace

// ---------------------------------------------------------------- folders

QString CartellaProgrammaUtente()
{
    return NormalizzaCartella(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                              QStringLiteral("/Lunardestro"));
}

namespace {

// The places of the sample catalogue installed with the program, in the order they
// are looked at.
QStringList PostiCatalogoInstallato()
{
    if (const QString impostato = Agganci().CatalogoInstallato(); !impostato.isEmpty())
        return {impostato};
    const QString programma = QCoreApplication::applicationDirPath();
    return {programma + QStringLiteral("/catalogue"),
            programma + QStringLiteral("/") + QStringLiteral(LUNAR_INSTALLED_CATALOGUE),
            QStringLiteral(LUNAR_SAMPLE_DATA)};
}

} // namespace

QString CartellaCatalogoInstallato()
{
    for (const QString& candidato : PostiCatalogoInstallato()) {
        if (CartellaConCatalogo(candidato))
            return NormalizzaCartella(QDir(candidato).absolutePath());
    }
    return {};
}

bool CatalogoDelProgramma(const QString& cartella)
{
    const QString canonica = QFileInfo(cartella).canonicalFilePath();
    if (canonica.isEmpty())
        return false;
    for (const QString& candidato : PostiCatalogoInstallato()) {
        if (QFileInfo(candidato).canonicalFilePath() == canonica)
            return true;
    }
    return false;
}

QString PercheCartellaIlleggibile(const QString& cartella)
{
    const QFileInfo info(cartella);
    if (!info.exists())
        return TestoErroreSistema(ENOENT);
    if (!info.isDir())
        return TestoErroreSistema(ENOTDIR);
    if (!info.isReadable() || !info.isExecutable())
        return TestoErroreSistema(EACCES);
    return {};
}

bool CartellaConCatalogo(const QString& cartella)
{
    if (cartella.isEmpty() || !QFileInfo(cartella).isDir())
        return false;
    const QString c = NormalizzaCartella(cartella);
    for (const QString& nome : DatabaseAvvio()) {
        if (!CercaFileInCartella(c, nome).isEmpty())
            return true;
    }
    for (const QString& serie : {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("S"),
                                 QStringLiteral("KZ")}) {
        if (!CercaFileInCartella(c, FileSerie(serie)).isEmpty())
            return true;
    }
    return false;
}

namespace {

// The group's name, for messages ("gid <n>" when the system knows none).
QString NomeGruppo(gid_t gid)
{
    struct group voce {};
    struct group* trovato = nullptr;
    char spazio[16384];
    if (::getgrgid_r(gid, &voce, spazio, sizeof spazio, &trovato) == 0 && trovato && trovato->gr_name)
        return QString::fromLocal8Bit(trovato->gr_name);
    return QStringLiteral("gid %1").arg(gid);
}

// The mode of the support folder beside a group's catalogue: the group's alone, and
// its group given to what is made in it (setgid).
constexpr mode_t ModoSupporto = S_ISGID | S_IRWXU | S_IRWXG;

// The folder open on `d` is in the group `gruppo`, given to it when it was not; false
// when it cannot be (the user is not of that group).
bool NelGruppo(int d, gid_t gruppo)
{
    struct stat info {};
    return ::fstat(d, &info) == 0
        && (info.st_gid == gruppo || ::fchown(d, static_cast<uid_t>(-1), gruppo) == 0);
}

// The user's ordinary files in the support folder open on `d`, just made the group's:
// the group's to use as a file made there now is, and closed to others.
void FileDelGruppo(int d)
{
    DIR* voci = ApriVoci(d);
    if (!voci)
        return;
    while (const dirent* voce = ::readdir(voci)) {
        const int f = ::openat(d, voce->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat info {};
        if (f >= 0 && ::fstat(f, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid()) {
            DaiAccessoDelGruppo(f, d);
            // Where the group could not be given, others still lose what they had.
            if (::fstat(f, &info) == 0 && (info.st_mode & S_IRWXO))
                ::fchmod(f, info.st_mode & 07777 & ~S_IRWXO);
        }
        if (f >= 0)
            ::close(f);
    }
    ::closedir(voci);
}

// The user's own support folder `nome` of the folder open on `sopra`, beside the
// catalogue of the group `gruppo`, as an earlier run left it: closed to the group (a
// kill before older versions gave it its mode, or made in the user's own group) or open
// to everyone, as older versions made it. Made the group's as a new one is, with the
// user's files in it; what was open to others is told (once: then it is not). A folder
// that cannot be the group's is only closed to others.
void RiparaSupporto(int sopra, const QByteArray& nome, gid_t gruppo, const QString& supporto)
{
    const int d = ::openat(sopra, nome.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat info {};
    if (d < 0 || ::fstat(d, &info) != 0 || info.st_uid != ::getuid()) {
        if (d >= 0)
            ::close(d);
        return;
    }
    const bool delGruppo = NelGruppo(d, gruppo);
    const mode_t modo = info.st_mode & 07777;
    const mode_t voluto = delGruppo ? ModoSupporto | (modo & S_ISVTX) : modo & ~S_IRWXO;
    if (modo != voluto && ::fchmod(d, voluto) == 0) {
        FileDelGruppo(d);
        if (modo & S_IRWXO)
            MsgBox(MessaggioProgramma("RUBRICA MES SUPPORTO CHIUSO")
                       .arg(QDir::toNativeSeparators(supporto), NomeGruppo(::fstat(d, &info) == 0 ? info.st_gid : gruppo)),
                   Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    }
    ::close(d);
}

// The support folder `supporto` beside the catalogue folder `dati`, made when missing.
// Where the catalogue folder is its group's (its group may write it), made the group's
// alone whatever the user's mask and the catalogue folder's mode: in the catalogue
// folder's group, which it keeps for what is made in it (setgid), open to the group for
// writing, closed to others (the address book is the group's). It appears under its
// name only so: made under a passing name first. One of the user's own an earlier run
// left otherwise is made so (RiparaSupporto). A user who is not of that group cannot
// give it the folder: it is then made the user's own, closed to all others, and the
// user is told. Otherwise as the mask makes it.
bool CreaSupporto(const QString& supporto, const QString& dati)
{
    struct stat catalogo {};
    if (::stat(QFile::encodeName(dati).constData(), &catalogo) != 0 || !(catalogo.st_mode & S_IWGRP))
        return QDir().mkpath(supporto);
    const QFileInfo info(QDir::cleanPath(supporto));
    const QByteArray nome = QFile::encodeName(info.fileName());
    const int sopra = ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (sopra < 0)
        return false;
    // One already there serves (a folder the user may not write into is told by its use).
    struct stat esistente {};
    int errore = ::fstatat(sopra, nome.constData(), &esistente, AT_SYMLINK_NOFOLLOW) == 0 ? EEXIST : 0;
    bool delGruppo = true;
    if (errore == 0)
        errore = MettiIntero(sopra, nome, true, info.filePath(), [&](int d) {
            delGruppo = NelGruppo(d, catalogo.st_gid);
            const int fatto = ::fchmod(d, delGruppo ? ModoSupporto : S_IRWXU) == 0 ? 0 : errno;
            Agganci().PassoVoceIntera(PassoIntero::Accesso, info.filePath());
            return fatto;
        });
    if (errore == EEXIST)
        RiparaSupporto(sopra, nome, catalogo.st_gid, supporto);
    ::close(sopra);
    if (errore == 0 && !delGruppo)
        MsgBox(MessaggioProgramma("RUBRICA MES SUPPORTO PROPRIO")
                   .arg(QDir::toNativeSeparators(supporto), NomeGruppo(catalogo.st_gid)),
               Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    return errore == 0 || (errore == EEXIST && QFileInfo(supporto).isDir());
}

// The support folder shared by the users of the data folder: beside a catalogue the
// user installed, "" for the sample catalogue installed with the program (never
// written) and when it cannot be had; then `bloccata` names the folder that could
// not be written ("" for the installed catalogue).
QString SupportoCondiviso(QString& bloccata)
{
    bloccata.clear();
    const QString dati = QDir::cleanPath(PathDataBase);
    if (PathDataBase.isEmpty() || dati == QLatin1String("/") || CatalogoDelProgramma(PathDataBase))
        return {};
    if (!QFileInfo(PathDataBase).isWritable()) {
        bloccata = PathDataBase;
        return {};
    }
    const QString supporto = NormalizzaCartella(QFileInfo(dati).path()) + QStringLiteral("Talvex_support/");
    if (CreaSupporto(supporto, dati) && QFileInfo(supporto).isWritable())
        return supporto;
    bloccata = supporto;
    return {};
}

QString SupportoPersonale()
{
    return PathProgramma + QStringLiteral("Talvex_support/");
}

} // namespace

QString CartellaSupporto()
{
    QString bloccata;
    const QString condiviso = SupportoCondiviso(bloccata);
    return condiviso.isEmpty() ? SupportoPersonale() : condiviso;
}

namespace {

// A file can be made in the folder, and removed: tried, not read from its permissions
// (which say nothing of a read-only file system, nor of root).
bool CartellaScrivibile(const QString& cartella)
{
    QByteArray prova = QFile::encodeName(NormalizzaCartella(cartella) + QStringLiteral(".scrittura-XXXXXX"));
    const int d = ::mkstemp(prova.data());
    if (d < 0)
        return false;
    ::close(d);
    return ::unlink(prova.constData()) == 0;
}

} // namespace

EsitoBloccoUtente PrendiBloccoUtente(const QString& cartella)
{
    // flock() rather than a lock file's contents: the system lets go of it when the
    // process ends, however it ends, so a crash never locks the user out.
    static int descrittore = -1;
    static QString bloccata;
    if (descrittore >= 0 && bloccata == cartella)
        return EsitoBloccoUtente::Preso;
    const QByteArray nome = QFile::encodeName(NormalizzaCartella(cartella) + QStringLiteral("Lunardestro.lock"));
    const int d = ::open(nome.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (d < 0)
        return EsitoBloccoUtente::NonScrivibile;
    if (flock(d, LOCK_EX | LOCK_NB) != 0) {
        const bool occupato = errno == EWOULDBLOCK;
        ::close(d);
        return occupato ? EsitoBloccoUtente::GiaAperto : EsitoBloccoUtente::NonScrivibile;
    }
    // The lock an earlier run left opens for writing in a folder that takes no new
    // file (the working list's journal): the folder is tried by writing in it.
    if (!CartellaScrivibile(cartella)) {
        ::close(d);
        return EsitoBloccoUtente::NonScrivibile;
    }
    if (descrittore >= 0)
        ::close(descrittore);
    descrittore = d;
    bloccata = cartella;
    return EsitoBloccoUtente::Preso;
}

// ---------------------------------------------------------------- start and stop

void SegnalaCaratteriMancanti(const QStringList& pacchetti)
{
    pacchettiCaratteriMancanti = pacchetti;
}

bool Main()
{
    AzzeraSegnalazioni();
    // The folders are known before any database opens, so that nothing depends on
    // the folder the program was started from.
    PathDataBase.clear();
    avvisiAvvio.clear();
    // Before any setting is read: a pipe in the settings' place would stop the start.
    AvvisaImpostazioni(ControllaCartellaImpostazioni());
    if (!pacchettiCaratteriMancanti.isEmpty()) {
        avvisiAvvio.push_back(
            {QStringLiteral("AVVIO MES CARATTERI"),
             {pacchettiCaratteriMancanti.join(QLatin1String(", "))},
             {}});
        pacchettiCaratteriMancanti.clear();
    }
    LinguaCorrente = LinguaImpostata();
    ImpostaTraduzioniQt();
    // The user's lock comes before any database opens: a second copy ends here.
    if (!PreparaCartellaProgramma())
        return false;
    if (!RisolviCartellaDati())
        return false;
    PathDataBase = cartellaDatiAvvio;

    LeggiSeparatoreDecimale();

    if (!SegnalaDatabaseMancanti())
        return false;
    // A working list that is no list is set aside before it opens; the user is told
    // once the language texts can be read.
    const ListaMessaDaParte listaMessa = ControllaListaDiLavoro();
    ApriDBRelazioniForme();
    ApriDBApplicazioni();
    ApriDBMotori();
    ApriDBSaveSelezioni();
    ApriDBGenerale();
    ApriDBLingue();
    ApriDBUpgrade();
    mancantiSegnalati.clear();
    AvvisaListaMessaDaParte(listaMessa);
    if (ChiusuraRichiesta())
        return false;

    ControllaImpostazioniScrivibili();
    for (const AvvisoAvvio& avviso : avvisiAvvio)
        MsgBox(TestoAvviso(avviso), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    avvisiAvvio.clear();

    if (DBSerie.Collegato())
        DBSerie.Scollega();
    // Drawings are looked up in the archives of the series being selected.
    ImpostaLettoreSerie([] { return StatoSelezione.Serie; });

    ImpostaValoriIniziali();
    return true;
}

void ImpostaValoriIniziali()
{
    CartellaNote.clear();
    PercentualiFiltro[1] = QStringLiteral("10");
    PercentualiFiltro[2] = QStringLiteral("10");
    StatoSelezione.PercRangeN2 = QStringLiteral("50");
    StatoSelezione.PercSerieCompatibili = QStringLiteral("10");
    PercPosizionamentoN2 = 20;
    PercPosizionamentoFs = 100;
    PercRangeN2PamHs = 80;
    PercFiltroM2PamHs = 30;
    PercFiltroIPamHs = 30;
    PercFiltroN2PamHs = 30;
    PercFiltroKWPamHs = 30;
    RigheSelezione[1].SecondaForma = QStringLiteral("N");
    RigheSelezione[2].SecondaForma = QStringLiteral("N");
}

void CaricaFramePrincipale()
{
    PathProgramma = cartellaProgrammaAvvio.isEmpty() ? CartellaProgrammaUtente() : cartellaProgrammaAvvio;
    ImpostazionePathData = ImpostazionePresente(ChiavePathData())
                               ? NormalizzaCartella(LeggiImpostazione(ChiavePathData()))
                               : cartellaDatiAvvio;
    PathDati = cartellaDatiAvvio;
    PathDataBase = PathDati;
    SvuotaDisegniTemporanei(PathProgramma);
    QDir().mkpath(PathProgramma + QStringLiteral("SaveSelezioni/"));
    LinguaCorrente = LinguaImpostata();
    ImpostaTraduzioniQt();
    ApriDBClienti();
}

void PreparaSelezioni()
{
    ImpostaSerieAbilitate(-1);
    // A working list that did not open holds nothing of this run, and was told then.
    if (DBSaveSelezioni.Collegato())
        SvuotaLista(QStringLiteral("NomeLista"));
}

void TornaInizio()
{
    StampaInCorso = 0;
    NuovaSelezioneInCorso = 0;
    ModificaSelezione = 0;
    FileListaCorrente.clear();
    if (RiassuntoAperto)
        EseguiComando(Comandi::ScaricaRiassunto());
    EseguiComando(Comandi::MostraInizio());
}

bool ControllaConversioneNumeri()
{
    const float v = ConvertiNumero(QStringLiteral("12.12"));
    const bool separatore = v >= 12 && v <= 14;
    if (!separatore || ConvertiNumero(TestoNumero(v)) != v) {
        MsgBox(MessaggioProgramma(separatore ? "AVVIO MES CONVERSIONE" : "AVVIO MES SEPARATORE"), Pulsanti::Ok, {},
               IconaMessaggio::Nessuna);
        Servizi().TerminaProgramma(1);
        return false;
    }
    return true;
}

void ScaricaFramePrincipale()
{
    ChiudiDataBase();
    // Written only when it changed; a language that could not be stored is told.
    if (QString errore; !ScriviImpostazione(ChiaveLingua(), QString::number(LinguaCorrente), &errore)
                        && ImpostazioniInUso())
        MsgBox(errore, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    // Only the copies extracted into the temporary folder go: a help document found
    // loose in the data folder belongs to the catalogue.
    RimuoviDaDisegniTemporanei(PathProgramma, {QStringLiteral("Hlpindex2.pdf"), QStringLiteral("Hlpindex3.pdf")});
}

// ---------------------------------------------------------------- connections

void ApriDBRelazioniForme() { Apri(DBRelazioniForme, PathDataBase, QStringLiteral("RelazioniForme.mdb"), false); }
void ApriDBApplicazioni() { Apri(DBApplicazioni, PathDataBase, QStringLiteral("Applicazioni.mdb"), false); }
void ApriDBMotori() { Apri(DBMotori, PathDataBase, QStringLiteral("Motori.mdb"), true); }
void ApriDBGenerale() { Apri(DBGenerale, PathDataBase, QStringLiteral("Generale.mdb"), false); }
void ApriDBLingue() { Apri(DBLingue, PathDataBase, QStringLiteral("Lingue.mdb"), true); }
void ApriDBUpgrade() { Apri(DBUpgrade, PathDataBase, QStringLiteral("Upgrade.mdb"), true); }

QString FileListaDiLavoro()
{
    return PathProgramma + QStringLiteral("SaveSelezioni.mdb");
}

void ApriDBSaveSelezioni()
{
    // One working list for the whole run, where the user can write: the catalogue's
    // empty list is copied there on first use.
    const QString lavoro = FileListaDiLavoro();
    DBSaveSelezioni.SetDatiUtente(true);
    if (!QFileInfo::exists(lavoro) && !PathDataBase.isEmpty()) {
        const QString origine = CercaFileInCartella(PathDataBase, QStringLiteral("SaveSelezioni.mdb"));
        QString perche;
        if (const short esito = origine.isEmpty() ? short(-1) : CopiaPrimoUso(origine, lavoro, perche); esito != -1) {
            // Told by its cause (a full disk), not as a list that is not there.
            DBSaveSelezioni.SetSoloLettura(false);
            DBSaveSelezioni.SetDataBaseName(lavoro);
            ControllaEsitoDB(DBSaveSelezioni.AperturaFallita(esito, perche));
            return;
        }
    }
    Apri(DBSaveSelezioni, PathProgramma, QStringLiteral("SaveSelezioni.mdb"), false, false);
}

namespace {

// The address book was held by another user when it was to be opened.
bool rubricaRinviata = false;
// The shared book was in another user's way at start: the user chose a book of the
// user's own for this run.
bool rubricaPersonaleScelta = false;
// The shared book the personal one stands in for (rubricaPersonaleScelta).
QString rubricaSostituita;

// The user's choice when something blocks the shared book `rubrica` (`blocco` says
// what): true for a book of the user's own, false to go on without a book; both keep
// the program running. Asked once: while the same thing blocks the book, later uses
// fail for that reason without asking again.
bool UsaRubricaPersonale(const QString& rubrica, const QString& blocco)
{
    const GuastoDatabase guasto{NumeroErrore::AperturaRifiutata, rubrica, blocco, true,
                                NumeroErrore::AperturaRifiutata};
    if (DaSegnalare(guasto)
        && MsgBox(MessaggioProgramma("RUBRICA MES BLOCCATA")
                      .arg(QDir::toNativeSeparators(rubrica), blocco, QDir::toNativeSeparators(SupportoPersonale())),
                  Pulsanti::SiNo, {}, IconaMessaggio::Avviso)
               == Risposta::Si) {
        rubricaPersonaleScelta = true;
        rubricaSostituita = rubrica;
        return true;
    }
    // Every use of the book fails for this reason, already told.
    DBClienti.RifiutaApertura(blocco);
    return false;
}

// Opens the address book; `inUso`: for a use of it rather than the start.
void ApriRubrica(bool inUso)
{
    rubricaRinviata = false;
    if (!inUso) {
        rubricaPersonaleScelta = false;
        rubricaSostituita.clear();
    }
    if (DBClienti.Collegato())
        DBClienti.Scollega();
    QString bloccata;
    QString supporto = rubricaPersonaleScelta ? QString() : SupportoCondiviso(bloccata);
    const bool condivisa = !supporto.isEmpty();
    if (supporto.isEmpty())
        supporto = SupportoPersonale();
    // The catalogue's users would look for each other's addresses in vain.
    if (!bloccata.isEmpty() && !inUso)
        MsgBox(TestoMessaggio(QStringLiteral("RUBRICA MES PERSONALE"))
                   .arg(QDir::toNativeSeparators(bloccata), QDir::toNativeSeparators(supporto)),
               Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    if (!QDir().mkpath(supporto))
        return;
    QString rubrica = supporto + QStringLiteral("DataClienti.mdb");
    DBClienti.SetSoloLettura(false);
    DBClienti.SetControllaCompagni(true);
    DBClienti.SetDatiUtente(true);
    DBClienti.SetDataBaseName(rubrica);
    // A journal of the user's that a killed write left empty would stop the others.
    if (condivisa && BloccoRubrica(rubrica).isEmpty())
        RimuoviGiornaleVuoto(rubrica);
    // What another user left in the shared folder (a journal only that user can read, a
    // folder or a link in the book's place) is named, with whose it is; the user goes on
    // with a book of the user's own, or without one until it is free.
    if (const QString blocco = condivisa ? BloccoRubrica(rubrica) : QString(); !blocco.isEmpty()) {
        if (!UsaRubricaPersonale(rubrica, blocco)) {
            rubricaRinviata = true;
            return;
        }
        rubrica = SupportoPersonale() + QStringLiteral("DataClienti.mdb");
        if (!QDir().mkpath(SupportoPersonale()))
            return;
        DBClienti.SetDataBaseName(rubrica);
    }
    const EsameRubrica esame = QFileInfo::exists(rubrica) || QFileInfo(rubrica).isSymLink() ? EsaminaRubrica(rubrica)
                                                                                             : EsameRubrica{};
    // A colleague holds the book: the start does not wait longer nor ask, its next use
    // tries again.
    if (esame.stato == EsameRubrica::Stato::Occupata && !inUso) {
        rubricaRinviata = true;
        return;
    }
    // A book that is no address book would fail every look-up and every store: it goes
    // aside, kept for the user, and the catalogue's book takes its place as at first use.
    if (esame.stato == EsameRubrica::Stato::Diversa) {
        if (const QString messa = MettiDaParte(rubrica, esame.perche); !messa.isEmpty())
            MsgBox(TestoMessaggio(QStringLiteral("RUBRICA MES DANNEGGIATA"))
                       .arg(QDir::toNativeSeparators(rubrica), esame.motivo, QDir::toNativeSeparators(messa)),
                   Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    }
    if (!QFileInfo::exists(rubrica)) {
        // Users of one catalogue may start at the same moment: the copy that loses
        // the race finds the winner's book and opens that one.
        const QString origine = CercaFileInCartella(PathDataBase, QStringLiteral("DataClienti.mdb"));
        QString perche;
        if (const short esito = origine.isEmpty() ? short(-1) : CopiaPrimoUso(origine, rubrica, perche); esito != -1) {
            ControllaEsitoDB(DBClienti.AperturaFallita(esito, perche));
            return;
        }
        if (!QFileInfo::exists(rubrica))
            return;
    }
    const short esito = DBClienti.Collega(QString());
    rubricaRinviata = esito == NumeroErrore::DatabaseInUso;
    if (rubricaRinviata && !inUso)
        return;
    ControllaEsitoDB(esito);
    // Its addresses stay; only the notes' table is new.
    if (esito == -1 && esame.senzaNote)
        ControllaEsitoDB(AggiungiNoteIniziali(DBClienti));
    // What the personal book took in its place in an earlier run.
    if (esito == -1 && condivisa && !rubricaPersonaleScelta && !inUso)
        OffriAggiuntePersonali(rubrica);
}

} // namespace

void ApriDBClienti()
{
    ApriRubrica(false);
}

void ApriRubricaRinviata()
{
    if (rubricaRinviata && !DBClienti.Collegato())
        ApriRubrica(true);
}

bool RubricaPersonaleDopoGuasto(short esito)
{
    const GuastoDatabase guasto = GuastoPerEsito(esito);
    const QString rubrica = DBClienti.DataBaseName();
    if (esito != NumeroErrore::AperturaRifiutata || rubricaPersonaleScelta || guasto.file != rubrica
        || guasto.descrizione.isEmpty() || rubrica == SupportoPersonale() + QStringLiteral("DataClienti.mdb"))
        return false;
    if (!UsaRubricaPersonale(rubrica, guasto.descrizione)) {
        // Tried again at its next use, as after a start that found it held.
        rubricaRinviata = true;
        return false;
    }
    ApriRubrica(true);
    return DBClienti.Collegato();
}

void IndirizzoMemorizzato(const QString& prima, const QString& chiave)
{
    const QString personale = SupportoPersonale() + QStringLiteral("DataClienti.mdb");
    if (!rubricaPersonaleScelta || rubricaSostituita.isEmpty() || DBClienti.DataBaseName() != personale)
        return;
    if (QString errore; !RegistraAggiuntaPersonale(rubricaSostituita, personale, prima, chiave, errore))
        MsgBox(errore, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
}

namespace {
int cataloghiTenuti = 0;
}

CataloghiTenuti::CataloghiTenuti()
{
    ++cataloghiTenuti;
}

CataloghiTenuti::~CataloghiTenuti()
{
    --cataloghiTenuti;
}

short CollegaCatalogoSerie(CLasseDataBase& db, const QString& serie)
{
    const QString cartella = PathDataBase.isEmpty() ? PathProgramma : PathDataBase;
    const QString file = serie == QLatin1String("Motore") ? QStringLiteral("Motori.mdb") : FileSerie(serie);
    const QString percorso = file.isEmpty() ? QString() : PercorsoDatabase(cartella, file);
    if (cataloghiTenuti > 0 && db.Collegato() && db.SoloLettura() && !percorso.isEmpty() &&
        db.DataBaseName() == percorso)
        return -1;
    db.Scollega();
    db.SetSoloLettura(true);
    if (!percorso.isEmpty())
        db.SetDataBaseName(percorso);
    return db.Collega(ConnessioneConPassword);
}

short CollegaDBSerie(const QString& serie)
{
    return CollegaCatalogoSerie(DBSerie, serie);
}

short CollegaDBSerie2(const QString& serie)
{
    if (DBSerie2.Collegato())
        DBSerie2.Scollega();
    DBSerie2.SetSoloLettura(true);
    DBSerie2.SetDataBaseName(PercorsoDatabase(PathDataBase, FileSerie(serie)));
    return DBSerie2.Collega(ConnessioneConPassword);
}

void ChiudiDataBase()
{
    // At exit a connection that never opened has nothing to close, and a prompt to
    // stop a program that is stopping would ask nothing.
    for (CLasseDataBase* db : {&DBMotori, &DBClienti, &DBSaveSelezioni, &DBApplicazioni, &DBSerie, &DBRelazioniForme,
                               &DBUpgrade, &DBGenerale, &DBLingue, &DBSerie2}) {
        if (db->Collegato())
            db->Scollega();
    }
}

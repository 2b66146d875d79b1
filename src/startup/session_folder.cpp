#include "startup/session_folder.h"

#include "foundation/folder_path.h"
#include "foundation/passing_record.h"
#include "foundation/set_aside.h"
#include "foundation/test_hooks.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Ostacolo = CartellaSessione::Ostacolo;

// A folder's descriptor, closed with the object.
class Descrittore {
public:
    explicit Descrittore(int d) : d_(d) {}
    ~Descrittore()
    {
        if (d_ >= 0)
            ::close(d_);
    }
    Descrittore(const Descrittore&) = delete;
    Descrittore& operator=(const Descrittore&) = delete;
    int operator*() const { return d_; }

private:
    int d_;
};

// The most a folder of the program's working files holds: deeper or fuller, it is
// not the program's.
constexpr int LivelliMassimi = 16;
constexpr int VociMassime = 100000;

// Who may have written in a folder: the session's, in a temporary folder every user
// knows, holds only what the program makes there; the user's own, in the user's home,
// holds whatever the user (or root) put there, and the folders the program made open to
// the user's group (the usual mask of a Debian user) are closed rather than set aside.
// What the program reads there has checks of its own (a pipe as the working list is set
// aside by itself).
enum class Regole { Sessione, Propria };

// What the walk found: everything the user's, something another could have put there
// or a folder open to others (set aside as "aperta").
enum class Contenuto { DelProgramma, Diverso, Aperto };

// A folder its group or others may write.
bool ApertaAdAltri(const struct stat& info)
{
    return (info.st_mode & (S_IWGRP | S_IWOTH)) != 0;
}

// Closes the folder open on `d` to others before anything in it is looked at, so that
// what the walk finds is what stays: the session's folder whole, the user's own only
// where others could write.
bool Chiudi(int d, const struct stat& info, Regole regole)
{
    if (regole == Regole::Sessione)
        return ::fchmod(d, 0700) == 0;
    return !ApertaAdAltri(info) || ::fchmod(d, info.st_mode & 07755) == 0;
}

bool DelloUtente(const struct stat& info, Regole regole)
{
    if (regole == Regole::Propria)
        return info.st_uid == ::getuid() || info.st_uid == 0;
    return info.st_uid == ::getuid() && (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode));
}

// Everything under the folder open on `d`, which is closed to others already: the
// user's and of a kind the program makes (folders, ordinary files). Walked through
// descriptors, nothing followed; each folder closed before it is walked.
Contenuto SoloDelProgramma(int d, int livello, int& voci, Regole regole)
{
    if (livello > LivelliMassimi)
        return Contenuto::Diverso;
    const int copia = ::openat(d, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* cartella = copia < 0 ? nullptr : ::fdopendir(copia);
    if (!cartella) {
        if (copia >= 0)
            ::close(copia);
        return Contenuto::Diverso;
    }
    Contenuto contenuto = Contenuto::DelProgramma;
    while (contenuto == Contenuto::DelProgramma) {
        errno = 0;
        const dirent* voce = ::readdir(cartella);
        if (!voce) {
            if (errno != 0)
                contenuto = Contenuto::Diverso;
            break;
        }
        if (std::strcmp(voce->d_name, ".") == 0 || std::strcmp(voce->d_name, "..") == 0)
            continue;
        struct stat info {};
        if (++voci > VociMassime || ::fstatat(::dirfd(cartella), voce->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0
            || !DelloUtente(info, regole)) {
            contenuto = Contenuto::Diverso;
            break;
        }
        if (!S_ISDIR(info.st_mode))
            continue;
        const Descrittore sotto(
            ::openat(::dirfd(cartella), voce->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        struct stat aperta {};
        if (*sotto < 0 || ::fstat(*sotto, &aperta) != 0)
            contenuto = Contenuto::Diverso;
        // Others could write into a folder of the session's: set aside with it.
        else if (regole == Regole::Sessione && ApertaAdAltri(aperta))
            contenuto = Contenuto::Aperto;
        else if (!Chiudi(*sotto, aperta, Regole::Propria))
            contenuto = Contenuto::Diverso;
        else
            contenuto = SoloDelProgramma(*sotto, livello + 1, voci, regole);
    }
    ::closedir(cartella);
    return contenuto;
}

// What has the known name, when it is not to be taken as it is.
enum class Trovata { Buona, Ostacolo, DaMettereDaParte };

Trovata EsaminaNomeFisso(const QByteArray& nome, Regole regole, Ostacolo& ostacolo, PercheDaParte& perche,
                         int& errore)
{
    struct stat info {};
    // O_NOFOLLOW: a link in its place does not open.
    const Descrittore d(::open(nome.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (*d < 0 ? ::lstat(nome.constData(), &info) != 0 : ::fstat(*d, &info) != 0) {
        errore = errno;
        ostacolo = Ostacolo::Errore;
        return Trovata::Ostacolo;
    }
    if (S_ISLNK(info.st_mode)) {
        ostacolo = Ostacolo::Collegamento;
        return Trovata::Ostacolo;
    }
    if (info.st_uid != ::getuid()) {
        ostacolo = Ostacolo::Altrui;
        return Trovata::Ostacolo;
    }
    perche = PercheDaParte::Diversa;
    if (*d < 0 || !S_ISDIR(info.st_mode))
        return Trovata::DaMettereDaParte;
    const bool aperta = ApertaAdAltri(info);
    if (aperta && regole == Regole::Sessione) {
        perche = PercheDaParte::Aperta;
        return Trovata::DaMettereDaParte;
    }
    if (!Chiudi(*d, info, regole)) {
        errore = errno;
        ostacolo = Ostacolo::Errore;
        return Trovata::Ostacolo;
    }
    int voci = 0;
    const Contenuto contenuto = SoloDelProgramma(*d, 0, voci, regole);
    if (contenuto != Contenuto::DelProgramma) {
        perche = aperta || contenuto == Contenuto::Aperto ? PercheDaParte::Aperta : PercheDaParte::Diversa;
        return Trovata::DaMettereDaParte;
    }
    // What was checked is what is used: the name still leads to the folder checked.
    struct stat nominata {};
    errore = ::lstat(nome.constData(), &nominata) != 0 ? errno : 0;
    if (errore == 0 && (nominata.st_dev != info.st_dev || nominata.st_ino != info.st_ino))
        errore = EEXIST;
    ostacolo = errore == 0 ? Ostacolo::Nessuno : Ostacolo::Errore;
    return errore == 0 ? Trovata::Buona : Trovata::Ostacolo;
}

// Takes the known name: made when missing, an unsafe folder of the user's set aside
// and made afresh once. Ostacolo::Nessuno when it can be used.
Ostacolo PrendiNomeFisso(const QString& fissa, Regole regole, QString& messaDaParte, int& errore)
{
    const QByteArray nome = QFile::encodeName(fissa);
    for (int volta = 0; volta < 2; ++volta) {
        if (::mkdir(nome.constData(), 0700) != 0 && errno != EEXIST) {
            errore = errno;
            return Ostacolo::Errore;
        }
        Ostacolo ostacolo = Ostacolo::Nessuno;
        PercheDaParte perche = PercheDaParte::Diversa;
        const Trovata trovata = EsaminaNomeFisso(nome, regole, ostacolo, perche, errore);
        if (trovata == Trovata::Buona)
            return Ostacolo::Nessuno;
        if (trovata == Trovata::Ostacolo)
            return ostacolo;
        // A second unsafe folder right after the first was set aside: someone is at work there.
        errore = EEXIST;
        if (volta > 0)
            break;
        // Renamed as it is: nothing in it is opened or followed, what another user put
        // there stays where it was.
        messaDaParte = MettiDaParte(fissa, perche);
        if (messaDaParte.isEmpty()) {
            errore = errno;
            break;
        }
    }
    return Ostacolo::Errore;
}

// The user's private group (Debian makes one for each user): the user's primary group,
// of the user's name, with no other member. What it may write no one else may.
bool GruppoPrivato(gid_t gruppo)
{
    if (gruppo != ::getgid())
        return false;
    struct passwd utente {};
    struct passwd* u = nullptr;
    struct group voce {};
    struct group* g = nullptr;
    char spazioUtente[4096];
    char spazioGruppo[16384];
    if (::getpwuid_r(::getuid(), &utente, spazioUtente, sizeof spazioUtente, &u) != 0 || !u
        || ::getgrgid_r(gruppo, &voce, spazioGruppo, sizeof spazioGruppo, &g) != 0 || !g
        || std::strcmp(g->gr_name, u->pw_name) != 0)
        return false;
    for (char** membro = g->gr_mem; membro && *membro; ++membro)
        if (std::strcmp(*membro, u->pw_name) != 0)
            return false;
    return true;
}

QString Canonica(const QString& cartella)
{
    return cartella.isEmpty() ? QString() : QDir(cartella).canonicalPath();
}

QString Unisci(const QString& cartella, const QString& nome)
{
    return (cartella == QLatin1String("/") ? QString() : cartella) + u'/' + nome;
}

} // namespace

bool PercorsoDiFiducia(const QString& cartella, bool gruppoPrivato)
{
    QString percorso;
    const QStringList parti = cartella.split(u'/', Qt::SkipEmptyParts);
    for (qsizetype i = -1; i < parti.size(); ++i) {
        percorso = i < 0 ? QStringLiteral("/") : percorso + (i == 0 ? QString() : QStringLiteral("/")) + parti[i];
        struct stat info {};
        if (::lstat(QFile::encodeName(percorso).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
            return false;
        if (info.st_uid != 0 && info.st_uid != ::getuid())
            return false;
        // The group may hold other users, whatever group it is, unless it is the user's own.
        const bool soloDelGruppo = !(info.st_mode & S_IWOTH) && info.st_uid == ::getuid() && gruppoPrivato
            && GruppoPrivato(info.st_gid);
        if ((info.st_mode & (S_IWGRP | S_IWOTH)) && !(info.st_mode & S_ISVTX) && !soloDelGruppo)
            return false;
    }
    return true;
}

CartellaSessione::Ostacolo PrendiCartellaPropria(const QString& cartella, QString& messaDaParte, int& errore)
{
    const QFileInfo info(QDir::cleanPath(cartella));
    if (!QDir().mkpath(info.path())) {
        errore = EACCES;
        return Ostacolo::Errore;
    }
    const QString genitore = Canonica(info.path());
    if (genitore.isEmpty()) {
        errore = ENOENT;
        return Ostacolo::Errore;
    }
    if (!PercorsoDiFiducia(genitore, true))
        return Ostacolo::TemporaneaInsicura;
    return PrendiNomeFisso(Unisci(genitore, info.fileName()), Regole::Propria, messaDaParte, errore);
}

CartellaSessione PreparaCartellaSessione()
{
    CartellaSessione s;
    const QString nome = QStringLiteral("Lunardestro-") + QString::number(::getuid());
    const QString base = Canonica(QDir::tempPath());
    s.temporanea = base.isEmpty() ? QDir::tempPath() : base;
    s.fissa = Unisci(s.temporanea, nome);
    if (base.isEmpty()) {
        s.ostacolo = Ostacolo::Errore;
        s.errore = ENOENT;
    } else if (!PercorsoDiFiducia(base)) {
        s.ostacolo = Ostacolo::TemporaneaInsicura;
    } else {
        s.ostacolo = PrendiNomeFisso(s.fissa, Regole::Sessione, s.messaDaParte, s.errore);
        if (s.ostacolo == Ostacolo::Nessuno) {
            s.cartella = NormalizzaCartella(s.fissa);
            return s;
        }
    }
    // A name no one can guess, made by this call alone, private from the start.
    const QString impostata = Agganci().TemporaneaDiRiserva();
    const QString riserva = Canonica(impostata.isEmpty() ? QStringLiteral("/tmp") : impostata);
    for (const QString& cartella : {base, riserva}) {
        if (cartella.isEmpty() || !PercorsoDiFiducia(cartella))
            continue;
        QByteArray modello = QFile::encodeName(Unisci(cartella, nome + QStringLiteral("-XXXXXX")));
        if (::mkdtemp(modello.data())) {
            s.cartella = NormalizzaCartella(QFile::decodeName(modello));
            return s;
        }
    }
    return s;
}

namespace {

// The folder `programma` + "Disegni/TMP/" open, reached without following a link
// (made when missing with `crea`); nullptr when it cannot be.
DIR* ApriDisegniTemporanei(const QString& programma, bool crea)
{
    if (crea)
        QDir().mkpath(programma);
    int cartella = ::open(QFile::encodeName(programma).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    for (const char* parte : {"Disegni", "TMP"}) {
        if (cartella < 0)
            return nullptr;
        if (crea)
            ::mkdirat(cartella, parte, 0777);
        const int sotto = ::openat(cartella, parte, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        ::close(cartella);
        cartella = sotto;
    }
    DIR* voci = cartella < 0 ? nullptr : ::fdopendir(cartella);
    if (!voci && cartella >= 0)
        ::close(cartella);
    return voci;
}

// Removes the entry `nome` of `cartella` unless it is a folder: a link goes itself,
// never what it leads to.
void RimuoviVoce(DIR* cartella, const char* nome)
{
    struct stat info {};
    if (::fstatat(::dirfd(cartella), nome, &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(info.st_mode))
        ::unlinkat(::dirfd(cartella), nome, 0);
}

} // namespace

void SvuotaDisegniTemporanei(const QString& programma)
{
    DIR* voci = ApriDisegniTemporanei(programma, true);
    if (!voci)
        return;
    // Hidden files stay, as they always did; a file that cannot go stays too.
    while (const dirent* voce = ::readdir(voci)) {
        if (voce->d_name[0] != '.')
            RimuoviVoce(voci, voce->d_name);
    }
    ::closedir(voci);
}

void RimuoviDaDisegniTemporanei(const QString& programma, const QStringList& nomi)
{
    DIR* voci = programma.isEmpty() ? nullptr : ApriDisegniTemporanei(programma, false);
    if (!voci)
        return;
    for (const QString& nome : nomi)
        RimuoviVoce(voci, QFile::encodeName(nome).constData());
    ::closedir(voci);
}

void RimuoviRimastiDiSessione()
{
    RimuoviPassaggiDiSessioniFinite();
}

#include "foundation/saved_file.h"
#include "foundation/shared_entries.h"
#include "foundation/language.h"
#include "foundation/system_error.h"
#include "foundation/test_hooks.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

constexpr char Suffisso[] = ".lunardestro-";
constexpr size_t LunghezzaSuffisso = sizeof Suffisso - 1;
constexpr size_t LettereCasuali = 6;

// A passing name for the entry `nome`, within the length a name may have.
QByteArray NomePassaggio(const QByteArray& nome)
{
    static const char lettere[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray passaggio = nome.left(static_cast<qsizetype>(NAME_MAX - LunghezzaSuffisso - LettereCasuali));
    passaggio += Suffisso;
    for (size_t i = 0; i < LettereCasuali; ++i)
        passaggio += lettere[QRandomGenerator::global()->bounded(static_cast<int>(sizeof lettere - 1))];
    return passaggio;
}

// Takes the lock of the passing entry just made and open on `d`: false when a clean-up
// took or removed it first (another name is tried).
bool PassaggioPreso(int d)
{
    // Where the file system has no locks the entry is still this save's, unremoved.
    if (::flock(d, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat info {};
    return ::fstat(d, &info) == 0 && info.st_nlink > 0;
}

// The passing folder of drafts open on `cartella`: its files removed.
void SvuotaCartellaDiPassaggio(int cartella)
{
    DIR* voci = ApriVoci(cartella);
    if (!voci)
        return;
    while (const dirent* voce = ::readdir(voci)) {
        struct stat info {};
        if (::fstatat(::dirfd(voci), voce->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(info.st_mode))
            ::unlinkat(::dirfd(voci), voce->d_name, 0);
    }
    ::closedir(voci);
}

// A file replaced keeps what the user gave it: its group, where the user belongs to it
// (the system refuses the change otherwise, and the file stays in the group it was
// made in), and its mode, never widened to the folder's group.
void MantieniAccesso(int file, const struct stat& vecchio)
{
    struct stat nuovo {};
    if (::fstat(file, &nuovo) == 0 && nuovo.st_gid != vecchio.st_gid
        && ::fchown(file, static_cast<uid_t>(-1), vecchio.st_gid) != 0) {
        // Not one of the user's groups: the file stays in the group it was made in.
    }
    ::fchmod(file, vecchio.st_mode & 0777);
}

} // namespace

DIR* ApriVoci(int cartella)
{
    const int copia = ::openat(cartella, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* voci = copia < 0 ? nullptr : ::fdopendir(copia);
    if (!voci && copia >= 0)
        ::close(copia);
    return voci;
}

bool NomeDiPassaggio(const char* nome)
{
    const size_t n = std::strlen(nome);
    if (n <= LunghezzaSuffisso + LettereCasuali
        || std::memcmp(nome + n - LettereCasuali - LunghezzaSuffisso, Suffisso, LunghezzaSuffisso) != 0)
        return false;
    for (size_t i = n - LettereCasuali; i < n; ++i) {
        const char c = nome[i];
        if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')))
            return false;
    }
    return true;
}

void RimuoviPassaggiRimasti(int cartella)
{
    DIR* voci = ApriVoci(cartella);
    if (!voci)
        return;
    while (const dirent* voce = ::readdir(voci)) {
        if (!NomeDiPassaggio(voce->d_name))
            continue;
        // Opened as it is, never through a link, never waited on; only the user's own.
        const int d = ::openat(::dirfd(voci), voce->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (d < 0)
            continue;
        struct stat info {};
        struct stat nominata {};
        // Locked by no one: the save that made it is over. Still the entry of that name.
        if (::fstat(d, &info) == 0 && info.st_uid == ::getuid() && (S_ISREG(info.st_mode) || S_ISDIR(info.st_mode))
            && ::flock(d, LOCK_EX | LOCK_NB) == 0
            && ::fstatat(::dirfd(voci), voce->d_name, &nominata, AT_SYMLINK_NOFOLLOW) == 0
            && nominata.st_dev == info.st_dev && nominata.st_ino == info.st_ino) {
            if (S_ISDIR(info.st_mode))
                SvuotaCartellaDiPassaggio(d);
            ::unlinkat(::dirfd(voci), voce->d_name, S_ISDIR(info.st_mode) ? AT_REMOVEDIR : 0);
        }
        ::close(d);
    }
    ::closedir(voci);
}

CartellaDiPassaggio::CartellaDiPassaggio(const QString& percorso)
{
    const QFileInfo file(percorso);
    const QByteArray cartella = QFile::encodeName(file.path());
    const int dove = ::open(cartella.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dove < 0) {
        errno_ = errno;
        return;
    }
    RimuoviPassaggiRimasti(dove);
    for (int prova = 0; descrittore_ < 0 && prova < 100; ++prova) {
        const QByteArray nome = NomePassaggio(QFile::encodeName(file.fileName()));
        if (::mkdirat(dove, nome.constData(), 0700) != 0) {
            errno_ = errno;
            if (errno_ != EEXIST)
                break;
            continue;
        }
        const int d = ::openat(dove, nome.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        if (d >= 0 && PassaggioPreso(d)) {
            descrittore_ = d;
            percorso_ = file.path() + u'/' + QFile::decodeName(nome);
        } else if (d >= 0) {
            ::close(d);
        }
    }
    ::close(dove);
}

CartellaDiPassaggio::~CartellaDiPassaggio()
{
    if (descrittore_ < 0)
        return;
    SvuotaCartellaDiPassaggio(descrittore_);
    ::rmdir(QFile::encodeName(percorso_).constData());
    ::close(descrittore_);
}

FileSalvato::FileSalvato(const QString& percorso) : QFile(percorso), percorso_(percorso) {}

FileSalvato::~FileSalvato()
{
    Rimuovi();
    if (cartella_ >= 0)
        ::close(cartella_);
}

bool FileSalvato::open(OpenMode modo)
{
    const auto fallita = [this](int numero, const QString& motivo) {
        errno_ = numero;
        motivo_ = motivo;
        setErrorString(motivo);
        return false;
    };
    VoceRisolta voce = RisolviVoce(percorso_);
    // A name refused is said as such; the system's own failures in its words, as before.
    if (!voce.Buona())
        return fallita(voce.errore,
                       voce.rifiuto.isEmpty() && voce.errore ? TestoErroreSistema(voce.errore) : voce.Motivo());
    // An existing file that cannot be written is not replaced, as it would not be written in place.
    if (voce.esiste && ::faccessat(voce.cartella, voce.nome.constData(), W_OK, AT_EACCESS) != 0)
        return fallita(errno, TestoErroreSistema(errno));
    RimuoviPassaggiRimasti(voce.cartella);
    int d = -1;
    for (int prova = 0; d < 0 && prova < 100; ++prova) {
        passaggio_ = NomePassaggio(voce.nome);
        // Made by this call alone: nothing another user put there is opened.
        d = ::openat(voce.cartella, passaggio_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     voce.esiste ? 0600 : 0666);
        if (d < 0 && errno != EEXIST)
            break;
        if (d >= 0 && !PassaggioPreso(d)) {
            ::close(d);
            d = -1;
        }
    }
    if (d < 0) {
        passaggio_.clear();
        return fallita(errno, TestoErroreSistema(errno));
    }
    if (voce.esiste)
        MantieniAccesso(d, voce.info);
    else
        DaiAccessoDelGruppo(d, voce.cartella);
    cartella_ = std::exchange(voce.cartella, -1);
    nome_ = voce.nome;
    voce_ = voce.percorso;
    descrittore_ = d;
    // The descriptor stays open, and the passing file locked, until it is renamed.
    if (!QFile::open(d, modo | QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        Rimuovi();
        return fallita(EIO, TestoErroreSistema(EIO));
    }
    return true;
}

void FileSalvato::Rimuovi()
{
    if (isOpen())
        close();
    if (!passaggio_.isEmpty() && cartella_ >= 0)
        ::unlinkat(cartella_, passaggio_.constData(), 0);
    passaggio_.clear();
    if (descrittore_ >= 0)
        ::close(std::exchange(descrittore_, -1));
}

bool FileSalvato::Rinomina(QString& errore)
{
    close();
    struct stat scritto {};
    if (::fstat(descrittore_, &scritto) != 0) {
        errore = TestoErroreSistema(errno);
        Rimuovi();
        return false;
    }
    // The entry is replaced, whatever has the name now: nothing is written through it.
    if (::renameat(cartella_, passaggio_.constData(), cartella_, nome_.constData()) != 0) {
        errore = TestoErroreSistema(errno);
        Rimuovi();
        return false;
    }
    passaggio_.clear();
    Agganci().PassoFileSalvato(PassoSalvataggio::Rinominato, percorso_);
    // Where others can rename entries, one may have been put over the name since: what
    // the user saved is then gone, and the name is not the user's file.
    struct stat trovato {};
    const bool presente = ::fstatat(cartella_, nome_.constData(), &trovato, AT_SYMLINK_NOFOLLOW) == 0;
    Rimuovi();
    if (!presente || trovato.st_dev != scritto.st_dev || trovato.st_ino != scritto.st_ino) {
        const QString voce = QDir::toNativeSeparators(voce_);
        errore = presente ? MessaggioProgramma("VOCE MES SOSTITUITA").arg(voce, NomeUtente(trovato.st_uid))
                          : QStringLiteral("\"%1\": %2").arg(voce, TestoErroreSistema(ENOENT));
        return false;
    }
    const int cartella = ::openat(cartella_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (cartella >= 0) {
        ::fsync(cartella);
        ::close(cartella);
    }
    return true;
}

bool ConfermaFileSalvato(FileSalvato& file, QString& errore)
{
    if (!file.isOpen()) {
        errore = file.Motivo().isEmpty() ? TestoSistemaInLingua(file.errorString()) : file.Motivo();
        return false;
    }
    if (file.annullato_) {
        errore = TestoErroreSistema(ECANCELED);
        file.Rimuovi();
        return false;
    }
    if (!ScrittoSulDisco(file, errore)) {
        file.Rimuovi();
        return false;
    }
    Agganci().PassoFileSalvato(PassoSalvataggio::Scritto, file.percorso_);
    return file.Rinomina(errore);
}

bool SalvaFileIntero(const QString& percorso, const QByteArray& dati, QString& errore)
{
    FileSalvato file(percorso);
    if (!file.open(QIODevice::WriteOnly)) {
        errore = file.Motivo();
        return false;
    }
    // A write cut short by a full disk may come back short without an error.
    if (file.write(dati) != dati.size()) {
        errore = CausaScritturaMancata(file);
        return false;
    }
    return ConfermaFileSalvato(file, errore);
}

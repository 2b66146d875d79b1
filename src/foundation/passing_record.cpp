#include "foundation/passing_record.h"
#include "foundation/environment.h"

#include <QFile>
#include <QList>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <vector>

namespace {

constexpr char Suffisso[] = ".lunardestro-";
constexpr size_t LunghezzaSuffisso = sizeof Suffisso - 1;
constexpr size_t LettereCasuali = 6;
constexpr char CartellaRegistri[] = "Passaggi";

// One passing entry as its run recorded it.
struct Voce {
    char tipo = 'f'; // 'f' a file, 'd' a folder
    dev_t cdev = 0;  // the folder holding it
    ino_t cino = 0;
    dev_t dev = 0;   // the entry itself
    ino_t ino = 0;
    uid_t uid = 0;
    QByteArray cartella; // the folder's path, to reach it at the next start
    QByteArray nome;
    SegnoPassaggio segno = 0;
};

// This run's record in one folder of working files (a forked child keeps its own).
struct Registro {
    int fd = -1;
    pid_t pid = 0;
    QByteArray programma;
    std::vector<Voce> vive;
};

std::mutex guardia;
std::list<Registro> registri;
SegnoPassaggio ultimo = 0;

QByteArray Casuali(size_t n)
{
    static const char lettere[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray testo;
    for (size_t i = 0; i < n; ++i)
        testo += lettere[QRandomGenerator::global()->bounded(static_cast<int>(sizeof lettere - 1))];
    return testo;
}

QByteArray Riga(const Voce& v)
{
    return QByteArray(1, v.tipo) + ' ' + QByteArray::number(static_cast<qulonglong>(v.cdev)) + ' '
        + QByteArray::number(static_cast<qulonglong>(v.cino)) + ' ' + QByteArray::number(static_cast<qulonglong>(v.dev))
        + ' ' + QByteArray::number(static_cast<qulonglong>(v.ino)) + ' ' + QByteArray::number(v.uid) + ' '
        + v.cartella.toHex() + ' ' + v.nome.toHex() + '\n';
}

// A line as Riga wrote it; false for anything else (a record cut short by a kill).
bool LeggiRiga(const QByteArray& riga, Voce& v)
{
    const QList<QByteArray> parti = riga.split(' ');
    if (parti.size() != 8 || parti[0].size() != 1 || (parti[0][0] != 'f' && parti[0][0] != 'd'))
        return false;
    bool buoni[5] = {};
    v.tipo = parti[0][0];
    v.cdev = static_cast<dev_t>(parti[1].toULongLong(&buoni[0]));
    v.cino = static_cast<ino_t>(parti[2].toULongLong(&buoni[1]));
    v.dev = static_cast<dev_t>(parti[3].toULongLong(&buoni[2]));
    v.ino = static_cast<ino_t>(parti[4].toULongLong(&buoni[3]));
    v.uid = static_cast<uid_t>(parti[5].toUInt(&buoni[4]));
    v.cartella = QByteArray::fromHex(parti[6]);
    v.nome = QByteArray::fromHex(parti[7]);
    return std::all_of(std::begin(buoni), std::end(buoni), [](bool b) { return b; }) && !v.nome.isEmpty()
        && !v.nome.contains('/') && v.cartella.startsWith('/');
}

// The folder of the records in `programma`, the user's own real folder closed to
// others (made when missing, with `crea`); -1 when there is none such.
int ApriCartellaRegistri(const QByteArray& programma, bool crea)
{
    const int base = ::open(programma.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (base < 0)
        return -1;
    if (crea)
        ::mkdirat(base, CartellaRegistri, 0700);
    const int d = ::openat(base, CartellaRegistri, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    ::close(base);
    struct stat info {};
    if (d >= 0 && (::fstat(d, &info) != 0 || info.st_uid != ::getuid() || (info.st_mode & 077))) {
        ::close(d);
        return -1;
    }
    return d;
}

// The descriptor just made for a passing entry (or a record) is taken: its lock held,
// and still named (a clean-up did not take it first).
bool Preso(int d)
{
    // Where the file system has no locks the entry is still this run's, unremoved.
    if (::flock(d, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    struct stat info {};
    return ::fstat(d, &info) == 0 && info.st_nlink > 0;
}

// This run's record in the folder of working files now in use; nullptr when there is none.
Registro* RegistroInUso()
{
    const QByteArray programma = QFile::encodeName(PathProgramma);
    if (programma.isEmpty())
        return nullptr;
    const pid_t pid = ::getpid();
    for (Registro& r : registri)
        if (r.pid == pid && r.programma == programma)
            return &r;
    const int cartella = ApriCartellaRegistri(programma, true);
    if (cartella < 0)
        return nullptr;
    int fd = -1;
    for (int prova = 0; fd < 0 && prova < 100; ++prova) {
        const QByteArray nome = QByteArray::number(pid) + '-' + Casuali(8);
        fd = ::openat(cartella, nome.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            break;
        if (fd >= 0 && !Preso(fd)) {
            ::close(fd);
            fd = -1;
        }
    }
    ::close(cartella);
    if (fd < 0)
        return nullptr;
    registri.push_back({fd, pid, programma, {}});
    return &registri.back();
}

// The record holds exactly the entries still passing. Emptied first: a kill while it is
// written loses entries (what they name then stays), never keeps one that is done.
void Scrivi(const Registro& r)
{
    if (::ftruncate(r.fd, 0) != 0)
        return;
    QByteArray testo;
    for (const Voce& v : r.vive)
        testo += Riga(v);
    for (qsizetype fatti = 0; fatti < testo.size();) {
        const ssize_t n = ::pwrite(r.fd, testo.constData() + fatti, static_cast<size_t>(testo.size() - fatti), fatti);
        if (n <= 0)
            return;
        fatti += n;
    }
}

// Records the entry `nome` just made in the folder open on `cartella`, open itself on
// `voce`: its folder, device, inode and owner.
SegnoPassaggio RegistraPassaggioAperto(int cartella, const QByteArray& nome, int voce)
{
    struct stat dove {};
    struct stat info {};
    char percorso[PATH_MAX];
    const QByteArray link = "/proc/self/fd/" + QByteArray::number(cartella);
    const ssize_t n = ::readlink(link.constData(), percorso, sizeof percorso);
    if (n <= 0 || n == static_cast<ssize_t>(sizeof percorso) || ::fstat(cartella, &dove) != 0
        || ::fstat(voce, &info) != 0)
        return 0;
    const std::lock_guard<std::mutex> blocco(guardia);
    Registro* r = RegistroInUso();
    if (!r)
        return 0;
    Voce v;
    v.tipo = S_ISDIR(info.st_mode) ? 'd' : 'f';
    v.cdev = dove.st_dev;
    v.cino = dove.st_ino;
    v.dev = info.st_dev;
    v.ino = info.st_ino;
    v.uid = info.st_uid;
    v.cartella = QByteArray(percorso, static_cast<qsizetype>(n));
    v.nome = nome;
    v.segno = ++ultimo;
    r->vive.push_back(v);
    Scrivi(*r);
    return v.segno;
}

// The entries of the folder open on `d`, to be read with readdir and closed with closedir.
DIR* Voci(int d)
{
    const int copia = ::openat(d, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* voci = copia < 0 ? nullptr : ::fdopendir(copia);
    if (!voci && copia >= 0)
        ::close(copia);
    return voci;
}

// Someone other than the user and root may rename entries of the folder open on `d`.
bool ApertaAdAltri(int d)
{
    struct stat info {};
    return ::fstat(d, &info) != 0 || (info.st_uid != ::getuid() && info.st_uid != 0)
        || (info.st_mode & (S_IWGRP | S_IWOTH));
}

bool Stessa(const struct stat& a, const struct stat& b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino && a.st_uid == b.st_uid
        && (a.st_mode & S_IFMT) == (b.st_mode & S_IFMT);
}

// The files of the passing folder open on `d` (the user's draft folder, private to the
// user: no one else could have put anything there).
void Svuota(int d)
{
    DIR* voci = Voci(d);
    if (!voci)
        return;
    while (const dirent* voce = ::readdir(voci)) {
        struct stat info {};
        if (::fstatat(::dirfd(voci), voce->d_name, &info, AT_SYMLINK_NOFOLLOW) == 0 && !S_ISDIR(info.st_mode)
            && info.st_uid == ::getuid())
            ::unlinkat(::dirfd(voci), voce->d_name, 0);
    }
    ::closedir(voci);
}

// Removes `nome` of `cartella` where no one else can rename anything into its place
// meanwhile, when it is `attesa`: a folder private to the user, emptied first.
void Elimina(int cartella, const char* nome, const struct stat& attesa)
{
    struct stat info {};
    if (::fstatat(cartella, nome, &info, AT_SYMLINK_NOFOLLOW) != 0 || !Stessa(info, attesa))
        return;
    if (!S_ISDIR(info.st_mode)) {
        ::unlinkat(cartella, nome, 0);
        return;
    }
    const int d = ::openat(cartella, nome, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (d < 0)
        return;
    if (::fstat(d, &info) == 0 && Stessa(info, attesa) && !(info.st_mode & 077))
        Svuota(d);
    ::close(d);
    ::unlinkat(cartella, nome, AT_REMOVEDIR);
}

// Removes `nome` of `cartella` when it is `attesa` (and the user's). In a folder others
// can change, the entry is moved into a private folder made for it first and removed only
// if what arrived there is `attesa`; anything else is put back.
void Togli(int cartella, const QByteArray& nome, const struct stat& attesa)
{
    struct stat info {};
    if (attesa.st_uid != ::getuid() || ::fstatat(cartella, nome.constData(), &info, AT_SYMLINK_NOFOLLOW) != 0
        || !Stessa(info, attesa))
        return;
    if (!ApertaAdAltri(cartella)) {
        Elimina(cartella, nome.constData(), attesa);
        return;
    }
    QByteArray privata;
    SegnoPassaggio segno = 0;
    const int d = CreaPassaggio(cartella, nome, true, 0700, privata, segno);
    if (d < 0)
        return;
    if (::renameat(cartella, nome.constData(), d, "x") == 0) {
        if (::fstatat(d, "x", &info, AT_SYMLINK_NOFOLLOW) == 0 && Stessa(info, attesa))
            Elimina(d, "x", attesa);
        else
            ::renameat2(d, "x", cartella, nome.constData(), RENAME_NOREPLACE);
    }
    // Only while empty: what could not go back stays in it, kept.
    struct stat propria {};
    if (::fstat(d, &propria) == 0 && ::fstatat(cartella, privata.constData(), &info, AT_SYMLINK_NOFOLLOW) == 0
        && Stessa(info, propria))
        ::unlinkat(cartella, privata.constData(), AT_REMOVEDIR);
    PassaggioFinito(segno);
    ::close(d);
}

// What the record of an ended run open on `registro` names in the folder open on
// `cartella` (every folder, with -1), removed where it is still as the run made it and
// locked by no one.
void RimuoviRegistrati(int registro, int cartella)
{
    QFile file;
    if (!file.open(registro, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return;
    const QList<QByteArray> righe = file.readAll().split('\n');
    struct stat qui {};
    if (cartella >= 0 && ::fstat(cartella, &qui) != 0)
        return;
    for (const QByteArray& riga : righe) {
        Voce v;
        if (!LeggiRiga(riga, v) || (cartella >= 0 && (v.cdev != qui.st_dev || v.cino != qui.st_ino)))
            continue;
        const int dove = cartella >= 0 ? ::dup(cartella)
                                       : ::open(v.cartella.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat info {};
        if (dove >= 0 && ::fstat(dove, &info) == 0 && info.st_dev == v.cdev && info.st_ino == v.cino) {
            struct stat attesa {};
            attesa.st_dev = v.dev;
            attesa.st_ino = v.ino;
            attesa.st_uid = v.uid;
            attesa.st_mode = v.tipo == 'd' ? S_IFDIR : S_IFREG;
            // Opened as it is, never through a link, never waited on: a save at work holds its lock.
            const int d = ::openat(dove, v.nome.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
            if (d >= 0 && ::fstat(d, &info) == 0 && Stessa(info, attesa) && ::flock(d, LOCK_EX | LOCK_NB) == 0)
                Togli(dove, v.nome, attesa);
            if (d >= 0)
                ::close(d);
        }
        if (dove >= 0)
            ::close(dove);
    }
}

// Each record in the folder of records that no run holds (the run ended), locked while
// `fai` works on it; `fai` returns true when the record is to go.
template<typename Fai>
void PerRegistriFiniti(Fai fai)
{
    const QByteArray programma = QFile::encodeName(PathProgramma);
    const int cartella = programma.isEmpty() ? -1 : ApriCartellaRegistri(programma, false);
    if (cartella < 0)
        return;
    DIR* voci = Voci(cartella);
    while (voci) {
        const dirent* voce = ::readdir(voci);
        if (!voce)
            break;
        const int d = ::openat(cartella, voce->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat info {};
        if (d >= 0 && ::fstat(d, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid()
            && ::flock(d, LOCK_EX | LOCK_NB) == 0 && fai(d)) {
            struct stat nominata {};
            if (::fstatat(cartella, voce->d_name, &nominata, AT_SYMLINK_NOFOLLOW) == 0 && Stessa(nominata, info))
                ::unlinkat(cartella, voce->d_name, 0);
        }
        if (d >= 0)
            ::close(d);
    }
    if (voci)
        ::closedir(voci);
    ::close(cartella);
}

} // namespace

QByteArray NomePassaggio(const QByteArray& nome)
{
    return nome.left(static_cast<qsizetype>(NAME_MAX - LunghezzaSuffisso - LettereCasuali)) + Suffisso
        + Casuali(LettereCasuali);
}

int CreaPassaggio(int cartella, const QByteArray& nome, bool cartellaDiBozze, mode_t modo, QByteArray& passaggio,
                  SegnoPassaggio& segno)
{
    segno = 0;
    for (int prova = 0; prova < 100; ++prova) {
        passaggio = NomePassaggio(nome);
        // Made by this call alone: nothing another user put there is opened.
        int d = -1;
        if (cartellaDiBozze) {
            if (::mkdirat(cartella, passaggio.constData(), 0700) == 0)
                d = ::openat(cartella, passaggio.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            else if (errno != EEXIST)
                break;
        } else {
            d = ::openat(cartella, passaggio.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, modo);
            if (d < 0 && errno != EEXIST)
                break;
        }
        if (d >= 0 && Preso(d)) {
            segno = RegistraPassaggioAperto(cartella, passaggio, d);
            return d;
        }
        if (d >= 0)
            ::close(d);
    }
    const int perche = errno;
    passaggio.clear();
    errno = perche;
    return -1;
}

void PassaggioFinito(SegnoPassaggio segno)
{
    if (segno == 0)
        return;
    const std::lock_guard<std::mutex> blocco(guardia);
    for (Registro& r : registri) {
        const auto it =
            std::find_if(r.vive.begin(), r.vive.end(), [segno](const Voce& v) { return v.segno == segno; });
        if (it == r.vive.end())
            continue;
        r.vive.erase(it);
        // A forked child never writes its parent's record.
        if (r.pid == ::getpid())
            Scrivi(r);
        return;
    }
}

void RimuoviPassaggioProprio(int cartella, const QByteArray& nome, int voce)
{
    struct stat attesa {};
    if (cartella >= 0 && !nome.isEmpty() && ::fstat(voce, &attesa) == 0)
        Togli(cartella, nome, attesa);
}

void RimuoviPassaggiRimasti(int cartella)
{
    PerRegistriFiniti([cartella](int registro) {
        RimuoviRegistrati(registro, cartella);
        return false;
    });
}

void RimuoviPassaggiDiSessioniFinite()
{
    PerRegistriFiniti([](int registro) {
        RimuoviRegistrati(registro, -1);
        return true;
    });
}

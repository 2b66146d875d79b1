#include "foundation/sqlite_open.h"

#include "foundation/shared_entries.h"

#include <QByteArray>
#include <QFile>

#include <sqlite3.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

using AperturaSistema = int (*)(const char*, int, int);
AperturaSistema aperturaOriginale = nullptr;

enum class Rifiuto { Nessuno, Collegamento, NonFile, NomiMultipli };

// Kept by the open for the message, which is written outside the engine's call.
struct UltimoRifiuto {
    Rifiuto tipo = Rifiuto::Nessuno;
    QString percorso;
    uid_t proprietario = 0;
};
thread_local UltimoRifiuto ultimo;

// Another user taking a name between the walk and the open is tried again a few
// times, then refused as what took it.
constexpr int Tentativi = 4;

int Rifiuta(Rifiuto tipo, const QString& percorso, uid_t proprietario, int errore)
{
    ultimo = {tipo, percorso, proprietario};
    errno = errore;
    return -1;
}

bool Compagno(const QString& percorso)
{
    for (const char* coda : {"-journal", "-wal", "-shm"})
        if (percorso.endsWith(QLatin1String(coda)))
            return true;
    return false;
}

// A folder (the engine opens the database's to force its entries to the disk): never
// a pipe, and nothing to refuse.
int ApriCartella(const char* percorso, int flag, int modo)
{
    const int d = aperturaOriginale(percorso, flag | O_DIRECTORY | O_NONBLOCK, modo);
    if (d >= 0)
        ::fcntl(d, F_SETFL, ::fcntl(d, F_GETFL) & ~O_NONBLOCK);
    return d;
}

int ApriSenzaAttesa(const char* percorso, int flag, int modo)
{
    // The system's source of randomness, which the engine seeds itself from.
    if (std::strcmp(percorso, "/dev/urandom") == 0)
        return aperturaOriginale(percorso, flag, modo);
    const QString nome = QFile::decodeName(percorso);
    for (int tentativo = 0;; ++tentativo) {
        const VoceRisolta v = RisolviVoce(nome);
        if (!v.rifiuto.isEmpty())
            return Rifiuta(Rifiuto::Collegamento, v.percorso, v.info.st_uid, EACCES);
        if (v.errore == EISDIR)
            return ApriCartella(percorso, flag, modo);
        if (v.errore != 0) {
            errno = v.errore;
            return -1;
        }
        const int d = ::openat(v.cartella, v.nome.constData(), flag | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, modo);
        if (d < 0) {
            if (errno == ELOOP && tentativo + 1 < Tentativi)
                continue; // a link took the name since it was walked: walked again
            return -1;
        }
        struct stat info {};
        if (::fstat(d, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(d);
            return Rifiuta(Rifiuto::NonFile, v.percorso, info.st_uid, ENXIO);
        }
        if (NomeInPiuPericoloso(info, v.cartella, Compagno(nome))) {
            ::close(d);
            return Rifiuta(Rifiuto::NomiMultipli, v.percorso, info.st_uid, EACCES);
        }
        ::fcntl(d, F_SETFL, ::fcntl(d, F_GETFL) & ~O_NONBLOCK);
        return d;
    }
}

bool Installa()
{
    sqlite3_initialize();
    sqlite3_vfs* vfs = sqlite3_vfs_find("unix");
    if (!vfs || !vfs->xGetSystemCall || !vfs->xSetSystemCall)
        return false;
    aperturaOriginale = reinterpret_cast<AperturaSistema>(vfs->xGetSystemCall(vfs, "open"));
    // The unix VFSes share one table of system calls: this serves all of them.
    return aperturaOriginale
        && vfs->xSetSystemCall(vfs, "open", reinterpret_cast<sqlite3_syscall_ptr>(&ApriSenzaAttesa)) == SQLITE_OK;
}

} // namespace

void ProteggiApertureMotore()
{
    static const bool installata = Installa();
    (void)installata;
}

QString PrendiRifiutoMotore()
{
    const UltimoRifiuto r = std::exchange(ultimo, {});
    switch (r.tipo) {
    case Rifiuto::Collegamento:
        return RifiutoCollegamento(r.percorso, r.proprietario);
    case Rifiuto::NonFile:
        return RifiutoNonFile(r.percorso, r.proprietario);
    case Rifiuto::NomiMultipli:
        return RifiutoNomiMultipli(r.percorso, r.proprietario);
    case Rifiuto::Nessuno:
        break;
    }
    return {};
}

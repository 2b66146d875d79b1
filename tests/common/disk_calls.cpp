/*
 * Defines fsync, fdatasync and zip_open in the program itself, so calls bound to those names
 * arrive here, are noted while `attivo` is set, and then go on to the next definition that dlsym
 * finds. One process-wide record holds the notes: a ChiamateDisco empties it and switches it on
 * when built, and switches it off when destroyed. Each access takes the mutex, as calls may come
 * from several threads.
 */
#include "common/disk_calls.h"

#include <QFile>

#include <dlfcn.h>
#include <limits.h>
#include <unistd.h>
#include <zip.h>

#include <mutex>
#include <string>

namespace {

struct Registro {
    std::mutex guardia;
    bool attivo = false;
    QStringList forzati;
    std::map<QString, int> archivi;
};

Registro& registro()
{
    static Registro r;
    return r;
}

QString PercorsoDi(int fd)
{
    char percorso[PATH_MAX];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    // readlink adds no closing zero, so the returned length bounds the name; on failure descriptor
    // 7 is noted as "fd 7".
    const ssize_t n = ::readlink(link.c_str(), percorso, sizeof percorso - 1);
    return n > 0 ? QFile::decodeName(QByteArray(percorso, static_cast<qsizetype>(n))) : QStringLiteral("fd %1").arg(fd);
}

void Forzato(int fd)
{
    Registro& r = registro();
    const std::lock_guard<std::mutex> chiave(r.guardia);
    if (r.attivo)
        r.forzati << PercorsoDi(fd);
}

template <typename Funzione>
Funzione Originale(const char* nome)
{
    // RTLD_NEXT looks past this program's own definition; an ordinary lookup could return the
    // wrapper and recurse without end.
    return reinterpret_cast<Funzione>(::dlsym(RTLD_NEXT, nome));
}

} // namespace

extern "C" {

int fsync(int fd)
{
    static const auto originale = Originale<int (*)(int)>("fsync");
    Forzato(fd);
    return originale(fd);
}

int fdatasync(int fd)
{
    static const auto originale = Originale<int (*)(int)>("fdatasync");
    Forzato(fd);
    return originale(fd);
}

zip_t* zip_open(const char* percorso, int flag, int* errore)
{
    static const auto originale = Originale<zip_t* (*)(const char*, int, int*)>("zip_open");
    {
        Registro& r = registro();
        const std::lock_guard<std::mutex> chiave(r.guardia);
        // Counted before the call, so an opening that fails counts too.
        if (r.attivo && percorso)
            ++r.archivi[QFile::decodeName(percorso)];
    }
    return originale(percorso, flag, errore);
}

} // extern "C"

ChiamateDisco::ChiamateDisco()
{
    Registro& r = registro();
    const std::lock_guard<std::mutex> chiave(r.guardia);
    r.attivo = true;
    r.forzati.clear();
    r.archivi.clear();
}

ChiamateDisco::~ChiamateDisco()
{
    Registro& r = registro();
    const std::lock_guard<std::mutex> chiave(r.guardia);
    r.attivo = false;
}

QStringList ChiamateDisco::Forzati() const
{
    Registro& r = registro();
    const std::lock_guard<std::mutex> chiave(r.guardia);
    return r.forzati;
}

std::map<QString, int> ChiamateDisco::Archivi() const
{
    Registro& r = registro();
    const std::lock_guard<std::mutex> chiave(r.guardia);
    return r.archivi;
}

int ChiamateDisco::Aperture() const
{
    int n = 0;
    // Archivi() returns a copy, so the sum runs outside the lock.
    for (const auto& [archivio, volte] : Archivi())
        n += volte;
    return n;
}

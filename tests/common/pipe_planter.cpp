/*
 * Plants named pipes from a forked child that has become the other user, while the test program
 * opens the same names. The child works either on a timer or in answer to inotify events on the
 * folder, and never returns from its loop: the parent keeps its pid, then kills and reaps it in
 * the destructor. Two helpers stand apart from that: one recognises SQLite's own error texts, the
 * other counts finished calls under a mutex so that a second thread can end a program stuck in
 * one.
 */
#include "common/pipe_planter.h"

#include "common/other_user.h"

#include <QFile>

#include <sqlite3.h>

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstring>
#include <cstdio>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <sys/inotify.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// lstat does not follow a link, so a link to a pipe is not taken for one.
bool TuboSuo(const char* nome)
{
    struct stat info {};
    return ::lstat(nome, &info) == 0 && S_ISFIFO(info.st_mode) && info.st_uid == ::getuid();
}

[[noreturn]] void Alterna(const std::vector<QByteArray>& nomi, int periodoUs)
{
    // mkfifo fails on a name already taken, so this mode replaces nothing. With a period of 50, a
    // pipe stands for about 50 microseconds and the name is then free for about as long.
    for (;;)
        for (const QByteArray& n : nomi) {
            // Only its own pipe goes: a file the program made under the name stays.
            const bool fatto = ::mkfifo(n.constData(), 0666) == 0;
            ::usleep(static_cast<useconds_t>(periodoUs));
            if (fatto && TuboSuo(n.constData()))
                ::unlink(n.constData());
            ::usleep(static_cast<useconds_t>(periodoUs));
        }
}

// Nothing here allocates: the child of a program with threads.
[[noreturn]] void SuAvviso(const QByteArray& cartella, const std::vector<QByteArray>& nomi,
                           const std::vector<QByteArray>& basi, const QByteArray& pronto)
{
    const int avvisi = ::inotify_init1(IN_CLOEXEC);
    // The rename below raises a move event, which this mask leaves out, so planting a pipe does
    // not set off another planting.
    if (avvisi < 0 || ::inotify_add_watch(avvisi, cartella.constData(), IN_CREATE | IN_OPEN) < 0)
        ::_exit(2);
    alignas(struct inotify_event) char blocco[8192];
    for (;;) {
        const ssize_t letti = ::read(avvisi, blocco, sizeof blocco);
        for (ssize_t i = 0; letti > 0 && i < letti;) {
            const auto* e = reinterpret_cast<const struct inotify_event*>(blocco + i);
            // Records vary in length: the header plus `len` bytes of name. The step is taken here,
            // and `e` still points at the current record.
            i += static_cast<ssize_t>(sizeof(struct inotify_event) + e->len);
            // An event on the folder itself has no name (`len` 0) and is passed over. The pipe is
            // made under a spare name because rename replaces the file standing there in one step,
            // which mkfifo cannot do.
            for (size_t n = 0; e->len > 0 && n < nomi.size(); ++n)
                if (std::strcmp(e->name, basi[n].constData()) == 0) {
                    ::mkfifo(pronto.constData(), 0666);
                    ::rename(pronto.constData(), nomi[n].constData());
                }
        }
    }
}

} // namespace

TubiAlterni::TubiAlterni(const QString& cartella, const QStringList& nomi, Modo modo, int periodoUs)
    : cartella_(cartella), nomi_(nomi)
{
    // Every string is encoded before the fork, as the child must not allocate. The two lists share
    // their index: full path and bare name.
    std::vector<QByteArray> percorsi;
    std::vector<QByteArray> basi;
    for (const QString& n : nomi) {
        percorsi.push_back(QFile::encodeName(cartella + u'/' + n));
        basi.push_back(QFile::encodeName(n));
    }
    const QByteArray dove = QFile::encodeName(cartella);
    const QByteArray pronto = QFile::encodeName(cartella + QStringLiteral("/.tubo-pronto"));
    const pid_t padre = ::getpid();
    figlio_ = ::fork();
    if (figlio_ == 0) {
        const gid_t gruppo = AltroUtente;
        // The user id goes last: once it is given up, the process may no longer change its groups.
        if (::setgroups(1, &gruppo) != 0 || ::setgid(gruppo) != 0 || ::setuid(AltroUtente) != 0)
            ::_exit(2);
        // Ends with the test program, however that ends.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Had the parent died before the prctl, no signal would come; a changed parent id tells
        // so.
        if (::getppid() != padre)
            ::_exit(0);
        if (modo == Modo::Intervallo)
            Alterna(percorsi, periodoUs);
        SuAvviso(dove, percorsi, basi, pronto);
    }
}

TubiAlterni::~TubiAlterni()
{
    // After a failed fork the pid is -1, which kill would take as every process. The child is
    // reaped before the names are cleared, so it cannot plant one again afterwards.
    if (figlio_ > 0) {
        ::kill(figlio_, SIGKILL);
        ::waitpid(figlio_, nullptr, 0);
    }
    for (const QString& n : nomi_ + QStringList{QStringLiteral(".tubo-pronto")}) {
        const QByteArray p = QFile::encodeName(cartella_ + u'/' + n);
        struct stat info {};
        if (::lstat(p.constData(), &info) == 0 && S_ISFIFO(info.st_mode))
            ::unlink(p.constData());
    }
}

bool ParoleDelMotore(const QString& messaggio)
{
    for (const int rc : {SQLITE_ERROR, SQLITE_PERM, SQLITE_BUSY, SQLITE_LOCKED, SQLITE_READONLY, SQLITE_IOERR,
                         SQLITE_CORRUPT, SQLITE_CANTOPEN, SQLITE_PROTOCOL, SQLITE_NOTADB, SQLITE_AUTH})
        if (messaggio.contains(QString::fromUtf8(sqlite3_errstr(rc)), Qt::CaseInsensitive))
            return true;
    return false;
}

void SenzaAttese(const char* tipo, int volte, const std::function<void(int)>& apertura)
{
    std::mutex m;
    std::condition_variable cv;
    int fatte = 0;
    bool finito = false;
    std::thread guardia([&] {
        std::unique_lock<std::mutex> blocco(m);
        // The minute starts anew after each finished call, since `viste` takes the count afresh.
        // With 3 calls done, the one that hangs is reported as call 4.
        for (int viste = -1; !finito;) {
            viste = fatte;
            if (!cv.wait_for(blocco, std::chrono::minutes(1), [&] { return finito || fatte != viste; })) {
                std::fprintf(stderr, "FROZEN: %s waited on a pipe (call %d of %d)\n", tipo, fatte + 1, volte);
                std::fflush(stderr);
                ::_exit(1);
            }
        }
    });
    for (int i = 0; i < volte; ++i) {
        // Runs without the mutex, or the watchdog could not wake to see the time run out.
        apertura(i);
        {
            const std::lock_guard<std::mutex> blocco(m);
            ++fatte;
        }
        cv.notify_all();
    }
    {
        const std::lock_guard<std::mutex> blocco(m);
        finito = true;
    }
    cv.notify_all();
    guardia.join();
}

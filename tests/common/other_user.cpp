/*
 * Lets a test running as root act as another user or meet files that belong to one. Helpers create
 * links and pipes and hand them over, and ComeUtente runs a job in a forked child whose answer
 * comes back through a pipe. SbloccoTubo keeps a background thread that opens a named pipe for
 * writing at intervals, so that a reader stuck on it gets released.
 */
#include "common/other_user.h"

#include <QFile>

#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <grp.h>
#include <mutex>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

bool PuoAgireDaAltroUtente()
{
    return ::geteuid() == 0;
}

bool DaiA(const QString& nome, uid_t utente, gid_t gruppo)
{
    // lchown changes a link itself, where chown would change the file it points to.
    return ::lchown(QFile::encodeName(nome).constData(), utente, gruppo) == 0;
}

bool CollegamentoAltrui(const QString& destinazione, const QString& nome, uid_t utente)
{
    return ::symlink(QFile::encodeName(destinazione).constData(), QFile::encodeName(nome).constData()) == 0
        && DaiA(nome, utente, utente);
}

bool TuboAltrui(const QString& nome, uid_t utente)
{
    const QByteArray n = QFile::encodeName(nome);
    // The mode given to mkfifo is reduced by the umask; chmod sets it in full.
    return ::mkfifo(n.constData(), 0666) == 0 && ::chmod(n.constData(), 0666) == 0 && DaiA(nome, utente, utente);
}

uid_t UtenteSenzaNome()
{
    for (uid_t uid = 64000; uid < 65000; ++uid)
        if (!::getpwuid(uid))
            return uid;
    return 64999;
}

QStringList ComeUtente(uid_t utente, gid_t gruppo, const std::function<QStringList()>& lavoro)
{
    int tubo[2];
    if (::pipe(tubo) != 0)
        return {QStringLiteral("<failure>")};
    const pid_t figlio = ::fork();
    if (figlio == 0) {
        ::close(tubo[0]);
        // Groups go first: once setuid has given up root, the process may no longer change them.
        if (::setgroups(1, &gruppo) != 0 || ::setgid(gruppo) != 0 || ::setuid(utente) != 0)
            ::_exit(2);
        // The strings travel joined by the character 0x1f, so none may contain it. An empty list
        // comes back as a list with one empty string.
        const QByteArray risposta = lavoro().join(QChar(0x1f)).toUtf8();
        qsizetype scritti = 0;
        while (scritti < risposta.size()) {
            const ssize_t n =
                ::write(tubo[1], risposta.constData() + scritti, static_cast<size_t>(risposta.size() - scritti));
            if (n <= 0)
                ::_exit(3);
            scritti += n;
        }
        // No exit handlers: the parent's objects are the parent's to end.
        ::_exit(0);
    }
    ::close(tubo[1]);
    QByteArray letto;
    char blocco[4096];
    // Reading to the end comes before waitpid, because a child with an answer larger than the
    // pipe's buffer would block until someone reads.
    for (ssize_t n; (n = ::read(tubo[0], blocco, sizeof blocco)) > 0;)
        letto.append(blocco, static_cast<qsizetype>(n));
    ::close(tubo[0]);
    int stato = 0;
    // A failed fork, a signal or a non-zero exit code discards whatever was read.
    if (figlio < 0 || ::waitpid(figlio, &stato, 0) != figlio || !WIFEXITED(stato) || WEXITSTATUS(stato) != 0)
        return {QStringLiteral("<failure>")};
    return QString::fromUtf8(letto).split(QChar(0x1f));
}

struct SbloccoTubo::Stato {
    std::mutex mutex;
    std::condition_variable fine;
    bool finito = false;
    std::thread scrittore;
};

SbloccoTubo::SbloccoTubo(const QString& nome, int ms) : stato_(new Stato)
{
    stato_->scrittore = std::thread([this, nome = QFile::encodeName(nome), ms] {
        std::unique_lock<std::mutex> blocco(stato_->mutex);
        // The wait releases the mutex and ends early once `finito` is set; otherwise another
        // attempt follows every `ms` milliseconds.
        while (!stato_->fine.wait_for(blocco, std::chrono::milliseconds(ms), [this] { return stato_->finito; })) {
            // Opens only while a reader has the pipe open, as a reader waiting on it does.
            const int d = ::open(nome.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (d >= 0) {
                sbloccato_ = true;
                ::close(d);
            }
        }
    });
}

SbloccoTubo::~SbloccoTubo()
{
    {
        // The flag is set under the mutex so that the thread cannot miss it between its test and
        // its wait. The state may be deleted only after the join, as the thread uses it until
        // then.
        const std::lock_guard<std::mutex> blocco(stato_->mutex);
        stato_->finito = true;
    }
    stato_->fine.notify_all();
    stato_->scrittore.join();
    delete stato_;
}

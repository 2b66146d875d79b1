#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <sys/types.h>

// Another user timing named pipes against the program's opens, from a process of its
// own: the program must never wait on one, however the pipe comes and goes.

class TubiAlterni {
public:
    enum class Modo {
        Intervallo, // every `periodoUs` microseconds a pipe takes each free name, then goes
        Avviso,     // a pipe is renamed over a name as soon as the folder tells it was made or opened
    };
    // In `cartella`, which the other user may write, for the entries `nomi` (file names
    // in it). Needs root (RICHIEDI_ALTRO_UTENTE).
    TubiAlterni(const QString& cartella, const QStringList& nomi, Modo modo, int periodoUs = 50);
    // Stops the other user's process; its pipes are removed.
    ~TubiAlterni();
    TubiAlterni(const TubiAlterni&) = delete;
    TubiAlterni& operator=(const TubiAlterni&) = delete;

private:
    QString cartella_;
    QStringList nomi_;
    pid_t figlio_ = -1;
};

// True when a message carries the database engine's own English ("unable to open
// database file", "attempt to write a readonly database", ...), which says nothing to
// the user.
bool ParoleDelMotore(const QString& messaggio);

// Runs `apertura(i)` for i in 0 .. volte-1 under a watchdog: a call that has not
// returned after a minute waits on a pipe, and the test program ends at once, saying
// which kind froze (nothing else would free it).
void SenzaAttese(const char* tipo, int volte, const std::function<void(int)>& apertura);

#pragma once

#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>
#include <sys/types.h>

#include "common/skipped_tests.h"

// Another local user, for the tests of folders several users share: names planted as
// that user's (made here, then given to that user, which needs root, as the tests run)
// and work done as a second user in a process of its own.

// "nobody": a user of every system that owns nothing of the tests'.
constexpr uid_t AltroUtente = 65534;

// True where files can be given to another user (root); the tests that need it skip
// elsewhere, saying why, and count as not run for their condition (SaltatoPerCondizione):
// the test program then ends as skipped.
bool PuoAgireDaAltroUtente();
inline constexpr char MotivoSenzaAltroUtente[] = "files can be given to another user only by root";
#define RICHIEDI_ALTRO_UTENTE()                                                                                        \
    if (!PuoAgireDaAltroUtente() && (SaltatoPerCondizione(QString::fromLatin1(MotivoSenzaAltroUtente)), true))         \
    GTEST_SKIP() << MotivoSenzaAltroUtente

// A link named `nome` to `destinazione`, the other user's. False on failure.
bool CollegamentoAltrui(const QString& destinazione, const QString& nome, uid_t utente = AltroUtente);
// A named pipe named `nome`, the other user's (mode 0666).
bool TuboAltrui(const QString& nome, uid_t utente = AltroUtente);
// Gives the file or folder (a link: the link itself) to `utente` and `gruppo`.
bool DaiA(const QString& nome, uid_t utente, gid_t gruppo);

// A user id no account has (its name in messages is "uid <n>").
uid_t UtenteSenzaNome();

// Runs `lavoro` in a child process as the user `utente` of the group `gruppo` (its only
// group) and returns what it returned; {"<failure>"} when the child did not end well.
QStringList ComeUtente(uid_t utente, gid_t gruppo, const std::function<QStringList()>& lavoro);

// A reader must never wait on a named pipe another user planted: while this lives, a
// writer opens the pipe `nome` every `ms` milliseconds and closes it at once, so that a
// reader stuck in the opening goes on (reading nothing) and the test can say so
// instead of hanging.
class SbloccoTubo {
public:
    SbloccoTubo(const QString& nome, int ms = 2000);
    ~SbloccoTubo();
    SbloccoTubo(const SbloccoTubo&) = delete;
    SbloccoTubo& operator=(const SbloccoTubo&) = delete;
    // True when a reader was found waiting on the pipe.
    bool Sbloccato() const { return sbloccato_; }

private:
    struct Stato;
    Stato* stato_;
    std::atomic<bool> sbloccato_{false};
};

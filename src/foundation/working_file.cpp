#include "foundation/working_file.h"
#include "foundation/system_error.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/file.h>

FileDiLavoro::FileDiLavoro(const QString& percorso)
    : percorso_(percorso), passaggio_(percorso + QStringLiteral(".lunardestro-XXXXXX"))
{
}

bool FileDiLavoro::Apri()
{
    // Named and locked as a save's passing file is: what a killed program left is
    // recognised and removed (RimuoviPassaggiRimasti), what is being written is not.
    if (passaggio_.open()) {
        if (::flock(passaggio_.handle(), LOCK_EX | LOCK_NB) != 0) {
            // A file system without locks: written all the same.
        }
        return true;
    }
    errore_ = TestoSistemaInLingua(passaggio_.errorString());
    return false;
}

bool FileDiLavoro::Scrivi(const char* dati, qint64 n)
{
    if (passaggio_.write(dati, n) == n)
        return true;
    errore_ = CausaScritturaMancata(passaggio_);
    return false;
}

bool FileDiLavoro::Conferma()
{
    if (!passaggio_.flush()) {
        errore_ = CausaScritturaMancata(passaggio_);
        return false;
    }
    // Readable by others like any file the user writes (a passing file is the owner's only).
    passaggio_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                              | QFileDevice::ReadOther);
    const QString passaggio = passaggio_.fileName();
    passaggio_.close();
    if (std::rename(QFile::encodeName(passaggio).constData(), QFile::encodeName(percorso_).constData()) != 0) {
        errore_ = TestoErroreSistema(errno);
        return false;
    }
    passaggio_.setAutoRemove(false);
    return true;
}

bool CopiaFileDiLavoro(const QString& sorgente, const QString& destinazione, QString* errore)
{
    const auto fallito = [errore](const QString& perche) {
        if (errore)
            *errore = perche;
        return false;
    };
    QFile da(sorgente);
    if (!da.open(QIODevice::ReadOnly))
        return fallito(TestoSistemaInLingua(da.errorString()));
    FileDiLavoro a(destinazione);
    if (!a.Apri())
        return fallito(a.Errore());
    char blocco[64 * 1024];
    for (;;) {
        const qint64 letti = da.read(blocco, sizeof blocco);
        if (letti < 0)
            return fallito(TestoSistemaInLingua(da.errorString()));
        if (letti == 0)
            break;
        if (!a.Scrivi(blocco, letti))
            return fallito(a.Errore());
    }
    return a.Conferma() || fallito(a.Errore());
}

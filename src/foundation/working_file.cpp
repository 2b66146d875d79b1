#include "foundation/working_file.h"
#include "foundation/system_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

quint64 senzaSpazio = 0;

} // namespace

quint64 FileDiLavoroSenzaSpazio()
{
    return senzaSpazio;
}

bool CreaCartellaDiLavoro(const QString& cartella, QString* errore)
{
    const auto fallito = [errore](int codice) {
        if (codice == ENOSPC || codice == EDQUOT)
            ++senzaSpazio;
        if (errore)
            *errore = TestoErroreSistema(codice);
        return false;
    };
    const QString percorso = QDir::cleanPath(cartella);
    if (percorso.isEmpty())
        return fallito(ENOENT);
    // Each folder on the way from the first one present, so that the cause is the
    // system's for the step that failed (QDir::mkpath says only that it did).
    qsizetype fine = 0;
    while (fine >= 0) {
        fine = percorso.indexOf(u'/', fine + 1);
        const QByteArray parte = QFile::encodeName(fine < 0 ? percorso : percorso.left(fine));
        struct stat info {};
        if (::stat(parte.constData(), &info) == 0) {
            if (!S_ISDIR(info.st_mode))
                return fallito(ENOTDIR);
            continue;
        }
        if (errno != ENOENT)
            return fallito(errno);
        if (::mkdir(parte.constData(), 0777) != 0 && errno != EEXIST)
            return fallito(errno);
    }
    return QFileInfo(percorso).isDir() || fallito(ENOTDIR);
}

FileDiLavoro::FileDiLavoro(const QString& percorso) : percorso_(percorso) {}

void FileDiLavoro::Fallito(const QString& errore)
{
    errore_ = errore;
    // The causes are the system's words in the user's language, made by one function.
    if (errore == TestoErroreSistema(ENOSPC) || errore == TestoErroreSistema(EDQUOT))
        ++senzaSpazio;
}

FileDiLavoro::~FileDiLavoro()
{
    Rimuovi();
}

void FileDiLavoro::Rimuovi()
{
    passaggio_.close();
    if (descrittore_ >= 0) {
        RimuoviPassaggioProprio(cartella_, nome_, descrittore_);
        ::close(std::exchange(descrittore_, -1));
    }
    PassaggioFinito(std::exchange(segno_, 0));
    if (cartella_ >= 0)
        ::close(std::exchange(cartella_, -1));
}

bool FileDiLavoro::Apri()
{
    const QFileInfo info(percorso_);
    cartella_ = ::open(QFile::encodeName(info.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Named, locked and recorded as a save's passing file is: what a killed program
    // left is removed by the record (RimuoviPassaggiRimasti), what is being written is not.
    descrittore_ = cartella_ < 0 ? -1 : CreaPassaggio(cartella_, QFile::encodeName(info.fileName()), false, 0600, nome_, segno_);
    if (descrittore_ >= 0 && passaggio_.open(descrittore_, QIODevice::WriteOnly, QFileDevice::DontCloseHandle))
        return true;
    Fallito(TestoErroreSistema(descrittore_ < 0 ? errno : EIO));
    Rimuovi();
    return false;
}

bool FileDiLavoro::Scrivi(const char* dati, qint64 n)
{
    if (passaggio_.write(dati, n) == n)
        return true;
    Fallito(CausaScritturaMancata(passaggio_));
    return false;
}

bool FileDiLavoro::Conferma()
{
    if (!passaggio_.isOpen() || !passaggio_.flush()) {
        Fallito(passaggio_.isOpen() ? CausaScritturaMancata(passaggio_) : TestoErroreSistema(EBADF));
        return false;
    }
    passaggio_.close();
    // Readable by others like any file the user writes (a passing file is the owner's only).
    ::fchmod(descrittore_, 0644);
    PassaggioFinito(std::exchange(segno_, 0));
    if (::renameat(cartella_, nome_.constData(), cartella_, QFile::encodeName(QFileInfo(percorso_).fileName()).constData())
        != 0) {
        Fallito(TestoErroreSistema(errno));
        return false;
    }
    nome_.clear();
    Rimuovi();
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

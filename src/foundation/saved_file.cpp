#include "foundation/saved_file.h"
#include "foundation/system_error.h"

#include <QSaveFile>

#include <cerrno>
#include <unistd.h>

namespace {

// The passing copy goes (a commit after the cancel is refused and removes it); the old
// file stays as it was.
bool Annullato(QSaveFile& file, QString& errore, const QString& perche)
{
    errore = perche;
    file.cancelWriting();
    file.commit();
    return false;
}

} // namespace

bool ScrittoSulDisco(QFileDevice& file, QString& errore)
{
    if (!file.isOpen()) {
        errore = TestoSistemaInLingua(file.errorString());
        return false;
    }
    // The error of any earlier write stays on the device; a failed flush sets its own.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        errore = CausaScritturaMancata(file);
        return false;
    }
    // Some file systems (network ones, those that allocate late) tell "no space" only here.
    if (::fsync(file.handle()) != 0) {
        errore = TestoErroreSistema(errno);
        return false;
    }
    return true;
}

bool ConfermaFileSalvato(QSaveFile& file, QString& errore)
{
    if (!file.isOpen()) {
        errore = TestoSistemaInLingua(file.errorString());
        return false;
    }
    if (!ScrittoSulDisco(file, errore))
        return Annullato(file, errore, errore);
    if (!file.commit()) {
        errore = TestoSistemaInLingua(file.errorString());
        return false;
    }
    return true;
}

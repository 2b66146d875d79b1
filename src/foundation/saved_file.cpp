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

bool ConfermaFileSalvato(QSaveFile& file, QString& errore)
{
    if (!file.isOpen()) {
        errore = TestoSistemaInLingua(file.errorString());
        return false;
    }
    // The error of any earlier write stays on the device; a failed flush sets its own.
    if (!file.flush() || file.error() != QFileDevice::NoError)
        return Annullato(file, errore, CausaScritturaMancata(file));
    // Some file systems (network ones, those that allocate late) tell "no space" only here.
    if (::fsync(file.handle()) != 0)
        return Annullato(file, errore, TestoErroreSistema(errno));
    if (!file.commit()) {
        errore = TestoSistemaInLingua(file.errorString());
        return false;
    }
    return true;
}

bool SalvaFileIntero(const QString& percorso, const QByteArray& dati, QString& errore)
{
    QSaveFile file(percorso);
    if (!file.open(QIODevice::WriteOnly)) {
        errore = TestoSistemaInLingua(file.errorString());
        return false;
    }
    // A write cut short by a full disk may come back short without an error.
    if (file.write(dati) != dati.size())
        return Annullato(file, errore, CausaScritturaMancata(file));
    return ConfermaFileSalvato(file, errore);
}

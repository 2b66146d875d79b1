#include "foundation/saved_file.h"
#include "foundation/shared_entries.h"
#include "foundation/system_error.h"

#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

FileSalvato::FileSalvato(const QString& percorso) : QFile(percorso), percorso_(percorso) {}

FileSalvato::~FileSalvato()
{
    Rimuovi();
    if (cartella_ >= 0)
        ::close(cartella_);
}

bool FileSalvato::open(OpenMode modo)
{
    const auto fallita = [this](int numero, const QString& motivo) {
        errno_ = numero;
        motivo_ = motivo;
        setErrorString(motivo);
        return false;
    };
    VoceRisolta voce = RisolviVoce(percorso_);
    // A name refused is said as such; the system's own failures in its words, as before.
    if (!voce.Buona())
        return fallita(voce.errore,
                       voce.rifiuto.isEmpty() && voce.errore ? TestoErroreSistema(voce.errore) : voce.Motivo());
    // An existing file that cannot be written is not replaced, as it would not be written in place.
    if (voce.esiste && ::faccessat(voce.cartella, voce.nome.constData(), W_OK, AT_EACCESS) != 0)
        return fallita(errno, TestoErroreSistema(errno));
    int d = -1;
    for (int prova = 0; d < 0 && prova < 100; ++prova) {
        passaggio_ = voce.nome + '.'
            + QByteArray::number(QRandomGenerator::global()->generate() & 0xffffff, 36);
        // Made by this call alone: nothing another user put there is opened.
        d = ::openat(voce.cartella, passaggio_.constData(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                     voce.esiste ? 0600 : 0666);
        if (d < 0 && errno != EEXIST)
            break;
    }
    if (d < 0)
        return fallita(errno, TestoErroreSistema(errno));
    if (voce.esiste)
        ::fchmod(d, voce.info.st_mode & 0777);
    DaiAccessoDelGruppo(d, voce.cartella);
    cartella_ = std::exchange(voce.cartella, -1);
    nome_ = voce.nome;
    if (!QFile::open(d, modo | QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        ::close(d);
        Rimuovi();
        return fallita(EIO, TestoErroreSistema(EIO));
    }
    return true;
}

void FileSalvato::Rimuovi()
{
    if (passaggio_.isEmpty() || cartella_ < 0)
        return;
    if (isOpen())
        close();
    ::unlinkat(cartella_, passaggio_.constData(), 0);
    passaggio_.clear();
}

bool FileSalvato::Rinomina(QString& errore)
{
    close();
    // The entry is replaced, whatever has the name now: nothing is written through it.
    if (::renameat(cartella_, passaggio_.constData(), cartella_, nome_.constData()) != 0) {
        errore = TestoErroreSistema(errno);
        Rimuovi();
        return false;
    }
    passaggio_.clear();
    const int cartella = ::openat(cartella_, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (cartella >= 0) {
        ::fsync(cartella);
        ::close(cartella);
    }
    return true;
}

bool ConfermaFileSalvato(FileSalvato& file, QString& errore)
{
    if (!file.isOpen()) {
        errore = file.Motivo().isEmpty() ? TestoSistemaInLingua(file.errorString()) : file.Motivo();
        return false;
    }
    if (file.annullato_) {
        errore = TestoErroreSistema(ECANCELED);
        file.Rimuovi();
        return false;
    }
    if (!ScrittoSulDisco(file, errore)) {
        file.Rimuovi();
        return false;
    }
    return file.Rinomina(errore);
}

bool SalvaFileIntero(const QString& percorso, const QByteArray& dati, QString& errore)
{
    FileSalvato file(percorso);
    if (!file.open(QIODevice::WriteOnly)) {
        errore = file.Motivo();
        return false;
    }
    // A write cut short by a full disk may come back short without an error.
    if (file.write(dati) != dati.size()) {
        errore = CausaScritturaMancata(file);
        return false;
    }
    return ConfermaFileSalvato(file, errore);
}

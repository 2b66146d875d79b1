#include "foundation/saved_file.h"
#include "foundation/passing_record.h"
#include "foundation/shared_entries.h"
#include "foundation/language.h"
#include "foundation/system_error.h"
#include "foundation/test_hooks.h"

#include <QDir>
#include <QFileInfo>

#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

namespace {

// A file replaced keeps what the user gave it: its group, where the user belongs to it
// (the system refuses the change otherwise, and the file stays in the group it was
// made in), and its mode, never widened to the folder's group.
void MantieniAccesso(int file, const struct stat& vecchio)
{
    struct stat nuovo {};
    if (::fstat(file, &nuovo) == 0 && nuovo.st_gid != vecchio.st_gid
        && ::fchown(file, static_cast<uid_t>(-1), vecchio.st_gid) != 0) {
        // Not one of the user's groups: the file stays in the group it was made in.
    }
    ::fchmod(file, vecchio.st_mode & 0777);
}

} // namespace

DIR* ApriVoci(int cartella)
{
    const int copia = ::openat(cartella, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    DIR* voci = copia < 0 ? nullptr : ::fdopendir(copia);
    if (!voci && copia >= 0)
        ::close(copia);
    return voci;
}

CartellaDiPassaggio::CartellaDiPassaggio(const QString& percorso)
{
    const QFileInfo file(percorso);
    cartella_ = ::open(QFile::encodeName(file.path()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (cartella_ < 0) {
        errno_ = errno;
        return;
    }
    RimuoviPassaggiRimasti(cartella_);
    descrittore_ = CreaPassaggio(cartella_, QFile::encodeName(file.fileName()), true, 0700, nome_, segno_);
    if (descrittore_ < 0)
        errno_ = errno;
    else
        percorso_ = file.path() + u'/' + QFile::decodeName(nome_);
}

CartellaDiPassaggio::~CartellaDiPassaggio()
{
    if (descrittore_ >= 0) {
        RimuoviPassaggioProprio(cartella_, nome_, descrittore_);
        PassaggioFinito(segno_);
        ::close(descrittore_);
    }
    if (cartella_ >= 0)
        ::close(cartella_);
}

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
    RimuoviPassaggiRimasti(voce.cartella);
    const int d = CreaPassaggio(voce.cartella, voce.nome, false, voce.esiste ? 0600 : 0666, passaggio_, segno_);
    if (d < 0)
        return fallita(errno, TestoErroreSistema(errno));
    if (voce.esiste)
        MantieniAccesso(d, voce.info);
    else
        DaiAccessoDelGruppo(d, voce.cartella);
    cartella_ = std::exchange(voce.cartella, -1);
    nome_ = voce.nome;
    voce_ = voce.percorso;
    descrittore_ = d;
    // The descriptor stays open, and the passing file locked, until it is renamed.
    if (!QFile::open(d, modo | QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        Rimuovi();
        return fallita(EIO, TestoErroreSistema(EIO));
    }
    return true;
}

void FileSalvato::Rimuovi()
{
    if (isOpen())
        close();
    // Only while the name is still the file written: another user may have renamed it.
    if (!passaggio_.isEmpty() && descrittore_ >= 0)
        RimuoviPassaggioProprio(cartella_, passaggio_, descrittore_);
    PassaggioFinito(std::exchange(segno_, 0));
    passaggio_.clear();
    if (descrittore_ >= 0)
        ::close(std::exchange(descrittore_, -1));
}

bool FileSalvato::Rinomina(QString& errore)
{
    close();
    struct stat scritto {};
    if (::fstat(descrittore_, &scritto) != 0) {
        errore = TestoErroreSistema(errno);
        Rimuovi();
        return false;
    }
    // Out of the record first: once renamed, the passing name is no longer the program's.
    PassaggioFinito(std::exchange(segno_, 0));
    // The entry is replaced, whatever has the name now: nothing is written through it.
    if (::renameat(cartella_, passaggio_.constData(), cartella_, nome_.constData()) != 0) {
        // Where file locks do not reach another copy, its clean-up may have taken the passing file.
        errore = errno == ENOENT ? MessaggioProgramma("VOCE MES PASSAGGIO TOLTO")
                                       .arg(QDir::toNativeSeparators(voce_),
                                            QDir::toNativeSeparators(QFileInfo(voce_).path()))
                                 : TestoErroreSistema(errno);
        Rimuovi();
        return false;
    }
    passaggio_.clear();
    Agganci().PassoFileSalvato(PassoSalvataggio::Rinominato, percorso_);
    // Where others can rename entries, one may have been put over the name since: what
    // the user saved is then gone, and the name is not the user's file.
    struct stat trovato {};
    const bool presente = ::fstatat(cartella_, nome_.constData(), &trovato, AT_SYMLINK_NOFOLLOW) == 0;
    Rimuovi();
    if (!presente || trovato.st_dev != scritto.st_dev || trovato.st_ino != scritto.st_ino) {
        const QString voce = QDir::toNativeSeparators(voce_);
        errore = presente ? MessaggioProgramma("VOCE MES SOSTITUITA").arg(voce, NomeUtente(trovato.st_uid))
                          : QStringLiteral("\"%1\": %2").arg(voce, TestoErroreSistema(ENOENT));
        return false;
    }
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
    Agganci().PassoFileSalvato(PassoSalvataggio::Scritto, file.percorso_);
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

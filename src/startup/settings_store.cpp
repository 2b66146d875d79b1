#include "startup/settings_store.h"

#include "foundation/language.h"
#include "foundation/saved_file.h"
#include "foundation/set_aside.h"
#include "foundation/shared_entries.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// The settings were found where they cannot be kept: this run reads none and stores none.
bool nonUsate = false;

const QString Gruppo = QStringLiteral("Settings/");

QString NonSalvate()
{
    return MessaggioProgramma("IMPOSTAZIONI MES NON SALVATE").arg(QDir::toNativeSeparators(FileImpostazioni()));
}

// Every key of a settings file and its value, as the program reads them.
QVariantMap Tutte(QSettings& s)
{
    QVariantMap tutte;
    for (const QString& chiave : s.allKeys())
        tutte.insert(chiave, s.value(chiave));
    return tutte;
}

// The text of the settings file `file` holding `tutte`, as Qt writes it, read back and
// found whole; empty when it could not be had. The draft is written beside the settings
// file, on its disk: a full temporary folder does not stop a setting.
QByteArray TestoImpostazioni(const QString& file, const QVariantMap& tutte)
{
    const CartellaDiPassaggio bozze(file);
    if (!bozze.Valida())
        return {};
    const QString bozza = bozze.Percorso(QStringLiteral("Lunardestro.conf"));
    {
        QSettings s(bozza, QSettings::IniFormat);
        for (auto it = tutte.begin(); it != tutte.end(); ++it)
            s.setValue(it.key(), it.value());
        s.sync();
        if (s.status() != QSettings::NoError)
            return {};
    }
    // Qt's own writing says nothing of a write cut short: what reached the disk is read
    // again, under another name (Qt would give back what it keeps of the file it wrote).
    QFile scritta(bozza);
    if (!scritta.open(QIODevice::ReadOnly))
        return {};
    const QByteArray testo = scritta.readAll();
    const QString copia = bozze.Percorso(QStringLiteral("Lunardestro-letta.conf"));
    QFile riletta(copia);
    if (!riletta.open(QIODevice::WriteOnly) || riletta.write(testo) != testo.size() || !riletta.flush())
        return {};
    riletta.close();
    QSettings letta(copia, QSettings::IniFormat);
    return Tutte(letta) == tutte ? testo : QByteArray();
}

// Qt keeps what it read of a settings file while its size and time stay: a file
// replaced within the same millisecond by one of the same size gets a later time.
void TempoPosteriore(const QString& file, const struct stat& prima)
{
    struct stat dopo {};
    const QByteArray nome = QFile::encodeName(file);
    if (::stat(nome.constData(), &dopo) != 0 || dopo.st_size != prima.st_size)
        return;
    const auto ms = [](const struct timespec& t) { return t.tv_sec * 1000LL + t.tv_nsec / 1000000; };
    if (ms(dopo.st_mtim) > ms(prima.st_mtim))
        return;
    const long long dopoMs = ms(prima.st_mtim) + 1;
    const struct timespec tempi[2] = {{0, UTIME_OMIT}, {dopoMs / 1000, (dopoMs % 1000) * 1000000}};
    ::utimensat(AT_FDCWD, nome.constData(), tempi, 0);
}

} // namespace

QString FileImpostazioni()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Lunardestro/Lunardestro.conf");
}

EsameImpostazioni ControllaCartellaImpostazioni()
{
    using Ostacolo = CartellaSessione::Ostacolo;
    nonUsate = false;
    EsameImpostazioni esame;
    const QString file = FileImpostazioni();
    esame.cartella = QFileInfo(file).path();
    int errore = 0;
    esame.ostacolo = PrendiCartellaPropria(esame.cartella, esame.messa, errore);
    if (esame.ostacolo != Ostacolo::Nessuno && esame.ostacolo != Ostacolo::Errore) {
        nonUsate = esame.nonUsate = true;
        return esame;
    }
    // In a folder of the user's: only what the user's own link leads to can be other than
    // an ordinary file, and reading a pipe would wait for ever.
    struct stat info {};
    const QByteArray nome = QFile::encodeName(file);
    if (::lstat(nome.constData(), &info) == 0 && (::stat(nome.constData(), &info) != 0 || !S_ISREG(info.st_mode))) {
        esame.messa = MettiDaParte(file, PercheDaParte::NonFile);
        if (esame.messa.isEmpty())
            nonUsate = esame.nonUsate = true;
    }
    return esame;
}

bool ImpostazioniInUso()
{
    return !nonUsate;
}

QString LeggiImpostazione(const QString& chiave, const QString& predefinito)
{
    if (nonUsate)
        return predefinito;
    QSettings s(FileImpostazioni(), QSettings::IniFormat);
    return s.value(Gruppo + chiave, predefinito).toString();
}

bool ImpostazionePresente(const QString& chiave)
{
    if (nonUsate)
        return false;
    QSettings s(FileImpostazioni(), QSettings::IniFormat);
    return s.contains(Gruppo + chiave);
}

bool ScriviImpostazione(const QString& chiave, const QString& valore, QString* errore)
{
    const QString file = FileImpostazioni();
    const auto rifiutata = [errore] {
        if (errore)
            *errore = NonSalvate();
        return false;
    };
    if (nonUsate)
        return rifiutata();
    QVariantMap tutte;
    {
        QSettings s(file, QSettings::IniFormat);
        tutte = Tutte(s);
    }
    // Stored already (the language, stored at every exit): nothing is written.
    const QVariant nuovo(valore);
    if (tutte.contains(Gruppo + chiave) && tutte.value(Gruppo + chiave) == nuovo)
        return true;
    tutte.insert(Gruppo + chiave, nuovo);
    // Written whole beside the old file, which it replaces only once it is on the disk: a
    // write cut short by a full disk is refused and told, the stored settings kept whole.
    if (!QDir().mkpath(QFileInfo(file).path()))
        return rifiutata();
    const QByteArray testo = TestoImpostazioni(file, tutte);
    struct stat prima {};
    ::stat(QFile::encodeName(file).constData(), &prima);
    QString motivo;
    if (testo.isEmpty() || !SalvaFileIntero(file, testo, motivo))
        return rifiutata();
    TempoPosteriore(file, prima);
    return true;
}

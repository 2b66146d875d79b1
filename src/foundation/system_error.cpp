#include "foundation/system_error.h"

#include "foundation/environment.h"

#include <QCoreApplication>
#include <QFileDevice>

#include <cerrno>
#include <cstring>
#include <unistd.h>

namespace {

// The C library's own words, in its Italian, English, French and German catalogues,
// for the errors a file operation meets.
struct TestoErrore {
    int codice;
    const char* testi[4];   // Italian, English, French, German
};

const TestoErrore Testi[] = {
    {EPERM, {"Operazione non permessa", "Operation not permitted", "Opération non permise",
             "Die Operation ist nicht erlaubt"}},
    {ENOENT, {"File o directory non esistente", "No such file or directory", "Aucun fichier ou dossier de ce type",
              "Datei oder Verzeichnis nicht gefunden"}},
    {EIO, {"Errore di input/output", "Input/output error", "Erreur d'entrée/sortie", "Eingabe-/Ausgabefehler"}},
    {EACCES, {"Permesso negato", "Permission denied", "Permission non accordée", "Keine Berechtigung"}},
    {EBUSY, {"Dispositivo o risorsa occupata", "Device or resource busy", "Périphérique ou ressource occupé",
             "Das Gerät oder die Ressource ist belegt"}},
    {EEXIST, {"File già esistente", "File exists", "Le fichier existe", "Die Datei existiert bereits"}},
    {EXDEV, {"Collegamento tra dispositivi non valido", "Invalid cross-device link",
             "Lien physique inter-périphérique invalide", "Ungültiger Link über Gerätegrenzen hinweg"}},
    {ENOTDIR, {"Non è una directory", "Not a directory", "N'est pas un dossier", "Ist kein Verzeichnis"}},
    {EISDIR, {"È una directory", "Is a directory", "Est un dossier", "Ist ein Verzeichnis"}},
    {EINVAL, {"Argomento non valido", "Invalid argument", "Argument invalide", "Das Argument ist ungültig"}},
    {EMFILE, {"Troppi file aperti", "Too many open files", "Trop de fichiers ouverts", "Zu viele offene Dateien"}},
    {EFBIG, {"File troppo grande", "File too large", "Fichier trop gros", "Die Datei ist zu groß"}},
    {ENOSPC, {"Spazio esaurito sul device", "No space left on device", "Aucun espace disponible sur le périphérique",
              "Auf dem Gerät ist kein Speicherplatz mehr verfügbar"}},
    {EROFS, {"File system in sola lettura", "Read-only file system",
             "Système de fichiers accessible en lecture seulement", "Das Dateisystem ist nur lesbar"}},
    {ENAMETOOLONG, {"Nome del file troppo lungo", "File name too long", "Nom de fichier trop long",
                    "Der Dateiname ist zu lang"}},
    {ENOTEMPTY, {"Directory non vuota", "Directory not empty", "Le dossier n'est pas vide",
                 "Das Verzeichnis ist nicht leer"}},
    {ELOOP, {"Troppi livelli di collegamenti simbolici", "Too many levels of symbolic links",
             "Trop de niveaux de liens symboliques", "Zu viele Ebenen aus symbolischen Links"}},
    {EDQUOT, {"Quota disco superata", "Disk quota exceeded", "Débordement du quota d'espace disque",
              "Der zugewiesene Plattenplatz (Quota) ist überschritten"}},
};

int IndiceLingua()
{
    switch (LinguaEffettiva(LinguaCorrente)) {
    case LinguaInglese:
        return 1;
    case LinguaFrancese:
        return 2;
    case LinguaTedesco:
        return 3;
    default:
        return 0;
    }
}

} // namespace

QString TestoErroreSistema(int codice)
{
    for (const TestoErrore& t : Testi)
        if (t.codice == codice)
            return QString::fromUtf8(t.testi[IndiceLingua()]);
    return QString::fromLocal8Bit(std::strerror(codice));
}

QString TestoSistemaInLingua(const QString& testo)
{
    QString risultato = testo;
    for (const TestoErrore& t : Testi) {
        const QString proprio = QString::fromUtf8(t.testi[IndiceLingua()]);
        // The words as the system may have written them: its locale's, Qt's
        // translation of a few, or any of the four catalogues'.
        QStringList forme = {QString::fromLocal8Bit(std::strerror(t.codice)),
                             QCoreApplication::translate("QIODevice", t.testi[1])};
        for (const char* altra : t.testi)
            forme << QString::fromUtf8(altra);
        for (const QString& forma : forme)
            if (forma != proprio && risultato.contains(forma))
                risultato.replace(forma, proprio);
    }
    return risultato;
}

QString CausaScritturaMancata(QFileDevice& file)
{
    // A write the disk took only in part (it had less room than the block) comes back
    // from Qt without the system's reason, as an "unknown error": the system tells it
    // at a further write of the file, which its writer drops anyway.
    const char zero = 0;
    if (file.handle() >= 0 && ::write(file.handle(), &zero, 1) < 0)
        return TestoErroreSistema(errno);
    return TestoSistemaInLingua(file.errorString());
}

/*
 * Writes the working list out by reading its database file whole into memory and handing those
 * bytes to SalvaFileIntero. SalvaFileLista first turns down unusable destinations, then closes
 * DBSaveSelezioni for the read alone, and a scope guard opens it again on each way out of that
 * block. The name checks look only at the last part of a path and touch no file.
 */
#include "summary/list_files.h"
#include "foundation/system_error.h"

#include "foundation/connections.h"
#include "foundation/failure_report.h"
#include "foundation/language.h"
#include "foundation/list_changes.h"
#include "foundation/saved_file.h"
#include "startup/startup.h"
#include "foundation/ui_services.h"
#include "startup/working_list.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// Opens the working list again when it goes out of scope, whatever happened meanwhile.
class RiaperturaLista {
public:
    RiaperturaLista() = default;
    ~RiaperturaLista() { ApriDBSaveSelezioni(); }
    RiaperturaLista(const RiaperturaLista&) = delete;
    RiaperturaLista& operator=(const RiaperturaLista&) = delete;
};

void ListaNonSalvata(const QString& file, const QString& motivo)
{
    // Both texts go in with one arg call, so a "%2" inside the path is not taken for a
    // placeholder.
    MsgBox(TestoMessaggio(QStringLiteral("LISTA MES NON SALVATA")).arg(QDir::toNativeSeparators(file), motivo),
           Pulsanti::Ok, {}, IconaMessaggio::Avviso);
}

} // namespace

bool NomeFileDiSistemaRifiutato(const QString& file)
{
    const QString nome = QFileInfo(file).fileName();
    for (const QString& sistema : NomiFileDiSistema())
        if (nome.compare(sistema, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

bool NomeFileListaValido(const QString& file)
{
    const QString nome = QFileInfo(file).fileName();
    // A path ending in "/" has an empty file name and fails here.
    if (nome.isEmpty() || nome.startsWith(u'.') || nome.contains(u'\\'))
        return false;
    return true;
}

QString ConEstensioneLista(const QString& file)
{
    // Any suffix counts: "offerta" becomes "offerta.mdb", while "offerta.v2" stays as typed.
    if (!NomeFileListaValido(file) || !QFileInfo(file).suffix().isEmpty())
        return file;
    return file + QStringLiteral(".mdb");
}

bool SalvaFileLista(const QString& destinazione)
{
    // Tested before the name check, which would otherwise show a message for an empty path.
    if (destinazione.isEmpty())
        return false;
    if (!NomeFileListaValido(destinazione)) {
        MsgBox(TestoMessaggio(QStringLiteral("LISTA MES NOME")).arg(destinazione), Pulsanti::Ok, {},
               IconaMessaggio::Avviso);
        return false;
    }
    if (NomeFileDiSistemaRifiutato(destinazione)) {
        MsgBox(MessaggioProgramma("LISTA MES SISTEMA SALVA"));
        return false;
    }
    const QString lavoro = FileListaDiLavoro();
    // Absolute paths, so that a relative spelling of the working list is recognised too.
    if (QFileInfo(destinazione).absoluteFilePath() == QFileInfo(lavoro).absoluteFilePath()) {
        MsgBox(MessaggioProgramma("LISTA MES SISTEMA SALVA"));
        return false;
    }
    QByteArray contenuto;
    {
        // Closed while it is read, so that the file holds everything written to it.
        if (DBSaveSelezioni.Collegato())
            ControllaEsitoDB(DBSaveSelezioni.Scollega());
        // Declared before `origine`, so it is destroyed after it: the file is closed by the time
        // the connection opens again.
        const RiaperturaLista riapertura;
        QFile origine(lavoro);
        if (!origine.open(QIODevice::ReadOnly)) {
            ListaNonSalvata(destinazione, QDir::toNativeSeparators(lavoro) + QStringLiteral(": ") + TestoSistemaInLingua(origine.errorString()));
            return false;
        }
        contenuto = origine.readAll();
        // readAll reports no failure itself; without this test a partial read would be saved as a
        // whole list.
        if (origine.error() != QFileDevice::NoError) {
            ListaNonSalvata(destinazione, QDir::toNativeSeparators(lavoro) + QStringLiteral(": ") + TestoSistemaInLingua(origine.errorString()));
            return false;
        }
    }
    // The copy replaces the file only once it is whole on the disk.
    QString errore;
    if (!SalvaFileIntero(destinazione, contenuto, errore)) {
        ListaNonSalvata(destinazione, errore);
        return false;
    }
    // Reached only after a complete write, so a failed save never marks the list as saved.
    SegnaListaDiLavoroSalvata();
    return true;
}

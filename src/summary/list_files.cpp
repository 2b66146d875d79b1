#include "summary/list_files.h"

#include "foundation/connections.h"
#include "startup/startup.h"
#include "foundation/ui_services.h"
#include "startup/working_list.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

// Opens the working list again when it goes out of scope, whatever happened meanwhile.
class RiaperturaLista {
public:
    RiaperturaLista() = default;
    ~RiaperturaLista() { ApriDBSaveSelezioni(); }
    RiaperturaLista(const RiaperturaLista&) = delete;
    RiaperturaLista& operator=(const RiaperturaLista&) = delete;
};

void ListaNonSalvata(const QString& file, const QString& motivo, const QString& reason)
{
    AvvisaInLingua(QStringLiteral("Impossibile salvare la lista \"%1\": %2.").arg(file, motivo),
                   QStringLiteral("Cannot save the list \"%1\": %2.").arg(file, reason));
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

QString ConEstensioneLista(const QString& file)
{
    if (file.isEmpty() || !QFileInfo(file).suffix().isEmpty())
        return file;
    return file + QStringLiteral(".mdb");
}

bool SalvaFileLista(const QString& destinazione)
{
    if (destinazione.isEmpty())
        return false;
    if (NomeFileDiSistemaRifiutato(destinazione)) {
        MsgBox(QStringLiteral("System file, do not save!"));
        return false;
    }
    const QString lavoro = FileListaDiLavoro();
    if (QFileInfo(destinazione).absoluteFilePath() == QFileInfo(lavoro).absoluteFilePath()) {
        MsgBox(QStringLiteral("System file, do not save!"));
        return false;
    }
    QByteArray contenuto;
    {
        // Closed while it is read, so that the file holds everything written to it.
        if (DBSaveSelezioni.Collegato())
            ControllaEsitoDB(DBSaveSelezioni.Scollega());
        const RiaperturaLista riapertura;
        QFile origine(lavoro);
        if (!origine.open(QIODevice::ReadOnly)) {
            ListaNonSalvata(destinazione, QStringLiteral("la lista di lavoro non si legge"),
                            QStringLiteral("the working list cannot be read"));
            return false;
        }
        contenuto = origine.readAll();
        if (origine.error() != QFileDevice::NoError) {
            ListaNonSalvata(destinazione, origine.errorString(), origine.errorString());
            return false;
        }
    }
    // The copy replaces the file only once it is whole.
    QSaveFile copia(destinazione);
    if (!copia.open(QIODevice::WriteOnly) || copia.write(contenuto) != contenuto.size() || !copia.commit()) {
        ListaNonSalvata(destinazione, copia.errorString(), copia.errorString());
        return false;
    }
    return true;
}

#include "startup/working_list.h"

#include "foundation/connections.h"
#include "startup/startup.h"
#include "foundation/ui_services.h"

#include <QFile>
#include <QFileInfo>

namespace {

void RendiScrivibile(const QString& file)
{
    QFile(file).setPermissions(QFile(file).permissions() | QFile::ReadOwner | QFile::WriteOwner);
}

} // namespace

const QStringList& NomiFileDiSistema()
{
    static const QStringList nomi = {
        QStringLiteral("Motori.mdb"),         QStringLiteral("LunardestroC.mdb"),  QStringLiteral("DataClienti.mdb"),
        QStringLiteral("RelazioniForme.mdb"), QStringLiteral("LunardestroKZ.mdb"), QStringLiteral("LunardestroF.mdb"),
        QStringLiteral("Generale.mdb"),       QStringLiteral("LunardestroA.mdb"),  QStringLiteral("lingue.mdb"),
        QStringLiteral("SaveSelezioni.mdb"),  QStringLiteral("Applicazioni.mdb"),  QStringLiteral("Upgrade.mdb"),
        QStringLiteral("LunardestroS.mdb")};
    return nomi;
}

namespace {

bool FileDiLista(const QString& file)
{
    CLasseDataBase prova;
    prova.SetDataBaseName(file);
    if (prova.Collega(QString()) != -1)
        return false;
    bool valido = false;
    if (prova.CollegaTabella(QStringLiteral("SaveSelezioni")) == -1) {
        const RecordsetPtr tabella = prova.TabellaResult();
        valido = tabella && tabella->FieldIndex(u"NomeLista") >= 0 && tabella->FieldIndex(u"NumSelezione") >= 0;
        prova.ScollegaTabella();
    }
    prova.Scollega();
    return valido;
}

void ListaNonCaricata(const QString& file, const QString& motivo, const QString& reason)
{
    AvvisaInLingua(QStringLiteral("Impossibile caricare la lista \"%1\": %2.").arg(file, motivo),
                   QStringLiteral("Cannot load the list \"%1\": %2.").arg(file, reason));
}

} // namespace

bool CaricaFileLista(const QString& file)
{
    if (file.isEmpty())
        return false;
    const QString nome = QFileInfo(file).fileName();
    for (const QString& sistema : NomiFileDiSistema()) {
        if (nome.compare(sistema, Qt::CaseInsensitive) == 0) {
            MsgBox(QStringLiteral("System file, do not open!"));
            return false;
        }
    }
    if (!FileDiLista(file)) {
        ListaNonCaricata(file, QStringLiteral("il file non è una lista di selezioni salvate"),
                         QStringLiteral("the file is not a list of saved selections"));
        return false;
    }
    // The chosen file is copied beside the working list first, so that a failed copy
    // leaves the working list as it was; only then is the list closed and replaced.
    const QString lavoro = FileListaDiLavoro();
    const QString nuovo = lavoro + QStringLiteral(".nuovo");
    const QString precedente = lavoro + QStringLiteral(".precedente");
    QFile::remove(nuovo);
    QFile::remove(precedente);
    if (!QFile::copy(file, nuovo)) {
        ListaNonCaricata(file, QStringLiteral("copia non riuscita"), QStringLiteral("the copy failed"));
        return false;
    }
    RendiScrivibile(nuovo);
    if (DBSaveSelezioni.Collegato())
        ControllaEsitoDB(DBSaveSelezioni.Scollega());
    const bool avevaLavoro = QFileInfo::exists(lavoro);
    if ((avevaLavoro && !QFile::rename(lavoro, precedente)) || !QFile::rename(nuovo, lavoro)) {
        if (avevaLavoro && !QFileInfo::exists(lavoro))
            QFile::rename(precedente, lavoro);
        QFile::remove(nuovo);
        ApriDBSaveSelezioni();
        ListaNonCaricata(file, QStringLiteral("la lista di lavoro non può essere sostituita"),
                         QStringLiteral("the working list cannot be replaced"));
        return false;
    }
    ApriDBSaveSelezioni();
    if (!DBSaveSelezioni.Collegato()) {
        QFile::remove(lavoro);
        QFile::rename(precedente, lavoro);
        ApriDBSaveSelezioni();
        ListaNonCaricata(file, QStringLiteral("la lista non si apre"), QStringLiteral("the list does not open"));
        return false;
    }
    QFile::remove(precedente);
    return true;
}

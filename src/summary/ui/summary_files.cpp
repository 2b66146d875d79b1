// List files: SAVE, SAVE AS and the selection archive of the list page.
#include "summary/ui/summary_window.h"

#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/navigation.h"
#include "foundation/ui/file_dialogs.h"
#include "startup/ui/main_frame.h"
#include "foundation/ui_services.h"
#include "startup/working_list.h"
#include "summary/list_files.h"
#include "summary/saved_list_page.h"
#include "summary/summary_state.h"

#include <QDir>

namespace {

QString CartellaListe()
{
    const QString cartella = PathProgramma + QStringLiteral("SaveSelezioni/");
    QDir().mkpath(cartella);
    return cartella;
}

QString TitoloConFile()
{
    return QStringLiteral("LUNARDESTRO GROUP (") + FileListaCorrente + u')';
}

} // namespace

void Form_Riassunto::Image2_Click(int indice)
{
    SaveDatabaseSelezioni(indice == 0 ? 0 : -1);
}

bool Form_Riassunto::SaveDatabaseSelezioni(qint16 forza)
{
    QString file = FileListaCorrente;
    if (forza == -1 || file.isEmpty()) {
        file = sceltaFile ? sceltaFile(true)
                          : ScegliFileDaSalvare(this, QString(), CartellaListe(), QStringLiteral("(SAVE) (*.mdb)"));
        file = ConEstensioneLista(file);
        if (file.isEmpty())
            return false;   // cancelled: nothing saved, nothing changed
    }
    if (!SalvaFileLista(file))
        return false;
    // The list file is named only once the list is in it.
    FileListaCorrente = file;
    ImpostaTitolo(TitoloConFile());
    return true;
}

void Form_Riassunto::Archivio_Click(bool suDidascalia)
{
    if (suDidascalia && LinguaCorrente != LinguaItaliano && LinguaCorrente != LinguaInglese
        && LinguaCorrente != LinguaFrancese && LinguaCorrente != LinguaTedesco)
        return;
    // An empty list has nothing to keep: no question before the load.
    if (ListaSalvata().Vuota()) {
        CaricaSelezione();
        return;
    }
    const QString domanda = MessaggioProgramma("RIASS MES SALVA LISTA");
    switch (MsgBox(domanda, Pulsanti::SiNoAnnulla, MessaggioProgramma("TITOLO ATTENZIONE"),
                   IconaMessaggio::Domanda)) {
    case Risposta::Si:
        // A list that was not saved is not replaced.
        if (SaveDatabaseSelezioni(0))
            CaricaSelezione();
        return;
    case Risposta::No:
        CaricaSelezione();
        return;
    default:
        return;
    }
}

void Form_Riassunto::CaricaSelezione()
{
    const QString file = sceltaFile ? sceltaFile(false)
                                    : ScegliFileDaAprire(this, QString(), CartellaListe(),
                                                         QStringLiteral("(SAVE) (*.mdb)"));
    // Refused names, files that are no lists and failed copies leave the working list
    // as it was (the user was told).
    if (file.isEmpty() || !CaricaFileLista(file))
        return;
    CreaNuovaLista();
    ListaSalvata().RigheSpuntatePerStampa = false;
    RigaListaCorrente = 0;
    ModoStampaLista = 0;
    Crea_Riassunto();
    AbilitaFunzioniAppropiate();
    FileListaCorrente = file;
    ImpostaTitolo(TitoloConFile());
    ResettaLista();
    SchermataLista();
    CaricaListaSalvataGrid();
    MostraSchermata(this, 0, 0);
}

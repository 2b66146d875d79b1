/*
 * Keeps the one summary window and ties program commands to it. The window is created on demand,
 * and a single guarded pointer is the only record of it here, so the commands either load it
 * through that pointer or act only if it is already there. Unloading detaches the pointer at once,
 * while the object itself may be destroyed later.
 */
#include "summary/ui/summary_registration.h"

#include "foundation/environment.h"
#include "foundation/navigation.h"
#include "foundation/ui/file_dialogs.h"
#include "startup/ui/main_frame.h"
#include "summary/list_files.h"
#include "summary/ui/summary_window.h"

#include <QPointer>

namespace {

QPointer<Form_Riassunto>& Istanza()
{
    // QPointer turns null by itself if the main frame, the window's parent, deletes it, so no
    // stale address is handed out.
    static QPointer<Form_Riassunto> finestra;
    return finestra;
}

} // namespace

Form_Riassunto* FormRiassunto()
{
    return Istanza().data();
}

Form_Riassunto* CaricaRiassunto()
{
    // The pointer is set only after the constructor returns; until then FormRiassunto() still
    // gives nullptr, and a nested call here would build a second window.
    if (!Istanza())
        Istanza() = new Form_Riassunto(FramePrincipale());
    return Istanza().data();
}

void ScollegaRiassunto(const Form_Riassunto* finestra)
{
    // If window A is unloaded and B loaded before A is destroyed, a late call for A must not
    // detach B.
    if (Istanza().data() == finestra)
        Istanza().clear();
}

void RegistraRiassunto()
{
    RegistraComando(Comandi::MostraRiassunto(), [](const QString&) {
        Form_Riassunto* finestra = CaricaRiassunto();
        // Comes before showing, because activation rebuilds the visible summary page from the
        // working selection.
        finestra->RimettiSelezioneMessaDaParte();
        MostraSchermata(finestra, 0, 0);
    });
    RegistraComando(Comandi::ScaricaRiassunto(), [](const QString&) {
        if (Form_Riassunto* finestra = FormRiassunto())
            finestra->Scarica();
    });
    // Exit's "save the list first": the list page's SAVE when the window is loaded,
    // else the same through a file dialog of its own.
    RegistraComando(Comandi::SalvaListaDiLavoro(), [](const QString&) {
        if (Form_Riassunto* finestra = FormRiassunto()) {
            finestra->SaveDatabaseSelezioni(0);
            return;
        }
        const QString cartella = PathProgramma + QStringLiteral("SaveSelezioni/");
        const QString file = ConEstensioneLista(
            ScegliFileDaSalvare(FramePrincipale(), QString(), cartella, QStringLiteral("(SAVE) (*.mdb)")));
        // The current list file changes only after a successful save, so a failed one leaves the
        // earlier name in force.
        if (!file.isEmpty() && SalvaFileLista(file))
            FileListaCorrente = file;
    });
    // The series choice window has loaded the list file into the working list.
    RegistraComando(Comandi::ApriListaRiassunto(), [](const QString& file) {
        // Scarica() detaches the old window immediately, so CaricaRiassunto() below builds a fresh
        // one. Unloading also clears the list's change callback, which the new constructor then
        // sets, so this order matters.
        if (Form_Riassunto* vecchia = FormRiassunto())
            vecchia->Scarica();
        Form_Riassunto* finestra = CaricaRiassunto();
        FileListaCorrente = file;
        finestra->ImpostaTitolo(QStringLiteral("LUNARDESTRO GROUP (") + file + u')');
        finestra->ResettaLista();
        finestra->SchermataLista();
        finestra->CaricaListaSalvataGrid();
        MostraSchermata(finestra, 0, 0);
    });
}

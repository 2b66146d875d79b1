#include "summary/ui/summary_registration.h"

#include "foundation/navigation.h"
#include "startup/ui/main_frame.h"
#include "summary/ui/summary_window.h"

#include <QPointer>

namespace {

QPointer<Form_Riassunto>& Istanza()
{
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
    if (!Istanza())
        Istanza() = new Form_Riassunto(FramePrincipale());
    return Istanza().data();
}

void ScollegaRiassunto(const Form_Riassunto* finestra)
{
    if (Istanza().data() == finestra)
        Istanza().clear();
}

void RegistraRiassunto()
{
    RegistraComando(Comandi::MostraRiassunto(), [](const QString&) { MostraSchermata(CaricaRiassunto(), 0, 0); });
    RegistraComando(Comandi::ScaricaRiassunto(), [](const QString&) {
        if (Form_Riassunto* finestra = FormRiassunto())
            finestra->Scarica();
    });
    // The series choice window has loaded the list file into the working list.
    RegistraComando(Comandi::ApriListaRiassunto(), [](const QString& file) {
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

#include "quick_selection/ui/quick_registration.h"

#include "foundation/navigation.h"
#include "startup/ui/main_frame.h"
#include "quick_selection/ui/quick_window.h"

#include <QPointer>

namespace {

QPointer<Selezione_Veloce>& Istanza()
{
    static QPointer<Selezione_Veloce> finestra;
    return finestra;
}

} // namespace

Selezione_Veloce* FormSelezioneVeloce()
{
    return Istanza().data();
}

void ScaricaSelezioneVeloce()
{
    QPointer<Selezione_Veloce>& finestra = Istanza();
    if (!finestra)
        return;
    Selezione_Veloce* vecchia = finestra.data();
    finestra.clear();
    vecchia->hide();
    if (FramePrincipale())
        ScaricaSchermata(vecchia);
    else
        vecchia->deleteLater();
}

void RegistraSelezioneVeloce()
{
    RegistraComando(Comandi::ApriSelezioneVeloce(), [](const QString&) {
        // Every quick-mode series choice starts from an empty cascade.
        ScaricaSelezioneVeloce();
        Istanza() = new Selezione_Veloce(FramePrincipale());
        MostraSchermata(Istanza().data(), 0, 0);
    });
    RegistraComando(ComandoMostraSelezioneVeloce(), [](const QString&) {
        // Only back to the selection it handed on: the summary says why it stays otherwise.
        Selezione_Veloce* finestra = FormSelezioneVeloce();
        if (finestra && finestra->TieneSelezioneCorrente())
            MostraSchermata(finestra, 0, 0);
    });
}

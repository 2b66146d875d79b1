/*
 * Keeps hold of the single open composer: opening one unloads the one before, and a composer
 * detaches itself when unloaded or destroyed.
 */
#include "quotation/ui/composer_registration.h"

#include <QPointer>

#include "foundation/navigation.h"
#include "startup/ui/main_frame.h"
#include "quotation/ui/composer_window.h"
#include "summary/summary_state.h"

namespace {

// The QPointer becomes null by itself if the window is deleted elsewhere.
QPointer<AutocomposizioneOfferta>& Istanza()
{
    static QPointer<AutocomposizioneOfferta> finestra;
    return finestra;
}

} // namespace

AutocomposizioneOfferta* FormOfferta()
{
    return Istanza().data();
}

AutocomposizioneOfferta* ApriOfferta()
{
    if (AutocomposizioneOfferta* vecchia = Istanza().data())
        vecchia->Scarica();
    Istanza() = new AutocomposizioneOfferta(FramePrincipale());
    if (FramePrincipale())
        MostraSchermata(Istanza().data(), 0, 0);
    else
        Istanza()->show();
    return Istanza().data();
}

void ScollegaOfferta(const AutocomposizioneOfferta* finestra)
{
    // An old window destroyed after a new one has opened must not clear the new one's pointer.
    if (Istanza().data() == finestra)
        Istanza().clear();
}

void RegistraOfferta()
{
    RegistraComando(ComandiRiassunto::ApriOfferta(), [](const QString&) { ApriOfferta(); });
}

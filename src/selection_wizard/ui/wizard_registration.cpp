/*
 * Holds a single selection window, created on demand and reused while it lives, and ties the
 * opening command to it.
 */
#include "selection_wizard/ui/wizard_registration.h"

#include "foundation/navigation.h"
#include "startup/ui/main_frame.h"
#include "selection_wizard/ui/wizard_window.h"

#include <QPointer>

namespace {

// Becomes null by itself when the window is deleted, so the next load builds a new one.
QPointer<Form1>& Istanza()
{
    static QPointer<Form1> finestra;
    return finestra;
}

} // namespace

Form1* FormSelezioneGuidata()
{
    return Istanza().data();
}

Form1* CaricaSelezioneGuidata()
{
    if (!Istanza())
        Istanza() = new Form1(FramePrincipale());
    return Istanza().data();
}

void RegistraSelezioneGuidata()
{
    RegistraComando(Comandi::ApriSelezioneGuidata(), [](const QString&) {
        Form1* finestra = CaricaSelezioneGuidata();
        finestra->LoadTab1();
        // A reused window may stand on another tab.
        finestra->ImpostaScheda(Form1::SchedaIngresso);
        MostraSchermata(finestra, 0, 0);
    });
}

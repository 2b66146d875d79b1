/*
 * Keeps the single application window and opens it on command. The QPointer turns null when the
 * window is destroyed, so the next command builds a new one instead of using a dead pointer.
 */
#include "application_sizing/ui/application_registration.h"

#include "application_sizing/ui/application_window.h"
#include "foundation/navigation.h"
#include "startup/ui/main_frame.h"

#include <QPointer>

namespace {

QPointer<Form2>& Istanza()
{
    static QPointer<Form2> finestra;
    return finestra;
}

} // namespace

Form2* FormApplicazioni()
{
    return Istanza().data();
}

void RegistraApplicazioni()
{
    RegistraComando(Comandi::MostraApplicazioni(), [](const QString&) {
        if (!Istanza())
            Istanza() = new Form2(FramePrincipale());
        MostraSchermata(Istanza(), 0, 0);
    });
}

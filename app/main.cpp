#include <QApplication>
#include <QStringList>

#include "startup/ui/main_frame.h"
#include "foundation/system_font.h"
#include "foundation/ui/qt_services.h"
#include "startup/startup.h"
#include "startup/ui/start_screen.h"
#include "registration.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lunardestro"));
    QApplication::setOrganizationName(QStringLiteral("Lunardestro"));
    QGuiApplication::setDesktopFileName(QStringLiteral("lunardestro"));
    SegnalaCaratteriMancanti(PacchettiCaratteri(ImpostaCarattereSistema()));
    ServiziQt servizi;
    ImpostaServizi(&servizi);
    RegistraSottosistemi();
    if (!QApplication::arguments().contains(QStringLiteral("--quit-at-start")))
        return EseguiLunardestro();
    // A check that an installation starts, with no one at the keys: the usual start,
    // then the start screen's EXIT as soon as the start screen shows; exit code 0
    // only when it did.
    bool inizioMostrato = false;
    const int codice = EseguiLunardestro([&inizioMostrato] {
        MDIForm1* frame = FramePrincipale();
        inizioMostrato = frame && frame->FigliaVisibile(frame->FormInizio());
        if (frame)
            frame->close();
    });
    return codice == 0 && !inizioMostrato ? 2 : codice;
}

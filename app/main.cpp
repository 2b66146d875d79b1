#include <QApplication>

#include "application_check/ui/check_registration.h"
#include "application_sizing/ui/application_registration.h"
#include "data_panel/ui/data_panel_window.h"
#include "drawings/ui/drawings_registration.h"
#include "foundation/ui/main_frame.h"
#include "foundation/system_font.h"
#include "foundation/ui/qt_services.h"
#include "quick_selection/ui/quick_registration.h"
#include "quotation/ui/composer_registration.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "unit_configuration/ui/unit_controls.h"
#include "summary/ui/summary_registration.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Lunardestro"));
    QApplication::setOrganizationName(QStringLiteral("Lunardestro"));
    ImpostaCarattereSistema();
    ServiziQt servizi;
    ImpostaServizi(&servizi);
    RegistraSelezioneGuidata();
    RegistraConfigurazioneUnita();
    RegistraPannelloDati();
    RegistraDisegni();
    RegistraSelezioneVeloce();
    RegistraApplicazioni();
    RegistraVerificaApplicazione();
    RegistraRiassunto();
    RegistraOfferta();
    return EseguiLunardestro();
}

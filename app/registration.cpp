/*
 * Runs the registration function of each of the nine subsystems included here, one after another
 * in a fixed order; main calls it once the interface services are set and before it starts the
 * program proper.
 */
#include "registration.h"

#include "application_check/ui/check_registration.h"
#include "application_sizing/ui/application_registration.h"
#include "data_panel/ui/data_panel_window.h"
#include "drawings/ui/drawings_registration.h"
#include "quick_selection/ui/quick_registration.h"
#include "quotation/ui/composer_registration.h"
#include "selection_wizard/ui/wizard_registration.h"
#include "summary/ui/summary_registration.h"
#include "unit_configuration/ui/unit_controls.h"

void RegistraSottosistemi()
{
    RegistraSelezioneGuidata();
    RegistraConfigurazioneUnita();
    RegistraPannelloDati();
    RegistraDisegni();
    RegistraSelezioneVeloce();
    RegistraApplicazioni();
    RegistraVerificaApplicazione();
    RegistraRiassunto();
    RegistraOfferta();
}

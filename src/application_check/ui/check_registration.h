#pragma once

class FattApplicazione;

// Plugs the application check into the gear selection window (wizard_extensions.h):
// the check and the report at the commit of a list row, the report from the
// application-data button, the report unloaded when the wizard moves on, the
// service-factor dialog beside the service-factor boxes and the brake life of the
// motor panel. Called once at program start.
void RegistraVerificaApplicazione();

// The service-factor dialog, loaded on first use and then kept (hidden) for the run.
FattApplicazione* DialogoFattoreApplicazione();

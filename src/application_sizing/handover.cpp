/*
 * Passes the published sizing results and the current application to gear selection through shared
 * globals, computing the series flags on the way.
 */
#include "application_sizing/handover.h"

#include "selection_state/application_record.h"
#include "application_sizing/series_capability.h"
#include "foundation/numbers.h"
#include "selection_state/records.h"
#include "selection_state/series_availability.h"
#include "selection_state/text_forms.h"

void ConsegnaApplicazione()
{
    const float potenza = ConvertiNumero(FormatoPotenza(ConvertiNumero(PotenzaRichiesta)));
    const float giri = ConvertiNumero(GiriRichiesti);
    ImpostaFlagSerie(CalcolaSerieAbilitate(potenza, giri));
    // Must follow ImpostaFlagSerie: it narrows the flags just stored, and storing them later would
    // undo the narrowing.
    LeggiSerieAbilitate(ApplicazioneCorrente.Codice, ApplicazioneCorrente.TabellaApplicazione);
    CodiceApplicazione = ApplicazioneCorrente.Codice;
    FileSchemaApplicazione = ApplicazioneCorrente.FileSchema;
    SelezioneDaApplicazione = -1;
}

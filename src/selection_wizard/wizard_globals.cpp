/*
 * Defines the wizard state shared between windows and puts it back to the same starting values
 * when the procedure is reset.
 */
#include "selection_wizard/wizard_globals.h"

qint16 FiltroGriglia = 0;
Array1<RecordsetPtr, 2> RecordsetSelezione;
QString CondizioneFiltroGriglia;
float FattoreServizioDigitato = 0;
float GiriUscitaMinimi = 0;
float GiriUscitaMassimi = 0;

void AzzeraStatoProcedura()
{
    FiltroGriglia = 0;
    RecordsetSelezione = {};
    CondizioneFiltroGriglia.clear();
    FattoreServizioDigitato = 0;
    GiriUscitaMinimi = 0;
    GiriUscitaMassimi = 0;
}

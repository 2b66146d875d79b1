#pragma once

#include <QString>
#include <QtGlobal>

#include "foundation/recordset.h"
#include "selection_state/records.h"

// The wizard's module-level state that other windows read: whether the gear-unit
// grid is restricted by the typed data, the grid rows kept for each stored selection,
// the grid condition kept for the application report, and the gearmotor speed range
// shown on the input tab. Flags are -1 / 0.

// -1 when the gear-unit grid is restricted by the typed torque or power ("Filtra"),
// 0 when it lists every row; set when the user leaves the input tab.
extern qint16 FiltroGriglia;
// The grid rows of stored selection 1 and 2 while the other one is on screen.
extern Array1<RecordsetPtr, 2> RecordsetSelezione;
// The gearmotor grid's condition when its tab was entered ("Ripristina selezione iniziale").
extern QString CondizioneFiltroGriglia;
// The service factor typed on the gearmotor input (0 when the box is empty).
extern float FattoreServizioDigitato;
// Output-speed range of the chosen power table for that service factor.
extern float GiriUscitaMinimi;
extern float GiriUscitaMassimi;

// Back to the values of a fresh program.
void AzzeraStatoProcedura();

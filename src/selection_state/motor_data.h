#pragma once

#include <QString>

struct RecConfigMotore;

// Technical data of the selection's motor from the motor database (DBMotori).

// Reads the rated, brake, inertia and weight data of the motor of SelezioneCorrente
// (TipoMotore, PoliMotore) at the chosen power into `motore`, adjusting speed and
// torque for 60 Hz and adding the flywheel when chosen. Returns -1 when the motor
// was found; 0 after the message "Dati tecnici non trovati ". The data of the
// previous motor never remain: they are cleared first (a brake torque the user
// chose stays).
short CaricaDatiTecMotore(RecConfigMotore& motore);
// Clears ConfigMotore entirely except its mounting form (gear units without motor).
void AzzeraDatiMotore();
// The first field of the first row of `campi` FROM `tabella` WHERE `condizioni` on
// the motor database, as text; "" when there is no row or the value is Null.
QString LeggiValoreSingolo(const QString& tabella, const QString& condizioni, const QString& campi);

#pragma once

#include <QString>

#include "foundation/typed_number.h"

class Recordset;
struct RecConfigMotore;

// Technical data of the selection's motor from the motor database (DBMotori).

// Reads the rated, brake, inertia and weight data of the motor of SelezioneCorrente
// (TipoMotore, PoliMotore) at the chosen power into `motore`, adjusting speed and
// torque for 60 Hz and adding the flywheel when chosen. Returns -1 when the motor
// was found; 0 after the message "Dati tecnici non trovati ". The data of the
// previous motor never remain: they are cleared first (a brake torque the user
// chose stays).
short CaricaDatiTecMotore(RecConfigMotore& motore);
// The brake, inertia and weight of a gearmotor's motor, one rule for every reader of
// its data. From `riga`, the motor's catalogue row of its variant (nullptr when the
// motor has no row of the stored brake kind: those data then stay empty): without a
// brake (Esecuzione "Normale") Jm and Kg alone; with an AC brake ("FA") or a DC one
// (any other) its model, torque, Z0 and a two-speed motor's Z01 (`doppia`; a DC brake's
// by the rectifier, "NB" or not), Jm and Kg. A brake torque the user chose
// (CoppiaFreno) stays: the designation names it. The open result of DBMotori is then
// closed and the weight completed: a compact motor's outside series KZ is part of the
// gear unit's, so Kg is emptied (a KZ's gear unit never holds its motor's); option F1
// adds its flywheel's weight and inertia (DatiVolano, by the frame of row 1's motor),
// summed in double precision.
void LeggiFrenoEPeso(RecConfigMotore& motore, const Recordset* riga, bool doppia);
// Clears ConfigMotore entirely except its mounting form (gear units without motor).
void AzzeraDatiMotore();
// The first field of the first row of `campi` FROM `tabella` WHERE `condizioni` on
// the motor database, as text; "" when there is no row or the value is Null.
QString LeggiValoreSingolo(const QString& tabella, const QString& condizioni, const QString& campi);

// The voltage of a brake's separate supply, typed by the user: whole volts within a
// brake coil's range. Nothing else may reach a designation.
IntervalloDigitato IntervalloTensioneFreno();
// The separate supply of a brake: the voltage typed followed by " SA" (box 0, AC) or
// " SD" (box 1, DC); "" for an empty box or a text that is no voltage of the range.
QString AlimentazioneSeparata(const QString& testo, int indice);
// The voltage of box `indice` in a supply written by AlimentazioneSeparata ("" when
// the supply is not of that box): what the box shows again after a refused text.
QString TensioneDiAlimentazione(const QString& alimentazione, int indice);
// A voltage box's text as the user types it: Valida (empty, or a voltage of the range),
// Incompleta (digits that may still become one: told when the box is left), Rifiutata
// (letters, signs, decimal marks, a number past the range: told at once).
enum class TensioneScritta { Valida, Incompleta, Rifiutata };
TensioneScritta VerificaTensioneFreno(const QString& testo);
// The warning for a refused voltage, naming the range, in the user's language.
QString MessaggioTensioneFreno();

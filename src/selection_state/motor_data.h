#pragma once

#include <QString>

#include "foundation/typed_number.h"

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

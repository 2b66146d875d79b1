#pragma once

#include "selection_state/snapshot.h"

// A saved selection (IstantaneaSelezione) made the working selection again: for
// editing it in the wizard, or for printing it.

// Only selections made in the wizard ("Normale", "Applicazione") can be edited there.
bool ModificabileNellaSelezioneGuidata(const RecIstantaneaSelezione& salvata);

// Unpacks IstantaneaSelezione into the working selection and connects its series
// (series database, comparison reference, pictures and forms by size), ready for the
// wizard's replay. The caller has checked the kind first.
void PreparaRipristino();

// The working selection rebuilt from IstantaneaSelezione for printing: unpacked, the
// series connected, the two powers split, the input power set (0 for a two-speed
// pair), row 1 decomposed, the motor data read for gearmotors ("Dati motore non
// trovati" when missing; the rebuild goes on) and both designations built.
void RicostruisciSelezioneStampa();

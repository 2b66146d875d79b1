/*
 * Holds the single definition of both shared flags, which start at 0.
 */
#include "selection_wizard/ui/wizard_flags.h"

qint16 CaricamentoInCorso = 0;
qint16 SelezioneAvviata = 0;

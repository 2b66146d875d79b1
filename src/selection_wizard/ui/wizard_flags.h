#pragma once

#include <QtGlobal>

// Flags of the selection road that the wizard, the output side and the summary share
// (-1 / 0). (Kept here until the wizard's logic library holds them.)

// -1 while a grid commit fills the output-side controls from code: their handlers then
// skip the repricing and the drawing refresh.
extern qint16 CaricamentoInCorso;
// -1 once the selection has gone past the input tab, or was restored by the summary.
extern qint16 SelezioneAvviata;

#pragma once

#include <QString>

#include <array>

// Search tolerances and band percentages of the product grids: defaults set at
// start-up (ImpostaValoriIniziali), changed in the tolerance window, never stored.
// They live here, apart from start-up, so the grids can read them without
// depending on the start-up code.

// Percent tolerance on the output speed when a grid looks for the nearest row.
extern float PercPosizionamentoN2;
// Percent tolerance on the service factor in the same row search.
extern float PercPosizionamentoFs;
// Percent band that bounds the gear-unit list for the inputs PAM and HS.
extern float PercRangeN2PamHs;
// Band percentages of the gear-unit grid's filters: torque, ratio, output speed, power.
extern float PercFiltroM2PamHs;
extern float PercFiltroIPamHs;
extern float PercFiltroN2PamHs;
extern float PercFiltroKWPamHs;
// Band percentages of the gearmotor grid's percentage filters, as number texts;
// indexes 1 to 4 as the catalogue code uses them (element 0 is not used).
extern std::array<QString, 5> PercentualiFiltro;

// Folder of the initial-note files of the quotation ("" until the composer sets it).
extern QString CartellaNote;

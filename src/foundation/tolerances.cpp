/*
 * Defines the shared search settings, all zero or empty until other code assigns them.
 */
#include "foundation/tolerances.h"

float PercPosizionamentoN2 = 0;
float PercPosizionamentoFs = 0;
float PercRangeN2PamHs = 0;
float PercFiltroM2PamHs = 0;
float PercFiltroIPamHs = 0;
float PercFiltroN2PamHs = 0;
float PercFiltroKWPamHs = 0;
std::array<QString, 5> PercentualiFiltro;
QString CartellaNote;

#pragma once

#include <QString>

// The search tolerances as the tolerance window steps them (values in tolerances.h).
// The rows of the window top to bottom, then the three it keeps hidden.
enum class RigaTolleranza {
    PosizionamentoFs,      // PercPosizionamentoFs, 5..200
    PosizionamentoN2,      // PercPosizionamentoN2, 5..100
    FiltroPercentuale1,    // PercentualiFiltro(1), 5..90, copied into both selection rows
    FiltroPercentuale2,    // PercentualiFiltro(2), 5..90, copied into both selection rows
    SerieCompatibili,      // StatoSelezione.PercSerieCompatibili, 5..250
    RangeN2PamHs,          // PercRangeN2PamHs, 5..100
    FiltroN2PamHs,         // PercFiltroN2PamHs, 5..100
    FiltroM2PamHs,         // PercFiltroM2PamHs, 5..100 (hidden)
    FiltroKWPamHs,         // PercFiltroKWPamHs, 5..100 (hidden)
    FiltroIPamHs,          // PercFiltroIPamHs, 5..100 (hidden)
};
// One up or down click: +-5 when the row's rule allows it (tested on the value
// before the step). False when the click did nothing.
bool PassoTolleranza(RigaTolleranza riga, bool su);
// The row's display text: "± " & value & " %".
QString TestoTolleranza(RigaTolleranza riga);

/*
 * Steps the search tolerances by 5 and builds their display text. One table maps a row to the
 * variable holding its value, its upper limit and its form, real or text. Stepping and display
 * both look the row up there, so they work on the same shared value and keep no copy.
 */
#include "startup/tolerance_steps.h"

#include "foundation/numbers.h"
#include "foundation/tolerances.h"
#include "selection_state/records.h"

namespace {

// For a listed row exactly one of the two pointers is set, and a step writes straight through it.
struct RegolaTolleranza {
    float* reale = nullptr; // a real value, or
    QString* testo = nullptr; // a value kept as text
    float massimo = 0;
    bool intero = false; // text read as an integer for the rule
};

RegolaTolleranza Regola(RigaTolleranza riga)
{
    switch (riga) {
    case RigaTolleranza::PosizionamentoFs: return {&PercPosizionamentoFs, nullptr, 200, false};
    case RigaTolleranza::PosizionamentoN2: return {&PercPosizionamentoN2, nullptr, 100, false};
    case RigaTolleranza::FiltroPercentuale1: return {nullptr, &PercentualiFiltro[1], 90, true};
    case RigaTolleranza::FiltroPercentuale2: return {nullptr, &PercentualiFiltro[2], 90, true};
    case RigaTolleranza::SerieCompatibili: return {nullptr, &StatoSelezione.PercSerieCompatibili, 250, false};
    case RigaTolleranza::RangeN2PamHs: return {&PercRangeN2PamHs, nullptr, 100, false};
    case RigaTolleranza::FiltroN2PamHs: return {&PercFiltroN2PamHs, nullptr, 100, false};
    case RigaTolleranza::FiltroM2PamHs: return {&PercFiltroM2PamHs, nullptr, 100, false};
    case RigaTolleranza::FiltroKWPamHs: return {&PercFiltroKWPamHs, nullptr, 100, false};
    case RigaTolleranza::FiltroIPamHs: return {&PercFiltroIPamHs, nullptr, 100, false};
    }
    return {};
}

} // namespace

bool PassoTolleranza(RigaTolleranza riga, bool su)
{
    const RegolaTolleranza r = Regola(riga);
    if (r.reale) {
        float& v = *r.reale;
        // The negated comparisons also refuse a NaN. With a limit of 200, 195 steps to 200 and the
        // next click up is refused.
        if (su ? !(v < r.massimo) : !(v > 5))
            return false;
        v += su ? 5 : -5;
        return true;
    }
    float v = ConvertiNumero(*r.testo);
    // Rounding precedes the limit test: 89.6 counts as 90, so a limit of 90 refuses the step up.
    if (r.intero)
        v = static_cast<float>(qRound(v));
    if (su ? !(v < r.massimo) : !(v > 5))
        return false;
    v += su ? 5 : -5;
    *r.testo = r.intero ? QString::number(qRound(v)) : TestoNumero(v);
    // A refused click has already returned, leaving both rows' copies untouched.
    if (riga == RigaTolleranza::FiltroPercentuale1 || riga == RigaTolleranza::FiltroPercentuale2) {
        const int k = riga == RigaTolleranza::FiltroPercentuale1 ? 1 : 2;
        RigheSelezione[2].PercFiltriPercentuale[k] = *r.testo;
        RigheSelezione[1].PercFiltriPercentuale[k] = *r.testo;
    }
    return true;
}

QString TestoTolleranza(RigaTolleranza riga)
{
    const RegolaTolleranza r = Regola(riga);
    // Text is shown as stored, unrounded until a step rewrites it.
    const QString valore = r.reale ? TestoNumero(*r.reale) : *r.testo;
    return QStringLiteral("± ") + valore + QStringLiteral(" %");
}

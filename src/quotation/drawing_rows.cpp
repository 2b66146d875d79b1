#include "quotation/drawing_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// A way to put the parts in rows: each row's parts, in order.
using Righe = std::vector<std::vector<size_t>>;

struct Prova {
    std::vector<QRectF> rettangoli;
    double minimo = 0;   // the smallest part's print scale against its own size
    double media = 0;    // the parts' scales, their mean logarithm
    double testo = std::numeric_limits<double>::infinity();   // the smallest text printed (twips)
};

Prova Disponi(const std::vector<ParteDisegno>& parti, const AreaDisegni& a, const Righe& righe)
{
    const double w = a.larghezzaPagina - a.margine;
    // Widths at full size: a part alone on its row as wide as the page allows, the parts
    // of a shared row in proportion to their own widths.
    std::vector<double> larghezze(parti.size(), 0.0);
    double altezza = 0;
    for (const std::vector<size_t>& riga : righe) {
        double somma = 0;
        for (const size_t k : riga)
            somma += parti[k].naturale.width();
        double alta = 0;
        for (const size_t k : riga) {
            const QSizeF& n = parti[k].naturale;
            larghezze[k] = riga.size() == 1 ? std::min(w, a.larghezzaPagina - a.margine - parti[k].destra)
                                            : w * n.width() / somma;
            alta = std::max(alta, larghezze[k] * n.height() / n.width());
        }
        altezza += alta;
    }
    const double spazio = a.fine - a.inizio;
    const double scala = altezza > spazio && spazio > 0 ? spazio / altezza : 1.0;

    Prova p;
    p.rettangoli.assign(parti.size(), QRectF());
    p.minimo = std::numeric_limits<double>::infinity();
    double y = a.inizio;
    for (const std::vector<size_t>& riga : righe) {
        double larga = 0;
        for (const size_t k : riga)
            larga += larghezze[k] * scala;
        // A part at the left stands off the paper's edge: the values of its outer
        // dimensions reach its frame's side.
        double x = std::min(a.bordo, (a.larghezzaPagina - larga) / 2);
        if (riga.size() == 1 && parti[riga.front()].destra > 0)
            x = parti[riga.front()].destra;
        double alta = 0;
        for (const size_t k : riga) {
            const QSizeF& n = parti[k].naturale;
            const double wk = larghezze[k] * scala, hk = wk * n.height() / n.width();
            p.rettangoli[k] = QRectF(x, y, wk, hk);
            p.minimo = std::min(p.minimo, wk / n.width());
            p.media += std::log(wk / n.width()) / static_cast<double>(parti.size());
            if (parti[k].testo > 0)
                p.testo = std::min(p.testo, parti[k].testo * wk / n.width());
            x += wk;
            alta = std::max(alta, hk);
        }
        y = std::nearbyint(y + alta);
    }
    return p;
}

} // namespace

std::vector<QRectF> DisponiParti(const std::vector<ParteDisegno>& parti, const AreaDisegni& area)
{
    std::vector<size_t> presenti;
    for (size_t k = 0; k < parti.size(); ++k)
        if (!parti[k].naturale.isEmpty())
            presenti.push_back(k);
    if (presenti.empty())
        return std::vector<QRectF>(parti.size());
    // Bit i of `tagli` set: a new row starts after the i-th part present. All bits set,
    // the first way tried, is every part on a row of its own.
    const unsigned tutti = (1u << (presenti.size() - 1)) - 1;
    std::vector<Prova> prove;
    for (unsigned tagli = tutti;; --tagli) {
        Righe righe(1);
        for (size_t i = 0; i < presenti.size(); ++i) {
            righe.back().push_back(presenti[i]);
            if (i + 1 < presenti.size() && (tagli >> i & 1u))
                righe.emplace_back();
        }
        prove.push_back(Disponi(parti, area, righe));
        if (tagli == 0)
            break;
    }
    // The parts one under the other while every text prints readably; else the way
    // whose smallest part prints largest, of two alike the one printing all larger.
    if (prove.front().testo >= area.testoMinimo)
        return prove.front().rettangoli;
    const Prova* migliore = &prove.front();
    for (const Prova& p : prove)
        if (p.minimo > migliore->minimo * 1.01 || (p.minimo > migliore->minimo * 0.99 && p.media > migliore->media + 1e-3))
            migliore = &p;
    return migliore->rettangoli;
}

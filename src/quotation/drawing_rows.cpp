#include "quotation/drawing_rows.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr double kRapportoScale = 2.5;

// A way to put the parts in rows: each row's parts, in order.
using Righe = std::vector<std::vector<size_t>>;

struct Prova {
    std::vector<QRectF> rettangoli;
    double minimo = 0;   // the smallest part's print scale against its own size
    double testo = std::numeric_limits<double>::infinity();   // the smallest text printed (twips)
};

class Pagina {
public:
    // Each part's millimetre at its own size, for the rows `righe`. A part whose scale
    // is not known is taken at the known ones' (their geometric mean). When none is
    // known, the parts keep the layout drawn for them: each row's parts as wide as the
    // page allows, alike among themselves.
    Pagina(const std::vector<ParteDisegno>& parti, const AreaDisegni& a, const Righe& righe, double rapporto)
        : parti_(parti), a_(a), righe_(righe), rapporto_(rapporto), mm_(parti.size(), 1.0)
    {
        double somma = 0;
        int noti = 0;
        for (const ParteDisegno& p : parti)
            if (!p.naturale.isEmpty() && p.millimetro > 0) {
                somma += std::log(p.millimetro);
                ++noti;
            }
        for (const std::vector<size_t>& riga : righe) {
            double larga = 0;
            for (const size_t k : riga)
                larga += parti[k].naturale.width();
            for (const size_t k : riga)
                mm_[k] = parti[k].millimetro > 0 ? parti[k].millimetro : noti > 0 ? std::exp(somma / noti) : larga / Limite(riga);
        }
        // The scale at which a part's smallest text prints readably; a part is made
        // larger for it only among parts of a known scale.
        for (size_t k = 0; k < parti.size(); ++k)
            leggibile_.push_back(noti > 0 && parti[k].testo > 0 ? a.testoMinimo * mm_[k] / parti[k].testo : 0.0);
    }

    // The parts at the page's largest scale at which every row fits the width and the
    // rows together the room's height; a part whose texts need it made larger, up to
    // `rapporto` times the others.
    Prova Disponi() const
    {
        double s = std::numeric_limits<double>::infinity();
        double alta = 0;
        for (const std::vector<size_t>& riga : righe_) {
            double larga = 0, h = 0;
            for (const size_t k : riga) {
                larga += parti_[k].naturale.width() / mm_[k];
                h = std::max(h, parti_[k].naturale.height() / mm_[k]);
            }
            s = std::min(s, Limite(riga) / larga);
            alta += h;
        }
        if (Spazio() > 0)
            s = std::min(s, Spazio() / alta);
        double basso = 0, alto = s;
        if (Sta(s))
            basso = s;
        for (int i = 0; i < 50 && basso < alto; ++i) {
            const double m = (basso + alto) / 2;
            (Sta(m) ? basso : alto) = m;
        }
        return Metti(basso);
    }

private:
    double Spazio() const { return a_.fine - a_.inizio; }
    double Limite(const std::vector<size_t>& riga) const
    {
        const double w = a_.larghezzaPagina - a_.margine;
        return riga.size() == 1 ? std::min(w, a_.larghezzaPagina - a_.margine - parti_[riga.front()].destra) : w;
    }
    double Scala(size_t k, double s) const { return std::clamp(leggibile_[k], s, s * rapporto_); }
    QSizeF Misura(size_t k, double s) const { return parti_[k].naturale * (Scala(k, s) / mm_[k]); }

    bool Sta(double s) const
    {
        double alta = 0;
        for (const std::vector<size_t>& riga : righe_) {
            double larga = 0, h = 0;
            for (const size_t k : riga) {
                larga += Misura(k, s).width();
                h = std::max(h, Misura(k, s).height());
            }
            if (larga > Limite(riga) * (1 + 1e-9))
                return false;
            alta += h;
        }
        return Spazio() <= 0 || alta <= Spazio() * (1 + 1e-9);
    }

    Prova Metti(double s) const
    {
        Prova p;
        p.rettangoli.assign(parti_.size(), QRectF());
        p.minimo = std::numeric_limits<double>::infinity();
        double y = a_.inizio;
        for (const std::vector<size_t>& riga : righe_) {
            double larga = 0;
            for (const size_t k : riga)
                larga += Misura(k, s).width();
            // A part at the left stands off the paper's edge: the values of its outer
            // dimensions reach its frame's side.
            double x = std::min(a_.bordo, (a_.larghezzaPagina - larga) / 2);
            if (riga.size() == 1 && parti_[riga.front()].destra > 0)
                x = parti_[riga.front()].destra;
            double alta = 0;
            for (const size_t k : riga) {
                const QSizeF n = Misura(k, s);
                p.rettangoli[k] = QRectF(QPointF(x, y), n);
                p.minimo = std::min(p.minimo, n.width() / parti_[k].naturale.width());
                if (parti_[k].testo > 0)
                    p.testo = std::min(p.testo, parti_[k].testo * n.width() / parti_[k].naturale.width());
                x += n.width();
                alta = std::max(alta, n.height());
            }
            y = std::nearbyint(y + alta);
        }
        return p;
    }

    const std::vector<ParteDisegno>& parti_;
    const AreaDisegni& a_;
    const Righe& righe_;
    double rapporto_;
    std::vector<double> mm_;
    std::vector<double> leggibile_;
};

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
    const auto prove = [&](double rapporto) {
        std::vector<Prova> p;
        for (unsigned tagli = tutti;; --tagli) {
            Righe righe(1);
            for (size_t i = 0; i < presenti.size(); ++i) {
                righe.back().push_back(presenti[i]);
                if (i + 1 < presenti.size() && (tagli >> i & 1u))
                    righe.emplace_back();
            }
            p.push_back(Pagina(parti, area, righe, rapporto).Disponi());
            if (tagli == 0)
                break;
        }
        return p;
    };
    const double leggibile = area.testoMinimo * (1 - 1e-6);
    const auto tutteLeggibili = [&](const std::vector<Prova>& p) {
        return std::any_of(p.begin(), p.end(), [&](const Prova& x) { return x.testo >= leggibile; });
    };
    // A part is made at most 2.5 times as large as the others for its texts; more only when
    // that lets every text print readably and nothing else does.
    std::vector<Prova> scelte = prove(kRapportoScale);
    if (!tutteLeggibili(scelte))
        if (std::vector<Prova> oltre = prove(1e6); tutteLeggibili(oltre))
            scelte = std::move(oltre);
    // The parts one under the other while every text prints readably; else, of the
    // ways where they all do, the one whose smallest part prints largest; else the one
    // whose smallest text prints largest.
    if (scelte.front().testo >= leggibile)
        return scelte.front().rettangoli;
    const Prova* migliore = &scelte.front();
    for (const Prova& p : scelte) {
        const bool tutte = p.testo >= leggibile, prima = migliore->testo >= leggibile;
        if (tutte ? !prima || p.minimo > migliore->minimo * 1.01 : !prima && p.testo > migliore->testo * 1.01)
            migliore = &p;
    }
    return migliore->rettangoli;
}

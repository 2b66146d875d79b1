#include "drawings/hole_leaders.h"

#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>

#include "drawings/wmf_edit.h"
#include "drawings/wmf_records.h"

namespace {

// Two places nearer than this are one (logical units).
constexpr double kStesso = 0.75;
// A value stands over its shelf by at most this much.
constexpr double kSopraRipiano = 30;
// A leader broken at a text it crosses goes on past a gap at most this long.
constexpr double kVarco = 250;

double DistanzaDallaRetta(const QLineF& l, const QPointF& p)
{
    const QPointF d = l.p2() - l.p1();
    return std::abs(d.x() * (p.y() - l.y1()) - d.y() * (p.x() - l.x1())) / l.length();
}

// Where the leader of a value at `testo` starts: the far end of the line that meets
// its shelf's near end, followed through the pieces it was broken into at texts.
std::optional<QPointF> Inizio(const std::vector<QLineF>& tratti, const QPointF& testo)
{
    for (const QLineF& ripiano : tratti) {
        const double sotto = ripiano.y1() - testo.y();
        if (ripiano.y1() != ripiano.y2() || sotto < 0 || sotto > kSopraRipiano
            || testo.x() < std::min(ripiano.x1(), ripiano.x2()) || testo.x() > std::max(ripiano.x1(), ripiano.x2()))
            continue;
        const QPointF capo = ripiano.x1() < ripiano.x2() ? ripiano.p1() : ripiano.p2();
        for (const QLineF& l : tratti) {
            if (l == ripiano || l.length() < 1)
                continue;
            const bool da1 = QLineF(l.p1(), capo).length() < kStesso, da2 = QLineF(l.p2(), capo).length() < kStesso;
            if (!da1 && !da2)
                continue;
            const QLineF richiamo = da1 ? l : QLineF(l.p2(), l.p1());   // from the shelf on
            const QPointF verso = (richiamo.p2() - richiamo.p1()) / richiamo.length();
            double fine = richiamo.length();
            for (bool avanti = true; avanti;) {
                avanti = false;
                for (const QLineF& m : tratti) {
                    if (m.length() < 1 || DistanzaDallaRetta(richiamo, m.p1()) > kStesso || DistanzaDallaRetta(richiamo, m.p2()) > kStesso)
                        continue;
                    const auto lungo = [&](const QPointF& p) { return QPointF::dotProduct(p - richiamo.p1(), verso); };
                    const double u1 = std::min(lungo(m.p1()), lungo(m.p2())), u2 = std::max(lungo(m.p1()), lungo(m.p2()));
                    if (u1 > fine + kStesso && u1 <= fine + kVarco && u2 > fine) {
                        fine = u2;
                        avanti = true;
                    }
                }
            }
            return richiamo.p1() + verso * fine;
        }
    }
    return std::nullopt;
}

struct Cerchio {
    size_t record;
    QPointF centro;
    double raggio;
};

std::vector<Cerchio> Cerchi(const FileWmf& file)
{
    std::vector<Cerchio> c;
    for (size_t i = 0; i < file.record.size(); ++i) {
        const RecordWmf& r = file.record[i];
        if (r.funzione != wmf::Ellipse || r.parametri.size() < 8 || r.nascosto)
            continue;
        const QRectF box = RettangoloParametri(r.parametri, 0).normalized();
        if (box.width() >= 1 && std::abs(box.width() - box.height()) <= kStesso)
            c.push_back({i, box.center(), box.width() / 2});
    }
    return c;
}

// The smallest circle the leader starts in or on (first), and those of its size whose centres
// lie as far from the centre of the smallest larger circle around it (its pitch circle
// or its flange): the holes of one flange.
void CerchiForo(const std::vector<Cerchio>& cerchi, const QPointF& inizio, ForoRichiamato& f)
{
    const Cerchio* foro = nullptr;
    for (const Cerchio& c : cerchi)
        if (QLineF(c.centro, inizio).length() <= c.raggio + kStesso && (!foro || c.raggio < foro->raggio))
            foro = &c;
    if (!foro)
        return;
    f.cerchi = {foro->record};
    const Cerchio* intorno = nullptr;
    for (const Cerchio& c : cerchi)
        if (c.raggio > 2 * foro->raggio && QLineF(c.centro, foro->centro).length() <= c.raggio + kStesso
            && (!intorno || c.raggio < intorno->raggio))
            intorno = &c;
    if (!intorno)
        return;
    f.intorno = intorno->record;
    const double passo = QLineF(intorno->centro, foro->centro).length();
    for (const Cerchio& c : cerchi)
        if (&c != foro && std::abs(c.raggio - foro->raggio) <= kStesso
            && std::abs(QLineF(intorno->centro, c.centro).length() - passo) <= 2 * kStesso)
            f.cerchi.push_back(c.record);
}

// A bore seen edge on: the straight edge the leader starts on (across or along), the
// nearest edge parallel to it and as long; and every other pair of edges as long, as
// far apart, beside them (the flange's other bolt holes).
std::optional<ForoRichiamato> Bordi(const std::vector<QLineF>& tratti, const QPointF& inizio)
{
    for (const QLineF& bordo : tratti) {
        const bool orizzontale = bordo.y1() == bordo.y2(), verticale = bordo.x1() == bordo.x2();
        if (bordo.length() < 1 || (!orizzontale && !verticale))
            continue;
        const auto lungo = [&](const QPointF& p) { return orizzontale ? p.x() : p.y(); };
        const auto attraverso = [&](const QPointF& p) { return orizzontale ? p.y() : p.x(); };
        // A line's extent along the edge's direction; nothing for one not parallel to it.
        const auto estensione = [&](const QLineF& l) -> std::optional<std::pair<double, double>> {
            if (orizzontale ? l.y1() != l.y2() : l.x1() != l.x2())
                return std::nullopt;
            const double u1 = lungo(l.p1()), u2 = lungo(l.p2());
            return std::pair(std::min(u1, u2), std::max(u1, u2));
        };
        const auto [da, a] = *estensione(bordo);
        if (std::abs(attraverso(inizio) - attraverso(bordo.p1())) > kStesso || lungo(inizio) < da - kStesso || lungo(inizio) > a + kStesso)
            continue;
        // The places across of every edge as long as this one.
        std::set<double> posti;
        for (const QLineF& l : tratti)
            if (const auto e = estensione(l); e && std::abs(e->first - da) <= kStesso && std::abs(e->second - a) <= kStesso)
                posti.insert(attraverso(l.p1()));
        const double qui = attraverso(bordo.p1());
        std::optional<double> accanto;
        for (const double p : posti)
            if (std::abs(p - qui) > kStesso && (!accanto || std::abs(p - qui) < std::abs(*accanto - qui)))
                accanto = p;
        if (!accanto)
            continue;
        const double largo = std::abs(*accanto - qui);
        ForoRichiamato foro;
        foro.bordiOrizzontali = orizzontale;
        // Pairs as far apart, each edge in one pair only, from the first on.
        std::set<double> liberi = posti;
        while (!liberi.empty()) {
            const double p = *liberi.begin();
            liberi.erase(liberi.begin());
            const auto altro = std::find_if(liberi.begin(), liberi.end(), [&](double q) { return std::abs(q - p - largo) <= kStesso; });
            if (altro == liberi.end())
                continue;
            // Its axis: a line across it halfway, as long or longer.
            std::optional<double> asse;
            for (const QLineF& l : tratti)
                if (const auto e = estensione(l);
                    e && std::abs(attraverso(l.p1()) - (p + *altro) / 2) <= kStesso && e->first <= da + kStesso && e->second >= a - kStesso)
                    asse = attraverso(l.p1());
            foro.bordi.push_back({p, *altro, asse});
            liberi.erase(altro);
        }
        return foro;
    }
    return std::nullopt;
}

} // namespace

std::vector<ForoRichiamato> ForiRichiamati(const FileWmf& file, const std::vector<ValoreSuQuota>& valori,
                                           const std::vector<QLineF>& tratti)
{
    std::set<size_t> suQuota;
    for (const ValoreSuQuota& v : valori)
        suQuota.insert(v.record);
    const std::vector<Cerchio> cerchi = Cerchi(file);
    std::vector<ForoRichiamato> fori;
    for (const size_t i : ElementiTesto(file)) {
        if (suQuota.contains(i) || file.record[i].nascosto)
            continue;
        const std::optional<double> valore = MillimetriValore(TestoElemento(file.record[i]).value_or(QString()));
        const std::optional<TestoWmf> t = LeggiTesto(file.record[i]);
        if (!valore || !t)
            continue;
        const std::optional<QPointF> inizio = Inizio(tratti, QPointF(t->x, t->y));
        if (!inizio)
            continue;
        std::optional<ForoRichiamato> foro = Bordi(tratti, *inizio);
        if (!foro) {
            foro.emplace();
            CerchiForo(cerchi, *inizio, *foro);
            if (foro->cerchi.empty())
                continue;
        }
        foro->valore = *valore;
        foro->inizio = *inizio;
        fori.push_back(std::move(*foro));
    }
    return fori;
}

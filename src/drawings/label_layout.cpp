#include "drawings/label_layout.h"

#include <QFont>
#include <QFontMetricsF>
#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "drawings/wmf_edit.h"
#include "drawings/wmf_records.h"

namespace {

// Room kept between a value and what it must not touch, in logical units.
constexpr double kAria = 4;

RecordWmf Punto(quint16 funzione, const QPointF& q)
{
    QByteArray p(4, '\0');
    ImpostaParametroI16(p, 0, q.y());
    ImpostaParametroI16(p, 2, q.x());
    return {funzione, p};
}

bool CreaOggetto(quint16 f)
{
    return f == wmf::CreatePenIndirect || f == wmf::CreateBrushIndirect || f == wmf::CreateFontIndirect ||
           f == wmf::CreatePalette || f == wmf::CreatePatternBrush || f == wmf::DibCreatePatternBrush || f == wmf::CreateRegion;
}

struct Valore {
    size_t record;
    QPointF ancora;
    QRectF box;           // where it prints, in logical units
    bool verticale;       // turned a quarter: it runs upwards
    std::optional<QLineF> propria;
};

struct Tratto {
    size_t record;        // the LineTo that draws it
    QLineF linea;
    bool quota = false;   // a dimension line (an arrow at both ends): never broken
};

struct Disegno {
    std::optional<QRectF> cornice;   // the picture's frame: a value stays inside it
    std::vector<Valore> valori;
    std::vector<Tratto> tratti;
    std::vector<QLineF> ostacoli;   // outline edges and arrowheads: never crossed
};

// The box a text prints in, from its font, alignment and turn (as the player draws it).
std::optional<QRectF> Scatola(const CarattereWmf& c, quint16 allineamento, const QString& testo, QPointF ancora, bool& verticale)
{
    if (c.altezza == 0 || testo.trimmed().isEmpty())
        return std::nullopt;
    QFont font(c.nome.isEmpty() ? QStringLiteral("Arial") : c.nome);
    font.setPixelSize(std::abs(c.altezza));
    if (c.peso > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(c.peso, 1, 1000)));
    const QFontMetricsF m(font);
    const double w = m.horizontalAdvance(testo), a = m.ascent(), d = m.descent();
    double x0 = 0;
    if ((allineamento & 6) == 6)
        x0 = -w / 2;
    else if (allineamento & 2)
        x0 = -w;
    double top = 0;
    if ((allineamento & 24) == 24)
        top = -a;
    else if (allineamento & 8)
        top = -(a + d);
    verticale = c.inclinazione == 900;
    if (c.inclinazione != 0 && !verticale)
        return std::nullopt;
    const QRectF locale(x0, top, w, a + d);
    return (verticale ? QRectF(top, -x0 - w, a + d, w) : locale).translated(ancora);
}

Disegno Leggi(const FileWmf& f)
{
    Disegno d;
    if (f.aldus)
        d.cornice = QRectF(QPointF(f.aldus->sinistra, f.aldus->alto), QPointF(f.aldus->destra, f.aldus->basso)).normalized();
    std::map<int, std::optional<CarattereWmf>> oggetti;
    std::optional<CarattereWmf> carattere;
    quint16 allineamento = 0;
    QPointF posizione;
    std::vector<Tratto> segmenti;
    std::set<std::pair<int, int>> punte;
    for (size_t i = 0; i < f.record.size(); ++i) {
        const RecordWmf& r = f.record[i];
        const QByteArray& p = r.parametri;
        if (CreaOggetto(r.funzione)) {
            int slot = 0;
            while (oggetti.contains(slot))
                ++slot;
            oggetti[slot] = r.funzione == wmf::CreateFontIndirect ? LeggiCarattere(r) : std::nullopt;
        } else if (r.funzione == wmf::DeleteObject && p.size() >= 2) {
            oggetti.erase(ParametroI16(p, 0));
        } else if (r.funzione == wmf::SelectObject && p.size() >= 2) {
            if (const auto o = oggetti.find(ParametroI16(p, 0)); o != oggetti.end() && o->second)
                carattere = o->second;
        } else if (r.funzione == wmf::SetTextAlign && p.size() >= 2) {
            allineamento = static_cast<quint16>(ParametroI16(p, 0));
        } else if ((r.funzione == wmf::MoveTo || r.funzione == wmf::LineTo) && p.size() >= 4) {
            const QPointF q(ParametroI16(p, 2), ParametroI16(p, 0));
            if (r.funzione == wmf::LineTo && !r.nascosto)
                segmenti.push_back({i, QLineF(posizione, q)});
            posizione = q;
        } else if (r.nascosto) {
            continue;
        } else if (r.funzione == wmf::Polygon || r.funzione == wmf::Polyline) {
            const std::vector<QPointF> v = PuntiPoligono(p);
            if (r.funzione == wmf::Polygon && v.size() == 3)
                punte.insert({static_cast<int>(v[0].x()), static_cast<int>(v[0].y())});
            for (size_t k = 1; k < v.size(); ++k)
                d.ostacoli.emplace_back(v[k - 1], v[k]);
            if (r.funzione == wmf::Polygon && v.size() > 2)
                d.ostacoli.emplace_back(v.back(), v.front());
        } else if ((r.funzione == wmf::Rectangle || r.funzione == wmf::RoundRect) && p.size() >= 8) {
            const int o = r.funzione == wmf::RoundRect ? 4 : 0;
            if (p.size() < o + 8)
                continue;
            const QRectF q = RettangoloParametri(p, o);
            d.ostacoli.insert(d.ostacoli.end(), {QLineF(q.topLeft(), q.topRight()), QLineF(q.topRight(), q.bottomRight()),
                                                 QLineF(q.bottomRight(), q.bottomLeft()), QLineF(q.bottomLeft(), q.topLeft())});
        } else if (const std::optional<TestoWmf> t = LeggiTesto(r); t && carattere) {
            bool verticale = false;
            const QPointF ancora(t->x, t->y);
            if (const auto box = Scatola(*carattere, allineamento, TestoElemento(r).value_or(QString()).trimmed(), ancora, verticale))
                d.valori.push_back({i, ancora, *box, verticale, std::nullopt});
        }
    }
    const auto punta = [&](QPointF q) { return punte.contains({static_cast<int>(q.x()), static_cast<int>(q.y())}); };
    for (Tratto& s : segmenti) {
        const QLineF& l = s.linea;
        s.quota = (l.x1() == l.x2() || l.y1() == l.y2()) && l.length() > 0 && punta(l.p1()) && punta(l.p2());
    }
    d.tratti = std::move(segmenti);
    // A value's own line: a dimension line running its way just under its foot (right
    // of a turned value) and reaching under it; of several, the one whose middle is
    // nearest the value's (a short line's value reaches over its neighbour's).
    for (Valore& v : d.valori) {
        double distanza = 0;
        for (const Tratto& s : d.tratti) {
            if (!s.quota)
                continue;
            const QLineF& l = s.linea;
            const QRectF& b = v.box;
            const bool propria = v.verticale
                ? l.x1() == l.x2() && l.x1() >= b.right() - 2 && l.x1() <= b.right() + 20 &&
                      std::max(l.y1(), l.y2()) > b.top() && std::min(l.y1(), l.y2()) < b.bottom()
                : l.y1() == l.y2() && l.y1() >= b.bottom() - 2 && l.y1() <= b.bottom() + 20 &&
                      std::max(l.x1(), l.x2()) > b.left() && std::min(l.x1(), l.x2()) < b.right();
            const double scarto = v.verticale ? std::abs(l.center().y() - b.center().y()) : std::abs(l.center().x() - b.center().x());
            if (propria && (!v.propria || scarto < distanza)) {
                v.propria = l;
                distanza = scarto;
            }
        }
    }
    return d;
}

bool Attraversa(const QLineF& l, const QRectF& r)
{
    if (r.contains(l.p1()) || r.contains(l.p2()))
        return true;
    const QLineF lati[] = {{r.topLeft(), r.topRight()}, {r.topRight(), r.bottomRight()},
                           {r.bottomRight(), r.bottomLeft()}, {r.bottomLeft(), r.topLeft()}};
    return std::any_of(std::begin(lati), std::end(lati),
                       [&](const QLineF& lato) { return l.intersects(lato, nullptr) == QLineF::BoundedIntersection; });
}

bool Stesso(const QLineF& a, const QLineF& b)
{
    return (a.p1() == b.p1() && a.p2() == b.p2()) || (a.p1() == b.p2() && a.p2() == b.p1());
}

// True when `o` has a point at an end of `l`: one of the arrowheads of `l`.
bool Punta(const QLineF& o, const QLineF& l)
{
    return o.p1() == l.p1() || o.p1() == l.p2() || o.p2() == l.p1() || o.p2() == l.p2();
}

// True when a value other than k stands within kAria of `box`.
bool VicinoAValori(const Disegno& d, size_t k, const QRectF& box)
{
    for (size_t j = 0; j < d.valori.size(); ++j)
        if (j != k && d.valori[j].box.adjusted(-kAria, -kAria, kAria, kAria).intersects(box))
            return true;
    return false;
}

// True when the value `k` at `box` touches another value, another dimension line, an
// outline or an arrowhead (its own line's arrows aside). Extension and centre lines do
// not count: they are broken at the value afterwards.
bool Occupato(const Disegno& d, size_t k, const QRectF& box)
{
    const QRectF stretto = box.adjusted(1, 1, -1, -1);
    if (VicinoAValori(d, k, stretto))
        return true;
    const std::optional<QLineF>& propria = d.valori[k].propria;
    for (const Tratto& s : d.tratti)
        if (s.quota && !(propria && Stesso(s.linea, *propria)) && Attraversa(s.linea, stretto))
            return true;
    for (const QLineF& o : d.ostacoli) {
        if (propria && Punta(o, *propria))
            continue;
        if (Attraversa(o, stretto))
            return true;
    }
    return false;
}

// The value moved by `passo` along its run (up for a turned one).
QPointF Verso(const Valore& v, double passo)
{
    return v.verticale ? QPointF(0, -passo) : QPointF(passo, 0);
}

// Value k moved to `box`, when that place is inside the frame (or no further out of it
// than the value was) and free.
bool Prendi(Disegno& d, size_t k, const QRectF& box)
{
    Valore& v = d.valori[k];
    if ((d.cornice && !d.cornice->contains(box) && d.cornice->contains(v.box)) || Occupato(d, k, box))
        return false;
    v.ancora += box.topLeft() - v.box.topLeft();
    v.box = box;
    return true;
}

// A value's way along its own line, as positions along its run (upwards for a turned
// one): its length and its middle, and the line's ends `a` <= `b`.
struct Corsa {
    double lungo, mezzo, a, b;
};
Corsa CorsaDi(const Valore& v)
{
    const QLineF& l = *v.propria;
    if (v.verticale)
        return {v.box.height(), -v.box.center().y(), -std::max(l.y1(), l.y2()), -std::min(l.y1(), l.y2())};
    return {v.box.width(), v.box.center().x(), std::min(l.x1(), l.x2()), std::max(l.x1(), l.x2())};
}

// Slides value k to the nearest free place along its own line, within it.
bool SullaLinea(Disegno& d, size_t k)
{
    const Valore& v = d.valori[k];
    if (!v.propria)
        return false;
    const auto [lungo, mezzo, a, b] = CorsaDi(v);
    for (double s = 5; s <= (b - a) / 2; s += 5)
        for (const double t : {s, -s})
            if (mezzo + t - lungo / 2 >= a && mezzo + t + lungo / 2 <= b && Prendi(d, k, v.box.translated(Verso(v, t))))
                return true;
    return false;
}

// Room for value k where it stands, made by the other values in its way sliding along
// their own lines; nothing moves when that does not free it. A value whose line is
// shorter than itself then keeps its place over the line, and a longer line's value
// gives way.
bool FaiSpazio(Disegno& d, size_t k)
{
    const std::vector<Valore> prima = d.valori;
    const QRectF stretto = d.valori[k].box.adjusted(1, 1, -1, -1);
    bool spostati = false;
    for (size_t j = 0; j < d.valori.size(); ++j)
        if (j != k && d.valori[j].box.adjusted(-kAria, -kAria, kAria, kAria).intersects(stretto))
            spostati = SullaLinea(d, j) || spostati;
    if (spostati && !Occupato(d, k, d.valori[k].box))
        return true;
    d.valori = prima;
    return false;
}

// True when nothing is drawn between the end of value k's line and the value at `box`
// past it: a value beside its arrow reads as its line's, one beyond another line as
// that line's neighbour's.
bool Varco(const Disegno& d, size_t k, const QRectF& box)
{
    const Valore& v = d.valori[k];
    const QLineF& l = *v.propria;
    QRectF varco;
    if (v.verticale) {
        const double alto = std::min(l.y1(), l.y2()), basso = std::max(l.y1(), l.y2());
        varco = box.bottom() <= alto ? QRectF(QPointF(box.left(), box.bottom() + 1), QPointF(l.x1(), alto - 1))
                                     : QRectF(QPointF(box.left(), basso + 1), QPointF(l.x1(), box.top() - 1));
    } else {
        const double sx = std::min(l.x1(), l.x2()), dx = std::max(l.x1(), l.x2());
        varco = box.left() >= dx ? QRectF(QPointF(dx + 1, box.top()), QPointF(box.left() - 1, l.y1()))
                                 : QRectF(QPointF(box.right() + 1, box.top()), QPointF(sx - 1, l.y1()));
    }
    if (varco.width() <= 0 || varco.height() <= 0)
        return true;
    for (size_t j = 0; j < d.valori.size(); ++j)
        if (j != k && d.valori[j].box.intersects(varco))
            return false;
    for (const Tratto& s : d.tratti)
        if (!Stesso(s.linea, l) && Attraversa(s.linea, varco))
            return false;
    return std::none_of(d.ostacoli.begin(), d.ostacoli.end(), [&](const QLineF& o) { return !Punta(o, l) && Attraversa(o, varco); });
}

// Places value k where it stands free: along its own line, within it; else by making
// room there; else just past either end, with nothing between it and its arrow. A value
// without a line of its own stays where it is.
bool Sposta(Disegno& d, size_t k)
{
    Valore& v = d.valori[k];
    if (!v.propria || !Occupato(d, k, v.box))
        return false;
    if (SullaLinea(d, k) || FaiSpazio(d, k))
        return true;
    const auto [lungo, mezzo, a, b] = CorsaDi(v);
    // Still on an outline: past the arrows, beyond the line's end clear of the
    // arrowhead, and on along the line's way until clear of the outline, never past
    // another value or line (which would seem to own it).
    bool chiuso[2] = {false, false};
    for (double oltre = 40; oltre <= 240; oltre += 20)
        for (int lato = 0; lato < 2; ++lato) {
            if (chiuso[lato])
                continue;
            const double t = lato == 0 ? b + oltre + lungo / 2 - mezzo : a - oltre - lungo / 2 - mezzo;
            const QRectF box = v.box.translated(Verso(v, t));
            chiuso[lato] = chiuso[lato] || VicinoAValori(d, k, box) || !Varco(d, k, box);
            if (!chiuso[lato] && Prendi(d, k, box))
                return true;
        }
    return false;
}

} // namespace

std::vector<std::pair<double, double>> TrattiFuori(const QLineF& l, const std::vector<QRectF>& scatole)
{
    std::vector<std::pair<double, double>> tagli;
    for (const QRectF& r : scatole) {
        double t0 = 0, t1 = 1;   // Liang-Barsky: the part of l inside r
        const double pp[4] = {-l.dx(), l.dx(), -l.dy(), l.dy()};
        const double qq[4] = {l.x1() - r.left(), r.right() - l.x1(), l.y1() - r.top(), r.bottom() - l.y1()};
        bool fuori = false;
        for (int i = 0; i < 4 && !fuori; ++i) {
            if (pp[i] == 0)
                fuori = qq[i] < 0;
            else if (pp[i] < 0)
                t0 = std::max(t0, qq[i] / pp[i]);
            else
                t1 = std::min(t1, qq[i] / pp[i]);
        }
        if (!fuori && t0 < t1)
            tagli.emplace_back(t0, t1);
    }
    std::sort(tagli.begin(), tagli.end());
    std::vector<std::pair<double, double>> pezzi;
    double inizio = 0;
    for (const auto& [a, b] : tagli) {
        if (a > inizio)
            pezzi.emplace_back(inizio, a);
        inizio = std::max(inizio, b);
    }
    if (inizio < 1)
        pezzi.emplace_back(inizio, 1.0);
    return pezzi;
}

std::optional<double> MillimetriValore(const QString& testo)
{
    const QString t = QString(testo).replace(QLatin1Char(','), QLatin1Char('.')).trimmed();
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && std::isfinite(v) && v > 0 && std::none_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); })
               ? std::optional(v)
               : std::nullopt;
}

std::vector<ValoreSuQuota> ValoriSuQuota(const FileWmf& file)
{
    std::vector<ValoreSuQuota> v;
    for (const Valore& x : Leggi(file).valori)
        if (x.propria)
            v.push_back({x.record, TestoElemento(file.record[x.record]).value_or(QString()).trimmed(), *x.propria,
                         x.verticale, x.ancora});
    return v;
}

std::vector<size_t> ValoriSenzaQuota(const FileWmf& file)
{
    Disegno d = Leggi(file);
    std::vector<size_t> senza;
    for (size_t k = 0; k < d.valori.size(); ++k) {
        Valore& v = d.valori[k];
        if (v.propria)
            continue;
        // Past an end: a dimension line at its foot (right of a turned value) whose
        // nearer end is at most as far as a slid value goes, nothing drawn between.
        const QRectF& b = v.box;
        for (const Tratto& s : d.tratti) {
            const QLineF& l = s.linea;
            const bool piede = v.verticale ? l.x1() == l.x2() && l.x1() >= b.right() - 2 && l.x1() <= b.right() + 20
                                           : l.y1() == l.y2() && l.y1() >= b.bottom() - 2 && l.y1() <= b.bottom() + 20;
            const double distanza = v.verticale ? std::max(b.top() - std::max(l.y1(), l.y2()), std::min(l.y1(), l.y2()) - b.bottom())
                                                : std::max(b.left() - std::max(l.x1(), l.x2()), std::min(l.x1(), l.x2()) - b.right());
            if (!s.quota || !piede || distanza > 250)
                continue;
            v.propria = l;
            if (Varco(d, k, b))
                break;
            v.propria.reset();
        }
        if (!v.propria)
            senza.push_back(v.record);
    }
    return senza;
}

int DisponiEtichette(FileWmf& file)
{
    Disegno d = Leggi(file);
    const std::vector<Valore> prima = d.valori;
    for (size_t k = 0; k < d.valori.size(); ++k)
        Sposta(d, k);
    // A value may have given way to another as well as moved for itself.
    int spostati = 0;
    for (size_t k = 0; k < d.valori.size(); ++k)
        if (d.valori[k].ancora != prima[k].ancora) {
            SpostaTestoElemento(file.record[d.valori[k].record], d.valori[k].ancora);
            ++spostati;
        }
    // Extension and centre lines stop short of the values they pass.
    std::map<size_t, std::vector<RecordWmf>> sostituti;
    for (const Tratto& s : d.tratti) {
        if (s.quota || std::none_of(d.valori.begin(), d.valori.end(), [&](const Valore& v) {
                return Attraversa(s.linea, v.box.adjusted(-kAria, -kAria, kAria, kAria));
            }))
            continue;
        std::vector<QRectF> scatole;
        for (const Valore& v : d.valori)
            scatole.push_back(v.box.adjusted(-kAria, -kAria, kAria, kAria));
        std::vector<RecordWmf> pezzi;
        for (const auto& [a, b] : TrattiFuori(s.linea, scatole)) {
            pezzi.push_back(Punto(wmf::MoveTo, s.linea.pointAt(a)));
            pezzi.push_back(Punto(wmf::LineTo, s.linea.pointAt(b)));
        }
        pezzi.push_back(Punto(wmf::MoveTo, s.linea.p2()));
        sostituti[s.record] = std::move(pezzi);
    }
    if (!sostituti.empty()) {
        std::vector<RecordWmf> record;
        for (size_t i = 0; i < file.record.size(); ++i) {
            const auto s = sostituti.find(i);
            if (s == sostituti.end())
                record.push_back(std::move(file.record[i]));
            else
                record.insert(record.end(), s->second.begin(), s->second.end());
        }
        file.record = std::move(record);
    }
    // A value at the frame's edge (a callout at the end of its leader) would print cut
    // there: the frame grows to hold every value whole.
    QRectF valori;
    for (const Valore& v : d.valori)
        valori = valori.isNull() ? v.box : valori.united(v.box);
    if (!valori.isNull())
        AllargaCornice(file, valori.adjusted(-kAria, -kAria, kAria, kAria));
    return spostati;
}

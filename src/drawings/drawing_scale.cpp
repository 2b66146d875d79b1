#include "drawings/drawing_scale.h"

#include <QPointF>
#include <QRectF>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>

#include "drawings/hole_leaders.h"
#include "drawings/label_layout.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_records.h"

namespace {

// Two ends nearer than this are one point of the drawing (logical units).
constexpr double kStessoPunto = 0.75;
// A dimension agrees with a scale when it is this near to its value at that scale:
// a share of its length, or the rounding of a template drawn in whole units.
constexpr double kAccordo = 0.015;
constexpr double kArrotondamento = 1.5;
// No piece of the drawing may shrink below this share of its length: less would
// draw a part on its neighbour.
constexpr double kPezzoMinimo = 0.2;
// Arrowheads and marks are moved whole; anything larger is stretched.
constexpr double kSegnoPiccolo = 60;

// A value that reads as a number without being a plain one ("inf", "nan", "1e6"): no
// table gives a dimension so, and no scale may be drawn from it.
bool NumeroStrano(QString t)
{
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = t.toDouble(&ok);
    return ok && (!std::isfinite(v) || std::any_of(t.begin(), t.end(), [](QChar c) { return c.isLetter(); }));
}

// One axis of the stretch: positions of the drawing's points along it before and
// after, and between them straight pieces; outside them the drawing moves unchanged.
class Mappa {
public:
    Mappa() = default;
    Mappa(std::vector<double> da, std::vector<double> a) : da_(std::move(da)), a_(std::move(a)) {}

    double operator()(double x) const
    {
        if (da_.empty())
            return x;
        if (x <= da_.front())
            return x + a_.front() - da_.front();
        if (x >= da_.back())
            return x + a_.back() - da_.back();
        const size_t i = static_cast<size_t>(std::upper_bound(da_.begin(), da_.end(), x) - da_.begin());
        const double t = (x - da_[i - 1]) / (da_[i] - da_[i - 1]);
        return a_[i - 1] + t * (a_[i] - a_[i - 1]);
    }
    // Whether a dimension ends at x0 and one at x1 (a template's rounding apart).
    bool Misurato(double x0, double x1) const
    {
        const auto punto = [&](double x) {
            return std::any_of(da_.begin(), da_.end(), [x](double p) { return std::abs(p - x) <= kArrotondamento; });
        };
        return punto(x0) && punto(x1);
    }
    // How much the stretch lengthens the stretch from x0 to x1.
    double Fattore(double x0, double x1) const
    {
        return x1 - x0 < 1 ? 1.0 : ((*this)(x1) - (*this)(x0)) / (x1 - x0);
    }

private:
    std::vector<double> da_, a_;
};

// A dimension along one axis: from a to b (a < b), as long as `lunghezza` after.
struct Vincolo {
    double a, b, lunghezza;
};

// A dimension from a to b whose middle lies on a centre line, at c: a diameter of a part
// round that axis (a motor's body and flange, a shaft). Its middle stays on the line,
// however far each end moves: else a motor grown from the template's size would stand
// off its own axis, its growth all on one side.
struct Centrato {
    double a, b, c;
};

// Least squares on the points' new places: each dimension its length (strongly), each
// piece between neighbouring points its old length (weakly, so what no dimension
// measures keeps its size), the first point where it was.
class Sistema {
public:
    explicit Sistema(size_t n) : n_(n), m_(n * n, 0.0), b_(n, 0.0) {}
    void Distanza(size_t i, size_t j, double d, double peso)
    {
        m_[i * n_ + i] += peso;
        m_[j * n_ + j] += peso;
        m_[i * n_ + j] -= peso;
        m_[j * n_ + i] -= peso;
        b_[j] += peso * d;
        b_[i] -= peso * d;
    }
    // x_i + x_j = 2 x_c: c halfway between i and j.
    void Mezzo(size_t i, size_t j, size_t c, double peso)
    {
        const size_t k[3] = {i, j, c};
        const double g[3] = {1, 1, -2};
        for (size_t r = 0; r < 3; ++r)
            for (size_t q = 0; q < 3; ++q)
                m_[k[r] * n_ + k[q]] += peso * g[r] * g[q];
    }
    void Fisso(size_t i, double x, double peso)
    {
        m_[i * n_ + i] += peso;
        b_[i] += peso * x;
    }
    std::optional<std::vector<double>> Risolvi() const
    {
        std::vector<double> m = m_, b = b_;
        for (size_t c = 0; c < n_; ++c) {
            size_t pivot = c;
            for (size_t r = c + 1; r < n_; ++r)
                if (std::abs(m[r * n_ + c]) > std::abs(m[pivot * n_ + c]))
                    pivot = r;
            if (std::abs(m[pivot * n_ + c]) < 1e-12)
                return std::nullopt;
            if (pivot != c) {
                for (size_t k = 0; k < n_; ++k)
                    std::swap(m[c * n_ + k], m[pivot * n_ + k]);
                std::swap(b[c], b[pivot]);
            }
            for (size_t r = c + 1; r < n_; ++r) {
                const double f = m[r * n_ + c] / m[c * n_ + c];
                if (f == 0)
                    continue;
                for (size_t k = c; k < n_; ++k)
                    m[r * n_ + k] -= f * m[c * n_ + k];
                b[r] -= f * b[c];
            }
        }
        std::vector<double> x(n_);
        for (size_t c = n_; c-- > 0;) {
            double s = b[c];
            for (size_t k = c + 1; k < n_; ++k)
                s -= m[c * n_ + k] * x[k];
            x[c] = s / m[c * n_ + c];
        }
        return x;
    }

private:
    size_t n_;
    std::vector<double> m_, b_;
};

// How far two close outlines of different parts may cross when this unit has them in
// the other order than the template drew them: what lies between is drawn that much
// out of place at most (logical units).
constexpr double kIncrocioMassimo = 12;
constexpr double kPezzoVicino = 40;

// `occupati`: the places along the axis where the drawing's shapes have their edges
// and its texts (but dimensions' values) their anchors, sorted. A piece between two points may turn over where
// the unit has two outlines in the other order than the template (the motor's
// underside below the housing's base where the template's larger motor hung lower):
// freely when nothing lies inside it, by kIncrocioMassimo when its points are near.
// `interi`: the extents along the axis of single shapes and lines (from, to). A piece
// that is one of them whole (its two ends a shape's own edges) never shrinks to nothing
// nor turns over, but for a short one by kIncrocioMassimo as above: more would fold the
// shape onto its neighbour, so the stretch fails.
using Estensioni = std::vector<std::pair<double, double>>;
std::optional<Mappa> Stira(const std::vector<Vincolo>& vincoli, const std::vector<Centrato>& centrati, const std::vector<double>& occupati,
                           const Estensioni& interi)
{
    std::vector<double> punti;
    for (const Vincolo& v : vincoli)
        punti.insert(punti.end(), {v.a, v.b});
    for (const Centrato& c : centrati)
        punti.push_back(c.c);
    std::sort(punti.begin(), punti.end());
    std::vector<double> da;
    for (const double p : punti)
        if (da.empty() || p - da.back() > kStessoPunto)
            da.push_back(p);
    if (da.size() < 2)
        return Mappa();
    const auto indice = [&](double x) {
        const auto i = std::lower_bound(da.begin(), da.end(), x - kStessoPunto);
        return static_cast<size_t>(i - da.begin());
    };
    // The least length a piece may take, or nothing when it may turn over freely.
    const auto minimo = [&](size_t i) -> std::optional<double> {
        const double d = da[i + 1] - da[i];
        const auto c = std::upper_bound(occupati.begin(), occupati.end(), da[i] + kStessoPunto);
        if (c == occupati.end() || *c >= da[i + 1] - kStessoPunto)
            return std::nullopt;
        return d < kPezzoVicino ? -kIncrocioMassimo : kPezzoMinimo * d;
    };
    std::map<size_t, double> minimi;   // pieces held at their least length
    for (size_t giro = 0; giro <= da.size(); ++giro) {
        Sistema s(da.size());
        s.Fisso(0, da.front(), 1);
        for (size_t i = 0; i + 1 < da.size(); ++i) {
            const auto m = minimi.find(i);
            // Weighed by the inverse of its length, so that a dimension's change spreads
            // over the pieces it spans in proportion, and a narrow part (a foot plate, a
            // flange's thickness) keeps its look.
            const double d = da[i + 1] - da[i];
            s.Distanza(i, i + 1, m == minimi.end() ? d : m->second, m == minimi.end() ? 100.0 / d : 1e7);
        }
        for (const Vincolo& v : vincoli)
            if (const size_t i = indice(v.a), j = indice(v.b); i != j)
                s.Distanza(i, j, v.lunghezza, 1e4);
        for (const Centrato& c : centrati)
            if (const size_t i = indice(c.a), j = indice(c.b), m = indice(c.c); i != j && m != i && m != j)
                s.Mezzo(i, j, m, 1e4);
        const std::optional<std::vector<double>> a = s.Risolvi();
        if (!a)
            return std::nullopt;
        bool piegato = false;
        for (size_t i = 0; i + 1 < da.size(); ++i)
            if (const std::optional<double> m = minimo(i); m && (*a)[i + 1] - (*a)[i] < *m - 0.01 && !minimi.contains(i)) {
                minimi[i] = *m;
                piegato = true;
            }
        if (piegato)
            continue;
        for (size_t i = 0; i + 1 < da.size(); ++i) {
            const bool intero = std::any_of(interi.begin(), interi.end(), [&](const auto& e) {
                return std::abs(e.first - da[i]) <= kStessoPunto && std::abs(e.second - da[i + 1]) <= kStessoPunto;
            });
            const double d = da[i + 1] - da[i], minimoIntero = d < kPezzoVicino ? -kIncrocioMassimo : kPezzoMinimo * d;
            if (intero && (*a)[i + 1] - (*a)[i] < minimoIntero - 0.01)
                return std::nullopt;
        }
        return Mappa(da, *a);
    }
    return std::nullopt;
}

QPointF Punto(const QByteArray& p, qsizetype i)   // stored y first
{
    return QPointF(ParametroI16(p, i + 2), ParametroI16(p, i));
}

// Rectangles are stored bottom, right, top, left.
QRectF Rettangolo(const QByteArray& p, qsizetype i)
{
    return RettangoloParametri(p, i).normalized();
}

// Writes the stretched places, noting any that a 16-bit file cannot hold (a value far
// past the template's, or none at all): such a drawing stays as it was.
struct Scrittura {
    bool fuori = false;
    void I16(QByteArray& p, qsizetype i, double v)
    {
        fuori = fuori || !EntraInI16(v);
        ImpostaParametroI16(p, i, v);
    }
    void Punto(QByteArray& p, qsizetype i, const QPointF& q)   // stored y first
    {
        I16(p, i, q.y());
        I16(p, i + 2, q.x());
    }
    // A circle's box, written square: its sides rounded apart would draw it a unit out
    // of round, which shows on a small hole.
    void Quadrato(QByteArray& p, qsizetype i, const QRectF& r)
    {
        const double lato = std::round(r.width()), sinistra = std::round(r.center().x() - lato / 2),
                     alto = std::round(r.center().y() - lato / 2);
        Rettangolo(p, i, QRectF(sinistra, alto, lato, lato));
    }
    void Rettangolo(QByteArray& p, qsizetype i, const QRectF& r)   // bottom, right, top, left
    {
        I16(p, i, r.bottom());
        I16(p, i + 2, r.right());
        I16(p, i + 4, r.top());
        I16(p, i + 6, r.left());
    }
};

// The box around a shape's points; empty for none.
QRectF Riquadro(const std::vector<QPointF>& punti)
{
    QRectF box;
    for (size_t j = 0; j < punti.size(); ++j)
        box = j == 0 ? QRectF(punti[j], punti[j]) : box.united(QRectF(punti[j], punti[j]));
    return box;
}

// Records that place nothing: objects, modes, colours, selections, comments.
bool SenzaPosizioni(quint16 f)
{
    switch (f) {
    case wmf::SaveDC: case wmf::RestoreDC: case wmf::CreatePalette: case wmf::SetBkMode: case wmf::SetMapMode:
    case wmf::SetROP2: case wmf::SetPolyFillMode: case wmf::SelectObject: case wmf::SetTextAlign:
    case wmf::DibCreatePatternBrush: case wmf::DeleteObject: case wmf::CreatePatternBrush: case wmf::SetBkColor:
    case wmf::SetTextColor: case wmf::CreatePenIndirect: case wmf::CreateFontIndirect: case wmf::CreateBrushIndirect:
    case wmf::Escape: case wmf::SetViewportOrg: case wmf::SetViewportExt:
    case 0x0035:   // RealizePalette
    case 0x0234:   // SelectPalette
    case 0x0107:   // SetStretchBltMode
    case 0x0108:   // SetTextCharExtra
    case 0x0231:   // SetMapperFlags
    case 0x0105:   // SetRelAbs
        return true;
    default:
        return false;
    }
}

// A row of dimensions beside the drawing (or a column of them) keeps its distance from
// the outline it stands by: the rows on one side move together, as far as the outline
// next to any of them, so that no row comes nearer the drawing or the next row than
// the template had it. Its line, arrows, value and the ends of its extension lines move
// with it.
struct Fila {
    bool verticale;     // a column: x moves
    double posizione;   // the line's y (x for a column)
    double da, a;       // its extent along the line
    double nuova = 0;
    // A row over an outline that has another outline before it (between two views):
    // how far its own outline moves.
    std::optional<double> traViste;
};

class Stiratura {
public:
    Stiratura(Mappa x, Mappa y) : x_(std::move(x)), y_(std::move(y)) {}

    QPointF operator()(const QPointF& q) const
    {
        QPointF n(x_(q.x()), y_(q.y()));
        for (const Fila& f : file_) {
            const double lungo = f.verticale ? q.y() : q.x(), attraverso = f.verticale ? q.x() : q.y();
            if (std::abs(attraverso - f.posizione) <= 25 && lungo >= f.da - 1 && lungo <= f.a + 1) {
                (f.verticale ? n.rx() : n.ry()) = f.nuova + (attraverso - f.posizione);
                break;
            }
        }
        return n;
    }
    QRectF operator()(const QRectF& r) const { return QRectF((*this)(r.topLeft()), (*this)(r.bottomRight())); }
    // A circle keeps its shape: its centre moves, and its size follows the axis a
    // dimension measures it along (from edge to edge); measured along both or neither,
    // the axis that stretches it most.
    QRectF Cerchio(const QRectF& r) const
    {
        const double fx = x_.Fattore(r.left(), r.right()), fy = y_.Fattore(r.top(), r.bottom());
        const bool mx = x_.Misurato(r.left(), r.right()), my = y_.Misurato(r.top(), r.bottom());
        const double f = mx != my ? (mx ? fx : fy) : std::abs(fx - 1) > std::abs(fy - 1) ? fx : fy;
        QRectF n(0, 0, r.width() * f, r.height() * f);
        n.moveCenter((*this)(r.center()));
        return n;
    }
    // Sets the rows beside the outlines `sagome`, from the dimension lines `linee`.
    void Righe(const std::vector<QLineF>& linee, const std::vector<QRectF>& sagome)
    {
        // Per side (before, after) and axis: the rows there and the largest move needed.
        std::vector<Fila> lato[2][2];
        double spostamento[2][2] = {{0, 0}, {0, 0}};
        bool usato[2][2] = {{false, false}, {false, false}};
        for (const QLineF& l : linee) {
            const bool v = l.x1() == l.x2();
            const double pos = v ? l.x1() : l.y1();
            const double da = std::min(v ? l.y1() : l.x1(), v ? l.y2() : l.x2()), a = std::max(v ? l.y1() : l.x1(), v ? l.y2() : l.x2());
            double prima = -1e9, dopo = 1e9;   // the outline's nearest edges before and after the row
            bool dentro = false, accanto = false;
            for (const QRectF& r : sagome) {
                const double r0 = v ? r.top() : r.left(), r1 = v ? r.bottom() : r.right();
                if (r1 < da || r0 > a)
                    continue;
                accanto = true;
                const double s0 = v ? r.left() : r.top(), s1 = v ? r.right() : r.bottom();
                if (s1 < pos)
                    prima = std::max(prima, s1);
                else if (s0 > pos)
                    dopo = std::min(dopo, s0);
                else
                    dentro = true;
            }
            if (!accanto || dentro)
                continue;
            // After the outline, or before it; a row between two views belongs to the
            // nearer (the rows under a side view, over the view from above).
            const int i = prima > -1e9 && (dopo >= 1e9 || pos - prima <= dopo - pos) ? 1 : 0;
            const double bordo = i == 1 ? prima : dopo;
            const Mappa& m = v ? x_ : y_;
            const double d = m(bordo) - bordo;
            double& s = spostamento[v][i];
            s = !usato[v][i] ? d : i == 1 ? std::max(s, d) : std::min(s, d);
            usato[v][i] = true;
            Fila f{v, pos, da, a, 0, std::nullopt};
            if (i == 0 && prima > -1e9)
                f.traViste = d;
            lato[v][i].push_back(f);
        }
        for (int v = 0; v < 2; ++v)
            for (int i = 0; i < 2; ++i)
                for (Fila f : lato[v][i]) {
                    double s = spostamento[v][i];
                    // Between two views, the rows over the lower one follow those under the
                    // upper one, as far as their own view moves: moved less (as a row over
                    // a view elsewhere needs), the rows under a grown upper view would run
                    // over them.
                    if (f.traViste)
                        s = std::max(s, std::min(spostamento[v][1], *f.traViste));
                    f.nuova = f.posizione + s;
                    file_.push_back(f);
                }
    }
    // Where the rows that stood inside `cornice` went: the frame must hold them.
    QRectF Ingombro(const QRectF& cornice) const
    {
        QRectF u;
        for (const Fila& f : file_) {
            const QRectF prima = (f.verticale ? QRectF(QPointF(f.posizione - 70, f.da), QPointF(f.posizione + 70, f.a))
                                              : QRectF(QPointF(f.da, f.posizione - 70), QPointF(f.a, f.posizione + 70)))
                                     .intersected(cornice);
            if (prima.isEmpty())
                continue;
            const double d = f.nuova - f.posizione;
            const QRectF dopo = f.verticale ? QRectF(QPointF(prima.left() + d, y_(prima.top())), QPointF(prima.right() + d, y_(prima.bottom())))
                                            : QRectF(QPointF(x_(prima.left()), prima.top() + d), QPointF(x_(prima.right()), prima.bottom() + d));
            u = u.isNull() ? dopo : u.united(dopo);
        }
        return u;
    }

private:
    Mappa x_, y_;
    std::vector<Fila> file_;
};

// The outlines of the drawing: shapes, not lines, texts or arrowheads.
std::vector<QRectF> Sagome(const FileWmf& file)
{
    std::vector<QRectF> sagome;
    for (const RecordWmf& r : file.record) {
        const QByteArray& p = r.parametri;
        if (r.nascosto)
            continue;
        if ((r.funzione == wmf::Rectangle || r.funzione == wmf::Ellipse) && p.size() >= 8)
            sagome.push_back(Rettangolo(p, 0));
        else if (r.funzione == wmf::RoundRect && p.size() >= 12)
            sagome.push_back(Rettangolo(p, 4));
        else if (r.funzione == wmf::Polygon || r.funzione == wmf::Polyline) {
            const QRectF box = Riquadro(PuntiPoligono(p));
            if (std::max(box.width(), box.height()) > kSegnoPiccolo)
                sagome.push_back(box);
        }
    }
    return sagome;
}

// The frame, grown to hold what moved out of it.
QRectF Contiene(const QRectF& cornice, const QRectF& ingombro)
{
    return ingombro.isNull() ? cornice : cornice.united(ingombro);
}

// Where a text stands after the stretch: a dimension's value as far from its line's
// middle, along and across, as before; any other text where its anchor goes.
using Ancore = std::map<size_t, QPointF>;

Ancore NuoveAncore(const std::vector<ValoreSuQuota>& valori, const Stiratura& s)
{
    Ancore a;
    for (const ValoreSuQuota& v : valori) {
        const QLineF& l = v.linea;
        const QLineF n(s(l.p1()), s(l.p2()));
        if (l.length() < 1)
            continue;
        // As far from the line's middle as the template had it: a value set aside from a
        // short line keeps clear of its neighbour's.
        const QPointF centro = n.center() + (v.ancora - l.center());
        a[v.record] = v.verticale ? QPointF(n.x1() + (v.ancora.x() - l.x1()), centro.y())
                                  : QPointF(centro.x(), n.y1() + (v.ancora.y() - l.y1()));
    }
    return a;
}

// Holes named on leaders, once the stretch is known: where each of their circles goes
// (Ellipse records), and where their leaders' starts go.
struct ForiStirati {
    std::map<size_t, QRectF> cerchi;
    std::vector<std::pair<QPointF, QPointF>> inizi;   // before, after
};

bool Applica(FileWmf& file, const std::vector<ValoreSuQuota>& valori, const Stiratura& s, const ForiStirati& fori)
{
    const Ancore ancore = NuoveAncore(valori, s);
    std::vector<RecordWmf> record = file.record;
    Scrittura w;
    for (size_t i = 0; i < record.size(); ++i) {
        RecordWmf& r = record[i];
        QByteArray& p = r.parametri;
        const qsizetype n = p.size();
        switch (r.funzione) {
        case wmf::MoveTo:
        case wmf::LineTo:
        case wmf::SetWindowOrg:
            if (n >= 4) {
                const QPointF q = Punto(p, 0);
                const auto inizio = std::find_if(fori.inizi.begin(), fori.inizi.end(), [&](const auto& e) { return e.first == q; });
                w.Punto(p, 0, r.funzione != wmf::SetWindowOrg && inizio != fori.inizi.end() ? inizio->second : s(q));
            }
            break;
        case wmf::SetWindowExt:
            break;   // set with the frame below
        case wmf::SetPixel:
            if (n >= 8)
                w.Punto(p, 4, s(Punto(p, 4)));
            break;
        case wmf::Rectangle:
        case wmf::IntersectClipRect:
        case wmf::ExcludeClipRect:
            if (n >= 8)
                w.Rettangolo(p, 0, s(Rettangolo(p, 0)));
            break;
        case wmf::RoundRect:
            if (n >= 12)
                w.Rettangolo(p, 4, s(Rettangolo(p, 4)));
            break;
        case wmf::Ellipse:
            if (n >= 8) {
                const QRectF prima = Rettangolo(p, 0);
                const auto foro = fori.cerchi.find(i);
                const QRectF dopo = foro != fori.cerchi.end() ? foro->second : s.Cerchio(prima);
                if (std::abs(prima.width() - prima.height()) < 1)
                    w.Quadrato(p, 0, dopo);
                else
                    w.Rettangolo(p, 0, dopo);
            }
            break;
        case wmf::Arc:
        case wmf::Pie:
        case wmf::Chord:
            if (n >= 16) {
                w.Punto(p, 0, s(Punto(p, 0)));
                w.Punto(p, 4, s(Punto(p, 4)));
                w.Rettangolo(p, 8, s.Cerchio(Rettangolo(p, 8)));
            }
            break;
        case wmf::Polygon:
        case wmf::Polyline: {
            const std::vector<QPointF> punti = PuntiPoligono(p);
            if (punti.empty())
                break;
            // An arrowhead or a mark moves whole with its point; an outline stretches.
            const QRectF box = Riquadro(punti);
            const bool segno = punti.size() <= 4 && std::max(box.width(), box.height()) <= kSegnoPiccolo;
            const QPointF spostamento = s(punti.front()) - punti.front();
            for (size_t j = 0; j < punti.size(); ++j) {
                const QPointF nuovo = segno ? punti[j] + spostamento : s(punti[j]);
                w.I16(p, 2 + 4 * static_cast<qsizetype>(j), nuovo.x());
                w.I16(p, 4 + 4 * static_cast<qsizetype>(j), nuovo.y());
            }
            break;
        }
        case wmf::PolyPolygon: {
            if (n < 2)
                break;
            const int poligoni = ParametroI16(p, 0);
            qsizetype o = 2 + 2 * static_cast<qsizetype>(std::max(poligoni, 0));
            for (; o + 4 <= n; o += 4) {
                const QPointF q = s(QPointF(ParametroI16(p, o), ParametroI16(p, o + 2)));
                w.I16(p, o, q.x());
                w.I16(p, o + 2, q.y());
            }
            break;
        }
        case wmf::TextOut:
        case wmf::ExtTextOut: {
            const std::optional<TestoWmf> t = LeggiTesto(r);
            if (!t)
                break;
            const auto a = ancore.find(i);
            // With its opaque or clipping box, if it has one.
            if (!SpostaTestoElemento(r, a != ancore.end() ? a->second : s(QPointF(t->x, t->y))))
                w.fuori = true;
            break;
        }
        default:
            // A record with places or sizes of a kind not stretched here (a bitmap, a
            // region, a flood fill, a moved or scaled window): the drawing stays whole.
            if (!SenzaPosizioni(r.funzione))
                return false;
            break;
        }
    }
    // The frame follows the stretch, and holds the rows that moved.
    std::optional<size_t> origine;
    QPointF vecchiaOrigine;
    for (size_t i = 0; i < file.record.size(); ++i) {
        const RecordWmf& r = file.record[i];
        if (r.funzione == wmf::SetWindowOrg && r.parametri.size() >= 4) {
            origine = i;
            vecchiaOrigine = Punto(r.parametri, 0);
        } else if (r.funzione == wmf::SetWindowExt && r.parametri.size() >= 4) {
            const QPointF e = Punto(r.parametri, 0);
            const QRectF vecchio(vecchiaOrigine, QSizeF(e.x(), e.y()));
            const QRectF nuovo = Contiene(s(vecchio), s.Ingombro(vecchio.normalized()));
            if (origine)
                w.Punto(record[*origine].parametri, 0, nuovo.topLeft());
            w.Punto(record[i].parametri, 0, QPointF(nuovo.width(), nuovo.height()));
        }
    }
    if (file.aldus) {
        IntestazioneAldus& a = *file.aldus;
        const QRectF vecchio = QRectF(QPointF(a.sinistra, a.alto), QPointF(a.destra, a.basso)).normalized();
        const QRectF nuovo = Contiene(s(vecchio), s.Ingombro(vecchio));
        for (const double v : {nuovo.left(), nuovo.top(), nuovo.right(), nuovo.bottom(), nuovo.width(), nuovo.height()})
            w.fuori = w.fuori || !EntraInI16(v);
        if (w.fuori)
            return false;
        a.sinistra = static_cast<qint16>(std::lround(nuovo.left()));
        a.alto = static_cast<qint16>(std::lround(nuovo.top()));
        a.destra = static_cast<qint16>(std::lround(nuovo.right()));
        a.basso = static_cast<qint16>(std::lround(nuovo.bottom()));
    }
    if (w.fuori)
        return false;
    file.record = std::move(record);
    return true;
}

// Circles of holes named on leaders: each as wide as its value at scale `k`, its centre
// where the circle it lies on or in (its pitch circle, its flange) puts it, as far out
// in proportion; the leader's start as far into its moved hole.
ForiStirati StiraFori(const FileWmf& file, const std::vector<ForoRichiamato>& fori, const Stiratura& s, double k)
{
    const auto cerchio = [&](size_t i) { return Rettangolo(file.record[i].parametri, 0); };
    ForiStirati stirati;
    for (const ForoRichiamato& f : fori) {
        if (f.cerchi.empty())
            continue;
        const double diametro = k * f.valore;
        std::optional<QRectF> intorno, intornoDopo;
        if (f.intorno) {
            intorno = cerchio(*f.intorno);
            intornoDopo = s.Cerchio(*intorno);
        }
        for (const size_t c : f.cerchi) {
            const QPointF centro = cerchio(c).center();
            QRectF dopo(0, 0, diametro, diametro);
            dopo.moveCenter(intorno && intorno->width() > 0
                                ? intornoDopo->center() + (centro - intorno->center()) * (intornoDopo->width() / intorno->width())
                                : s(centro));
            stirati.cerchi[c] = dopo;
        }
        const QRectF foro = cerchio(f.cerchi.front()), foroDopo = stirati.cerchi[f.cerchi.front()];
        if (foro.width() > 0)
            stirati.inizi.emplace_back(f.inizio, foroDopo.center() + (f.inizio - foro.center()) * (foroDopo.width() / foro.width()));
    }
    return stirati;
}

// The drawing's centre lines (dash-dot), as the pen selected draws them: axes of motors,
// shafts and flanges.
std::vector<QLineF> LineeDiCentro(const FileWmf& file)
{
    std::vector<QLineF> linee;
    TabellaOggetti oggetti;
    int penna = -1;
    std::vector<int> salvate;
    QPointF posizione;
    for (size_t i = 0; i < file.record.size(); ++i) {
        const RecordWmf& r = file.record[i];
        const QByteArray& p = r.parametri;
        if (wmf::CreaOggetto(r.funzione)) {
            oggetti.Crea(static_cast<int>(i));
        } else if (r.funzione == wmf::DeleteObject && p.size() >= 2) {
            oggetti.Elimina(static_cast<quint16>(ParametroI16(p, 0)));
        } else if (r.funzione == wmf::SelectObject && p.size() >= 2) {
            const int creatore = oggetti.Valore(static_cast<quint16>(ParametroI16(p, 0)));
            if (creatore >= 0 && file.record[static_cast<size_t>(creatore)].funzione == wmf::CreatePenIndirect)
                penna = creatore;
        } else if (r.funzione == wmf::SaveDC) {
            salvate.push_back(penna);
        } else if (r.funzione == wmf::RestoreDC && !salvate.empty()) {
            penna = salvate.back();
            salvate.pop_back();
        } else if ((r.funzione == wmf::MoveTo || r.funzione == wmf::LineTo) && p.size() >= 4) {
            const QPointF q = Punto(p, 0);
            const std::optional<PennaWmf> stile = penna >= 0 ? LeggiPenna(file.record[static_cast<size_t>(penna)]) : std::nullopt;
            if (r.funzione == wmf::LineTo && !r.nascosto && stile && (stile->stile & 0x0F) == 3)
                linee.emplace_back(posizione, q);
            posizione = q;
        }
    }
    return linee;
}

// The dimensions whose middle lies on a centre line across them (within a template's
// rounding): a horizontal centre line for a vertical dimension, a vertical one for a
// horizontal dimension.
void Centrati(const std::vector<QuotaNumerica>& quote, const std::vector<QLineF>& centri, std::vector<Centrato>& lungoX,
              std::vector<Centrato>& lungoY)
{
    for (const QuotaNumerica& q : quote) {
        const QLineF& l = q.linea;
        const bool verticale = q.verticale;
        if (!verticale && l.y1() != l.y2())
            continue;
        const double a = verticale ? std::min(l.y1(), l.y2()) : std::min(l.x1(), l.x2());
        const double b = verticale ? std::max(l.y1(), l.y2()) : std::max(l.x1(), l.x2());
        for (const QLineF& c : centri) {
            const bool attraverso = verticale ? c.y1() == c.y2() : c.x1() == c.x2();
            const double dove = verticale ? c.y1() : c.x1();
            if (attraverso && std::abs(dove - (a + b) / 2) <= kArrotondamento && b - a > 2 * kArrotondamento) {
                (verticale ? lungoY : lungoX).push_back({a, b, dove});
                break;
            }
        }
    }
}

std::vector<QuotaNumerica> Numeriche(const std::vector<ValoreSuQuota>& valori)
{
    std::vector<QuotaNumerica> q;
    for (const ValoreSuQuota& v : valori)
        if (const std::optional<double> n = MillimetriValore(v.testo); n && v.linea.length() >= 1)
            q.push_back({v.linea, *n, v.linea.x1() == v.linea.x2()});
    return q;
}

} // namespace

std::vector<QLineF> TrattiDisegno(const FileWmf& file)
{
    std::vector<QLineF> tratti;
    QPointF posizione;
    for (const RecordWmf& r : file.record) {
        if ((r.funzione != wmf::MoveTo && r.funzione != wmf::LineTo) || r.parametri.size() < 4)
            continue;
        const QPointF q = Punto(r.parametri, 0);
        if (r.funzione == wmf::LineTo && !r.nascosto)
            tratti.emplace_back(posizione, q);
        posizione = q;
    }
    return tratti;
}

std::vector<QuotaNumerica> QuoteNumeriche(const FileWmf& file)
{
    return Numeriche(ValoriSuQuota(file));
}

std::optional<double> ScalaQuote(const std::vector<QuotaNumerica>& quote)
{
    const auto accordo = [](const QuotaNumerica& q, double k) {
        return std::abs(q.linea.length() - k * q.valore) <= std::max(kAccordo * q.linea.length(), kArrotondamento);
    };
    std::optional<double> migliore;
    size_t membri = 0;
    double peso = 0;
    for (const QuotaNumerica& candidata : quote) {
        const double k = candidata.linea.length() / candidata.valore;
        size_t n = 0;
        double somma = 0, kPesato = 0;
        for (const QuotaNumerica& q : quote)
            if (accordo(q, k)) {
                ++n;
                somma += q.valore;
                kPesato += q.linea.length();
            }
        if (n > membri || (n == membri && somma > peso)) {
            membri = n;
            peso = somma;
            migliore = kPesato / somma;
        }
    }
    return migliore;
}

bool PortaInScala(FileWmf& file)
{
    const std::vector<ValoreSuQuota> valori = ValoriSuQuota(file);
    if (std::any_of(valori.begin(), valori.end(), [](const ValoreSuQuota& v) { return NumeroStrano(v.testo); }))
        return false;
    const std::vector<QuotaNumerica> quote = Numeriche(valori);
    const std::optional<double> k = ScalaQuote(quote);
    if (!k)
        return true;
    std::vector<Vincolo> lungoX, lungoY;
    for (const QuotaNumerica& q : quote) {
        const QLineF& l = q.linea;
        if (q.verticale)
            lungoY.push_back({std::min(l.y1(), l.y2()), std::max(l.y1(), l.y2()), *k * q.valore});
        else if (l.y1() == l.y2())
            lungoX.push_back({std::min(l.x1(), l.x2()), std::max(l.x1(), l.x2()), *k * q.valore});
    }
    // A hole named on a leader is as large as its value at the drawing's scale: seen
    // edge on, its bore's edges are as far apart (below); seen end on, its circle is
    // that wide (once the stretch is known).
    const std::vector<QLineF> tratti = TrattiDisegno(file);
    const std::vector<ForoRichiamato> fori = ForiRichiamati(file, valori, tratti);
    for (const ForoRichiamato& f : fori)
        for (const ForoRichiamato::Bordi& b : f.bordi) {
            std::vector<Vincolo>& lungo = f.bordiOrizzontali ? lungoY : lungoX;
            const double da = std::min(b.da, b.a), a = std::max(b.da, b.a);
            // Each side of its axis half: the axis stays in its middle.
            if (b.asse && *b.asse > da && *b.asse < a)
                lungo.insert(lungo.end(), {{da, *b.asse, *k * f.valore / 2}, {*b.asse, a, *k * f.valore / 2}});
            else
                lungo.push_back({da, a, *k * f.valore});
        }
    const std::vector<QRectF> sagome = Sagome(file);
    std::vector<double> occupatiX, occupatiY;
    for (const QRectF& r : sagome) {
        occupatiX.insert(occupatiX.end(), {r.left(), r.right()});
        occupatiY.insert(occupatiY.end(), {r.top(), r.bottom()});
    }
    // A dimension's value goes with its line, wherever the stretch takes the drawing
    // under it: only the other texts stand where their anchors are.
    std::set<size_t> suQuota;
    for (const ValoreSuQuota& v : valori)
        suQuota.insert(v.record);
    for (const size_t i : ElementiTesto(file))
        if (const std::optional<TestoWmf> t = LeggiTesto(file.record[i]); t && !suQuota.contains(i)) {
            occupatiX.push_back(t->x);
            occupatiY.push_back(t->y);
        }
    std::sort(occupatiX.begin(), occupatiX.end());
    std::sort(occupatiY.begin(), occupatiY.end());
    Estensioni interiX, interiY;
    for (const QRectF& r : sagome) {
        interiX.emplace_back(r.left(), r.right());
        interiY.emplace_back(r.top(), r.bottom());
    }
    for (const QLineF& l : tratti) {
        interiX.emplace_back(std::min(l.x1(), l.x2()), std::max(l.x1(), l.x2()));
        interiY.emplace_back(std::min(l.y1(), l.y2()), std::max(l.y1(), l.y2()));
    }
    std::vector<Centrato> centratiX, centratiY;
    Centrati(quote, LineeDiCentro(file), centratiX, centratiY);
    const std::optional<Mappa> x = Stira(lungoX, centratiX, occupatiX, interiX), y = Stira(lungoY, centratiY, occupatiY, interiY);
    if (!x || !y)
        return false;
    Stiratura stiratura(*x, *y);
    std::vector<QLineF> linee;
    for (const ValoreSuQuota& v : valori)
        linee.push_back(v.linea);
    stiratura.Righe(linee, sagome);
    const ForiStirati foriStirati = StiraFori(file, fori, stiratura, *k);
    FileWmf stirato = file;
    if (!Applica(stirato, valori, stiratura, foriStirati))
        return false;
    file = std::move(stirato);
    return true;
}

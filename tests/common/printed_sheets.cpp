/*
 * Paints sheets through an ordinary QPainter onto a device without pixels, and keeps what was
 * drawn as geometry in device dots. The device owns a paint engine that writes straight into the
 * sheet's record by reference, so the record must stay in place until the painter has ended. Each
 * primitive is mapped with the transform in force at its call; text is split into words, each with
 * a box that may be turned. The check works on the finished record alone and returns its findings
 * as text, an empty list meaning none.
 */
#include "common/printed_sheets.h"

#include <QFontMetricsF>
#include <QPageSize>
#include <QPaintEngine>
#include <QPainter>
#include <QPainterPath>
#include <QTextItem>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// 600 / 25.4 is about 23.6 dots, so the 4 mm border is about 94.5 dots and the tolerance about
// 2.4.
constexpr double kMm = kPuntiStampa / 25.4;       // dots a millimetre
constexpr double kBordo = 4.0 * kMm;               // the least distance from the paper's edge
constexpr double kTolleranza = 0.1 * kMm;          // what the eye does not see
constexpr double kParallela = 0.17;                // sine of 10 degrees

double Punto(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// A vector of no length gives the x axis, so that a segment of a single point still has a
// direction.
QPointF Unita(const QPointF& v)
{
    const double l = std::hypot(v.x(), v.y());
    return l > 0 ? v / l : QPointF(1, 0);
}

// A word's ink box made smaller by the tolerance on every side: its four corners.
std::vector<QPointF> Ridotta(const ParolaStampata& p)
{
    // The baseline's axis turned by a quarter. A side shorter than twice the tolerance shrinks to
    // nothing instead of turning inside out. The corners go round the box in order.
    const QPointF v(-p.asse.y(), p.asse.x());
    const QPointF u = p.asse * std::max(0.0, p.lunghezza / 2 - kTolleranza);
    const QPointF w = v * std::max(0.0, p.altezza / 2 - kTolleranza);
    return {p.centro - u - w, p.centro + u - w, p.centro + u + w, p.centro - u + w};
}

// What a painter draws, kept after the page transform instead of being drawn.
class MotoreRegistro : public QPaintEngine {
public:
    // With all features claimed, QPainter emulates none of them: primitives arrive in the
    // painter's units and the transform is left for the engine to apply.
    explicit MotoreRegistro(FoglioStampato& foglio) : QPaintEngine(QPaintEngine::AllFeatures), foglio_(foglio) {}

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    // Nothing to keep here: each drawing call reads the pen and transform from `state` when it
    // comes.
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return QPaintEngine::User; }

    void drawPixmap(const QRectF& r, const QPixmap&, const QRectF&) override { Immagine(r); }
    void drawImage(const QRectF& r, const QImage&, const QRectF&, Qt::ImageConversionFlags) override { Immagine(r); }
    void drawLines(const QLineF* linee, int n) override
    {
        for (int i = 0; i < n; ++i)
            Segmento(linee[i].p1(), linee[i].p2());
    }
    void drawRects(const QRectF* r, int n) override
    {
        for (int i = 0; i < n; ++i) {
            // A rectangle that is only filled leaves no record, neither as a frame nor as lines.
            if (!Tratto())
                continue;
            // A QRectF cannot hold a turned rectangle, so under a rotation only its four sides are
            // kept.
            if (!state->transform().isRotating())
                foglio_.cornici.push_back(state->transform().mapRect(r[i]));
            // The polygon of a rectangle repeats its first corner as a fifth point. Four are
            // passed, and the closing side comes from the mode.
            drawPolygon(QPolygonF(r[i]).constData(), 4, OddEvenMode);
        }
    }
    void drawPolygon(const QPointF* p, int n, PolygonDrawMode modo) override
    {
        for (int i = 0; i + 1 < n; ++i)
            Segmento(p[i], p[i + 1]);
        // With two points the closing side would only repeat the first segment.
        if (modo != PolylineMode && n > 2)
            Segmento(p[n - 1], p[0]);
    }
    void drawPath(const QPainterPath& percorso) override
    {
        // Polyline mode, because a closed subpath already ends on its first point while an open
        // one must stay open.
        for (const QPolygonF& p : percorso.toSubpathPolygons())
            drawPolygon(p.constData(), static_cast<int>(p.size()), PolylineMode);
        // Curves flattened at their size on the paper: a small hole drawn in few units
        // is still round there.
        for (const QPolygonF& p : state->transform().map(percorso).toSubpathPolygons())
            Cerchio(p);
    }
    void drawTextItem(const QPointF& origine, const QTextItem& t) override;

private:
    bool Tratto() const { return state->pen().style() != Qt::NoPen && state->pen().color().alpha() > 0; }
    void Segmento(const QPointF& a, const QPointF& b)
    {
        // Returns before either list grows: `linee` and `penne` must keep the same length, as they
        // are matched by index.
        if (!Tratto())
            return;
        const QTransform& t = state->transform();
        foglio_.linee.emplace_back(t.map(a), t.map(b));
        const QPen& penna = state->pen();
        // The square root of the determinant is the mean scale of the two axes. Under the
        // printing's transform (600 dots for 1440 twips) a pen 24 wide becomes 10 dots. A cosmetic
        // pen is not scaled, and neither it nor one of zero width counts as less than 1 dot.
        const double scala = std::sqrt(std::abs(t.determinant()));
        const double spessore = penna.isCosmetic() || penna.widthF() <= 0 ? std::max(penna.widthF(), 1.0) : penna.widthF() * scala;
        foglio_.penne.push_back({spessore, penna.style() == Qt::SolidLine, penna.style()});
    }
    void Immagine(const QRectF& r) { foglio_.immagini.push_back(state->transform().mapRect(r)); }
    // A closed outline (device dots) of many points all as far from their middle
    // (within 2 %): a circle.
    void Cerchio(const QPolygonF& d)
    {
        if (!Tratto() || d.size() < 12 || d.front() != d.back())
            return;
        QPointF centro;
        // The last point repeats the first; counting it twice would pull the middle towards it.
        for (qsizetype i = 0; i + 1 < d.size(); ++i)
            centro += d[i];
        centro /= static_cast<double>(d.size() - 1);
        double minimo = 1e18, massimo = 0;
        for (const QPointF& q : d) {
            const double r = std::hypot(q.x() - centro.x(), q.y() - centro.y());
            minimo = std::min(minimo, r);
            massimo = std::max(massimo, r);
        }
        // Distances from 99 to 101 dots pass (a spread of 2 against a limit of 2.02) and give a
        // radius of 100.
        if (massimo > 0 && massimo - minimo <= 0.02 * massimo)
            foglio_.cerchi.push_back({centro, (minimo + massimo) / 2});
    }

    FoglioStampato& foglio_;
};

// Measures each word with the font's metrics, scales the result to the painter's units and maps it
// onto the paper. Words are split at white space, and one item may give several records or none.
void MotoreRegistro::drawTextItem(const QPointF& origine, const QTextItem& t)
{
    const QString testo = t.text();
    const QFontMetricsF m(t.font());
    const double pieno = m.horizontalAdvance(testo);
    // Text without advance would make the scale below a division by zero.
    if (pieno <= 0)
        return;
    // The item's own advance is in the painter's units: the metrics' units follow from it.
    const double scala = t.width() / pieno;
    // The direction comes from two mapped points, so it follows any rotation and does not depend
    // on the scale.
    const QTransform& tr = state->transform();
    const QPointF asse = Unita(tr.map(origine + QPointF(1, 0)) - tr.map(origine));
    const QFont& font = t.font();
    // pixelSize is -1 for a font set in points; its size is then worked out from the metrics'
    // resolution.
    const double em = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * m.fontDpi() / 72.0;
    // The length of the mapped vertical unit: text height follows the vertical scale even where
    // the horizontal one differs.
    const double emCarta = em * scala * std::hypot(tr.m21(), tr.m22());
    // The clip it is painted under, on the device.
    const QPainter* pittore = state->painter();
    // The clip path comes in the painter's units and is mapped like the words, so both can be
    // compared in dots.
    const std::optional<QPainterPath> ritaglio =
        pittore && pittore->hasClipping() ? std::optional(tr.map(pittore->clipPath())) : std::nullopt;
    qsizetype i = 0;
    while (i < testo.size()) {
        while (i < testo.size() && testo[i].isSpace())
            ++i;
        qsizetype fine = i;
        while (fine < testo.size() && !testo[fine].isSpace())
            ++fine;
        if (fine > i) {
            const QString parola = testo.mid(i, fine - i);
            const QRectF ink = m.tightBoundingRect(parola);
            // Measured over all the text before the word, spaces included, so that the word stands
            // where the whole line puts it.
            const double x = m.horizontalAdvance(testo.left(i));
            // The ink's top is measured from the baseline, on which `origine` lies, and is
            // negative above it.
            const QRectF r(origine.x() + (x + ink.left()) * scala, origine.y() + ink.top() * scala,
                           ink.width() * scala, ink.height() * scala);
            ParolaStampata p;
            p.testo = parola;
            p.contorno = tr.map(QPolygonF(r));
            p.centro = tr.map(r.center());
            p.asse = asse;
            // Corners 0 and 1 are the ends of the top side, 0 and 3 those of the left side. The
            // lengths are taken after mapping and so hold for turned words too.
            p.lunghezza = std::hypot(p.contorno[1].x() - p.contorno[0].x(), p.contorno[1].y() - p.contorno[0].y());
            p.altezza = std::hypot(p.contorno[3].x() - p.contorno[0].x(), p.contorno[3].y() - p.contorno[0].y());
            // An em of 100 dots is 100 * 72 / 600 = 12 pt.
            p.punti = emCarta * 72.0 / kPuntiStampa;
            if (ritaglio) {
                // The corners are drawn in by the tolerance first, so ink that passes the clip by
                // less than 0.1 mm does not count as cut.
                const std::vector<QPointF> angoli = Ridotta(p);
                p.tagliata = !std::all_of(angoli.begin(), angoli.end(), [&](const QPointF& q) { return ritaglio->contains(q); });
            }
            // A word without ink has no box to check and is left out.
            if (p.lunghezza > 0 && p.altezza > 0)
                foglio_.parole.push_back(std::move(p));
        }
        i = fine;
    }
}

// A device of one sheet that draws nothing and records everything.
class FoglioRegistro : public QPaintDevice {
public:
    FoglioRegistro(FoglioStampato& foglio, const QSizeF& carta) : motore_(foglio), carta_(carta) {}
    QPaintEngine* paintEngine() const override { return &motore_; }

protected:
    int metric(PaintDeviceMetric m) const override
    {
        // The painter takes its size from here, and fonts set in points their resolution. Logical
        // and physical resolution agree, so a point is 1/72 inch on the recorded paper.
        switch (m) {
        case PdmWidth: return int(std::lround(carta_.width()));
        case PdmHeight: return int(std::lround(carta_.height()));
        case PdmWidthMM: return int(std::lround(carta_.width() / kMm));
        case PdmHeightMM: return int(std::lround(carta_.height() / kMm));
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return int(kPuntiStampa);
        case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
        case PdmDepth: return 32;
        default: return 1;
        }
    }

private:
    // Mutable because paintEngine() is const and yet hands out an engine that can be changed.
    mutable MotoreRegistro motore_;
    QSizeF carta_;
};

QString Tipo(const DocumentoOfferta& doc, const FoglioOfferta& f)
{
    // `indice` is looked up in `pagine` only for sheets that are not lists, so this test comes
    // first. The names returned are compared as they are with VicinoAlBordo::tipo.
    if (f.lista)
        return QStringLiteral("Lista");
    switch (doc.pagine[static_cast<size_t>(f.indice)].tipo) {
    case TipoPaginaOfferta::Copertina: return QStringLiteral("Copertina");
    case TipoPaginaOfferta::Disegni: return QStringLiteral("Disegni");
    case TipoPaginaOfferta::Accessori: return QStringLiteral("Accessori");
    case TipoPaginaOfferta::Calettatore: return QStringLiteral("Calettatore");
    case TipoPaginaOfferta::SchedaDati: return QStringLiteral("SchedaDati");
    case TipoPaginaOfferta::Applicazione: return QStringLiteral("Applicazione");
    }
    return {};
}

QString Etichetta(const DocumentoOfferta& doc, const FoglioOfferta& f)
{
    return f.lista ? EtichettaFoglioLista(doc.numeroLista, f.indice, doc.Totale())
                   : doc.pagine[static_cast<size_t>(f.indice)].etichetta;
}

// The interval of a segment, as fractions of it, inside the box |x| <= a, |y| <= b of
// the word's own axes; false when it misses the box.
bool Attraversa(const ParolaStampata& p, const QLineF& l, double a, double b)
{
    // A word too small to have a core left cannot be crossed.
    if (a <= 0 || b <= 0)
        return false;
    const QPointF v(-p.asse.y(), p.asse.x());
    const QPointF d0 = l.p1() - p.centro;
    const QPointF d = l.p2() - l.p1();
    double t0 = 0;
    double t1 = 1;
    // Liang-Barsky on the two axes of the box.
    for (const auto& [asse, limite] : {std::pair{p.asse, a}, std::pair{v, b}}) {
        // Along this axis the segment starts at `q` from the word's centre and runs by `r`.
        const double q = Punto(d0, asse);
        const double r = Punto(d, asse);
        // The segment runs parallel to these two sides: it either misses the box or sets no limit
        // on this axis.
        if (std::abs(r) < 1e-9) {
            if (std::abs(q) > limite)
                return false;
            continue;
        }
        // With a limit of 40, a start at -100 and a run of 200, the segment is between the sides
        // from 0.3 to 0.7 of its length. The second axis narrows that span, and an empty one means
        // a miss.
        double ta = (-limite - q) / r;
        double tb = (limite - q) / r;
        if (ta > tb)
            std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        if (t0 > t1)
            return false;
    }
    return true;
}

// Two words' boxes, each made smaller by the tolerance, share some ink room
// (separating axes of two rectangles).
bool Sovrapposte(const ParolaStampata& a, const ParolaStampata& b)
{
    // A cheap test first, as every pair of words on the sheet comes here.
    if (!a.contorno.boundingRect().intersects(b.contorno.boundingRect()))
        return false;
    const std::vector<QPointF> pa = Ridotta(a);
    const std::vector<QPointF> pb = Ridotta(b);
    // Two rectangles are apart exactly when their shadows on one of their four side directions
    // are; a single gap settles it.
    for (const QPointF& asse : {a.asse, QPointF(-a.asse.y(), a.asse.x()), b.asse, QPointF(-b.asse.y(), b.asse.x())}) {
        double minA = 1e300, maxA = -1e300, minB = 1e300, maxB = -1e300;
        for (const QPointF& q : pa) {
            minA = std::min(minA, Punto(q, asse));
            maxA = std::max(maxA, Punto(q, asse));
        }
        for (const QPointF& q : pb) {
            minB = std::min(minB, Punto(q, asse));
            maxB = std::max(maxB, Punto(q, asse));
        }
        // Boxes that only touch count as apart. As both were made smaller, level words may run
        // into each other by up to 0.2 mm.
        if (maxA <= minB || maxB <= minA)
            return false;
    }
    return true;
}

QString Mm(const QPointF& p)
{
    return QStringLiteral("(%1, %2 mm)").arg(p.x() / kMm, 0, 'f', 1).arg(p.y() / kMm, 0, 'f', 1);
}

} // namespace

std::vector<FoglioStampato> RegistraStampa(const DocumentoOfferta& doc)
{
    const QSizeF a4 = QPageSize(QPageSize::A4).size(QPageSize::Inch) * kPuntiStampa;
    std::vector<FoglioStampato> fogli;
    // The width goes over in twips: 600 dots are an inch, which is 1440 twips.
    for (const FoglioOfferta& f : FogliOfferta(doc, a4.width() * 1440.0 / kPuntiStampa)) {
        FoglioStampato foglio;
        foglio.nome = Etichetta(doc, f) + QLatin1Char(' ') + Tipo(doc, f);
        foglio.tipo = Tipo(doc, f);
        // Set before the device is made, which takes its size from it. List sheets lie on their
        // side.
        foglio.carta = f.lista ? a4.transposed() : a4;
        {
            // The inner block ends the painter, then the device, before the sheet is moved into
            // the list: the engine holds a reference to `foglio`. The painter is declared second
            // so that it goes first.
            FoglioRegistro dispositivo(foglio, foglio.carta);
            QPainter painter(&dispositivo);
            // The printing's transform: twips of the whole sheet (a PDF has no margins).
            const QSizeF twips = foglio.carta * (1440.0 / kPuntiStampa);
            // Window and viewport together map the whole sheet in twips onto the whole sheet in
            // dots.
            painter.setViewport(0, 0, dispositivo.width(), dispositivo.height());
            painter.setWindow(0, 0, int(std::lround(twips.width())), int(std::lround(twips.height())));
            DipingiFoglioOfferta(painter, doc, f, twips);
        }
        fogli.push_back(std::move(foglio));
    }
    return fogli;
}

// No window is set, so the painter's units are dots. `nome` and `tipo` stay empty: problems are
// headed by a bare colon, and only an exception with an empty kind can apply.
FoglioStampato RegistraPittura(const QSizeF& carta, const std::function<void(QPainter&)>& pittura)
{
    FoglioStampato foglio;
    foglio.carta = carta;
    {
        FoglioRegistro dispositivo(foglio, carta);
        QPainter painter(&dispositivo);
        pittura(painter);
    }
    return foglio;
}

QStringList ControllaStampato(const FoglioStampato& foglio, const std::vector<VicinoAlBordo>& eccezioni)
{
    QStringList problemi;
    const QString sul = foglio.nome + QStringLiteral(": ");
    const QRectF dentro = QRectF(QPointF(0, 0), foglio.carta).adjusted(kBordo, kBordo, -kBordo, -kBordo);
    auto ammesso = [&](const QRectF& r) {
        return std::any_of(eccezioni.begin(), eccezioni.end(), [&](const VicinoAlBordo& e) {
            // Zones are in millimetres, records in dots. For upright rectangles two opposite
            // corners within the zone prove the whole lies in it.
            const QRectF zona(e.zona.topLeft() * kMm, e.zona.size() * kMm);
            return e.tipo == foglio.tipo && zona.contains(r.topLeft()) && zona.contains(r.bottomRight());
        });
    };
    // The tolerance moves the limit out to 3.9 mm: a point 3.95 mm from the edge passes, one at
    // 3.8 does not.
    auto vicino = [&](const QPointF& p) { return !dentro.adjusted(-kTolleranza, -kTolleranza, kTolleranza, kTolleranza).contains(p); };

    for (size_t i = 0; i < foglio.parole.size(); ++i) {
        const ParolaStampata& p = foglio.parole[i];
        const QString d = QLatin1Char('"') + p.testo + QStringLiteral("\" ") + Mm(p.centro);
        if (std::any_of(p.contorno.begin(), p.contorno.end(), vicino) && !ammesso(p.contorno.boundingRect()))
            problemi << sul + d + QStringLiteral(" lies nearer than 4 mm to the paper's edge");
        if (p.tagliata)
            problemi << sul + d + QStringLiteral(" is cut by the clip of its picture");
        // Starts after `i`, so each pair is compared once and reported under the earlier word.
        for (size_t j = i + 1; j < foglio.parole.size(); ++j)
            if (Sovrapposte(p, foglio.parole[j]))
                problemi << sul + d + QStringLiteral(" overlaps \"") + foglio.parole[j].testo + QStringLiteral("\" ") +
                                Mm(foglio.parole[j].centro);
        const QRectF attorno = p.contorno.boundingRect();
        for (const QLineF& l : foglio.linee) {
            // A level or upright line has a rectangle without area, which intersects nothing; the
            // added dot on each side gives it some.
            if (!attorno.intersects(QRectF(l.p1(), l.p2()).normalized().adjusted(-1, -1, 1, 1)))
                continue;
            // The line's direction against the word's upright axis gives the sine of the angle
            // between line and baseline, whichever way the line was drawn.
            const double seno = std::abs(Punto(Unita(l.p2() - l.p1()), QPointF(-p.asse.y(), p.asse.x())));
            // A line across the word must keep out of its ink; one along it (its own
            // dimension line, a frame's side) out of the middle of its height.
            const bool lungo = seno < kParallela;
            // Half sizes of the core to keep free. For a word of 200 by 50 dots, a line along it
            // must miss the middle 160 by 20, and a line across it about 195 by 40.
            const double a = lungo ? p.lunghezza * 0.4 : p.lunghezza / 2 - kTolleranza;
            const double b = lungo ? p.altezza * 0.2 : p.altezza / 2 - std::max(kTolleranza, p.altezza * 0.1);
            if (Attraversa(p, l, a, b)) {
                problemi << sul + d + QStringLiteral(" is crossed by a line from ") + Mm(l.p1()) + QStringLiteral(" to ") +
                                Mm(l.p2());
                // One crossing line is enough for a word; the others are not listed.
                break;
            }
        }
        const QRectF box = p.contorno.boundingRect();
        for (const QRectF& c : foglio.cornici) {
            const QRectF interno = c.adjusted(kTolleranza, kTolleranza, -kTolleranza, -kTolleranza);
            // Reported only when the word reaches into the frame by more than the tolerance and
            // also passes its outside by more than that. A word wholly inside or wholly outside is
            // left alone.
            if (interno.intersects(box) && !c.adjusted(-kTolleranza, -kTolleranza, kTolleranza, kTolleranza).contains(box)) {
                problemi << sul + d + QStringLiteral(" leaves its frame from ") + Mm(c.topLeft()) + QStringLiteral(" to ") +
                                Mm(c.bottomRight());
                break;
            }
        }
    }
    bool lineaVicina = false;
    for (const QLineF& l : foglio.linee)
        if (!lineaVicina && (vicino(l.p1()) || vicino(l.p2())) && !ammesso(QRectF(l.p1(), l.p2()).normalized())) {
            problemi << sul + QStringLiteral("a line from ") + Mm(l.p1()) + QStringLiteral(" to ") + Mm(l.p2()) +
                            QStringLiteral(" lies nearer than 4 mm to the paper's edge");
            lineaVicina = true;
        }
    // Pictures are kept as upright rectangles, for which two opposite corners are enough.
    for (const QRectF& r : foglio.immagini)
        if ((vicino(r.topLeft()) || vicino(r.bottomRight())) && !ammesso(r))
            problemi << sul + QStringLiteral("a picture at ") + Mm(r.topLeft()) + QStringLiteral(" to ") + Mm(r.bottomRight()) +
                            QStringLiteral(" lies nearer than 4 mm to the paper's edge");
    return problemi;
}

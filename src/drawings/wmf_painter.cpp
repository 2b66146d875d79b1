/*
 * Replays the records of a metafile against a simulated device context, turning them into QPainter
 * calls. The same player runs twice per drawing: first without a painter, to find the initial
 * mapping, window and bounds, then with one, using a transform that fits the measured frame into
 * the target. State records change the context, while figures are built as paths in logical
 * coordinates and pass through a common check that either measures them or readies the painter.
 * Clipping is kept in device coordinates, and relies on the painter having a saved base state that
 * can be restored and saved again whenever the clip must grow.
 */
#include "drawings/wmf_painter.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

#include "drawings/cp1252.h"
#include "drawings/wmf_records.h"

namespace {

namespace rec {
inline constexpr quint16 OffsetWindowOrg = 0x020F;
inline constexpr quint16 OffsetViewportOrg = 0x0211;
inline constexpr quint16 ScaleWindowExt = 0x0410;
inline constexpr quint16 ScaleViewportExt = 0x0412;
} // namespace rec

constexpr int kMmText = 1, kMmIsotropic = 7, kMmAnisotropic = 8;
constexpr quint16 kTaAggiornaPosizione = 0x0001;
// Centre contains the bit of right, and baseline the bit of bottom, so the wider mask has to be
// compared whole and tested first: 0x0006 & 0x0002 is nonzero too.
constexpr quint16 kTaDestra = 0x0002, kTaCentro = 0x0006, kTaBasso = 0x0008, kTaLineaBase = 0x0018;
constexpr size_t kProfonditaMassima = 1024;
constexpr qsizetype kCaratteriMassimi = 1024;   // of one text, drawn
// An element that reaches past this is dropped whole by Prepara, not cut.
constexpr double kCoordinataMassima = 1e6;      // device units: beyond is no drawing

QColor Colore(quint32 c)
{
    // Red sits in the low byte: 0x000000FF gives (255, 0, 0) and 0x00FF0000 gives (0, 0, 255). The
    // top byte is ignored.
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

// The device context of the player.
struct StatoDC {
    int modoMappa = kMmText;
    QPointF origineFinestra{0, 0}, estensioneFinestra{1, 1};
    QPointF origineVista{0, 0}, estensioneVista{1, 1};
    // Tell an extent set by the file from the default 1 x 1: Mappa uses the viewport extent, and
    // the measuring pass takes the window as a frame, only when these are set.
    bool finestraImpostata = false, vistaImpostata = false;
    PennaWmf penna;                      // black, one pixel
    PennelloWmf pennello;                // white
    std::optional<CarattereWmf> carattere;
    quint32 coloreTesto = kNero, coloreSfondo = kBianco;
    quint16 modoSfondo = 2;              // opaque
    quint16 allineamento = 0;
    quint16 rop2 = 13;                   // copy pen
    quint16 riempimento = 1;             // alternate
    QPointF posizione{0, 0};
    // Empty means no clip beyond the one the painter came with. Being in device units, it stays
    // put when a later record changes the mapping.
    std::optional<QPainterPath> ritaglio;   // device coordinates
};

// The object the table holds: one of these, decoded when it was created.
struct Oggetto {
    // Altro stands for a created object that cannot be selected into the context but still
    // occupies its slot in the table.
    enum Tipo { Altro, Penna, Pennello, Carattere } tipo = Altro;
    PennaWmf penna;
    PennelloWmf pennello;
    CarattereWmf carattere;
};

// Holds the state of a single playback. Nothing resets the context, the saved states or the object
// table, so a second pass needs a new instance.
class Riproduttore {
public:
    // Without a painter the player only measures: frame and bounds.
    Riproduttore(const FileWmf& file, QPainter* painter) : file_(file), painter_(painter) {}

    void Riproduci(const QTransform& finale);

    // Measured: the logical-to-file transform and window at the first drawing record.
    std::optional<QTransform> primaMappa;
    std::optional<QRectF> primaFinestra;
    QRectF limiti;           // of what is drawn, file units
    int modoMappaIniziale = kMmText;

private:
    QTransform Mappa() const;   // logical -> file units
    // In Qt's product the left factor is applied first: logical to file units, then file units to
    // device.
    QTransform Totale() const { return Mappa() * finale_; }
    void Record(const RecordWmf& r);
    void Seleziona(int slot);
    // True means the painter is ready and its world transform takes logical coordinates; false
    // means the caller must not touch the painter, which may be null.
    bool Prepara(const QRectF& logico);
    QPen PennaQt() const;
    QBrush PennelloQt() const;
    void Traccia(const QPainterPath& percorso, bool riempi);
    void Testo(const TestoWmf& t);
    void Arco(quint16 funzione, LettoreParametri& l);
    void ApplicaRitaglio();

    // Held by reference, so the file must outlive the player.
    const FileWmf& file_;
    QPainter* painter_;
    QTransform finale_;
    StatoDC dc_;
    std::vector<StatoDC> salvati_;
    // Grows only; tabella_ maps a slot of the file to an index here, so indices stay valid when a
    // slot is deleted and reused.
    std::vector<Oggetto> oggetti_;
    TabellaOggetti tabella_;
};

// Computes x' = (x - window origin) * scale + viewport origin for each axis. With window origin
// (100, 0), window extent (2000, -1000) and no viewport, the scales are 1 and -1, so the point
// (300, -50) lands on (200, 50).
QTransform Riproduttore::Mappa() const
{
    double sx = 1, sy = 1;
    const QPointF& we = dc_.estensioneFinestra;
    const QPointF& ve = dc_.estensioneVista;
    if (dc_.modoMappa == kMmAnisotropic || dc_.modoMappa == kMmIsotropic) {
        // Without a viewport of the file's own, the player's viewport has the window's size.
        sx = we.x() == 0 ? 0 : (dc_.vistaImpostata ? ve.x() : std::abs(we.x())) / we.x();
        // A window extent of zero gives scale 0 instead of a division by zero; Prepara then
        // refuses to paint with that mapping.
        sy = we.y() == 0 ? 0 : (dc_.vistaImpostata ? ve.y() : std::abs(we.y())) / we.y();
        if (dc_.modoMappa == kMmIsotropic) {
            // Both axes take the smaller magnitude, while copysign keeps each axis's direction:
            // 0.5 and -2 become 0.5 and -0.5.
            const double s = std::min(std::abs(sx), std::abs(sy));
            sx = std::copysign(s, sx);
            sy = std::copysign(s, sy);
        }
    } else if (dc_.modoMappa != kMmText) {
        sy = -1;   // the metric and English modes count y upwards
    }
    const QPointF& wo = dc_.origineFinestra;
    const QPointF& vo = dc_.origineVista;
    return QTransform(sx, 0, 0, sy, vo.x() - wo.x() * sx, vo.y() - wo.y() * sy);
}

void Riproduttore::Riproduci(const QTransform& finale)
{
    // Must be set before the first record, since Totale reads it for painting, pens, text and clip
    // areas.
    finale_ = finale;
    for (const RecordWmf& r : file_.record)
        Record(r);
    if (!painter_ && !primaMappa) {   // nothing drawn: the mapping the file ends with
        primaMappa = Mappa();
        if (dc_.finestraImpostata)
            primaFinestra = QRectF(dc_.origineFinestra, QSizeF(dc_.estensioneFinestra.x(), dc_.estensioneFinestra.y()));
    }
}

void Riproduttore::Seleziona(int slot)
{
    // An empty or unknown slot, or one holding an object of type Altro, leaves the current
    // selection as it was.
    const int indice = tabella_.Valore(slot);
    if (indice < 0 || static_cast<size_t>(indice) >= oggetti_.size())
        return;
    const Oggetto& o = oggetti_[static_cast<size_t>(indice)];
    switch (o.tipo) {
    // The object is copied into the context, so deleting its slot afterwards does not change what
    // is selected, and SaveDC captures it by value.
    case Oggetto::Penna: dc_.penna = o.penna; break;
    case Oggetto::Pennello: dc_.pennello = o.pennello; break;
    case Oggetto::Carattere: dc_.carattere = o.carattere; break;
    case Oggetto::Altro: break;
    }
}

// Before an element: measures it, or tells whether it can be painted.
bool Riproduttore::Prepara(const QRectF& logico)
{
    if (!painter_) {
        // Only the first drawing record fixes the mapping and window; later changes to them affect
        // the bounds but not the reference frame.
        if (!primaMappa) {
            primaMappa = Mappa();
            if (dc_.finestraImpostata)
                primaFinestra = QRectF(dc_.origineFinestra, QSizeF(dc_.estensioneFinestra.x(), dc_.estensioneFinestra.y()));
        }
        const QRectF r = Mappa().mapRect(logico.normalized());
        // QRectF counts a rectangle with no width and no height as null, so a lone point neither
        // seeds nor widens the bounds. A horizontal line has width and does count.
        limiti = limiti.isNull() ? r : limiti.united(r);
        return false;
    }
    // Tested after the measuring branch, so an element with this operation still counts towards
    // the bounds though it paints nothing.
    if (dc_.rop2 == 11)   // R2_NOP
        return false;
    const QTransform t = Totale();
    if (!std::isfinite(t.m11()) || !std::isfinite(t.m22()) || t.m11() == 0 || t.m22() == 0)
        return false;
    const QRectF d = t.mapRect(logico.normalized());
    // A logical coordinate of 30000 at 100 device units each gives 3,000,000, past the limit, and
    // the element is skipped.
    if (std::abs(d.left()) > kCoordinataMassima || std::abs(d.right()) > kCoordinataMassima
        || std::abs(d.top()) > kCoordinataMassima || std::abs(d.bottom()) > kCoordinataMassima)
        return false;
    // Replaces the whole transform rather than adding to it, which works because finale_ already
    // includes the transform the caller's painter had.
    painter_->setWorldTransform(t);
    return true;
}

// Builds the pen in logical units, because Traccia draws under the logical world transform and Qt
// scales the width with it.
QPen Riproduttore::PennaQt() const
{
    const PennaWmf& p = dc_.penna;
    if (p.Vuota())
        return Qt::NoPen;
    quint32 c = p.colore;
    // Raster operations 1 and 16 paint black and white whatever the pen's colour; the brush and
    // the text follow the same rule.
    if (dc_.rop2 == 1)
        c = kNero;
    else if (dc_.rop2 == 16)
        c = kBianco;
    QPen penna(Colore(c));
    const QTransform t = Totale();
    // One width must serve two axis scales, so their geometric mean is used: with 0.05 and 0.2 it
    // is 0.1, and a pen 20 units wide comes to 2 device pixels.
    const double scala = std::sqrt(std::abs(t.m11() * t.m22()));
    const double dispositivo = std::abs(p.larghezza) * scala;
    if (dispositivo < 1.0) {
        penna.setWidth(0);   // one device pixel, as the players draw a thin pen
        penna.setCosmetic(true);
    } else {
        // A pen wider than the picture is a damaged file, not a drawing.
        const QRect finestra = painter_ ? painter_->viewport() : QRect();
        const double massimo = std::max(finestra.width(), finestra.height()) + 1.0;
        // The limit is applied in device pixels and then divided back to logical units. On an 800
        // x 600 viewport the widest pen is 801 pixels.
        penna.setWidthF(std::min(dispositivo, massimo) / scala);
    }
    // The style word packs three fields: the dash pattern in the low four bits, the line cap in
    // 0x0F00 and the join in 0xF000. Values not listed fall back to solid and round.
    switch (p.stile & 0x0F) {
    case 1: penna.setStyle(Qt::DashLine); break;
    case 2: penna.setStyle(Qt::DotLine); break;
    case 3: penna.setStyle(Qt::DashDotLine); break;
    case 4: penna.setStyle(Qt::DashDotDotLine); break;
    default: penna.setStyle(Qt::SolidLine); break;
    }
    switch (p.stile & 0x0F00) {
    case 0x0100: penna.setCapStyle(Qt::SquareCap); break;
    case 0x0200: penna.setCapStyle(Qt::FlatCap); break;
    default: penna.setCapStyle(Qt::RoundCap); break;
    }
    switch (p.stile & 0xF000) {
    case 0x1000: penna.setJoinStyle(Qt::BevelJoin); break;
    case 0x2000: penna.setJoinStyle(Qt::MiterJoin); break;
    default: penna.setJoinStyle(Qt::RoundJoin); break;
    }
    return penna;
}

QBrush Riproduttore::PennelloQt() const
{
    const PennelloWmf& b = dc_.pennello;
    quint32 c = b.colore;
    if (dc_.rop2 == 1)
        c = kNero;
    else if (dc_.rop2 == 16)
        c = kBianco;
    switch (b.stile) {
    case 0: return QBrush(Colore(c));
    case 1: return Qt::NoBrush;
    case 2: {
        static constexpr Qt::BrushStyle kTratteggi[] = {Qt::HorPattern, Qt::VerPattern, Qt::FDiagPattern,
                                                        Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
        // The hatch number comes from the file, so it is checked before indexing; anything from 6
        // up becomes a solid fill.
        return QBrush(Colore(c), b.tratteggio < 6 ? kTratteggi[b.tratteggio] : Qt::SolidPattern);
    }
    default: return QBrush(Qt::gray, Qt::Dense4Pattern);   // a pattern brush: its bitmap is not drawn
    }
}

// Paints a path given in logical coordinates with the current pen and, if asked, the brush.
// Prepara goes first: in the measuring pass it stops here, before painter_ is used.
void Riproduttore::Traccia(const QPainterPath& percorso, bool riempi)
{
    if (!Prepara(percorso.boundingRect()))
        return;
    painter_->setPen(PennaQt());
    painter_->setBrush(riempi ? PennelloQt() : QBrush(Qt::NoBrush));
    // In opaque mode Qt fills the gaps of dashed lines and hatches with the background colour; in
    // transparent mode they show what lies below.
    painter_->setBackgroundMode(dc_.modoSfondo == 2 ? Qt::OpaqueMode : Qt::TransparentMode);
    painter_->setBackground(Colore(dc_.coloreSfondo));
    painter_->drawPath(percorso);
}

void Riproduttore::ApplicaRitaglio()
{
    if (!painter_)
        return;
    // setClipPath reads the path through the current world transform, so that must be the identity
    // for a path in device units. Intersecting keeps the destination clip, but can only shrink the
    // area: to widen it, the painter has to be restored first.
    painter_->setWorldTransform(QTransform());
    if (dc_.ritaglio)
        painter_->setClipPath(*dc_.ritaglio, Qt::IntersectClip);
}

void Riproduttore::Arco(quint16 funzione, LettoreParametri& l)
{
    // Parameters are stored last argument first: end point, start point, then bottom, right, top
    // and left, with y before x in each pair. The order of these reads must not change.
    const double ye = l.I16(), xe = l.I16(), ys = l.I16(), xs = l.I16();
    const double basso = l.I16(), destra = l.I16(), alto = l.I16(), sinistra = l.I16();
    if (!l.ok)
        return;
    const QRectF r = QRectF(QPointF(sinistra, alto), QPointF(destra, basso)).normalized();
    const double rx = r.width() / 2, ry = r.height() / 2;
    if (rx <= 0 || ry <= 0)
        return;
    const QPointF c = r.center();
    // The rays through the two points meet the ellipse at these parameter angles.
    const auto angolo = [&](double x, double y) { return std::atan2(-(y - c.y()) / ry, (x - c.x()) / rx) * 180 / std::numbers::pi; };
    // The angle lambda negates y because it grows downwards while Qt counts angles
    // counterclockwise from the right. A point straight above the centre gives 90 degrees.
    const double inizio = angolo(xs, ys);
    double ampiezza = angolo(xe, ye) - inizio;
    // The sweep must run counterclockwise and be positive. From 90 to 0 degrees is -90, which
    // becomes 270; equal start and end give 0, which becomes the full 360.
    while (ampiezza <= 0)
        ampiezza += 360;
    QPainterPath p;
    // Starting at the centre makes arcTo add the first radius, and closing adds the second. The
    // other figures start on the curve, so closing a chord draws the straight line between its
    // ends.
    if (funzione == wmf::Pie)
        p.moveTo(c);
    else
        p.arcMoveTo(r, inizio);
    p.arcTo(r, inizio, ampiezza);
    if (funzione != wmf::Arc)
        p.closeSubpath();
    Traccia(p, funzione != wmf::Arc);
}

// Draws text in device coordinates: the anchor is mapped, then font size, alignment and rotation
// are worked out in pixels. A mapping that flips y therefore does not turn the glyphs upside down.
void Riproduttore::Testo(const TestoWmf& t)
{
    const bool aggiorna = dc_.allineamento & kTaAggiornaPosizione;
    const QPointF logico = aggiorna ? dc_.posizione : QPointF(t.x, t.y);
    const QTransform tot = Totale();
    if (!painter_) {
        // No font is measured in this pass: text counts with its own rectangle if it has one, else
        // as a bare point.
        Prepara(t.rettangolo ? QRectF(*t.rettangolo) : QRectF(logico, QSizeF(0, 0)));
        return;
    }
    if (dc_.rop2 == 11 || t.byte.isEmpty() || !Prepara(QRectF(logico, QSizeF(0, 0))))
        return;
    const QPointF punto = tot.map(logico);
    const double scalaY = std::abs(tot.m22());

    QFont font(dc_.carattere && !dc_.carattere->nome.isEmpty() ? dc_.carattere->nome : QStringLiteral("Arial"));
    const CarattereWmf c = dc_.carattere.value_or(CarattereWmf{});
    font.setItalic(c.corsivo);
    font.setUnderline(c.sottolineato);
    font.setStrikeOut(c.barrato);
    if (c.peso > 0)
        font.setWeight(static_cast<QFont::Weight>(std::clamp<int>(c.peso, 1, 1000)));
    double em = 12;   // the players' default font when none is selected
    if (c.altezza < 0) {
        // A negative height is the em itself: -240 at a scale of 0.05 gives 12 pixels.
        em = -double(c.altezza) * scalaY;
    } else if (c.altezza > 0) {
        // A positive height is the character cell, of which the em is a part.
        font.setPixelSize(100);
        const QFontMetricsF m(font);
        const double cella = m.ascent() + m.descent();
        // The font is probed at 100 pixels to learn its ratio of em to cell. If ascent and descent
        // add up to 115, a cell of 23 pixels needs an em of 20.
        em = double(c.altezza) * scalaY * (cella > 0 ? 100.0 / cella : 1.0);
    }
    if (em < 0.5)
        return;
    em = std::min(em, 2000.0);
    const int dpi = painter_->device() ? std::max(painter_->device()->logicalDpiY(), 1) : 96;
    // Points are used because setPixelSize takes whole numbers only. At 96 dpi, 16 pixels become
    // 12 points.
    font.setPointSizeF(em * 72.0 / dpi);

    const QString testo = DaCp1252(QByteArrayView(t.byte).first(std::min(t.byte.size(), kCaratteriMassimi)));
    const QFontMetricsF m(font, painter_->device());
    const double larghezza = m.horizontalAdvance(testo);
    double dx = 0;
    if ((dc_.allineamento & kTaCentro) == kTaCentro)
        dx = -larghezza / 2;
    else if (dc_.allineamento & kTaDestra)
        dx = -larghezza;
    // dy runs from the anchor down to the baseline, where drawText starts. With ascent 10 and
    // descent 3 it is 10 for top alignment, 0 for baseline and -3 for bottom.
    double dy = m.ascent();
    if ((dc_.allineamento & kTaLineaBase) == kTaLineaBase)
        dy = 0;
    else if (dc_.allineamento & kTaBasso)
        dy = -m.descent();

    // The saved state brings back the clip and transform after the text, so a clip to the text's
    // rectangle does not reach later records.
    painter_->save();
    painter_->setWorldTransform(QTransform());
    if (t.rettangolo && (t.opzioni & (kEtoOpaco | kEtoRitaglio))) {
        QPainterPath area;
        // Mapped and filled before the rotation below, so the rectangle keeps to the file's axes
        // even when the text is slanted.
        area.addPolygon(tot.map(QPolygonF(QRectF(*t.rettangolo).normalized())));
        if (t.opzioni & kEtoOpaco)
            painter_->fillPath(area, Colore(dc_.coloreSfondo));
        if (t.opzioni & kEtoRitaglio)
            painter_->setClipPath(area, Qt::IntersectClip);
    }
    painter_->translate(punto);
    // The slant is in tenths of a degree counterclockwise, while Qt rotates clockwise on a y-down
    // device. 900 becomes -90, text running upwards.
    painter_->rotate(-c.inclinazione / 10.0);
    if (dc_.modoSfondo == 2)
        painter_->fillRect(QRectF(dx, dy - m.ascent(), larghezza, m.ascent() + m.descent()), Colore(dc_.coloreSfondo));
    painter_->setFont(font);
    painter_->setPen(Colore(dc_.rop2 == 1 ? kNero : dc_.rop2 == 16 ? kBianco : dc_.coloreTesto));
    painter_->drawText(QPointF(dx, dy), testo);
    painter_->restore();

    // With the update flag the next text continues where this one ends: forwards for left
    // alignment, backwards for right. Centred text leaves the position alone.
    if (aggiorna && (dc_.allineamento & kTaCentro) != kTaCentro) {
        const double verso = (dc_.allineamento & kTaDestra) ? -1 : 1;
        const double a = -c.inclinazione / 10.0 * std::numbers::pi / 180;
        const QPointF fine = punto + QPointF(std::cos(a), std::sin(a)) * larghezza * verso;
        bool invertibile = false;
        // The end was computed in device units, but the position is kept in logical ones, so it is
        // mapped back through the inverse.
        const QTransform inversa = tot.inverted(&invertibile);
        if (invertibile)
            dc_.posizione = inversa.map(fine);
    }
}

void Riproduttore::Record(const RecordWmf& r)
{
    // Reads are strictly sequential, and the cases that read from l test l.ok or the remaining
    // size before changing the context or drawing.
    LettoreParametri l(r.parametri);
    if (r.nascosto) {
        // A hidden line still moves the current position, as its stand-in MoveTo does.
        if (r.funzione == wmf::LineTo) {
            const double y = l.I16(), x = l.I16();
            if (l.ok)
                dc_.posizione = QPointF(x, y);
        }
        return;
    }
    switch (r.funzione) {
    case wmf::SetMapMode: { const quint16 m = l.U16(); if (l.ok) dc_.modoMappa = m; break; }
    // Points in state records store y before x.
    case wmf::SetWindowOrg: { const double y = l.I16(), x = l.I16(); if (l.ok) dc_.origineFinestra = {x, y}; break; }
    case wmf::SetWindowExt: {
        const double y = l.I16(), x = l.I16();
        if (l.ok) {
            dc_.estensioneFinestra = {x, y};
            dc_.finestraImpostata = true;
        }
        break;
    }
    case wmf::SetViewportOrg: { const double y = l.I16(), x = l.I16(); if (l.ok) dc_.origineVista = {x, y}; break; }
    case wmf::SetViewportExt: {
        const double y = l.I16(), x = l.I16();
        if (l.ok) {
            dc_.estensioneVista = {x, y};
            dc_.vistaImpostata = true;
        }
        break;
    }
    case rec::OffsetWindowOrg: { const double y = l.I16(), x = l.I16(); if (l.ok) dc_.origineFinestra += QPointF(x, y); break; }
    case rec::OffsetViewportOrg: { const double y = l.I16(), x = l.I16(); if (l.ok) dc_.origineVista += QPointF(x, y); break; }
    case rec::ScaleWindowExt:
    case rec::ScaleViewportExt: {
        const double yd = l.I16(), yn = l.I16(), xd = l.I16(), xn = l.I16();
        if (!l.ok || xd == 0 || yd == 0)
            break;
        QPointF& e = r.funzione == rec::ScaleWindowExt ? dc_.estensioneFinestra : dc_.estensioneVista;
        // Numerator over denominator for each axis: an extent of 1000 with xn 1 and xd 2 becomes
        // 500. Zero denominators were refused above.
        e = QPointF(e.x() * xn / xd, e.y() * yn / yd);
        if (r.funzione == rec::ScaleViewportExt)
            dc_.vistaImpostata = true;
        break;
    }
    case wmf::SetBkMode: { const quint16 v = l.U16(); if (l.ok) dc_.modoSfondo = v; break; }
    case wmf::SetTextAlign: { const quint16 v = l.U16(); if (l.ok) dc_.allineamento = v; break; }
    case wmf::SetROP2: { const quint16 v = l.U16(); if (l.ok) dc_.rop2 = v; break; }
    case wmf::SetPolyFillMode: { const quint16 v = l.U16(); if (l.ok) dc_.riempimento = v; break; }
    case wmf::SetTextColor: { const quint32 v = l.U32(); if (l.ok) dc_.coloreTesto = v; break; }
    case wmf::SetBkColor: { const quint32 v = l.U32(); if (l.ok) dc_.coloreSfondo = v; break; }
    case wmf::SaveDC:
        // Beyond this depth a save is ignored, which bounds the memory a file can claim with
        // repeated SaveDC records.
        if (salvati_.size() < kProfonditaMassima)
            salvati_.push_back(dc_);
        break;
    case wmf::RestoreDC: {
        const qint16 n = l.I16();
        // Negative counts back from the latest save, positive is a position from 1. With three
        // saved, -1 gives index 2 and 1 gives index 0; 0 gives -1 and is ignored.
        const qsizetype resto = n < 0 ? static_cast<qsizetype>(salvati_.size()) + n : n - 1;
        if (l.ok && resto >= 0 && resto < static_cast<qsizetype>(salvati_.size())) {
            // Copied before the resize, which discards the chosen state together with those saved
            // after it.
            dc_ = salvati_[static_cast<size_t>(resto)];
            salvati_.resize(static_cast<size_t>(resto));
            if (painter_) {
                // The restored clip may be larger than the current one, so the painter returns to
                // its base state, saves it again for next time, and only then takes the clip.
                painter_->restore();
                painter_->save();
                ApplicaRitaglio();
            }
        }
        break;
    }
    case wmf::CreatePenIndirect: case wmf::CreateBrushIndirect: case wmf::CreateFontIndirect:
    case wmf::CreatePalette: case wmf::CreatePatternBrush: case wmf::DibCreatePatternBrush:
    case wmf::CreateRegion: {
        Oggetto o;
        if (const auto p = LeggiPenna(r)) {
            o.tipo = Oggetto::Penna;
            o.penna = *p;
        } else if (const auto b = LeggiPennello(r)) {
            o.tipo = Oggetto::Pennello;
            o.pennello = *b;
        } else if (const auto c = LeggiCarattere(r)) {
            o.tipo = Oggetto::Carattere;
            o.carattere = *c;
        } else if (r.funzione == wmf::CreatePatternBrush || r.funzione == wmf::DibCreatePatternBrush) {
            o.tipo = Oggetto::Pennello;
            o.pennello.stile = 3;
        }
        // The index handed to the table is the place push_back will fill, so the object is added
        // only if a slot was given; otherwise later indices would no longer match.
        if (tabella_.Crea(static_cast<int>(oggetti_.size())) >= 0)
            oggetti_.push_back(o);
        break;
    }
    case wmf::SelectObject: { const quint16 s = l.U16(); if (l.ok) Seleziona(s); break; }
    case wmf::DeleteObject: { const quint16 s = l.U16(); if (l.ok) tabella_.Elimina(s); break; }
    case wmf::IntersectClipRect:
    case wmf::ExcludeClipRect: {
        const double basso = l.I16(), destra = l.I16(), alto = l.I16(), sinistra = l.I16();
        // The measuring pass ignores clipping, so bounds include parts that a clip would hide.
        if (!l.ok || !painter_)
            break;
        QPainterPath area;
        area.addPolygon(Totale().map(QPolygonF(QRectF(QPointF(sinistra, alto), QPointF(destra, basso)).normalized())));
        QPainterPath tutto;
        // With no clip yet, the starting area is the painter's viewport plus a one-pixel margin,
        // giving ExcludeClipRect something to cut from.
        tutto.addRect(painter_->viewport().adjusted(-1, -1, 1, 1));
        const QPainterPath base = dc_.ritaglio.value_or(tutto);
        dc_.ritaglio = r.funzione == wmf::IntersectClipRect ? base.intersected(area) : base.subtracted(area);
        // Both operations only shrink the area, so intersecting with the painter's present clip is
        // enough and no restore is needed.
        ApplicaRitaglio();
        break;
    }
    case wmf::SelectClipRegion:
        if (painter_ && dc_.ritaglio) {
            dc_.ritaglio.reset();
            // An intersected clip cannot be widened, so the painter falls back to the base state,
            // which still holds the destination clip, and saves it anew.
            painter_->restore();
            painter_->save();
        }
        break;
    case wmf::MoveTo: { const double y = l.I16(), x = l.I16(); if (l.ok) dc_.posizione = {x, y}; break; }
    case wmf::LineTo: {
        const double y = l.I16(), x = l.I16();
        if (!l.ok)
            break;
        QPainterPath p(dc_.posizione);
        p.lineTo(x, y);
        // Moved before drawing, so a line that Prepara refuses still leaves the position at its
        // end.
        dc_.posizione = {x, y};
        Traccia(p, false);
        break;
    }
    case wmf::Polyline:
    case wmf::Polygon: {
        const qint16 n = l.I16();
        // Each point takes 4 bytes, so 5 points need 20. Checking first keeps a false count from
        // causing reads past the end.
        if (!l.ok || n < 1 || l.Restanti() < 4 * qsizetype{n})
            break;
        QPolygonF punti;
        punti.reserve(n);
        for (int k = 0; k < n; ++k) {
            // Point lists store x before y, unlike the other records here.
            const double x = l.I16(), y = l.I16();
            punti << QPointF(x, y);
        }
        QPainterPath p;
        p.setFillRule(dc_.riempimento == 2 ? Qt::WindingFill : Qt::OddEvenFill);
        p.addPolygon(punti);
        if (r.funzione == wmf::Polygon)
            p.closeSubpath();
        Traccia(p, r.funzione == wmf::Polygon);
        break;
    }
    case wmf::PolyPolygon: {
        const quint16 poligoni = l.U16();
        if (!l.ok || l.Restanti() < 2 * qsizetype{poligoni})
            break;
        std::vector<quint16> conteggi(poligoni);
        qsizetype totale = 0;
        for (quint16& n : conteggi) {
            n = l.U16();
            totale += n;
        }
        // The counts are summed and checked against the remaining data before any point storage is
        // reserved.
        if (!l.ok || l.Restanti() < 4 * totale)
            break;
        // The polygons share one path, so the fill rule works across them: with alternate filling,
        // one inside another becomes a hole.
        QPainterPath p;
        p.setFillRule(dc_.riempimento == 2 ? Qt::WindingFill : Qt::OddEvenFill);
        for (const quint16 n : conteggi) {
            QPolygonF punti;
            punti.reserve(n);
            for (int k = 0; k < n; ++k) {
                const double x = l.I16(), y = l.I16();
                punti << QPointF(x, y);
            }
            p.addPolygon(punti);
            p.closeSubpath();
        }
        Traccia(p, true);
        break;
    }
    case wmf::Rectangle:
    case wmf::Ellipse:
    case wmf::RoundRect: {
        double h = 0, w = 0;
        // RoundRect carries the height and width of its corner ellipse ahead of the rectangle; Qt
        // wants radii, hence the halving below.
        if (r.funzione == wmf::RoundRect) {
            h = l.I16();
            w = l.I16();
        }
        const double basso = l.I16(), destra = l.I16(), alto = l.I16(), sinistra = l.I16();
        if (!l.ok)
            break;
        const QRectF q = QRectF(QPointF(sinistra, alto), QPointF(destra, basso)).normalized();
        QPainterPath p;
        if (r.funzione == wmf::Rectangle)
            p.addRect(q);
        else if (r.funzione == wmf::Ellipse)
            p.addEllipse(q);
        else
            p.addRoundedRect(q, std::abs(w) / 2, std::abs(h) / 2);
        Traccia(p, true);
        break;
    }
    case wmf::Arc: case wmf::Chord: case wmf::Pie:
        Arco(r.funzione, l);
        break;
    case wmf::SetPixel: {
        const quint32 c = l.U32();
        const double y = l.I16(), x = l.I16();
        if (!l.ok || !Prepara(QRectF(x, y, 0, 0)))
            break;
        // Under the identity transform the mark is one device unit square, whatever the mapping's
        // scale.
        painter_->setWorldTransform(QTransform());
        painter_->fillRect(QRectF(Totale().map(QPointF(x, y)), QSizeF(1, 1)), Colore(c));
        break;
    }
    case wmf::TextOut:
    case wmf::ExtTextOut:
        if (const auto t = LeggiTesto(r))
            Testo(*t);
        break;
    default:
        break;   // escapes, bitmaps, palettes and unknown records are not drawn
    }
}

} // namespace

MisuraWmf MisuraDisegnoWmf(const FileWmf& file)
{
    // With no painter and an identity final transform, the results come out in file units.
    Riproduttore misura(file, nullptr);
    misura.Riproduci(QTransform());
    MisuraWmf m;
    if (file.aldus) {
        const IntestazioneAldus& a = *file.aldus;
        const QRectF logico = QRectF(QPointF(a.sinistra, a.alto), QPointF(a.destra, a.basso)).normalized();
        // The header's rectangle is in logical units, so the first mapping carries it to the
        // frame's units. The natural size uses the unmapped one: 2880 units at 1440 per inch are 2
        // inches, or 50.8 mm.
        m.cornice = misura.primaMappa.value_or(QTransform()).mapRect(logico);
        const double unita = a.unitaPerPollice > 0 ? a.unitaPerPollice : 1440;
        m.millimetri = QSizeF(logico.width() / unita * 25.4, logico.height() / unita * 25.4);
    } else {
        if (misura.primaFinestra)
            m.cornice = misura.primaMappa.value_or(QTransform()).mapRect(misura.primaFinestra->normalized());
        else
            m.cornice = misura.limiti;
        const double unita = misura.primaFinestra ? 1440 : 96;
        m.millimetri = QSizeF(m.cornice.width() / unita * 25.4, m.cornice.height() / unita * 25.4);
    }
    m.mappa = misura.primaMappa.value_or(QTransform());
    m.cornice = m.cornice.normalized();
    // Written as a negation so that NaN is caught too. A side of 1 keeps the fitting from dividing
    // by zero; the natural size, computed above, is not altered.
    if (!(m.cornice.width() > 0))
        m.cornice.setWidth(1);
    if (!(m.cornice.height() > 0))
        m.cornice.setHeight(1);
    return m;
}

QRectF RettangoloAdattato(const MisuraWmf& misura, const QRectF& rettangolo)
{
    const QRectF c = misura.cornice;
    // The tighter axis decides. A 200 x 100 frame in a 300 x 300 target has ratios 1.5 and 3, so
    // it becomes 300 x 150 with 75 left above and below.
    const double k = std::min(rettangolo.width() / c.width(), rettangolo.height() / c.height());
    // An empty or reversed target gives an empty rectangle, which DisegnaWmf takes as nothing to
    // draw.
    if (!(k > 0) || !std::isfinite(k))
        return {};
    const QSizeF dimensione(c.width() * k, c.height() * k);
    return QRectF(rettangolo.center() - QPointF(dimensione.width() / 2, dimensione.height() / 2), dimensione);
}

void DisegnaWmf(QPainter& painter, const FileWmf& file, const QRectF& rettangolo)
{
    const MisuraWmf misura = MisuraDisegnoWmf(file);
    const QRectF destinazione = RettangoloAdattato(misura, rettangolo);
    if (destinazione.isEmpty())
        return;
    const double k = destinazione.width() / misura.cornice.width();
    // Frame corner to the origin, then scale, then to the target. With frame left 100, k 0.5 and
    // target left 20, x = 300 goes to 200, 100 and finally 120.
    const QTransform finale = QTransform::fromTranslate(-misura.cornice.left(), -misura.cornice.top())
        * QTransform::fromScale(k, k) * QTransform::fromTranslate(destinazione.left(), destinazione.top());

    painter.save();
    const QTransform iniziale = painter.worldTransform();
    // Set while the caller's transform is still active and before the inner save, so each return
    // to the base state keeps this clip.
    painter.setClipRect(destinazione, Qt::IntersectClip);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    painter.save();   // the state that RestoreDC records go back to
    Riproduttore(file, &painter).Riproduci(finale * iniziale);
    // The player follows its own restores with a save, so exactly two levels remain here: the base
    // state and the caller's.
    painter.restore();
    painter.restore();
}

bool DisegnaFileWmf(QPainter& painter, const QString& percorso, const QRectF& rettangolo)
{
    const std::optional<FileWmf> file = LeggiFileWmf(percorso);
    if (!file)
        return false;
    DisegnaWmf(painter, *file, rettangolo);
    // True means the file was read; an empty target still returns true with nothing painted.
    return true;
}

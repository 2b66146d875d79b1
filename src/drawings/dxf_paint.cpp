#include "drawings/dxf_model.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

#include "drawings/dxf_geometry.h"
#include "drawings/dxf_glyphs.h"
#include "foundation/test_hooks.h"

namespace {

// QRectF::united passes over empty boxes, so points are gathered by hand.
struct Limiti {
    bool vuoto = true;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    void Aggiungi(QPointF p)
    {
        if (vuoto) {
            x0 = x1 = p.x(), y0 = y1 = p.y();
            vuoto = false;
            return;
        }
        x0 = std::min(x0, p.x()), y0 = std::min(y0, p.y());
        x1 = std::max(x1, p.x()), y1 = std::max(y1, p.y());
    }
    QRectF Rettangolo() const { return vuoto ? QRectF() : QRectF(QPointF(x0, y0), QPointF(x1, y1)); }
};

QRectF Riquadro(const ElementoDxf& e)
{
    switch (e.tipo) {
    case ElementoDxf::Tipo::Cerchio:
        return QRectF(e.centro.x() - e.raggio, e.centro.y() - e.raggio, 2 * e.raggio, 2 * e.raggio);
    case ElementoDxf::Tipo::Arco:
        return RiquadroEllisse(e.centro, QPointF(e.raggio, 0), 1.0, e.angoloInizio, e.angoloFine);
    case ElementoDxf::Tipo::Ellisse:
        return RiquadroEllisse(e.centro, e.asse, e.rapporto, e.angoloInizio, e.angoloFine);
    case ElementoDxf::Tipo::Testo: {
        if (e.punti.empty())
            return {};
        // The nominal box, turned with the text about its start.
        QTransform t;
        t.translate(e.punti[0].x(), e.punti[0].y());
        t.rotate(e.rotazione);
        return t.mapRect(QRectF(0, 0, LarghezzaTesto(e.testo, e.altezza), e.altezza).normalized());
    }
    default: {
        Limiti l;
        for (const QPointF& p : e.punti)
            l.Aggiungi(p);
        for (const auto& c : e.contorni)
            for (const QPointF& p : c)
                l.Aggiungi(p);
        return l.Rettangolo();
    }
    }
}

bool Finito(const QRectF& r)
{
    return std::isfinite(r.left()) && std::isfinite(r.top()) && std::isfinite(r.right()) && std::isfinite(r.bottom());
}

// std::hypot guards against overflow at many times the cost: not needed on a screen.
double Lunghezza(QPointF d)
{
    return std::sqrt(d.x() * d.x() + d.y() * d.y());
}

// What of the drawing a paint can show, in drawing coordinates: an element wholly
// outside it is not handed to the painter, whose stroking costs by the length drawn,
// seen or not.
struct Visibile {
    QRectF r;            // with a margin for the pen
    bool tutto = false;  // a transform that cannot be undone: everything is painted
    // Boxes of no width or height (a level line) still meet it.
    bool Tocca(const QRectF& b) const
    {
        return tutto || !(b.right() < r.left() || b.left() > r.right() || b.bottom() < r.top() || b.top() > r.bottom());
    }
    // A circle, or an arc of it, that holds the whole view inside shows nothing.
    bool DentroCerchio(QPointF c, double raggio) const
    {
        for (const QPointF& p : {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight()})
            if (Lunghezza(p - c) >= raggio)
                return false;
        return true;
    }
    // The element's box when the view may show some of it, else nothing; `riquadro`
    // its Riquadro.
    std::optional<QRectF> Mostra(const ElementoDxf& e, const QRectF& riquadro) const
    {
        QRectF b = riquadro;
        bool mostra = false;
        switch (e.tipo) {
        case ElementoDxf::Tipo::Linea:
            b = e.punti.size() == 2 ? QRectF(e.punti[0], e.punti[1]).normalized() : QRectF();
            mostra = e.punti.size() == 2 && Tocca(b);
            break;
        case ElementoDxf::Tipo::Cerchio:
        case ElementoDxf::Tipo::Arco:
            mostra = Tocca(b) && (tutto || !DentroCerchio(e.centro, e.raggio));
            break;
        case ElementoDxf::Tipo::Testo: {
            // Its glyphs may pass the nominal box: a margin as large as the box.
            const double m = std::max(b.width(), b.height());
            mostra = Tocca(b.adjusted(-m, -m, m, m));
            break;
        }
        default:
            mostra = Tocca(b);
            break;
        }
        return mostra ? std::optional<QRectF>(b) : std::nullopt;
    }
    // The part of a box the view shows.
    QRectF Dentro(const QRectF& b) const
    {
        if (tutto)
            return b;
        return QRectF(QPointF(std::max(b.left(), r.left()), std::max(b.top(), r.top())),
                      QPointF(std::min(b.right(), r.right()), std::min(b.bottom(), r.bottom())));
    }
};

// How long the strokes of an element are on the screen, in pixels, about; `vista` the
// size of the part of its box the view shows: no straight stroke is seen longer than
// its diagonal, no curve (convex) longer than its perimeter.
double Inchiostro(const ElementoDxf& e, double scala, QSizeF vista)
{
    const double diagonale = Lunghezza(QPointF(vista.width(), vista.height()));
    const double perimetro = 2 * (vista.width() + vista.height());
    const double ampiezza = e.tipo == ElementoDxf::Tipo::Arco || e.tipo == ElementoDxf::Tipo::Ellisse
                                ? Ampiezza(e.angoloInizio, e.angoloFine) / 180.0 * M_PI
                                : 2 * M_PI;
    switch (e.tipo) {
    case ElementoDxf::Tipo::Linea:
        return e.punti.size() == 2 ? std::min(Lunghezza(e.punti[1] - e.punti[0]) * scala, diagonale) : 0;
    case ElementoDxf::Tipo::Cerchio:
    case ElementoDxf::Tipo::Arco:
        return std::min(ampiezza * e.raggio * scala, perimetro);
    case ElementoDxf::Tipo::Ellisse:
        return std::min(ampiezza * Lunghezza(e.asse) * scala, perimetro);
    case ElementoDxf::Tipo::Polilinea: {
        double l = 0;
        for (size_t i = 1; i < e.punti.size(); ++i)
            l += std::min(Lunghezza(e.punti[i] - e.punti[i - 1]) * scala, diagonale);
        return l;
    }
    default:
        return 0;
    }
}

// Unsmoothed, an arc or circle of radius r pixels (counter-clockwise on screen from
// `inizio` degrees) as straight strokes within a third of a pixel of it: the painter
// splits its curves far finer. `punti` is room kept between calls.
void ArcoSpezzato(QPainter& painter, QPointF c, double r, double inizio, double ampiezza, QPolygonF& punti)
{
    if (!std::isfinite(r) || r <= 0 || !std::isfinite(c.x()) || !std::isfinite(c.y()))
        return;
    const double giro = 2 * M_PI * ampiezza / 360.0;
    const int passi = static_cast<int>(std::clamp(std::ceil(giro * std::sqrt(r) * 0.65), 2.0, 4096.0));
    const double passo = giro / passi;
    const double cp = std::cos(passo), sp = std::sin(passo);
    // y grows downwards on the screen: counter-clockwise is towards -y.
    double x = std::cos(inizio * M_PI / 180.0), y = -std::sin(inizio * M_PI / 180.0);
    punti.resize(passi + 1);
    for (int i = 0; i <= passi; ++i) {
        punti[i] = QPointF(c.x() + r * x, c.y() + r * y);
        const double nx = x * cp + y * sp;
        y = y * cp - x * sp;
        x = nx;
    }
    painter.drawPolyline(punti);
}

// Past this many pixels of strokes a paint gives up smoothing its lines, which costs
// most of the work of a dense drawing; a catalogue drawing draws far less.
constexpr double kInchiostroLiscio = 1e6;

// On a screen of several device pixels to a pixel a dense paint is drawn at one device
// pixel to a pixel and shown enlarged: it then costs what it costs on a plain screen
// (the work grows with the device pixels stroked and filled), and a drawing this dense
// shows no finer detail there. Dense: more strokes shown than a tenth of the reader's
// bound (a catalogue drawing has a few thousand), or too much ink to smooth. Texts never
// make a drawing dense: those past what a paint fills in time are filled at a lower
// resolution alone (kCostoTesti), and the lines stay sharp.
constexpr std::uint64_t kPesoDenso = kDimensioneMassimaDxf / 10;

// What filling the glyphs of texts from kAltezzaContornoDxf device pixels up costs, in
// device pixels filled: a character fills about its nominal box (0.6 of its height wide)
// of the part of the screen it covers, and each glyph costs as much again as
// kCostoGlifo pixels to place (measured: 1.5 ns a pixel, 12 us a glyph, on a busy
// machine). kCostoTesti is what a paint fills in some 60 ms there (bench/dxf_bench.cpp:
// 200 texts 250 units tall, the same stacked at one place, and texts at the reader's
// bound stacked as tall as the view). Past it, on a screen of one device pixel to a
// pixel too, those texts are filled at the fraction of the resolution that keeps to it
// and shown enlarged over the rest: texts that tall and that many stay legible so, and
// the view shows nothing else the less sharp.
constexpr double kCostoGlifo = 8000;
constexpr double kCostoTesti = 40e6;

// Device pixels to a pixel of the painter (a widget or an image on a screen scaled
// twice: 2), and the device's size in pixels of the painter: an image's width counts
// device pixels, a widget's its own.
double PixelDispositivo(const QPaintDevice* d)
{
    return d ? std::max(1.0, d->devicePixelRatio()) : 1.0;
}
QSizeF Dimensione(const QPaintDevice& d)
{
    const bool inPixel = d.devType() == QInternal::Image || d.devType() == QInternal::Pixmap;
    const double r = inPixel ? PixelDispositivo(&d) : 1.0;
    return QSizeF(d.width() / r, d.height() / r);
}

// Angles of QPainter's arcs, in sixteenths of a degree in [0, 360), from any angle in
// degrees: -40 starts where 320 does.
int Sedicesimi(double gradi)
{
    double g = std::fmod(gradi, 360.0);
    if (g < 0)
        g += 360.0;
    return std::isfinite(g) ? qRound(g * 16) % (360 * 16) : 0;
}

// A sweep [0, 360] in sixteenths: a whole turn stays one, where Sedicesimi makes it 0;
// 0 draws nothing.
int SedicesimiAmpiezza(double ampiezza)
{
    return qRound(ampiezza * 16);
}

// The bounding box of the elements that take room; with `riquadri`, every element's
// box too, in order: a paint wants both, and a box costs more than the test whether
// the view shows it.
QRectF Estendi(const std::vector<ElementoDxf>& elementi, std::vector<QRectF>* riquadri)
{
    Limiti l;
    if (riquadri)
        riquadri->reserve(elementi.size());
    for (const ElementoDxf& e : elementi) {
        // An empty sweep draws nothing, so takes no room.
        const bool vuoto = (e.punti.empty() && e.contorni.empty() && e.raggio <= 0 && e.asse.isNull()) ||
                           ((e.tipo == ElementoDxf::Tipo::Arco || e.tipo == ElementoDxf::Tipo::Ellisse) &&
                            Ampiezza(e.angoloInizio, e.angoloFine) == 0);
        if (vuoto && !riquadri)
            continue;
        const QRectF r = Riquadro(e);
        if (riquadri)
            riquadri->push_back(r);
        if (vuoto || !Finito(r))
            continue;
        l.Aggiungi(r.topLeft());
        l.Aggiungi(r.bottomRight());
    }
    return l.Rettangolo();
}

// Only some regions of the view painted (in the painter's untransformed coordinates),
// the rest kept from before: `attese` the choices of the paint kept, which a part must
// make too or its pixels would not match theirs. The paint is left undone (`rifiutata`)
// when the view as it now stands chooses otherwise.
struct PartiDxf {
    QRegion regione;
    SceltePitturaDxf attese;
    SceltePitturaDxf fatte;
    bool rifiutata = false;
};

void Dipingi(QPainter& painter, const ModelloDxf& modello, const QRectF& rettangolo, const QColor& sfondo,
             const std::vector<QRectF>& riquadri, const QRectF& estensione, PartiDxf* parti = nullptr,
             SceltePitturaDxf* scelte = nullptr);

// Paints the drawing at one device pixel to a pixel of `area` (in the painter's
// untransformed coordinates) and shows it enlarged there, pixel for pixel.
void DisegnaRidotto(QPainter& painter, const ModelloDxf& modello, const QRectF& rettangolo, const QColor& sfondo,
                    const std::vector<QRectF>& riquadri, const QRectF& estensione, const QRect& area)
{
    if (area.isEmpty())
        return;
    QImage ridotta(area.size(), QImage::Format_RGB32);
    {
        QPainter p(&ridotta);
        p.setTransform(painter.transform() * QTransform::fromTranslate(-area.x(), -area.y()));
        p.fillRect(rettangolo, sfondo);
        Dipingi(p, modello, rettangolo, sfondo, riquadri, estensione);
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(QRectF(area), ridotta);
    painter.restore();
}

// A text placed on the painter: `posto` maps its units (baseline's left end at the
// origin) to the painter's untransformed coordinates, `pixel` its height in them,
// `perPixel` device pixels to one of them, `schermo` what the device shows of them.
// Tall ones are filled from the kept glyph outlines (dxf_glyphs.h), the others through
// the painter's glyph cache (as glyphs alone on a layer shown `ingrandito`); `font` is
// the one set on the painter.
void Testo(QPainter& painter, QFont& font, const QTransform& posto, const QString& testo, double pixel, double perPixel,
           const QColor& colore, const QRectF& schermo, bool ingrandito = false)
{
    if (pixel * perPixel >= kAltezzaContornoDxf && DipingiTestoContornato(painter, posto, testo, pixel, colore, schermo))
        return;
    if (ingrandito && DipingiTestoGlifi(painter, posto, testo, std::max(1, qRound(pixel)), colore))
        return;
    // One font for the texts of a height: setting a font costs more than drawing.
    if (const int p = std::max(1, qRound(pixel)); p != font.pixelSize()) {
        font.setPixelSize(p);
        painter.setFont(font);
    }
    painter.setTransform(posto);
    painter.drawText(QPointF(0, 0), testo);
}

// Too small to read, or taller than any screen: not drawn.
bool TestoDisegnato(const ElementoDxf& e, double scala)
{
    return !e.punti.empty() && e.altezza * scala >= 1.0 && e.altezza * scala < 20000;
}

// What filling the glyphs of the texts a paint outlines costs (see kCostoTesti): the
// texts the painter's glyph cache takes cost nothing here.
struct CostoTesti {
    double area = 0;            // device pixels filled
    double glifi = 0;           // glyphs outlined
    double altezzaMassima = 0;  // device pixels, of the tallest

    // `vista` the part of the text's box the view shows.
    void Aggiungi(const ElementoDxf& e, double scala, double perPixel, QSizeF vista)
    {
        const double altezza = e.altezza * scala * perPixel;
        if (!TestoDisegnato(e, scala) || altezza < kAltezzaContornoDxf)
            return;
        const auto caratteri = static_cast<double>(e.testo.size());
        area += std::min(caratteri * 0.6 * altezza * altezza,
                         vista.width() * vista.height() * scala * scala * perPixel * perPixel);
        glifi += caratteri;
        altezzaMassima = std::max(altezzaMassima, altezza);
    }
    double Totale() const { return area + glifi * kCostoGlifo; }

    // The fraction of the device's resolution the texts are filled at so that the paint
    // keeps to kCostoTesti; 1 within it. Past it by their number more than by their
    // size, they are set small enough for the painter's glyph cache, which places a
    // glyph at a fraction of the cost of filling its outline.
    double Riduzione() const
    {
        if (Totale() <= kCostoTesti)
            return 1;
        double r = std::sqrt(kCostoTesti / Totale());
        if (glifi * kCostoGlifo > kCostoTesti / 2)
            r = std::min(r, (kAltezzaContornoDxf - 1) / altezzaMassima);
        return std::max(r, 1.0 / 64);
    }
};

// The drawing painted into `rettangolo`, its background filled, given its boxes and
// its extent (Estendi): those cost as much as the test of what the view shows.
void Dipingi(QPainter& painter, const ModelloDxf& modello, const QRectF& rettangolo, const QColor& sfondo,
             const std::vector<QRectF>& riquadri, const QRectF& estensione, PartiDxf* parti, SceltePitturaDxf* scelte)
{
    // A drawing of one point or one straight line still needs a size to fit.
    const double w = std::max(estensione.width(), 1e-9), h = std::max(estensione.height(), 1e-9);
    const double margine = 0.02;
    const double scala = std::min(rettangolo.width() / w, rettangolo.height() / h) * (1 - 2 * margine);
    const QPointF centro = rettangolo.center();
    QTransform t;
    t.translate(centro.x(), centro.y());
    t.scale(scala, -scala);   // DXF y grows upwards
    t.translate(-estensione.center().x(), -estensione.center().y());

    painter.setClipRect(rettangolo);
    // The part of the drawing the device shows, two pixels wider for the pen.
    QRectF schermo = rettangolo;
    QRectF dispositivo;   // the device, in the painter's untransformed coordinates
    if (const QPaintDevice* d = painter.device()) {
        dispositivo = QRectF(QPointF(0, 0), Dimensione(*d));
        schermo &= painter.transform().inverted().mapRect(dispositivo);
    }
    bool invertibile = false;
    const QTransform inversa = t.inverted(&invertibile);
    const Visibile visibile{inversa.mapRect(schermo.adjusted(-2, -2, 2, 2)), !invertibile};
    const double perPixel = PixelDispositivo(painter.device());
    std::vector<const ElementoDxf*> mostrati;
    mostrati.reserve(modello.elementi.size());
    double inchiostro = 0;
    std::uint64_t peso = 0;
    CostoTesti costoTesti;
    for (size_t k = 0; k < modello.elementi.size(); ++k) {
        const ElementoDxf& e = modello.elementi[k];
        if (const std::optional<QRectF> b = visibile.Mostra(e, riquadri[k])) {
            mostrati.push_back(&e);
            const QSizeF vista = visibile.Dentro(*b).size();
            inchiostro += Inchiostro(e, scala, vista * scala);
            peso += PesoPitturaDxf(e);
            if (e.tipo == ElementoDxf::Tipo::Testo)
                costoTesti.Aggiungi(e, scala, perPixel, vista);
        }
    }
    const bool traslato = painter.transform().type() <= QTransform::TxTranslate;
    SceltePitturaDxf fatte;
    fatte.denso = perPixel > 1 && traslato && (peso > kPesoDenso || inchiostro > kInchiostroLiscio);
    // Texts past what a paint fills in time: on a layer of their own, at the fraction
    // of the resolution that keeps to it, over the rest.
    fatte.riduzione = traslato && !fatte.denso ? costoTesti.Riduzione() : 1.0;
    fatte.liscio = !(inchiostro > kInchiostroLiscio);
    if (scelte)
        *scelte = fatte;
    const QTransform base = painter.transform();
    // What of the device is painted, untransformed: glyphs wholly outside are passed over,
    // and the texts' layer covers no more. The whole device where there is none.
    QRectF parte = dispositivo.isEmpty() ? base.mapRect(schermo) : dispositivo;
    if (parti) {
        parti->fatte = fatte;
        if (fatte != parti->attese) {
            parti->rifiutata = true;
            return;
        }
        painter.resetTransform();
        painter.setClipRegion(parti->regione, Qt::IntersectClip);
        painter.setTransform(base);
        parte = QRectF(parti->regione.boundingRect()).adjusted(-2, -2, 2, 2);
        // Of what the view shows, only what meets the regions painted.
        std::vector<Visibile> visibili;
        for (const QRect& r : parti->regione)
            visibili.push_back({inversa.mapRect(base.inverted().mapRect(QRectF(r)).adjusted(-2, -2, 2, 2)),
                                !invertibile});
        std::erase_if(mostrati, [&](const ElementoDxf* e) {
            const QRectF& b = riquadri[static_cast<size_t>(e - modello.elementi.data())];
            return std::none_of(visibili.begin(), visibili.end(), [&](const Visibile& v) { return v.Mostra(*e, b); });
        });
    }
    if (fatte.denso) {
        DisegnaRidotto(painter, modello, rettangolo, sfondo, riquadri, estensione,
                       painter.transform().mapRect(schermo).toAlignedRect());
        return;
    }
    const double riduzione = fatte.riduzione;
    Agganci().RisoluzioneDxf(perPixel, perPixel * riduzione);
    std::vector<const ElementoDxf*> strato;
    const bool liscio = fatte.liscio;
    painter.setRenderHint(QPainter::Antialiasing, liscio);
    std::vector<QPen> penne(257, QPen(Qt::NoPen));   // by colour index; 256 any other
    QPen penna;
    std::optional<int> colore;   // of the pen set
    QPolygonF spezzata;
    bool pennello = false;
    painter.setBrush(Qt::NoBrush);
    QFont font(QStringLiteral("Sans Serif"));
    font.setPixelSize(1);
    painter.setFont(font);
    for (const ElementoDxf* elemento : mostrati) {
        const ElementoDxf& e = *elemento;
        // The pen changes with the colour only, and each colour's pen is made once:
        // making and setting a pen costs more than a short line.
        if (e.colore != colore) {
            colore = e.colore;
            const size_t i = e.colore >= 0 && e.colore < 256 ? static_cast<size_t>(e.colore) : 256;
            if (penne[i].style() == Qt::NoPen) {
                penne[i] = QPen(ColoreDxf(e.colore, sfondo));
                penne[i].setCosmetic(true);
            }
            penna = penne[i];
            painter.setPen(penna);
        }
        if (pennello) {
            painter.setBrush(Qt::NoBrush);
            pennello = false;
        }
        switch (e.tipo) {
        case ElementoDxf::Tipo::Linea:
            if (e.punti.size() == 2)
                painter.drawLine(t.map(e.punti[0]), t.map(e.punti[1]));
            break;
        case ElementoDxf::Tipo::Polilinea: {
            QPolygonF poligono;
            for (const QPointF& p : e.punti)
                poligono << t.map(p);
            if (e.chiusa)
                painter.drawPolygon(poligono);
            else
                painter.drawPolyline(poligono);
            break;
        }
        case ElementoDxf::Tipo::Cerchio: {
            const QPointF c = t.map(e.centro);
            const double r = e.raggio * scala;
            if (liscio)
                painter.drawEllipse(c, r, r);
            else
                ArcoSpezzato(painter, c, r, 0, 360, spezzata);
            break;
        }
        case ElementoDxf::Tipo::Arco: {
            const QPointF c = t.map(e.centro);
            const double r = e.raggio * scala;
            // Qt counts angles counter-clockwise on screen, as DXF does with y upwards.
            if (const int ampiezza = SedicesimiAmpiezza(Ampiezza(e.angoloInizio, e.angoloFine)); ampiezza > 0 && liscio)
                painter.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Sedicesimi(e.angoloInizio), ampiezza);
            else if (ampiezza > 0)
                ArcoSpezzato(painter, c, r, Sedicesimi(e.angoloInizio) / 16.0, ampiezza / 16.0, spezzata);
            break;
        }
        case ElementoDxf::Tipo::Ellisse: {
            // Drawn about its centre, turned to its major axis (y points down on screen).
            const double a = std::hypot(e.asse.x(), e.asse.y()) * scala;
            const double b = a * e.rapporto;
            const int ampiezza = SedicesimiAmpiezza(Ampiezza(e.angoloInizio, e.angoloFine));
            if (!std::isfinite(a) || !std::isfinite(b) || ampiezza == 0)
                break;
            painter.save();
            painter.translate(t.map(e.centro));
            painter.rotate(-std::atan2(e.asse.y(), e.asse.x()) * 180.0 / M_PI);
            painter.drawArc(QRectF(-a, -b, 2 * a, 2 * b), Sedicesimi(e.angoloInizio), ampiezza);
            painter.restore();
            break;
        }
        case ElementoDxf::Tipo::Punto:
            if (!e.punti.empty()) {
                painter.setBrush(penna.color());
                pennello = true;
                painter.drawEllipse(t.map(e.punti[0]), 1.5, 1.5);
            }
            break;
        case ElementoDxf::Tipo::Campitura: {
            QPainterPath area;
            area.setFillRule(Qt::OddEvenFill);
            for (const auto& contorno : e.contorni) {
                QPolygonF poligono;
                for (const QPointF& p : contorno)
                    poligono << t.map(p);
                area.addPolygon(poligono);
                area.closeSubpath();
            }
            painter.fillPath(area, penna.color());
            break;
        }
        case ElementoDxf::Tipo::Testo: {
            if (!TestoDisegnato(e, scala))
                break;
            if (riduzione < 1 && e.altezza * scala * perPixel >= kAltezzaContornoDxf) {
                strato.push_back(&e);
                break;
            }
            QTransform posto = base;
            posto.translate(t.map(e.punti[0]).x(), t.map(e.punti[0]).y());
            posto.rotate(-e.rotazione);
            Testo(painter, font, posto, e.testo, e.altezza * scala, perPixel, penna.color(), parte);
            painter.setTransform(base);
            break;
        }
        }
    }
    if (strato.empty())
        return;

    // The layer covers what the device shows (of the regions painted), `fattore` of its
    // pixels to one of the painter's, transparent but for the texts. Its pixels lie on a
    // grid fixed to the frame, not to the device: after a move the texts fall on the same
    // pixels of it, and the layer of a part painted then matches the one kept.
    const QRectF area = base.mapRect(schermo) & parte;
    const double fattore = perPixel * riduzione;
    const QPointF origine = base.map(rettangolo.topLeft());
    // Two pixels more each side: the enlargement blends a pixel's neighbours.
    const QPoint primo(static_cast<int>(std::floor((area.left() - origine.x()) * fattore)) - 2,
                       static_cast<int>(std::floor((area.top() - origine.y()) * fattore)) - 2);
    const QPoint ultimo(static_cast<int>(std::ceil((area.right() - origine.x()) * fattore)) + 2,
                        static_cast<int>(std::ceil((area.bottom() - origine.y()) * fattore)) + 2);
    QImage livello(std::max(1, ultimo.x() - primo.x()), std::max(1, ultimo.y() - primo.y()),
                   QImage::Format_ARGB32_Premultiplied);
    livello.fill(Qt::transparent);
    {
        QPainter p(&livello);
        p.setRenderHint(QPainter::Antialiasing);
        const QTransform aLivello = base * QTransform::fromTranslate(-origine.x(), -origine.y()) *
                                    QTransform::fromScale(fattore, fattore) *
                                    QTransform::fromTranslate(-primo.x(), -primo.y());
        const QRectF tutto(QPointF(0, 0), QSizeF(livello.size()));
        QFont f(QStringLiteral("Sans Serif"));
        f.setPixelSize(1);
        p.setFont(f);
        for (const ElementoDxf* e : strato) {
            QColor c = ColoreDxf(e->colore, sfondo);
            p.setPen(c);
            QTransform posto = QTransform::fromTranslate(aLivello.map(t.map(e->punti[0])).x(), aLivello.map(t.map(e->punti[0])).y());
            posto.rotate(-e->rotazione);
            Testo(p, f, posto, e->testo, e->altezza * scala * fattore, 1.0, c, tutto, true);
        }
    }
    painter.save();
    painter.resetTransform();
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(origine + QPointF(primo) / fattore, QSizeF(livello.size()) / fattore), livello);
    painter.restore();
}

} // namespace

QRectF ModelloDxf::Estensione() const
{
    return Estendi(elementi, nullptr);
}

QColor ColoreDxf(int indice, const QColor& sfondo)
{
    static const QColor base[] = {QColor(0, 0, 0), QColor(255, 0, 0), QColor(255, 255, 0), QColor(0, 255, 0),
                                  QColor(0, 255, 255), QColor(0, 0, 255), QColor(255, 0, 255)};
    if (indice >= 1 && indice <= 6)
        return base[indice];
    if (indice == 8)
        return QColor(128, 128, 128);
    if (indice == 9)
        return QColor(192, 192, 192);
    if (indice >= 10 && indice <= 249) {
        // Hue in steps of 15 degrees; five brightness steps, each full and pale.
        static const double luce[] = {1.0, 0.65, 0.5, 0.3, 0.15};
        const int tono = (indice / 10 - 1) * 15;
        const int passo = indice % 10;
        const double v = luce[passo / 2];
        const double s = passo % 2 == 0 ? 1.0 : 0.5;
        return QColor::fromHsvF(tono / 360.0, s, v);
    }
    if (indice >= 250 && indice <= 255) {
        const int grigio = 51 + (indice - 250) * 34;
        return QColor(grigio, grigio, grigio);
    }
    return sfondo.lightnessF() < 0.5 ? QColor(Qt::white) : QColor(Qt::black);
}

namespace {

// DisegnaDxf, or only `parti` of it; the choices it made.
SceltePitturaDxf DisegnaScegliendo(QPainter& painter, const ModelloDxf& modello, const QRectF& rettangolo,
                                   const QColor& sfondo, PartiDxf* parti)
{
    painter.save();
    if (parti) {
        const QTransform posto = painter.transform();
        painter.resetTransform();
        painter.setClipRegion(parti->regione, Qt::IntersectClip);
        painter.setTransform(posto);
    }
    painter.fillRect(rettangolo, sfondo);
    std::vector<QRectF> riquadri;
    const QRectF estensione = Estendi(modello.elementi, &riquadri);
    SceltePitturaDxf scelte;
    if (!estensione.isNull() && !rettangolo.isEmpty())
        Dipingi(painter, modello, rettangolo, sfondo, riquadri, estensione, parti, &scelte);
    painter.restore();
    return scelte;
}

} // namespace

void DisegnaDxf(QPainter& painter, const ModelloDxf& modello, const QRectF& rettangolo, const QColor& sfondo)
{
    DisegnaScegliendo(painter, modello, rettangolo, sfondo, nullptr);
}

void PitturaDxfTenuta::Disegna(QPainter& painter, const ModelloDxf& modello, const QRectF& rettangolo,
                               const QColor& sfondo)
{
    const QPaintDevice* d = painter.device();
    const QTransform posto = painter.transform();
    const double perPixel = PixelDispositivo(d);
    // A picture kept at a fractional ratio, or turned or scaled, would be shown resampled:
    // such a paint is made each time.
    if (!d || posto.type() > QTransform::TxTranslate || perPixel != std::floor(perPixel)) {
        DisegnaDxf(painter, modello, rettangolo, sfondo);
        return;
    }
    const QSizeF dispositivo = Dimensione(*d);
    const QRectF cornice = posto.mapRect(rettangolo);
    const QRect area = cornice.intersected(QRectF(QPointF(0, 0), dispositivo)).toAlignedRect();
    if (area.isEmpty())
        return;
    const Chiave chiave{&modello, modello.elementi.data(), modello.elementi.size(), rettangolo, sfondo.rgba(),
                        posto, dispositivo, perPixel};
    if (chiave_ != chiave) {
        // Opaque where the frame covers every pixel; else the pixels it leaves out are
        // left to what the painter holds, as a direct paint leaves them.
        const bool coperto = cornice.contains(QRectF(area));
        const QImage::Format formato = coperto ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
        if (!Sposta(modello, rettangolo, sfondo, chiave, area, formato)) {
            chiave_.reset();
            const QSize pixel = area.size() * static_cast<int>(perPixel);
            // A zoom keeps the size: the picture's memory is painted over, not made anew.
            if (immagine_.size() != pixel || immagine_.format() != formato)
                immagine_ = QImage(pixel, formato);
            if (immagine_.isNull()) {
                DisegnaDxf(painter, modello, rettangolo, sfondo);
                return;
            }
            immagine_.setDevicePixelRatio(perPixel);
            immagine_.fill(Qt::transparent);
            QPainter p(&immagine_);
            p.setTransform(posto * QTransform::fromTranslate(-area.x(), -area.y()));
            scelte_ = DisegnaScegliendo(p, modello, rettangolo, sfondo, nullptr);
        }
        area_ = area;
        chiave_ = chiave;
    }
    painter.save();
    painter.resetTransform();
    painter.drawImage(QPointF(area_.topLeft()), immagine_);
    painter.restore();
}

bool PitturaDxfTenuta::Sposta(const ModelloDxf& modello, const QRectF& rettangolo, const QColor& sfondo,
                              const Chiave& chiave, const QRect& area, QImage::Format formato)
{
    // A dense drawing painted at one device pixel a pixel is enlarged from where the
    // view stands: moved, it would not fall on the same pixels again.
    if (!chiave_ || immagine_.isNull() || immagine_.format() != formato || scelte_.denso)
        return false;
    // The same drawing on the same screen, its frame the same size, moved by whole pixels
    // (a frame at a fraction of a pixel moved by the mouse's whole pixels differs from
    // them by the rounding of its sum).
    Chiave prima = *chiave_;
    const QPointF spostamento = rettangolo.topLeft() - prima.rettangolo.topLeft();
    const QPoint passo(qRound(spostamento.x()), qRound(spostamento.y()));
    const auto pari = [](double a, double b) { return std::abs(a - b) <= 1e-9 * std::max(1.0, std::abs(b)); };
    if (!pari(spostamento.x(), passo.x()) || !pari(spostamento.y(), passo.y()) ||
        !pari(rettangolo.width(), prima.rettangolo.width()) || !pari(rettangolo.height(), prima.rettangolo.height()))
        return false;
    prima.rettangolo = rettangolo;
    if (prima != chiave)
        return false;
    const int perPixel = static_cast<int>(chiave.perPixel);
    QImage nuova(area.size() * perPixel, formato);
    if (nuova.isNull())
        return false;
    nuova.fill(Qt::transparent);
    // Where the kept picture falls now, in the new one's pixels (device pixels: copied
    // as they are).
    const QRect tenuta(area_.topLeft() + passo - area.topLeft(), area_.size());
    {
        QPainter p(&nuova);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        immagine_.setDevicePixelRatio(1);
        p.drawImage(tenuta.topLeft() * perPixel, immagine_);
        immagine_.setDevicePixelRatio(perPixel);
    }
    nuova.setDevicePixelRatio(perPixel);
    // Only what the move uncovers is painted, with the choices of the paint kept.
    PartiDxf parti;
    parti.regione = QRegion(QRect(QPoint(0, 0), area.size())) - QRegion(tenuta);
    parti.attese = scelte_;
    {
        QPainter p(&nuova);
        p.setTransform(chiave.posto * QTransform::fromTranslate(-area.x(), -area.y()));
        DisegnaScegliendo(p, modello, rettangolo, sfondo, &parti);
    }
    if (parti.rifiutata)
        return false;
    immagine_ = std::move(nuova);
    return true;
}

void PitturaDxfTenuta::Dimentica()
{
    chiave_.reset();
    immagine_ = QImage();
}

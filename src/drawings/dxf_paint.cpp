#include "drawings/dxf_model.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <cmath>

#include "drawings/dxf_geometry.h"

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

// Angles of QPainter's arcs, in sixteenths of a degree, from any angle in degrees.
int Sedicesimi(double gradi)
{
    const double g = std::fmod(gradi, 360.0);
    return std::isfinite(g) ? qRound(g * 16) : 0;
}

// A sweep [0, 360] in sixteenths: a whole turn stays one, where Sedicesimi makes it 0;
// 0 draws nothing.
int SedicesimiAmpiezza(double ampiezza)
{
    return qRound(ampiezza * 16);
}

} // namespace

QRectF ModelloDxf::Estensione() const
{
    Limiti l;
    for (const ElementoDxf& e : elementi) {
        if (e.punti.empty() && e.contorni.empty() && e.raggio <= 0 && e.asse.isNull())
            continue;
        // An empty sweep draws nothing, so takes no room.
        if ((e.tipo == ElementoDxf::Tipo::Arco || e.tipo == ElementoDxf::Tipo::Ellisse) && Ampiezza(e.angoloInizio, e.angoloFine) == 0)
            continue;
        const QRectF r = Riquadro(e);
        if (!Finito(r))
            continue;
        l.Aggiungi(r.topLeft());
        l.Aggiungi(r.bottomRight());
    }
    return l.Rettangolo();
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

void DisegnaDxf(QPainter& painter, const ModelloDxf& modello, const QRectF& rettangolo, const QColor& sfondo)
{
    painter.save();
    painter.fillRect(rettangolo, sfondo);
    const QRectF estensione = modello.Estensione();
    if (estensione.isNull() || rettangolo.isEmpty()) {
        painter.restore();
        return;
    }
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
    painter.setRenderHint(QPainter::Antialiasing);
    for (const ElementoDxf& e : modello.elementi) {
        QPen penna(ColoreDxf(e.colore, sfondo));
        penna.setCosmetic(true);
        painter.setPen(penna);
        painter.setBrush(Qt::NoBrush);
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
            painter.drawEllipse(c, e.raggio * scala, e.raggio * scala);
            break;
        }
        case ElementoDxf::Tipo::Arco: {
            const QPointF c = t.map(e.centro);
            const double r = e.raggio * scala;
            // Qt counts angles counter-clockwise on screen, as DXF does with y upwards.
            if (const int ampiezza = SedicesimiAmpiezza(Ampiezza(e.angoloInizio, e.angoloFine)); ampiezza > 0)
                painter.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), Sedicesimi(e.angoloInizio), ampiezza);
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
            // Too small to read, or taller than any screen: not drawn.
            if (e.punti.empty() || !(e.altezza * scala >= 1.0 && e.altezza * scala < 20000))
                break;
            QFont font(QStringLiteral("Sans Serif"));
            font.setPixelSize(std::max(1, qRound(e.altezza * scala)));
            painter.save();
            painter.setFont(font);
            painter.translate(t.map(e.punti[0]));
            painter.rotate(-e.rotazione);
            painter.drawText(QPointF(0, 0), e.testo);
            painter.restore();
            break;
        }
        }
    }
    painter.restore();
}

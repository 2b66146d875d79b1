#include "drawings/dxf_model.h"

#include <QFile>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <cmath>
#include <map>
#include <sstream>

#include "drawings/cp1252.h"

namespace {

constexpr int kPerBlocco = 0;   // BYBLOCK
constexpr int kPerLayer = 256;  // BYLAYER
constexpr int kAnnidamentoMassimo = 16;   // a block that refers to itself must end somewhere

struct Blocco {
    QPointF base;
    std::vector<ElementoDxf> elementi;
    std::vector<std::pair<DL_InsertData, ElementoDxf>> riferimenti;   // nested references, with their attributes
};

QString Testo(const std::string& s)
{
    return DaCp1252(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
}

class Lettore : public DL_CreationAdapter {
public:
    void addLayer(const DL_LayerData& d) override
    {
        coloriLayer_[Testo(d.name)] = std::abs(attributes.getColor());
    }
    void addBlock(const DL_BlockData& d) override
    {
        blocco_ = &blocchi_[Testo(d.name)];
        blocco_->base = QPointF(d.bpx, d.bpy);
    }
    void endBlock() override
    {
        Chiudi();
        blocco_ = nullptr;
    }

    void addLine(const DL_LineData& d) override
    {
        Chiudi();
        ElementoDxf e = Nuovo(ElementoDxf::Tipo::Linea);
        e.punti = {QPointF(d.x1, d.y1), QPointF(d.x2, d.y2)};
        Aggiungi(std::move(e));
    }
    void addCircle(const DL_CircleData& d) override
    {
        Chiudi();
        ElementoDxf e = Nuovo(ElementoDxf::Tipo::Cerchio);
        e.centro = QPointF(d.cx, d.cy);
        e.raggio = d.radius;
        Aggiungi(std::move(e));
    }
    void addArc(const DL_ArcData& d) override
    {
        Chiudi();
        ElementoDxf e = Nuovo(ElementoDxf::Tipo::Arco);
        e.centro = QPointF(d.cx, d.cy);
        e.raggio = d.radius;
        e.angoloInizio = d.angle1;
        e.angoloFine = d.angle2;
        Aggiungi(std::move(e));
    }
    void addPolyline(const DL_PolylineData& d) override
    {
        Chiudi();
        polilinea_ = Nuovo(ElementoDxf::Tipo::Polilinea);
        polilinea_->chiusa = (d.flags & 1) != 0;
        vertici_ = d.number;
    }
    void addVertex(const DL_VertexData& d) override
    {
        if (polilinea_)
            polilinea_->punti.emplace_back(d.x, d.y);
    }
    // A light polyline names its vertex count and ends with its entity; an old-style
    // one ends with its SEQEND, after its vertex entities.
    void endEntity() override
    {
        if (polilinea_ && vertici_ > 0 && polilinea_->punti.size() >= vertici_)
            Chiudi();
    }
    void endSequence() override { Chiudi(); }
    void addText(const DL_TextData& d) override
    {
        Chiudi();
        ElementoDxf e = Nuovo(ElementoDxf::Tipo::Testo);
        e.testo = Testo(d.text);
        e.altezza = d.height;
        e.rotazione = d.angle * 180.0 / M_PI;
        // Justified texts hang on their alignment point; the box is placed from it.
        QPointF p(d.ipx, d.ipy);
        if ((d.hJustification != 0 || d.vJustification != 0) && !std::isnan(d.apx) && !std::isnan(d.apy)) {
            const double larghezza = 0.6 * d.height * e.testo.size();
            const double dx = d.hJustification == 1 || d.hJustification == 4 ? -larghezza / 2
                            : d.hJustification == 2 ? -larghezza : 0.0;
            const double dy = d.vJustification == 2 ? -d.height / 2 : d.vJustification == 3 ? -d.height : 0.0;
            const double a = d.angle;
            p = QPointF(d.apx + dx * std::cos(a) - dy * std::sin(a), d.apy + dx * std::sin(a) + dy * std::cos(a));
        }
        e.punti = {p};
        Aggiungi(std::move(e));
    }
    void addInsert(const DL_InsertData& d) override
    {
        Chiudi();
        ElementoDxf attributi = Nuovo(ElementoDxf::Tipo::Linea);
        if (blocco_)
            blocco_->riferimenti.emplace_back(d, attributi);
        else
            Espandi(d, attributi, 0);
    }

    ModelloDxf modello;
    void Fine() { Chiudi(); }

private:
    ElementoDxf Nuovo(ElementoDxf::Tipo tipo) const
    {
        ElementoDxf e;
        e.tipo = tipo;
        e.layer = Testo(attributes.getLayer());
        e.colore = attributes.getColor();
        return e;
    }
    // Outside blocks BYLAYER becomes the layer's colour; inside, it waits for the reference.
    void Aggiungi(ElementoDxf e)
    {
        if (blocco_) {
            blocco_->elementi.push_back(std::move(e));
            return;
        }
        e.colore = Risolvi(e.colore, e.layer, 7);
        modello.elementi.push_back(std::move(e));
    }
    int Risolvi(int colore, const QString& layer, int colorePadre) const
    {
        if (colore == kPerBlocco)
            return colorePadre;
        if (colore == kPerLayer || colore < 0) {
            const auto i = coloriLayer_.find(layer);
            return i == coloriLayer_.end() ? 7 : i->second;
        }
        return colore;
    }
    void Chiudi()
    {
        if (polilinea_) {
            ElementoDxf e = std::move(*polilinea_);
            polilinea_.reset();
            Aggiungi(std::move(e));
        }
    }
    void Espandi(const DL_InsertData& d, const ElementoDxf& riferimento, int livello)
    {
        const auto b = blocchi_.find(Testo(d.name));
        if (b == blocchi_.end() || livello > kAnnidamentoMassimo)
            return;
        const int colore = Risolvi(riferimento.colore, riferimento.layer, 7);
        for (int r = 0; r < std::max(1, d.rows); ++r)
            for (int c = 0; c < std::max(1, d.cols); ++c) {
                QTransform t;
                t.translate(d.ipx, d.ipy);
                t.rotate(d.angle);
                t.translate(c * d.colSp, r * d.rowSp);
                t.scale(d.sx == 0 ? 1 : d.sx, d.sy == 0 ? 1 : d.sy);
                t.translate(-b->second.base.x(), -b->second.base.y());
                for (ElementoDxf e : b->second.elementi) {
                    Trasforma(e, t, d.sx == 0 ? 1 : std::abs(d.sx), d.angle);
                    if (e.layer == QLatin1String("0"))
                        e.layer = riferimento.layer;
                    e.colore = Risolvi(e.colore, e.layer, colore);
                    modello.elementi.push_back(std::move(e));
                }
                for (const auto& [interno, attributi] : b->second.riferimenti) {
                    DL_InsertData n = interno;
                    const QPointF p = t.map(QPointF(n.ipx, n.ipy));
                    n.ipx = p.x();
                    n.ipy = p.y();
                    n.angle += d.angle;
                    n.sx *= d.sx == 0 ? 1 : d.sx;
                    n.sy *= d.sy == 0 ? 1 : d.sy;
                    ElementoDxf a = attributi;
                    if (a.layer == QLatin1String("0"))
                        a.layer = riferimento.layer;
                    if (a.colore == kPerBlocco)
                        a.colore = colore;
                    Espandi(n, a, livello + 1);
                }
            }
    }
    static void Trasforma(ElementoDxf& e, const QTransform& t, double scala, double angolo)
    {
        for (QPointF& p : e.punti)
            p = t.map(p);
        e.centro = t.map(e.centro);
        e.raggio *= scala;
        e.altezza *= scala;
        e.angoloInizio += angolo;
        e.angoloFine += angolo;
        e.rotazione += angolo;
    }

    std::map<QString, int> coloriLayer_;
    std::map<QString, Blocco> blocchi_;
    Blocco* blocco_ = nullptr;
    std::optional<ElementoDxf> polilinea_;
    size_t vertici_ = 0;
};

QRectF Riquadro(const ElementoDxf& e)
{
    switch (e.tipo) {
    case ElementoDxf::Tipo::Cerchio:
    case ElementoDxf::Tipo::Arco:
        return QRectF(e.centro.x() - e.raggio, e.centro.y() - e.raggio, 2 * e.raggio, 2 * e.raggio);
    case ElementoDxf::Tipo::Testo:
        if (e.punti.empty())
            return {};
        return QRectF(e.punti[0], QSizeF(0.6 * e.altezza * e.testo.size(), e.altezza)).normalized();
    default: {
        QRectF r;
        for (const QPointF& p : e.punti)
            r = r.isNull() ? QRectF(p, QSizeF(0, 0)) : r.united(QRectF(p, QSizeF(0, 0)));
        return r;
    }
    }
}

} // namespace

QRectF ModelloDxf::Estensione() const
{
    bool primo = true;
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (const ElementoDxf& e : elementi) {
        const QRectF r = Riquadro(e);
        if (e.punti.empty() && e.raggio <= 0)
            continue;
        if (primo) {
            x0 = r.left(), y0 = r.top(), x1 = r.right(), y1 = r.bottom();
            primo = false;
        } else {
            x0 = std::min(x0, r.left()), y0 = std::min(y0, r.top());
            x1 = std::max(x1, r.right()), y1 = std::max(y1, r.bottom());
        }
    }
    return primo ? QRectF() : QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

std::optional<ModelloDxf> LeggiModelloDxf(const QString& percorso)
{
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    std::istringstream in(file.readAll().toStdString());
    Lettore lettore;
    DL_Dxf dxf;
    if (!dxf.in(in, &lettore))
        return std::nullopt;
    lettore.Fine();
    return std::move(lettore.modello);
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
            double ampiezza = std::fmod(e.angoloFine - e.angoloInizio, 360.0);
            if (ampiezza <= 0)
                ampiezza += 360.0;
            // Qt counts angles counter-clockwise on screen, as DXF does with y upwards.
            painter.drawArc(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r), qRound(e.angoloInizio * 16),
                            qRound(ampiezza * 16));
            break;
        }
        case ElementoDxf::Tipo::Testo: {
            if (e.punti.empty() || e.altezza * scala < 1.0)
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

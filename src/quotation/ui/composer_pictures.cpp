/*
 * Supplies the composer's button and badge pixmaps, its clickable preview control and the helper
 * that fits a text to a label. A picture request asks the catalogue first and falls back to a
 * plate painted at a fixed size, so every index from 1 to 15 has a picture. The preview control
 * holds one picture, repaints when it is replaced and passes a left click to a callback set by its
 * owner.
 */
#include "quotation/ui/composer_pictures.h"

#include <QFontMetrics>

#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

#include "foundation/ui/window_pictures.h"

namespace {

struct Figura {
    const char* file;
    QSize dimensione;
};

// Picture list indexes 1 to 15.
const Figura Figure[] = {
    {"OffertaCopertina.bmp", {70, 89}}, {"OffertaCopertinaAccesa.bmp", {70, 89}},
    {"OffertaDisegni.bmp", {70, 89}},   {"OffertaDisegniAccesa.bmp", {70, 89}},
    {"OffertaDati.bmp", {70, 89}},      {"OffertaDatiAccesa.bmp", {70, 89}},
    {"OffertaLista.bmp", {70, 89}},     {"OffertaListaAccesa.bmp", {70, 89}},
    {"Esci.bmp", {55, 28}},             {"EsciEvidenziato.bmp", {55, 28}},
    {"Indietro.bmp", {55, 28}},         {"IndietroEvidenziato.bmp", {55, 28}},
    {"BottoneSpento.bmp", {55, 28}},    {"BottoneAcceso.bmp", {55, 28}},
    {"OffertaPasso.bmp", {32, 32}},
};

// A stand-in when the catalogue has no such picture: a plate, blue or lit orange,
// with a sign of what it stands for.
QPixmap Disegnata(int indice, QSize dimensione)
{
    QPixmap p(dimensione);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // Even indexes are the lit half of a pair, so 1 is blue and 2 is orange. Index 15 is odd but
    // has no unlit partner, so it is lit explicitly.
    const bool acceso = indice % 2 == 0 || indice == 15;
    const QColor base = acceso ? QColor(240, 160, 40) : QColor(40, 90, 170);
    g.setPen(QPen(QColor(30, 30, 60), 1));
    g.setBrush(base);
    // The half-pixel inset keeps the one-pixel outline inside the pixmap instead of cutting it at
    // the edge.
    const QRectF r = QRectF(p.rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (indice == 15) {
        g.drawEllipse(r);
        return p;
    }
    g.drawRoundedRect(r, 5, 5);
    g.setPen(QPen(Qt::white, 2));
    g.setBrush(Qt::NoBrush);
    // The sign's area is half the plate's width and three fifths of its height: a 70 by 89 picture
    // has a 69 by 88 plate and a 34.5 by 52.8 sign.
    const QRectF dentro = r.adjusted(r.width() * 0.25, r.height() * 0.2, -r.width() * 0.25, -r.height() * 0.2);
    // Both pictures of a pair get the same sign: 7 and 8 both give 3, while 13 and 14 give 6 and
    // fall to the default.
    switch ((indice - 1) / 2) {
    case 0: g.drawRect(dentro); break;                                               // a page
    case 1: g.drawEllipse(dentro.center(), dentro.width() / 3, dentro.width() / 3); // a drawing
            g.drawRect(dentro.adjusted(0, dentro.height() * 0.6, 0, 0)); break;
    case 2: for (int i = 0; i < 4; ++i)                                             // data lines
                g.drawLine(QPointF(dentro.left(), dentro.top() + i * dentro.height() / 3),
                           QPointF(dentro.right(), dentro.top() + i * dentro.height() / 3));
            break;
    case 3: for (int i = 0; i < 4; ++i)                                             // a list
                g.drawLine(QPointF(dentro.left() + dentro.width() * 0.3, dentro.top() + i * dentro.height() / 3),
                           QPointF(dentro.right(), dentro.top() + i * dentro.height() / 3));
            break;
    case 4: g.drawLine(dentro.topLeft(), dentro.bottomRight());                     // exit
            g.drawLine(dentro.bottomLeft(), dentro.topRight()); break;
    case 5: g.drawLine(dentro.left(), dentro.center().y(), dentro.right(), dentro.center().y()); // back
            g.drawLine(dentro.left(), dentro.center().y(), dentro.center().x(), dentro.top());
            g.drawLine(dentro.left(), dentro.center().y(), dentro.center().x(), dentro.bottom()); break;
    default: break;                                                                 // print: a plain plate
    }
    return p;
}

} // namespace

QPixmap FiguraOfferta(int indice)
{
    // Keeps indice - 1 inside the table; any other index gives a null pixmap.
    if (indice < 1 || indice > 15)
        return {};
    const Figura& f = Figure[indice - 1];
    const QPixmap catalogo = ImmaginiFinestre::DaCatalogo(QString::fromLatin1(f.file));
    if (!catalogo.isNull())
        return catalogo;
    return Disegnata(indice, f.dimensione);
}

AnteprimaOfferta::AnteprimaOfferta(QWidget* genitore) : QWidget(genitore)
{
    setCursor(Qt::PointingHandCursor);
}

void AnteprimaOfferta::ImpostaImmagine(const ImmagineOfferta& immagine)
{
    immagine_ = immagine;
    update();
}

void AnteprimaOfferta::paintEvent(QPaintEvent*)
{
    if (immagine_.Vuota())
        return;
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The picture is stretched to the whole control, so whoever sets it must also size the control
    // to the picture's proportions.
    immagine_.Dipingi(p, QRectF(rect()));
}

void AnteprimaOfferta::mouseReleaseEvent(QMouseEvent* evento)
{
    // A press dragged off the control and released outside does not count. The callback is tested
    // because calling an empty std::function throws.
    if (evento->button() == Qt::LeftButton && rect().contains(evento->position().toPoint()) && clic)
        clic();
}

void MostraTestoIntero(QLabel* etichetta, const QString& testo, double punti)
{
    QFont font = etichetta->font();
    font.setPointSizeF(punti);
    const int larghezza = etichetta->contentsRect().width() - 2 * etichetta->margin() - etichetta->indent();
    // Shrinks in half-point steps and never passes below 6, so from 12 points it takes at most
    // twelve steps. A starting size of 6 or less is left as it is.
    while (QFontMetrics(font).horizontalAdvance(testo) > larghezza && font.pointSizeF() > 6)
        font.setPointSizeF(std::max(6.0, font.pointSizeF() - 0.5));
    etichetta->setFont(font);
    const QFontMetrics m(font);
    const bool intero = m.horizontalAdvance(testo) <= larghezza;
    etichetta->setText(intero ? testo : m.elidedText(testo, Qt::ElideRight, larghezza));
    // Cleared when the text fits, so a reused label does not keep the tool tip of a longer text.
    etichetta->setToolTip(intero ? QString() : testo);
}

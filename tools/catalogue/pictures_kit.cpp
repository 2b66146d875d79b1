/*
 * Draws the parts of a drive, and whole drives put together from them, straight onto the caller's
 * painter. Measures are mostly fractions of the box or radius passed in, so a part scales with its
 * picture, while pen widths and small insets stay in pixels. What is drawn later covers what is
 * drawn earlier, and several joints depend on that order. The painters set the pen, brush or font
 * they need and do not put the old ones back, so a caller must set its own again after a call.
 */
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "pictures_draw.h"

namespace Kit {

// The size is rounded to whole pixels and held at 6 or more, so 10.5 gives 11 and 3 gives 6.
// Didascalia counts on that floor to know when shrinking no longer helps.
QFont Carattere(double pixel, bool grassetto)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(std::max(6, static_cast<int>(std::lround(pixel))));
    f.setBold(grassetto);
    f.setHintingPreference(QFont::PreferFullHinting);
    return f;
}

void Sfondo(QPainter& p, const QRectF& r, bool premuto)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, premuto ? FondoScuro : Fondo);
    g.setColorAt(1, premuto ? Fondo.darker(118) : FondoScuro);
    p.fillRect(r, g);
    p.setPen(QPen(premuto ? Contorno : FondoScuro.darker(130), premuto ? 2 : 1));
    p.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel frame on pixel centres, so that antialiasing does
    // not smear it over two rows.
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Each line is measured on its own, since the widest decides the width and their number the
// height. The size drops by a tenth a try, 20, 18, 16.2 and so on, for at most twelve tries. Text
// that still does not fit is drawn at the last size reached.
void Didascalia(QPainter& p, const QRectF& r, const QString& testo, double pixel, bool grassetto, const QColor& colore,
                int allineamento)
{
    double dim = pixel;
    QFont f = Carattere(dim, grassetto);
    const QStringList righe = testo.split(QLatin1Char('\n'));
    for (int prova = 0; prova < 12; ++prova) {
        const QFontMetricsF m(f);
        double larghezza = 0;
        for (const QString& riga : righe)
            larghezza = std::max(larghezza, m.horizontalAdvance(riga));
        // One pixel of extra height is tolerated. At 6 or below the loop stops, because Carattere
        // would return the same font again.
        if ((larghezza <= r.width() && m.height() * righe.size() <= r.height() + 1) || dim <= 6)
            break;
        dim *= 0.9;
        f = Carattere(dim, grassetto);
    }
    p.setFont(f);
    p.setPen(colore);
    p.drawText(r, allineamento, testo);
}

void Carcassa2(QPainter& p, const QRectF& r, bool nervature)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, CarcassaChiara);
    g.setColorAt(0.45, Carcassa);
    g.setColorAt(1, Carcassa.darker(135));
    p.setPen(QPen(Contorno, 1.4));
    p.setBrush(g);
    const double raggio = std::min(r.width(), r.height()) * 0.12;
    p.drawRoundedRect(r, raggio, raggio);
    if (nervature) {
        p.setPen(QPen(Carcassa.darker(150), 1));
        // Ribs stand about 14 pixels apart: a width of 140 gives n = 10 and nine ribs. The minimum
        // of 2 leaves a narrow housing one rib in the middle.
        const int n = std::max(2, static_cast<int>(r.width() / 14));
        for (int i = 1; i < n; ++i) {
            const double x = r.left() + r.width() * i / n;
            p.drawLine(QPointF(x, r.top() + r.height() * 0.12), QPointF(x, r.bottom() - r.height() * 0.12));
        }
    }
}

void MotoreIec(QPainter& p, const QRectF& r, bool versoDestra)
{
    // Body with cooling fins, a fan cowl at the far end, a terminal box on top.
    const double cappa = r.width() * 0.2;
    // The top 18 percent of the box is kept free for the terminal box. In a box of 100 by 100 with
    // versoDestra, the body spans x 0 to 80 and y 18 to 100, and the cowl takes x 80 to 100.
    const QRectF corpo = versoDestra ? QRectF(r.left(), r.top() + r.height() * 0.18, r.width() - cappa, r.height() * 0.82)
                                     : QRectF(r.left() + cappa, r.top() + r.height() * 0.18, r.width() - cappa, r.height() * 0.82);
    const QRectF copriventola = versoDestra ? QRectF(corpo.right(), corpo.top() + corpo.height() * 0.08, cappa, corpo.height() * 0.84)
                                            : QRectF(r.left(), corpo.top() + corpo.height() * 0.08, cappa, corpo.height() * 0.84);
    QLinearGradient g(corpo.topLeft(), corpo.bottomLeft());
    g.setColorAt(0, CarcassaChiara);
    g.setColorAt(0.5, Carcassa);
    g.setColorAt(1, Carcassa.darker(140));
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(g);
    p.drawRoundedRect(corpo, 3, 3);
    p.setPen(QPen(Carcassa.darker(160), 1));
    for (int i = 1; i < 6; ++i) {
        const double y = corpo.top() + corpo.height() * i / 6;
        p.drawLine(QPointF(corpo.left() + 3, y), QPointF(corpo.right() - 3, y));
    }
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(Carcassa.darker(115));
    p.drawRoundedRect(copriventola, copriventola.width() * 0.4, copriventola.width() * 0.4);
    p.setPen(QPen(Contorno.lighter(200), 1));
    for (int i = 1; i < 4; ++i) {
        const double y = copriventola.top() + copriventola.height() * i / 4;
        p.drawLine(QPointF(copriventola.left() + 2, y), QPointF(copriventola.right() - 2, y));
    }
    // Drawn last and 20 percent high, so it reaches slightly below the body's top edge at 18
    // percent and hides the joint.
    const QRectF morsettiera(corpo.center().x() - corpo.width() * 0.16, r.top(), corpo.width() * 0.32, r.height() * 0.2);
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(Carcassa);
    p.drawRect(morsettiera);
}

// The end away from the gear unit is rounded by curves whose control points are the corners of the
// box; the other end stays square to sit flat against the housing. Each curve takes 35 percent of
// the height, so the box must be wider than that or the outline folds back over itself.
void MotoreCompatto(QPainter& p, const QRectF& r, bool versoDestra)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, CarcassaChiara);
    g.setColorAt(0.5, Carcassa);
    g.setColorAt(1, Carcassa.darker(140));
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(g);
    QPainterPath corpo;
    const double curva = r.height() * 0.35;
    if (versoDestra) {
        corpo.moveTo(r.left(), r.top());
        corpo.lineTo(r.right() - curva, r.top());
        corpo.quadTo(r.right(), r.top(), r.right(), r.top() + curva);
        corpo.lineTo(r.right(), r.bottom() - curva);
        corpo.quadTo(r.right(), r.bottom(), r.right() - curva, r.bottom());
        corpo.lineTo(r.left(), r.bottom());
    } else {
        corpo.moveTo(r.right(), r.top());
        corpo.lineTo(r.left() + curva, r.top());
        corpo.quadTo(r.left(), r.top(), r.left(), r.top() + curva);
        corpo.lineTo(r.left(), r.bottom() - curva);
        corpo.quadTo(r.left(), r.bottom(), r.left() + curva, r.bottom());
        corpo.lineTo(r.right(), r.bottom());
    }
    corpo.closeSubpath();
    p.drawPath(corpo);
    p.setPen(QPen(CarcassaChiara.lighter(130), 1.5));
    p.drawLine(QPointF(r.left() + r.width() * 0.15, r.top() + r.height() * 0.22),
               QPointF(r.right() - r.width() * 0.2, r.top() + r.height() * 0.22));
}

void Campana(QPainter& p, const QRectF& r, bool versoDestra)
{
    // Cone from the gear unit to the motor flange, the flange standing at the open end.
    const double flangia = r.width() * 0.18;
    QPainterPath cono;
    // In a box 100 high the cone's narrow end spans 22 to 78, its wide end 8 to 92, and the flange
    // the full height, so the flange stands out beyond the cone on both sides.
    const double stretto = r.height() * 0.22;
    if (versoDestra) {
        cono.moveTo(r.left(), r.center().y() - r.height() * 0.5 + stretto);
        cono.lineTo(r.right() - flangia, r.top() + r.height() * 0.08);
        cono.lineTo(r.right() - flangia, r.bottom() - r.height() * 0.08);
        cono.lineTo(r.left(), r.center().y() + r.height() * 0.5 - stretto);
    } else {
        cono.moveTo(r.right(), r.center().y() - r.height() * 0.5 + stretto);
        cono.lineTo(r.left() + flangia, r.top() + r.height() * 0.08);
        cono.lineTo(r.left() + flangia, r.bottom() - r.height() * 0.08);
        cono.lineTo(r.right(), r.center().y() + r.height() * 0.5 - stretto);
    }
    cono.closeSubpath();
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(Carcassa);
    p.drawPath(cono);
    FlangiaLato(p, versoDestra ? QRectF(r.right() - flangia, r.top(), flangia, r.height())
                               : QRectF(r.left(), r.top(), flangia, r.height()));
}

void AlberoPieno(QPainter& p, const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Acciaio.lighter(120));
    g.setColorAt(0.5, Acciaio);
    g.setColorAt(1, Acciaio.darker(140));
    p.setPen(QPen(Contorno, 1.2));
    p.setBrush(g);
    p.drawRect(r);
    // The longer side gives the direction of the shaft, and a square box counts as horizontal.
    const bool orizzontale = r.width() >= r.height();
    // The key straddles the shaft's edge and sticks out of the box by 12 percent of its thickness,
    // above a horizontal shaft or left of a vertical one, so the caller has to leave that room.
    const QRectF chiavetta = orizzontale
                                 ? QRectF(r.left() + r.width() * 0.25, r.top() - r.height() * 0.12, r.width() * 0.5, r.height() * 0.24)
                                 : QRectF(r.left() - r.width() * 0.12, r.top() + r.height() * 0.25, r.width() * 0.24, r.height() * 0.5);
    p.setBrush(Acciaio.darker(160));
    p.drawRect(chiavetta);
}

// The radius is that of the bore; the ring around it reaches 1.55 times as far, which is the space
// the whole drawing takes.
void AlberoCavoFronte(QPainter& p, const QPointF& centro, double raggio)
{
    QRadialGradient g(centro, raggio * 1.6);
    g.setColorAt(0, Acciaio.lighter(115));
    g.setColorAt(1, Acciaio.darker(130));
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(g);
    p.drawEllipse(centro, raggio * 1.55, raggio * 1.55);
    p.setBrush(Qt::white);
    p.drawEllipse(centro, raggio, raggio);
    // Keyway at the top of the bore.
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    // The slot runs from 1.22 down to 0.82 radii above the centre. Its lower end lies inside the
    // bore, so the white fill, drawn without a pen, wipes out the piece of bore outline between
    // the two sides.
    const QRectF cava(centro.x() - raggio * 0.25, centro.y() - raggio * 1.22, raggio * 0.5, raggio * 0.4);
    p.drawRect(cava);
    p.setPen(QPen(Contorno, 1.3));
    p.drawLine(cava.topLeft(), cava.topRight());
    // The sides stop at 0.97 of the radius because, a quarter radius off the centre line, the
    // circle is at the square root of 1 - 0.0625, about 0.968. They meet the bore's outline there
    // and the slot stays open below.
    p.drawLine(cava.topLeft(), QPointF(cava.left(), centro.y() - raggio * 0.97));
    p.drawLine(cava.topRight(), QPointF(cava.right(), centro.y() - raggio * 0.97));
}

void FlangiaLato(QPainter& p, const QRectF& r)
{
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, Acciaio.lighter(110));
    g.setColorAt(0.5, Carcassa.lighter(140));
    g.setColorAt(1, Carcassa.darker(120));
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(g);
    p.drawRect(r);
    p.setPen(QPen(Contorno, 1));
    for (const double f : {0.15, 0.85})
        p.drawLine(QPointF(r.left() + 1, r.top() + r.height() * f), QPointF(r.right() - 1, r.top() + r.height() * f));
}

void FlangiaFronte(QPainter& p, const QPointF& centro, double raggio)
{
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(Carcassa.lighter(150));
    p.drawEllipse(centro, raggio, raggio);
    p.setBrush(Fondo);
    for (int i = 0; i < 4; ++i) {
        // The holes sit at 45, 135, 225 and 315 degrees. With centres at 0.8 of the radius and a
        // size of 0.08, they reach 0.88 and stay inside the disc.
        const double a = M_PI / 4 + i * M_PI / 2;
        p.drawEllipse(QPointF(centro.x() + std::cos(a) * raggio * 0.8, centro.y() + std::sin(a) * raggio * 0.8),
                      raggio * 0.08, raggio * 0.08);
    }
}

void Piedi(QPainter& p, const QRectF& r)
{
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(Carcassa.darker(120));
    p.drawRect(r);
    p.setBrush(Fondo);
    // Horizontal radius of a hole. The centres lie 12 percent in from the ends, so the holes stay
    // inside only while the box is about three times as wide as it is high.
    const double foro = r.height() * 0.35;
    for (const double f : {0.12, 0.88})
        p.drawEllipse(QPointF(r.left() + r.width() * f, r.center().y()), foro, foro * 0.8);
}

// The outline alternates between the full radius and 0.84 of it, two points a tooth: 12 teeth give
// 24 points, 15 degrees apart. With zero teeth the loop does not run and only the hub is drawn.
void Ruota(QPainter& p, const QPointF& centro, double raggio, int denti)
{
    QPainterPath ruota;
    for (int i = 0; i < denti * 2; ++i) {
        const double a = i * M_PI / denti;
        const double rr = (i % 2 == 0) ? raggio : raggio * 0.84;
        const QPointF q(centro.x() + std::cos(a) * rr, centro.y() + std::sin(a) * rr);
        if (i == 0)
            ruota.moveTo(q);
        else
            ruota.lineTo(q);
    }
    ruota.closeSubpath();
    p.setPen(QPen(Contorno, 1));
    p.setBrush(Acciaio);
    p.drawPath(ruota);
    p.setBrush(Acciaio.darker(140));
    p.drawEllipse(centro, raggio * 0.22, raggio * 0.22);
}

// The head is a triangle with its point at a, opened by 0.45 radians on either side of the line;
// at thickness 2 it is 9 pixels long. The round cap carries the line half its thickness past a.
// When both points coincide the angle is 0 and the head points right.
void Freccia(QPainter& p, const QPointF& da, const QPointF& a, const QColor& colore, double spessore)
{
    p.setPen(QPen(colore, spessore, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(da, a);
    const double angolo = std::atan2(a.y() - da.y(), a.x() - da.x());
    const double l = 4 + spessore * 2.5;
    QPolygonF punta;
    punta << a << QPointF(a.x() - l * std::cos(angolo - 0.45), a.y() - l * std::sin(angolo - 0.45))
          << QPointF(a.x() - l * std::cos(angolo + 0.45), a.y() - l * std::sin(angolo + 0.45));
    p.setPen(Qt::NoPen);
    p.setBrush(colore);
    p.drawPolygon(punta);
}

// The housing is placed first, since its right edge and the input axis fix where the input goes. A
// series not named here is drawn like C, and an input other than "P", "S" or "PAM" as a plain
// shaft.
void Azionamento(QPainter& p, const QRectF& r, const QString& serie, const QString& ingresso)
{
    // Housing on the left, input on the right; the housing's shape tells the series:
    // C coaxial, A parallel shafts, F flat shaft-mounted, S helical-worm, KZ worm.
    const bool angolo = serie == QLatin1String("S") || serie == QLatin1String("KZ");
    const bool piatto = serie == QLatin1String("F");
    const double h = r.height();
    QRectF carcassa;
    if (serie == QLatin1String("A"))
        carcassa = QRectF(r.left(), r.top() + h * 0.1, r.width() * 0.4, h * 0.8);
    else if (piatto)
        carcassa = QRectF(r.left() + r.width() * 0.1, r.top() + h * 0.05, r.width() * 0.3, h * 0.9);
    else if (angolo)
        carcassa = QRectF(r.left(), r.top() + h * 0.15, r.width() * 0.38, h * 0.7);
    else
        carcassa = QRectF(r.left() + r.width() * 0.08, r.top() + h * 0.15, r.width() * 0.36, h * 0.7);
    // For A and F the input enters at 30 percent of the housing's height while the output lies at
    // 72 percent, which shows the offset between the shafts. The others keep the input on the
    // centre line.
    const double yAsse = serie == QLatin1String("A") || piatto ? carcassa.top() + carcassa.height() * 0.3 : carcassa.center().y();
    // Output: solid shaft to the left for the inline series, a hollow shaft seen end on for
    // the right-angle ones; series F's hollow shaft runs beside the motor axis and along
    // it, through the housing, its hub out of the output face.
    if (piatto) {
        Carcassa2(p, carcassa);
        // d is half the hub's outer height and also the whole height of the bore, so each wall is
        // d / 2 thick. With h = 100 the hub spans 55.8 to 83.8 and the bore 62.8 to 76.8.
        const double d = h * 0.14, y = carcassa.top() + carcassa.height() * 0.72;
        p.setPen(QPen(Contorno, 1.2));
        p.setBrush(Acciaio);
        p.drawRect(QRectF(r.left(), y - d, carcassa.left() - r.left() + 2, 2 * d));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(r.left(), y - d / 2, carcassa.left() - r.left() + 2, d));
        // The dashes carry on the two edges of the bore across the housing, so they have to be
        // drawn after it.
        p.setPen(QPen(Fondo, 1.4, Qt::DashLine));
        for (const double yBordo : {y - d / 2, y + d / 2})
            p.drawLine(QPointF(carcassa.left() + 2, yBordo), QPointF(carcassa.right() - 2, yBordo));
    } else if (angolo) {
        Carcassa2(p, carcassa);
        AlberoCavoFronte(p, QPointF(carcassa.center().x(), carcassa.top() + carcassa.height() * 0.62), carcassa.height() * 0.14);
    } else {
        const double d = h * 0.16;
        const double yUscita = serie == QLatin1String("A") ? carcassa.top() + carcassa.height() * 0.72 : carcassa.center().y();
        // The shaft is made longer than the gap and drawn before the housing, which then covers
        // its inner end. For series C at width 200 it runs from 0 to 24 and the housing starts at
        // 16.
        AlberoPieno(p, QRectF(r.left(), yUscita - d / 2, carcassa.left() - r.left() + 4 + r.width() * 0.02, d));
        Carcassa2(p, carcassa);
        Piedi(p, QRectF(carcassa.left() + 2, carcassa.bottom(), carcassa.width() - 4, h * 0.06));
    }
    const double hIngresso = h * 0.42;
    const QRectF ingressoR(carcassa.right(), yAsse - hIngresso / 2, r.right() - carcassa.right(), hIngresso);
    if (ingresso == QLatin1String("P")) {
        // The added height makes room for the terminal box. Measured in hIngresso from the axis,
        // the body then spans from -0.484 to 0.5, so the motor stays almost centred on yAsse.
        MotoreIec(p, ingressoR.adjusted(0, -hIngresso * 0.2, 0, 0), true);
    } else if (ingresso == QLatin1String("S")) {
        MotoreCompatto(p, QRectF(ingressoR.left(), ingressoR.top(), ingressoR.width() * 0.7, ingressoR.height()), true);
    } else if (ingresso == QLatin1String("PAM")) {
        // The extra height is shared equally above and below, so the bell stays centred on the
        // input axis.
        Campana(p, QRectF(ingressoR.left(), ingressoR.top() - hIngresso * 0.1, ingressoR.width() * 0.45, hIngresso * 1.2), true);
    } else {
        const double d = hIngresso * 0.28;
        // Starts 2 pixels inside the housing and is drawn over it, so no gap shows at the joint.
        AlberoPieno(p, QRectF(ingressoR.left() - 2, yAsse - d / 2, ingressoR.width() * 0.5, d));
    }
}

} // namespace Kit

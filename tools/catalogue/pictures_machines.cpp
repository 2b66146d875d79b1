// Pictures of the driven machines: the application schemes of the sub-types and the
// friction tables of the application window.
#include <QPainterPath>

#include <cmath>

#include "pictures_draw.h"

namespace {

using namespace Kit;

// A gearmotor seen from the side, small, with its output on the left.
void Motoriduttore(QPainter& p, const QRectF& r)
{
    // The gearmotors in these schemes all come through this one call with the same two codes, so
    // changing a code here changes each scheme that shows a gearmotor.
    Azionamento(p, r, QStringLiteral("C"), QStringLiteral("P"));
}

// The external transmission of sub-types 5 and 6: two wheels and a belt or chain.
void Trasmissione(QPainter& p, const QPointF& motrice, const QPointF& condotta, double r1, double r2)
{
    // The strands go down before the wheels, so the discs painted afterwards hide the line ends.
    // They join the top and bottom points of the two circles, not the true tangent points, which
    // is close enough at this scale.
    p.setPen(QPen(Contorno, 2));
    p.setBrush(Qt::NoBrush);
    p.drawLine(QPointF(motrice.x(), motrice.y() - r1), QPointF(condotta.x(), condotta.y() - r2));
    p.drawLine(QPointF(motrice.x(), motrice.y() + r1), QPointF(condotta.x(), condotta.y() + r2));
    // The pen goes back to 1.3 for the wheels because the strands used 2. The first pair is the
    // driving wheel and the second the driven one, each with its own radius.
    for (const auto& [c, rr] : {std::pair{motrice, r1}, std::pair{condotta, r2}}) {
        p.setPen(QPen(Contorno, 1.3));
        p.setBrush(Acciaio);
        p.drawEllipse(c, rr, rr);
        p.setBrush(Acciaio.darker(150));
        p.drawEllipse(c, rr * 0.25, rr * 0.25);
    }
}

// The caption grows with the box: a height of 40 gives a text size of 18. Pen and brush stay
// changed on return, so callers set their own again before drawing further shapes.
void Carico(QPainter& p, const QRectF& r, const QString& testo = QStringLiteral("m"))
{
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(Evidenza);
    p.drawRect(r);
    Didascalia(p, r, testo, r.height() * 0.45, true);
}

// Hatching starts 4 px in and each stroke runs 5 px left and down. With x1 = 0 and x2 = 20 there
// are strokes at 4 and 12, and the first ends at -1, just outside the line.
void Terreno(QPainter& p, double x1, double x2, double y)
{
    p.setPen(QPen(Contorno, 1.5));
    p.drawLine(QPointF(x1, y), QPointF(x2, y));
    p.setPen(QPen(Contorno, 1));
    for (double x = x1 + 4; x < x2; x += 8)
        p.drawLine(QPointF(x, y), QPointF(x - 5, y + 5));
}

// A load hanging at distance x from the gear unit (sub-types 2 and 3), and the
// outer support at distance L (3).
void Sbalzo(QPainter& p, const QPointF& uscita, double x, bool vincolo)
{
    // The point passed in is the gear unit's output, and x is measured to its left. The load arrow
    // stops 4 px above that point, while the dashed dimension line lies 10 px below it, so the two
    // don't touch.
    Freccia(p, QPointF(uscita.x() - x, uscita.y() - 34), QPointF(uscita.x() - x, uscita.y() - 4), Rosso, 2.5);
    p.setPen(QPen(Rosso, 1, Qt::DashLine));
    p.drawLine(QPointF(uscita.x() - x, uscita.y() + 10), QPointF(uscita.x(), uscita.y() + 10));
    Didascalia(p, QRectF(uscita.x() - x, uscita.y() + 10, x, 14), QStringLiteral("x"), 11, true, Rosso);
    if (vincolo) {
        // The support stands at 1.7 times the load distance, so it is outside the load. With x =
        // 50 it is 85 px left of the output, and the L caption box spans from 95 px left up to the
        // output itself.
        const QPointF s(uscita.x() - x * 1.7, uscita.y());
        p.setPen(QPen(Contorno, 1.3));
        p.setBrush(Carcassa.lighter(130));
        QPolygonF supporto;
        supporto << QPointF(s.x(), s.y() + 4) << QPointF(s.x() - 10, s.y() + 24) << QPointF(s.x() + 10, s.y() + 24);
        p.drawPolygon(supporto);
        Didascalia(p, QRectF(s.x() - 10, s.y() + 26, uscita.x() - s.x() + 10, 14), QStringLiteral("L"), 11, true, Rosso);
    }
}

// A sub-type code split into its parts. The scheme functions choose their drive from the digit and
// their variant from the letters, while the type picks the function in Schema.
struct Codice {
    QString tipo;   // "SA", "TN" ...
    // Argano also has a drawing for 7. The default of 1 stays when the code has no second word.
    int cifra = 1;  // 1..6
    // All that follows the digit, possibly empty or longer than one character. Trasportatore
    // compares the whole of it, whereas Vite looks for a B anywhere in it.
    QString lettera;
};

// "SV 5B" gives type "SV", digit 5 and letter "B"; "SA 2" gives digit 2 and no letter. Extra
// spaces between the words do no harm because empty parts are skipped.
Codice Analizza(const QString& codice)
{
    Codice c;
    const QStringList parti = codice.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    c.tipo = parti.value(0);
    // value() returns an empty string for an index out of range, so an empty or one-word code
    // needs no check of its own.
    const QString resto = parti.value(1);
    if (!resto.isEmpty()) {
        // One character is read as the number. If it isn't a digit, toInt gives 0, which the
        // scheme functions draw as a plain direct drive without overhang.
        c.cifra = resto.left(1).toInt();
        c.lettera = resto.mid(1);
    }
    return c;
}

// Drum, rope and load are common to all winches. The digit then places the gearmotor: below with a
// transmission for 5 and 6, flanged to a plate for 7, in line with the drum otherwise. The
// overhang marks of 2 and 3 come last, on top.
void Argano(QPainter& p, const QRectF& a, const Codice& c)
{
    // Sizes that must keep their proportions use the shorter side, while positions along the area
    // use its real width and height. The other schemes follow the same convention.
    const double u = std::min(a.width(), a.height());
    const QRectF tamburo(a.left() + a.width() * 0.18, a.top() + a.height() * 0.18, a.width() * 0.34, u * 0.22);
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(Acciaio);
    p.drawRoundedRect(tamburo, 4, 4);
    p.setPen(QPen(Contorno.lighter(160), 1));
    // Rope grooves lean 3 px to the left, so starting 5 px in and stopping 2 px before the end
    // keeps the strokes within the drum.
    for (double x = tamburo.left() + 5; x < tamburo.right() - 2; x += 5)
        p.drawLine(QPointF(x, tamburo.top() + 2), QPointF(x - 3, tamburo.bottom() - 2));
    const double xFune = tamburo.center().x();
    p.setPen(QPen(Contorno, 1.5));
    // The rope ends at 0.24 u above the bottom, which is also the top edge of the load, so both
    // values must change together.
    p.drawLine(QPointF(xFune, tamburo.bottom()), QPointF(xFune, a.bottom() - u * 0.24));
    Carico(p, QRectF(xFune - u * 0.09, a.bottom() - u * 0.24, u * 0.18, u * 0.14));
    // The width leaves 6 px free on either side: the box begins 6 px after the drum and ends 6 px
    // before the right edge of the area.
    const QRectF mr(tamburo.right() + 6, tamburo.center().y() - u * 0.09, a.right() - tamburo.right() - 12, u * 0.18);
    // Tested by exact digits and not with >= 5 as in the other schemes, because 7 has a branch of
    // its own here.
    if (c.cifra == 5 || c.cifra == 6) {
        // Lowering by 0.28 u clears the drum. The drum reaches 0.11 u below its axis and the moved
        // box starts 0.19 u below it, which leaves 16 px when u is 200.
        const QRectF spostato = mr.translated(0, u * 0.28);
        Motoriduttore(p, spostato);
        Trasmissione(p, QPointF(spostato.left() + 6, spostato.center().y()), QPointF(tamburo.right() - 6, tamburo.center().y()),
                     u * 0.04, u * 0.08);
    } else if (c.cifra == 7) {
        // The gear unit bolted by its output flange to the winch's side plate, the
        // drum on its shaft: neither overhang nor transmission to give.
        const QRectF piastra(tamburo.right() + 2, tamburo.top() - u * 0.08, u * 0.035, tamburo.height() + u * 0.16);
        p.setPen(QPen(Contorno, 1.3));
        p.setBrush(Carcassa.lighter(150));
        p.drawRect(piastra);
        FlangiaLato(p, QRectF(piastra.right(), tamburo.top() + 2, u * 0.03, tamburo.height() - 4));
        // Moves just the left edge, to where the flange ends, and leaves the right end in place.
        // The 0.03 u must equal the flange thickness given in the line above, or a gap or overlap
        // appears.
        Motoriduttore(p, mr.adjusted(piastra.right() - mr.left() + u * 0.03, 0, 0, 0));
        Terreno(p, piastra.left() - 6, piastra.right() + 6, piastra.bottom());
    } else {
        Motoriduttore(p, mr);
    }
    // The overhang is measured from the drum's right end. The load falls at 0.45 of the drum width
    // and the support at 0.765, so both stay below the drum.
    if (c.cifra == 2 || c.cifra == 3)
        Sbalzo(p, QPointF(tamburo.right(), tamburo.bottom() + 6), tamburo.width() * 0.45, c.cifra == 3);
}

// The rack stands upright with its load at the left and its teeth at the right, where the pinion
// meets them. Only the drive changes with the digit; rack, load and pinion stay put.
void Cremagliera(QPainter& p, const QRectF& a, const Codice& c)
{
    const double u = std::min(a.width(), a.height());
    const QRectF asta(a.left() + a.width() * 0.3, a.top() + 10, u * 0.06, a.height() - 30);
    p.setPen(QPen(Contorno, 1.2));
    p.setBrush(Acciaio);
    p.drawRect(asta);
    for (double y = asta.top() + 3; y < asta.bottom(); y += 6)
        p.drawLine(QPointF(asta.right(), y), QPointF(asta.right() + 4, y + 2));
    Carico(p, QRectF(asta.left() - u * 0.22, asta.bottom() - u * 0.18, u * 0.2, u * 0.16));
    // The pinion centre is 0.08 u from the rack and its size 0.07 u. With u = 200 the wheel stops
    // 2 px short of the bar, within the 4 px teeth, so the two look meshed.
    const QPointF pignone(asta.right() + u * 0.08, a.center().y());
    Ruota(p, pignone, u * 0.07, 12);
    const QRectF mr(pignone.x() + u * 0.06, pignone.y() - u * 0.08, a.right() - pignone.x() - u * 0.08, u * 0.16);
    if (c.cifra >= 5) {
        const QRectF spostato = mr.translated(0, u * 0.25);
        // From digit 5 up the gearmotor sits 0.25 u lower and the belt rises from its left end to
        // the pinion.
        Motoriduttore(p, spostato);
        Trasmissione(p, QPointF(spostato.left() + 6, spostato.center().y()), pignone, u * 0.04, u * 0.06);
    } else {
        Motoriduttore(p, mr);
    }
    if (c.cifra == 2 || c.cifra == 3)
        Sbalzo(p, QPointF(mr.left(), pignone.y() + u * 0.1), u * 0.12, c.cifra == 3);
}

// Serves both the screw jack and the sluice gate. With the gate flag set, water and gate plate are
// drawn and the load box is left out; screw and drive are the same for both.
void Vite(QPainter& p, const QRectF& a, const Codice& c, bool paratoia)
{
    const double u = std::min(a.width(), a.height());
    const double xVite = a.left() + a.width() * 0.35;
    if (paratoia) {
        // The gate in its channel, water on one side.
        const QRectF canale(a.left() + 10, a.bottom() - a.height() * 0.35, a.width() * 0.6, a.height() * 0.3);
        p.setPen(QPen(QColor(40, 110, 180), 1.5));
        // The waves stop near the screw axis, so the water stays on the left. Their last arcs can
        // run slightly past it, which is why the gate plate is painted after them. drawArc counts
        // in sixteenths of a degree, hence 180 * 16 for a half circle.
        for (double y = canale.top() + 6; y < canale.bottom(); y += 8)
            for (double x = canale.left(); x < xVite - 8; x += 14)
                p.drawArc(QRectF(x, y, 14, 6), 0, 180 * 16);
        p.setPen(QPen(Contorno, 1.3));
        p.setBrush(Carcassa.lighter(160));
        p.drawRect(QRectF(xVite - u * 0.03, canale.top() - u * 0.12, u * 0.06, canale.height() + u * 0.1));
    }
    // In a square area the screw ends at 0.68 of the height and the gate begins at 0.53, so they
    // overlap and read as one piece.
    const QRectF vite(xVite - u * 0.025, a.top() + a.height() * 0.18, u * 0.05, a.height() * 0.5);
    p.setPen(QPen(Contorno, 1.2));
    p.setBrush(Acciaio);
    p.drawRect(vite);
    p.setPen(QPen(Contorno, 1));
    for (double y = vite.top() + 3; y < vite.bottom(); y += 5)
        p.drawLine(QPointF(vite.left(), y + 3), QPointF(vite.right(), y));
    if (!paratoia)
        Carico(p, QRectF(xVite - u * 0.16, vite.center().y() + 4, u * 0.32, u * 0.12));
    const QRectF mr(xVite + u * 0.05, a.top() + 12, a.right() - xVite - u * 0.08, u * 0.16);
    if (c.cifra >= 5) {
        // The 0.05 u shift is repeated in the wheel centre below, so that the small wheel stays on
        // the gearmotor's axis.
        Motoriduttore(p, mr.translated(0, u * 0.05));
        Trasmissione(p, QPointF(mr.left() + 6, mr.center().y() + u * 0.05), QPointF(xVite, a.top() + a.height() * 0.14), u * 0.035,
                     u * 0.06);
    } else {
        Motoriduttore(p, mr);
        p.setPen(QPen(Contorno, 2));
        // Without a belt, an elbow joins screw and gearmotor: up from the screw to the gearmotor's
        // axis, then right to its left side.
        p.drawLine(QPointF(xVite, vite.top()), QPointF(xVite, mr.center().y()));
        p.drawLine(QPointF(xVite, mr.center().y()), QPointF(mr.left(), mr.center().y()));
    }
    // Drawn last because the box is centred on the corner of that elbow and has to cover it.
    if (c.lettera.contains(QLatin1Char('B'))) {
        // Bevel stage between gear unit and screw.
        p.setPen(QPen(Contorno, 1.3));
        p.setBrush(Evidenza);
        p.drawRect(QRectF(xVite - u * 0.06, mr.center().y() - u * 0.05, u * 0.12, u * 0.1));
    }
}

void Traslazione(QPainter& p, const QRectF& a, const Codice& c, bool dueMotori)
{
    const double u = std::min(a.width(), a.height());
    // Heights build up from the rail. The frame's underside is 0.18 u above it and the wheel
    // radius is half that gap, so the wheels touch both rail and frame at any size.
    const double yRotaia = a.bottom() - 18;
    Terreno(p, a.left() + 6, a.right() - 6, yRotaia);
    const QRectF telaio(a.left() + a.width() * 0.12, yRotaia - u * 0.32, a.width() * 0.76, u * 0.14);
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(Carcassa.lighter(150));
    p.drawRect(telaio);
    Carico(p, QRectF(telaio.center().x() - u * 0.12, telaio.top() - u * 0.16, u * 0.24, u * 0.16));
    const double rRuota = (yRotaia - telaio.bottom()) * 0.5;
    for (const double f : {0.15, 0.85}) {
        const QPointF centro(telaio.left() + telaio.width() * f, yRotaia - rRuota);
        p.setPen(QPen(Contorno, 1.3));
        p.setBrush(Acciaio);
        p.drawEllipse(centro, rRuota, rRuota);
    }
    const int motori = dueMotori ? 2 : 1;
    for (int m = 0; m < motori; ++m) {
        // These are the fractions used for the wheels above, so each gearmotor stays over the
        // wheel it drives.
        const double f = m == 0 ? 0.15 : 0.85;
        const QRectF mr(telaio.left() + telaio.width() * f - u * 0.02, telaio.top() - u * 0.34, u * 0.3, u * 0.14);
        // The second gearmotor is moved back to face inwards. The first starts 0.02 u left of its
        // wheel and extends right; the second ends 0.02 u right of its own.
        Motoriduttore(p, m == 0 ? mr : mr.translated(-u * 0.26, 0));
        if (c.cifra >= 5) {
            p.setPen(QPen(Contorno, 1.5, Qt::DashLine));
            p.drawLine(QPointF(telaio.left() + telaio.width() * f, mr.bottom()), QPointF(telaio.left() + telaio.width() * f, yRotaia - rRuota));
        }
    }
    Freccia(p, QPointF(a.left() + 14, telaio.center().y()), QPointF(a.left() + 14 + u * 0.14, telaio.center().y()), Rosso, 2.5);
}

// Belt (chain) conveyors: suffix A inclined, B horizontal then inclined.
void Trasportatore(QPainter& p, const QRectF& a, const Codice& c, bool catene)
{
    const double u = std::min(a.width(), a.height());
    const QPointF inizio(a.left() + a.width() * 0.12, a.bottom() - a.height() * 0.3);
    // Start, bend and end describe all three layouts. Without a suffix the end equals the bend and
    // both are level; with A they coincide at the raised end; with B the bend lies midway and the
    // second stretch climbs.
    QPointF piega = inizio + QPointF(a.width() * 0.76, 0);
    QPointF fine = piega;
    if (c.lettera == QLatin1String("A")) {
        fine = QPointF(a.right() - a.width() * 0.12, a.top() + a.height() * 0.3);
        piega = fine;
    } else if (c.lettera == QLatin1String("B")) {
        piega = inizio + QPointF(a.width() * 0.38, 0);
        fine = QPointF(a.right() - a.width() * 0.1, a.top() + a.height() * 0.3);
    }
    const double r = u * 0.05;
    p.setPen(QPen(catene ? Contorno : QColor(40, 40, 40), catene ? 2 : 4, catene ? Qt::DashLine : Qt::SolidLine));
    // The strands are offset vertically by the drum radius, even on a slope, so they come closer
    // together on an inclined run. A bend equal to the end gives a second stretch of no length.
    p.drawLine(inizio + QPointF(0, -r), piega + QPointF(0, -r));
    p.drawLine(piega + QPointF(0, -r), fine + QPointF(0, -r));
    p.drawLine(inizio + QPointF(0, r), piega + QPointF(0, r));
    p.drawLine(piega + QPointF(0, r), fine + QPointF(0, r));
    for (const QPointF& centro : {inizio, fine}) {
        if (catene)
            Ruota(p, centro, r * 1.1, 10);
        else {
            p.setPen(QPen(Contorno, 1.3));
            p.setBrush(Acciaio);
            p.drawEllipse(centro, r, r);
        }
    }
    // Load pieces along the upper run.
    const double l1 = std::hypot(piega.x() - inizio.x(), piega.y() - inizio.y());
    const double l2 = std::hypot(fine.x() - piega.x(), fine.y() - piega.y());
    for (const double t : {0.3, 0.6}) {
        const double d = t * (l1 + l2);
        // The distance is walked along both stretches. With lengths 100 and 150, t = 0.3 gives 75,
        // on the first; t = 0.6 gives 150, which is 50 of 150 into the second. The l2 test avoids
        // dividing by zero on a straight conveyor.
        const QPointF q = d <= l1 || l2 <= 0 ? inizio + (piega - inizio) * (d / l1) : piega + (fine - piega) * ((d - l1) / l2);
        Carico(p, QRectF(q.x() - u * 0.05, q.y() - r - u * 0.08, u * 0.1, u * 0.08), QString());
    }
    // The drive stands over a level head drum, under a raised one (clear of the belt).
    const bool alto = fine.y() < inizio.y() - 1;
    // The min keeps a raised drive inside the area: its right edge can't pass a.right(). Over a
    // level drum the box sits left of the end and well above the load pieces.
    const QRectF mr = alto ? QRectF(std::min(fine.x() - u * 0.15, a.right() - u * 0.3), fine.y() + r + u * 0.24, u * 0.3, u * 0.13)
                           : QRectF(fine.x() - u * 0.34, fine.y() - r - u * 0.36, u * 0.3, u * 0.13);
    // The 0.04 u lift returns in the small wheel's centre, which is worked out from the unshifted
    // rectangle.
    Motoriduttore(p, c.cifra >= 5 ? mr.translated(0, -u * 0.04) : mr);
    if (c.cifra >= 5)
        Trasmissione(p, QPointF(mr.left() + 6, mr.center().y() - u * 0.04), fine, u * 0.03, u * 0.05);
    else {
        p.setPen(QPen(Contorno, 1.5, Qt::DashLine));
        p.drawLine(QPointF(mr.left() + 4, mr.center().y()), fine);
    }
    Terreno(p, a.left() + 6, a.right() - 6, a.bottom() - 10);
}

void Rulliera(QPainter& p, const QRectF& a, const Codice& c)
{
    const double u = std::min(a.width(), a.height());
    const double y = a.center().y() + u * 0.1;
    const double r = u * 0.045;
    // The seven rollers run from 0.12 to 0.87 of the width. The third, at 0.12 + 2 * 0.125 = 0.37,
    // is the driven one, and the drive lines below repeat that 0.37.
    for (int i = 0; i < 7; ++i) {
        const QPointF centro(a.left() + a.width() * (0.12 + i * 0.125), y);
        p.setPen(QPen(Contorno, 1.3));
        p.setBrush(Acciaio);
        p.drawEllipse(centro, r, r);
    }
    Carico(p, QRectF(a.left() + a.width() * 0.3, y - r - u * 0.16, u * 0.3, u * 0.16));
    const QRectF mr(a.left() + a.width() * 0.4, y + u * 0.14, u * 0.32, u * 0.13);
    Motoriduttore(p, mr);
    if (c.cifra >= 5) {
        // The driven wheel has the roller's own radius and centre, so it covers that roller
        // exactly.
        Trasmissione(p, QPointF(mr.left() + 6, mr.center().y()), QPointF(a.left() + a.width() * 0.37, y), u * 0.03, r);
    } else {
        p.setPen(QPen(Contorno, 1.5, Qt::DashLine));
        p.drawLine(QPointF(mr.left() + 4, mr.center().y()), QPointF(a.left() + a.width() * 0.37, y));
    }
    Terreno(p, a.left() + 6, a.right() - 6, a.bottom() - 10);
}

void TavolaRotante(QPainter& p, const QRectF& a)
{
    const double u = std::min(a.width(), a.height());
    const QRectF tavola(a.left() + a.width() * 0.15, a.top() + a.height() * 0.25, a.width() * 0.7, u * 0.26);
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(Carcassa.lighter(160));
    // The same ellipse 8 px lower, painted first, gives the table its visible thickness.
    p.drawEllipse(tavola.translated(0, 8));
    p.setBrush(Acciaio.lighter(110));
    p.drawEllipse(tavola);
    Carico(p, QRectF(tavola.center().x() + tavola.width() * 0.15, tavola.center().y() - u * 0.11, u * 0.14, u * 0.1));
    QPainterPath giro;
    // Without arcMoveTo, arcTo would add a straight line from the path's origin to the arc. Qt
    // measures angles anticlockwise from three o'clock, so 200 plus 60 runs along the lower left
    // of the table.
    giro.arcMoveTo(tavola.adjusted(-12, -12, 12, 12), 200);
    giro.arcTo(tavola.adjusted(-12, -12, 12, 12), 200, 60);
    p.setPen(QPen(Rosso, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(giro);
    Freccia(p, giro.pointAtPercent(0.9), giro.pointAtPercent(1), Rosso, 2.5);
    const QRectF mr(tavola.center().x() - u * 0.02, tavola.bottom() + u * 0.1, u * 0.32, u * 0.13);
    Motoriduttore(p, mr);
    p.setPen(QPen(Contorno, 2));
    // The shaft starts 8 px below the table, at the bottom of the lower ellipse, and enters the
    // gearmotor, whose box begins just left of the centre line.
    p.drawLine(QPointF(tavola.center().x(), tavola.bottom() + 8), QPointF(tavola.center().x(), mr.center().y()));
}

void Schema(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    Sfondo(p, area);
    // Leaves a rim one pixel wide of the background visible as a frame.
    p.fillRect(area.adjusted(1, 1, -1, -1), Qt::white);
    const Codice c = Analizza(r.codice);
    // The 26 px at the top keep the drawing clear of the caption, which ends 23 px down.
    const QRectF a = area.adjusted(8, 26, -8, -8);
    // Types are matched exactly and in upper case. Whatever matches none of them, an empty code
    // included, ends up as the turntable.
    if (c.tipo == QLatin1String("SA"))
        Argano(p, a, c);
    else if (c.tipo == QLatin1String("SP"))
        Cremagliera(p, a, c);
    else if (c.tipo == QLatin1String("SV") || c.tipo == QLatin1String("SR"))
        Vite(p, a, c, c.tipo == QLatin1String("SR"));
    else if (c.tipo == QLatin1String("TR"))
        Traslazione(p, a, c, r.variante == QLatin1String("2"));
    else if (c.tipo == QLatin1String("TN") || c.tipo == QLatin1String("TC"))
        Trasportatore(p, a, c, c.tipo == QLatin1String("TC"));
    else if (c.tipo == QLatin1String("RU"))
        Rulliera(p, a, c);
    else
        TavolaRotante(p, a);
    Didascalia(p, QRectF(area.left() + 6, area.top() + 3, area.width() - 12, 20), r.codice, 14, true, Carcassa,
               Qt::AlignLeft | Qt::AlignVCenter);
}

// Friction values to help fill the application window: rolling friction (lever arm,
// mm) or sliding friction coefficients, with titles in the window's language.
void TabellaAttrito(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    p.fillRect(area, QColor(255, 253, 231));
    p.setPen(QPen(Contorno, 1));
    p.drawRect(area.adjusted(0.5, 0.5, -0.5, -0.5));
    // Just "cr" selects rolling friction; other codes give the sliding coefficients.
    const bool rotolamento = r.codice == QLatin1String("cr");
    const QString& l = r.variante;
    // The index picks a column in the text tables below, so their order must stay Italian,
    // English, French, German. An unknown language falls back to Italian.
    const int lingua = l == QLatin1String("UK") ? 1 : l == QLatin1String("F") ? 2 : l == QLatin1String("D") ? 3 : 0;
    const char* const titoli[2][4] = {
        {"Coefficiente di attrito", "Friction coefficient", "Coefficient de frottement", "Reibungsbeiwert"},
        {"Attrito volvente f [mm]", "Rolling friction f [mm]", "Frottement de roulement f [mm]", "Rollreibung f [mm]"},
    };
    const char* const materiali[4][4] = {
        {"Acciaio / acciaio", "Steel / steel", "Acier / acier", "Stahl / Stahl"},
        {"Ghisa / acciaio", "Cast iron / steel", "Fonte / acier", "Guss / Stahl"},
        {"Plastica / acciaio", "Plastic / steel", "Plastique / acier", "Kunststoff / Stahl"},
        {"Gomma / acciaio", "Rubber / steel", "Caoutchouc / acier", "Gummi / Stahl"},
    };
    // The first row holds sliding values and the second rolling ones, in the order of the material
    // rows above.
    const char* const valori[2][4] = {{"0.15", "0.20", "0.25", "0.50"}, {"0.5", "0.6", "1.0", "1.5"}};
    // The 30 px are 28 of heading and 2 of bottom margin. A height of 150 gives rows of 30 and the
    // last one ends at 148.
    const double riga = (area.height() - 30) / 4;
    Didascalia(p, QRectF(area.left() + 4, area.top() + 3, area.width() - 8, 22),
               QString::fromUtf8(titoli[rotolamento ? 1 : 0][lingua]), 12, true);
    for (int i = 0; i < 4; ++i) {
        const QRectF cella(area.left() + 4, area.top() + 28 + i * riga, area.width() - 8, riga);
        p.setPen(QPen(FondoScuro.darker(120), 1));
        p.drawLine(cella.topLeft(), cella.topRight());
        // The 50 px kept free on the right hold the value, whose box starts 48 px from the edge,
        // so long material names don't run into it.
        Didascalia(p, cella.adjusted(2, 0, -50, 0), QString::fromUtf8(materiali[i][lingua]), 11, false, Testo,
                   Qt::AlignLeft | Qt::AlignVCenter);
        Didascalia(p, QRectF(cella.right() - 48, cella.top(), 46, cella.height()), QLatin1String(valori[rotolamento ? 1 : 0][i]),
                   11, true, Testo, Qt::AlignRight | Qt::AlignVCenter);
    }
}

} // namespace

// Any subject other than Schema gets the friction table, so the caller must send only those two
// kinds here. Drawing starts at the painter's origin and fills the requested size.
void DisegnaMacchina(QPainter& p, const RichiestaImmagine& r)
{
    const QRectF area(0, 0, r.dimensione.width(), r.dimensione.height());
    if (r.soggetto == Soggetto::Schema)
        Schema(p, r, area);
    else
        TabellaAttrito(p, r, area);
}

// Pictures of the drives themselves: input-kind buttons, input and output sides,
// add-ons, backstop, brake lever, series pictures and the DXF view key.
#include <QPainterPath>

#include <cmath>

#include "pictures_draw.h"

namespace {

using namespace Kit;

void Avvio(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    const bool premuto = r.variante == QLatin1String("premuto");
    Sfondo(p, area, premuto);
    const QRectF disegno = area.adjusted(10, 16, -10, -30).translated(premuto ? 2 : 0, premuto ? 2 : 0);
    Azionamento(p, disegno, r.serie, r.codice);
    Didascalia(p, QRectF(area.left() + 4, area.bottom() - 26, area.width() - 8, 22), r.codice, 11, true);
    if (!r.serie.isEmpty())
        Didascalia(p, QRectF(area.left() + 5, area.top() + 3, 40, 14), r.serie, 11, true, Carcassa, Qt::AlignLeft | Qt::AlignVCenter);
}

// The input side in section: the gear stages inside the housing and the input.
void Ingresso(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    Sfondo(p, area);
    const int stadi = r.variante.toInt() >= 3 ? 3 : 2;
    const QRectF carcassa(area.left() + 10, area.top() + 22, area.width() * 0.5, area.height() - 52);
    Carcassa2(p, carcassa, false);
    p.setPen(QPen(Contorno, 1));
    p.setBrush(Fondo);
    const QRectF interno = carcassa.adjusted(6, 6, -6, -6);
    p.drawRoundedRect(interno, 4, 4);
    const bool kz = r.serie == QLatin1String("KZ");
    const bool vite = kz || r.serie == QLatin1String("S");
    // The worm along the motor axis, over its wheel seen end on; the input on the worm's
    // axis. Series S (helical-worm): its helical stages on the input side of the worm.
    const int elicoidali = kz ? 0 : vite ? stadi - 1 : stadi;
    const double parteVite = kz ? 1.0 : vite ? 0.6 - 0.1 * elicoidali : 0.0;
    const QRectF worm(interno.left() + 4, interno.top() + interno.height() * 0.18, interno.width() * parteVite - 8,
                      interno.height() * 0.16);
    const double yIngresso = vite ? worm.center().y() : carcassa.center().y();
    if (vite) {
        const double raggio = std::min(interno.width() * parteVite * 0.36, interno.height() * 0.34);
        Ruota(p, QPointF(worm.center().x(), worm.bottom() + raggio * 0.92), raggio, 24);
        p.setPen(QPen(Contorno, 1));
        p.setBrush(Acciaio);
        p.drawRoundedRect(worm, 3, 3);
        for (double x = worm.left() + 6; x < worm.right() - 4; x += 6)
            p.drawLine(QPointF(x, worm.bottom() - 1), QPointF(x + 4, worm.top() + 1));
    }
    const double xElicoidali = interno.left() + interno.width() * parteVite;
    const double lElicoidali = interno.right() - xElicoidali;
    for (int s = 0; s < elicoidali; ++s) {
        const double x = xElicoidali + lElicoidali * (s + 0.5) / elicoidali;
        const double grande = std::min(lElicoidali / elicoidali * 0.42, interno.height() * 0.3);
        Ruota(p, QPointF(x, interno.top() + interno.height() * 0.35), grande, 14);
        Ruota(p, QPointF(x, interno.top() + interno.height() * 0.35 + grande * 1.55), grande * 0.55, 8);
    }
    const QRectF ingresso(carcassa.right(), yIngresso - carcassa.height() * 0.28, area.right() - 8 - carcassa.right(),
                          carcassa.height() * 0.56);
    if (r.codice == QLatin1String("P"))
        MotoreIec(p, ingresso, true);
    else if (r.codice == QLatin1String("S"))
        MotoreCompatto(p, QRectF(ingresso.left(), ingresso.top() + 4, ingresso.width() * 0.75, ingresso.height() - 8), true);
    else if (r.codice == QLatin1String("PAM"))
        Campana(p, QRectF(ingresso.left(), ingresso.top(), ingresso.width() * 0.55, ingresso.height()), true);
    else
        AlberoPieno(p, QRectF(ingresso.left(), ingresso.center().y() - 7, ingresso.width() * 0.6, 14));
    // Codes only: a picture is shown in every language, the window words it.
    Didascalia(p, QRectF(area.left() + 4, area.top() + 3, area.width() - 8, 16), r.codice, 11, true);
    Didascalia(p, QRectF(area.left() + 4, area.bottom() - 26, area.width() - 8, 22), r.codice, 10);
}

// The output side of a form, read from the letters of its code: H hollow shaft,
// F or a flange row a flange, D a double shaft, T a torque arm, V upright.
void Uscita(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    Sfondo(p, area);
    const QString forma = r.codice;
    // The hollow shaft for a shrink disc: "US", and series A's "S" (its position leads the code).
    const bool calettatore = forma == QLatin1String("US") || (r.serie == QLatin1String("A") && forma == QLatin1String("S"));
    const bool cavo = forma.contains(QLatin1Char('H')) || calettatore || forma == QLatin1String("UT");
    const bool flangia = r.variante == QLatin1String("flangia") || forma.contains(QLatin1Char('F'));
    const bool doppio = forma.contains(QLatin1Char('D'));
    const bool braccio = forma.contains(QLatin1Char('T'));
    const QRectF corpo(area.center().x() - area.width() * 0.28, area.top() + 26, area.width() * 0.56, area.height() * 0.56);
    if (cavo) {
        // Seen end on: the housing with the bore of the hollow shaft.
        Carcassa2(p, corpo, false);
        if (flangia)
            FlangiaFronte(p, corpo.center(), corpo.height() * 0.46);
        AlberoCavoFronte(p, corpo.center(), corpo.height() * 0.16);
        if (calettatore) {
            p.setPen(QPen(Evidenza.darker(130), 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(corpo.center(), corpo.height() * 0.33, corpo.height() * 0.33);
        }
        if (braccio) {
            p.setPen(QPen(Contorno, 1.3));
            p.setBrush(Acciaio);
            p.drawRect(QRectF(corpo.right() - 4, corpo.center().y() - 5, area.right() - corpo.right() - 4, 10));
        }
    } else {
        // Seen from the side: the solid shaft out of the housing, feet or a flange.
        const QRectF lato = corpo.adjusted(corpo.width() * 0.2, 0, 0, 0);
        const double d = lato.height() * 0.22;
        AlberoPieno(p, QRectF(area.left() + 8, lato.center().y() - d / 2, lato.left() - area.left() - 6, d));
        if (doppio)
            AlberoPieno(p, QRectF(lato.right() - 2, lato.center().y() - d / 2, area.right() - 8 - lato.right(), d));
        Carcassa2(p, lato);
        if (flangia)
            FlangiaLato(p, QRectF(lato.left() - 7, lato.top() - 8, 9, lato.height() + 16));
        else
            Piedi(p, QRectF(lato.left() + 2, lato.bottom(), lato.width() - 4, 8));
    }
    if (forma.contains(QLatin1Char('V'))) {
        Freccia(p, QPointF(area.right() - 14, area.bottom() - 34), QPointF(area.right() - 14, area.top() + 30), Evidenza, 2);
    }
    QString titolo = forma;
    if (r.variante == QLatin1String("N") || r.variante == QLatin1String("U"))
        titolo = r.variante + forma;
    Didascalia(p, QRectF(area.left() + 4, area.bottom() - 26, area.width() - 8, 22), titolo, 13, true);
    if (!r.serie.isEmpty())
        Didascalia(p, QRectF(area.left() + 5, area.top() + 3, 40, 16), r.serie, 11, true, Carcassa, Qt::AlignLeft | Qt::AlignVCenter);
}

// What is mounted on the output: flanges on side 1, side 2 or both, torque limiter.
void Aggiunta(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    Sfondo(p, area);
    // variante: the flange sides ("1", "2", "12"), then a blank and the limiter ("L1", "L2").
    const QString lati = r.variante.section(QLatin1Char(' '), 0, 0);
    const QString lim = r.variante.section(QLatin1Char(' '), 1, 1);
    const bool lato1 = lati.contains(QLatin1Char('1'));
    const bool lato2 = lati.contains(QLatin1Char('2'));
    const bool limitatore = !lim.isEmpty();
    // Top view: housing in the middle, output axis across.
    const QRectF corpo(area.center().x() - 34, area.top() + 28, 68, area.height() - 70);
    const double d = 14;
    AlberoPieno(p, QRectF(area.left() + 10, corpo.center().y() - d / 2, area.width() - 20, d));
    Carcassa2(p, corpo);
    auto flangia = [&](bool sinistra) {
        const double x = sinistra ? corpo.left() - 9 : corpo.right() - 1;
        FlangiaLato(p, QRectF(x, corpo.top() - 10, 10, corpo.height() + 20));
        Didascalia(p, QRectF(sinistra ? area.left() + 4 : corpo.right() + 12, corpo.top() - 4, 40, 16),
                   sinistra ? QStringLiteral("1") : QStringLiteral("2"), 13, true, Carcassa);
    };
    if (lato1)
        flangia(true);
    if (lato2)
        flangia(false);
    if (limitatore) {
        const bool secondo = lim == QLatin1String("L2");
        const QRectF corpoLim(secondo ? corpo.right() + 14 : corpo.left() - 40, corpo.center().y() - 20, 26, 40);
        p.setPen(QPen(Contorno, 1.3));
        p.setBrush(Evidenza);
        p.drawRoundedRect(corpoLim, 4, 4);
        p.setPen(QPen(Contorno, 1));
        for (int i = 1; i < 4; ++i)
            p.drawLine(QPointF(corpoLim.left() + 4, corpoLim.top() + corpoLim.height() * i / 4),
                       QPointF(corpoLim.right() - 4, corpoLim.top() + corpoLim.height() * i / 4));
    }
    // Codes only: a picture is the same in every language, its window says the words.
    QStringList parti;
    if (lato1 || lato2)
        parti << QStringLiteral("F") + (lato1 && lato2 ? QStringLiteral("1/2") : lato1 ? QStringLiteral("1") : QStringLiteral("2"));
    if (limitatore)
        parti << lim;
    if (parti.isEmpty())
        parti << r.codice;
    Didascalia(p, QRectF(area.left() + 4, area.bottom() - 26, area.width() - 8, 22), parti.join(QStringLiteral(" + ")), 12, true);
}

// The backstop: a ring of sprags, one direction free, the other stopped.
void Antiretro(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    Sfondo(p, area);
    const QPointF c(area.center().x(), area.center().y() - 8);
    const double raggio = std::min(area.width(), area.height()) * 0.3;
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(Acciaio);
    p.drawEllipse(c, raggio, raggio);
    p.setBrush(Fondo);
    p.drawEllipse(c, raggio * 0.62, raggio * 0.62);
    p.setBrush(Carcassa);
    for (int i = 0; i < 10; ++i) {
        const double a = i * M_PI / 5;
        const QPointF q(c.x() + std::cos(a) * raggio * 0.81, c.y() + std::sin(a) * raggio * 0.81);
        p.save();
        p.translate(q);
        p.rotate(a * 180 / M_PI + 35);
        p.drawRect(QRectF(-3, -6, 6, 12));
        p.restore();
    }
    const bool destra = r.codice.contains(QLatin1String("AR"));
    QPainterPath arco;
    arco.arcMoveTo(QRectF(c.x() - raggio * 1.35, c.y() - raggio * 1.35, raggio * 2.7, raggio * 2.7), destra ? 120 : 60);
    arco.arcTo(QRectF(c.x() - raggio * 1.35, c.y() - raggio * 1.35, raggio * 2.7, raggio * 2.7), destra ? 120 : 60, destra ? -60 : 60);
    p.setPen(QPen(Carcassa.darker(120), 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(arco);
    Freccia(p, arco.pointAtPercent(0.9), arco.pointAtPercent(1), Carcassa.darker(120), 2.5);
    Didascalia(p, QRectF(area.left() + 4, area.bottom() - 24, area.width() - 8, 20),
               r.codice.isEmpty() ? QStringLiteral("Antiretro") : QStringLiteral("Antiretro ") + r.codice, 11, true);
}

// The motor seen from its fan end: terminal box on top, lever at its angle.
void Leva(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    Sfondo(p, area);
    const QPointF c = area.center() + QPointF(0, 6);
    const double raggio = std::min(area.width(), area.height()) * 0.3;
    p.setPen(QPen(Contorno, 1.3));
    p.setBrush(Carcassa);
    p.drawRect(QRectF(c.x() - raggio * 0.35, c.y() - raggio * 1.35, raggio * 0.7, raggio * 0.45));
    p.drawEllipse(c, raggio, raggio);
    p.setBrush(Carcassa.darker(130));
    p.drawEllipse(c, raggio * 0.55, raggio * 0.55);
    int indice = 0;
    for (const char* posizione : {"AB", "AC", "AD"})
        if (r.codice == QLatin1String(posizione))
            indice = posizione[1] - 'A';
    const double angolo = -M_PI / 4 + indice * M_PI / 2;   // the four corners around the box
    const QPointF base(c.x() + std::cos(angolo) * raggio, c.y() + std::sin(angolo) * raggio);
    const QPointF punta(c.x() + std::cos(angolo) * raggio * 1.55, c.y() + std::sin(angolo) * raggio * 1.55);
    p.setPen(QPen(Rosso, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(base, punta);
    p.setBrush(Rosso);
    p.drawEllipse(punta, 3.5, 3.5);
    Didascalia(p, QRectF(area.left() + 3, area.top() + 2, area.width() - 6, 14), r.codice, 11, true);
}

// The series picture of a comparison label: the drive and its series code.
void Serie(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    Sfondo(p, area);
    Azionamento(p, area.adjusted(8, 22, -8, -14), r.codice, QStringLiteral("P"));
    Didascalia(p, QRectF(area.left(), area.top() + 1, area.width(), 22), QStringLiteral("SERIE ") + r.codice, 13, true, Carcassa);
}

// Which view is which letter: the unit with the six directions of the views.
void ChiaveDxf(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    Sfondo(p, area);
    const QRectF disegno(area.center().x() - area.width() * 0.28, area.center().y() - area.height() * 0.2, area.width() * 0.56,
                         area.height() * 0.4);
    Azionamento(p, disegno, r.codice, QStringLiteral("P"));
    const QPointF c = disegno.center();
    const double l = area.width() * 0.4;
    const struct {
        double dx, dy;
        const char* lettera;
    } viste[] = {{1, 0, "R"}, {-1, 0, "L"}, {0, 1, "F"}, {0, -1, "U"}, {0.7, 0.7, "B"}, {-0.7, -0.7, "D"}};
    for (const auto& v : viste) {
        const QPointF da(c.x() + v.dx * l * 0.95, c.y() + v.dy * l * 0.95);
        const QPointF a(c.x() + v.dx * l * 0.7, c.y() + v.dy * l * 0.7);
        const QPointF lettera(c.x() + v.dx * l * 1.07, c.y() + v.dy * l * 1.07);
        Freccia(p, da, a, Rosso, 2.5);
        Didascalia(p, QRectF(lettera.x() - 12, lettera.y() - 12, 24, 24), QLatin1String(v.lettera), 16, true, Rosso);
    }
    Didascalia(p, QRectF(area.left() + 6, area.bottom() - 24, area.width() * 0.4, 20), QStringLiteral("SERIE ") + r.codice, 14, true,
               Carcassa, Qt::AlignLeft | Qt::AlignVCenter);
}

} // namespace

void DisegnaUnita(QPainter& p, const RichiestaImmagine& r)
{
    const QRectF area(0, 0, r.dimensione.width(), r.dimensione.height());
    switch (r.soggetto) {
    case Soggetto::Avvio: Avvio(p, r, area); break;
    case Soggetto::Ingresso: Ingresso(p, r, area); break;
    case Soggetto::Uscita: Uscita(p, r, area); break;
    case Soggetto::Aggiunta: Aggiunta(p, r, area); break;
    case Soggetto::Antiretro: Antiretro(p, r, area); break;
    case Soggetto::Leva: Leva(p, r, area); break;
    case Soggetto::Serie: Serie(p, r, area); break;
    case Soggetto::ChiaveDxf: ChiaveDxf(p, r, area); break;
    default: break;
    }
}

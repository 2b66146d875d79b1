// Pictures of the windows themselves: backgrounds, flags, buttons, bars, lamps, the
// "not available" mark and the headings of the product grids.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>

#include "pictures_draw.h"

namespace {

using namespace Kit;

// The match is exact and case-sensitive, so "C1" is no series here; callers that accept the form
// with a trailing 1 cut that character off first and ask again.
bool CodiceSerie(const QString& c)
{
    for (const char* s : {"A", "C", "F", "S", "KZ"})
        if (c == QLatin1String(s))
            return true;
    return false;
}

// Column widths of the grids in twips, by the layout rules the grids apply (the
// heading must line up with the columns): 0 for a hidden column.
int LarghezzaColonna(const QString& nome, bool motoriduttori, bool dueVelocita)
{
    // The first test that matches decides the width. The gearmotor and gear-unit grids have
    // separate rules because the same name can differ between them: "Motcom" gets 1350 here but
    // would fall through to 980 below.
    if (motoriduttori) {
        if (nome.contains(QLatin1String("Campo")))
            return 490;
        if (nome == QLatin1String("Motpam") || nome == QLatin1String("Motcom"))
            return 1350;
        // These are whole-name comparisons, so "Rendimento" is hidden here while "Rendimento'"
        // with its apostrophe passes on to the next test.
        if (nome == QLatin1String("Rendimento") || nome == QLatin1String("SM") || nome == QLatin1String("P"))
            return 0;
        if (nome == QLatin1String("Rendimento'"))
            return dueVelocita ? 0 : 980;
        // A name with a trailing 1 counts when the rest is a series: "KZ1" becomes "KZ" and
        // matches, while "n1" becomes "n" and goes on to the last line. The columns caught here
        // keep the full 980 even in a two-speed grid.
        if (CodiceSerie(nome) || (nome.endsWith(QLatin1Char('1')) && CodiceSerie(nome.chopped(1))) || nome == QLatin1String("i")
            || nome == QLatin1String("Rn2"))
            return 980;
        // In a two-speed grid the remaining columns are halved, so two of them take exactly the
        // room of one single-speed column (2 x 490 = 980).
        return dueVelocita ? 490 : 980;
    }
    if (nome.contains(QLatin1String("Campo")))
        return 490;
    if (nome == QLatin1String("Vuoto"))
        return 3090;
    // The underscore matters: "Rn2_1400" gets 1100, but a plain "Rn2" falls through to 980.
    if (nome.contains(QLatin1String("Rn2_")))
        return 1100;
    // Names are compared whole, so "PAM" does not cover "PAM_DEF" and each hidden column needs its
    // own entry. "RD", "PAM" and "PAM_DEF" are in the list from ColonneRiduttori and take no room
    // because of this loop.
    for (const char* nascosta : {"Rendimento", "SM", "P", "PAM", "RD", "PAM_DEF", "PAM B5", "PAM B14"})
        if (nome == QLatin1String(nascosta))
            return 0;
    return 980;
}

// Series KZ has no compact motor: its "Motcom" column holds the IEC motor of the worm
// gear unit without pre-stage.
QString Intestazione(const QString& nome, bool kz)
{
    // Everything from the first underscore on is dropped, so "n2_1400" and "n2" share one heading.
    // This has to come before the apostrophe test, which looks at the last character of what
    // remains.
    QString base = nome.section(QLatin1Char('_'), 0, 0);
    const bool primo = base.endsWith(QLatin1Char('\''));
    if (primo)
        base.chop(1);
    // The apostrophe is put back only for n1, n2, M2 and Fs: "M2'" is looked up as "M2" and comes
    // out as "M2'" over "[Nm]". Other names lose it, so "Rendimento'" is headed "Rendimento".
    const QString apice = primo ? QStringLiteral("'") : QString();
    if (base == QLatin1String("n2") || base == QLatin1String("n1"))
        return base + apice + QStringLiteral("\n[min⁻¹]");
    if (base == QLatin1String("M2"))
        return QStringLiteral("M2") + apice + QStringLiteral("\n[Nm]");
    if (base == QLatin1String("Fs"))
        return QStringLiteral("fs") + apice;
    if (base == QLatin1String("kW1"))
        return QStringLiteral("P1\n[kW]");
    if (base == QLatin1String("Rn1") || base == QLatin1String("Rn2"))
        return base + QStringLiteral("\n[N]");
    if (base == QLatin1String("Motcom"))
        return kz ? QStringLiteral("Motore\nIEC") : QStringLiteral("Motore\ncompatto");
    if (base == QLatin1String("Motpam"))
        return QStringLiteral("Motore\nIEC");
    // Both forms of a type column, such as "C" and "C1", get the same word; IntestazioneGriglia
    // tells them apart by greying one of them.
    if (base == QLatin1String("size") || CodiceSerie(base) || (base.endsWith(QLatin1Char('1')) && CodiceSerie(base.chopped(1))))
        return QStringLiteral("Tipo");
    // An empty heading does not hide the column: its cell is still painted and still takes its
    // width.
    if (base.contains(QLatin1String("Campo")) || base == QLatin1String("Vuoto"))
        return {};
    // A name without a rule is shown as it is, which is how "i" gets its heading.
    return base;
}

// Columns of the gear-unit grid, as its query lists them at 1400 min-1.
QStringList ColonneRiduttori(const QString& tipo, const QString& modo)
{
    // "HS" adds two columns, "Rn1_1400" and "Vuoto", and leaves out the two PAM columns. As the
    // PAM columns have width 0, only the added ones change the total, by 980 + 3090 = 4070 twips.
    const bool hs = tipo == QLatin1String("HS");
    QStringList c{QStringLiteral("RD"), QStringLiteral("n2_1400")};
    // Each mode adds exactly two columns of 980 twips, so the heading is equally wide in all
    // three. Any mode other than "KW" or "M2", an empty one included, takes the last branch.
    if (modo == QLatin1String("KW"))
        c << QStringLiteral("kW1") << QStringLiteral("Fs");
    else if (modo == QLatin1String("M2"))
        c << QStringLiteral("M2") << QStringLiteral("Fs");
    else
        c << QStringLiteral("M2_1400") << QStringLiteral("kW1_1400");
    c << QStringLiteral("i");
    if (hs)
        c << QStringLiteral("Rn1_1400");
    c << QStringLiteral("Rn2_1400") << QStringLiteral("size");
    if (hs)
        c << QStringLiteral("Vuoto");
    c << QStringLiteral("n1");
    if (!hs)
        c << QStringLiteral("PAM") << QStringLiteral("PAM_DEF");
    return c;
}

void IntestazioneGriglia(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    // The code picks the source of the columns: one starting with "S", or exactly "P", is a
    // gearmotor grid and uses the list in the request; any other is built by ColonneRiduttori.
    // "HS" starts with H and so is a gear-unit grid. LarghezzaIntestazione repeats this test, and
    // the two must stay alike or the picture's width will not fit its columns.
    const bool motoriduttori = r.codice.startsWith(QLatin1Char('S')) || r.codice == QLatin1String("P");
    // variante has two meanings: "2P" marks two speeds in a gearmotor grid, while for a gear-unit
    // grid the same field is the mode passed to ColonneRiduttori.
    const bool dueVelocita = r.variante == QLatin1String("2P");
    const QStringList colonne = motoriduttori ? r.colonne : ColonneRiduttori(r.codice, r.variante);
    p.fillRect(area, QColor(236, 233, 216));
    double x = 0;
    for (const QString& nome : colonne) {
        // There are 15 twips to a pixel at 96 dpi, so 980 twips give 65.33 pixels. The width stays
        // a fraction and x adds up the exact values; rounding each column would let the headings
        // drift away from the grid towards the right.
        const double w = LarghezzaColonna(nome, motoriduttori, dueVelocita) / 15.0;
        if (w <= 0)
            continue;
        const QRectF cella(x, 0, w, area.height());
        // The motor and type columns of the other input kind stay empty in this grid.
        const bool compatto = nome == QLatin1String("Motcom") || CodiceSerie(nome);
        // The form with the trailing 1 belongs to the IEC input: "C" is a compact type column and
        // "C1" an IEC one.
        const bool iec = nome == QLatin1String("Motpam") || (nome.endsWith(QLatin1Char('1')) && CodiceSerie(nome.chopped(1)));
        // Under code "P" the compact columns are greyed, under the other gearmotor codes the IEC
        // ones. A code ending in "KZ" therefore keeps "Motcom" in normal ink, which fits the IEC
        // heading that column gets there. Gear-unit grids grey nothing.
        const bool spento = motoriduttori && ((r.codice == QLatin1String("P") && compatto) || (r.codice != QLatin1String("P") && iec));
        QLinearGradient g(cella.topLeft(), cella.bottomLeft());
        g.setColorAt(0, QColor(250, 250, 246));
        g.setColorAt(1, QColor(222, 218, 200));
        p.fillRect(cella, g);
        p.setPen(QPen(QColor(150, 145, 125), 1));
        // Half a pixel inside the right edge, the whole stroke lies in this cell. On the edge
        // itself, the next cell's fill would cover half of it.
        p.drawLine(cella.topRight() + QPointF(-0.5, 0), cella.bottomRight() + QPointF(-0.5, 0));
        Didascalia(p, cella.adjusted(1, 1, -2, -1), Intestazione(nome, r.codice.endsWith(QLatin1String("KZ"))), 10, true, spento ? QColor(160, 160, 160) : Testo);
        x += w;
    }
    p.setPen(QPen(QColor(150, 145, 125), 1));
    p.drawLine(QPointF(0, area.height() - 0.5), QPointF(area.width(), area.height() - 0.5));
}

// The codes "selezione" and "inizio" have layouts of their own and return early, so the pale drive
// at the end is not painted over them. Any other code gets that general background, scaled to the
// area.
void SfondoFinestra(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    QLinearGradient g(area.topLeft(), area.bottomRight());
    g.setColorAt(0, QColor(232, 240, 248));
    g.setColorAt(1, QColor(170, 196, 222));
    p.fillRect(area, g);
    if (r.codice == QLatin1String("selezione")) {
        // The five series in framed squares, where the series click areas lie.
        const struct {
            // These are fixed picture coordinates and do not scale with area. The squares reach x
            // = 770 and y = 515 (303 + 212 would apply only to a lower C; the lowest edge here is
            // 303 + 209 = 512), so the picture must be at least that large, and moving a square
            // means moving its click area too.
            double x, y, w, h;
            const char* serie;
        } quadri[] = {{288, 51, 209, 209, "KZ"}, {561, 51, 209, 212, "C"}, {21, 303, 209, 209, "S"},
                      {291, 303, 209, 209, "A"}, {561, 303, 209, 209, "F"}};
        for (const auto& q : quadri) {
            const QRectF riquadro(q.x, q.y, q.w, q.h);
            p.setPen(QPen(Contorno, 3));
            p.setBrush(Fondo);
            p.drawRoundedRect(riquadro, 8, 8);
            Azionamento(p, riquadro.adjusted(14, 34, -14, -50), QLatin1String(q.serie), QStringLiteral("P"));
            Didascalia(p, QRectF(riquadro.left(), riquadro.bottom() - 40, riquadro.width(), 34),
                       QStringLiteral("SERIE ") + QLatin1String(q.serie), 24, true, Carcassa);
        }
        Didascalia(p, QRectF(21, 60, 250, 60), QStringLiteral("LUNARDESTRO\nGROUP"), 26, true, Carcassa,
                   Qt::AlignLeft | Qt::AlignVCenter);
        return;
    }
    if (r.codice == QLatin1String("inizio")) {
        Didascalia(p, QRectF(30, 24, 740, 60), QStringLiteral("LUNARDESTRO GROUP"), 46, true, Carcassa);
        // The maker's line under the name is the start screen's own caption, in the user's language.
        // The drives stay left of the flags (x 730) and of the language mark beside them.
        Azionamento(p, QRectF(320, 200, 320, 165), QStringLiteral("C"), QStringLiteral("P"));
        // The positions in this layout are fixed as well. The circle further down ends at x = 791
        // and y = 588, so a smaller picture would cut it off.
        Azionamento(p, QRectF(360, 390, 260, 125), QStringLiteral("KZ"), QStringLiteral("S"));
        p.setPen(QPen(Carcassa, 2));
        p.drawLine(QPointF(30, 122), QPointF(770, 122));
        // The "i" of the about box, under its click area in the bottom right corner.
        p.setPen(QPen(Carcassa, 2));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(769, 566, 22, 22));
        Didascalia(p, QRectF(769, 566, 22, 22), QStringLiteral("i"), 16, true, Carcassa);
        return;
    }
    // The main frame and the about box: the name over a quiet drive.
    p.setOpacity(0.18);
    Azionamento(p, area.adjusted(area.width() * 0.2, area.height() * 0.3, -area.width() * 0.2, -area.height() * 0.2),
                QStringLiteral("C"), QStringLiteral("P"));
    // Full opacity must return before the caption, or the name would be painted as faintly as the
    // drive.
    p.setOpacity(1);
    // A text in the request replaces the default name. The letter size follows the height of the
    // area, so a picture 400 high gets size 48.
    Didascalia(p, QRectF(area.left() + 10, area.top() + 10, area.width() - 20, area.height() * 0.22),
               r.testo.isEmpty() ? QStringLiteral("LUNARDESTRO GROUP") : r.testo, area.height() * 0.12, true, Carcassa);
}

// Only "IT", "FR" and "DE" are tested; any other code, an empty one included, gets the British
// flag.
void Bandiera(QPainter& p, const RichiestaImmagine& r, const QRectF& a)
{
    const QString& c = r.codice;
    auto verticali = [&](QColor c1, QColor c2, QColor c3) {
        const double w = a.width() / 3;
        p.fillRect(QRectF(a.left(), a.top(), w, a.height()), c1);
        p.fillRect(QRectF(a.left() + w, a.top(), w, a.height()), c2);
        // The last stripe takes whatever width is left instead of another third, so it ends
        // exactly on the right edge.
        p.fillRect(QRectF(a.left() + 2 * w, a.top(), a.width() - 2 * w, a.height()), c3);
    };
    if (c == QLatin1String("IT")) {
        verticali(QColor(0, 146, 70), Qt::white, QColor(206, 43, 55));
    } else if (c == QLatin1String("FR")) {
        verticali(QColor(0, 35, 149), Qt::white, QColor(237, 41, 57));
    } else if (c == QLatin1String("DE")) {
        const double h = a.height() / 3;
        p.fillRect(QRectF(a.left(), a.top(), a.width(), h), Qt::black);
        p.fillRect(QRectF(a.left(), a.top() + h, a.width(), h), QColor(221, 0, 0));
        p.fillRect(QRectF(a.left(), a.top() + 2 * h, a.width(), a.height() - 2 * h), QColor(255, 206, 0));
    } else {
        // Union flag: diagonals white and red, then the broad white and narrow red cross.
        p.fillRect(a, QColor(1, 33, 105));
        // One unit is a thirtieth of the height, and all the widths below are multiples of it. On
        // a flag 60 high, u is 2: the white cross is 20 wide and the red one 12, leaving a white
        // border of 4 on each side.
        const double u = a.height() / 30;
        p.setPen(QPen(Qt::white, 6 * u));
        p.drawLine(a.topLeft(), a.bottomRight());
        p.drawLine(a.bottomLeft(), a.topRight());
        p.setPen(QPen(QColor(200, 16, 46), 2 * u));
        p.drawLine(a.topLeft(), a.bottomRight());
        p.drawLine(a.bottomLeft(), a.topRight());
        // The crosses come after the diagonals because they must cover them where they meet in the
        // middle. Both white bars are painted before either red one; otherwise the second white
        // bar would cut through the red.
        p.fillRect(QRectF(a.center().x() - 5 * u, a.top(), 10 * u, a.height()), Qt::white);
        p.fillRect(QRectF(a.left(), a.center().y() - 5 * u, a.width(), 10 * u), Qt::white);
        p.fillRect(QRectF(a.center().x() - 3 * u, a.top(), 6 * u, a.height()), QColor(200, 16, 46));
        p.fillRect(QRectF(a.left(), a.center().y() - 3 * u, a.width(), 6 * u), QColor(200, 16, 46));
    }
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(Qt::NoBrush);
    // The inset of half a pixel keeps the one-pixel frame wholly inside the flag.
    p.drawRect(a.adjusted(0.5, 0.5, -0.5, -0.5));
}

// Sizes are fractions of the shorter side, measured from the centre, so a symbol keeps its
// proportions on a wide button. An unknown name draws nothing. Pen and brush are left changed for
// the caller.
void Simbolo(QPainter& p, const QString& s, const QRectF& a, const QColor& colore)
{
    const QPointF c = a.center();
    const double u = std::min(a.width(), a.height());
    if (s == QLatin1String("avanti") || s == QLatin1String("indietro")) {
        // The sign mirrors the arrow: with 1 it runs from 0.4 left of the centre to 0.45 right of
        // it, with -1 the other way round.
        const double verso = s == QLatin1String("avanti") ? 1 : -1;
        Freccia(p, QPointF(c.x() - verso * u * 0.4, c.y()), QPointF(c.x() + verso * u * 0.45, c.y()), colore, u * 0.14);
    } else if (s == QLatin1String("esci")) {
        p.setPen(QPen(colore, u * 0.12, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(c.x() - u * 0.25, c.y() - u * 0.25), QPointF(c.x() + u * 0.25, c.y() + u * 0.25));
        p.drawLine(QPointF(c.x() - u * 0.25, c.y() + u * 0.25), QPointF(c.x() + u * 0.25, c.y() - u * 0.25));
    } else if (s == QLatin1String("aiuto") || s == QLatin1String("info")) {
        p.setPen(QPen(colore, 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(c, u * 0.4, u * 0.4);
        Didascalia(p, QRectF(c.x() - u * 0.4, c.y() - u * 0.4, u * 0.8, u * 0.8),
                   s == QLatin1String("aiuto") ? QStringLiteral("?") : QStringLiteral("i"), u * 0.6, true, colore);
    } else if (s == QLatin1String("rapporto")) {
        p.setPen(QPen(colore, 1.3));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(c.x() - u * 0.3, c.y() - u * 0.4, u * 0.6, u * 0.8));
        // The lines lie at -0.22, -0.07, 0.08 and 0.23 of the size, all within the sheet, which
        // reaches from -0.4 to 0.4.
        for (int i = 0; i < 4; ++i)
            p.drawLine(QPointF(c.x() - u * 0.2, c.y() - u * 0.22 + i * u * 0.15), QPointF(c.x() + u * 0.2, c.y() - u * 0.22 + i * u * 0.15));
    } else if (s == QLatin1String("confronta")) {
        p.setPen(QPen(colore, 1));
        p.setBrush(colore);
        p.drawRect(QRectF(c.x() - u * 0.32, c.y() - u * 0.1, u * 0.22, u * 0.45));
        // Only the second bar has this fixed colour; the first follows the ink. Both end 0.35
        // below the centre, so they stand on one base line.
        p.setBrush(Evidenza);
        p.drawRect(QRectF(c.x() + u * 0.08, c.y() - u * 0.35, u * 0.22, u * 0.7));
    } else if (s == QLatin1String("scambia")) {
        Freccia(p, QPointF(c.x() - u * 0.35, c.y() - u * 0.15), QPointF(c.x() + u * 0.35, c.y() - u * 0.15), colore, u * 0.08);
        Freccia(p, QPointF(c.x() + u * 0.35, c.y() + u * 0.15), QPointF(c.x() - u * 0.35, c.y() + u * 0.15), colore, u * 0.08);
    } else if (s == QLatin1String("disegno")) {
        p.setPen(QPen(colore, 1.3));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(c.x() - u * 0.32, c.y() - u * 0.22, u * 0.4, u * 0.44));
        p.drawEllipse(QPointF(c.x() + u * 0.2, c.y()), u * 0.14, u * 0.14);
        p.drawLine(QPointF(c.x() - u * 0.38, c.y() + u * 0.34), QPointF(c.x() + u * 0.38, c.y() + u * 0.34));
    } else if (s == QLatin1String("serie")) {
        // Three boxes of 0.3 start 0.45 left of the centre, which centres the row of letters.
        for (int i = 0; i < 3; ++i)
            Didascalia(p, QRectF(c.x() - u * 0.45 + i * u * 0.3, c.y() - u * 0.2, u * 0.3, u * 0.4),
                       QStringLiteral("CAF").mid(i, 1), u * 0.36, true, colore);
    } else if (s == QLatin1String("filtro")) {
        QPolygonF imbuto;
        imbuto << QPointF(c.x() - u * 0.4, c.y() - u * 0.35) << QPointF(c.x() + u * 0.4, c.y() - u * 0.35)
               << QPointF(c.x() + u * 0.08, c.y()) << QPointF(c.x() + u * 0.08, c.y() + u * 0.38)
               << QPointF(c.x() - u * 0.08, c.y() + u * 0.3) << QPointF(c.x() - u * 0.08, c.y());
        p.setPen(QPen(colore, 1));
        p.setBrush(colore);
        p.drawPolygon(imbuto);
    } else if (s == QLatin1String("avviso")) {
        QPolygonF triangolo;
        triangolo << QPointF(c.x(), c.y() - u * 0.42) << QPointF(c.x() + u * 0.46, c.y() + u * 0.38)
                  << QPointF(c.x() - u * 0.46, c.y() + u * 0.38);
        // The warning sign ignores the ink colour passed in, so it looks the same on a lit button
        // as on a normal one.
        p.setPen(QPen(Contorno, 1.2));
        p.setBrush(QColor(255, 214, 0));
        p.drawPolygon(triangolo);
        Didascalia(p, QRectF(c.x() - u * 0.2, c.y() - u * 0.22, u * 0.4, u * 0.58), QStringLiteral("!"), u * 0.5, true, Contorno);
    } else if (s == QLatin1String("indicatore")) {
        p.setPen(QPen(Contorno, 1));
        p.setBrush(colore);
        p.drawEllipse(c, u * 0.3, u * 0.3);
    }
}

// A button face: raised when normal, sunk and shifted when pressed, orange when lit.
void Bottone(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    // One string holds the state, so a button cannot be pressed and lit at once. A lit button has
    // the raised shading of a normal one.
    const bool premuto = r.variante == QLatin1String("premuto");
    const bool acceso = r.variante == QLatin1String("acceso");
    p.fillRect(area, QColor(240, 240, 240));   // the window's face colour around the rounded corners
    const QColor base = acceso ? Evidenza : Carcassa;
    QLinearGradient g(area.topLeft(), area.bottomLeft());
    // Raised, the face runs from light at the top to darker below; pressed, the darker end is at
    // the top, which makes it look sunk.
    g.setColorAt(0, premuto ? base.darker(130) : base.lighter(150));
    g.setColorAt(1, premuto ? base.darker(105) : base.darker(110));
    p.setPen(QPen(Contorno, 1));
    p.setBrush(g);
    const double raggio = std::min(area.width(), area.height()) * 0.22;
    p.drawRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), raggio, raggio);
    const QRectF faccia = area.adjusted(3, 3, -3, -3).translated(premuto ? 1 : 0, premuto ? 1 : 0);
    // The lit face is the lighter one, so it takes dark ink in place of white.
    const QColor inchiostro = acceso ? Contorno : Qt::white;
    // A text takes precedence over the symbol: codice is used only when testo is empty.
    if (!r.testo.isEmpty())
        Didascalia(p, faccia, r.testo, faccia.height() * 0.6, true, inchiostro);
    else
        Simbolo(p, r.codice, faccia, inchiostro);
}

void Barra(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    const bool acceso = r.variante == QLatin1String("acceso");
    p.fillRect(area, QColor(240, 240, 240));
    QLinearGradient g(area.topLeft(), area.topRight());
    g.setColorAt(0, acceso ? Evidenza : CarcassaChiara);
    g.setColorAt(1, acceso ? Evidenza.lighter(160) : Fondo);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    // A corner radius of half the height turns both ends into half circles; the fill painted first
    // shows around them.
    p.drawRoundedRect(area, area.height() / 2, area.height() / 2);
}

void Lampada(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    // The lamp expects "accesa", whereas Bottone and Barra expect "acceso". With any other word
    // the lamp is drawn dark.
    const bool accesa = r.variante == QLatin1String("accesa");
    p.fillRect(area, QColor(240, 240, 240));
    const QPointF c = area.center();
    const double raggio = std::min(area.width(), area.height()) * 0.45;
    // The bright point sits up and to the left of the centre by 0.3 of the radius each way, about
    // 0.42 in a straight line. The far rim is thus about 1.42 radii away, and a gradient of 1.4
    // reaches its darkest colour just there.
    QRadialGradient g(c - QPointF(raggio * 0.3, raggio * 0.3), raggio * 1.4);
    g.setColorAt(0, accesa ? QColor(200, 255, 170) : QColor(120, 130, 120));
    g.setColorAt(1, accesa ? QColor(30, 170, 40) : QColor(40, 55, 45));
    p.setPen(QPen(Contorno, 1));
    p.setBrush(g);
    p.drawEllipse(c, raggio, raggio);
}

// The mark painted over a series that cannot serve: first the mask with AND (black
// where the mark goes, white elsewhere), then the colour with OR (red on black).
void NonDisponibile(QPainter& p, const RichiestaImmagine& r, const QRectF& area)
{
    // Outside the mark, AND with white and then OR with black leave the background unchanged;
    // inside it, black clears the pixels and OR sets the red. Both pictures use the same geometry,
    // so they must be requested in the same size to coincide.
    const bool maschera = r.variante == QLatin1String("maschera");
    p.fillRect(area, maschera ? Qt::white : Qt::black);
    const QColor segno = maschera ? QColor(Qt::black) : Rosso;
    const QPointF c = area.center();
    const double raggio = std::min(area.width(), area.height()) * 0.42;
    // Half the pen lies outside the circle: 0.42 + 0.042 = 0.462 of the shorter side, which still
    // stays within the picture.
    p.setPen(QPen(segno, raggio * 0.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, raggio, raggio);
    // Offsets of 0.7 each way put the ends about 0.99 radii from the centre, so the bar runs into
    // the ring without sticking out.
    p.drawLine(QPointF(c.x() - raggio * 0.7, c.y() - raggio * 0.7), QPointF(c.x() + raggio * 0.7, c.y() + raggio * 0.7));
}

} // namespace

void DisegnaFinestra(QPainter& p, const RichiestaImmagine& r)
{
    // The drawing functions take their area from the requested size, starting at 0, 0. A subject
    // without a case here, such as those DisegnaUnita handles, paints nothing.
    const QRectF area(0, 0, r.dimensione.width(), r.dimensione.height());
    switch (r.soggetto) {
    case Soggetto::Intestazione: IntestazioneGriglia(p, r, area); break;
    case Soggetto::Sfondo: SfondoFinestra(p, r, area); break;
    case Soggetto::Bandiera: Bandiera(p, r, area); break;
    case Soggetto::Bottone: Bottone(p, r, area); break;
    case Soggetto::Barra: Barra(p, r, area); break;
    case Soggetto::Lampada: Lampada(p, r, area); break;
    case Soggetto::NonDisponibile: NonDisponibile(p, r, area); break;
    default: break;
    }
}

// Gives the width in pixels that IntestazioneGriglia needs for the same request, by adding up the
// same columns with the same rules; a change to the choice of columns there must be made here too.
int LarghezzaIntestazione(const RichiestaImmagine& r)
{
    const bool motoriduttori = r.codice.startsWith(QLatin1Char('S')) || r.codice == QLatin1String("P");
    const QStringList colonne = motoriduttori ? r.colonne : ColonneRiduttori(r.codice, r.variante);
    double twips = 0;
    for (const QString& c : colonne)
        twips += LarghezzaColonna(c, motoriduttori, r.variante == QLatin1String("2P"));
    // Rounding happens once, on the sum. For a gear-unit grid other than "HS", six columns of 980
    // and one of 1100 make 6980 twips, or 465.33 pixels, so the result is 465.
    return static_cast<int>(std::lround(twips / 15.0));
}

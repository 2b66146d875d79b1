/*
 * Supplies window pictures from the catalogue's store and paints replacements when the store has
 * none. The usual path is Catalogo, which loads by file name and scales to the wanted size; a null
 * result is the signal to paint a pixmap of that same size, so callers get equal dimensions either
 * way. The frame background instead lays an unscaled picture over grey, the unavailable mark needs
 * two pictures that work only as a pair, and the program icon is drawn without asking the store.
 * Results are not cached here: each call loads or paints again.
 */
#include "foundation/ui/window_pictures.h"

#include "foundation/file_store.h"

#include <QFont>
#include <QIcon>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <iterator>

namespace ImmaginiFinestre {

namespace {

const QColor Blu(20, 50, 120);
const QColor BluChiaro(215, 225, 240);

// Null means the picture could not be had and the caller must paint its own. The proportions are
// given up on purpose of the size: a picture of another shape is stretched, so the fixed
// coordinates of a window still match it.
QPixmap Catalogo(const QString& file, QSize dimensione)
{
    const QPixmap p = DaCatalogo(file);
    if (p.isNull() || p.size() == dimensione)
        return p;
    return p.scaled(dimensione, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void Marchio(QPainter& p, QPoint punto, int altezza, const QColor& colore)
{
    // The size is in pixels, so the lettering keeps its proportion to the pixmap on every screen
    // resolution. The point given to drawText is the left end of the baseline, not the top corner
    // of the text.
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(altezza);
    p.setFont(f);
    p.setPen(colore);
    p.drawText(punto, QStringLiteral("LUNARDESTRO GROUP"));
}

// A gearmotor in outline: motor cylinder, gear housing, output shaft.
void Motoriduttore(QPainter& p, QRectF r, const QColor& colore)
{
    p.setPen(QPen(colore.darker(160), 2));
    p.setBrush(colore);
    // The three parts take 0.55, 0.35 and 0.1 of the width, so together they fill r exactly. For r
    // at (420, 190) sized 330 x 240, the motor runs from x 420 to 601.5, the housing to 717 and
    // the shaft to 750. All three are centred on y 310.
    const QRectF motore(r.left(), r.top() + r.height() * 0.3, r.width() * 0.55, r.height() * 0.4);
    p.drawRoundedRect(motore, 6, 6);
    // Five ribs at sevenths of the motor's length; the last stands at 5/7, which leaves a wider
    // plain stretch next to the housing.
    for (int i = 1; i < 6; ++i) {
        const qreal x = motore.left() + motore.width() * i / 7.0;
        p.drawLine(QPointF(x, motore.top() + 4), QPointF(x, motore.bottom() - 4));
    }
    const QRectF cassa(motore.right(), r.top() + r.height() * 0.15, r.width() * 0.35, r.height() * 0.7);
    p.setBrush(colore.lighter(120));
    p.drawRoundedRect(cassa, 10, 10);
    p.setBrush(colore.darker(130));
    p.drawRect(QRectF(cassa.right(), cassa.center().y() - r.height() * 0.05, r.width() * 0.1, r.height() * 0.1));
}

} // namespace

QPixmap DaCatalogo(const QString& file)
{
    const QString percorso = CercaFileBmpGif(file);
    // The pixmap is also null when a file is found but cannot be read as a picture, so callers
    // need only the one check.
    return percorso.isEmpty() ? QPixmap() : QPixmap(percorso);
}

QPixmap SfondoFrame(QSize dimensione)
{
    QPixmap sfondo(dimensione);
    // The grey stays visible around a picture smaller than the frame, and is the whole background
    // when there is none.
    sfondo.fill(QColor(171, 171, 171));
    const QPixmap immagine = DaCatalogo(QStringLiteral("SfondoPrincipale.bmp"));
    if (!immagine.isNull()) {
        QPainter p(&sfondo);
        // Centred at its own size. A larger picture gets a negative offset and is cropped equally
        // on both sides: 1000 wide in a frame of 800 starts at -100.
        p.drawPixmap((dimensione.width() - immagine.width()) / 2, (dimensione.height() - immagine.height()) / 2,
                     immagine);
    }
    return sfondo;
}

QPixmap SfondoInizio()
{
    const QSize dimensione(800, 600);
    QPixmap sfondo = Catalogo(QStringLiteral("SfondoInizio.bmp"), dimensione);
    if (!sfondo.isNull())
        return sfondo;
    sfondo = QPixmap(dimensione);
    QPainter p(&sfondo);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 600);
    g.setColorAt(0, QColor(250, 251, 253));
    g.setColorAt(1, BluChiaro);
    p.fillRect(sfondo.rect(), g);
    p.fillRect(QRect(0, 0, 800, 90), Blu);
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(34);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(0, 0, 800, 90), Qt::AlignCenter, QStringLiteral("LUNARDESTRO GROUP"));
    // The opacity acts on everything painted until it is set back, so the reset must come before
    // the about corner, which has to be solid.
    p.setOpacity(0.35);
    Motoriduttore(p, QRectF(420, 190, 330, 240), QColor(90, 120, 170));
    p.setOpacity(1);
    // The corner that opens the about box.
    p.setPen(QPen(Blu, 2));
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(768, 566, 22, 22));
    f.setPixelSize(15);
    f.setFamily(QStringLiteral("Times New Roman"));
    f.setItalic(true);
    p.setFont(f);
    p.drawText(QRectF(768, 566, 22, 22), Qt::AlignCenter, QStringLiteral("i"));
    p.fillRect(QRect(0, 536, 800, 2), Blu);
    return sfondo;
}

QPixmap SfondoSelezione()
{
    const QSize dimensione(800, 600);
    QPixmap sfondo = Catalogo(QStringLiteral("SfondoSelezione.bmp"), dimensione);
    if (!sfondo.isNull())
        return sfondo;
    sfondo = QPixmap(dimensione);
    QPainter p(&sfondo);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 800, 600);
    g.setColorAt(0, QColor(32, 62, 120));
    g.setColorAt(1, QColor(12, 28, 64));
    p.fillRect(sfondo.rect(), g);
    Marchio(p, QPoint(14, 32), 22, Qt::white);

    struct Quadro {
        // Places are in pixels of the 800 x 600 picture.
        QRect area;
        const char* serie;
        QColor colore;
    };
    const Quadro quadri[] = {
        {QRect(288, 51, 209, 209), "KZ", QColor(200, 120, 60)}, {QRect(561, 51, 209, 212), "C", QColor(70, 140, 200)},
        {QRect(21, 303, 209, 209), "S", QColor(90, 170, 110)},  {QRect(291, 303, 209, 209), "A", QColor(180, 80, 90)},
        {QRect(561, 303, 209, 209), "F", QColor(150, 110, 190)},
    };
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    for (const Quadro& q : quadri) {
        QLinearGradient fondo(q.area.topLeft(), q.area.bottomLeft());
        fondo.setColorAt(0, QColor(248, 249, 252));
        fondo.setColorAt(1, QColor(210, 218, 232));
        p.setPen(QPen(QColor(235, 190, 60), 4));
        p.setBrush(fondo);
        // The pen is 4 wide and straddles the outline, so pulling the rectangle in by 2 keeps the
        // whole frame inside the area.
        p.drawRoundedRect(q.area.adjusted(2, 2, -2, -2), 12, 12);
        // A 209 x 209 area leaves 153 x 119 for the drawing; the deeper margin at the bottom makes
        // room for the series letters.
        Motoriduttore(p, QRectF(q.area.adjusted(28, 40, -28, -50)), q.colore);
        f.setPixelSize(34);
        p.setFont(f);
        p.setPen(Blu);
        p.drawText(q.area.adjusted(14, 8, -14, -8), Qt::AlignRight | Qt::AlignBottom, QString::fromLatin1(q.serie));
    }
    return sfondo;
}

QPixmap Barra(bool grande)
{
    // The sizes come from twips: 8610 gives 574 pixels, 3075 gives 205 and the height of 660 gives
    // 44.
    const QSize dimensione(grande ? Px(8610) : Px(3075), Px(660));
    QPixmap barra =
        Catalogo(grande ? QStringLiteral("BarraGrande.bmp") : QStringLiteral("BarraPiccola.bmp"), dimensione);
    if (!barra.isNull())
        return barra;
    barra = QPixmap(dimensione);
    // A new pixmap has undefined contents. Without this fill, the corners outside the rounded
    // shape would show them.
    barra.fill(Qt::transparent);
    QPainter p(&barra);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, dimensione.width(), 0);
    g.setColorAt(0, QColor(255, 214, 90));
    g.setColorAt(1, grande ? QColor(255, 245, 210) : QColor(255, 232, 160));
    p.setPen(QPen(QColor(200, 150, 30), 1));
    p.setBrush(g);
    // The half pixel puts the 1-pixel pen on pixel centres, so the edge stays sharp under
    // antialiasing. A radius of half the height, 22, makes the ends semicircles.
    p.drawRoundedRect(QRectF(0.5, 0.5, dimensione.width() - 1, dimensione.height() - 1), dimensione.height() / 2.0,
                      dimensione.height() / 2.0);
    return barra;
}

QPixmap Bandiera(int indice)
{
    static const char* const nomi[4] = {"BandieraIT.bmp", "BandieraUK.bmp", "BandieraDE.bmp", "BandieraFR.bmp"};
    const QSize dimensione(48, 32);
    // The mask keeps the index within the four names.
    QPixmap b = Catalogo(QString::fromLatin1(nomi[indice & 3]), dimensione);
    if (!b.isNull())
        return b;
    b = QPixmap(dimensione);
    QPainter p(&b);
    const int w = dimensione.width();
    const int h = dimensione.height();
    switch (indice) {
    case 0:   // Italy
        p.fillRect(0, 0, w / 3, h, QColor(0, 146, 70));
        // The middle stripe takes what the integer division leaves over, so no column stays
        // unpainted. The German flag does the same with rows: a height of 32 gives 10, 12 and 10.
        p.fillRect(w / 3, 0, w - 2 * (w / 3), h, Qt::white);
        p.fillRect(w - w / 3, 0, w / 3, h, QColor(206, 43, 55));
        break;
    case 1: { // United Kingdom, simplified
        p.setRenderHint(QPainter::Antialiasing);
        p.fillRect(b.rect(), QColor(1, 33, 105));
        // Order makes the flag: diagonals first, then the upright cross over them, each time white
        // before the narrower red. The cross is 10 wide in white and 6 in red, which leaves a
        // white edge of 2 on both sides.
        p.setPen(QPen(Qt::white, 6));
        p.drawLine(0, 0, w, h);
        p.drawLine(w, 0, 0, h);
        p.setPen(QPen(QColor(200, 16, 46), 2));
        p.drawLine(0, 0, w, h);
        p.drawLine(w, 0, 0, h);
        p.fillRect(w / 2 - 5, 0, 10, h, Qt::white);
        p.fillRect(0, h / 2 - 5, w, 10, Qt::white);
        p.fillRect(w / 2 - 3, 0, 6, h, QColor(200, 16, 46));
        p.fillRect(0, h / 2 - 3, w, 6, QColor(200, 16, 46));
        break;
    }
    case 2:   // Germany
        p.fillRect(0, 0, w, h / 3, Qt::black);
        p.fillRect(0, h / 3, w, h - 2 * (h / 3), QColor(221, 0, 0));
        p.fillRect(0, h - h / 3, w, h / 3, QColor(255, 206, 0));
        break;
    default:  // France
        p.fillRect(0, 0, w / 3, h, QColor(0, 85, 164));
        p.fillRect(w / 3, 0, w - 2 * (w / 3), h, Qt::white);
        p.fillRect(w - w / 3, 0, w / 3, h, QColor(239, 65, 53));
        break;
    }
    p.setPen(QColor(60, 60, 60));
    p.setBrush(Qt::NoBrush);
    // An outline reaches one pixel beyond the width and height it is given, hence the -1 to keep
    // the right and bottom edges in the pixmap.
    p.drawRect(0, 0, w - 1, h - 1);
    return b;
}

QPixmap Bottone(QSize dimensione, bool premuto)
{
    QPixmap b = Catalogo(premuto ? QStringLiteral("BottoneComandob.bmp") : QStringLiteral("BottoneComando.bmp"),
                         dimensione);
    if (!b.isNull())
        return b;
    b = QPixmap(dimensione);
    b.fill(Qt::transparent);
    QPainter p(&b);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, dimensione.height());
    // Raised, the face goes from light at the top to dark at the bottom; pressed, the order is
    // reversed, so it looks sunken.
    g.setColorAt(0, premuto ? QColor(40, 70, 130) : QColor(95, 135, 205));
    g.setColorAt(1, premuto ? QColor(80, 115, 180) : QColor(35, 65, 125));
    p.setPen(QPen(premuto ? QColor(20, 30, 60) : QColor(190, 210, 240), 1.5));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(1, 1, dimensione.width() - 2, dimensione.height() - 2), 8, 8);
    return b;
}

QPixmap Lampada(bool accesa)
{
    QPixmap l = Catalogo(accesa ? QStringLiteral("LampadaAccesa.bmp") : QStringLiteral("LampadaSpenta.bmp"),
                         QSize(Px(360), Px(360)));
    if (!l.isNull())
        return l;
    l = QPixmap(Px(360), Px(360));
    l.fill(Qt::transparent);
    QPainter p(&l);
    p.setRenderHint(QPainter::Antialiasing);
    // The centre lies up and left of the middle, like a reflection: at 24 x 24 it is (9.6, 9.6)
    // with a radius of 12. Beyond that radius the outer colour simply continues.
    QRadialGradient g(QPointF(l.width() * 0.4, l.height() * 0.4), l.width() / 2.0);
    g.setColorAt(0, accesa ? QColor(190, 255, 170) : QColor(120, 120, 120));
    g.setColorAt(1, accesa ? QColor(30, 170, 40) : QColor(40, 40, 40));
    p.setPen(QPen(QColor(20, 20, 20), 1));
    p.setBrush(g);
    p.drawEllipse(QRectF(1, 1, l.width() - 2, l.height() - 2));
    return l;
}

MarchioNonDisponibile CaricaNonDisponibile()
{
    MarchioNonDisponibile m;
    m.maschera = DaCatalogo(QStringLiteral("NonDisponibileMaschera.bmp"));
    m.colore = DaCatalogo(QStringLiteral("NonDisponibile.bmp"));
    // One picture of the pair is useless without the other, so a single missing one is enough to
    // switch to the drawn mark. A non-null disegnato is what DisegnaNonDisponibile decides by.
    if (m.maschera.isNull() || m.colore.isNull())
        m.disegnato = NonDisponibileDisegnato();
    return m;
}

void DisegnaNonDisponibile(QPainter& p, QPoint punto, const MarchioNonDisponibile& marchio)
{
    if (!marchio.disegnato.isNull()) {
        p.drawPixmap(punto, marchio.disegnato);
        return;
    }
    // A mask and a colour picture: AND, then OR, leaves the background visible
    // around the mark.
    const QPainter::CompositionMode prima = p.compositionMode();
    // Where the mask is white and the colour picture black, the background passes both steps
    // unchanged. Where the mask is black it is cleared first, and the second step then puts in the
    // pure colour; the other order would wipe the colour out.
    p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
    p.drawPixmap(punto, marchio.maschera);
    p.setCompositionMode(QPainter::RasterOp_SourceOrDestination);
    p.drawPixmap(punto, marchio.colore);
    // The painter belongs to the caller, whose later drawing must not inherit the raster
    // operation.
    p.setCompositionMode(prima);
}

QPixmap NonDisponibileDisegnato()
{
    QPixmap m(96, 96);
    m.fill(Qt::transparent);
    QPainter p(&m);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(200, 20, 20), 10));
    // A half-transparent white, so the series beneath stays recognisable.
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QRectF(6, 6, 84, 84));
    // The ends lie about 39.6 from the centre, within the ring's stroke, which spans 37 to 47, so
    // the bar joins the ring.
    p.drawLine(QPointF(20, 76), QPointF(76, 20));
    return m;
}

QPixmap Aiuto(QSize dimensione)
{
    QPixmap a = Catalogo(QStringLiteral("Aiuto.bmp"), dimensione);
    if (!a.isNull())
        return a;
    a = QPixmap(dimensione);
    a.fill(Qt::transparent);
    QPainter p(&a);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(235, 190, 60));
    p.drawEllipse(QRectF(1, 1, dimensione.width() - 2, dimensione.height() - 2));
    QFont f(QStringLiteral("Arial"));
    f.setBold(true);
    f.setPixelSize(dimensione.height() * 2 / 3);
    p.setFont(f);
    p.setPen(Blu);
    p.drawText(a.rect(), Qt::AlignCenter, QStringLiteral("?"));
    return a;
}

QPixmap Indietro(QSize dimensione)
{
    QPixmap i = Catalogo(QStringLiteral("Indietro.bmp"), dimensione);
    if (!i.isNull())
        return i;
    i = QPixmap(dimensione);
    i.fill(Qt::transparent);
    QPainter p(&i);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::white, 1.5));
    p.setBrush(QColor(235, 190, 60));
    const qreal w = dimensione.width() - 2;
    const qreal h = dimensione.height() - 2;
    // The outline starts at the tip and runs clockwise. For 42 x 32, w is 40 and h is 30: the tip
    // is (1, 16), the head ends at x 25 and the shaft runs on to x 41 between y 8.5 and 23.5. The
    // size must be wider than 0.8 of its height, or no shaft is left.
    QPainterPath freccia;
    freccia.moveTo(1, 1 + h / 2);
    freccia.lineTo(1 + h * 0.8, 1);
    freccia.lineTo(1 + h * 0.8, 1 + h * 0.25);
    freccia.lineTo(1 + w, 1 + h * 0.25);
    freccia.lineTo(1 + w, 1 + h * 0.75);
    freccia.lineTo(1 + h * 0.8, 1 + h * 0.75);
    freccia.lineTo(1 + h * 0.8, 1 + h);
    freccia.closeSubpath();
    p.drawPath(freccia);
    return i;
}

QIcon IconaProgramma()
{
    // The gear of the desktop icon (share/lunardestro.svg) on its 128 x 128 grid.
    static const QPointF dente[] = {
        {109.4, 56.7}, {119.7, 58.4}, {119.7, 69.6}, {109.4, 71.3}, {107.0, 80.4}, {115.1, 87.0}, {109.5, 96.7},
        {99.7, 93.1}, {93.1, 99.7}, {96.7, 109.5}, {87.0, 115.1}, {80.4, 107.0}, {71.3, 109.4}, {69.6, 119.7},
        {58.4, 119.7}, {56.7, 109.4}, {47.6, 107.0}, {41.0, 115.1}, {31.3, 109.5}, {34.9, 99.7}, {28.3, 93.1},
        {18.5, 96.7}, {12.9, 87.0}, {21.0, 80.4}, {18.6, 71.3}, {8.3, 69.6}, {8.3, 58.4}, {18.6, 56.7},
        {21.0, 47.6}, {12.9, 41.0}, {18.5, 31.3}, {28.3, 34.9}, {34.9, 28.3}, {31.3, 18.5}, {41.0, 12.9},
        {47.6, 21.0}, {56.7, 18.6}, {58.4, 8.3}, {69.6, 8.3}, {71.3, 18.6}, {80.4, 21.0}, {87.0, 12.9},
        {96.7, 18.5}, {93.1, 28.3}, {99.7, 34.9}, {109.5, 31.3}, {115.1, 41.0}, {107.0, 47.6}
    };
    QIcon icona;
    // Each size is painted from the shape itself rather than scaled from one bitmap, which keeps
    // small icons clear.
    for (const int lato : {16, 24, 32, 48, 64, 128}) {
        QPixmap figura(lato, lato);
        figura.fill(Qt::transparent);
        QPainter p(&figura);
        p.setRenderHint(QPainter::Antialiasing);
        // From here on, coordinates are those of the 128 grid, and the pen scales with them: its
        // width of 2 is 0.25 pixel at 16 x 16.
        p.scale(lato / 128.0, lato / 128.0);
        const QColor scuro(0x1c, 0x3a, 0x57);
        const QColor blu(0x2f, 0x5d, 0x8a);
        p.setPen(QPen(scuro, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(blu);
        p.drawPolygon(dente, static_cast<int>(std::size(dente)));
        p.setBrush(QColor(0xe8, 0xee, 0xf4));
        p.drawEllipse(QPointF(64, 64), 30, 30);
        p.setBrush(blu);
        p.drawEllipse(QPointF(64, 64), 12, 12);
        // The keyway crosses the top edge of the hub, which lies at y 52 (64 - 12).
        p.fillRect(QRectF(60, 49, 8, 6), scuro);
        // Painting must be finished before the pixmap is handed to the icon.
        p.end();
        icona.addPixmap(figura);
    }
    return icona;
}

} // namespace ImmaginiFinestre

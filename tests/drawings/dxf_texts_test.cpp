// Tall texts of a DXF drawing: filled from glyph outlines kept from one paint to the
// next, they read as the painter writes them; so many stacked that filling them all
// would take the view past a tenth of a second, they still show, legible, where they
// are; only they, and only then, are filled at a lower resolution.
#include <QFont>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdlib>

#include <gtest/gtest.h>

#include "drawings/dxf_model.h"
#include "foundation/test_hooks.h"

namespace {

ModelloDxf Testi(const QString& testo, int quanti)
{
    ModelloDxf m;
    for (int k = 0; k < quanti; ++k) {
        ElementoDxf e;
        e.tipo = ElementoDxf::Tipo::Testo;
        e.colore = 7;
        e.punti = {QPointF(0, 0)};
        e.testo = testo;
        e.altezza = 10;
        m.elementi.push_back(e);
    }
    return m;
}

// `dimensione` in pixels of the painter, `perPixel` device pixels to each.
QImage Dipinto(const ModelloDxf& m, QSize dimensione, double perPixel = 1)
{
    QImage immagine(dimensione * perPixel, QImage::Format_RGB32);
    immagine.setDevicePixelRatio(perPixel);
    QPainter p(&immagine);
    DisegnaDxf(p, m, QRectF(QPointF(0, 0), QSizeF(dimensione)), Qt::white);
    return immagine;
}

// The drawing painted into `cornice` on a device that held another colour, through the
// kept paint when one is given, else directly.
QImage DipintoSu(const ModelloDxf& m, QSize vista, double perPixel, const QRectF& cornice, PitturaDxfTenuta* tenuta)
{
    QImage immagine(vista * perPixel, QImage::Format_RGB32);
    immagine.setDevicePixelRatio(perPixel);
    immagine.fill(Qt::darkCyan);
    QPainter p(&immagine);
    if (tenuta)
        tenuta->Disegna(p, m, cornice, Qt::white);
    else
        DisegnaDxf(p, m, cornice, Qt::white);
    return immagine;
}

// The dark pixels of an image, cut to the box that holds them.
QImage Inchiostro(const QImage& immagine)
{
    QRect box;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            if (qGray(immagine.pixel(x, y)) < 128)
                box |= QRect(x, y, 1, 1);
    QImage maschera(box.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            maschera.setPixel(x, y, qGray(immagine.pixel(box.x() + x, box.y() + y)) < 128 ? 0 : 255);
    return maschera;
}

// How much of two masks' ink is the same (pixels inked in both over those in either),
// laid over each other by their top-left corners.
double Coincidenza(const QImage& a, const QImage& b)
{
    int entrambi = 0, almenoUno = 0;
    for (int y = 0; y < std::max(a.height(), b.height()); ++y)
        for (int x = 0; x < std::max(a.width(), b.width()); ++x) {
            const bool ia = a.valid(x, y) && qGray(a.pixel(x, y)) < 128;
            const bool ib = b.valid(x, y) && qGray(b.pixel(x, y)) < 128;
            entrambi += ia && ib;
            almenoUno += ia || ib;
        }
    return almenoUno ? static_cast<double>(entrambi) / almenoUno : 0;
}

// A text far taller than the painter's glyph cache takes, painted from the kept
// outlines: its ink is the painter's own writing of it at that height.
TEST(TestiDxf, ATallTextReadsAsThePainterWritesIt)
{
    const QString testo = QStringLiteral("C41 M30 Ø");
    const QImage dxf = Inchiostro(Dipinto(Testi(testo, 1), QSize(900, 300)));
    ASSERT_GT(dxf.height(), 64);
    // The same text written by the painter at the height the drawing gives it: the
    // nominal box (0.6 of the height a character) fits 900 pixels with 2 % margins.
    const int altezza = qRound(900 * 0.96 / (0.6 * testo.size()));
    QImage scritto(1200, 400, QImage::Format_RGB32);
    scritto.fill(Qt::white);
    {
        QPainter p(&scritto);
        p.setRenderHint(QPainter::Antialiasing);
        QFont font(QStringLiteral("Sans Serif"));
        font.setPixelSize(altezza);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPointF(20, 300), testo);
    }
    EXPECT_GT(Coincidenza(dxf, Inchiostro(scritto)), 0.9);
}

// 400 texts stacked at one place, each 250 pixels tall: too many to fill in time, they
// are filled at a fraction of the resolution and shown enlarged, and read as one of
// them painted alone, where it stands.
TEST(TestiDxf, TextsStackedPastTheCostOfAPaintStillShowWhereTheyAre)
{
    const QSize vista(809, 532);
    const QImage uno = Dipinto(Testi(QStringLiteral("C1000"), 1), vista);
    const QImage tanti = Dipinto(Testi(QStringLiteral("C1000"), 400), vista);
    EXPECT_GT(Coincidenza(uno, tanti), 0.85);
    EXPECT_GT(Coincidenza(Inchiostro(uno), Inchiostro(tanti)), 0.85);
}

// What the paints tell of themselves: the glyphs they fill from outlines, and the
// resolution of their lines and of their texts, the last paint's.
class Osservatore : public AgganciProva {
public:
    void GlifoContornato(bool fatto) override
    {
        ++glifi;
        contorniFatti += fatto;
    }
    void RisoluzioneDxf(double l, double t) override
    {
        linee = l;
        testi = t;
    }
    int glifi = 0, contorniFatti = 0;
    double linee = 0, testi = 0;
};

// A tall text's glyph outlines are made at most once while the program runs: a second
// paint fills every glyph from those kept.
TEST(TestiDxf, TallTextsAreFilledFromOutlinesMadeOnce)
{
    Osservatore visto;
    const AgganciInUso uso(visto);
    const ModelloDxf m = Testi(QStringLiteral("Ø 47 kg"), 1);
    Dipinto(m, QSize(900, 300));
    const int fatti = visto.contorniFatti;
    ASSERT_GE(visto.glifi, 5);
    visto.glifi = 0;
    Dipinto(m, QSize(900, 300));
    EXPECT_GE(visto.glifi, 5);
    EXPECT_EQ(visto.contorniFatti, fatti);
}

// Texts are filled at a lower resolution only when filling them all would take a paint
// past its time, and lines never: on a screen of two device pixels to a pixel too, where
// three texts of two characters as tall as the view are well within it.
TEST(TestiDxf, OnlyTextsPastTheCostOfAPaintAreFilledAtALowerResolution)
{
    const struct {
        const char* caso;
        const char* testo;
        int quanti;
        QSize vista;
        double perPixel;
        bool ridotti;
    } casi[] = {
        {"one tall text", "C1000", 1, QSize(809, 532), 1, false},
        {"400 texts stacked", "C1000", 400, QSize(809, 532), 1, true},
        {"three texts stacked, two device pixels a pixel", "C1", 3, QSize(1400, 1000), 2, false},
        {"400 texts stacked, two device pixels a pixel", "C1000", 400, QSize(809, 532), 2, true},
    };
    for (const auto& c : casi) {
        ModelloDxf m = Testi(QString::fromLatin1(c.testo), c.quanti);
        ElementoDxf linea;
        linea.tipo = ElementoDxf::Tipo::Linea;
        linea.colore = 1;
        linea.punti = {QPointF(0, 5), QPointF(10, 5)};
        m.elementi.push_back(linea);
        Osservatore visto;
        const AgganciInUso uso(visto);
        Dipinto(m, c.vista, c.perPixel);
        EXPECT_EQ(visto.linee, c.perPixel) << c.caso;
        if (c.ridotti) {
            EXPECT_GT(visto.testi, 0) << c.caso;
            EXPECT_LT(visto.testi, c.perPixel) << c.caso;
        } else {
            EXPECT_EQ(visto.testi, c.perPixel) << c.caso;
        }
    }
}

// The view's kept paint shows what a paint of its own would, pixel for pixel, on a
// screen of one or two device pixels to a pixel (texts filled at a lower resolution
// over lines at the device's): into the whole device, a frame zoomed in past it at a
// fraction of a pixel, a frame that leaves some of the device to what was there.
TEST(TestiDxf, AKeptPaintShowsWhatAPaintOfItsOwnWould)
{
    ModelloDxf m = Testi(QStringLiteral("C1000"), 400);
    ElementoDxf linea;
    linea.tipo = ElementoDxf::Tipo::Linea;
    linea.colore = 1;
    linea.punti = {QPointF(0, 5), QPointF(10, 1)};
    m.elementi.push_back(linea);
    const QSize vista(809, 532);
    const QRectF cornici[] = {QRectF(QPointF(0, 0), QSizeF(vista)), QRectF(-100.25, -50.5, 1200.5, 800.75),
                              QRectF(30.5, 20.25, 500, 300)};
    for (const double perPixel : {1.0, 2.0})
        for (const QRectF& cornice : cornici) {
            const auto dipinto = [&](PitturaDxfTenuta* tenuta) { return DipintoSu(m, vista, perPixel, cornice, tenuta); };
            PitturaDxfTenuta tenuta;
            const QImage proprio = dipinto(nullptr);
            EXPECT_TRUE(dipinto(&tenuta) == proprio) << perPixel << " " << cornice.x();
            EXPECT_TRUE(dipinto(&tenuta) == proprio) << perPixel << " " << cornice.x() << ", kept";
        }
}

} // namespace

namespace {

// Level and upright lines over the drawing, short texts spread over it and, unless `impilati` is 0,
// that many tall texts at one place (filled at a lower resolution on a layer of their own).
ModelloDxf Sparso(int impilati)
{
    ModelloDxf m = Testi(QStringLiteral("C1000"), impilati);
    for (int k = 0; k < 40; ++k) {
        ElementoDxf linea;
        linea.tipo = ElementoDxf::Tipo::Linea;
        linea.colore = 1 + k % 6;
        // Level and upright, as a drawing's outlines mostly are: the painter clips a
        // slanted line at the screen's edge with a rounding of its own there.
        linea.punti = k % 2 ? std::vector<QPointF>{QPointF(-20 + k, -10), QPointF(-20 + k, 25 + k % 3)}
                            : std::vector<QPointF>{QPointF(-20, -10 + k * 0.9), QPointF(30 - k * 0.7, -10 + k * 0.9)};
        m.elementi.push_back(linea);
        ElementoDxf testo;
        testo.tipo = ElementoDxf::Tipo::Testo;
        testo.colore = k % 2 ? 3 : 5;
        testo.punti = {QPointF(-18 + k * 1.1, -8 + k * 0.8)};
        testo.testo = QStringLiteral("A%1").arg(k);
        testo.altezza = k % 5 ? 0.8 : 4;
        testo.rotazione = k % 7 ? 0 : 30;
        m.elementi.push_back(testo);
    }
    return m;
}

// The most two images of one size differ by in a colour channel of a pixel.
int DifferenzaMassima(const QImage& a, const QImage& b)
{
    int massima = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            massima = std::max({massima, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                std::abs(qBlue(p) - qBlue(q))});
        }
    return massima;
}

} // namespace

// After a move by whole pixels the kept paint shows the picture it kept moved and paints
// what the move uncovered: the view is what a paint of its own of the moved frame would
// be, pixel for pixel, at one and two device pixels a pixel, a frame fitted or zoomed in
// at a fraction of a pixel, moves along either axis, both, and past the view. Texts so
// many that they are filled on a layer at a lower resolution fall on the same pixels of
// it: enlarged from another place, a pixel's blend may round two levels of 255 apart.
TEST(TestiDxf, AMovedKeptPaintShowsWhatAPaintOfItsOwnWould)
{
    const QSize vista(400, 260);
    const QRectF adattata(QPointF(0, 0), QSizeF(vista));
    const QRectF ingrandita(-300.25, -180.5, 1200.5, 800.75);
    const QPointF passi[] = {{1, 0}, {0, -1}, {-7, 3}, {25, 40}, {-500, 0}, {3, -2}};
    for (const int impilati : {0, 1200}) {
        const ModelloDxf m = Sparso(impilati);
        for (const double perPixel : {1.0, 2.0})
            for (const QRectF& inizio : {adattata, ingrandita}) {
                const auto dipinto = [&](PitturaDxfTenuta* tenuta, const QRectF& cornice) {
                    return DipintoSu(m, vista, perPixel, cornice, tenuta);
                };
                PitturaDxfTenuta tenuta;
                QRectF cornice = inizio;
                dipinto(&tenuta, cornice);
                for (const QPointF& passo : passi) {
                    cornice.translate(passo);
                    const QImage mostrata = dipinto(&tenuta, cornice);
                    EXPECT_LE(DifferenzaMassima(mostrata, dipinto(nullptr, cornice)), impilati ? 2 : 0)
                        << impilati << " texts stacked, " << perPixel << " device pixels, from " << inizio.x()
                        << ", moved to " << cornice.x() << "," << cornice.y();
                }
            }
    }
}

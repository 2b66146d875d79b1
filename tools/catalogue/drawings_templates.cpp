// The catalogue's template metafiles, drawn with the program's own writer: outlines
// of the units (housing, feet, shafts, flanges, motor), dimension lines, and the
// placeholder texts that the drawings replace by the selected unit's values.
// Units are tenths of a millimetre; every text of a dimension or accessory template
// is a placeholder.
#include <QPoint>
#include <QRect>

#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <stdexcept>

#include "drawings/template_fill.h"
#include "drawings/wmf_builder.h"
#include "drawings_wmf.h"

namespace {

constexpr quint32 kCassa = ColoreRgb(222, 224, 228);
constexpr quint32 kMotore = ColoreRgb(196, 204, 216);
constexpr quint32 kAcciaio = ColoreRgb(236, 236, 236);

// Markers of the terminal-box places (mounting positions) and the plug colours.
constexpr quint32 kMorsettieraN = ColoreRgb(0, 143, 224);
constexpr quint32 kMorsettieraE = ColoreRgb(254, 248, 0);
constexpr quint32 kMorsettieraS = ColoreRgb(127, 196, 36);
constexpr quint32 kMorsettieraW = ColoreRgb(247, 198, 0);
constexpr quint32 kTappi[14] = {ColoreRgb(130, 197, 197), ColoreRgb(131, 197, 198), ColoreRgb(132, 197, 198),
                                ColoreRgb(134, 197, 198), ColoreRgb(137, 198, 199), ColoreRgb(139, 198, 200),
                                ColoreRgb(142, 198, 201), ColoreRgb(146, 200, 202), ColoreRgb(154, 200, 204),
                                ColoreRgb(151, 201, 205), ColoreRgb(155, 203, 207), ColoreRgb(160, 205, 209),
                                ColoreRgb(150, 201, 213), ColoreRgb(164, 207, 210)};

// A sheet with the pens, brushes and fonts every drawing uses.
class Foglio {
public:
    explicit Foglio(const QRect& cornice = QRect(0, 0, 2600, 1600)) : c(cornice)
    {
        contorno = c.Penna(kNero, 6);
        sottile = c.Penna(kNero, 2);
        asse = c.Penna(ColoreRgb(80, 80, 80), 2, 3);   // dash-dot centre lines
        nascosta = c.Penna(kNero, 2, 1);               // dashed hidden edges
        cassa = c.Pennello(kCassa);
        motore = c.Pennello(kMotore);
        acciaio = c.Pennello(kAcciaio);
        pieno = c.Pennello(kNero);
        vuoto = c.PennelloVuoto();
        orizzontale = c.Carattere(-42, QStringLiteral("Arial"));
        verticale = c.Carattere(-42, QStringLiteral("Arial"), 400, 900);
        c.ColoreTesto(kNero);
    }

    void Forma(const QRect& r, int pennello, bool arrotondata = false)
    {
        c.Seleziona(contorno);
        c.Seleziona(pennello);
        if (arrotondata)
            c.RettangoloArrotondato(r, 60, 60);
        else
            c.Rettangolo(r);
    }
    void Cerchio(const QPoint& centro, int raggio, int penna, int pennello)
    {
        c.Seleziona(penna);
        c.Seleziona(pennello);
        c.Ellisse(QRect(centro.x() - raggio, centro.y() - raggio, 2 * raggio, 2 * raggio));
    }
    void Linea(int penna, int x1, int y1, int x2, int y2)
    {
        c.Seleziona(penna);
        c.Linea(x1, y1, x2, y2);
    }
    // A horizontal dimension between x1 and x2, its line at y, measured from points at
    // heights y1 and y2 of the outline.
    void QuotaO(int x1, int y1, int x2, int y2, int y, const QString& testo)
    {
        c.Seleziona(sottile);
        Estensione(x1, y1, x1, y);
        Estensione(x2, y2, x2, y);
        c.Linea(x1, y, x2, y);
        Freccia(QPoint(x1, y), QPoint(x1 < x2 ? 1 : -1, 0));
        Freccia(QPoint(x2, y), QPoint(x1 < x2 ? -1 : 1, 0));
        Testo((x1 + x2) / 2, y - 12, testo, false);
    }
    // A vertical dimension between y1 and y2, its line at x.
    void QuotaV(int y1, int x1, int y2, int x2, int x, const QString& testo)
    {
        c.Seleziona(sottile);
        Estensione(x1, y1, x, y1);
        Estensione(x2, y2, x, y2);
        c.Linea(x, y1, x, y2);
        Freccia(QPoint(x, y1), QPoint(0, y1 < y2 ? 1 : -1));
        Freccia(QPoint(x, y2), QPoint(0, y1 < y2 ? -1 : 1));
        Testo(x - 12, (y1 + y2) / 2, testo, true);
    }
    // A leader from a point of the outline to a text.
    void Richiamo(const QPoint& punto, const QPoint& testo, const QString& t)
    {
        c.Seleziona(sottile);
        c.Linea(punto.x(), punto.y(), testo.x(), testo.y());
        c.Linea(testo.x(), testo.y(), testo.x() + 120, testo.y());
        Testo(testo.x() + 60, testo.y() - 10, t, false);
    }
    void Testo(int x, int y, const QString& t, bool verticale_)
    {
        c.Seleziona(verticale_ ? verticale : orizzontale);
        c.AllineamentoTesto(allineamento::Centro | allineamento::Basso);
        c.Testo(x, y, t);
    }

    CostruttoreWmf c;
    int contorno, sottile, asse, nascosta, cassa, motore, acciaio, pieno, vuoto, orizzontale, verticale;

private:
    void Estensione(int x1, int y1, int x2, int y2)
    {
        // Extension lines leave a small gap at the outline and pass the dimension line.
        const int dx = x2 - x1, dy = y2 - y1;
        const double l = std::hypot(dx, dy);
        if (l < 1)
            return;
        const double ux = dx / l, uy = dy / l;
        c.Linea(x1 + static_cast<int>(ux * 12), y1 + static_cast<int>(uy * 12), x2 + static_cast<int>(ux * 20),
                y2 + static_cast<int>(uy * 20));
    }
    void Freccia(const QPoint& punta, const QPoint& verso)
    {
        const QPoint coda = punta + verso * 32;
        const QPoint lato(verso.y() * 9, verso.x() * 9);
        c.Seleziona(pieno);
        c.Poligono({punta, coda + lato, coda - lato});
        c.Seleziona(sottile);
    }
};

// What a drawing can show for each placeholder: the function that draws its dimension.
using Quote = std::map<QString, std::function<void()>>;

void DisegnaQuote(const Quote& quote, const QStringList& segnaposti, const char* vista)
{
    for (const QString& s : segnaposti) {
        const auto q = quote.find(s);
        if (q == quote.end())
            throw std::runtime_error(QStringLiteral("the %1 view has no place for placeholder \"%2\"")
                                         .arg(QString::fromLatin1(vista), s).toStdString());
        q->second();
    }
}

// The brake release lever: drawn in the two marker colours, with its mark "<".
void Leva(Foglio& f, int x, int y, bool conMarca)
{
    const int ciano = f.c.Penna(kColoreLevaCiano, 8);
    const int blu = f.c.Penna(kColoreLevaBlu, 3);
    const int pomello = f.c.Pennello(kColoreLevaBlu);
    f.c.Seleziona(ciano);
    f.c.Polilinea({{x, y}, {x, y - 90}, {x + 50, y - 130}});
    f.c.Seleziona(blu);
    f.c.Seleziona(pomello);
    f.c.Ellisse(QRect(x + 35, y - 160, 50, 50));
    if (conMarca) {
        f.c.ColoreTesto(kColoreLevaCiano);
        f.Testo(x + 130, y - 120, QStringLiteral("<"), false);
        f.c.ColoreTesto(kNero);
    }
}

FileWmf Laterale(const ModelloQuote& m)
{
    Foglio f;
    const int asse = 560, piede = 850;
    int lunghezza = m.grande ? 700 : m.piccolo ? 400 : 550;
    QRect cassa;
    switch (m.disposizione) {
    case Disposizione::Coassiale: cassa = QRect(700, 330, lunghezza, 470); break;
    case Disposizione::Parallelo: cassa = QRect(600, 420, 700, 380); break;
    case Disposizione::Angolare: cassa = QRect(750, 350, 500, 450); break;
    case Disposizione::Vite: cassa = QRect(750, 380, 420, 420); break;
    }
    const QRect piedi(cassa.left() - 50, 800, cassa.width() + 100, 50);
    f.Forma(piedi, f.cassa);
    if (m.disposizione == Disposizione::Vite) {
        f.c.Seleziona(f.contorno);
        f.c.Seleziona(f.cassa);
        f.c.Ellisse(QRect(cassa.left() - 30, cassa.top() - 20, cassa.width() - 60, cassa.height() + 20));
        f.Forma(QRect(cassa.left() + cassa.width() / 2, asse - 120, cassa.width() / 2, 240), f.cassa);
    } else {
        f.Forma(cassa, f.cassa, true);
    }
    const int R = cassa.right() + 1;

    // The output: a shaft on the axis, or the end of a shaft across it.
    const bool coassiale = m.disposizione == Disposizione::Coassiale;
    const QPoint uscita(coassiale ? 480 : cassa.left() + 160, coassiale ? asse : 610);
    const int x0 = uscita.x();
    if (coassiale) {
        if (m.flangia)
            f.Forma(QRect(660, 360, 40, 400), f.cassa);
        f.Forma(QRect(480, 510, 220, 100), f.acciaio);
        f.Linea(f.sottile, 500, 525, 640, 525);   // keyway
    } else {
        if (m.flangia)
            f.Cerchio(uscita, 200, f.nascosta, f.vuoto);
        f.Cerchio(uscita, m.cava ? 110 : 80, f.contorno, f.acciaio);
        if (m.cava)
            f.Cerchio(uscita, 70, f.contorno, f.vuoto);
        f.Linea(f.asse, uscita.x() - 240, uscita.y(), uscita.x() + 240, uscita.y());
        f.Linea(f.asse, uscita.x(), uscita.y() - 240, uscita.x(), uscita.y() + 240);
    }
    f.Linea(f.asse, coassiale ? 440 : R - 60, asse, R + 900, asse);

    // The input side.
    int fine = R, motore = R, scatola = 0, cimaScatola = 0, xLeva = 0;
    if (m.ingresso == QLatin1String("P") || m.ingresso == QLatin1String("S")) {
        const bool iec = !m.segnaposti.contains(QStringLiteral("LC"));   // else a compact motor
        const int flangia = iec ? 50 : 0, corpo = iec ? 600 : 450, raggio = iec ? 150 : 130;
        if (iec)
            f.Forma(QRect(R, asse - 170, flangia, 340), f.motore);
        motore = R + flangia;
        f.Forma(QRect(motore, asse - raggio, corpo, 2 * raggio), f.motore);
        for (int x = motore + 100; x < motore + corpo - 40; x += 50)
            f.Linea(f.sottile, x, asse - raggio + 20, x, asse + raggio - 20);
        f.Forma(QRect(motore + corpo, asse - raggio + 20, 90, 2 * raggio - 40), f.motore);
        fine = motore + corpo + 90;
        scatola = motore + 150;
        cimaScatola = asse - raggio - 80;
        f.Forma(QRect(scatola, cimaScatola, 180, 80), f.motore);
        xLeva = motore + corpo - 50;
        Leva(f, xLeva, asse - raggio, m.segnaposti.contains(QStringLiteral("<")));
    } else if (m.ingresso == QLatin1String("PAM")) {
        f.Forma(QRect(R, asse - 170, 140, 340), f.cassa);
        f.c.Seleziona(f.nascosta);
        f.c.Seleziona(f.vuoto);
        f.c.Rettangolo(QRect(R + 40, asse - 80, 100, 160));
        fine = R + 140;
    } else {   // HS
        f.Forma(QRect(R, asse - 90, 40, 180), f.cassa);
        f.Forma(QRect(R + 40, asse - 30, 140, 60), f.acciaio);
        fine = R + 180;
    }

    // From above: the housing, its feet and their holes.
    const QRect pianta(cassa.left(), 1150, cassa.width(), 300);
    const QRect piediPianta(piedi.left(), 1120, piedi.width(), 360);
    f.c.Seleziona(f.nascosta);
    f.c.Seleziona(f.vuoto);
    f.c.Rettangolo(piediPianta);
    f.Forma(pianta, f.cassa, true);
    const QPoint fori[] = {{piediPianta.left() + 25, 1145}, {piediPianta.right() - 25, 1145},
                           {piediPianta.left() + 25, 1455}, {piediPianta.right() - 25, 1455}};
    for (const QPoint& p : fori)
        f.Cerchio(p, 16, f.contorno, f.vuoto);
    if (coassiale)
        f.Forma(QRect(480, 1250, 220, 100), f.acciaio);
    else
        f.Forma(QRect(x0 - 50, 1070, 100, 460), f.acciaio);

    const int yUscita = uscita.y();
    const int yCorpo = asse - (m.segnaposti.contains(QStringLiteral("LC")) ? 130 : 150);
    const Quote quote = {
        {QStringLiteral("A"), [&] { f.QuotaV(cassa.top(), cassa.left(), piede, piedi.left(), 230, QStringLiteral("A")); }},
        {QStringLiteral("G"), [&] { f.QuotaV(yUscita, x0, piede, piedi.left(), 330, QStringLiteral("G")); }},
        {QStringLiteral("B"), [&] { f.QuotaO(cassa.left(), cassa.top(), R, cassa.top(), cassa.top() - 80, QStringLiteral("B")); }},
        {QStringLiteral("H"), [&] { f.QuotaO(piedi.left(), piede, piedi.right() + 1, piede, 930, QStringLiteral("H")); }},
        {QStringLiteral("D"), [&] {
             if (coassiale)
                 f.QuotaV(510, 480, 610, 480, 430, QStringLiteral("D"));
             else
                 f.Richiamo(uscita + QPoint(-56, 56), QPoint(uscita.x() - 300, 760), QStringLiteral("D"));
         }},
        {QStringLiteral("L"), [&] {
             if (coassiale)
                 f.QuotaO(480, 610, 700, 610, 680, QStringLiteral("L"));
             else   // the shaft end standing out of the housing, from above
                 f.QuotaV(1070, x0 + 50, 1150, pianta.left(), x0 + 150, QStringLiteral("L"));
         }},
        {QStringLiteral("R"), [&] { f.QuotaV(cassa.top(), cassa.left() + 80, yUscita, cassa.left() + 80, cassa.left() + 80, QStringLiteral("R")); }},
        {QStringLiteral("C"), [&] { f.QuotaV(1150, pianta.left(), 1450, pianta.left(), 330, QStringLiteral("C")); }},
        {QStringLiteral("I"), [&] { f.QuotaV(1145, fori[0].x(), 1455, fori[0].x(), 430, QStringLiteral("I")); }},
        {QStringLiteral("M"), [&] { f.Richiamo(fori[0] + QPoint(-12, -12), QPoint(piediPianta.left() - 200, 1060), QStringLiteral("M")); }},
        {QStringLiteral("N"), [&] { f.QuotaO(piediPianta.left(), 1480, pianta.left(), 1450, 1540, QStringLiteral("N")); }},
        {QStringLiteral("T"), [&] { f.QuotaO(pianta.right() + 1, 1450, piediPianta.right() + 1, 1480, 1540, QStringLiteral("T")); }},
        {QStringLiteral("7"), [&] { f.QuotaO(x0, yUscita, m.ingresso == QLatin1String("PAM") ? fine : motore, asse + 170, 990, QStringLiteral("7")); }},
        {QStringLiteral("8"), [&] { f.QuotaO(x0, yUscita, fine, asse + 30, 990, QStringLiteral("8")); }},
        {QStringLiteral("#"), [&] { f.QuotaO(x0, yUscita, fine, asse + 110, 1050, QStringLiteral("#")); }},
        {QStringLiteral("LB"), [&] { f.QuotaO(motore, asse + 150, fine, asse + 110, 990, QStringLiteral("LB")); }},
        {QStringLiteral("LC"), [&] { f.QuotaO(motore, asse + 130, fine, asse + 90, 990, QStringLiteral("LC")); }},
        {QStringLiteral("AC"), [&] { f.QuotaV(yCorpo, fine - 60, 2 * asse - yCorpo, fine - 60, fine + 80, QStringLiteral("AC")); }},
        {QStringLiteral("HC"), [&] { f.QuotaV(cimaScatola, scatola + 180, piede, piedi.right(), fine + 160, QStringLiteral("HC")); }},
        {QStringLiteral("2"), [&] { f.QuotaV(yCorpo, fine - 40, piede, piedi.right(), fine + 160, QStringLiteral("2")); }},
        {QStringLiteral("1"), [&] { f.QuotaV(cimaScatola, scatola + 180, asse, scatola + 180, scatola + 240, QStringLiteral("1")); }},
        {QStringLiteral("0"), [&] { f.QuotaV(cimaScatola, scatola, yCorpo, scatola, scatola - 60, QStringLiteral("0")); }},
        {QStringLiteral("3"), [&] { f.QuotaO(x0, yUscita - 100, scatola + 90, cimaScatola, 170, QStringLiteral("3")); }},
        {QStringLiteral("4"), [&] { f.QuotaO(x0, yUscita - 100, scatola + 180, cimaScatola, 110, QStringLiteral("4")); }},
        {QStringLiteral("5"), [&] { f.QuotaO(x0, yUscita - 100, xLeva, yCorpo - 90, 50, QStringLiteral("5")); }},
        {QStringLiteral("P1"), [&] {
             if (m.ingresso == QLatin1String("PAM"))
                 f.QuotaV(asse - 170, fine, asse + 170, fine, fine + 60, QStringLiteral("P1"));
             else
                 f.QuotaV(asse - 170, R, asse + 170, R, R - 40, QStringLiteral("P1"));
         }},
        {QStringLiteral("N1"), [&] { f.QuotaV(asse - 80, fine, asse + 80, fine, fine + 130, QStringLiteral("N1")); }},
        {QStringLiteral("M1"), [&] { f.QuotaV(asse - 130, fine, asse + 130, fine, fine + 200, QStringLiteral("M1")); }},
        {QStringLiteral("S1"), [&] { f.Richiamo(QPoint(fine - 70, asse - 130), QPoint(fine + 60, asse - 300), QStringLiteral("S1")); }},
        {QStringLiteral("D2"), [&] { f.QuotaV(asse - 30, fine, asse + 30, fine, fine + 60, QStringLiteral("D2")); }},
        {QStringLiteral("L2"), [&] { f.QuotaO(R + 40, asse + 30, fine, asse + 30, asse + 140, QStringLiteral("L2")); }},
        {QStringLiteral("E2"), [&] { f.QuotaV(asse, fine, piede, piedi.right(), fine + 140, QStringLiteral("E2")); }},
        {QStringLiteral("$"), [&] { f.Testo(R + 25, asse + 240, QStringLiteral("$"), false); }},
        {QStringLiteral("<"), [] {}},   // drawn with the lever, in its colour
    };
    DisegnaQuote(quote, m.segnaposti, "side");
    return f.c.File();
}

FileWmf Uscita(const ModelloQuote& m)
{
    Foglio f;
    const QPoint centro(1300, 700);
    const QRect cassa(900, 330, 800, 740);
    f.Forma(cassa, f.cassa, true);
    if (m.flangia) {
        f.Cerchio(centro, 340, f.contorno, f.cassa);
        f.Cerchio(centro, 290, f.asse, f.vuoto);
        for (int k = 0; k < 4; ++k) {
            const double a = (45 + 90 * k) * std::numbers::pi / 180;
            f.Cerchio(centro + QPoint(static_cast<int>(290 * std::cos(a)), static_cast<int>(290 * std::sin(a))), 18,
                      f.contorno, f.vuoto);
        }
    }
    if (m.cava)
        f.Cerchio(centro, 130, f.contorno, f.acciaio);
    f.Cerchio(centro, 90, f.contorno, m.cava ? f.vuoto : f.acciaio);
    f.Forma(QRect(centro.x() - 15, centro.y() - 105, 30, 30), m.cava ? f.vuoto : f.acciaio);   // keyway
    f.Linea(f.asse, centro.x() - 450, centro.y(), centro.x() + 450, centro.y());
    f.Linea(f.asse, centro.x(), centro.y() - 420, centro.x(), centro.y() + 420);
    // The shaft from the side.
    f.Forma(QRect(500, 655, 250, 90), f.acciaio);
    f.Linea(f.sottile, 520, 670, 700, 670);

    const QPoint foro1(centro.x() + 205, centro.y() - 205), foro2(centro.x() - 205, centro.y() + 205);
    const Quote quote = {
        {QStringLiteral("D"), [&] { f.QuotaV(655, 500, 745, 500, 430, QStringLiteral("D")); }},
        {QStringLiteral("L"), [&] { f.QuotaO(500, 745, 750, 745, 830, QStringLiteral("L")); }},
        {QStringLiteral("E"), [&] { f.QuotaV(centro.y(), centro.x() + 90, cassa.bottom() + 1, cassa.right(), 1780, QStringLiteral("E")); }},
        {QStringLiteral("P"), [&] {
             if (m.flangia)
                 f.QuotaO(centro.x() - 340, centro.y(), centro.x() + 340, centro.y(), 250, QStringLiteral("P"));
             else
                 f.QuotaO(cassa.left(), cassa.top(), cassa.right() + 1, cassa.top(), 250, QStringLiteral("P"));
         }},
        {QStringLiteral("Q"), [&] { f.QuotaO(cassa.left(), cassa.bottom(), cassa.right() + 1, cassa.bottom(), 1150, QStringLiteral("Q")); }},
        {QStringLiteral("S"), [&] { f.QuotaV(cassa.top(), cassa.right(), cassa.bottom() + 1, cassa.right(), 1860, QStringLiteral("S")); }},
        {QStringLiteral("T"), [&] { f.QuotaO(cassa.left(), cassa.bottom(), centro.x(), centro.y() + 90, 1230, QStringLiteral("T")); }},
        {QStringLiteral("Z"), [&] { f.QuotaV(cassa.top(), cassa.right(), centro.y(), centro.x() + 90, 1940, QStringLiteral("Z")); }},
        {QStringLiteral("FP1"), [&] { f.QuotaO(centro.x() - 290, centro.y(), centro.x() + 290, centro.y(), 170, QStringLiteral("FP1")); }},
        {QStringLiteral("FS1"), [&] { f.Richiamo(foro1, QPoint(foro1.x() + 200, foro1.y() - 260), QStringLiteral("FS1")); }},
        {QStringLiteral("FP2"), [&] { f.QuotaO(centro.x() - 340, centro.y(), centro.x() + 340, centro.y(), 90, QStringLiteral("FP2")); }},
        {QStringLiteral("FS2"), [&] { f.Richiamo(foro2, QPoint(foro2.x() - 420, foro2.y() + 200), QStringLiteral("FS2")); }},
    };
    DisegnaQuote(quote, m.segnaposti, "output");
    return f.c.File();
}

FileWmf Pianta(const ModelloQuote& m)
{
    Foglio f;
    const QRect cassa(900, 450, 700, 500);
    f.Forma(QRect(cassa.left() - 60, cassa.top() - 60, cassa.width() + 120, cassa.height() + 120), f.vuoto);
    f.Forma(cassa, f.cassa, true);
    f.Forma(QRect(1100, 250, 120, 900), f.acciaio);   // the output shaft across the housing
    f.Forma(QRect(cassa.right() + 1, 620, 500, 160), f.motore);
    f.Linea(f.asse, 1160, 200, 1160, 1200);
    const Quote quote = {
        {QStringLiteral("D"), [&] { f.QuotaO(1100, 250, 1220, 250, 180, QStringLiteral("D")); }},
        {QStringLiteral("L"), [&] { f.QuotaV(250, 1100, cassa.top(), cassa.left(), 1000, QStringLiteral("L")); }},
        {QStringLiteral("Z"), [&] { f.QuotaO(cassa.left(), cassa.bottom(), 1160, 1150, 1300, QStringLiteral("Z")); }},
    };
    DisegnaQuote(quote, m.segnaposti, "plan");
    return f.c.File();
}

FileWmf IngressoKZ(const ModelloQuote& m)
{
    Foglio f;
    const QPoint centro(1300, 750);
    if (m.ingresso == QLatin1String("HS")) {
        f.Cerchio(centro, 200, f.contorno, f.cassa);
        f.Cerchio(centro, 60, f.contorno, f.acciaio);
        f.Forma(QRect(500, 720, 260, 60), f.acciaio);
    } else {
        f.Cerchio(centro, 340, f.contorno, f.motore);
        f.Cerchio(centro, 290, f.asse, f.vuoto);
        f.Cerchio(centro, 230, f.nascosta, f.vuoto);
        for (int k = 0; k < 4; ++k) {
            const double a = (45 + 90 * k) * std::numbers::pi / 180;
            f.Cerchio(centro + QPoint(static_cast<int>(290 * std::cos(a)), static_cast<int>(290 * std::sin(a))), 18,
                      f.contorno, f.vuoto);
        }
    }
    f.Linea(f.asse, centro.x() - 450, centro.y(), centro.x() + 450, centro.y());
    f.Linea(f.asse, centro.x(), centro.y() - 450, centro.x(), centro.y() + 450);
    const QPoint foro(centro.x() + 205, centro.y() - 205);
    const Quote quote = {
        {QStringLiteral("P1"), [&] { f.QuotaO(centro.x() - 340, centro.y(), centro.x() + 340, centro.y(), 300, QStringLiteral("P1")); }},
        {QStringLiteral("M1"), [&] { f.QuotaO(centro.x() - 290, centro.y(), centro.x() + 290, centro.y(), 230, QStringLiteral("M1")); }},
        {QStringLiteral("N1"), [&] { f.QuotaV(centro.y() - 230, centro.x(), centro.y() + 230, centro.x(), 1800, QStringLiteral("N1")); }},
        {QStringLiteral("S1"), [&] { f.Richiamo(foro, QPoint(foro.x() + 200, foro.y() - 200), QStringLiteral("S1")); }},
        {QStringLiteral("$"), [&] { f.Testo(centro.x(), centro.y() + 460, QStringLiteral("$"), false); }},
        {QStringLiteral("D2"), [&] { f.QuotaV(720, 500, 780, 500, 430, QStringLiteral("D2")); }},
        {QStringLiteral("L2"), [&] { f.QuotaO(500, 780, 760, 780, 870, QStringLiteral("L2")); }},
        {QStringLiteral("E2"), [&] { f.QuotaV(centro.y(), centro.x(), centro.y() + 200, centro.x(), 1600, QStringLiteral("E2")); }},
    };
    DisegnaQuote(quote, m.segnaposti, "input");
    return f.c.File();
}

} // namespace

FileWmf DisegnaModelloQuote(const ModelloQuote& m)
{
    switch (m.vista) {
    case ModelloQuote::Laterale: return Laterale(m);
    case ModelloQuote::Uscita: return Uscita(m);
    case ModelloQuote::Pianta: return Pianta(m);
    case ModelloQuote::IngressoKZ: return IngressoKZ(m);
    }
    return {};
}

FileWmf DisegnaAccessorio(TipoAccessorio tipo, const QStringList& segnaposti)
{
    Foglio f(QRect(0, 0, 1600, 1100));
    QRect corpo(400, 350, 800, 400);
    switch (tipo) {
    case TipoAccessorio::Braccio:   // a torque arm: a plate with a hub and a bushed end
        f.Forma(QRect(350, 450, 900, 200), f.acciaio, true);
        f.Cerchio(QPoint(450, 550), 130, f.contorno, f.acciaio);
        f.Cerchio(QPoint(450, 550), 60, f.contorno, f.vuoto);
        f.Cerchio(QPoint(1170, 550), 40, f.contorno, f.vuoto);
        corpo = QRect(320, 420, 930, 260);
        break;
    case TipoAccessorio::Albero:
    case TipoAccessorio::AlberoDoppio:
    case TipoAccessorio::DoppiaEstremita:   // a stepped shaft, on one or both sides
        f.Forma(QRect(600, 420, 400, 260), f.cassa);
        f.Forma(QRect(300, 500, 300, 100), f.acciaio);
        if (tipo != TipoAccessorio::Albero)
            f.Forma(QRect(1000, 500, 300, 100), f.acciaio);
        corpo = QRect(300, 420, tipo == TipoAccessorio::Albero ? 700 : 1000, 260);
        break;
    case TipoAccessorio::Kit:   // rubber mounts under a base plate
        f.Forma(QRect(400, 500, 800, 60), f.acciaio);
        for (int x : {450, 1050})
            f.Forma(QRect(x, 560, 100, 140), f.motore, true);
        corpo = QRect(400, 500, 800, 200);
        break;
    case TipoAccessorio::Flangia:
    case TipoAccessorio::Rb:   // a flange plate with its bolt circle
        f.Cerchio(QPoint(800, 550), 260, f.contorno, f.cassa);
        f.Cerchio(QPoint(800, 550), 200, f.asse, f.vuoto);
        f.Cerchio(QPoint(800, 550), 90, f.contorno, f.vuoto);
        corpo = QRect(540, 290, 520, 520);
        break;
    case TipoAccessorio::Viti:   // a screw
        f.Forma(QRect(450, 480, 120, 140), f.acciaio);
        f.Forma(QRect(570, 520, 600, 60), f.acciaio);
        corpo = QRect(450, 480, 720, 140);
        break;
    case TipoAccessorio::Limitatore:   // a hub with friction discs
        f.Forma(QRect(500, 350, 140, 400), f.acciaio);
        f.Forma(QRect(640, 400, 60, 300), f.motore);
        f.Forma(QRect(700, 350, 140, 400), f.acciaio);
        f.Forma(QRect(840, 500, 300, 100), f.acciaio);
        corpo = QRect(500, 350, 640, 400);
        break;
    case TipoAccessorio::Tettuccio:   // a rain canopy over the fan cover
        f.Forma(QRect(400, 450, 800, 300), f.motore);
        f.c.Seleziona(f.contorno);
        f.c.Seleziona(f.cassa);
        f.c.Poligono({{350, 450}, {1250, 450}, {1150, 330}, {450, 330}});
        corpo = QRect(350, 330, 900, 420);
        break;
    case TipoAccessorio::Servoventilazione:   // a fan box behind the motor, and the brake lever
        f.Forma(QRect(300, 400, 600, 300), f.motore);
        f.Forma(QRect(900, 420, 300, 260), f.cassa);
        Leva(f, 800, 400, false);
        corpo = QRect(300, 400, 900, 300);
        break;
    }
    // One dimension per text: across the top, down the right, along the bottom, down
    // the left, then leaders.
    for (int k = 0; k < segnaposti.size(); ++k) {
        const QString& t = segnaposti.at(k);
        switch (k) {
        case 0: f.QuotaO(corpo.left(), corpo.top(), corpo.right() + 1, corpo.top(), corpo.top() - 100, t); break;
        case 1: f.QuotaV(corpo.top(), corpo.right(), corpo.bottom() + 1, corpo.right(), corpo.right() + 120, t); break;
        case 2: f.QuotaO(corpo.left(), corpo.bottom(), corpo.center().x(), corpo.bottom(), corpo.bottom() + 120, t); break;
        case 3: f.QuotaV(corpo.top(), corpo.left(), corpo.center().y(), corpo.left(), corpo.left() - 120, t); break;
        default: f.Richiamo(corpo.center(), QPoint(corpo.right() + 100, corpo.bottom() + 150 + 70 * (k - 4)), t); break;
        }
    }
    return f.c.File();
}

FileWmf DisegnaPosizione(const QString& posizione)
{
    Foglio f(QRect(0, 0, 1600, 1200));
    // The unit turns with its position: feet down (B3), up (B8), on a wall (B6/B7),
    // upright (V..), flange first (B5...), hollow shaft (H..).
    const QChar tipo = posizione.isEmpty() ? QLatin1Char('B') : posizione.at(0);
    const bool verticale = tipo == QLatin1Char('V');
    const QRect cassa = verticale ? QRect(600, 250, 400, 500) : QRect(450, 400, 500, 400);
    f.Forma(cassa, f.cassa, true);
    const QRect motore = verticale ? QRect(650, 750, 300, 350) : QRect(950, 450, 400, 300);
    f.Forma(motore, f.motore);
    if (posizione == QLatin1String("B3") || posizione == QLatin1String("B6") || posizione == QLatin1String("B7"))
        f.Forma(QRect(cassa.left() - 40, cassa.bottom() + 1, cassa.width() + 80, 40), f.cassa);
    if (posizione == QLatin1String("B8"))
        f.Forma(QRect(cassa.left() - 40, cassa.top() - 40, cassa.width() + 80, 40), f.cassa);
    // The four places of the terminal box: above and below the motor, and on its near
    // and far side (drawn on its face).
    const QPoint c = motore.center();
    const struct {
        QPoint centro;
        quint32 colore;
    } luoghi[] = {
        {verticale ? QPoint(motore.left() - 50, c.y()) : QPoint(c.x(), motore.top() - 40), kMorsettieraN},
        {c + QPoint(verticale ? 0 : 110, verticale ? 90 : 0), kMorsettieraE},
        {verticale ? QPoint(motore.right() + 50, c.y()) : QPoint(c.x(), motore.bottom() + 40), kMorsettieraS},
        {c - QPoint(verticale ? 0 : 110, verticale ? 90 : 0), kMorsettieraW},
    };
    for (const auto& l : luoghi) {
        const int pennello = f.c.Pennello(l.colore);
        const int penna = f.c.Penna(l.colore, 4);
        f.c.Seleziona(penna);
        f.c.Seleziona(pennello);
        f.c.Rettangolo(QRect(l.centro.x() - 45, l.centro.y() - 35, 90, 70));
    }
    f.Testo(1400, 1150, posizione, false);
    return f.c.File();
}

FileWmf DisegnaTappi(bool preStadio)
{
    // Framed close round the housing and its labels (16 x 8.8): the data sheet lays it
    // into the 48 mm between the plug title and the lubricant line.
    Foglio f(QRect(0, 180, 1600, 880));
    const QRect cassa(450, 300, preStadio ? 800 : 700, 600);
    f.Forma(cassa, f.cassa, true);
    f.Forma(QRect(cassa.right() + 1, 480, 250, 240), f.motore);
    // Fourteen plug places around the housing, each in its own colour, labelled.
    for (int k = 0; k < 14; ++k) {
        QPoint p;
        if (k < 5)
            p = QPoint(cassa.left() + 70 + k * (cassa.width() - 140) / 4, cassa.top());
        else if (k < 10)
            p = QPoint(cassa.left() + 70 + (k - 5) * (cassa.width() - 140) / 4, cassa.bottom());
        else if (k < 12)
            p = QPoint(cassa.left(), cassa.top() + 200 + (k - 10) * 200);
        else
            p = QPoint(cassa.right(), cassa.top() + 200 + (k - 12) * 200);
        const int pennello = f.c.Pennello(kTappi[k]);
        const int penna = f.c.Penna(kTappi[k], 4);
        f.c.Seleziona(penna);
        f.c.Seleziona(pennello);
        f.c.Ellisse(QRect(p.x() - 28, p.y() - 28, 56, 56));
        const QPoint etichetta = p + QPoint(k >= 10 && k < 12 ? -80 : k >= 12 ? 80 : 0, k < 5 ? -50 : k < 10 ? 95 : 15);
        f.Testo(etichetta.x(), etichetta.y(), QString::number(k + 1), false);
    }
    return f.c.File();
}

FileWmf DisegnaLogo(bool orizzontale)
{
    // A letterhead strip, 6.5 mm high: the pages place it at its own size from 5.3 mm
    // below the top edge and start their page-number line 12 mm below it, so a taller
    // logo would lie under the page number and the blocks that follow. Portrait 60 mm
    // wide, landscape (the product list) 120 mm with a rule running on to its end.
    Foglio f(orizzontale ? QRect(0, 0, 1200, 65) : QRect(0, 0, 600, 65));
    const QPoint centro(32, 32);
    // A gear: twelve teeth round a disc.
    QList<QPoint> dentatura;
    for (int k = 0; k < 48; ++k) {
        const double a = k * std::numbers::pi / 24;
        const double r = (k % 4 < 2) ? 31 : 25;
        dentatura << centro + QPoint(static_cast<int>(std::lround(r * std::cos(a))),
                                     static_cast<int>(std::lround(r * std::sin(a))));
    }
    const quint32 blu = ColoreRgb(20, 60, 140);
    const int pennello = f.c.Pennello(blu);
    f.c.Seleziona(f.c.Penna(blu, 1));
    f.c.Seleziona(pennello);
    f.c.Poligono(dentatura);
    f.Cerchio(centro, 9, f.sottile, f.vuoto);
    f.c.ColoreTesto(blu);
    f.c.AllineamentoTesto(allineamento::Sinistra | allineamento::LineaBase);
    f.c.Seleziona(f.c.Carattere(-40, QStringLiteral("Arial"), 700));
    f.c.Testo(75, 47, QStringLiteral("LUNARDESTRO"));
    f.c.Seleziona(f.c.Carattere(-40, QStringLiteral("Arial"), 400));
    f.c.Testo(410, 47, QStringLiteral("GROUP"));
    if (orizzontale) {
        f.c.Seleziona(f.c.Penna(blu, 3));
        f.c.Linea(580, 33, 1195, 33);
    }
    return f.c.File();
}

FileWmf DisegnaCalettatore()
{
    Foglio f(QRect(0, 0, 1200, 1200));
    const QPoint centro(600, 600);
    f.Cerchio(centro, 450, f.contorno, f.acciaio);
    f.Cerchio(centro, 380, f.contorno, f.cassa);
    f.Cerchio(centro, 200, f.contorno, f.acciaio);
    f.Cerchio(centro, 140, f.contorno, f.vuoto);
    for (int k = 0; k < 12; ++k) {
        const double a = k * std::numbers::pi / 6;
        f.Cerchio(centro + QPoint(static_cast<int>(300 * std::cos(a)), static_cast<int>(300 * std::sin(a))), 25,
                  f.contorno, f.pieno);
    }
    return f.c.File();
}

// The catalogue's template metafiles, drawn with the program's own writer: outlines
// of the units (housing, feet, shafts, flanges, motor), dimension lines, and the
// placeholder texts that the drawings replace by the selected unit's values.
// Units are tenths of a millimetre; every text of a dimension or accessory template
// is a placeholder.
#include <QLine>
#include <QPoint>
#include <QMap>
#include <QRect>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numbers>
#include <numeric>
#include <optional>
#include <set>
#include <stdexcept>

#include "drawings/label_layout.h"
#include "drawings/template_fill.h"
#include "drawings/wmf_builder.h"
#include "drawings_wmf.h"
#include "physics.h"
#include "unit_accessories.h"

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

// A flange's thickness as drawn, from its diameter [mm].
double SpessoreFlangia(double diametro)
{
    return std::max(4.0, 0.05 * diametro);
}

// The rectangle between two corners, drawn with its edges on them: a QRect made of two
// points holds the far one inside it, and the metafile's edge would fall one unit past
// it, off the dimension that ends there.
QRect Angoli(const QPoint& a, const QPoint& b)
{
    return QRect(a, b - QPoint(1, 1));
}

// How wide a text prints in a template, by Arial's advances at its 42-unit em (digits
// 0.556 em, points 0.278), with 6 units of air.
int LarghezzaTesto(const QString& stampato)
{
    double w = 0;
    for (const QChar ch : stampato)
        w += ch.isDigit() ? 23.4 : (ch == QLatin1Char('.') || ch == QLatin1Char(',')) ? 11.7 : 28;
    return static_cast<int>(std::ceil(w)) + 6;
}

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
        if (penna == asse && x1 == x2)
            centriVerticali.push_back(x1);
        c.Seleziona(penna);
        c.Linea(x1, y1, x2, y2);
    }
    // A horizontal dimension between x1 and x2, its line at y, measured from points at
    // heights y1 and y2 of the outline.
    void QuotaO(int x1, int y1, int x2, int y2, int y, const QString& testo)
    {
        quoteLungo.push_back({testo, std::min(x1, x2), std::max(x1, x2)});
        c.Seleziona(sottile);
        Estensione(x1, y1, x1, y);
        Estensione(x2, y2, x2, y);
        c.Linea(x1, y, x2, y);
        Freccia(QPoint(x1, y), QPoint(x1 < x2 ? 1 : -1, 0));
        Freccia(QPoint(x2, y), QPoint(x1 < x2 ? -1 : 1, 0));
        Testo((x1 + x2) / 2, y - 12, testo, false, QLine(x1, y, x2, y));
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
        Testo(x - 12, (y1 + y2) / 2, testo, true, QLine(x, y1, x, y2));
    }
    // A leader from a point of the outline to a text.
    void Richiamo(const QPoint& punto, const QPoint& testo, const QString& t)
    {
        c.Seleziona(sottile);
        c.Linea(punto.x(), punto.y(), testo.x(), testo.y());
        c.Linea(testo.x(), testo.y(), testo.x() + 120, testo.y());
        Testo(testo.x() + 60, testo.y() - 10, t, false);
    }
    // A text centred over (x, y), turned a quarter for a vertical dimension. It keeps
    // clear of the texts already written: it slides along its line (`propria`, the
    // dimension line it labels, or none) to the first free place near the middle, so
    // that the value still stands on its own line.
    void Testo(int x, int y, const QString& t, bool verticale_, const QLine& propria = {})
    {
        const int d = Scorrimento(x, y, t, verticale_);
        etichette_.push_back({Scatola(x, y, t, verticale_, d), propria});
        c.Seleziona(verticale_ ? verticale : orizzontale);
        c.AllineamentoTesto(allineamento::Centro | allineamento::Basso);
        c.Testo(verticale_ ? x : x + d, verticale_ ? y + d : y, t);
    }

    // The metafile, every line but dimension lines broken where it would cross a
    // text: extension and centre lines stop short of the values they pass.
    FileWmf File() const
    {
        FileWmf file = c.File();
        std::vector<RecordWmf> record;
        QPoint posizione;
        for (const RecordWmf& r : file.record) {
            const bool tratto = r.funzione == wmf::LineTo && r.parametri.size() >= 4;
            const QPoint q = tratto || (r.funzione == wmf::MoveTo && r.parametri.size() >= 4) ? Punto(r.parametri) : posizione;
            if (!tratto || Quota(QLine(posizione, q))) {
                record.push_back(r);
                posizione = q;
                continue;
            }
            const std::vector<std::pair<double, double>> pezzi = Pezzi(QLineF(posizione, q));
            for (const auto& [a, b] : pezzi) {
                const QLineF l(posizione, q);
                record.push_back(Registro(wmf::MoveTo, l.pointAt(a).toPoint()));
                record.push_back(Registro(wmf::LineTo, l.pointAt(b).toPoint()));
            }
            record.push_back(Registro(wmf::MoveTo, q));
            posizione = q;
        }
        file.record = std::move(record);
        return file;
    }

    CostruttoreWmf c;
    int contorno, sottile, asse, nascosta, cassa, motore, acciaio, pieno, vuoto, orizzontale, verticale;
    // The horizontal dimensions drawn (placeholder, ends) and the vertical centre lines:
    // what the rule on lengths along the motor axis reads (LunghezzeSlegate).
    struct QuotaLungo {
        QString nome;
        int da, a;
    };
    std::vector<QuotaLungo> quoteLungo;
    std::vector<int> centriVerticali;
    // The values the placeholders take, to leave room for the printed numbers.
    const QMap<QString, double>* valori = nullptr;

private:
    struct Etichetta {
        QRect scatola;
        QLine propria;
    };
    std::vector<Etichetta> etichette_;

    static constexpr int kAltezzaTesto = 47;   // Arial's cell at the 42-unit em
    // What the placeholder prints.
    int Larghezza(const QString& t) const
    {
        return LarghezzaTesto(valori && valori->contains(t) ? QString::number(valori->value(t)) : t);
    }
    QRect Scatola(int x, int y, const QString& t, bool verticale_, int d) const
    {
        const int w = Larghezza(t);
        return verticale_ ? QRect(x - kAltezzaTesto, y + d - w / 2, kAltezzaTesto, w)
                          : QRect(x + d - w / 2, y - kAltezzaTesto, w, kAltezzaTesto);
    }
    // How far along its line a text moves to keep clear of the others (0 when it
    // need not, or can find no free place within reach of its line's middle).
    int Scorrimento(int x, int y, const QString& t, bool verticale_) const
    {
        for (const int d : {0, 10, -10, 20, -20, 30, -30}) {
            const QRect r = Scatola(x, y, t, verticale_, d).adjusted(-4, -4, 4, 4);
            if (std::none_of(etichette_.begin(), etichette_.end(), [&](const Etichetta& e) { return e.scatola.intersects(r); }))
                return d;
        }
        return 0;
    }
    bool Quota(const QLine& l) const
    {
        return std::any_of(etichette_.begin(), etichette_.end(), [&](const Etichetta& e) {
            return !e.propria.isNull() && (e.propria == l || e.propria == QLine(l.p2(), l.p1()));
        });
    }
    // The stretches of `l` (as fractions of it) outside every text's box.
    std::vector<std::pair<double, double>> Pezzi(const QLineF& l) const
    {
        std::vector<QRectF> scatole;
        for (const Etichetta& e : etichette_)
            scatole.push_back(QRectF(e.scatola).adjusted(-4, -4, 4, 4));
        return TrattiFuori(l, scatole);
    }
    static QPoint Punto(const QByteArray& p)
    {
        const auto i16 = [&](int i) { return static_cast<qint16>(static_cast<quint8>(p.at(i)) | (static_cast<quint8>(p.at(i + 1)) << 8)); };
        return QPoint(i16(2), i16(0));
    }
    static RecordWmf Registro(quint16 funzione, const QPoint& q)
    {
        QByteArray p;
        for (const int v : {q.y(), q.x()}) {
            p.append(static_cast<char>(v & 0xFF));
            p.append(static_cast<char>((v >> 8) & 0xFF));
        }
        return {funzione, p};
    }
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

// The brake release lever of a forced-ventilation motor's fan box: drawn in the two
// marker colours.
void Leva(Foglio& f, int x, int y)
{
    const int ciano = f.c.Penna(kColoreLevaCiano, 8);
    const int blu = f.c.Penna(kColoreLevaBlu, 3);
    const int pomello = f.c.Pennello(kColoreLevaBlu);
    f.c.Seleziona(ciano);
    f.c.Polilinea({{x, y}, {x, y - 90}, {x + 50, y - 130}});
    f.c.Seleziona(blu);
    f.c.Seleziona(pomello);
    f.c.Ellisse(QRect(x + 35, y - 160, 50, 50));
}

// A brake motor's release lever, in the marker colours: straight up from the motor's
// top at (x, y) to its knob (50 units across, as every lever's), whose top stands at
// `cima`, the height its length (the mark "<") is dimensioned to. The knob stays over
// its stem, clear of the extension line at the motor's end.
void LevaMotore(Foglio& f, int x, int y, int cima)
{
    const int ciano = f.c.Penna(kColoreLevaCiano, 8);
    const int blu = f.c.Penna(kColoreLevaBlu, 3);
    const int pomello = f.c.Pennello(kColoreLevaBlu);
    const int r = 25;
    f.c.Seleziona(ciano);
    if (y > cima + r)
        f.c.Polilinea({{x, y}, {x, cima + r}});
    f.c.Seleziona(blu);
    f.c.Seleziona(pomello);
    f.c.Ellisse(QRect(x - r, cima, 2 * r, 2 * r));
}

// Maps the model's millimetres onto the template's frame (logical units, y down),
// the model's y pointing up.
struct Scala {
    double k = 1, ox = 0, oy = 0;
    int X(double x) const { return static_cast<int>(std::lround(ox + k * x)); }
    int Y(double y) const { return static_cast<int>(std::lround(oy - k * y)); }
};

// Spacing of dimension rows and columns: a value stands 12 above its line and is 47
// high, and the next row's arrowheads reach 9 either side of theirs; with 4 of air.
constexpr int kRiga = 72;
constexpr int kMargine = 50;   // around the drawing

// The value a placeholder shows for the unit the template is drawn for, 0 when the
// template does not show it.
double Valore(const ModelloQuote& m, const char* segnaposto)
{
    return m.misure.value(QString::fromLatin1(segnaposto), 0.0);
}

bool Mostra(const ModelloQuote& m, const char* segnaposto)
{
    return m.segnaposti.contains(QString::fromLatin1(segnaposto));
}

// The scale that fits `larghezza` x `altezza` mm, plus the rows and columns of
// dimensions around them (logical units), into the frame.
double Adatta(double larghezza, double altezza, int colonne, int righe, const QRect& cornice = QRect(0, 0, 2600, 1600))
{
    const double kx = (cornice.width() - 2 * kMargine - colonne * kRiga) / std::max(larghezza, 1.0);
    const double ky = (cornice.height() - 2 * kMargine - righe * kRiga) / std::max(altezza, 1.0);
    return std::min(kx, ky);
}

// The frame of a drawing: what it takes, no wider or taller than the standard sheet.
QRect Cornice(double larghezza, double altezza, int colonne, int righe)
{
    const auto misura = [](double v, int limite) { return std::min(limite, static_cast<int>(std::ceil(v)) + 2 * kMargine); };
    return QRect(0, 0, misura(larghezza + colonne * kRiga, 2600), misura(altezza + righe * kRiga, 1600));
}

// The program stretches a template to a unit by its dimensions' ends and centres: ends
// nearer than a unit or two are one point of the drawing, and a dimension whose middle
// lies on a centre line is taken for a diameter round it. A template may only tie what
// every unit it serves ties. The heights the housing's dimensions end on (A, R, E, an
// angular unit's H, a parallel unit's I, the output shaft's D, the foot plate's HP: the
// base, the plate's top and the housing's top among them) and those the input's end on
// (an adapter's flange, spigot, bolt circle and the edges of its holes; a motor's flange
// and body, its terminal box's AD, its lever) vary apart, from one adapter or motor to the
// next, so none of the one may fall on one of the other; nor may the middle of a
// housing's dimension fall on an adapter's bolt-hole axis. A line between two ends is
// placed between them in proportion: the feet's plate, its top on no end, would take its
// thickness from the lowest input line over it (A 100 drawn for a frame 132 and filled
// with a 180 had its plate turned under the base), so its top is HP's end. `k` the
// template's logical units per mm.
constexpr double kDistinti = 3;   // logical units between two ends that must stay apart
// The plate's top and an input line below or above it: apart by more than the template's
// rounding of both (half a unit each) and the three quarters of a unit within which the
// stretch takes two ends for one point, so they never merge. A motor whose lines reach
// down to the plate (the size's axis is set so that the largest flange just clears it)
// leaves the other frames no more room.
constexpr double kDistintiPiastra = 2;

QStringList LineeConfuse(const ModelloQuote& m, double k, double ya)
{
    const CorpoRiduttore& c = m.corpo;
    const bool pam = m.ingresso == QLatin1String("PAM");
    const bool iec = Mostra(m, "LB");
    // A compact motor's outline (AC, HC, its lever) varies with the motor the size takes.
    const bool compatto = Mostra(m, "LC");
    if ((!pam && !iec && !compatto) || m.flangeServite == 1)
        return {};
    struct Quota {
        QString nome;
        double da, a;
    };
    std::vector<Quota> cassa;
    for (const char* q : {"A", "R", "E"})
        if (Mostra(m, q))
            cassa.push_back({QString::fromLatin1(q), 0.0, Valore(m, q)});
    if (Mostra(m, "H") && m.disposizione == Disposizione::Angolare)
        cassa.push_back({QStringLiteral("H"), 0.0, Valore(m, "H")});
    if (Mostra(m, "I") && m.disposizione == Disposizione::Parallelo)
        cassa.push_back({QStringLiteral("I"), c.yo, c.yo + Valore(m, "I")});
    if (Mostra(m, "HP"))   // the plate's top: its lower end is the base, A's
        cassa.push_back({QStringLiteral("HP"), Valore(m, "HP"), Valore(m, "HP")});
    const bool kz = m.disposizione == Disposizione::ViteKZ, vite = m.disposizione == Disposizione::Vite || kz;
    if (Mostra(m, "D") && !vite) {
        const double d = Valore(m, "D");
        cassa.push_back(m.cava ? Quota{QStringLiteral("D"), c.yo - d / 2, c.yo + d / 2} : Quota{QStringLiteral("D"), c.yo - c.d / 2, c.yo - c.d / 2 + d});
    }
    std::vector<std::pair<QString, double>> ingresso;
    for (const char* q : {"P1", "N1", "M1", "AC"})
        if (Mostra(m, q) && Valore(m, q) > 0)
            for (const int lato : {1, -1})
                ingresso.emplace_back(QString::fromLatin1(q), ya + lato * Valore(m, q) / 2);
    if (Mostra(m, "<") && (iec || compatto))
        ingresso.emplace_back(QStringLiteral("<"), ya + Valore(m, "<"));
    if (Mostra(m, "HC") && compatto)   // the top of its terminal box, from the base
        ingresso.emplace_back(QStringLiteral("HC"), Valore(m, "HC"));
    if (Mostra(m, "0") && iec)   // AD, round the motor axis (from above, its box's top only)
        for (const int lato : m.adDallAlto ? std::vector<int>{1} : std::vector<int>{1, -1})
            ingresso.emplace_back(QStringLiteral("AD"), ya + lato * Valore(m, "0") / 2);
    std::vector<double> assiFori;
    const double m1 = Valore(m, "M1"), s1 = Valore(m, "S1");
    if (pam && m1 > 0)
        for (const int lato : {1, -1}) {
            assiFori.push_back(ya + lato * m1 / 2);
            if (s1 > 0 && Mostra(m, "S1"))
                for (const int bordo : {1, -1})
                    ingresso.emplace_back(QStringLiteral("S1"), ya + lato * m1 / 2 + bordo * s1 / 2);
        }
    QStringList confuse;
    if (m.piedi && !Mostra(m, "HP"))
        confuse << QStringLiteral("the foot plate's top (%1 mm) on no dimension's end, placed by the input's lowest line").arg(SpessorePiede(c));
    for (const Quota& q : cassa) {
        const bool piastra = q.nome == QLatin1String("HP");
        for (const double fine : piastra ? std::vector<double>{q.a} : std::vector<double>{q.da, q.a})
            for (const auto& [nome, y] : ingresso)
                if (k * std::abs(fine - y) < (piastra ? kDistintiPiastra : kDistinti))
                    confuse << QStringLiteral("an end of %1 (%2 mm) and of %3 (%4 mm) on one line").arg(q.nome).arg(fine).arg(nome).arg(y);
        for (const double asse : assiFori)
            if (!piastra && k * std::abs((q.da + q.a) / 2 - asse) < kDistinti)
                confuse << QStringLiteral("the middle of %1 (%2 mm) on a bolt-hole axis (%3 mm)").arg(q.nome).arg((q.da + q.a) / 2).arg(asse);
    }
    return confuse;
}

// Without feet, nothing measured on them: M to a foot end the view does not draw, the
// worm's chain to the feet's holes. Each fault.
QStringList SuPiediNonDisegnati(const ModelloQuote& m)
{
    QStringList senza;
    if (!m.piedi)
        for (const QString& q : QuoteSuiPiedi(m.disposizione))
            if (m.segnaposti.contains(q))
                senza << QStringLiteral("%1, measured on feet the view does not draw").arg(q);
    return senza;
}

// Nothing of a side view below the line its heights stand on: the plane the feet stand
// on, where the foot plate alone reaches down, or the housing's base face without feet,
// nor a dimension to feet it does not draw (SuPiediNonDisegnati).
// The terminal box turned under the motor, which AD's lower end stands on, keeps above
// the plate's top (below it, position S is not offered) and above the base face (the
// stretch between its end and the base pulled the axis height off its value) for every
// motor the template serves. Each fault.
QStringList SottoLaBase(const ModelloQuote& m)
{
    QStringList sotto = SuPiediNonDisegnati(m);
    if (!Mostra(m, "LB") || !Mostra(m, "0") || m.adDallAlto)
        return sotto;
    const double fondo = m.piedi ? SpessorePiede(m.corpo) : 0.0;
    const double ya = m.preStadio.Asse(m.corpo);
    std::vector<QMap<QString, double>> tutte = m.altreMisure;
    tutte.push_back(m.misure);
    for (const QMap<QString, double>& v : tutte)
        if (const double ad = v.value(QStringLiteral("0"), v.value(QStringLiteral("AD"))); ya - ad / 2 < fondo - 0.05)
            sotto << QStringLiteral("the terminal box turned under the motor (AD %1 mm round the axis at %2 mm) reaches %3 mm below %4")
                         .arg(ad)
                         .arg(ya)
                         .arg(fondo - (ya - ad / 2))
                         .arg(m.piedi ? QStringLiteral("the foot plate's top") : QStringLiteral("the housing's base face"));
    return sotto;
}

} // namespace

bool ScatolaDentroIFori(double ad, double fori)
{
    constexpr double kOltre = 5;   // mm beyond the holes still taken as within
    return ad < fori + kOltre;
}

QString ScatoleOltreIFori(const ModelloQuote& m)
{
    if (m.disposizione != Disposizione::Angolare || !Mostra(m, "LB") || !Mostra(m, "0"))
        return {};
    std::vector<QMap<QString, double>> tutte = m.altreMisure;
    tutte.push_back(m.misure);
    QStringList dentro, fuori;
    for (const QMap<QString, double>& v : tutte)
        if (const double ad = v.value(QStringLiteral("AD"), v.value(QStringLiteral("0"))); ad > 0)
            (ScatolaDentroIFori(ad, m.corpo.fori) ? dentro : fuori) << QString::number(ad);
    if (dentro.isEmpty() || fuori.isEmpty())
        return {};
    return QStringLiteral("AD %1 within the holes' N %2 mm (or 5 mm past), AD %3 beyond")
        .arg(dentro.join(QStringLiteral(", ")))
        .arg(m.corpo.fori)
        .arg(fuori.join(QStringLiteral(", ")));
}

namespace {

// Lengths along the motor axis, as the heights above: the program stretches the side
// view along the axis between the ends of its horizontal dimensions (the view from above
// shares the axis), each dimension to its value, each piece no dimension spans keeping
// its length only weakly. From the end the input's lengths start from, the dimensions
// place each end they reach, for the unit drawn and for every other adapter or motor
// the template serves: an end placed alike for all holds (the housing's, and the end of
// an overall length that the program's formulas make the housing's, as series C's "4"
// from the foot hole). A chain of the housing's dimensions that no dimension reaches
// (KZR's length B, from the housing's output end to the pre-stage's face) lies where
// the weak pieces put it, so beside an end that moves it moves along (KZR 150 had its
// housing 5 mm off the output axis with a 160 adapter). The plate's, housing's and
// pre-stage's ends and the feet's holes stand on an end that holds, or between two.
// `linee`: those outlines by name; `k` units per mm.
const QSet<QString> kQuoteIngresso = {QStringLiteral("7"), QStringLiteral("8"), QStringLiteral("#"), QStringLiteral("LB"),
                                      QStringLiteral("LC"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"),
                                      QStringLiteral("L2")};
constexpr double kStessoPunto = 0.75;   // the program's: ends this near are one point
constexpr double kFermo = 1;            // units an end may move and still hold

QStringList LunghezzeSlegate(const ModelloQuote& m, double k, const std::vector<Foglio::QuotaLungo>& quote, const std::vector<int>& centri,
                             const std::vector<std::pair<QString, int>>& linee)
{
    std::vector<double> xs;
    std::vector<std::optional<int>> centro(quote.size());
    for (size_t q = 0; q < quote.size(); ++q) {
        xs.insert(xs.end(), {double(quote[q].da), double(quote[q].a)});
        const double mezzo = (quote[q].da + quote[q].a) / 2.0;
        for (const int c : centri)
            if (quote[q].a - quote[q].da > 3 && std::abs(c - mezzo) <= 1.5) {
                centro[q] = c;
                xs.push_back(c);
                break;
            }
    }
    std::sort(xs.begin(), xs.end());
    std::vector<double> punti;
    for (const double x : xs)
        if (punti.empty() || x - punti.back() > kStessoPunto)
            punti.push_back(x);
    const size_t n = punti.size();
    const auto indice = [&](double x) -> std::optional<size_t> {
        for (size_t i = 0; i < n; ++i)
            if (std::abs(punti[i] - x) <= kStessoPunto)
                return i;
        return std::nullopt;
    };
    // Each dimension a bond from one end to the other (a centred one by its middle), as
    // long as drawn plus what another unit's value adds.
    struct Legame {
        size_t da, a;
        double parte;   // the share of the dimension's length between them
        size_t quota;
    };
    std::vector<Legame> legami;
    std::vector<bool> cassa(n, false);
    for (size_t q = 0; q < quote.size(); ++q) {
        const size_t a = *indice(quote[q].da), b = *indice(quote[q].a);
        const bool ingresso = kQuoteIngresso.contains(quote[q].nome);
        if (centro[q]) {
            const size_t c = *indice(*centro[q]);
            legami.insert(legami.end(), {{a, c, 0.5, q}, {c, b, 0.5, q}});
            if (!ingresso)
                cassa[c] = true;
        } else {
            legami.push_back({a, b, 1, q});
        }
        if (!ingresso)
            cassa[a] = cassa[b] = true;
    }
    // The units: the one drawn, then the others (or one whose input's lengths grow by 10
    // units alike: a longer adapter).
    std::vector<std::function<double(size_t)>> allunga = {[](size_t) { return 0.0; }};
    for (const QMap<QString, double>& altra : m.altreMisure)
        allunga.push_back([&, altra](size_t q) {
            const QString& nome = quote[q].nome;
            return k * (altra.value(nome, m.misure.value(nome)) - m.misure.value(nome));
        });
    if (m.altreMisure.empty())
        allunga.push_back([&](size_t q) { return kQuoteIngresso.contains(quote[q].nome) ? 10.0 : 0.0; });
    // Where the input's lengths start from: the output axis ("7", "8", "#") or the
    // housing's input face ("LC").
    std::optional<size_t> origine;
    for (const char* nome : {"7", "8", "#", "LC"})
        for (const Foglio::QuotaLungo& q : quote)
            if (!origine && q.nome == QLatin1String(nome))
                origine = indice(q.da);
    if (!origine)
        return {};
    QStringList slegate;
    std::vector<std::vector<std::optional<double>>> dove(allunga.size(), std::vector<std::optional<double>>(n));
    for (size_t u = 0; u < allunga.size(); ++u) {
        dove[u][*origine] = punti[*origine];
        for (bool ancora = true; ancora;) {
            ancora = false;
            for (const Legame& l : legami) {
                const double lungo = l.parte * (quote[l.quota].a - quote[l.quota].da + allunga[u](l.quota));
                std::optional<double>& p = dove[u][l.da];
                std::optional<double>& q = dove[u][l.a];
                if (p && !q) {
                    q = *p + lungo;
                    ancora = true;
                } else if (q && !p) {
                    p = *q - lungo;
                    ancora = true;
                }
            }
        }
    }
    // A dimension between two ends placed apart: held one way and stretched the other.
    for (const Legame& l : legami)
        for (size_t u = 1; u < allunga.size(); ++u) {
            const auto scarto = [&](size_t v) {
                const auto& p = dove[v][l.da];
                const auto& q = dove[v][l.a];
                return p && q ? *q - *p - l.parte * (quote[l.quota].a - quote[l.quota].da + allunga[v](l.quota)) : 0.0;
            };
            if (std::abs(scarto(u) - scarto(0)) > kFermo) {
                slegate << QStringLiteral("%1 (%2..%3) between ends that other dimensions place apart").arg(quote[l.quota].nome).arg(quote[l.quota].da).arg(quote[l.quota].a);
                break;
            }
        }
    // Moved: an end placed elsewhere for another unit; an end no dimension reaches is
    // held by the weak pieces on either side, so moved once beside a moved one.
    std::vector<bool> mosso(n, false), raggiunto(n, true);
    for (size_t i = 0; i < n; ++i)
        for (size_t u = 0; u < allunga.size(); ++u) {
            if (!dove[u][i])
                raggiunto[i] = false;
            else if (std::abs(*dove[u][i] - *dove[0][i]) > kFermo)
                mosso[i] = true;
        }
    std::vector<size_t> padre(n);
    std::iota(padre.begin(), padre.end(), size_t{0});
    const std::function<size_t(size_t)> radice = [&](size_t i) { return padre[i] == i ? i : padre[i] = radice(padre[i]); };
    for (const Legame& l : legami)
        padre[radice(l.da)] = radice(l.a);
    for (bool ancora = true; ancora;) {
        ancora = false;
        for (size_t i = 0; i < n; ++i)
            if (!raggiunto[i] && !mosso[i] && ((i > 0 && mosso[i - 1]) || (i + 1 < n && mosso[i + 1]))) {
                for (size_t j = 0; j < n; ++j)
                    if (!raggiunto[j] && radice(j) == radice(i))
                        mosso[j] = true;
                ancora = true;
            }
    }
    for (size_t q = 0; q < quote.size(); ++q)
        if (!kQuoteIngresso.contains(quote[q].nome) && (mosso[*indice(quote[q].da)] || mosso[*indice(quote[q].a)]))
            slegate << QStringLiteral("%1 (%2..%3) moved with the input").arg(quote[q].nome).arg(quote[q].da).arg(quote[q].a);
    for (const auto& [nome, x] : linee) {
        if (const std::optional<size_t> i = indice(x)) {
            if (mosso[*i])
                slegate << QStringLiteral("the %1 (%2) on an end the input moves").arg(nome).arg(x);
            continue;
        }
        const auto sopra = std::upper_bound(punti.begin(), punti.end(), double(x));
        const size_t j = static_cast<size_t>(sopra - punti.begin());
        if ((j < n && mosso[j]) || (j > 0 && mosso[j - 1]))
            slegate << QStringLiteral("the %1 (%2) on no dimension's end, placed by the input's").arg(nome).arg(x);
    }
    // An end that moves a hair off one that holds: one point to the program or not, as rounded.
    for (size_t i = 0; i + 1 < n; ++i)
        if (punti[i + 1] - punti[i] < kDistinti && mosso[i] != mosso[i + 1] && (cassa[i] || cassa[i + 1]))
            slegate << QStringLiteral("an end that holds and one the input moves %1 units apart (%2, %3)").arg(punti[i + 1] - punti[i]).arg(punti[i]).arg(punti[i + 1]);
    return slegate;
}

// Series A's chain along the feet (G, M) prints each value on its own line, between its
// arrows: a line shorter than the value it prints labels nothing. Its ends are no
// features of the unit (G and M share what the axis height H leaves of the foot's
// length), so the housing model sets them long enough. `k` the template's logical
// units per mm.
QStringList QuoteCorte(const ModelloQuote& m, double k)
{
    QStringList corte;
    for (const char* q : {"G", "M"})
        if (m.disposizione == Disposizione::Angolare && Mostra(m, q) && Valore(m, q) > 0)
            if (const int testo = LarghezzaTesto(QString::number(Valore(m, q))); k * Valore(m, q) < testo)
                corte << QStringLiteral("%1 of %2 mm drawn %3 units long, its value %4 wide")
                             .arg(QString::fromLatin1(q)).arg(Valore(m, q)).arg(k * Valore(m, q), 0, 'f', 0).arg(testo);
    return corte;
}

// The side view. `confuse`, when given, gets what the template ties that its units vary
// apart (LineeConfuse, LunghezzeSlegate); `corte` alone draws nothing and gets the values
// longer than their lines (QuoteCorte).
FileWmf Laterale(const ModelloQuote& m, QStringList* confuse = nullptr, QStringList* corte = nullptr)
{
    const CorpoRiduttore& c = m.corpo;
    const bool coassiale = m.disposizione == Disposizione::Coassiale;
    // Series KZ is a worm unit as series S, its output shaft out of the housing's side
    // (L its own length, as the end view draws it).
    const bool kz = m.disposizione == Disposizione::ViteKZ;
    const bool vite = m.disposizione == Disposizione::Vite || kz;
    const bool parallelo = m.disposizione == Disposizione::Parallelo;
    const bool iec = Mostra(m, "LB");
    const bool pam = m.ingresso == QLatin1String("PAM");
    const bool hs = m.ingresso == QLatin1String("HS");
    const bool compatto = Mostra(m, "LC");

    // The outline along the axis: feet, housing, input side. KZR's input stands on its
    // pre-stage's face, on the pinion's axis over the worm's.
    const PreStadio& pre = m.preStadio;
    const bool preStadio = pre.lunghezza > 0;
    const double ya = pre.Asse(c), yo = c.yo, xi = pre.Faccia(c);
    // Without feet the unit's heights stand on the housing's base face, its ends on the
    // housing's faces.
    const double piedeSx = m.piedi ? c.xh0 - c.e : c.xh0, piedeDx = m.piedi ? c.xh1 + c.e : c.xh1;
    const double hPiede = m.piedi ? SpessorePiede(c) : 0.0;
    const double x7 = Valore(m, "7"), lb = Valore(m, "LB"), ac = m.misure.value(QStringLiteral("AC"));
    const double vv = m.misure.value(QStringLiteral("VV")), ll = m.misure.value(QStringLiteral("LL"));
    const double ad = m.misure.value(QStringLiteral("AD"), ac * 1.5);
    const double cimaScatola = ya + ad / 2;
    double fine = c.xh1;
    if (iec)
        fine = x7 + lb;
    else if (compatto)
        fine = c.xh1 + Valore(m, "LC");
    else if (pam)
        fine = x7;
    else if (hs)
        fine = Valore(m, "8");
    // A double shaft's second end out of the housing's input face (C, F), its length and
    // diameter the row's; series A's ends stand out of both sides, across the motor axis.
    const double dDoppio = Valore(m, "D") > 0 ? Valore(m, "D") : c.d;
    const double lDoppio = Valore(m, "L") > 0 ? Valore(m, "L") : c.ld;
    const bool doppioLungo = m.doppio && (coassiale || parallelo);
    const double fineDisegno = doppioLungo ? std::max(fine, c.xh1 + lDoppio) : fine;
    const double doppioTraverso = m.doppio && m.disposizione == Disposizione::Angolare ? c.larghezza / 2 + lDoppio : 0.0;
    // Series F's output shaft runs along the motor axis, below it: a hollow one through
    // the housing with its sleeve out of the output face, long enough to carry the
    // torque arm's hub, as the DXF draws it; a solid one out of that face.
    const double foro = m.cava ? (Valore(m, "D") > 0 ? Valore(m, "D") : c.d) : 0.0;
    const double mozzo = SporgenzaManicotto(c, foro, true);
    const double sporgenza = m.cava ? mozzo : c.ld;
    // An output flange across the view (series S) reaches out round the output axis,
    // and any flange may reach below the base.
    const double xMin = parallelo ? std::min(piedeSx, c.xh0 - sporgenza)
                                  : std::min({coassiale ? 0.0 : -c.d, piedeSx, coassiale ? 0.0 : -m.flangiaUscita / 2});
    const double basso = std::min(0.0, yo - m.flangiaUscita / 2);
    double alto = std::max(c.altezza, pre.alto);
    if (iec)
        alto = std::max({alto, cimaScatola, ya + ac / 2});
    if (compatto)
        alto = std::max(alto, Valore(m, "HC"));
    if (pam)
        alto = std::max(alto, ya + Valore(m, "P1") / 2);
    // A brake motor's release lever reaches its length over the motor axis.
    const bool leva = Mostra(m, "<") && (iec || compatto);
    const double lf = leva ? Valore(m, "<") : 0.0;
    alto = std::max({alto, yo + m.flangiaUscita / 2, ya + lf});
    // From above: the feet across, the motor, and series S's output shaft.
    const double semiPiede = std::max((m.piedi ? c.piede : c.larghezza) / 2, pre.larghezza / 2);
    // Series A measuring AD from above: the terminal box turned to either side, drawn as
    // far as the largest motor the template serves reaches (filled for a smaller one, its
    // ends move towards the axis; drawn smaller, a larger one's crowded the rows of
    // dimensions between the views, and "7" lost its value).
    const bool adDallAlto = m.adDallAlto && iec && Mostra(m, "0");
    double scatolaAiLati = adDallAlto ? ad / 2 : 0.0;
    for (const QMap<QString, double>& v : m.altreMisure)
        if (adDallAlto)
            scatolaAiLati = std::max(scatolaAiLati, v.value(QStringLiteral("AD")) / 2);
    const double pianoSu = std::max({semiPiede, ac / 2, Valore(m, "P1") / 2, doppioTraverso, scatolaAiLati});
    // Series S's L runs from the motor axis to the shaft end, series KZ's from the housing's side.
    const double fineAlbero = kz ? c.larghezza / 2 + Valore(m, "L") : Valore(m, "L");
    const double pianoGiu = std::max({semiPiede, ac / 2, vite ? fineAlbero : 0.0, doppioTraverso, scatolaAiLati});

    // Rows above the side view, between it and the view from above, below; columns left and right.
    QStringList sopra;
    for (const char* q : {"B", "LP", "T", "T1", "3", "4", "5", "#"})
        if (Mostra(m, q) && (QLatin1String(q) != QLatin1String("T") || m.disposizione == Disposizione::Angolare))
            sopra << QString::fromLatin1(q);
    const int righeSopra = static_cast<int>(sopra.size());
    // Between the views: the chain along the feet, I on a row of its own under it (I
    // and H are short, and their values side by side on one row ran into each other),
    // M under them (M starts where H ends, so on the chain's row their values would
    // stand side by side), the input's length, the motor's, and the output shaft's.
    const bool catenaI = Mostra(m, "I") && m.disposizione != Disposizione::Parallelo && m.disposizione != Disposizione::Angolare;
    const int rigaI = catenaI ? 1 : 0;
    const int rigaM = rigaI + 1;
    const int rigaIngresso = rigaM + 1, rigaMotore = rigaIngresso + 1, rigaAlbero = rigaMotore + 1;
    const int righeMezzo = rigaAlbero + (coassiale ? 1 : 0);
    const int righeSotto = 1;
    // The lever's length on the first right-hand column no other height of this view
    // takes (as the dimensions below place them), a fifth one when all four are taken.
    std::set<int> occupate;
    static constexpr std::pair<const char*, int> kColonne[] = {{"AC", 0}, {"D2", 0}, {"HC", 1}, {"1", 1}, {"M1", 1},
                                                              {"E2", 1}, {"N1", 2}, {"0", 2}, {"S1", 3}};
    for (const auto& [q, n] : kColonne)
        if (Mostra(m, q))
            occupate.insert(n);
    if (Mostra(m, "P1"))
        occupate.insert(pam ? 0 : 3);
    int colonnaLeva = 0;
    while (occupate.count(colonnaLeva))
        ++colonnaLeva;
    // The plate's thickness on a column of its own, left of the heights from the base.
    const int colonneSx = Mostra(m, "HP") ? 5 : 4, colonneDx = leva ? std::max(4, colonnaLeva + 1) : 4;
    const double k = Adatta(fineDisegno - xMin, alto - basso + pianoSu + pianoGiu, colonneSx + colonneDx,
                            righeSopra + righeMezzo + righeSotto + 2);
    Scala s;
    s.k = k;
    s.ox = kMargine + colonneSx * kRiga - k * xMin;
    s.oy = kMargine + (righeSopra + 1) * kRiga + k * alto;
    Scala p = s;   // the view from above: y across, the motor axis at 0
    p.oy = s.oy + (righeMezzo + 1) * kRiga + k * (pianoSu - basso);
    if (corte) {
        *corte = QuoteCorte(m, k);
        return {};
    }
    if (confuse)   // the heights from the model; the lengths from the drawing made below
        *confuse = LineeConfuse(m, k, ya);
    Foglio f(Cornice(k * (fineDisegno - xMin), k * (alto - basso + pianoSu + pianoGiu), colonneSx + colonneDx,
                     righeSopra + righeMezzo + righeSotto + 2));
    f.valori = &m.misure;

    const int yBase = s.Y(0), yAsse = s.Y(ya), yUscita = s.Y(yo), yCima = s.Y(c.altezza);
    const int xSx = s.X(xMin) - 20, xDx = s.X(fineDisegno) + 20;
    auto colSx = [&](int n) { return xSx - kRiga * (n + 1) + 20; };
    auto colDx = [&](int n) { return xDx + kRiga * (n + 1) - 20; };
    auto rigaSopra = [&](int n) { return s.Y(alto) - kRiga * (n + 1); };
    auto rigaMezzo = [&](int n) { return s.Y(basso) + kRiga * (n + 1); };

    // Side view.
    if (m.piedi)
        f.Forma(Angoli(QPoint(s.X(piedeSx), s.Y(hPiede)), QPoint(s.X(piedeDx), yBase)), f.cassa);
    f.Forma(Angoli(QPoint(s.X(c.xh0), yCima), QPoint(s.X(c.xh1), s.Y(hPiede))), f.cassa, true);
    // KZR's pre-stage on the worm housing's input face: wheel on the worm axis, pinion on
    // the input's.
    if (preStadio) {
        f.Forma(Angoli(QPoint(s.X(c.xh1), s.Y(pre.alto)), QPoint(s.X(xi), s.Y(pre.basso))), f.cassa);
        f.Linea(f.asse, s.X(xMin) - 20, s.Y(c.ya), s.X(xi) + 30, s.Y(c.ya));
    }
    // A hollow shaft: its sleeve, the bore (which D measures) in hidden lines.
    const double dAlbero = m.cava ? std::max(c.d, fisica::DiametroManicotto(foro)) : c.d;
    if (parallelo) {
        if (m.cava) {
            f.Forma(Angoli(QPoint(s.X(c.xh0 - mozzo), s.Y(yo + dAlbero / 2)), QPoint(s.X(c.xh0), s.Y(yo - dAlbero / 2))), f.acciaio);
            for (const double y : {yo + foro / 2, yo - foro / 2})
                f.Linea(f.nascosta, s.X(c.xh0 - mozzo), s.Y(y), s.X(c.xh1), s.Y(y));
        } else {
            f.Forma(Angoli(QPoint(s.X(c.xh0 - c.ld), s.Y(yo + c.d / 2)), QPoint(s.X(c.xh0), s.Y(yo - c.d / 2))), f.acciaio);
        }
        // The reference plane the lengths are measured from.
        const int r = std::max(6, static_cast<int>(std::lround(k * c.d / 2)));
        f.Linea(f.asse, s.X(0), yUscita - r - 40, s.X(0), yUscita + r + 40);
    } else if (coassiale) {
        f.Forma(Angoli(QPoint(s.X(0), s.Y(yo + dAlbero / 2)), QPoint(s.X(c.xh0), s.Y(yo - dAlbero / 2))), f.acciaio);
        if (m.cava)
            for (const double y : {yo + foro / 2, yo - foro / 2})
                f.Linea(f.nascosta, s.X(0), s.Y(y), s.X(c.xh1), s.Y(y));
        // The output flange on the housing's output face.
        if (m.flangiaUscita > 0) {
            const double disco = SpessoreFlangia(m.flangiaUscita);
            f.Forma(Angoli(QPoint(s.X(c.xh0), s.Y(yo + m.flangiaUscita / 2)), QPoint(s.X(c.xh0 + disco), s.Y(yo - m.flangiaUscita / 2))),
                    f.cassa);
        }
    } else {
        const int r = std::max(6, static_cast<int>(std::lround(k * (foro > 0 ? foro : c.d) / 2)));
        if (m.flangiaUscita > 0)   // the output flange face on, round the output axis
            f.Cerchio(QPoint(s.X(0), yUscita), static_cast<int>(std::lround(k * m.flangiaUscita / 2)), f.contorno, f.cassa);
        // A hollow shaft end on: its sleeve round the empty bore.
        if (m.cava)
            f.Cerchio(QPoint(s.X(0), yUscita), std::max(r + 4, static_cast<int>(std::lround(k * dAlbero / 2))), f.contorno, f.acciaio);
        f.Cerchio(QPoint(s.X(0), yUscita), r, f.contorno, m.cava ? f.vuoto : f.acciaio);
        f.Linea(f.asse, s.X(0), yUscita - r - 40, s.X(0), yUscita + r + 40);
    }
    // The second end under the input: drawn before it, so the input hides what it
    // covers; its outline again in hidden lines after the input.
    const QRect secondaEstremita = Angoli(QPoint(s.X(c.xh1), s.Y(yo + dDoppio / 2)), QPoint(s.X(c.xh1 + lDoppio), s.Y(yo - dDoppio / 2)));
    const QRect secondaEstremitaPianta = Angoli(QPoint(p.X(c.xh1), p.Y(dDoppio / 2)), QPoint(p.X(c.xh1 + lDoppio), p.Y(-dDoppio / 2)));
    if (doppioLungo)
        f.Forma(secondaEstremita, f.acciaio);
    f.Linea(f.asse, s.X(preStadio ? c.xh1 : xMin) - 20, yAsse, s.X(fineDisegno) + 30, yAsse);
    if (yUscita != yAsse)
        f.Linea(f.asse, s.X(xMin) - 20, yUscita, s.X(doppioLungo ? c.xh1 + lDoppio : c.xh1) + 30, yUscita);

    double xScatola = 0;
    int xLeva = 0;
    if (iec || pam) {
        const double p1 = Valore(m, "P1") > 0 ? Valore(m, "P1") : ac;
        // The adapter: a lantern from the housing to the flange (series KZ's worm axis
        // lies high in its housing, KZR's pinion axis in its pre-stage's: the lantern
        // keeps near its top).
        const double cima = preStadio ? pre.alto : c.altezza;
        const double mezza = kz ? std::min(0.4 * p1, std::max(cima - ya, 0.25 * p1)) : std::min(p1, c.altezza - hPiede) * 0.4;
        f.Forma(Angoli(QPoint(s.X(xi), s.Y(ya + mezza)), QPoint(s.X(x7), s.Y(ya - mezza))), f.cassa);
        const double disco = SpessoreFlangia(p1);
        f.Forma(Angoli(QPoint(s.X(x7 - disco), s.Y(ya + p1 / 2)), QPoint(s.X(x7), s.Y(ya - p1 / 2))), iec ? f.motore : f.cassa);
        if (pam) {
            f.c.Seleziona(f.nascosta);
            f.c.Seleziona(f.vuoto);
            f.c.Rettangolo(Angoli(QPoint(s.X(x7 - 3 * disco), s.Y(ya + Valore(m, "N1") / 2)), QPoint(s.X(x7), s.Y(ya - Valore(m, "N1") / 2))));
            // The bolt holes on the pitch circle, turned into the view: each one's axis
            // across the flange and its bore in hidden lines, where M1's extension lines
            // point.
            const double m1 = Valore(m, "M1"), s1 = Valore(m, "S1");
            for (const double y : {ya + m1 / 2, ya - m1 / 2}) {
                if (m1 <= 0)
                    break;
                f.Linea(f.asse, s.X(x7 - disco) - 20, s.Y(y), s.X(x7), s.Y(y));
                for (const double bordo : {y + s1 / 2, y - s1 / 2})
                    if (s1 > 0)
                        f.Linea(f.nascosta, s.X(x7 - disco), s.Y(bordo), s.X(x7), s.Y(bordo));
            }
        }
    }
    if (iec) {
        const double ventola = 0.14 * lb;
        f.Forma(Angoli(QPoint(s.X(x7), s.Y(ya + ac / 2)), QPoint(s.X(x7 + lb - ventola), s.Y(ya - ac / 2))), f.motore);
        for (double x = x7 + 0.12 * lb; x < x7 + lb - ventola - 0.05 * lb; x += 0.06 * lb)
            f.Linea(f.sottile, s.X(x), s.Y(ya + ac / 2 - 0.06 * ac), s.X(x), s.Y(ya - ac / 2 + 0.06 * ac));
        f.Forma(Angoli(QPoint(s.X(x7 + lb - ventola), s.Y(ya + ac * 0.44)), QPoint(s.X(x7 + lb), s.Y(ya - ac * 0.44))), f.motore);
        xScatola = x7 + vv + ll / 2;
        f.Forma(Angoli(QPoint(s.X(x7 + vv), s.Y(cimaScatola)), QPoint(s.X(x7 + vv + ll), s.Y(ya + ac / 2))), f.motore);
        // AD spans the box on either side of the motor: the box turned under it, in
        // hidden lines, is the outline its lower end stands on (or from above).
        if (Mostra(m, "0") && !adDallAlto) {
            f.c.Seleziona(f.nascosta);
            f.c.Seleziona(f.vuoto);
            f.c.Rettangolo(Angoli(QPoint(s.X(x7 + vv), s.Y(ya - ac / 2)), QPoint(s.X(x7 + vv + ll), s.Y(ya - ad / 2))));
        }
        // The lever at the fan end, its knob (25 units round) 10 units clear of the
        // terminal box's end, however short the motor.
        xLeva = std::max(s.X(x7 + lb - ventola) - 30, s.X(x7 + vv + ll) + 35);
    } else if (compatto) {
        const double lc = Valore(m, "LC"), hc = Valore(m, "HC");
        f.Forma(Angoli(QPoint(s.X(c.xh1), s.Y(ya + ac / 2)), QPoint(s.X(c.xh1 + lc), s.Y(ya - ac / 2))), f.motore);
        f.Forma(Angoli(QPoint(s.X(c.xh1 + 0.2 * lc), s.Y(hc)), QPoint(s.X(c.xh1 + 0.55 * lc), s.Y(ya + ac / 2))), f.motore);
        // A compact brake motor's lever stands where an IEC motor's does, at its fan end,
        // its knob clear of the terminal box.
        xLeva = std::max(s.X(c.xh1 + 0.86 * lc) - 30, s.X(c.xh1 + 0.55 * lc) + 35);
    } else if (hs) {
        const double x8 = Valore(m, "8"), l2 = Valore(m, "L2"), d2 = Valore(m, "D2");
        f.Forma(Angoli(QPoint(s.X(xi), s.Y(ya + 0.7 * d2)), QPoint(s.X(x8 - l2), s.Y(ya - 0.7 * d2))), f.cassa);
        f.Forma(Angoli(QPoint(s.X(x8 - l2), s.Y(ya + d2 / 2)), QPoint(s.X(x8), s.Y(ya - d2 / 2))), f.acciaio);
    }

    if (leva)
        LevaMotore(f, xLeva, s.Y(ya + ac / 2), s.Y(ya + lf));

    const auto nascosto = [&f](const QRect& r) {
        f.c.Seleziona(f.nascosta);
        f.c.Seleziona(f.vuoto);
        f.c.Rettangolo(r);
    };
    if (doppioLungo)
        nascosto(secondaEstremita);

    // From above.
    const int pAsse = p.Y(0);
    if (m.piedi) {
        f.c.Seleziona(f.nascosta);
        f.c.Seleziona(f.vuoto);
        f.c.Rettangolo(Angoli(QPoint(p.X(piedeSx), p.Y(semiPiede)), QPoint(p.X(piedeDx), p.Y(-semiPiede))));
    }
    f.Forma(Angoli(QPoint(p.X(c.xh0), p.Y(c.larghezza / 2)), QPoint(p.X(c.xh1), p.Y(-c.larghezza / 2))), f.cassa, true);
    if (preStadio)
        f.Forma(Angoli(QPoint(p.X(c.xh1), p.Y(pre.larghezza / 2)), QPoint(p.X(xi), p.Y(-pre.larghezza / 2))), f.cassa);
    const double n = Valore(m, "N") > 0 ? Valore(m, "N") : c.fori;
    double foro1 = c.xh0 + c.e, foro2 = c.xh1 - c.e;
    if (coassiale) {
        foro1 = c.inizioG + c.G;
        foro2 = foro1 + c.H;
    }
    const int rForo = std::max(5, static_cast<int>(std::lround(k * c.foroPiede / 2)));
    for (const double x : {foro1, foro2})
        for (const double y : {n / 2, -n / 2})
            if (m.piedi)   // the feet's holes
                f.Cerchio(QPoint(p.X(x), p.Y(y)), rForo, f.contorno, f.vuoto);
    if (coassiale) {
        f.Forma(Angoli(QPoint(p.X(0), p.Y(c.d / 2)), QPoint(p.X(c.xh0), p.Y(-c.d / 2))), f.acciaio);
    } else if (parallelo) {   // under the motor axis, along it
        const double d = m.cava ? dAlbero : c.d;
        f.Forma(Angoli(QPoint(p.X(c.xh0 - sporgenza), p.Y(d / 2)), QPoint(p.X(c.xh0), p.Y(-d / 2))), f.acciaio);
        if (m.cava)
            for (const double y : {foro / 2, -foro / 2})
                f.Linea(f.nascosta, p.X(c.xh0 - mozzo), p.Y(y), p.X(c.xh1), p.Y(y));
    } else if (vite && m.cava) {
        // A hollow shaft: its sleeve out of the housing, the bore through it in hidden lines.
        f.Forma(Angoli(QPoint(p.X(-dAlbero / 2), p.Y(-c.larghezza / 2)), QPoint(p.X(dAlbero / 2), p.Y(-fineAlbero))), f.acciaio);
        for (const double x : {-foro / 2, foro / 2})
            f.Linea(f.nascosta, p.X(x), p.Y(c.larghezza / 2), p.X(x), p.Y(-fineAlbero));
    } else if (vite) {
        f.Forma(Angoli(QPoint(p.X(-c.d / 2), p.Y(-c.larghezza / 2)), QPoint(p.X(c.d / 2), p.Y(-fineAlbero))), f.acciaio);
    } else {
        const double fuori = m.doppio ? doppioTraverso : semiPiede;
        f.Forma(Angoli(QPoint(p.X(-c.d / 2), p.Y(fuori)), QPoint(p.X(c.d / 2), p.Y(-fuori))), f.acciaio);
    }
    if (doppioLungo)
        f.Forma(secondaEstremitaPianta, f.acciaio);
    if (vite && m.flangiaUscita > 0) {   // the output flange on the housing's side, edge on
        const double disco = SpessoreFlangia(m.flangiaUscita);
        f.Forma(Angoli(QPoint(p.X(-m.flangiaUscita / 2), p.Y(-c.larghezza / 2)),
                      QPoint(p.X(m.flangiaUscita / 2), p.Y(-c.larghezza / 2 - disco))), f.cassa);
    }
    if (iec)
        f.Forma(Angoli(QPoint(p.X(x7), p.Y(ac / 2)), QPoint(p.X(x7 + lb), p.Y(-ac / 2))), f.motore);
    else if (compatto)
        f.Forma(Angoli(QPoint(p.X(c.xh1), p.Y(ac / 2)), QPoint(p.X(c.xh1 + Valore(m, "LC")), p.Y(-ac / 2))), f.motore);
    // The terminal box turned to either side, in hidden lines: the outlines AD spans
    // from above (W, the default, is offered with every motor; E is its mirror).
    if (adDallAlto)
        for (const int lato : {1, -1})
            nascosto(Angoli(QPoint(p.X(x7 + vv), p.Y(lato * ac / 2)), QPoint(p.X(x7 + vv + ll), p.Y(lato * scatolaAiLati))));
    if (doppioLungo)
        nascosto(secondaEstremitaPianta);
    f.Linea(f.asse, p.X(xMin) - 20, pAsse, p.X(fineDisegno) + 30, pAsse);

    // The dimensions, each line as long as its value.
    const auto x = [&](double v) { return s.X(v); };
    const int hCassa = yCima;
    const Quote quote = {
        // KZR's height and length reach its pre-stage's top and face where they stand out.
        {QStringLiteral("HP"), [&] { f.QuotaV(yBase, s.X(piedeSx), s.Y(Valore(m, "HP")), s.X(piedeSx), colSx(4), QStringLiteral("HP")); }},
        {QStringLiteral("A"), [&] {
             const double xA = preStadio && pre.alto > c.altezza ? c.xh1 : c.xh0;
             f.QuotaV(yBase, s.X(piedeSx), s.Y(Valore(m, "A")), s.X(xA), colSx(1), QStringLiteral("A"));
         }},
        // Series C's R is its motor axis, taken on the housing's output face; the others'
        // the output axis.
        {QStringLiteral("R"), [&] { f.QuotaV(yBase, s.X(piedeSx), s.Y(Valore(m, "R")), x(coassiale ? c.xh0 : 0), colSx(0), QStringLiteral("R")); }},
        // Series C's output axis, under its motor axis.
        {QStringLiteral("E"), [&] { f.QuotaV(yBase, s.X(piedeSx), s.Y(Valore(m, "E")), x(0), colSx(3), QStringLiteral("E")); }},
        {QStringLiteral("H"), [&] {
             // Series A's H is the axis height and the middle of the chain along the
             // feet (G + H + M): printed on the chain too, it ties M, and the plate's
             // input end M ends on, to the output axis G starts from. Without feet
             // there is no chain.
             if (m.disposizione == Disposizione::Angolare) {
                 if (m.piedi)
                     f.QuotaO(x(c.inizioG + c.G), yBase, x(c.inizioG + c.G + Valore(m, "H")), yBase, rigaMezzo(0), QStringLiteral("H"));
                 f.QuotaV(yBase, s.X(piedeSx), s.Y(Valore(m, "H")), x(0), colSx(0), QStringLiteral("H"));
             }
             else
                 f.QuotaO(x(c.inizioG + c.G), yBase, x(c.inizioG + c.G + Valore(m, "H")), yBase, rigaMezzo(0), QStringLiteral("H"));
         }},
        {QStringLiteral("I"), [&] {
             if (m.disposizione == Disposizione::Parallelo)   // motor axis over the output axis
                 f.QuotaV(yUscita, x(0), s.Y(yo + Valore(m, "I")), x(c.xh0), colSx(0), QStringLiteral("I"));
             else if (m.disposizione == Disposizione::Angolare)   // hole spacing, from above
                 f.QuotaO(p.X(foro1), p.Y(-n / 2), p.X(foro1 + Valore(m, "I")), p.Y(-n / 2), p.Y(-pianoGiu) + kRiga, QStringLiteral("I"));
             else
                 f.QuotaO(x(c.inizioG + c.G + c.H), yBase, x(c.inizioG + c.G + c.H + Valore(m, "I")), yBase, rigaMezzo(rigaI), QStringLiteral("I"));
         }},
        {QStringLiteral("G"), [&] { f.QuotaO(x(c.inizioG), yUscita, x(c.inizioG + Valore(m, "G")), yBase, rigaMezzo(0), QStringLiteral("G")); }},
        // From G+H (series A: G and the axis height) to the foot's input end.
        {QStringLiteral("M"), [&] { f.QuotaO(x(c.inizioG + c.G + c.H), yBase, x(c.inizioG + c.G + c.H + Valore(m, "M")), yBase, rigaMezzo(rigaM), QStringLiteral("M")); }},
        {QStringLiteral("B"), [&] {
             f.QuotaO(x(c.xh0), hCassa, x(c.xh0 + Valore(m, "B")), preStadio ? s.Y(pre.alto) : hCassa, rigaSopra(0), QStringLiteral("B"));
         }},
        // KZR's pre-stage from the worm housing's input face, which the chain from the
        // output axis ends on, to its own: B's input end on that chain.
        {QStringLiteral("LP"), [&] {
             f.QuotaO(x(c.xh1), s.Y(pre.alto), x(c.xh1 + Valore(m, "LP")), s.Y(pre.alto), rigaSopra(sopra.indexOf(QStringLiteral("LP"))), QStringLiteral("LP"));
         }},
        {QStringLiteral("C"), [&] { f.QuotaV(p.Y(Valore(m, "C") / 2), p.X(c.xh0), p.Y(-Valore(m, "C") / 2), p.X(c.xh0), colSx(1), QStringLiteral("C")); }},
        {QStringLiteral("N"), [&] { f.QuotaV(p.Y(n / 2), p.X(foro1), p.Y(n / 2 - Valore(m, "N")), p.X(foro1), colSx(2), QStringLiteral("N")); }},
        {QStringLiteral("T"), [&] {
             if (m.disposizione == Disposizione::Angolare)   // output axis to the housing's input face
                 f.QuotaO(x(0), yUscita, x(Valore(m, "T")), hCassa, rigaSopra(sopra.indexOf(QStringLiteral("T"))), QStringLiteral("T"));
             else   // foot edge to axis, across
                 f.QuotaV(p.Y(-semiPiede), p.X(piedeSx), p.Y(-semiPiede + Valore(m, "T")), p.X(piedeSx), colSx(0), QStringLiteral("T"));
         }},
        // The worm series and series F without feet: the output axis (F's output
        // reference) to the housing's input face.
        {QStringLiteral("T1"), [&] {
             f.QuotaO(x(0), yUscita, x(Valore(m, "T1")), hCassa, rigaSopra(sopra.indexOf(QStringLiteral("T1"))), QStringLiteral("T1"));
         }},
        {QStringLiteral("D"), [&] {
             if (vite && m.cava)   // across the bore, from above
                 f.QuotaO(p.X(-foro / 2), p.Y(-fineAlbero), p.X(-foro / 2 + Valore(m, "D")), p.Y(-fineAlbero), p.Y(-pianoGiu) + kRiga, QStringLiteral("D"));
             else if (vite)   // across the shaft, from above
                 f.QuotaO(p.X(-c.d / 2), p.Y(-fineAlbero), p.X(-c.d / 2 + Valore(m, "D")), p.Y(-fineAlbero), p.Y(-pianoGiu) + kRiga, QStringLiteral("D"));
             else if (m.cava)   // the bore
                 f.QuotaV(s.Y(yo - foro / 2), x(0), s.Y(yo + foro / 2), x(0), colSx(2), QStringLiteral("D"));
             else
                 f.QuotaV(s.Y(yo - c.d / 2), x(0), s.Y(yo - c.d / 2 + Valore(m, "D")), x(0), colSx(2), QStringLiteral("D"));
         }},
        {QStringLiteral("L"), [&] {
             if (kz)   // the housing's side to the shaft end, from above
                 f.QuotaV(p.Y(-c.larghezza / 2), p.X(-c.d / 2), p.Y(-c.larghezza / 2 - Valore(m, "L")), p.X(-c.d / 2), colSx(3), QStringLiteral("L"));
             else if (vite)   // motor axis to the shaft end, from above
                 f.QuotaV(pAsse, p.X(0), p.Y(-Valore(m, "L")), p.X(-c.d / 2), colSx(3), QStringLiteral("L"));
             else
                 f.QuotaO(x(0), s.Y(yo - c.d / 2), x(Valore(m, "L")), s.Y(yo - c.d / 2), rigaMezzo(rigaAlbero), QStringLiteral("L"));
         }},
        {QStringLiteral("7"), [&] { f.QuotaO(x(0), yUscita, x(Valore(m, "7")), s.Y(ya - Valore(m, "P1") / 2), rigaMezzo(rigaIngresso), QStringLiteral("7")); }},
        {QStringLiteral("8"), [&] { f.QuotaO(x(0), yUscita, x(Valore(m, "8")), s.Y(ya - Valore(m, "D2") / 2), rigaMezzo(rigaIngresso), QStringLiteral("8")); }},
        {QStringLiteral("#"), [&] { f.QuotaO(x(0), yUscita, x(Valore(m, "#")), s.Y(ya + ac * 0.44), rigaSopra(sopra.indexOf(QStringLiteral("#"))), QStringLiteral("#")); }},
        {QStringLiteral("LB"), [&] { f.QuotaO(x(x7), s.Y(ya - ac / 2), x(x7 + Valore(m, "LB")), s.Y(ya - ac * 0.44), rigaMezzo(rigaMotore), QStringLiteral("LB")); }},
        {QStringLiteral("LC"), [&] { f.QuotaO(x(c.xh1), s.Y(ya - ac / 2), x(c.xh1 + Valore(m, "LC")), s.Y(ya - ac / 2), rigaMezzo(rigaMotore), QStringLiteral("LC")); }},
        {QStringLiteral("AC"), [&] { f.QuotaV(s.Y(ya + Valore(m, "AC") / 2), x(fine - 0.3 * Valore(m, "AC")), s.Y(ya - Valore(m, "AC") / 2), x(fine - 0.3 * Valore(m, "AC")), colDx(0), QStringLiteral("AC")); }},
        {QStringLiteral("HC"), [&] { f.QuotaV(yBase, s.X(piedeDx), s.Y(Valore(m, "HC")), x(c.xh1 + 0.55 * Valore(m, "LC")), colDx(1), QStringLiteral("HC")); }},
        {QStringLiteral("1"), [&] {
             if (vite)   // from the output shaft end to the motor's far side, from above
                 f.QuotaV(p.Y(-Valore(m, "L")), p.X(c.d / 2), p.Y(-Valore(m, "L") + Valore(m, "1")), p.X(fine), colDx(1), QStringLiteral("1"));
             else
                 f.QuotaV(yBase, s.X(piedeDx), s.Y(Valore(m, "1")), x(m.disposizione == Disposizione::Coassiale ? fine - 0.3 * ac : xScatola), colDx(1), QStringLiteral("1"));
         }},
        {QStringLiteral("2"), [&] { f.QuotaV(yBase, s.X(piedeSx), s.Y(Valore(m, "2")), x(x7 + 0.3 * lb), colSx(2), QStringLiteral("2")); }},
        {QStringLiteral("0"), [&] {
             if (adDallAlto)
                 f.QuotaV(p.Y(-scatolaAiLati), p.X(x7 + vv + ll), p.Y(scatolaAiLati), p.X(x7 + vv + ll), colDx(2), QStringLiteral("0"));
             else
                 f.QuotaV(s.Y(ya - Valore(m, "0") / 2), x(fine), s.Y(ya + Valore(m, "0") / 2), x(xScatola), colDx(2), QStringLiteral("0"));
         }},
        {QStringLiteral("3"), [&] {
             f.QuotaO(x(xScatola - Valore(m, "3")), hCassa, x(xScatola), s.Y(cimaScatola), rigaSopra(sopra.indexOf(QStringLiteral("3"))), QStringLiteral("3"));
         }},
        {QStringLiteral("4"), [&] { f.QuotaO(x(xScatola - Valore(m, "4")), hCassa, x(xScatola), s.Y(cimaScatola), rigaSopra(sopra.indexOf(QStringLiteral("4"))), QStringLiteral("4")); }},
        {QStringLiteral("5"), [&] { f.QuotaO(x(xScatola - Valore(m, "5")), hCassa, x(xScatola), s.Y(cimaScatola), rigaSopra(sopra.indexOf(QStringLiteral("5"))), QStringLiteral("5")); }},
        {QStringLiteral("P1"), [&] { f.QuotaV(s.Y(ya + Valore(m, "P1") / 2), x(x7), s.Y(ya - Valore(m, "P1") / 2), x(x7), pam ? colDx(0) : colDx(3), QStringLiteral("P1")); }},
        {QStringLiteral("N1"), [&] { f.QuotaV(s.Y(ya + Valore(m, "N1") / 2), x(x7), s.Y(ya - Valore(m, "N1") / 2), x(x7), colDx(2), QStringLiteral("N1")); }},
        {QStringLiteral("M1"), [&] { f.QuotaV(s.Y(ya + Valore(m, "M1") / 2), x(x7), s.Y(ya - Valore(m, "M1") / 2), x(x7), colDx(1), QStringLiteral("M1")); }},
        {QStringLiteral("S1"), [&] {
             // To the upper bolt hole's bore, halfway through the flange.
             const double disco = SpessoreFlangia(Valore(m, "P1"));
             const QPoint bullone(s.X(x7 - disco / 2), s.Y(ya + Valore(m, "M1") / 2 + Valore(m, "S1") / 2));
             f.Richiamo(Valore(m, "M1") > 0 && Valore(m, "S1") > 0 ? bullone : QPoint(x(x7) - 6, s.Y(ya + 0.42 * Valore(m, "P1"))),
                        QPoint(colDx(3), rigaSopra(0)), QStringLiteral("S1"));
         }},
        {QStringLiteral("D2"), [&] { f.QuotaV(s.Y(ya + Valore(m, "D2") / 2), x(fine), s.Y(ya - Valore(m, "D2") / 2), x(fine), colDx(0), QStringLiteral("D2")); }},
        {QStringLiteral("L2"), [&] { f.QuotaO(x(fine - Valore(m, "L2")), s.Y(ya - Valore(m, "D2") / 2), x(fine), s.Y(ya - Valore(m, "D2") / 2), rigaMezzo(rigaMotore), QStringLiteral("L2")); }},
        {QStringLiteral("E2"), [&] { f.QuotaV(yBase, s.X(piedeDx), s.Y(Valore(m, "E2")), x(fine), colDx(1), QStringLiteral("E2")); }},
        {QStringLiteral("$"), [&] { f.Testo(x(x7) + 40, s.Y(ya - std::max(ac, Valore(m, "P1")) / 2) + 60, QStringLiteral("$"), false); }},
        // From the motor axis to the knob's top, in the lever's colour: shown with the
        // lever and hidden with it.
        {QStringLiteral("<"), [&] {
             if (!leva)
                 return;
             const int sottile = f.sottile, pieno = f.pieno;
             f.sottile = f.c.Penna(kColoreLevaCiano, 2);
             f.pieno = f.c.Pennello(kColoreLevaCiano);
             f.c.ColoreTesto(kColoreLevaCiano);
             f.QuotaV(yAsse, x(fine), s.Y(ya + lf), xLeva, colDx(colonnaLeva), QStringLiteral("<"));
             f.c.ColoreTesto(kNero);
             f.sottile = sottile;
             f.pieno = pieno;
             f.c.Seleziona(f.sottile);
         }},
    };
    DisegnaQuote(quote, m.segnaposti, "side");
    if (confuse) {
        // The outlines that belong to the size, whatever the motor.
        std::vector<std::pair<QString, int>> linee = {{QStringLiteral("housing's output end"), s.X(c.xh0)},
                                                      {QStringLiteral("housing's input end"), s.X(c.xh1)}};
        if (m.piedi)
            linee.insert(linee.end(), {{QStringLiteral("plate's output end"), s.X(piedeSx)}, {QStringLiteral("plate's input end"), s.X(piedeDx)},
                                       {QStringLiteral("output-side foot hole"), p.X(foro1)}, {QStringLiteral("input-side foot hole"), p.X(foro2)}});
        if (preStadio)
            linee.push_back({QStringLiteral("pre-stage's face"), s.X(xi)});
        if ((pam || iec || compatto) && m.flangeServite != 1)
            *confuse += LunghezzeSlegate(m, k, f.quoteLungo, f.centriVerticali, linee);
    }
    return f.File();
}

// Series KZ's output side: the unit seen along the worm axis from its free end, the
// housing on its feet with the worm's bearing cover, the output shaft (a hollow one's
// bore through the housing) out of its side at the output axis's height, and a flange
// edge on at that side.
FileWmf UscitaKZ(const ModelloQuote& m)
{
    const CorpoRiduttore& c = m.corpo;
    const double e = Valore(m, "E") > 0 ? Valore(m, "E") : c.yo;
    const double altezza = Valore(m, "S") > 0 ? Valore(m, "S") : c.altezza;
    const double piede = m.piedi ? c.piede : c.larghezza;
    const double t = Valore(m, "T") > 0 ? Valore(m, "T") : piede / 2;
    const double q = Valore(m, "Q") > 0 ? Valore(m, "Q") : piede;
    const double d = Valore(m, "D") > 0 ? Valore(m, "D") : c.d;
    const double l = Valore(m, "L") > 0 ? Valore(m, "L") : c.ld;
    const double w = c.larghezza;
    const double pFlangia = m.flangiaP ? Valore(m, "P") : 0.0;
    const double disco = pFlangia > 0 ? SpessoreFlangia(pFlangia) : 0.0;
    const double esterno = m.cava ? fisica::DiametroManicotto(d) : d;
    const double hPiede = m.piedi ? SpessorePiede(c) : 0.0;
    const double xFine = -w / 2 - l;   // the shaft's end
    // KZR's pre-stage behind the housing, on its input face.
    const PreStadio& pre = m.preStadio;
    const double xMin = std::min({xFine, -t, -w / 2 - disco, -pre.larghezza / 2}), xMax = std::max({q - t, w / 2, pre.larghezza / 2});
    const double alto = std::max({altezza, e + pFlangia / 2, pre.alto}), basso = std::min(0.0, e - pFlangia / 2);
    const int sopra = 1, sotto = 3, sx = 2, dx = 3;
    const double k = Adatta(xMax - xMin, alto - basso, sx + dx, sopra + sotto + 2);
    Scala s;
    s.k = k;
    s.ox = kMargine + sx * kRiga - k * xMin;
    s.oy = kMargine + (sopra + 1) * kRiga + k * alto;
    Foglio f(Cornice(k * (xMax - xMin), k * (alto - basso), sx + dx, sopra + sotto + 2));
    f.valori = &m.misure;
    const int yUscita = s.Y(e);
    auto rigaSopra = [&](int n) { return s.Y(alto) - kRiga * (n + 1); };
    auto rigaSotto = [&](int n) { return s.Y(basso) + kRiga * (n + 1); };
    auto colDx = [&](int n) { return s.X(xMax) + kRiga * (n + 1); };
    auto colSx = [&](int n) { return s.X(xMin) - kRiga * (n + 1); };

    if (pre.lunghezza > 0)   // drawn first: the housing before it hides what it covers
        f.Forma(Angoli(QPoint(s.X(-pre.larghezza / 2), s.Y(pre.alto)), QPoint(s.X(pre.larghezza / 2), s.Y(pre.basso))), f.cassa);
    if (m.piedi)
        f.Forma(Angoli(QPoint(s.X(-t), s.Y(hPiede)), QPoint(s.X(q - t), s.Y(0))), f.cassa);
    f.Forma(Angoli(QPoint(s.X(-w / 2), s.Y(altezza)), QPoint(s.X(w / 2), s.Y(hPiede))), f.cassa, true);
    // The worm's bearing cover, end on round the worm axis.
    const double coperchio = std::min(0.35 * w, 0.8 * std::min(c.ya - hPiede, altezza - c.ya));
    const QPoint vite(s.X(0), s.Y(c.ya));
    f.Cerchio(vite, static_cast<int>(std::lround(k * coperchio)), f.contorno, f.cassa);
    const int rVite = static_cast<int>(std::lround(k * coperchio)) + 40;
    f.Linea(f.asse, vite.x() - rVite, vite.y(), vite.x() + rVite, vite.y());
    f.Linea(f.asse, vite.x(), vite.y() - rVite, vite.x(), vite.y() + rVite);
    if (pFlangia > 0)
        f.Forma(Angoli(QPoint(s.X(-w / 2 - disco), s.Y(e + pFlangia / 2)), QPoint(s.X(-w / 2), s.Y(e - pFlangia / 2))), f.cassa);
    const double xAttacco = -w / 2 - disco;
    f.Forma(Angoli(QPoint(s.X(xFine), s.Y(e + esterno / 2)), QPoint(s.X(xAttacco), s.Y(e - esterno / 2))), f.acciaio);
    if (m.cava)   // the bore, through the housing
        for (const double y : {e + d / 2, e - d / 2})
            f.Linea(f.nascosta, s.X(xFine), s.Y(y), s.X(w / 2), s.Y(y));
    f.Linea(f.asse, s.X(xFine) - 30, yUscita, s.X(w / 2) + 30, yUscita);

    const Quote quote = {
        {QStringLiteral("D"), [&] { f.QuotaV(s.Y(e + Valore(m, "D") / 2), s.X(xFine), s.Y(e - Valore(m, "D") / 2), s.X(xFine), colSx(0), QStringLiteral("D")); }},
        {QStringLiteral("L"), [&] { f.QuotaO(s.X(-w / 2), s.Y(e - esterno / 2), s.X(-w / 2 - Valore(m, "L")), s.Y(e - esterno / 2), rigaSotto(2), QStringLiteral("L")); }},
        {QStringLiteral("E"), [&] { f.QuotaV(s.Y(0), s.X(q - t), s.Y(Valore(m, "E")), s.X(w / 2), colDx(0), QStringLiteral("E")); }},
        {QStringLiteral("S"), [&] { f.QuotaV(s.Y(0), s.X(q - t), s.Y(Valore(m, "S")), s.X(w / 2), colDx(1), QStringLiteral("S")); }},
        // The unit's envelope: up to the top of KZR's pre-stage where it stands higher.
        {QStringLiteral("A"), [&] {
             f.QuotaV(s.Y(0), s.X(q - t), s.Y(Valore(m, "A")), s.X(std::max(w, pre.larghezza) / 2), colDx(1), QStringLiteral("A"));
         }},
        {QStringLiteral("Z"), [&] { f.QuotaV(yUscita, s.X(w / 2), s.Y(e + Valore(m, "Z")), s.X(w / 2), colDx(2), QStringLiteral("Z")); }},
        {QStringLiteral("T"), [&] { f.QuotaO(s.X(-t), s.Y(0), s.X(-t + Valore(m, "T")), vite.y(), rigaSotto(0), QStringLiteral("T")); }},
        {QStringLiteral("Q"), [&] { f.QuotaO(s.X(-t), s.Y(0), s.X(-t + Valore(m, "Q")), s.Y(0), rigaSotto(1), QStringLiteral("Q")); }},
        {QStringLiteral("P"), [&] {
             if (m.flangiaP)   // the flange's diameter, edge on
                 f.QuotaV(s.Y(e + Valore(m, "P") / 2), s.X(-w / 2 - disco), s.Y(e - Valore(m, "P") / 2), s.X(-w / 2 - disco), colSx(1), QStringLiteral("P"));
             else   // the housing's width
                 f.QuotaO(s.X(-Valore(m, "P") / 2), s.Y(altezza), s.X(Valore(m, "P") / 2), s.Y(altezza), rigaSopra(0), QStringLiteral("P"));
         }},
    };
    DisegnaQuote(quote, m.segnaposti, "output");
    return f.File();
}

// The output side end on: the housing on its feet, the shaft (and its flanges) round
// the output axis, and beside it the shaft from the side.
FileWmf Uscita(const ModelloQuote& m)
{
    if (m.disposizione == Disposizione::ViteKZ)
        return UscitaKZ(m);
    const CorpoRiduttore& c = m.corpo;
    const double e = Valore(m, "E") > 0 ? Valore(m, "E") : c.yo;
    const double altezza = Valore(m, "S") > 0 ? Valore(m, "S") : c.altezza;
    // Without feet the housing stands on its base face, as wide as the housing.
    const double piede = m.piedi ? c.piede : (m.flangiaP || !Mostra(m, "P") ? c.larghezza : Valore(m, "P"));
    const double t = Valore(m, "T") > 0 ? Valore(m, "T") : piede / 2;
    const double q = Valore(m, "Q") > 0 ? Valore(m, "Q") : piede;
    const double d = Valore(m, "D") > 0 ? Valore(m, "D") : c.d;
    const double l = Valore(m, "L") > 0 ? Valore(m, "L") : c.ld;
    const double pFlangia = m.flangiaP ? Valore(m, "P") : 0.0;
    const double raggio = std::max({pFlangia, Valore(m, "FP1"), Valore(m, "FP2")}) / 2;
    const double corpo = m.flangiaP || !Mostra(m, "P") ? c.larghezza : Valore(m, "P");
    const double hPiede = m.piedi ? SpessorePiede(c) : 0.0;
    // Left of the housing, the shaft from the side; a double shaft with both its ends,
    // either side of a stretch of housing (L measures the first).
    const double tratto = m.doppio ? 0.5 * l : 0.0;
    const double xAlbero = -std::max({t, raggio, corpo / 2}) - 0.3 * l - l - (m.doppio ? tratto + l : 0.0);
    const double xMin = xAlbero, xMax = std::max({q - t, raggio, corpo / 2});
    const double alto = std::max(altezza, e + raggio), basso = std::min(0.0, e - raggio);
    const int sopra = 4, sotto = 2;
    const double k = Adatta(xMax - xMin, alto - basso, 4 + 4, sopra + sotto + 2);
    Scala s;
    s.k = k;
    s.ox = kMargine + 4 * kRiga - k * xMin;
    s.oy = kMargine + (sopra + 1) * kRiga + k * alto;
    Foglio f(Cornice(k * (xMax - xMin), k * (alto - basso), 4 + 4, sopra + sotto + 2));
    f.valori = &m.misure;
    const QPoint centro(s.X(0), s.Y(e));
    const int yBase = s.Y(basso), yCima = s.Y(alto);
    auto rigaSopra = [&](int n) { return yCima - kRiga * (n + 1); };
    auto rigaSotto = [&](int n) { return yBase + kRiga * (n + 1); };
    auto colDx = [&](int n) { return s.X(xMax) + kRiga * (n + 1); };
    auto colSx = [&](int n) { return s.X(xMin) - kRiga * (n + 1); };

    if (m.piedi)
        f.Forma(Angoli(QPoint(s.X(-t), s.Y(hPiede)), QPoint(s.X(q - t), s.Y(0))), f.cassa);
    f.Forma(Angoli(QPoint(s.X(-corpo / 2), s.Y(altezza)), QPoint(s.X(corpo / 2), s.Y(hPiede))), f.cassa, true);
    const auto cerchio = [&](double diametro, int penna, int pennello) {
        f.Cerchio(centro, static_cast<int>(std::lround(k * diametro / 2)), penna, pennello);
    };
    if (pFlangia > 0)
        cerchio(pFlangia, f.contorno, f.cassa);
    // The flanges of the form codes: outer diameter, and their bolt holes.
    for (const char* fp : {"FP1", "FP2"})
        if (Valore(m, fp) > 0)
            cerchio(Valore(m, fp), QLatin1String(fp) == QLatin1String("FP1") ? f.asse : f.nascosta, f.vuoto);
    const auto foro = [&](double diametro, double angolo) {
        const double a = angolo * std::numbers::pi / 180, r = 0.42 * diametro;
        return QPoint(s.X(r * std::cos(a)), s.Y(e + r * std::sin(a)));
    };
    for (const auto& [fp, fs] : {std::pair{"FP1", "FS1"}, std::pair{"FP2", "FS2"}})
        if (Valore(m, fp) > 0) {
            const double foroFlangia = Valore(m, fs) > 0 ? Valore(m, fs) : 0.06 * Valore(m, fp);
            for (int a = 45; a < 360; a += 90)
                f.Cerchio(foro(Valore(m, fp), a), std::max(4, static_cast<int>(std::lround(k * foroFlangia / 2))), f.contorno, f.vuoto);
        }
    if (m.cava)
        cerchio(fisica::DiametroManicotto(d), f.contorno, f.acciaio);
    cerchio(d, f.contorno, m.cava ? f.vuoto : f.acciaio);
    const int r = static_cast<int>(std::lround(k * std::max({raggio, corpo / 2, d})));
    f.Linea(f.asse, centro.x() - r - 40, centro.y(), centro.x() + r + 40, centro.y());
    f.Linea(f.asse, centro.x(), centro.y() - r - 40, centro.x(), centro.y() + r + 40);
    // The shaft from the side, on the output axis's height: a hollow shaft as its
    // sleeve, the bore (which D measures) in hidden lines.
    if (m.cava) {
        const double esterno = fisica::DiametroManicotto(d);
        f.Forma(Angoli(QPoint(s.X(xAlbero), s.Y(e + esterno / 2)), QPoint(s.X(xAlbero + l), s.Y(e - esterno / 2))), f.acciaio);
        for (const double y : {e + d / 2, e - d / 2})
            f.Linea(f.nascosta, s.X(xAlbero), s.Y(y), s.X(xAlbero + l), s.Y(y));
    } else {
        f.Forma(Angoli(QPoint(s.X(xAlbero), s.Y(e + d / 2)), QPoint(s.X(xAlbero + l), s.Y(e - d / 2))), f.acciaio);
    }
    const double fineAlbero = xAlbero + 2 * l + tratto;
    if (m.doppio) {
        f.Forma(Angoli(QPoint(s.X(xAlbero + l), s.Y(e + 0.9 * d)), QPoint(s.X(xAlbero + l + tratto), s.Y(e - 0.9 * d))), f.cassa);
        f.Forma(Angoli(QPoint(s.X(xAlbero + l + tratto), s.Y(e + d / 2)), QPoint(s.X(fineAlbero), s.Y(e - d / 2))), f.acciaio);
    }
    f.Linea(f.asse, s.X(xAlbero) - 30, centro.y(), s.X(m.doppio ? fineAlbero : xAlbero + l) + 30, centro.y());

    const Quote quote = {
        {QStringLiteral("D"), [&] { f.QuotaV(s.Y(e + Valore(m, "D") / 2), s.X(xAlbero), s.Y(e - Valore(m, "D") / 2), s.X(xAlbero), colSx(0), QStringLiteral("D")); }},
        {QStringLiteral("L"), [&] { f.QuotaO(s.X(xAlbero), s.Y(e - d / 2), s.X(xAlbero + Valore(m, "L")), s.Y(e - d / 2), rigaSotto(0), QStringLiteral("L")); }},
        {QStringLiteral("E"), [&] { f.QuotaV(s.Y(0), s.X(q - t), s.Y(Valore(m, "E")), centro.x(), colDx(0), QStringLiteral("E")); }},
        {QStringLiteral("S"), [&] { f.QuotaV(s.Y(0), s.X(q - t), s.Y(Valore(m, "S")), s.X(corpo / 2), colDx(1), QStringLiteral("S")); }},
        {QStringLiteral("Z"), [&] { f.QuotaV(centro.y(), centro.x(), s.Y(e + Valore(m, "Z")), s.X(corpo / 2), colDx(2), QStringLiteral("Z")); }},
        {QStringLiteral("T"), [&] { f.QuotaO(s.X(-t), s.Y(0), s.X(-t + Valore(m, "T")), centro.y(), rigaSotto(0), QStringLiteral("T")); }},
        {QStringLiteral("Q"), [&] { f.QuotaO(s.X(-t), s.Y(0), s.X(-t + Valore(m, "Q")), s.Y(0), rigaSotto(1), QStringLiteral("Q")); }},
        {QStringLiteral("P"), [&] {
             const double y = m.flangiaP ? e : altezza;
             f.QuotaO(s.X(-Valore(m, "P") / 2), s.Y(y), s.X(Valore(m, "P") / 2), s.Y(y), rigaSopra(0), QStringLiteral("P"));
         }},
        {QStringLiteral("FP1"), [&] { f.QuotaO(s.X(-Valore(m, "FP1") / 2), centro.y(), s.X(Valore(m, "FP1") / 2), centro.y(), rigaSopra(1), QStringLiteral("FP1")); }},
        // The holes' leaders run to the free rows over the flange diameters and under
        // the widths: beside the holes they stood among the right-hand column of heights.
        {QStringLiteral("FS1"), [&] { const QPoint h = foro(Valore(m, "FP1"), 45); f.Richiamo(h, QPoint(h.x() + 60, rigaSopra(3)), QStringLiteral("FS1")); }},
        {QStringLiteral("FP2"), [&] { f.QuotaO(s.X(-Valore(m, "FP2") / 2), centro.y(), s.X(Valore(m, "FP2") / 2), centro.y(), rigaSopra(2), QStringLiteral("FP2")); }},
        {QStringLiteral("FS2"), [&] { const QPoint h = foro(Valore(m, "FP2"), 315); f.Richiamo(h, QPoint(h.x() + 60, rigaSotto(2)), QStringLiteral("FS2")); }},
    };
    DisegnaQuote(quote, m.segnaposti, "output");
    return f.File();
}

// Series F from above: the housing, the output shaft out of its output face, along the
// motor axis (which runs over it).
FileWmf Pianta(const ModelloQuote& m)
{
    Foglio f;
    f.valori = &m.misure;
    const CorpoRiduttore& c = m.corpo;
    const double d = Valore(m, "D"), l = Valore(m, "L"), w = c.larghezza;
    const double x0 = c.xh0 - l;   // the shaft's end
    const double k = Adatta(c.xh1 - x0, w, 6, 4);
    Scala s;
    s.k = k;
    s.ox = kMargine + 3 * kRiga - k * x0;
    s.oy = kMargine + 2 * kRiga + k * w / 2;
    f.Forma(Angoli(QPoint(s.X(c.xh0), s.Y(w / 2)), QPoint(s.X(c.xh1), s.Y(-w / 2))), f.cassa, true);
    f.Forma(Angoli(QPoint(s.X(x0), s.Y(d / 2)), QPoint(s.X(c.xh0), s.Y(-d / 2))), f.acciaio);
    f.Linea(f.asse, s.X(x0) - 40, s.Y(0), s.X(c.xh1) + 40, s.Y(0));
    const Quote quote = {
        {QStringLiteral("D"), [&] { f.QuotaV(s.Y(-d / 2), s.X(x0), s.Y(-d / 2 + Valore(m, "D")), s.X(x0), s.X(x0) - kRiga, QStringLiteral("D")); }},
        {QStringLiteral("L"), [&] { f.QuotaO(s.X(x0), s.Y(-d / 2), s.X(x0 + Valore(m, "L")), s.Y(-w / 2), s.Y(-w / 2) + kRiga, QStringLiteral("L")); }},
        // The housing's top over the output axis, drawn across beside the housing.
        {QStringLiteral("Z"), [&] { f.QuotaV(s.Y(w / 2), s.X(c.xh1), s.Y(w / 2 - Valore(m, "Z")), s.X(c.xh1), s.X(c.xh1) + kRiga, QStringLiteral("Z")); }},
    };
    DisegnaQuote(quote, m.segnaposti, "plan");
    return f.File();
}

// Series KZ, the input end on: the adapter flange with its spigot and bolt circle, or
// the solid input shaft (and beside it from the side).
FileWmf IngressoKZ(const ModelloQuote& m)
{
    const CorpoRiduttore& c = m.corpo;
    const PreStadio& pre = m.preStadio;
    const bool hs = m.ingresso == QLatin1String("HS");
    const double ya = hs && Valore(m, "E2") > 0 ? Valore(m, "E2") : pre.Asse(c);
    const double p1 = Valore(m, "P1"), d2 = Valore(m, "D2"), l2 = Valore(m, "L2");
    const bool cassa = m.cassaDietro;
    const double raggio = cassa ? std::max({p1 / 2, c.larghezza / 2, c.piede / 2, pre.larghezza / 2}) : std::max(p1, d2 * 1.5) / 2;
    const double xAlbero = -raggio - 0.3 * l2 - l2;
    const double xMin = hs ? xAlbero : -raggio;
    const double alto = cassa ? std::max({ya + raggio, c.altezza, pre.alto}) : ya + raggio;
    const double basso = cassa ? 0.0 : ya - raggio;   // the base, or the input's lowest line
    const double k = Adatta(raggio - xMin, alto - basso, 8, 6);
    Scala s;
    s.k = k;
    s.ox = kMargine + 4 * kRiga - k * xMin;
    s.oy = kMargine + 3 * kRiga + k * alto;
    Foglio f(Cornice(k * (raggio - xMin), k * (alto - basso), 8, 6));
    f.valori = &m.misure;
    const QPoint centro(s.X(0), s.Y(ya));
    const int yCima = s.Y(alto);
    auto rigaSopra = [&](int n) { return yCima - kRiga * (n + 1); };
    auto colDx = [&](int n) { return s.X(raggio) + kRiga * (n + 1); };
    const auto cerchio = [&](double diametro, int penna, int pennello) {
        f.Cerchio(centro, static_cast<int>(std::lround(k * diametro / 2)), penna, pennello);
    };
    // The housing behind, on its feet or its base face: behind the size's own solid shaft
    // only (m.cassaDietro), as no dimension here ends on it to hold it to its size.
    const double hPiede = m.piedi ? SpessorePiede(c) : 0.0;
    if (cassa && m.piedi)
        f.Forma(Angoli(QPoint(s.X(-c.piede / 2), s.Y(hPiede)), QPoint(s.X(c.piede / 2), s.Y(0))), f.cassa);
    if (cassa)
        f.Forma(Angoli(QPoint(s.X(-c.larghezza / 2), s.Y(c.altezza)), QPoint(s.X(c.larghezza / 2), s.Y(hPiede))), f.cassa, true);
    // KZR's pre-stage before it, the input on its pinion's axis.
    if (cassa && pre.lunghezza > 0)
        f.Forma(Angoli(QPoint(s.X(-pre.larghezza / 2), s.Y(pre.alto)), QPoint(s.X(pre.larghezza / 2), s.Y(pre.basso))), f.cassa, true);
    QPoint foro = centro;
    if (hs) {
        cerchio(d2 * 1.5, f.contorno, f.cassa);
        cerchio(d2, f.contorno, f.acciaio);
        f.Forma(Angoli(QPoint(s.X(xAlbero), s.Y(ya + d2 / 2)), QPoint(s.X(xAlbero + l2), s.Y(ya - d2 / 2))), f.acciaio);
        f.Linea(f.asse, s.X(xAlbero) - 30, centro.y(), s.X(xAlbero + l2) + 30, centro.y());
    } else {
        cerchio(p1, f.contorno, f.motore);
        cerchio(Valore(m, "M1"), f.asse, f.vuoto);
        cerchio(Valore(m, "N1"), f.nascosta, f.vuoto);
        for (int a = 45; a < 360; a += 90) {
            const double r = Valore(m, "M1") / 2, ang = a * std::numbers::pi / 180;
            const QPoint h(s.X(r * std::cos(ang)), s.Y(ya + r * std::sin(ang)));
            f.Cerchio(h, std::max(5, static_cast<int>(std::lround(k * Valore(m, "S1") / 2))), f.contorno, f.vuoto);
            if (a == 45)
                foro = h;
        }
    }
    const int r = static_cast<int>(std::lround(k * raggio));
    f.Linea(f.asse, centro.x() - r - 40, centro.y(), centro.x() + r + 40, centro.y());
    f.Linea(f.asse, centro.x(), centro.y() - r - 40, centro.x(), centro.y() + r + 40);
    const Quote quote = {
        {QStringLiteral("P1"), [&] { f.QuotaO(s.X(-Valore(m, "P1") / 2), centro.y(), s.X(Valore(m, "P1") / 2), centro.y(), rigaSopra(1), QStringLiteral("P1")); }},
        {QStringLiteral("M1"), [&] { f.QuotaO(s.X(-Valore(m, "M1") / 2), centro.y(), s.X(Valore(m, "M1") / 2), centro.y(), rigaSopra(0), QStringLiteral("M1")); }},
        {QStringLiteral("N1"), [&] { f.QuotaV(s.Y(ya + Valore(m, "N1") / 2), centro.x(), s.Y(ya - Valore(m, "N1") / 2), centro.x(), colDx(0), QStringLiteral("N1")); }},
        {QStringLiteral("S1"), [&] { f.Richiamo(foro, QPoint(colDx(1), rigaSopra(2)), QStringLiteral("S1")); }},
        {QStringLiteral("$"), [&] { f.Testo(centro.x(), s.Y(basso) + 70, QStringLiteral("$"), false); }},
        {QStringLiteral("D2"), [&] { f.QuotaV(s.Y(ya + Valore(m, "D2") / 2), s.X(xAlbero), s.Y(ya - Valore(m, "D2") / 2), s.X(xAlbero), s.X(xAlbero) - kRiga, QStringLiteral("D2")); }},
        {QStringLiteral("L2"), [&] { f.QuotaO(s.X(xAlbero), s.Y(ya - d2 / 2), s.X(xAlbero + Valore(m, "L2")), s.Y(ya - d2 / 2), s.Y(0) + kRiga, QStringLiteral("L2")); }},
        {QStringLiteral("E2"), [&] { f.QuotaV(s.Y(0), s.X((m.piedi ? c.piede : c.larghezza) / 2), s.Y(Valore(m, "E2")), centro.x(), colDx(0), QStringLiteral("E2")); }},
    };
    DisegnaQuote(quote, m.segnaposti, "input");
    return f.File();
}

} // namespace

QStringList LineeConfuse(const ModelloQuote& m)
{
    QStringList confuse;
    if (m.vista == ModelloQuote::Laterale)
        Laterale(m, &confuse);
    // The input's end view measures the input alone (its flange, spigot, bolt circle and
    // holes round one axis): a housing, feet or pre-stage behind it would be stretched
    // between and beyond the input's ends, with a B14 adapter's small flange to half
    // its width. Behind an input that differs from unit to unit it is not drawn.
    if (m.vista == ModelloQuote::IngressoKZ && m.cassaDietro && m.flangeServite > 1)
        confuse << QStringLiteral("the housing (%1 x %2 mm) on no dimension's end, placed by the input's").arg(m.corpo.larghezza).arg(m.corpo.altezza);
    return confuse;
}

QStringList QuoteCorte(const ModelloQuote& m)
{
    QStringList corte;
    if (m.vista == ModelloQuote::Laterale)
        Laterale(m, nullptr, &corte);
    return corte;
}

QStringList QuoteSuiPiedi(Disposizione d)
{
    QStringList q = {QStringLiteral("HP"), QStringLiteral("N"), QStringLiteral("Q"), QStringLiteral("M"), QStringLiteral("5")};
    if (d == Disposizione::Angolare)
        q << QStringLiteral("I") << QStringLiteral("G");
    else
        q << QStringLiteral("T");
    if (d == Disposizione::Coassiale)
        q << QStringLiteral("G") << QStringLiteral("H") << QStringLiteral("I") << QStringLiteral("3") << QStringLiteral("4");
    // The worm's G runs from the output axis to the input-side foot hole, H and I on from
    // it to the housing's input face; the program works series S's "3" and "4" out from
    // that chain, and takes its pieces only from a template that prints them.
    if (d == Disposizione::Vite || d == Disposizione::ViteKZ)
        q << QStringLiteral("G") << QStringLiteral("H") << QStringLiteral("I");
    // Series F's G runs from the output reference to the input-side foot hole, H on from
    // it to the housing's input face (its I is the motor axis over the output axis).
    if (d == Disposizione::Parallelo)
        q << QStringLiteral("G") << QStringLiteral("H");
    if (d == Disposizione::Vite)
        q << QStringLiteral("3") << QStringLiteral("4");
    return q;
}

FileWmf DisegnaModelloQuote(const ModelloQuote& m)
{
    switch (m.vista) {
    case ModelloQuote::Laterale: {
        QStringList confuse;   // read off the drawing as it is made
        FileWmf file = Laterale(m, &confuse);
        // Named first: a dimension to feet the view does not draw hangs on no chain of
        // the housing's either, and so ties what it reaches.
        const QString sottoTitolo = QStringLiteral("a side-view template draws below the line its heights stand on, or on feet it does not draw: ");
        if (const QStringList senza = SuPiediNonDisegnati(m); !senza.isEmpty())
            throw std::runtime_error((sottoTitolo + senza.join(QStringLiteral("; "))).toStdString());
        if (!confuse.isEmpty())
            throw std::runtime_error((QStringLiteral("a side-view template ties what its units vary apart: ") + confuse.join(QStringLiteral("; "))).toStdString());
        if (const QStringList corte = QuoteCorte(m); !corte.isEmpty())
            throw std::runtime_error((QStringLiteral("a side-view template prints a value longer than its line: ") + corte.join(QStringLiteral("; "))).toStdString());
        if (const QStringList sotto = SottoLaBase(m); !sotto.isEmpty())
            throw std::runtime_error((sottoTitolo + sotto.join(QStringLiteral("; "))).toStdString());
        if (const QString oltre = ScatoleOltreIFori(m); !oltre.isEmpty())
            throw std::runtime_error((QStringLiteral("a side-view template serves motors whose terminal boxes end on both sides of the feet's holes: ") + oltre).toStdString());
        // Series A with a motor, on feet or without: the motor's height, AD and the
        // overall height "1" the program works out from it, on every sheet.
        if (m.disposizione == Disposizione::Angolare && Mostra(m, "LB") && !(Mostra(m, "0") && Mostra(m, "1")))
            throw std::runtime_error("a series A side-view template prints not both its motor's AD and overall height \"1\"");
        return file;
    }
    case ModelloQuote::Uscita: return Uscita(m);
    case ModelloQuote::Pianta: return Pianta(m);
    case ModelloQuote::IngressoKZ:
        if (const QStringList confuse = LineeConfuse(m); !confuse.isEmpty())
            throw std::runtime_error((QStringLiteral("an end-view template ties what its units vary apart: ") + confuse.join(QStringLiteral("; "))).toStdString());
        return IngressoKZ(m);
    }
    return {};
}

namespace {

// What an accessory's dimensions measure: its outline and, for a flange, its bolt circle.
struct SagomaAccessorio {
    QRect corpo;
    QRect foratura;   // a flange's bolt circle, measured by its second text
};

SagomaAccessorio DisegnaSagoma(Foglio& f, TipoAccessorio tipo)
{
    QRect corpo(400, 350, 800, 400);
    QRect foratura;
    switch (tipo) {
    case TipoAccessorio::Braccio:   // a torque arm: a plate with a hub and a bushed end
        f.Forma(QRect(350, 450, 900, 200), f.acciaio, true);
        f.Cerchio(QPoint(450, 550), 130, f.contorno, f.acciaio);
        f.Cerchio(QPoint(450, 550), 60, f.contorno, f.vuoto);
        f.Cerchio(QPoint(1170, 550), 40, f.contorno, f.vuoto);
        corpo = QRect(320, 420, 930, 260);
        break;
    case TipoAccessorio::Albero:
    case TipoAccessorio::AlberoDoppio:   // a shaft through the housing (phantom), out of one side or both
        f.Forma(QRect(600, 420, 400, 260), f.cassa, true);
        f.Forma(QRect(300, 500, tipo == TipoAccessorio::Albero ? 700 : 1000, 100), f.acciaio);
        corpo = QRect(300, 500, tipo == TipoAccessorio::Albero ? 700 : 1000, 100);
        break;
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
        // The second text is the bolt circle, 1.3/1.6 of the outside diameter (the
        // table's rows); each circle carries its own value.
        f.Cerchio(QPoint(800, 550), 260, f.contorno, f.cassa);
        f.Cerchio(QPoint(800, 550), 211, f.asse, f.vuoto);
        f.Cerchio(QPoint(800, 550), 90, f.contorno, f.vuoto);
        corpo = QRect(540, 290, 520, 520);
        foratura = QRect(589, 339, 422, 422);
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
        Leva(f, 800, 400);
        corpo = QRect(300, 400, 900, 300);
        break;
    }
    return {corpo, foratura};
}

// The length of the dimension line of each text, in the order DisegnaAccessorio
// writes them; leaders (the fifth text on) measure nothing.
QList<double> LunghezzeQuote(const SagomaAccessorio& s, int testi)
{
    const QRect& c = s.corpo;
    const QList<double> lunghezze = {double(c.width()), double(s.foratura.isNull() ? c.height() : s.foratura.height()),
                                     double(c.center().x() - c.left()), double(c.center().y() - c.top())};
    QList<double> r;
    for (int k = 0; k < testi; ++k)
        r << (k < lunghezze.size() ? lunghezze.at(k) : 0.0);
    return r;
}

} // namespace

QList<double> ProporzioniAccessorio(TipoAccessorio tipo, int testi)
{
    Foglio f(QRect(0, 0, 1600, 1100));
    const QList<double> l = LunghezzeQuote(DisegnaSagoma(f, tipo), testi);
    QList<double> r;
    for (double x : l)
        r << x / l.at(0);
    return r;
}

namespace {

// The parts the unit's model gives (unit_accessories.h), drawn in the proportions of
// `v`, the values of one row of their table in the order of the texts: each text
// measures what its column holds. False for a part drawn otherwise.
bool DisegnaParte(Foglio& f, TipoAccessorio tipo, const QStringList& t, const QList<double>& v)
{
    if (v.size() != t.size() || std::any_of(v.begin(), v.end(), [](double x) { return x <= 0; }))
        return false;
    const auto I = [](double x) { return static_cast<int>(std::lround(x)); };
    const auto testo = [&t](int k) { return t.at(k); };
    switch (tipo) {
    case TipoAccessorio::Braccio: {
        // 1 overall length, 2 hub diameter, 3 output axis to the bush's centre, 4 bush
        // diameter; the bar three quarters of the hub across.
        if (v.size() < 4)
            return false;
        const double k = std::min(1000 / v[0], 420 / v[1]);
        const int rh = I(k * v[1] / 2), rb = I(k * v[3] / 2), w = I(0.375 * k * v[1]);
        const int x0 = 300 + rh, yc = 560, fine = x0 - rh + I(k * v[0]), xb = x0 + I(k * v[2]);
        f.Forma(Angoli(QPoint(x0 - rh, yc - w), QPoint(fine, yc + w)), f.acciaio);
        f.Cerchio(QPoint(x0, yc), rh, f.contorno, f.acciaio);
        f.Cerchio(QPoint(x0, yc), I(0.55 * rh), f.contorno, f.vuoto);
        f.Cerchio(QPoint(xb, yc), rb, f.contorno, f.acciaio);
        f.Cerchio(QPoint(xb, yc), I(0.5 * rb), f.contorno, f.vuoto);
        f.Linea(f.asse, x0 - rh - 40, yc, fine + 40, yc);
        for (const int x : {x0, xb})
            f.Linea(f.asse, x, yc - std::max(rh, w) - 40, x, yc + std::max(rh, w) + 40);
        f.QuotaO(x0 - rh, yc, fine, yc - w, yc - rh - 110, testo(0));
        f.QuotaV(yc - rh, x0, yc + rh, x0, x0 - rh - 120, testo(1));
        f.QuotaO(x0, yc + rh, xb, yc + rb, yc + std::max(rh, w) + 110, testo(2));
        f.QuotaV(yc - rb, xb, yc + rb, xb, fine + 120, testo(3));
        return true;
    }
    case TipoAccessorio::Kit: {
        // A mount under a piece of the foot, its bolt through both: 1 the mount's
        // diameter, 2 its height, 3 the bolt's diameter; with a fourth text the FL
        // flange beside it, face on, 4 its diameter.
        const bool flangia = v.size() >= 4;
        const double dm = v[0], hm = v[1], d = v[2], piastra = 0.7 * hm, testa = 0.65 * d, chiave = 1.6 * d;
        const double alto = testa + piastra + hm + d;
        double k = std::min((flangia ? 600 : 800) / (2.2 * dm), 560 / alto);
        if (flangia)
            k = std::min(k, 560 / v[3]);
        const int xc = flangia ? 1060 : 780, ytop = 300 + I(k * testa);   // the foot's top face
        const int yp = ytop + I(k * piastra), ym = yp + I(k * hm), yfine = ym + I(k * d);
        const int rp = I(1.1 * k * dm), rm = I(k * dm / 2), rd = I(k * d / 2), rc = I(k * chiave / 2);
        f.Forma(Angoli(QPoint(xc - rp, ytop), QPoint(xc + rp, yp)), f.cassa);
        f.Forma(Angoli(QPoint(xc - rm, yp), QPoint(xc + rm, ym)), f.motore);
        f.Forma(Angoli(QPoint(xc - rc, ytop - I(k * testa)), QPoint(xc + rc, ytop)), f.acciaio);
        f.Forma(Angoli(QPoint(xc - rd, ym), QPoint(xc + rd, yfine)), f.acciaio);
        for (const int x : {xc - rd, xc + rd})
            f.Linea(f.nascosta, x, ytop, x, ym);
        f.Linea(f.asse, xc, ytop - I(k * testa) - 40, xc, yfine + 40);
        f.QuotaO(xc - rm, ym, xc + rm, ym, yfine + 200, testo(0));
        f.QuotaV(yp, xc + rp, ym, xc + rm, xc + rp + 120, testo(1));
        f.QuotaO(xc - rd, yfine, xc + rd, yfine, yfine + 100, testo(2));
        if (flangia) {
            const int rf = I(k * v[3] / 2), xf = 150 + rf, yf = 320 + rf;
            f.Cerchio(QPoint(xf, yf), rf, f.contorno, f.cassa);
            f.Cerchio(QPoint(xf, yf), I(0.32 * rf), f.contorno, f.vuoto);
            f.Linea(f.asse, xf - rf - 40, yf, xf + rf + 40, yf);
            f.Linea(f.asse, xf, yf - rf - 40, xf, yf + rf + 40);
            f.QuotaO(xf - rf, yf, xf + rf, yf, yf - rf - 100, testo(3));
        }
        return true;
    }
    case TipoAccessorio::Viti: {
        // A hexagon-head bolt: 1 its length under the head, 2 its diameter.
        const double l = v[0], d = v[1], testa = 0.65 * d, chiave = 1.6 * d;
        const double k = std::min(1000 / (l + testa), 420 / chiave);
        const int yc = 560, x0 = 300, xt = x0 + I(k * testa), fine = xt + I(k * l), rd = I(k * d / 2), rc = I(k * chiave / 2);
        f.Forma(Angoli(QPoint(x0, yc - rc), QPoint(xt, yc + rc)), f.acciaio);
        f.Forma(Angoli(QPoint(xt, yc - rd), QPoint(fine, yc + rd)), f.acciaio);
        f.Linea(f.asse, x0 - 40, yc, fine + 40, yc);
        f.QuotaO(xt, yc - rc, fine, yc - rd, yc - rc - 110, testo(0));
        f.QuotaV(yc - rd, fine, yc + rd, fine, fine + 120, testo(1));
        return true;
    }
    case TipoAccessorio::Limitatore: {
        // The hub with its disc springs, the spigot beyond: 1 overall length, 2 the hub's
        // diameter, 3 the spigot's.
        if (v.size() < 3)
            return false;
        const double l = v[0], dh = v[1], dc = v[2], mozzo = 0.67 * l;
        const double k = std::min(900 / l, 560 / dh);
        const int yc = 560, x0 = 380, xm = x0 + I(k * mozzo), fine = x0 + I(k * l), rh = I(k * dh / 2), rc = I(k * dc / 2);
        f.Forma(Angoli(QPoint(x0, yc - rh), QPoint(xm, yc + rh)), f.acciaio);
        for (const double q : {0.3, 0.5, 0.7})
            f.Linea(f.sottile, x0 + I(q * (xm - x0)), yc - I(0.85 * rh), x0 + I(q * (xm - x0)), yc + I(0.85 * rh));
        f.Forma(Angoli(QPoint(xm, yc - rc), QPoint(fine, yc + rc)), f.acciaio);
        f.Linea(f.asse, x0 - 40, yc, fine + 40, yc);
        f.QuotaO(x0, yc - rh, fine, yc - rc, yc - rh - 110, testo(0));
        f.QuotaV(yc - rh, x0, yc + rh, x0, x0 - 120, testo(1));
        f.QuotaV(yc - rc, fine, yc + rc, fine, fine + 120, testo(2));
        return true;
    }
    default:
        return false;
    }
}

} // namespace

FileWmf DisegnaAccessorio(TipoAccessorio tipo, const QStringList& segnaposti, const QList<double>& misure)
{
    Foglio f(QRect(0, 0, 1600, 1100));
    if (DisegnaParte(f, tipo, segnaposti, misure))
        return f.File();
    const SagomaAccessorio sagoma = DisegnaSagoma(f, tipo);
    const QRect& corpo = sagoma.corpo;
    const QRect& foratura = sagoma.foratura;
    // One dimension per text: across the top, down the right, along the bottom, down
    // the left, then leaders.
    for (int k = 0; k < segnaposti.size(); ++k) {
        const QString& t = segnaposti.at(k);
        switch (k) {
        case 0: f.QuotaO(corpo.left(), corpo.top(), corpo.right() + 1, corpo.top(), corpo.top() - 100, t); break;
        case 1:
            if (foratura.isNull())
                f.QuotaV(corpo.top(), corpo.right(), corpo.bottom() + 1, corpo.right(), corpo.right() + 120, t);
            else
                f.QuotaV(foratura.top(), foratura.center().x(), foratura.bottom() + 1, foratura.center().x(), corpo.right() + 120, t);
            break;
        case 2: f.QuotaO(corpo.left(), corpo.bottom(), corpo.center().x(), corpo.bottom(), corpo.bottom() + 120, t); break;
        case 3: f.QuotaV(corpo.top(), corpo.left(), corpo.center().y(), corpo.left(), corpo.left() - 120, t); break;
        default: f.Richiamo(corpo.center(), QPoint(corpo.right() + 100, corpo.bottom() + 150 + 70 * (k - 4)), t); break;
        }
    }
    return f.File();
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
    return f.File();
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
    return f.File();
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
    return f.File();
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
    return f.File();
}

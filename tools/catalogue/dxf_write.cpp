// A DXF drawing on disk: the unit projected on its view and written with dxflib as
// ASCII R12, the layout the program's layer filter reads line by line (group codes in
// three characters, layer entries "  0"/"LAYER"/"  2"/name, each entity's layer on its
// third line).
#include <QFile>

#include <dl_dxf.h>
#include <dl_writer_ascii.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <set>
#include <stdexcept>

#include "dxf_model.h"
#include "unit_clearance.h"

namespace {

// Coordinates to a quarter of a millimetre: short, exact numbers in the file.
double Q(double v)
{
    const double q = std::round(v * 4) / 4;
    return q == 0 ? 0 : q;   // no "-0.0"
}

struct Punto2 {
    double u = 0, v = 0;
};

// A view: which axes of the unit run right and up on the sheet, and which points at the eye.
struct Vista {
    int u, v, profondita;
    double su, sv;
    Punto2 operator()(const Punto3& p) const
    {
        return {su * p[static_cast<size_t>(u)], sv * p[static_cast<size_t>(v)]};
    }
};

Vista VistaDi(QChar lettera)
{
    switch (lettera.unicode()) {
    case 'R': return {0, 2, 1, 1, 1};
    case 'L': return {0, 2, 1, -1, 1};
    case 'F': return {1, 2, 0, -1, 1};
    case 'B': return {1, 2, 0, 1, 1};
    case 'U': return {0, 1, 2, 1, 1};
    case 'D': return {0, 1, 2, 1, -1};
    }
    throw std::runtime_error("dxf: unknown view");
}

struct Linea2 {
    Punto2 a, b;
    int stile;
};
struct Cerchio2 {
    Punto2 c;
    double r;
    int stile;
};
struct Testo2 {
    Punto2 p;
    double altezza, angolo;
    QString testo;
    int stile;
};

// The entities of one view, each once.
class Foglio {
public:
    QList<Linea2> linee;
    QList<Cerchio2> cerchi;
    QList<Cerchio2> fori;
    QList<Testo2> testi;

    void Linea(Punto2 a, Punto2 b, int stile)
    {
        a = {Q(a.u), Q(a.v)};
        b = {Q(b.u), Q(b.v)};
        if (a.u == b.u && a.v == b.v)
            return;
        if (std::make_pair(b.u, b.v) < std::make_pair(a.u, a.v))
            std::swap(a, b);
        if (Nuovo({0, double(stile), a.u, a.v, b.u, b.v}))
            linee << Linea2{a, b, stile};
    }
    void Cerchio(Punto2 c, double r, int stile)
    {
        c = {Q(c.u), Q(c.v)};
        r = Q(r);
        if (r > 0 && Nuovo({1, double(stile), c.u, c.v, r, 0}))
            cerchi << Cerchio2{c, r, stile};
    }
    void Foro(Punto2 c, double r, int stile)
    {
        c = {Q(c.u), Q(c.v)};
        if (Nuovo({2, double(stile), c.u, c.v, r, 0}))
            fori << Cerchio2{c, Q(r), stile};
    }
    void Rettangolo(Punto2 a, Punto2 b, int stile)
    {
        Linea(a, {b.u, a.v}, stile);
        Linea({b.u, a.v}, b, stile);
        Linea(b, {a.u, b.v}, stile);
        Linea({a.u, b.v}, a, stile);
    }

    // A dimension from a to b, its line `distanza` away on the side of `lato` (a unit
    // normal), with arrows and the length written along it.
    void Quota(Punto2 a, Punto2 b, Punto2 lato, double distanza, double h, int stile)
    {
        const double lunghezza = std::hypot(b.u - a.u, b.v - a.v);
        if (lunghezza < 1)
            return;
        const Punto2 t = {(b.u - a.u) / lunghezza, (b.v - a.v) / lunghezza};
        const Punto2 qa = {a.u + lato.u * distanza, a.v + lato.v * distanza};
        const Punto2 qb = {b.u + lato.u * distanza, b.v + lato.v * distanza};
        const double oltre = 0.4 * h;
        Linea({a.u + lato.u * 0.3 * h, a.v + lato.v * 0.3 * h}, {qa.u + lato.u * oltre, qa.v + lato.v * oltre}, stile);
        Linea({b.u + lato.u * 0.3 * h, b.v + lato.v * 0.3 * h}, {qb.u + lato.u * oltre, qb.v + lato.v * oltre}, stile);
        Linea(qa, qb, stile);
        const double f = std::min(0.8 * h, lunghezza / 4);
        for (const double s : {-1.0, 1.0}) {
            Linea(qa, {qa.u + f * t.u + s * 0.3 * f * lato.u, qa.v + f * t.v + s * 0.3 * f * lato.v}, stile);
            Linea(qb, {qb.u - f * t.u + s * 0.3 * f * lato.u, qb.v - f * t.v + s * 0.3 * f * lato.v}, stile);
        }
        const double angolo = std::abs(t.u) >= std::abs(t.v) ? 0 : 90;
        testi << Testo2{{Q((qa.u + qb.u) / 2 + lato.u * 0.3 * h), Q((qa.v + qb.v) / 2 + lato.v * 0.3 * h)},
                        h,
                        angolo,
                        QString::number(std::lround(lunghezza)),
                        stile};
    }

private:
    using Chiave = std::array<double, 6>;   // kind, style, coordinates
    bool Nuovo(const Chiave& k) { return visti_.insert(k).second; }
    std::set<Chiave> visti_;
};

struct Limiti {
    double u0 = std::numeric_limits<double>::max(), v0 = u0, u1 = -u0, v1 = -u0;
    void Aggiungi(Punto2 p)
    {
        u0 = std::min(u0, p.u);
        v0 = std::min(v0, p.v);
        u1 = std::max(u1, p.u);
        v1 = std::max(v1, p.v);
    }
    bool Valido() const { return u0 <= u1; }
};

// Projects the unit on the view; quoted parts get their length or diameter, the measures
// of the housing, the axes and the feet stand outside everything else, and the sheet
// gets its title.
Foglio Proietta(ModelloDxf& m, QChar lettera)
{
    const Vista vista = VistaDi(lettera);
    const double h = m.altezzaTesto;
    Foglio f;
    Limiti tutto, carcassa;
    QList<Primitiva> misure;
    auto quota = [&](int stile) {   // dimensions in yellow on the layer of their part
        return m.Stile(m.stili.at(stile).layer, 2);
    };
    for (const Primitiva& p : m.primitive) {
        const Punto2 a = vista(p.a), b = vista(p.b);
        const bool diFronte = p.asse == vista.profondita;
        const bool diCarcassa = m.stili.at(p.stile).layer == m.layerCarcassa;
        auto limiti = [&](Punto2 x) {
            tutto.Aggiungi(x);
            if (diCarcassa)
                carcassa.Aggiungi(x);
        };
        switch (p.tipo) {
        case Primitiva::Segmento:
            f.Linea(a, b, p.stile);
            limiti(a);
            limiti(b);
            break;
        case Primitiva::Scatola:
            f.Rettangolo(a, b, p.stile);
            limiti(a);
            limiti(b);
            break;
        case Primitiva::Cilindro:
            if (diFronte) {
                f.Cerchio(a, p.r, p.stile);
                limiti({a.u - p.r, a.v - p.r});
                limiti({a.u + p.r, a.v + p.r});
                // Through the centre, higher for a larger circle: concentric ones read apart.
                if (p.quote & Primitiva::Diametro)
                    f.Quota({a.u - p.r, a.v}, {a.u + p.r, a.v}, {0, 1}, 0.4 * p.r, h, quota(p.stile));
            } else {
                // Side on: a rectangle as long as the axis, as wide as the diameter.
                const bool orizzontale = std::abs(b.u - a.u) >= std::abs(b.v - a.v);
                const Punto2 n = orizzontale ? Punto2{0, 1} : Punto2{1, 0};
                const Punto2 p1 = {a.u - n.u * p.r, a.v - n.v * p.r}, p2 = {b.u + n.u * p.r, b.v + n.v * p.r};
                f.Rettangolo(p1, p2, p.stile);
                limiti(p1);
                limiti(p2);
                if (p.quote & Primitiva::Lunghezza)
                    f.Quota({a.u + n.u * p.r, a.v + n.v * p.r}, {b.u + n.u * p.r, b.v + n.v * p.r}, n, 1.2 * h, h,
                            quota(p.stile));
                // The diameter across its far end, outside it.
                const double verso = (orizzontale ? b.u - a.u : b.v - a.v) < 0 ? -1 : 1;
                if (p.quote & Primitiva::Diametro)
                    f.Quota({b.u - n.u * p.r, b.v - n.v * p.r}, {b.u + n.u * p.r, b.v + n.v * p.r},
                            {verso * n.v, verso * n.u}, 1.2 * h, h, quota(p.stile));
            }
            break;
        case Primitiva::Misura:
            misure << p;
            break;
        case Primitiva::Cerchio:
            if (diFronte) {
                f.Cerchio(a, p.r, p.stile);
            } else if (!p.soloDiFronte) {
                // Edge on: a line as long as the diameter, along the axis of its plane in view.
                const int lungo = 3 - p.asse - vista.profondita;
                f.Linea(vista(Punto3{p.a[0] - (lungo == 0) * p.r, p.a[1] - (lungo == 1) * p.r, p.a[2] - (lungo == 2) * p.r}),
                        vista(Punto3{p.a[0] + (lungo == 0) * p.r, p.a[1] + (lungo == 1) * p.r, p.a[2] + (lungo == 2) * p.r}),
                        p.stile);
            }
            break;
        case Primitiva::Foro:
            if (diFronte)
                f.Foro(a, p.r, p.stile);
            break;
        }
    }
    if (!tutto.Valido())
        return f;
    // The measures of the housing, the axes and the feet, in rows under everything and
    // left of it (those along the depth of the view are not seen), then the title under
    // them: near the housing whatever the configuration keeps.
    double sotto = tutto.v0, sinistra = tutto.u0;
    for (const Primitiva& p : misure) {
        const Punto2 a = vista(p.a), b = vista(p.b);
        if (std::hypot(b.u - a.u, b.v - a.v) < 1)
            continue;
        if (std::abs(b.u - a.u) >= std::abs(b.v - a.v)) {
            sotto -= 2.5 * h;
            f.Quota(a, b, {0, -1}, std::min(a.v, b.v) - sotto, h, quota(p.stile));
        } else {
            sinistra -= 2.5 * h;
            f.Quota(a, b, {-1, 0}, std::min(a.u, b.u) - sinistra, h, quota(p.stile));
        }
    }
    if (carcassa.Valido())
        f.testi << Testo2{{Q((carcassa.u0 + carcassa.u1) / 2), Q(sotto - 3 * h)}, Q(1.4 * h), 0, m.titolo,
                          m.Stile(m.layerCarcassa, 7)};
    return f;
}

// --- dxflib ------------------------------------------------------------------------

std::string Std(const QString& s)
{
    return s.toStdString();
}

// Entity head: type, layer, colour, then its line type when it has one (R12 entities
// carry a line type only when written by hand: dxflib leaves it out). Lines, circles and
// texts are written by hand too, flat: without the z groups, which default to 0.
void Testa(DL_WriterA& w, const char* tipo, const StileDxf& s)
{
    w.entity(tipo);
    w.entityAttributes(DL_Attributes(Std(s.layer), s.colore, -1, "CONTINUOUS", 1.0));
    if (!s.tratto.isEmpty())
        w.dxfString(6, Std(s.tratto));
}

const char* const kBloccoForo = "FORO";

void ScriviTabelle(DL_Dxf& dxf, DL_WriterA& w, const ModelloDxf& m, const DisegnoDxf& d)
{
    w.sectionTables();
    dxf.writeVPort(w);
    w.tableLinetypes(3);
    dxf.writeLinetype(w, DL_LinetypeData("CONTINUOUS", "Solid line", 0, 0, 0.0));
    double centro[4] = {32, -6, 6, -6};
    dxf.writeLinetype(w, DL_LinetypeData("CENTER", "Center ____ _ ____ _", 0, 4, 50, centro));
    double tratteggio[2] = {12, -6};
    dxf.writeLinetype(w, DL_LinetypeData("DASHED", "Dashed __ __ __", 0, 2, 18, tratteggio));
    w.tableEnd();
    // Layer "0" (that of the block's entities), then the drawing's layers in the
    // order the tables name them, each with the colour and line type of its part.
    w.tableLayers(static_cast<int>(d.layer.size()) + 1);
    dxf.writeLayer(w, DL_LayerData("0", 0), DL_Attributes("", 7, -1, "CONTINUOUS", 1.0));
    for (const QString& l : d.layer) {
        StileDxf s{l, 7, QString()};
        for (const StileDxf& x : m.stili)
            if (x.layer == l && x.colore != 2) {
                s = x;
                break;
            }
        dxf.writeLayer(w, DL_LayerData(Std(l), 0),
                       DL_Attributes("", s.colore, -1, s.tratto.isEmpty() ? "CONTINUOUS" : Std(s.tratto), 1.0));
    }
    w.tableEnd();
    w.tableStyle(1);
    dxf.writeStyle(w, DL_StyleData("STANDARD", 0, 0.0, 1.0, 0.0, 0, 2.5, "txt", ""));
    w.tableEnd();
    dxf.writeView(w);
    dxf.writeUcs(w);
    w.tableAppid(1);
    dxf.writeAppid(w, "ACAD");
    w.tableEnd();
    w.sectionEnd();
}

// The hole mark: a circle of radius 1 with its centre cross, on layer 0, colour by block.
void ScriviBlocchi(DL_Dxf& dxf, DL_WriterA& w)
{
    w.sectionBlocks();
    dxf.writeBlock(w, DL_BlockData(kBloccoForo, 0, 0.0, 0.0, 0.0));
    const DL_Attributes a("0", 0, -1, "CONTINUOUS", 1.0);
    dxf.writeCircle(w, DL_CircleData(0, 0, 0, 1), a);
    dxf.writeLine(w, DL_LineData(-1.5, 0, 0, 1.5, 0, 0), a);
    dxf.writeLine(w, DL_LineData(0, -1.5, 0, 0, 1.5, 0), a);
    dxf.writeEndBlock(w, kBloccoForo);
    w.sectionEnd();
}

void ScriviLinea(DL_WriterA& w, const StileDxf& s, const Linea2& l)
{
    Testa(w, "LINE", s);
    w.dxfReal(10, l.a.u);
    w.dxfReal(20, l.a.v);
    w.dxfReal(11, l.b.u);
    w.dxfReal(21, l.b.v);
}

void ScriviEntita(DL_Dxf& dxf, DL_WriterA& w, const ModelloDxf& m, const Foglio& f)
{
    w.sectionEntities();
    for (const Linea2& l : f.linee)
        ScriviLinea(w, m.stili.at(l.stile), l);
    for (const Cerchio2& c : f.cerchi) {
        Testa(w, "CIRCLE", m.stili.at(c.stile));
        w.dxfReal(10, c.c.u);
        w.dxfReal(20, c.c.v);
        w.dxfReal(40, c.r);
    }
    for (const Cerchio2& c : f.fori) {
        const StileDxf& s = m.stili.at(c.stile);
        dxf.writeInsert(w, DL_InsertData(kBloccoForo, c.c.u, c.c.v, 0, c.r, c.r, 1, 0, 1, 1, 0, 0),
                        DL_Attributes(Std(s.layer), s.colore, -1, "CONTINUOUS", 1.0));
    }
    // By hand as well: dxflib's text carries an R2000 subclass marker.
    for (const Testo2& t : f.testi) {
        Testa(w, "TEXT", m.stili.at(t.stile));
        w.dxfReal(10, t.p.u);
        w.dxfReal(20, t.p.v);
        w.dxfReal(40, t.altezza);
        w.dxfString(1, Std(t.testo));
        if (t.angolo != 0)
            w.dxfReal(50, t.angolo);
        w.dxfString(7, "STANDARD");
        w.dxfInt(72, 1);   // centred on its point: the alignment point counts
        w.dxfReal(11, t.p.u);
        w.dxfReal(21, t.p.v);
    }
    w.sectionEnd();
}

} // namespace

void ScriviDisegnoDxf(const DisegnoDxf& d, const DatiSerie& s, const QString& percorso)
{
    ModelloDxf m = CostruisciModello(d, s);
    // Every view projects the one unit: its parts are checked once.
    if (d.vista == QLatin1Char('R'))
        if (const QStringList scontri = ScontriDxf(m, d.nome, s.codice, LayerFormeAssenti(s, d.grandezza)); !scontri.isEmpty())
            throw std::runtime_error(scontri.join(u'\n').toStdString());
    const Foglio f = Proietta(m, d.vista);
    DL_Dxf dxf;
    {
        DL_WriterA w(QFile::encodeName(percorso).constData(), DL_VERSION_R12);
        if (w.openFailed())
            throw std::runtime_error((QStringLiteral("dxf: cannot write ") + percorso).toStdString());
        dxf.writeHeader(w);
        w.sectionEnd();
        ScriviTabelle(dxf, w, m, d);
        ScriviBlocchi(dxf, w);
        ScriviEntita(dxf, w, m, f);
        w.dxfEOF();
        w.close();
    }
}

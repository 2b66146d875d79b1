#include "drawings/dxf_geometry.h"

#include <dl_entities.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

constexpr double kGradi = 180.0 / M_PI;

QPointF PuntoEllisse(QPointF centro, QPointF asse, double rapporto, double parametroGradi)
{
    const double u = parametroGradi / kGradi;
    const QPointF minore(-asse.y() * rapporto, asse.x() * rapporto);
    return centro + asse * std::cos(u) + minore * std::sin(u);
}

// Where `angolo` lies within the sweep that starts at `inizio`, in [0, 360).
double Dopo(double inizio, double angolo)
{
    double d = std::fmod(angolo - inizio, 360.0);
    return d < 0 ? d + 360.0 : d;
}

void Accoda(std::vector<QPointF>& punti, QPointF p)
{
    if (punti.empty() || punti.back() != p)
        punti.push_back(p);
}

void AccodaTutti(std::vector<QPointF>& punti, const std::vector<QPointF>& altri)
{
    for (const QPointF& p : altri)
        Accoda(punti, p);
}

// An arc or elliptic edge of a hatch: its angles are in radians; a clockwise edge
// gives them mirrored, as its own sweep from the mirrored end.
std::vector<QPointF> LatoCurvo(QPointF centro, QPointF asse, double rapporto, double a1, double a2, bool antiorario)
{
    if (antiorario)
        return PuntiEllisse(centro, asse, rapporto, a1 * kGradi, a2 * kGradi, 72);
    std::vector<QPointF> p = PuntiEllisse(centro, asse, rapporto, -a2 * kGradi, -a1 * kGradi, 72);
    std::reverse(p.begin(), p.end());
    return p;
}

// A polyline vertex's bulge is the tangent of a quarter of the arc to the next vertex.
void AccodaArcoBulge(std::vector<QPointF>& punti, QPointF da, QPointF a, double bulge)
{
    const double theta = 4 * std::atan(bulge);
    const QPointF corda = a - da;
    const double d = std::hypot(corda.x(), corda.y());
    if (d == 0 || !std::isfinite(theta) || std::abs(theta) < 1e-9) {
        Accoda(punti, a);
        return;
    }
    const QPointF normale(-corda.y() / d, corda.x() / d);
    const QPointF centro = (da + a) / 2 + normale * (d / 2 / std::tan(theta / 2));
    const QPointF r = da - centro;
    const double inizio = std::atan2(r.y(), r.x());
    const double raggio = std::hypot(r.x(), r.y());
    const int passi = std::max(2, static_cast<int>(std::abs(theta) / (2 * M_PI) * 72));
    for (int i = 1; i < passi; ++i) {
        const double u = inizio + theta * i / passi;
        Accoda(punti, centro + QPointF(std::cos(u), std::sin(u)) * raggio);
    }
    Accoda(punti, a);
}

} // namespace

double LarghezzaTesto(const QString& testo, double altezza)
{
    return 0.6 * altezza * static_cast<double>(testo.size());
}

double Ampiezza(double inizio, double fine)
{
    constexpr double kGiro = 1e-5 * kGradi, kNulla = 1e-9 * kGradi;
    // 2 pi written to four decimals (6.2832) lands this far past a turn.
    constexpr double kOltre = 5e-5 * kGradi;
    if (!std::isfinite(fine - inizio))
        return 360.0;
    // Ends are taken modulo a turn, as drawing programs do: 90 to 460 is 10 degrees.
    const double a = Dopo(inizio, fine);
    if (a == 0 || a > 360.0 - kGiro)
        return 360.0;
    // Ends a turn apart but for the rounding of the file: a whole turn, not a speck.
    if (std::abs(fine - inizio) > 360.0 - kGiro && a < kOltre)
        return 360.0;
    return a < kNulla ? 0.0 : a;
}

QRectF RiquadroEllisse(QPointF centro, QPointF asse, double rapporto, double inizio, double fine)
{
    const double ampiezza = Ampiezza(inizio, fine);
    std::vector<QPointF> punti = {PuntoEllisse(centro, asse, rapporto, inizio),
                                  PuntoEllisse(centro, asse, rapporto, inizio + ampiezza)};
    // x and y are extreme where their derivative vanishes: two parameters each.
    const QPointF minore(-asse.y() * rapporto, asse.x() * rapporto);
    for (const double base : {std::atan2(minore.x(), asse.x()), std::atan2(minore.y(), asse.y())}) {
        for (const double u : {base * kGradi, base * kGradi + 180.0}) {
            if (Dopo(inizio, u) <= ampiezza)
                punti.push_back(PuntoEllisse(centro, asse, rapporto, u));
        }
    }
    double x0 = punti[0].x(), x1 = x0, y0 = punti[0].y(), y1 = y0;
    for (const QPointF& p : punti) {
        x0 = std::min(x0, p.x()), x1 = std::max(x1, p.x());
        y0 = std::min(y0, p.y()), y1 = std::max(y1, p.y());
    }
    return QRectF(QPointF(x0, y0), QPointF(x1, y1));
}

std::vector<QPointF> PuntiEllisse(QPointF centro, QPointF asse, double rapporto, double inizio, double fine, int passi)
{
    const double ampiezza = Ampiezza(inizio, fine);
    const int n = std::max(2, static_cast<int>(std::ceil(ampiezza / 360.0 * std::max(2, passi))));
    std::vector<QPointF> punti;
    punti.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i)
        punti.push_back(PuntoEllisse(centro, asse, rapporto, inizio + ampiezza * i / n));
    return punti;
}

QStringList RigheMText(const QString& testo)
{
    QStringList righe;
    QString riga;
    const qsizetype n = testo.size();
    const auto finoAPuntoEVirgola = [&](qsizetype i) {
        const qsizetype fine = testo.indexOf(u';', i);
        return fine < 0 ? n : fine + 1;
    };
    for (qsizetype i = 0; i < n;) {
        const QChar c = testo[i];
        if (c == u'%' && i + 2 < n && testo[i + 1] == u'%') {
            const QChar s = testo[i + 2].toLower();
            const QChar segno = s == u'd' ? QChar(0x00B0) : s == u'p' ? QChar(0x00B1) : s == u'c' ? QChar(0x2300) : s;
            riga += segno;
            i += 3;
            continue;
        }
        if (c == u'{' || c == u'}') {
            ++i;
            continue;
        }
        if (c != u'\\' || i + 1 >= n) {
            riga += c;
            ++i;
            continue;
        }
        const QChar codice = testo[i + 1];
        switch (codice.unicode()) {
        case 'P':
            righe << riga;
            riga.clear();
            i += 2;
            break;
        case '~':
            riga += u' ';
            i += 2;
            break;
        case '\\':
        case '{':
        case '}':
            riga += codice;
            i += 2;
            break;
        case 'S': {
            const qsizetype fine = finoAPuntoEVirgola(i + 2);
            QString frazione = testo.mid(i + 2, fine - (i + 2));
            if (frazione.endsWith(u';'))
                frazione.chop(1);
            frazione.replace(u'^', u'/').replace(u'#', u'/');
            riga += frazione;
            i = fine;
            break;
        }
        case 'L': case 'l': case 'O': case 'o': case 'K': case 'k': case 'N':
            i += 2;
            break;
        case 'A': case 'C': case 'c': case 'F': case 'f': case 'H': case 'Q': case 'T': case 'W': case 'p':
            i = finoAPuntoEVirgola(i + 2);
            break;
        default:
            riga += codice;
            i += 2;
            break;
        }
    }
    righe << riga;
    return righe;
}

std::vector<PostoRiga> PostiRigheMText(const QStringList& righe, double altezza, double interlinea, int attacco)
{
    const double passo = altezza * 5.0 / 3.0 * (interlinea > 0 && std::isfinite(interlinea) ? interlinea : 1.0);
    const double totale = altezza + passo * static_cast<double>(std::max<qsizetype>(0, righe.size() - 1));
    const int a = attacco >= 1 && attacco <= 9 ? attacco : 1;
    const int riga = (a - 1) / 3, colonna = (a - 1) % 3;
    const double cima = riga == 0 ? 0.0 : riga == 1 ? totale / 2 : totale;
    std::vector<PostoRiga> posti;
    for (qsizetype i = 0; i < righe.size(); ++i) {
        const double larghezza = LarghezzaTesto(righe[i], altezza);
        const double x = colonna == 0 ? 0.0 : colonna == 1 ? -larghezza / 2 : -larghezza;
        posti.push_back({righe[i], QPointF(x, cima - altezza - passo * static_cast<double>(i))});
    }
    return posti;
}

void AggiungiLato(std::vector<QPointF>& contorno, const DL_HatchEdgeData& lato)
{
    // dxflib leaves most fields of an edge unset but those its groups gave, and in a
    // polyline boundary a group 72 (the bulge flag) overwrites the edge's type: an
    // edge with vertices is a polyline whatever its type says, and the turning flag
    // is read as a byte, as it may never have been set.
    unsigned char antiorario = 0;
    std::memcpy(&antiorario, &lato.ccw, 1);
    switch (lato.vertices.empty() ? lato.type : 0) {
    case 0: {   // a polyline boundary: x, y and an optional bulge per vertex
        std::vector<QPointF> vertici;
        std::vector<double> bulge;
        for (const auto& v : lato.vertices) {
            if (v.size() < 2)
                continue;
            vertici.emplace_back(v[0], v[1]);
            bulge.push_back(v.size() > 2 ? v[2] : 0.0);
        }
        for (size_t i = 0; i < vertici.size(); ++i) {
            if (i == 0)
                Accoda(contorno, vertici[0]);
            const size_t prossimo = (i + 1) % vertici.size();
            if (prossimo == 0 && bulge[i] == 0)
                break;
            AccodaArcoBulge(contorno, vertici[i], vertici[prossimo], bulge[i]);
        }
        break;
    }
    case 1:
        Accoda(contorno, QPointF(lato.x1, lato.y1));
        Accoda(contorno, QPointF(lato.x2, lato.y2));
        break;
    case 2:
        AccodaTutti(contorno, LatoCurvo(QPointF(lato.cx, lato.cy), QPointF(lato.radius, 0), 1.0, lato.angle1,
                                        lato.angle2, antiorario != 0));
        break;
    case 3:
        AccodaTutti(contorno, LatoCurvo(QPointF(lato.cx, lato.cy), QPointF(lato.mx, lato.my), lato.ratio,
                                        lato.angle1, lato.angle2, antiorario != 0));
        break;
    case 4: {
        const auto& punti = lato.fitPoints.size() >= 2 ? lato.fitPoints : lato.controlPoints;
        for (const auto& p : punti)
            if (p.size() >= 2)
                Accoda(contorno, QPointF(p[0], p[1]));
        break;
    }
    default:
        break;
    }
}

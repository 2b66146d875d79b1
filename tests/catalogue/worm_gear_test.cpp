// Series KZ and S as a gear engineer reads their worm gears, each rule over every row:
// the worm axis one centre distance over the wheel's in the tables, the dimension
// drawings and the DXF drawings, with a housing that holds worm and wheel; efficiencies
// as worked by hand for a few units, and over every row within the worm's physics at
// that centre distance (series S's worm stage too); ratings that grow
// smoothly with the size; and one worm set rated alike in KZ and KZR.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <numbers>
#include <optional>

#include "drawings/dxf_model.h"
#include "drawings/wmf_file.h"
#include "lettura_archivio.h"
#include "regole_righe.h"
#include "sagome_wmf.h"
#include "series_support.h"

namespace {

// The worm's pitch diameter d1 [mm] at centre distance a [mm], as worm gears are
// proportioned: AGMA's recommended range, C^0.875 / 3 to C^0.875 / 1.6 with C and d1 in
// inches, taken at its middle (geometric: C^0.875 / 2.19).
double DiametroVite(double a)
{
    constexpr double pollice = 25.4;
    return pollice * std::pow(a / pollice, 0.875) / std::sqrt(3 * 1.6);
}

// The helical stages before the worm: their ratio and how many, by catalogue type.
struct Variante {
    double pre;
    int elicoidali;
};
Variante VarianteDi(const QString& tipo)
{
    if (tipo.startsWith(QLatin1String("KZR")))
        return {2.5, 1};
    if (tipo.startsWith(QLatin1String("KZ")))
        return {1, 0};
    return tipo.at(tipo.size() - 2) == QLatin1Char('3') ? Variante{5, 2} : Variante{2, 1};   // "S503_", "S502_"
}

// "KZR 44_" -> 44, "S503_" -> 50, "KZ44" -> 44, "S502" -> 50, "KZ150" -> 150.
int Grandezza(const QString& tipo)
{
    static const QRegularExpression kz(QStringLiteral(R"(^KZR? ?(\d+))"));
    static const QRegularExpression s(QStringLiteral(R"(^S(\d+)\d)"));
    return (tipo.startsWith(QLatin1String("KZ")) ? kz : s).match(tipo).captured(1).toInt();
}

// The axes of a size as its dimension tables give them: the output (wheel) axis height E
// of every output form, the input (worm) axis height E2 of every type but KZR (whose input
// stands on its pre-stage, on the pinion's axis beside the worm's), the housing's height H
// and its top over the output axis Z.
struct Assi {
    std::vector<double> e, e2, z;
    double h = 0;
};
std::map<int, Assi> AssiDiSerie(const QString& serie)
{
    std::map<int, Assi> a;
    const QString f = FileSerie(serie);
    const auto grandezza = [&](const QString& chiave) { return chiave.mid(serie.size()).toInt(); };
    const TabellaLetta forme = LeggiTabella(f, QStringLiteral("TabComuniforme"));
    for (size_t r = 0; r < forme.righe.size(); ++r) {
        Assi& x = a[grandezza(forme.Valore(r, QStringLiteral("Grandezza")).toString())];
        x.e.push_back(forme.Valore(r, QStringLiteral("E")).toDouble());
        x.z.push_back(forme.Valore(r, QStringLiteral("Z")).toDouble());
    }
    const TabellaLetta comune = LeggiTabella(f, QStringLiteral("TabComune"));
    for (size_t r = 0; r < comune.righe.size(); ++r)
        a[grandezza(comune.Valore(r, QStringLiteral("Grandezza")).toString())].h = comune.Valore(r, QStringLiteral("H")).toDouble();
    const TabellaLetta hs = LeggiTabella(f, QStringLiteral("TabHs"));
    for (size_t r = 0; r < hs.righe.size(); ++r)
        if (!hs.Valore(r, QStringLiteral("Tipo")).toString().startsWith(QLatin1String("KZR")))
            a[Grandezza(hs.Valore(r, QStringLiteral("Tipo")).toString())].e2.push_back(hs.Valore(r, QStringLiteral("E2")).toDouble());
    return a;
}

// The centre distance a size's tables draw: its one worm axis over its one wheel axis;
// nullopt where the rows disagree or lack one.
std::optional<double> InterasseDisegnato(const Assi& a)
{
    const auto uno = [](const std::vector<double>& v) {
        return !v.empty() && std::all_of(v.begin(), v.end(), [&](double x) { return x == v.front(); });
    };
    if (!uno(a.e) || !uno(a.e2))
        return std::nullopt;
    return a.e2.front() - a.e.front();
}

// --- the worm's axis --------------------------------------------------------------------

// Series KZ's tables: the worm axis (TabHs E2) one size over the wheel axis (E). In series
// KZ and S a housing top that covers the worm's teeth (0.1 a), and the wheel's teeth clear
// of the feet (0.12 of the output axis height); series S's worm offset is the centre
// distance its efficiency takes (WormEfficiencyLaw).
Esito InterasseNelleTabelle()
{
    Esito esito;
    for (const char* codice : {"KZ", "S"}) {
        const QString serie = QString::fromLatin1(codice);
        for (const auto& [g, assi] : AssiDiSerie(serie)) {
            const QString nome = QStringLiteral("%1 %2").arg(serie).arg(g);
            if (serie == QLatin1String("KZ") && assi.e2.empty())
                continue;   // built only as KZR: its rows give the pinion's axis, not the worm's
            const std::optional<double> a = InterasseDisegnato(assi);
            if (!a) {
                esito.NonProvata(nome + QStringLiteral(": the rows give no single worm and wheel axis"));
                continue;
            }
            const double e = assi.e.front(), e2 = assi.e2.front(), d1 = DiametroVite(*a), dente = 0.1 * *a;
            if (serie == QLatin1String("KZ"))
                esito.Riga(std::abs(*a - g), nome + QStringLiteral(": worm axis %1 over the wheel's, centre distance %2").arg(*a).arg(g));
            esito.Riga(e2 + d1 / 2 + dente - assi.h, nome + QStringLiteral(": housing top %1, worm teeth up to %2").arg(assi.h).arg(e2 + d1 / 2 + dente));
            const double ruota = e - (*a - d1 / 2) - dente;
            esito.Riga(0.12 * e - ruota, nome + QStringLiteral(": wheel teeth down to %1, feet up to %2").arg(ruota).arg(0.12 * e));
            for (const double z : assi.z)
                esito.Riga(std::abs(e + z - assi.h), nome + QStringLiteral(": Z %1 over E %2 against the housing's %3").arg(z).arg(e).arg(assi.h));
        }
    }
    return esito;
}

// The dimension drawings of series KZ's output side ("KZ_OUT_<form>_<size>.WMF"): the worm's
// bearing cover, end on (the drawing's one circle), stands over the output shaft by the
// centre distance, read at the scale of the housing's top over the output axis (Z).
Esito InterasseNeiModelli()
{
    static const QRegularExpression nome(QStringLiteral(R"(^KZ_OUT_([A-Z]+)_(\d+)\.WMF$)"), QRegularExpression::CaseInsensitiveOption);
    std::map<QPair<QString, int>, double> z;   // form and size -> Z
    const TabellaLetta forme = LeggiTabella(FileSerie(QStringLiteral("KZ")), QStringLiteral("TabComuniforme"));
    for (size_t r = 0; r < forme.righe.size(); ++r)
        z[{forme.Valore(r, QStringLiteral("Forma")).toString(), forme.Valore(r, QStringLiteral("Grandezza")).toString().mid(2).toInt()}] =
            forme.Valore(r, QStringLiteral("Z")).toDouble();
    Esito esito;
    const QString archivio = QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/WMF/WKZ.DAT"));
    for (const MembroLetto& membro : LeggiArchivio(archivio)) {
        const auto m = nome.match(QFileInfo(membro.nome).fileName());
        if (!m.hasMatch())
            continue;
        const int g = m.captured(2).toInt();
        const QString caso = QFileInfo(membro.nome).fileName();
        const std::optional<FileWmf> f = LeggiWmf(membro.dati);
        const auto zForma = z.find({m.captured(1), g});
        if (!f || zForma == z.end()) {
            esito.NonProvata(caso + QStringLiteral(": unreadable, or no row of its form"));
            continue;
        }
        // The housing (the rounded rectangle), the shaft (steel) and the cover (a circle).
        std::vector<double> cima, albero, coperchio;
        PerFigura(*f, [&](const RecordWmf& r, bool acciaio) {
            const QByteArray& p = r.parametri;
            if (r.funzione == wmf::RoundRect && p.size() >= 12)
                cima.push_back(std::min(ParametroI16(p, 4), ParametroI16(p, 8)));
            else if (r.funzione == wmf::Rectangle && p.size() >= 8 && acciaio)
                albero.push_back((ParametroI16(p, 0) + ParametroI16(p, 4)) / 2.0);
            else if (r.funzione == wmf::Ellipse && p.size() >= 8)
                coperchio.push_back((ParametroI16(p, 0) + ParametroI16(p, 4)) / 2.0);
        });
        if (cima.size() != 1 || albero.size() != 1 || coperchio.size() != 1) {
            esito.NonProvata(caso + QStringLiteral(": %1 housings, %2 shafts, %3 circles").arg(cima.size()).arg(albero.size()).arg(coperchio.size()));
            continue;
        }
        const double scala = (albero[0] - cima[0]) / zForma->second;   // units a millimetre, y down
        const double a = (albero[0] - coperchio[0]) / scala;
        esito.Riga(std::abs(a - g) - (0.01 * g + 0.5), caso + QStringLiteral(": worm %1 mm over the shaft").arg(a, 0, 'f', 1));
    }
    return esito;
}

// Series KZ's DXF drawings: in every view that shows the output boss end on (a circle of
// the housing), the input (worm) axis runs one centre distance from the boss's centre,
// and the boss keeps clear of it.
Esito InterasseNeiDxf()
{
    static const QRegularExpression nome(QStringLiteral(R"(^KZR?(\d+))"), QRegularExpression::CaseInsensitiveOption);
    Esito esito;
    const QString archivio = QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/DXF/DKZ.DAT"));
    for (const MembroLetto& membro : LeggiArchivio(archivio)) {
        const QString caso = QFileInfo(membro.nome).fileName();
        const int g = nome.match(caso).captured(1).toInt();
        if (g == 0)
            continue;   // the special drawings of data/dxf/dxf.txt
        QBuffer buffer;
        buffer.setData(membro.dati);
        buffer.open(QIODevice::ReadOnly);
        const auto modello = LeggiModelloDxf(buffer);
        if (!modello) {
            esito.NonProvata(caso + QStringLiteral(": unreadable"));
            continue;
        }
        const ElementoDxf* boss = nullptr;
        const ElementoDxf* ingresso = nullptr;   // the input axis: the longest centre line
        double lunghezza = 0;
        for (const ElementoDxf& e : modello->elementi) {
            if (e.tipo == ElementoDxf::Tipo::Cerchio && e.layer == QLatin1String("CARCASSA") && (!boss || e.raggio > boss->raggio))
                boss = &e;
            if (e.tipo == ElementoDxf::Tipo::Linea && e.layer == QLatin1String("ASSI") && e.punti.size() == 2) {
                const QPointF d = e.punti[1] - e.punti[0];
                if (std::hypot(d.x(), d.y()) > lunghezza) {
                    lunghezza = std::hypot(d.x(), d.y());
                    ingresso = &e;
                }
            }
        }
        if (!boss)
            continue;   // a view across the output axis: the boss edge on
        // Seen along the input axis the circle is the input's bearing cover, and the centre
        // line the output axis: one centre distance apart but in KZR, whose input stands on
        // its pre-stage's pinion, beside the worm.
        const QChar vista = caso.at(caso.size() - 5).toUpper();
        if (caso.startsWith(QLatin1String("KZR"), Qt::CaseInsensitive) && vista != u'R' && vista != u'L')
            continue;
        if (!ingresso) {
            esito.NonProvata(caso + QStringLiteral(": no input axis"));
            continue;
        }
        // The worm axis: of the centre lines along the input axis at least as long as the
        // housing (its centre marks are shorter), the nearest to the wheel's. It is the
        // input axis but in KZR, whose input stands on its pre-stage, on the pinion's axis.
        const QPointF u = (ingresso->punti[1] - ingresso->punti[0]) / lunghezza;
        const auto lungo = [&u](const QPointF& p) { return p.x() * u.x() + p.y() * u.y(); };
        const auto traverso = [&u](const QPointF& p) { return u.x() * p.y() - u.y() * p.x(); };
        double inizio = 1e9, fine = -1e9;   // the housing along the axis, its measures and title apart
        for (const ElementoDxf& e : modello->elementi)
            if (e.layer == QLatin1String("CARCASSA") && e.colore != 2 && e.tipo != ElementoDxf::Tipo::Testo) {
                for (const QPointF& q : e.punti)
                    inizio = std::min(inizio, lungo(q)), fine = std::max(fine, lungo(q));
                if (e.tipo == ElementoDxf::Tipo::Cerchio)
                    inizio = std::min(inizio, lungo(e.centro) - e.raggio), fine = std::max(fine, lungo(e.centro) + e.raggio);
            }
        std::optional<double> distanza;
        for (const ElementoDxf& e : modello->elementi) {
            if (e.tipo != ElementoDxf::Tipo::Linea || e.layer != QLatin1String("ASSI") || e.colore == 2 || e.punti.size() != 2)
                continue;   // its measures (yellow) apart
            const QPointF d = e.punti[1] - e.punti[0];
            const double a = lungo(e.punti[0]), b = lungo(e.punti[1]);
            if (std::abs(traverso(d)) > 1e-6 * std::hypot(d.x(), d.y()) || std::abs(b - a) < fine - inizio)
                continue;
            const double x = std::abs(traverso(boss->centro - e.punti[0]));
            distanza = std::min(distanza.value_or(x), x);
        }
        if (!distanza) {
            esito.NonProvata(caso + QStringLiteral(": no worm axis along the housing"));
            continue;
        }
        esito.Riga(std::abs(*distanza - g) - 0.5, caso + QStringLiteral(": worm axis %1 from the wheel's").arg(*distanza, 0, 'f', 1));
        esito.Riga(boss->raggio - *distanza, caso + QStringLiteral(": output boss of radius %1 round the wheel axis").arg(boss->raggio, 0, 'f', 1));
    }
    return esito;
}

// --- efficiency and ratings ----------------------------------------------------------------

// y at x along straight lines through the points on log scales, beyond them along the
// nearest such line.
double LogLog(const std::map<double, double>& punti, double x)
{
    if (const auto esatto = punti.find(x); esatto != punti.end())
        return esatto->second;
    auto b = punti.upper_bound(x);
    if (b == punti.begin())
        ++b;
    if (b == punti.end())
        --b;
    const auto a = std::prev(b);
    return a->second * std::pow(b->second / a->second, std::log(x / a->first) / std::log(b->first / a->first));
}

// Efficiencies worked by hand from the textbook worm-gear relations, on the catalogue's
// own geometry: centre distance a (series S: round(0.9 size + 25)), worm pitch diameter
// d1 as DiametroVite, wheel d2 = 2a - d1; the helical stages ahead of the worm (KZR 2.5,
// S 2-stage 2, S 3-stage 5) divide ratio and speed and take 0.98 each; lead angle
// tan gamma = d2 / (i d1), sliding speed vs = pi d1 n / cos gamma; friction read off the
// curve of a case-hardened ground steel worm on a bronze wheel (CurvaAttrito); mesh
// efficiency tan gamma / tan(gamma + rho'), rho' = atan(mu / cos 20 deg); bearings and
// seals 0.98 - 0.5/a. Worked as:
//   KZ 27   i 7   2800: d1 12.2, gamma 26.01 deg, vs 2.00 m/s, mu 0.0360 -> 0.875
//   KZ 27   i 100  500: d1 12.2, gamma  1.96 deg, vs 0.32 m/s, mu 0.0610 -> 0.331
//   KZ 63   i 30  1400: d1 25.7, gamma  7.42 deg, vs 1.90 m/s, mu 0.0366 -> 0.744
//   KZ 150  i 7   2800: d1 54.8, gamma 32.57 deg, vs 9.54 m/s, mu 0.0244 -> 0.923
//   KZ 150  i 100  500: d1 54.8, gamma  2.56 deg, vs 1.44 m/s, mu 0.0400 -> 0.499
//   KZR 44  i 100 2800: worm i 40 at 1120, gamma 5.28 deg, vs 1.10 m/s, mu 0.0436 -> 0.629
//   S102    i 10   500: a 34, worm i 5 at 250, gamma 35.33 deg, vs 0.24 m/s, mu 0.0652 -> 0.819
//   S503    i 315  500: a 70, worm i 63 at 100, gamma 3.61 deg, vs 0.15 m/s, mu 0.0731 -> 0.416
// Tolerance 0.012: reading the curve to +-0.002 of friction moves these efficiencies by
// 0.004 (steep leads) to 0.012 (KZ 150 i 100), the catalogue rounds to 0.001. Twice the
// friction takes 0.05 to 0.17 off every case, a lead angle from 2a in place of d2 adds
// 0.04 to 0.06 to most: either law breaks the table.
struct RendimentoAMano {
    const char* serie;
    const char* tipo;
    double i;
    int n;
    double rendimento;
};
constexpr RendimentoAMano kRendimentiAMano[] = {
    {"KZ", "KZ 27_", 7, 2800, 0.875},   {"KZ", "KZ 27_", 100, 500, 0.331},  {"KZ", "KZ 63_", 30, 1400, 0.744},
    {"KZ", "KZ 150_", 7, 2800, 0.923},  {"KZ", "KZ 150_", 100, 500, 0.499}, {"KZ", "KZR 44_", 100, 2800, 0.629},
    {"S", "S102_", 10, 500, 0.819},     {"S", "S503_", 315, 500, 0.416},
};
constexpr double kToleranzaAMano = 0.012;

// Friction [-] of a case-hardened ground steel worm on a bronze wheel by the sliding
// speed [m/s], as read off the usual curve; between the points along log scales.
const std::map<double, double>& CurvaAttrito()
{
    static const std::map<double, double> c = {{0.1, 0.080}, {0.5, 0.055}, {1, 0.045}, {2, 0.036},
                                               {3, 0.032},   {5, 0.028},   {8, 0.026}, {10, 0.024}};
    return c;
}

// The efficiency a row of a gear-unit table prints at input speed n: series KZ one
// column a speed, the other series one (RD), rated at the slowest speed's.
double RendimentoStampato(const TabellaLetta& t, size_t r, bool kz, int n)
{
    return t.Valore(r, kz ? QStringLiteral("RD_%1").arg(n) : QStringLiteral("RD")).toDouble();
}

// Each hand-worked case against the catalogue's value, in both gear-unit tables.
Esito RendimentiAMano()
{
    Esito esito;
    for (const RendimentoAMano& c : kRendimentiAMano) {
        const QString serie = QString::fromLatin1(c.serie), tipo = QString::fromLatin1(c.tipo);
        for (const char* tabella : {"TabellaPam", "TabellaHs"}) {
            const TabellaLetta t = LeggiTabella(FileSerie(serie), QString::fromLatin1(tabella));
            const QString caso = QStringLiteral("%1 %2 i %3 at %4").arg(QString::fromLatin1(tabella), tipo).arg(c.i).arg(c.n);
            bool trovata = false;
            for (size_t r = 0; r < t.righe.size(); ++r) {
                if (t.Valore(r, QStringLiteral("size")).toString() != tipo || t.Valore(r, QStringLiteral("i")).toDouble() != c.i)
                    continue;
                trovata = true;
                const double rd = RendimentoStampato(t, r, serie == QLatin1String("KZ"), c.n);
                esito.Riga(std::abs(rd - c.rendimento) - kToleranzaAMano, caso + QStringLiteral(": %1, by hand %2").arg(rd).arg(c.rendimento));
            }
            if (!trovata)
                esito.NonProvata(caso + QStringLiteral(": no such row"));
        }
    }
    return esito;
}

// Over every row of series KZ (four speeds) and S (its one efficiency, the 500 min-1
// one): an efficiency between 0.3 and 0.97, and within the band the hand-worked
// relations give at the centre distance the tables draw: mesh efficiency with the curve's
// friction from 0.8 to 1.25 times, bearings and seals from 0.95 to 0.99, 0.98 a helical
// stage ahead of the worm.
Esito RendimentoDellaVite()
{
    Esito esito;
    const double coseno20 = std::cos(20 * std::numbers::pi / 180);
    for (const char* codice : {"KZ", "S"}) {
        const QString serie = QString::fromLatin1(codice);
        const std::map<int, Assi> assi = AssiDiSerie(serie);
        const bool kz = serie == QLatin1String("KZ");
        for (const char* tabella : {"TabellaPam", "TabellaHs"}) {
            const TabellaLetta t = LeggiTabella(FileSerie(serie), QString::fromLatin1(tabella));
            for (size_t r = 0; r < t.righe.size(); ++r) {
                const QString tipo = t.Valore(r, QStringLiteral("size")).toString();
                const double i = t.Valore(r, QStringLiteral("i")).toDouble();
                const auto it = assi.find(Grandezza(tipo));
                // A size built only as KZR: its worm's centre distance is its size, as every
                // other size's tables show (WormCentreDistanceInTheTables). A plain double,
                // not an optional: g++ 12 at -O2 takes an optional's value read after its
                // check for one maybe uninitialised.
                double a = 0;
                bool conInterasse = false;
                if (it != assi.end() && kz && it->second.e2.empty()) {
                    a = Grandezza(tipo);
                    conInterasse = true;
                } else if (it != assi.end()) {
                    if (const std::optional<double> disegnato = InterasseDisegnato(it->second)) {
                        a = *disegnato;
                        conInterasse = true;
                    }
                }
                for (const int n : {2800, 1400, 900, 500}) {
                    if (!kz && n != 500)
                        continue;
                    const QString caso = QStringLiteral("%1 i %2 at %3").arg(tipo).arg(i).arg(n);
                    if (!conInterasse) {
                        esito.NonProvata(caso + QStringLiteral(": no centre distance in the tables"));
                        continue;
                    }
                    const Variante v = VarianteDi(tipo);
                    const double d1 = DiametroVite(a), tanGamma = (2 * a - d1) / (i / v.pre * d1), gamma = std::atan(tanGamma);
                    const double vs = std::numbers::pi * d1 / 1000 * n / v.pre / 60 / std::cos(gamma);
                    const auto ingranaggio = [&](double attrito) {
                        return std::pow(0.98, v.elicoidali) * tanGamma / std::tan(gamma + std::atan(attrito * LogLog(CurvaAttrito(), vs) / coseno20));
                    };
                    const double basso = 0.95 * ingranaggio(1.25), alto = 0.99 * ingranaggio(0.8);
                    const double rd = RendimentoStampato(t, r, kz, n);
                    esito.Riga(std::max({basso - rd, rd - alto, 0.3 - rd, rd - 0.97}),
                               caso + QStringLiteral(": %1, band %2 to %3").arg(rd).arg(basso, 0, 'f', 3).arg(alto, 0, 'f', 3));
                }
            }
        }
    }
    return esito;
}

// A worm loses more the shallower its lead and the slower it slides: at one type and
// speed the efficiency falls as the ratio rises, and in series KZ at one ratio it rises
// with the input speed.
Esito RendimentoPerRapportoEGiri()
{
    Esito esito;
    for (const char* codice : {"KZ", "S"}) {
        const QString serie = QString::fromLatin1(codice);
        const bool kz = serie == QLatin1String("KZ");
        for (const char* tabella : {"TabellaPam", "TabellaHs"}) {
            const TabellaLetta t = LeggiTabella(FileSerie(serie), QString::fromLatin1(tabella));
            std::map<QString, std::map<int, std::map<double, double>>> rd;   // type -> speed -> ratio -> efficiency
            for (size_t r = 0; r < t.righe.size(); ++r) {
                const QString tipo = t.Valore(r, QStringLiteral("size")).toString();
                const double i = t.Valore(r, QStringLiteral("i")).toDouble();
                for (const int n : {2800, 1400, 900, 500})
                    if (kz || n == 500)
                        rd[tipo][n][i] = RendimentoStampato(t, r, kz, n);
                if (kz)
                    for (const auto& [lento, veloce] : {std::pair{500, 900}, {900, 1400}, {1400, 2800}})
                        esito.Riga(rd[tipo][lento][i] - rd[tipo][veloce][i],
                                   QStringLiteral("%1 i %2: %3 at %4, %5 at %6").arg(tipo).arg(i).arg(rd[tipo][lento][i]).arg(lento)
                                       .arg(rd[tipo][veloce][i]).arg(veloce));
            }
            for (const auto& [tipo, giri] : rd)
                for (const auto& [n, rapporti] : giri)
                    for (auto b = std::next(rapporti.begin()); b != rapporti.end(); ++b) {
                        const auto a = std::prev(b);
                        esito.Riga(b->second - a->second, QStringLiteral("%1 at %2: %3 at i %4, %5 at i %6").arg(tipo).arg(n)
                                                              .arg(a->second).arg(a->first).arg(b->second).arg(b->first));
                    }
        }
    }
    return esito;
}

// The rated output torque of series KZ's units: variant, ratio, input speed -> size -> M2.
std::map<QString, std::map<double, std::map<int, std::map<int, double>>>> CoppieKz(const char* tabella)
{
    std::map<QString, std::map<double, std::map<int, std::map<int, double>>>> m;
    const TabellaLetta t = LeggiTabella(FileSerie(QStringLiteral("KZ")), QString::fromLatin1(tabella));
    for (size_t r = 0; r < t.righe.size(); ++r) {
        const QString tipo = t.Valore(r, QStringLiteral("size")).toString();
        const QString variante = tipo.startsWith(QLatin1String("KZR")) ? QStringLiteral("KZR") : QStringLiteral("KZ");
        for (const int n : {2800, 1400, 900, 500})
            m[variante][t.Valore(r, QStringLiteral("i")).toDouble()][n][Grandezza(tipo)] = t.Valore(r, QStringLiteral("M2_%1").arg(n)).toDouble();
    }
    return m;
}

// At one variant, ratio and speed the rated torque grows with the size as a power of the
// centre distance between 1.5 and 3.5 (a worm set's strength and heat both grow so), from
// any size to the next: no jump between neighbours. Stated torques are whole newton metres.
Esito ScalaDelleCoppie()
{
    Esito esito;
    for (const char* tabella : {"TabellaPam", "TabellaHs"})
        for (const auto& [variante, rapporti] : CoppieKz(tabella))
            for (const auto& [i, giri] : rapporti)
                for (const auto& [n, taglie] : giri)
                    for (auto g = std::next(taglie.begin()); g != taglie.end(); ++g) {
                        const auto prima = std::prev(g);
                        const double passo = std::log(double(g->first) / prima->first);
                        const double alto = std::log((g->second + 0.5) / (prima->second - 0.5)) / passo;
                        const double basso = std::log((g->second - 0.5) / (prima->second + 0.5)) / passo;
                        esito.Riga(std::max(1.5 - alto, basso - 3.5),
                                   QStringLiteral("%1 i %2 at %3: size %4 %5 Nm, size %6 %7 Nm (exponent %8)")
                                       .arg(variante).arg(i).arg(n).arg(prima->first).arg(prima->second).arg(g->first).arg(g->second)
                                       .arg(std::log(g->second / prima->second) / passo, 0, 'f', 2));
                    }
    return esito;
}

// A KZR unit turns the worm set of its size at 1/2.5 of its input speed and ratio: it is
// rated as the plain KZ unit of that size would be at the worm's speed and ratio (read off
// the KZ rows between their ratios and speeds; below the slowest rating speed, as at it),
// within 1 % and the rounding; or less, where its input power is held to that of the next
// smaller ratio (a larger ratio takes no more power). Size 185 is sold plain from the
// quick selection only: no KZ rows to compare it with.
Esito UnaViteDueVarianti()
{
    Esito esito;
    for (const char* tabella : {"TabellaPam", "TabellaHs"}) {
        const auto coppie = CoppieKz(tabella);
        // KZR size -> speed -> ratio -> input power
        std::map<int, std::map<int, std::map<double, double>>> potenze;
        const TabellaLetta t = LeggiTabella(FileSerie(QStringLiteral("KZ")), QString::fromLatin1(tabella));
        for (size_t r = 0; r < t.righe.size(); ++r)
            if (const QString tipo = t.Valore(r, QStringLiteral("size")).toString(); tipo.startsWith(QLatin1String("KZR")))
                for (const int n : {2800, 1400, 900, 500})
                    potenze[Grandezza(tipo)][n][t.Valore(r, QStringLiteral("i")).toDouble()] =
                        t.Valore(r, QStringLiteral("kW1_%1").arg(n)).toDouble();
        std::map<int, std::map<double, std::map<double, double>>> kz;   // size -> ratio -> speed -> M2
        for (const auto& [i, giri] : coppie.at(QStringLiteral("KZ")))
            for (const auto& [n, taglie] : giri)
                for (const auto& [g, m2] : taglie)
                    kz[g][i][n] = m2;
        for (const auto& [i, giri] : coppie.at(QStringLiteral("KZR")))
            for (const auto& [n, taglie] : giri)
                for (const auto& [g, m2] : taglie) {
                    const QString caso = QStringLiteral("KZR %1 i %2 at %3: %4 Nm").arg(g).arg(i).arg(n).arg(m2);
                    if (g == 185)
                        continue;
                    if (!kz.contains(g)) {
                        esito.NonProvata(caso + QStringLiteral(", no KZ rows"));
                        continue;
                    }
                    std::map<double, double> perRapporto;
                    for (const auto& [r, perGiri] : kz.at(g))
                        perRapporto[r] = LogLog(perGiri, std::max(n / 2.5, 500.0));
                    const double atteso = LogLog(perRapporto, i / 2.5);
                    const std::map<double, double>& p = potenze[g][n];
                    const auto questa = p.find(i);
                    const bool trattenuta = questa != p.end() && questa != p.begin() && std::prev(questa)->second == questa->second;
                    const double scarto = trattenuta ? m2 - atteso : std::abs(m2 - atteso);
                    esito.Riga(scarto - (0.01 * atteso + 0.5), caso + QStringLiteral(", KZ %1 Nm").arg(atteso, 0, 'f', 1));
                }
    }
    return esito;
}

const Regola kRegole[] = {
    {"WormCentreDistanceInTheTables", InterasseNelleTabelle, 14 * 4},
    {"WormCentreDistanceInTheTemplates", InterasseNeiModelli, 60},
    {"WormCentreDistanceInTheDxf", InterasseNeiDxf, 100},
    {"WormEfficiencyByHand", RendimentiAMano, 16},
    {"WormEfficiencyLaw", RendimentoDellaVite, 2500},
    {"WormEfficiencyFallsWithRatioRisesWithSpeed", RendimentoPerRapportoEGiri, 2500},
    {"RatingsGrowSmoothlyWithTheSize", ScalaDelleCoppie, 2000},
    {"KzAndKzrRateOneWormSetAlike", UnaViteDueVarianti, 400},
};

class RegoleVite : public ::testing::TestWithParam<Regola> {};

} // namespace

TEST_P(RegoleVite, HoldsOnEveryRow)
{
    ProvaRegola(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Vite, RegoleVite, ::testing::ValuesIn(kRegole),
                         [](const ::testing::TestParamInfo<Regola>& i) { return std::string(i.param.nome); });

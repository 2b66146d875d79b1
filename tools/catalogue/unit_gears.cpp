#include "unit_gears.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <mutex>
#include <numbers>
#include <tuple>
#include <utility>

#include "physics.h"

namespace {

constexpr double kGradi = std::numbers::pi / 180;

// The shaft a torque [Nm] needs inside the housing, within fisica::kTorsioneAmmessa: no
// shaft end, so no standard size.
double DiametroTorsione(double coppia)
{
    return std::cbrt(16.0 * coppia * 1000.0 / (std::numbers::pi * fisica::kTorsioneAmmessa));
}

} // namespace

double StadioIngranaggi::ModuloPer(double interasse, double rapporto)
{
    const double normale = 2 * interasse * std::cos(ingranaggi::kElica * kGradi) / (1 + rapporto);
    return std::min(ingranaggi::kModuloRelativo * interasse, normale / ingranaggi::kDentiMinimi);
}

double StadioIngranaggi::Primitivo() const { return 2 * interasse / (1 + rapporto); }

double StadioIngranaggi::Denti() const { return Primitivo() * std::cos(ingranaggi::kElica * kGradi) / Modulo(); }

double StadioIngranaggi::Ruota() const { return Primitivo() * rapporto + 2 * Modulo(); }

double StadioIngranaggi::Pignone() const { return Primitivo() + 2 * Modulo(); }

double StadioIngranaggi::PiedePignone() const { return Primitivo() - 2.5 * Modulo(); }

double StadioIngranaggi::CoppiaContatto() const
{
    // Hertz's contact: T1 = (sigma / (ZE ZH Zeps))^2 b d1^2 / 2 u / (u + 1), ZE 189.8,
    // ZH 2.45, Zeps 0.8 for steel helical gears; the wheel carries u T1.
    const double fattore = std::pow(ingranaggi::kContattoAmmesso / (189.8 * 2.45 * 0.8), 2);
    const double b = 0.4 * interasse, d1 = Primitivo();
    return fattore * b * d1 * d1 / 2 * rapporto / (rapporto + 1) * rapporto / 1000;
}

double StadioIngranaggi::CoppiaPiede() const
{
    // The root: sigma = Ft / (b m) YFS Ybeta, YFS = 3.47 + 13.2 / zn of the virtual
    // number of teeth zn = z / cos^3 beta, Ybeta = 1 - beta / 120 deg.
    const double coseno = std::cos(ingranaggi::kElica * kGradi);
    const double zn = Denti() / (coseno * coseno * coseno);
    const double forma = (3.47 + 13.2 / zn) * (1 - ingranaggi::kElica / 120);
    const double forza = ingranaggi::kPiedeAmmesso * 0.4 * interasse * Modulo() / forma;   // N
    return forza * Primitivo() / 2 * rapporto / 1000;
}

double StadioIngranaggi::AlberoPignone() const
{
    return DiametroTorsione(coppia / rapporto / ingranaggi::kRendimentoStadio);
}

double TrenoIngranaggi::Interasse() const
{
    double a = 0;
    for (const StadioIngranaggi& s : stadi)
        a += s.interasse;
    return a;
}

double TrenoIngranaggi::RuotaMassima() const
{
    double d = 0;
    for (const StadioIngranaggi& s : stadi)
        d = std::max({d, s.Ruota(), s.Pignone()});
    return d;
}

double TrenoIngranaggi::RuotaUscita() const { return stadi.isEmpty() ? 0 : stadi.back().Ruota(); }

double TrenoIngranaggi::Asse(qsizetype k) const
{
    double a = 0;
    for (qsizetype j = 0; j < k && j < stadi.size(); ++j)
        a += stadi.at(j).interasse;
    return a;
}

double TrenoIngranaggi::Albero(qsizetype k) const
{
    if (k >= stadi.size())
        return std::max(alberoUscita, stadi.isEmpty() ? 0.0 : DiametroTorsione(stadi.back().coppia));
    // The pinion's shaft carries the torque of the wheel on the same axis.
    return stadi.at(k).AlberoPignone();
}

double TrenoIngranaggi::SopraMotore() const
{
    double sopra = 0;
    for (qsizetype k = 0; k < stadi.size(); ++k)
        sopra = std::max({sopra, stadi.at(k).Pignone() / 2 - Asse(k), stadi.at(k).Ruota() / 2 - Asse(k + 1)});
    return sopra;
}

double TrenoIngranaggi::SottoUscita() const
{
    double sotto = 0;
    const double uscita = Interasse();
    for (qsizetype k = 0; k < stadi.size(); ++k)
        sotto = std::max({sotto, stadi.at(k).Pignone() / 2 - (uscita - Asse(k)), stadi.at(k).Ruota() / 2 - (uscita - Asse(k + 1))});
    return sotto;
}

namespace {

// The splits of ratio i into `stadi` stages a train is tried with: the stage ratios a
// geometric series from the motor down, each stage's ratio q times the one before it,
// q from 0.5 to 1.2, those within the limits.
QList<QList<double>> Scalature(int stadi, double i)
{
    QList<QList<double>> r;
    for (int passo = 0; passo <= 14; ++passo) {
        const double q = 0.5 + 0.05 * passo;
        const double primo = std::pow(i / std::pow(q, stadi * (stadi - 1) / 2.0), 1.0 / stadi);
        QList<double> rapporti;
        for (int k = 0; k < stadi; ++k)
            rapporti << primo * std::pow(q, k);
        if (std::all_of(rapporti.cbegin(), rapporti.cend(), [](double u) {
                return u >= ingranaggi::kRapportoMinimo - 1e-9 && u <= ingranaggi::kRapportoMassimo + 1e-9;
            }))
            r << rapporti;
    }
    return r;
}

// The smallest centre distance from `minimo` up, on a 0.5 mm step, for which `regge` holds
// (it holds from some distance on); 0 where it does not by 10 m.
double PrimoInterasse(double minimo, const std::function<bool(double)>& regge)
{
    double basso = std::max(minimo, 1.0), alto = basso;
    while (!regge(alto)) {
        basso = alto;
        alto *= 2;
        if (alto > 1e4)
            return 0;
    }
    if (regge(basso))
        return std::ceil(basso * 2) / 2;
    while (alto - basso > 0.01) {
        const double medio = (basso + alto) / 2;
        (regge(medio) ? alto : basso) = medio;
    }
    return std::ceil(alto * 2) / 2;
}

// The largest centre distance up to `massimo` at which `regge` holds (it holds up to some
// distance); `minimo` where it holds there only.
double UltimoInterasse(double minimo, double massimo, const std::function<bool(double)>& regge)
{
    if (regge(massimo))
        return massimo;
    double basso = minimo, alto = massimo;
    while (alto - basso > 0.01) {
        const double medio = (basso + alto) / 2;
        (regge(medio) ? basso : alto) = medio;
    }
    return std::max(minimo, std::floor(basso * 2) / 2);
}

// The stages of a train each as small as they may be: carrying their wheel's torque
// (each stage before the last the output's over the ratios after it and their losses),
// the pinion's root over its shaft, each wheel clear of the next stage's wheel shaft.
TrenoIngranaggi TrenoMinimo(const QList<double>& rapporti, double coppia, double alberoUscita)
{
    TrenoIngranaggi t;
    t.alberoUscita = alberoUscita;
    double c = coppia;
    QList<StadioIngranaggi> stadiAlRovescio;
    for (qsizetype k = rapporti.size(); k-- > 0;) {
        stadiAlRovescio.prepend(StadioIngranaggi{rapporti.at(k), 0, c, 0});
        c /= rapporti.at(k) * ingranaggi::kRendimentoStadio;
    }
    t.stadi = stadiAlRovescio;
    for (qsizetype k = 0; k < t.stadi.size(); ++k) {
        StadioIngranaggi& s = t.stadi[k];
        // The wheel before clears this stage's wheel shaft.
        const double libero = k == 0 ? 0 : t.stadi.at(k - 1).Ruota() / 2 + t.Albero(k + 1) / 2 + ingranaggi::kGiocoAlbero;
        s.interasse = PrimoInterasse(libero, [&](double a) {
            StadioIngranaggi prova = s;
            prova.interasse = a;
            return prova.CoppiaContatto() >= s.coppia && prova.CoppiaPiede() >= s.coppia
                   && prova.PiedePignone() >= prova.AlberoPignone();
        });
        if (s.interasse <= 0)
            return {};
    }
    return t;
}

// The train `minimo` (its stages each as small as they may be) spanning `distanza`: the
// rest of the offset to the stages from the output up, each as far as its wheel stays
// within `ruotaMassima` across and clear of the next stage's wheel shaft. Empty where
// that leaves some of the offset.
TrenoIngranaggi Stirato(TrenoIngranaggi t, double distanza, double ruotaMassima)
{
    if (t.stadi.isEmpty() || t.Interasse() > distanza + 1e-6 || t.RuotaMassima() > ruotaMassima + 1e-6)
        return {};
    double resto = distanza - t.Interasse();
    for (qsizetype k = t.stadi.size(); k-- > 0 && resto > 1e-9;) {
        StadioIngranaggi& s = t.stadi[k];
        const double prima = s.interasse;
        const double dopo = k + 1 < t.stadi.size() ? t.stadi.at(k + 1).interasse - t.Albero(k + 2) / 2 - ingranaggi::kGiocoAlbero : 1e9;
        s.interasse = UltimoInterasse(prima, prima + resto, [&](double a) {
            StadioIngranaggi prova = s;
            prova.interasse = a;
            return prova.Ruota() <= ruotaMassima && prova.Pignone() <= ruotaMassima && prova.Ruota() / 2 <= dopo;
        });
        resto -= s.interasse - prima;
    }
    return resto > 1e-6 ? TrenoIngranaggi{} : t;
}

struct TrenoScelto {
    TrenoIngranaggi treno;   // empty: none spans the offset
    double ruota = 0;        // its largest wheel across
};

// Of the splits of the ratio, the train that spans `distanza` with the smallest wheels.
TrenoScelto Migliore(int stadi, double i, double coppia, double alberoUscita, double distanza)
{
    TrenoScelto scelto;
    for (const QList<double>& rapporti : Scalature(stadi, i)) {
        const TrenoIngranaggi minimo = TrenoMinimo(rapporti, coppia, alberoUscita);
        double basso = minimo.RuotaMassima(), alto = std::max(basso, 2.5 * distanza);
        if (minimo.stadi.isEmpty() || Stirato(minimo, distanza, alto).stadi.isEmpty())
            continue;
        if (!scelto.treno.stadi.isEmpty() && Stirato(minimo, distanza, std::min(alto, scelto.ruota)).stadi.isEmpty())
            continue;
        while (alto - basso > 0.25) {
            const double medio = (basso + alto) / 2;
            (Stirato(minimo, distanza, medio).stadi.isEmpty() ? basso : alto) = medio;
        }
        if (scelto.treno.stadi.isEmpty() || alto < scelto.ruota)
            scelto = {Stirato(minimo, distanza, alto), alto};
    }
    return scelto;
}

using Chiave = std::tuple<int, double, double, double, double>;

const TrenoScelto& MiglioreRicordato(const Chiave& chiave)
{
    static std::map<Chiave, TrenoScelto> noti;
    static std::mutex guardia;
    const std::lock_guard<std::mutex> blocco(guardia);
    if (const auto it = noti.find(chiave); it == noti.end())
        noti[chiave] = std::apply(Migliore, chiave);
    return noti[chiave];
}

} // namespace

TrenoIngranaggi Treno(int stadi, double i, double coppia, double alberoUscita, double distanza, double ruotaMassima)
{
    const TrenoScelto& t = MiglioreRicordato({stadi, i, coppia, alberoUscita, distanza});
    return t.ruota <= ruotaMassima + 1e-6 ? t.treno : TrenoIngranaggi{};
}

double InterasseMinimo(int stadi, double i, double coppia, double alberoUscita)
{
    static std::map<Chiave, double> noti;
    static std::mutex guardia;
    const std::lock_guard<std::mutex> blocco(guardia);
    const Chiave chiave{stadi, i, coppia, alberoUscita, 0};
    if (const auto it = noti.find(chiave); it != noti.end())
        return it->second;
    double minimo = 0;
    for (const QList<double>& rapporti : Scalature(stadi, i))
        if (const double a = TrenoMinimo(rapporti, coppia, alberoUscita).Interasse(); a > 0 && (minimo <= 0 || a < minimo))
            minimo = a;
    return noti[chiave] = minimo;
}

double RuotaMinima(int stadi, double i, double coppia, double alberoUscita, double distanza)
{
    return std::ceil(MiglioreRicordato({stadi, i, coppia, alberoUscita, distanza}).ruota);
}

QStringList GuastiTreno(const TrenoIngranaggi& t)
{
    QStringList guasti;
    const auto numero = [](double v) { return QString::number(v, 'f', 1); };
    for (qsizetype k = 0; k < t.stadi.size(); ++k) {
        const StadioIngranaggi& s = t.stadi.at(k);
        const QString stadio = QStringLiteral("stage %1 (a %2 mm, u %3)").arg(k + 1).arg(numero(s.interasse)).arg(s.rapporto, 0, 'f', 2);
        if (s.coppia > s.CoppiaContatto() + 0.5)
            guasti << QStringLiteral("%1 carries %2 Nm, over the %3 Nm its flanks take").arg(stadio, numero(s.coppia), numero(s.CoppiaContatto()));
        if (s.coppia > s.CoppiaPiede() + 0.5)
            guasti << QStringLiteral("%1 carries %2 Nm, over the %3 Nm its teeth's roots take").arg(stadio, numero(s.coppia), numero(s.CoppiaPiede()));
        if (s.Denti() < ingranaggi::kDentiMinimi - 1e-6)
            guasti << QStringLiteral("%1: its pinion has %2 teeth, fewer than %3").arg(stadio, numero(s.Denti())).arg(ingranaggi::kDentiMinimi);
        if (s.PiedePignone() < s.AlberoPignone())
            guasti << QStringLiteral("%1: its pinion's root of %2 mm is thinner than the %3 mm shaft its torque needs")
                          .arg(stadio, numero(s.PiedePignone()), numero(s.AlberoPignone()));
        // The pinion on axis k, the wheel on axis k + 1: every other shaft keeps clear of both.
        for (qsizetype m = 0; m <= t.stadi.size(); ++m) {
            if (m == k || m == k + 1)
                continue;
            for (const auto& [nome, asse, diametro] : {std::tuple{"pinion", k, s.Pignone()}, std::tuple{"wheel", k + 1, s.Ruota()}}) {
                const double aria = std::abs(t.Asse(m) - t.Asse(asse)) - diametro / 2 - t.Albero(m) / 2;
                if (aria < ingranaggi::kGiocoAlbero - 1e-6)
                    guasti << QStringLiteral("%1: its %2 of %3 mm comes within %4 mm of the %5 mm shaft on axis %6")
                                  .arg(stadio, QLatin1String(nome), numero(diametro), numero(aria), numero(t.Albero(m))).arg(m);
            }
        }
    }
    return guasti;
}

double PareteCorpo(int grandezza) { return std::round(0.05 * grandezza + 5); }

double MassaIngranaggi(const TrenoIngranaggi& t)
{
    double volume = 0;   // mm3
    for (const StadioIngranaggi& s : t.stadi)
        volume += std::numbers::pi / 4 * (s.Ruota() * s.Ruota() + s.Pignone() * s.Pignone()) * 0.4 * s.interasse * 0.8;
    return 7.85e-6 * volume;
}

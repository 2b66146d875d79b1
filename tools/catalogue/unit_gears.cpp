#include "unit_gears.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <functional>
#include <utility>

double StadioIngranaggi::Ruota() const
{
    return 2 * interasse * rapporto / (1 + rapporto) + 2 * ingranaggi::kModuloRelativo * interasse;
}

double StadioIngranaggi::Pignone() const
{
    return 2 * interasse / (1 + rapporto) + 2 * ingranaggi::kModuloRelativo * interasse;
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

namespace {

// The centre distance a stage of ratio u takes per mm of its wheel across.
double InterassePerRuota(double u) { return 1 / (2 * u / (1 + u) + 2 * ingranaggi::kModuloRelativo); }

// Every split of ratio i into `stadi` stage ratios within the limits, on a grid of the
// logarithm fine enough that the best lies within a percent of the grid's.
QList<QList<double>> Ripartizioni(int stadi, double i)
{
    QList<QList<double>> r;
    const int passi = stadi <= 2 ? 200 : stadi == 3 ? 60 : 24;
    const double logI = std::log(i);
    QList<double> quote;
    const auto entro = [](double u) { return u >= ingranaggi::kRapportoMinimo - 1e-9 && u <= ingranaggi::kRapportoMassimo + 1e-9; };
    // Recursively share the logarithm among the stages, the last taking what is left.
    const std::function<void(int, double)> dividi = [&](int resto, double rimasto) {
        if (resto == 1) {
            const double u = std::exp(rimasto);
            if (!entro(u))
                return;
            QList<double> q = quote;
            q << u;
            r << q;
            return;
        }
        for (int k = 0; k <= passi; ++k) {
            const double parte = logI * k / passi;
            if (parte > rimasto + 1e-12)
                break;
            if (!entro(std::exp(parte)))
                continue;
            quote << std::exp(parte);
            dividi(resto - 1, rimasto - parte);
            quote.removeLast();
        }
    };
    dividi(stadi, logI);
    return r;
}

double Portata(const QList<double>& rapporti)
{
    double a = 0;
    for (const double u : rapporti)
        a += InterassePerRuota(u);
    return a;
}

} // namespace

double PortataTreno(int stadi, double i)
{
    static std::map<std::pair<int, double>, double> noti;
    const auto chiave = std::make_pair(stadi, i);
    if (const auto it = noti.find(chiave); it != noti.end())
        return it->second;
    double migliore = 0;
    for (const QList<double>& r : Ripartizioni(stadi, i))
        migliore = std::max(migliore, Portata(r));
    noti[chiave] = migliore;
    return migliore;
}

TrenoIngranaggi Treno(int stadi, double i, double distanza, double ruotaMassima)
{
    QList<double> scelta;
    double piuGrande = 1e9, portata = 0;
    for (const QList<double>& r : Ripartizioni(stadi, i)) {
        const double p = Portata(r) * ruotaMassima;
        if (p + 1e-9 < distanza)
            continue;
        const double u = *std::max_element(r.cbegin(), r.cend());
        if (u < piuGrande - 1e-9 || (u < piuGrande + 1e-9 && p > portata)) {
            scelta = r;
            piuGrande = u;
            portata = p;
        }
    }
    // The last stage carries the output torque: it takes the largest centre distance its
    // wheel allows, each stage before it what is left, down to a third of its own room.
    TrenoIngranaggi t;
    double resto = distanza;
    QList<double> interassi(scelta.size());
    for (qsizetype k = scelta.size(); k-- > 0;) {
        double minimi = 0;
        for (qsizetype j = 0; j < k; ++j)
            minimi += InterassePerRuota(scelta.at(j)) * ruotaMassima / 3;
        interassi[k] = std::max(0.0, std::min(InterassePerRuota(scelta.at(k)) * ruotaMassima, resto - minimi));
        resto -= interassi[k];
    }
    for (qsizetype k = 0; k < scelta.size(); ++k)
        t.stadi << StadioIngranaggi{scelta.at(k), interassi.at(k)};
    if (resto > 1e-6 || std::any_of(interassi.cbegin(), interassi.cend(), [](double a) { return a <= 0; }))
        return {};
    return t;
}

double PareteCorpo(int grandezza) { return std::round(0.05 * grandezza + 5); }

double CoppiaTreno(const TrenoIngranaggi& t)
{
    if (t.stadi.isEmpty())
        return 0;
    // Hertz's contact on the last pair: T1 = (sigma / (ZE ZH Zeps))^2 b d1^2 / 2 u / (u + 1),
    // ZE 189.8, ZH 2.45, Zeps 0.8 for steel helical gears; the wheel carries u T1.
    const StadioIngranaggi& s = t.stadi.back();
    const double fattore = std::pow(1300.0 / (189.8 * 2.45 * 0.8), 2);
    const double b = 0.4 * s.interasse, d1 = 2 * s.interasse / (1 + s.rapporto);
    const double t1 = fattore * b * d1 * d1 / 2 * s.rapporto / (s.rapporto + 1);   // N mm
    return t1 * s.rapporto / 1000;
}

#include "unit_accessories.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "physics.h"
#include "series_data.h"

namespace {

double R(double x) { return std::round(x); }

// Hexagon-head bolts: thread, clearance hole (ISO 273 medium), across flats (ISO 4017),
// head height [mm].
struct Bullone {
    double d, foro, chiave, testa;
};
constexpr Bullone kBulloni[] = {{6, 6.6, 10, 4},    {8, 9, 13, 5.3},     {10, 11, 16, 6.4},   {12, 13.5, 18, 7.5},
                                {16, 17.5, 24, 10}, {20, 22, 30, 12.5},  {24, 26, 36, 15},    {30, 33, 46, 18.7},
                                {36, 39, 55, 22.5}, {42, 45, 65, 26},    {48, 52, 75, 30}};
// ISO 4017 lengths.
constexpr double kLunghezzeViti[] = {10,  12,  16,  20,  25,  30,  35,  40,  45,  50,  55,  60,  65,  70,  80,
                                     90,  100, 110, 120, 130, 140, 150, 160, 180, 200, 220, 240, 260, 280, 300};

// Each rubber mount of the anti-vibration kit, under a foot hole.
double DiametroSupporto(const CorpoRiduttore& c) { return 2 * R(0.06 * c.lunghezza + 4); }
double AltezzaSupporto(const CorpoRiduttore& c) { return R(0.1 * c.altezza + 4); }

} // namespace

double ForoPiede(const CorpoRiduttore& c) { return c.foroPiede; }

VitePiede ViteFissaggio(const CorpoRiduttore& c)
{
    const double foro = ForoPiede(c);
    const Bullone* b = &kBulloni[0];
    for (const Bullone& x : kBulloni)
        if (x.foro <= foro)
            b = &x;
    const double presa = SpessorePiede(c) + AltezzaSupporto(c) + b->d;
    const double* l = std::find_if(std::begin(kLunghezzeViti), std::end(kLunghezzeViti), [&](double x) { return x >= presa; });
    return {b->d, b->chiave, b->testa, l != std::end(kLunghezzeViti) ? *l : R(presa / 10) * 10};
}

KitAntivibrante Antivibranti(const CorpoRiduttore& c)
{
    return {DiametroSupporto(c), AltezzaSupporto(c), ViteFissaggio(c)};
}

BraccioReazione Braccio(const CorpoRiduttore& c)
{
    BraccioReazione b;
    const double d = c.d;
    // The hub goes round the sleeve of the largest hollow bore the size takes, with a
    // wall of 15 % of it each side.
    b.mozzo = std::max(R(1.2 * d), R(1.3 * c.manicotto));
    b.larghezza = R(0.9 * d);
    b.spessore = R(0.3 * d + 4);
    // Where the foot plate reaches past the output face, the bar, which runs down past the
    // feet, stands 5 mm beyond the plate's edge, never through it.
    b.scosta = std::max(R(0.1 * d + 2), std::ceil(c.piedeOltreUscita) + 5);
    b.bussola = R(0.8 * d);
    // Down past the feet by half the housing's height, the bush near its end.
    const double sotto = R(0.5 * c.altezza);
    b.lunghezza = R(c.yo + b.mozzo / 2 + sotto);
    b.interasse = b.lunghezza - b.mozzo / 2 - R(0.45 * d);
    return b;
}

double SporgenzaManicotto(const CorpoRiduttore& c, double foro, bool braccio)
{
    const double propria = R(0.12 * foro + 2);
    if (!braccio)
        return propria;
    const BraccioReazione b = Braccio(c);
    return std::max(propria, b.scosta + b.spessore);
}

LimitatoreCoppia Limitatore(const CorpoRiduttore& c)
{
    const double d = c.d;
    return {2 * d, R(0.8 * d + 6), R(0.9 * d), R(0.4 * d + 2)};
}

double DiametroFlangiaDisegno(const DatiSerie& s, const TagliaRiduttore& t, int k)
{
    const double f = t.flange[static_cast<size_t>(k)];
    if (f > 0)
        return f;
    // Series S and KZ number their sizes on another scale.
    const double g = t.grandezza;
    const double m = s.codice == QLatin1String("S") ? 1.5 * g + 15 : s.Kz() ? 0.9 * g + 8 : g;
    return R((2.1 * m + 80) * (1 + 0.15 * k));
}

SporgenzaFlangia SporgenzaFlangiaUscita(double diametro, bool rinforzata)
{
    const double spessore = R((0.06 * diametro + 6) * (rinforzata ? 1.7 : 1));
    return {spessore, R(0.3 * spessore + 1)};
}

FlangiaLunga OpzioneFL(const DatiSerie& s, const TagliaRiduttore& t)
{
    const CorpoRiduttore c = Corpo(s, t);
    FlangiaLunga f;
    f.diametro = DiametroFlangiaDisegno(s, t, 0);
    // Series F offers FL by size, whatever the form (the program marks it for the sizes its
    // options table lists after 60, 70 and 90), so the flange goes on the forms standing
    // on feet too: the size's first flange where its rim stays above the foot plate, else
    // the largest of the series' flanges, smaller than it, that does (room for a socket
    // on the flange's lower bolts; a rim in the plate would part the feet from the base).
    const double sotto = c.yo - SpessorePiede(c);
    if (s.codice == QLatin1String("F") && f.diametro / 2 > sotto) {
        double minore = 0;
        for (const TagliaRiduttore& altra : s.taglie)
            for (const double p : altra.flange)
                if (p > minore && p < f.diametro && p / 2 <= sotto)
                    minore = p;
        f.diametro = minore > 0 ? minore : f.diametro;
    }
    f.spessore = R(0.06 * f.diametro + 6);
    f.codolo = R(0.64 * f.diametro);
    f.lunghezzaCodolo = R(0.9 * c.d + 10);
    f.foratura = FlangiaDiUscita(f.diametro).m;
    return f;
}

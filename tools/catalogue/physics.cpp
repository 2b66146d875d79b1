/*
 * Computes gear, shaft and motor-flange values from closed formulas and constant standard tables.
 * The functions share no changing state, so they can be called in any order. Range lookups take
 * the first row whose upper limit reaches the value, which is why the tables must stay in
 * ascending order. Past the last row each lookup has its own fallback: the last flange, a fixed
 * keyway depth, a length of 0 or a computed diameter.
 */
#include "physics.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <utility>

namespace fisica {

// Zero or less counts as two poles, and an odd count such as 3 or 5 falls through to the slowest
// column.
int IndiceGiri(int poli)
{
    if (poli <= 2)
        return 0;
    if (poli == 4)
        return 1;
    if (poli == 6)
        return 2;
    return 3;
}

double GiriUscita(double n1, double rapporto)
{
    return n1 / rapporto;
}

double CoppiaUscita(double potenzaKw, double rendimento, double n2)
{
    return kCostanteCoppia * potenzaKw * rendimento / n2;
}

double PotenzaIngresso(double coppia, double n2, double rendimento)
{
    return coppia * n2 / (kCostanteCoppia * rendimento);
}

double DiametroVite(double interasse)
{
    return 0.68 * std::pow(interasse, 0.875);
}

double AngoloElica(double rapporto, double interasse)
{
    const double d1 = DiametroVite(interasse);
    // At centre distance 50 and ratio 10, d1 is 20.85 mm and the wheel 79.15 mm, so the tangent is
    // 79.15 / 208.5 = 0.38 and the angle about 20.8 degrees.
    return std::atan((2 * interasse - d1) / (rapporto * d1)) * 180 / std::numbers::pi;
}

double RendimentoVite(double rapporto, double n1, double interasse)
{
    const double d1 = DiametroVite(interasse);
    // Worked out again in radians, since AngoloElica returns degrees.
    const double gamma = std::atan((2 * interasse - d1) / (rapporto * d1));
    // Dividing by 1000 and by 60 gives m/s. With centre distance 50, ratio 10 and 1400 min-1, vs
    // is about 1.63, mu 0.038 and the result 0.86.
    const double vs = std::numbers::pi * d1 / 1000 * n1 / 60 / std::cos(gamma);
    // The added 0.1 keeps the friction finite at standstill, where mu is about 0.11.
    const double mu = 0.015 + 0.03 / std::sqrt(vs + 0.1);
    const double rho = std::atan(mu / std::cos(20 * std::numbers::pi / 180));
    const double dentatura = std::tan(gamma) / std::tan(gamma + rho);
    const double cuscinetti = 0.98 - 0.5 / interasse;
    return std::clamp(dentatura * cuscinetti, 0.3, 0.97);
}

double Arrotonda(double valore, int decimali)
{
    const double scala = std::pow(10.0, decimali);
    // Dividing the rounded integer gives the double nearest to the decimal value.
    return std::round(valore * scala) / scala;
}

double ArrotondaA(double valore, double passo)
{
    // Multiplies back, so a whole passo gives an exact result, while 0.1 can miss the nearest
    // double. passo must not be 0.
    return std::round(valore / passo) * passo;
}

double ArrotondaGiri(double n2)
{
    // The limit is tested before rounding, so 9.996 still gets two decimals and becomes 10.
    return Arrotonda(n2, n2 < 10.0 ? 2 : 1);
}

double ArrotondaCoppia(double m2)
{
    return std::round(m2);
}

double ArrotondaFs(double fs)
{
    return Arrotonda(fs, 1);
}

double ArrotondaPotenza(double kw)
{
    // The logarithm below has no finite value at 0 or less.
    if (kw <= 0)
        return 0;
    // Decimals left after three significant digits: 0.1234 gets 3 and gives 0.123, 12.34 gets 1
    // and gives 12.3. From 1000 up the count is negative and is held at 0, so whole kilowatts are
    // kept.
    const int cifre = 3 - static_cast<int>(std::floor(std::log10(kw))) - 1;
    return Arrotonda(kw, cifre < 0 ? 0 : cifre);
}

namespace {

// Flange values stand in the order of FlangiaIec; a fifth one replaces the default of 4 holes.
struct TelaioFlange {
    int telaio;
    FlangiaIec ff, ft;
};

// IEC 60072-1: FF55 ... FF600 and FT55 ... FT215 by frame number.
constexpr TelaioFlange kFlange[] = {
    {27, {90, 75, 60, 5.8}, {70, 55, 40, 5}},       // FF75, FT55
    {56, {120, 100, 80, 7}, {80, 65, 50, 5}},       // FF100, FT65
    {63, {140, 115, 95, 10}, {90, 75, 60, 5}},      // FF115, FT75
    {71, {160, 130, 110, 10}, {105, 85, 70, 6}},    // FF130, FT85
    {80, {200, 165, 130, 12}, {120, 100, 80, 6}},   // FF165, FT100
    {90, {200, 165, 130, 12}, {140, 115, 95, 8}},   // FF165, FT115
    {100, {250, 215, 180, 14.5}, {160, 130, 110, 8}},   // FF215, FT130
    {112, {250, 215, 180, 14.5}, {160, 130, 110, 8}},   // FF215, FT130
    {132, {300, 265, 230, 14.5}, {200, 165, 130, 10}},  // FF265, FT165
    {160, {350, 300, 250, 18.5}, {250, 215, 180, 12}},  // FF300, FT215
    {180, {350, 300, 250, 18.5}, {250, 215, 180, 12}},  // FF300, FT215
    {200, {400, 350, 300, 18.5}, {250, 215, 180, 12}},  // FF350
    {225, {450, 400, 350, 18.5, 8}, {250, 215, 180, 12}},   // FF400
    {250, {550, 500, 450, 18.5, 8}, {250, 215, 180, 12}},   // FF500
    {280, {550, 500, 450, 18.5, 8}, {250, 215, 180, 12}},   // FF500
    {315, {660, 600, 550, 24, 8}, {250, 215, 180, 12}},     // FF600
};

const TelaioFlange& Flange(int telaio)
{
    // A frame between two numbers takes the flanges of the next larger one.
    for (const TelaioFlange& f : kFlange)
        if (telaio <= f.telaio)
            return f;
    // Frames above the largest number share its flanges.
    return kFlange[std::size(kFlange) - 1];
}

} // namespace

FlangiaIec FlangiaB5(int telaio) { return Flange(telaio).ff; }
FlangiaIec FlangiaB14(int telaio) { return Flange(telaio).ft; }

double TensioneTorsione(double coppia, double diametro)
{
    // The 1000 turns Nm into Nmm, so the stress is in MPa: 100 Nm on 20 mm gives 63.7.
    return 16.0 * coppia * 1000.0 / (std::numbers::pi * diametro * diametro * diametro);
}

double ProfonditaCavaMozzo(double diametro)
{
    // DIN 6885-1: upper end of each shaft range, hub depth t2.
    static constexpr std::pair<double, double> t2[] = {{12, 1.8}, {17, 2.3}, {22, 2.8}, {30, 3.3}, {38, 3.3},
                                                        {44, 3.3}, {50, 3.8}, {58, 4.3}, {65, 4.4}, {75, 4.9},
                                                        {85, 5.4}, {95, 5.4}, {110, 6.4}, {130, 7.4}, {150, 8.4}};
    for (const auto& [fino, t] : t2)
        if (diametro <= fino)
            return t;
    return 9.4;
}

double DiametroManicotto(double foro)
{
    // The 3 mm minimum governs up to a bore of 25. Bore 30 has a wall of 3.6 and a keyway of 3.3,
    // so 30 + 2 * 6.9 = 43.8 becomes 45.
    const double parete = std::max(3.0, 0.12 * foro);
    return std::ceil((foro + 2 * (ProfonditaCavaMozzo(foro) + parete)) / 5) * 5;
}

FlangiaIec FlangiaFF(double p)
{
    const FlangiaIec* migliore = &kFlange[0].ff;
    // The strict comparison keeps the earlier, smaller flange on a tie: 180 lies midway between
    // 160 and 200 and gives 160.
    for (const TelaioFlange& f : kFlange)
        if (std::abs(f.ff.p - p) < std::abs(migliore->p - p))
            migliore = &f.ff;
    return *migliore;
}

namespace {

// ISO 775 shaft ends.
constexpr double kAlberiNormali[] = {11, 14, 16, 18, 19, 20, 22, 24, 25, 28, 30, 32, 35, 38, 40, 42, 45, 48, 50, 55,
                                     60, 65, 70, 75, 80, 85, 90, 95, 100, 110, 120, 130, 140, 150, 160};

// ISO 775 shaft-end lengths, long and short series, of the diameters up to `fino`.
struct LunghezzeIso {
    // A corta of 0 marks a diameter without a short length; the long one is then returned.
    double fino, lunga, corta;
};
constexpr LunghezzeIso kLunghezzeNormali[] = {{7, 16, 0},     {10, 20, 15},    {14, 30, 18},   {19, 40, 28},
                                              {24, 50, 36},   {28, 60, 42},    {38, 80, 58},   {56, 110, 82},
                                              {75, 140, 105}, {95, 170, 130},  {125, 210, 165}, {150, 250, 200},
                                              {180, 300, 240}, {220, 350, 280}, {260, 410, 330}};

} // namespace

double LunghezzaAlberoNormale(double diametro, bool corta)
{
    for (const LunghezzeIso& l : kLunghezzeNormali)
        if (diametro <= l.fino)
            return corta && l.corta > 0 ? l.corta : l.lunga;
    return 0;
}

double AlberoNormale(double diametro)
{
    for (const double d : kAlberiNormali)
        if (d >= diametro)
            return d;
    // Past the table's 160 mm the next multiple of 10 is taken: 163 gives 170.
    return std::ceil(diametro / 10) * 10;
}

double AlberoNormaleVicino(double diametro)
{
    double vicino = kAlberiNormali[0];
    for (const double d : kAlberiNormali)
        if (std::abs(d - diametro) < std::abs(vicino - diametro))
            vicino = d;
    // Above the table the diameter is rounded up, not to the nearest, so 163 gives 170 although
    // 160 is closer.
    return diametro > kAlberiNormali[std::size(kAlberiNormali) - 1] ? AlberoNormale(diametro) : vicino;
}

double DiametroAlbero(double coppia)
{
    // Solves the torsion formula for d, then rounds up so that the stress stays within the limit:
    // 100 Nm needs 20.4 mm and gets 22.
    return AlberoNormale(std::cbrt(16.0 * coppia * 1000.0 / (std::numbers::pi * kTorsioneAmmessa)));
}

double TensioneAlberoUscita(double coppia, double radiale, double diametro, double lunghezza)
{
    // Only pi d^3; the factors 32 and 16 below complete the section moduli.
    const double modulo = std::numbers::pi * diametro * diametro * diametro;
    // Newtons times millimetres are already Nmm, so the factor 1000 is needed only for the torque.
    const double flessione = 32.0 * radiale * lunghezza / 2 / modulo;
    const double torsione = 16.0 * coppia * 1000.0 / modulo;
    return std::sqrt(flessione * flessione + 3 * torsione * torsione);
}

} // namespace fisica

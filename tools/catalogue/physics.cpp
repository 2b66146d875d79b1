#include "physics.h"

#include <cmath>

namespace fisica {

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

double Arrotonda(double valore, int decimali)
{
    const double scala = std::pow(10.0, decimali);
    // Dividing the rounded integer gives the double nearest to the decimal value.
    return std::round(valore * scala) / scala;
}

double ArrotondaA(double valore, double passo)
{
    return std::round(valore / passo) * passo;
}

double ArrotondaGiri(double n2)
{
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
    if (kw <= 0)
        return 0;
    const int cifre = 3 - static_cast<int>(std::floor(std::log10(kw))) - 1;
    return Arrotonda(kw, cifre < 0 ? 0 : cifre);
}

double FlangiaB5(int telaio)
{
    static const struct {
        int finoA;
        double mm;
    } tabella[] = {{27, 90}, {56, 120}, {63, 140}, {71, 160}, {90, 200}, {112, 250}, {132, 300}, {180, 350}, {200, 400}};
    for (const auto& t : tabella)
        if (telaio <= t.finoA)
            return t.mm;
    return 450;
}

} // namespace fisica

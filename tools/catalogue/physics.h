#pragma once

// The few formulas of a drive catalogue, in one place so that the motor database,
// the gear-unit tables and the gearmotor tables agree with each other.
namespace fisica {

inline constexpr double kCostanteCoppia = 9550.0;   // M [Nm] = 9550 * P [kW] / n [min-1]

// The four input speeds at which gear units are rated, and the column suffixes.
inline constexpr int kGiriIngresso[4] = {2800, 1400, 900, 500};

// Index into kGiriIngresso of the rating column that serves a motor of p poles:
// 2 -> 2800, 4 -> 1400, 6 -> 900, 8 and more -> 500 (the nearest rating below).
int IndiceGiri(int poli);

double GiriUscita(double n1, double rapporto);
double CoppiaUscita(double potenzaKw, double rendimento, double n2);
double PotenzaIngresso(double coppia, double n2, double rendimento);

// Catalogue precision: n2 with one decimal (two below 10 min-1), torques in whole
// newton metres, service factors with one decimal, powers with three significant digits.
double ArrotondaGiri(double n2);
double ArrotondaCoppia(double m2);
double ArrotondaFs(double fs);
double ArrotondaPotenza(double kw);
double Arrotonda(double valore, int decimali);
double ArrotondaA(double valore, double passo);   // to a multiple of passo

// Outer diameter [mm] of the B5 flange of an IEC motor frame (the adapter's flange).
double FlangiaB5(int telaio);

} // namespace fisica

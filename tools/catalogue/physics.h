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

// A motor mounting flange [mm]: outer diameter P, bolt circle M, spigot N, holes S
// (through holes of an FF flange, the thread of an FT flange's tapped holes).
struct FlangiaIec {
    double p = 0, m = 0, n = 0, s = 0;
    int fori = 4;
};
// The flanges IEC 60072-1 assigns to a motor frame: FF for form B5, FT for B14. The small
// non-IEC frame 27 takes the smallest flanges of the same series.
FlangiaIec FlangiaB5(int telaio);
FlangiaIec FlangiaB14(int telaio);
// The FF flange of IEC 60072-1 whose outer diameter is nearest to p.
FlangiaIec FlangiaFF(double p);

// Worm gearing of centre distance a [mm], worm ratio i, worm speed n1 [min-1]: the worm's
// pitch diameter d1 = 0.68 a^0.875 (the usual proportion), its lead angle gamma from
// tan gamma = (2a - d1) / (i d1), the sliding speed vs = pi d1 n1 / cos gamma, the
// friction mu(vs) of a hardened worm on a bronze wheel (0.08 at 0.1 m/s, 0.024 at 10 m/s);
// mesh efficiency tan gamma / tan(gamma + rho'), with rho' = atan(mu / cos 20 deg), times
// bearings and seals (their share of the loss falls as the unit grows). At equal ratio
// and speed a larger unit has the steeper lead and the faster sliding, so it loses less.
double RendimentoVite(double rapporto, double n1, double interasse);
// The worm's pitch diameter d1 [mm] at centre distance a: the wheel's is 2a - d1.
double DiametroVite(double interasse);
// The worm's lead angle [degrees] at that ratio and centre distance, as above. A hob cuts
// a worm of ratio kRapportoViteMinimo and more, of kAngoloElicaMassimo at most.
double AngoloElica(double rapporto, double interasse);
inline constexpr double kRapportoViteMinimo = 5.0;
inline constexpr double kAngoloElicaMassimo = 45.0;

// A keyed solid shaft carries a torque T [Nm] within kTorsioneAmmessa of torsional stress,
// tau = 16 T / (pi d^3): the smallest standard shaft diameter [mm] that does.
inline constexpr double kTorsioneAmmessa = 60.0;   // MPa
double DiametroAlbero(double coppia);
// The ISO 775 shaft end of diameter d or, where none has it, the next larger [mm]; or the
// nearest (the smaller of two as near).
double AlberoNormale(double diametro);
double AlberoNormaleVicino(double diametro);
// The length of the ISO 775 shaft end of diameter d [mm], of the long series or the short
// one (where it has one); 0 past the standard.
double LunghezzaAlberoNormale(double diametro, bool corta = false);
// A solid output shaft carries the rated torque T [Nm] with the rated radial load F [N]
// at half its shaft end of length l [mm] within kTensioneAlberoUscita: the von Mises
// stress of bending 32 F l/2 / (pi d^3) and torsion 16 T / (pi d^3) [MPa].
inline constexpr double kTensioneAlberoUscita = 150.0;   // MPa
double TensioneAlberoUscita(double coppia, double radiale, double diametro, double lunghezza);

// A hollow output shaft takes the customer's shaft in its bore: that shaft, keyed, may be
// worked up to kTorsioneForo at the unit's highest rated torque, tau = 16 T / (pi d^3).
inline constexpr double kTorsioneForo = 90.0;   // MPa
double TensioneTorsione(double coppia, double diametro);
// The depth of a DIN 6885 keyway in the hub (t2) for a shaft of diameter d [mm].
double ProfonditaCavaMozzo(double diametro);
// The outer diameter of a hollow output shaft of bore d: under the keyway a wall of 12 %
// of the bore and 3 mm at least, rounded up to 5 mm.
double DiametroManicotto(double foro);

} // namespace fisica

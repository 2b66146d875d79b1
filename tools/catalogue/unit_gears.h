#pragma once

#include <QList>

// The helical gear train of series C and F: its stages stand one under the other, the
// first stage's pinion on the motor axis, the last stage's wheel on the output axis, so
// that the offset between the two axes is the sum of the stages' centre distances. Every
// wheel turns across the housing's width: it fits where it is no larger across than the
// width inside the walls.

struct StadioIngranaggi {
    double rapporto = 0, interasse = 0;   // u and the centre distance a [mm]
    // Tip diameters: the pitch diameters 2a u/(1+u) and 2a/(1+u), a module
    // (kModuloRelativo a) added each side.
    double Ruota() const;
    double Pignone() const;
};

struct TrenoIngranaggi {
    QList<StadioIngranaggi> stadi;   // from the motor axis down; empty: no train fits
    double Interasse() const;        // the sum of the centre distances
    double RuotaMassima() const;     // the largest wheel across
    double RuotaUscita() const;      // the last stage's wheel, on the output axis
};

namespace ingranaggi {
// A helical stage's ratio stays between these (one stage of 1 is an idler pair; over 8 a
// pinion too small to carry its wheel's torque).
inline constexpr double kRapportoMinimo = 1.0, kRapportoMassimo = 8.0;
// The normal module against the centre distance.
inline constexpr double kModuloRelativo = 0.02;
} // namespace ingranaggi

// The largest offset a train of `stadi` stages of overall ratio i spans per mm of the
// largest wheel the housing takes across: its stage ratios split as far as the limits let
// them; 0 where no split keeps within them.
double PortataTreno(int stadi, double i);

// The train of `stadi` stages and ratio i that spans the offset `distanza` [mm] with no
// wheel over `ruotaMassima` across: of the splits that fit, the most even (the least
// largest stage ratio); the last stage as large as its wheel allows, the ones before it
// sharing the rest (each at least a third of what its wheel could take). Empty where
// none fits.
TrenoIngranaggi Treno(int stadi, double i, double distanza, double ruotaMassima);

// The walls round the train of a housing of size `grandezza` [mm].
double PareteCorpo(int grandezza);

// The output torque [Nm] the last stage of a train carries at its teeth's flank strength:
// a helical pair of face width 0.4 a, case-hardened (1300 MPa), whose pinion carries the
// wheel's torque over u. The rating at 1400 min-1 stands against it (the slower speeds'
// higher ratings count fewer cycles).
double CoppiaTreno(const TrenoIngranaggi& t);

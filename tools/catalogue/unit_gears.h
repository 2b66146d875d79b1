#pragma once

#include <QList>
#include <QStringList>

// The helical gear train of series C and F, a parallel-shaft unit: its stages stand one
// under the other on a line from the motor axis down to the output axis, the first
// stage's pinion on the motor axis, each stage's wheel on the axis of the next stage's
// pinion, the last stage's wheel on the output axis. The offset between the two axes is
// the sum of the centre distances. Every stage is sized for the torque its own wheel
// carries; every wheel turns across the housing's width, inside the walls, and clear of
// every shaft but the two of its own pair (the shafts run through the housing).

namespace ingranaggi {
// A helical stage's ratio stays between these (one stage of 1 is an idler pair; over 8 a
// pinion too small to carry its wheel's torque).
inline constexpr double kRapportoMinimo = 1.0, kRapportoMassimo = 8.0;
// The normal module against the centre distance, where the pinion keeps kDentiMinimi
// teeth at the helix kElica; a finer module where it would not.
inline constexpr double kModuloRelativo = 0.02;
inline constexpr double kElica = 15.0;         // degrees
inline constexpr double kDentiMinimi = 12.0;
// Case-hardened steel: the flank's contact stress and the tooth root's bending stress
// the teeth are worked to [MPa].
inline constexpr double kContattoAmmesso = 1300.0, kPiedeAmmesso = 500.0;
// A wheel's tip keeps this far from a shaft it does not mesh with [mm].
inline constexpr double kGiocoAlbero = 4.0;
// The torque lost in each stage when the torques of the stages before the last are
// worked back from the output's.
inline constexpr double kRendimentoStadio = 0.98;
} // namespace ingranaggi

struct StadioIngranaggi {
    double rapporto = 0, interasse = 0;   // u and the centre distance a [mm]
    double coppia = 0;                    // the torque its wheel carries [Nm]
    double modulo = 0;                    // normal module [mm]; 0: Modulo's
    // The module a stage of ratio u and centre distance a is cut with.
    static double ModuloPer(double interasse, double rapporto);
    double Modulo() const { return modulo > 0 ? modulo : ModuloPer(interasse, rapporto); }
    double Denti() const;                 // the pinion's teeth
    double Primitivo() const;             // the pinion's pitch diameter 2a/(1+u)
    // Tip diameters (a module added each side of the pitch circle) and the pinion's root
    // diameter (1.25 modules in).
    double Ruota() const;
    double Pignone() const;
    double PiedePignone() const;
    // The torque [Nm] its wheel carries at the flank's and at the root's stress, face
    // width 0.4 a; the shaft its pinion's torque needs (its torsion within
    // fisica::kTorsioneAmmessa).
    double CoppiaContatto() const;
    double CoppiaPiede() const;
    double AlberoPignone() const;
};

struct TrenoIngranaggi {
    QList<StadioIngranaggi> stadi;   // from the motor axis down; empty: no train fits
    double alberoUscita = 0;         // what stands on the output axis across (the largest sleeve)
    double Interasse() const;        // the sum of the centre distances
    double RuotaMassima() const;     // the largest wheel across
    double RuotaUscita() const;      // the last stage's wheel, on the output axis
    // Axis k (0 the motor's, stadi.size() the output's): its distance from the motor
    // axis, and the diameter of the shaft on it.
    double Asse(qsizetype k) const;
    double Albero(qsizetype k) const;
    // How far above the motor axis and below the output axis the gears reach (tips).
    double SopraMotore() const;
    double SottoUscita() const;
};

// The train of `stadi` stages, ratio i, output torque `coppia` [Nm], with `alberoUscita`
// across on its output axis, that spans the offset `distanza` [mm] with no wheel over
// `ruotaMassima` across: each stage as small as its torque, its pinion's shaft and the
// shaft its wheel passes allow, the offset's rest given to the stages from the output up,
// each as far as its wheel takes; of the splits of the ratio tried (stage ratios in a
// geometric series), the one whose largest wheel is the smallest. Empty where none fits.
TrenoIngranaggi Treno(int stadi, double i, double coppia, double alberoUscita, double distanza, double ruotaMassima);
// The least offset such a train spans (its stages each as small as they may be); 0 where
// the ratio splits into no stages within the limits.
double InterasseMinimo(int stadi, double i, double coppia, double alberoUscita);
// The smallest wheel across that lets such a train span `distanza`; 0 where none does.
double RuotaMinima(int stadi, double i, double coppia, double alberoUscita, double distanza);

// What is wrong with a train: a stage whose wheel carries more than its flank or root
// takes, whose pinion has fewer than kDentiMinimi teeth or a root under the shaft its
// torque needs; a wheel within kGiocoAlbero of a shaft not of its pair. Empty: it holds.
QStringList GuastiTreno(const TrenoIngranaggi& t);

// The walls round the train of a housing of size `grandezza` [mm].
double PareteCorpo(int grandezza);

// The steel of a train's gears [kg]: each wheel and pinion a disc of its tip diameter
// and the stage's face width, 0.8 of it metal.
double MassaIngranaggi(const TrenoIngranaggi& t);

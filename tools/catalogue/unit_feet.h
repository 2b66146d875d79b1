#pragma once

#include <array>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct BraccioReazione;
struct CorpoRiduttore;
struct DatiSerie;
struct TagliaRiduttore;

// A unit bolted down on its feet: each foot bolt reaches its hole beside the housing,
// and nothing of the input side reaches below the plane the feet stand on.

// The feet of a housing model: each hole's edge one hole diameter clear of the housing's
// wall (room for a bolt's head, its washer and a socket), each hole's centre one diameter
// inside its foot's edge (a washer's seat), along the axis (e from the housing's end, the
// foot e past it) and across (N and the foot's width against the housing's). Each fault,
// worded after `dove`.
QStringList GuastiPiedi(const CorpoRiduttore& c, const QString& dove);

// The output flanges a unit of the size may carry while it stands on its feet, each
// named, with its outer diameter: series KZ's feet forms take every flange form's flange
// (the selection carries a flange over to them); in the other series a form that names
// feet and takes the size's flanges (the flag `flange`).
QList<QPair<QString, double>> FlangeSuiPiedi(const DatiSerie& s, const TagliaRiduttore& t);

// The input parts of a size on the housing `c`, each on its axis (KZR's too, on its
// pre-stage): every adapter flange of its tables (TabPam P1, B5 and B14), every IEC motor
// body of its frames (AC) with its square flange, every compact motor (AC), and the
// output flanges a unit on feet carries (FlangeSuiPiedi, and series F's option FL): none
// below the foot plate's top (a terminal box the user puts under the motor is the
// mounting's business). Each fault.
QStringList SottoIPiedi(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c);

// Series C's forms that are not mounted by a flange of their own stand on feet (the
// hollow ones too, whose DXF drawings draw them): an output flange offered with one of them
// keeps its rim above the foot plate (FlangiaSopraPiedi: its radius within the output
// axis's height over the plate), or is not offered with that form.
struct FormaUscita;
bool FormaSuPiedi(const FormaUscita& f);
bool FlangiaSopraPiedi(const CorpoRiduttore& c, double diametro);
// The output flanges the selection offers with the form `f` on the size (Flangie: outer
// diameters of A, B and C, 0 where none): the size's, where the form takes flanges (its
// flag `flange`); on series C's forms on feet only those that keep their rim above the
// plate.
std::array<double, 3> FlangeOfferte(const DatiSerie& s, const TagliaRiduttore& t, const FormaUscita& f);

// The torque arm `b` of the housing `c`: its hub round the sleeve of the size's largest
// hollow bore, its bar, which runs down past the feet, clear of the foot plate where the
// plate reaches past the output face. Each fault, worded after `dove`.
QStringList GuastiBraccio(const CorpoRiduttore& c, const BraccioReazione& b, const QString& dove);

// A hollow form (for a shrink disc too) that names no feet is drawn without them: where
// its series mounts hollow shafts in positions H1-H6, it is offered in none of the
// positions of a unit on feet (B3, B6, B7, B8, V5, V6). Each fault.
QStringList PosizioniSenzaPiedi(const DatiSerie& s);

// Every size of the series on its own housing: the generator stops on a fault of either,
// naming the size line, so that the housing model or the line is mended.
void ControllaPiedi(const DatiSerie& s);

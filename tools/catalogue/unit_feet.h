#pragma once

#include <array>

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

struct BraccioReazione;
struct CatalogoMotori;
struct CorpoRiduttore;
struct DatiSerie;
struct FormaUscita;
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
// (the selection carries a flange over to them); in the other series a form on feet
// (FormaConPiedi) that takes the size's flanges (the flag `flange`).
QList<QPair<QString, double>> FlangeSuiPiedi(const DatiSerie& s, const TagliaRiduttore& t);

// The input parts of a size on the housing `c`, each on its axis (KZR's too, on its
// pre-stage): every adapter flange of its tables (TabPam P1, B5 and B14), every IEC motor
// body of its frames (AC) with its square flange, every compact motor (AC), and the
// output flanges a unit on feet carries (FlangeSuiPiedi, and series F's option FL): none
// below the foot plate's top (the terminal box has a rule of its own, the positions
// offered: see below). Each fault.
QStringList SottoIPiedi(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c);

// Whether a unit stands on feet: one answer for its sheet, its DXF's layers (the output
// keys that draw USC_PIEDI), its terminal-box positions, its output flanges and the
// mounting positions it is offered in. A form stands on feet as its description says: it
// names feet, or it is a solid shaft whose description names no other mounting (flange,
// hollow shaft, torque arm) and whose mounting positions are those of a unit on feet
// (B3...). Series A's housing, "N" or "U", does not change it.
bool FormaConPiedi(const FormaUscita& f);
bool FlangiaSopraPiedi(const CorpoRiduttore& c, double diametro);
// The output flanges the selection offers with the form `f` on the size (Flangie: outer
// diameters of A, B and C, 0 where none): the size's, where the form takes flanges (its
// flag `flange`); on a form on feet only those that keep their rim above the plate
// (FlangiaSopraPiedi: its radius within the output axis's height over the plate).
std::array<double, 3> FlangeOfferte(const DatiSerie& s, const TagliaRiduttore& t, const FormaUscita& f);

// The torque arm `b` of the housing `c`: its hub round the sleeve of the size's largest
// hollow bore and on it along the shaft (SporgenzaManicotto), its bar, which runs down
// past the feet, clear of the foot plate where the plate reaches past the output face.
// Each fault, worded after `dove`.
QStringList GuastiBraccio(const CorpoRiduttore& c, const BraccioReazione& b, const QString& dove);

// The torque arm holds a unit mounted on its output shaft: it goes round the sleeve of a
// hollow output (a hollow shaft, one for a shrink disc), never round a solid shaft,
// which turns inside its hub. A form whose flange is its own (series S's HF) is held by it.
bool BraccioSullaForma(const FormaUscita& f);
// Whether the torque arm with the output flange `flangia` stands by the input face
// (LatoBraccio), it and the sleeve it sits on clear of what the input face carries.
bool BraccioLiberoSullIngresso(const DatiSerie& s, const TagliaRiduttore& t, const QString& flangia);
// The output face the arm of a unit with the output flange `flangia` ("" none) stands
// by: side 1 (0), beside the output face; on series C, whose flange bolted to that face
// would hold the hub within its spigot, the input face (1), round the hollow shaft's
// other end, below the adapter and motor.
int LatoBraccio(const DatiSerie& s, const TagliaRiduttore& t, const QString& flangia);
// One row of Accessori_Uscite: an accessory (its Italian name) offered on an output form
// (RecSelezione.FormaUscita) with an output flange (RecUscitaSelezione.Flangia, "" none).
// An accessory the table names is offered only on its rows' forms and flanges.
struct UscitaAccessorio {
    QString accessorio, uscita, flangia;
    int grandezza = 0;   // the one size the row holds on (0: every size of the form)
    bool operator==(const UscitaAccessorio&) const = default;
};
// The rows of a series: the anti-vibration kit on each form that stands on feet
// (FormaConPiedi), without a flange and with each of the series'; the torque arm on each
// form it goes on (BraccioSullaForma),
// without an output flange (but series KZ's, whose hollow form always carries one), and
// with each flange the form carries that stands clear of the hub, or that sends it to
// the input face (LatoBraccio) where it clears what stands there: one row where that
// holds on every size offering the flange with the form, else one per size it holds on.
QList<UscitaAccessorio> UsciteAccessori(const DatiSerie& s);
// The rows against each size the form exists in (a row's own size alone) with the row's
// flange (a flange no size offers with the form is a fault): the kit on a form without
// feet; the torque arm
// on a solid shaft, its hub
// within a flange offered with it (the flange's plate and spigot out of the output face
// past the hub's near side), its bar below the plane the feet stand on where the form
// stands on feet (FormaConPiedi); by the input face, a shrink disc there or the arm
// meeting the adapter, motor or compact motor (IngombriIngresso). Each fault.
QStringList GuastiUsciteAccessori(const DatiSerie& s, const QList<UscitaAccessorio>& righe);

// The positions of a unit on feet: B3, B6, B7, B8, V5, V6.
const QStringList& PosizioniSuiPiedi();
// A form without feet (FormaConPiedi) is offered in none of the positions of a unit on
// feet, where its series mounts some form in positions of its own (B5... by a flange,
// H1... on the shaft); series KZ, whose forms all take B3...V6, names the worm unit's
// attitude by them. Each fault.
QStringList PosizioniSenzaPiedi(const DatiSerie& s);

// Every size of the series on its own housing: the generator stops on a fault of either,
// naming the size line, so that the housing model or the line is mended.
void ControllaPiedi(const DatiSerie& s);

// The terminal box of a gearmotor standing on its feet. Its four positions are those of
// the options tab: "W" and "E" beside the motor, "N" on top, "S" under it. A box turned
// under the motor reaches below the foot plate's top wherever the motor axis stands lower
// than the box reaches: the catalogue states, for each type on each output that stands on
// feet and each motor, the positions its box does not fit in (Morsettiere_Escluse), and
// the program offers only the others. "W", which the options tab takes by default, fits
// every motor offered on feet.
const QStringList& PosizioniMorsettiera();
// The output codes of a form as the program names a unit on feet (SelezioneCorrente.Uscita),
// none for a form without feet (FormaConPiedi): series C's bare and with the quick
// selection's "F" of an output flange; series A's in either housing ("N", "U"); in the
// other series the form's code.
QStringList UsciteSuPiedi(const DatiSerie& s, const FormaUscita& f);
// How far below its axis the terminal box of a motor reaches in position `posizione`
// (below 0: it stays above the axis): under the motor the farther of the tables' reach
// `raggio` (an IEC motor's AD / 2, a compact motor's HC over its axis) and the box the
// DXF drawings draw with a brake; beside it half that box's width across.
double MorsettieraSottoAsse(QChar posizione, double raggio, double telaio, double ac);

// One row of the rule: a type ("A1003", "KZR44") on an output code on feet, a motor by
// its family and frame number ("HT180", "M2", "T7"), the positions its box does not fit in.
struct MorsettieraEsclusa {
    QString tipo, uscita, motore;
    QStringList posizioni;
    bool operator==(const MorsettieraEsclusa&) const = default;
};
// The rows of a series: every type, output on feet and motor with a position that puts
// its box below the top of the foot plate (SpessorePiede over the plane the feet stand on);
// in series C and F, whose output axis runs below the motor's, also every type, output
// (on feet or not) and motor whose box turned under the motor (S) would come near what
// the form brings out of the input face round the output axis (ScatolaSottoControUscita).
QList<MorsettieraEsclusa> MorsettiereEscluse(const DatiSerie& s, const CatalogoMotori& motori);
// The rows a catalogue states against the geometry: each position they leave offered
// whose box reaches below the foot plate's top, and "W" left out anywhere (the options
// tab's default must fit). Each fault. The generator stops on any, naming the type, output
// and motor, so that the size line or the model is mended.
QStringList GuastiMorsettiere(const DatiSerie& s, const CatalogoMotori& motori, const QList<MorsettieraEsclusa>& righe);
// The rule of the series against its geometry: the generator stops on a fault.
void ControllaMorsettiere(const DatiSerie& s, const CatalogoMotori& motori);

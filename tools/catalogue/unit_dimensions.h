#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>

struct DatiSerie;
struct FormaUscita;
struct Riduttore;
struct TagliaRiduttore;
struct TelaioMotore;

// The dimensions of the sample catalogue's units [mm], as the dimension tables hold
// them and the dimension-drawing templates draw them. One model per series and size
// (housing, feet, shafts, axis heights) gives every column, so that the values the
// drawings print fit the lines they stand on, and the overall dimensions the program
// computes (V(7) - V(G) - ... + VV + LL/2) land on the features they name.
//
// The side view of part 1 measures x along the motor axis from the output reference
// (the output shaft end of series C, the output axis of A, F, S and KZ)
// and y up from the foot base. The letters, by series:
//   G, H, I, M   chain of the feet along x: G to a foot hole, H and I on to the
//                input face of the housing (C below size 70: I, then L), M from G+H
//                to the foot's input end; in series A H is the axis height (vertical)
//                and in series F I is the height of the motor axis over the output axis
//   A, B, C      housing height, length, width;  N  foot-hole spacing across
//   R (E)        output axis height (series C: R the motor axis, E the output axis
//                below it);  T  foot edge to axis across;  D, L  output shaft
//   7 (LA)       output reference to the motor flange or adapter face
//   8 (LH)       output reference to the input shaft end (solid input shaft)
// Motor (DIMENSIOI_*): LB length, AC diameter, VV flange to terminal box, LL box
// length, AD/2 axis to the top of the box.

using ColonneQuote = QList<QPair<QString, double>>;   // table columns in order

// The model of a size: housing, feet and shafts in the frame of the side view.
struct CorpoRiduttore {
    double d = 0, ld = 0;          // output shaft diameter and length
    double yo = 0, ya = 0;         // output and motor axis heights
    double altezza = 0;            // housing top
    double lunghezza = 0, larghezza = 0;
    double piede = 0;              // foot width across
    double foroPiede = 0;          // the feet's bolt holes
    double fori = 0;               // and their spacing across (N)
    double e = 0;                  // foot-hole inset from the foot's ends
    double xh0 = 0, xh1 = 0;       // output and input faces of the housing
    double G = 0, H = 0, I = 0, M = 0;
    double inizioG = 0;            // where G starts: the output reference, or (series C
                                   // below size 70) the housing's output face
    // The sleeve of the largest hollow bore the size offers (0 without one): what a
    // torque arm's hub goes round.
    double manicotto = 0;
    // How far the foot plate reaches past the output face along the output axis (series
    // A, S and KZ, whose output runs across the motor axis out of the housing's sides,
    // over the plate's width; series C and F, whose output comes out of the housing's end,
    // past that end): what stands there outside the plate clears it.
    double piedeOltreUscita = 0;

    bool operator==(const CorpoRiduttore&) const = default;
};
CorpoRiduttore Corpo(const DatiSerie& s, const TagliaRiduttore& t);
// The foot plate under the housing, as the DXF drawings draw it: its thickness.
double SpessorePiede(const CorpoRiduttore& c);
// Series C and F (DatiSerie::MassaDalCorpo): the mass [kg] of a size's 2-stage unit with
// its solid input shaft, its housing's shell (walls PareteCorpo thick round the envelope;
// cast iron, kDensitaGhisa per dm3, or on a size marked alloy die-cast aluminium,
// kDensitaLega) and the gears of its heaviest 2-stage train; and its oil in B3 [l], a
// bath over the housing's floor that reaches a third of the output wheel's radius up (the
// largest wheel the width takes), less what the gears take.
inline constexpr double kDensitaGhisa = 7.2, kDensitaLega = 2.7;
double MassaCorpo(const DatiSerie& s, const TagliaRiduttore& t);
double OlioCorpo(const DatiSerie& s, const TagliaRiduttore& t);
// Series C and F: whether a size's motor offset is held by what stands on its input face
// (the largest input flange or compact motor clearing the output side), longer than its
// rating rows' trains need; the wheels and housing then stand above what the torque needs.
bool InterasseDallaFaccia(const DatiSerie& s, const TagliaRiduttore& t);
// Every rating row of series C and F has a gear train in its housing (Treno) that spans
// the offset between its axes with wheels inside the walls and the housing's top and
// floor, every stage carrying its wheel's torque at the row's rated torque at 1400
// min-1, no gear within reach of a shaft not of its pair (GuastiTreno): the generator
// stops on a row that has none, naming it and what fails. GuastoTreno: a row on the
// housing `c`, "" where its train holds.
QString GuastoTreno(const Riduttore& r, const CorpoRiduttore& c);
QStringList GuastiTreni(const DatiSerie& s);
void ControllaTreni(const DatiSerie& s);

// The diameter the hollow output shaft's sleeve may take where it leaves the housing:
// series A, S and KZ a round boss on the housing's side, 0.8 of the room round the output
// axis (clear of a worm's axis above it); series C and F the housing's face round the
// output axis, as much.
double DiametroBossUscita(const DatiSerie& s, const CorpoRiduttore& c);
// How far each of those bosses of series A, S and KZ stands out of the housing's side.
double SporgenzaBossUscita(const CorpoRiduttore& c);
// Every hollow bore of every size carries the size's highest rated torque within
// fisica::kTorsioneForo, and its sleeve fits the boss: the generator stops on one that
// does not, naming it, so that a size's bore list is trimmed in the source.
void ControllaAlberiCavi(const DatiSerie& s);
// The bore of the hollow output shaft a form code names (its own, "H30", or the size's
// standard one); 0 for a solid shaft. The output's D of that code.
double AlberoCavo(const DatiSerie& s, const TagliaRiduttore& t, const QString& codice);

// Whether a form's hollow shaft takes a shrink disc: its flag, or its description names one.
bool ConCalettatore(const FormaUscita& f);
// The shrink disc of a hollow bore: its radius and its length out of the housing's face.
struct DiscoCalettatore {
    double raggio = 0, lunghezza = 0;
};
DiscoCalettatore CalettatoreDelForo(double foro);

// Series KZ's variant KZR: a parallel-shaft helical stage before the worm, in a housing of
// its own on the worm housing's input face. Its wheel sits on the worm shaft, its pinion on
// the input shaft above it; the input (adapter, motor, solid shaft) stands on its face,
// on the pinion's axis. Heights from the foot base, lengths from the output reference.
struct PreStadio {
    double interasse = 0;          // the pinion's axis over the worm's
    double lunghezza = 0;          // from the worm housing's input face to its own
    double basso = 0, alto = 0;    // its housing's bottom and top
    double larghezza = 0;          // across
    double albero = 0;             // the pinion shaft's diameter: the input shaft's

    // The input's axis height and the face it stands on (the worm's and the worm
    // housing's input face without a pre-stage).
    double Asse(const CorpoRiduttore& c) const { return c.ya + interasse; }
    double Faccia(const CorpoRiduttore& c) const { return c.xh1 + lunghezza; }
    bool operator==(const PreStadio&) const = default;
};
// The pre-stage of a KZR size, drawn from the size's housing and worm shaft: none (all
// zero) where the KZR group has no pre-stage ratio over 1.
PreStadio PreStadioKzr(const DatiSerie& s, const TagliaRiduttore& t);
// KZR's input against KZ's of every size (TabHs, TabPam): a pinion shaft no larger than the
// worm shaft, on an axis beside it, the shaft end and every adapter further out by the
// pre-stage. The generator stops on a size whose KZR input takes no room for its pre-stage.
void ControllaPreStadi(const DatiSerie& s);

// TabComune: one row per size.
ColonneQuote QuoteComune(const DatiSerie& s, const TagliaRiduttore& t);
// The outer diameter of the flange a code names by its letter (A, B, C), or 0.
double FlangiaCodice(const DatiSerie& s, const TagliaRiduttore& t, const QString& codice);
// "F" and a letter names a flange alone (series A and F read it for the flanges of the
// output views): its row's S is the diameter of the flange's bolt holes.
bool FlangiaSola(const DatiSerie& s, const TagliaRiduttore& t, const QString& codice);
// The output flange of series A, C and F of outer diameter p: bolt circle, spigot, holes
// and their number those of the IEC FF flange of that diameter (of the nearest, its rim
// kept); a flange row's S is that hole.
struct FlangiaUscitaFF {
    double p = 0, m = 0, n = 0, s = 0;
    int fori = 4;
};
FlangiaUscitaFF FlangiaDiUscita(double p);
// TabComuniforme: one row per size and output or form code.
ColonneQuote QuoteForma(const DatiSerie& s, const TagliaRiduttore& t, const QString& codice);
// TabPam: adapter (or IEC motor frame) `telaio`, flange form B5 or B14; `preStadio` that
// of KZR, on its pre-stage. Series KZ's rows end with the type's envelope: HT its height,
// LT its length from the housing's free end to the face its input stands on (KZR's
// pre-stage included), which its pages print for A and B; LP the pre-stage's length
// from the worm housing's input face (0 on KZ), which ties B to the chain G, H, I.
ColonneQuote QuotePam(const DatiSerie& s, const TagliaRiduttore& t, int telaio, bool b14, bool preStadio = false);
// TabHs: solid input shaft (KZR's the pre-stage's pinion shaft); series KZ's with the envelope.
ColonneQuote QuoteHs(const DatiSerie& s, const TagliaRiduttore& t, bool preStadio = false);
// TabCompatti_HT*: compact motor of size `numero`, with or without brake.
ColonneQuote QuoteCompatto(const DatiSerie& s, const TagliaRiduttore& t, int numero, bool freno);
// DIMENSIOI_IEC_B5_*: an IEC motor frame; `allunga` the share a brake adds to its length.
ColonneQuote QuoteMotore(const TelaioMotore& m, double allunga);

// The least length of G and of M in series A's chain along the feet: every size's at
// least its text's, and more than the size below's.
double CatenaMinimaA(int grandezza);

// Half the side of the square flange an IEC motor of body diameter `ac` meets its
// adapter with (the DXF drawings draw it so): larger than the body for B5, smaller for B14.
double MezzaFlangiaQuadra(double ac, bool b14);
// The terminal box of a motor whose body is `ac` across, of IEC frame `telaio` (a compact
// motor's TelaioCompatto), as the DXF drawings draw it: along the body, across it, its
// height out of the body, and its base's distance from the motor axis. A brake motor's
// is larger: it holds the rectifier.
struct ScatolaMorsetti {
    double lungo = 0, largo = 0, alto = 0, base = 0;
};
ScatolaMorsetti Morsetti(double telaio, double ac, bool freno);
// The frame whose proportions a compact motor of size `grandezza` is drawn with.
double TelaioCompatto(int grandezza);
// The thickness of an IEC motor's flange of frame `telaio`, and of the adapter's flange
// it meets (the DXF drawings draw both so).
double SpessoreFlangiaMotore(int telaio);
// How far below its axis the lowest input part of a size reaches: the adapter flanges,
// the motors' bodies and their square flanges.
double IngressoSottoAsse(const TagliaRiduttore& t);

// The motor axis height of series S, the size term of its overall height ("2").
double AsseMotoreS(int grandezza);

double Quota(const ColonneQuote& c, const QString& colonna);

// The overall dimension `segnaposto` ("#", "1" to "5") of a side view of series `serie`
// (its code, "KZ" for KZR too), size `grandezza`, as the program works it out from the
// template's other values `v` (by placeholder) and the motor's row (LB, VV, LL, AC, AD);
// 0 where the series has no such formula. Series C's chain G starts below size 70 at the
// housing's output face, one output shaft L from the output reference "7" starts at.
double QuotaComplessiva(const QString& serie, int grandezza, const QString& segnaposto, const QMap<QString, double>& v,
                        const ColonneQuote& motore);

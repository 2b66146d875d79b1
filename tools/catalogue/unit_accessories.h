#pragma once

#include "unit_dimensions.h"

// The parts a unit is shipped with, as its DXF drawings draw them on the unit and their
// sheets (the accessory tables) dimension them: one model, taken from the size's housing
// (CorpoRiduttore), so that a sheet describes the part the unit carries. Whole
// millimetres, as the sheets print them.

// The diameter of the foot plate's four bolt holes, as the DXF drawings draw them (its
// thickness: SpessorePiede).
double ForoPiede(const CorpoRiduttore& c);

// A hexagon-head bolt (ISO 4017) through a foot hole, the largest whose clearance hole
// (ISO 273, medium) the hole is, through the foot and what stands under it (`sotto`,
// an anti-vibration mount) into the base by a diameter, of the standard length that does.
struct VitePiede {
    double d = 0;          // thread
    double chiave = 0;     // the head across its flats
    double testa = 0;      // the head's height
    double lunghezza = 0;  // under the head
};
VitePiede ViteFissaggio(const CorpoRiduttore& c);

// The anti-vibration kit: a rubber mount under each foot hole, its bolt through both.
struct KitAntivibrante {
    double diametro = 0, altezza = 0;   // each mount
    VitePiede vite;
};
KitAntivibrante Antivibranti(const CorpoRiduttore& c);

// The torque arm: a bar from a hub round the output, beside the output face of side 1,
// down past the feet to the bush its anchor bolt takes. Heights from the output axis.
struct BraccioReazione {
    double mozzo = 0;       // the hub's diameter, round the output axis
    double larghezza = 0;   // the bar across
    double spessore = 0;    // hub and bar, along the output axis
    double scosta = 0;      // from the output face
    double bussola = 0;     // the bush's diameter
    double interasse = 0;   // from the output axis down to the bush's centre
    double lunghezza = 0;   // overall: the hub's edge to the bar's end
};
BraccioReazione Braccio(const CorpoRiduttore& c);
// How far the sleeve of a hollow shaft with bore `foro` stands out of a face: 12 % of
// the bore and 2 mm, and on the face the torque arm stands by (`braccio`) far enough to
// carry the arm's hub along its whole thickness, past its gap off the face.
double SporgenzaManicotto(const CorpoRiduttore& c, double foro, bool braccio);

// Series KZ's torque limiter on the output shaft of side 2: a hub with disc springs, a
// spigot beyond it.
struct LimitatoreCoppia {
    double diametro = 0, lunghezza = 0;   // the hub
    double codolo = 0, lunghezzaCodolo = 0;
    double Totale() const { return lunghezza + lunghezzaCodolo; }
};
LimitatoreCoppia Limitatore(const CorpoRiduttore& c);

// The output flanges of a size as the DXF drawings draw them: the size's flange of type
// k (A, B, C), or one that grows with the size where it has none.
double DiametroFlangiaDisegno(const DatiSerie& s, const TagliaRiduttore& t, int k);
// How far an output flange of outer diameter `diametro` stands out of the output face:
// its plate (thicker when reinforced), then its spigot.
struct SporgenzaFlangia {
    double spessore = 0, codolo = 0;
    double Totale() const { return spessore + codolo; }
};
SporgenzaFlangia SporgenzaFlangiaUscita(double diametro, bool rinforzata);

// Series F's option FL: the output flange on a long spigot, the size's first where its
// rim stays above the foot plate, else the largest of the series' flanges that does.
struct FlangiaLunga {
    double diametro = 0, spessore = 0;
    double codolo = 0, lunghezzaCodolo = 0;
    double foratura = 0;   // its bolt circle, the IEC FF flange's
};
FlangiaLunga OpzioneFL(const DatiSerie& s, const TagliaRiduttore& t);

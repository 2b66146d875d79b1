#pragma once

#include <QString>

#include "selection_state/application_record.h"

// What the sizing of a driven machine yields: the requirements at the gear unit's
// output shaft. Power and speed are texts in the system's number format, as the rest
// of the program reads them; the window computes into one of these and publishes it
// into the shared results only when a computation has succeeded.
struct RisultatiApplicazione {
    QString PotenzaRichiesta;            // kW
    QString GiriRichiesti;               // min^-1
    float CoppiaRichiesta = 0;           // Nm, with the load
    float CoppiaRichiestaVuoto = 0;      // Nm, without the load
    float RaggioApplicazione = 0;        // m
    float CaricoRadialeApplicazione = 0; // N
    float DiametroMinimoTamburo = 0;     // mm, from the winch's rope

    bool operator==(const RisultatiApplicazione&) const = default;
};

// The shared results as they stand, and their replacement.
RisultatiApplicazione RisultatiPubblicati();
void PubblicaRisultati(const RisultatiApplicazione& risultati);

// Constants of the catalogue's formulas (its own approximations, kept on purpose).
inline constexpr double PiGreco = 3.14152;
inline constexpr double Gravita = 9.81;

// Hoists, and the travel drives and conveyors once turned into an equivalent mass:
// torque, speed and power from the mass on the drive's radius. The branch follows the
// code: gate with or without bevel stage ("SR"), screw ("SV"), the rest.
void CalcoloSollevamento(const RecApplicazione& rec, RisultatiApplicazione& ris);
// The water's thrust on a gate times its friction coefficient, in kg.
float CalcoloSpintaIdrostatica(const RecApplicazione& rec);
// Travel: equivalent masses with and without the load, then the hoist formula, then
// the overhead-crane factor. `forzaVento` (N) burdens the loaded run only.
void CalcoloTraslazione(RecApplicazione& rec, RisultatiApplicazione& ris, float forzaVento = 0);
void FattoreCarroponte(const RecApplicazione& rec, RisultatiApplicazione& ris);
// Conveyors: the resistance as an equivalent mass, then the hoist formula.
void ResistenzaNastroOrizzontale(RecApplicazione& rec, RisultatiApplicazione& ris);
void ResistenzaCatenaOrizzontale(RecApplicazione& rec, RisultatiApplicazione& ris);
void ResistenzaNastroInclinato(RecApplicazione& rec, RisultatiApplicazione& ris);
void ResistenzaCatenaInclinata(RecApplicazione& rec, RisultatiApplicazione& ris);
void ResistenzaNastroCombinato(RecApplicazione& rec, RisultatiApplicazione& ris);
void ResistenzaCatenaCombinata(RecApplicazione& rec, RisultatiApplicazione& ris);
// Rotary table: friction plus the power that brings table and load to speed.
void CalcoloPotenzaPosizionatore(const RecApplicazione& rec, RisultatiApplicazione& ris);
// The machine's requirements carried to the gear unit's shaft through an external
// belt or chain transmission, and the radial load on that shaft.
void CalcoloTrasmissioneEsterna(const RecApplicazione& rec, RisultatiApplicazione& ris);

// The formula of an application number 1..14 alone (the two-speed choice sizes the
// machine itself).
void FormulaMacchina(int numero, RecApplicazione& rec, RisultatiApplicazione& ris);
// Everything an OK computes after reading the boxes: the formula, the transmission,
// the screw's axial load and, for two travel drives, the share of each drive. False
// when the data give no usable result (see RisultatiValidi); `ris` is then partial.
bool CalcolaApplicazione(int numero, RecApplicazione& rec, RisultatiApplicazione& ris);
// True when power, speed and torque are finite numbers above zero and the other
// results finite.
bool RisultatiValidi(const RisultatiApplicazione& ris);

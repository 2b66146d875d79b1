#pragma once

#include <QString>

#include <array>

#include "selection_state/application_record.h"
#include "application_sizing/sizing_formulas.h"

// The "Dati calcolati" panel of the application window: torque, power and output
// speed the gear unit must deliver and, where the machine loads the output shaft, the
// radial (or, for a screw with a hanging load, axial) load.

struct RigaDatiCalcolati {
    bool Visibile = false;
    QString Descrizione;   // message of the language database
    QString Simbolo;       // "Mr2=", "Pr2=", "nr2=", "Ra2=", "Rn2=", "Rc2="
    QString Valore;        // value and unit, "3270.0  Nm"
};

struct DatiCalcolati {
    QString Titolo;
    std::array<RigaDatiCalcolati, 4> Righe;
};

// The panel for a machine and its results; two-speed pole sets take the plural
// descriptions.
DatiCalcolati CreaDatiCalcolati(const RecApplicazione& rec, const RisultatiApplicazione& ris);
// A value as the panel writes it: one or two decimals ("####0.0#"), the system's mark.
QString FormatoDatiCalcolati(double valore);

// The largest values the panel's fields show whole: torque and radial load 999999 (N,
// Nm), power 99999 kW, speed 9999 min^-1. The first result past its field, as
// "Pr2= <problem>"; "" when every result fits.
QString RisultatoOltreIlCampo(const RisultatiApplicazione& ris);

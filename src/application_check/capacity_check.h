#pragma once

#include <QString>
#include <QtGlobal>

struct ControlliDinamica;

// The check of a committed unit against the driven machine that the application
// window sized: what the unit gives the machine (speed, liftable or movable mass,
// power, torques), whether its output shaft carries the application's radial load,
// and then the start and stop dynamics. The results are the check results of
// application_record.h.

// Constants a, b, c of the permissible radial load at an overhang x of a catalogue
// type (Rn2(x) = a Rn2 / (b + x), c the longest overhang); all 0 without a row.
struct CostantiRiduttore {
    float a = 0;
    float b = 0;
    float c = 0;
    bool Complete() const { return a != 0 && b != 0 && c != 0; }
};
// Reads them from table Costanti_Riduttore of the series database (DBSerie) for the
// type of selection row `riga` less its last character.
CostantiRiduttore PrelevaDatiA_B_C(qint16 riga);

// What the check leaves for the window.
struct EsitoVerifica {
    // The wizard's forward button on the gearmotor list: hidden when the shaft cannot
    // carry the application's radial load.
    bool avantiVisibile = true;
    // False when the data allow no check (a zero radius, wheel or screw diameter);
    // the user has been told and no result was changed.
    bool eseguita = true;
};

// The whole check of selection row 1 or 2 (CalcolaDatiApplicazioneReali): the motor
// execution reset ("Autofrenante" with a DC brake for a travel drive), the capacity
// check of the application's kind, its radial-load check with messages, and the
// dynamics with the report's brake controls `controlli`.
EsitoVerifica CalcolaDatiApplicazioneReali(qint16 riga, ControlliDinamica& controlli);

// The four capacity checks, for tests; each returns false (results untouched) when
// the data give a zero divisor. The radial-load check is part of the first two.
bool CalcoloApplicazioneSA(qint16 riga, EsitoVerifica& esito);
bool CalcoloApplicazionePC(qint16 riga, EsitoVerifica& esito);
bool CalcoloApplicazioneSR(qint16 riga);
bool CalcoloApplicazioneSV(qint16 riga);

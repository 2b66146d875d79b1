#pragma once

#include <QString>

// The technical data of a quick selection: what the wizard takes from its product
// grids, read here from the catalogue for the unit composed field by field. They work
// on the shared selection state (row 1 of RigheSelezione, StatoSelezione,
// SelezioneCorrente, ConfigMotore).

// Suffix of the catalogue columns that depend on the input speed: by the pole entry
// ("2" _2800, "4" _1400, "6" _900, "8" _500, a two-speed pair _2800) or, without one,
// by the input speed n1.
QString SuffissoVelocita(const QString& poliScelti, float n1);

// The gear unit's input power, output speed and torque, radial loads and efficiency
// at the input speed, into row 1 (60 Hz: n2 x 1.15 to one decimal, M2 x 0.8 whole).
// StatoSelezione.Potenza takes the input power when it is "" or the unit has no motor.
// `varianteKZ`: the plain worm variant "KZ" is chosen (not "KZR").
// False when the catalogue has no row for the unit: the six values are then 0, so
// that no figure of another unit remains.
bool LeggiDatiTecRiduttore(const QString& poliScelti, bool varianteKZ);

// Which brake kinds the catalogue offers for the motor of SelezioneCorrente, and
// whether its data could be read.
struct EsitoDatiMotore {
    bool senzaFreno = false;   // "NO" row
    bool frenoCA = false;      // "FA" row
    bool frenoCC = false;      // "FD" row
    bool trovato = false;
};
// Reads the motor of SelezioneCorrente (exact type and poles) for the brake kind of
// ConfigMotore: StatoSelezione.Potenza ("Pn", two-speed "Pn/Pn1") and every field of
// the technical data, at 60 Hz n x 1.15 and Mn x 0.8. The data always belong to this
// motor: a column without a value leaves its field "". When the motor has no row for
// the stored brake kind, its rated values are read from its other rows (they do not
// depend on the brake) and the brake data stay empty. Without any row the power and
// the data are emptied and "Dati tecnici non trovati " is shown.
EsitoDatiMotore LeggiDatiTecMotore();

// What the gearmotor delivers with its motor: output speed (motor speed / ratio; one
// decimal below 30 min-1, else whole), output torque (P x 9550 / n2 x efficiency,
// whole) and service factor (rated input power / P, one decimal), for both speeds of
// a two-speed motor; StatoSelezione.FattoreServizio takes the factor. A missing power
// or speed gives 0, never a division by zero.
void CalcolaPrestazioniMotoriduttore();

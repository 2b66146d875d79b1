#pragma once

#include <QString>

// What the dynamics and the brake life read of a motor, its DC brake and its flywheel
// from the motor database (DBMotori). A motor, brake or frame without a row gives
// zeros and an empty brake model.

struct DatiMotoreVerifica {
    double jm = 0;       // kg m^2 (the table holds 10^-4 kg m^2)
    double maMn = 0;     // starting over rated torque
    double mn = 0;       // rated torque, Nm
    QString freno;       // DC brake model, "" when the motor has none
    double z0 = 0;       // starts per hour without load of the brake motor
    double mbNominale = 0; // rated torque of the DC brake, Nm
    double Ma() const { return maMn * mn; }
};
// The motor of a grid's motor text ("HT71B4", "HT71B2/4"), in the table of the
// selection's pole set.
DatiMotoreVerifica LeggiDatiMotore(const QString& motore);

struct DatiFreno {
    double t2c = 0;      // s
    double t2 = 0;       // s
    double mb[3] = {0, 0, 0};
    double w = 0;        // J the brake absorbs over its life
};
DatiFreno LeggiDatiFreno(const QString& modello);

// Inertia of the flywheel of the motor's frame, kg m^2; 0 when the frame has none.
double LeggiInerziaVolano(const QString& motore);

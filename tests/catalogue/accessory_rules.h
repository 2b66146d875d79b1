#pragma once

#include "regole_righe.h"

// The sheets of the parts a unit is shipped with describe the part its DXF drawings draw
// on the unit: every value of a row of an accessory table (torque arm, anti-vibration
// kit, fixing screws, torque limiter, option FL) is, within 1 mm, a measure of that part
// as the drawings of the row's size draw it on its own layers.
Esito SchedeDellePartiDisegnate();

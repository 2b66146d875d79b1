#pragma once

#include <QString>

#include <optional>

// The one-line captions above the two product grids that repeat what the list was
// searched with (from StatoSelezione), so that the user keeps them in view while
// comparing and switching series.

// Label13 of the gearmotor list: "P1 = " power " kW    fs = " fs "    n2 = " n2 " min⁻¹".
QString DatiPrecedenteSelezione();
// Label75 of the gear-unit list: "M2 = " value " Nm fs = " fs (search by torque) or
// "P1 = " value " KW  fs = " fs (by power); none when the list shows every row
// (FiltroGriglia not -1), and the label is then hidden.
std::optional<QString> DatiPrecedenteSelezionePAM_HS();

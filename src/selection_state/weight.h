#pragma once

#include <QString>

// The weight of the selected unit from the series database (DBSerie): the column
// "KG" & output form of the table of the input kind, found by the type code, the
// input code (compact gearmotors) and the size value (the IEC adapter frame for
// gear units, the motor type for gearmotors, the motor frame number in series KZ).
// "" when the catalogue has no row for the unit or a key is missing; "0" when the
// row has no weight for the output form.
QString LeggiPesoRiduttore(const QString& tipo, const QString& codiceIngresso, const QString& valoreTaglia,
                           const QString& formaUscita);

// The weight of the unit as every page shows it (the summary, a saved row's summary,
// the data sheet): the gear unit's weight text, plus the motor's for a gearmotor, added
// as the catalogue writes them (in double precision, so that 310,8 + 44,7 is 355,5) and
// taken once to the nearest whole kilogram, a half to the even one; "" when the gear
// unit has no weight text.
QString PesoUnita(const QString& pesoRiduttore, const QString& pesoMotore, bool motoriduttore);

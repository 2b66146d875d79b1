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

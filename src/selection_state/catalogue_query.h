#pragma once

#include <QString>
#include <QVariant>

#include "foundation/database.h"

// The reading pattern of the selection state on a catalogue connection: run one
// statement, hand a failure to ControllaEsitoDB, read the first row, close.

// Runs the statement; the record set when it has rows, else null. A failed
// execution goes to ControllaEsitoDB unless `controlla` is false.
RecordsetPtr Interroga(CLasseDataBase& db, const QString& sql, bool controlla = true);
// Closes the record set of the last statement, when one is open, and checks the result.
void ChiudiInterrogazione(CLasseDataBase& db);
// A field of the current row by name; an invalid value when there is no such field.
QVariant Campo(const RecordsetPtr& rs, const QString& nome);
// For the tables read by position: cell `colonna` of the first row of `tabella` whose
// first cell is `chiave`, trimmed; "" without one (a failed statement is not told).
QString CellaPerChiave(CLasseDataBase& db, const QString& tabella, const QString& chiave, int colonna);

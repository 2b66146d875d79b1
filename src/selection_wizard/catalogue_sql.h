#pragma once

#include <QString>
#include <QVariant>

#include "foundation/recordset.h"

// The wizard's statements run on the series connection DBSerie. A failure goes to
// ControllaEsitoDB and gives a null record set; an empty result is an empty set.
RecordsetPtr EseguiSuSerie(const QString& sql);

// A record set whose database is still open (a grid keeps its rows across other
// queries, but not across a new connection of the series).
bool Leggibile(const RecordsetPtr& rs);
// Rows of a record set read without moving its cursor (the grid's own set may be
// shown at the same time). Rows deleted through the set are not counted.
int ContaRighe(const RecordsetPtr& rs);
// Value of field `campo` of row `riga` (0-based among the rows not deleted); a null
// QVariant for Null or for a missing field.
QVariant ValoreRiga(const RecordsetPtr& rs, int riga, int campo);
// The place in memory of row `riga` (0-based among the rows not deleted), for direct
// reads through Recordset::RigaAt; -1 outside the set.
int PosizioneRiga(const RecordsetPtr& rs, int riga);
// The table row a row of a plain single-table query came from; 0 when not known.
qint64 RowidRiga(const RecordsetPtr& rs, int riga);

// A value as a Single the way the searches read catalogue numbers: Null and texts
// that hold no number read 0, without the conversion warning of ConvertiNumero.
float NumeroCampo(const QVariant& valore);
// A value as the grids and lists show it: numbers in the system's general format
// with its decimal mark, texts as they stand (a number computed as text, such as
// the 60 Hz speed, also takes the system's mark), Null as "".
QString TestoCampo(const QVariant& valore);

#pragma once

#include <QString>
#include <QtGlobal>

#include "foundation/recordset.h"

// Stores the values of one answer row of a dimension query into the drawing variables
// (TabellaVariabiliWmf) whose placeholders the template shows, and for the row of the
// motor step computes the overall dimensions of a gearmotor (the variables "**").
//
// `riga`: the answer, positioned on its row. `modello`: a template opened through
// GestoreWmf.MTFOpen; its texts are only read, never written (a template of the
// catalogue must stay as it is; the lever mark "<" is blanked by the fill).
// `passoMotore`: the row comes from a motor table. `tagRiga`: "" (series S, KZ),
// "FULL", "F1" or "F2"; a variable takes a value only when its row tag is this one.
//
// A value that cannot be read or computed is reported ("Errore durante la lettura
// delle quote ...") and leaves its variable as it was; the walk goes on.
void ScriviQuoteWmf(const RecordsetPtr& riga, qint32 modello, bool passoMotore, const QString& tagRiga);

// The size term of placeholder "2" in series S (sizes 10, 20, 30, 40 and 50): the
// height of the motor axis over the feet. Any other size is an error (ErroreRuntime).
double CostanteGrandezzaS(qint16 grandezza);

#pragma once

#include <QString>

struct RecSelezione;

// A unit set down in row 1 as a grid commit leaves it: series, input and output form in
// the selection state; the row emptied, marked valid, and given the same input, the
// type ("C412_") and the type with its form ("C412UH"). The caller adds the parts its
// test reads (motor, adapter, flange...) to the row it gets back.
RecSelezione& PosaRigaProva(const QString& serie, const QString& tipoIngresso, const QString& tipo,
                            const QString& forma);

#pragma once

#include <QString>
#include <QtGlobal>

#include "selection_state/records.h"

class ModelloGriglia;

// What a click on a product-grid row makes of a selection row, worked out whole before
// anything is written: a row that cannot be read (a column of the kind missing, an
// empty type or motor) leaves the selection as it was.

// The motor kinds a gearmotor row offers, against the kind the user chose: a row
// without the chosen motor switches the selection to the other gearmotor kind (noted
// in IngressoCambiato), and the next row starts again from the chosen kind.
struct MotoriRiga {
    QString tipoIngresso;           // the kind the row is committed under
    qint16 ingressoCambiato = 0;
    bool compattoAbilitato = true;  // Label9(1)
    bool iecAbilitato = true;       // Label9(2)
};
MotoriRiga AbilitaComPam(const QString& tipoIngresso, qint16 ingressoCambiato, bool haCompatto, bool haIec);

struct LetturaRiga {
    bool valida = false;
    QString errore;                 // for the user, when not valida
    RecSelezione riga;              // the element as the commit leaves it
};

// Reads grid row `riga` (1-based) of `griglia` into a copy of `base`, as the input kind,
// series, pole set, frequency and output form of `stato` ask (the gearmotor grid for
// kinds "S" and "P", the gear-unit grid for "PAM" and "HS"). Columns are found by name.
LetturaRiga LeggiInformazioni(const ModelloGriglia& griglia, int riga, const RecSelezione& base,
                              const RecStatoSelezione& stato);

// The catalogue type less its placeholder character, followed by the output form.
QString TipoConForma(const QString& tipoCatalogo, const QString& formaUscita);

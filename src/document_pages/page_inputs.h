#pragma once

#include <QString>

// What the quotation pages take from the quotation composer, which fills one value
// of this kind from its boxes, its address book and its notes. The selection itself
// (rows, motor, options, application and check results) the pages read from the
// selection state, and its lubrication data from what the making of its
// mounting-position and plug drawings left (drawings/position_drawings.h).

// An address-book entry: the sender or the addressee of a quotation.
struct RecCliente {
    QString Identificativo;   // the entry's key, its name in the book
    QString Nome;
    QString Via;
    QString Prov;
    QString CAP;
    QString Localita;
    QString Nazione;
    QString Tel;
    QString Fax;
    QString EMail;
    QString Signor;           // the person to the attention of whom

    bool operator==(const RecCliente&) const = default;
};

struct DatiPagineOfferta {
    // Drawing sheets (heading page): the accessory lines and the free text.
    QString AccessoriDisegni;
    QString TestoDisegni;
    // Data pages (data sheet, application page): the accessory lines and the free text.
    QString AccessoriDati;
    QString TestoDati;

    // Cover page.
    RecCliente Mittente;
    RecCliente Destinatario;
    QString Oggetto;          // subject line
    QString Data;             // date line
    QString FileNota;         // path of the chosen initial note's text file; "" for none

    bool operator==(const DatiPagineOfferta&) const = default;
};

// The accessory lines of the current selection, one accessory a line (the composer's
// accessory boxes start from this text).
QString TestoAccessoriSelezione();

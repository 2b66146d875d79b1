#pragma once

#include <QString>
#include <QStringList>

#include <array>

class CLasseDataBase;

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

// The accessories of a selection as the quotation prints them, one a line, in the
// user's language: each slot the user picked (its caption `codici[k]` set) by the name
// the accessory table of `db` gives its Italian name `descrizioni[k]`; by the caption
// it was picked by (in the language of that moment) where the table has no name.
QStringList NomiAccessoriStampati(CLasseDataBase& db, const std::array<QString, 6>& descrizioni,
                                  const std::array<QString, 6>& codici);
// The name in the user's language of the accessory whose Italian name is `italiano`,
// from the accessory table of `db`; "" where the table has none.
QString NomeAccessorioInLingua(CLasseDataBase& db, const QString& italiano);

// The adapter note of the current selection as the quotation prints it. The note is
// stored in the language the unit was chosen in: the program's own note is printed in
// the user's language, any other text as it is stored.
QString NotaAdattatoreStampata();

// The accessory lines of the current selection (series on DBSerie), one accessory a
// line (the composer's accessory boxes start from this text).
QString TestoAccessoriSelezione();

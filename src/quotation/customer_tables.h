#pragma once

#include <QString>
#include <QStringList>

#include <optional>

#include "foundation/recordset.h"
#include "startup/startup.h"

// The two tables of the customer database on DBClienti (the address book and the
// initial notes) share their shape: a text key in column 0, the other columns read by
// position. These are their reads and the delete by key; a failure of the database
// goes through ControllaEsitoDB. A book another user held at start is opened first.

// A call of the database class on DBClienti (its result), made once more on the
// personal book when the shared one became unusable and the user chose that book.
template <class Chiamata>
short SullaRubrica(Chiamata chiamata)
{
    const short esito = chiamata();
    return esito != -1 && RubricaPersonaleDopoGuasto(esito) ? chiamata() : esito;
}

// Column 0 of every row, in table order.
QStringList ChiaviTabellaClienti(const QString& tabella);
// Every column, as text, of the first row whose key equals `chiave` (the database
// compares without regard to letter case); none when there is no such row.
std::optional<QStringList> RigaTabellaClienti(const QString& tabella, const QString& chiave);

// The rows whose key equals `chiave`, as DBClienti's SQL result (-1 when read; closed
// with SQLClose), editable: a store of one row reads no other.
short ApriRigheTabellaClienti(const QString& tabella, const QString& chiave);

// Makes the table's record set ready to store a row: the first row whose key equals
// `chiave` (without regard to letter case) put into editing, or a new row when there
// is none or `chiave` is empty. Throws as the record set does.
void PreparaRigaTabellaClienti(Recordset& tabella, const QString& chiave);

struct EsitoEliminazione {
    bool trovata = false;     // a row had the key
    bool riuscita = false;    // and it is gone
    QString descrizione;      // the database's description of a failure
    QStringList riga;         // the row deleted
};
EsitoEliminazione EliminaRigaTabellaClienti(const QString& tabella, const QString& chiave);

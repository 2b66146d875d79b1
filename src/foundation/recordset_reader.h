#pragma once

// A statement read whole into a record set: what the database class hands its callers.
// Private to the database class.

#include <QByteArray>
#include <QString>

#include <memory>

#include "foundation/recordset.h"

struct ConnessioneSqlite;

// With conRowid its first column is the rowid, kept hidden; with a table too, the set
// can write that table's columns.
struct Lettura {
    QByteArray sql;
    bool conRowid = false;
    QString tabella;
};
RecordsetPtr LeggiRecordset(const std::shared_ptr<ConnessioneSqlite>& c, const Lettura& l);

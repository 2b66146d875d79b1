/*
 * Runs one statement at a time on a catalogue connection and reads what it returns. The connection
 * keeps the record set, so closing goes through the connection and not through the pointer a
 * caller holds, as CellaPerChiave shows.
 */
#include "selection_state/catalogue_query.h"

#include "foundation/connections.h"

RecordsetPtr Interroga(CLasseDataBase& db, const QString& sql, bool controlla)
{
    db.SetSQL(sql);
    const short esito = db.SQLEsegui();
    if (esito != -1) {
        if (controlla)
            ControllaEsitoDB(esito);
        // Null here looks the same to the caller as the null for a statement that ran but found no
        // rows.
        return nullptr;
    }
    return db.SQLRows() > 0 ? db.SQLResult() : nullptr;
}

void ChiudiInterrogazione(CLasseDataBase& db)
{
    // After a failed statement there is nothing of ours to close.
    const RecordsetPtr rs = db.SQLResult();
    if (rs && rs->IsOpen())
        ControllaEsitoDB(db.SQLClose());
}

QVariant Campo(const RecordsetPtr& rs, const QString& nome)
{
    if (!rs || rs->Eof() || rs->FieldIndex(nome) < 0)
        return {};
    return rs->Value(nome);
}

// Rows are compared in code with the first cell trimmed, so a `chiave` with outer blanks matches
// nothing.
QString CellaPerChiave(CLasseDataBase& db, const QString& tabella, const QString& chiave, int colonna)
{
    QString testo;
    const QString nome = QLatin1Char('"') + tabella + QLatin1Char('"');   // "Help Motori" has a blank
    if (const RecordsetPtr rs = Interroga(db, CLasseDataBase::CreaSQLNODISTICT(nome, QStringLiteral("*")), false)) {
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            if (rs->Text(0).trimmed() == chiave) {
                if (colonna < rs->FieldCount())
                    testo = rs->Text(colonna).trimmed();
                break;
            }
    }
    // Runs also when the query gave null, because a statement without rows can still have left its
    // record set open.
    ChiudiInterrogazione(db);
    return testo;
}

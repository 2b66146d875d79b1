#include "selection_state/catalogue_query.h"

#include "foundation/connections.h"

RecordsetPtr Interroga(CLasseDataBase& db, const QString& sql, bool controlla)
{
    db.SetSQL(sql);
    const short esito = db.SQLEsegui();
    if (esito != -1) {
        if (controlla)
            ControllaEsitoDB(esito);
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

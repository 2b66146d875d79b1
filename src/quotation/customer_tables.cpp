/*
 * Queries and edits the customer tables by the text key in their column 0. Each query opens a
 * postponed book first, sets its SQL on the shared DBClienti and runs it, where -1 means success.
 * The reads and the delete close their result themselves; ApriRigheTabellaClienti leaves it open
 * for a caller, who hands the record set to PreparaRigaTabellaClienti, stores, and then closes.
 */
#include "quotation/customer_tables.h"

#include "foundation/connections.h"
#include "foundation/failure_report.h"
#include "startup/startup.h"

namespace {

QString CondizioneChiave(const QString& chiave)
{
    return QStringLiteral("Identificativo = ") + SqlTesto(chiave);
}

QStringList Testi(const Recordset& rs)
{
    QStringList riga;
    for (int i = 0; i < rs.FieldCount(); ++i)
        riga << rs.Text(i);
    return riga;
}

} // namespace

QStringList ChiaviTabellaClienti(const QString& tabella)
{
    QStringList chiavi;
    ApriRubricaRinviata();
    CLasseDataBase& db = DBClienti;
    // The keys alone: a book of thousands of entries is read whole at every refill.
    db.SetSQL(CLasseDataBase::CreaSQLOrderNODISTINCT(tabella, QStringLiteral("Identificativo"), QStringLiteral("rowid")));
    // A retry repeats the execution alone; the SQL is not built again.
    const short esito = SullaRubrica([&] { return db.SQLEsegui(); });
    if (esito != -1) {
        ControllaEsitoDB(esito);
        return chiavi;
    }
    if (db.SQLRows() != 0) {
        const RecordsetPtr rs = db.SQLResult();
        chiavi.reserve(rs->RecordCount());
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            chiavi << rs->Text(0);
    }
    ControllaEsitoDB(db.SQLClose());
    return chiavi;
}

std::optional<QStringList> RigaTabellaClienti(const QString& tabella, const QString& chiave)
{
    ApriRubricaRinviata();
    CLasseDataBase& db = DBClienti;
    db.SetSQL(CLasseDataBase::CreaSQLWhere(tabella, QStringLiteral("*"), CondizioneChiave(chiave)));
    const short esito = SullaRubrica([&] { return db.SQLEsegui(); });
    // A failed read and a missing row both give nullopt; only the report through ControllaEsitoDB
    // tells them apart.
    if (esito != -1) {
        ControllaEsitoDB(esito);
        return std::nullopt;
    }
    std::optional<QStringList> riga;
    if (db.SQLRows() != 0) {
        const RecordsetPtr rs = db.SQLResult();
        rs->MoveFirst();
        riga = Testi(*rs);
    }
    db.SQLClose();
    return riga;
}

short ApriRigheTabellaClienti(const QString& tabella, const QString& chiave)
{
    ApriRubricaRinviata();
    DBClienti.SetSQL(CLasseDataBase::CreaSQLWhereNODISTINCT(tabella, QStringLiteral("*"), CondizioneChiave(chiave)));
    // Neither retried nor reported here: Memorizza wraps this call in SullaRubrica and handles the
    // code it returns.
    return DBClienti.SQLEsegui();
}

void PreparaRigaTabellaClienti(Recordset& tabella, const QString& chiave)
{
    // The key is compared again row by row, so the right row is found even in a record set holding
    // others. The first match is left current and in editing; a key no longer there falls through
    // to a new row.
    if (!chiave.isEmpty() && tabella.RecordCount() > 0)
        for (tabella.MoveFirst(); !tabella.Eof(); tabella.MoveNext())
            if (tabella.Text(0).compare(chiave, Qt::CaseInsensitive) == 0) {
                tabella.Edit();
                return;
            }
    tabella.AddNew();
}

EsitoEliminazione EliminaRigaTabellaClienti(const QString& tabella, const QString& chiave)
{
    EsitoEliminazione e;
    ApriRubricaRinviata();
    CLasseDataBase& db = DBClienti;
    db.SetSQL(CLasseDataBase::CreaSQLWhereNODISTINCT(tabella, QStringLiteral("*"), CondizioneChiave(chiave)));
    const short esito = SullaRubrica([&] { return db.SQLEsegui(); });
    if (esito != -1) {
        ControllaEsitoDB(esito);
        // Nobody knows yet whether the row exists, but with false EliminaCliente would answer that
        // there is no such entry and lose the database error.
        e.trovata = true;
        e.descrizione = CausaErrore(db.DataBaseName(), esito, db.UltimoErrore());
        return e;
    }
    if (db.SQLRows() == 0) {
        db.SQLClose();
        return e;
    }
    e.trovata = true;
    try {
        const RecordsetPtr rs = db.SQLResult();
        rs->MoveFirst();
        // Copied before the delete, while the row can still be read. If Delete throws, riga is
        // filled but riuscita stays false.
        e.riga = Testi(*rs);
        rs->Delete();
        e.riuscita = true;
    } catch (const ErroreRuntime& errore) {
        e.descrizione = CausaErrore(db.DataBaseName(), errore.Numero(), errore.Descrizione());
    }
    db.SQLClose();
    return e;
}

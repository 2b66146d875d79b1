/*
 * Copies the result of a table or statement into plain rows, so that callers can go on using it
 * after the database object has closed it. Both readers open, copy and then close, and the copy is
 * taken while the recordset is still open.
 */
#include "unit_configuration/catalogue_reading.h"

#include "foundation/connections.h"
#include "foundation/database.h"

namespace {

RigheLette Copia(Recordset& rs)
{
    RigheLette l;
    for (int c = 0; c < rs.FieldCount(); ++c)
        l.nomi << rs.FieldName(c);
    // Rows flagged cancellata are left out, so a position in righe can differ from the
    // recordset's.
    for (int p = 0; p < rs.RigheInMemoria(); ++p)
        if (!rs.RigaAt(p).cancellata)
            l.righe.push_back(rs.RigaAt(p).valori);
    return l;
}

} // namespace

int RigheLette::Campo(const QString& nome) const
{
    for (int c = 0; c < nomi.size(); ++c)
        if (nomi.at(c).compare(nome, Qt::CaseInsensitive) == 0)
            return c;
    return -1;
}

std::optional<RigheLette> LeggiTabellaIntera(CLasseDataBase& db, const QString& tabella, bool controlla)
{
    const short esito = db.CollegaTabella(tabella);
    // -1 is the success code; any other value ends the read without rows.
    if (esito != -1) {
        if (controlla)
            ControllaEsitoDB(esito);
        return std::nullopt;
    }
    RigheLette l = Copia(*db.TabellaResult());
    const short chiusura = db.ScollegaTabella();
    if (controlla)
        ControllaEsitoDB(chiusura);
    return l;
}

std::optional<RigheLette> LeggiIstruzione(CLasseDataBase& db, const QString& sql)
{
    db.SetSQL(sql);
    const short esito = db.SQLEsegui();
    if (esito != -1) {
        ControllaEsitoDB(esito);
        return std::nullopt;
    }
    RigheLette l = Copia(*db.SQLResult());
    ControllaEsitoDB(db.SQLClose());
    return l;
}

const QVariant& ValoreIn(const std::vector<QVariant>& riga, int campo)
{
    // Static because the function returns a reference, which must outlive the call.
    static const QVariant nullo;
    return campo >= 0 && campo < static_cast<int>(riga.size()) ? riga[static_cast<size_t>(campo)] : nullo;
}

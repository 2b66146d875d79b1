/*
 * Runs a statement on DBSerie and reads the resulting rows by index, leaving the record set's
 * cursor alone. Row numbers from callers count only rows not deleted, so each reader turns them
 * into a place in memory before touching data. Unusable sets and indexes out of range give neutral
 * values, so callers need no check of their own.
 */
#include "selection_wizard/catalogue_sql.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/numbers.h"
#include "selection_state/text_forms.h"

#include <algorithm>

RecordsetPtr EseguiSuSerie(const QString& sql)
{
    DBSerie.SetSQL(sql);
    const short esito = DBSerie.SQLEsegui();
    // -1 is the success code; another value is reported before the null set is returned.
    if (esito != -1) {
        ControllaEsitoDB(esito);
        return nullptr;
    }
    return DBSerie.SQLResult();
}

namespace {

bool RigheCancellate(const Recordset& rs)
{
    return rs.RigheInMemoria() != rs.RecordCount();
}

// Position in memory of the riga-th row not deleted.
int PosizioneInMemoria(const Recordset& rs, int riga)
{
    if (!RigheCancellate(rs))
        return riga;
    // The short circuit lets riga fall only on rows not deleted: with the second of three rows
    // deleted, row 1 is found at position 2.
    for (int p = 0; p < rs.RigheInMemoria(); ++p)
        if (!rs.RigaAt(p).cancellata && riga-- == 0)
            return p;
    return -1;
}

bool SoloCifre(const QString& t)
{
    bool cifra = false;
    bool punto = false;
    for (const QChar c : t) {
        if (c.isDigit())
            cifra = true;
        else if (c == u'.' && !punto)
            punto = true;
        else if (c != u' ' && c != u'-')
            return false;
    }
    return cifra;
}

} // namespace

bool Leggibile(const RecordsetPtr& rs)
{
    return rs && rs->IsOpen();
}

int ContaRighe(const RecordsetPtr& rs)
{
    return Leggibile(rs) ? rs->RecordCount() : 0;
}

QVariant ValoreRiga(const RecordsetPtr& rs, int riga, int campo)
{
    if (!Leggibile(rs) || riga < 0 || campo < 0 || campo >= rs->FieldCount())
        return {};
    const int p = PosizioneInMemoria(*rs, riga);
    // The upper bound is needed because PosizioneInMemoria returns riga unchecked when nothing is
    // deleted.
    if (p < 0 || p >= rs->RigheInMemoria())
        return {};
    return rs->RigaAt(p).valori[static_cast<size_t>(campo)];
}

int PosizioneRiga(const RecordsetPtr& rs, int riga)
{
    if (!Leggibile(rs) || riga < 0)
        return -1;
    const int p = PosizioneInMemoria(*rs, riga);
    return p < rs->RigheInMemoria() ? p : -1;
}

qint64 RowidRiga(const RecordsetPtr& rs, int riga)
{
    if (!Leggibile(rs) || riga < 0)
        return 0;
    const int p = PosizioneInMemoria(*rs, riga);
    return p < 0 || p >= rs->RigheInMemoria() ? 0 : rs->RigaAt(p).rowid;
}

float NumeroCampo(const QVariant& valore)
{
    if (valore.isNull())
        return 0;
    if (valore.typeId() == QMetaType::QString) {
        const QString t = valore.toString();
        // Tested first because ConvertiNumero warns about text without digits.
        if (!std::any_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); }))
            return 0;
        return ConvertiNumero(t);
    }
    return static_cast<float>(valore.toDouble());
}

QString TestoCampo(const QVariant& valore)
{
    QString t = TestoValore(valore);
    // Numbers the engine computed as text (Format) take the system's mark like the others.
    if (valore.typeId() == QMetaType::QString && SeparatoreDecimale != QLatin1String(".") && t.contains(u'.')
        && SoloCifre(t))
        t.replace(u'.', SeparatoreDecimale);
    return t;
}

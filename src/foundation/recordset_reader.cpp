/*
 * Runs one SQL statement to its end and turns the result into a Recordset. Names, declared types
 * and source columns come from the prepared statement; the rows are then copied into memory, and a
 * field whose declaration gave no type takes it from its first non-null value. The finished set is
 * tied to the connection, and is made editable when both a rowid and a table were given.
 */
#include "foundation/recordset_reader.h"

#include "foundation/sqlite_connection.h"

#include <cstring>

namespace {

// The engine's field type from a declared column type; -1 when it says nothing.
int TipoDichiarato(const char* dichiarato)
{
    // SQLite gives no declared type for an expression, so the caller must settle it from the
    // values.
    if (!dichiarato)
        return -1;
    const QByteArray d = QByteArray(dichiarato).toUpper();
    auto ha = [&](std::initializer_list<const char*> parti) {
        for (const char* p : parti)
            if (d.contains(p))
                return true;
        return false;
    };
    // These are substring tests, so their order decides: "LONGTEXT" also contains "TEXT" and
    // "LONG", and must be caught here to become CampoMemo.
    if (ha({"MEMO", "LONGTEXT", "NOTE"}))
        return CampoMemo;
    if (ha({"BOOL", "BIT", "YESNO", "LOGICAL"}))
        return CampoBooleano;
    if (ha({"CURRENCY", "MONEY"}))
        return CampoValuta;
    if (ha({"DATE", "TIME"}))
        return CampoData;
    if (ha({"CHAR", "TEXT", "CLOB", "STRING"}))
        return CampoTesto;
    if (ha({"INT", "COUNTER", "LONG", "SHORT", "BYTE"}))
        return CampoIntero;
    if (ha({"REAL", "FLOA", "DOUB", "SINGLE", "NUMERIC", "DECIMAL"}))
        return CampoDoppio;
    if (ha({"BLOB", "BINARY"}))
        return CampoBinario;
    return -1;
}

// Expects a non-null value: a null one would fall to the default and fix the field as text too
// early.
int TipoDaValore(const QVariant& v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
        return CampoIntero;
    case QMetaType::Double:
        return CampoDoppio;
    case QMetaType::QByteArray:
        return CampoBinario;
    default:
        return CampoTesto;
    }
}

} // namespace

RecordsetPtr LeggiRecordset(const std::shared_ptr<ConnessioneSqlite>& c, const Lettura& l)
{
    Istruzione ist(*c, l.sql);
    sqlite3_stmt* st = ist.get();
    // Tested before the first step, so an action statement is refused without being executed.
    if (sqlite3_column_count(st) == 0) // an action statement opens no record set
        throw ErroreRuntime(3219, QStringLiteral("Operazione non valida."));
    // Field i is result column base + i. A statement with 4 columns, the first being the rowid,
    // gives 3 fields, and field 0 reads column 1.
    const int base = l.conRowid ? 1 : 0;
    const int n = sqlite3_column_count(st) - base;

    QStringList nomi;
    QStringList colonne;
    std::vector<int> tipi(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        nomi << QString::fromUtf8(sqlite3_column_name(st, base + i));
        tipi[static_cast<size_t>(i)] = TipoDichiarato(sqlite3_column_decltype(st, base + i));
        // These give the real table and column behind an alias: for "SELECT Nome AS N" the origin
        // is Nome, which is what a later write must name. Expressions and columns of other tables
        // get an empty name, which makes them read-only in the set.
        const char* tabella = sqlite3_column_table_name(st, base + i);
        const char* origine = sqlite3_column_origin_name(st, base + i);
        const bool propria = tabella && origine
                             && QString::fromUtf8(tabella).compare(l.tabella, Qt::CaseInsensitive) == 0;
        colonne << (propria ? QString::fromUtf8(origine) : QString());
    }

    // Catalogue columns repeat their texts row after row: the last few texts of each
    // column are shared instead of converted and allocated again.
    struct Recente {
        QByteArray byte;
        QVariant valore;
    };
    constexpr int Recenti = 4;
    // One flat array with four slots per field: field 2 owns slots 8 to 11.
    std::vector<Recente> recenti(static_cast<size_t>(n) * Recenti);
    std::vector<int> prossimo(static_cast<size_t>(n), 0);

    std::vector<Recordset::Riga> righe;
    int rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        Recordset::Riga r;
        if (l.conRowid)
            r.rowid = sqlite3_column_int64(st, 0);
        r.valori.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i) {
            // The type is asked before the text is fetched, because fetching can convert the
            // value. Nulls, numbers and blobs take the plain path.
            if (sqlite3_column_type(st, base + i) != SQLITE_TEXT) {
                r.valori.push_back(LeggiColonna(st, base + i));
                continue;
            }
            const char* testo = reinterpret_cast<const char*>(sqlite3_column_text(st, base + i));
            const int lunghezza = sqlite3_column_bytes(st, base + i);
            Recente* gruppo = &recenti[static_cast<size_t>(i) * Recenti];
            const Recente* trovato = nullptr;
            // Compares raw bytes, length first, so a hit costs no UTF-8 conversion. The isNull
            // test skips unused slots, whose zero length would otherwise match an empty text.
            for (int k = 0; k < Recenti && !trovato; ++k)
                if (gruppo[k].byte.size() == lunghezza && !gruppo[k].valore.isNull()
                    && std::memcmp(gruppo[k].byte.constData(), testo, static_cast<size_t>(lunghezza)) == 0)
                    trovato = &gruppo[k];
            if (!trovato) {
                // Slots are reused in turn: the fifth distinct text of a field has index 4 % 4 = 0
                // and replaces the first. The bytes are copied because SQLite's pointer does not
                // outlive the next step.
                Recente& nuovo = gruppo[prossimo[static_cast<size_t>(i)]++ % Recenti];
                nuovo.byte = QByteArray(testo, lunghezza);
                nuovo.valore = QString::fromUtf8(testo, lunghezza);
                trovato = &nuovo;
            }
            // Copying the variant shares the string's data, so equal texts in nearby rows occupy
            // memory once.
            r.valori.push_back(trovato->valore);
        }
        righe.push_back(std::move(r));
    }
    // An error midway discards the rows already read; the caller never gets a partial set.
    if (rc != SQLITE_DONE)
        throw c->Errore(rc);

    for (int i = 0; i < n; ++i) {
        int& tipo = tipi[static_cast<size_t>(i)];
        // Stops at the first non-null value. A field with no such value, as in an empty result,
        // becomes text.
        for (size_t k = 0; tipo < 0 && k < righe.size(); ++k)
            if (!righe[k].valori[static_cast<size_t>(i)].isNull())
                tipo = TipoDaValore(righe[k].valori[static_cast<size_t>(i)]);
        if (tipo < 0)
            tipo = CampoTesto;
    }
    auto rs = std::make_shared<Recordset>(std::move(nomi), std::move(tipi), std::move(righe));
    // Without a rowid no row could be found again for writing, so the set is then tied to the
    // connection just to fail once the database closes.
    if (l.conRowid && !l.tabella.isEmpty())
        rs->CollegaSorgente(c, l.tabella, std::move(colonne));
    else
        rs->LegaConnessione(c);
    return rs;
}

#include "foundation/sqlite_connection.h"

#include <QFile>

#include <cstring>
#include <limits>

// ---------------------------------------------------------------------------------
// The SQLite handle

namespace {

constexpr int MassimoIstruzioniInCache = 64;

bool Inizia(const QString& messaggio, const char* prefisso)
{
    return messaggio.startsWith(QLatin1String(prefisso), Qt::CaseInsensitive);
}

} // namespace

ConnessioneSqlite::~ConnessioneSqlite()
{
    for (sqlite3_stmt* st : std::as_const(istruzioni_))
        sqlite3_finalize(st);
    if (db)
        sqlite3_close_v2(db);
}

sqlite3_stmt* ConnessioneSqlite::Prepara(const QByteArray& sql)
{
    const auto trovata = istruzioni_.constFind(sql);
    if (trovata != istruzioni_.cend())
        return *trovata;
    if (istruzioni_.size() >= MassimoIstruzioniInCache && inUso == 0) {
        for (sqlite3_stmt* st : std::as_const(istruzioni_))
            sqlite3_finalize(st);
        istruzioni_.clear();
    }
    sqlite3_stmt* st = nullptr;
    const char* coda = nullptr;
    const int rc = sqlite3_prepare_v3(db, sql.constData(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &st, &coda);
    if (rc != SQLITE_OK)
        throw Errore(rc);
    if (!st)
        throw ErroreRuntime(NumeroErrore::ErroreSintassi, QStringLiteral("Istruzione SQL vuota."));
    for (const char* p = coda; p && *p; ++p) {
        if (*p != ' ' && *p != '\t' && *p != '\r' && *p != '\n' && *p != ';') {
            sqlite3_finalize(st);
            throw ErroreRuntime(NumeroErrore::CaratteriDopoFine,
                                QStringLiteral("Caratteri trovati dopo la fine dell'istruzione SQL."));
        }
    }
    istruzioni_.insert(sql, st);
    return st;
}

void ConnessioneSqlite::Esegui(const char* sql)
{
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw Errore(rc);
}

ErroreRuntime ConnessioneSqlite::Errore(int rc) const
{
    return ErroreSqlite(rc, QString::fromUtf8(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc)));
}

ErroreRuntime ErroreSqlite(int rc, const QString& messaggio)
{
    using namespace NumeroErrore;
    int numero = ErroreGenerico;
    if (messaggio.startsWith(QLatin1Char('#'))) { // raised by a Jet function: "#13: ..."
        const qsizetype duePunti = messaggio.indexOf(QLatin1Char(':'));
        bool ok = false;
        const int n = messaggio.mid(1, duePunti - 1).toInt(&ok);
        if (ok)
            return ErroreRuntime(n, messaggio.mid(duePunti + 1).trimmed());
    }
    switch (rc & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        numero = DatabaseInUso;
        break;
    case SQLITE_READONLY:
        numero = SoloLettura;
        break;
    case SQLITE_FULL:
        numero = DiscoPieno;
        break;
    case SQLITE_CONSTRAINT:
        numero = AggiornamentoNonRiuscito;
        break;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        numero = FormatoNonRiconosciuto;
        break;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
        numero = AperturaNonRiuscita;
        break;
    default:
        if (Inizia(messaggio, "no such table"))
            numero = TabellaNonTrovata;
        else if (Inizia(messaggio, "no such column"))
            numero = ParametriMancanti;
        else if (Inizia(messaggio, "no such function") || messaggio.contains(QLatin1String("wrong number of arguments")))
            numero = FunzioneNonDefinita;
        else if (Inizia(messaggio, "ambiguous column"))
            numero = NomeAmbiguo;
        else if (messaggio.contains(QLatin1String("do not have the same number of result columns")))
            numero = ColonneUnioneDiverse;
        else if (messaggio.contains(QLatin1String("syntax error")) || Inizia(messaggio, "unrecognized token")
                 || Inizia(messaggio, "incomplete input") || messaggio.contains(QLatin1String("ORDER BY term"))
                 || messaggio.contains(QLatin1String("misuse of aggregate")))
            numero = ErroreSintassi;
    }
    return ErroreRuntime(numero, messaggio);
}

void LegaValore(sqlite3_stmt* st, int p, const QVariant& v)
{
    if (v.isNull()) {
        sqlite3_bind_null(st, p);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Bool:
        sqlite3_bind_int(st, p, v.toBool() ? -1 : 0);
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        sqlite3_bind_int64(st, p, v.toLongLong());
        return;
    case QMetaType::Double:
    case QMetaType::Float:
        sqlite3_bind_double(st, p, v.toDouble());
        return;
    case QMetaType::QByteArray: {
        const QByteArray b = v.toByteArray();
        sqlite3_bind_blob(st, p, b.constData(), static_cast<int>(b.size()), SQLITE_TRANSIENT);
        return;
    }
    default: {
        const QByteArray t = v.toString().toUtf8();
        sqlite3_bind_text(st, p, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
    }
    }
}

QVariant LeggiColonna(sqlite3_stmt* st, int c)
{
    switch (sqlite3_column_type(st, c)) {
    case SQLITE_INTEGER: {
        const sqlite3_int64 v = sqlite3_column_int64(st, c);
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max())
            return QVariant(static_cast<int>(v));
        return QVariant(static_cast<qlonglong>(v));
    }
    case SQLITE_FLOAT:
        return QVariant(sqlite3_column_double(st, c));
    case SQLITE_TEXT:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)),
                                          sqlite3_column_bytes(st, c)));
    case SQLITE_BLOB:
        return QVariant(QByteArray(static_cast<const char*>(sqlite3_column_blob(st, c)), sqlite3_column_bytes(st, c)));
    default:
        return {};
    }
}

QString IdentificatoreSqlite(const QString& nome)
{
    QString q = nome;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

// ---------------------------------------------------------------------------------
// Reading a statement into a record set

namespace {

// The engine's field type from a declared column type; -1 when it says nothing.
int TipoDichiarato(const char* dichiarato)
{
    if (!dichiarato)
        return -1;
    const QByteArray d = QByteArray(dichiarato).toUpper();
    auto ha = [&](std::initializer_list<const char*> parti) {
        for (const char* p : parti)
            if (d.contains(p))
                return true;
        return false;
    };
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
    if (sqlite3_column_count(st) == 0) // an action statement opens no record set
        throw ErroreRuntime(3219, QStringLiteral("Operazione non valida."));
    const int base = l.conRowid ? 1 : 0;
    const int n = sqlite3_column_count(st) - base;

    QStringList nomi;
    QStringList colonne;
    std::vector<int> tipi(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        nomi << QString::fromUtf8(sqlite3_column_name(st, base + i));
        tipi[static_cast<size_t>(i)] = TipoDichiarato(sqlite3_column_decltype(st, base + i));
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
            if (sqlite3_column_type(st, base + i) != SQLITE_TEXT) {
                r.valori.push_back(LeggiColonna(st, base + i));
                continue;
            }
            const char* testo = reinterpret_cast<const char*>(sqlite3_column_text(st, base + i));
            const int lunghezza = sqlite3_column_bytes(st, base + i);
            Recente* gruppo = &recenti[static_cast<size_t>(i) * Recenti];
            const Recente* trovato = nullptr;
            for (int k = 0; k < Recenti && !trovato; ++k)
                if (gruppo[k].byte.size() == lunghezza && !gruppo[k].valore.isNull()
                    && std::memcmp(gruppo[k].byte.constData(), testo, static_cast<size_t>(lunghezza)) == 0)
                    trovato = &gruppo[k];
            if (!trovato) {
                Recente& nuovo = gruppo[prossimo[static_cast<size_t>(i)]++ % Recenti];
                nuovo.byte = QByteArray(testo, lunghezza);
                nuovo.valore = QString::fromUtf8(testo, lunghezza);
                trovato = &nuovo;
            }
            r.valori.push_back(trovato->valore);
        }
        righe.push_back(std::move(r));
    }
    if (rc != SQLITE_DONE)
        throw c->Errore(rc);

    for (int i = 0; i < n; ++i) {
        int& tipo = tipi[static_cast<size_t>(i)];
        for (size_t k = 0; tipo < 0 && k < righe.size(); ++k)
            if (!righe[k].valori[static_cast<size_t>(i)].isNull())
                tipo = TipoDaValore(righe[k].valori[static_cast<size_t>(i)]);
        if (tipo < 0)
            tipo = CampoTesto;
    }
    auto rs = std::make_shared<Recordset>(std::move(nomi), std::move(tipi), std::move(righe));
    if (l.conRowid && !l.tabella.isEmpty())
        rs->CollegaSorgente(c, l.tabella, std::move(colonne));
    else
        rs->LegaConnessione(c);
    return rs;
}


ErroreRuntime ErroreNonImpostato()
{
    return ErroreRuntime(NumeroErrore::OggettoNonImpostato,
                         QStringLiteral("Variabile oggetto o variabile del blocco With non impostata."));
}

ErroreRuntime ErroreNonValido()
{
    return ErroreRuntime(NumeroErrore::OggettoNonValido, QStringLiteral("Oggetto non valido o non più impostato."));
}

#include "foundation/sqlite_connection.h"

#include "foundation/shared_entries.h"
#include "foundation/sqlite_open.h"

#include <QFile>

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

void ConnessioneSqlite::ControllaCompagni() const
{
    // A statement begins: a refusal the engine met before it is not this one's cause.
    PrendiRifiutoMotore();
    if (compagniDi.isEmpty())
        return;
    if (const QString rifiuto = RifiutoCompagni(compagniDi, true); !rifiuto.isEmpty())
        throw ErroreRuntime(NumeroErrore::AperturaRifiutata, rifiuto);
}

sqlite3_stmt* ConnessioneSqlite::Prepara(const QByteArray& sql)
{
    ControllaCompagni();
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
    ControllaCompagni();
    const int rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK)
        throw Errore(rc);
}

ErroreRuntime ConnessioneSqlite::Errore(int rc) const
{
    // The engine's words for a file its open refused ("unable to open database file",
    // "attempt to write a readonly database") say nothing of the entry in the way.
    if (const QString rifiuto = PrendiRifiutoMotore(); !rifiuto.isEmpty())
        return ErroreRuntime(NumeroErrore::AperturaRifiutata, rifiuto);
    // The database's name now leads elsewhere (another user put a pipe in its place):
    // the engine stops writing ("readonly"); what took the name is the cause.
    if (db && sqlite3_extended_errcode(db) == SQLITE_READONLY_DBMOVED) {
        const char* nome = sqlite3_db_filename(db, "main");
        if (const QString rifiuto = nome ? RifiutoVoce(QString::fromUtf8(nome)) : QString(); !rifiuto.isEmpty())
            return ErroreRuntime(NumeroErrore::AperturaRifiutata, rifiuto);
    }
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

ErroreRuntime ErroreNonImpostato()
{
    return ErroreRuntime(NumeroErrore::OggettoNonImpostato,
                         QStringLiteral("Variabile oggetto o variabile del blocco With non impostata."));
}

ErroreRuntime ErroreNonValido()
{
    return ErroreRuntime(NumeroErrore::OggettoNonValido, QStringLiteral("Oggetto non valido o non più impostato."));
}

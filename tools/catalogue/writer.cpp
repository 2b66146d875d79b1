/*
 * Creates or reopens one SQLite database and fills it with tables and rows. The constructor opens
 * a transaction that the destructor commits, so an object's lifetime spans one batch of writes. A
 * table must exist before its first row, because the insert statement is built from the column
 * count SQLite reports for it. That statement is kept between rows and rebuilt when the table name
 * changes.
 */
#include "writer.h"

#include <QFile>

#include <sqlite3.h>

#include <stdexcept>

namespace {

[[noreturn]] void Fallisci(sqlite3* db, const QString& cosa)
{
    throw std::runtime_error((cosa + QStringLiteral(": ") + QString::fromUtf8(sqlite3_errmsg(db))).toStdString());
}

// The declared type sets SQLite's column affinity: DOUBLE stores an integer 5 as 5.0, while
// BOOLEAN gets numeric affinity.
const char* TipoSql(Colonna::Tipo t)
{
    switch (t) {
    case Colonna::Testo: return "TEXT COLLATE NOCASE";
    case Colonna::Memo: return "MEMO TEXT COLLATE NOCASE"; // TEXT: keeps "007" a text
    case Colonna::Numero: return "DOUBLE";
    case Colonna::Intero: return "INTEGER";
    case Colonna::Booleano: return "BOOLEAN";
    }
    return "TEXT";
}

} // namespace

// Inner quotes are doubled so that they cannot end the identifier early: a"b becomes "a""b".
QString Identificatore(const QString& nome)
{
    QString q = nome;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

ScrittoreDb::ScrittoreDb(const QString& percorso, Apertura apertura)
{
    int modo = SQLITE_OPEN_READWRITE;
    if (apertura == Apertura::Nuovo) {
        QFile::remove(percorso);
        // Without this flag, opening an absent file fails, which is what Esistente gets.
        modo |= SQLITE_OPEN_CREATE;
    }
    if (sqlite3_open_v2(percorso.toUtf8().constData(), &db_, modo, nullptr) != SQLITE_OK) {
        // A handle is returned even when opening fails; it must still be closed.
        const std::string errore = (QStringLiteral("cannot open ") + percorso + QStringLiteral(": ")
                                    + QString::fromUtf8(sqlite3_errmsg(db_))).toStdString();
        // The message belongs to the handle, so it is copied into errore before the close.
        sqlite3_close(db_);
        throw std::runtime_error(errore);
    }
    Esegui(QStringLiteral("PRAGMA journal_mode=OFF"));
    Esegui(QStringLiteral("PRAGMA synchronous=OFF"));
    Esegui(QStringLiteral("BEGIN"));
}

ScrittoreDb::~ScrittoreDb()
{
    // The statement goes first: sqlite3_close refuses a connection that still has one. Finalizing
    // a null pointer does nothing.
    sqlite3_finalize(insert_);
    sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(db_);
}

void ScrittoreDb::Esegui(const QString& sql)
{
    char* errore = nullptr;
    if (sqlite3_exec(db_, sql.toUtf8().constData(), nullptr, nullptr, &errore) != SQLITE_OK) {
        const QString testo = QString::fromUtf8(errore);
        sqlite3_free(errore);
        throw std::runtime_error((sql + QStringLiteral(": ") + testo).toStdString());
    }
}

void ScrittoreDb::Tabella(const QString& nome, const std::vector<Colonna>& colonne)
{
    QStringList definizioni;
    for (const Colonna& c : colonne)
        definizioni << Identificatore(c.nome) + QLatin1Char(' ') + QLatin1String(TipoSql(c.tipo));
    Esegui(QStringLiteral("CREATE TABLE ") + Identificatore(nome) + QStringLiteral(" (")
           + definizioni.join(QStringLiteral(", ")) + QStringLiteral(")"));
}

void ScrittoreDb::Prepara(const QString& tabella)
{
    if (insert_ && tabella == tabellaCorrente_)
        return;
    sqlite3_finalize(insert_);
    // Cleared at once, so that a throw below does not leave the destructor a statement already
    // finalized.
    insert_ = nullptr;
    sqlite3_stmt* info = nullptr;
    const QByteArray q = (QStringLiteral("SELECT * FROM ") + Identificatore(tabella)).toUtf8();
    if (sqlite3_prepare_v2(db_, q.constData(), -1, &info, nullptr) != SQLITE_OK)
        Fallisci(db_, tabella);
    // The SELECT is never stepped; preparing it is enough to learn the column count.
    colonneCorrenti_ = sqlite3_column_count(info);
    sqlite3_finalize(info);
    QStringList segnaposti;
    for (int i = 0; i < colonneCorrenti_; ++i)
        segnaposti << QStringLiteral("?");
    const QByteArray ins = (QStringLiteral("INSERT INTO ") + Identificatore(tabella) + QStringLiteral(" VALUES (")
                            + segnaposti.join(QLatin1Char(',')) + QLatin1Char(')'))
                               .toUtf8();
    if (sqlite3_prepare_v2(db_, ins.constData(), -1, &insert_, nullptr) != SQLITE_OK)
        Fallisci(db_, tabella);
    // Recorded only once the insert is ready; three columns give VALUES (?,?,?).
    tabellaCorrente_ = tabella;
}

void ScrittoreDb::Riga(const QString& tabella, const std::vector<QVariant>& valori)
{
    Prepara(tabella);
    // The loop below indexes valori by the table's column count, so a shorter row would be read
    // past its end.
    if (static_cast<int>(valori.size()) != colonneCorrenti_)
        throw std::runtime_error(QStringLiteral("%1: %2 values for %3 columns")
                                     .arg(tabella)
                                     .arg(valori.size())
                                     .arg(colonneCorrenti_)
                                     .toStdString());
    // A statement that has been stepped must be reset before it takes new bindings.
    sqlite3_reset(insert_);
    for (int i = 0; i < colonneCorrenti_; ++i) {
        const QVariant& v = valori[static_cast<size_t>(i)];
        // SQLite numbers parameters from 1.
        const int p = i + 1;
        if (v.isNull()) {
            sqlite3_bind_null(insert_, p);
        } else if (v.typeId() == QMetaType::Bool) {
            // True is stored as -1, not 1, so queries comparing with 1 would miss it.
            sqlite3_bind_int(insert_, p, v.toBool() ? -1 : 0);
        } else if (v.typeId() == QMetaType::Int || v.typeId() == QMetaType::LongLong
                   || v.typeId() == QMetaType::UInt || v.typeId() == QMetaType::ULongLong) {
            sqlite3_bind_int64(insert_, p, v.toLongLong());
        } else if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) {
            sqlite3_bind_double(insert_, p, v.toDouble());
        } else {
            const QByteArray t = v.toString().toUtf8();
            // SQLITE_TRANSIENT makes SQLite copy the bytes, as t is gone before the step.
            sqlite3_bind_text(insert_, p, t.constData(), static_cast<int>(t.size()), SQLITE_TRANSIENT);
        }
    }
    if (sqlite3_step(insert_) != SQLITE_DONE)
        Fallisci(db_, tabella);
}

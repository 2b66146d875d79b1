/*
 * Reads SQLite files for the tests through a process-wide store of read-only connections and the
 * tables already read from them. LeggiTabella takes the connection from the store, then returns
 * the table held there or reads and adds it; TabelleDi is built on it, while Scalare shares the
 * connection but runs its query afresh. EseguiSu drops the tables held for a file, then writes
 * through a short-lived connection of its own. FileSorgenti touches no database and only gathers
 * source text.
 */
#include "lettura_catalogo.h"

#include <QDirIterator>
#include <QFile>
#include <QHash>

#include <sqlite3.h>
#include <sys/stat.h>

namespace {

// One connection for one call, for the writes.
class Connessione {
public:
    Connessione(const QString& file, int modo)
    {
        // SQLite hands back a handle even when opening fails, so it is closed here; db() is then
        // nullptr, which the caller tests.
        if (!QFile::exists(file) || sqlite3_open_v2(QFile::encodeName(file).constData(), &db_, modo, nullptr) != SQLITE_OK) {
            sqlite3_close(db_);
            db_ = nullptr;
        }
    }
    ~Connessione() { sqlite3_close(db_); }
    Connessione(const Connessione&) = delete;
    Connessione& operator=(const Connessione&) = delete;
    sqlite3* db() const { return db_; }

private:
    sqlite3* db_ = nullptr;
};

// The readings of a run: the catalogue's rules look the same files up thousands of
// times, and opening a database (its whole schema parsed) costs far more than a lookup.
// Each file is opened once, for as long as the name holds the same file (a copy put in
// its place is opened anew), and each table read once while the database is unchanged:
// SQLite's data_version tells a change made through any other connection, and a write
// through EseguiSu forgets what was read of the file.
class Letture {
public:
    ~Letture()
    {
        for (const Aperta& a : aperte_)
            sqlite3_close(a.db);
    }

    // The open connection to `file`, nullptr when it cannot be read; its tables read so
    // far in `tabelle`, emptied when the database changed since.
    sqlite3* Apri(const QString& file, QHash<QString, TabellaLetta>** tabelle = nullptr)
    {
        struct stat info{};
        const bool esiste = ::stat(QFile::encodeName(file).constData(), &info) == 0;
        auto it = aperte_.find(file);
        // The name alone does not identify a file: once a copy is put in its place, the old
        // connection still reads the old inode. Device and inode together tell the two apart, and
        // the stale entry goes with its tables.
        if (it != aperte_.end() && (!esiste || it->dispositivo != info.st_dev || it->inode != info.st_ino)) {
            sqlite3_close(it->db);
            aperte_.erase(it);
            it = aperte_.end();
        }
        if (!esiste)
            return nullptr;
        if (it == aperte_.end()) {
            sqlite3* db = nullptr;
            if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
                sqlite3_close(db);
                return nullptr;
            }
            it = aperte_.insert(file, Aperta{db, info.st_dev, info.st_ino, -1, {}});
        }
        if (tabelle) {
            // Compared only when tables are asked for, so a call from Scalare does not use up a
            // change the next LeggiTabella must notice. A new entry starts at -1, and a version
            // that cannot be read is -1 too: either way nothing held is reused.
            const qint64 versione = Versione(it->db);
            if (versione != it->versione || versione < 0)
                it->tabelle.clear();
            // The pointer handed out leads into aperte_, so it must be used before the next Apri,
            // which may insert or erase entries.
            it->versione = versione;
            *tabelle = &it->tabelle;
        }
        return it->db;
    }
    void Dimentica(const QString& file)
    {
        if (const auto it = aperte_.find(file); it != aperte_.end())
            it->tabelle.clear();
    }

private:
    static qint64 Versione(sqlite3* db)
    {
        sqlite3_stmt* s = nullptr;
        qint64 v = -1;
        if (sqlite3_prepare_v2(db, "PRAGMA data_version", -1, &s, nullptr) == SQLITE_OK && sqlite3_step(s) == SQLITE_ROW)
            v = sqlite3_column_int64(s, 0);
        sqlite3_finalize(s);
        return v;
    }
    struct Aperta {
        sqlite3* db;
        dev_t dispositivo;
        ino_t inode;
        qint64 versione;
        QHash<QString, TabellaLetta> tabelle;
    };
    QHash<QString, Aperta> aperte_;
};

Letture& LettureDelProcesso()
{
    static Letture letture;
    return letture;
}

// Quotes a name for SQL by doubling the quotes inside it: a"b becomes "a""b".
QString Identificatore(const QString& nome)
{
    QString q = nome;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QVariant Valore(sqlite3_stmt* s, int i)
{
    // The type is asked before the value is fetched, since a conversion may change it. Blobs take
    // the default branch as text does, with the byte count as length.
    switch (sqlite3_column_type(s, i)) {
    case SQLITE_NULL: return {};
    case SQLITE_INTEGER: return QVariant(static_cast<qlonglong>(sqlite3_column_int64(s, i)));
    case SQLITE_FLOAT: return QVariant(sqlite3_column_double(s, i));
    default:
        return QVariant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, i)),
                                          sqlite3_column_bytes(s, i)));
    }
}

} // namespace

std::vector<QVariant> TabellaLetta::ValoriColonna(const QString& colonna) const
{
    std::vector<QVariant> v;
    const int c = Colonna(colonna);
    // An unknown column gives one null per row, where TabellaLetta::Valore throws from at().
    for (const auto& r : righe)
        v.push_back(c < 0 ? QVariant() : r.at(c));
    return v;
}

TabellaLetta LeggiTabella(const QString& file, const QString& tabella)
{
    TabellaLetta t;
    QHash<QString, TabellaLetta>* lette = nullptr;
    sqlite3* db = LettureDelProcesso().Apri(file, &lette);
    if (!db)
        return t;
    if (const auto letta = lette->constFind(tabella); letta != lette->cend())
        return *letta;
    sqlite3_stmt* s = nullptr;
    const QByteArray sql = (QStringLiteral("SELECT * FROM ") + Identificatore(tabella) + QStringLiteral(" ORDER BY rowid")).toUtf8();
    // A missing table fails here, as does one without a rowid; the empty result is not stored.
    if (sqlite3_prepare_v2(db, sql.constData(), -1, &s, nullptr) != SQLITE_OK)
        return t;
    for (int i = 0; i < sqlite3_column_count(s); ++i) {
        t.colonne << QString::fromUtf8(sqlite3_column_name(s, i));
        // SQLite gives a null pointer for a column declared without a type.
        const char* tipo = sqlite3_column_decltype(s, i);
        t.tipi << QString::fromUtf8(tipo ? tipo : "");
    }
    while (sqlite3_step(s) == SQLITE_ROW) {
        std::vector<QVariant> r;
        for (int i = 0; i < t.colonne.size(); ++i)
            r.push_back(Valore(s, i));
        t.righe.push_back(std::move(r));
    }
    sqlite3_finalize(s);
    lette->insert(tabella, t);
    return t;
}

QStringList TabelleDi(const QString& file)
{
    QStringList nomi;
    const TabellaLetta m = LeggiTabella(file, QStringLiteral("sqlite_master"));
    // The filter on type drops indexes, views and triggers, which sqlite_master lists as well.
    for (size_t i = 0; i < m.righe.size(); ++i)
        if (m.Valore(i, QStringLiteral("type")).toString() == QLatin1String("table"))
            nomi << m.Valore(i, QStringLiteral("name")).toString();
    return nomi;
}

QVariant Scalare(const QString& file, const QString& sql)
{
    sqlite3* db = LettureDelProcesso().Apri(file);
    sqlite3_stmt* s = nullptr;
    if (!db || sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
        return {};
    // Only the first row is fetched. No row, a failed query and a stored NULL all come back as the
    // same null QVariant.
    const QVariant v = sqlite3_step(s) == SQLITE_ROW ? Valore(s, 0) : QVariant();
    sqlite3_finalize(s);
    return v;
}

QString EseguiSu(const QString& file, const QString& sql)
{
    LettureDelProcesso().Dimentica(file);
    Connessione c(file, SQLITE_OPEN_READWRITE);
    if (!c.db())
        return QStringLiteral("cannot open ") + file;
    char* errore = nullptr;
    if (sqlite3_exec(c.db(), sql.toUtf8().constData(), nullptr, nullptr, &errore) == SQLITE_OK)
        return {};
    // The message is SQLite's own allocation, so it is copied before it is freed.
    const QString testo = QString::fromUtf8(errore);
    sqlite3_free(errore);
    return testo;
}

QStringList Testi(std::initializer_list<const char*> testi)
{
    QStringList l;
    for (const char* t : testi)
        l << QString::fromUtf8(t);
    return l;
}

std::vector<FileSorgente> FileSorgenti(const QString& cartella)
{
    std::vector<FileSorgente> file;
    QDirIterator it(cartella, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files, QDirIterator::Subdirectories);
    // Files come in the iterator's order, unsorted, and one that cannot be opened is left out.
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            file.push_back({f.fileName(), QString::fromUtf8(f.readAll())});
    }
    return file;
}

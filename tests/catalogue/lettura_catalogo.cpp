#include "lettura_catalogo.h"

#include <QDirIterator>
#include <QFile>

#include <sqlite3.h>

namespace {

// One connection for one call; the catalogue files are small.
class Connessione {
public:
    Connessione(const QString& file, int modo)
    {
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

QString Identificatore(const QString& nome)
{
    QString q = nome;
    q.replace(QLatin1Char('"'), QLatin1String("\"\""));
    return QLatin1Char('"') + q + QLatin1Char('"');
}

QVariant Valore(sqlite3_stmt* s, int i)
{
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
    for (const auto& r : righe)
        v.push_back(c < 0 ? QVariant() : r.at(c));
    return v;
}

TabellaLetta LeggiTabella(const QString& file, const QString& tabella)
{
    TabellaLetta t;
    Connessione c(file, SQLITE_OPEN_READONLY);
    if (!c.db())
        return t;
    sqlite3_stmt* s = nullptr;
    const QByteArray sql = (QStringLiteral("SELECT * FROM ") + Identificatore(tabella) + QStringLiteral(" ORDER BY rowid")).toUtf8();
    if (sqlite3_prepare_v2(c.db(), sql.constData(), -1, &s, nullptr) != SQLITE_OK)
        return t;
    for (int i = 0; i < sqlite3_column_count(s); ++i) {
        t.colonne << QString::fromUtf8(sqlite3_column_name(s, i));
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
    return t;
}

QStringList TabelleDi(const QString& file)
{
    QStringList nomi;
    const TabellaLetta m = LeggiTabella(file, QStringLiteral("sqlite_master"));
    for (size_t i = 0; i < m.righe.size(); ++i)
        if (m.Valore(i, QStringLiteral("type")).toString() == QLatin1String("table"))
            nomi << m.Valore(i, QStringLiteral("name")).toString();
    return nomi;
}

QVariant Scalare(const QString& file, const QString& sql)
{
    Connessione c(file, SQLITE_OPEN_READONLY);
    sqlite3_stmt* s = nullptr;
    if (!c.db() || sqlite3_prepare_v2(c.db(), sql.toUtf8().constData(), -1, &s, nullptr) != SQLITE_OK)
        return {};
    const QVariant v = sqlite3_step(s) == SQLITE_ROW ? Valore(s, 0) : QVariant();
    sqlite3_finalize(s);
    return v;
}

QString EseguiSu(const QString& file, const QString& sql)
{
    Connessione c(file, SQLITE_OPEN_READWRITE);
    if (!c.db())
        return QStringLiteral("cannot open ") + file;
    char* errore = nullptr;
    if (sqlite3_exec(c.db(), sql.toUtf8().constData(), nullptr, nullptr, &errore) == SQLITE_OK)
        return {};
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
    while (it.hasNext()) {
        QFile f(it.next());
        if (f.open(QIODevice::ReadOnly))
            file.push_back({f.fileName(), QString::fromUtf8(f.readAll())});
    }
    return file;
}

/*
 * Times three queries through the program's database class against a generated table in a
 * temporary file: a plain ordered read, the same read with scaled and formatted columns, and a
 * text filter. The table is built once, for the first benchmark that asks for it, and shared by
 * the others. Each benchmark hands its statement to one common loop, which runs it and takes the
 * record count.
 */
#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

#include <sqlite3.h>

#include "foundation/database.h"

// A gearmotor grid: 5,000 rows of 15 columns, read whole into a record set.
namespace {

class Griglia {
public:
    Griglia()
    {
        const QString percorso = dir_.filePath(QStringLiteral("Serie.mdb"));
        sqlite3* s = nullptr;
        sqlite3_open(QFile::encodeName(percorso).constData(), &s);
        // One call creates and fills the table; the recursive query counts k from 1 to 5000. Row k
        // = 45, for example, gets Fs 0.8 + 5 / 10.0 = 1.3, i 5 + 45 = 50 and Campo6 C0.
        sqlite3_exec(s,
                     "CREATE TABLE T (n2 DOUBLE, M2 DOUBLE, Fs DOUBLE, i DOUBLE, Rn2 DOUBLE, Campo6 TEXT COLLATE NOCASE,"
                     " A TEXT COLLATE NOCASE, SM TEXT COLLATE NOCASE, Motcom TEXT COLLATE NOCASE, A1 TEXT COLLATE NOCASE,"
                     " P TEXT COLLATE NOCASE, Motpam TEXT COLLATE NOCASE, n1 INTEGER, Rendimento DOUBLE, Tipo TEXT);"
                     "WITH RECURSIVE c(k) AS (SELECT 1 UNION ALL SELECT k + 1 FROM c WHERE k < 5000)"
                     " INSERT INTO T SELECT k * 0.37, k * 3.1, 0.8 + (k % 40) / 10.0, 5 + k % 90, 1000 + k, 'C' || (k % 9),"
                     " 'A' || (k % 13), 'SM', 'HT71B4', 'A1', 'P71', 'HT71B4', 1400, 0.95, 'C41' || (k % 3) FROM c;",
                     nullptr, nullptr, nullptr);
        sqlite3_close(s);
        db_.SetDataBaseName(percorso);
        db_.Collega();
    }
    CLasseDataBase& db() { return db_; }

private:
    // Declared before db_ and so destroyed after it: the folder is removed only once the database
    // object is gone.
    QTemporaryDir dir_;
    CLasseDataBase db_;
};

Griglia& Dati()
{
    static Griglia g;
    return g;
}

void Leggi(benchmark::State& stato, const QString& sql)
{
    CLasseDataBase& db = Dati().db();
    db.SetSQL(sql);
    for (auto _ : stato) {
        // Here -1 is the value for success.
        if (db.SQLEsegui() != -1)
            stato.SkipWithError("query failed");
        benchmark::DoNotOptimize(db.SQLResult()->RecordCount());
    }
    stato.SetItemsProcessed(stato.iterations() * 5000);
}

void Griglia50Hz(benchmark::State& stato)
{
    Leggi(stato, QStringLiteral("SELECT * FROM T ORDER BY n2 ASC;"));
}
BENCHMARK(Griglia50Hz)->Unit(benchmark::kMillisecond);

void Griglia60Hz(benchmark::State& stato)
{
    Leggi(stato, QStringLiteral(
                     "SELECT Format([n2]*1.15,\"####0.0\") as n260 , cCur(Format([M2]*0.8,\"####\")) as M260 , "
                     "cCur(Format([Fs]*1.2,\"###0.0\")) as Fs60 , i , Rn2 , Campo6 , A , SM , Motcom , A1 , P , Motpam "
                     ", cCur(Format([n1]*1.15,\"####\")) as n160 , Rendimento FROM T ORDER BY n2 ASC;"));
}
BENCHMARK(Griglia60Hz)->Unit(benchmark::kMillisecond);

void FiltroLike(benchmark::State& stato)
{
    Leggi(stato, QStringLiteral("SELECT * FROM T WHERE Campo6 LIKE '*c1*' AND A <> 'a3' ORDER BY n2 ASC;"));
}
BENCHMARK(FiltroLike)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();

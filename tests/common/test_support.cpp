/*
 * Gives tests recorded user interface services, writable copies of catalogue files, and direct
 * SQLite access beside the program's own database class. The SQL helpers open a connection per
 * call and close it before returning, so they hold no lock between calls. LacunaTemporanea builds
 * on EseguiSql to change shared rows and put them back when it goes out of scope.
 */
#include "common/test_support.h"

#include "foundation/failure_report.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

// precedenti_ is the last member declared, so the object is installed after its lists are built.
// The earlier services are kept there for the destructor.
ServiziRegistrati::ServiziRegistrati(Risposta r) : risposta(r), precedenti_(ImpostaServizi(this))
{
    // Each test starts as a fresh run: no failure told yet, no stop asked for.
    AzzeraSegnalazioni();
}

ServiziRegistrati::~ServiziRegistrati()
{
    // Nested objects must go in the reverse order of their creation, or a destroyed one would be
    // installed again.
    ImpostaServizi(precedenti_);
}

Risposta ServiziRegistrati::MostraMessaggio(const QString& testo, Pulsanti, const QString& titolo, IconaMessaggio icona)
{
    messaggi << testo;
    titoli << titolo;
    icone.push_back(icona);
    return risposta;
}

bool ServiziRegistrati::ApriUrl(const QUrl& url)
{
    urlAperti << url.toString();
    return urlApribili;
}

void ServiziRegistrati::TerminaProgramma(int)
{
    // Counts the request and returns, so the code after the call goes on running in a test.
    ++terminazioni;
}

QString CartellaCatalogo()
{
    return QStringLiteral(LUNAR_SAMPLE_DATA);
}

QString CopiaInTemporanea(const QTemporaryDir& dir, const QString& origine)
{
    const QFileInfo info(origine);
    const QString destinazione = dir.filePath(info.fileName());
    if (info.isFile()) {
        QFile::copy(origine, destinazione);
        QFile(destinazione).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        return destinazione;
    }
    QDirIterator it(origine, QDir::Files | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        // The path relative to the source folder keeps the tree: "Liste/a.mdb" lands in "Liste"
        // under the copy. Folders without files are not made, since the iterator lists files only.
        const QString copia = destinazione + QLatin1Char('/') + QDir(origine).relativeFilePath(file);
        QDir().mkpath(QFileInfo(copia).absolutePath());
        QFile::copy(file, copia);
        QFile(copia).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    }
    return destinazione;
}

void EseguiSql(const QString& file, const QStringList& istruzioni)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.toUtf8().constData(), &db), SQLITE_OK) << file.toStdString();
    sqlite3_busy_timeout(db, 5000);
    for (const QString& sql : istruzioni) {
        char* errore = nullptr;
        const int esito = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &errore);
        // EXPECT rather than ASSERT, so a failing statement does not stop the later ones and the
        // connection is still closed.
        EXPECT_EQ(esito, SQLITE_OK) << sql.toStdString() << ": " << (errore ? errore : "");
        sqlite3_free(errore);
    }
    sqlite3_close(db);
}

// The object's address is part of the side table's name, so two gaps open at once in the same file
// do not collide.
LacunaTemporanea::LacunaTemporanea(const QString& file, const QString& tabella, const QString& condizione,
                                   const QString& lacuna)
    : file_(file), tabella_(QLatin1Char('"') + tabella + QLatin1Char('"')), condizione_(condizione),
      copia_(QStringLiteral("\"righe da rimettere %1\"").arg(reinterpret_cast<quintptr>(this)))
{
    // The rows are copied aside before they are changed; the other order would save the gap
    // itself.
    EseguiSql(file_, {QStringLiteral("CREATE TABLE %1 AS SELECT * FROM %2 WHERE %3").arg(copia_, tabella_, condizione_),
                      lacuna.isEmpty() ? QStringLiteral("DELETE FROM %1 WHERE %2").arg(tabella_, condizione_) : lacuna});
}

LacunaTemporanea::~LacunaTemporanea()
{
    // Rows that `lacuna` changed instead of deleting are still in the table and must go first, or
    // the insert would double them. For this they must still meet the condition after the change.
    EseguiSql(file_, {QStringLiteral("DELETE FROM %1 WHERE %2").arg(tabella_, condizione_),
                      QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(tabella_, copia_),
                      QStringLiteral("DROP TABLE %1").arg(copia_)});
}

std::vector<QStringList> LeggiSqlite(const QString& file, const QString& sql)
{
    std::vector<QStringList> righe;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &st, nullptr), SQLITE_OK) << sql.toStdString();
    // When the statement cannot be prepared, st stays null and the result is empty.
    while (st && sqlite3_step(st) == SQLITE_ROW) {
        QStringList r;
        // A Null cell has a null text pointer, which fromUtf8 turns into an empty text.
        for (int c = 0; c < sqlite3_column_count(st); ++c)
            r << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, c)));
        righe.push_back(r);
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return righe;
}

bool ScriviSqlite(const QString& file, const QString& sql)
{
    sqlite3* db = nullptr;
    bool riuscito = sqlite3_open_v2(QFile::encodeName(file).constData(), &db,
                                    SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) == SQLITE_OK;
    char* errore = nullptr;
    if (riuscito)
        riuscito = sqlite3_exec(db, sql.toUtf8().constData(), nullptr, nullptr, &errore) == SQLITE_OK;
    // sqlite3_errmsg needs the connection, so the report comes before the close.
    EXPECT_TRUE(riuscito) << sql.toStdString() << ": " << (errore ? errore : sqlite3_errmsg(db));
    sqlite3_free(errore);
    sqlite3_close(db);
    return riuscito;
}

QByteArray ContenutoFile(const QString& file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

#pragma once

#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/test_support.h"
#include "foundation/database.h"

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// A database file written straight through SQLite (not through the class under test),
// in a temporary folder.
inline QString CreaDatabase(const QTemporaryDir& dir, const QString& nome, const char* sql)
{
    const QString percorso = dir.filePath(nome);
    EseguiSql(percorso, {QString::fromUtf8(sql)});
    return percorso;
}

// A connected object on a fresh database made of `sql`.
class DatabaseDiProva : public ::testing::Test {
protected:
    void Apri(const char* sql, const QString& nome = QStringLiteral("Prova.mdb"))
    {
        ASSERT_TRUE(dir.isValid());
        percorso = CreaDatabase(dir, nome, sql);
        db.SetDataBaseName(percorso);
        ASSERT_EQ(db.Collega(), -1) << db.UltimoErrore().toStdString();
    }

    // Runs a query that must succeed and returns its record set.
    RecordsetPtr Leggi(const QString& sql)
    {
        db.SetSQL(sql);
        const short esito = db.SQLEsegui();
        EXPECT_EQ(esito, -1) << sql.toStdString() << ": " << db.UltimoErrore().toStdString();
        return esito == -1 ? db.SQLResult() : RecordsetPtr();
    }

    QTemporaryDir dir;
    QString percorso;
    CLasseDataBase db;
};

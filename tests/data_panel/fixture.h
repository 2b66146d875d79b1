#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/test_support.h"

// Every test starts from a fresh program on a private copy of the sample catalogue's
// databases (they are opened exclusively): clean records and store, "." as the
// decimal mark, Italian, every series available, the language, motor and form
// relation databases open, message boxes recorded (answered No).
class ProvaPannello : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Connects DBSerie to the series and makes it the current one.
    void CollegaSerie(const QString& serie);
    // A new database of these statements in a folder of the test; returns its path.
    QString CreaDatabase(const QString& nome, const QStringList& istruzioni);

    ServiziRegistrati servizi_{Risposta::No};

public:
    // Rows of a statement run directly on a database of the copy (SQLite dialect).
    static std::vector<QStringList> Sqlite(const QString& file, const QString& sql);

private:
    std::unique_ptr<QTemporaryDir> prova_;
};

// The folder of the program's copy of the catalogue (with "/").
QString CartellaCopia();
// A series' file in that copy.
QString FileCopia(const QString& serie);

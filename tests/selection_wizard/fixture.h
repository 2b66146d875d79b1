#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/test_support.h"
#include "foundation/recordset.h"

class ProceduraSelezione;

// Every test starts from a fresh program: clean records, "." as the decimal mark,
// Italian, the start-up tolerances, and message boxes recorded (answered No, so a
// database failure never ends the test program).
class ProvaProcedura : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Connects DBSerie to a private copy of a series database of the sample catalogue
    // ("A", "C", "F", "S", "KZ").
    void CollegaSerie(const QString& serie);
    // Connects DBSerie to a new database made of these statements.
    void CollegaProva(const QStringList& istruzioni);
    // Rows of a statement run directly on the connected file (SQLite, not the Jet dialect).
    std::vector<QStringList> Sqlite(const QString& sql);
    // Messages shown that begin with "Errore" (a failed statement).
    QStringList ErroriDatabase() const;
    // Series C, HS gear units at 1400 min-1, the whole list (not filtered) for 50 Nm,
    // its tab entered.
    void ListaRiduttoriHS(ProceduraSelezione& p);

    ServiziRegistrati servizi_{Risposta::No};
    QString file_;

private:
    std::unique_ptr<QTemporaryDir> prova_;
};

// A list of texts from literals.
QStringList Lista(const std::vector<const char*>& testi);

// The file of a series in the sample catalogue.
QString FileSerie(const QString& serie);

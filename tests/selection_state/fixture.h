#pragma once

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "common/test_support.h"
#include "foundation/database.h"

// Every test of the selection state starts from the state of a fresh program, with
// "." as the system's decimal separator.
class StatoPulito : public ::testing::Test {
protected:
    void SetUp() override;
};

// A small database made from statements in a temporary folder and connected on `db`
// for the life of the object.
class DatabaseProva {
public:
    DatabaseProva(CLasseDataBase& db, const QString& nomeFile, const QStringList& istruzioni);
    ~DatabaseProva();
    DatabaseProva(const DatabaseProva&) = delete;
    DatabaseProva& operator=(const DatabaseProva&) = delete;
    const QString& Percorso() const { return percorso_; }

private:
    QTemporaryDir cartella_;
    CLasseDataBase& db_;
    QString percorso_;
};

// A working selection of each kind ("Normale" gearmotor, "Applicazione" gearmotor
// with its application data, "Veloce" gear unit), made only of what a saved row
// keeps and in the form in which it comes back, so that saving and restoring it
// must give the very same records.
void PreparaSelezione(const QString& tipo);

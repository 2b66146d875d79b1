#pragma once

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>

#include "common/test_support.h"
#include "foundation/database.h"
#include "quick_selection/cascade.h"

// Every test starts from a fresh program (clean records, "." as the decimal mark,
// Italian) with the motor and language databases of the sample catalogue connected
// and message boxes recorded (answered No, so a database failure never ends the test
// program).
class ProvaVeloce : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Connects DBSerie to a private copy of a series of the sample catalogue and loads
    // the quick selection on it.
    void Apri(const QString& serie);
    // Chooses the entry with this text in ComboN; fails the test when it is missing.
    void Scegli(int combo, const char* testo);
    // The first entry of ComboN that begins with the text.
    void ScegliInizio(int combo, const char* inizio);
    // Series C, size 412, version UP, ratio 19.8, the input given, position B3.
    void FinoAllaPosizione(const char* ingresso);

    ServiziRegistrati servizi_{Risposta::No};
    CascataVeloce c_;
};

// Readable texts in failure messages.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

QStringList Testi(std::initializer_list<const char*> testi);

// The file of a database of the sample catalogue, copied once per test program (the
// catalogue's databases are opened exclusively).
QString CopiaCatalogo(const QString& nome);
QString FileSerie(const QString& serie);

// A small database made from statements (SQLite) in `cartella`, connected on `db`.
void CollegaProva(CLasseDataBase& db, const QString& cartella, const QString& nome, const QStringList& istruzioni);

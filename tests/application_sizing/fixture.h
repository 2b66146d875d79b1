#pragma once

#include <QString>

#include <gtest/gtest.h>

#include "common/test_support.h"

// The sample catalogue's databases, copied once for the test program, with the
// connections of the application window (applications, languages) open on them and
// the series databases reachable through CollegaDBSerie. Every test starts from the
// state of a fresh program, in Italian, with "." as the decimal mark.
class CatalogoApplicazioni : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static QString Cartella();

    ServiziRegistrati servizi{Risposta::No};
};

// The flags in the order SerieAbilitataC, S, F, KZ, A.
std::array<qint16, 5> FlagCorrenti();

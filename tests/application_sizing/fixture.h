#pragma once

#include "common/catalogue_fixture.h"

#include <array>

// The sample catalogue's databases, copied once for the test program, with the
// connections of the application window (applications, languages) open on them and
// the series databases reachable through CollegaDBSerie.
class CatalogoApplicazioni : public CatalogoCondiviso {
protected:
    void SetUp() override;
};

// The flags in the order SerieAbilitataC, S, F, KZ, A.
std::array<qint16, 5> FlagCorrenti();

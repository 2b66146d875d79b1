/*
 * Opens the applications and languages connections for each test once the shared set-up has run,
 * and collects the global series flags in one array.
 */
#include "fixture.h"

#include "foundation/connections.h"
#include "selection_state/records.h"

void CatalogoApplicazioni::SetUp()
{
    CatalogoCondiviso::SetUp();
    ApriDBApplicazioni();
    ApriDBLingue();
    ASSERT_TRUE(DBApplicazioni.Collegato());
    ASSERT_TRUE(DBLingue.Collegato());
}

std::array<qint16, 5> FlagCorrenti()
{
    return {SerieAbilitataC, SerieAbilitataS, SerieAbilitataF, SerieAbilitataKZ, SerieAbilitataA};
}

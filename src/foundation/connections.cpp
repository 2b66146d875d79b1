/*
 * Defines the shared connection objects, which stay unconnected until Collega is called on them.
 */
#include "foundation/connections.h"

CLasseDataBase DBSerie;
CLasseDataBase DBSerie2;
CLasseDataBase DBMotori;
CLasseDataBase DBApplicazioni;
CLasseDataBase DBRelazioniForme;
CLasseDataBase DBGenerale;
CLasseDataBase DBLingue;
CLasseDataBase DBUpgrade;
CLasseDataBase DBSaveSelezioni;
CLasseDataBase DBClienti;

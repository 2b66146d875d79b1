#pragma once

#include "foundation/database.h"

// The shared database connections: one object each for the whole run. The openers
// of start-up point them at their files; every window queries through them.
extern CLasseDataBase DBSerie;          // catalogue of the chosen series
extern CLasseDataBase DBSerie2;         // catalogue of a second series (comparison)
extern CLasseDataBase DBMotori;         // "Motori.mdb"
extern CLasseDataBase DBApplicazioni;   // "Applicazioni.mdb"
extern CLasseDataBase DBRelazioniForme; // "RelazioniForme.mdb"
extern CLasseDataBase DBGenerale;       // "Generale.mdb"
extern CLasseDataBase DBLingue;         // "Lingue.mdb"
extern CLasseDataBase DBUpgrade;        // "Upgrade.mdb"
extern CLasseDataBase DBSaveSelezioni;  // "SaveSelezioni.mdb", the working list
extern CLasseDataBase DBClienti;        // "DataClienti.mdb", the address book

// Checks the result of a database-class call: -1 (success) does nothing; any other
// number tells the failure in words (which file or table, what happened) and asks
// "Interrompere il programma ?" with Yes and No, once per cause and per user action
// (failure_report.h): a failure already told returns at once. Yes starts the normal
// exit (connections closed, temporary files removed); No returns and the caller
// carries on. A full disk, and any failure on the user's own list or address book
// (CLasseDataBase::SetDatiUtente), is told with OK alone: the caller carries on.
void ControllaEsitoDB(short esito);

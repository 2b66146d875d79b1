#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "foundation/folder_path.h"
#include "foundation/ui_services.h"
#include "startup/settings_store.h"
#include "startup/working_list.h"

class CLasseDataBase;

// Start-up and shutdown of the program, the openers of the shared connections and
// the user settings. No windows here: the main frame calls these steps in order.
//
//   Main()                        before any window: folders, decimal mark, the seven
//                                 start-up databases, defaults
//   CaricaFramePrincipale()       main frame's load, first half: folders, temporary
//                                 folder, language, address book
//   (the frame loads the series choice window hidden)
//   PreparaSelezioni()            all series enabled, working list emptied
//   (the frame shows the start screen)
//   ControllaConversioneNumeri()  the decimal-mark checks
//   ScaricaFramePrincipale()      main frame's unload: connections closed, language stored
//
// Every database is opened from a known folder, never from the process's current
// folder: the catalogue's databases from the data folder, the working list and the
// address book from folders the user can write.

// Font packages whose files are missing (system_font.h): told once, in the user's
// language, by the next start, once the language texts can be read.
void SegnalaCaratteriMancanti(const QStringList& pacchetti);

// --- settings: see settings_store.h ---

// --- folders ---
// The folder where the program writes its working files (temporary drawings, the
// working list, saved selections): the user's data folder of the program.
QString CartellaProgrammaUtente();
// The sample catalogue installed with the program, "" when there is none: a
// "catalogue" folder beside the executable, then the shared data folder of an
// installation, then the catalogue of the build.
QString CartellaCatalogoInstallato();
// True when the folder holds at least one of the catalogue's databases.
bool CartellaConCatalogo(const QString& cartella);
// Why a folder cannot be looked into, in the system's words of the user's language
// (missing, not a folder, not readable); "" for a folder that can be read.
QString PercheCartellaIlleggibile(const QString& cartella);
// True when the folder is the sample catalogue installed with the program (any of
// the places CartellaCatalogoInstallato looks at).
bool CatalogoDelProgramma(const QString& cartella);
// The folder of the address book and the quotation's notes: "Talvex_support/" in the
// parent folder of a catalogue the user installed and can write, shared by the users
// of that catalogue; the user's own under the program's folder when the data folder
// is the sample catalogue installed with the program or cannot be written, so that
// nothing is ever written into an installation.
QString CartellaSupporto();

// --- one running copy per user ---
// The user's lock on the program: a file in the folder of the user's working files,
// held until the process ends (the system lets go of it even after a crash). The
// working list is that user's, and two copies must not write it at once. NonScrivibile
// when the lock cannot be had or the folder takes no new file (tried by making one).
enum class EsitoBloccoUtente { Preso, GiaAperto, NonScrivibile };
EsitoBloccoUtente PrendiBloccoUtente(const QString& cartella);

// --- start and stop ---
// The start procedure. Returns false when the program must end (another copy of
// the program is open for this user, no catalogue, or the user chose to stop after a
// failed database); the reason was shown. A second copy ends before it opens any
// database or writes any file. Settings that cannot be stored and a user's folder
// that cannot be written are told once, in the user's language, and the start goes on.
bool Main();
// Defaults of the search tolerances and of the selection records.
void ImpostaValoriIniziali();
// Main frame's load, window-free steps.
void CaricaFramePrincipale();
void PreparaSelezioni();
// "12.12" must read as a number between 12 and 14 and survive a conversion to text
// and back; otherwise the user is told and the program ends (false).
bool ControllaConversioneNumeri();
// Main frame's unload: closes the connections and stores the language.
void ScaricaFramePrincipale();

// Back to the start screen from anywhere: clears the print, new-selection and edit
// flags and the list file name, unloads the summary window when it is loaded, and
// shows the start screen.
void TornaInizio();

// --- the shared connections ---
void ApriDBRelazioniForme();
void ApriDBApplicazioni();
void ApriDBMotori();
void ApriDBGenerale();
void ApriDBLingue();
void ApriDBUpgrade();
// The address book (see customer_book.h): set aside when it is no address book; left
// for its next use when another user holds it at start.
void ApriDBClienti();
// Before a use of the address book: a book another user held when it was to be
// opened is opened now (a failure is told as any other).
void ApriRubricaRinviata();
// A use of the shared address book failed with `esito`: where an entry another user
// put beside it after the start is in the way (refused, naming it), the user is
// offered the personal book as at the start. True when that book is now open and the
// use can be made again on it; otherwise nothing is open in its place and the
// caller tells the failure as usual.
bool RubricaPersonaleDopoGuasto(short esito);
// An address was stored in the book on DBClienti under the key `chiave` (`prima`: its key
// before a change, "" for a new entry): while the personal book stands in for the shared
// one, what is added to it is recorded for the next start (personal_adds.h); a record
// that cannot be written is told.
void IndirizzoMemorizzato(const QString& prima, const QString& chiave);
// Connects DBSerie (DBSerie2) to the catalogue of a series: "A", "C", "F", "S", "KZ",
// and for DBSerie also "Motore" (the motor database). Another code reopens the file
// opened last. Returns -1 or the error number, for ControllaEsitoDB.
short CollegaDBSerie(const QString& serie);
short CollegaDBSerie2(const QString& serie);
// The same on a connection of the caller's own (DBSerie's rules), which the caller
// disconnects.
short CollegaCatalogoSerie(CLasseDataBase& db, const QString& serie);
// Closes every open connection, DBSerie2 included; connections never opened are skipped.
void ChiudiDataBase();

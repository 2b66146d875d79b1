#pragma once

#include <QString>
#include <QStringList>

// Database and file failures told to the user in words: which file (or table), what
// happened, in the user's language, once.
//
// The database class records every failure it returns as a number; ControllaEsitoDB
// (connections.h) turns the number it is handed into the recorded failure's words.
// A cause is told once: again only after its file has opened well, and never twice in
// one user action (a click or a key and everything it sets off), so that the later
// steps of a failed action carry on without asking again.

// A failure as the database class met it.
struct GuastoDatabase {
    int numero = 0;           // the error number the call returned
    QString file;             // the database file ("" when not known)
    QString descrizione;      // the engine's own words
    // The failure is the file's opening, or follows from it (the connection is not
    // open because its opening failed): then numeroCausa and descrizione are the
    // opening's, while numero is what the later call returned.
    bool apertura = false;
    int numeroCausa = 0;      // 0: numero says what happened
    // On the user's own list or address book: the session goes on without it, so the
    // failure is told without offering to end the program.
    bool datiUtente = false;
};

// Kept by the database class for each failure it returns.
void RegistraGuastoDatabase(const GuastoDatabase& guasto);
// The file opened well: a failure to open it is told again from now on.
void DimenticaAperturaFile(const QString& file);
// The user asked for the file again (a new choice of it): every failure of it is
// told again from now on.
void DimenticaGuastiFile(const QString& file);
// The last recorded failure when its number is `numero`, else one with only the number.
GuastoDatabase GuastoPerEsito(int numero);

// What happened, in words of the user's language ("il file non esiste").
QString CausaGuasto(const GuastoDatabase& guasto);
// The cause of an error a call on `file` raised (number and engine's words), for a
// message of the caller's own; a call on a database whose opening failed has the
// opening's cause.
QString CausaErrore(const QString& file, int numero, const QString& descrizione);
// Why a write into `file` failed, as the user can act on it (the file cannot be
// written, is in use, has gone, is no database, the disk is full), else `rifiuto` (the file refused
// what was written): the engine's own words say nothing to the user.
QString CausaScrittura(const QString& file, int numero, const QString& rifiuto);
// A text the user typed as a message quotes it: its first characters, cut with "…",
// so that a pasted page does not fill the screen.
QString Citazione(const QString& testo);
// The whole sentence: the file (or, without one, the number) and the cause.
QString DescriviGuasto(const GuastoDatabase& guasto);
// "Interrompere il programma ?" in the user's language.
QString DomandaInterruzione();

// True when the failure is to be told now; it then counts as told (for its cause and
// for the current user action).
bool DaSegnalare(const GuastoDatabase& guasto);

// For a procedure's own message about a failed database call (its text, with the
// error number it caught): true when that message would say again what the user was
// already told, so it is left out: the cause of the last failure with this number
// was told, or the current action has told a failure, or the program is stopping.
bool GuastoGiaDetto(int numero);

// A new user action begins: the windows call it on every click and key that reaches
// the program outside a message box. Until the first one, and after FineAzioneUtente,
// only the once-per-cause rule holds.
void NuovaAzioneUtente();
void FineAzioneUtente();
// A user action for the life of the object (for code that runs one without an event).
class AzioneUtente {
public:
    AzioneUtente() { NuovaAzioneUtente(); }
    ~AzioneUtente() { FineAzioneUtente(); }
    AzioneUtente(const AzioneUtente&) = delete;
    AzioneUtente& operator=(const AzioneUtente&) = delete;
};

// The user chose to stop the program: the exit is under way through the normal
// path, and no failure asks again meanwhile.
void RichiediChiusura();
bool ChiusuraRichiesta();
// Forgets every told cause, the action and a requested stop (a fresh run; tests).
void AzzeraSegnalazioni();

// A text of table Messaggi of the language database, or, when that database cannot
// give it (it may be the failing one, or older than the key), the built-in text.
QString TestoMessaggio(const QString& chiave);
// The built-in text of a message key in the current language (program_texts.h), ""
// for a key without one; and every message key that has one.
QString TestoMessaggioDiRiserva(const QString& chiave);
QStringList ChiaviMessaggiDiRiserva();

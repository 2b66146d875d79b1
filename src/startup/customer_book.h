#pragma once

#include <QString>

#include "startup/working_list.h"

class CLasseDataBase;

// The shared address book ("DataClienti.mdb") as a start or a use finds it, before
// DBClienti opens it.
struct EsameRubrica {
    enum class Stato {
        Buona,    // it serves (or its opening will say why it cannot)
        Occupata, // another user holds it: tried again on its next use
        Diversa,  // it cannot serve: set aside, `motivo` says why
    };
    Stato stato = Stato::Buona;
    QString motivo;
    // Only the initial notes' table is missing: the addresses serve, the table is added.
    bool senzaNote = false;
    PercheDaParte perche = PercheDaParte::Diversa; // what the set-aside name says
};
// A book serves when its file is an ordinary file and a database, with no trigger, and
// its tables "Informazioni" (the eleven address columns by name at their places) and
// "NoteIniziali" (Identificativo, NomeFile) are plain tables defined so that they take
// the program's rows (text columns, no CHECK, key or NOT NULL of their own, no WITHOUT
// ROWID), in a file whose header allows writing and that the database check finds
// whole. A link that leads nowhere is no book either (nothing can be written there).
EsameRubrica EsaminaRubrica(const QString& file);

// What keeps the shared book `file` from being used, in the user's language, naming
// the file in the way and its owner: another user's link under the book's name in a
// folder open to others, or beside the book a journal, log or shared-memory file of
// the engine's that is no ordinary file or that this user can neither read nor write
// (the engine would fail on it at every start, or write through it). "" when nothing is.
QString BloccoRubrica(const QString& file);

// The book's journal ("-journal") that a write killed before it wrote anything left
// beside `file`: empty or with a zeroed header, which the engine takes for no journal
// (nothing to roll back) but other users of a shared book may be unable to write over.
// Removed when it is the user's own ordinary file and no one is writing the book (its
// write lock taken for the moment); anything else stays as it is.
void RimuoviGiornaleVuoto(const QString& file);

// Gives the book open on `db` the initial notes' table, as the catalogue's book has it
// (text columns, names unique). -1 or the error number, for ControllaEsitoDB.
short AggiungiNoteIniziali(CLasseDataBase& db);

#pragma once

#include <QString>
#include <QStringList>

#include "foundation/set_aside.h"
#include "selection_state/saved_list.h"

// The working list of saved selections and the list files the user loads into it.

// The working list file ("SaveSelezioni.mdb" in the program's folder).
QString FileListaDiLavoro();
// Opens the working list on DBSaveSelezioni (start-up's connections, startup.h): the
// catalogue's empty list is copied there on first use.
void ApriDBSaveSelezioni();
// Loads a list file (a saved copy of the working list) in place of the working list.
// Refuses the program's own databases ("System file, do not open!"), unread what is no
// ordinary file (a folder, a named pipe, a device), and any file that does not read
// whole as a list or would refuse the program's rows (ControllaTabellaLista: the table
// and its definition, its indexes and triggers, at most RigheListaMassime rows, every
// row); the user is told which file and what is wrong. The chosen
// file is copied beside the working list and checked there, the working list is set
// aside as "<working list>.precedente" (a link, or a copy, removed once the new list
// is open) and the copy is renamed over it in one step: interrupted at any moment, the
// working list is the old one or the new one. On any failure the working list stays as it was, open. True when the
// working list now holds the chosen file's rows.
bool CaricaFileLista(const QString& file);
// True for an ordinary file (a link to one too): a folder, a named pipe or a device is
// no database file, and reading a pipe could wait for ever.
bool FileOrdinario(const QString& file);
// The names of the program's own databases, which are never taken as list files.
const QStringList& NomiFileDiSistema();

// The steps of a load, in order, as CaricaFileLista reaches them.
enum class PassoCaricaLista {
    InCopia,      // part of the chosen file is written beside the working list
    Copiata,      // the copy is whole on disk
    Controllata,  // the copy reads as a list
    Chiusa,       // the working connection is closed
    MessaDaParte, // the working list is kept aside
    Sostituita,   // the copy has taken the working list's name
    Riaperta,     // the working connection is open on it
};
// What is wrong with a list, in words of the user's language.
QString MotivoDifettoLista(const DifettoLista& difetto);


// The working list as start-up finds it, before it opens: a copy left by a load that
// was cut short goes; a missing working list gets back the one the last load set
// aside, and a whole one makes that kept copy go; a working list that does not read as a list is set aside under a dated name
// in its folder, so that the program starts with the catalogue's empty list. Returns
// what to tell the user ("" when nothing was set aside), for AvvisaListaMessaDaParte
// once the language texts can be read.
struct ListaMessaDaParte {
    QString file;  // the working list
    QString copia; // the dated name it now has ("" when nothing was set aside)
    DifettoLista difetto;
};
ListaMessaDaParte ControllaListaDiLavoro();
// The reason a list with `difetto` is set aside under.
PercheDaParte PercheDaParteDi(const DifettoLista& difetto);
void AvvisaListaMessaDaParte(const ListaMessaDaParte& messa);

// What keeps a database file from taking every write: its header allows reading only
// (SolaLettura), or the database check finds it damaged (Integrita); Nessuno otherwise,
// also for a file that does not open (its opening tells why).
DifettoLista DifettoScrittura(const QString& file);
// A link that leads nowhere (a drive not mounted, a file gone): Collegamento, with
// where it points as `nome`; Nessuno for anything else, a missing path included.
DifettoLista DifettoCollegamento(const QString& file);
// The words of a table definition's difference (a clause, a column's constraint or
// type, an extra column), as LISTA MES STRUTTURA and RUBRICA MES STRUTTURA carry them.
QString DettaglioStruttura(const DifettoLista& difetto);

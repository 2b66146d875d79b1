#pragma once

#include <QString>

// Addresses the user adds to her personal address book while it stands in for a
// shared one she could not use (another user's entry in its way, met at the start or
// later): the next start that opens the shared book names them and offers to add them
// there. Only those are offered: what the personal book held before (the catalogue's
// entries it was copied with, addresses of the user's own) never is. They are known by
// their keys, kept with the two books' names in the user's folder of the program
// ("AggiuntePersonali.json"), written whole at each add.

// The record's file in the folder of the user's working files.
QString FileAggiuntePersonali();

// The entry `chiave` was stored in the personal book `personale` standing in for the
// shared book `condivisa` (`prima`: its key before a change, "" for a new entry): a new
// entry is recorded; a recorded one renamed keeps its record under its new name. False,
// with `errore` naming the file and the cause, when the record could not be written.
bool RegistraAggiuntaPersonale(const QString& condivisa, const QString& personale, const QString& prima,
                               const QString& chiave, QString& errore);

// At a start that opened the shared book `condivisa` on DBClienti: the entries the
// record holds for it that the personal book still has are named, with the personal
// book, and the user is asked whether to add them. With Yes they are added in one
// transaction, each unless the shared book has an entry of its name: the same entry (an
// earlier offer's, a colleague's) is not added twice; another one stays as it is, and
// the user is told which addresses stay in the personal book only. Answered either way,
// their record goes; a failed write keeps it for the next start and is told.
void OffriAggiuntePersonali(const QString& condivisa);

#pragma once

#include <QString>

// The working list written out to a list file of the user's choice (a whole copy of
// the working saved-selection database). Loading a list file is the foundation's
// CaricaFileLista (working_list.h).

// True when the bare name of `file` is one of the program's own databases, whatever
// its letter case ("Lingue.mdb" as "lingue.mdb"); a name that only contains one is not.
bool NomeFileDiSistemaRifiutato(const QString& file);

// Copies the working list to `destinazione`, replacing a file of that name only once
// the copy is complete. Refuses the program's own databases ("System file, do not
// save!"). The working connection is closed for the copy and always opened again;
// any failure is told to the user and leaves `destinazione` as it was. True on success.
bool SalvaFileLista(const QString& destinazione);

// A list file name the user can find again: a file name (not a folder), not hidden
// (no leading "."; so not only dots either) and without a backslash (a folder
// separator elsewhere, here part of one odd name). SalvaFileLista refuses any other, saying so.
bool NomeFileListaValido(const QString& file);
// A name typed without extension gets ".mdb", the extension of list files; a name
// that is no valid list file name stays as it is (the save refuses it).
QString ConEstensioneLista(const QString& file);

#pragma once

#include <QString>
#include <QStringList>

// The working list of saved selections and the list files the user loads into it.

// The working list file ("SaveSelezioni.mdb" in the program's folder).
QString FileListaDiLavoro();
// Loads a list file (a saved copy of the working list) in place of the working list.
// Refuses the program's own databases ("System file, do not open!") and files that
// are not lists; on any failure the working list stays as it was, open, and the user
// is told why. True when the working list now holds the chosen file's rows.
bool CaricaFileLista(const QString& file);
// The names of the program's own databases, which are never taken as list files.
const QStringList& NomiFileDiSistema();

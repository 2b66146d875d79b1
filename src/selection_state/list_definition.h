#pragma once

#include <QString>

struct DifettoLista;

// The definition of table "SaveSelezioni" as the program makes it (the catalogue's
// empty list, of which every list file is a copy): 164 columns, text but for the
// number (1), the by-torque flag (17) and the application number (68), with no
// constraint, key or table option. Another definition may read well and then refuse
// or change the rows the program writes (a CHECK, a NOT NULL column the program leaves
// empty, a key, WITHOUT ROWID, STRICT, a column computed or of another type).
inline constexpr int ColonneTabellaLista = 164;

// What in `creazione` (the table's CREATE TABLE statement, as the database keeps it)
// differs from the program's definition; empty DifettoLista when nothing does. Column
// names are the caller's to check; a letter case of a keyword, quotes and blanks do
// not count, nor a type or collation that stores and compares the rows as the program's.
DifettoLista DifettoDefinizioneLista(const QString& creazione);

// The same for a table of `colonne` text columns that the program writes by position
// (the address book's tables): further columns may follow, bare or with a type, as
// long as they leave a row without them as it is written: NULL, a DEFAULT of a
// literal value, NOT NULL with a DEFAULT that is not NULL, a harmless collation.
DifettoLista DifettoDefinizioneTesti(const QString& creazione, int colonne);

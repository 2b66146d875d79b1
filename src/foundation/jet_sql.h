#pragma once

#include <QByteArray>
#include <QString>

#include "foundation/jet_functions.h"

// The catalogue's statements are written in the dialect of the engine the catalogue
// was made for (Microsoft Jet). This is the one place that turns them into SQLite:
//
//   [name]                 -> "name"               (identifiers; unknown names fail, never
//                                                    become text)
//   "text"                 -> 'text'               (Jet has no quoted identifiers: "####"
//                                                    and " " are literals)
//   'text' next to = <> < > <= >= or in an IN list gets COLLATE NOCASE, so that literals
//                             compare case-insensitively whatever the column's collation
//   a & b & c              -> JetConcat(a, b, c)   (Null reads as ""; operands end at the
//                                                    comparison, logic and clause words)
//   True / False           -> -1 / 0
//   LIKE                   kept; the connection's like() is Jet's (* ? # [list] [!list],
//                             case-insensitive); % and _ are ordinary characters
//                             (the functions, Format and cCur among them: jet_functions.h)
//   SELECT .. ORDER BY z UNION SELECT .. ORDER BY z
//                          -> the ORDER BY of every branch but the last is dropped; the last
//                             one orders the whole union, which is the order Jet gave (a
//                             UNION's rows were merged and sorted by it). Without ORDER BY,
//                             SQLite merges a UNION through an index on all its columns, so
//                             its rows come out sorted, as Jet's did.
//   DISTINCTROW            -> DISTINCT
//   CREATE TABLE text columns (TEXT, CHAR, VARCHAR, MEMO ...) get COLLATE NOCASE, so that
//                             tables the program makes itself compare and DISTINCT as Jet
//   a trailing ";"         dropped; anything but blanks after it is refused (3142), so no
//                             pasted text can append a second statement
// Nothing inside a string literal or a bracketed name is ever rewritten.
//
// Division by zero: Jet stopped the statement with an error; SQLite gives Null, so the
// row's computed value reads Null and comparisons with it are false. Callers check a
// divisor typed by the user before they build the statement.

struct IstruzioneTradotta {
    QByteArray testo;   // SQLite text, UTF-8
    QString tabella;    // the one table of a plain single-table SELECT, when rowid was added
    bool conRowid = false; // the first result column is the table's rowid (hidden)
    int errore = 0;     // non-zero: the text was refused, with this error number
    QString descrizione;
};

// Translates one statement. With aggiungiRowid, a plain SELECT on one table (no
// DISTINCT, UNION, GROUP BY, aggregate or join) gets the rowid as a first column so that
// its record set can be edited. Results are cached by text.
IstruzioneTradotta TraduciJet(const QString& jet, bool aggiungiRowid);

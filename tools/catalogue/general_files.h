#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

#include "writer.h"

// Stops the generation: throws std::runtime_error with the text.
[[noreturn]] void ErroreDati(const QString& testo);

// A text table of data/: UTF-8, one row a line, cells split by tabs, the first line
// naming the columns. Empty lines and lines starting with "#" are skipped. Cells are
// taken exactly as written (blanks at either end are part of a language key or a
// caption); an empty cell stands for Null. A row may leave trailing cells out.
struct TabellaTesto {
    QString percorso;
    QStringList colonne;
    std::vector<QStringList> righe;

    // Position of a column; throws when the table has no such column.
    int Colonna(const QString& nome) const;
    // The cell as text ("" when empty) or as a value (Null when empty).
    QString Testo(const QStringList& riga, const QString& colonna) const;
    QVariant Valore(const QStringList& riga, const QString& colonna) const;
    // A numeric cell: a whole number or a decimal with "."; Null when empty.
    QVariant Numero(const QStringList& riga, const QString& colonna) const;
};

// Reads a text table; throws std::runtime_error naming the file and line on a
// malformed row (more cells than columns).
TabellaTesto LeggiTabellaTesto(const QString& percorso);

// A cell as a database value: Null for "", else the text.
QVariant TestoONull(const QString& cella);
// A numeric cell as a database value (int for whole numbers, double otherwise);
// throws on anything that is not a number.
QVariant NumeroONull(const QString& cella, const QString& dove);

// Creates a table with the given columns and fills it with every row of a text
// table, taking each column from the text column of the same name (numbers parsed
// for numeric columns). The text table may hold further columns, which are ignored.
void ScriviTabellaDaTesto(ScrittoreDb& db, const QString& nome, const std::vector<Colonna>& colonne,
                          const TabellaTesto& testo);

// A file of an archive: its bare name at the archive root and its bytes.
struct MembroArchivio {
    QString nome;
    QByteArray dati;
};

// Writes a zip archive (the catalogue's ".DAT" files) with the members in the order
// given, deflated, every member stamped with one fixed date, so that the same
// members always give the same bytes. Throws std::runtime_error on failure.
void ScriviArchivio(const QString& percorso, const std::vector<MembroArchivio>& membri);

// Adds members to an archive written before (a later part adding its files to an
// earlier part's archive): a member of the same name, compared without regard to case,
// is replaced, and the archive is written again with its members in name order, as
// ScriviArchivio writes them. Throws std::runtime_error on failure.
void AggiungiAdArchivio(const QString& percorso, const std::vector<MembroArchivio>& nuovi);

// The bytes of a file; throws when it cannot be read.
QByteArray LeggiFile(const QString& percorso);
// Writes a file whole, creating its folder; throws when it cannot be written.
void ScriviFile(const QString& percorso, const QByteArray& dati);

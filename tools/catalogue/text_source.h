#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

#include "writer.h"

// The plain-text sources of the catalogue (data/series/*.txt, data/motors/*.txt).
//
// A source is read line by line. "#" at the start of a field starts a comment; fields are separated by blanks;
// a field in double quotes may hold blanks and "#". A line is a directive: its first
// field is the key, the other fields are positional, except those written name=value,
// which are options. A block "table <name>" ... "end" holds literal rows of a table,
// one row per line, "-" for Null.

struct DirettivaSorgente {
    QString chiave;
    QStringList campi;
    QMap<QString, QString> opzioni;
    QString origine;   // "file:line", for messages

    bool Ha(const QString& opzione) const { return opzioni.contains(opzione); }
    QString Testo(const QString& opzione) const;                      // throws when missing
    QString Testo(const QString& opzione, const QString& predefinito) const;
    double Numero(const QString& opzione) const;                      // throws when missing or not a number
    double Numero(const QString& opzione, double predefinito) const;
    QString Campo(int i) const;                                       // throws when missing
    double NumeroCampo(int i) const;
    [[noreturn]] void Errore(const QString& messaggio) const;
};

struct TabellaSorgente {
    QString nome;
    QList<QStringList> righe;   // "-" already turned into a null QString
    QList<QString> origini;
};

class SorgenteTesto {
public:
    static SorgenteTesto Leggi(const QString& percorso);

    QList<DirettivaSorgente> direttive;
    QList<TabellaSorgente> tabelle;

    QList<DirettivaSorgente> Tutte(const QString& chiave) const;
    const DirettivaSorgente& Unica(const QString& chiave) const;   // throws unless exactly one
    const TabellaSorgente& Tabella(const QString& nome) const;     // throws when missing
    bool HaTabella(const QString& nome) const;

private:
    QString percorso_;
};

// A number written in a source: "." is the decimal mark, nothing else is accepted.
double NumeroTesto(const QString& testo, const QString& origine);

// The values of a literal row converted to the column types: numbers for Numero and
// Intero columns, text otherwise, null for a null field. Throws on a count mismatch.
std::vector<QVariant> ValoriRiga(const QStringList& campi, const std::vector<Colonna>& colonne,
                                 const QString& origine);

// Writes a literal table of a source into a database, with the given columns.
void ScriviTabellaLetterale(ScrittoreDb& db, const TabellaSorgente& tabella, const std::vector<Colonna>& colonne);

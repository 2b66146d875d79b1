#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <initializer_list>
#include <ostream>
#include <vector>

// Read-only access to a generated catalogue database for the tests of the
// generator: whole tables in stored order, with their declared column types. Each
// database is opened once a run and each table read once while it is unchanged, however
// many rules look it up.
struct TabellaLetta {
    QStringList colonne;
    QStringList tipi;                        // declared types, as written by the generator
    std::vector<std::vector<QVariant>> righe; // in stored order; Null is a null QVariant

    int Colonna(const QString& nome) const { return static_cast<int>(colonne.indexOf(nome)); }
    QVariant Valore(size_t riga, const QString& colonna) const { return righe.at(riga).at(Colonna(colonna)); }
    // Every value of one column, Null as a null QVariant.
    std::vector<QVariant> ValoriColonna(const QString& colonna) const;
};

// The table of a database file; an empty result (no columns) when the file or the
// table does not exist.
TabellaLetta LeggiTabella(const QString& file, const QString& tabella);
// The tables of a database file, in creation order.
QStringList TabelleDi(const QString& file);
// Runs one statement on a file; returns "" on success, else the engine's message.
QString EseguiSu(const QString& file, const QString& sql);

// The first value of the first row of a query, or Null.
QVariant Scalare(const QString& file, const QString& sql);

// Readable texts in test failures.
inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}

// The C++ files of a source folder and its subfolders, with their text.
struct FileSorgente {
    QString percorso;
    QString testo;
};
std::vector<FileSorgente> FileSorgenti(const QString& cartella);

// A list of texts from literals (the project builds without implicit conversions).
QStringList Testi(std::initializer_list<const char*> testi);

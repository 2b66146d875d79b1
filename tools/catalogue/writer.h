#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <vector>

struct sqlite3;
struct sqlite3_stmt;

// One column of a generated table: its name as the program reads it and its
// declared type. Text columns compare case-insensitively, as the catalogue engine did.
struct Colonna {
    QString nome;
    enum Tipo { Testo, Numero, Intero, Booleano, Memo } tipo = Testo;
};

// Writes one SQLite database of the catalogue. The file is created afresh, or, with
// Apertura::Esistente, a file an earlier part wrote is opened to take more tables;
// rows keep the order of insertion (the program reads some tables in stored order).
// Any failure throws std::runtime_error with the SQLite message.
class ScrittoreDb {
public:
    enum class Apertura { Nuovo, Esistente };
    explicit ScrittoreDb(const QString& percorso, Apertura apertura = Apertura::Nuovo);
    ~ScrittoreDb();
    ScrittoreDb(const ScrittoreDb&) = delete;
    ScrittoreDb& operator=(const ScrittoreDb&) = delete;

    void Tabella(const QString& nome, const std::vector<Colonna>& colonne);
    // One row, values in column order; a null QVariant writes Null.
    void Riga(const QString& tabella, const std::vector<QVariant>& valori);
    void Esegui(const QString& sql);

private:
    void Prepara(const QString& tabella);

    sqlite3* db_ = nullptr;
    QString tabellaCorrente_;
    sqlite3_stmt* insert_ = nullptr;
    int colonneCorrenti_ = 0;
};

// An SQL identifier in double quotes (names hold blanks, "/" and apostrophes).
QString Identificatore(const QString& nome);

#pragma once

// The open SQLite handle behind one CLasseDataBase connection, shared (weakly) with
// the record sets it produced. Private to the database class and the record sets.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QVariant>

#include <memory>

#include <sqlite3.h>

#include "foundation/runtime_error.h"

struct ConnessioneSqlite {
    ConnessioneSqlite() = default;
    ~ConnessioneSqlite();
    ConnessioneSqlite(const ConnessioneSqlite&) = delete;
    ConnessioneSqlite& operator=(const ConnessioneSqlite&) = delete;

    // A prepared statement for the SQLite text, kept for the next run of the same
    // text. Throws ErroreRuntime. The caller resets it after use (Istruzione does).
    sqlite3_stmt* Prepara(const QByteArray& sql);
    // Runs a statement without result rows; throws ErroreRuntime.
    void Esegui(const char* sql);
    // The last failure of the handle as the system's error number.
    ErroreRuntime Errore(int rc) const;

    sqlite3* db = nullptr;
    int inUso = 0;              // cached statements being run: the cache is not emptied meanwhile
    // The database whose journal, log and shared memory are looked at before every
    // statement, for reading and writing ("" for none: CLasseDataBase::SetControllaCompagni).
    QString compagniDi;

private:
    // Throws AperturaRifiutata when the files beside `compagniDi` are in the way.
    void ControllaCompagni() const;
    QHash<QByteArray, sqlite3_stmt*> istruzioni_;
};

// A statement from the connection's cache, reset and unbound when it goes.
class Istruzione {
public:
    Istruzione(ConnessioneSqlite& c, const QByteArray& sql) : c_(c), st_(c.Prepara(sql)) { ++c_.inUso; }
    ~Istruzione()
    {
        sqlite3_reset(st_);
        sqlite3_clear_bindings(st_);
        --c_.inUso;
    }
    Istruzione(const Istruzione&) = delete;
    Istruzione& operator=(const Istruzione&) = delete;
    sqlite3_stmt* get() const { return st_; }

private:
    ConnessioneSqlite& c_;
    sqlite3_stmt* st_;
};

// An SQLite failure (result code and message) as the system's error number.
ErroreRuntime ErroreSqlite(int rc, const QString& messaggio);

// A value bound to a parameter (1-based) and a column read back, in the conventions of
// the record sets (booleans as -1 / 0, whole numbers as int when they fit).
void LegaValore(sqlite3_stmt* st, int parametro, const QVariant& valore);
QVariant LeggiColonna(sqlite3_stmt* st, int colonna);

// An identifier for SQLite, between double quotes.
QString IdentificatoreSqlite(const QString& nome);

// The run time's errors for a missing object (91) and one that was closed (3420).
ErroreRuntime ErroreNonImpostato();
ErroreRuntime ErroreNonValido();

#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

#include "foundation/runtime_error.h"

struct ConnessioneSqlite; // an open SQLite handle, shared with the database class

// Field types as the catalogue's callers know them (the data-access codes of the
// original engine): callers test for 10 to tell a text column.
enum TipoCampo : int {
    CampoBooleano = 1,
    CampoIntero = 4,     // whole number
    CampoValuta = 5,
    CampoDoppio = 7,     // real number
    CampoTesto = 10,
    CampoMemo = 12,
};

// A record set: the rows of one query or of one whole table, held in memory and
// read through a cursor. Callers move with MoveFirst / MoveNext and test Eof(),
// read fields by position (0 = first) or by name, and edit rows of a record set
// that comes from one table (a whole table, or a plain SELECT on one table).
//
// Failures that the original run time raised as errors (no current record, an
// unknown field, a closed record set) throw ErroreRuntime; the database class's
// own operations turn those into the -1 / error-number convention.
class Recordset {
public:
    struct Riga {
        qint64 rowid = 0;             // source row, when the set is editable
        std::vector<QVariant> valori; // one per field; a null QVariant is Null
    };

    Recordset(QStringList nomi, std::vector<int> tipi, std::vector<Riga> righe);
    ~Recordset();
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    // --- shape ---
    int FieldCount() const;
    QString FieldName(int campo) const;
    int FieldType(int campo) const;
    // Position of a field by name, compared case-insensitively as the engine did;
    // "[name]" is accepted. -1 when there is none.
    int FieldIndex(QStringView nome) const;
    // Exact, case-sensitive test of a field name (EsisteCampo relies on it).
    bool HasFieldExact(const QString& nome) const;

    // --- cursor ---
    int RecordCount() const;   // rows in the set (not the engine's "rows reached")
    bool Eof() const;
    bool Bof() const;
    int AbsolutePosition() const; // 0-based; -1 before the first / after the last row
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    void MoveTo(int posizione);   // 0-based absolute position

    // --- values of the current row (throw on no current record / unknown field) ---
    QVariant Value(int campo) const;
    QVariant Value(QStringView nome) const;
    bool IsNull(int campo) const;
    bool IsNull(QStringView nome) const;
    // Text of a value; Null reads as "" (the usual "& """ idiom of the callers).
    QString Text(int campo) const;
    QString Text(QStringView nome) const;

    // Direct access for views (grid models): no cursor move, no throw.
    const Riga& RigaAt(int posizione) const { return righe_[posizione]; }

    // --- editing (only for sets bound to one table of an open database) ---
    bool IsEditable() const;
    void Edit();
    void AddNew();
    void SetValue(int campo, const QVariant& valore);
    void SetValue(QStringView nome, const QVariant& valore);
    // Writes the pending Edit / AddNew to the table; throws ErroreRuntime on failure
    // (the row in memory is left as it was).
    void Update();
    void CancelUpdate();
    // Deletes the current row from the table and from the set.
    void Delete();

    // --- life ---
    void Close();
    bool IsOpen() const { return aperto_; }

    // Binds the set to a table of a database, making it editable (database class only).
    // The set holds the connection weakly: once the database is closed, edits fail.
    void CollegaSorgente(std::weak_ptr<ConnessioneSqlite> db, const QString& tabella);

private:
    enum class Modifica { Nessuna, Edit, AddNew };

    void RichiediAperto() const;
    void RichiediRigaCorrente() const;
    int RichiediCampo(QStringView nome) const;

    QStringList nomi_;
    std::vector<int> tipi_;
    std::vector<Riga> righe_;
    int posizione_ = 0;
    bool aperto_ = true;

    std::weak_ptr<ConnessioneSqlite> db_;
    QString tabella_;
    Modifica modifica_ = Modifica::Nessuna;
    Riga buffer_;
};

using RecordsetPtr = std::shared_ptr<Recordset>;

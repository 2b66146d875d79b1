#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>
#include <vector>

#include "foundation/runtime_error.h"

struct ConnessioneSqlite; // an open SQLite handle, shared with the database class

// Field types as the catalogue's callers know them (the data-access codes the stored
// tables were described with): callers test for 10 to tell a text column.
enum TipoCampo : int {
    CampoBooleano = 1,
    CampoIntero = 4,     // whole number
    CampoValuta = 5,
    CampoDoppio = 7,     // real number
    CampoData = 8,
    CampoTesto = 10,
    CampoBinario = 11,
    CampoMemo = 12,
};

// A record set: the rows of one query or of one whole table, held in memory and
// read through a cursor. Callers move with MoveFirst / MoveNext and test Eof(),
// read fields by position (0 = first) or by name, and edit rows of a record set
// that comes from one table (a whole table, or a plain SELECT on one table).
//
// Values: a Null is a null QVariant; whole numbers read as int (qlonglong when they do
// not fit), real numbers as double, texts as QString. Booleans are stored -1 / 0 and
// read as those numbers.
//
// Failures that callers trap as numbered errors throw ErroreRuntime with its
// number: no current record (3021, also MoveFirst on an empty set), a deleted record
// (3167), an unknown field (3265), a closed set or a set whose database was closed
// (3420), a set that cannot be edited (3027), Update without Edit / AddNew (3020), a
// computed field written (3164). The database class's own operations turn those into
// the -1 / error-number convention.
class Recordset {
public:
    struct Riga {
        qint64 rowid = 0;             // source row, when the set is editable
        std::vector<QVariant> valori; // one per field; a null QVariant is Null
        bool cancellata = false;      // deleted through this set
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
    int RecordCount() const;   // rows in the set, less those deleted through it
    bool Eof() const;
    bool Bof() const;
    int AbsolutePosition() const; // 0-based; -1 before the first / after the last row
    void MoveFirst();
    void MoveNext();
    void MovePrevious();
    void MoveLast();
    void MoveTo(int posizione);   // 0-based absolute position

    // --- values of the current row (throw on no current record / unknown field) ---
    // During Edit / AddNew they read the row being edited.
    QVariant Value(int campo) const;
    QVariant Value(QStringView nome) const;
    bool IsNull(int campo) const;
    bool IsNull(QStringView nome) const;
    // Text of a value; Null reads as "" (the usual "& """ idiom of the callers). Real
    // numbers are written with up to 15 significant digits and "." as the mark.
    QString Text(int campo) const;
    QString Text(QStringView nome) const;

    // Direct access for views (grid models): no cursor move, no throw. Positions run
    // over RigheInMemoria() and include rows deleted through the set (cancellata).
    int RigheInMemoria() const { return static_cast<int>(righe_.size()); }
    const Riga& RigaAt(int posizione) const { return righe_[static_cast<size_t>(posizione)]; }

    // --- editing (only for sets bound to one table of an open database) ---
    bool IsEditable() const;
    void Edit();
    void AddNew();
    void SetValue(int campo, const QVariant& valore);
    void SetValue(QStringView nome, const QVariant& valore);
    // Writes the pending Edit / AddNew to the table in one step: on failure it throws
    // ErroreRuntime and leaves table and set as they were, still in Edit / AddNew.
    // A new row goes to the end of the set; the current row stays where it was.
    void Update();
    void CancelUpdate();
    // Deletes the current row from the table; the set keeps it as deleted, so that
    // MoveNext goes on with the row after it.
    void Delete();

    // --- life ---
    void Close();
    bool IsOpen() const;

    // Ties the set to its connection: once the database is closed, every use fails
    // with 3420 (database class only).
    void LegaConnessione(std::weak_ptr<ConnessioneSqlite> db);
    // Binds the set to a table of a database, making it editable (database class only).
    // colonne: the table column of each field ("" for a computed field); empty: the
    // field names. The set holds the connection weakly: once the database is closed,
    // edits fail.
    void CollegaSorgente(std::weak_ptr<ConnessioneSqlite> db, const QString& tabella, QStringList colonne = {});

private:
    enum class Modifica { Nessuna, Edit, AddNew };

    void RichiediAperto() const;
    void RichiediRigaCorrente() const;
    void RichiediEditabile() const;
    int RichiediCampo(QStringView nome) const;
    void RichiediIndice(int campo) const;
    const Riga& RigaLetta() const;
    std::shared_ptr<ConnessioneSqlite> Connessione() const;
    void RileggiRiga(ConnessioneSqlite& db, Riga& riga) const;

    QStringList nomi_;
    std::vector<int> tipi_;
    std::vector<Riga> righe_;
    int posizione_ = 0;
    int cancellate_ = 0;
    bool aperto_ = true;

    bool legato_ = false;
    std::weak_ptr<ConnessioneSqlite> db_;
    QString tabella_;
    QStringList colonne_;
    Modifica modifica_ = Modifica::Nessuna;
    Riga buffer_;
    std::vector<bool> modificati_;
};

using RecordsetPtr = std::shared_ptr<Recordset>;

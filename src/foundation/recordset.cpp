/*
 * Holds the rows of one query in memory, moves a cursor over them and writes changes back to a
 * single SQLite table by rowid. Reads pass through RigaLetta, which picks either the pending
 * buffer_ or the row under the cursor. Edit or AddNew prepares buffer_, SetValue changes it and
 * marks the field, and Update writes the marked fields, reads the row back and stores it in
 * righe_. Deleted rows stay in righe_ with a flag, so positions do not shift and the relative
 * moves step over them.
 */
#include "foundation/recordset.h"

#include "foundation/jet_functions.h"
#include "foundation/sqlite_connection.h"

namespace {

[[noreturn]] void Solleva(int numero, const QString& descrizione)
{
    throw ErroreRuntime(numero, descrizione);
}

// Strips one outer pair of brackets: "[Nome]" gives "Nome". The size test also keeps front() and
// back() off an empty view.
QStringView SenzaParentesi(QStringView nome)
{
    if (nome.size() >= 2 && nome.front() == u'[' && nome.back() == u']')
        return nome.mid(1, nome.size() - 2);
    return nome;
}

} // namespace

Recordset::Recordset(QStringList nomi, std::vector<int> tipi, std::vector<Riga> righe)
    : nomi_(std::move(nomi)), tipi_(std::move(tipi)), righe_(std::move(righe))
{
    // Pads a short type list with CampoTesto and cuts a long one, so a field number checked
    // against nomi_ is valid for tipi_ too.
    tipi_.resize(static_cast<size_t>(nomi_.size()), CampoTesto);
}

Recordset::~Recordset() = default;

int Recordset::FieldCount() const
{
    RichiediAperto();
    return static_cast<int>(nomi_.size());
}

QString Recordset::FieldName(int campo) const
{
    RichiediAperto();
    RichiediIndice(campo);
    return nomi_[campo];
}

int Recordset::FieldType(int campo) const
{
    RichiediAperto();
    RichiediIndice(campo);
    return tipi_[static_cast<size_t>(campo)];
}

// With duplicate names the first field wins. There is no open check: the names outlive Close, so
// this still answers on a closed set.
int Recordset::FieldIndex(QStringView nome) const
{
    const QStringView cercato = SenzaParentesi(nome);
    for (qsizetype i = 0; i < nomi_.size(); ++i)
        if (cercato.compare(nomi_[i], Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

bool Recordset::HasFieldExact(const QString& nome) const
{
    return nomi_.contains(nome, Qt::CaseSensitive);
}

int Recordset::RecordCount() const
{
    RichiediAperto();
    // Deleted rows are still in righe_: 5 rows with 2 deleted count as 3.
    return static_cast<int>(righe_.size()) - cancellate_;
}

bool Recordset::Eof() const
{
    RichiediAperto();
    // Compares with all the rows in memory, deleted ones included. An empty set is at Eof from the
    // start, since 0 >= 0; after Delete the cursor rests on the deleted row until it is moved.
    return posizione_ >= static_cast<int>(righe_.size());
}

bool Recordset::Bof() const
{
    RichiediAperto();
    return posizione_ < 0 || righe_.empty();
}

int Recordset::AbsolutePosition() const
{
    RichiediAperto();
    return posizione_ < 0 || posizione_ >= static_cast<int>(righe_.size()) ? -1 : posizione_;
}

void Recordset::MoveFirst()
{
    RichiediAperto();
    // At least one live row is needed here, or the loop below would run off the end of righe_.
    if (RecordCount() == 0)
        Solleva(NumeroErrore::NessunRecordCorrente, QStringLiteral("Nessun record corrente."));
    // Moving the cursor drops a pending Edit or AddNew without writing it; the other moves do the
    // same.
    modifica_ = Modifica::Nessuna;
    posizione_ = 0;
    while (righe_[static_cast<size_t>(posizione_)].cancellata)
        ++posizione_;
}

void Recordset::MoveNext()
{
    RichiediAperto();
    if (posizione_ >= static_cast<int>(righe_.size()))
        Solleva(NumeroErrore::NessunRecordCorrente, QStringLiteral("Nessun record corrente."));
    modifica_ = Modifica::Nessuna;
    const int n = static_cast<int>(righe_.size());
    // Steps at least once, then on over deleted rows. With rows 0 to 3 and rows 1 and 2 deleted,
    // it goes from 0 to 3, then to 4, which is Eof; one more call raises 3021.
    do
        ++posizione_;
    while (posizione_ < n && righe_[static_cast<size_t>(posizione_)].cancellata);
}

void Recordset::MovePrevious()
{
    RichiediAperto();
    if (posizione_ < 0 || righe_.empty())
        Solleva(NumeroErrore::NessunRecordCorrente, QStringLiteral("Nessun record corrente."));
    modifica_ = Modifica::Nessuna;
    // The mirror of MoveNext: from Eof it reaches the last live row, and from the first live row
    // it stops at -1, which is Bof.
    do
        --posizione_;
    while (posizione_ >= 0 && righe_[static_cast<size_t>(posizione_)].cancellata);
}

void Recordset::MoveLast()
{
    RichiediAperto();
    if (RecordCount() == 0)
        Solleva(NumeroErrore::NessunRecordCorrente, QStringLiteral("Nessun record corrente."));
    modifica_ = Modifica::Nessuna;
    posizione_ = static_cast<int>(righe_.size()) - 1;
    while (righe_[static_cast<size_t>(posizione_)].cancellata)
        --posizione_;
}

// Takes a raw position in righe_, counting deleted rows. Landing on a deleted one is accepted
// here; reading it then raises RecordCancellato.
void Recordset::MoveTo(int posizione)
{
    RichiediAperto();
    if (posizione < 0 || posizione >= static_cast<int>(righe_.size()))
        Solleva(NumeroErrore::NessunRecordCorrente, QStringLiteral("Nessun record corrente."));
    modifica_ = Modifica::Nessuna;
    posizione_ = posizione;
}

const Recordset::Riga& Recordset::RigaLetta() const
{
    RichiediAperto();
    // The buffer comes before the cursor check because AddNew needs no current row: its fields can
    // be read even in an empty set.
    if (modifica_ != Modifica::Nessuna)
        return buffer_;
    RichiediRigaCorrente();
    return righe_[static_cast<size_t>(posizione_)];
}

QVariant Recordset::Value(int campo) const
{
    const Riga& r = RigaLetta();
    RichiediIndice(campo);
    return r.valori[static_cast<size_t>(campo)];
}

QVariant Recordset::Value(QStringView nome) const
{
    const Riga& r = RigaLetta();
    return r.valori[static_cast<size_t>(RichiediCampo(nome))];
}

bool Recordset::IsNull(int campo) const
{
    return Value(campo).isNull();
}

bool Recordset::IsNull(QStringView nome) const
{
    return Value(nome).isNull();
}

namespace {

QString TestoValore(const QVariant& v)
{
    if (v.isNull())
        return {};
    // Real numbers take the Jet formatting instead of QVariant's own, to keep the text form the
    // callers expect.
    if (v.typeId() == QMetaType::Double)
        return TestoGeneraleJet(v.toDouble());
    return v.toString();
}

} // namespace

QString Recordset::Text(int campo) const
{
    return TestoValore(Value(campo));
}

QString Recordset::Text(QStringView nome) const
{
    return TestoValore(Value(nome));
}

// Answers without throwing, even on a closed set. Single computed fields can still refuse a write
// in SetValue.
bool Recordset::IsEditable() const
{
    return aperto_ && !tabella_.isEmpty() && !db_.expired();
}

void Recordset::Edit()
{
    RichiediEditabile();
    RichiediRigaCorrente();
    // Works on a copy, so righe_ keeps the old values until Update has succeeded. Calling Edit
    // again starts over from the stored row.
    buffer_ = righe_[static_cast<size_t>(posizione_)];
    modificati_.assign(static_cast<size_t>(nomi_.size()), false);
    modifica_ = Modifica::Edit;
}

void Recordset::AddNew()
{
    RichiediEditabile();
    // The rowid 0 is a placeholder that Update replaces with the one SQLite assigns. Fields start
    // as Null, but those never set are left out of the INSERT, so the table's defaults apply to
    // them.
    buffer_ = Riga{0, std::vector<QVariant>(static_cast<size_t>(nomi_.size())), false};
    modificati_.assign(static_cast<size_t>(nomi_.size()), false);
    modifica_ = Modifica::AddNew;
}

void Recordset::SetValue(int campo, const QVariant& valore)
{
    RichiediAperto();
    RichiediIndice(campo);
    if (modifica_ == Modifica::Nessuna)
        Solleva(NumeroErrore::AggiornamentoSenzaEdit, QStringLiteral("Update o CancelUpdate senza AddNew o Edit."));
    // An empty column name marks a computed field. Indexing colonne_ is valid here because a
    // pending edit implies a table, and CollegaSorgente sizes the list to the fields when it sets
    // one.
    if (colonne_[campo].isEmpty())
        Solleva(NumeroErrore::CampoNonAggiornabile,
                QStringLiteral("Impossibile aggiornare il campo '%1'.").arg(nomi_[campo]));
    buffer_.valori[static_cast<size_t>(campo)] = valore;
    // Marks the field even if the value equals the old one, so Update will write it.
    modificati_[static_cast<size_t>(campo)] = true;
}

void Recordset::SetValue(QStringView nome, const QVariant& valore)
{
    SetValue(RichiediCampo(nome), valore);
}

// The table's current values of the fields that come from it.
void Recordset::RileggiRiga(ConnessioneSqlite& db, Riga& riga) const
{
    // campi maps result columns back to fields: with colonne_ "Id", "", "Nome" it holds 0 and 2,
    // so result column 1 goes to field 2. Computed fields keep the value they had.
    QStringList elenco;
    std::vector<int> campi;
    for (qsizetype i = 0; i < colonne_.size(); ++i) {
        if (!colonne_[i].isEmpty()) {
            elenco << IdentificatoreSqlite(colonne_[i]);
            campi.push_back(static_cast<int>(i));
        }
    }
    if (campi.empty())
        return;
    const QByteArray sql = (QStringLiteral("SELECT ") + elenco.join(QLatin1Char(',')) + QStringLiteral(" FROM ")
                            + IdentificatoreSqlite(tabella_) + QStringLiteral(" WHERE rowid=?"))
                               .toUtf8();
    Istruzione st(db, sql);
    sqlite3_bind_int64(st.get(), 1, riga.rowid);
    const int rc = sqlite3_step(st.get());
    // No row at all means that the rowid is no longer in the table.
    if (rc == SQLITE_DONE)
        Solleva(NumeroErrore::RecordCancellato, QStringLiteral("Il record è stato eliminato."));
    if (rc != SQLITE_ROW)
        throw db.Errore(rc);
    for (size_t k = 0; k < campi.size(); ++k)
        riga.valori[static_cast<size_t>(campi[k])] = LeggiColonna(st.get(), static_cast<int>(k));
}

void Recordset::Update()
{
    RichiediAperto();
    if (modifica_ == Modifica::Nessuna)
        Solleva(NumeroErrore::AggiornamentoSenzaEdit, QStringLiteral("Update o CancelUpdate senza AddNew o Edit."));
    // The shared pointer keeps the connection alive until the end of the call.
    const std::shared_ptr<ConnessioneSqlite> db = Connessione();

    QStringList nomi;
    std::vector<size_t> campi;
    for (size_t i = 0; i < modificati_.size(); ++i) {
        if (modificati_[i]) {
            nomi << IdentificatoreSqlite(colonne_[static_cast<qsizetype>(i)]);
            campi.push_back(i);
        }
    }
    // An Edit that set no field ends here as a success, without touching the table.
    if (modifica_ == Modifica::Edit && campi.empty()) {
        modifica_ = Modifica::Nessuna;
        return;
    }
    QString sql;
    if (modifica_ == Modifica::Edit) {
        // The join puts "=?," between names and the tail closes the last one: a and b give
        // "a=?,b=? WHERE rowid=?".
        sql = QStringLiteral("UPDATE ") + IdentificatoreSqlite(tabella_) + QStringLiteral(" SET ")
              + nomi.join(QStringLiteral("=?,")) + QStringLiteral("=? WHERE rowid=?");
    } else if (campi.empty()) {
        // SQLite accepts no empty column list, so a new row with no field set needs this form.
        sql = QStringLiteral("INSERT INTO ") + IdentificatoreSqlite(tabella_) + QStringLiteral(" DEFAULT VALUES");
    } else {
        QStringList segnaposti;
        for (size_t k = 0; k < campi.size(); ++k)
            segnaposti << QStringLiteral("?");
        sql = QStringLiteral("INSERT INTO ") + IdentificatoreSqlite(tabella_) + QStringLiteral(" (")
              + nomi.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") + segnaposti.join(QLatin1Char(','))
              + QLatin1Char(')');
    }

    // Write and read back under one savepoint: either both happen or neither.
    db->Esegui("SAVEPOINT aggiornamento_recordset");
    // A second copy, so that a failure leaves buffer_ as the caller filled it.
    Riga nuova = buffer_;
    try {
        {
            // The inner block destroys this statement before the row is read back and the
            // savepoint released.
            Istruzione st(*db, sql.toUtf8());
            // Parameters count from 1, in the order of campi. After the loop p is the next free
            // one: with two fields they take 1 and 2, and the rowid takes 3.
            int p = 1;
            for (const size_t i : campi)
                LegaValore(st.get(), p++, buffer_.valori[i]);
            if (modifica_ == Modifica::Edit)
                sqlite3_bind_int64(st.get(), p, buffer_.rowid);
            const int rc = sqlite3_step(st.get());
            if (rc != SQLITE_DONE)
                throw db->Errore(rc);
            // An UPDATE that matches no row is no error for SQLite; the count of changed rows is
            // what reveals a vanished row.
            if (modifica_ == Modifica::Edit && sqlite3_changes(db->db) != 1)
                Solleva(NumeroErrore::RecordCancellato, QStringLiteral("Il record è stato eliminato."));
        }
        if (modifica_ == Modifica::AddNew)
            nuova.rowid = sqlite3_last_insert_rowid(db->db);
        // Picks up what the table really stored, such as defaults, trigger effects and values
        // converted by the column's affinity.
        RileggiRiga(*db, nuova);
        db->Esegui("RELEASE aggiornamento_recordset");
    } catch (...) {
        // ROLLBACK TO undoes the work but leaves the savepoint open, hence the RELEASE. The result
        // is ignored so that the first error is the one rethrown; modifica_ is still set, so the
        // caller can correct the values and retry, or cancel.
        sqlite3_exec(db->db, "ROLLBACK TO aggiornamento_recordset; RELEASE aggiornamento_recordset", nullptr,
                     nullptr, nullptr);
        throw;
    }

    if (modifica_ == Modifica::Edit) {
        // posizione_ is still the row that Edit copied, because every cursor move ends the pending
        // edit.
        righe_[static_cast<size_t>(posizione_)] = std::move(nuova);
    } else {
        // A position past the end (Eof) stays past the end.
        const bool allaFine = posizione_ >= static_cast<int>(righe_.size());
        righe_.push_back(std::move(nuova));
        // With 3 rows and the cursor at 3, the new row takes position 3, so the cursor must go to
        // 4 to stay at Eof.
        if (allaFine)
            posizione_ = static_cast<int>(righe_.size());
    }
    modifica_ = Modifica::Nessuna;
}

void Recordset::CancelUpdate()
{
    RichiediAperto();
    if (modifica_ == Modifica::Nessuna)
        Solleva(NumeroErrore::AggiornamentoSenzaEdit, QStringLiteral("Update o CancelUpdate senza AddNew o Edit."));
    // Leaving the mode is enough: Edit and AddNew never move the cursor, so reads return to the
    // current row.
    modifica_ = Modifica::Nessuna;
}

void Recordset::Delete()
{
    RichiediEditabile();
    // A pending edit is dropped first, even when the checks or the deletion below then fail.
    modifica_ = Modifica::Nessuna;
    RichiediRigaCorrente();
    const std::shared_ptr<ConnessioneSqlite> db = Connessione();
    Riga& riga = righe_[static_cast<size_t>(posizione_)];
    Istruzione st(*db, (QStringLiteral("DELETE FROM ") + IdentificatoreSqlite(tabella_)
                        + QStringLiteral(" WHERE rowid=?"))
                           .toUtf8());
    sqlite3_bind_int64(st.get(), 1, riga.rowid);
    const int rc = sqlite3_step(st.get());
    if (rc != SQLITE_DONE)
        throw db->Errore(rc);
    // Marked only after the table accepted the deletion, so a failed DELETE leaves the row
    // readable. cancellate_ must grow with each flag, as RecordCount relies on it.
    riga.cancellata = true;
    ++cancellate_;
}

void Recordset::Close()
{
    if (!IsOpen())
        Solleva(NumeroErrore::OggettoNonValido, QStringLiteral("Oggetto non valido o non più impostato."));
    aperto_ = false;
    modifica_ = Modifica::Nessuna;
    // Swapping with an empty vector releases the memory, which clear() need not do.
    std::vector<Riga>().swap(righe_);
    posizione_ = 0;
    cancellate_ = 0;
}

bool Recordset::IsOpen() const
{
    // legato_ is needed because a weak pointer never assigned is also expired: without it, a set
    // tied to no database would look closed.
    return aperto_ && !(legato_ && db_.expired());
}

void Recordset::LegaConnessione(std::weak_ptr<ConnessioneSqlite> db)
{
    db_ = std::move(db);
    legato_ = true;
}

void Recordset::CollegaSorgente(std::weak_ptr<ConnessioneSqlite> db, const QString& tabella, QStringList colonne)
{
    LegaConnessione(std::move(db));
    tabella_ = tabella;
    colonne_ = colonne.isEmpty() ? nomi_ : std::move(colonne);
    // Fields beyond the end of the given list get an empty column name and so count as computed.
    colonne_.resize(nomi_.size());
}

void Recordset::RichiediAperto() const
{
    if (!aperto_ || (legato_ && db_.expired()))
        Solleva(NumeroErrore::OggettoNonValido, QStringLiteral("Oggetto non valido o non più impostato."));
}

void Recordset::RichiediRigaCorrente() const
{
    // The range must be checked before the deleted flag is read, since -1 and the row count are
    // normal cursor positions.
    if (posizione_ < 0 || posizione_ >= static_cast<int>(righe_.size()))
        Solleva(NumeroErrore::NessunRecordCorrente, QStringLiteral("Nessun record corrente."));
    if (righe_[static_cast<size_t>(posizione_)].cancellata)
        Solleva(NumeroErrore::RecordCancellato, QStringLiteral("Il record è stato eliminato."));
}

void Recordset::RichiediEditabile() const
{
    // Checked first, so that a closed set reports 3420 rather than 3027.
    RichiediAperto();
    if (tabella_.isEmpty())
        Solleva(NumeroErrore::SoloLettura,
                QStringLiteral("Impossibile aggiornare. Il database o l'oggetto è di sola lettura."));
}

int Recordset::RichiediCampo(QStringView nome) const
{
    const int i = FieldIndex(nome);
    if (i < 0)
        Solleva(NumeroErrore::CampoNonTrovato,
                QStringLiteral("Elemento non trovato in questo insieme: %1").arg(nome.toString()));
    return i;
}

void Recordset::RichiediIndice(int campo) const
{
    if (campo < 0 || campo >= nomi_.size())
        Solleva(NumeroErrore::CampoNonTrovato,
                QStringLiteral("Elemento non trovato in questo insieme: campo %1").arg(campo));
}

std::shared_ptr<ConnessioneSqlite> Recordset::Connessione() const
{
    // lock() tests and takes the connection in one step, so it cannot expire between the check and
    // its use.
    std::shared_ptr<ConnessioneSqlite> db = db_.lock();
    if (!db)
        Solleva(NumeroErrore::OggettoNonValido, QStringLiteral("Oggetto non valido o non più impostato."));
    return db;
}

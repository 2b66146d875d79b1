/*
 * Runs statements written for Jet on SQLite files, behind calls that return -1 for success or an
 * error number. Collega opens the file; later calls get the connection from Connessione, translate
 * their text with TraduciJet and keep what LeggiRecordset reads in a member record set. Inside,
 * failures travel as ErroreRuntime exceptions; the calls that return a number catch them and
 * record them for the failure report, mostly through Fallito. The builders at the end only compose
 * Jet text and need no connection.
 */
#include "foundation/database.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

#include "foundation/failure_report.h"
#include "foundation/jet_functions.h"
#include "foundation/jet_sql.h"
#include "foundation/recordset_reader.h"
#include "foundation/shared_entries.h"
#include "foundation/sqlite_connection.h"
#include "foundation/sqlite_open.h"
#include "foundation/ui_services.h"

namespace {

// A Jet statement read into a record set; a SELECT on a view has no rowid, so it is
// read again without one.
RecordsetPtr LeggiJet(const std::shared_ptr<ConnessioneSqlite>& c, const QString& jet)
{
    // The first translation asks for a rowid along with the columns, and passes the table name on
    // with it.
    IstruzioneTradotta t = TraduciJet(jet, true);
    if (t.errore)
        throw ErroreRuntime(t.errore, t.descrizione);
    try {
        return LeggiRecordset(c, {t.testo, t.conRowid, t.tabella});
    } catch (const ErroreRuntime& e) {
        // Only the complaint about the added rowid leads to a second reading. A missing parameter
        // of another name, or a different error, goes to the caller unchanged.
        if (!t.conRowid || e.Numero() != NumeroErrore::ParametriMancanti || !e.Descrizione().contains(QLatin1String("rowid")))
            throw;
    }
    t = TraduciJet(jet, false);
    return LeggiRecordset(c, {t.testo, false, {}});
}

// How long a statement waits for another connection's write before it fails: far
// longer than any write of the program takes.
constexpr int AttesaBloccoMs = 5000;

// No file the engine opens, for any connection, waits on a pipe or follows another
// user's link: in place before the first open.
[[maybe_unused]] const bool apertureProtette = (ProteggiApertureMotore(), true);

// Tells errors in the wording of a statement from the others; SQLEsegui keeps its previous result
// after one of these.
bool ErroreDiTesto(int numero)
{
    using namespace NumeroErrore;
    return numero == ErroreSintassi || numero == CaratteriDopoFine || numero == ColonneUnioneDiverse;
}

} // namespace

// ---------------------------------------------------------------------------------
// CLasseDataBase

CLasseDataBase::CLasseDataBase() = default;
CLasseDataBase::~CLasseDataBase() = default;

// Turns an exception into the number a public call returns, after storing its text and recording
// it for the report.
short CLasseDataBase::Fallito(const ErroreRuntime& e)
{
    ultimoErrore_ = e.Descrizione();
    GuastoDatabase g{e.Numero(), dataBaseName_, e.Descrizione()};
    g.datiUtente = datiUtente_;
    // A call on a connection whose opening failed fails for the opening's reason.
    if (!db_ && numeroApertura_ != 0 && e.Numero() == NumeroErrore::OggettoNonImpostato) {
        // If the file was not found in Collega and SQLEsegui is then called, the report carries
        // the file's error as the cause, while the number returned is still that of the unset
        // object.
        g.apertura = true;
        g.numeroCausa = numeroApertura_;
        g.descrizione = erroreApertura_;
    }
    RegistraGuastoDatabase(g);
    return static_cast<short>(e.Numero());
}

// The caller gets a share of its own, so the connection stays open while it works even if db_ is
// reset meanwhile.
std::shared_ptr<ConnessioneSqlite> CLasseDataBase::Connessione() const
{
    if (!db_)
        throw ErroreNonImpostato();
    return db_;
}

RecordsetPtr CLasseDataBase::RichiediSQLResult() const
{
    if (!sqlResult_)
        throw ErroreNonImpostato();
    return sqlResult_;
}

bool CLasseDataBase::Collegato() const
{
    return db_ != nullptr;
}

short CLasseDataBase::Collega(const QString& connect)
{
    Q_UNUSED(connect) // the catalogue's password: SQLite files carry none
    try {
        // The old connection is let go first, so a failed opening leaves the object unconnected
        // rather than still on the previous file.
        db_.reset();
        const QFileInfo info(dataBaseName_);
        // Something other than a file or folder has the name (another user's pipe): said
        // as it is, with its owner.
        if (const QString rifiuto =
                info.exists() && !info.isFile() && !info.isDir() ? RifiutoVoce(dataBaseName_) : QString();
            !rifiuto.isEmpty())
            throw ErroreRuntime(NumeroErrore::AperturaRifiutata, rifiuto);
        // A folder passes the test above and is refused here, together with an empty name and a
        // missing file.
        if (dataBaseName_.isEmpty() || !info.isFile())
            throw ErroreRuntime(NumeroErrore::FileDatabaseNonTrovato,
                                QStringLiteral("Impossibile trovare il file '%1'.").arg(dataBaseName_));
        const QByteArray nome = QFile::encodeName(dataBaseName_);
        ProteggiApertureMotore();
        PrendiRifiutoMotore();
        // The new connection stays local until every step below has passed; an exception on the
        // way drops it and db_ remains null.
        auto c = std::make_shared<ConnessioneSqlite>();
        // Read-write when the file allows it, otherwise SQLite opens it read-only.
        const int modo = soloLettura_ ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE;
        if (controllaCompagni_)
            c->compagniDi = dataBaseName_;
        // SQLite normally sets the handle even when opening fails, which lets Errore read the
        // message from it. With NOMUTEX SQLite does no locking of its own, so two threads must not
        // use the connection at the same time.
        const int rc = sqlite3_open_v2(nome.constData(), &c->db, modo | SQLITE_OPEN_NOMUTEX, nullptr);
        if (rc != SQLITE_OK)
            throw c->Errore(rc);
        sqlite3_busy_timeout(c->db, AttesaBloccoMs);
        // A misspelt "[name]" becomes "name": it must fail, never read as a text.
        sqlite3_db_config(c->db, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(c->db, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        // The Jet functions must be registered before a translated statement that uses them is
        // prepared.
        if (RegistraFunzioniJet(c->db) != SQLITE_OK)
            throw c->Errore(sqlite3_errcode(c->db));
        c->Esegui("PRAGMA temp_store=MEMORY");
        // Opening alone does not read the file's contents; this query makes SQLite read the header
        // and the schema.
        c->Esegui("SELECT count(*) FROM sqlite_master"); // a file that is no database fails here
        db_ = std::move(c);
        // Not cleared by Scollega, which uses it to tell a closed connection from one never
        // opened.
        eraCollegato_ = true;
        // A successful opening wipes the earlier failure, or Fallito would go on naming it as the
        // cause.
        numeroApertura_ = 0;
        erroreApertura_.clear();
        DimenticaAperturaFile(dataBaseName_);
        return -1;
    } catch (const ErroreRuntime& e) {
        // Kept so that Fallito can give this reason for later calls on the unconnected object.
        numeroApertura_ = e.Numero();
        erroreApertura_ = e.Descrizione();
        ultimoErrore_ = e.Descrizione();
        RegistraGuastoDatabase({e.Numero(), dataBaseName_, e.Descrizione(), true, e.Numero(), datiUtente_});
        return static_cast<short>(e.Numero());
    }
}

// Records an opening failure decided outside Collega in the same way as Collega's own: the
// connection is dropped and the reason kept for later calls.
short CLasseDataBase::AperturaFallita(int numero, const QString& descrizione)
{
    db_.reset();
    numeroApertura_ = numero;
    erroreApertura_ = descrizione;
    ultimoErrore_ = descrizione;
    RegistraGuastoDatabase({numero, dataBaseName_, descrizione, true, numero, datiUtente_});
    return static_cast<short>(numero);
}

short CLasseDataBase::RifiutaApertura(const QString& motivo)
{
    return AperturaFallita(NumeroErrore::AperturaRifiutata, motivo);
}

// Closing twice is an error: the object counts as no longer valid if it was ever connected, and as
// never set otherwise.
short CLasseDataBase::Scollega()
{
    if (!db_)
        return Fallito(eraCollegato_ ? ErroreNonValido() : ErroreNonImpostato());
    db_.reset();
    return -1;
}

// Runs one transaction command. SQLite itself refuses a BEGIN inside a transaction and a COMMIT or
// ROLLBACK outside one, and that comes back as an error number.
short CLasseDataBase::Transazione(const char* comando)
{
    try {
        Connessione()->Esegui(comando);
        return -1;
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
}

short CLasseDataBase::IniziaTransazione()
{
    // A deferred transaction that reads first and writes later cannot wait for
    // another writer (SQLite would deadlock) and fails at once: writers take the
    // write lock up front and wait their turn.
    return Transazione(soloLettura_ ? "BEGIN" : "BEGIN IMMEDIATE");
}

bool CLasseDataBase::InTransazione() const
{
    // Autocommit is off from BEGIN to COMMIT or ROLLBACK. SQLite can also roll back by itself
    // after some errors, such as a full disk, and this then returns false.
    return db_ && sqlite3_get_autocommit(db_->db) == 0;
}

short CLasseDataBase::ConfermaTransazione()
{
    return Transazione("COMMIT");
}

short CLasseDataBase::AnnullaTransazione()
{
    return Transazione("ROLLBACK");
}

// Runs the statement held in sql_ and keeps its rows in sqlResult_. Given a name, it first saves
// the statement as a view of that name; the name must be free, so a second call with it fails
// until SQLDelete drops the view.
short CLasseDataBase::SQLEsegui(const QString& nomeQuery)
{
    // Zeroed before anything can fail, so a failed call leaves both at 0.
    sqlRows_ = 0;
    sqlCols_ = 0;
    try {
        const std::shared_ptr<ConnessioneSqlite> c = Connessione();
        if (!nomeQuery.isEmpty()) {
            const IstruzioneTradotta t = TraduciJet(sql_, false);
            if (t.errore)
                throw ErroreRuntime(t.errore, t.descrizione);
            // SQLite stores the view's text and runs it later, so it must be the translated
            // statement and not the Jet one.
            const QByteArray vista = "CREATE VIEW " + IdentificatoreSqlite(nomeQuery).toUtf8() + " AS " + t.testo;
            Istruzione st(*c, vista);
            const int rc = sqlite3_step(st.get());
            if (rc != SQLITE_DONE)
                throw c->Errore(rc);
        }
        RecordsetPtr rs;
        try {
            rs = LeggiJet(c, sql_);
        } catch (const ErroreRuntime& e) {
            // A wording error leaves the earlier result in place; other reading errors discard it,
            // so that old rows are not taken for the new answer.
            if (!ErroreDiTesto(e.Numero()))
                sqlResult_.reset();
            throw;
        }
        sqlResult_ = rs;
        // A flag and not a count: 1 when there are rows, 0 when there are none.
        sqlRows_ = rs->RecordCount() > 0 ? 1 : 0;
        sqlCols_ = rs->FieldCount();
        return -1;
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
}

short CLasseDataBase::SQLClose()
{
    return Chiudi(sqlResult_);
}

// Runs a statement for its effect, such as an INSERT, UPDATE or DELETE, and leaves sqlResult_
// alone.
short CLasseDataBase::TabellaASQL(const QString& istruzione)
{
    try {
        const std::shared_ptr<ConnessioneSqlite> c = Connessione();
        const IstruzioneTradotta t = TraduciJet(istruzione, false);
        if (t.errore)
            throw ErroreRuntime(t.errore, t.descrizione);
        Istruzione st(*c, t.testo);
        // A statement that returns columns and changes nothing is a selection, and is refused
        // before its first step.
        if (sqlite3_column_count(st.get()) > 0 && sqlite3_stmt_readonly(st.get()))
            throw ErroreRuntime(NumeroErrore::IstruzioneSelezione,
                                QStringLiteral("Impossibile eseguire una query di selezione."));
        int rc;
        // Rows a writing statement may return are passed over; the work is complete only when the
        // step reports SQLITE_DONE.
        while ((rc = sqlite3_step(st.get())) == SQLITE_ROW) {
        }
        if (rc != SQLITE_DONE)
            throw c->Errore(rc);
        return -1;
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
}

short CLasseDataBase::SQLDelete(const QString& nomeQuery)
{
    try {
        const std::shared_ptr<ConnessioneSqlite> c = Connessione();
        Istruzione st(*c, "DROP VIEW " + IdentificatoreSqlite(nomeQuery).toUtf8());
        const int rc = sqlite3_step(st.get());
        if (rc != SQLITE_DONE)
            throw c->Errore(rc);
        return -1;
    } catch (const ErroreRuntime& e) {
        // SQLite's message for a missing view is turned into the "item not found" error with the
        // query's name. The match is on the start of SQLite's English text.
        if (e.Descrizione().startsWith(QLatin1String("no such view")))
            return Fallito(ErroreRuntime(NumeroErrore::CampoNonTrovato,
                                         QStringLiteral("Elemento non trovato in questo insieme: %1").arg(nomeQuery)));
        return Fallito(e);
    }
}

// Reads the view's rows and stores the criterion without trying it: an error in the criterion
// shows only when VisitaFirst or VisitaNext applies it. If the reading fails, the earlier result
// and criterion remain.
short CLasseDataBase::ExecudeView(const QString& criterio)
{
    try {
        sqlResult_ = LeggiJet(Connessione(), view_);
        criterio_ = criterio;
        return -1;
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
}

// Which rows of the view match the stored criterion, in the view's order.
std::vector<bool> CLasseDataBase::Corrispondenze()
{
    // The view becomes a subquery, where a closing semicolon would be a syntax error. With the
    // view "SELECT A FROM T;" and the criterion "A > 5" the statement is "SELECT (A > 5) FROM
    // (SELECT A FROM T)".
    QString vista = view_.trimmed();
    while (vista.endsWith(QLatin1Char(';')))
        vista.chop(1);
    const IstruzioneTradotta t =
        TraduciJet(QStringLiteral("SELECT (") + criterio_ + QStringLiteral(") FROM (") + vista + QStringLiteral(")"), false);
    if (t.errore)
        throw ErroreRuntime(t.errore, t.descrizione);
    const RecordsetPtr esito = LeggiRecordset(Connessione(), {t.testo, false, {}});
    std::vector<bool> r;
    for (int i = 0; i < esito->RigheInMemoria(); ++i) {
        // A null comparison counts as no match, and any number other than zero as a match, so both
        // 1 and -1 mean true.
        const QVariant v = esito->RigaAt(i).valori.front();
        r.push_back(!v.isNull() && v.toDouble() != 0);
    }
    return r;
}

// Moves sqlResult_ to the first or next matching row. The returned text is empty in each case: the
// outcome is the record set's position, which stays where it was when nothing matches. An error is
// shown at once in a message instead of being returned as a number.
QString CLasseDataBase::Visita(bool dallInizio)
{
    try {
        const RecordsetPtr rs = RichiediSQLResult();
        // The matches are worked out again on each call, so a change to the data is seen by the
        // next visit.
        const std::vector<bool> trovate = Corrispondenze();
        // From row 3 the next search starts at row 4; from position -1 it starts at row 0.
        const int da = dallInizio ? 0 : rs->AbsolutePosition() + 1;
        // Match i belongs to row i of the record set, as both come from the same view. If their
        // lengths differ, the search stops at the shorter.
        const int n = std::min(static_cast<int>(trovate.size()), rs->RigheInMemoria());
        for (int i = std::max(da, 0); i < n; ++i) {
            if (trovate[static_cast<size_t>(i)] && !rs->RigaAt(i).cancellata) {
                rs->MoveTo(i);
                break;
            }
        }
    } catch (const ErroreRuntime& e) {
        ultimoErrore_ = e.Descrizione();
        MsgBox(e.Descrizione());
    }
    return {};
}

QString CLasseDataBase::VisitaFirst()
{
    return Visita(true);
}

QString CLasseDataBase::VisitaNext()
{
    return Visita(false);
}

RecordsetPtr CLasseDataBase::ApriTabella(const QString& tabella) const
{
    // The brackets of a Jet name are taken off, "[Motori]" becoming "Motori", because
    // IdentificatoreSqlite does the quoting for SQLite.
    QString nome = tabella;
    if (nome.startsWith(QLatin1Char('[')) && nome.endsWith(QLatin1Char(']')))
        nome = nome.mid(1, nome.size() - 2);
    const std::shared_ptr<ConnessioneSqlite> c = Connessione();
    const QByteArray identificatore = IdentificatoreSqlite(nome).toUtf8();
    try {
        // Ordering by rowid gives the rows a fixed order, and the table name goes along with the
        // rowid.
        return LeggiRecordset(c, {"SELECT rowid,* FROM " + identificatore + " ORDER BY rowid", true, nome});
    } catch (const ErroreRuntime& e) {
        // This is the error expected when rowid does not exist; others are passed on instead of
        // being hidden by a second attempt.
        if (e.Numero() != NumeroErrore::ParametriMancanti)
            throw;
    }
    return LeggiRecordset(c, {"SELECT * FROM " + identificatore, false, {}}); // a view has no rowid
}

short CLasseDataBase::CollegaTabella(const QString& tabella)
{
    try {
        tabellaResult_ = ApriTabella(tabella);
        const int righe = tabellaResult_->RecordCount();
        // The row count is kept in 16 bits: 32767 rows are accepted, 32768 give Overflow.
        if (righe > std::numeric_limits<qint16>::max())
            throw ErroreRuntime(NumeroErrore::Overflow, QStringLiteral("Overflow"));
        tabellaRows_ = static_cast<qint16>(righe);
        tabellaCols_ = static_cast<qint16>(tabellaResult_->FieldCount());
        return -1;
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
}

// A second table held beside the first, with a record set of its own. It keeps no counts, so the
// row limit of CollegaTabella does not apply.
short CLasseDataBase::CollegaTabella2(const QString& tabella)
{
    try {
        tabella2Result_ = ApriTabella(tabella);
        return -1;
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
}

short CLasseDataBase::ScollegaTabella()
{
    return Chiudi(tabellaResult_);
}

short CLasseDataBase::ScollegaTabella2()
{
    return Chiudi(tabella2Result_);
}

// Closes the record set but does not clear the member that holds it. A record set that was never
// opened gives the "not set" error.
short CLasseDataBase::Chiudi(const RecordsetPtr& rs)
{
    try {
        if (!rs)
            throw ErroreNonImpostato();
        rs->Close();
        return -1;
    } catch (const ErroreRuntime& e) {
        return Fallito(e);
    }
}

// ---------------------------------------------------------------------------------
// Builders

namespace {

// Writes one SELECT for each name in the comma-separated list and joins them with UNION. Tables
// "A,B" with field "X" and the plain select give "SELECT X FROM A UNION SELECT X FROM B" and then
// `fine`. The fields and clauses are repeated for each table, so they must suit them all.
QString Costruisci(const QString& tabelle, QLatin1String select, const QString& campi, const QString& clausole,
                   QLatin1String fine)
{
    QString out;
    qsizetype inizio = 0;
    for (;;) {
        // Each comma splits, even one inside brackets, so a table name or a join must not contain
        // one.
        const qsizetype virgola = tabelle.indexOf(QLatin1Char(','), inizio);
        out += select;
        out += campi;
        out += QLatin1String(" FROM ");
        out += QStringView(tabelle).mid(inizio, virgola < 0 ? -1 : virgola - inizio);
        out += clausole;
        if (virgola < 0)
            break;
        out += QLatin1String(" UNION ");
        inizio = virgola + 1;
    }
    return out + fine;
}

// The trailing space matters, as the fields are appended directly after it.
const QLatin1String Distinct("SELECT DISTINCT ");
const QLatin1String Semplice("SELECT ");

// Leaves out the keyword of an empty part: with no condition and the order "A" the result is "
// ORDER BY A", and with both empty it is "".
QString WhereOrder(const QString& condizione, const QString& ordine)
{
    QString c;
    if (!condizione.isEmpty())
        c += QLatin1String(" WHERE ") + condizione;
    if (!ordine.isEmpty())
        c += QLatin1String(" ORDER BY ") + ordine;
    return c;
}

} // namespace

QString CLasseDataBase::CreaSQL(const QString& tabelle, const QString& campi)
{
    return Costruisci(tabelle, Distinct, campi, {}, QLatin1String(" ;"));
}

// Duplicates within a single table are kept. With several tables UNION removes them all the same.
QString CLasseDataBase::CreaSQLNODISTICT(const QString& tabelle, const QString& campi)
{
    return Costruisci(tabelle, Semplice, campi, {}, QLatin1String(" ;"));
}

// The condition must not be empty, since WHERE is written regardless; CreaSQLWhereOrder accepts an
// empty one.
QString CLasseDataBase::CreaSQLWhere(const QString& tabelle, const QString& campi, const QString& condizione)
{
    return Costruisci(tabelle, Distinct, campi, QLatin1String(" WHERE ") + condizione, QLatin1String(";"));
}

QString CLasseDataBase::CreaSQLWhereNODISTINCT(const QString& tabelle, const QString& campi, const QString& condizione)
{
    return Costruisci(tabelle, Semplice, campi, QLatin1String(" WHERE ") + condizione, QLatin1String(";"));
}

// The order must not be empty, since ORDER BY is written regardless.
QString CLasseDataBase::CreaSQLOrder(const QString& tabelle, const QString& campi, const QString& ordine)
{
    return Costruisci(tabelle, Distinct, campi, QLatin1String(" ORDER BY ") + ordine, QLatin1String(";"));
}

QString CLasseDataBase::CreaSQLOrderNODISTINCT(const QString& tabelle, const QString& campi, const QString& ordine)
{
    return Costruisci(tabelle, Semplice, campi, QLatin1String(" ORDER BY ") + ordine, QLatin1String(";"));
}

QString CLasseDataBase::CreaSQLWhereOrder(const QString& tabelle, const QString& campi, const QString& condizione,
                                          const QString& ordine)
{
    return Costruisci(tabelle, Distinct, campi, WhereOrder(condizione, ordine), QLatin1String(";"));
}

QString CLasseDataBase::CreaSQLWhereOrderNODISTINCT(const QString& tabelle, const QString& campi,
                                                    const QString& condizione, const QString& ordine)
{
    return Costruisci(tabelle, Semplice, campi, WhereOrder(condizione, ordine), QLatin1String(";"));
}

// Makes a quoted SQL text from any string. Doubling the inner quotes keeps them from ending the
// text early: L'Aquila becomes 'L''Aquila', and an empty string becomes ''. The outer quotes are
// included, so the caller must not add its own.
QString SqlTesto(const QString& testo)
{
    QString q = testo;
    q.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + q + QLatin1Char('\'');
}


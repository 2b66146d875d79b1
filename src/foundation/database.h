#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

#include "foundation/recordset.h"

struct ConnessioneSqlite;

// What the list fillers write into: any list with an AddItem operation.
class ListaVoci {
public:
    virtual ~ListaVoci() = default;
    virtual void AddItem(const QString& voce) = 0;
};

// What the grid fillers write into: a flexible grid addressed by Row / Col, with a
// header row 0, AddItem of a Tab-separated row and RemoveItem.
class GrigliaFlex {
public:
    virtual ~GrigliaFlex() = default;
    virtual int Cols() const = 0;
    virtual void SetCols(int n) = 0;
    virtual int Rows() const = 0;
    virtual void SetRows(int n) = 0;
    virtual void SetCol(int c) = 0;
    virtual void SetRow(int r) = 0;
    virtual void SetText(const QString& testo) = 0;   // cell at (Row, Col)
    virtual void SetColWidth(int c, int twips) = 0;
    virtual void AddItem(const QString& rigaTab) = 0;
    virtual void RemoveItem(int riga) = 0;
};

// One database connection: the system's only access path to its databases.
//
// The files keep the catalogue's names ("Motori.mdb") but are SQLite databases. The
// statements stay in the catalogue engine's dialect, as the windows write them; this
// class translates them in one place (see jet_sql.h) and registers the functions
// they call (Format, cCur, ...). Text compares case-insensitively.
//
// Result convention: every operation that touches the database returns -1 (True)
// on success or an error number; it never throws. The builders return text.
class CLasseDataBase {
public:
    CLasseDataBase();
    ~CLasseDataBase();
    CLasseDataBase(const CLasseDataBase&) = delete;
    CLasseDataBase& operator=(const CLasseDataBase&) = delete;

    // --- properties ---
    const QString& DataBaseName() const { return dataBaseName_; }
    void SetDataBaseName(const QString& nome) { dataBaseName_ = nome; }
    const QString& SQL() const { return sql_; }
    void SetSQL(const QString& sql) { sql_ = sql; }
    RecordsetPtr SQLResult() const { return sqlResult_; }
    void SetSQLResult(RecordsetPtr rs) { sqlResult_ = std::move(rs); }
    qint32 SQLRows() const { return sqlRows_; }   // 0 for an empty result, 1 for any other
    qint32 SQLCols() const { return sqlCols_; }
    qint16 Tabella_Rows() const { return tabellaRows_; }
    qint16 Tabella_Cols() const { return tabellaCols_; }
    void SetTabella_Cols(qint16 n) { tabellaCols_ = n; }
    RecordsetPtr TabellaResult() const { return tabellaResult_; }
    void SetTabellaResult(RecordsetPtr rs) { tabellaResult_ = std::move(rs); }
    const QString& View() const { return view_; }
    void SetView(const QString& v) { view_ = v; }
    QVariant RestituisciView() const { return {}; }

    // A connection that only reads (the catalogue's databases): opened read-only, so
    // any number of users and processes read the same files at once.
    bool SoloLettura() const { return soloLettura_; }
    void SetSoloLettura(bool soloLettura) { soloLettura_ = soloLettura; }
    // A database others can put names beside (the shared address book): before every
    // statement the files the engine keeps beside it are looked at (RifiutoCompagni),
    // since a pipe planted there after the opening would stop the next statement for
    // ever and a second name of another file would take the journal's bytes. A
    // statement they refuse fails with AperturaRifiutata, naming the entry and its owner.
    void SetControllaCompagni(bool controlla) { controllaCompagni_ = controlla; }
    // The user's own data (the working list, the address book): a failure on it is
    // told with its cause and never offers to end the program, since the session goes
    // on without it (GuastoDatabase::datiUtente).
    void SetDatiUtente(bool dati) { datiUtente_ = dati; }
    bool DatiUtente() const { return datiUtente_; }

    // --- connection ---
    // Opens DataBaseName. Other objects and processes may open the same file: SQLite's
    // own locks keep its data whole, held only while a statement or a transaction runs,
    // and a connection meeting another's write waits for it (a few seconds) before it
    // fails with 3045. A missing file fails (3024); it is never created. A
    // write-protected file (a catalogue on read-only media) opens for reading. The
    // connect string's password, if any, is accepted and ignored. Connecting a
    // connected object closes its previous database first.
    short Collega(const QString& connect = {});
    // The program would not open the database (its reason, in the user's words, is
    // `motivo`): closed, and every call fails as after a failed opening, for this
    // reason. Returns AperturaRifiutata.
    short RifiutaApertura(const QString& motivo);
    // Closes the database; its record sets fail from then on (3420). 91 when the object
    // was never connected, 3420 when it is already closed.
    short Scollega();
    bool Collegato() const;
    // The file could not be made where it was to be opened (the user's copy of a file of
    // the catalogue, on a full disk): the opening fails for that reason, error `numero`
    // with the words `descrizione`, as a failed Collega does, and so do the calls after it.
    short AperturaFallita(int numero, const QString& descrizione);

    // --- transactions: several writes that must happen together or not at all ---
    // (record sets read before a rollback still show the rolled-back rows). A
    // transaction of a writing connection takes the write lock at its start, so two
    // users saving at once wait for each other instead of failing halfway.
    short IniziaTransazione();
    short ConfermaTransazione();
    short AnnullaTransazione();
    // Whether a transaction is open. After a failed statement the engine may have undone
    // the whole transaction itself (a full disk, an I/O error): the statements after it
    // would then run and stay one by one, and a rollback would fail.
    bool InTransazione() const;

    // --- statements (in the catalogue engine's dialect, translated by jet_sql.h) ---
    // Runs SQL into SQLResult. SQLRows is then 0 for an empty result and 1 for any
    // other; SQLCols the number of fields. A failure leaves both 0 and returns the
    // error number; a statement rejected for its text keeps the previous SQLResult, any
    // other failure empties it. A plain SELECT on one table gives an editable set.
    // A non-empty query name also stores the statement as a view of that name.
    short SQLEsegui(const QString& nomeQuery = {});
    short SQLClose();
    short TabellaASQL(const QString& istruzione);
    short SQLDelete(const QString& nomeQuery);
    short ExecudeView(const QString& criterio);
    QString VisitaFirst();
    QString VisitaNext();

    // --- whole tables, in stored order (rowid), editable ---
    // Tabella_Rows is 16-bit: a table of more than 32767 rows fails with 6 (overflow)
    // after TabellaResult was replaced, Tabella_Rows and Tabella_Cols keeping their values.
    short CollegaTabella(const QString& tabella);
    short CollegaTabella2(const QString& tabella);
    short ScollegaTabella();
    short ScollegaTabella2();

    // --- SELECT builders: one SELECT per comma-separated table, joined by " UNION " ---
    static QString CreaSQL(const QString& tabelle, const QString& campi);
    static QString CreaSQLNODISTICT(const QString& tabelle, const QString& campi);
    static QString CreaSQLWhere(const QString& tabelle, const QString& campi, const QString& condizione);
    static QString CreaSQLWhereNODISTINCT(const QString& tabelle, const QString& campi, const QString& condizione);
    static QString CreaSQLOrder(const QString& tabelle, const QString& campi, const QString& ordine);
    static QString CreaSQLOrderNODISTINCT(const QString& tabelle, const QString& campi, const QString& ordine);
    static QString CreaSQLWhereOrder(const QString& tabelle, const QString& campi, const QString& condizione,
                                     const QString& ordine);
    static QString CreaSQLWhereOrderNODISTINCT(const QString& tabelle, const QString& campi,
                                               const QString& condizione, const QString& ordine);

    // --- list and grid fillers: they add, never clear ---
    // The grid fillers return 0 on an empty result, -1 after filling, or the error
    // number (the grid stays partly filled and SQLResult open).
    short InsComboSQL(ListaVoci& combo);
    short InsComboSQLRiga(ListaVoci& combo, qint16 colonna);
    short InsComboSQLBis(ListaVoci& combo);
    short InsComboSQLBisEasy(ListaVoci& combo);
    short InsComboSQLPlus(ListaVoci& combo);
    short InsComboSQLPlusEstra(ListaVoci& combo);
    short InsTabellaCombo(ListaVoci& combo, qint16 colonna);
    short InsTextComboSQL(ListaVoci& combo);
    short InsSQLGrid(GrigliaFlex& griglia, const QString& marca);
    short InsSQLGrid2(GrigliaFlex& griglia);

    // Description of the last failure of an operation of this object (for messages).
    const QString& UltimoErrore() const { return ultimoErrore_; }

private:
    short Fallito(const ErroreRuntime& e);
    std::shared_ptr<ConnessioneSqlite> Connessione() const;
    RecordsetPtr ApriTabella(const QString& tabella) const;
    RecordsetPtr RichiediSQLResult() const;
    short Transazione(const char* comando);
    std::vector<bool> Corrispondenze();
    QString Visita(bool dallInizio);
    static QString CampoBarra(const QString& testo, qint16 campo);
    static QString CampoSeparatore(const QString& testo, qint16 campo, const QString& separatore);
    short InsComboDiviso(ListaVoci& combo, bool barra);
    short InsComboValori(ListaVoci& combo, int colonna);
    short InsComboUnito(ListaVoci& combo, QLatin1String separatore, QLatin1String suffisso);
    short Chiudi(const RecordsetPtr& rs);

    QString dataBaseName_;
    std::shared_ptr<ConnessioneSqlite> db_;
    QString sql_;
    RecordsetPtr sqlResult_;
    qint32 sqlRows_ = 0;
    qint32 sqlCols_ = 0;
    qint16 tabellaRows_ = 0;
    RecordsetPtr tabellaResult_;
    RecordsetPtr tabella2Result_;
    qint16 tabellaCols_ = 0;
    QString view_;
    QString criterio_;
    QString ultimoErrore_;
    bool eraCollegato_ = false;
    // The last opening's failure (0 after a good one): later calls fail for its reason.
    int numeroApertura_ = 0;
    QString erroreApertura_;
    bool soloLettura_ = false;
    bool controllaCompagni_ = false;
    bool datiUtente_ = false;
};

// A text as an SQL literal between single quotes, with its quotes doubled, so that
// no typed or catalogue text can break or change a statement. For the usual
// "Col = '" & value & "'" conditions: "Col = " + SqlTesto(value).
QString SqlTesto(const QString& testo);

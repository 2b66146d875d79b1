#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>

#include "selection_state/snapshot.h"

class CLasseDataBase;

// The saved-selection list: table "SaveSelezioni" of the database on DBSaveSelezioni
// (the working "SaveSelezioni.mdb" or a list file, a copy of it). A row is the pair
// (list name, number), kept unique; every caller uses the list name "NomeLista".
// Columns are read and written by position: 0-5 and 7 the list texts, 6 the kind,
// 8 "Estra3", 9 "V2.0", 10-68 the snapshot, 69 on the packed application lists.

// Stores the working selection (packed with CreaIstantaneaSelezione) as row
// `numero`, replacing the row with that key in one transaction: after a failure the
// old row is still there. False after the message "Errore durante il salvataggio
// dei dati in pos ...", or, for a new row of a list that holds RigheListaMassime rows
// already, after the message that the list is full (a longer list could not be loaded).
bool SalvaRigaLista(const QString& nomeLista, qint32 numero, const QString& designazione,
                    const QString& quantita, const QString& prezzo, const QString& sconto,
                    const QString& codice);
// Stores only the list texts of row `numero` (designation, quantity, price,
// discount, code), leaving its selection as it was: for edits of a list cell.
// False when the row does not exist or cannot be written.
bool SalvaTestiRigaLista(const QString& nomeLista, qint32 numero, const QString& designazione,
                         const QString& quantita, const QString& prezzo, const QString& sconto,
                         const QString& codice);
// Reads row `numero` into IstantaneaSelezione. False, with the snapshot untouched,
// for a number below 1, a missing row or a damaged one.
bool LeggiRigaLista(const QString& nomeLista, qint32 numero);
// Row `numero` read as LeggiRigaLista reads it, leaving the snapshot as it is; none
// for a number below 1, a missing row or a damaged one.
std::optional<RecIstantaneaSelezione> RigaListaMemorizzata(const QString& nomeLista, qint32 numero);
// Deletes the row(s) with the key.
void EliminaRigaLista(const QString& nomeLista, qint16 numero);
// Gives row `vecchio` the number `nuovo`.
void RinumeraRigaLista(const QString& nomeLista, qint16 vecchio, qint16 nuovo);

// The steps of a change of the list that the caller runs in a transaction of its own,
// as one user action: no message and no transaction of theirs; -1 when done, else the
// error number, its words kept as the database's last failure. The caller tells the
// user once, in words (CausaGuastoLista), and marks the working list changed only when
// it keeps the action (a rolled-back step changed nothing).
struct TestiDellaRiga {
    QString designazione, quantita, prezzo, sconto, codice;
};
// SalvaRigaLista's write; `piena` is set when the list already holds RigheListaMassime rows.
short PassoScriviRigaLista(const QString& nomeLista, qint32 numero, const TestiDellaRiga& testi, bool& piena);
// SalvaTestiRigaLista's write: 3021 when the row is not there.
short PassoScriviTestiRigaLista(const QString& nomeLista, qint32 numero, const TestiDellaRiga& testi);
short PassoEliminaRigaLista(const QString& nomeLista, qint32 numero);
short PassoRinumeraRigaLista(const QString& nomeLista, qint32 vecchio, qint32 nuovo);
// Why a write of the list failed with `numero`, in the user's words: what the user can
// act on (a full disk, a file that cannot be written...), else that the list refused it.
QString CausaGuastoLista(short numero);
// Deletes every row of the list; it then counts as saved (nothing of it to lose).
// False when the rows stay: the user was told why in words (a full disk as such,
// never with an offer to end the program) and the list keeps its unsaved mark, so the
// caller stays where it was.
bool SvuotaLista(const QString& nomeLista);

// What keeps the table of a list database from being taken as the working list.
struct DifettoLista {
    enum class Tipo {
        Nessuno,   // the whole list reads
        Tabella,   // the table does not open: `numero` the error, `nome` its description
        Colonna,   // a list column is missing: `nome`
        Posizione, // a list column `nome` is not at position `numero`
        Colonne,   // `numero` columns, fewer than the `richieste` every row is read from
        Versione,  // row `numero` (in list order, from 1) lacks the version mark "V2.0"
        Riga,      // row `numero` cannot be read as a selection: `nome` says why
        Vista,     // "SaveSelezioni" is no plain table (a view, a virtual table): saves would fail
        Trigger,   // the file holds the trigger `nome`, which could refuse or change what is saved
        Indice,    // the file holds the index `nome` on the list, which could refuse rows
        Struttura, // the table carries `dettaglio` (a constraint, a key, an option), which a list has not
        VincoloColonna, // column `nome` carries `dettaglio` (NOT NULL, a CHECK, a key, a default...)
        TipoColonna,    // column `nome` has the type `dettaglio` where the program writes `atteso`
        ColonnaInPiu,   // column `nome` is past the program's last
        Righe,     // `numero` rows, more than the `richieste` a list holds
        NonFile,   // the path is not an ordinary file (a folder, a pipe, a device)
        SolaLettura, // the file's header allows reading only: `numero` its write version
        Integrita,   // the database check finds the file damaged (its free pages, its pages)
        Collegamento, // the path is a link to `nome`, which is not there (a drive not mounted)
    };
    Tipo tipo = Tipo::Nessuno;
    QString nome;
    int numero = 0;
    int richieste = 0;
    QString dettaglio{};
    QString atteso{};
};
// The most rows a list holds: rows are numbered with 16-bit whole numbers.
inline constexpr int RigheListaMassime = 32767;
// Reads the table "SaveSelezioni" of `db` as loading would use it: a plain table in a
// file without triggers or indexes on it, of no more rows than a list holds, the list
// columns by name at their positions, the columns read by position, the table defined
// as the program defines it (list_definition.h), and every row, its version mark and
// its selection, through the same reader as LeggiRigaLista.
DifettoLista ControllaTabellaLista(CLasseDataBase& db);

#include "startup/customer_book.h"

#include "foundation/database.h"
#include "foundation/failure_report.h"
#include "foundation/runtime_error.h"
#include "foundation/shared_entries.h"
#include "selection_state/list_definition.h"
#include "selection_state/saved_list.h"

#include <QFile>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Stato = EsameRubrica::Stato;

const char* const ColonneIndirizzi[] = {"Identificativo", "Nome", "Via", "Prov", "CAP", "Localita",
                                        "Nazione", "Tel", "Fax", "EMail", "Signor"};
const char* const ColonneNote[] = {"Identificativo", "NomeFile"};

EsameRubrica Diversa(const QString& motivo, PercheDaParte perche = PercheDaParte::Diversa)
{
    return {Stato::Diversa, motivo, false, perche};
}

// A table whose definition would refuse or change the rows the program writes.
QString DifettoDefinizione(const QString& tabella, const QString& creazione, size_t colonne)
{
    const DifettoLista d = DifettoDefinizioneTesti(creazione, static_cast<int>(colonne));
    if (d.tipo == DifettoLista::Tipo::Nessuno)
        return {};
    return TestoMessaggio(QStringLiteral("RUBRICA MES STRUTTURA")).arg(tabella, DettaglioStruttura(d));
}

// A failure of the engine: the book is held (tried again later), is no database (set
// aside), or cannot be opened now, which its opening tells.
EsameRubrica DaEsito(short esito, const CLasseDataBase& db)
{
    if (esito == NumeroErrore::DatabaseInUso)
        return {Stato::Occupata, {}, false};
    if (esito == NumeroErrore::FormatoNonRiconosciuto)
        return Diversa(CausaGuasto({esito, {}, db.UltimoErrore()}), PercheDaParte::Danneggiata);
    return {};
}

// The columns the program reads and writes by position, at their places.
template <size_t N>
QString DifettoColonne(CLasseDataBase& db, const QString& tabella, const char* const (&colonne)[N], short& esito)
{
    esito = db.CollegaTabella(tabella);
    if (esito != -1)
        return {};
    const RecordsetPtr rs = db.TabellaResult();
    QString motivo;
    for (size_t i = 0; i < N && motivo.isEmpty(); ++i) {
        const QString nome = QLatin1String(colonne[i]);
        const int trovata = rs->FieldIndex(nome);
        if (trovata < 0)
            motivo = TestoMessaggio(QStringLiteral("DATABASE MES 3061")).arg(nome);
        else if (trovata != static_cast<int>(i))
            motivo = TestoMessaggio(QStringLiteral("LISTA MES POSIZIONE")).arg(nome).arg(i);
    }
    db.ScollegaTabella();
    return motivo;
}

} // namespace

EsameRubrica EsaminaRubrica(const QString& file)
{
    if (const DifettoLista d = DifettoCollegamento(file); d.tipo != DifettoLista::Tipo::Nessuno)
        return Diversa(MotivoDifettoLista(d), PercheDaParte::Collegamento);
    if (!FileOrdinario(file))
        return Diversa(TestoMessaggio(QStringLiteral("LISTA MES NON FILE")), PercheDaParte::NonFile);
    CLasseDataBase prova;
    prova.SetDataBaseName(file);
    prova.SetSoloLettura(true);
    prova.SetControllaCompagni(true);
    if (const short esito = prova.Collega(QString()); esito != -1)
        return DaEsito(esito, prova);
    // What the file holds: a trigger, or a view in place of a table, would refuse or
    // change every store.
    prova.SetSQL(QStringLiteral("SELECT type, name, sql FROM sqlite_master"));
    if (const short esito = prova.SQLEsegui(); esito != -1)
        return DaEsito(esito, prova);
    bool indirizzi = false;
    bool note = false;
    QString creazioneIndirizzi;
    QString creazioneNote;
    QString motivo;
    if (prova.SQLRows() != 0) {
        const RecordsetPtr rs = prova.SQLResult();
        for (rs->MoveFirst(); !rs->Eof() && motivo.isEmpty(); rs->MoveNext()) {
            const QString tipo = rs->Text(0);
            const QString nome = rs->Text(1);
            const bool suoIndirizzi = nome.compare(QLatin1String("Informazioni"), Qt::CaseInsensitive) == 0;
            const bool suoNote = nome.compare(QLatin1String("NoteIniziali"), Qt::CaseInsensitive) == 0;
            if (tipo == QLatin1String("trigger"))
                motivo = TestoMessaggio(QStringLiteral("RUBRICA MES TRIGGER")).arg(nome);
            else if ((suoIndirizzi || suoNote) && tipo != QLatin1String("table"))
                motivo = TestoMessaggio(QStringLiteral("LISTA MES VISTA")).arg(nome);
            if (suoIndirizzi)
                creazioneIndirizzi = rs->Text(2);
            if (suoNote)
                creazioneNote = rs->Text(2);
            indirizzi = indirizzi || suoIndirizzi;
            note = note || suoNote;
        }
    }
    prova.SQLClose();
    if (!motivo.isEmpty())
        return Diversa(motivo);
    if (!indirizzi)
        return Diversa(TestoMessaggio(QStringLiteral("DATABASE MES 3078")).arg(QStringLiteral("Informazioni")));
    short esito = -1;
    if (motivo = DifettoColonne(prova, QStringLiteral("Informazioni"), ColonneIndirizzi, esito); esito != -1)
        return DaEsito(esito, prova);
    if (!motivo.isEmpty())
        return Diversa(motivo);
    motivo = DifettoDefinizione(QStringLiteral("Informazioni"), creazioneIndirizzi, std::size(ColonneIndirizzi));
    if (!motivo.isEmpty())
        return Diversa(motivo);
    if (note) {
        if (motivo = DifettoColonne(prova, QStringLiteral("NoteIniziali"), ColonneNote, esito); esito != -1)
            return DaEsito(esito, prova);
        if (motivo.isEmpty())
            motivo = DifettoDefinizione(QStringLiteral("NoteIniziali"), creazioneNote, std::size(ColonneNote));
        if (!motivo.isEmpty())
            return Diversa(motivo);
    }
    prova.Scollega();
    // A book that reads well must also take every address written to it.
    if (const DifettoLista d = DifettoScrittura(file); d.tipo != DifettoLista::Tipo::Nessuno)
        return Diversa(MotivoDifettoLista(d), PercheDaParteDi(d));
    return {Stato::Buona, {}, !note};
}

QString BloccoRubrica(const QString& file)
{
    return RifiutoCompagni(file, true);
}

namespace {

// The user's own journal at `giornale`, an ordinary file not linked elsewhere, that the
// engine would not roll back: empty, or its first byte zero (as the engine itself tells
// a journal that is not hot). `info` gets what it is.
bool GiornaleVuotoProprio(const QByteArray& giornale, struct stat& info)
{
    const int d = ::open(giornale.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (d < 0)
        return false;
    char primo = 0;
    const bool vuoto = ::fstat(d, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::getuid()
        && info.st_nlink == 1 && (info.st_size == 0 || (::pread(d, &primo, 1, 0) == 1 && primo == 0));
    ::close(d);
    return vuoto;
}

} // namespace

void RimuoviGiornaleVuoto(const QString& file)
{
    const QByteArray giornale = QFile::encodeName(file + QStringLiteral("-journal"));
    struct stat prima {};
    if (!GiornaleVuotoProprio(giornale, prima))
        return;
    // Another user's write begins by taking the book's write lock, then fills its journal:
    // while this holds that lock no one is writing one.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK
        && sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) == SQLITE_OK) {
        struct stat ora {};
        if (GiornaleVuotoProprio(giornale, ora) && ora.st_dev == prima.st_dev && ora.st_ino == prima.st_ino)
            ::unlink(giornale.constData());
        sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_close(db);
}

short AggiungiNoteIniziali(CLasseDataBase& db)
{
    for (const char* istruzione : {"CREATE TABLE NoteIniziali (Identificativo TEXT, NomeFile TEXT)",
                                   "CREATE UNIQUE INDEX NoteIniziali_Identificativo ON NoteIniziali (Identificativo)"})
        if (const short esito = db.TabellaASQL(QLatin1String(istruzione)); esito != -1)
            return esito;
    return -1;
}

#include "startup/working_list.h"
#include "foundation/system_error.h"

#include "foundation/connections.h"
#include "foundation/failure_report.h"
#include "foundation/language.h"
#include "foundation/list_changes.h"
#include "foundation/set_aside.h"
#include "foundation/shared_entries.h"
#include "foundation/sqlite_open.h"
#include "foundation/test_hooks.h"
#include "foundation/ui_services.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <utility>

namespace {

// A list holds a few hundred selections of a few kilobytes each: a bigger file is no
// list, and copying it could fill the disk.
constexpr qint64 LimiteListaMB = 256;

void Passo(PassoCaricaLista passo)
{
    Agganci().PassoLista(passo);
}

QString Precedente(const QString& lavoro)
{
    return lavoro + QStringLiteral(".precedente");
}

QString Nuovo(const QString& lavoro)
{
    return lavoro + QStringLiteral(".nuovo");
}

QString Errno()
{
    return TestoErroreSistema(errno);
}

// The start of an SQLite 3 file, as far as its header's versions (bytes 18 and 19).
bool IntestazioneSQLite(const QByteArray& inizio)
{
    return inizio.size() >= 20 && inizio.startsWith(QByteArray("SQLite format 3", 16));
}

// A database in write-ahead-log mode keeps "-wal" and "-shm" files beside itself
// whenever it is open, and they keep the name it had then: the copy that is checked
// and renamed over the working list would leave them behind. The copy is marked for
// an ordinary rollback journal (header bytes 18 and 19: 1 instead of 2), which is what
// switching the journal mode writes.
void GiornaleOrdinario(QByteArray& inizio)
{
    if (IntestazioneSQLite(inizio) && inizio[18] == 2 && inizio[19] == 2) {
        inizio[18] = 1;
        inizio[19] = 1;
    }
}

// Copies `origine` to `destinazione` (replaced) and flushes it to the disk; on
// failure `errore` says why and the partial copy is removed.
bool CopiaSuDisco(const QString& origine, const QString& destinazione, QString& errore)
{
    QFile da(origine);
    QFile a(destinazione);
    const auto fallita = [&](const QString& perche) {
        errore = TestoMessaggio(QStringLiteral("LISTA MES COPIA")).arg(perche);
        a.close();
        QFile::remove(destinazione);
        return false;
    };
    if (!da.open(QIODevice::ReadOnly))
        return fallita(TestoSistemaInLingua(da.errorString()));
    if (!a.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return fallita(TestoSistemaInLingua(a.errorString()));
    QByteArray blocco;
    while (!(blocco = da.read(64 * 1024)).isEmpty()) {
        if (a.write(blocco) != blocco.size())
            return fallita(TestoSistemaInLingua(a.errorString()));
    }
    if (da.error() != QFileDevice::NoError)
        return fallita(TestoSistemaInLingua(da.errorString()));
    if (!a.flush() || ::fsync(a.handle()) != 0)
        return fallita(TestoSistemaInLingua(a.errorString()));
    a.close();
    return true;
}

// Why the engine could not read or write a list it copies, in the user's words.
QString CausaCopia(const QString& file, int rc, const char* parole)
{
    using namespace NumeroErrore;
    if (const QString rifiuto = PrendiRifiutoMotore(); !rifiuto.isEmpty())
        return TestoMessaggio(QStringLiteral("LISTA MES COPIA")).arg(rifiuto);
    switch (rc & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
        return CausaErrore(file, FormatoNonRiconosciuto, {});
    case SQLITE_FULL:
        return TestoMessaggio(QStringLiteral("LISTA MES COPIA")).arg(CausaErrore(file, DiscoPieno, {}));
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return TestoMessaggio(QStringLiteral("LISTA MES COPIA")).arg(CausaErrore(file, DatabaseInUso, {}));
    case SQLITE_CANTOPEN:
    case SQLITE_READONLY: {
        // A journal beside the file the engine could not open (gone before it looked,
        // or back since): what has its name now, else the file as in use or unopened.
        QString causa = RifiutoCompagni(file, false);
        if (causa.isEmpty())
            causa = CausaErrore(file, (rc & 0xff) == SQLITE_READONLY ? DatabaseInUso : AperturaNonRiuscita, {});
        return TestoMessaggio(QStringLiteral("LISTA MES COPIA")).arg(causa);
    }
    default:
        return TestoMessaggio(QStringLiteral("LISTA MES COPIA"))
            .arg(TestoSistemaInLingua(QString::fromUtf8(parole ? parole : sqlite3_errstr(rc))));
    }
}

// A database file and the files the engine keeps beside it removed.
void RimuoviConCompagni(const QString& file)
{
    for (const char* coda : {"", "-wal", "-journal", "-shm"})
        QFile::remove(file + QLatin1String(coda));
}

// The private name CopiaRegistroPrivata reads a list file in log mode into.
QString RegistroPrivato(const QString& destinazione)
{
    return destinazione + QStringLiteral(".registro");
}

// The list file `origine` with a log and no shared memory beside it, read with its log
// into RegistroPrivato(destinazione): that copy's name, "" when `origine` has no such
// log (it is read where it is), nothing with `errore` when the copy failed. Each
// is opened as any shared file is read: no link of another user's followed, no pipe
// waited on.
std::optional<QString> CopiaRegistroPrivata(const QString& origine, const QString& destinazione, QString& errore)
{
    const QString registro = origine + QStringLiteral("-wal");
    if (!QFileInfo::exists(registro) || QFileInfo::exists(origine + QStringLiteral("-shm")))
        return QString();
    const QString privata = RegistroPrivato(destinazione);
    RimuoviConCompagni(privata);
    for (const auto& [da, a] : {std::pair{origine, privata}, std::pair{registro, privata + QStringLiteral("-wal")}}) {
        QFile letto;
        QFile scritto(a);
        QString perche;
        if (ApriInLettura(da, letto, perche) && scritto.open(QIODevice::WriteOnly)) {
            QByteArray blocco;
            while (perche.isEmpty() && !(blocco = letto.read(64 * 1024)).isEmpty())
                if (scritto.write(blocco) != blocco.size())
                    perche = TestoSistemaInLingua(scritto.errorString());
            if (perche.isEmpty() && letto.error() != QFileDevice::NoError)
                perche = TestoSistemaInLingua(letto.errorString());
            if (perche.isEmpty() && !scritto.flush())
                perche = TestoSistemaInLingua(scritto.errorString());
        } else if (perche.isEmpty()) {
            perche = TestoSistemaInLingua(scritto.errorString());
        }
        if (!perche.isEmpty()) {
            errore = TestoMessaggio(QStringLiteral("LISTA MES COPIA")).arg(perche);
            scritto.close();
            RimuoviConCompagni(privata);
            return std::nullopt;
        }
    }
    return privata;
}

// Copies the list file `origine` to `destinazione` (replaced) through the engine, which
// reads it as any reader does: with the rows still in its write-ahead log where another
// program holds it open in that mode, rows its own bytes lack. A file with no log or
// journal beside it is read as it lies, so that nothing is made beside the user's file.
// The copy is a database of its own, with an ordinary rollback journal, flushed to the
// disk; on failure `errore` says why and nothing of it is left.
bool CopiaListaSuDisco(const QString& origine, const QString& destinazione, QString& errore)
{
    {
        // Opened as any shared file is read: what took the name since it was looked at is
        // neither followed nor waited on.
        QFile da;
        if (QString perche; !ApriInLettura(origine, da, perche)) {
            errore = TestoMessaggio(QStringLiteral("LISTA MES COPIA")).arg(perche);
            return false;
        }
        if (da.size() + QFileInfo(origine + QStringLiteral("-wal")).size() > LimiteListaMB * 1024 * 1024) {
            errore = TestoMessaggio(QStringLiteral("LISTA MES GRANDE")).arg(LimiteListaMB);
            return false;
        }
    }
    QFile::remove(destinazione);
    // A log with no shared memory beside it: no program has the file open in log mode
    // (each one that has keeps the shared memory). The engine would make the shared
    // memory beside the user's file, or refuse the file in a folder the user cannot
    // write: the file and its log are read into a copy of the user's own, beside the
    // destination, and that copy is what the engine reads.
    const std::optional<QString> registro = CopiaRegistroPrivata(origine, destinazione, errore);
    if (!registro)
        return false;
    const QString& privata = *registro;
    const QString letta = privata.isEmpty() ? origine : privata;
    const bool giornale = QFileInfo::exists(letta + QStringLiteral("-wal"))
        || QFileInfo::exists(letta + QStringLiteral("-journal"));
    const QByteArray uri = QUrl::fromLocalFile(QFileInfo(letta).absoluteFilePath()).toEncoded()
        + (giornale ? QByteArray("?mode=ro") : QByteArray("?immutable=1"));
    sqlite3* sorgente = nullptr;
    sqlite3* copia = nullptr;
    PrendiRifiutoMotore();
    int rc = sqlite3_open_v2(uri.constData(), &sorgente, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    QString perche;
    if (rc != SQLITE_OK) {
        perche = CausaCopia(origine, rc, sqlite3_errmsg(sorgente));
    } else {
        // A writer of the other program holds the file for a moment only.
        sqlite3_busy_timeout(sorgente, 5000);
        rc = sqlite3_open_v2(QFile::encodeName(destinazione).constData(), &copia,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        // The copy is discarded whole on any failure: no journal of its own is needed.
        if (rc == SQLITE_OK)
            rc = sqlite3_exec(copia, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF", nullptr, nullptr, nullptr);
        sqlite3_backup* b = rc == SQLITE_OK ? sqlite3_backup_init(copia, "main", sorgente, "main") : nullptr;
        if (!b) {
            perche = CausaCopia(destinazione, rc == SQLITE_OK ? sqlite3_errcode(copia) : rc, sqlite3_errmsg(copia));
        } else {
            rc = sqlite3_backup_step(b, 1);
            if (rc == SQLITE_OK) {
                Passo(PassoCaricaLista::InCopia);
                rc = sqlite3_backup_step(b, -1);
            }
            sqlite3_backup_finish(b);
            if (rc != SQLITE_DONE)
                perche = CausaCopia(origine, rc, nullptr);
        }
    }
    sqlite3_close(sorgente);
    if (!privata.isEmpty())
        RimuoviConCompagni(privata);
    if (sqlite3_close(copia) != SQLITE_OK && perche.isEmpty())
        perche = CausaCopia(destinazione, sqlite3_errcode(copia), nullptr);
    if (perche.isEmpty()) {
        // The log mode of the chosen file is not the working list's; then to the disk.
        QFile a(destinazione);
        QByteArray testa;
        bool scritta = a.open(QIODevice::ReadWrite) && (testa = a.read(20)).size() == 20;
        QByteArray ordinaria = testa;
        GiornaleOrdinario(ordinaria);
        if (scritta && ordinaria != testa)
            scritta = a.seek(18) && a.write(ordinaria.mid(18, 2)) == 2;
        if (!scritta || !a.flush() || ::fsync(a.handle()) != 0)
            perche = TestoMessaggio(QStringLiteral("LISTA MES COPIA")).arg(TestoSistemaInLingua(a.errorString()));
    }
    if (perche.isEmpty())
        return true;
    errore = perche;
    QFile::remove(destinazione);
    return false;
}

// Why a database file cannot be the working list: empty when it reads whole as one.
DifettoLista DifettoFile(const QString& file)
{
    if (!FileOrdinario(file)) {
        DifettoLista d;
        d.tipo = DifettoLista::Tipo::NonFile;
        return d;
    }
    CLasseDataBase prova;
    prova.SetDataBaseName(file);
    prova.SetSoloLettura(true);
    if (const short esito = prova.Collega(QString()); esito != -1)
        return {DifettoLista::Tipo::Tabella, prova.UltimoErrore(), esito, 0};
    DifettoLista d = ControllaTabellaLista(prova);
    prova.Scollega();
    // A list that reads whole must also take every save.
    if (d.tipo == DifettoLista::Tipo::Nessuno)
        d = DifettoScrittura(file);
    return d;
}

void ListaNonCaricata(const QString& file, const QString& motivo)
{
    MsgBox(TestoMessaggio(QStringLiteral("LISTA MES NON CARICATA")).arg(QDir::toNativeSeparators(file), motivo),
           Pulsanti::Ok, {}, IconaMessaggio::Avviso);
}

} // namespace

bool FileOrdinario(const QString& file)
{
    struct stat info {};
    return ::stat(QFile::encodeName(file).constData(), &info) == 0 && S_ISREG(info.st_mode);
}

const QStringList& NomiFileDiSistema()
{
    static const QStringList nomi = {
        QStringLiteral("Motori.mdb"),         QStringLiteral("LunardestroC.mdb"),  QStringLiteral("DataClienti.mdb"),
        QStringLiteral("RelazioniForme.mdb"), QStringLiteral("LunardestroKZ.mdb"), QStringLiteral("LunardestroF.mdb"),
        QStringLiteral("Generale.mdb"),       QStringLiteral("LunardestroA.mdb"),  QStringLiteral("lingue.mdb"),
        QStringLiteral("SaveSelezioni.mdb"),  QStringLiteral("Applicazioni.mdb"),  QStringLiteral("Upgrade.mdb"),
        QStringLiteral("LunardestroS.mdb")};
    return nomi;
}


QString MotivoDifettoLista(const DifettoLista& d)
{
    using Tipo = DifettoLista::Tipo;
    switch (d.tipo) {
    case Tipo::Nessuno:
        return {};
    case Tipo::Tabella:
        return CausaGuasto({d.numero, {}, d.nome});
    case Tipo::Colonna:
        return TestoMessaggio(QStringLiteral("DATABASE MES 3061")).arg(d.nome);
    case Tipo::Posizione:
        return TestoMessaggio(QStringLiteral("LISTA MES POSIZIONE")).arg(d.nome).arg(d.numero);
    case Tipo::Colonne:
        return TestoMessaggio(QStringLiteral("LISTA MES COLONNE")).arg(d.numero).arg(d.richieste);
    case Tipo::Versione:
        return TestoMessaggio(QStringLiteral("LISTA MES VERSIONE")).arg(d.numero);
    case Tipo::Riga:
        return TestoMessaggio(QStringLiteral("LISTA MES RIGA")).arg(d.numero) + QStringLiteral(" (") + d.nome
            + u')';
    case Tipo::Vista:
        return TestoMessaggio(QStringLiteral("LISTA MES VISTA")).arg(d.nome);
    case Tipo::Trigger:
        return TestoMessaggio(QStringLiteral("LISTA MES TRIGGER")).arg(d.nome);
    case Tipo::Indice:
        return TestoMessaggio(QStringLiteral("LISTA MES INDICE")).arg(d.nome);
    case Tipo::Struttura:
        return TestoMessaggio(QStringLiteral("LISTA MES STRUTTURA")).arg(d.dettaglio);
    case Tipo::VincoloColonna:
    case Tipo::TipoColonna:
    case Tipo::ColonnaInPiu:
        return TestoMessaggio(QStringLiteral("LISTA MES STRUTTURA")).arg(DettaglioStruttura(d));
    case Tipo::Righe:
        return TestoMessaggio(QStringLiteral("LISTA MES RIGHE")).arg(d.numero).arg(d.richieste);
    case Tipo::NonFile:
        return TestoMessaggio(QStringLiteral("LISTA MES NON FILE"));
    case Tipo::SolaLettura:
        return TestoMessaggio(QStringLiteral("LISTA MES SOLA LETTURA")).arg(d.numero);
    case Tipo::Integrita:
        return TestoMessaggio(QStringLiteral("LISTA MES INTEGRITA"));
    case Tipo::Collegamento:
        return TestoMessaggio(QStringLiteral("LISTA MES COLLEGAMENTO")).arg(QDir::toNativeSeparators(d.nome));
    }
    return {};
}

QString DettaglioStruttura(const DifettoLista& d)
{
    using Tipo = DifettoLista::Tipo;
    switch (d.tipo) {
    case Tipo::VincoloColonna:
        return TestoMessaggio(QStringLiteral("LISTA MES STRUTTURA COLONNA")).arg(d.nome, d.dettaglio);
    case Tipo::TipoColonna:
        return TestoMessaggio(QStringLiteral("LISTA MES STRUTTURA TIPO")).arg(d.nome, d.dettaglio, d.atteso);
    case Tipo::ColonnaInPiu:
        return TestoMessaggio(QStringLiteral("LISTA MES STRUTTURA IN PIU")).arg(d.nome);
    default:
        return d.dettaglio;
    }
}

PercheDaParte PercheDaParteDi(const DifettoLista& d)
{
    using Tipo = DifettoLista::Tipo;
    switch (d.tipo) {
    case Tipo::Tabella:
        return d.numero == NumeroErrore::TabellaNonTrovata ? PercheDaParte::Diversa : PercheDaParte::Danneggiata;
    case Tipo::Colonna:
    case Tipo::Posizione:
    case Tipo::Colonne:
    case Tipo::Vista:
    case Tipo::Trigger:
    case Tipo::Indice:
    case Tipo::Struttura:
    case Tipo::VincoloColonna:
    case Tipo::TipoColonna:
    case Tipo::ColonnaInPiu:
        return PercheDaParte::Diversa;
    case Tipo::Righe:
        return PercheDaParte::TroppeRighe;
    case Tipo::SolaLettura:
        return PercheDaParte::SolaLettura;
    case Tipo::NonFile:
        return PercheDaParte::NonFile;
    case Tipo::Collegamento:
        return PercheDaParte::Collegamento;
    case Tipo::Nessuno:
    case Tipo::Versione:
    case Tipo::Riga:
    case Tipo::Integrita:
        break;
    }
    return PercheDaParte::Danneggiata;
}

DifettoLista DifettoScrittura(const QString& file)
{
    DifettoLista d;
    // Header bytes 18 and 19: the versions a writer and a reader must know; above 2
    // the engine opens the file for reading only.
    QFile f(file);
    if (f.open(QIODevice::ReadOnly)) {
        const QByteArray testa = f.read(20);
        if (IntestazioneSQLite(testa) && static_cast<quint8>(testa[18]) > 2) {
            d.tipo = DifettoLista::Tipo::SolaLettura;
            d.numero = static_cast<quint8>(testa[18]);
            return d;
        }
    }
    // A damaged free-page list reads well and fails the writes that need a free page.
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check(1)", -1, &st, nullptr) == SQLITE_OK) {
            const int rc = sqlite3_step(st);
            const auto* esito = rc == SQLITE_ROW ? sqlite3_column_text(st, 0) : nullptr;
            if (rc == SQLITE_CORRUPT || (esito && std::strcmp(reinterpret_cast<const char*>(esito), "ok") != 0))
                d.tipo = DifettoLista::Tipo::Integrita;
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return d;
}

DifettoLista DifettoCollegamento(const QString& file)
{
    DifettoLista d;
    const QByteArray nome = QFile::encodeName(file);
    struct stat info {};
    if (::lstat(nome.constData(), &info) != 0 || !S_ISLNK(info.st_mode))
        return d;
    if (::stat(nome.constData(), &info) == 0 || (errno != ENOENT && errno != ENOTDIR && errno != ELOOP))
        return d;
    d.tipo = DifettoLista::Tipo::Collegamento;
    d.nome = QFileInfo(file).symLinkTarget();
    return d;
}

bool CaricaFileLista(const QString& file)
{
    if (file.isEmpty())
        return false;
    const QString nome = QFileInfo(file).fileName();
    for (const QString& sistema : NomiFileDiSistema()) {
        if (nome.compare(sistema, Qt::CaseInsensitive) == 0) {
            MsgBox(MessaggioProgramma("LISTA MES SISTEMA APRI"));
            return false;
        }
    }
    if (QFileInfo::exists(file) && !FileOrdinario(file)) {
        ListaNonCaricata(file, TestoMessaggio(QStringLiteral("LISTA MES NON FILE")));
        return false;
    }
    // Another user's link in a folder others can write is not followed, not even to read;
    // nor is what the engine would open beside the file (a pipe there would stop the load).
    for (const QString& rifiuto : {RifiutoVoce(file), RifiutoCompagni(file, false)}) {
        if (!rifiuto.isEmpty()) {
            ListaNonCaricata(file, rifiuto);
            return false;
        }
    }
    // The chosen file is copied beside the working list and checked there, so that
    // what is checked is what replaces the list, and the user's file is only read.
    const QString lavoro = FileListaDiLavoro();
    const QString nuovo = Nuovo(lavoro);
    QString errore;
    if (!CopiaListaSuDisco(file, nuovo, errore)) {
        ListaNonCaricata(file, errore);
        return false;
    }
    Passo(PassoCaricaLista::Copiata);
    if (const DifettoLista d = DifettoFile(nuovo); d.tipo != DifettoLista::Tipo::Nessuno) {
        QFile::remove(nuovo);
        ListaNonCaricata(file, MotivoDifettoLista(d));
        return false;
    }
    Passo(PassoCaricaLista::Controllata);

    if (DBSaveSelezioni.Collegato())
        ControllaEsitoDB(DBSaveSelezioni.Scollega());
    Passo(PassoCaricaLista::Chiusa);
    // The old list is kept aside before anything replaces it: a second name for the
    // same file where the folder allows it, else a whole copy.
    // Until the rename the working list is untouched: giving up opens it again.
    const auto rinuncia = [&](const QString& perche) {
        QFile::remove(nuovo);
        ApriDBSaveSelezioni();
        ListaNonCaricata(file, TestoMessaggio(QStringLiteral("LISTA MES SOSTITUZIONE")).arg(perche));
        return false;
    };
    const QString precedente = Precedente(lavoro);
    QFile::remove(precedente);
    if (QFileInfo::exists(lavoro)) {
        const bool collegata = ::link(QFile::encodeName(lavoro).constData(), QFile::encodeName(precedente).constData()) == 0;
        if (!collegata && !CopiaSuDisco(lavoro, precedente, errore))
            return rinuncia(errore);
        SincronizzaCartella(precedente);
    }
    Passo(PassoCaricaLista::MessaDaParte);
    // One step: the name points at the old file or at the new one, never at none.
    if (std::rename(QFile::encodeName(nuovo).constData(), QFile::encodeName(lavoro).constData()) != 0)
        return rinuncia(Errno());
    SincronizzaCartella(lavoro);
    Passo(PassoCaricaLista::Sostituita);
    ApriDBSaveSelezioni();
    if (!DBSaveSelezioni.Collegato()) {
        const QString perche = DBSaveSelezioni.UltimoErrore();
        if (QFileInfo::exists(precedente))
            std::rename(QFile::encodeName(precedente).constData(), QFile::encodeName(lavoro).constData());
        ApriDBSaveSelezioni();
        ListaNonCaricata(file, TestoMessaggio(QStringLiteral("LISTA MES SOSTITUZIONE")).arg(perche));
        return false;
    }
    Passo(PassoCaricaLista::Riaperta);
    // The user chose to replace the old list: its copy goes.
    QFile::remove(precedente);
    SegnaListaDiLavoroSalvata();
    return true;
}

ListaMessaDaParte ControllaListaDiLavoro()
{
    ListaMessaDaParte messa;
    const QString lavoro = FileListaDiLavoro();
    messa.file = lavoro;
    // A load cut short before its rename left only its copy (and what the engine keeps
    // beside it, or the private copy of a list in log mode): the working list is whole.
    RimuoviConCompagni(Nuovo(lavoro));
    RimuoviConCompagni(RegistroPrivato(Nuovo(lavoro)));
    // A link to a drive that is not there would fail every start and every save: the
    // link goes aside (kept, with where it led) and the catalogue's empty list serves.
    if (DifettoLista d = DifettoCollegamento(lavoro); d.tipo != DifettoLista::Tipo::Nessuno) {
        messa.difetto = std::move(d);
        messa.copia = MettiDaParte(lavoro, PercheDaParte::Collegamento);
    }
    if (!QFileInfo::exists(lavoro)) {
        if (QFileInfo::exists(Precedente(lavoro)))
            QFile::rename(Precedente(lavoro), lavoro);
        return messa;
    }
    DifettoLista d = DifettoFile(lavoro);
    // A whole working list: the copy of the list before it, which a load cut short
    // after keeping it aside leaves behind, has served.
    if (d.tipo == DifettoLista::Tipo::Nessuno) {
        QFile::remove(Precedente(lavoro));
        return messa;
    }
    // Only a file that is no list goes aside: one that cannot be opened now (in use,
    // not readable) is told when it is opened, and stays where it is.
    const bool danneggiata = d.tipo != DifettoLista::Tipo::Nessuno
        && !(d.tipo == DifettoLista::Tipo::Tabella && d.numero != NumeroErrore::FormatoNonRiconosciuto
             && d.numero != NumeroErrore::TabellaNonTrovata);
    if (!danneggiata)
        return messa;
    const QString copia = MettiDaParte(lavoro, PercheDaParteDi(d));
    if (copia.isEmpty())
        return messa;
    messa.copia = copia;
    messa.difetto = std::move(d);
    return messa;
}

void AvvisaListaMessaDaParte(const ListaMessaDaParte& messa)
{
    if (messa.copia.isEmpty())
        return;
    MsgBox(TestoMessaggio(QStringLiteral("LISTA MES LAVORO"))
               .arg(QDir::toNativeSeparators(messa.file), MotivoDifettoLista(messa.difetto),
                    QDir::toNativeSeparators(messa.copia)),
           Pulsanti::Ok, {}, IconaMessaggio::Avviso);
}

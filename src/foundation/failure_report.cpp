#include "foundation/failure_report.h"

#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/runtime_error.h"
#include "foundation/system_error.h"
#include "foundation/ui_services.h"

#include <QDir>
#include <QFileInfo>
#include <QSet>

#include <algorithm>
#include <cerrno>

namespace {

GuastoDatabase ultimo;
QSet<QString> segnalati;
bool azioneAperta = false;
bool segnalatoNellAzione = false;
bool chiusura = false;
int letturaTesti = 0;

struct TestoDiRiserva {
    const char* chiave;
    const char* italiano;
    const char* inglese;
};

// Said when the language database cannot give the text (it may be the failing file).
// The four languages are in the language database's Messaggi table.
const TestoDiRiserva Riserva[] = {
    {"DATABASE MES GUASTO", "Errore nel database \"%1\": %2.", "Error in the database \"%1\": %2."},
    {"DATABASE MES NUMERO", "Errore %1 del database.", "Database error %1."},
    {"DATABASE MES SENZA FILE", "Errore del database: %1.", "Database error: %1."},
    {"DATABASE MES DOMANDA", "Interrompere il programma ?", "Stop the program?"},
    {"DATABASE MES 3024", "il file non esiste", "the file does not exist"},
    {"DATABASE MES 3051", "il file non si può aprire", "the file cannot be opened"},
    {"DATABASE MES 3045", "il file è già in uso", "the file is already in use"},
    {"DATABASE MES 3343", "il file è danneggiato o non è un database", "the file is damaged or is not a database"},
    {"DATABASE MES 3078", "manca la tabella \"%1\"", "the table \"%1\" is missing"},
    {"DATABASE MES 3061", "manca la colonna \"%1\"", "the column \"%1\" is missing"},
    {"DATABASE MES 3027", "il file non si può scrivere", "the file cannot be written"},
    {"DATABASE MES 61", "il disco è pieno", "the disk is full"},
    {"DATABASE MES 91", "il database non è aperto", "the database is not open"},
    {"DATABASE MES 3420", "il database è stato chiuso", "the database has been closed"},
    {"DATABASE MES ALTRO", "errore %1 (%2)", "error %1 (%2)"},
    {"DATABASE MES CARTELLA", "il percorso è una cartella, non un file", "the path is a folder, not a file"},
    {"DATABASE MES CARTELLA SCRITTURA", "la cartella \"%1\" non si può scrivere (%2)",
     "the folder \"%1\" cannot be written (%2)"},
    {"LISTA MES NON CARICATA", "Impossibile caricare la lista \"%1\": %2.", "Cannot load the list \"%1\": %2."},
    {"LISTA MES NON SALVATA", "Impossibile salvare la lista \"%1\": %2.", "Cannot save the list \"%1\": %2."},
    {"LISTA MES SALVATAGGIO", "Impossibile salvare la riga %1 nella lista \"%2\": %3.",
     "Cannot save row %1 in the list \"%2\": %3."},
    {"LISTA MES RIFIUTATA", "la lista non accetta la riga", "the list does not accept the row"},
    {"LISTA MES POSIZIONE", "la colonna \"%1\" non è in posizione %2", "the column \"%1\" is not at position %2"},
    {"LISTA MES COLONNE", "la tabella ha %1 colonne, ne servono %2", "the table has %1 columns, %2 are needed"},
    {"LISTA MES VERSIONE", "la riga %1 non porta il contrassegno di versione \"V2.0\"",
     "row %1 does not carry the version mark \"V2.0\""},
    {"LISTA MES RIGA", "la riga %1 non si può leggere", "row %1 cannot be read"},
    {"LISTA MES GRANDE", "il file supera %1 MB", "the file is larger than %1 MB"},
    {"LISTA MES RIGHE", "la lista ha %1 righe, il programma ne tiene al massimo %2",
     "the list has %1 rows; the program holds at most %2"},
    {"LISTA MES NON FILE", "non è un file normale (è una cartella, una pipe o un dispositivo)",
     "it is not an ordinary file (it is a folder, a pipe or a device)"},
    {"LISTA MES COPIA", "copia non riuscita (%1)", "the copy failed (%1)"},
    {"LISTA MES SOSTITUZIONE", "la lista di lavoro non può essere sostituita (%1)",
     "the working list cannot be replaced (%1)"},
    {"LISTA MES LAVORO",
     "La lista di lavoro \"%1\" non si può usare: %2. È stata messa da parte come \"%3\"; il programma parte "
     "con una lista vuota.",
     "The working list \"%1\" cannot be used: %2. It was set aside as \"%3\"; the program starts with an empty "
     "list."},
    {"LISTA MES NOME", "Nome di lista non valido: \"%1\". Scegliere un nome di file.",
     "Invalid list name: \"%1\". Choose a file name."},
    {"LISTA MES QUANTITA", "Quantità non valida: \"%1\". Scrivere un numero intero da 1 a 99999.",
     "Invalid quantity: \"%1\". Type a whole number from 1 to 99999."},
    {"LISTA MES VISTA", "\"%1\" non è una tabella semplice (è una vista o una tabella virtuale)",
     "\"%1\" is not a plain table (it is a view or a virtual table)"},
    {"LISTA MES TRIGGER", "il file contiene il trigger \"%1\", che una lista non ha",
     "the file holds the trigger \"%1\", which a list never has"},
    {"LISTA MES INDICE", "il file contiene l'indice \"%1\", che una lista non ha",
     "the file holds the index \"%1\", which a list never has"},
    {"LISTA MES STRUTTURA",
     "la tabella \"SaveSelezioni\" non è fatta come quella del programma (%1): le selezioni non vi si potrebbero "
     "salvare",
     "the table \"SaveSelezioni\" is not made as the program makes it (%1): selections could not be saved in it"},
    {"LISTA MES STRUTTURA COLONNA", "colonna \"%1\": %2", "column \"%1\": %2"},
    {"LISTA MES STRUTTURA TIPO", "colonna \"%1\" di tipo \"%2\" invece di %3",
     "column \"%1\" of type \"%2\" instead of %3"},
    {"LISTA MES STRUTTURA IN PIU", "colonna \"%1\" in più", "extra column \"%1\""},
    {"RUBRICA MES DANNEGGIATA",
     "La rubrica \"%1\" non si può usare: %2. È stata messa da parte come \"%3\"; gli indirizzi si scrivono in "
     "una rubrica nuova.",
     "The address book \"%1\" cannot be used: %2. It was set aside as \"%3\"; addresses are written to a new "
     "address book."},
    {"RUBRICA MES PERSONALE",
     "Nella cartella \"%1\" non si può scrivere: la rubrica e le note dell'offerta di questo utente sono tenute in "
     "\"%2\", e non sono condivise con gli altri utenti del catalogo.",
     "The folder \"%1\" cannot be written: this user's address book and quotation notes are kept in \"%2\", not "
     "shared with the catalogue's other users."},
    {"RUBRICA MES TRIGGER", "il file contiene il trigger \"%1\", che una rubrica non ha",
     "the file holds the trigger \"%1\", which an address book never has"},
    {"LISTA MES PIENA",
     "La lista ha già %1 righe, il massimo che il programma può caricare: la selezione non è stata aggiunta.",
     "The list already holds %1 rows, the most the program can load: the selection was not added."},
    {"LISTA MES SOLA LETTURA",
     "l'intestazione del file lo dichiara di sola lettura (versione di scrittura %1): non vi si potrebbe scrivere",
     "the file's header marks it read-only (write version %1): nothing could be written to it"},
    {"LISTA MES INTEGRITA",
     "la verifica del database trova il file danneggiato: le scritture vi fallirebbero",
     "the database check finds the file damaged: writes to it would fail"},
    {"LISTA MES COLLEGAMENTO",
     "è un collegamento a \"%1\", che non si trova (un'unità non collegata?)",
     "it is a link to \"%1\", which is not there (a drive not connected?)"},
    {"RUBRICA MES RIFIUTATA", "la rubrica non accetta l'indirizzo", "the address book does not accept the address"},
    {"RUBRICA MES STRUTTURA",
     "la tabella \"%1\" non è fatta come quella del programma (%2): gli indirizzi non vi si potrebbero salvare",
     "the table \"%1\" is not made as the program makes it (%2): addresses could not be saved in it"},
};

QString Chiave(const GuastoDatabase& g)
{
    if (g.apertura)
        return g.file + QStringLiteral("|apertura");
    return g.file + u'|' + QString::number(g.numero) + u'|' + g.descrizione;
}

// The name after "no such table: " / "no such column: " in the engine's words.
QString NomeDopo(const QString& descrizione, QLatin1String prefisso)
{
    const qsizetype i = descrizione.indexOf(prefisso);
    if (i < 0)
        return {};
    QString nome = descrizione.mid(i + prefisso.size()).trimmed();
    if (const qsizetype fine = nome.indexOf(u' '); fine >= 0)
        nome.truncate(fine);
    return nome;
}

// What the file system says of a file whose opening or writing failed, when it
// explains the failure better than the engine's words ("" otherwise): a path that
// is a folder, a file or folder the user may not read, a folder the engine cannot
// write its journal into.
QString CausaNelFileSystem(const GuastoDatabase& g, int numero)
{
    using namespace NumeroErrore;
    if (g.file.isEmpty())
        return {};
    const QFileInfo info(g.file);
    const QFileInfo cartella(info.absolutePath());
    if (numero == SoloLettura) {
        if (cartella.exists() && !cartella.isWritable())
            return TestoMessaggio(QStringLiteral("DATABASE MES CARTELLA SCRITTURA"))
                .arg(QDir::toNativeSeparators(cartella.absoluteFilePath()), TestoErroreSistema(EACCES));
        return {};
    }
    if (numero != FileDatabaseNonTrovato && numero != FileNonTrovato && numero != AperturaNonRiuscita)
        return {};
    if (info.isDir())
        return TestoMessaggio(QStringLiteral("DATABASE MES CARTELLA"));
    if ((info.exists() && !info.isReadable()) || (cartella.exists() && !cartella.isExecutable()))
        return TestoMessaggio(QStringLiteral("DATABASE MES 3051")) + QStringLiteral(" (")
            + TestoErroreSistema(EACCES) + u')';
    return {};
}

} // namespace

void RegistraGuastoDatabase(const GuastoDatabase& guasto)
{
    ultimo = guasto;
}

void DimenticaAperturaFile(const QString& file)
{
    GuastoDatabase apertura;
    apertura.file = file;
    apertura.apertura = true;
    segnalati.remove(Chiave(apertura));
}

void DimenticaGuastiFile(const QString& file)
{
    const QString prefisso = file + u'|';
    for (auto it = segnalati.begin(); it != segnalati.end();) {
        if (it->startsWith(prefisso))
            it = segnalati.erase(it);
        else
            ++it;
    }
}

GuastoDatabase GuastoPerEsito(int numero)
{
    if (ultimo.numero == numero)
        return ultimo;
    GuastoDatabase g;
    g.numero = numero;
    return g;
}

QString TestoMessaggio(const QString& chiave)
{
    QString testo;
    {
        // The look-up must not disturb a caller that reads the language database's
        // last result, nor tell a failure of its own.
        ++letturaTesti;
        const QString sql = DBLingue.SQL();
        const RecordsetPtr risultato = DBLingue.SQLResult();
        testo = LeggiMessaggio(chiave, false);
        DBLingue.SetSQL(sql);
        DBLingue.SetSQLResult(risultato);
        --letturaTesti;
    }
    if (!testo.isEmpty())
        return testo;
    testo = TestoMessaggioDiRiserva(chiave);
    return testo.isEmpty() ? chiave : testo;
}

QString TestoMessaggioDiRiserva(const QString& chiave)
{
    const bool italiano = LinguaEffettiva(LinguaCorrente) == LinguaItaliano;
    for (const TestoDiRiserva& r : Riserva) {
        if (chiave == QLatin1String(r.chiave))
            return QString::fromUtf8(italiano ? r.italiano : r.inglese);
    }
    return {};
}

QStringList ChiaviMessaggiDiRiserva()
{
    QStringList chiavi;
    for (const TestoDiRiserva& r : Riserva)
        chiavi << QLatin1String(r.chiave);
    return chiavi;
}

QString CausaGuasto(const GuastoDatabase& g)
{
    using namespace NumeroErrore;
    const auto conNome = [&g](const char* chiave, QLatin1String prefisso) {
        const QString nome = NomeDopo(g.descrizione, prefisso);
        return nome.isEmpty() ? QString() : TestoMessaggio(QLatin1String(chiave)).arg(nome);
    };
    QString causa = CausaNelFileSystem(g, g.numeroCausa != 0 ? g.numeroCausa : g.numero);
    if (!causa.isEmpty())
        return causa;
    switch (g.numeroCausa != 0 ? g.numeroCausa : g.numero) {
    case FileDatabaseNonTrovato:
    case FileNonTrovato:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 3024"));
        break;
    case AperturaNonRiuscita:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 3051"));
        break;
    case DatabaseInUso:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 3045"));
        break;
    case FormatoNonRiconosciuto:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 3343"));
        break;
    case TabellaNonTrovata:
        causa = conNome("DATABASE MES 3078", QLatin1String("no such table:"));
        break;
    case ParametriMancanti:
        causa = conNome("DATABASE MES 3061", QLatin1String("no such column:"));
        break;
    case SoloLettura:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 3027"));
        break;
    case DiscoPieno:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 61"));
        break;
    case OggettoNonImpostato:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 91"));
        break;
    case OggettoNonValido:
        causa = TestoMessaggio(QStringLiteral("DATABASE MES 3420"));
        break;
    case AperturaRifiutata:
        causa = g.descrizione;
        break;
    default:
        break;
    }
    if (causa.isEmpty())
        causa = TestoMessaggio(QStringLiteral("DATABASE MES ALTRO"))
                    .arg(QString::number(g.numeroCausa != 0 ? g.numeroCausa : g.numero), g.descrizione);
    return causa;
}

QString CausaErrore(const QString& file, int numero, const QString& descrizione)
{
    // A call on a connection whose opening failed failed for the opening's reason.
    if (ultimo.apertura && ultimo.numero == numero && ultimo.file == file && !file.isEmpty())
        return CausaGuasto(ultimo);
    GuastoDatabase g;
    g.numero = numero;
    g.file = file;
    g.descrizione = descrizione;
    return CausaGuasto(g);
}

QString CausaScrittura(const QString& file, int numero, const QString& rifiuto)
{
    using namespace NumeroErrore;
    const int parlanti[] = {FileDatabaseNonTrovato, FileNonTrovato, AperturaNonRiuscita, DatabaseInUso,
                            FormatoNonRiconosciuto, SoloLettura, DiscoPieno, OggettoNonImpostato, OggettoNonValido};
    const bool parla = std::find(std::begin(parlanti), std::end(parlanti), numero) != std::end(parlanti);
    return parla ? CausaErrore(file, numero, {}) : rifiuto;
}

QString Citazione(const QString& testo)
{
    constexpr int Massimo = 40;
    const QString riga = testo.simplified();
    return riga.size() <= Massimo ? riga : riga.left(Massimo - 1) + QChar(0x2026);
}

QString DescriviGuasto(const GuastoDatabase& g)
{
    if (g.file.isEmpty() && g.descrizione.isEmpty())
        return TestoMessaggio(QStringLiteral("DATABASE MES NUMERO")).arg(g.numero);
    if (g.file.isEmpty())
        return TestoMessaggio(QStringLiteral("DATABASE MES SENZA FILE")).arg(CausaGuasto(g));
    return TestoMessaggio(QStringLiteral("DATABASE MES GUASTO")).arg(QDir::toNativeSeparators(g.file), CausaGuasto(g));
}

QString DomandaInterruzione()
{
    return TestoMessaggio(QStringLiteral("DATABASE MES DOMANDA"));
}

bool DaSegnalare(const GuastoDatabase& guasto)
{
    if (chiusura || letturaTesti > 0)
        return false;
    if (azioneAperta && segnalatoNellAzione)
        return false;
    // A bare number names no cause to recognise again.
    if (!guasto.file.isEmpty() || !guasto.descrizione.isEmpty()) {
        const QString chiave = Chiave(guasto);
        if (segnalati.contains(chiave))
            return false;
        segnalati.insert(chiave);
    }
    segnalatoNellAzione = true;
    return true;
}

// Declared with the connections it serves (connections.h).
void ControllaEsitoDB(short esito)
{
    if (esito == -1)
        return;
    const GuastoDatabase guasto = GuastoPerEsito(esito);
    if (!DaSegnalare(guasto))
        return;
    const QString testo = DescriviGuasto(guasto) + QStringLiteral("\n\n") + DomandaInterruzione();
    if (MsgBox(testo, Pulsanti::SiNo, {}, IconaMessaggio::Critico) == Risposta::Si) {
        RichiediChiusura();
        Servizi().TerminaProgramma(1);
    }
}

bool GuastoGiaDetto(int numero)
{
    if (chiusura || (azioneAperta && segnalatoNellAzione))
        return true;
    return ultimo.numero == numero && (!ultimo.file.isEmpty() || !ultimo.descrizione.isEmpty())
        && segnalati.contains(Chiave(ultimo));
}

void NuovaAzioneUtente()
{
    azioneAperta = true;
    segnalatoNellAzione = false;
}

void FineAzioneUtente()
{
    azioneAperta = false;
    segnalatoNellAzione = false;
}

void RichiediChiusura()
{
    chiusura = true;
}

bool ChiusuraRichiesta()
{
    return chiusura;
}

void AzzeraSegnalazioni()
{
    ultimo = {};
    segnalati.clear();
    azioneAperta = false;
    segnalatoNellAzione = false;
    chiusura = false;
}

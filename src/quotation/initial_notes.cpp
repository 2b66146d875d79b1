/*
 * Keeps each named note in two places that have to agree: a row of the customer database with the
 * note's name and file name, and a text file in the folder CartellaNote. A lookup goes from the
 * name to the row, from the row's file name to a path, and from the path to the text. CartellaNote
 * is shared state which PreparaCartellaNote fills in, so that has to run before paths are built;
 * saving calls it itself. Saving changes the row inside a transaction on DBClienti and commits
 * only after the file is written.
 */
#include "quotation/initial_notes.h"
#include "foundation/failure_report.h"
#include "foundation/saved_file.h"
#include "foundation/shared_entries.h"
#include "foundation/system_error.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "drawings/cp1252.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "startup/startup.h"
#include "foundation/tolerances.h"
#include "quotation/customer_tables.h"

namespace {

const QString TabellaNote = QStringLiteral("NoteIniziali");

// Letter case is ignored, so saving "standard" over "Standard" counts as an edit of one note, not
// as a rename.
bool StessoNome(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Both kinds of slash count: "C:\note\a.txt" gives "a.txt". Without a slash lastIndexOf returns
// -1, so mid(0) keeps the whole name.
QString NomeNudo(const QString& nomeFile)
{
    QString nome = nomeFile;
    nome.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return nome.mid(nome.lastIndexOf(QLatin1Char('/')) + 1);
}

// A file name not yet used in the notes folder: the wanted one, else with " (2)",
// " (3)" ... before its extension.
QString NomeLibero(const QString& voluto)
{
    if (!QFileInfo::exists(PercorsoNota(voluto)))
        return voluto;
    // Takes off the four characters of ".txt", so the wanted name must end in it, as those from
    // NomeFileNuovaNota do: after "Note.txt" comes "Note (2).txt".
    const QString base = voluto.chopped(4);
    for (int n = 2;; ++n) {
        const QString prova = base + QStringLiteral(" (") + QString::number(n) + QStringLiteral(").txt");
        if (!QFileInfo::exists(PercorsoNota(prova)))
            return prova;
    }
}

} // namespace

QString PreparaCartellaNote()
{
    // A folder already set is kept; the support folder serves only while DBClienti has no file
    // name.
    if (CartellaNote.isEmpty())
        CartellaNote = DBClienti.DataBaseName().isEmpty()
                           ? CartellaSupporto()
                           : NormalizzaCartella(QFileInfo(DBClienti.DataBaseName()).absolutePath());
    QDir().mkpath(CartellaNote);
    // A catalogue brings its notes beside its address book, which start-up copies here.
    if (!PathDataBase.isEmpty())
        for (const QString& nome : NomiNote()) {
            const std::optional<RecNotaIniziale> nota = LeggiNota(nome);
            // A file already in the folder is left alone, so a user's changes outlive later calls.
            if (!nota || nota->NomeFile.isEmpty() || QFileInfo::exists(PercorsoNota(nota->NomeFile)))
                continue;
            const QString origine = CercaFileInCartella(PathDataBase, NomeNudo(nota->NomeFile));
            // Read and written as any note: the copy, in a folder its users share, is
            // theirs to read and change as the folder allows.
            QFile da;
            QString errore;
            if (!origine.isEmpty() && ApriInLettura(origine, da, errore))
                SalvaFileIntero(PercorsoNota(nota->NomeFile), da.readAll(), errore);
        }
    return CartellaNote;
}

QStringList NomiNote()
{
    return ChiaviTabellaClienti(TabellaNote);
}

std::optional<RecNotaIniziale> LeggiNota(const QString& nome)
{
    const std::optional<QStringList> riga = RigaTabellaClienti(TabellaNote, nome);
    if (!riga || riga->isEmpty())
        return std::nullopt;
    // The empty check above covers at(0); value(1) gives an empty file name when the row has a
    // single column.
    return RecNotaIniziale{riga->at(0), riga->value(1)};
}

QString PercorsoNota(const QString& nomeFile)
{
    // The two parts are joined directly, so the separator has to come from NormalizzaCartella.
    return NormalizzaCartella(CartellaNote) + NomeNudo(nomeFile);
}

QString NomeFileNuovaNota(const QString& nome)
{
    QString file;
    for (const QChar c : nome) {
        static const QString vietati = QStringLiteral("/\\:*?\"<>|");
        file += c.unicode() < 32 || vietati.contains(c) ? QChar(u'_') : c;
    }
    // Trimming comes before the test for a leading dot, so that a dot behind blanks is caught too:
    // " .a/b" becomes "_a_b.txt".
    file = file.trimmed();
    while (file.startsWith(QLatin1Char('.')))
        file.replace(0, 1, QLatin1Char('_'));
    if (file.isEmpty())
        file = QStringLiteral("_");
    return file + QStringLiteral(".txt");
}

bool LeggiTestoNota(const QString& nomeFile, QString& testo, QString& errore)
{
    // Another user's link or pipe under a shared note's name is neither followed nor waited on.
    QFile file;
    if (!ApriInLettura(PercorsoNota(nomeFile), file, errore))
        return false;
    const QByteArray byte = file.readAll();
    // Stateless makes a sequence cut off at the end an error as well. A Western text ending in "à"
    // (byte E0) is thus not taken for UTF-8, and all its bytes are decoded again below.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    testo = utf8.decode(byte);
    if (utf8.hasError())
        testo = DaCp1252(byte);
    return true;
}

RisultatoNota SalvaNota(const QString& nome, const QString& testo, bool nuova, const QString& nomeOriginale)
{
    RisultatoNota risultato;
    if (nome.trimmed().isEmpty())
        return {EsitoNota::NomeVuoto, {}, {}};
    const std::optional<RecNotaIniziale> esistente = LeggiNota(nome);
    // A name in use is accepted only when the note being edited already bears it.
    if (esistente && (nuova || !StessoNome(nome, nomeOriginale)))
        return {EsitoNota::NomeEsistente, {}, {}};
    // Must precede NomeLibero, which looks for taken names in CartellaNote.
    PreparaCartellaNote();
    // An edited note keeps its file, so the new text replaces the old; otherwise a free name is
    // chosen.
    const QString file = esistente && !esistente->NomeFile.isEmpty() ? NomeNudo(esistente->NomeFile)
                                                                      : NomeLibero(NomeFileNuovaNota(nome));
    // The stored spelling of the name wins over the one typed, so an edit never alters the key.
    risultato.nota = {esistente ? esistente->Identificativo : nome, file};

    CLasseDataBase& db = DBClienti;
    // -1 is the success code of these database calls; other values are error numbers.
    short esito = SullaRubrica([&] { return db.IniziaTransazione(); });
    if (esito == -1)
        esito = db.CollegaTabella(TabellaNote);
    if (esito != -1) {
        ControllaEsitoDB(esito);
        return {EsitoNota::ErroreDatabase, CausaErrore(db.DataBaseName(), esito, db.UltimoErrore()), {}};
    }
    const RecordsetPtr rs = db.TabellaResult();
    try {
        PreparaRigaTabellaClienti(*rs, esistente ? esistente->Identificativo : QString());
        rs->SetValue(0, risultato.nota.Identificativo);
        rs->SetValue(1, risultato.nota.NomeFile);
        rs->Update();
    } catch (const ErroreRuntime& e) {
        // Here and on the normal path the table is released before the transaction is ended.
        db.ScollegaTabella();
        db.AnnullaTransazione();
        return {EsitoNota::ErroreDatabase, CausaErrore(db.DataBaseName(), e.Numero(), e.Descrizione()), {}};
    }
    db.ScollegaTabella();
    // The row is stored but not yet committed: the text is written first, and the row
    // kept only when the text is on disk.
    QString errore;
    if (!SalvaFileIntero(PercorsoNota(file), testo.toUtf8(), errore)) {
        db.AnnullaTransazione();
        return {EsitoNota::ErroreFile, errore, {}};
    }
    esito = db.ConfermaTransazione();
    if (esito != -1) {
        const QString descrizione = CausaErrore(db.DataBaseName(), esito, db.UltimoErrore());
        db.AnnullaTransazione();
        // For a new note the name was free before, so this removes only the file just written.
        if (!esistente)
            QFile::remove(PercorsoNota(file));
        return {EsitoNota::ErroreDatabase, descrizione, {}};
    }
    return risultato;
}

RisultatoNota EliminaNota(const QString& nome)
{
    const EsitoEliminazione e = EliminaRigaTabellaClienti(TabellaNote, nome);
    if (!e.trovata)
        return {EsitoNota::NonTrovato, {}, {}};
    if (!e.riuscita)
        return {EsitoNota::ErroreDatabase, e.descrizione, {}};
    // The deleted row's values go back to the caller, which can still find the file by them.
    return {EsitoNota::Riuscito, {}, {e.riga.value(0), e.riga.value(1)}};
}

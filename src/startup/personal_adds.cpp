/*
 * Remembers in a JSON file which entries were added to a personal address book in place of a
 * shared one, and later copies those entries across. Each store in the personal book passes
 * through RegistraAggiuntaPersonale, which reads the whole record, changes one key and writes it
 * back. OffriAggiuntePersonali takes the record of one shared book, fetches the rows from the
 * personal book read-only, asks, inserts through DBClienti and then writes the record without that
 * entry. The record holds keys and no fields, so what is copied is the address as the personal
 * book has it at the offer. DBClienti must already be open on the shared book by then.
 */
#include "startup/personal_adds.h"

#include "foundation/connections.h"
#include "foundation/database.h"
#include "foundation/environment.h"
#include "foundation/language.h"
#include "foundation/saved_file.h"
#include "foundation/system_error.h"
#include "foundation/ui_services.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <unistd.h>
#include <vector>

namespace {

const QString TabellaRubrica = QStringLiteral("Informazioni");
// The INSERT in AggiungiAllaCondivisa names this many columns in this order, and RigheInAttesa
// drops rows of another width, so the three change together.
constexpr int CampiIndirizzo = 11;

// What the record holds for one shared book: the keys added to the personal book
// while it stood in for it, in the order they were added.
struct InAttesa {
    // The two paths together identify an entry and are compared exactly, so callers must pass them
    // spelled the same way each time.
    QString condivisa;
    QString personale;
    QStringList chiavi;
};

// Keys compare as the book compares them: without regard to letter case.
qsizetype Indice(const QStringList& chiavi, const QString& chiave)
{
    for (qsizetype i = 0; i < chiavi.size(); ++i)
        if (chiavi[i].compare(chiave, Qt::CaseInsensitive) == 0)
            return i;
    // Callers take -1 for "not recorded"; with "Rossi" at place 0, "ROSSI" gives 0 and a second
    // "Rossi" is not appended.
    return -1;
}

// A file that is absent, cannot be opened or is not valid JSON gives an empty list, the same as no
// record at all.
std::vector<InAttesa> Leggi()
{
    std::vector<InAttesa> attese;
    QFile file(FileAggiuntePersonali());
    if (!file.open(QIODevice::ReadOnly))
        return attese;
    const QJsonArray voci = QJsonDocument::fromJson(file.readAll()).object().value(QLatin1String("aggiunte")).toArray();
    for (const QJsonValue& voce : voci) {
        const QJsonObject o = voce.toObject();
        InAttesa attesa{o.value(QLatin1String("condivisa")).toString(), o.value(QLatin1String("personale")).toString(),
                        {}};
        for (const QJsonValue& chiave : o.value(QLatin1String("chiavi")).toArray())
            attesa.chiavi << chiave.toString();
        // An entry without both paths could not be matched to a book, so it is dropped here and
        // goes from the file at the next write.
        if (!attesa.condivisa.isEmpty() && !attesa.personale.isEmpty())
            attese.push_back(attesa);
    }
    return attese;
}

// The record holding `attese`, written whole; removed when it holds nothing.
bool Scrivi(const std::vector<InAttesa>& attese, QString& errore)
{
    if (attese.empty()) {
        // A file already gone is the wanted state, so ENOENT counts as success.
        if (::unlink(QFile::encodeName(FileAggiuntePersonali()).constData()) == 0 || errno == ENOENT)
            return true;
        errore = QStringLiteral("\"%1\": %2").arg(QDir::toNativeSeparators(FileAggiuntePersonali()),
                                                   TestoErroreSistema(errno));
        return false;
    }
    QJsonArray voci;
    for (const InAttesa& attesa : attese)
        voci.append(QJsonObject{{QLatin1String("condivisa"), attesa.condivisa},
                                {QLatin1String("personale"), attesa.personale},
                                {QLatin1String("chiavi"), QJsonArray::fromStringList(attesa.chiavi)}});
    const QJsonDocument documento(QJsonObject{{QLatin1String("aggiunte"), voci}});
    return SalvaFileIntero(FileAggiuntePersonali(), documento.toJson(), errore);
}

// The address fields of the current row, as text.
QStringList Campi(const Recordset& rs)
{
    QStringList campi;
    // A table with fewer columns yields a shorter list instead of a read past its end;
    // RigheInAttesa then leaves such a row out.
    for (int i = 0; i < CampiIndirizzo && i < rs.FieldCount(); ++i)
        campi << rs.Text(i);
    return campi;
}

// The rows of the personal book whose keys `attesa` holds, in the record's order (none
// for a book no longer there); nullopt when the book cannot be read now.
std::optional<std::vector<QStringList>> RigheInAttesa(const InAttesa& attesa)
{
    std::vector<QStringList> righe;
    // An empty result lets the caller drop the record, while nullopt makes it keep it: a missing
    // book has nothing left to offer, an unreadable one may have later.
    if (!QFileInfo::exists(attesa.personale))
        return righe;
    CLasseDataBase db;
    db.SetSoloLettura(true);
    db.SetDatiUtente(true);
    db.SetDataBaseName(attesa.personale);
    if (db.Collega() != -1)
        return std::nullopt;
    db.SetSQL(CLasseDataBase::CreaSQLOrderNODISTINCT(TabellaRubrica, QStringLiteral("*"), QStringLiteral("rowid")));
    if (db.SQLEsegui() != -1)
        return std::nullopt;
    // One slot for each recorded key, so the result follows the record although the rows come by
    // rowid. With keys B, A and rows A, B, slot 1 is filled first, then slot 0, and the result is
    // B, A. A slot already filled is not overwritten: of rows whose keys differ in case alone, the
    // earliest stored counts.
    std::vector<std::optional<QStringList>> trovate(static_cast<size_t>(attesa.chiavi.size()));
    if (db.SQLRows() != 0) {
        const RecordsetPtr rs = db.SQLResult();
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext())
            if (const qsizetype i = Indice(attesa.chiavi, rs->Text(0)); i >= 0 && !trovate[static_cast<size_t>(i)])
                trovate[static_cast<size_t>(i)] = Campi(*rs);
    }
    db.SQLClose();
    // A key whose row has since left the personal book has an empty slot and is passed over.
    for (const std::optional<QStringList>& riga : trovate)
        if (riga && riga->size() == CampiIndirizzo)
            righe.push_back(*riga);
    return righe;
}

// The rows added to the shared book on DBClienti in one transaction, each unless an
// entry has its key: `diverse` the keys of those whose entry is another. False when
// the book failed (told; nothing was added).
bool AggiungiAllaCondivisa(const std::vector<QStringList>& righe, QStringList& diverse)
{
    CLasseDataBase& db = DBClienti;
    // -1 means success throughout; any other number ends the loop and leads to the rollback below.
    short esito = db.IniziaTransazione();
    for (size_t i = 0; esito == -1 && i < righe.size(); ++i) {
        const QStringList& riga = righe[i];
        db.SetSQL(CLasseDataBase::CreaSQLWhereNODISTINCT(TabellaRubrica, QStringLiteral("*"),
                                                         QStringLiteral("Identificativo = ") + SqlTesto(riga[0])));
        esito = db.SQLEsegui();
        if (esito != -1)
            break;
        std::optional<QStringList> presente;
        if (db.SQLRows() != 0) {
            const RecordsetPtr rs = db.SQLResult();
            rs->MoveFirst();
            presente = Campi(*rs);
        }
        db.SQLClose();
        if (presente) {
            // The comparison covers each field and is exact, so one changed phone number is enough
            // to list the key as different. An equal row is skipped silently.
            if (*presente != riga)
                diverse << riga[0];
            continue;
        }
        QStringList valori;
        for (const QString& campo : riga)
            valori << SqlTesto(campo);
        esito = db.TabellaASQL(QStringLiteral("INSERT INTO %1 (Identificativo, Nome, Via, Prov, CAP, Localita, "
                                              "Nazione, Tel, Fax, EMail, Signor) VALUES (%2)")
                                   .arg(TabellaRubrica, valori.join(QStringLiteral(", "))));
    }
    // The start of the transaction may itself be what failed, so the rollback is made after
    // checking that one is open.
    if (esito == -1)
        esito = db.ConfermaTransazione();
    else if (db.InTransazione())
        db.AnnullaTransazione();
    if (esito != -1)
        ControllaEsitoDB(esito);
    return esito == -1;
}

} // namespace

QString FileAggiuntePersonali()
{
    // The name is appended directly, so PathProgramma must end with a separator.
    return PathProgramma + QStringLiteral("AggiuntePersonali.json");
}

bool RegistraAggiuntaPersonale(const QString& condivisa, const QString& personale, const QString& prima,
                               const QString& chiave, QString& errore)
{
    std::vector<InAttesa> attese = Leggi();
    auto attesa = std::find_if(attese.begin(), attese.end(), [&](const InAttesa& a) {
        return a.condivisa == condivisa && a.personale == personale;
    });
    // -1 stands for a new entry, for a pair of books with no record yet, and for an old key that
    // was not recorded.
    const qsizetype dove = prima.isEmpty() || attesa == attese.end() ? -1 : Indice(attesa->chiavi, prima);
    // A change of an entry the book held before is no address added then.
    if (!prima.isEmpty() && dove < 0)
        return true;
    if (attesa == attese.end()) {
        // Appending may move the vector's storage, so the iterator is taken again afterwards.
        attese.push_back({condivisa, personale, {}});
        attesa = attese.end() - 1;
    }
    // A renamed key keeps its place: with A, B recorded, changing A to C leaves C, B. A new entry
    // whose key is already recorded changes nothing and needs no write.
    if (dove >= 0)
        attesa->chiavi[dove] = chiave;
    else if (Indice(attesa->chiavi, chiave) < 0)
        attesa->chiavi << chiave;
    else
        return true;
    return Scrivi(attese, errore);
}

void OffriAggiuntePersonali(const QString& condivisa)
{
    std::vector<InAttesa> attese = Leggi();
    // The first entry for this shared book is handled; one with another personal book waits for a
    // later call.
    const auto trovata = std::find_if(attese.begin(), attese.end(),
                                      [&](const InAttesa& a) { return a.condivisa == condivisa; });
    if (trovata == attese.end())
        return;
    // Copied before the erase, which makes the iterator invalid. The erase touches the list in
    // memory alone, so each return before Scrivi leaves the file with its entry.
    const InAttesa attesa = *trovata;
    attese.erase(trovata);
    // A personal book that cannot be read now keeps its record for a later start.
    const std::optional<std::vector<QStringList>> righe = RigheInAttesa(attesa);
    if (!righe)
        return;
    if (!righe->empty()) {
        QStringList nomi;
        for (const QStringList& riga : *righe)
            nomi << riga[0];
        const QString domanda = MessaggioProgramma("RUBRICA MES AGGIUNTE PERSONALI")
                                    .arg(QDir::toNativeSeparators(attesa.personale),
                                         QDir::toNativeSeparators(condivisa), nomi.join(QStringLiteral(", ")));
        if (MsgBox(domanda, Pulsanti::SiNo, {}, IconaMessaggio::Domanda) == Risposta::Si) {
            QStringList diverse;
            // Returning here skips Scrivi, and the same addresses are offered again.
            if (!AggiungiAllaCondivisa(*righe, diverse))
                return;
            if (!diverse.isEmpty())
                MsgBox(MessaggioProgramma("RUBRICA MES AGGIUNTE DIVERSE")
                           .arg(QDir::toNativeSeparators(condivisa), QDir::toNativeSeparators(attesa.personale),
                                diverse.join(QStringLiteral(", "))),
                       Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        }
    }
    // Reached after Yes, after No and when no row was left to offer. If this write fails after the
    // rows were added, the next offer finds equal entries in the shared book and skips them.
    if (QString errore; !Scrivi(attese, errore))
        MsgBox(errore, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
}

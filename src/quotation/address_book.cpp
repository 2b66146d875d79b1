/*
 * Reads, stores, deletes and checks the entries of the address book and lays one out as an address
 * block. Adding and changing share one path, Memorizza: it makes the name the key, refuses an
 * empty or taken name, opens the matching rows on the shared DBClienti, and lets Scrivi fill and
 * store a single row. The field checks stand apart from that path: storing does not run them, so a
 * caller who wants them calls VerificaCliente first.
 */
#include "quotation/address_book.h"

#include "foundation/connections.h"
#include "foundation/failure_report.h"
#include "foundation/language.h"
#include "quotation/customer_tables.h"

#include <QRegularExpression>

namespace {

const QString TabellaRubrica = QStringLiteral("Informazioni");

// The fields in their place in RecCliente and in the table (a const entry gives const fields).
template <class Cliente>
auto Campi(Cliente& c)
{
    // This order ties three things together: the column numbers in Scrivi and DaRiga, the indexes
    // of RegoleCampi, and the field numbers of the checks. Moving one field here means moving it
    // in all of them. The pointers lead into c, which must outlive the array.
    return std::array{&c.Identificativo, &c.Nome, &c.Via, &c.Prov, &c.CAP, &c.Localita,
                      &c.Nazione, &c.Tel, &c.Fax, &c.EMail, &c.Signor};
}

RecCliente DaRiga(const QStringList& riga)
{
    RecCliente c;
    const std::array<QString*, 11> campi = Campi(c);
    // A row with fewer than eleven columns leaves the remaining fields empty, and further columns
    // are ignored.
    for (qsizetype i = 0; i < 11 && i < riga.size(); ++i)
        *campi[static_cast<size_t>(i)] = riga[i];
    return c;
}

bool StessoNome(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Writes the fields into the row being edited or added and stores it.
RisultatoRubrica Scrivi(Recordset& rs, RecCliente& cliente)
{
    const std::array<QString*, 11> campi = Campi(cliente);
    try {
        for (int i = 0; i < 11; ++i)
            rs.SetValue(i, *campi[static_cast<size_t>(i)]);
        // The row is stored only after all eleven values were accepted; a refusal halfway jumps to
        // the handler with nothing stored.
        rs.Update();
    } catch (const ErroreRuntime& e) {
        // Drops the half-filled row. A failure of the cancel itself is swallowed, so that the
        // result still tells the first error.
        try {
            rs.CancelUpdate();
        } catch (const ErroreRuntime&) {
            // nothing pending
        }
        // What the book refused (a constraint of its own) is said without the engine's
        // words; an entry in its way is named with its owner.
        if (e.Numero() == NumeroErrore::AperturaRifiutata)
            return {EsitoRubrica::ErroreDatabase, e.Descrizione()};
        return {EsitoRubrica::ErroreDatabase, CausaScrittura(DBClienti.DataBaseName(), e.Numero(),
                                                             TestoMessaggio(QStringLiteral("RUBRICA MES RIFIUTATA")))};
    }
    return {};
}

// The one way in for new and changed entries. With "Alfa" in the book, adding "ALFA" is refused,
// but changing "Alfa" to "ALFA" passes, because the name found equals the entry's own old key.
RisultatoRubrica Memorizza(const QString& chiaveOriginale, RecCliente& cliente, bool nuovo)
{
    // Whatever the caller put in Identificativo is overwritten, so key and name cannot drift
    // apart. Blanks are trimmed for the empty test alone; the name is stored with them.
    cliente.Identificativo = cliente.Nome;
    if (cliente.Identificativo.trimmed().isEmpty())
        return {EsitoRubrica::NomeVuoto, {}};
    // Names compare as the catalogue engine compared them, accented letters included.
    for (const QString& altro : NomiRubrica())
        if (StessoNome(altro, cliente.Identificativo) && (nuovo || !StessoNome(altro, chiaveOriginale)))
            return {EsitoRubrica::NomeEsistente, {}};

    CLasseDataBase& db = DBClienti;
    // An empty key sends PreparaRigaTabellaClienti to a new row, whatever the query returned.
    const QString chiave = nuovo ? QString() : chiaveOriginale;
    // The whole opening is passed to SullaRubrica, so a second attempt on the personal book sets
    // its SQL again as well.
    const short esito = SullaRubrica([&] { return ApriRigheTabellaClienti(TabellaRubrica, chiave); });
    if (esito != -1) {
        ControllaEsitoDB(esito);
        return {EsitoRubrica::ErroreDatabase, CausaErrore(db.DataBaseName(), esito, db.UltimoErrore())};
    }
    const RecordsetPtr rs = db.SQLResult();
    RisultatoRubrica risultato;
    try {
        // Scrivi turns its own errors into a result; the handler below serves the errors of
        // opening the result's row for editing or adding.
        PreparaRigaTabellaClienti(*rs, chiave);
        risultato = Scrivi(*rs, cliente);
    } catch (const ErroreRuntime& e) {
        risultato = {EsitoRubrica::ErroreDatabase, CausaErrore(db.DataBaseName(), e.Numero(), e.Descrizione())};
    }
    // Reached after success and failure alike, since the errors above became results. A failing
    // close is reported but leaves the outcome of the store as it was.
    ControllaEsitoDB(db.SQLClose());
    // Told only after a successful store, with the old key (empty for a new entry) and the name
    // now in the book.
    if (risultato.Riuscito())
        IndirizzoMemorizzato(chiave, cliente.Identificativo);
    return risultato;
}

} // namespace

QStringList NomiRubrica()
{
    return ChiaviTabellaClienti(TabellaRubrica);
}

std::optional<RecCliente> LeggiCliente(const QString& nome)
{
    const std::optional<QStringList> riga = RigaTabellaClienti(TabellaRubrica, nome);
    if (!riga)
        return std::nullopt;
    return DaRiga(*riga);
}

RisultatoRubrica AggiungiCliente(RecCliente cliente)
{
    return Memorizza({}, cliente, true);
}

RisultatoRubrica ModificaCliente(const QString& chiaveOriginale, RecCliente cliente)
{
    return Memorizza(chiaveOriginale, cliente, false);
}

RisultatoRubrica EliminaCliente(const QString& nome)
{
    const EsitoEliminazione e = EliminaRigaTabellaClienti(TabellaRubrica, nome);
    // A failed query also comes back with trovata set, so this test catches just the missing entry
    // and the next one the database errors.
    if (!e.trovata)
        return {EsitoRubrica::NonTrovato, {}};
    if (!e.riuscita)
        return {EsitoRubrica::ErroreDatabase, e.descrizione};
    return {};
}

std::array<QString, 5> RigheBloccoIndirizzo(const RecCliente& c)
{
    const QString spazio = QStringLiteral(" ");
    const QString due = QStringLiteral("  ");
    // Empty fields are not skipped: their captions and separating blanks stay, so each line keeps
    // its place.
    return {
        c.Nome,
        LeggiMessaggio(QStringLiteral("OFFERTA MES N 1"), false) + spazio + c.Via + due + c.CAP + due + c.Localita + due +
            c.Prov,
        LeggiMessaggio(QStringLiteral("OFFERTA MES N 2"), false) + spazio + c.Tel + due +
            LeggiMessaggio(QStringLiteral("OFFERTA MES N 0"), false) + spazio + c.Fax,
        LeggiMessaggio(QStringLiteral("OFFERTA MES N 4"), false) + spazio + c.EMail,
        LeggiMessaggio(QStringLiteral("OFFERTA MES N 3"), false) + c.Signor,
    };
}

namespace {

struct RegolaCampo {
    const char* chiave;     // the caption of its box
    int massimo;
};

// Index = the field's place in RecCliente; 0, the key, is the name again.
constexpr RegolaCampo RegoleCampi[11] = {
    {"OFFERTA FR1 L20", 100}, {"OFFERTA FR1 L20", 100}, {"OFFERTA FR1 L21", 60}, {"OFFERTA FR1 L22", 20},
    {"OFFERTA FR1 L23", 10},  {"OFFERTA FR1 L41", 40},  {"OFFERTA FR1 L24", 30}, {"OFFERTA FR1 L25", 20},
    {"OFFERTA FR1 L26", 20},  {"OFFERTA FR1 L27", 60},  {"OFFERTA FR1 L28", 40},
};

QString Didascalia(int campo)
{
    QString t = DidascaliaProgramma(RegoleCampi[campo].chiave).simplified();
    // ProblemaCampoCliente puts its own ": " after the caption, so the colons of the form go:
    // "Nome :" becomes "Nome".
    while (t.endsWith(u':'))
        t = t.chopped(1).trimmed();
    return t;
}

bool EMailValida(const QString& t)
{
    static const QRegularExpression forma(QStringLiteral(R"(^[^@\s]+@[^@\s.]+(\.[^@\s.]+)+$)"));
    return forma.match(t).hasMatch();
}

} // namespace

int LunghezzaMassimaCampoCliente(int campo)
{
    return campo >= 0 && campo <= 10 ? RegoleCampi[campo].massimo : 0;
}

QString ProblemaCampoCliente(int campo, const QString& testo)
{
    if (campo < 0 || campo > 10)
        return {};
    // The patterns look at the trimmed text, the length at the text as typed: a postcode of nine
    // digits with two trailing blanks counts 11 and is refused against 10. A text too long gets
    // that message alone, as the branches exclude each other.
    const QString t = testo.trimmed();
    QString problema;
    if (testo.size() > RegoleCampi[campo].massimo) {
        problema = MessaggioProgramma("RUBRICA MES LUNGHEZZA")
                       .arg(RegoleCampi[campo].massimo)
                       .arg(testo.size());
    } else if (campo == 4) {
        static const QRegularExpression cap(QStringLiteral(R"(^[\p{L}\p{N} -]*$)"));
        if (!cap.match(t).hasMatch())
            problema = MessaggioProgramma("RUBRICA MES CAP");
    } else if (campo == 7 || campo == 8) {
        static const QRegularExpression telefono(QStringLiteral(R"(^[0-9 +()/.\-]*$)"));
        // The pattern alone would let "+ -" through, hence the search for at least one digit. An
        // empty number is accepted.
        if (!telefono.match(t).hasMatch() || (!t.isEmpty() && !t.contains(QRegularExpression(QStringLiteral("[0-9]")))))
            problema = MessaggioProgramma("RUBRICA MES TELEFONO");
    } else if (campo == 9) {
        if (!t.isEmpty() && !EMailValida(t))
            problema = MessaggioProgramma("RUBRICA MES EMAIL");
    }
    return problema.isEmpty() ? QString() : Didascalia(campo) + QStringLiteral(": ") + problema;
}

ProblemaCliente VerificaCliente(const RecCliente& c)
{
    const auto campi = Campi(c);
    // Starts at 1 because field 0 is replaced by the name on storing.
    for (int k = 1; k <= 10; ++k)
        if (QString problema = ProblemaCampoCliente(k, *campi[static_cast<size_t>(k)]); !problema.isEmpty())
            return {k, problema};
    return {};
}

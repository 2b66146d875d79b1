/*
 * Prices one row of RigheSelezione by turning its type, form, flange, motor and options into table
 * names, column names and keys, then reading the cells from DBSerie and DBMotori. Each query
 * copies its values out and is closed before the next one opens on the same shared database
 * object. List-price lookups hand back a Lettura, and the public steps store its price or set a
 * bit in PrezziMancanti. The steps depend on each other: the first resets the row, the next two
 * add to PrezzoRiduttore, and the last sums the parts and voids an incomplete total.
 */
#include "selection_state/prices.h"

#include "foundation/connections.h"
#include "foundation/language.h"
#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/records.h"
#include "selection_state/text_forms.h"

#include <QStringList>

namespace {

const QString TabellaPrezzi = QStringLiteral("[PrezziHS/PAM/Com]");
const QString FlangiaPredefinita = QStringLiteral("63");

// Brackets let names built at run time, such as a mounting position "B3", stand as column
// identifiers in the statement; compared values go through SqlTesto instead.
QString Colonna(const QString& nome)
{
    return QLatin1Char('[') + nome + QLatin1Char(']');
}

QString TipoUguale(const QString& tipo)
{
    return QStringLiteral("Tipo = ") + SqlTesto(tipo);
}

// The price key: the catalogue type without its placeholder character.
QString ChiavePrezzo(const RecSelezione& r)
{
    // "C412_" gives "C412". The qMin keeps the count within the string, because chopped must not
    // be asked for more characters than there are, so an empty type stays empty.
    return r.Tipo.chopped(qMin<qsizetype>(1, r.Tipo.size()));
}

void Informa(const QString& testo)
{
    MsgBox(testo, Pulsanti::Ok, {}, IconaMessaggio::Informazione);
}

// NessunaRiga means that no row matched, NonPrezzo that no usable price could be read although the
// key may exist. Where a missing price is told to the user, the message hangs on NessunaRiga;
// NonPrezzo only ends up as a missing bit. NessunaRiga is the default, so returning {} also
// reports a price that was not found.
enum class Esito { Trovato, NessunaRiga, NonPrezzo };
struct Lettura {
    Esito esito = Esito::NessunaRiga;
    qint32 prezzo = 0;
};

// One price column of the first matching row. A failed statement reads as no row;
// `controlla` decides whether it is also offered to ControllaEsitoDB.
Lettura LeggiColonnaPrezzo(CLasseDataBase& db, const QString& tabella, const QString& colonna,
                           const QString& condizione, bool controlla = true)
{
    Lettura l;
    const RecordsetPtr rs = Interroga(db, CLasseDataBase::CreaSQLWhere(tabella, colonna, condizione), controlla);
    if (rs) {
        rs->MoveFirst();
        l.esito = LeggiPrezzo(rs->Value(0), l.prezzo) ? Esito::Trovato : Esito::NonPrezzo;
    }
    // Closed on both paths, with or without a row, and only after the value has been copied into
    // the result.
    ChiudiInterrogazione(db);
    return l;
}

// The adapter price of frame `flangia` for the key `k` (kinds "P" and "PAM").
Lettura PrezzoAdattatore(const QString& flangia, const QString& k)
{
    // Two lookups: the frame's row in ColonnePrezziPam names the price column, and that column is
    // then read for the type in the price table. New frames therefore need a row there, not a
    // change here.
    const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLWhere(
        QStringLiteral("ColonnePrezziPam"), QStringLiteral("Pam"), QStringLiteral("Grandezza = ") + SqlTesto(flangia)));
    if (!rs) {
        Informa(MessaggioProgramma("PREZZI MES PAM 1"));
        ChiudiInterrogazione(DBSerie);
        return {};
    }
    rs->MoveFirst();
    const QString colonna = rs->Text(0);
    // The column name is already copied, so the first query can be closed before
    // LeggiColonnaPrezzo opens another one on DBSerie.
    ChiudiInterrogazione(DBSerie);
    if (colonna.isEmpty())
        return {Esito::NonPrezzo, 0};
    const Lettura l = LeggiColonnaPrezzo(DBSerie, TabellaPrezzi, Colonna(colonna), TipoUguale(k));
    if (l.esito == Esito::NessunaRiga)
        Informa(MessaggioProgramma("PREZZI MES PAM 2"));
    return l;
}

// The compact gear unit: "Compatto", or the "Com_M" column of the motor's size
// when that is Null or 0.
Lettura PrezzoCompatto(const RecSelezione& r, const QString& k)
{
    Lettura l = LeggiColonnaPrezzo(DBSerie, TabellaPrezzi, QStringLiteral("Compatto"), TipoUguale(k));
    // A missing row ends the search, since the "Com_" columns are read with the same key and would
    // find nothing either. A price of 0 goes on to the fallback just like a Null.
    if (l.esito == Esito::NessunaRiga || (l.esito == Esito::Trovato && l.prezzo != 0))
        return l;
    static const QStringList taglie = {QStringLiteral("M1"), QStringLiteral("M2"), QStringLiteral("M3"),
                                       QStringLiteral("M4")};
    // "M1A4" gives "M1" and so the column "Com_M1". The list check keeps any other motor text from
    // becoming a column name.
    const QString taglia = r.Motore.left(2);
    if (!taglie.contains(taglia))
        return {Esito::NonPrezzo, 0};
    return LeggiColonnaPrezzo(DBSerie, TabellaPrezzi, QStringLiteral("Com_") + taglia, TipoUguale(k));
}

// Picks the price column by series and input type. KZ is handled first because its rows also
// depend on the output form and its inputs S, P and PAM share the one "Pam" column. An input type
// that no branch handles, in KZ or elsewhere, falls through to the message at the end and counts
// as not found.
Lettura PrezzoRiduttore(const RecSelezione& r, const QString& serie, const QString& tipoIngresso)
{
    const QString k = ChiavePrezzo(r);
    const QString senzaRiga = MessaggioProgramma("PREZZI MES COMPATTO");
    if (serie == QLatin1String("KZ")) {
        const QString condizione = TipoUguale(k) + QStringLiteral(" AND Forma  LIKE ")
            + SqlTesto(QStringLiteral("/*") + r.FormaUscita + QStringLiteral("*/"));
        if (tipoIngresso == QLatin1String("HS")) {
            const Lettura l = LeggiColonnaPrezzo(DBSerie, TabellaPrezzi, QStringLiteral("HS"), condizione);
            if (l.esito == Esito::NessunaRiga)
                Informa(senzaRiga);
            return l;
        }
        if (tipoIngresso == QLatin1String("S") || tipoIngresso == QLatin1String("P")
            || tipoIngresso == QLatin1String("PAM"))
            return LeggiColonnaPrezzo(DBSerie, TabellaPrezzi, QStringLiteral("Pam"), condizione);
    } else if (tipoIngresso == QLatin1String("S")) {
        return PrezzoCompatto(r, k);
    } else if (tipoIngresso == QLatin1String("P")) {
        // Dropping the two leading letters of "HT71B4" leaves "71B4"; the conversion to a number
        // and back to text yields the frame for the Grandezza lookup.
        return PrezzoAdattatore(TestoNumero(ConvertiNumero(r.Motore.mid(2))), k);
    } else if (tipoIngresso == QLatin1String("PAM")) {
        // An adapter not chosen yet is priced as the smallest frame, without choosing it.
        const QString flangia = r.FlangiaIec.trimmed();
        return PrezzoAdattatore(flangia.isEmpty() ? FlangiaPredefinita : flangia, k);
    } else if (tipoIngresso == QLatin1String("HS")) {
        const Lettura l = LeggiColonnaPrezzo(DBSerie, TabellaPrezzi, QStringLiteral("HS"), TipoUguale(k));
        if (l.esito == Esito::NessunaRiga)
            Informa(senzaRiga);
        return l;
    }
    MsgBox(MessaggioProgramma("PREZZI MES ENTRATA"));
    return {};
}

Lettura PrezzoMotore(const RecSelezione& r, const QString& serie, const QString& tipoIngresso)
{
    // In series KZ an "S" input is not a compact unit, so its motor is looked up in the IEC
    // tables.
    const bool compatto = tipoIngresso == QLatin1String("S") && serie != QLatin1String("KZ");
    const QString& esecuzione = ConfigMotore.Esecuzione;
    const bool autofrenante = esecuzione == QLatin1String("Autofrenante");
    QString tabella;
    if (compatto) {
        tabella = autofrenante ? QStringLiteral("Prezzi_Comp_autof") : QStringLiteral("Prezzi_Comp_Normali");
    } else {
        // The message does not stop the pricing: an execution that is neither of the two known
        // ones is priced from the normal table.
        if (!autofrenante && esecuzione != QLatin1String("Normale") && serie != QLatin1String("KZ"))
            Informa(MessaggioProgramma("PREZZI MES TIPO MOTORE"));
        tabella = autofrenante ? QStringLiteral("Prezzi_IEC_Autof") : QStringLiteral("Prezzi_IEC_Normali");
    }
    QString condizione = QStringLiteral("MOTORE = ") + SqlTesto(r.Motore);
    // Any polarity other than "2/4/6" reads a "_DP" table by motor name alone, because Potenza
    // then holds two powers and not one number. A compact brake motor at "2/4" is thus read from
    // "Prezzi_Comp_autof_DP".
    if (StatoSelezione.Polarita != QLatin1String("2/4/6")) {
        tabella += QStringLiteral("_DP");
    } else {
        const QString potenza = NormalizzaNumero(StatoSelezione.Potenza);
        // The power goes into the condition without quotes, so an empty one would leave "KW = "
        // with nothing after it. No query is made and the motor price counts as missing.
        if (potenza.isEmpty())
            return {};
        condizione += QStringLiteral(" AND KW = ") + potenza;
    }
    const Lettura l = LeggiColonnaPrezzo(DBMotori, tabella, QStringLiteral("LISTINO"), condizione);
    if (l.esito == Esito::NessunaRiga)
        Informa(compatto ? MessaggioProgramma("PREZZI MES MOTORE COMPATTO")
                         : MessaggioProgramma("PREZZI MES MOTORE IEC"));
    return l;
}

// The surcharge columns of the row's form and flange: one name, or two for the two
// flange letters of series A.
QStringList NomiMaggiorazione(const RecSelezione& r, const QString& serie)
{
    const QString& flangia = r.Uscita.Flangia;
    if (serie != QLatin1String("A"))
        return {r.FormaUscita + flangia};
    const QString base = r.SecondaForma + r.FormaUscita;
    // Flange "AB" gives the base name with "A" and with "B", one column for each side; "AA" gives
    // the same name twice, which the caller has to handle.
    if (flangia.size() == 2)
        return {base + flangia.front(), base + flangia.back()};
    return {base + flangia};
}

void AggiungiMaggiorazione(RecSelezione& r, const QString& serie)
{
    const QStringList nomi = NomiMaggiorazione(r, serie);
    const bool distinti = nomi.size() == 2 && nomi[0] != nomi[1];
    // With neither form nor flange there is no column to ask for, so the surcharge is unknown
    // rather than absent.
    if (nomi[0].isEmpty()) {
        r.PrezziMancanti |= PrezzoMancanteRiduttore;
        return;
    }
    const QString campi = distinti ? Colonna(nomi[1]) + QLatin1Char(',') + Colonna(nomi[0]) : Colonna(nomi[0]);
    // A form the catalogue gives no surcharge column (the statement fails) or a type
    // without a surcharge row carries no surcharge; the options are priced all the same.
    const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLWhere(
        QStringLiteral("Maggiorazioni_Forme"), campi, TipoUguale(ChiavePrezzo(r))), false);
    if (!rs) {
        ChiudiInterrogazione(DBSerie);
        return;
    }
    rs->MoveFirst();
    // Two equal flange letters select the column once and count it twice: a price of 30 adds 60
    // for "AA". Two different letters read two columns, each counted once.
    const int volte = nomi.size() == 2 && !distinti ? 2 : 1;
    for (int i = 0; i < (distinti ? 2 : 1); ++i) {
        qint32 prezzo = 0;
        // Adds to the list price set by CalcolaPrezziListino, so a second run without that step
        // would charge the surcharge twice.
        if (LeggiPrezzo(rs->Value(i), prezzo))
            r.PrezzoRiduttore += prezzo * volte;
        else
            r.PrezziMancanti |= PrezzoMancanteRiduttore;
    }
    ChiudiInterrogazione(DBSerie);
}

// The gear-unit options: the longest tail of the option slots 0..9 that has a price
// key. Options in front of it have no price: they make the options price unknown
// (except "LO", priced by the mounting position).
void PrezzaOpzioniRiduttore(RecSelezione& r)
{
    // Slots before this index are not covered by a price key. It stays 10 when no tail matches,
    // and then every option except "LO" counts as unpriced.
    int primaPrezzata = 10;
    for (int c = 0; c <= 9; ++c) {
        // With "A", "B" and "C" in the first three slots the keys tried are "A/B/C", "B/C" and
        // "C". If "B/C" is the first to have a row, the search stops there and "A" is left without
        // a price.
        QStringList coda;
        for (int i = c; i <= 9; ++i)
            if (!OpzioniRiduttore[i].isEmpty())
                coda << OpzioniRiduttore[i];
        if (coda.isEmpty())
            break;
        const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLWhere(
            QStringLiteral("ColonnePrezziOpzioni"), QStringLiteral("*"),
            QStringLiteral("Chiave = ") + SqlTesto(coda.join(QLatin1Char('/')))));
        if (!rs) {
            ChiudiInterrogazione(DBSerie);
            continue;
        }
        rs->MoveFirst();
        const QString colonna = Campo(rs, QStringLiteral("Colonna")).toString();
        ChiudiInterrogazione(DBSerie);
        primaPrezzata = c;
        const Lettura l = colonna.isEmpty()
            ? Lettura{Esito::NonPrezzo, 0}
            : LeggiColonnaPrezzo(DBSerie, QStringLiteral("PrezzoOpzioni"), Colonna(colonna), TipoUguale(r.TipoForma));
        if (l.esito == Esito::Trovato)
            r.PrezzoOpzioniRiduttore = l.prezzo;
        else
            r.PrezziMancanti |= PrezzoMancanteOpzioniRiduttore;
        break;
    }
    for (int i = 0; i < primaPrezzata; ++i)
        if (!OpzioniRiduttore[i].isEmpty() && OpzioniRiduttore[i] != QLatin1String("LO"))
            r.PrezziMancanti |= PrezzoMancanteOpzioniRiduttore;

    // Runs after the tail search because that one assigns the options price, while this one adds
    // to it. Only the first "LO" counts, and without a mounting position there is no column to
    // read, so its price is missing.
    for (int i = 0; i <= 9; ++i) {
        if (OpzioniRiduttore[i] != QLatin1String("LO"))
            continue;
        Lettura l;
        if (!PosizioneMontaggio.isEmpty())
            l = LeggiColonnaPrezzo(DBSerie, QStringLiteral("PrezziOpzione_LO"), Colonna(PosizioneMontaggio),
                                   TipoUguale(r.TipoForma), false);
        if (l.esito == Esito::Trovato)
            r.PrezzoOpzioniRiduttore += l.prezzo;
        else
            r.PrezziMancanti |= PrezzoMancanteOpzioniRiduttore;
        break;
    }
}

// The motor options of ConfigMotore, from the motor database's option prices.
void PrezzaOpzioniMotore(RecSelezione& r)
{
    RecConfigMotore& m = ConfigMotore;
    // One mark for each slot of RecConfigMotore::Opzioni; the two sizes must stay equal because
    // both are indexed by j.
    std::array<bool, 21> prezzata{};
    m.PrezzoOpzioni = 0;
    const RecordsetPtr rs = Interroga(DBMotori, CLasseDataBase::CreaSQL(QStringLiteral("PrezziOpzioni"), QStringLiteral("*")));
    if (rs) {
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            const QString codice = rs->Text(0);
            // The table is read once and each row is compared with all slots, so a code held in
            // two slots is charged twice. Slot OpzionePN takes part like the others and needs a
            // price row too.
            for (std::size_t j = 0; j < m.Opzioni.size(); ++j) {
                if (m.Opzioni[j].isEmpty() || m.Opzioni[j] != codice)
                    continue;
                qint32 prezzo = 0;
                if (LeggiPrezzo(rs->Value(1), prezzo)) {
                    m.PrezzoOpzioni += prezzo;
                    prezzata[j] = true;
                }
            }
        }
    }
    ChiudiInterrogazione(DBMotori);
    for (std::size_t j = 0; j < m.Opzioni.size(); ++j)
        if (!m.Opzioni[j].isEmpty() && !prezzata[j])
            r.PrezziMancanti |= PrezzoMancanteOpzioniMotore;
}

} // namespace

// Must run first: it zeroes the row's list prices and clears all missing bits, including that of
// the total. `riga` is 1 or 2, as RigheSelezione is numbered.
void CalcolaPrezziListino(qint16 riga)
{
    RecSelezione& r = RigheSelezione[riga];
    r.PrezzoMotore = r.PrezzoTotale = r.PrezzoPercentuale = r.PrezzoRiduttore = 0;
    r.PrezziMancanti = 0;
    const QString& serie = StatoSelezione.Serie;
    const QString& tipoIngresso = StatoSelezione.TipoIngresso;

    const Lettura riduttore = PrezzoRiduttore(r, serie, tipoIngresso);
    if (riduttore.esito == Esito::Trovato)
        r.PrezzoRiduttore = riduttore.prezzo;
    else
        r.PrezziMancanti |= PrezzoMancanteRiduttore;

    // PAM and HS units have no motor to price: PrezzoMotore stays 0 and no missing bit is set for
    // it.
    if (tipoIngresso != QLatin1String("P") && tipoIngresso != QLatin1String("S"))
        return;
    const Lettura motore = PrezzoMotore(r, serie, tipoIngresso);
    if (motore.esito == Esito::Trovato)
        r.PrezzoMotore = motore.prezzo;
    else
        r.PrezziMancanti |= PrezzoMancanteMotore;
}

void CalcolaMaggiorazioniOpzioni(qint16 riga)
{
    RecSelezione& r = RigheSelezione[riga];
    r.PrezzoOpzioniRiduttore = 0;
    // Clears only the two bits this step decides; PrezzoMancanteRiduttore may already be set by
    // the list-price step and must survive.
    r.PrezziMancanti &= ~(PrezzoMancanteOpzioniRiduttore | PrezzoMancanteOpzioniMotore);
    AggiungiMaggiorazione(r, StatoSelezione.Serie);
    PrezzaOpzioniRiduttore(r);
    PrezzaOpzioniMotore(r);
}

void AggiungiPrezzoLimitatore(qint16 riga)
{
    RecSelezione& r = RigheSelezione[riga];
    if (StatoSelezione.Serie != QLatin1String("KZ") || r.Limitatore.isEmpty())
        return;
    const QString grandezza = NormalizzaNumero(GrandezzaRiduttore(r.TipoForma));
    RecordsetPtr rs;
    if (!grandezza.isEmpty())
        rs = Interroga(DBSerie, CLasseDataBase::CreaSQLWhere(QStringLiteral("PrezziLimitatoreRilevatore"),
                                                             QStringLiteral("Limitatore"),
                                                             QStringLiteral("Tipo = ") + grandezza));
    // Reached both when the size yields no number, so that no query was made, and when the query
    // finds no row.
    if (!rs) {
        ChiudiInterrogazione(DBSerie);
        MsgBox(MessaggioProgramma("PREZZI MES LIMITATORE"));
        r.PrezziMancanti |= PrezzoMancanteRiduttore;
        return;
    }
    rs->MoveFirst();
    const QVariant valore = rs->Value(0);
    ChiudiInterrogazione(DBSerie);
    if (valore.isNull()) {
        r.PrezziMancanti |= PrezzoMancanteRiduttore;
        return;
    }
    // Rounds the sum, not the limiter price alone: 1201 + 84.5 = 1285.5 becomes 1286, whereas
    // rounding 84.5 to even first would give 1285.
    r.PrezzoRiduttore = ArrotondaLong(static_cast<double>(ConvertiNumero(valore)) + r.PrezzoRiduttore);
}

// Goes by the row's own TipoIngresso, while the list prices were chosen by
// StatoSelezione.TipoIngresso, so the two must agree. With gear unit 1000, motor 300, gear options
// 50 and motor options 40, an "S" row totals 1390 and an "HS" row 1050.
void CalcolaPrezzoTotale(qint16 riga)
{
    RecSelezione& r = RigheSelezione[riga];
    const QString& tipo = r.TipoIngresso;
    const bool motoriduttore = tipo == QLatin1String("S") || tipo == QLatin1String("P");
    qint16 necessari = PrezzoMancanteRiduttore | PrezzoMancanteOpzioniRiduttore;
    if (motoriduttore || tipo == QLatin1String("PAM"))
        r.PrezzoTotale = r.PrezzoRiduttore + r.PrezzoMotore;
    else if (tipo == QLatin1String("HS"))
        r.PrezzoTotale = r.PrezzoRiduttore;
    r.PrezzoTotale += r.PrezzoOpzioniRiduttore;
    // The motor options belong to the motor: a gear unit has none to pay.
    if (motoriduttore) {
        r.PrezzoTotale += ConfigMotore.PrezzoOpzioni;
        necessari |= PrezzoMancanteMotore | PrezzoMancanteOpzioniMotore;
    }
    r.PrezziMancanti &= ~PrezzoMancanteTotale;
    // Only the parts this kind of unit pays for can void the total. The mask is 1 + 4 = 5 for PAM
    // and HS, so a missing motor option (8) is ignored there; for S and P it is 15.
    if (r.PrezziMancanti & necessari) {
        r.PrezziMancanti |= PrezzoMancanteTotale;
        r.PrezzoTotale = 0;
    }
}

void CalcolaPrezziRiga(qint16 riga)
{
    CalcolaPrezziListino(riga);
    CalcolaMaggiorazioniOpzioni(riga);
    AggiungiPrezzoLimitatore(riga);
    CalcolaPrezzoTotale(riga);
}

/*
 * Decides whether another series holds a unit equivalent to the primary selection, and works out
 * the motor power and output form that a newly entered series takes over. The search questions run
 * on DBSerie2, which is connected for one series at a time and released when the question ends.
 * The takeover functions read the reference through the row and state indexes in
 * RiferimentoConfronto, so those must be set beforehand. Flags and search results use -1 for yes
 * and 0 for no.
 */
#include "data_panel/equivalent_units.h"

#include "data_panel/comparison_store.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/jet_functions.h"
#include "foundation/navigation.h"
#include "foundation/numbers.h"
#include "startup/startup.h"
#include "foundation/ui_services.h"
#include "foundation/language.h"
#include "selection_state/catalogue_query.h"
#include "selection_state/records.h"
#include "selection_state/series_availability.h"
#include "selection_wizard/required_ranges.h"
#include "selection_wizard/typed_input.h"

#include <cmath>

namespace {

// DBSerie2 on the catalogue of one series for as long as the object lives.
class SecondaSerie {
public:
    // Ties the connection to a scope, so each early return in the searches releases DBSerie2.
    // Copying is barred because a second owner would disconnect it too early.
    explicit SecondaSerie(const QString& serie) : aperta_(CollegaDBSerie2(serie) == -1) {}
    ~SecondaSerie()
    {
        // Asks the connection itself rather than aperta_, so it is released whenever it is
        // connected at this point.
        if (DBSerie2.Collegato())
            DBSerie2.Scollega();
    }
    SecondaSerie(const SecondaSerie&) = delete;
    SecondaSerie& operator=(const SecondaSerie&) = delete;
    bool Aperta() const { return aperta_; }

private:
    bool aperta_;
};

// The first value of the first row of a statement, closed after reading; a null
// value when there is no row.
QVariant PrimoValore(CLasseDataBase& db, const QString& sql, bool controlla = true)
{
    const RecordsetPtr rs = Interroga(db, sql, controlla);
    QVariant v;
    if (rs) {
        rs->MoveFirst();
        // The value is taken out before the query is closed below.
        v = rs->Value(0);
    }
    ChiudiInterrogazione(db);
    return v;
}

bool HaRighe(CLasseDataBase& db, const QString& sql, bool controlla)
{
    // A recordset that is not null counts as having rows; the query is closed in both cases.
    const bool righe = Interroga(db, sql, controlla) != nullptr;
    ChiudiInterrogazione(db);
    return righe;
}

// A table name taken from the catalogue goes into a statement only when it is a plain name.
bool NomeTabellaSemplice(const QString& nome)
{
    // An empty name is refused as well, so a missing catalogue entry stops the search before a
    // statement is built. A name with a blank or a bracket also fails.
    if (nome.isEmpty())
        return false;
    for (const QChar c : nome)
        if (!(c.isLetterOrNumber() || c == u'_'))
            return false;
    return true;
}

// The band lo BETWEEN hi of a value, in single precision as the catalogue's numbers.
QString Banda(const QString& colonna, float valore, float percentuale)
{
    // For a value of 100 and 30 per cent the spread is 30, and the band runs from 70 to 130.
    const float scarto = valore * percentuale / 100;
    const float basso = valore - scarto;
    const float alto = valore + scarto;
    return colonna + QStringLiteral(" BETWEEN ") + NumeroSql(basso) + QStringLiteral(" AND ")
           + NumeroSql(alto);
}

bool GiriCatalogo(qint32 giri)
{
    // These speeds become part of column names such as RD_1400 or n2_1400, so any other speed is
    // turned away before a statement is built.
    return giri == 2800 || giri == 1400 || giri == 900 || giri == 500;
}

QString ColonnaForme(const QString& serie)
{
    // An unknown code gives an empty name, which RestituisciFormaCorrelata takes as no relation.
    return IndiceStatoSerie(serie) != 0 ? QStringLiteral("Serie_") + serie : QString();
}

// A number with the mask "#0.##" and the system's decimal mark.
QString DueDecimali(double valore)
{
    QString t = FormatJet(valore, QStringLiteral("#0.##")).toString();
    t.replace(u'.', SeparatoreDecimale);
    return t;
}

// The efficiency of the ratio nearest `rapporto` in table Rendimenti of DBSerie at
// input speed n1; of two equally near ratios the smaller. False when there is none.
bool RendimentoKZ(float rapporto, qint32 giri, float& rendimento)
{
    if (!GiriCatalogo(giri))
        return false;
    const QString colonna = QStringLiteral("RD_") + QString::number(giri);
    const RecordsetPtr rs = Interroga(DBSerie, CLasseDataBase::CreaSQLOrder(QStringLiteral("Rendimenti"),
                                                                            QStringLiteral("i,") + colonna,
                                                                            QStringLiteral("i ASC")));
    bool trovato = false;
    if (rs) {
        // The starting difference is larger than any expected one, so the first usable row
        // normally becomes the best so far.
        float migliore = 999999;
        for (rs->MoveFirst(); !rs->Eof(); rs->MoveNext()) {
            if (rs->IsNull(0) || rs->IsNull(1))
                continue;
            const float differenza = std::fabs(rapporto - ConvertiNumero(rs->Value(0)));
            // The strict comparison and the ascending order settle ties: for a wanted 11 between
            // ratios 10 and 12, 10 is read first and 12 does not replace it.
            if (differenza < migliore) {
                migliore = differenza;
                rendimento = ConvertiNumero(rs->Value(1));
                trovato = true;
            }
        }
    }
    ChiudiInterrogazione(DBSerie);
    // An efficiency of zero or less counts as not found, although it has already been written to
    // the output argument; the caller must then set its own value.
    return trovato && rendimento > 0;
}

} // namespace

QStringList OrdineSerieConfronto(const QString& serie, bool riduttori)
{
    struct Ordine {
        const char* serie;
        const char* motoriduttori;
        const char* riduttori;
    };
    // Each order leaves out the starting series itself, so a search never offers the series it
    // began from.
    static constexpr Ordine ordini[] = {
        {"C", "F A S KZ", "F A KZ S"}, {"F", "C A S KZ", "C A KZ S"}, {"A", "C F S KZ", "C F KZ S"},
        {"S", "C F A KZ", "C F KZ A"}, {"KZ", "C F A S", "C F A S"},
    };
    for (const Ordine& o : ordini)
        if (serie == QLatin1String(o.serie))
            return QString::fromLatin1(riduttori ? o.riduttori : o.motoriduttori).split(u' ');
    return {};
}

bool SerieAbilitata(const QString& serie)
{
    // The pointer stays null for an unknown code, which therefore counts as disabled.
    const qint16* flag = nullptr;
    if (serie == QLatin1String("C"))
        flag = &SerieAbilitataC;
    else if (serie == QLatin1String("F"))
        flag = &SerieAbilitataF;
    else if (serie == QLatin1String("A"))
        flag = &SerieAbilitataA;
    else if (serie == QLatin1String("S"))
        flag = &SerieAbilitataS;
    else if (serie == QLatin1String("KZ"))
        flag = &SerieAbilitataKZ;
    return flag && *flag == -1;
}

qint16 EsiteConfronto(const QString& serie)
{
    // The search takes two steps: the power table of the pole set names a gearmotor table, and
    // that table is then searched for a matching output speed. A failure at either step answers 0.
    const SecondaSerie connessione(serie);
    if (!connessione.Aperta())
        return 0;
    const QString indice = TabellaPotenzePoli(StatoSelezione.Polarita);
    // A two-speed power "KwMax / KwMin" is looked up by its first number.
    const QString potenza = NormalizzaNumero(StatoSelezione.Potenza);
    if (indice.isEmpty() || potenza.isEmpty())
        return 0;
    // The pole set "2/4/6" is looked up in column Kw, the others by their maximum power.
    const QString colonna = StatoSelezione.Polarita == QLatin1String("2/4/6") ? QStringLiteral("Kw")
                                                                              : QStringLiteral("KwMax");
    const QVariant nome = PrimoValore(
        DBSerie2, CLasseDataBase::CreaSQLWhere(indice, QStringLiteral("[NomeTabella]"), colonna + QStringLiteral(" = ") + potenza));
    const QString tabella = nome.isNull() ? QString() : nome.toString().trimmed();
    if (!NomeTabellaSemplice(tabella))
        return 0;
    QString sql;
    // With a primary n2 of 50 and a band of 20 per cent, rows from 40 to 60 match. Without a band,
    // one row of any speed is enough.
    if (!StatoSelezione.PercSerieCompatibili.isEmpty())
        sql = CLasseDataBase::CreaSQLWhere(tabella, QStringLiteral("*"),
                                           Banda(QStringLiteral("n2"), RigheSelezione[1].N2,
                                                 ConvertiNumero(StatoSelezione.PercSerieCompatibili)));
    else
        sql = CLasseDataBase::CreaSQL(tabella, QStringLiteral("*"));
    return HaRighe(DBSerie2, sql, false) ? -1 : 0;
}

qint16 EsiteConfrontoPAM_HS(const QString& serie, const QString& tabellaGriglia)
{
    // Speed and table name both go into the statement, so they are checked before the catalogue is
    // opened.
    if (!GiriCatalogo(StatoSelezione.GiriIngresso) || !NomeTabellaSemplice(tabellaGriglia))
        return 0;
    const SecondaSerie connessione(serie);
    if (!connessione.Aperta())
        return 0;
    // At 1400 the suffix is "_1400", which gives the columns kW1_1400 and n2_1400 or M2_1400.
    const QString s = u'_' + QString::number(StatoSelezione.GiriIngresso);
    const bool perCoppia = StatoSelezione.SelezionePerCoppia == -1;
    const QString colonna = (perCoppia ? QStringLiteral("M2") : QStringLiteral("n2")) + s;
    const float valore = perCoppia ? RigheSelezione[1].M2 : RigheSelezione[1].N2;
    // The band is fixed at 30 per cent here and does not follow PercSerieCompatibili as the
    // gearmotor search does.
    const QString sql = CLasseDataBase::CreaSQLWhere(tabellaGriglia, QStringLiteral("kW1") + s,
                                                     Banda(colonna, valore, 30));
    return HaRighe(DBSerie2, sql, true) ? -1 : 0;
}

qint32 GiriRendimento(const QString& motoreRiferimento)
{
    if (StatoSelezione.GiriIngresso != 0)
        return StatoSelezione.GiriIngresso;
    const QString poli = PolaritaDestra(motoreRiferimento);
    if (poli.isEmpty())
        return 0;
    // Only the first character counts. A pole count starting with another digit gives 0, which
    // RendimentoKZ rejects.
    switch (poli.front().unicode()) {
    case u'2': return 2800;
    case u'4': return 1400;
    case u'6': return 900;
    case u'8': return 500;
    default: return 0;
    }
}

QString CalcolaNewKW(bool serieKZ)
{
    const int k = RiferimentoConfronto.IndiceRiga;
    const int s = RiferimentoConfronto.IndiceStato;
    // Both indexes count from 1, so an unset 0 ends here with an empty power instead of reading a
    // wrong element.
    if (k < 1 || k > 10 || s < 1 || s > 5)
        return {};
    const RecSelezione& riferimento = RigheConfronto[static_cast<size_t>(k)];
    const RecStatoSelezione& stato = StatiSerie[static_cast<size_t>(s)];
    float e1 = riferimento.Rendimento;
    float e2 = 0.95F;
    if (serieKZ && !RendimentoKZ(riferimento.Rapporto, GiriRendimento(riferimento.Motore), e2)) {
        MsgBox(MessaggioProgramma("CONFRONTO AVV 1"),
               Pulsanti::Ok, {}, IconaMessaggio::Avviso);
        // The failed lookup may have left a zero or negative value in e2. Equal efficiencies make
        // the quotient 1.
        e2 = e1;
    }
    // Written as a negated test so that NaN is caught too; the power then passes through unscaled.
    if (!(e1 > 0) || !(e2 > 0))
        e1 = e2 = 1;
    const bool singola = stato.Polarita == QLatin1String("2/4/6");
    const float potenza = ConvertiNumero(singola ? stato.Potenza : stato.PotenzaPrimaPolarita);
    // With efficiencies 0.76 and 0.95 and a power of 5, the new series needs 0.8 times 5, that is
    // 4, for the same output.
    const float voluta = e1 / e2 * potenza;
    QString testo = DueDecimali(voluta);
    if (!singola)
        testo = TestoNumero(ConvertiNumero(testo));
    return TrovaPotenzaUnificata(testo);
}

QString RestituisciFormaCorrelata(const QString& vecchia, const QString& forma, const QString& nuova)
{
    const QString o = ColonnaForme(vecchia);
    const QString n = ColonnaForme(nuova);
    if (o.isEmpty() || n.isEmpty())
        return {};
    const int k = RiferimentoConfronto.IndiceRiga;
    // A row index outside 1..10 counts as no flange, so the plain form is looked up.
    const bool flangia = k >= 1 && k <= 10 && !RigheConfronto[static_cast<size_t>(k)].Uscita.Flangia.isEmpty();
    const QString chiave = (flangia ? QStringLiteral("F") : QString()) + forma;
    const QVariant v = PrimoValore(DBRelazioniForme, CLasseDataBase::CreaSQLWhere(QStringLiteral("Forme"), n,
                                                                                   o + QStringLiteral(" = ") + SqlTesto(chiave)));
    if (v.isNull())
        return {};
    const QString valore = v.toString();
    // A value "V-AA/BB" returns "V" and stores AA and BB in entries 0 and 1.
    const qsizetype trattino = valore.indexOf(u'-');
    if (trattino < 0)
        return valore;
    const QString opzioni = valore.mid(trattino + 1);
    for (qint16 i = 1; i <= static_cast<qint16>(OpzioniRiduttore.size()); ++i) {
        const QString codice = SottoStringaBarra(opzioni, i);
        // The first empty piece ends the copy, so later entries of OpzioniRiduttore keep what they
        // held.
        if (codice.isEmpty())
            break;
        OpzioniRiduttore[static_cast<size_t>(i - 1)] = codice;
    }
    return valore.left(trattino);
}

/*
 * Works out which powers, torques, speeds and service factors a series can offer and checks what
 * the user typed against them. Limits are read from the series tables by SQL, shown as formatted
 * text and, for typed values, compared in that shown form. For gear units a RichiestaRiduttore
 * carries the inputs into both the speed list and the grid condition, which share one band.
 * CalcoloRangeN2_Finale leaves its speed limits in globals that TestoRangeN2 reads, so it must run
 * first. The closing functions warn when a chosen row strays from the wanted speed or factor.
 */
#include "selection_wizard/required_ranges.h"

#include "selection_state/application_record.h"
#include "foundation/database.h"
#include "foundation/environment.h"
#include "foundation/jet_sql.h"
#include "foundation/language.h"
#include "foundation/navigation.h"
#include "foundation/numbers.h"
#include "foundation/tolerances.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"
#include "selection_state/series_availability.h"
#include "selection_wizard/catalogue_sql.h"
#include "selection_wizard/grid_columns.h"
#include "selection_wizard/typed_input.h"
#include "selection_wizard/wizard_globals.h"

#include <algorithm>
#include <cfloat>

namespace {

// Decides whether a power is one number or a pair. An empty polarity counts as single speed, like
// "2/4/6"; "2/8" has two.
bool DueVelocita(const QString& polarita)
{
    return !polarita.isEmpty() && polarita != QLatin1String("2/4/6");
}

// A number through a Format mask, with the system's decimal mark.
QString Formatta(double valore, const char* maschera)
{
    return FormatJet(valore, QString::fromLatin1(maschera)).toString().replace(u'.', SeparatoreDecimale);
}

// Builds the name of a column kept per input speed: "M2" and 1400 give M2_1400.
QString Colonna(const char* grandezza, qint32 giri)
{
    return QString::fromLatin1(grandezza) + u'_' + QString::number(giri);
}

// lo and hi of value x fs +- PercRangeN2PamHs %, as the statements write them.
void BandaRiduttori(const RichiestaRiduttore& r, QString& basso, QString& alto)
{
    // With a value of 100 and a factor of 1.5 the centre is 150; a percentage of 10 would give 135
    // to 165.
    const float c = r.valore * r.fattoreServizio;
    basso = NumeroSql(c - c * PercRangeN2PamHs / 100.0f);
    alto = NumeroSql(c + c * PercRangeN2PamHs / 100.0f);
}

// Every kind other than "PAM" reads TabellaHs, an empty one included.
QString TabellaRiduttori(const QString& tipoIngresso)
{
    return tipoIngresso == QLatin1String("PAM") ? QStringLiteral("TabellaPam") : QStringLiteral("TabellaHs");
}

} // namespace

ListaPotenze CaricaPotenzeCombo(const QString& tabella, const QString& polarita, const QString& tipoIngresso)
{
    ListaPotenze lista;
    const QString campi = DueVelocita(polarita) ? QStringLiteral("KwMax,KwMin") : QStringLiteral("Kw");
    const QString ordine = QStringLiteral("IndiceKw ASC");
    // An empty kind lists the whole table. Otherwise Motore need only contain the kind: "S"
    // becomes the Jet pattern *S*, with * as the wildcard.
    if (tipoIngresso.isEmpty())
        lista.sql = CLasseDataBase::CreaSQLOrderNODISTINCT(tabella, campi, ordine);
    else
        lista.sql = CLasseDataBase::CreaSQLWhereOrderNODISTINCT(
            tabella, campi, QStringLiteral("Motore LIKE ") + SqlTesto(u'*' + tipoIngresso + u'*'), ordine);
    const RecordsetPtr rs = EseguiSuSerie(lista.sql);
    for (int r = 0; r < ContaRighe(rs); ++r) {
        QStringList parti;
        for (int c = 0; c < rs->FieldCount(); ++c) {
            const QVariant v = ValoreRiga(rs, r, c);
            // Leaving out Null fields keeps the joined text free of a dangling " / ": 3 with a
            // Null second power is listed as "3".
            if (!v.isNull())
                parti << TestoCampo(v);
        }
        if (DueVelocita(polarita))
            lista.voci << parti.join(QLatin1String(" / "));
        else
            lista.voci << parti;
    }
    return lista;
}

// Finds the first table row whose power is at least 90% of the one asked. With rows 2.2, 3 and 4,
// a request of 3.3 has the threshold 2.97 and gets 3, not 4. This relies on IndiceKw rising with
// the power. The result is empty when the polarity has no table or no row is large enough.
QString TrovaPotenzaUnificata(const QString& potenza, const QString& polarita)
{
    const bool due = DueVelocita(polarita);
    const QString tabella = due ? TabellaPotenzePoli(polarita) : QStringLiteral("Potenze");
    if (tabella.isEmpty())
        return {};
    const QString campi = due ? QStringLiteral("KwMax ,KwMin") : QStringLiteral("Kw");
    const RecordsetPtr rs =
        EseguiSuSerie(CLasseDataBase::CreaSQLOrderNODISTINCT(tabella, campi, QStringLiteral("IndiceKw ASC")));
    const float soglia = ConvertiNumero(potenza) * 0.9f;
    for (int r = 0; r < ContaRighe(rs); ++r) {
        const QVariant prima = ValoreRiga(rs, r, 0);
        if (prima.isNull() || NumeroCampo(prima) < soglia)
            continue;
        QString testo = TestoNumero(NumeroCampo(prima));
        // Only the first power was compared; the second is simply the one in the same row. The
        // text has the same " / " form as the entries of CaricaPotenzeCombo.
        if (due)
            testo += QLatin1String(" / ") + TestoNumero(NumeroCampo(ValoreRiga(rs, r, 1)));
        return testo;
    }
    return {};
}

QString TrovaPotenzaUnificata(const QString& potenza)
{
    return TrovaPotenzaUnificata(potenza, StatoSelezione.Polarita);
}

QString CalcolaKW_Applicazioni_KZ(const QString& potenza, const QString& polarita)
{
    // The power is raised by 0.95 / 0.75, about 1.267, before the search. A power of 3 becomes
    // 3.8, and the search then accepts the first row from 3.42 up. Rounding through the mask
    // leaves at most two decimals.
    const float p = ConvertiNumero(potenza) * static_cast<float>(0.95 / 0.75);
    return TrovaPotenzaUnificata(Formatta(p, "#0.##"), polarita);
}

QString CalcolaKW_Applicazioni_KZ(const QString& potenza)
{
    return CalcolaKW_Applicazioni_KZ(potenza, StatoSelezione.Polarita);
}

// Reads one row of RangeM2Pw, where each input speed has two neighbouring columns, low then high.
// The torque pairs start at column 1 and the power pairs eight further on: 1400 is read from
// columns 3 and 4 by torque, 11 and 12 by power. An unlisted speed or a kind without a row returns
// the range as constructed.
RangeCoppiaPotenza TrovaRangeM2_PW(bool perCoppia, qint32 giriIngresso, const QString& tipoIngresso)
{
    RangeCoppiaPotenza range;
    int colonna = 0;
    switch (giriIngresso) {
    case 2800: colonna = 1; break;
    case 1400: colonna = 3; break;
    case 900: colonna = 5; break;
    case 500: colonna = 7; break;
    default: return range;
    }
    if (!perCoppia)
        colonna += 8;
    const RecordsetPtr rs = EseguiSuSerie(CLasseDataBase::CreaSQLWhere(
        QStringLiteral("RangeM2Pw"), QStringLiteral("*"), QStringLiteral("Tipo = ") + SqlTesto(tipoIngresso)));
    if (ContaRighe(rs) == 0 || rs->FieldCount() <= colonna + 1)
        return range;
    const double basso = NumeroCampo(ValoreRiga(rs, 0, colonna));
    const double alto = NumeroCampo(ValoreRiga(rs, 0, colonna + 1));
    const char* maschera = perCoppia ? "#0" : "#0.0#";
    range.trovato = true;
    range.RangeMinimo = static_cast<float>(basso);
    range.RangeMassimo = static_cast<float>(alto);
    // The shown limits are wider than the table's, which stay unchanged in RangeMinimo and
    // RangeMassimo: by torque, 30 and 900 are shown as 10 and 1000. Dividing the top by 0.9
    // matches the lowest factor IntervalloFsPAM_HS allows, since 1000 x 0.9 is 900 again.
    range.minimo = Formatta(basso / 3, maschera);
    range.massimo = Formatta(alto / 0.9, maschera);
    return range;
}

QString TestoRangeCoppiaPotenza(const RangeCoppiaPotenza& range, bool perCoppia)
{
    return range.minimo + (perCoppia ? QLatin1String(" < M2 < ") : QLatin1String(" < Pn < ")) + range.massimo;
}

// The order of the tests decides the message: blank text returns at once with the default result,
// ambiguous thousands are caught before the text is read as a number, and zero or less is reported
// before the range is looked at.
ValoreRichiesto VerificaValoreCoppiaPotenza(const QString& testo, const RangeCoppiaPotenza& range)
{
    ValoreRichiesto v;
    if (testo.trimmed().isEmpty())
        return v;
    if (MigliaiaAmbigue(testo)) {
        v.esito = EsitoValore::Ambiguo;
        return v;
    }
    const std::optional<float> numero = LeggiNumeroDigitato(testo);
    if (!numero) {
        v.esito = EsitoValore::NonNumerico;
        return v;
    }
    v.valore = *numero;
    // The limits are read back from the shown texts, not from RangeMinimo and RangeMassimo, so the
    // user is held to the numbers on the screen. When no range was found, any positive number is
    // valid.
    if (v.valore <= 0)
        v.esito = EsitoValore::Zero;
    else if (range.trovato
             && (v.valore < ConvertiNumero(range.minimo) || v.valore > ConvertiNumero(range.massimo)))
        v.esito = EsitoValore::FuoriRange;
    else
        v.esito = EsitoValore::Valido;
    return v;
}

QString MessaggioValoreCoppiaPotenza(EsitoValore esito, bool perCoppia, const RangeCoppiaPotenza& range,
                                     const QString& testo)
{
    const QString nome = perCoppia ? QStringLiteral("M2") : QStringLiteral("P1");
    switch (esito) {
    case EsitoValore::Valido:
        return {};
    case EsitoValore::FuoriRange:
        return nome + QLatin1Char('\n')
               + MessaggioIntervallo(EsitoDigitato::FuoriIntervallo,
                                     {LeggiNumeroMostrato(range.minimo).value_or(0), LeggiNumeroMostrato(range.massimo).value_or(0)});
    case EsitoValore::Ambiguo:
        return nome + QLatin1Char('\n') + MessaggioMigliaia(testo);
    case EsitoValore::NonNumerico:
        return nome + QLatin1Char('\n')
               + MessaggioProgramma("FORM1 AVV 2");
    // An empty and a zero value share the message after the switch, which asks by torque or by
    // power.
    case EsitoValore::Vuoto:
    case EsitoValore::Zero:
        break;
    }
    return perCoppia ? MessaggioProgramma("FORM1 AVV 3")
                     : MessaggioProgramma("FORM1 AVV 4");
}

// Gives the factors that keep value x factor within the table's range, held to 0.9 at the bottom
// and 20 at the top. For a range of 30 to 900, a value of 100 gives 0.9 to 9, because 0.3 is
// raised; a value of 10 gives 3 to 20, because 90 is cut.
std::optional<IntervalloDigitato> IntervalloFsPAM_HS(float valore, const RangeCoppiaPotenza& range)
{
    // Written as a negation so that a NaN is turned away along with zero and negative values.
    if (!(valore > 0))
        return std::nullopt;
    float alto = range.RangeMassimo / valore;
    if (alto > 20)
        alto = 20;
    float basso = range.RangeMinimo / valore;
    if (basso < 0.9f)
        basso = 0.9f;
    // The ends as the label shows them, so that what it shows is what the box takes.
    const auto mostrato = [](double v, const char* maschera) { return LeggiNumeroMostrato(Formatta(v, maschera)).value_or(v); };
    return IntervalloDigitato{mostrato(basso, "#0.0"), mostrato(alto, "##0.0")};
}

QString CalcolaRangeFsPAM_HS(float valore, const RangeCoppiaPotenza& range)
{
    const std::optional<IntervalloDigitato> fs = IntervalloFsPAM_HS(valore, range);
    if (!fs)
        return {};
    return Formatta(fs->minimo, "#0.0") + QLatin1String(" < S < ") + Formatta(fs->massimo, "##0.0");
}

RichiestaRiduttore RichiestaDaStato()
{
    RichiestaRiduttore r;
    r.tipoIngresso = StatoSelezione.TipoIngresso;
    r.giriIngresso = StatoSelezione.GiriIngresso;
    r.perCoppia = StatoSelezione.SelezionePerCoppia != 0;
    const std::optional<float> v = LeggiNumeroDigitato(StatoSelezione.ValoreCoppiaPotenza);
    // Text that cannot be read becomes 0, which the functions below take as no request: they
    // return an empty list or an empty condition.
    r.valore = v ? *v : 0;
    r.fattoreServizio = StatoSelezione.FattoreServizio;
    return r;
}

RangeN2Riduttori CalcolaRangeN2ByM2_PW(const RichiestaRiduttore& richiesta)
{
    RangeN2Riduttori range;
    if (!(richiesta.valore > 0))
        return range;
    const QString colonna = Colonna(richiesta.perCoppia ? "M2" : "kW1", richiesta.giriIngresso);
    const QString n2 = Colonna("n2", richiesta.giriIngresso);
    QString basso;
    QString alto;
    BandaRiduttori(richiesta, basso, alto);
    // The second test compares the column with the value without the factor: for a value of 100,
    // rows at 80 or less are left out even where the band reaches lower.
    // ImpostaCondizioneSchermata1PAM_HS uses the same pair of tests, so a change belongs in both,
    // or the listed speeds and the grid rows would no longer agree.
    const QString condizione = colonna + QLatin1String(" BETWEEN ") + basso + QLatin1String(" AND ") + alto
                               + QLatin1String(" AND ([") + colonna + QLatin1String("] / ")
                               + NumeroSql(richiesta.valore) + QLatin1String(") > 0.8");
    range.sql = CLasseDataBase::CreaSQLWhereOrder(TabellaRiduttori(richiesta.tipoIngresso), n2, condizione,
                                                  n2 + QLatin1String(" ASC"));
    const RecordsetPtr rs = EseguiSuSerie(range.sql);
    const int righe = ContaRighe(rs);
    for (int r = 0; r < righe; ++r)
        if (const QVariant v = ValoreRiga(rs, r, 0); !v.isNull())
            range.giri << TestoCampo(v);
    // Nulls sort first, so the last row holds the highest speed whenever one is filled.
    if (!range.giri.isEmpty()) {
        range.minimo = range.giri.first();
        range.massimo = range.giri.last();
    }
    return range;
}

QString ImpostaCondizioneSchermata1PAM_HS(const QString& condizione, const RichiestaRiduttore& richiesta)
{
    if (!(richiesta.valore > 0))
        return {};
    const QString x = Colonna(richiesta.perCoppia ? "M2" : "kW1", richiesta.giriIngresso);
    QString basso;
    QString alto;
    BandaRiduttori(richiesta, basso, alto);
    QString banda = QLatin1String(" ( ") + x + QLatin1String(" BETWEEN ") + basso + QLatin1String(" AND ") + alto
                    + QLatin1String(" ) ");
    if (!condizione.isEmpty())
        banda = condizione + QLatin1String(" AND ") + banda;
    // The ratio test goes outside the bracketed band and is joined by AND, so it narrows the given
    // condition as well.
    return banda + QLatin1String(" AND ([") + x + QLatin1String("] / ") + NumeroSql(richiesta.valore)
           + QLatin1String(") > 0.8");
}

QString CondizioneGrigliaRiduttori(bool filtrata, const RichiestaRiduttore& richiesta, const QString& serie)
{
    const QString base = filtrata ? ImpostaCondizioneSchermata1PAM_HS({}, richiesta) : QString();
    // KZ passes through CondizioneSerieKZ even when the grid is unfiltered and the base is empty;
    // the other series then get no condition at all.
    return serie == QLatin1String("KZ") ? CondizioneSerieKZ(base) : base;
}

// Passes the condition on only for polarity "2/4/6" with at least one of the pole entries 1 to 3
// filled; in every other case the result is empty.
QString ImpostaCondizioneSchermata1(const QString& condizione, bool limita)
{
    Q_UNUSED(limita);
    bool unPolo = false;
    for (int k = 1; k <= 3; ++k)
        unPolo = unPolo || !StatoSelezione.PoliAttivi[static_cast<size_t>(k)].isEmpty();
    if (StatoSelezione.Polarita == QLatin1String("2/4/6") && unPolo)
        return condizione;
    return {};
}

bool CalcoloRange_N2(const QString& tabellaGriglia)
{
    const RecordsetPtr rs = EseguiSuSerie(CLasseDataBase::CreaSQLOrder(tabellaGriglia, QStringLiteral("M2,Fs"),
                                                                       QStringLiteral("M2 DESC,Fs ASC")));
    if (ContaRighe(rs) > 0)
        return true;
    // A query that failed was told already, as a database failure: only an empty table is told here.
    if (rs)
        MsgBox(MessaggioProgramma("FORM1 AVV 19"), Pulsanti::Ok, {}, IconaMessaggio::Critico);
    return false;
}

// False means one thing only: the query ran and no row has a factor within 70% of the one asked. A
// factor of 1.5 accepts 0.45 to 2.55. A factor of 0 sets no limit and leaves the two globals as
// they were.
bool CalcoloRangeN2_Finale(const QString& tabellaGriglia, float fattoreServizio)
{
    if (fattoreServizio == 0)
        return true;
    // The band in double: 70 times a factor near the largest single would overflow,
    // and an infinite lower end would take in every row of the table.
    const double fs = fattoreServizio;
    // Brings the double back into the range of a float, since NumeroSql is handed a single; a
    // larger number ends at FLT_MAX instead of infinity.
    const auto singola = [](double v) {
        return static_cast<float>(std::clamp(v, -static_cast<double>(FLT_MAX), static_cast<double>(FLT_MAX)));
    };
    const QString basso = NumeroSql(singola(fs - fs * 70 / 100));
    const QString alto = NumeroSql(singola(fs + fs * 70 / 100));
    const RecordsetPtr banda = EseguiSuSerie(CLasseDataBase::CreaSQLWhereOrder(
        tabellaGriglia, QStringLiteral("n2"), QLatin1String("Fs BETWEEN ") + basso + QLatin1String(" AND ") + alto,
        QStringLiteral("n2 ASC")));
    if (!banda) {
        // The failure was told as it is; a factor too high it is not.
        GiriUscitaMinimi = 0;
        GiriUscitaMassimi = 0;
        return true;
    }
    if (ContaRighe(banda) == 0) {
        GiriUscitaMinimi = 0;
        GiriUscitaMassimi = 0;
        return false;
    }
    // The minimum comes from the rows inside the band, the maximum from the whole table. Both rely
    // on the ascending order: the first row is the slowest, the last the fastest.
    GiriUscitaMinimi = NumeroCampo(ValoreRiga(banda, 0, 0));
    const RecordsetPtr tutte = EseguiSuSerie(
        CLasseDataBase::CreaSQLOrder(tabellaGriglia, QStringLiteral("n2"), QStringLiteral("n2 ASC")));
    if (const int n = ContaRighe(tutte); n > 0)
        GiriUscitaMassimi = NumeroCampo(ValoreRiga(tutte, n - 1, 0));
    return true;
}

QString TestoRangeN2()
{
    // The zeros CalcoloRangeN2_Finale leaves after a failed or empty search give no text here,
    // rather than a range of 0 to 0.
    if (FattoreServizioDigitato == 0 || !(GiriUscitaMassimi > 0))
        return {};
    return TestoNumero(GiriUscitaMinimi) + QLatin1String(" < n2 < ") + TestoNumero(GiriUscitaMassimi);
}

namespace {

// Both ends count as inside: with a reference of 100 and a range of 10, 90 and 110 pass and 111
// does not.
bool FuoriBanda(float giri, float riferimento, qint16 range)
{
    const float basso = riferimento - static_cast<float>(range) * riferimento / 100;
    const float alto = riferimento + static_cast<float>(range) * riferimento / 100;
    return giri < basso || giri > alto;
}

} // namespace

// A speed requested by an application comes first, and only a departure from it returns true. With
// no such speed, or "0", the row is compared with the reference selection: that warning is shown,
// but the result is still false.
bool LanciaMesaggio(float giri, qint16 range)
{
    if (SelezioneDaApplicazione == -1 && !GiriRichiesti.isEmpty() && GiriRichiesti != QLatin1String("0")) {
        if (FuoriBanda(giri, ConvertiNumero(GiriRichiesti), range)) {
            MsgBox(LeggiMessaggio(QStringLiteral("FORM1 MESGRID 0"), false), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
            return true;
        }
        return false;
    }
    // Within the reference's own series no comparison is made; the check serves a change of
    // series.
    if (StatoSelezione.Serie == RiferimentoConfronto.Serie)
        return false;
    if (FuoriBanda(giri, RiferimentoConfronto.n2, range))
        MsgBox(LeggiMessaggio(QStringLiteral("FORM1 MESGRID 1"), false), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    return false;
}

// The result says whether the factor is out of tolerance, whether or not a box was shown. The box
// appears only while avvisoFsAttivo is -1, and the flag is then cleared, so later rows return true
// without a message until the caller sets it to -1 again. With no factor asked there is nothing to
// compare.
bool LanciaMesaggioFS(float fs, qint16& avvisoFsAttivo)
{
    if (StatoSelezione.FattoreServizio == 0)
        return false;
    if (!FuoriTolleranza(fs, PercPosizionamentoFs, StatoSelezione.FattoreServizio))
        return false;
    if (avvisoFsAttivo == -1)
        MsgBox(LeggiMessaggio(QStringLiteral("FORM1 MESGRID 2"), false), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
    avvisoFsAttivo = 0;
    return true;
}

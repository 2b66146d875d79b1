/*
 * Backs the input tab: each choice or keystroke is written into the shared selection records, and
 * the caller gets back a power list or a range caption to show. Gearmotor kinds follow the power
 * table to an output-speed range, while gear units follow RangeRiduttori, which a torque or power
 * value is checked against. Typed text is judged silently on each change and again by the two
 * Conferma methods, which store the final values only after their checks pass. Input speed, pole
 * set and frequency have to be in the records before the lists and ranges that depend on them are
 * rebuilt.
 */
#include "selection_wizard/wizard_logic.h"

#include "foundation/numbers.h"
#include "foundation/ui_services.h"
#include "foundation/language.h"
#include "selection_state/series_availability.h"
#include "selection_wizard/typed_input.h"
#include "selection_wizard/wizard_globals.h"

namespace {

// Any other kind, an empty one included, is handled as a gear unit.
bool Motoriduttore(const QString& tipoIngresso)
{
    return tipoIngresso == QLatin1String("S") || tipoIngresso == QLatin1String("P");
}

} // namespace

QString ProceduraSelezione::TabellaMotoriduttori(const QString& potenza) const
{
    // Callers see only an empty name and stop there; they add no message of their own, because the
    // telling is done here.
    bool guasto = false;
    const QString tabella = NomeTabellaPotenze(TabellaPotenze, potenza, StatoSelezione.Polarita, &guasto);
    if (tabella.isEmpty() && !guasto)
        MsgBox(MessaggioProgramma("FORM1 AVV 13"),
               Pulsanti::Ok, {}, IconaMessaggio::Critico);
    return tabella;
}

// Works by exclusion, not by a list of known sets: "2/8" gives true, "2/4/6" and an empty text
// give false, and an unknown text would count as two-speed.
bool PolaritaDueVelocita(const QString& polarita)
{
    return !polarita.isEmpty() && polarita != QLatin1String("2/4/6");
}

ProceduraSelezione::ProceduraSelezione() = default;

QStringList ProceduraSelezione::CaricaProcedura()
{
    // The reset comes first so that the defaults below survive it. Frequency must be set before
    // RileggiColonneFiltri, and pole set and power table before LoadTab1, because those calls read
    // them.
    AzzeraSelezione();
    StatoSelezione.FrequenzaRete = 50;
    StatoSelezione.Polarita = QStringLiteral("2/4/6");
    // Element 0 is left empty so that the poles are counted from 1: index 1 holds "2", index 3
    // holds "6".
    StatoSelezione.PoliAttivi = {QString(), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6")};
    TabellaPotenze = QStringLiteral("Potenze");
    MessaggiAbilitati = -1;
    RileggiColonneFiltri();
    return LoadTab1();
}

QStringList ProceduraSelezione::LoadTab1()
{
    ConfigMotore.Esecuzione = QStringLiteral("Normale");
    FattoreServizioDigitato = 0;
    StatoSelezione.FormaUscita.clear();
    // With SelezioneDaApplicazione at -1 the five series codes already in place are kept; any
    // other value empties them. Elements run from 1 to 5.
    if (SelezioneDaApplicazione != -1)
        for (int k = 1; k <= 5; ++k)
            SerieAbilitate[static_cast<size_t>(k)].Codice.clear();
    return CaricaPotenze();
}

QStringList ProceduraSelezione::CaricaPotenze()
{
    return CaricaPotenzeCombo(TabellaPotenze, StatoSelezione.Polarita, StatoSelezione.TipoIngresso).voci;
}

// Starts over for the new kind. The reset of the records comes before the kind is stored, so the
// new kind is what remains in StatoSelezione when CaricaPotenze reads it.
QStringList ProceduraSelezione::ScegliTipoIngresso(const QString& tipoIngresso)
{
    AzzeraSelezione();
    RigheSelezione[1].Motore.clear();
    RigheSelezione[1].FormaUscita.clear();
    RigheSelezione[1].N2 = 0;
    WhereGriglia.clear();
    RigheSelezione[1].IngressoCambiato = 0;
    RigheSelezione[2].IngressoCambiato = 0;
    StatoSelezione.TipoIngresso = tipoIngresso;
    FattoreServizioDigitato = 0;
    // Gear units have no power list, so they leave here with an empty one and do not touch
    // AvvisoFsAttivo.
    if (!Motoriduttore(tipoIngresso)) {
        StatoSelezione.FrequenzaRete = 50;
        return {};
    }
    AvvisoFsAttivo = -1;
    return CaricaPotenze();
}

QStringList ProceduraSelezione::ScegliFrequenza(qint16 frequenza)
{
    if (frequenza == 60) {
        StatoSelezione.FrequenzaRete = 60;
        // Brings pole set and power table back to single speed. The list it returns is dropped,
        // since the one built at the end of this method is what the caller receives.
        ScegliPolarita(QStringLiteral("2/4/6"));
        ConfigMotore.Opzioni[OpzionePN] = QStringLiteral("PN");
    } else {
        // Every value other than 60 lands here as 50 Hz. The pole set chosen earlier stays.
        StatoSelezione.FrequenzaRete = 50;
        ConfigMotore.Opzioni[OpzionePN].clear();
    }
    RileggiColonneFiltri();
    return CaricaPotenze();
}

QStringList ProceduraSelezione::ScegliPolarita(const QString& polarita)
{
    StatoSelezione.Polarita = polarita;
    // The table follows the pole set, so both change together before the list is read; changing
    // Polarita alone would list powers from the previous set's table.
    TabellaPotenze = TabellaPotenzePoli(polarita);
    return CaricaPotenze();
}

bool ProceduraSelezione::ScegliPotenza(const QString& voce)
{
    // An empty entry is refused without a message and leaves the stored power as it was.
    if (voce.isEmpty())
        return false;
    StatoSelezione.Potenza = voce;
    // Only a two-speed entry carries a pair of powers; for "2/4/6" the two partial powers are not
    // written.
    if (PolaritaDueVelocita(StatoSelezione.Polarita))
        DividiCoppia(voce, StatoSelezione.PotenzaPrimaPolarita, StatoSelezione.PotenzaSecondaPolarita);
    // 0 stands for no factor typed, so a factor entered for the previous power does not carry over
    // to this one.
    FattoreServizioDigitato = 0;
    const QString tabella = TabellaMotoriduttori(voce);
    return !tabella.isEmpty() && CalcoloRange_N2(tabella);
}

// Runs on each change of the box, so the table is looked up directly and not through
// TabellaMotoriduttori, which would open a message while the user types.
QString ProceduraSelezione::ImpostaFattoreServizio(const QString& testo)
{
    // Only a factor the box takes is looked up; the box tells the others as it is left.
    fattoreSenzaRighe_ = false;
    const NumeroDigitato fs = VerificaNumeroDigitato(testo, IntervalloFattoreServizio());
    FattoreServizioDigitato = fs.Valido() ? static_cast<float>(fs.valore) : 0;
    if (FattoreServizioDigitato == 0)
        return TestoRangeN2();
    // A refused power has no gearmotor table, so there is no speed range to read.
    const QString tabella = NomeTabellaPotenze(TabellaPotenze, StatoSelezione.Potenza, StatoSelezione.Polarita);
    if (tabella.isEmpty()) {
        GiriUscitaMinimi = 0;
        GiriUscitaMassimi = 0;
        return {};
    }
    // Remembered for ProblemaFattoreServizio, which does not repeat the search. That method
    // therefore judges the band of the text last passed here, and this one has to run first for a
    // new text.
    fattoreSenzaRighe_ = !CalcoloRangeN2_Finale(tabella, FattoreServizioDigitato);
    return TestoRangeN2();
}

QString ProceduraSelezione::ProblemaFattoreServizio(const QString& testo) const
{
    // The :: picks the free function; without it the method would call itself endlessly. Its
    // verdict on the text comes first, and the empty band is reported only for a text that is
    // otherwise accepted.
    const QString problema = ::ProblemaFattoreServizio(testo);
    if (!problema.isEmpty() || !fattoreSenzaRighe_)
        return problema;
    return QStringLiteral("fs\n") + MessaggioProgramma("FORM1 AVV 20");
}

// Checks run in order and the first failure ends them, so the records are untouched unless all of
// them pass.
bool ProceduraSelezione::ConfermaIngressiMotoriduttore(const QString& testoFs, const QString& testoN2)
{
    // The output speed must lie in the range shown beside it for this service factor.
    if (!NessunProblema(ProblemaFattoreServizio(testoFs)) || !NessunProblema(ProblemaGiriUscita(testoN2)))
        return false;
    // Without the gearmotor table of the power there is no grid to go on to.
    if (TabellaMotoriduttori(StatoSelezione.Potenza).isEmpty())
        return false;
    const auto n2 = static_cast<float>(VerificaNumeroDigitato(testoN2, IntervalloGiriUscita()).valore);
    RigheSelezione[1].N2 = n2;
    StatoSelezione.GiriUscita = n2;
    StatoSelezione.FattoreServizio = static_cast<float>(VerificaNumeroDigitato(testoFs, IntervalloFattoreServizio()).valore);
    StatoSelezione.SchedaMassima = 1;
    return true;
}

QString ProceduraSelezione::ScegliGiriIngresso(qint32 giriIngresso, bool perCoppia)
{
    StatoSelezione.GiriIngresso = giriIngresso;
    // The range differs by input speed, so a value accepted under the old speed is dropped before
    // the new range is found.
    StatoSelezione.ValoreCoppiaPotenza.clear();
    return ScegliSelezionePer(perCoppia);
}

void ProceduraSelezione::ScegliModoGriglia(bool filtra)
{
    filtra_ = filtra;
    if (!filtra)
        StatoSelezione.ValoreCoppiaPotenza.clear();
}

QString ProceduraSelezione::ScegliSelezionePer(bool perCoppia)
{
    StatoSelezione.SelezionePerCoppia = perCoppia ? -1 : 0;
    // Replaced even when nothing is found, so later checks never work against the range of an
    // earlier choice.
    RangeRiduttori = TrovaRangeM2_PW(perCoppia, StatoSelezione.GiriIngresso, StatoSelezione.TipoIngresso);
    if (!RangeRiduttori.trovato)
        return {};
    return TestoRangeCoppiaPotenza(RangeRiduttori, perCoppia);
}

// Keeps the stored value in step with the box: a refused text clears it, so an earlier accepted
// number cannot linger behind a text that is now wrong.
QString ProceduraSelezione::ImpostaValoreCoppiaPotenza(const QString& testo)
{
    const ValoreRichiesto v = ::VerificaValoreCoppiaPotenza(testo, RangeRiduttori);
    if (v.esito != EsitoValore::Valido) {
        StatoSelezione.ValoreCoppiaPotenza.clear();
        return {};
    }
    StatoSelezione.ValoreCoppiaPotenza = TestoNumero(v.valore);
    return CalcolaRangeFsPAM_HS(v.valore, RangeRiduttori);
}

QString ProceduraSelezione::ProblemaValoreCoppiaPotenza(const QString& testo) const
{
    const ValoreRichiesto v = ::VerificaValoreCoppiaPotenza(testo, RangeRiduttori);
    return MessaggioValoreCoppiaPotenza(v.esito, StatoSelezione.SelezionePerCoppia != 0, RangeRiduttori, testo);
}

bool ProceduraSelezione::VerificaValoreCoppiaPotenza(const QString& testo)
{
    const QString problema = ProblemaValoreCoppiaPotenza(testo);
    if (problema.isEmpty())
        return true;
    MsgBox(problema);
    return false;
}

QString ProceduraSelezione::ProblemaFattoreServizioRiduttore(const QString& testo) const
{
    const RichiestaRiduttore richiesta = RichiestaDaStato();
    // The narrower range applies only in filtered mode. If "0,9 < S < 2,0" is showing, 2,5 is
    // refused; with the whole grid, or with no such range, IntervalloFattoreServizio decides.
    const std::optional<IntervalloDigitato> mostrato =
        filtra_ ? IntervalloFsPAM_HS(richiesta.valore, RangeRiduttori) : std::nullopt;
    return ::ProblemaFattoreServizio(testo, mostrato.value_or(IntervalloFattoreServizio()));
}

RangeN2Riduttori ProceduraSelezione::ImpostaFattoreServizioRiduttore(const QString& testo)
{
    // A factor the box refuses lists no speed: the box tells it as it is left.
    if (testo.trimmed().isEmpty() || !ProblemaFattoreServizioRiduttore(testo).isEmpty())
        return {};
    // Stored before RichiestaDaStato is called, so the request for the speeds is made with the new
    // factor in place.
    StatoSelezione.FattoreServizio = static_cast<float>(VerificaNumeroDigitato(testo, IntervalloFattoreServizio()).valore);
    AvvisoFsAttivo = -1;
    const RichiestaRiduttore richiesta = RichiestaDaStato();
    // Written as a negation so that a value that is not a number is caught along with 0 and
    // negatives.
    if (!(richiesta.valore > 0)) {
        MsgBox(MessaggioValoreCoppiaPotenza(EsitoValore::Vuoto, richiesta.perCoppia, RangeRiduttori));
        return {};
    }
    RangeN2Riduttori range = CalcolaRangeN2ByM2_PW(richiesta);
    if (range.giri.isEmpty())
        MsgBox(MessaggioProgramma("FORM1 AVV N2 S"), Pulsanti::Ok, {},
               IconaMessaggio::Critico);
    return range;
}

bool ProceduraSelezione::ConfermaIngressiRiduttore(const QString& testoFs, const QString& testoN2)
{
    if (!NessunProblema(ProblemaFattoreServizioRiduttore(testoFs)) || !NessunProblema(ProblemaGiriUscita(testoN2)))
        return false;
    // Only the filtered grid needs a torque or power, so the whole grid can be opened without one.
    if (filtra_) {
        const RichiestaRiduttore richiesta = RichiestaDaStato();
        if (!(richiesta.valore > 0)) {
            MsgBox(MessaggioValoreCoppiaPotenza(EsitoValore::Vuoto, richiesta.perCoppia, RangeRiduttori));
            return false;
        }
    }
    // Until this point the mode lives only in filtra_. FiltroGriglia is what the row searches read
    // to choose their order and their reference quantity.
    FiltroGriglia = filtra_ ? -1 : 0;
    RigheSelezione[1].N2 = static_cast<float>(VerificaNumeroDigitato(testoN2, IntervalloGiriUscita()).valore);
    StatoSelezione.FattoreServizio = static_cast<float>(VerificaNumeroDigitato(testoFs, IntervalloFattoreServizio()).valore);
    StatoSelezione.SchedaMassima = 4;
    return true;
}

// Depends on FrequenzaRete, so it has to be called again after each change of frequency.
void ProceduraSelezione::RileggiColonneFiltri()
{
    InizializzaStringhe(Colonne, StatoSelezione.FrequenzaRete);
}

/*
 * Moves the filter state of the product lists between the live state (StatoSelezione, the Where
 * conditions, the percentages) and the records in RigheSelezione, whose rows are held under the
 * same index in RecordsetSelezione. Some methods save the live state into a record, ImpostaFiltro
 * saves one record while loading another, and the exchange methods swap two records and load the
 * first. The Refesh and Rigenera methods then bring filter lists, percentages, grid and grid
 * condition into line with a record. Gearmotors use two percentage bands and gear units four, both
 * kept in the same record fields, so the caller must know which kind a record holds. Slots count
 * from 1.
 */
#include "selection_wizard/wizard_logic.h"

#include "foundation/connections.h"
#include "foundation/numbers.h"
#include "foundation/tolerances.h"
#include "selection_wizard/catalogue_sql.h"
#include "selection_wizard/grid_columns.h"
#include "selection_wizard/wizard_globals.h"

#include <utility>

namespace {

// Gives a reference into the shared array, so a write through it changes the record itself. The
// index is not checked.
RecSelezione& Riga(int n)
{
    return RigheSelezione[static_cast<size_t>(n)];
}

// A percentage kept as a number text: converted and written back in the general format.
QString TestoPercentuale(const QString& testo)
{
    return TestoNumero(ConvertiNumero(testo));
}

QString TestoPercentuale(float valore)
{
    return TestoNumero(valore);
}

// Pointers to the four live gear-unit percentages in band order, so that callers can both read and
// set them in a loop. Slot 0 is null: loops must start at 1.
std::array<float*, 5> PercentualiRiduttori()
{
    return {nullptr, &PercFiltroN2PamHs, &PercFiltroM2PamHs, &PercFiltroIPamHs, &PercFiltroKWPamHs};
}

void CopiaSemplici(RecSelezione& r)
{
    for (size_t i = 1; i <= 5; ++i) {
        r.SQLFiltriSemplici[i] = StatoSelezione.SQLFiltriSemplici[i];
        r.ValoriFiltriSemplici[i] = StatoSelezione.ValoriFiltriSemplici[i];
    }
}

// The percentages go through a number and back, so the record holds them in one uniform format
// whatever way they were typed.
void CopiaBandeMotoriduttori(RecSelezione& r)
{
    for (size_t i = 1; i <= 2; ++i) {
        r.SQLFiltriPercentuale[i] = StatoSelezione.SQLFiltriPercentuale[i];
        r.ValoriFiltriPercentuale[i] = StatoSelezione.ValoriFiltriPercentuale[i];
        r.PercFiltriPercentuale[i] = TestoPercentuale(PercentualiFiltro[i]);
    }
}

// Reads the gear-unit arrays of the live state but writes to the same record fields the gearmotor
// bands use, filling slots 1 to 4 instead of 1 and 2.
void CopiaBandeRiduttori(RecSelezione& r)
{
    const auto p = PercentualiRiduttori();
    for (size_t i = 1; i <= 4; ++i) {
        r.SQLFiltriPercentuale[i] = StatoSelezione.SQLFiltriPercentualePAM_HS[i];
        r.ValoriFiltriPercentuale[i] = StatoSelezione.ValoriFiltriPercentualePAM_HS[i];
        r.PercFiltriPercentuale[i] = TestoPercentuale(*p[i]);
    }
}

void CopiaPosiziona(RecSelezione& r)
{
    r.SQLFiltroPosiziona[1] = StatoSelezione.SQLFiltroPosiziona[1];
    r.ValoreFiltroPosiziona[1] = StatoSelezione.ValoreFiltroPosiziona[1];
}

} // namespace

// Records keep a list's statement, not its entries, so the entries are read again from the
// catalogue here.
void ProceduraSelezione::RiempiDaSalvato(ListaFiltro& lista, const QString& sql)
{
    // A saved statement may list a 60 Hz value and its catalogue column: the list shows
    // the first column only, as its builder did. No statement, no entries: running
    // whatever the connection ran last would offer an unrelated list.
    if (sql.isEmpty()) {
        lista.voci.clear();
        lista.testo.clear();
        lista.sql.clear();
        return;
    }
    RiempiLista(lista, sql);
}

// Saves the live gearmotor state into record n, together with the grid's current recordset. It
// goes one way only: live state, lists and grid stay as they are.
void ProceduraSelezione::LeggiFiltri(int n)
{
    RecSelezione& r = Riga(n);
    RecordsetSelezione[static_cast<size_t>(n)] = grigliaMotoriduttori_.Recordset();
    r.SQLGriglia = StatoSelezione.SQLGriglia;
    CopiaSemplici(r);
    r.WhereGriglia = WhereGriglia;
    r.WhereFiltriSemplici = WhereFiltriSemplici;
    CopiaBandeMotoriduttori(r);
    r.WhereFiltriPercentuale = WhereFiltriPercentuale;
    CopiaPosiziona(r);
}

void ProceduraSelezione::LeggiFiltriPAM_HS(int n)
{
    RecSelezione& r = Riga(n);
    RecordsetSelezione[static_cast<size_t>(n)] = grigliaRiduttori_.Recordset();
    r.SQLGriglia = StatoSelezione.SQLGriglia;
    // With FiltroGriglia set, only the recordset and the grid statement are saved, and the filters
    // already in the record stay. RigeneraFiltriPAM_HS tests the same flag before it restores the
    // bands.
    if (FiltroGriglia != 0)
        return;
    CopiaSemplici(r);
    r.WhereGriglia = WhereGriglia;
    r.WhereFiltriSemplici = WhereFiltriSemplici;
    CopiaBandeRiduttori(r);
    r.WhereFiltriPercentuale = WhereFiltriPercentuale;
    CopiaPosiziona(r);
}

// Leaves selection a for selection b: each part of the live state is first saved into a, then
// replaced with b's. Saving has to come first in every pair, or a would receive b's values.
void ProceduraSelezione::ImpostaFiltro(int a, int b)
{
    const bool riduttori = GrigliaRiduttoriCorrente();
    ModelloGriglia& griglia = riduttori ? grigliaRiduttori_ : grigliaMotoriduttori_;
    RecSelezione& ra = Riga(a);
    // A copy, not a reference, so that writing to a cannot alter what is loaded from b, even when
    // both are the same record.
    const RecSelezione rb = Riga(b);

    // The rows on show are stored for a before the grid changes to b's; the other way round, a's
    // rows would be lost.
    RecordsetSelezione[static_cast<size_t>(a)] = griglia.Recordset();
    griglia.ImpostaRecordset(RecordsetSelezione[static_cast<size_t>(b)]);
    (riduttori ? condizioneRiduttori_ : condizioneMotoriduttori_) =
        CombinaCondizioni({rb.WhereGriglia, rb.WhereFiltriSemplici, rb.WhereFiltriPercentuale});
    ra.SQLGriglia = StatoSelezione.SQLGriglia;
    // The grid now shows b's rows: its statement is b's (a later save must not give b
    // the statement of the selection just left).
    if (!rb.SQLGriglia.isEmpty())
        StatoSelezione.SQLGriglia = rb.SQLGriglia;

    CopiaSemplici(ra);
    for (size_t i = 1; i <= 5; ++i) {
        StatoSelezione.SQLFiltriSemplici[i] = rb.SQLFiltriSemplici[i];
        StatoSelezione.ValoriFiltriSemplici[i] = rb.ValoriFiltriSemplici[i];
    }
    ra.WhereGriglia = WhereGriglia;
    ra.WhereFiltriSemplici = WhereFiltriSemplici;
    WhereGriglia = rb.WhereGriglia;
    WhereFiltriSemplici = rb.WhereFiltriSemplici;

    // Compares the values of both selections, so a must already hold the live values saved above.
    RicaricaSemplici(ra, rb);

    // Only the bands of the current kind are moved: 1 to 4 for gear units, 1 and 2 for gearmotors.
    const int bande = riduttori ? 4 : 2;
    if (riduttori)
        CopiaBandeRiduttori(ra);
    else
        for (size_t i = 1; i <= 2; ++i) {
            ra.SQLFiltriPercentuale[i] = StatoSelezione.SQLFiltriPercentuale[i];
            ra.ValoriFiltriPercentuale[i] = StatoSelezione.ValoriFiltriPercentuale[i];
            ra.PercFiltriPercentuale[i] = PercentualiFiltro[i];
        }
    for (int i = 1; i <= bande; ++i) {
        const size_t k = static_cast<size_t>(i);
        (riduttori ? StatoSelezione.SQLFiltriPercentualePAM_HS[k] : StatoSelezione.SQLFiltriPercentuale[k]) =
            rb.SQLFiltriPercentuale[k];
        (riduttori ? StatoSelezione.ValoriFiltriPercentualePAM_HS[k] : StatoSelezione.ValoriFiltriPercentuale[k]) =
            rb.ValoriFiltriPercentuale[k];
    }
    ra.WhereFiltriPercentuale = WhereFiltriPercentuale;
    WhereFiltriPercentuale = rb.WhereFiltriPercentuale;
    // Comes last because it looks at the band values just saved into a to decide which lists need
    // refilling.
    RicaricaBande(ra, rb, riduttori);
}

// Gives both records the same live filters, so that a second selection starts from the state of
// the first. Only a receives the recordset and the grid statement directly.
void ProceduraSelezione::ImpostaFiltroInizializza(int a, int b)
{
    const bool riduttori = GrigliaRiduttoriCorrente();
    RecordsetSelezione[static_cast<size_t>(a)] = (riduttori ? grigliaRiduttori_ : grigliaMotoriduttori_).Recordset();
    Riga(a).SQLGriglia = StatoSelezione.SQLGriglia;
    for (const int n : {a, b}) {
        RecSelezione& r = Riga(n);
        CopiaSemplici(r);
        r.WhereGriglia = WhereGriglia;
        r.WhereFiltriSemplici = WhereFiltriSemplici;
        if (riduttori)
            CopiaBandeRiduttori(r);
        else
            CopiaBandeMotoriduttori(r);
        r.WhereFiltriPercentuale = WhereFiltriPercentuale;
    }
    // Whatever a and b are, record 2 ends as a full copy of record 1, unit data included. With a =
    // 1 the grid statement stored above reaches record 2 this way.
    RigheSelezione[2] = RigheSelezione[1];
}

// Writes the two live gearmotor percentages into both records as they stand, without the number
// conversion that CopiaBandeMotoriduttori applies.
void ProceduraSelezione::ImpostaPercentualeFiltri()
{
    for (const int n : {2, 1})
        for (size_t i = 1; i <= 2; ++i)
            Riga(n).PercFiltriPercentuale[i] = PercentualiFiltro[i];
}

// Empties the live filters of both kinds, whichever grid is current, and then those of record n.
// The percentages, the record's grid statement and the live Where conditions are not touched.
void ProceduraSelezione::AzzeraFiltro(int n)
{
    for (size_t i = 1; i <= 2; ++i) {
        StatoSelezione.SQLFiltriPercentuale[i].clear();
        StatoSelezione.ValoriFiltriPercentuale[i].clear();
    }
    for (size_t i = 1; i <= 4; ++i) {
        StatoSelezione.SQLFiltriPercentualePAM_HS[i].clear();
        StatoSelezione.ValoriFiltriPercentualePAM_HS[i].clear();
    }
    for (size_t i = 1; i <= 5; ++i) {
        StatoSelezione.SQLFiltriSemplici[i].clear();
        StatoSelezione.ValoriFiltriSemplici[i].clear();
    }
    StatoSelezione.SQLFiltroPosiziona[1].clear();

    RecSelezione& r = Riga(n);
    for (size_t i = 1; i <= 4; ++i) {
        r.SQLFiltriPercentuale[i].clear();
        r.ValoriFiltriPercentuale[i].clear();
    }
    for (size_t i = 1; i <= 5; ++i) {
        r.SQLFiltriSemplici[i].clear();
        r.ValoriFiltriSemplici[i].clear();
    }
    r.SQLFiltroPosiziona[1].clear();
    r.WhereFiltriSemplici.clear();
    r.WhereGriglia.clear();
    r.WhereFiltriPercentuale.clear();
    // The flange and shaft choices are dropped along with the filters, and the record is marked as
    // not valid.
    r.Uscita.QuotaFlangia1 = 0;
    r.Uscita.Flangia.clear();
    r.Albero.clear();
    r.Valida = 0;
}

namespace {

// The exchange of the saved filter states of two selections, loading row a's into
// the live state. The band condition and the band values travel with the others, so
// that an exchange is a true exchange.
void Scambia(int a, int b, bool riduttori, QString& whereGriglia, QString& whereSemplici, QString& wherePercentuale)
{
    // Each part is swapped first and then copied from a into the live state, so the live state
    // ends with what b held. If band 1 holds "10" in a and "20" in b, then a and the live state
    // end with "20" and b with "10".
    RecSelezione& ra = Riga(a);
    RecSelezione& rb = Riga(b);
    const int bande = riduttori ? 4 : 2;
    for (int i = 1; i <= bande; ++i) {
        const size_t k = static_cast<size_t>(i);
        std::swap(ra.SQLFiltriPercentuale[k], rb.SQLFiltriPercentuale[k]);
        std::swap(ra.ValoriFiltriPercentuale[k], rb.ValoriFiltriPercentuale[k]);
        std::swap(ra.PercFiltriPercentuale[k], rb.PercFiltriPercentuale[k]);
        (riduttori ? StatoSelezione.SQLFiltriPercentualePAM_HS[k] : StatoSelezione.SQLFiltriPercentuale[k]) =
            ra.SQLFiltriPercentuale[k];
        (riduttori ? StatoSelezione.ValoriFiltriPercentualePAM_HS[k] : StatoSelezione.ValoriFiltriPercentuale[k]) =
            ra.ValoriFiltriPercentuale[k];
    }
    for (size_t i = 1; i <= 5; ++i) {
        std::swap(ra.SQLFiltriSemplici[i], rb.SQLFiltriSemplici[i]);
        std::swap(ra.ValoriFiltriSemplici[i], rb.ValoriFiltriSemplici[i]);
        StatoSelezione.SQLFiltriSemplici[i] = ra.SQLFiltriSemplici[i];
        StatoSelezione.ValoriFiltriSemplici[i] = ra.ValoriFiltriSemplici[i];
    }
    std::swap(ra.WhereFiltriSemplici, rb.WhereFiltriSemplici);
    whereSemplici = ra.WhereFiltriSemplici;
    std::swap(ra.WhereGriglia, rb.WhereGriglia);
    whereGriglia = ra.WhereGriglia;
    std::swap(ra.WhereFiltriPercentuale, rb.WhereFiltriPercentuale);
    wherePercentuale = ra.WhereFiltriPercentuale;
    // The second output form is exchanged for gearmotors only.
    if (!riduttori)
        std::swap(ra.SecondaForma, rb.SecondaForma);
    std::swap(ra.Uscita, rb.Uscita);
    std::swap(ra.Albero, rb.Albero);
    // The recordsets must move with the conditions, or each record would point to rows read for
    // the other. The grid itself still shows its old rows until a recordset is set on it.
    std::swap(RecordsetSelezione[static_cast<size_t>(a)], RecordsetSelezione[static_cast<size_t>(b)]);
}

} // namespace

void ProceduraSelezione::ScambiaFiltri(int a, int b)
{
    Scambia(a, b, false, WhereGriglia, WhereFiltriSemplici, WhereFiltriPercentuale);
}

void ProceduraSelezione::ScambiaFiltriPAM_HS(int a, int b)
{
    Scambia(a, b, true, WhereGriglia, WhereFiltriSemplici, WhereFiltriPercentuale);
}

// Three cases per list. If the selection entered has a value, the list is refilled and shows its
// first entry. If only the one left had a value, the list is refilled and shows nothing. If
// neither had one, the list is left alone and no query is run.
void ProceduraSelezione::RicaricaSemplici(const RecSelezione& lasciata, const RecSelezione& entrata)
{
    for (size_t i = 1; i <= 5; ++i) {
        ListaFiltro& l = liste_.semplici[i];
        if (!entrata.ValoriFiltriSemplici[i].isEmpty()) {
            RiempiDaSalvato(l, entrata.SQLFiltriSemplici[i]);
            // Filter events are off while the text is set, so that showing a restored value does
            // not count as a new choice; they are on again straight after.
            EventiFiltriAbilitati = 0;
            l.testo = l.voci.isEmpty() ? QString() : l.voci.first();
            EventiFiltriAbilitati = -1;
        } else if (!lasciata.ValoriFiltriSemplici[i].isEmpty()) {
            RiempiDaSalvato(l, entrata.SQLFiltriSemplici[i]);
            l.testo.clear();
        }
    }
}

// Unlike the simple filters, a band list is refilled when either selection has a value and its
// text is blanked in both cases, even if the selection entered has a value.
void ProceduraSelezione::RicaricaBande(const RecSelezione& lasciata, const RecSelezione& entrata, bool riduttori)
{
    for (size_t i = 1; i <= (riduttori ? 4u : 2u); ++i) {
        ListaFiltro& l = riduttori ? liste_.percentualePAM_HS[i] : liste_.percentuale[i];
        if (!entrata.ValoriFiltriPercentuale[i].isEmpty() || !lasciata.ValoriFiltriPercentuale[i].isEmpty()) {
            RiempiDaSalvato(l, entrata.SQLFiltriPercentuale[i]);
            l.testo.clear();
        }
    }
}

// Here a is the selection left and b the one entered. It updates lists, percentages and grid but
// does not load the live conditions: they must already be b's, for instance after an exchange.
void ProceduraSelezione::RefeshFiltri(int a, int b)
{
    RicaricaSemplici(Riga(a), Riga(b));
    RicaricaBande(Riga(a), Riga(b), false);
    for (size_t i = 1; i <= 2; ++i)
        PercentualiFiltro[i] = Riga(b).PercFiltriPercentuale[i];
    grigliaMotoriduttori_.ImpostaRecordset(RecordsetSelezione[static_cast<size_t>(b)]);
    // Built from the live conditions rather than from the record, which is why they have to be
    // loaded before this call.
    condizioneMotoriduttori_ = CombinaCondizioni({WhereGriglia, WhereFiltriSemplici, WhereFiltriPercentuale});
}

// The gear-unit counterpart refreshes the four bands only; the simple filter lists are not
// reloaded here.
void ProceduraSelezione::RefeshFiltriPAM_HS(int a, int b)
{
    RicaricaBande(Riga(a), Riga(b), true);
    const auto p = PercentualiRiduttori();
    // An empty saved percentage sets the live one to 1; any other text is converted to a number.
    for (size_t i = 1; i <= 4; ++i)
        *p[i] = Riga(b).PercFiltriPercentuale[i].isEmpty() ? 1.0f : ConvertiNumero(Riga(b).PercFiltriPercentuale[i]);
    grigliaRiduttori_.ImpostaRecordset(RecordsetSelezione[static_cast<size_t>(b)]);
    condizioneRiduttori_ = CombinaCondizioni({WhereGriglia, WhereFiltriSemplici, WhereFiltriPercentuale});
}

// Rebuilds lists, percentages and grid from record n alone. The live filter values and Where
// conditions are neither read nor changed.
void ProceduraSelezione::RigeneraFiltri(int n)
{
    const RecSelezione& r = Riga(n);
    for (size_t i = 1; i <= 5; ++i) {
        ListaFiltro& l = liste_.semplici[i];
        if (!r.ValoriFiltriSemplici[i].isEmpty()) {
            // A filter in use offers just its saved value, with no query run; the statement is
            // kept beside it. A filter not in use is read again in full from its statement.
            l.voci = QStringList{r.ValoriFiltriSemplici[i]};
            l.sql = r.SQLFiltriSemplici[i];
            EventiFiltriAbilitati = 0;
            l.testo = r.ValoriFiltriSemplici[i];
            EventiFiltriAbilitati = -1;
        } else {
            RiempiDaSalvato(l, r.SQLFiltriSemplici[i]);
        }
    }
    for (size_t i = 1; i <= 2; ++i) {
        ListaFiltro& l = liste_.percentuale[i];
        RiempiDaSalvato(l, r.SQLFiltriPercentuale[i]);
        PercentualiFiltro[i] = r.PercFiltriPercentuale[i];
        // Set after the refill, so the saved band value is what the list finally shows.
        l.testo = r.ValoriFiltriPercentuale[i];
    }
    RiempiDaSalvato(liste_.posiziona, r.SQLFiltroPosiziona[1]);
    liste_.posiziona.testo.clear();
    // Must run before the grid takes its recordset, because it replaces the stored recordsets with
    // newly read ones; otherwise the grid would keep the old rows.
    RigeneraTabelle();
    grigliaMotoriduttori_.ImpostaRecordset(RecordsetSelezione[static_cast<size_t>(n)]);
    condizioneMotoriduttori_ = CombinaCondizioni({r.WhereGriglia, r.WhereFiltriSemplici, r.WhereFiltriPercentuale});
}

void ProceduraSelezione::RigeneraFiltriPAM_HS(int n)
{
    const RecSelezione& r = Riga(n);
    if (FiltroGriglia == 0) {
        const auto p = PercentualiRiduttori();
        for (size_t i = 1; i <= 4; ++i) {
            // A band without a statement is skipped whole: its list, its text and its live
            // percentage stay as they are.
            if (r.SQLFiltriPercentuale[i].isEmpty())
                continue;
            ListaFiltro& l = liste_.percentualePAM_HS[i];
            RiempiLista(l, r.SQLFiltriPercentuale[i]);
            *p[i] = ConvertiNumero(r.PercFiltriPercentuale[i]);
            l.testo = r.ValoriFiltriPercentuale[i];
        }
    }
    // As for gearmotors, the rows are read again before the grid receives them.
    RigeneraTabelle();
    grigliaRiduttori_.ImpostaRecordset(RecordsetSelezione[static_cast<size_t>(n)]);
    condizioneRiduttori_ = CombinaCondizioni({r.WhereGriglia, r.WhereFiltriSemplici, r.WhereFiltriPercentuale});
    // The positioning list is built from the live WhereGriglia, not from the record, so that
    // condition must be in place before the call. It is skipped when FiltroGriglia is -1.
    if (FiltroGriglia != -1)
        CreaFiltriPosizionaPAM_HS(WhereGriglia);
}

// Runs the grid statements of both selections again, not just the one on show, so that a later
// change between them finds fresh rows. The series connection must already be the one these
// statements were written for.
void ProceduraSelezione::RigeneraTabelle()
{
    for (const size_t n : {size_t{1}, size_t{2}}) {
        // A selection without a statement keeps the recordset it has.
        if (RigheSelezione[n].SQLGriglia.isEmpty())
            continue;
        // A failed statement leaves that selection without rows (reported), never with
        // the rows the connection read for the other one.
        RecordsetSelezione[n] = EseguiSuSerie(RigheSelezione[n].SQLGriglia);
    }
}

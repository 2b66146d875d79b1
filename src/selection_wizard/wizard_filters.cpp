/*
 * Builds the filter lists of the two catalogue grids and turns a choice into a narrower grid. The
 * choice is appended as an SQL term to WhereFiltriSemplici or WhereFiltriPercentuale, the grid
 * runs again with these joined to WhereGriglia, the lists are refilled under that condition, and a
 * row search gives the handler's result. The position lists only search and add no term. Both
 * grids share NomeTabellaGriglia, CampiGriglia and WhereGriglia, so the matching grid must be
 * loaded first, and it must run before its lists, which look up their columns in its headings.
 */
#include "selection_wizard/wizard_logic.h"

#include "foundation/database.h"
#include "foundation/environment.h"
#include "foundation/jet_sql.h"
#include "foundation/navigation.h"
#include "foundation/numbers.h"
#include "foundation/tolerances.h"
#include "selection_wizard/catalogue_sql.h"
#include "selection_wizard/grid_columns.h"
#include "selection_wizard/wizard_globals.h"

namespace {

// Used for a list whose column the grid lacks, so that nothing from an earlier grid stays on
// offer. The caller has already set voce and colonna, which are left alone.
void Svuota(ListaFiltro& lista)
{
    lista.voci.clear();
    lista.testo.clear();
    lista.sql.clear();
}

// The first term stands alone and later ones are joined to it: X, then X AND Y. No brackets are
// added, so a term containing OR has to bring its own, because AND binds tighter in SQL.
void Aggiungi(QString& condizione, const QString& termine)
{
    condizione = condizione.isEmpty() ? termine : condizione + QLatin1String(" AND ") + termine;
}

// Gear-unit band lists match a header equal to the entry or, for a "_" entry, any
// header that contains it (M2_ finds M2_1400).
int ColonnaFiltroRiduttori(const ModelloGriglia& griglia, const QString& voce)
{
    const QStringList intestazioni = griglia.Intestazioni();
    for (int c = 0; c < intestazioni.size(); ++c) {
        const QString& h = intestazioni[c];
        // Both tests run on one heading before the next is tried, so the leftmost match wins: for
        // M2_, a heading M2_1400 placed before an exact M2_ is the one returned.
        if (h.compare(voce, Qt::CaseInsensitive) == 0
            || (voce.contains(u'_') && h.contains(voce, Qt::CaseInsensitive)))
            return c;
    }
    return -1;
}

} // namespace

// The result indexes RigheSelezione, whose rows in use here are 1 and 2.
int ProceduraSelezione::SelezioneAttiva() const
{
    return Confronta ? 2 : 1;
}

// Only -1 selects row 2; any other value of ConfrontoPamHs means row 1.
int ProceduraSelezione::SelezioneAttivaRiduttori() const
{
    return ConfrontoPamHs == -1 ? 2 : 1;
}

// Takes the first column of the query and skips nulls. The shown text is left as it was, because
// the band and position builders store it in StatoSelezione after this call.
void ProceduraSelezione::RiempiLista(ListaFiltro& lista, const QString& sql)
{
    lista.sql = sql;
    lista.voci.clear();
    const RecordsetPtr rs = EseguiSuSerie(sql);
    for (int r = 0; r < ContaRighe(rs); ++r)
        if (const QVariant v = ValoreRiga(rs, r, 0); !v.isNull())
            lista.voci << TestoCampo(v);
}

// The condition must be the one the grid has just run with: it limits the values offered and is
// stored in StatoSelezione.WhereGriglia, where the position handlers read it. A list with no
// column name, or whose column is not in the grid, is emptied and its stored SQL and value stay
// unchanged.
void ProceduraSelezione::CreaFiltriSemplici(const QString& condizione)
{
    for (int i = 1; i <= 5; ++i) {
        ListaFiltro& l = liste_.semplici[static_cast<size_t>(i)];
        l.voce = Colonne.ColonneFiltriSemplici[static_cast<size_t>(i)];
        l.colonna = l.voce.isEmpty() ? -1 : grigliaMotoriduttori_.PosizionaColonna(l.voce);
        if (l.colonna < 0) {
            Svuota(l);
            continue;
        }
        const QString sql = SqlListaFiltro(NomeTabellaGriglia, l.voce, condizione, QLatin1String(" ,"));
        StatoSelezione.WhereGriglia = condizione;
        (Confronta ? StatoSelezione.FiltriCreatiSelezione2 : StatoSelezione.FiltriCreatiSelezione1) = -1;
        StatoSelezione.SQLFiltriSemplici[static_cast<size_t>(i)] = sql;
        RiempiLista(l, sql);
        l.testo.clear();
        // A single remaining entry is shown as if chosen, but adds no term to the condition. The
        // flag is 0 during the assignment because ComboFiltro_Click acts only on -1; otherwise
        // showing the value could start another requery inside this one.
        if (l.voci.size() == 1) {
            EventiFiltriAbilitati = 0;
            l.testo = l.voci.first();
            EventiFiltriAbilitati = -1;
            StatoSelezione.ValoriFiltriSemplici[static_cast<size_t>(i)] = l.testo;
        }
    }
}

void ProceduraSelezione::CreaFiltriSempliciPercentuale(const QString& condizione)
{
    for (int i = 1; i <= 2; ++i) {
        ListaFiltro& l = liste_.percentuale[static_cast<size_t>(i)];
        l.voce = Colonne.ColonneFiltriPercentuale[static_cast<size_t>(i)];
        l.colonna = l.voce.isEmpty() ? -1 : grigliaMotoriduttori_.PosizionaColonna(l.voce);
        if (l.colonna < 0) {
            Svuota(l);
            continue;
        }
        const QString sql = SqlListaFiltro(NomeTabellaGriglia, l.voce, condizione, QLatin1String(","));
        StatoSelezione.WhereGriglia = condizione;
        RiempiLista(l, sql);
        StatoSelezione.SQLFiltriPercentuale[static_cast<size_t>(i)] = sql;
        // The text survives the refill, so a band chosen just before a requery is still shown and
        // is stored here.
        StatoSelezione.ValoriFiltriPercentuale[static_cast<size_t>(i)] = l.testo;
        (Confronta ? StatoSelezione.FiltriCreatiSelezione2 : StatoSelezione.FiltriCreatiSelezione1) = -1;
    }
}

void ProceduraSelezione::CreaFiltriPosiziona(const QString& condizione)
{
    ListaFiltro& l = liste_.posiziona;
    l.voce = Colonne.ColonneFiltroPosiziona[1];
    l.colonna = l.voce.isEmpty() ? -1 : grigliaMotoriduttori_.PosizionaColonna(l.voce);
    if (l.colonna < 0)
        return;
    const QString sql = SqlListaFiltro(NomeTabellaGriglia, l.voce, condizione, QLatin1String(","));
    RiempiLista(l, sql);
    StatoSelezione.SQLFiltroPosiziona[1] = sql;
    // The value has to be saved before the text is cleared below, or an empty one would be stored.
    StatoSelezione.ValoreFiltroPosiziona[1] = l.testo;
    // The list shows nothing chosen again, so the value it showed is a new choice.
    l.testo.clear();
    UltimoValorePos.clear();
}

void ProceduraSelezione::CreaFiltriSempliciPercentualePAM_HS(const QString& condizione)
{
    for (int i = 1; i <= 4; ++i) {
        ListaFiltro& l = liste_.percentualePAM_HS[static_cast<size_t>(i)];
        l.voce = Colonne.ColonneFiltriPercentualePAM_HS[static_cast<size_t>(i)];
        // A gear-unit heading can carry a suffix after the configured name, so the lookup accepts
        // a partial match here, while the gearmotor lists use PosizionaColonna.
        l.colonna = l.voce.isEmpty() ? -1 : ColonnaFiltroRiduttori(grigliaRiduttori_, l.voce);
        if (l.colonna < 0) {
            Svuota(l);
            continue;
        }
        const QString sql = SqlListaFiltroPAM_HS(NomeTabellaGriglia, l.voce, StatoSelezione.GiriIngresso, condizione);
        StatoSelezione.WhereGriglia = condizione;
        RiempiLista(l, sql);
        StatoSelezione.SQLFiltriPercentualePAM_HS[static_cast<size_t>(i)] = sql;
        StatoSelezione.ValoriFiltriPercentualePAM_HS[static_cast<size_t>(i)] = l.testo;
        (ConfrontoPamHs == -1 ? StatoSelezione.FiltriCreatiSelezione2 : StatoSelezione.FiltriCreatiSelezione1) = -1;
    }
}

void ProceduraSelezione::CreaFiltriPosizionaPAM_HS(const QString& condizione)
{
    ListaFiltro& l = liste_.posizionaPAM_HS;
    l.voce = Colonne.ColonneFiltroPosizionaPAM_HS[1];
    l.colonna = l.voce.isEmpty() ? -1 : grigliaRiduttori_.PosizionaColonna(l.voce);
    if (l.colonna < 0)
        return;
    const QString sql = SqlListaPosizionaPAM_HS(NomeTabellaGriglia, l.voce, condizione);
    RiempiLista(l, sql);
    // The entries are put in order for the series after the query, so the SQL stored below does
    // not by itself give the order shown.
    l.voci = OrdinaPosizionaPAM_HS(l.voci, StatoSelezione.Serie);
    StatoSelezione.SQLFiltroPosizionaPAM_HS[1] = sql;
    StatoSelezione.ValoreFiltroPosizionaPAM_HS[1] = l.testo;
    l.testo.clear();
    UltimoValorePosizionaPAM.clear();
}

// ------------------------------------------------------------------ requery

float ProceduraSelezione::RiferimentoN2(int n) const
{
    // A committed row keeps the speed the grid showed: at 60 Hz the search wants it back at 50 Hz.
    const float n2 = RigheSelezione[static_cast<size_t>(n)].N2;
    // A stored 115 becomes about 100 at 60 Hz and stays 115 otherwise.
    return StatoSelezione.FrequenzaRete == 60 ? static_cast<float>(n2 / 1.15) : n2;
}

// WhereGriglia is not changed here: the filter terms are joined to it afresh on each run, so
// clearing the two filter strings is enough to undo them. The joined condition is returned for the
// row search that follows.
QString ProceduraSelezione::RiesegueGrigliaMotoriduttori()
{
    const QString condizione = CombinaCondizioni({WhereGriglia, WhereFiltriSemplici, WhereFiltriPercentuale});
    EseguiGriglia(false, SqlGrigliaMotoriduttori(NomeTabellaGriglia, CampiGriglia, condizione), condizione);
    CreaFiltriSemplici(condizione);
    CreaFiltriPosiziona(condizione);
    CreaFiltriSempliciPercentuale(condizione);
    return condizione;
}

// The last argument of the statement builder is fixed at true, where CaricaRiduttori passes the
// state of FiltroGriglia. Only the band lists are refilled; the position list keeps its entries.
QString ProceduraSelezione::RiesegueGrigliaRiduttori()
{
    const QString condizione = CombinaCondizioni({WhereGriglia, WhereFiltriSemplici, WhereFiltriPercentuale});
    EseguiGriglia(true, SqlGrigliaRiduttori(NomeTabellaGriglia, CampiGriglia, condizione, true), condizione);
    CreaFiltriSempliciPercentualePAM_HS(condizione);
    return condizione;
}

int ProceduraSelezione::CercaDopoFiltroMotoriduttori(const QString& condizione)
{
    return PoszionaFiltroRiga(condizione, RiferimentoN2(SelezioneAttiva()), StatoSelezione.FattoreServizio);
}

// Speed and torque come from the active row as stored, and the service factor plays no part in
// this search.
int ProceduraSelezione::CercaDopoFiltroRiduttori(const QString& condizione)
{
    const RecSelezione& r = RigheSelezione[static_cast<size_t>(SelezioneAttivaRiduttori())];
    return PoszionaFiltroRigaPAM_HS(condizione, r.N2, r.M2);
}

// ------------------------------------------------------------------ choices

int ProceduraSelezione::ComboFiltro_Click(int indice, const QString& testo)
{
    // A result of 0 means the event was ignored and neither the condition nor the grid has
    // changed.
    if (EventiFiltriAbilitati != -1 || testo.isEmpty() || indice < 1 || indice > 5)
        return 0;
    const QString voce = Colonne.ColonneFiltriSemplici[static_cast<size_t>(indice)];
    const QString colonna = ColonnaCatalogo(voce);
    int tipo = -1;
    // The term depends on whether the column holds text. The type is read from the current grid if
    // the column is there. At 60 Hz the grid selects a column list instead of every column, so it
    // may be missing; a query with the condition 1 = 0 then supplies the field type without
    // fetching rows.
    const RecordsetPtr& griglia = grigliaMotoriduttori_.Recordset();
    if (const int c = Leggibile(griglia) ? griglia->FieldIndex(colonna) : -1; c >= 0)
        tipo = griglia->FieldType(c);
    else if (const RecordsetPtr rs = EseguiSuSerie(
                 CLasseDataBase::CreaSQLWhereNODISTINCT(NomeTabellaGriglia, colonna, QStringLiteral("1 = 0"))))
        tipo = rs->FieldCount() > 0 ? rs->FieldType(0) : -1;
    Aggiungi(WhereFiltriSemplici,
             TermineFiltroSemplice(voce, testo, tipo == CampoTesto, StatoSelezione.FrequenzaRete));
    // CreaFiltriSemplici clears this text during the requery and shows a value again when the
    // narrowed list is down to one entry.
    liste_.semplici[static_cast<size_t>(indice)].testo = testo;
    return CercaDopoFiltroMotoriduttori(RiesegueGrigliaMotoriduttori());
}

int ProceduraSelezione::ComboFilp_Click(int indice, int area, const QString& testo)
{
    if ((area != 0 && area != 2) || indice < 1 || indice > 2)
        return 0;
    // A repeated event with the same text would add its term twice, so it is compared with the
    // last one. An empty text is remembered too, which makes the old value new again: of 50, 50,
    // empty, 50, the first and the last are applied.
    QString& ultimo = UltimoValoreFilp[static_cast<size_t>(indice)];
    const bool nuovo = !testo.isEmpty() && testo != ultimo;
    ultimo = testo;
    if (!nuovo)
        return 0;
    // This is a reference, so the default of 0.1 given to an empty percentage stays in
    // PercentualiFiltro for later choices.
    QString& percentuale = PercentualiFiltro[static_cast<size_t>(indice)];
    if (percentuale.isEmpty())
        percentuale = TestoNumero(0.1f);
    Aggiungi(WhereFiltriPercentuale,
             TermineFiltroPercentuale(Colonne.ColonneFiltriPercentuale[static_cast<size_t>(indice)], testo, percentuale));
    // Set before the requery, which copies this text into StatoSelezione.
    liste_.percentuale[static_cast<size_t>(indice)].testo = testo;
    return CercaDopoFiltroMotoriduttori(RiesegueGrigliaMotoriduttori());
}

// Ignores repeats in the same way as ComboFilp_Click, but the band is built from the entry and
// GiriIngresso, without a percentage from PercentualiFiltro.
int ProceduraSelezione::DBCombo_FilPerc_Click(int indice, int area, const QString& testo)
{
    if ((area != 0 && area != 2) || indice < 1 || indice > 4)
        return 0;
    QString& ultimo = UltimoValoreFilPerc[static_cast<size_t>(indice)];
    const bool nuovo = !testo.isEmpty() && testo != ultimo;
    ultimo = testo;
    if (!nuovo)
        return 0;
    Aggiungi(WhereFiltriPercentuale,
             TermineFiltroPercentualePAM_HS(Colonne.ColonneFiltriPercentualePAM_HS[static_cast<size_t>(indice)], testo,
                                            StatoSelezione.GiriIngresso));
    liste_.percentualePAM_HS[static_cast<size_t>(indice)].testo = testo;
    return CercaDopoFiltroRiduttori(RiesegueGrigliaRiduttori());
}

// Searches for a row without running the grid again. The condition is the one last stored in
// StatoSelezione by a load or a list builder, so the filters already chosen still hold.
int ProceduraSelezione::ComboPos_Click(int indice, int area, const QString& testo)
{
    if ((area != 0 && area != 2) || indice != 1)
        return 0;
    const bool nuovo = !testo.isEmpty() && testo != UltimoValorePos;
    UltimoValorePos = testo;
    if (!nuovo)
        return 0;
    liste_.posiziona.testo = testo;
    if (StatoSelezione.FrequenzaRete != 60)
        return PoszionaFiltroRiga(StatoSelezione.WhereGriglia, ConvertiNumero(testo), StatoSelezione.FattoreServizio);
    // At 60 Hz the chosen speed is divided by 1.15 and the active row's service factor by 1.2,
    // each rounded to one decimal by way of its text: a speed of 20 gives 17.391 and then 17.4, a
    // factor of 1.8 gives 1.5.
    const auto a50 = [](double valore, double fattore) {
        return ConvertiNumero(FormatJet(valore / fattore, QStringLiteral("##0.0")));
    };
    const float n2 = a50(ConvertiNumero(testo), 1.15);
    const float fs = a50(RigheSelezione[static_cast<size_t>(SelezioneAttiva())].Fs, 1.2);
    return PoszionaFiltroRiga(StatoSelezione.WhereGriglia, n2, fs);
}

int ProceduraSelezione::DBCombo_posiziona_PAM_Click(const QString& testo)
{
    const bool nuovo = !testo.isEmpty() && testo != UltimoValorePosizionaPAM;
    UltimoValorePosizionaPAM = testo;
    if (!nuovo)
        return 0;
    liste_.posizionaPAM_HS.testo = testo;
    // The comparison is tested first, so row 2 supplies speed and torque even if the series has
    // changed as well. After a series change alone, row 1 supplies the speed and
    // RiferimentoConfronto the torque.
    if (ConfrontoPamHs == -1)
        return PoszionaFiltroRigaTipoPAM_HS(StatoSelezione.WhereGriglia, testo, RigheSelezione[2].N2,
                                             RigheSelezione[2].M2);
    if (SerieCambiataDaConfronto == -1)
        return PoszionaFiltroRigaTipoPAM_HS(StatoSelezione.WhereGriglia, testo, RigheSelezione[1].N2,
                                             RiferimentoConfronto.M2);
    return PoszionaFiltroRigaTipoPAM_HS(StatoSelezione.WhereGriglia, testo, RigheSelezione[1].N2,
                                         RigheSelezione[1].M2);
}

// ------------------------------------------------------------------ resets

void ProceduraSelezione::AzzeraFiltri()
{
    // No band is applied after the reset: the lists show none and the rebuild stores none,
    // so the value chosen before is a new choice again.
    for (size_t i = 1; i <= 2; ++i) {
        liste_.percentuale[i].testo.clear();
        UltimoValoreFilp[i].clear();
    }
    // CaricaMotoriduttori runs the grid with whatever WhereGriglia holds, so the base condition
    // must be in place before it. That call also drops the filter terms and refills the lists; the
    // table name stays that of the last load.
    WhereGriglia = ImpostaCondizioneSchermata1({}, false);
    AzzeraFiltro(SelezioneAttiva());
    (Confronta ? StatoSelezione.FiltriCreatiSelezione2 : StatoSelezione.FiltriCreatiSelezione1) = -1;
    CaricaMotoriduttori();
    EventiFiltriAbilitati = -1;
}

void ProceduraSelezione::AzzeraFiltriPAM_HS()
{
    // The reset goes back to the grid's own base condition (the typed band only when
    // the grid is filtered, the KZ exclusion in series KZ), as the load built it.
    WhereGriglia = CondizioneBaseRiduttori();
    // The texts are cleared before the lists are rebuilt, because the rebuild copies them into
    // StatoSelezione and would store the old bands again.
    for (size_t i = 1; i <= 4; ++i) {
        liste_.percentualePAM_HS[i].testo.clear();
        UltimoValoreFilPerc[i].clear();
    }
    // This bypasses CaricaRiduttori, so the field list of the last load is reused and the position
    // list is not rebuilt.
    EseguiGriglia(true, SqlGrigliaRiduttori(NomeTabellaGriglia, CampiGriglia, WhereGriglia, true), WhereGriglia);
    AzzeraFiltro(SelezioneAttivaRiduttori());
    (ConfrontoPamHs == -1 ? StatoSelezione.FiltriCreatiSelezione2 : StatoSelezione.FiltriCreatiSelezione1) = -1;
    // Terms left here would come back with the next choice, since the requery joins both strings
    // to WhereGriglia.
    WhereFiltriSemplici.clear();
    WhereFiltriPercentuale.clear();
    CreaFiltriSempliciPercentualePAM_HS(WhereGriglia);
    EventiFiltriAbilitati = -1;
}

// After the reset WhereGriglia is the grid's whole condition, so the active selection is looked up
// again among the unfiltered rows.
int ProceduraSelezione::Label29_Click()
{
    AzzeraFiltri();
    return CercaDopoFiltroMotoriduttori(WhereGriglia);
}

int ProceduraSelezione::Label66_Click()
{
    AzzeraFiltriPAM_HS();
    return CercaDopoFiltroRiduttori(WhereGriglia);
}

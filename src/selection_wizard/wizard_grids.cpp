/*
 * Loads the gearmotor and gear-unit grids, from the choice of table and base condition to the
 * stored rows. The LoadTab methods set NomeTabellaGriglia and WhereGriglia; the Carica methods
 * then choose the fields, run the statement, drop old filter terms and refill lists. The Entra
 * methods wrap a load for a tab being opened and return 0 if it fails. Both grids share these
 * members, so loading one replaces the settings of the other.
 */
#include "selection_wizard/wizard_logic.h"

#include "foundation/ui_services.h"
#include "selection_state/series_availability.h"
#include "selection_wizard/catalogue_sql.h"
#include "selection_wizard/grid_columns.h"
#include "selection_wizard/typed_input.h"
#include "selection_wizard/wizard_globals.h"

bool ProceduraSelezione::GrigliaRiduttoriCorrente() const
{
    return StatoSelezione.TipoIngresso == QLatin1String("PAM") || StatoSelezione.TipoIngresso == QLatin1String("HS");
}

ModelloGriglia& ProceduraSelezione::GrigliaCorrente()
{
    return GrigliaRiduttoriCorrente() ? grigliaRiduttori_ : grigliaMotoriduttori_;
}

// Every input type other than PAM gives the HS table, so the result is meaningful only when
// GrigliaRiduttoriCorrente is true.
QString ProceduraSelezione::TabellaGrigliaRiduttori() const
{
    return StatoSelezione.TipoIngresso == QLatin1String("PAM") ? QStringLiteral("TabellaPam")
                                                               : QStringLiteral("TabellaHs");
}

QString ProceduraSelezione::CondizioneBaseRiduttori() const
{
    return CondizioneGrigliaRiduttori(FiltroGriglia == -1, RichiestaDaStato(), StatoSelezione.Serie);
}

void ProceduraSelezione::EseguiGriglia(bool riduttori, const QString& sql, const QString& condizione)
{
    // A failed statement (reported by ControllaEsitoDB) leaves an empty grid, never the
    // rows of an earlier query under a new condition.
    (riduttori ? grigliaRiduttori_ : grigliaMotoriduttori_).ImpostaRecordset(EseguiSuSerie(sql));
    (riduttori ? condizioneRiduttori_ : condizioneMotoriduttori_) = condizione;
    // Both grids write this one field, so it holds the statement of whichever ran last.
    StatoSelezione.SQLGriglia = sql;
}

// An empty condition asks for the base one. If the power has no table the result is false, and the
// grid is emptied so that rows of an earlier power do not remain.
bool ProceduraSelezione::LoadTab2(const QString& condizione)
{
    ImpostaPercentualeFiltri();
    NomeTabellaGriglia = TabellaMotoriduttori(StatoSelezione.Potenza);
    if (NomeTabellaGriglia.isEmpty()) {
        grigliaMotoriduttori_.ImpostaRecordset(nullptr);
        condizioneMotoriduttori_.clear();
        return false;
    }
    WhereGriglia = condizione.isEmpty() ? ImpostaCondizioneSchermata1({}, false) : condizione;
    CaricaMotoriduttori();
    EventiFiltriAbilitati = -1;
    return true;
}

// Expects NomeTabellaGriglia and WhereGriglia to be set already. The filter terms are dropped
// because the lists are rebuilt for the bare condition.
void ProceduraSelezione::CaricaMotoriduttori()
{
    CampiGriglia = StatoSelezione.FrequenzaRete == 60 ? RestituisciColonne60(StatoSelezione.Serie)
                                                      : QStringLiteral("*");
    EseguiGriglia(false, SqlGrigliaMotoriduttori(NomeTabellaGriglia, CampiGriglia, WhereGriglia), WhereGriglia);
    StatoSelezione.WhereGriglia = WhereGriglia;
    WhereFiltriSemplici.clear();
    WhereFiltriPercentuale.clear();
    CreaFiltriSemplici(WhereGriglia);
    CreaFiltriPosiziona(WhereGriglia);
    CreaFiltriSempliciPercentuale(WhereGriglia);
}

void ProceduraSelezione::CaricaRiduttori()
{
    const bool filtrata = FiltroGriglia == -1;
    const RichiestaRiduttore richiesta = RichiestaDaStato();
    CampiGriglia = RestituisciColonnePam_Hs(StatoSelezione.TipoIngresso, StatoSelezione.GiriIngresso,
                                            StatoSelezione.Serie, filtrata, richiesta.perCoppia, richiesta.valore)
                       .campi;
    EseguiGriglia(true, SqlGrigliaRiduttori(NomeTabellaGriglia, CampiGriglia, WhereGriglia, filtrata), WhereGriglia);
    StatoSelezione.WhereGriglia = WhereGriglia;
    WhereFiltriSemplici.clear();
    WhereFiltriPercentuale.clear();
    // Only the unrestricted grid gets a position list; for a restricted one the list is left as it
    // was.
    if (!filtrata)
        CreaFiltriPosizionaPAM_HS(WhereGriglia);
}

bool ProceduraSelezione::LoadTab5(const QString& condizione)
{
    NomeTabellaGriglia = TabellaGrigliaRiduttori();
    const bool filtrata = FiltroGriglia == -1;
    const RichiestaRiduttore richiesta = RichiestaDaStato();
    // A restricted grid needs a typed value to build its condition. The negated test turns away
    // zero, negative values and NaN alike, while a condition passed by the caller skips the check.
    if (condizione.isEmpty() && filtrata && !(richiesta.valore > 0)) {
        grigliaRiduttori_.ImpostaRecordset(nullptr);
        condizioneRiduttori_.clear();
        MsgBox(MessaggioValoreCoppiaPotenza(EsitoValore::Vuoto, richiesta.perCoppia, RangeRiduttori));
        return false;
    }
    if (condizione.isEmpty())
        WhereGriglia = CondizioneBaseRiduttori();
    else
        WhereGriglia = StatoSelezione.Serie == QLatin1String("KZ") ? CondizioneSerieKZ(condizione) : condizione;
    CaricaRiduttori();
    return true;
}

int ProceduraSelezione::EntraSchedaMotoriduttori()
{
    if (!LoadTab2({}))
        return 0;
    // Kept after the load, when WhereGriglia holds the condition before any filter choice.
    CondizioneFiltroGriglia = WhereGriglia;
    // A speed of 0 in row 1 means there is nothing to look for, so the first row is taken, or 0 if
    // the grid is empty.
    if (RigheSelezione[1].N2 != 0)
        return PoszionaFiltroRiga(WhereGriglia, RigheSelezione[1].N2, StatoSelezione.FattoreServizio);
    return grigliaMotoriduttori_.Righe() > 0 ? 1 : 0;
}

int ProceduraSelezione::EntraSchedaRiduttori()
{
    if (!LoadTab5({}))
        return 0;
    CondizioneFiltroGriglia = WhereGriglia;
    // The search gets the speed of row 1 and a torque of 0, unlike the search after a filter,
    // which passes the stored torque.
    if (RigheSelezione[1].N2 != 0)
        return PoszionaFiltroRigaPAM_HS(WhereGriglia, RigheSelezione[1].N2, 0);
    return grigliaRiduttori_.Righe() > 0 ? 1 : 0;
}

void ProceduraSelezione::InizializzaSerie()
{
    // Comes before the load, which builds the lists from the configured filter columns.
    RileggiColonneFiltri();
    WhereGriglia = ImpostaCondizioneSchermata1({}, false);
    CaricaMotoriduttori();
}

void ProceduraSelezione::InizializzaSeriePAM_HS()
{
    const QString base = CondizioneBaseRiduttori();
    RileggiColonneFiltri();
    // Set before CaricaRiduttori, which reads the table name but does not choose it.
    NomeTabellaGriglia = TabellaGrigliaRiduttori();
    WhereGriglia = base;
    CaricaRiduttori();
}

std::vector<LayoutColonna> ProceduraSelezione::ImpostaGrid() const
{
    // The leading :: is needed because the member of the same name hides the free function, and
    // the member takes no arguments.
    return ::ImpostaGrid(grigliaMotoriduttori_.Intestazioni(), StatoSelezione.Polarita, StatoSelezione.Serie);
}

std::vector<LayoutColonna> ProceduraSelezione::ImpostaGridPAM_HS() const
{
    return ::ImpostaGridPAM_HS(grigliaRiduttori_.Intestazioni());
}

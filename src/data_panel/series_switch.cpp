// The series switch through a comparison label: the series left is stored, the
// series named is restored or started from the reference of the comparison.
#include "data_panel/comparison.h"

#include "selection_state/application_record.h"
#include "data_panel/equivalent_units.h"
#include "foundation/connections.h"
#include "foundation/navigation.h"
#include "foundation/numbers.h"
#include "foundation/runtime_error.h"
#include "startup/series_pictures.h"
#include "startup/startup.h"
#include "foundation/ui_services.h"
#include "foundation/language.h"
#include "selection_state/records.h"
#include "selection_state/series_availability.h"
#include "selection_wizard/catalogue_sql.h"
#include "selection_wizard/filter_columns.h"
#include "selection_wizard/grid_columns.h"
#include "selection_wizard/required_ranges.h"
#include "selection_wizard/typed_input.h"
#include "selection_wizard/wizard_globals.h"
#include "selection_wizard/wizard_logic.h"
#include "unit_configuration/options_tab.h"

#include <exception>

namespace {

// Everything a switch changes, kept to put the series left back when the one named
// cannot be entered.
struct Istantanea {
    // These initialisers copy the globals at the moment the object is built, so it must be created
    // before the first change that has to be undone; later changes do not reach it.
    RecStatoSelezione stato = StatoSelezione;
    Array1<RecSelezione, 2> righe = RigheSelezione;
    Array1<RecSelezione, 10> confronto = RigheConfronto;
    Array1<RecStatoSelezione, 5> stati = StatiSerie;
    Array1<RecSerieConfrontata, 6> serie = SerieConfrontate;
    RecRiferimentoConfronto riferimento = RiferimentoConfronto;
    std::array<QString, 11> opzioni = OpzioniRiduttore;
    std::array<QString, 6> descrizioni = DescrizioniAccessori;
    std::array<QString, 6> codici = CodiciAccessori;
    QString montaggio = PosizioneMontaggio;
    QString morsettiera = PosizioneMorsettiera;
    RecSelezioneCorrente corrente = SelezioneCorrente;
    EtichettePannello etichette;
    qint16 riferimentoImpostato = 0;
    QString whereGriglia, whereSemplici, wherePercentuale, tabella, campi;
    ColonneFiltri colonne;

    // The members of the comparison and of the procedure are not globals, so they come in through
    // the arguments. A new member changed by a switch has to be added here and in Ripristina, or a
    // failed switch leaves it altered.
    Istantanea(const ConfrontoSerie& c, const ProceduraSelezione& p)
        : etichette(c.Etichette), riferimentoImpostato(c.RiferimentoImpostato), whereGriglia(p.WhereGriglia),
          whereSemplici(p.WhereFiltriSemplici), wherePercentuale(p.WhereFiltriPercentuale),
          tabella(p.NomeTabellaGriglia), campi(p.CampiGriglia), colonne(p.Colonne)
    {
    }

    // Puts back values in memory only: the catalogue connection, the filters and the pictures are
    // redone by CambiaSerie after this call.
    void Ripristina(ConfrontoSerie& c, ProceduraSelezione& p) const
    {
        StatoSelezione = stato;
        RigheSelezione = righe;
        RigheConfronto = confronto;
        StatiSerie = stati;
        SerieConfrontate = serie;
        RiferimentoConfronto = riferimento;
        OpzioniRiduttore = opzioni;
        DescrizioniAccessori = descrizioni;
        CodiciAccessori = codici;
        PosizioneMontaggio = montaggio;
        PosizioneMorsettiera = morsettiera;
        SelezioneCorrente = corrente;
        c.Etichette = etichette;
        c.RiferimentoImpostato = riferimentoImpostato;
        p.WhereGriglia = whereGriglia;
        p.WhereFiltriSemplici = whereSemplici;
        p.WhereFiltriPercentuale = wherePercentuale;
        p.NomeTabellaGriglia = tabella;
        p.CampiGriglia = campi;
        p.Colonne = colonne;
    }
};

void NonRaggiungibile(const QString& serie)
{
    MsgBox(MessaggioProgramma("CONFRONTO AVV 2")
               + serie,
           Pulsanti::Ok, {}, IconaMessaggio::Avviso);
}

QString Spazi(int n)
{
    return QString(n, u' ');
}

} // namespace

// Called by CambiaSerie while no reference is set, and before StatoSelezione and the rows pass to
// the new series, because it reads the figures of the series being left from them.
void ConfrontoSerie::RegistraRiferimento(bool riduttori, const QString& lasciata)
{
    RecRiferimentoConfronto& r = RiferimentoConfronto;
    const RecSelezione& primaria = RigheSelezione[1];
    if (!riduttori) {
        // At -1 the gearmotor figures are the required speed and torque; otherwise they are the
        // output speed of the state and the torque of the primary row.
        if (SelezioneDaApplicazione == -1) {
            r.n2 = ConvertiNumero(GiriRichiesti);
            r.M2 = CoppiaRichiesta;
        } else {
            r.n2 = StatoSelezione.GiriUscita;
            r.M2 = primaria.M2;
        }
        r.TipoIngresso = lasciata == QLatin1String("KZ") ? QStringLiteral("S") : StatoSelezione.TipoIngresso;
    } else {
        // An output speed of 0 in the state counts as not given, and the primary row's own N2
        // takes its place.
        r.n2 = StatoSelezione.GiriUscita != 0 ? StatoSelezione.GiriUscita : primaria.N2;
        r.M2 = primaria.M2;
        r.TipoIngresso = StatoSelezione.TipoIngresso;
        r.FlangiaIEC = primaria.FlangiaIec;
    }
    r.Fs = StatoSelezione.FattoreServizio;
    // The slots where CambiaSerie has just stored the series left; IniziaSerieNuova later reads
    // the flange data of the reference through IndiceRiga.
    r.IndiceStato = static_cast<qint16>(IndiceStatoSerie(lasciata));
    r.IndiceRiga = static_cast<qint16>(PrimaRigaConfronto(lasciata));
}

void ConfrontoSerie::RipristinaSerie(ProceduraSelezione& p, bool riduttori, const QString& serie)
{
    // The whole state is replaced first, because the table name, the columns and the filters below
    // are worked out from it.
    StatoSelezione = StatiSerie[static_cast<size_t>(IndiceStatoSerie(serie))];
    const size_t riga = static_cast<size_t>(PrimaRigaConfronto(serie));
    RigheSelezione[1] = RigheConfronto[riga];
    RigheSelezione[2] = RigheConfronto[riga + 1];
    const RecSelezione& primaria = RigheSelezione[1];
    p.WhereGriglia = primaria.WhereGriglia;
    p.WhereFiltriSemplici = primaria.WhereFiltriSemplici;
    p.WhereFiltriPercentuale = primaria.WhereFiltriPercentuale;
    if (!riduttori) {
        p.NomeTabellaGriglia = NomeTabellaPotenze(p.TabellaPotenze, StatoSelezione.Potenza, StatoSelezione.Polarita);
        p.CampiGriglia = StatoSelezione.FrequenzaRete == 60 ? RestituisciColonne60(serie) : QStringLiteral("*");
    } else {
        const RichiestaRiduttore richiesta = RichiestaDaStato();
        p.CampiGriglia = RestituisciColonnePam_Hs(StatoSelezione.TipoIngresso, StatoSelezione.GiriIngresso, serie,
                                                  FiltroGriglia == -1, richiesta.perCoppia, richiesta.valore)
                             .campi;
    }
    InizializzaStringhe(p.Colonne, StatoSelezione.FrequenzaRete);
    AzzeraConfronti();
    if (riduttori)
        p.RigeneraFiltriPAM_HS(1);
    else
        p.RigeneraFiltri(1);
}

void ConfrontoSerie::IniziaSerieNuova(ProceduraSelezione& p, bool riduttori, const QString& serie)
{
    p.WhereFiltriSemplici.clear();
    p.WhereFiltriPercentuale.clear();
    p.AzzeraFiltro(1);
    p.AzzeraFiltro(2);
    StatoSelezione.FiltriCreatiSelezione2 = 0;
    StatoSelezione.FiltriCreatiSelezione1 = 0;
    StatoSelezione.FormaUscita =
        RestituisciFormaCorrelata(RiferimentoConfronto.Serie, RiferimentoConfronto.FormaUscita, serie);
    StatoSelezione.TipoIngresso = RiferimentoConfronto.TipoIngresso;

    RecSelezione& primaria = RigheSelezione[1];
    // Rows run from 1 to 10; with an index outside that range the flange of the primary row stays
    // as it is.
    const int k = RiferimentoConfronto.IndiceRiga;
    if (k >= 1 && k <= 10) {
        const RecSelezione& riferimento = RigheConfronto[static_cast<size_t>(k)];
        primaria.Uscita.Flangia = riferimento.Uscita.Flangia;
        primaria.Uscita.QuotaFlangia1 = riferimento.Uscita.QuotaFlangia1;
        if (!riduttori)
            primaria.Uscita.LatiFlangia =
                serie == QLatin1String("A") || serie == QLatin1String("KZ") ? riferimento.Uscita.LatiFlangia
                                                                             : QStringLiteral("1");
    }
    if (riduttori) {
        primaria.FlangiaIec = RiferimentoConfronto.FlangiaIEC;
        p.InizializzaSeriePAM_HS();
    } else {
        if (serie == QLatin1String("KZ"))
            StatoSelezione.DisegnoIngresso.clear();
        // The power is settled before the table is named, since NomeTabellaPotenze takes it as an
        // argument.
        StatoSelezione.Potenza = CalcolaNewKW(serie == QLatin1String("KZ"));
        p.NomeTabellaGriglia = NomeTabellaPotenze(p.TabellaPotenze, StatoSelezione.Potenza, StatoSelezione.Polarita);
        if (serie == QLatin1String("A")) {
            // Series A also records the flange as its second form: a flange with any name gives U
            // with one side, replacing the sides copied above; no flange gives N.
            if (!primaria.Uscita.Flangia.isEmpty()) {
                primaria.SecondaForma = QStringLiteral("U");
                primaria.Uscita.LatiFlangia = QStringLiteral("1");
            } else {
                primaria.SecondaForma = QStringLiteral("N");
            }
        }
        p.InizializzaSerie();
    }
    InizializzaStringhe(p.Colonne, StatoSelezione.FrequenzaRete);
    AzzeraConfronti();
}

QString ConfrontoSerie::SerieEtichetta(bool riduttori, int indice) const
{
    if (indice < 0 || indice > 3)
        return {};
    const QString& d = (riduttori ? Etichette.confrontoPam : Etichette.confronto)[static_cast<size_t>(indice)].testo;
    // Eight characters hold "SERIE " and a two-letter code, so "SERIE KZ" passes whole and
    // whatever follows it in a caption not yet stored is dropped.
    return SerieDidascalia(DidascaliaSerieMemorizzata(d) ? d : d.left(8));
}

EsitoCambioSerie ConfrontoSerie::CambiaSerie(ProceduraSelezione& p, bool riduttori, int indice)
{
    EsitoCambioSerie esito;
    if (indice < 0 || indice > 3)
        return esito;
    DidascaliaConfronto& etichetta = Etichette.Lista(riduttori)[static_cast<size_t>(indice)];
    const bool memorizzata = DidascaliaSerieMemorizzata(etichetta.testo);
    const QString serie = SerieEtichetta(riduttori, indice);
    // A label that names no series leaves everything as it is; so does a series whose
    // catalogue cannot be opened, before anything of the current one is given up.
    if (serie.isEmpty())
        return esito;
    // A trial connection on DBSerie2 proves that the catalogue opens while DBSerie still serves
    // the current series; -1 means success. On failure no selection data has changed yet, so
    // nothing has to be restored.
    if (CollegaDBSerie2(serie) != -1) {
        if (DBSerie2.Collegato())
            DBSerie2.Scollega();
        NonRaggiungibile(serie);
        esito.esito = EsitoCambioSerie::Esito::Annullato;
        return esito;
    }
    DBSerie2.Scollega();

    p.SerieCambiataDaConfronto = -1;
    // Read before the snapshot, so that the filters as they stand now belong to what a failed
    // switch brings back.
    if (riduttori)
        p.LeggiFiltriPAM_HS(1);
    else
        p.LeggiFiltri(1);
    const Istantanea prima(*this, p);
    const QString lasciata = StatoSelezione.Serie;
    esito.lasciata = lasciata;
    esito.raggiunta = serie;
    esito.memorizzata = memorizzata;

    try {
        std::array<QString, 4>& pannello = riduttori ? Etichette.riduttori : Etichette.motoriduttori;
        // The padding brings gearmotor captions to ten characters before the row text: "SERIE A"
        // takes 3 spaces, "SERIE KZ" takes 2. Gear-unit captions take 5 in either case. The row
        // text is the primary label as it stands, so this runs before that label changes.
        etichetta.testo = QStringLiteral("SERIE ") + lasciata + Spazi(riduttori ? 5 : (lasciata.size() == 2 ? 2 : 3))
                          + pannello[2];
        DBSerie.Scollega();
        pannello[3].clear();
        // Cleared before the rows are stored below, so the series left is kept without a valid
        // second selection.
        RigheSelezione[2].Valida = 0;

        // Index 0 means the series has no slot, and nothing is then saved. Otherwise the slot also
        // keeps the label index, and the state is copied while StatoSelezione still names the
        // series left.
        if (const int k = IndiceStatoSerie(lasciata); k != 0) {
            SerieConfrontate[static_cast<size_t>(k)] = {lasciata, {riduttori, static_cast<qint16>(indice)}};
            StatiSerie[static_cast<size_t>(k)] = StatoSelezione;
            const size_t r = static_cast<size_t>(PrimaRigaConfronto(lasciata));
            RigheConfronto[r] = RigheSelezione[1];
            RigheConfronto[r + 1] = RigheSelezione[2];
        }
        // Only the first switch sets the reference; later ones keep comparing with it.
        if (RiferimentoImpostato == 0)
            RegistraRiferimento(riduttori, lasciata);
        AzzeraAccessoriRiduttore();

        SerieConfrontate[static_cast<size_t>(IndiceStatoSerie(serie))].Serie.clear();
        StatoSelezione.Serie = serie;
        // The throw leads to the same undoing as an error raised further down: both handlers are
        // empty and fall through to the restoring code.
        if (CollegaDBSerie(serie) != -1)
            throw ErroreRuntime(3024, QStringLiteral("CollegaDBSerie"));
        if (memorizzata)
            RipristinaSerie(p, riduttori, serie);
        else
            IniziaSerieNuova(p, riduttori, serie);
        esito.formaCorrelata = memorizzata ? QString() : StatoSelezione.FormaUscita;
        // Set once the series has been entered, so the next switch skips RegistraRiferimento; if a
        // step after this fails, the snapshot brings the old value back.
        RiferimentoImpostato = -1;

        CaricaImmaginiSerie();
        CaricaFormePerGrandezza();
        if (riduttori)
            esito.riga = p.PosizionaRigaPAM_HS(memorizzata ? -1 : 0);
        else
            esito.riga = p.PosizionaRiga(memorizzata ? -1 : 0);
        esito.esito = EsitoCambioSerie::Esito::Eseguito;
        return esito;
    } catch (const ErroreRuntime&) {
    } catch (const std::exception&) {
    }

    // The series named could not be entered: the one left comes back as it was.
    prima.Ripristina(*this, p);
    NonRaggiungibile(serie);
    // The connection may have been closed during the attempt and the snapshot does not hold it, so
    // the catalogue is reopened before the filters, pictures and shapes are made again.
    ControllaEsitoDB(CollegaDBSerie(lasciata));
    InizializzaStringhe(p.Colonne, StatoSelezione.FrequenzaRete);
    if (riduttori)
        p.RigeneraFiltriPAM_HS(1);
    else
        p.RigeneraFiltri(1);
    CaricaImmaginiSerie();
    CaricaFormePerGrandezza();
    esito.esito = EsitoCambioSerie::Esito::Annullato;
    // The caller gets the series left as the one reached, marked as stored and with its former
    // grid row, so it can go back to the same place.
    esito.raggiunta = lasciata;
    esito.memorizzata = true;
    esito.riga = RigheSelezione[1].RigaGriglia;
    return esito;
}

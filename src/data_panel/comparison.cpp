/*
 * Keeps the comparison captions of the gear selection window and searches the other series for
 * units equivalent to the primary selection. The search empties the labels, tries the candidate
 * series in order and gives each hit the next free label. Pricing a row clears both panels first
 * and composes the current one afterwards. All of this works on shared global records, so the
 * calls depend on the state that earlier ones left there.
 */
#include "data_panel/comparison.h"

#include "data_panel/equivalent_units.h"
#include "data_panel/panel_rows.h"
#include "foundation/language.h"
#include "foundation/navigation.h"
#include "foundation/runtime_error.h"
#include "foundation/ui_services.h"
#include "selection_state/prices.h"
#include "selection_state/records.h"

#include <exception>

namespace {

constexpr int LunghezzaSerie = 8;

void Avvisa()
{
    MsgBox(MessaggioProgramma("CONFRONTO ERR DATI"), Pulsanti::Ok, {}, IconaMessaggio::Avviso);
}

bool ListaRiduttori()
{
    return StatoSelezione.TipoIngresso == QLatin1String("PAM") || StatoSelezione.TipoIngresso == QLatin1String("HS");
}

} // namespace

ConfrontoSerie::ConfrontoSerie()
{
    ImpostaLabelSerieConfronta();
}

void ConfrontoSerie::AzzeraConfronti()
{
    for (size_t i = 1; i <= 3; ++i) {
        Etichette.motoriduttori[i].clear();
        Etichette.riduttori[i].clear();
    }
    if (RiferimentoConfronto.Serie == StatoSelezione.Serie)
        RiferimentoConfronto.Prezzo = 0;
    // Composing appends columns to these captions, so without the cut each new pass would lengthen
    // them. A cut caption has 10 characters, and cutting it again gives the same text.
    for (bool riduttori : {false, true})
        for (DidascaliaConfronto& d : Etichette.Lista(riduttori))
            if (d.testo.size() > LunghezzaSerie)
                d.testo = d.testo.left(LunghezzaSerie) + QStringLiteral("  ");
}

bool ConfrontoSerie::ComponiPannello()
{
    try {
        if (ListaRiduttori())
            VisualizzaRighePAM_HS(Etichette);
        else
            VisualizzaRighe(Etichette);
        return true;
    } catch (const ErroreRuntime&) {
    } catch (const std::exception&) {
    }
    Avvisa();
    return false;
}

void ConfrontoSerie::AggiornaPrezzoMotoriduttore(qint16 n)
{
    // The order matters: composing adds to the captions, so they are emptied first, and the row is
    // priced before its price column is read.
    AzzeraConfronti();
    CalcolaPrezziRiga(n);
    ComponiPannello();
}

void ConfrontoSerie::PrimoIngressoLista(bool riduttori)
{
    for (size_t k = 1; k <= 5; ++k)
        SerieConfrontate[k].Serie.clear();
    AzzeraDatiValidi();
    std::array<DidascaliaConfronto, 5>& lista = Etichette.Lista(riduttori);
    for (int i = 0; i < 4; ++i)
        lista[static_cast<size_t>(i)] = {QString(), false};
}

void ConfrontoSerie::CercaSerieEquivalenti(bool riduttori, const QString& tabellaGriglia)
{
    // The odd rows are the first rows that PrimaRigaConfronto gives the five series; the even rows
    // keep their validity.
    for (const size_t r : {1, 3, 5, 7, 9})
        RigheConfronto[r].Valida = 0;
    std::array<DidascaliaConfronto, 5>& lista = Etichette.Lista(riduttori);
    for (int i = 0; i < 4; ++i)
        lista[static_cast<size_t>(i)].testo.clear();
    RiferimentoConfronto.FormaUscita = RigheSelezione[1].FormaUscita;
    size_t c = 0;
    const QString serie = StatoSelezione.Serie;
    const QStringList ordine = OrdineSerieConfronto(serie, riduttori);
    if (!ordine.isEmpty()) {
        RiferimentoConfronto.Serie = serie;
        for (const QString& x : ordine) {
            // The flag is tested first, so a disabled series never has its catalogue opened. An
            // order holds four series at most, which keeps c off the hidden label at index 4.
            const bool trovata = SerieAbilitata(x)
                                 && (riduttori ? EsiteConfrontoPAM_HS(x, tabellaGriglia) : EsiteConfronto(x)) == -1;
            if (trovata)
                lista[c++] = {DidascaliaSerie(x, riduttori), true};
        }
    }
    // A label the search leaves without a series answers no click.
    for (size_t i = c; i < 4; ++i)
        lista[i] = {QString(), false};
    RiferimentoImpostato = 0;
}

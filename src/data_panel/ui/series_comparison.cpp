// The other series: the search of equivalent units, the series pictures of the
// comparison labels and the switch of the wizard to the series a label names.
#include "data_panel/ui/data_panel_window.h"

#include "data_panel/ui/wait_notice.h"
#include "drawings/ui/wizard_pictures_ui.h"
#include "foundation/language.h"
#include "foundation/runtime_error.h"
#include "startup/series_pictures.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/window_pictures.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_window.h"
#include "unit_configuration/ui/unit_controls.h"

#include <QApplication>
#include <QCheckBox>
#include <QEventLoop>
#include <QLabel>
#include <QSignalBlocker>

#include <exception>

namespace {

// Pending window events run, but no user input: a click cannot start another step
// in the middle of this one.
void EventiInAttesa()
{
    // Excluded input waits in the queue and is delivered later, so callers still need
    // cambioInCorso_ against re-entry.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace

// ------------------------------------------------------------------ search

void PannelloDati::Image11_Click()
{
    CercaSerie(false);
}

void PannelloDati::Image23_Click()
{
    CercaSerie(true);
}

void PannelloDati::CercaSerie(bool riduttori)
{
    // CambiaSerie lets window events run in the middle of its work; a search started then would
    // change the labels and the selection under it.
    if (cambioInCorso_)
        return;
    ProceduraSelezione& p = f_.Procedura();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Confronto.CercaSerieEquivalenti(riduttori, p.NomeTabellaGriglia);
    MostraEtichette();
    QApplication::restoreOverrideCursor();
    // Empty labels alone do not tell a search that found nothing from one not run.
    if (!Confronto.Etichette.Lista(riduttori)[0].abilitata)
        MsgBox(LeggiMessaggio(QStringLiteral("CONFRONTO MES 1"), false), Pulsanti::Ok, {}, IconaMessaggio::Informazione);
    // The list's click handler is run again after the search, with MessaggiAbilitati at 0 for that
    // call alone.
    p.MessaggiAbilitati = 0;
    if (riduttori)
        f_.MSFlexGrid2_Click();
    else
        f_.MSFlexGrid1_Click();
    p.MessaggiAbilitati = -1;
}

// ------------------------------------------------------------------ series pictures

void PannelloDati::LabelConfronto_MouseMove(int indice)
{
    EvidenziaSerie(false, indice);
}

void PannelloDati::LabelPam_Confronto_MouseMove(int indice)
{
    EvidenziaSerie(true, indice);
}

void PannelloDati::EvidenziaSerie(bool riduttori, int indice)
{
    const QString didascalia = (riduttori ? LabelPam_Confronto : LabelConfronto)[static_cast<size_t>(indice)]->text();
    // The first column is looked for inside the label's text and the second is the picture to
    // load; the first match ends the loop. A label containing "SERIE F" fails the first entry,
    // matches the second and shows f25.gif.
    static const char* const serie[5][2] = {
        {"SERIE C", "C25.gif"}, {"SERIE F", "f25.gif"}, {"SERIE A", "A25.gif"}, {"SERIE S", "S25.gif"}, {"SERIE KZ", "KZ25.gif"},
    };
    for (const auto& s : serie) {
        if (!didascalia.contains(QLatin1String(s[0])))
            continue;
        // Mouse moves arrive in quick succession over one label; the picture is loaded only when
        // the label changes.
        if (SerieEvidenziata == indice)
            return;
        // A picture that cannot be found leaves the former one.
        const QPixmap immagine = ImmaginiFinestre::DaCatalogo(QString::fromLatin1(s[1]));
        QLabel* riquadro = riduttori ? Image26 : Image3;
        if (!immagine.isNull())
            riquadro->setPixmap(immagine);
        riquadro->show();
        // Recorded even when no picture was found, so the load is not tried again on each move
        // over the same label.
        SerieEvidenziata = static_cast<qint16>(indice);
        return;
    }
    // A label without a known series leaves the picture as it is and only records the index, so
    // moving back to another label loads that one's picture.
    SerieEvidenziata = static_cast<qint16>(indice);
}

// ------------------------------------------------------------------ series switch

void PannelloDati::LabelConfronto_Click(int indice)
{
    CambiaSerie(false, indice);
}

void PannelloDati::LabelPam_Confronto_Click(int indice)
{
    CambiaSerie(true, indice);
}

// The wizard moves to the series the label names. The window takes no input until
// the series is entered, and a label that names no series does nothing at all.
void PannelloDati::CambiaSerie(bool riduttori, int indice)
{
    if (cambioInCorso_ || Confronto.SerieEtichetta(riduttori, indice).isEmpty())
        return;
    // Set before anything that can let events run. Both handlers below fall through to the end of
    // the method, where the notice is hidden and the flag cleared, so an error caught there does
    // not leave the panel locked.
    cambioInCorso_ = true;
    ProceduraSelezione& p = f_.Procedura();
    try {
        // Both buttons toggle, so pressing one while comparing leaves the compare state. The
        // primary's filters and row are thus back before the series changes.
        if (riduttori ? p.ConfrontoPamHs == -1 : f_.CONFRONTA->isChecked()) {
            if (riduttori)
                Image21_Click();
            else
                Image9_Click();
        }
        attesa_->Mostra();
        // The switch below keeps the event loop busy, so the notice has to be painted now.
        EventiInAttesa();
        const EsitoCambioSerie esito = Confronto.CambiaSerie(p, riduttori, indice);
        // Taken straight after the switch, before the resets and grid moves below can touch row 1;
        // the flange check box is set from it near the end.
        const bool flangia = !RigheSelezione[1].Uscita.Flangia.isEmpty();
        MostraEtichette();
        EventiInAttesa();
        // A switch that did not complete but did reach a series goes through the same refresh, so
        // that the window matches the series the state now holds.
        if (esito.esito == EsitoCambioSerie::Esito::Eseguito || !esito.raggiunta.isEmpty()) {
            const QString serie = StatoSelezione.Serie;
            const bool kz = serie == QLatin1String("KZ");
            Esegui(Estensioni().ImpostazioniKZ, f_, kz);
            ReimpostaConfronti();
            if (riduttori) {
                f_.MostraGrigliaRiduttori();
            } else {
                f_.MostraGrigliaMotoriduttori();
                DatiPrecedenteSelezione();
            }
            // Index 0 means the series has no slot. The output settings are rebuilt only when the
            // slot holds another code; KZ needs picture loads before and after that.
            const int k = Form1::IndiceSerie(serie);
            if (k != 0 && SerieAbilitate[static_cast<size_t>(k)].Codice != serie) {
                if (kz)
                    CaricaTutteBmpUscita();
                f_.ImpostaUsciteTutte(serie, k);
                if (kz)
                    CaricaImmaginiSerie();
            }
            ImpostanomiEntrata(f_);
            if (riduttori)
                f_.ImpostaNomiUscitaCorrelatePAM_HS();
            else
                f_.ImpostaNomiUscitaCorrelate();
            Esegui(Estensioni().AssegnaColoriLabel, f_);
            if (riduttori) {
                // The row found by the switch is shown first. If a correlated output shape differs
                // from the current one, the state takes it and the row is looked up again.
                f_.ImpostaGridBanerPAM_HS(esito.riga);
                const QString& forma = esito.formaCorrelata;
                if (!forma.isEmpty() && forma != StatoSelezione.FormaUscita) {
                    StatoSelezione.FormaUscita = forma;
                    f_.ImpostaGridBanerPAM_HS(p.PosizionaRigaPAM_HS(-1));
                }
            } else {
                f_.ImpostaGridBaner(esito.riga);
            }
            QCheckBox* casella = Configurazione(f_).uscita[riduttori ? 1 : 0].CheckFlangia;
            {
                // Setting the box must not raise its signals, which would act as if the user had
                // changed the flange. The block ends the silence before the output side is set.
                const QSignalBlocker quieto(casella);
                casella->setChecked(flangia);
            }
            ImpostaFlangiaAlbero(riduttori, 1);
            f_.RidisegnaUscita = -1;
            f_.RidisegnaIngresso = -1;
            Esegui(Estensioni().AggiornaDisegno, f_,
                   riduttori ? int(Form1::SchedaRiduttori) : int(Form1::SchedaMotoriduttori));
        }
    } catch (const ErroreRuntime& e) {
        MsgBox(MessaggioProgramma("CONFRONTO ERR IMPREVISTO") + QString::number(e.Numero()), Pulsanti::Ok);
    } catch (const std::exception&) {
        MsgBox(MessaggioProgramma("CONFRONTO ERR IMPREVISTO") + QString::number(NumeroErrore::ErroreGenerico), Pulsanti::Ok);
    }
    // The flag is cleared last: the notice is hidden and the window repainted while new steps are
    // still refused.
    attesa_->hide();
    EventiInAttesa();
    cambioInCorso_ = false;
}

/*
 * Fills the wizard's extension hooks with callbacks that run the application check, fill and show
 * the report, and open the service-factor dialog. The check hook and the report hook are tied by a
 * flag: a fill that follows a check stays silent, a fill on its own brings the window up. Report
 * and dialog outlive a single call, so the callbacks stored in them hold the wizard window through
 * a QPointer and test it before use.
 */
#include "application_check/ui/check_registration.h"

#include "application_check/brake_life.h"
#include "application_check/capacity_check.h"
#include "application_check/dynamics.h"
#include "application_check/ui/report_window.h"
#include "application_check/ui/service_factor_dialog.h"
#include "selection_state/application_record.h"
#include "foundation/language.h"
#include "foundation/ui/clickable_label.h"
#include "startup/ui/main_frame.h"
#include "foundation/ui_services.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_window.h"
#include "selection_wizard/wizard_globals.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>

#include <exception>

namespace {

// Goes null by itself when the main frame destroys the dialog, its child, so
// DialogoFattoreApplicazione then builds a new one.
QPointer<FattApplicazione> dialogo_;
// The gear selection window the dialog was last opened from: each window is a
// selection of its own, and the choices answered for another are not this one's.
QPointer<Form1> finestraDialogo_;

// The wizard calls the report's fill right after the check of a committed row, and
// alone from its application-data button: only the button shows the window.
bool riempimentoDopoVerifica_ = false;

void Segnala(const std::exception& e)
{
    MsgBox(MessaggioProgramma("VERIFICA AVV ACCELERAZIONE") + QString::fromUtf8(e.what()), Pulsanti::Ok);
}

ViewApplicazione* Report(Form1& f)
{
    // There is one report window for all wizards, so both callbacks are set again at each fill and
    // follow the wizard that asked last.
    ViewApplicazione* v = FinestraReport(true);
    const QPointer<Form1> finestra(&f);
    // Row 2 while the CONFRONTA box is checked, otherwise row 1, also once the wizard window is
    // gone.
    v->rigaCorrente = [finestra]() -> qint16 { return finestra && finestra->CONFRONTA->isChecked() ? 2 : 1; };
    v->ripristinaSelezione = [finestra] {
        if (!finestra)
            return;
        const float n2 = GiriInizialiApplicazione;
        ProceduraSelezione& p = finestra->Procedura();
        if (p.GrigliaRiduttoriCorrente())
            finestra->ImpostaGridBanerPAM_HS(
                p.PosizionaFiltroRiga_2_PAM_HS(CondizioneFiltroGriglia, n2, StatoSelezione.FattoreServizio));
        else
            finestra->ImpostaGridBaner(p.PoszionaFiltroRiga(CondizioneFiltroGriglia, n2, StatoSelezione.FattoreServizio));
    };
    return v;
}

// OK of the service-factor dialog: the factor into the wizard's box of the input kind,
// with the box's own change handler run for each assignment.
void ScriviFattoreServizio(Form1& f, const QString& fattore)
{
    f.Frame7->show();
    if (SelezioneDaApplicazione == -1) {
        f.Label60->show();
        f.Label59->show();
    }
    f.AbilitaSchermate(0);
    // The HS and PAM input kinds keep their factor in Text2, the others in Text_FA.
    const bool riduttore = StatoSelezione.TipoIngresso == QLatin1String("HS")
        || StatoSelezione.TipoIngresso == QLatin1String("PAM");
    // The box is emptied before the factor goes in, so for "1.5" the handler runs twice, first on
    // empty text and then on "1.5".
    for (const QString& testo : {QString(), fattore}) {
        if (riduttore) {
            f.Text2->setText(testo);
            f.Text2_Change();
        } else {
            f.Text_FA->setText(testo);
            f.Text_FA_Change();
        }
    }
}

} // namespace

FattApplicazione* DialogoFattoreApplicazione()
{
    if (!dialogo_)
        dialogo_ = new FattApplicazione(FramePrincipale());
    return dialogo_;
}

void RegistraVerificaApplicazione()
{
    EstensioniForm1& e = Estensioni();
    e.CalcolaDatiApplicazioneReali = [](Form1& f, qint16 n) {
        // Set before the check, so the fill that follows stays silent even when the check throws.
        riempimentoDopoVerifica_ = true;
        try {
            const EsitoVerifica esito = CalcolaDatiApplicazioneReali(n, ControlliReport());
            // Skipped when the check throws: the image then keeps its former visibility.
            f.Image6[Form1::SchedaMotoriduttori]->setVisible(esito.avantiVisibile);
        } catch (const std::exception& errore) {
            Segnala(errore);
        }
    };
    e.VisualizzaDatiApplicazione = [](Form1& f) {
        const bool mostra = !riempimentoDopoVerifica_;
        // Cleared before anything can throw, so one check silences one fill and no later one.
        riempimentoDopoVerifica_ = false;
        try {
            ViewApplicazione* v = Report(f);
            v->VisualizzaDatiApplicazione();
            if (mostra) {
                v->show();
                v->raise();
            }
        } catch (const std::exception& errore) {
            Segnala(errore);
        }
    };
    e.ScaricaViewApplicazione = [](Form1&) { ScaricaFinestraReport(); };
    e.FattApplicazione = [](Form1& f, bool) {
        // Deleting the dialog drops the answers given for another window; the QPointer turns null
        // and the next call builds a fresh one. A destroyed window also reads as null here, so a
        // new window at the same address is not mistaken for it.
        if (finestraDialogo_ != &f) {
            delete dialogo_;
            finestraDialogo_ = &f;
        }
        FattApplicazione* d = DialogoFattoreApplicazione();
        const QPointer<Form1> finestra(&f);
        // Set again before each exec, so the factor goes to the window that opened the dialog this
        // time.
        d->scriviFattore = [finestra](const QString& fattore) {
            if (finestra)
                ScriviFattoreServizio(*finestra, fattore);
        };
        d->move(0, 0);
        d->exec();
    };
    e.CalcolaDurataFreno = [](Form1&, qint16 n) -> short {
        // Invalid data gives 0, every other outcome -1.
        return CalcolaDurataFreno(n) == EsitoDurataFreno::DatiNonValidi ? 0 : -1;
    };
}

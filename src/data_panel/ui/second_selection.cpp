// The panel under each list: the price refresh, the second selection, the swap of
// the two selections and the dimension drawings.
#include "data_panel/ui/data_panel_window.h"

#include "data_panel/search_captions.h"
#include "drawings/ui/drawings_registration.h"
#include "foundation/numbers.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui_services.h"
#include "foundation/language.h"
#include "selection_state/designations.h"
#include "selection_wizard/typed_input.h"
#include "selection_wizard/ui/row_commit.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_window.h"
#include "selection_wizard/wizard_globals.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>

namespace {

// The hourglass while a button works.
class Clessidra {
public:
    // Qt stacks override cursors, so each set needs exactly one restore. Tying the pair to an
    // object's lifetime gives the cursor back on the early returns of Scambia as well.
    Clessidra() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Clessidra() { QApplication::restoreOverrideCursor(); }
    // A copy would run the destructor a second time and restore one cursor too many.
    Clessidra(const Clessidra&) = delete;
    Clessidra& operator=(const Clessidra&) = delete;
};

// Gives a reference into the global RigheSelezione, so writes through it change the shared rows at
// once: 1 is the primary selection, 2 the second.
RecSelezione& Riga(int n)
{
    return RigheSelezione[static_cast<size_t>(n)];
}

} // namespace

void PannelloDati::AggiornaPrezzoMotoriduttore(qint16 n)
{
    Confronto.AggiornaPrezzoMotoriduttore(n);
    MostraEtichette();
}

void PannelloDati::PrimoIngressoLista()
{
    Confronto.PrimoIngressoLista(f_.Procedura().GrigliaRiduttoriCorrente());
    MostraEtichette();
}

void PannelloDati::DatiPrecedenteSelezione()
{
    Label13->setText(::DatiPrecedenteSelezione());
}

void PannelloDati::DatiPrecedenteSelezionePAM_HS()
{
    // No text means the label is hidden, so the path with a text has to show it again.
    const std::optional<QString> testo = ::DatiPrecedenteSelezionePAM_HS();
    if (!testo) {
        Label75->hide();
        return;
    }
    Label75->setText(*testo);
    Label75->show();
}

// ------------------------------------------------------------------ compare state

void PannelloDati::ReimpostaConfronti()
{
    Confronto.AzzeraConfronti();
    f_.CONFRONTA->setEnabled(false);
    // A non-zero value sends CONFRONTA_Click down its short path: the third caption and the
    // validity of row 2 are cleared, but Confronta does not run, so no filter state or grid row is
    // brought back. It returns to 0 afterwards, or later clicks would stop switching selections.
    IgnoraClickConfronta = -1;
    if (f_.CONFRONTA->isChecked()) {
        f_.CONFRONTA->setChecked(false);
        CONFRONTA_Click();
    }
    IgnoraClickConfronta = 0;
    Image10->hide();
    MostraEtichette();
}

void PannelloDati::Image9_Click()
{
    // No second selection before there is a primary one.
    if (!f_.CONFRONTA->isChecked() && Riga(1).Valida != -1)
        return;
    // The check box holds the compare state of this list. It is flipped first because
    // CONFRONTA_Click reads the new state from it. Leaving is not subject to the test above.
    f_.CONFRONTA->setChecked(!f_.CONFRONTA->isChecked());
    CONFRONTA_Click();
}

void PannelloDati::CONFRONTA_Click()
{
    ProceduraSelezione& p = f_.Procedura();
    p.Confronta = f_.CONFRONTA->isChecked();
    if (IgnoraClickConfronta != 0) {
        Confronto.Etichette.motoriduttori[3].clear();
        Riga(2).Valida = 0;
        MostraEtichette();
        return;
    }
    Confronta(false, p.Confronta);
}

void PannelloDati::Image21_Click()
{
    // This list keeps its compare state in ConfrontoPamHs, 0 for off and -1 for on, instead of in
    // a check box. Only entering needs a valid primary row; leaving works without one.
    const bool entra = f_.Procedura().ConfrontoPamHs == 0;
    if (entra && Riga(1).Valida != -1)
        return;
    Confronta(true, entra);
}

// Entering the compare state: the second selection starts on the primary's unit, in
// the first filter state of selection 2, and the list's commits write row 2. Leaving
// it: the primary's filter state and row come back and row 2 is no longer shown.
void PannelloDati::Confronta(bool riduttori, bool entra)
{
    const Clessidra clessidra;
    ProceduraSelezione& p = f_.Procedura();
    // Stays at 0 while filters, state and grid are rewritten, and goes back to -1 only when both
    // branches have finished.
    p.EventiFiltriAbilitati = 0;
    if (entra) {
        if (riduttori) {
            p.ConfrontoPamHs = -1;
            Image24->show();
        } else {
            Image10->show();
        }
        // Only blank fields are filled from the current state; a second row that already has an
        // input type or output shape keeps it, and the state takes those values over further down.
        RecSelezione& seconda = Riga(2);
        if (seconda.TipoIngresso.isEmpty())
            seconda.TipoIngresso = StatoSelezione.TipoIngresso;
        if (seconda.FormaUscita.isEmpty())
            seconda.FormaUscita = StatoSelezione.FormaUscita;
        if (seconda.RigaGriglia == 0)
            seconda.RigaGriglia = Riga(1).RigaGriglia;
        // Read before the filter call, so the test below judges the state as it was on entry. On a
        // first entry both flags become -1, which makes the later return to selection 1 use
        // ImpostaFiltro instead of the initialising call.
        const bool creati = StatoSelezione.FiltriCreatiSelezione2 == -1;
        p.ImpostaFiltroInizializza(1, 2);
        if (!creati) {
            StatoSelezione.FiltriCreatiSelezione2 = -1;
            StatoSelezione.FiltriCreatiSelezione1 = -1;
        }
        StatoSelezione.TipoIngresso = Riga(2).TipoIngresso;
        StatoSelezione.FormaUscita = Riga(2).FormaUscita;
        if (!riduttori)
            Esegui(Estensioni().AssegnaColoriLabel, f_);
        Riga(2).RigaGriglia = Riga(1).RigaGriglia;
        if (riduttori)
            f_.ImpostaGridBanerPAM_HS(Riga(2).RigaGriglia);
        else
            f_.ImpostaGridBaner(Riga(2).RigaGriglia);
        StatoSelezione.NumeroStadi = Riga(2).NumeroStadi;
    } else {
        if (StatoSelezione.FiltriCreatiSelezione1 == -1) {
            p.ImpostaFiltro(2, 1);
        } else {
            p.ImpostaFiltroInizializza(2, 1);
            StatoSelezione.FiltriCreatiSelezione1 = -1;
        }
        if (riduttori) {
            Image24->hide();
            p.ConfrontoPamHs = 0;
        } else {
            Image10->hide();
        }
        // The shared state must describe the primary again before the flange, the grid and the
        // drawings below are refreshed from it.
        const RecSelezione& primaria = Riga(1);
        StatoSelezione.TipoIngresso = primaria.TipoIngresso;
        StatoSelezione.FormaUscita = primaria.FormaUscita;
        StatoSelezione.NumeroStadi = primaria.NumeroStadi;
        if (riduttori) {
            ImpostaFlangiaAlbero(true, 1);
            f_.MostraGrigliaRiduttori();
            f_.ImpostaGridBanerPAM_HS(Riga(1).RigaGriglia);
        } else {
            Esegui(Estensioni().AssegnaColoriLabel, f_);
            ImpostaFlangiaAlbero(false, 1);
            f_.MostraGrigliaMotoriduttori();
            f_.ImpostaGridBaner(Riga(1).RigaGriglia);
        }
        (riduttori ? Confronto.Etichette.riduttori : Confronto.Etichette.motoriduttori)[3].clear();
        // Only the validity mark goes. The other fields of the row stay, and a later entry that
        // finds them filled starts from them.
        Riga(2).Valida = 0;
        if (riduttori)
            Esegui(Estensioni().VisualizzaDisegnoUscita, f_, Riga(1).FormaUscita);
        MostraEtichette();
    }
    p.EventiFiltriAbilitati = -1;
    // Both redraw flags are set before the refresh is called, so that input and output drawings
    // are both due when it runs.
    f_.RidisegnaIngresso = -1;
    f_.RidisegnaUscita = -1;
    Esegui(Estensioni().AggiornaDisegno, f_, riduttori ? int(Form1::SchedaRiduttori) : int(Form1::SchedaMotoriduttori));
}

// ------------------------------------------------------------------ swap

void PannelloDati::Image10_Click()
{
    Scambia(false);
}

void PannelloDati::Image24_Click()
{
    Scambia(true);
}

// The primary and the second selection change places: the grid rows, the units read
// again from the grid, the saved filter states with their record sets. Each unit
// keeps the output configuration it had, and the new primary is priced with it.
void PannelloDati::Scambia(bool riduttori)
{
    const Clessidra clessidra;
    Confronto.AzzeraConfronti();
    MostraEtichette();
    // Grid row 0 stands for no second selection, so there is nothing to swap; the comparison
    // labels have been reset by then all the same.
    if (Riga(2).RigaGriglia == 0)
        return;
    ProceduraSelezione& p = f_.Procedura();
    const ModelloGriglia& griglia = riduttori ? p.GrigliaRiduttori() : p.GrigliaMotoriduttori();
    // Copies of both rows and of the state, which the lambda below puts back when a grid row
    // cannot be read.
    const Array1<RecSelezione, 2> prima = RigheSelezione;
    const RecStatoSelezione statoPrima = StatoSelezione;
    // Reads selection n from its grid row under the current StatoSelezione, so the caller must set
    // the input type and output shape of that unit first. False means the message has been shown
    // and the caller must stop.
    const auto leggi = [&](int n) {
        const LetturaRiga l = LeggiInformazioni(griglia, Riga(n).RigaGriglia, Riga(n), StatoSelezione);
        if (!l.valida) {
            RigheSelezione = prima;
            StatoSelezione = statoPrima;
            MsgBox(l.errore, Pulsanti::Ok, {}, IconaMessaggio::Avviso);
            return false;
        }
        Riga(n) = l.riga;
        Riga(n).Valida = -1;
        return true;
    };

    // Only the grid positions change places here: with rows 12 and 30, selection 1 now points at
    // 30 and selection 2 at 12. The other fields still describe the old units, which is why the
    // input type and shapes saved next are the ones from before the swap.
    std::swap(Riga(1).RigaGriglia, Riga(2).RigaGriglia);
    const QString k1 = Riga(1).TipoIngresso;
    const QString f1 = Riga(1).FormaUscita;
    const QString f2 = Riga(2).FormaUscita;
    StatoSelezione.TipoIngresso = Riga(2).TipoIngresso;
    StatoSelezione.FormaUscita = f2;
    if (!leggi(1))
        return;
    if (riduttori) {
        AggiornaPrezzoMotoriduttore(1);
    } else {
        // Row 2 has not been read again yet, so its output data still belong to the unit now in
        // row 1. They are lent to row 1 for the pricing call alone, then row 1 gets its own back.
        const RecUscitaSelezione uscita = Riga(1).Uscita;
        const QString secondaForma = Riga(1).SecondaForma;
        Riga(1).Uscita = Riga(2).Uscita;
        Riga(1).SecondaForma = Riga(2).SecondaForma;
        AggiornaPrezzoMotoriduttore(1);
        Riga(1).Uscita = uscita;
        Riga(1).SecondaForma = secondaForma;
    }
    // The old primary's input type and output shape, needed by the reading of row 2 below.
    StatoSelezione.TipoIngresso = k1;
    StatoSelezione.FormaUscita = f1;

    // A failed first reading has already returned, so the filter states change places only once
    // row 1 could be read.
    if (riduttori) {
        p.LeggiFiltriPAM_HS(2);
        p.ScambiaFiltriPAM_HS(2, 1);
        p.RefeshFiltriPAM_HS(1, 2);
    } else {
        p.LeggiFiltri(2);
        p.ScambiaFiltri(2, 1);
        p.RefeshFiltri(1, 2);
    }
    if (!leggi(2))
        return;
    AggiornaPrezzoMotoriduttore(2);

    Esegui(Estensioni().AssegnaColoriLabel, f_);
    if (riduttori) {
        f_.MostraGrigliaRiduttori();
        f_.ImpostaGridBanerPAM_HS(Riga(2).RigaGriglia);
        Esegui(Estensioni().VisualizzaDisegnoUscita, f_, Riga(2).FormaUscita);
        Esegui(Estensioni().VisualizzaDisegnoEntrata, f_, qint16(2));
    } else {
        f_.MostraGrigliaMotoriduttori();
        f_.ImpostaGridBaner(Riga(2).RigaGriglia);
        ImpostaFlangiaAlbero(false, 2);
        Esegui(Estensioni().AssegnaDisegni, f_);
    }
    f_.RidisegnaIngresso = -1;
    Esegui(Estensioni().AggiornaDisegno, f_, int(Form1::SchedaMotoriduttori));
    // The state held the shape of the unit now in row 2 for the redraws above. It changes to the
    // shape that came with the new primary before that one's designations and drawing are shown.
    if (!riduttori)
        StatoSelezione.FormaUscita = f2;
    // The designations come after this load so that they follow the new row 1.
    CaricaRigaSelezione(1);
    f_.VisualizzaDesignazioneRiduttore();
    f_.VisualizzaDesignazioneMotore();
    if (!riduttori)
        f_.VisualizzaDisegno(StatoSelezione.TipoIngresso);
}

// ------------------------------------------------------------------ drawings

void PannelloDati::Image12_Click()
{
    MostraDisegni(false);
}

void PannelloDati::Image22_Click()
{
    MostraDisegni(true);
}

// The dimension drawing of the selection shown in the drawings' viewer: while
// comparing, of the second selection, which the viewer's caption names.
void PannelloDati::MostraDisegni(bool riduttori)
{
    AccendiBottoneDisegno(riduttori);
    if (!ComandoDisponibile(Comandi::MostraDisegniQuotati())) {
        MsgBox(MessaggioProgramma("CONFRONTO AVV 3"),
               Pulsanti::Ok, {}, IconaMessaggio::Informazione);
        CaricaDisegniBottoni();
        return;
    }
    // Each list has its own mark for comparing: ConfrontoPamHs for one, the check box for the
    // other.
    const bool confronto = riduttori ? f_.Procedura().ConfrontoPamHs == -1 : f_.CONFRONTA->isChecked();
    QString didascalia;
    if (confronto) {
        const RecSelezione& r = Riga(2);
        didascalia = r.TipoForma + u' ' + TestoNumero(r.Rapporto) + u' '
                     + (riduttori ? r.FlangiaIec : r.AdattatoreIngresso + u' ' + r.Motore);
    }
    // Row 2 is loaded only for the length of the command. The copies put the current selection and
    // motor configuration back afterwards, so opening a drawing does not move the wizard to the
    // second selection.
    const RecSelezioneCorrente corrente = SelezioneCorrente;
    const RecConfigMotore motore = ConfigMotore;
    if (confronto)
        CaricaRigaSelezione(2);
    {
        // The inner block ends the hourglass as soon as the command returns.
        const Clessidra clessidra;
        EseguiComando(Comandi::MostraDisegniQuotati(), didascalia);
    }
    SelezioneCorrente = corrente;
    ConfigMotore = motore;
}

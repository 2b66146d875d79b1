// The configuration plugged into the gear selection window, and the window's hover
// refresh of the tabs it fills.
#include "unit_configuration/ui/unit_controls.h"

#include "drawings/metafile_class.h"
#include "drawings/position_drawings.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/translate.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_window.h"
#include "unit_configuration/motor_tab.h"
#include "unit_configuration/ui/ui_common.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using configurazione_ui::Colore;
using configurazione_ui::ImpostaColore;

// Creates the configuration controls on the selection window and connects them to it through
// callbacks. RegistraConfigurazioneUnita fills the extension table; its callbacks reach the one
// object per window through Configurazione, which creates it on first use. The constructor builds
// both output sides, the adapters, the options tab and the motor tab, so the other methods can
// count on those controls. The hover refresh works with flags on the window: -1 asks for a redraw,
// and AggiornaDisegno sets the flag back to 0 once it is done.
ConfigurazioneUnita::ConfigurazioneUnita(Form1& finestra) : QObject(&finestra), f_(finestra)
{
    setObjectName(QStringLiteral("ConfigurazioneUnita"));
    CreaUscita(0);
    CreaUscita(1);
    CreaAdattatori();
    CreaSchedaOpzioni();
    CreaSchedaMotore();
    for (int i = 1; i <= 2; ++i)
        f_.Label9[static_cast<size_t>(i)]->ImpostaMovimento([this, i] { Label9_MouseMove(i); });
}

// Looks among the window's direct children, so the window itself holds the single instance and
// deletes it when it goes. Translation runs only after creation, because the new controls must
// exist to receive their texts.
ConfigurazioneUnita& Configurazione(Form1& finestra)
{
    auto* c = finestra.findChild<ConfigurazioneUnita*>(QString(), Qt::FindDirectChildrenOnly);
    if (!c) {
        c = new ConfigurazioneUnita(finestra);
        TraduciForm(&finestra);
    }
    return *c;
}

// Restores tab n after a hover preview. Each tab has its own flag and returns at once unless it is
// -1, so repeated mouse moves cost nothing until the next preview.
void ConfigurazioneUnita::AggiornaDisegno(int n)
{
    switch (n) {
    case Form1::SchedaMotoriduttori:
    case Form1::SchedaRiduttori:
        // The pictures of the lists are the drawings' own (see the registration); this
        // is what stands when nobody else puts them back.
        if (f_.RidisegnaUscita == -1) {
            RipristinaUscita(n == Form1::SchedaRiduttori);
            f_.RidisegnaUscita = 0;
        }
        return;
    case Form1::SchedaOpzioni:
        if (f_.RidisegnaSchedaRiduttore != -1)
            return;
        // The preview goes before the tab is coloured again from the stored choices.
        Image25->hide();
        ColoraSchedaRiduttore();
        Label41->hide();
        Label84->hide();
        f_.RidisegnaSchedaRiduttore = 0;
        return;
    case Form1::SchedaMotore:
        if (f_.RidisegnaSchedaMotore != -1)
            return;
        image34->hide();
        Label44->hide();
        Label54->hide();
        // Option k counts as chosen when slot k holds that option's own code; any other content
        // shows it as not chosen.
        for (int k = 0; k < NumeroOpzioniMotore; ++k)
            ImpostaColore(Label57[static_cast<size_t>(k)],
                          ConfigMotore.Opzioni[static_cast<size_t>(k)] == CodiceOpzioneMotore(k) ? Colore::Scelto
                                                                                                 : Colore::NonScelto);
        // A stored lever is coloured and shown. With none stored, "AB" is entered as the default,
        // but only if button 1 is enabled and not checked; otherwise the lever stays empty.
        if (!ConfigMotore.Leva.isEmpty()) {
            ColoraLeve();
            MostraLeva(ConfigMotore.Leva);
        } else if (Option_leva[1]->isEnabled() && !Option_leva[1]->isChecked()) {
            ConfigMotore.Leva = QStringLiteral("AB");
            ColoraLeve();
        }
        // Runs after the lever step, which may just have changed the motor configuration the
        // exclusions apply to.
        ApplicaEsclusioniMotore();
        f_.RidisegnaSchedaMotore = 0;
        return;
    default:
        return;
    }
}

namespace {

// The drawings of the options tab, made by the drawings subsystem.
void CollegaDisegni()
{
    // Fills the service table through which the options tab reaches the drawings, so the tab does
    // not call the drawing functions directly.
    ServiziDisegniOpzioni& d = DisegniOpzioni();
    d.CreaVariantiPosMon = [](const QString& modello, const QString& stem) {
        return CreaVariantiPosMon(modello, stem);
    };
    d.CreaDisegnoTappiLubrificazione = [](const QString& modello, const QString& posizione) {
        return CreaDisegnoTappiLubrificazione(modello, posizione);
    };
    d.ImpostaFileDisegnoPosizione = [](const QString& file) { FileDisegnoPosizione = file; };
    // The name is appended with no separator, so the folder has to end with one.
    d.FileTappi = [](const QString& posizione) { return CartellaDisegniTemporanei() + NomeDisegnoTappi(posizione); };
    d.LegendaTappi = [](const QString& posizione) {
        QStringList righe;
        for (const VoceLegendaTappi& v : LegendaTappiPosizione(posizione)) {
            // Two blanks separate the parts, and the level is added only if there is one: letter
            // "A", text "x" and no level give "A  x". Trimming removes the leading blanks left by
            // an empty letter.
            QString riga = v.lettera + QStringLiteral("  ") + v.spiegazione;
            if (!v.livello.isEmpty())
                riga += QStringLiteral("  ") + v.livello;
            righe << riga.trimmed();
        }
        return righe;
    };
    d.QuantitaLubrificante = [] { return LeggiQuantitaLubrificante(); };
}

} // namespace

// Must run after the drawings have set their own AggiornaDisegno, since the handler found here is
// the one kept for the lists; one set later would replace this one altogether.
void RegistraConfigurazioneUnita()
{
    CollegaDisegni();
    EstensioniForm1& e = Estensioni();
    // Creating the object is the whole purpose of this call. The other callbacks would also create
    // it if it were missing.
    e.CaricaFinestra = [](Form1& f) { Configurazione(f); };
    e.LoadTab3 = [](Form1& f) { Configurazione(f).LoadTab3(); };
    e.MotoreCompleto = [](Form1& f) { return Configurazione(f).AlimentazioneCompleta(); };
    e.LoadTab4 = [](Form1& f) { Configurazione(f).EntraSchedaMotore(); };
    e.VisualizzaFlangiedisponibili = [](Form1& f, qint16 n) { Configurazione(f).VisualizzaFlangiedisponibili(n); };
    e.VisualizzaFlangiedisponibiliPAM_HS = [](Form1& f, qint16 n) {
        Configurazione(f).VisualizzaFlangiedisponibiliPAM_HS(n);
    };
    e.VisualizzaAlberiDisponibili = [](Form1& f, qint16 n) { Configurazione(f).VisualizzaAlberiDisponibili(n); };
    e.VisualizzaAlberiDisponibiliPAM_HS = [](Form1& f, qint16 n) {
        Configurazione(f).VisualizzaAlberiDisponibiliPAM_HS(n);
    };
    e.VisualizzaCorniciPam = [](Form1& f) { Configurazione(f).VisualizzaCorniciPam(); };
    e.ImpostazioniKZ = [](Form1& f, bool kz) { Configurazione(f).ImpostazioniKZ(kz); };
    e.Label9_Click = [](Form1& f, int i) { Configurazione(f).Label9_Click(i); };
    e.DopoDesignazioneRiduttore = [](Form1& f) { Configurazione(f).ColoraLatiFlangia(); };
    e.DopoNomiUscita = [](Form1& f, bool riduttori) { Configurazione(f).DopoNomiUscita(riduttori); };
    e.DopoSceltaForma = [](Form1& f, bool riduttori) { Configurazione(f).DopoSceltaForma(riduttori); };
    // The hover refresh of tabs 2 and 3 is ours; the lists' belongs to whoever set it
    // before (the drawings), with ours standing in when nobody did.
    e.AggiornaDisegno = [precedente = e.AggiornaDisegno](Form1& f, int n) {
        // precedente was captured before the assignment took effect, so it is the earlier handler
        // and not this one calling itself. If it is empty, the lists fall through to
        // AggiornaDisegno as well.
        const bool lista = n == Form1::SchedaMotoriduttori || n == Form1::SchedaRiduttori;
        if (lista && precedente)
            precedente(f, n);
        else
            Configurazione(f).AggiornaDisegno(n);
    };
}

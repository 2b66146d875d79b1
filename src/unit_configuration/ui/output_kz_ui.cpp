// The worm series beside the lists: the flange side and the torque limiter.
#include "unit_configuration/ui/unit_controls.h"

#include "selection_state/application_record.h"
#include "foundation/environment.h"
#include "foundation/numbers.h"
#include "startup/series_pictures.h"
#include "foundation/ui/clickable_label.h"
#include "foundation/ui/window_kit.h"
#include "selection_state/designations.h"
#include "selection_state/records.h"
#include "selection_wizard/ui/wizard_flags.h"
#include "selection_wizard/ui/wizard_window.h"
#include "unit_configuration/output_side.h"
#include "unit_configuration/ui/ui_common.h"

#include <QCheckBox>
#include <QLabel>
#include <QRadioButton>

using configurazione_ui::AttivaWMF;
using configurazione_ui::Colore;
using configurazione_ui::ImpostaColore;
using configurazione_ui::ImpostaScelta;
using kit::R;
using configurazione_ui::SerieCorrente;

// ------------------------------------------------------------------ series KZ

void ConfigurazioneUnita::SpuntaLatoKZ(bool riduttori, int lato)
{
    // `riduttori` selects one of the two lists, with its own controls and its own record. `lato`
    // is 1 or 2, while the control arrays count from 0.
    ControlliUscita& c = Lista(riduttori);
    const qint16 n = Riga(riduttori);
    RecSelezione& r = RigheSelezione[static_cast<size_t>(n)];
    ImpostaSpunta(c.LatoKZ[0], lato == 1);
    ImpostaSpunta(c.LatoKZ[1], lato == 2);
    // `r` refers to the stored record itself, so the side is written there before
    // CaricaRigaSelezione reloads the row and the pictures are redrawn.
    ImpostaLatoFlangiaKZ(r, lato);
    CaricaRigaSelezione(n);
    AttivaWMF(f_);
    Disegni(riduttori, QString(), n);
    if (LimitatoreLegatoAlLato(r)) {
        // Side 1 goes with limiter position index 0, side 2 with index 1.
        // SceltaPosizioneLimitatore counts from 1, hence p + 1, and is called only when the
        // position really changes.
        const int p = lato == 1 ? 0 : 1;
        if (!c.PosizioneLimitatore[static_cast<size_t>(p)]->isChecked()) {
            ImpostaScelta(c.PosizioneLimitatore[static_cast<size_t>(p)]);
            SceltaPosizioneLimitatore(riduttori, p + 1);
        }
        c.PosizioneLimitatore[static_cast<size_t>(1 - p)]->setEnabled(false);
        c.PosizioneLimitatore[static_cast<size_t>(p)]->setEnabled(true);
    } else {
        // A limiter not tied to the side leaves both positions open, also undoing an earlier lock.
        for (QRadioButton* o : c.PosizioneLimitatore)
            o->setEnabled(true);
    }
    f_.VisualizzaDesignazioneRiduttore();
}

// The index holds both list and side: 0 and 1 belong to the first list, 2 and 3 to the second;
// even is side 1, odd is side 2. So 3 means the second list, side 2.
void ConfigurazioneUnita::Check6_Click(int indice)
{
    const bool riduttori = indice >= 2;
    const int lato = indice % 2 == 0 ? 1 : 2;
    // Whatever the click did, the clicked side ends ticked and the other unticked: the
    // flange is always on exactly one side.
    SpuntaLatoKZ(riduttori, lato);
}

void ConfigurazioneUnita::Check5_Click(int indice)
{
    const bool riduttori = indice == 1;
    ControlliUscita& c = Lista(riduttori);
    const qint16 n = Riga(riduttori);
    RecSelezione& r = RigheSelezione[static_cast<size_t>(n)];
    if (c.Limitatore->isChecked()) {
        c.FramePosizioniLimitatore->show();
        // The code follows the position button now checked. It must be in the record before
        // LimitatoreLegatoAlLato is asked about that record.
        r.Limitatore = CodiceLimitatore(c.PosizioneLimitatore[0]->isChecked() ? 1 : 2);
        CaricaRigaSelezione(n);
        if (LimitatoreLegatoAlLato(r)) {
            // The flange side decides the position, as in SpuntaLatoKZ, and the opposite button is
            // locked.
            const int p = c.LatoKZ[0]->isChecked() ? 0 : 1;
            if (!c.PosizioneLimitatore[static_cast<size_t>(p)]->isChecked()) {
                ImpostaScelta(c.PosizioneLimitatore[static_cast<size_t>(p)]);
                SceltaPosizioneLimitatore(riduttori, p + 1);
            }
            c.PosizioneLimitatore[static_cast<size_t>(1 - p)]->setEnabled(false);
            c.PosizioneLimitatore[static_cast<size_t>(p)]->setEnabled(true);
        } else {
            for (QRadioButton* o : c.PosizioneLimitatore)
                o->setEnabled(true);
        }
    } else {
        c.FramePosizioniLimitatore->hide();
        // Puts the buttons back to the second position, so that the next tick starts from there.
        if (!c.PosizioneLimitatore[1]->isChecked()) {
            ImpostaScelta(c.PosizioneLimitatore[1]);
            SceltaPosizioneLimitatore(riduttori, 2);
        }
        // Must come after the reset above, because SceltaPosizioneLimitatore writes a limiter code
        // into this same record.
        r.Limitatore.clear();
        CaricaRigaSelezione(n);
    }
    Disegni(riduttori, QString(), n);
    AggiornaPrezzo(n);
    AttivaWMF(f_);
    // Without a limiter the second shaft is open again in both lists; with one, and a shaft in the
    // record, the first is imposed and the second locked.
    if (!c.Limitatore->isChecked()) {
        for (ControlliUscita& l : uscita)
            l.Albero[1]->setEnabled(true);
    } else if (!r.Albero.isEmpty()) {
        if (!c.Albero[0]->isChecked()) {
            ImpostaScelta(c.Albero[0]);
            SceltaAlbero(riduttori, 0);
        } else {
            SceltaAlbero(riduttori, 0);
        }
        c.Albero[1]->setEnabled(false);
    } else {
        c.Albero[1]->setEnabled(true);
    }
    f_.VisualizzaDesignazioneRiduttore();
}

// Same numbering as Check6_Click: index 2 is the second list, position 1.
void ConfigurazioneUnita::Option5_Click(int indice)
{
    SceltaPosizioneLimitatore(indice >= 2, indice % 2 == 0 ? 1 : 2);
}

// Stores the code for position 1 or 2 and refreshes row, pictures and designation. It does not
// touch the radio buttons, so callers set those themselves.
void ConfigurazioneUnita::SceltaPosizioneLimitatore(bool riduttori, int posizione)
{
    const qint16 n = Riga(riduttori);
    RigheSelezione[static_cast<size_t>(n)].Limitatore = CodiceLimitatore(posizione);
    CaricaRigaSelezione(n);
    Disegni(riduttori, QString(), n);
    f_.VisualizzaDesignazioneRiduttore();
}

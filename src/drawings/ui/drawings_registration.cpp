/*
 * Connects the drawing functions to the selection window's extension hooks and to named navigation
 * commands, so that callers reach them without linking to them. Hooks receive the form they act
 * on; commands receive only a text argument.
 */
#include "drawings/ui/drawings_registration.h"

#include "drawings/ui/composed_viewer.h"
#include "drawings/ui/dxf_window.h"
#include "drawings/ui/wizard_pictures_ui.h"
#include "foundation/navigation.h"
#include "selection_wizard/ui/wizard_extensions.h"
#include "selection_wizard/ui/wizard_window.h"

void RegistraDisegni()
{
    EstensioniForm1& e = Estensioni();
    e.VisualizzaDisegnoEntrata = [](Form1& f, qint16 stadi) { VisualizzaDisegnoEntrata(f, stadi); };
    e.VisualizzaDisegnoUscita = [](Form1& f, const QString& codice) { VisualizzaDisegnoUscita(f, codice); };
    e.AssegnaDisegni = [](Form1& f) { AssegnaDisegni(f); };
    e.AssegnaColoriLabel = [](Form1& f) { AssegnaColoriLabel(f); };
    e.ImpostaFormeGrandezze = [](Form1& f, qint16 riga) { ImpostaFormeGrandezze(f, riga); };
    e.ImpostaFormeGrandezzePAM_HS = [](Form1& f, qint16 riga) { ImpostaFormeGrandezzePAM_HS(f, riga); };
    e.AttivaVisualizzazioneWMF = [](Form1& f) { AttivaVisualizzazioneWMF(f); };
    e.ViewDXF = [](Form1& f) { ApriViewDXF(&f); };
    // The lists' pictures are restored here; the refresh of the other tabs stays with
    // whoever set it before.
    e.AggiornaDisegno = [precedente = e.AggiornaDisegno](Form1& f, int scheda) {
        // The previous handler was copied into the closure before being replaced, and runs after
        // the lists' refresh. Registering twice would wrap this handler in itself and refresh the
        // lists twice.
        AggiornaDisegnoListe(f, scheda);
        if (precedente)
            precedente(f, scheda);
    };

    // The result is dropped: when no drawing can be composed, the composing steps have already
    // told the user.
    RegistraComando(Comandi::MostraDisegniQuotati(), [](const QString& didascalia) { MostraDisegniQuotati(didascalia); });
    RegistraComando(Comandi::ApriViewDXF(), [](const QString&) { ApriViewDXF(); });
}

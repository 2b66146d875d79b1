#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

class Form1;

// What the other subsystems do inside the gear selection window: the output side
// beside the lists, the options and motor tabs (unit configuration), the data panel
// and the comparison, the pictures and drawings, and the application check. Their
// window libraries set these at program start; an action nobody set is skipped, so
// the window works (without those parts) before they exist.
//
// Each is called at the step of the window's own procedure that names it.
struct EstensioniForm1 {
    // The window's load, after its own controls are made (the controls of the others).
    std::function<void(Form1&)> CaricaFinestra;
    // Tabs 2 and 3 entered (options tab; motor tab with the motor without brake chosen).
    std::function<void(Form1&)> LoadTab3;
    std::function<void(Form1&)> LoadTab4;
    // The motor tab's choices are whole (a separate brake supply has its voltage); false
    // after telling the user what is missing.
    std::function<bool(Form1&)> MotoreCompleto;
    // Output side of selection element n after a commit.
    std::function<void(Form1&, qint16)> VisualizzaFlangiedisponibili;
    std::function<void(Form1&, qint16)> VisualizzaFlangiedisponibiliPAM_HS;
    std::function<void(Form1&, qint16)> VisualizzaAlberiDisponibili;
    std::function<void(Form1&, qint16)> VisualizzaAlberiDisponibiliPAM_HS;
    std::function<void(Form1&)> VisualizzaCorniciPam;
    // Output forms by size of element n; may change StatoSelezione.FormaUscita.
    std::function<void(Form1&, qint16)> ImpostaFormeGrandezze;
    std::function<void(Form1&, qint16)> ImpostaFormeGrandezzePAM_HS;
    std::function<void(Form1&, bool)> ImpostazioniKZ;
    // Price and data panel of element n (without it the window prices the row itself).
    std::function<void(Form1&, qint16)> AggiornaPrezzoMotoriduttore;
    std::function<void(Form1&)> AzzeraDatiValidi;
    std::function<void(Form1&)> ReimpostaConfronti;
    std::function<void(Form1&)> DatiPrecedenteSelezione;
    std::function<void(Form1&)> DatiPrecedenteSelezionePAM_HS;
    // A running comparison switched off (gearmotor list, gear-unit list).
    std::function<void(Form1&)> Image9_Click;
    std::function<void(Form1&)> Image21_Click;
    // Pictures and drawings.
    std::function<void(Form1&, qint16)> VisualizzaDisegnoEntrata;
    std::function<void(Form1&, const QString&)> VisualizzaDisegnoUscita;
    std::function<void(Form1&)> AssegnaDisegni;
    std::function<void(Form1&)> AssegnaColoriLabel;
    std::function<void(Form1&)> AttivaVisualizzazioneWMF;
    std::function<void(Form1&, int)> AggiornaDisegno;
    std::function<void(Form1&)> ViewDXF;
    // Application mode: the check of element n and the report window.
    std::function<void(Form1&, qint16)> CalcolaDatiApplicazioneReali;
    std::function<void(Form1&)> VisualizzaDatiApplicazione;
    std::function<void(Form1&)> ScaricaViewApplicazione;
    // The service-factor dialog; it writes the factor into the box given.
    std::function<void(Form1&, bool riduttori)> FattApplicazione;
    // The input-variant labels beside the gearmotor list (compact 1, IEC 2).
    std::function<void(Form1&, int)> Label9_Click;
    // After the gear-unit designation caption is written (the flange-side captions).
    std::function<void(Form1&)> DopoDesignazioneRiduttore;
    // After the output-form labels of a list are shown (the series A flange position),
    // and after an output form is chosen, before its row is committed again (the
    // options an application allows with it).
    std::function<void(Form1&, bool riduttori)> DopoNomiUscita;
    std::function<void(Form1&, bool riduttori)> DopoSceltaForma;
    // Brake life of element n for the motor panel: 0 when the computation failed.
    std::function<short(Form1&, qint16)> CalcolaDurataFreno;
};

EstensioniForm1& Estensioni();

// Runs an extension when one is set.
template <class Azione, class... Argomenti>
void Esegui(const Azione& azione, Form1& finestra, Argomenti&&... argomenti)
{
    if (azione)
        azione(finestra, std::forward<Argomenti>(argomenti)...);
}

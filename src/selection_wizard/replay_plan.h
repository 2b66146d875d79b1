#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

#include "selection_state/snapshot.h"

class ProceduraSelezione;

// The replay of a saved selection onto the wizard, as a plan: the controls the window
// sets, in order, the way a user would, so that every handler recomputes its part.
// The window walks the plan and drives its controls; the logic-level steps (the
// input tab, the grid load and the row of the saved unit) can also be run here.

enum class AzioneRipristino {
    CollegaSerie,        // connect the series `testo` (CollegaDBSerie), RiferimentoConfronto.Serie,
                         // series pictures and forms by size
    LeggiSerieAbilitate, // application selection: LeggiSerieAbilitate with the code `testo`
    LoadTab1,            // reset the input tab
    MostraScheda,        // show tab `indice`
    Premi,               // click `controllo`(indice) (a button, or a label array's click handler)
    Seleziona,           // select option button `controllo`(indice)
    Riseleziona,         // option button `controllo`(indice) off and on, so its handler runs
    Spunta,              // check box `controllo`(indice) ticked (`valore`) or not
    Testo,               // text box `controllo`(indice) gets `testo`
    PosizionaCombo,      // list `controllo` on the entry equal to `testo`; nothing when none
    ClickDidascalia,     // click the first label of array `controllo` whose caption is `testo`
    SelezionaDidascalia, // select the first option of array `controllo` whose caption is `testo`
    TipoIngresso,        // StatoSelezione.TipoIngresso = `testo`
    Potenze,             // StatoSelezione.PotenzaPrimaPolarita = `testo`, ...SecondaPolarita = `testo2`
    FormaUscita,         // row 1's output flange and sides emptied; StatoSelezione.FormaUscita and
                         // row 1's output form = `testo`
    PosizionaGriglia,    // select and commit the grid row of the saved unit (PosizionaRigaSalvata);
                         // no such row: the replay stops here, the user was told
    FlangiaUscita,       // row 1's output flange `testo`, sides `testo2`, dimensions numero1, numero2
    Peso,                // row 1's weight (LeggiPesoRiduttore)
};

struct PassoRipristino {
    AzioneRipristino azione;
    QString controllo;   // the window's control (array) name: "Command8", "Option50", "Label7" ...
    int indice = 0;
    QString testo;
    QString testo2;
    qint16 numero1 = 0;
    qint16 numero2 = 0;
    bool valore = true;
};

struct PianoRipristino {
    bool motoriduttore = true;   // gearmotor (S, P): ends on the motor tab; gear unit: options tab
    std::vector<PassoRipristino> passi;
};

// While one lives a saved selection is being replayed: the choices its row keeps stand
// as saved, a pair the tabs now refuse together included (a row saved before the
// refusal comes back whole, and no box stops a replay).
class RipresaInCorso {
public:
    RipresaInCorso();
    ~RipresaInCorso();
    RipresaInCorso(const RipresaInCorso&) = delete;
    RipresaInCorso& operator=(const RipresaInCorso&) = delete;
    static bool Attiva();
};

// The plan for a saved selection unpacked into `salvata` (quick selections are refused
// by the caller before).
PianoRipristino CreaPianoRipristino(const RecIstantaneaSelezione& salvata);

// The motor tab's steps alone (variant, lists, brake supply, lever, motor options), for
// the motor choices packed in `salvata`: what brings a motor configuration back onto a
// freshly loaded motor tab.
std::vector<PassoRipristino> PassiSchedaMotore(const RecIstantaneaSelezione& salvata);

// A step that only sets the selection's state (input kind, powers, output form): done,
// true; any other step is left to the caller.
bool ImpostaStatoPasso(const PassoRipristino& passo);

// Runs the logic-level steps of the plan on the wizard logic: the input kind, the
// inputs of tab 0, Next (which loads the grid) and the row of the saved unit. The
// series must already be connected. Returns the grid row of the saved unit, 0 when
// the grid holds no such unit (the user was told).
int EseguiPianoLogico(ProceduraSelezione& procedura, const PianoRipristino& piano,
                      const RecIstantaneaSelezione& salvata);

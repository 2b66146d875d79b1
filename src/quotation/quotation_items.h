#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <vector>

#include "drawings/accessory_drawings.h"

struct CauseDisegniMontaggio;

// The items of a quotation: rows of the working list of saved selections, every row
// or the ticked ones as the summary's print commands left ModoStampaLista and
// RigheDaStampare (summary/summary_state.h). Before the composer makes an item's
// drawings and pages it makes that row the current selection again.

// The grid rows (1 = first list row) that the quotation prints, in print order: every
// row 1..righeLista when `modo` is -1; otherwise the "/"-separated fields of `righe`
// read from the first up to the first empty one, in their order.
std::vector<int> RigheGrigliaOfferta(qint16 modo, const QString& righe, int righeLista);
// Whether grid row `riga` is one of the product list's rows (every row when `modo`
// is -1, else a row named by a field of `righe` before the first empty one).
bool RigaInListaProdotti(int riga, qint16 modo, const QString& righe);

// The items of the working quotation: the saved-list numbers of the grid rows above,
// from the summary's list and print mode.
std::vector<qint32> ElementiOfferta();

// Makes saved-list row `numero` of the working list the current selection: the
// saved selection unpacked and rebuilt for printing (series connected, motor data,
// designations), the output-side pictures, and the mounting-position and plug
// drawings (`montaggio`, when given, receives why either of those was not made, and
// the makers' messages of it are held back: the caller tells it).
// False, after "Errore Record Lista dati salvati", when the row cannot be read; then
// nothing of the current selection has changed.
bool RipristinaSelezioneCaricata(qint32 numero, CauseDisegniMontaggio* montaggio = nullptr);

// The accessory, option, torque-limiter, fixing-screw and motor-option drawings of
// the current selection by the composer's rules: each part the item orders is drawn
// once, kept under a name of its own (the makers share their file names, so a later
// drawing would otherwise replace an earlier one) and captioned with what it shows.
// A gear-unit option is ordered when it is one of the designation's options; the
// marker "FL" in the last option slot, which no designation shows, is not.
struct DisegnoAccessorioOfferta {
    DisegnoAccessorio disegno;
    QString file;         // bare name in the temporary drawing folder
    QString didascalia;   // what it shows, in the user's language
};
struct DisegniAccessoriElemento {
    std::vector<DisegnoAccessorioOfferta> disegni;   // in the order the rules make them
    std::vector<DisegnoAccessorio> falliti;          // ordered but not made (each told)
    // The files in that order (the composer's preview).
    std::vector<QString> File() const;
};
// Makes drawing `d` and keeps it as `nome` in the temporary drawing folder.
using CreatoreDisegnoAccessorio = std::function<bool(DisegnoAccessorio d, const QString& nome)>;
bool CreaEConservaDisegnoAccessorio(DisegnoAccessorio d, const QString& nome);
DisegniAccessoriElemento DisegniAccessoriOfferta(const CreatoreDisegnoAccessorio& crea = CreaEConservaDisegnoAccessorio);
// The caption of drawing `d` of the current selection, in the user's language.
QString DidascaliaDisegnoAccessorio(DisegnoAccessorio d);

// Whether the current selection has an accessory or option that has a drawing (no
// drawing is made).
bool EsistonoAccessori();

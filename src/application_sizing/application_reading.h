#pragma once

#include <QString>
#include <QtGlobal>

#include "application_sizing/application_inputs.h"
#include "application_sizing/sizing_formulas.h"
#include "foundation/ui_services.h"

// The outcome of reading and sizing one application: success, or the message the
// user reads (the computation then changed nothing that is shared).
struct EsitoOk {
    bool Riuscito = false;
    QString Messaggio;
    QString Descrizione;    // what was wrong, when a box or the data explain it
    IconaMessaggio Icona = IconaMessaggio::Informazione;
    // Winch: the rope diameter computed from breaking load and safety factor, which
    // the frame writes into its rope box (ticking "Diametro fune noto:"); -1 when the
    // rope was typed.
    qint16 DiametroFuneCalcolato = -1;
};

// How far an OK reads its frame.
enum class Lettura {
    Completa,        // everything the OK needs, range checks included
    SoloMacchina,    // the boxes the machine's formula needs (the two-speed choice)
};

// Reads the frame's texts of application `numero` (1..14) into `rec` as its OK does.
// The winch's rope sets ris.DiametroMinimoTamburo. On failure the message names the
// box or the range that was refused; `rec` is then partly written.
EsitoOk LeggiInput(int numero, const InputApplicazione& input, RecApplicazione& rec, RisultatiApplicazione& ris,
                   Lettura lettura = Lettura::Completa);

// The message of a failed reading or computation of application `numero`, in the
// form its OK uses, with `descrizione` saying what was wrong.
EsitoOk ErroreDati(int numero, const QString& descrizione);
// The same in the form of message "APPLICAZIONE MS 11".
EsitoOk ErroreDatiNonValidi(const QString& descrizione);

#pragma once

#include "startup/frame_fixture.h"

#include <QString>

class Form1;

// The program started as far as its windows with the gear selection window's own
// road as at a fresh start: its procedure state, its flags and the subsystems'
// actions inside it (each test registers those of the subsystems it drives).
class ProgrammaAvviato : public FrameCaricato {
protected:
    void AzzeraStato() override;
    void TearDown() override;

    // "Selezione" on the start screen, then the series (0 KZ, 1 C, 2 S, 3 A, 4 F): the
    // gear selection window, or nullptr.
    Form1* Apri(int serie = 1);
    // A gearmotor up to its list: kind (1 S, 2 P), pole set (0 as the window has it),
    // power (as written in the catalogue, shown with the system's decimal mark; "" the
    // list's first), service factor and output speed, then "Avanti".
    void Motoriduttore(Form1* f, int tipo, int polarita, const QString& potenza, const QString& fs,
                       const QString& n2);
    // The selection most window tests start from: the series, a gearmotor with IEC
    // motor of 1.1 kW, fs 1.2 and this output speed, up to its list; nullptr when the
    // window did not open.
    Form1* MotoriduttoreIec(int serie = 1, const QString& n2 = QStringLiteral("30"));
    // "Avanti" through the tabs after the list until the window hands the selection on
    // (to the summary) or stays where it is.
    static void AvantiFinoAllaFine(Form1* f);
};

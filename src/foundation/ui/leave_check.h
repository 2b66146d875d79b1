#pragma once

#include <QString>

#include <functional>

class QLineEdit;
class QWidget;

// The check of a box as the user leaves it. `problema` says what is wrong with the
// box's text ("" when the box takes it). A text refused is told once and the box takes
// the focus back, its text selected, so the user mends it where it is.
//
// A way out never checks, so no box keeps the user in: leaving for a control marked
// as a way out (close, cancel, back), for another window (the title bar's close, a
// message, another program, another screen of the main frame), a box hidden, disabled
// or in a window going away, and while a message is open (it takes the focus, which
// must not ask again). What such a box holds was never taken: the window drops it, or
// its close asks.
//
// True when the box may be left.
bool ControllaCasellaAllUscita(QLineEdit* casella, const std::function<QString()>& problema);

// Runs `azione` every time the user leaves the box: Return or Enter in it, and every
// loss of the focus but to a pop-up, also with the text as it was (QLineEdit's
// editingFinished fires only after a change, so a second Tab would pass a refused
// text in silence). To another program only a text not yet left so is handed on.
void QuandoLasciata(QLineEdit* casella, std::function<void()> azione);

// The box checked every time the user leaves it (QuandoLasciata).
void CollegaControlloAllUscita(QLineEdit* casella, std::function<QString()> problema);

// Marks a control (a button, a picture that acts as one) as a way out of its window:
// leaving a box for it checks nothing.
void SegnaViaDUscita(QWidget* controllo);

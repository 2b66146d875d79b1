#pragma once

#include <QString>

#include <functional>

// What a window holds that the user typed or chose and no file keeps yet (in the
// quotation composer: an address-book entry or a note being written, the quotation's
// subject, sender and addressee). Every way out of the program asks about it before
// it drops it, before the working list's question (UscitaConfermata).
struct LavoroNonSalvato {
    // What leaving would drop, as a text that changes whenever that does; "" for nothing.
    std::function<QString()> impronta;
    // The window's one question (save, discard, stay); true when the user lets the
    // work go, saved or discarded, false to stay.
    std::function<bool()> domanda;
    // For the one question a way out of the program asks about all it drops (this
    // window's work and the working list's rows): what would be dropped, as the
    // window's heading and one line each; whether some of it can be kept; and keeping
    // it (false when that was refused or cancelled, told by the window: the user stays).
    std::function<QString()> voci;
    std::function<bool()> salvabile;
    std::function<bool()> salva;
};

// Registers the work of a window (one entry per window, by its address); a lavoro
// without functions removes the entry.
void RegistraLavoroNonSalvato(const void* finestra, LavoroNonSalvato lavoro);
// What every registered window would drop now, joined ("" for nothing): an answer
// given about it holds only while this stays the same.
QString ImprontaLavoroNonSalvato();
// Asks each registered window that holds something, one question each; false as soon
// as the user stays, true when nothing is held or all of it was let go.
bool LavoroNonSalvatoLasciato();

// A value being typed into a cell that its window takes only when the user leaves the
// cell (the list page's code and quantity). Every way out of the program has it taken
// first, as leaving the cell would, so that it is stored and asked about with the rows.
struct ValoreInScrittura {
    // A cell is being edited.
    std::function<bool()> inCorso;
    // Takes what it holds; false when the window refused it (the user was told, and
    // finds the cell open with the text typed).
    std::function<bool()> prendi;
    // Takes what it holds where nobody can be asked (a logout that lets the program not
    // ask): the cell closed, what the window refuses or cannot store dropped, no window
    // opened. Unset: `prendi`.
    std::function<void()> prendiSenzaChiedere;
};

// Registers a window's cell (one entry per window, by its address); a value without
// functions removes the entry.
void RegistraValoreInScrittura(const void* finestra, ValoreInScrittura valore);
bool ValoreInScritturaPresente();
// Takes every value being typed; false as soon as one is refused.
bool ValoriInScritturaPresi();
// The same where nobody can be asked: each value taken or dropped without a word.
void ValoriInScritturaPresiSenzaChiedere();

// Every way out of the program (the frame's close, the window manager's, a logout, the
// composer's exit): first the values being typed are taken, then one question about
// all that would be dropped. While the working list holds rows not saved and a window
// holds work too, that is one question for both (save what can be kept, discard all,
// stay); otherwise the window's own question, then the list's (UscitaConfermata).
// True when the user lets everything go, saved or discarded; false to stay with it all.
bool UscitaDalProgrammaConfermata();

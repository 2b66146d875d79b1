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

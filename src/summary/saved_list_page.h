#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <functional>
#include <vector>

// The list page of the summary window as data: the grid of saved selections (one
// row per selection of the working list, in list order), the print ticks, the
// current row and the list operations, each of which keeps the grid and the stored
// rows of the working saved-selection database (DBSaveSelezioni) in step.
//
// The grid has the shape the quotation composer reads: a title row 0 and, for the
// rows 1 to Rows() - 1, the columns 0 number, 1 designation, 2 code, 3 quantity,
// 4 price, 5 discount, 6 unused. An empty list still shows one empty row (the
// placeholder), so Rows() is never below 2.
//
// Every operation on stored rows is one transaction, to its end: it stops at the first
// step that fails, and the stored list is then as it was (where the database itself
// left the transaction, as on a full disk, nothing runs after the failed step, and
// the grid is read again from the file); the user is told once, in words.

struct RigaLista {
    QString numero;        // column 0: the position, as text (the stored number, by which
                           // the row is read, while a list with gaps cannot be numbered)
    QString designazione;  // 1
    QString codice;        // 2 (Estra2)
    QString quantita;      // 3
    QString prezzo;        // 4
    QString sconto;        // 5
    QString tipo;          // kind of the saved selection: "Normale", "Applicazione", "Veloce"
    bool spuntata = false; // print box
};

// The list commands, by the index of their button.
enum ComandoLista {
    NuovaSelezione = 0,
    Aggiungi = 1,
    Modifica = 2,
    Elimina = 3,
    Sostituisci = 4,
    StampaTutto = 5,
    StampaSelezione = 6,
};

struct ComandiVisibili {
    std::array<bool, 7> comandi{};
    bool indietro = false;   // the list page's back button
};

class ListaRiassunto {
public:
    // --- the grid as the composer reads it ---
    int Rows() const;
    QString TextMatrix(int riga, int colonna) const;
    // Column titles (row 0) in the current language.
    QString Titolo(int colonna) const;
    static constexpr int Colonne = 7;
    // Column widths in twips (0: hidden).
    static int LarghezzaColonna(int colonna);

    // --- the rows ---
    int NumeroRighe() const { return static_cast<int>(righe_.size()); }
    bool Vuota() const { return righe_.empty(); }
    // Row `riga` (1 = first).
    const RigaLista& Riga(int riga) const;

    // --- operations ---
    // Empties the grid: no rows, no ticks, no current row.
    void CreaNuovaLista();
    // Fills the grid with every stored row in number order and numbers them 1 to n
    // (gaps and repeats a list file may bring). Where the numbers cannot be written (a
    // full disk), every row is still shown, under its stored number, and the next
    // change numbers them first. False (no row shown) when the list could not be read.
    bool CaricaListaSalvataGrid();
    // Stores the working selection as a new last row and shows it. False (nothing
    // changed) when it could not be stored.
    bool AggiungiSelezioneCorrenteLista();
    // Deletes rows `primo` to `ultimo` (either order); the rows after them move up and
    // are renumbered. The ticks move with their rows; the current row follows its row
    // (cleared when it is deleted).
    bool EliminaRighe(int primo, int ultimo);
    bool EliminaSelezioneNum(int riga) { return EliminaRighe(riga, riga); }
    // "Sostituisci": the working selection is stored as a new last row and then the
    // current row is deleted; nothing changes when either step fails.
    bool SostituisciRigaCorrente();
    // A typed code (column 2, at most 20 characters) or quantity (column 3, a whole
    // number from 1 to 99999, stored without blanks or leading zeros): only that cell
    // of the stored row changes. False for another column, a refused quantity or a code
    // too long (the user is told; nothing is cut) or a failed store: the cell keeps its text.
    bool ModificaCella(int riga, int colonna, const QString& testo);
    // A double click on a row: it becomes the current row and its saved selection is
    // read into IstantaneaSelezione. False for the placeholder or a row that cannot be
    // read (the user is told; no row is current then).
    bool RendiCorrente(int riga);
    // A print box ticked or unticked.
    void Spunta(int riga, bool spuntata);
    // Positions of the ticked rows, ascending, "/"-joined.
    QString RigheSpuntate() const;
    bool QualcheSpunta() const;

    // --- the window's state ---
    // RigheSpuntatePerStampa, RigaListaCorrente and SelezioneCorrentePresente cleared.
    void ResettaLista();
    bool SelezioneCorrentePresente = false;
    bool RigheSpuntatePerStampa = false;

    // The commands the present state allows.
    ComandiVisibili AbilitaFunzioniAppropiate() const;

    // The unit the window's header names over the list page: the working selection
    // while it is at hand for the list commands, else the current row's; none while
    // neither is (a selection left before the list was opened is no unit of the list).
    struct Testata {
        QString riduttore;
        QString motore;   // "" for a gear unit: the motor panel is hidden
    };
    Testata TestataPaginaLista() const;

    // The designation text of the working selection as a list row shows it: gear
    // unit, two blanks, motor, line feed, carriage return, the six accessory codes.
    static QString DesignazioneSelezioneCorrente();

    // Called after every change of rows, texts or ticks (the window redraws).
    std::function<void()> cambiata;

private:
    void Notifica() const;
    void Rinumera();
    // One change of the stored rows: `passi` (stopping at the first failure, -1 when
    // all were done) in one transaction, after numbering the rows 1 to n where they are
    // not yet, checked to leave them numbered 1 to `attese`. On failure the user is told
    // once (`avvisa`, with the error number) and the grid is read again where the file
    // may differ from it. True when the change is stored.
    bool Cambia(const std::function<short()>& passi, int attese, const std::function<void(short)>& avvisa);
    // After a failed change that may have left the file otherwise than the grid shows
    // it: the grid read again, ticks and current row kept only when nothing differs.
    void Rileggi();
    // Rows `primo` to `ultimo` gone from the grid; ticks and current row follow their rows.
    void RigheEliminate(int primo, int ultimo);
    void RimuoviDaOrdineSpunte(int riga);
    void SeguiUltimaSpunta();

    std::vector<RigaLista> righe_;
    bool inOrdine_ = true;            // stored numbers are the positions
    std::vector<int> ordineSpunte_;   // ticked rows, the last ticked last
};

// The working list of the program (one for the whole run).
ListaRiassunto& ListaSalvata();

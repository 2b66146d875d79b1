#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

#include "selection_state/records.h"

// The output flanges of a committed unit (tables Flangie, FlangieKZ of DBSerie) and the
// flange boxes beside each product list: three flange types A, B, C (rows 0, 1, 2), each
// with a box on side 1 and, where the unit takes it, one on side 2, and a size label.
//
// The boxes' rules as the user meets them: ticking a box leaves that one flange ticked
// and unticks every other box, on both sides; the ticked box cannot be unticked (the
// flange goes away only with the flange check box); in series A a flange already held
// on the other side while no box of that side is ticked makes a flange on both sides
// ("1/2", both letters, side 1 first). A restored series A row with a flange on both
// sides (a saved list row, a selection shown again) gets both boxes ticked and keeps
// both flanges: filling the boxes is not a click that moves the flange.

// What the catalogue offers a unit: the record of its type, if any.
struct OffertaFlangie {
    bool trovata = false;
    QString posizione;                 // series KZ: flange positions "1", "2", "1/2"
    std::array<QString, 3> misure;     // size of type A, B, C; "" when the type is not offered
    bool seiColonne = false;           // the record has the column N_flangie
    qint32 nFlangie = 0;               // 2: each type on side 1 or side 2

    bool Disponibile(int k) const { return k >= 0 && k < 3 && !misure[static_cast<size_t>(k)].isEmpty(); }
    // The first type offered, -1 when none is.
    int PrimoDisponibile() const;
};

// The record of `tipoUscita` in FlangieKZ (series KZ) or Flangie. A type is offered
// when its size is not Null, not "" and not 0.
OffertaFlangie LeggiFlangie(const QString& tipoUscita, const QString& serie);

// Series A: the size that decides the flange position, read from the type with its
// form ("A702H" -> 70).
int GrandezzaRegolaSerieA(const QString& tipoUscita);
// Series A: position "U" is the only one for output form "S" and from size 70 up.
bool PosizioneUObbligata(const QString& formaUscita, const QString& tipoUscita);

// The letter of flange type k: "A", "B", "C".
QString LetteraFlangia(int k);

// What a change of the flange boxes asks to follow.
struct SeguitoFlangia {
    bool cambiata = false;   // the row's flange was stored: designation, price and pictures follow
    int lato = 0;            // side of the last store (1 or 2)
    QString messaggio;       // for the user, when the choice was refused
};

// The flange boxes of one list and what they store in the selection row.
class ModelloFlangie {
public:
    std::array<bool, 3> visibile1{};
    std::array<bool, 3> visibile2{};
    std::array<QString, 3> misure;   // size shown by each label; "" for a type not offered
    int spuntato1 = -1;              // ticked box of side 1, -1 none
    int spuntato2 = -1;
    QString tipoUscita;              // the unit (type and form) the boxes were filled for

    // Every box hidden and unticked, every size cleared.
    void Svuota();
    // Fills the boxes from the offer and ticks the row's flange: on side 1 the box of the
    // row's size (the first type offered when no label shows it, or when the row has no
    // flange); on side 2, where the unit takes it, the box of the row's side-2 size
    // (beside side 1 for a series A flange on both sides).
    // A unit that takes side 1 only moves a side-2 flange to side 1 (gearmotor list:
    // the box of its size; gear-unit list: the row keeps its first letter on side 1).
    SeguitoFlangia Riempi(const OffertaFlangie& offerta, RecSelezione& riga, const QString& serie,
                          bool listaMotoriduttori);
    // Box k of side 1 or 2 chosen (also the one already ticked, which stays ticked).
    // `richiediMisura`: a side-2 box whose size label is empty refuses the choice with
    // "Riselezionare la Flangia " and changes nothing.
    SeguitoFlangia SpuntaLato1(int k, RecSelezione& riga, const QString& serie);
    SeguitoFlangia SpuntaLato2(int k, RecSelezione& riga, const QString& serie, bool richiediMisura);
    // The row's flange put back on the boxes already filled for its unit (a record shown
    // again): side 2, then side 1, each on the box of its size (the first type offered
    // when no label shows it).
    SeguitoFlangia Ripristina(RecSelezione& riga, const QString& serie);

private:
    int Trova(qint16 misura) const;
    int PrimoDisponibile() const;
    // A box ticked by a click, or to put the row's flange back (`ripristino`): a click
    // moves the flange to its side, while a series A row that holds a flange on both
    // sides keeps both when they are put back.
    SeguitoFlangia Lato1(int k, RecSelezione& riga, const QString& serie, bool ripristino);
    SeguitoFlangia Lato2(int k, RecSelezione& riga, const QString& serie, bool richiediMisura, bool ripristino);
};

#pragma once

#include <QString>
#include <QtGlobal>

#include <array>

#include "selection_state/records.h"

// The store of the series comparison: which series were left through a comparison
// label and which label lists each, with one index rule for every part of it.
// StatiSerie and RigheConfronto (selection_state/records.h) and RiferimentoConfronto
// (foundation/navigation.h) are the rest of the store; they live for the whole run.

// A comparison label of the gear selection window: LabelConfronto(indice) under the
// gearmotor list, LabelPam_Confronto(indice) under the gear-unit list. Index 4 of
// both is the hidden "Dummy" label that receives what is never to be seen.
struct EtichettaConfronto {
    bool riduttori = false;
    qint16 indice = 4;

    bool operator==(const EtichettaConfronto&) const = default;
};

// Entry k of SerieConfrontate: the series stored through a label ("" = none) and
// the label that lists it. Entries 1 "A", 2 "S", 3 "C", 4 "F", 5 "KZ", 6 the spare.
struct RecSerieConfrontata {
    QString Serie;
    EtichettaConfronto Etichetta;

    bool operator==(const RecSerieConfrontata&) const = default;
};
extern Array1<RecSerieConfrontata, 6> SerieConfrontate;

// The index rule: entry of SerieConfrontate and element of StatiSerie (A 1, S 2,
// C 3, F 4, KZ 5) and first row of RigheConfronto (C 1, F 3, S 5, A 7, KZ 9) of a
// series code; 0 for any other code.
int IndiceStatoSerie(const QString& serie);
int PrimaRigaConfronto(const QString& serie);
// The series of an element of StatiSerie; "" outside 1..5.
QString SerieDiIndice(int indice);

// A label of the window as the comparison keeps it: its caption and whether it
// answers clicks. The window shows these; the logic never touches a widget.
struct DidascaliaConfronto {
    QString testo;
    bool abilitata = true;

    bool operator==(const DidascaliaConfronto&) const = default;
};

// The captions of the two data panels and of the comparison labels of both lists.
struct EtichettePannello {
    // Headings, primary and second selection: Label10, Label11, Label12 (gearmotor
    // list) and LabelPAM1, LabelPAM2, LabelPAM3 (gear-unit list), element 0 unused.
    std::array<QString, 4> motoriduttori;
    std::array<QString, 4> riduttori;
    std::array<DidascaliaConfronto, 5> confronto;      // LabelConfronto(0..4)
    std::array<DidascaliaConfronto, 5> confrontoPam;   // LabelPam_Confronto(0..4)

    EtichettePannello();
    DidascaliaConfronto& Etichetta(EtichettaConfronto e);
    const DidascaliaConfronto& Etichetta(EtichettaConfronto e) const;
    std::array<DidascaliaConfronto, 5>& Lista(bool riduttori) { return riduttori ? confrontoPam : confronto; }

    bool operator==(const EtichettePannello&) const = default;
};

// Longest caption of a label that stands for a series not yet visited: a caption
// longer than this also carries the columns of a stored primary selection.
inline constexpr int LunghezzaDidascaliaNuova = 30;
bool DidascaliaSerieMemorizzata(const QString& didascalia);

// The caption of a series found by the search: "SERIE C " on the gearmotor list
// (no trailing blank for "SERIE KZ"), "SERIE C" on the gear-unit list.
QString DidascaliaSerie(const QString& serie, bool riduttori);
// The series a comparison caption names, tested from its start in the order C, F,
// S, A, KZ; "" when it names none.
QString SerieDidascalia(const QString& didascalia);

// ImpostaLabelSerieConfronta: entry 1 loses its series; entries 1 to 5 are bound to
// LabelConfronto(0) to (4), the spare entry 6 to the hidden LabelConfronto(4).
void ImpostaLabelSerieConfronta();
// AzzeraDatiValidi: no selection row and no stored row is valid any more.
void AzzeraDatiValidi();

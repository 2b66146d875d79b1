#pragma once

#include "selection_state/text_forms.h"

#include <QString>
#include <QtGlobal>

#include <vector>

// The IEC motor adapters of a gear unit with adapter (input kind "PAM"): the list a
// grid row offers, the default adapter, the one the selection row takes, and the
// B5 / B14 flange form of a worm-series adapter.

// One adapter of a "/"-joined list; a trailing "*" or "#" is its mark.
struct Adattatore {
    QString didascalia;   // the frame, without its mark
    QString marca;        // "", "*" or "#"
};
std::vector<Adattatore> ListaAdattatori(const QString& elenco);
// AdattatoreInElenco (whole entries of an adapter list) lives with the text forms,
// as the gear selection window's commit needs it too.

// The adapter of the motor the typed input calls for (grid filtered by the input):
// the frame of the first single-speed motor of the standard power of `potenza` with
// the poles of the input speed (2800 "2", 1400 "4", 900 "6"). "" when the motor table
// has none, after "ERRORE DATABASE MOTORI,Potenza unificata <p> inesistente".
QString AdattatorePredefinitoFiltrato(const QString& potenza, qint32 giriIngresso);

// Which adapter the selection row takes among those shown.
struct SceltaAdattatori {
    int scelto = -1;              // index of the adapter marked as chosen, -1 none
    QString flangiaPam;           // the row's adapter afterwards ("" when the list is empty)
    bool avviso = false;          // the "ATTENZIONE" warning is shown
    QString ultimo;               // AdattatorePamUltimo
    QString primo;                // AdattatorePamPrimo
    qint16 oltreGamma = 0;        // PamDefOltreGamma: -1 when the last adapter is above the default
};
// `flangiaRiga` the row's adapter ("" takes the default `predefinito`), `filtrata` the
// grid filtered by the input. Without a listed adapter: filtered grid, the last one with
// the warning; whole grid, the default when listed, else the first. Frames compare as numbers.
SceltaAdattatori ScegliAdattatori(const std::vector<Adattatore>& lista, const QString& flangiaRiga,
                                  const QString& predefinito, bool filtrata);

// Series KZ: whether TabellaPam lists the unit (type `tipo`, ratio `rapporto`), and
// whether the adapter is offered as B14 there.
struct FormeAdattatore {
    bool trovata = false;
    bool b14 = false;
};
FormeAdattatore LeggiFormeAdattatore(const QString& tipo, float rapporto, const QString& adattatore);

#pragma once

#include <QString>
#include <QtGlobal>

#include "selection_state/records.h"

// Prices of the data panel as whole percentages of the comparison's reference price
// (RiferimentoConfronto.Prezzo, 0 = none yet): the first positive total met becomes
// the reference and stands for 100.
//
// A total the catalogue could not give (PrezzoTotaleDisponibile false) reads 0: it
// never becomes the reference and no percentage is made of it; the panel shows it
// "n.d.".

// total x 100 / reference, from the exact product, to the nearest whole number with a
// half going to the even neighbour; kept within the 32-bit range. Both above 0.
qint32 PercentualePrezzo(qint32 totale, qint32 riferimento);

// TrasformaPrezziPercentuale: the percentage of row pos (1 or 2) of RigheSelezione.
// With a reference, a row with a positive total keeps a percentage already made and
// otherwise takes its own; a row without one gets 0. Without a reference, a row with
// a positive total becomes the reference (100). A row that holds no committed unit is
// left alone: a unit no longer selected never sets the reference.
void TrasformaPrezziPercentuale(int pos);
// TrasformaPrezziPercentualeSerie: the percentage of row pos (1 to 10) of
// RigheConfronto against the reference; a total below 1 gives 0; without a
// reference the percentage stays as it was.
void TrasformaPrezziPercentualeSerie(int pos);

// The price column of a valid row: the percentage when it is 1 or more, "n.d." for a
// total the catalogue could not give, "" otherwise.
QString TestoPercentuale(const RecSelezione& riga);

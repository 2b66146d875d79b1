#pragma once

#include <QtGlobal>

// List prices of row 1 or 2 of RigheSelezione, from the series database (DBSerie)
// and the motor database (DBMotori). The four steps always run together and in this
// order. Prices are whole numbers (values rounded half to even), no discount.
//
// A price the catalogue cannot give (no row, no column, a Null value, an option
// without a price key) is never counted as 0: its PrezzoMancante bit is set in the
// row's PrezziMancanti, and after the last step a total that lacks a component has
// PrezzoMancanteTotale set and reads 0. Show prices with TestoPrezzo (records.h).

// Gear-unit and motor list prices.
void CalcolaPrezziListino(qint16 riga);
// Mounting-form surcharge (added to the gear unit), gear-unit options and motor options.
void CalcolaMaggiorazioniOpzioni(qint16 riga);
// Torque-limiter price of series KZ (added to the gear unit).
void AggiungiPrezzoLimitatore(qint16 riga);
// The row's total: gear unit + motor + gear-unit options (+ motor options for gearmotors).
void CalcolaPrezzoTotale(qint16 riga);

// The four steps in their order.
void CalcolaPrezziRiga(qint16 riga);

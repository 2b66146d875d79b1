#pragma once

#include <QRectF>
#include <QString>

#include <utility>
#include <vector>

#include "common/printed_sheets.h"

struct PaginaOfferta;

// A value printed into another: two words holding a digit, inside the sheet's
// drawings, whose ink boxes (turned with their text) overlap or come nearer than
// 0.1 mm. Returns them, a few, as "\"25\" touches \"158\" (12, 95 mm)"; "" when none.
QString ValoriSovrapposti(const FoglioStampato& foglio, const std::vector<std::pair<QString, QRectF>>& disegni);

// A drawing page reads as one drawing: its parts print at one scale (paper per
// millimetre of the unit, by each part's dimensions), a part whose texts need it at
// most 2.5 times as large. Returns the scales when they are further apart, "parts at
// 1.2 / 3.5 twips a mm"; "" otherwise.
QString ScaleDellaPagina(const PaginaOfferta& pagina, double larghezza);

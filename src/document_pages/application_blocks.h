#pragma once

#include "document_pages/canvas.h"

// The two blocks of the application page: the driven machine as the application
// window sized it, and the results of the check of the chosen unit against it.
// Lines are counted in rows under a top offset: y = -(top + 0.48 row); captions
// stand at x 100, values at x 660.

// The header line (application type and code), the inputs of the current
// application and the results heading, from the page y `inizio` (its magnitude is
// the top offset), then the results block. Returns what the results block returns.
int ScriviDatiApplicazione(TelaPagina& tela, int inizio);

// The result rows of the check, starting at row `riga` under the top offset `sopra`
// (not negative); `riga` is left past the block. Returns the row at which the page
// could go on, counted from the top of the page: round(sopra / 0.48 + riga).
int ScriviRisultatiApplicazione(TelaPagina& tela, int sopra, int& riga);

// The x of the values of both blocks.
inline constexpr int ColonnaValoriApplicazione = 700;

// The room of a caption at x 100 up to the values, less a blank's width.
inline int SpazioDidascaliaApplicazione()
{
    return XColonna(ColonnaValoriApplicazione) - 100 - 10;
}

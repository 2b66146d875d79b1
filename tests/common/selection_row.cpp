/*
 * Writes a unit into the global selection state and into row 1, so code that reads those globals
 * can be tested without a window.
 */
#include "common/selection_row.h"

#include "selection_state/records.h"

RecSelezione& PosaRigaProva(const QString& serie, const QString& tipoIngresso, const QString& tipo,
                            const QString& forma)
{
    StatoSelezione.Serie = serie;
    StatoSelezione.TipoIngresso = tipoIngresso;
    StatoSelezione.FormaUscita = forma;
    RecSelezione& r = RigheSelezione[1];
    r = RecSelezione{};
    r.Valida = -1;
    r.TipoIngresso = tipoIngresso;
    r.Tipo = tipo;
    r.FormaUscita = forma;
    // chopped(1) drops the type's last character, whatever it is.
    r.TipoForma = tipo.chopped(1) + forma;
    return r;
}

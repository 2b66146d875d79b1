#pragma once

#include "selection_state/application_record.h"

#include <optional>

// A conveyor's belt or chain runs there and back: a section carries twice its weight
// per metre times the section's length. The window stores the mass by this rule and
// the summary and the printed page read the weight per metre back by it, so that the
// figure typed is the figure shown.
inline float MassaNastroSezione(double pesoAlMetro, double lunghezza)
{
    return static_cast<float>(pesoAlMetro * 2 * lunghezza);
}

// The weight per metre of the belt or chain of conveyor type `numero` (7 to 12), from
// the mass of its first section (the inclined one of a lone inclined conveyor, 8 and
// 11); none for another type or a section without length.
inline std::optional<double> PesoNastroAlMetro(const RecApplicazione& a, int numero)
{
    if (numero < 7 || numero > 12)
        return std::nullopt;
    const double lunghezza = numero == 8 || numero == 11 ? a.LunghezzaInclinata : a.LunghezzaOrizzontale;
    if (!(lunghezza > 0))
        return std::nullopt;
    return static_cast<double>(a.MassaStruttura) / (2 * lunghezza);
}

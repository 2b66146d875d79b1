// Torque per mass: a type whose housing is far heavier or lighter than the catalogue's
// other units of its torque is refused before anything is written.
#include <algorithm>
#include <stdexcept>

#include "series_parts.h"
#include "unit_dimensions.h"

double CoppiaPerMassa(const DatiSerie& s, const TipoSerie& t)
{
    double coppia = 0;
    for (const Riduttore* r : t.riduttori)
        coppia = std::max(coppia, *std::max_element(r->m2.cbegin(), r->m2.cend()));
    return coppia / MassaForma(s, t, s.forme.front(), kMassaAlberoVeloce);
}

QStringList TipiFuoriBanda(const DatiSerie& s)
{
    QStringList guasti;
    for (const TipoSerie& t : TipiSerie(s)) {
        const double banda = CoppiaPerMassa(s, t);
        if (banda > kCoppiaPerMassaMassima || (banda < kCoppiaPerMassaMinima && !InterasseDallaFaccia(s, *t.taglia)))
            guasti << QStringLiteral("%1: type %2 carries %3 Nm per kg of its %4 kg, outside %5-%6")
                          .arg(t.taglia->origine, t.tipoRiduttore)
                          .arg(banda, 0, 'f', 1)
                          .arg(MassaForma(s, t, s.forme.front(), kMassaAlberoVeloce))
                          .arg(kCoppiaPerMassaMinima)
                          .arg(kCoppiaPerMassaMassima);
    }
    return guasti;
}

void ControllaCoppiaPerMassa(const DatiSerie& s)
{
    if (const QStringList guasti = TipiFuoriBanda(s); !guasti.isEmpty())
        throw std::runtime_error(guasti.join(u'\n').toStdString());
}

// Torque per mass: a type whose housing is far heavier or lighter than the catalogue's
// other units of its torque is refused before anything is written.
#include <QMap>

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
    QMap<const TagliaRiduttore*, bool> sotto;   // a size's types, whether any falls below
    for (const TipoSerie& t : TipiSerie(s)) {
        const double banda = CoppiaPerMassa(s, t);
        sotto[t.taglia] = sotto.value(t.taglia) || banda < kCoppiaPerMassaMinima;
        if (banda > kCoppiaPerMassaMassima || (banda < kCoppiaPerMassaMinima && !t.taglia->sottoBanda))
            guasti << QStringLiteral("%1: type %2 carries %3 Nm per kg of its %4 kg, outside %5-%6")
                          .arg(t.taglia->origine, t.tipoRiduttore)
                          .arg(banda, 0, 'f', 1)
                          .arg(MassaForma(s, t, s.forme.front(), kMassaAlberoVeloce))
                          .arg(kCoppiaPerMassaMinima)
                          .arg(kCoppiaPerMassaMassima);
    }
    // A size may fall below only while its input face, not its trains, holds its motor
    // offset: a leave no longer needed would let a heavier housing pass unseen.
    for (const TagliaRiduttore& t : s.taglie) {
        if (!t.sottoBanda)
            continue;
        if (!InterasseDallaFaccia(s, t))
            guasti << QStringLiteral("%1: size %2 is marked face-offset, but its trains hold its motor offset").arg(t.origine).arg(t.grandezza);
        else if (!sotto.value(&t))
            guasti << QStringLiteral("%1: size %2 is marked face-offset, but each of its types keeps %3-%4 Nm per kg")
                          .arg(t.origine)
                          .arg(t.grandezza)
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

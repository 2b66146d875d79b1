// The housings against what they hold: a unit heavier than a block of cast iron its size,
// or lighter than a hollow shell, or holding more oil than half its room, is a housing
// drawn too small (or a mass or quantity mistyped) and is refused before anything is
// written.
#include <stdexcept>

#include "series_parts.h"
#include "unit_dimensions.h"

void ControllaInvolucri(const DatiSerie& s)
{
    QStringList guasti;
    for (const TipoSerie& t : TipiSerie(s)) {
        const CorpoRiduttore c = Corpo(s, *t.taglia);
        const double volume = c.altezza * c.lunghezza * c.larghezza / 1e6;   // dm3
        const QString dove = QStringLiteral("%1: type %2 in %3 x %4 x %5 mm (%6 dm3): ")
                                 .arg(t.taglia->origine, t.tipoRiduttore)
                                 .arg(c.altezza).arg(c.lunghezza).arg(c.larghezza)
                                 .arg(volume, 0, 'f', 2);
        for (const FormaUscita& f : s.forme) {
            const double massa = MassaForma(s, t, f, kMassaAlberoVeloce);
            const double densita = massa / volume;
            if (densita < kDensitaMinima || densita > kDensitaMassima)
                guasti << dove + QStringLiteral("form %1 weighs %2 kg, %3 kg/dm3, outside %4-%5")
                                     .arg(f.codice).arg(massa).arg(densita, 0, 'f', 2).arg(kDensitaMinima).arg(kDensitaMassima);
        }
        for (const QString& p : s.Posizioni())
            if (const double olio = OlioPosizione(t, p); olio > kOlioMassimo * volume)
                guasti << dove + QStringLiteral("%1 l of oil in %2, over %3 of the envelope").arg(olio).arg(p).arg(kOlioMassimo);
    }
    if (!guasti.isEmpty())
        throw std::runtime_error(guasti.join(u'\n').toStdString());
}

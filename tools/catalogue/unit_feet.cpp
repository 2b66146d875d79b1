#include "unit_feet.h"

#include <algorithm>
#include <stdexcept>

#include "motors_data.h"
#include "series_data.h"
#include "unit_accessories.h"
#include "unit_dimensions.h"

QStringList GuastiPiedi(const CorpoRiduttore& c, const QString& dove)
{
    QStringList guasti;
    const double d = c.foroPiede;
    const double parete = (c.fori - c.larghezza) / 2 - d / 2;
    if (d <= 0 || parete < d)
        guasti << QStringLiteral("%1: foot holes of %2 mm, %3 mm apart across a housing %4 wide: %5 mm from its wall")
                      .arg(dove).arg(d).arg(c.fori).arg(c.larghezza).arg(parete);
    const double bordo = std::min((c.piede - c.fori) / 2, 2 * c.e);
    if (bordo < d)
        guasti << QStringLiteral("%1: foot holes of %2 mm, %3 mm from their foot's edge (feet %4 wide, holes %5 apart, %6 in from the ends)")
                      .arg(dove).arg(d).arg(bordo).arg(c.piede).arg(c.fori).arg(c.e);
    return guasti;
}

QStringList SottoIPiedi(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c)
{
    QStringList guasti;
    // The input axes of the size: the worm's, and KZR's on its pre-stage.
    QList<std::pair<bool, double>> assi = {{false, c.ya}};
    if (s.Kz() && t.gruppi.contains(QStringLiteral("KZR")))
        assi.append({true, c.ya + PreStadioKzr(s, t).interasse});
    QList<int> b14;
    for (const QString& voce : t.iecB14)
        b14 << SenzaMarcatura(voce).toInt();
    const auto sotto = [&](const QString& parte, double diametro, double asse) {
        if (asse - diametro / 2 < 0)
            guasti << QStringLiteral("series %1 size %2: %3 of %4 mm on the axis at %5 mm reaches %6 mm below the feet")
                          .arg(s.codice).arg(t.grandezza).arg(parte).arg(diametro).arg(asse).arg(diametro / 2 - asse);
    };
    for (const auto& [preStadio, asse] : assi) {
        for (const int telaio : t.TelaiIec()) {
            sotto(QStringLiteral("adapter %1 B5").arg(telaio), Quota(QuotePam(s, t, telaio, false, preStadio), QStringLiteral("P1")), asse);
            TelaioMotore m;
            m.numero = telaio;
            m.tipo = QStringLiteral("HT%1").arg(telaio);
            sotto(QStringLiteral("motor %1").arg(telaio), Quota(QuoteMotore(m, 0), QStringLiteral("AC")), asse);
        }
        for (const int telaio : b14)
            sotto(QStringLiteral("adapter %1 B14").arg(telaio), Quota(QuotePam(s, t, telaio, true, preStadio), QStringLiteral("P1")), asse);
    }
    for (const QString& numero : t.compatti)
        sotto(QStringLiteral("compact motor %1").arg(numero), Quota(QuoteCompatto(s, t, numero.toInt(), false), QStringLiteral("AC")), c.ya);
    return guasti;
}

void ControllaPiedi(const DatiSerie& s)
{
    QStringList guasti;
    for (const TagliaRiduttore& t : s.taglie) {
        const CorpoRiduttore c = Corpo(s, t);
        guasti << GuastiPiedi(c, t.origine) << SottoIPiedi(s, t, c);
    }
    if (!guasti.isEmpty())
        throw std::runtime_error(guasti.join(u'\n').toStdString());
}

bool FormaSuPiedi(const FormaUscita& f) { return !f.descrizione.contains(QLatin1String("flange")); }

bool FlangiaSopraPiedi(const CorpoRiduttore& c, double diametro) { return diametro / 2 <= c.yo - SpessorePiede(c); }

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

QList<QPair<QString, double>> FlangeSuiPiedi(const DatiSerie& s, const TagliaRiduttore& t)
{
    QList<QPair<QString, double>> flange;
    if (s.Kz()) {
        for (const FormaUscita& f : s.FormeDi(t.grandezza))
            if (!f.flangia.isEmpty())
                flange.append({QStringLiteral("output flange %1").arg(f.codice), FlangiaCodice(s, t, f.codice)});
    } else {
        for (const FormaUscita& f : s.FormeDi(t.grandezza))
            for (size_t k = 0; k < t.flange.size() && !f.flangia.isEmpty() && f.descrizione.contains(QLatin1String("feet")); ++k)
                if (t.flange[k] > 0)
                    flange.append({QStringLiteral("output flange %1%2").arg(f.codice).arg(QChar(u'A' + static_cast<int>(k))), t.flange[k]});
    }
    return flange;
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
    // Nothing below the foot plane; nothing over the foot plate (which reaches e past
    // the housing's input face) below its top. The input parts stand from the adapter's
    // face LA on (its flange just short of it); a compact motor from the housing's face;
    // the output flanges beside the housing, over the plate. Series A and KZ, whose
    // models set their axes, keep every input part over the plate's top wherever it
    // stands: room for a spanner on the nuts of the input end's foot bolts.
    const double piastra = SpessorePiede(c), finePiastra = s.codice == QLatin1String("A") || s.Kz() ? 1e9 : c.xh1 + c.e;
    const auto sotto = [&](const QString& parte, double diametro, double asse, double inizio) {
        const bool sopraPiastra = inizio < finePiastra;
        const double fondo = sopraPiastra ? piastra : 0.0;
        if (asse - diametro / 2 < fondo)
            guasti << QStringLiteral("series %1 size %2: %3 of %4 mm on the axis at %5 mm reaches %6 mm below the %7")
                          .arg(s.codice).arg(t.grandezza).arg(parte).arg(diametro).arg(asse).arg(diametro / 2 - asse + fondo)
                          .arg(sopraPiastra ? QStringLiteral("foot plate's top (%1 mm)").arg(piastra) : QStringLiteral("feet"));
    };
    for (const auto& [preStadio, asse] : assi) {
        for (const int telaio : t.TelaiIec()) {
            const ColonneQuote pam = QuotePam(s, t, telaio, false, preStadio);
            const double la = Quota(pam, QStringLiteral("LA")), p1 = Quota(pam, QStringLiteral("P1"));
            sotto(QStringLiteral("adapter %1 B5").arg(telaio), p1, asse, la - SpessoreFlangiaMotore(telaio));
            TelaioMotore m;
            m.numero = telaio;
            m.tipo = QStringLiteral("HT%1").arg(telaio);
            const double ac = Quota(QuoteMotore(m, 0), QStringLiteral("AC"));
            sotto(QStringLiteral("motor %1").arg(telaio), ac, asse, la);
            sotto(QStringLiteral("motor %1's square flange").arg(telaio), 2 * MezzaFlangiaQuadra(ac, false), asse, la);
        }
        for (const int telaio : b14) {
            const ColonneQuote pam = QuotePam(s, t, telaio, true, preStadio);
            const double p1 = Quota(pam, QStringLiteral("P1"));
            sotto(QStringLiteral("adapter %1 B14").arg(telaio), p1, asse, Quota(pam, QStringLiteral("LA")) - SpessoreFlangiaMotore(telaio));
        }
    }
    for (const QString& numero : t.compatti)
        sotto(QStringLiteral("compact motor %1").arg(numero), Quota(QuoteCompatto(s, t, numero.toInt(), false), QStringLiteral("AC")), c.ya, c.xh1);
    for (const auto& [nome, diametro] : FlangeSuiPiedi(s, t))
        sotto(nome, diametro, c.yo, c.xh0);
    // Series F's option FL, which the program gives a size whatever its form.
    if (s.codice == QLatin1String("F"))
        sotto(QStringLiteral("option FL's flange"), OpzioneFL(s, t).diametro, c.yo, c.xh0);
    return guasti;
}

QStringList PosizioniSenzaPiedi(const DatiSerie& s)
{
    static const QStringList kSuiPiedi = {QStringLiteral("B3"), QStringLiteral("B6"), QStringLiteral("B7"),
                                          QStringLiteral("B8"), QStringLiteral("V5"), QStringLiteral("V6")};
    const auto cava = [](const FormaUscita& f) { return (f.cava || ConCalettatore(f)) && !f.descrizione.contains(QLatin1String("feet")); };
    bool perAlbero = false;   // the series mounts a hollow shaft in H1-H6
    for (const FormaUscita& f : s.forme)
        perAlbero = perAlbero || (cava(f) && f.posizioni.contains(QStringLiteral("H1")));
    QStringList guasti;
    for (const FormaUscita& f : s.forme)
        for (const QString& p : f.posizioni)
            if (perAlbero && cava(f) && kSuiPiedi.contains(p))
                guasti << QStringLiteral("series %1 form %2 (%3), drawn without feet, offered in position %4, which stands on feet")
                              .arg(s.codice, f.codice, f.descrizione, p);
    return guasti;
}

QStringList GuastiBraccio(const CorpoRiduttore& c, const BraccioReazione& b, const QString& dove)
{
    QStringList guasti;
    if (b.mozzo < c.manicotto)
        guasti << QStringLiteral("%1: the torque arm's hub of %2 mm goes round no sleeve of %3 mm").arg(dove).arg(b.mozzo).arg(c.manicotto);
    if (b.scosta < c.piedeOltreUscita)
        guasti << QStringLiteral("%1: the torque arm's bar %2 mm off the output face runs through the foot plate, %3 mm past it")
                      .arg(dove).arg(b.scosta).arg(c.piedeOltreUscita);
    return guasti;
}

void ControllaPiedi(const DatiSerie& s)
{
    QStringList guasti = PosizioniSenzaPiedi(s);
    for (const TagliaRiduttore& t : s.taglie) {
        const CorpoRiduttore c = Corpo(s, t);
        guasti << GuastiPiedi(c, t.origine) << SottoIPiedi(s, t, c) << GuastiBraccio(c, Braccio(c), t.origine);
    }
    if (!guasti.isEmpty())
        throw std::runtime_error(guasti.join(u'\n').toStdString());
}

bool FormaSuPiedi(const FormaUscita& f) { return !f.descrizione.contains(QLatin1String("flange")); }

bool FlangiaSopraPiedi(const CorpoRiduttore& c, double diametro) { return diametro / 2 <= c.yo - SpessorePiede(c); }

std::array<double, 3> FlangeOfferte(const DatiSerie& s, const TagliaRiduttore& t, const FormaUscita& f)
{
    std::array<double, 3> flange = {0, 0, 0};
    if (f.flangia.isEmpty())
        return flange;
    flange = t.flange;
    if (s.codice == QLatin1String("C") && FormaSuPiedi(f)) {
        const CorpoRiduttore c = Corpo(s, t);
        for (double& p : flange)
            p = FlangiaSopraPiedi(c, p) ? p : 0;
    }
    return flange;
}

/*
 * Holds rows of the catalogue against the physics of the drive and the standard shaft and flange
 * sizes. Each check takes finished figures, works out what they should be through `fisica`, and
 * throws through Rifiuta at the first that disagrees. The checks change nothing and share no
 * state. DatiSerie::Leggi calls three of them on each unit right after Valuta has filled its
 * ratings, so those arrays must be complete by then. In the four-speed arrays index k belongs to
 * kGiriIngresso[k], fastest input first.
 */
#include "rules.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "physics.h"
#include "series_data.h"
#include "series_parts.h"

namespace {

// Ends the check by throwing, so code after a call may count on the rule being kept:
// CoppiaFrenoMotore returns its choice without testing it again.
[[noreturn]] void Rifiuta(const QString& messaggio)
{
    throw std::runtime_error(messaggio.toStdString());
}

// Half a unit of the last of three significant digits: how far a printed power may be
// from the value it rounds.
double MezzaCifra(double kw)
{
    // The floor of the logarithm is the place of the first digit, and two places lower is the
    // third: 12.3 kW gives 0.5 * 10^(1-2) = 0.05, and 0.246 kW gives 0.5 * 10^(-1-2) = 0.0005.
    // Zero has no logarithm, hence the guard.
    return kw > 0 ? 0.5 * std::pow(10.0, std::floor(std::log10(kw)) - 2) : 0;
}

} // namespace

double RendimentoStampato(const Riduttore& u, size_t giri, bool unaColonna)
{
    // Valuta stores one efficiency at all four speeds outside series KZ, the least of them, so
    // index 1 stands for the whole column there.
    return u.rd.at(unaColonna ? 1 : giri);
}

void ControllaRendimentoStampato(const Riduttore& u, bool unaColonna)
{
    for (size_t k = 0; k < 4; ++k) {
        const double n1 = fisica::kGiriIngresso[k];
        const double rd = RendimentoStampato(u, k, unaColonna);
        // Power is proportional to torque, so half a newton metre of rounding moves it by the
        // share 0.5 / M2: at 10 Nm and 1 kW that is 0.05 kW, far more than the power's own
        // rounding. A zero torque skips the division, and 1e-9 absorbs floating-point noise.
        const double atteso = fisica::PotenzaIngresso(u.m2[k], fisica::GiriUscita(n1, u.i), rd);
        // The torque is printed in whole newton metres, the power with three digits.
        const double tolleranza = MezzaCifra(u.kw1[k]) + (u.m2[k] > 0 ? atteso * 0.5 / u.m2[k] : 0) + 1e-9;
        if (std::abs(u.kw1[k] - atteso) > tolleranza)
            Rifiuta(QStringLiteral("%1 i %2 at %3 min-1: %4 kW, not the %5 kW its %6 Nm take at the printed efficiency %7")
                        .arg(u.Tipo())
                        .arg(u.i)
                        .arg(n1)
                        .arg(u.kw1[k])
                        .arg(atteso, 0, 'f', 4)
                        .arg(u.m2[k])
                        .arg(rd));
    }
}

void ControllaVelocitaMotoriduttore(const Riduttore& u, const DatiVelocita& d, double kw, int poli, bool unaColonna)
{
    // The poles pick the efficiency's rating speed, while the torque below is worked out at the
    // motor's own speed d.n1.
    const double rd = RendimentoStampato(u, static_cast<size_t>(fisica::IndiceGiri(poli)), unaColonna);
    const double atteso = fisica::CoppiaUscita(kw, rd, fisica::GiriUscita(d.n1, u.i));
    // The efficiency must be the very number the unit prints, so it is compared exactly. The
    // torque may be off by the half newton metre of a whole-number figure and a hair more: 57
    // passes for 56.5 but not for 56.4.
    if (d.rendimento != rd || std::abs(d.m2 - atteso) > 0.51)
        Rifiuta(QStringLiteral("%1 i %2 with %3 kW at %4 min-1: %5 Nm at efficiency %6, its unit prints %7 (%8 Nm)")
                    .arg(u.Tipo())
                    .arg(u.i)
                    .arg(kw)
                    .arg(d.n1)
                    .arg(d.m2)
                    .arg(d.rendimento)
                    .arg(rd)
                    .arg(atteso, 0, 'f', 1));
}

void ControllaPotenzaColRapporto(const Riduttore& prima, const Riduttore& dopo)
{
    // Equal powers pass, as units limited by their heat take the same power at successive ratios.
    // `prima` must be the smaller ratio of the same type; Leggi passes the unit it appended last,
    // which works because LeggiGruppo insists on ascending ratios.
    for (size_t k = 0; k < 4; ++k)
        if (dopo.kw1[k] > prima.kw1[k])
            Rifiuta(QStringLiteral("%1 at %2 min-1: %3 kW at i %4, more than the %5 kW at i %6")
                        .arg(dopo.Tipo())
                        .arg(fisica::kGiriIngresso[k])
                        .arg(dopo.kw1[k])
                        .arg(dopo.i)
                        .arg(prima.kw1[k])
                        .arg(prima.i));
}

void ControllaCoppiaColGiri(const Riduttore& u)
{
    // Speeds fall as k rises, so the torque may only stay level or grow along the array; comparing
    // neighbours is enough to order all four.
    for (size_t k = 0; k + 1 < 4; ++k)
        if (u.m2[k] > u.m2[k + 1])
            Rifiuta(QStringLiteral("%1 i %2: %3 Nm at %4 min-1, more than the %5 Nm at %6 min-1")
                        .arg(u.Tipo())
                        .arg(u.i)
                        .arg(u.m2[k])
                        .arg(fisica::kGiriIngresso[k])
                        .arg(u.m2[k + 1])
                        .arg(fisica::kGiriIngresso[k + 1]));
}

void ControllaForiFlangia(double p, double foro, const QString& dove)
{
    // The nearest flange may have another diameter than p, which is why the message prints ff.p
    // beside p.
    const fisica::FlangiaIec ff = fisica::FlangiaFF(p);
    if (foro != ff.s)
        Rifiuta(QStringLiteral("%1: output flange P %2 with holes %3, the IEC FF flange P %4 has %5")
                    .arg(dove)
                    .arg(p)
                    .arg(foro)
                    .arg(ff.p)
                    .arg(ff.s));
}

void ControllaAlberoUscita(double d, double ld, const QList<Riduttore>& unita, int grandezza, const QString& dove)
{
    // A standard diameter comes back unchanged from AlberoNormale; any other differs from what it
    // returns.
    if (fisica::AlberoNormale(d) != d)
        Rifiuta(QStringLiteral("%1: output shaft D %2 is no ISO 775 shaft end").arg(dove).arg(d));
    // `unita` may hold other sizes too: the size test sits in the inner loop's condition, so their
    // units run no step of it.
    for (const Riduttore& u : unita)
        for (size_t k = 0; k < 4 && u.taglia->grandezza == grandezza; ++k)
            if (const double mpa = fisica::TensioneAlberoUscita(u.m2[k], u.rn2[k], d, ld); mpa > fisica::kTensioneAlberoUscita)
                Rifiuta(QStringLiteral("%1: output shaft D %2 at %3 MPa under %4 i %5 at %6 min-1 (%7 Nm, %8 N at half its %9 mm)")
                            .arg(dove)
                            .arg(d)
                            .arg(mpa, 0, 'f', 1)
                            .arg(u.Tipo())
                            .arg(u.i)
                            .arg(fisica::kGiriIngresso[k])
                            .arg(u.m2[k])
                            .arg(u.rn2[k])
                            .arg(ld));
}

void ControllaAlberoIngresso(double d, double l, const QList<const Riduttore*>& unita, const QString& dove)
{
    // Lengths are looked up for d itself only once d is known to be standard; the message lists
    // those of the diameter AlberoNormale gives instead.
    if (fisica::AlberoNormale(d) != d || (l != fisica::LunghezzaAlberoNormale(d) && l != fisica::LunghezzaAlberoNormale(d, true)))
        Rifiuta(QStringLiteral("%1: input shaft D2 %2 x L2 %3 is no ISO 775 shaft end (%4 x %5 or %6)")
                    .arg(dove)
                    .arg(d)
                    .arg(l)
                    .arg(fisica::AlberoNormale(d))
                    .arg(fisica::LunghezzaAlberoNormale(fisica::AlberoNormale(d)))
                    .arg(fisica::LunghezzaAlberoNormale(fisica::AlberoNormale(d), true)));
    for (const Riduttore* u : unita)
        for (size_t k = 0; k < 4; ++k) {
            // No efficiency enters here, since the input shaft carries the torque before any loss
            // in the gears.
            const double coppia = fisica::kCostanteCoppia * u->kw1[k] / fisica::kGiriIngresso[k];
            if (const double mpa = fisica::TensioneTorsione(coppia, d); mpa > fisica::kTorsioneAmmessa)
                Rifiuta(QStringLiteral("%1: input shaft D2 %2 at %3 MPa under %4 i %5 at %6 min-1 (%7 kW)")
                            .arg(dove)
                            .arg(d)
                            .arg(mpa, 0, 'f', 1)
                            .arg(u->Tipo())
                            .arg(u->i)
                            .arg(fisica::kGiriIngresso[k])
                            .arg(u->kw1[k]));
        }
}

void ControllaSchedaParte(const QList<double>& testi, const QList<double>& disegnate, const QString& dove)
{
    // The test runs one way: every text needs a drawn measure, but a drawn measure without a text
    // passes, and one measure may serve several texts.
    for (qsizetype k = 0; k < testi.size(); ++k) {
        // Zero means no measure taken yet. For a text of 42 against 40, 41.5 and 60, the loop
        // takes 40, then 41.5, keeps it over 60, and the 0.5 mm left passes.
        double vicina = 0;
        for (const double d : disegnate)
            if (vicina == 0 || std::abs(d - testi.at(k)) < std::abs(vicina - testi.at(k)))
                vicina = d;
        if (std::abs(vicina - testi.at(k)) > 1)
            Rifiuta(QStringLiteral("%1: text %2 of the sheet is %3 mm, the part drawn on the unit measures none such (nearest %4)")
                        .arg(dove)
                        .arg(k + 1)
                        .arg(testi.at(k))
                        .arg(vicina, 0, 'f', 1));
    }
}

void ControllaOffertaVeloce(const OffertaVeloce& o, bool kz, const QList<Riduttore>& unita, const QString& dove)
{
    // Without this an empty list would pass unnoticed, as the loops below would have nothing to
    // test.
    if (o.rapporti.isEmpty())
        Rifiuta(QStringLiteral("%1: the quick selection offers %2 with no ratio").arg(dove, o.tipo));
    for (const double i : o.rapporti)
        for (const QString& ingresso : o.ingressi) {
            // So "KZR 185_" with "P+MOT. IEC" needs a TabellaPam row, but with any other input a
            // TabellaHs one; outside series KZ only "HS" does.
            const bool pam = kz ? o.tipo.startsWith(QLatin1String("KZR")) && ingresso == QLatin1String("P+MOT. IEC")
                                : ingresso != QLatin1String("HS");
            bool valutato = false;
            // A unit marked senzaHs counts only where TabellaPam is read, so it cannot vouch for
            // an input rated from TabellaHs.
            for (const Riduttore& u : unita)
                valutato = valutato || (u.Tipo() == o.tipo && u.i == i && (pam || !u.senzaHs));
            if (!valutato)
                Rifiuta(QStringLiteral("%1: the quick selection offers %2 i %3 as %4 with no %5 row")
                            .arg(dove, o.tipo)
                            .arg(i)
                            .arg(ingresso, pam ? QStringLiteral("TabellaPam") : QStringLiteral("TabellaHs")));
        }
}

// The torque a motor's brake is set to: of the torques its brake offers, the one nearest
// the frame's usual setting that holds the motor from 1.0 to 3.5 times its rated torque (a
// two-speed motor's larger one, which the brake is sized for); frames of one key carry
// motors of every pole count, whose torques lie far apart.
double CoppiaFrenoMotore(const CatalogoMotori& c, const QString& modello, double solita, const Motore& m)
{
    const double mn = std::max(m.Coppia(), m.doppia ? m.Coppia1() : 0.0);
    // Zero doubles as "none found". Nearness is judged by ratio, through logarithms: with a usual
    // setting of 20 Nm and a motor of 10 Nm, 35 beats 10, being 1.75 times away against 2, though
    // 10 is closer in newton metres. On a tie the first one found stays.
    double scelta = 0;
    for (const FrenoMotore& f : c.freni)
        if (f.modello == modello)
            for (const double mb : f.mb)
                if (mb >= mn && mb <= 3.5 * mn
                    && (scelta == 0 || std::abs(std::log(mb / solita)) < std::abs(std::log(scelta / solita))))
                    scelta = mb;
    // An unknown brake model ends here as well, since no row of c.freni matches it.
    if (scelta == 0)
        Rifiuta(QStringLiteral("motor %1: brake %2 offers no torque from 1.0 to 3.5 times its rated %3 Nm")
                    .arg(m.Testo(), modello)
                    .arg(mn));
    return scelta;
}

#include "unit_dimensions.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "drawings/placeholder_values.h"
#include "motors_data.h"
#include "physics.h"
#include "series_data.h"
#include "unit_clearance.h"
#include "unit_gears.h"

namespace {

double R(double x) { return std::round(x); }

// The outer diameter of the largest input flange a size takes.
double FlangiaMassima(const TagliaRiduttore& t)
{
    double flangia = 0;
    for (const int telaio : t.TelaiIec())
        flangia = std::max(flangia, fisica::FlangiaB5(telaio).p);
    return flangia;
}

// A housing top `cima` raised, a millimetre at a time, until it stands `aria` clear of
// every line the size's default adapter draws round the motor axis `ya` (flange,
// spigot, bolt circle, the edges of its holes): the dimension drawings of the size are
// drawn with that adapter and stretched to the others, the housing's height and the
// adapter's diameters apart, which a line they share would tie.
double CimaLibera(const TagliaRiduttore& t, double ya, double cima, double aria = 2)
{
    const int predefinito = t.TelaioPredefinito();
    if (predefinito == 0)
        return cima;
    const fisica::FlangiaIec f = fisica::FlangiaB5(predefinito);
    const auto libera = [&](double h) {
        for (const double r : {f.p / 2, f.n / 2, f.m / 2, (f.m + f.s) / 2, (f.m - f.s) / 2})
            if (std::abs(ya + r - h) < aria)
                return false;
        return true;
    };
    while (!libera(cima))
        cima += 1;
    return cima;
}

// The lowest input axis that keeps the largest input flange of the size (and so every
// adapter and motor body, narrower than their flanges) above its feet (0.12 of the axis
// height) with 5 mm to spare.
double AsseSopraPiedi(const TagliaRiduttore& t)
{
    return std::ceil((FlangiaMassima(t) / 2 + 5) / 0.88);
}

// The output axis height of series C and KZ: their input axis is never lower.
double AsseCoassiale(const TagliaRiduttore& t)
{
    return std::max(R(0.8 * t.grandezza + 45), AsseSopraPiedi(t));
}


double LunghezzaAlbero(double d) { return R(2.2 * d + 10); }

// What stands on the output axis across, which every wheel before the last clears: the
// solid shaft or the sleeve of the size's largest hollow bore.
double AlberoDiUscita(const TagliaRiduttore& t, const CorpoRiduttore& c)
{
    double d = c.d;
    for (const QString& foro : t.alberi)
        d = std::max(d, fisica::DiametroManicotto(foro.toDouble()));
    return d;
}

// The rating rows of a size, each with its stage count and the torque its train carries
// (rated at 1400 min-1: the slower speeds' higher ratings count fewer cycles).
template <typename Funzione>
void PerOgniRiga(const DatiSerie& s, const TagliaRiduttore& t, Funzione f)
{
    for (const Riduttore& r : s.riduttori)
        if (r.taglia->grandezza == t.grandezza && r.gruppo->Stadi() > 0)
            f(r.gruppo->Stadi(), r.i, r.m2[1]);
}

// The least offset between the axes of series C and F that every rating row's train
// spans, each stage as small as its torque lets it (a row whose ratio splits into no
// stages is left to ControllaTreni, which names it).
double InterasseDeiTreni(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c)
{
    double a = 0;
    PerOgniRiga(s, t, [&](int stadi, double i, double coppia) { a = std::max(a, InterasseMinimo(stadi, i, coppia, AlberoDiUscita(t, c))); });
    return std::ceil(a);
}

// A compact motor of size `numero`: its body across, and how far its terminal box reaches
// from its axis (the box may stand on any side).
double CorpoCompatto(int numero) { return R(90 + 18.0 * numero); }
double SportaCompatto(int numero) { return CorpoCompatto(numero) / 2 + R(0.25 * CorpoCompatto(numero) + 10); }

// How far from the motor axis what stands on the input face reaches towards the output
// axis below it: the largest input flange (every adapter and IEC motor body is narrower),
// a compact motor's body or its terminal box beside it. A box turned under a motor (IEC or
// compact) reaches further: the catalogue offers that position only where it clears the
// output side (Morsettiere_Escluse), so it does not hold the offset.
double RaggioSullaFaccia(const TagliaRiduttore& t)
{
    double r = FlangiaMassima(t) / 2;
    for (const QString& n : t.compatti) {
        const double corpo = CorpoCompatto(n.toInt());
        r = std::max({r, corpo / 2, Morsetti(TelaioCompatto(n.toInt()), corpo, true).largo / 2});
    }
    return r;
}

// Series C and F: the offset between the motor and output axes is the train's, the least
// every rating row's train spans. The input flange and a compact motor may stand out over
// the housing; the offset is larger only where they would not clear what comes out of the
// input face round the output axis (`uscita` its largest radius) by kAriaUscita.
constexpr double kAriaUscita = 5;
double InterasseMotore(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c, double uscita)
{
    return std::max(InterasseDeiTreni(s, t, c), std::ceil(RaggioSullaFaccia(t) + uscita + kAriaUscita));
}

// Series C and F: the housing round the gear trains of the size's rows, which span the
// offset between the axes. Their wheels turn across the width: the housing is as wide
// as the widest wheel a row needs and the walls (and takes the largest bore's sleeve on
// its face); its top covers the gears over the motor axis with a wall, clear of the
// default adapter's lines; the output axis stands high enough that the gears round it
// clear the foot plate and the floor's wall.
void CorpoDelTreno(const DatiSerie& s, const TagliaRiduttore& t, CorpoRiduttore& c)
{
    const double parete = PareteCorpo(t.grandezza);
    const double distanza = c.ya - c.yo, uscita = AlberoDiUscita(t, c);
    double ruota = 0;
    PerOgniRiga(s, t, [&](int stadi, double i, double coppia) { ruota = std::max(ruota, RuotaMinima(stadi, i, coppia, uscita, distanza)); });
    c.larghezza = std::max(ruota + 2 * parete, std::ceil(uscita / 0.8));
    double sopra = 0, sotto = 0;
    PerOgniRiga(s, t, [&](int stadi, double i, double coppia) {
        const TrenoIngranaggi treno = Treno(stadi, i, coppia, uscita, distanza, c.larghezza - 2 * parete);
        sopra = std::max(sopra, treno.SopraMotore());
        sotto = std::max(sotto, treno.SottoUscita());
    });
    c.altezza = CimaLibera(t, c.ya, c.ya + std::ceil(sopra) + parete);
    const double sopraAsse = c.altezza - c.ya;
    while (c.yo - sotto < SpessorePiede(c) + parete) {
        const double alza = std::max(1.0, std::ceil(SpessorePiede(c) + parete - (c.yo - sotto)));
        c.yo += alza;
        c.ya += alza;
        c.altezza = c.ya + sopraAsse;
    }
}

// The output flange a form carries of its own where the size offers none (series S's
// flange forms, series KZ's): it grows with the housing's width.
double FlangiaPropria(double larghezza) { return R(1.25 * larghezza + 20); }

// The shrink disc of a size whose forms take one (the form's description names it): 2.5
// times the size's first bore across, as the drawings draw it; 0 without.
double DiametroCalettatore(const DatiSerie& s, const TagliaRiduttore& t)
{
    for (const FormaUscita& f : s.FormeDi(t.grandezza))
        if (ConCalettatore(f) && !t.alberi.isEmpty())
            return 2 * CalettatoreDelForo(t.alberi.front().toDouble()).raggio;
    return 0;
}

// The solid output shaft: the ISO 775 diameter from `minimo` up (the size's proportion at
// the nearest, its torsion's at the next larger) whose shaft end carries every unit of the
// size at its rated torque and radial load (fisica::TensioneAlberoUscita).
double DiametroUscita(const DatiSerie& s, const TagliaRiduttore& t, double minimo)
{
    for (double d = fisica::AlberoNormale(minimo);; d = fisica::AlberoNormale(d + 1)) {
        bool regge = true;
        for (const Riduttore& u : s.riduttori)
            for (size_t k = 0; k < 4 && regge && u.taglia->grandezza == t.grandezza; ++k)
                regge = fisica::TensioneAlberoUscita(u.m2[k], u.rn2[k], d, LunghezzaAlbero(d)) <= fisica::kTensioneAlberoUscita;
        if (regge)
            return d;
    }
}

CorpoRiduttore Calcola(const DatiSerie& s, const TagliaRiduttore& t)
{
    const double g = t.grandezza;
    CorpoRiduttore c;
    c.d = DiametroUscita(s, t, std::max(fisica::AlberoNormaleVicino(R(0.3 * g + 10 + (t.alberi.isEmpty() ? 0 : 2))),
                                        fisica::DiametroAlbero(CoppiaMassima(s, t))));
    c.ld = LunghezzaAlbero(c.d);
    c.e = R(0.12 * g + 10);
    const QString& k = s.codice;
    // The housing holds the gears its torque class needs: each series' width, length and
    // height grow with the size fast enough that the unit's mass stays between 1 and 5 kg
    // per dm3 of its envelope (height x length x width) and its oil within half of it
    // (the generator checks both: ControllaInvolucri).
    if (k == QLatin1String("A")) {
        // Bevel: the output axis across the motor axis, at the same height, high enough
        // for the largest adapter and motor of the size; the housing reaches 0.65 of its
        // length past the output axis towards the motor.
        c.larghezza = R(2.3 * g + 25);
        // The lowest input part stands over the foot plate, whose thickness grows with
        // the housing's height; the housing's top clear of the default adapter's lines,
        // as series S's, by 4 mm: some of series A's side views are drawn at a scale at
        // which 2 mm come closer than the stretch keeps two lines apart.
        for (c.ya = std::max(R(1.1 * g + 25), AsseSopraPiedi(t));; c.ya += 1) {
            c.altezza = CimaLibera(t, c.ya, c.ya + R(1.2 * g + 20), 4);
            if (c.ya - IngressoSottoAsse(t) >= SpessorePiede(c))
                break;
        }
        c.yo = c.ya;
        c.lunghezza = R(3.2 * g + 40);
        c.xh0 = R(0.65 * c.lunghezza) - c.lunghezza;
        c.H = c.ya;
        // The chain G + H + M, which the overall dimensions read, ends on the foot's input
        // end, and H is the axis height: the housing reaches far enough towards the input
        // that G and M each keep CatenaMinimaA of the size, long enough for their printed
        // values, growing from size to size.
        c.xh1 = std::max(c.xh0 + c.lunghezza, c.H + 2 * CatenaMinimaA(t.grandezza) - c.e);
        c.lunghezza = c.xh1 - c.xh0;
        const double riferimento = c.xh1 + c.e;   // the foot's input end
        c.G = R((riferimento - c.H) / 2);
        c.M = riferimento - c.H - c.G;
        c.I = c.lunghezza - 2 * c.e;               // hole spacing along the axis
    } else if (k == QLatin1String("F")) {
        // Parallel shafts: the motor axis I above the output axis by the train, or where
        // more, far enough that the largest input flange and compact motor of the size
        // clear the output shaft and the shrink disc a hollow shaft of the size may carry
        // on the motor side (InterasseMotore).
        c.yo = R(0.7 * g + 40);
        const double sotto = std::max(c.d, DiametroCalettatore(s, t)) / 2;
        c.I = InterasseMotore(s, t, c, std::max(sotto, RaggioLatoUscita(s, t, c)));
        c.ya = c.yo + c.I;
        c.lunghezza = R(3.9 * g + 35);
        CorpoDelTreno(s, t, c);
        c.xh0 = -R(0.3 * c.lunghezza);
        c.xh1 = c.xh0 + c.lunghezza;
        c.G = c.xh1 - c.e;
        c.H = c.e;
        c.M = c.e;
    } else if (k == QLatin1String("S")) {
        // Worm: the output (wheel) axis one centre distance under the motor (worm) axis.
        c.ya = AsseMotoreS(t.grandezza);
        c.yo = c.ya - InterasseVite(s, t);
        c.larghezza = R(1.6 * g + 45);
        c.altezza = CimaLibera(t, c.ya, c.ya + R(0.7 * g + 30));
        c.lunghezza = R(2.0 * g + 70);
        c.xh0 = -R(0.45 * c.lunghezza);
        // The output flanges on the housing's sides stand round the output axis: the
        // housing reaches far enough towards the motor that the largest the size takes
        // (an option, or a flange form's own) stays 5 mm short of the input face, which
        // the adapter's lantern and the motor's flange stand on.
        double flangia = FlangiaPropria(c.larghezza);
        for (const double f : t.flange)
            flangia = std::max(flangia, f);
        c.xh1 = std::max(c.xh0 + c.lunghezza, flangia / 2 + 5);
        c.lunghezza = c.xh1 - c.xh0;
        c.G = c.xh1 - c.e;
        c.H = R(c.e / 2);
        c.I = c.e - c.H;
        c.M = 2 * c.e - c.H;
    } else if (s.Kz()) {
        // Worm: the worm housing centred on the output (wheel) axis, which runs across
        // it; the worm (motor) axis over the wheel's at the centre distance a (the size).
        // The wheel's tip circle (pitch radius a - d1/2, teeth 0.1 a) and a wall clear
        // the feet (0.12 of the output axis height); the largest input flange clears
        // them round the worm axis; the housing's top covers the worm's teeth with a
        // wall. Lengths along the motor axis count from the output axis, as series S's:
        // G to the input-side foot hole, H and I on to the housing's input face.
        const double a = InterasseVite(s, t);
        const double d1 = fisica::DiametroVite(a);
        const double dente = 0.1 * a, parete = R(0.06 * a + 6);
        c.larghezza = R(1.2 * g + 40);
        c.yo = std::max({R(0.8 * g + 45), AsseCoassiale(t) - a, std::ceil((a - d1 / 2 + dente + parete) / 0.88)});
        // Every flange form's flange goes on a unit with feet too (the feet's drawing
        // carries the flange the selection puts on it): its rim, and every input part
        // round the worm axis, stand over the foot plate.
        const double flangia = FlangiaPropria(c.larghezza) / 2;
        for (;; c.yo += 1) {
            c.ya = c.yo + a;
            c.altezza = c.ya + R(d1 / 2 + dente + parete);
            if (c.yo - flangia >= SpessorePiede(c) && c.ya - IngressoSottoAsse(t) >= SpessorePiede(c))
                break;
        }
        c.lunghezza = R(1.9 * g + 70);
        c.xh0 = -R(c.lunghezza / 2);
        c.xh1 = c.xh0 + c.lunghezza;
        c.G = c.xh1 - c.e;
        c.H = R(c.e / 2);
        c.I = c.e - c.H;
        c.M = 2 * c.e - c.H;
    } else {
        // Series C: the motor stands on the input face, the output shaft out of the far
        // face; its axis runs below the motor's by the last stage's centre distance, as
        // series F's does, far enough that what comes out of the input face round the
        // output axis (a hollow bore, its shrink disc, a second shaft end) passes under
        // the largest adapter flange and compact motor (InterasseMotore; the generator
        // checks every adapter, motor and terminal box: ControllaIngombri). The
        // output axis keeps the height that lifts the largest flange over the feet.
        c.yo = AsseCoassiale(t);
        c.lunghezza = R(3.1 * g + 60);
        c.xh0 = c.ld;
        c.xh1 = c.xh0 + c.lunghezza;
        c.ya = c.yo + InterasseMotore(s, t, c, RaggioLatoUscita(s, t, c));
        CorpoDelTreno(s, t, c);
        // Series C below size 70 counts the shaft length in its chain (overall "3"): its
        // G starts at the housing's output face, the shaft's length L before it.
        const bool conAlbero = k == QLatin1String("C") && t.grandezza < 70;
        c.inizioG = conAlbero ? c.xh0 : 0;
        c.G = c.xh0 + c.e - c.inizioG;
        c.I = c.e;
        c.H = c.xh1 - c.e - c.inizioG - c.G;
        c.M = c.xh1 + c.e - c.inizioG - c.G - c.H;
    }
    // The feet's bolt holes stand beside the housing, each one hole diameter clear of its
    // wall at the hole's edge (room for the bolt's head, its washer and a socket), and the
    // foot reaches one hole diameter past each hole's centre: a washer's seat.
    c.foroPiede = 2 * R(0.025 * c.lunghezza + 4);
    c.fori = c.larghezza + 3 * c.foroPiede;
    c.piede = c.fori + 2 * c.foroPiede;
    for (const QString& foro : t.alberi)
        c.manicotto = std::max(c.manicotto, fisica::DiametroManicotto(foro.toDouble()));
    // Series A, S and KZ bring their output out of the housing's sides, over the foot
    // plate's width; series C and F out of the housing's end, which the plate passes by e
    // along the axis (it reaches e past each end, as the drawings draw it).
    if (k == QLatin1String("A") || k == QLatin1String("S") || s.Kz())
        c.piedeOltreUscita = (c.piede - c.larghezza) / 2;
    else
        c.piedeOltreUscita = c.e;
    for (const double v : {c.G, c.H, c.I, c.M, c.yo})
        if (v <= 0)
            throw std::runtime_error(QStringLiteral("series %1 size %2: a dimension of the model is not positive")
                                         .arg(k).arg(t.grandezza).toStdString());
    return c;
}

} // namespace

double FlangiaCodice(const DatiSerie& s, const TagliaRiduttore& t, const QString& codice)
{
    // The longest form code the code starts with; the rest names the flange.
    QString forma;
    for (const FormaUscita& f : s.forme)
        if (codice.startsWith(f.codice) && f.codice.size() > forma.size())
            forma = f.codice;
    QString resto = codice.mid(forma.size());
    if (s.Kz()) {
        // Series KZ's flange forms carry their flange whatever the side it stands on
        // (the rest of the code): "flange C" a smaller one. It grows with the housing.
        const FormaUscita* f = s.Forma(forma);
        if (!f || f->flangia.isEmpty())
            return 0;
        const double larghezza = Calcola(s, t).larghezza;
        return forma.startsWith(QLatin1String("FC")) ? R(1.1 * larghezza + 10) : FlangiaPropria(larghezza);
    }
    // Series C's own row of a unit names the bore between the form and the letter ("UH60A").
    while (!forma.isEmpty() && !resto.isEmpty() && resto.front().isDigit())
        resto.remove(0, 1);
    if (forma.isEmpty() && codice.startsWith(QLatin1Char('F')))
        resto = codice.mid(1);   // "F" and the letter: a flange alone
    auto diametro = [&](int k) { return k >= 0 && k < 3 ? t.flange[static_cast<size_t>(k)] : 0.0; };
    // A form whose description names a flange it does not offer as an option carries
    // its own (series S's F, FA, HF): the size's first flange, or one that grows with
    // the housing; a "small" one less.
    if (const FormaUscita* f = s.Forma(forma); f && resto.isEmpty() && f->flangia.isEmpty()
        && f->descrizione.contains(QLatin1String("flange"))) {
        const double larghezza = Calcola(s, t).larghezza;
        if (f->descrizione.contains(QLatin1String("small")))
            return R(1.1 * larghezza + 10);
        for (int k = 0; k < 3; ++k)
            if (diametro(k) > 0)
                return diametro(k);
        return FlangiaPropria(larghezza);
    }
    if (resto.size() == 1 && resto.at(0) >= QLatin1Char('A') && resto.at(0) <= QLatin1Char('C'))
        return diametro(resto.at(0).unicode() - u'A');
    if (resto == QLatin1String("F")) {   // series C's quick code: the first flange
        for (int k = 0; k < 3; ++k)
            if (diametro(k) > 0)
                return diametro(k);
    }
    return 0;
}

CorpoRiduttore Corpo(const DatiSerie& s, const TagliaRiduttore& t) { return Calcola(s, t); }

double SpessorePiede(const CorpoRiduttore& c) { return R(0.07 * c.altezza + 4); }

double MassaCorpo(const DatiSerie& s, const TagliaRiduttore& t)
{
    const CorpoRiduttore c = Calcola(s, t);
    const double p = PareteCorpo(t.grandezza);
    const double guscio = c.altezza * c.lunghezza * c.larghezza - (c.altezza - 2 * p) * (c.lunghezza - 2 * p) * (c.larghezza - 2 * p);
    // The 2-stage unit's gears: the heaviest train of the size's 2-stage rows.
    double ingranaggi = 0;
    const double uscita = AlberoDiUscita(t, c), ruota = c.larghezza - 2 * p;
    PerOgniRiga(s, t, [&](int stadi, double i, double coppia) {
        if (stadi == 2)
            ingranaggi = std::max(ingranaggi, MassaIngranaggi(Treno(stadi, i, coppia, uscita, c.ya - c.yo, ruota)));
    });
    return fisica::Arrotonda((t.lega ? kDensitaLega : kDensitaGhisa) * guscio / 1e6 + ingranaggi, 1);
}

double OlioCorpo(const DatiSerie& s, const TagliaRiduttore& t)
{
    const CorpoRiduttore c = Calcola(s, t);
    const double parete = PareteCorpo(t.grandezza);
    const double ruota = c.larghezza - 2 * parete;
    const double fondo = SpessorePiede(c) + parete;
    const double bagno = c.yo - ruota / 2 - fondo + ruota / 6;
    // The wheels and shafts take a fifth of the bath's room.
    return fisica::Arrotonda(0.8 * ruota * (c.lunghezza - 2 * parete) * bagno / 1e6, 2);
}

bool InterasseDallaFaccia(const DatiSerie& s, const TagliaRiduttore& t)
{
    if (!s.MassaDalCorpo())
        return false;
    const CorpoRiduttore c = Calcola(s, t);
    return InterasseDeiTreni(s, t, c) < c.ya - c.yo;
}

QString GuastoTreno(const Riduttore& r, const CorpoRiduttore& c)
{
    const int stadi = r.gruppo->Stadi();
    const double parete = PareteCorpo(r.Grandezza()), ruota = c.larghezza - 2 * parete, distanza = c.ya - c.yo;
    const QString dove = QStringLiteral("%1: %2 i %3: ").arg(r.taglia->origine, r.Tipo()).arg(r.i);
    if (InterasseMinimo(stadi, r.i, r.m2[1], AlberoDiUscita(*r.taglia, c)) <= 0)
        return dove + QStringLiteral("its ratio splits into no %1 stages of %2 to %3 that carry %4 Nm")
                          .arg(stadi).arg(ingranaggi::kRapportoMinimo).arg(ingranaggi::kRapportoMassimo).arg(r.m2[1]);
    const TrenoIngranaggi treno = Treno(stadi, r.i, r.m2[1], AlberoDiUscita(*r.taglia, c), distanza, ruota);
    if (treno.stadi.isEmpty())
        return dove + QStringLiteral("no train of %1 stages that carries %2 Nm spans the %3 mm between the axes with wheels of %4 mm at most")
                          .arg(stadi).arg(r.m2[1]).arg(distanza).arg(ruota);
    QStringList guasti = GuastiTreno(treno);
    if (c.ya + treno.SopraMotore() > c.altezza - parete + 1e-6 || c.yo - treno.SottoUscita() < SpessorePiede(c) + parete - 1e-6)
        guasti << QStringLiteral("its gears reach through the housing's top or floor");
    return guasti.isEmpty() ? QString() : dove + guasti.join(QStringLiteral("; "));
}

QStringList GuastiTreni(const DatiSerie& s)
{
    QStringList guasti;
    if (!s.MassaDalCorpo())
        return guasti;
    QMap<int, CorpoRiduttore> corpi;
    for (const TagliaRiduttore& t : s.taglie)
        corpi.insert(t.grandezza, Calcola(s, t));
    for (const Riduttore& r : s.riduttori)
        if (const QString g = GuastoTreno(r, corpi[r.Grandezza()]); !g.isEmpty())
            guasti << g;
    return guasti;
}

void ControllaTreni(const DatiSerie& s)
{
    if (const QStringList guasti = GuastiTreni(s); !guasti.isEmpty())
        throw std::runtime_error(guasti.join(u'\n').toStdString());
}

double DiametroBossUscita(const DatiSerie& s, const CorpoRiduttore& c)
{
    const bool lungoAsse = s.codice == QLatin1String("C") || s.codice == QLatin1String("F");
    // Under a worm (S, KZ) the boss keeps clear of the worm's axis.
    const double vite = c.ya > c.yo ? c.ya - c.yo : c.altezza;
    const double spazio = lungoAsse ? std::min({c.larghezza / 2, c.yo, c.altezza - c.yo})
                                    : std::min({c.yo, c.altezza - c.yo, -c.xh0, c.xh1, vite});
    return 2 * 0.8 * spazio;
}

double SporgenzaBossUscita(const CorpoRiduttore& c) { return R(0.07 * c.larghezza); }

void ControllaAlberiCavi(const DatiSerie& s)
{
    QStringList guasti;
    for (const TagliaRiduttore& t : s.taglie) {
        if (t.alberi.isEmpty())
            continue;
        const double coppia = CoppiaMassima(s, t);
        const double boss = DiametroBossUscita(s, Calcola(s, t));
        for (const QString& d : t.alberi) {
            const double foro = d.toDouble();
            const QString dove = QStringLiteral("series %1 size %2, bore %3: ").arg(s.codice).arg(t.grandezza).arg(d);
            const double tensione = fisica::TensioneTorsione(coppia, foro);
            if (tensione > fisica::kTorsioneForo)
                guasti << dove + QStringLiteral("%1 Nm twist its shaft at %2 MPa").arg(coppia).arg(tensione, 0, 'f', 1);
            if (fisica::DiametroManicotto(foro) > boss)
                guasti << dove + QStringLiteral("its sleeve of %1 mm does not fit the boss of %2 mm").arg(fisica::DiametroManicotto(foro)).arg(boss);
        }
    }
    if (!guasti.isEmpty())
        throw std::runtime_error(guasti.join(u'\n').toStdString());
}

// The bore of a hollow output shaft that a code names: the form's own bore when the
// code ends in one of the size's bores ("H30"), else the size's standard bore; 0 for a
// code of a solid shaft. The drawings print it as the output's D, the bore the
// designation names.
double AlberoCavo(const DatiSerie& s, const TagliaRiduttore& t, const QString& codice)
{
    const FormaUscita* forma = nullptr;
    for (const FormaUscita& f : s.forme)
        if (codice.startsWith(f.codice) && (!forma || f.codice.size() > forma->codice.size()))
            forma = &f;
    if (!forma || !(forma->cava || forma->calettatore))
        return 0;
    QString resto = codice.mid(forma->codice.size());
    qsizetype cifre = 0;   // a flange letter may follow the bore ("UH60A")
    while (cifre < resto.size() && resto.at(cifre).isDigit())
        ++cifre;
    resto.truncate(cifre);
    if (t.alberi.contains(resto))
        return resto.toDouble();
    if (!t.alberi.isEmpty())
        return t.alberi.front().toDouble();
    return Calcola(s, t).d;
}

bool ConCalettatore(const FormaUscita& f)
{
    return f.calettatore || f.descrizione.contains(QLatin1String("shrink disc"));
}

DiscoCalettatore CalettatoreDelForo(double foro)
{
    // 2.5 bores across, as long as its clamping rings take.
    return {1.25 * foro, R(0.45 * foro + 4)};
}

double MezzaFlangiaQuadra(double ac, bool b14) { return (b14 ? 0.9 : 1.1) * ac / 2; }

double SpessoreFlangiaMotore(int telaio) { return R(0.07 * telaio + 4); }

ScatolaMorsetti Morsetti(double telaio, double ac, bool freno)
{
    const double k = freno ? 1.2 : 1.0;
    return {k * (0.75 * telaio + 10), k * (0.7 * telaio + 10), k * (0.45 * telaio + 8), 0.85 * ac / 2};
}

double TelaioCompatto(int grandezza) { return 56 + 9 * std::min(grandezza, 5); }

double IngressoSottoAsse(const TagliaRiduttore& t)
{
    double r = FlangiaMassima(t) / 2;
    for (const int telaio : t.TelaiIec()) {
        TelaioMotore m;
        m.numero = telaio;
        m.tipo = QStringLiteral("HT%1").arg(telaio);
        r = std::max(r, MezzaFlangiaQuadra(Quota(QuoteMotore(m, 0), QStringLiteral("AC")), false));
    }
    return r;
}

double CatenaMinimaA(int grandezza) { return R(0.6 * grandezza + 24); }

double AsseMotoreS(int grandezza)
{
    // The drawings compute series S's overall height from this size term.
    return CostanteGrandezzaS(static_cast<qint16>(grandezza));
}

double Quota(const ColonneQuote& c, const QString& colonna)
{
    for (const auto& [nome, valore] : c)
        if (nome == colonna)
            return valore;
    throw std::runtime_error((QStringLiteral("no dimension column ") + colonna).toStdString());
}

double QuotaComplessiva(const QString& serie, int grandezza, const QString& p, const QMap<QString, double>& v, const ColonneQuote& motore)
{
    const auto V = [&](const char* q) { return v.value(QString::fromLatin1(q), 0.0); };
    const auto M = [&](const char* c) { return Quota(motore, QString::fromLatin1(c)); };
    const bool c = serie == QLatin1String("C"), a = serie == QLatin1String("A"), f = serie == QLatin1String("F"),
               vite = serie == QLatin1String("S"), kz = serie == QLatin1String("KZ");
    const double asse = M("VV") + M("LL") / 2;   // the terminal box's middle, off the motor's flange
    const double albero = c && grandezza < 70 ? V("L") : 0;
    if (p == QLatin1String("#"))
        return V("7") + M("LB");
    if (p == QLatin1String("3"))
        return c      ? V("7") - V("G") - V("H") - V("I") - albero + asse
               : a    ? V("7") - V("T") + asse
               : vite ? V("7") - V("G") - V("H") - V("I") + asse
               : kz   ? V("7") + asse
                      : 0;
    if (p == QLatin1String("4"))
        return c      ? V("7") - V("G") - albero + asse
               : vite ? V("7") - V("G") + asse
               : a    ? V("7") - V("T") + asse
               : f    ? V("7") + asse
                      : 0;
    if (p == QLatin1String("5"))
        return V("7") - V("G") - V("H") - V("M") + asse;
    if (p == QLatin1String("2"))
        return c ? V("R") + M("AC") / 2 : vite ? AsseMotoreS(grandezza) + M("AC") / 2 : 0;
    if (p == QLatin1String("1"))
        return c      ? V("R") + M("AC") / 2
               : a    ? V("H") + V("0") / 2
               : f    ? V("I") + V("R") + M("AD") / 2
               : vite ? V("L") + M("AC") / 2
                      : 0;
    return 0;
}

ColonneQuote QuoteComune(const DatiSerie& s, const TagliaRiduttore& t)
{
    const CorpoRiduttore c = Calcola(s, t);
    ColonneQuote q = {{QStringLiteral("H"), c.altezza},   {QStringLiteral("H1"), c.G},
                      {QStringLiteral("L"), c.lunghezza}, {QStringLiteral("L1"), c.H},
                      {QStringLiteral("B"), c.larghezza}, {QStringLiteral("B1"), c.I},
                      {QStringLiteral("M"), c.M},         {QStringLiteral("N"), c.fori},
                      {QStringLiteral("HP"), SpessorePiede(c)}};
    // Series A and F read no size-and-form row for part 1: what their overall
    // dimensions need besides stands here.
    // From the output axis to the housing's input face: series A's T; the worm series'
    // and series F's side views without feet place their housing by it, the chain to the
    // feet's holes gone.
    if (s.codice == QLatin1String("A") || s.codice == QLatin1String("S") || s.Kz() || s.codice == QLatin1String("F"))
        q.push_back({QStringLiteral("T1"), c.xh1});
    if (s.codice == QLatin1String("F"))
        q.push_back({QStringLiteral("E1"), c.yo});
    // Series C's motor axis height, what its overall height (R + AC/2) reads as R: the
    // output axis below it is the size-and-form row's E.
    if (s.codice == QLatin1String("C"))
        q.push_back({QStringLiteral("E2"), c.ya});
    return q;
}

bool FlangiaSola(const DatiSerie& s, const TagliaRiduttore& t, const QString& codice)
{
    bool sola = FlangiaCodice(s, t, codice) > 0 && codice.size() == 2 && codice.startsWith(QLatin1Char('F'));
    for (const FormaUscita& f : s.forme)
        sola = sola && !codice.startsWith(f.codice);
    return sola;
}

FlangiaUscitaFF FlangiaDiUscita(double p)
{
    const fisica::FlangiaIec ff = fisica::FlangiaFF(p);
    return {p, p - (ff.p - ff.m), p - (ff.p - ff.n), ff.s, ff.fori};
}

ColonneQuote QuoteForma(const DatiSerie& s, const TagliaRiduttore& t, const QString& codice)
{
    const CorpoRiduttore c = Calcola(s, t);
    const double flangia = FlangiaCodice(s, t, codice);
    const bool soloFlangia = FlangiaSola(s, t, codice);
    const double cava = AlberoCavo(s, t, codice);
    return {{QStringLiteral("D"), cava > 0 ? cava : c.d},
            {QStringLiteral("LD"), c.ld},
            {QStringLiteral("E"), c.yo},
            {QStringLiteral("P"), flangia > 0 ? flangia : c.larghezza},
            {QStringLiteral("Q"), c.piede},
            {QStringLiteral("S"), soloFlangia ? FlangiaDiUscita(flangia).s : c.altezza},
            {QStringLiteral("T"), c.piede / 2},
            {QStringLiteral("Z"), c.altezza - c.yo}};
}

PreStadio PreStadioKzr(const DatiSerie& s, const TagliaRiduttore& t)
{
    const double rapporto = s.Kz() ? s.Gruppo(QStringLiteral("KZR")).pre : 1.0;
    if (rapporto <= 1)
        return {};
    const CorpoRiduttore c = Calcola(s, t);
    PreStadio p;
    // The pinion shaft carries 1/ratio of the torque the worm shaft is sized for, at the
    // same stress: the ISO 775 shaft that does, never larger than the worm shaft.
    const double vite = Quota(QuoteHs(s, t), QStringLiteral("D2"));
    const double coppiaVite = fisica::kTorsioneAmmessa * std::numbers::pi * std::pow(vite, 3) / 16000;
    p.albero = std::min(vite, fisica::DiametroAlbero(coppiaVite / rapporto));
    // The pair grows with the housing; its pinion, cut on the shaft, keeps a pitch
    // diameter of 1.3 shafts at least.
    p.interasse = std::max(R(0.3 * c.larghezza), std::ceil(0.65 * p.albero * (1 + rapporto)));
    const double ruota = 1.1 * p.interasse * rapporto / (1 + rapporto);   // tip radii
    const double pignone = std::max(1.1 * p.interasse / (1 + rapporto), 0.9 * p.albero);
    const double parete = R(0.05 * c.larghezza + 4);
    // Along the axes: the gears' face (0.4 of the centre distance) between two walls
    // that carry the bearings.
    p.lunghezza = R(0.4 * p.interasse) + 2 * parete;
    p.basso = std::round(c.ya - ruota - parete);
    p.alto = std::round(c.ya + p.interasse + pignone + parete);
    p.larghezza = 2 * std::round(ruota + parete);
    return p;
}

void ControllaPreStadi(const DatiSerie& s)
{
    QStringList guasti;
    for (const TagliaRiduttore& t : s.taglie) {
        if (!t.gruppi.contains(QStringLiteral("KZR")))
            continue;
        const ColonneQuote kz = QuoteHs(s, t), kzr = QuoteHs(s, t, true);
        const auto v = [](const ColonneQuote& q, const char* c) { return Quota(q, QString::fromLatin1(c)); };
        const double d = v(kzr, "D2"), dKz = v(kz, "D2");
        const double lungo = v(kzr, "LH") - v(kz, "LH");
        const double fuori = std::abs(v(kzr, "E2") - v(kz, "E2"));
        double adattatore = 1e9;
        for (const int telaio : t.TelaiIec())
            adattatore = std::min(adattatore, Quota(QuotePam(s, t, telaio, false, true), QStringLiteral("LA"))
                                                  - Quota(QuotePam(s, t, telaio, false), QStringLiteral("LA")));
        if (d > dKz || fuori < (d + dKz) / 2 || lungo < 1 || adattatore < d)
            guasti << QStringLiteral("series %1 size %2: KZR's input takes no room for its pre-stage (input shaft %3 mm, "
                                     "KZ's %4; input axis %5 mm off the worm's; shaft end %6 mm and adapters %7 mm further out)")
                          .arg(s.codice).arg(t.grandezza).arg(d).arg(dKz).arg(fuori).arg(lungo).arg(adattatore);
    }
    if (!guasti.isEmpty())
        throw std::runtime_error(guasti.join(u'\n').toStdString());
}

namespace {

// Series KZ's input rows carry the envelope of their type, which its pages print (A, B):
// the housing's height and length, with KZR's pre-stage on its input face; and the
// pre-stage's length from that face (LP, 0 on KZ), which ties KZR's length B to the
// lengths from the output axis in its side view.
ColonneQuote ConInvolucroKz(const DatiSerie& s, const CorpoRiduttore& c, const PreStadio& p, ColonneQuote q)
{
    if (s.Kz())
        q << qMakePair(QStringLiteral("HT"), std::max(c.altezza, p.alto)) << qMakePair(QStringLiteral("LT"), p.Faccia(c) - c.xh0)
          << qMakePair(QStringLiteral("LP"), p.Faccia(c) - c.xh1);
    return q;
}

} // namespace

ColonneQuote QuotePam(const DatiSerie& s, const TagliaRiduttore& t, int telaio, bool b14, bool preStadio)
{
    const CorpoRiduttore c = Calcola(s, t);
    const fisica::FlangiaIec f = b14 ? fisica::FlangiaB14(telaio) : fisica::FlangiaB5(telaio);
    const PreStadio p = preStadio ? PreStadioKzr(s, t) : PreStadio{};
    return ConInvolucroKz(s, c, p,
                          {{QStringLiteral("LA"), p.Faccia(c) + R(0.25 * telaio + 12)},
                           {QStringLiteral("P1"), f.p},
                           {QStringLiteral("N1"), f.n},
                           {QStringLiteral("M1"), f.m},
                           {QStringLiteral("S1"), f.s},
                           {QStringLiteral("NS1"), f.fori}});
}

ColonneQuote QuoteHs(const DatiSerie& s, const TagliaRiduttore& t, bool preStadio)
{
    const CorpoRiduttore c = Calcola(s, t);
    const PreStadio p = preStadio ? PreStadioKzr(s, t) : PreStadio{};
    // An ISO 775 shaft end, of the standard's long series: couplings and pulleys come
    // bored and keyed to its sizes.
    const double d = p.albero > 0 ? p.albero : fisica::AlberoNormale(R(0.25 * t.grandezza + 9));
    const double l = fisica::LunghezzaAlberoNormale(d);
    return ConInvolucroKz(s, c, p,
                          {{QStringLiteral("LH"), p.Faccia(c) + R(0.05 * t.grandezza + 8) + l},
                           {QStringLiteral("D2"), d},
                           {QStringLiteral("L2"), l},
                           {QStringLiteral("E2"), p.Asse(c)}});
}

ColonneQuote QuoteCompatto(const DatiSerie& s, const TagliaRiduttore& t, int numero, bool freno)
{
    const CorpoRiduttore c = Calcola(s, t);
    const double ac = CorpoCompatto(numero);
    return {{QStringLiteral("LC"), R(0.6 * t.grandezza + 150 + 25 * numero + (freno ? 40 : 0))},
            {QStringLiteral("AC"), ac},
            {QStringLiteral("HC"), c.ya + SportaCompatto(numero)},
            {QStringLiteral("LF"), R(0.55 * ac + 15)}};   // the brake release lever, as the IEC motors' LF
}

ColonneQuote QuoteMotore(const TelaioMotore& m, double allunga)
{
    const double f = m.numero;
    // Longer frames of one number: S, M, L after the number, then a longer core A, B, C, D.
    // Each step stays short of what the next frame number adds (0.32 f at least), so that
    // a 90L is still shorter than a 100L.
    const QString tipo = m.tipo.mid(m.Famiglia().size() + QString::number(m.numero).size());
    double piu = 0;
    for (const QChar lettera : tipo) {
        if (lettera == QLatin1Char('M'))
            piu += 0.1 * f;
        else if (lettera == QLatin1Char('L'))
            piu += 0.2 * f;
        else if (lettera >= QLatin1Char('A') && lettera <= QLatin1Char('D'))
            piu += (lettera.unicode() - u'A') * 0.03 * f;
    }
    const double ac = R(1.8 * f + 10);
    const double scatola = R(0.45 * f + 15);   // terminal box over the motor body
    const fisica::FlangiaIec flangia = fisica::FlangiaB5(m.numero);
    return {{QStringLiteral("LB"), R(3.2 * f + 10 + piu + allunga * 1.9 * f)},
            {QStringLiteral("AC"), ac},
            {QStringLiteral("VV"), R(0.9 * f + 20)},
            {QStringLiteral("LL"), R(1.2 * f + 15)},
            {QStringLiteral("AD"), ac + 2 * scatola},
            {QStringLiteral("HD"), R(2.5 * f + 5)},
            {QStringLiteral("FP"), flangia.p},
            {QStringLiteral("FM"), flangia.m},
            {QStringLiteral("FN"), flangia.n},
            {QStringLiteral("FS"), flangia.s},
            {QStringLiteral("NFS"), flangia.fori},
            // The brake release lever's knob, over the motor axis: always above the
            // flange's rim (P1 / 2, 5 mm at least at every frame) and below the terminal
            // box. At f + 20 it stood level with a frame 80's flange rim, and a template
            // drawn for that motor could not draw another motor's lever and flange each at
            // its length: both dimensions ended on one line.
            {QStringLiteral("LF"), f + 30}};
}

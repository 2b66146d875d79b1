#include "unit_clearance.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "dxf_model.h"
#include "motors_data.h"
#include "series_data.h"
#include "unit_dimensions.h"
#include "unit_feet.h"

namespace {

// Series whose output runs along the motor axis below it (C and F: the output shaft out
// of the far face, a second end, a hollow bore and its shrink disc out of the input face).
bool UscitaSullIngresso(const QString& serie)
{
    return serie == QLatin1String("C") || serie == QLatin1String("F");
}

QString Mm(double v)
{
    return QString::number(std::round(v * 10) / 10);
}

// The boxes a DXF layer's solids fill: boxes, and cylinders as long as their axis and
// as wide as their diameter across it.
QList<Ingombro> Solidi(const ModelloDxf& m, bool (*parte)(const QString&))
{
    QList<Ingombro> r;
    for (const Primitiva& p : m.primitive) {
        const QString& layer = m.stili.at(p.stile).layer;
        if (!parte(layer))
            continue;
        Punto3 a = p.a, b = p.b;
        if (p.tipo == Primitiva::Cilindro) {
            for (size_t k = 0; k < 3; ++k)
                if (static_cast<int>(k) != p.asse) {
                    a[k] -= p.r;
                    b[k] += p.r;
                }
        } else if (p.tipo != Primitiva::Scatola) {
            continue;
        }
        r << Ingombro{layer, std::min(a[0], b[0]), std::max(a[0], b[0]), std::min(a[1], b[1]),
                      std::max(a[1], b[1]),   std::min(a[2], b[2]), std::max(a[2], b[2])};
    }
    return r;
}

bool LayerIngresso(const QString& l)
{
    return l.startsWith(QLatin1String("IEC")) || l.startsWith(QLatin1String("PAM")) || l.startsWith(QLatin1String("COMP_"))
           || l == QLatin1String("ENTRATA_HS");
}

// Series C and F: the input layers but the terminal boxes turned under their motors,
// towards the output axis, which the catalogue offers only where they clear the form's
// parts (ScatolaSottoControUscita): a drawing holds every position's layer at once.
bool LayerIngressoNonSotto(const QString& l)
{
    static const QRegularExpression sotto(QStringLiteral("MORS_(FRENO_)?S(_V[FB])?$"));
    return LayerIngresso(l) && !l.contains(sotto);
}

bool LayerUscitaSullIngresso(const QString& l)
{
    return l == QLatin1String("USC_ALBERO_2") || l.startsWith(QLatin1String("USC_CAVO")) || l == QLatin1String("USC_CALETTATORE");
}

// Series A, S and KZ: every part of the output, across the motor axis (shafts, bores,
// shrink disc, flanges, the torque arm's lug, KZ's limiter), but the feet and pads.
bool LayerUscitaTraversa(const QString& l)
{
    return (l.startsWith(QLatin1String("USC_")) && l != QLatin1String("USC_PIEDI") && l != QLatin1String("USC_FORI_U"))
           || l == QLatin1String("LIMITATORE");
}

// Series A, S and KZ: round the output axis, across the motor axis at the output
// reference, the output flanges the size takes (each letter, and a flange form's own) on
// both sides of the housing beyond its bosses, as thick as a reinforced one with its
// spigot; and series A's shrink disc on side 2.
QList<Ingombro> IngombriTraversi(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c)
{
    QList<Ingombro> r;
    const double lato = c.larghezza / 2 + SporgenzaBossUscita(c);
    QList<double> flange;
    for (const double f : t.flange)
        if (f > 0 && !flange.contains(f))
            flange << f;
    for (const FormaUscita& f : s.FormeDi(t.grandezza))
        if (const double p = FlangiaCodice(s, t, f.codice); p > 0 && !flange.contains(p))
            flange << p;
    for (const double p : flange) {
        const double fuori = lato + std::round(1.7 * (0.06 * p + 6)) * 1.3 + 1;
        r << Ingombro{QStringLiteral("the output flange P %1").arg(p), -p / 2, p / 2, -fuori, fuori, c.yo - p / 2, c.yo + p / 2};
    }
    for (const FormaUscita& f : s.FormeDi(t.grandezza))
        if (ConCalettatore(f) && !t.alberi.isEmpty()) {
            const DiscoCalettatore k = CalettatoreDelForo(t.alberi.front().toDouble());
            r << Ingombro{QStringLiteral("the shrink disc of bore %1 (%2 across)").arg(t.alberi.front()).arg(2 * k.raggio), -k.raggio,
                          k.raggio, -lato - k.lunghezza, -lato, c.yo - k.raggio, c.yo + k.raggio};
            break;
        }
    return r;
}

// A terminal box `raggio` from the motor axis on top and beside the motor (N, W, E), half
// its width across below the axis: its position under the motor (S), towards the output
// axis of series C and F, has a rule of its own (ScatolaSottoControUscita).
Ingombro ScatolaNonSotto(const QString& nome, double x0, double x1, double z, double raggio, double telaio, double ac)
{
    Ingombro i = IngombroTondo(nome, x0, x1, z, raggio);
    i.z0 = z - std::min(raggio, MorsettieraSottoAsse(QLatin1Char('W'), raggio, telaio, ac));
    return i;
}

} // namespace

Ingombro IngombroTondo(const QString& nome, double x0, double x1, double z, double r)
{
    return {nome, std::min(x0, x1), std::max(x0, x1), -r, r, z - r, z + r};
}

QStringList Scontri(const QList<Ingombro>& motore, const QList<Ingombro>& uscita)
{
    constexpr double kTocco = 1e-6;
    QStringList r;
    QSet<QString> detti;
    for (const Ingombro& m : motore)
        for (const Ingombro& u : uscita) {
            const double lungo = std::min(m.x1, u.x1) - std::max(m.x0, u.x0);
            const double largo = std::min(m.y1, u.y1) - std::max(m.y0, u.y0);
            const double alto = std::min(m.z1, u.z1) - std::max(m.z0, u.z0);
            if (lungo < -kTocco || largo <= kTocco || alto <= kTocco)
                continue;
            const QString s = QStringLiteral("%1 meets %2").arg(m.nome, u.nome);
            if (detti.contains(s))
                continue;
            detti.insert(s);
            r << s + QStringLiteral(" (%1 x %2 mm from the side)").arg(Mm(std::max(lungo, 0.0)), Mm(alto));
        }
    return r;
}

QList<Ingombro> IngombriFormaUscita(const TagliaRiduttore& t, const CorpoRiduttore& c, const FormaUscita& f)
{
    QList<Ingombro> r;
    if (f.doppio)
        r << IngombroTondo(QStringLiteral("the second shaft end D %1").arg(c.d), c.xh1, c.xh1 + c.ld, c.yo, c.d / 2);
    if (!f.cava && !f.calettatore)
        return r;
    // A form for a shrink disc alone takes the size's first bore; a hollow form any.
    const QStringList fori = f.cava ? t.alberi : t.alberi.mid(0, 1);
    for (const QString& testo : fori) {
        const double foro = testo.toDouble();
        r << IngombroTondo(QStringLiteral("the hollow bore %1").arg(testo), c.xh0, c.xh1, c.yo, foro / 2);
        if (ConCalettatore(f)) {
            const DiscoCalettatore k = CalettatoreDelForo(foro);
            r << IngombroTondo(QStringLiteral("the shrink disc of bore %1 (%2 across)").arg(testo).arg(2 * k.raggio), c.xh1,
                               c.xh1 + k.lunghezza, c.yo, k.raggio);
        }
    }
    return r;
}

QList<Ingombro> IngombriUscita(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c)
{
    if (!UscitaSullIngresso(s.codice))
        return IngombriTraversi(s, t, c);
    QList<Ingombro> r;
    QSet<QString> nomi;
    for (const FormaUscita& f : s.forme)
        if (f.Esiste(t.grandezza))
            for (const Ingombro& i : IngombriFormaUscita(t, c, f))
                if (!nomi.contains(i.nome)) {
                    nomi.insert(i.nome);
                    r << i;
                }
    return r;
}

bool ScatolaSottoControUscita(const TagliaRiduttore& t, const CorpoRiduttore& c, const FormaUscita& f, double x0, double x1, double sotto)
{
    const Ingombro scatola = IngombroTondo(QStringLiteral("the terminal box under the motor"), x0, x1, c.ya, sotto + kAriaScatola);
    QList<Ingombro> uscita = IngombriFormaUscita(t, c, f);
    // A hollow form takes the slow shaft, which the drawings show out of the input face
    // too: 2.5 bores long, its collar 1.5 bores across (the largest bore's).
    if (f.cava && !t.alberi.isEmpty()) {
        double foro = 0;
        for (const QString& a : t.alberi)
            foro = std::max(foro, a.toDouble());
        uscita << IngombroTondo(QStringLiteral("the slow shaft"), c.xh1, c.xh1 + std::round(2.5 * foro), c.yo, 0.75 * foro);
    }
    return !Scontri({scatola}, uscita).isEmpty();
}

double RaggioLatoUscita(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c)
{
    double r = 0;
    for (const Ingombro& i : IngombriUscita(s, t, c))
        r = std::max(r, (i.z1 - i.z0) / 2);
    return r;
}

QList<Ingombro> IngombriIngresso(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c)
{
    QList<Ingombro> r;
    const double z = c.ya;
    // B5 flanges: a B14 row's flange is the smaller, its face where the B5 row's is.
    for (const int telaio : t.TelaiIec()) {
        const ColonneQuote pam = QuotePam(s, t, telaio, false);
        const double la = Quota(pam, QStringLiteral("LA")), p1 = Quota(pam, QStringLiteral("P1"));
        r << IngombroTondo(QStringLiteral("adapter %1 (P1 %2)").arg(telaio).arg(p1), c.xh1, la, z, p1 / 2);
        TelaioMotore m;
        m.tipo = QString::number(telaio);
        m.numero = telaio;
        const ColonneQuote mot = QuoteMotore(m, 1);   // a brake motor's, the longest
        const auto v = [&](const char* colonna) { return Quota(mot, QString::fromLatin1(colonna)); };
        r << IngombroTondo(QStringLiteral("IEC %1 motor body (AC %2)").arg(telaio).arg(v("AC")), la, la + v("LB"), z, v("AC") / 2);
        r << ScatolaNonSotto(QStringLiteral("IEC %1 terminal box (AD %2)").arg(telaio).arg(v("AD")), la + v("VV"),
                             la + v("VV") + v("LL"), z, v("AD") / 2, telaio, v("AC"));
    }
    // A compact motor's box reaches as far from its axis as above it (HC over the size's own
    // axis). Under the motor only where the catalogue offers it (ScatolaSottoControUscita).
    const double asse = Corpo(s, t).ya;
    for (const QString& n : t.compatti)
        for (const bool freno : {false, true}) {
            const ColonneQuote q = QuoteCompatto(s, t, n.toInt(), freno);
            const double lc = Quota(q, QStringLiteral("LC")), ac = Quota(q, QStringLiteral("AC"));
            const QString motore = QStringLiteral("compact motor %1%2").arg(n, freno ? QStringLiteral(" with brake") : QString());
            r << IngombroTondo(motore + QStringLiteral(" (AC %1)").arg(ac), c.xh1, c.xh1 + lc, z, ac / 2);
            r << ScatolaNonSotto(motore + QStringLiteral(" terminal box (HC %1)").arg(Quota(q, QStringLiteral("HC"))), c.xh1,
                                 c.xh1 + lc, z, Quota(q, QStringLiteral("HC")) - asse, TelaioCompatto(n.toInt()), ac);
        }
    const ColonneQuote hs = QuoteHs(s, t);
    const double lh = Quota(hs, QStringLiteral("LH")), d2 = Quota(hs, QStringLiteral("D2"));
    r << IngombroTondo(QStringLiteral("input shaft D2 %1").arg(d2), lh - Quota(hs, QStringLiteral("L2")), lh, z, d2 / 2);
    return r;
}

QStringList ScontriTaglia(const DatiSerie& s, const TagliaRiduttore& t, const CorpoRiduttore& c)
{
    QStringList r;
    const QList<Ingombro> uscita = IngombriUscita(s, t, c);
    if (uscita.isEmpty())
        return r;
    for (const QString& x : Scontri(IngombriIngresso(s, t, c), uscita))
        r << QStringLiteral("%1: series %2 size %3: ").arg(t.origine, s.codice).arg(t.grandezza) + x;
    return r;
}

void ControllaIngombri(const DatiSerie& s)
{
    QStringList guasti;
    for (const TagliaRiduttore& t : s.taglie)
        guasti << ScontriTaglia(s, t, Corpo(s, t));
    if (!guasti.isEmpty())
        throw std::runtime_error(guasti.join(u'\n').toStdString());
}

QSet<QString> LayerFormeAssenti(const DatiSerie& s, int grandezza)
{
    QSet<QString> r;
    if (!UscitaSullIngresso(s.codice))
        return r;
    bool calettatore = false, doppio = false;
    for (const FormaUscita& f : s.FormeDi(grandezza)) {
        calettatore = calettatore || ConCalettatore(f);
        doppio = doppio || f.doppio;
    }
    if (!calettatore)
        r << QStringLiteral("USC_CALETTATORE");
    if (!doppio)
        r << QStringLiteral("USC_ALBERO_2");
    return r;
}

QStringList ScontriDxf(const ModelloDxf& m, const QString& nome, const QString& serie, const QSet<QString>& assenti)
{
    QStringList r;
    const bool sullIngresso = UscitaSullIngresso(serie);
    QList<Ingombro> uscita = Solidi(m, sullIngresso ? LayerUscitaSullIngresso : LayerUscitaTraversa);
    uscita.removeIf([&](const Ingombro& i) { return assenti.contains(i.nome); });
    for (const QString& x : Scontri(Solidi(m, sullIngresso ? LayerIngressoNonSotto : LayerIngresso), uscita))
        r << QStringLiteral("dxf: %1: layer ").arg(nome) + x;
    return r;
}

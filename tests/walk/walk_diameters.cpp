#include "walk_diameters.h"

#include <QLineF>
#include <QTransform>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

#include "drawings/drawing_scale.h"
#include "drawings/label_layout.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_file.h"
#include "drawings/wmf_painter.h"
#include "drawings/wmf_records.h"
#include "foundation/numbers.h"

namespace {

constexpr double kMm = kPuntiStampa / 25.4;
constexpr double kVicino = 0.3 * kMm;   // two places of the ink that are one
constexpr double kSalto = 5 * kMm;      // an extension line broken at a value goes on past it

double Prodotto(const QPointF& a, const QPointF& b)
{
    return a.x() * b.x() + a.y() * b.y();
}

// The placeholder of each text of the filled drawing, paired with its template's
// texts in order (the lever mark only where the drawing shows a lever).
std::map<size_t, QString> Segnaposti(const FileWmf& disegno, const QString& modello)
{
    std::map<size_t, QString> n;
    const std::optional<FileWmf> m = LeggiFileWmf(modello);
    if (!m)
        return n;
    std::vector<size_t> tm = ElementiTesto(*m), td = ElementiTesto(disegno);
    if (td.size() < tm.size())
        std::erase_if(tm, [&](size_t i) { return TestoElemento(m->record[i]) == QStringLiteral("<"); });
    for (size_t i = 0; i < tm.size() && i < td.size(); ++i)
        n.emplace(td[i], TestoElemento(m->record[tm[i]]).value_or(QString()));
    return n;
}

// The stroked segment that is the mapped dimension line `l`, either way round.
std::optional<QLineF> Inchiostro(const std::vector<QLineF>& linee, const QLineF& l)
{
    const double tolleranza = kVicino + 0.02 * l.length();
    const auto presso = [&](const QPointF& a, const QPointF& b) { return QLineF(a, b).length() <= tolleranza; };
    for (const QLineF& s : linee)
        if ((presso(s.p1(), l.p1()) && presso(s.p2(), l.p2())) || (presso(s.p1(), l.p2()) && presso(s.p2(), l.p1())))
            return s;
    return std::nullopt;
}

// A stroked segment and its pen, as the sheet recorded them.
struct Tratto {
    QLineF linea;
    PennaStampata penna;
};

// The same pen: an extension line keeps one pen along its pieces.
bool StessaPenna(const PennaStampata& a, const PennaStampata& b)
{
    return a.continua == b.continua && std::abs(a.spessore - b.spessore) <= 0.25 * std::max(a.spessore, b.spessore);
}

// A dimension line on the paper, in its own axes: u along it from its first end, v across.
struct Assi {
    QPointF o, u, v;
    double lunghezza;
    explicit Assi(const QLineF& l) : o(l.p1()), lunghezza(l.length())
    {
        u = (l.p2() - l.p1()) / std::max(lunghezza, 1e-9);
        v = QPointF(-u.y(), u.x());
    }
    double U(const QPointF& p) const { return Prodotto(p - o, u); }
    double V(const QPointF& p) const { return Prodotto(p - o, v); }
    // A segment across the line (along v) standing at u = `dove`: its extent across.
    std::optional<std::pair<double, double>> Attraverso(const QLineF& s, double dove) const
    {
        const double du = std::abs(U(s.p2()) - U(s.p1())), dv = std::abs(V(s.p2()) - V(s.p1()));
        if (dv < 1 || du > 0.02 * dv || std::abs(U(s.center()) - dove) > kVicino)
            return std::nullopt;
        return std::minmax(V(s.p1()), V(s.p2()));
    }
};

// A piece across the dimension line at one end, with its pen.
struct Pezzo {
    double da, fino;
    PennaStampata penna;
};

std::vector<Pezzo> PezziAttraverso(const Assi& a, const std::vector<Tratto>& tratti, double dove)
{
    std::vector<Pezzo> pezzi;
    for (const Tratto& t : tratti)
        if (const auto e = a.Attraverso(t.linea, dove))
            pezzi.push_back({e->first, e->second, t.penna});
    return pezzi;
}

// How far (signed, across) the extension line at u = `dove` reaches from the dimension
// line towards side `lato` (+1 or -1): the piece that crosses the line (`primo`), and its
// pieces in its own pen, broken where it passes a value, followed from it (`ultimo`).
// Nothing when no extension line stands there.
struct Estensione {
    double primo, ultimo;
    PennaStampata penna;
};
std::optional<Estensione> Estendi(const std::vector<Pezzo>& pezzi, double lato)
{
    std::optional<Estensione> migliore;
    for (const Pezzo& attraverso : pezzi) {
        if (attraverso.da > kVicino || attraverso.fino < -kVicino || std::max(std::abs(attraverso.da), std::abs(attraverso.fino)) <= kVicino)
            continue;
        const double primo = std::max(attraverso.da * lato, attraverso.fino * lato);
        double lontano = primo;
        // Where a stroke in another pen runs on along the line, the extension line has
        // reached what it comes from: a piece of its pen further on is another's (a row
        // of dimensions beyond, on the same line).
        const auto raggiunto = [&](double fin) {
            return std::any_of(pezzi.begin(), pezzi.end(), [&](const Pezzo& p) {
                return !StessaPenna(p.penna, attraverso.penna) && std::min(p.da * lato, p.fino * lato) <= fin + kSalto
                       && std::max(p.da * lato, p.fino * lato) > fin + 0.01;
            });
        };
        for (bool cresce = true; cresce && !raggiunto(lontano);) {
            cresce = false;
            for (const Pezzo& p : pezzi) {
                const double vicino = std::min(p.da * lato, p.fino * lato), oltre = std::max(p.da * lato, p.fino * lato);
                if (StessaPenna(p.penna, attraverso.penna) && vicino <= lontano + kSalto && oltre > lontano + 0.01) {
                    lontano = oltre;
                    cresce = true;
                    break;
                }
            }
        }
        if (!migliore || lontano > std::abs(migliore->ultimo))
            migliore = Estensione{primo * lato, lontano * lato, attraverso.penna};
    }
    return migliore;
}

// The two extension lines of a dimension, towards each side (`[0]` +1, `[1]` -1).
struct Estensioni {
    std::optional<Estensione> e1[2], e2[2];
    Estensioni(const std::vector<Pezzo>& pezzi1, const std::vector<Pezzo>& pezzi2)
        : e1{Estendi(pezzi1, 1), Estendi(pezzi1, -1)}, e2{Estendi(pezzi2, 1), Estendi(pezzi2, -1)}
    {
    }
    // The side they reach furthest on together: past the dimension line they stop
    // short, towards what it measures they run on.
    int Lato() const
    {
        const auto portata = [&](int i) { return e1[i] && e2[i] ? std::min(std::abs(e1[i]->ultimo), std::abs(e2[i]->ultimo)) : 0.0; };
        return portata(1) > portata(0) ? 1 : 0;
    }
};

// An outline edge (an edge, a hidden edge or a hole's axis: any pen but the extension
// line's) across the dimension line, beyond it and reaching past the end of the extension
// line at u = `dove`: what the extension line comes from. The one on its line (within
// `banda`: the ink's width and a template's rounding), which may run along the extension
// line; else, where the part is drawn off its value, the nearest that begins where the
// extension line ends, not before it (an outline running beside the extension line is
// another's), within `portata` along the dimension line: an edge drawn off its
// dimension is measured where it stands, not passed over for a circle that happens to
// be the right size. Where it stands along the dimension line, and where it begins
// across it.
struct Bordo {
    double dove, inizio;
};
std::optional<Bordo> Spigolo(const Assi& a, const std::vector<Tratto>& tratti, double dove, const Estensione& e, double banda, double portata)
{
    const double lato = e.ultimo < 0 ? -1 : 1, fine = std::abs(e.ultimo);
    std::optional<Bordo> trovato;
    for (const Tratto& t : tratti) {
        const double du = std::abs(a.U(t.linea.p2()) - a.U(t.linea.p1()));
        const double v1 = a.V(t.linea.p1()) * lato, v2 = a.V(t.linea.p2()) * lato;
        const double u = a.U(t.linea.center()), scosta = std::abs(u - dove);
        if (StessaPenna(t.penna, e.penna) || std::abs(v2 - v1) < 1 || du > 0.02 * std::abs(v2 - v1) || scosta > std::max(banda, portata))
            continue;
        const double vicino = std::min(v1, v2), lontano = std::max(v1, v2);
        const bool comincia = scosta <= banda || (vicino >= fine - kVicino && vicino <= fine + kSalto);
        if (comincia && vicino > kVicino && lontano > fine + kVicino && (!trovato || scosta < std::abs(trovato->dove - dove)))
            trovato = Bordo{u, vicino};
    }
    return trovato;
}

// Where, across the dimension line (towards `lato`), the first circle stands whose side
// the extension line at u = `dove` runs on to past its end `fine`: a circle round the
// dimension line's middle (within `centro`) that it touches, within `banda`, as an end
// view's diameter does. An extension line that reaches such a circle before any edge
// ends on the circle; a circle it crosses (a rounded outline) or one off the middle
// (another part's, a lever's knob) is not what it measures.
std::optional<double> CerchioIncontrato(const Assi& a, const std::vector<CerchioStampato>& cerchi, double dove, double lato, double fine,
                                        double banda, double centro)
{
    std::optional<double> primo;
    for (const CerchioStampato& c : cerchi) {
        const double du = std::abs(a.U(c.centro) - dove);
        if (std::abs(du - c.raggio) > banda || std::abs(a.U(c.centro) - a.lunghezza / 2) > centro)
            continue;
        const double v = a.V(c.centro) * lato - std::sqrt(std::max(0.0, c.raggio * c.raggio - du * du));
        if (v >= fine - kVicino && (!primo || v < *primo))
            primo = v;
    }
    return primo;
}

// Whether both extension lines (towards `lato`, ending at `fine1`, `fine2`) stop level
// with the centre of a circle round the dimension line's middle (within `centro`): an
// end view's diameter, its extension lines coming to the circle's widest point. They
// then measure that circle, even where an edge behind it (a housing's side, the edge of
// a face below the centre line) runs in line with them; where they stand, not how large
// the circle is drawn, tells so.
bool VistaInTesta(const Assi& a, const std::vector<CerchioStampato>& cerchi, double lato, double fine1, double fine2, double centro)
{
    const auto livello = [](double v, double fine) { return v >= fine - kVicino && v <= fine + kSalto; };
    return std::any_of(cerchi.begin(), cerchi.end(), [&](const CerchioStampato& c) {
        const double v = a.V(c.centro) * lato;
        return std::abs(a.U(c.centro) - a.lunghezza / 2) <= centro && livello(v, fine1) && livello(v, fine2);
    });
}

// A bore seen edge on: a hidden edge (a dashed line) through `punto`, and the nearest
// hidden edge beside it, parallel and as long: how far apart they are (the nearest pair,
// where another outline in hidden lines runs along the bore's edge).
std::optional<double> Bordi(const std::vector<Tratto>& tratti, const QPointF& punto)
{
    const auto distanza = [](const QLineF& l, const QPointF& p) {
        const QPointF d = l.p2() - l.p1();
        const double t = std::clamp(Prodotto(p - l.p1(), d) / std::max(Prodotto(d, d), 1e-9), 0.0, 1.0);
        return QLineF(l.pointAt(t), p).length();
    };
    std::optional<double> foro;
    for (const Tratto& bordo : tratti) {
        if (bordo.penna.continua || bordo.linea.length() < 1 || distanza(bordo.linea, punto) > kVicino)
            continue;
        const Assi a(bordo.linea);
        std::optional<double> vicino;
        for (const Tratto& altro : tratti) {
            const double v = std::abs(a.V(altro.linea.p1()));
            if (altro.penna.continua || v < 1 || std::abs(a.V(altro.linea.p2()) - a.V(altro.linea.p1())) > kVicino)
                continue;
            const double u1 = a.U(altro.linea.p1()), u2 = a.U(altro.linea.p2());
            const double da = std::min(u1, u2), fino = std::max(u1, u2);
            if (std::abs(da) <= kVicino && std::abs(fino - a.lunghezza) <= kVicino && (!vicino || v < *vicino))
                vicino = v;
        }
        if (vicino && (!foro || *vicino < *foro))
            foro = vicino;
    }
    return foro;
}

// The leader of a value standing over its shelf (file units), from where it starts: the
// line that meets the shelf's end, from its far end. Nothing for a value on no shelf.
std::optional<QLineF> Richiamo(const std::vector<QLineF>& tratti, const QPointF& testo)
{
    for (const QLineF& ripiano : tratti) {
        const double sotto = ripiano.y1() - testo.y();
        if (ripiano.y1() != ripiano.y2() || sotto < 0 || sotto > 30 || testo.x() < std::min(ripiano.x1(), ripiano.x2())
            || testo.x() > std::max(ripiano.x1(), ripiano.x2()))
            continue;
        const QPointF capo = ripiano.x1() < ripiano.x2() ? ripiano.p1() : ripiano.p2();
        for (const QLineF& l : tratti)
            if (l != ripiano && (QLineF(l.p2(), capo).length() < 1 || QLineF(l.p1(), capo).length() < 1))
                return QLineF(l.p2(), capo).length() < 1 ? l : QLineF(l.p2(), l.p1());
    }
    return std::nullopt;
}

// The centre line (a dash-dot stroke) that crosses the part at its outline, `bordo`
// across the dimension line, running along the extension lines within the part's
// extent [u0, u1] along the dimension line: where it stands along the line, the
// nearest to `centro`.
std::optional<double> AsseAttraverso(const Assi& a, const std::vector<Tratto>& tratti, double u0, double u1, double bordo, double centro)
{
    std::optional<double> asse;
    for (const Tratto& t : tratti) {
        const double du = std::abs(a.U(t.linea.p2()) - a.U(t.linea.p1()));
        const double v1 = a.V(t.linea.p1()), v2 = a.V(t.linea.p2()), u = a.U(t.linea.center());
        if (t.penna.continua || t.penna.stile != Qt::DashDotLine || du > kVicino || std::abs(v2 - v1) < 1)
            continue;
        if (std::min(v1, v2) > bordo + kSalto || std::max(v1, v2) < bordo - kSalto || u < u0 || u > u1)
            continue;
        if (!asse || std::abs(u - centro) < std::abs(*asse - centro))
            asse = u;
    }
    return asse;
}

} // namespace

bool SegnapostoMotore(const QString& s)
{
    return s == QLatin1String("AC") || s == QLatin1String("P1");
}

bool SegnapostoForo(const QString& s)
{
    return s == QLatin1String("S1") || s == QLatin1String("FS1") || s == QLatin1String("FS2");
}

bool SegnapostoDiametro(const QString& s)
{
    static const QStringList diametri = {QStringLiteral("D"),  QStringLiteral("D2"),  QStringLiteral("P"),
                                         QStringLiteral("P1"), QStringLiteral("M1"),  QStringLiteral("N1"),
                                         QStringLiteral("FP1"), QStringLiteral("FP2"), QStringLiteral("AC")};
    return diametri.contains(s);
}

EsitoDiametri MisuraDiametri(const FoglioStampato& foglio, const ParteStampata& parte, double quota)
{
    EsitoDiametri esito;
    const std::optional<FileWmf> f = LeggiFileWmf(parte.file);
    if (!f)
        return esito;
    const MisuraWmf misura = MisuraDisegnoWmf(*f);
    const QRectF posto = RettangoloAdattato(misura, parte.riquadro);
    if (posto.isEmpty())
        return esito;
    // Only to find on the paper the dimension lines the file draws; what is measured is the ink.
    const double kFile = posto.width() / misura.cornice.width();
    const QTransform t = misura.mappa * QTransform::fromTranslate(-misura.cornice.left(), -misura.cornice.top()) * QTransform::fromScale(kFile, kFile)
                         * QTransform::fromTranslate(posto.left(), posto.top());
    std::vector<QLineF> linee;
    std::vector<Tratto> tratti;
    const QRectF dentro = parte.riquadro.adjusted(-kSalto, -kSalto, kSalto, kSalto);
    for (size_t i = 0; i < foglio.linee.size(); ++i)
        if (dentro.contains(foglio.linee[i].center())) {
            linee.push_back(foglio.linee[i]);
            tratti.push_back({foglio.linee[i], i < foglio.penne.size() ? foglio.penne[i] : PennaStampata{}});
        }
    const std::map<size_t, QString> nomi = parte.modello.isEmpty() ? std::map<size_t, QString>() : Segnaposti(*f, parte.modello);

    struct Quota {
        QLineF linea;
        double valore;
        QString nome;
    };
    std::vector<Quota> quote;
    std::vector<QuotaNumerica> numeriche;
    const std::vector<ValoreSuQuota> valori = ValoriSuQuota(*f);
    for (const QuotaNumerica& q : QuoteNumeriche(*f)) {
        QString nome;
        for (const ValoreSuQuota& v : valori)
            if (v.linea == q.linea)
                if (const auto n = nomi.find(v.record); n != nomi.end())
                    nome = n->second;
        const std::optional<QLineF> l = Inchiostro(linee, t.map(q.linea));
        if (!l) {
            if (SegnapostoDiametro(nome))
                esito.nonMisurati << QStringLiteral("%1: Ø %2 %3 has no dimension line on the paper").arg(parte.nome, nome).arg(q.valore);
            continue;
        }
        quote.push_back({*l, q.valore, nome});
        numeriche.push_back({*l, q.valore, q.verticale});
    }
    const std::optional<double> k = ScalaQuote(numeriche);   // dots a millimetre, on the paper
    if (!k) {
        for (const auto& [record, nome] : nomi)
            if (SegnapostoDiametro(nome) || SegnapostoForo(nome))
                esito.nonMisurati << QStringLiteral("%1: Ø %2 has no scale to measure by").arg(parte.nome, nome);
        return esito;
    }
    const double arrotondamento = 1.5 * kFile;   // a template drawn in whole units
    for (const Quota& q : quote) {
        const bool perNome = !parte.modello.isEmpty();
        if (perNome && !SegnapostoDiametro(q.nome))
            continue;
        const Assi a(q.linea);
        const std::vector<Pezzo> pezzi1 = PezziAttraverso(a, tratti, 0), pezzi2 = PezziAttraverso(a, tratti, a.lunghezza);
        const Estensioni estensioni(pezzi1, pezzi2);
        const std::optional<Estensione>& e1 = estensioni.e1[estensioni.Lato()];
        const std::optional<Estensione>& e2 = estensioni.e2[estensioni.Lato()];
        const double atteso = *k * q.valore, scarto = std::max(quota * atteso, arrotondamento);
        const QString nome = QStringLiteral("Ø %1 %2").arg(q.nome.isEmpty() ? QString() : q.nome + u' ').arg(q.valore);
        if (!e1 || !e2 || (e1->primo > 0) != (e2->primo > 0)) {
            if (perNome)
                esito.nonMisurati << QStringLiteral("%1: %2 has no extension lines to measure by").arg(parte.nome, nome.simplified());
            continue;
        }
        // What the extension lines lead to: seen from the side, the two outline edges they
        // end on (unless they first run onto the side of a circle round the line's middle,
        // an end view's); only where there are none, or where they end level with the
        // centre of a circle round the line's middle (end on), the circle round the line's
        // middle that they stand on. Chosen by where they stand, never by the value: a part
        // drawn off its value fails even beside another outline of about the right size.
        const double centro = a.lunghezza / 2, tolleranza = std::max(kVicino, 0.03 * a.lunghezza);
        const double lato = e1->primo < 0 ? -1 : 1, fine = std::min(std::abs(e1->ultimo), std::abs(e2->ultimo));
        const bool inTesta = VistaInTesta(a, foglio.cerchi, lato, std::abs(e1->ultimo), std::abs(e2->ultimo), tolleranza);
        std::optional<double> migliore;
        // A value too long for its line may stand across its own extension lines, which
        // then stop short of it and reach no further than past the dimension line: the
        // edges are looked for on either side.
        for (int i = 0; i < 2 && perNome && !inTesta && !migliore; ++i) {
            const std::optional<Estensione>&v1 = estensioni.e1[i], &v2 = estensioni.e2[i];
            if (!v1 || !v2)
                continue;
            const double banda = kVicino + 0.02 * a.lunghezza, portata = 0.25 * a.lunghezza;
            const std::optional<Bordo> s1 = Spigolo(a, tratti, 0, *v1, banda, portata);
            const std::optional<Bordo> s2 = Spigolo(a, tratti, a.lunghezza, *v2, banda, portata);
            // An edge further on than a circle the extension line meets first is another part's.
            const auto prima = [&](const Bordo& s, const Estensione& e, double dove) {
                const std::optional<double> c = CerchioIncontrato(a, foglio.cerchi, dove, e.ultimo < 0 ? -1 : 1, std::abs(e.ultimo), banda, tolleranza);
                return !c || s.inizio <= *c + kVicino;
            };
            if (s1 && s2 && prima(*s1, *v1, 0) && prima(*s2, *v2, a.lunghezza)) {
                migliore = std::abs(s2->dove - s1->dove);
                // A motor's flange or body round its axis: its centre on the axis line.
                if (SegnapostoMotore(q.nome)) {
                    const double mezzo = (s1->dove + s2->dove) / 2, bordo = (v1->ultimo + v2->ultimo) / 2;
                    const std::optional<double> asse = AsseAttraverso(a, tratti, std::min(s1->dove, s2->dove), std::max(s1->dove, s2->dove), bordo, mezzo);
                    const double mm = asse ? std::abs(*asse - mezzo) / *k : 1e9;
                    ++esito.centrati;
                    esito.scostamentoMassimo = std::max(esito.scostamentoMassimo, asse ? mm : 0.0);
                    if (!asse)
                        esito.fuoriAsse << QStringLiteral("%1: Ø %2 %3 crosses no axis line").arg(parte.nome, q.nome).arg(q.valore);
                    else if (mm > std::max(kFuoriAsse, kFuoriAsseQuota * q.valore))
                        esito.fuoriAsse << QStringLiteral("%1: Ø %2 %3 centred %4 mm off its axis").arg(parte.nome, q.nome).arg(q.valore).arg(mm, 0, 'f', 1);
                }
            }
        }
        const bool spigoli = migliore.has_value();
        const double vicina = std::min(std::abs(e1->primo), std::abs(e2->primo)), gap = 20 * kFile;
        // Of concentric circles, the one whose sides stand nearest the extension lines.
        std::optional<double> scostamento;
        for (size_t i = 0; !spigoli && i < foglio.cerchi.size(); ++i) {
            const CerchioStampato& c = foglio.cerchi[i];
            const double v = a.V(c.centro) * lato;
            const bool tocca = std::abs(v - vicina) <= c.raggio + tolleranza + gap || std::abs(v - fine) <= c.raggio + tolleranza;
            if (std::abs(a.U(c.centro) - centro) > tolleranza || v <= 0 || !tocca)
                continue;
            const double scosta = std::abs(a.U(c.centro) - c.raggio) + std::abs(a.U(c.centro) + c.raggio - a.lunghezza);
            if (!scostamento || scosta < *scostamento) {
                scostamento = scosta;
                migliore = 2 * c.raggio;
            }
        }
        if (!migliore) {
            if (perNome)
                esito.nonMisurati << QStringLiteral("%1: %2 sizes no circle or edges").arg(parte.nome, nome.simplified());
            continue;
        }
        ++esito.misurati;
        if (std::abs(*migliore - atteso) > scarto)
            esito.fuori << QStringLiteral("%1: %2 drawn %3 mm").arg(parte.nome, nome.simplified()).arg(*migliore / *k, 0, 'f', 1);
    }
    // A hole's diameter on a leader: the hole the leader starts from, end on (a circle)
    // or edge on (the bore's hidden edge it starts on, and the nearest one beside it as
    // long). A leader that leads to no hole fails.
    const std::vector<QLineF> trattiFile = TrattiDisegno(*f);
    for (const auto& [record, nome] : nomi) {
        if (!SegnapostoForo(nome))
            continue;
        const std::optional<TestoWmf> testo = LeggiTesto(f->record[record]);
        const std::optional<double> valore = testo ? std::optional(ConvertiNumero(QString(TestoElemento(f->record[record]).value_or(QString())).replace(u',', u'.'))) : std::nullopt;
        const std::optional<QLineF> richiamo = testo ? Richiamo(trattiFile, QPointF(testo->x, testo->y)) : std::nullopt;
        const QString detto = QStringLiteral("%1: Ø %2 %3").arg(parte.nome, nome, valore ? QString::number(*valore) : QString());
        if (!richiamo || !valore || *valore <= 0) {
            esito.nonMisurati << detto + QStringLiteral(" has no leader to measure by");
            continue;
        }
        // Where its ink starts: the file's place mapped to the paper is only near it.
        const QLineF carta = t.map(*richiamo);
        const std::optional<QLineF> inchiostro = Inchiostro(linee, carta);
        const QPointF dove = !inchiostro ? carta.p1()
                             : QLineF(inchiostro->p1(), carta.p1()).length() < QLineF(inchiostro->p2(), carta.p1()).length() ? inchiostro->p1()
                                                                                                                        : inchiostro->p2();
        // The smallest circle it starts at the middle of; else a bore it starts on; else
        // the smallest circle it starts on (a circle passing by can meet a bore's edge).
        const auto cerchio = [&](bool mezzo) -> std::optional<double> {
            const CerchioStampato* scelto = nullptr;
            for (const CerchioStampato& c : foglio.cerchi)
                if (const double d = QLineF(c.centro, dove).length();
                    (mezzo ? d <= kVicino + 0.05 * c.raggio : std::abs(d - c.raggio) <= kVicino) && (!scelto || c.raggio < scelto->raggio))
                    scelto = &c;
            return scelto ? std::optional(2 * scelto->raggio) : std::nullopt;
        };
        std::optional<double> foro = cerchio(true);
        if (!foro)
            foro = Bordi(tratti, dove);
        if (!foro)
            foro = cerchio(false);
        if (!foro) {
            esito.nonMisurati << detto + QStringLiteral(" leads to no hole");
            continue;
        }
        ++esito.misurati;
        const double atteso = *k * *valore;
        if (std::abs(*foro - atteso) > std::max(quota * atteso, arrotondamento))
            esito.fuori << QStringLiteral("%1 drawn %2 mm").arg(detto).arg(*foro / *k, 0, 'f', 1);
    }
    return esito;
}

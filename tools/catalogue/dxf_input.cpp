// The input side of a DXF drawing: IEC and compact motors with their flanges, covers,
// brakes and terminal boxes, and the adapters of gear units without motor, drawn from
// the centre of the housing's input face along +x.
#include "dxf_model.h"
#include "unit_dimensions.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

double& C(Punto3& p, int asse) { return p[static_cast<size_t>(asse)]; }

class Ingresso : public Tracciatore {
public:
    Ingresso(ModelloDxf& m, const Punto3& ingresso, const QString& layer, const DisegnoDxf& disegno, const DatiSerie& s,
             const TagliaRiduttore& t)
        : Tracciatore(m), o_(ingresso), layer_(layer), disegno_(disegno.nome), preStadio_(disegno.preStadio), s_(s), t_(t)
    {
    }

    bool Disegna()
    {
        const auto mt = motore_.match(layer_);
        if (!mt.hasMatch())
            return false;
        if (mt.captured(1) == QLatin1String("IEC"))
            Iec(mt.captured(2).toInt(), mt.captured(3));
        else if (mt.captured(1) == QLatin1String("PAM"))
            Pam(mt.captured(2).toInt(), mt.captured(3));
        else
            Compatto(mt.captured(5).toInt(), mt.captured(6));
        return true;
    }

private:
    [[noreturn]] void Sconosciuto() const
    {
        throw std::runtime_error(
            QStringLiteral("dxf: %1 names layer %2, which names no part").arg(disegno_, layer_).toStdString());
    }

    // Proportions of a motor of IEC frame n (shaft height in mm) whose body is `ac` across.
    struct Motore {
        double n, rB, tFlangiaRid, tFlangiaMot, lCassa, lCoperchio, lVentola, lFrenoFd, lFrenoFa;
        Motore(double frame, double ac)
            : n(frame), rB(ac / 2), tFlangiaRid(std::round(0.08 * frame + 4)),
              tFlangiaMot(SpessoreFlangiaMotore(static_cast<int>(frame))), lCassa(std::round(1.8 * frame + 40)),
              lCoperchio(std::round(0.2 * frame + 6)), lVentola(std::round(0.7 * frame + 10)),
              lFrenoFd(std::round(0.45 * frame + 10)), lFrenoFa(std::round(0.55 * frame + 12))
        {
        }
    };

    // The flange form a part name ends with, after `base`: "_B5", "_B14" or "".
    QString Forma(const QString& parte, const QString& base) const
    {
        const QString f = parte.mid(base.size());
        if (!f.isEmpty() && f != QLatin1String("_B5") && f != QLatin1String("_B14"))
            Sconosciuto();
        return f;
    }

    // The IEC motor of a frame as the motor tables give it (DIMENSIOI_IEC_B5_*).
    static ColonneQuote QuoteIec(int telaio)
    {
        TelaioMotore t;
        t.tipo = QString::number(telaio);
        t.numero = telaio;
        return QuoteMotore(t, 0);
    }
    static Motore MotoreIec(int telaio) { return Motore(telaio, Quota(QuoteIec(telaio), QStringLiteral("AC"))); }

    // A flange of outer diameter p with its spigot n across and `fori` holes of diameter
    // `foro` on the bolt circle m, facing -x from `faccia`; p and n printed when a row
    // of the dimension tables holds them.
    void FlangiaIec(int s, const Punto3& faccia, double spessore, double p, double m, double n, double foro, int fori,
                    bool quotata = true)
    {
        const int quote = quotata ? Primitiva::Diametro : Primitiva::Nessuna;
        Cilindro(s, X, faccia, spessore, p / 2, quote);
        Cilindro(s, X, faccia, -3, n / 2, quote);
        Fori(s, X, Sposta(faccia, X, spessore), m / 2, foro / 2, fori);
    }
    // The flange a row of TabPam gives (P1, M1, N1, S1 and its NS1 holes).
    void FlangiaPam(int s, const Punto3& faccia, double spessore, const ColonneQuote& pam, bool quotata = true)
    {
        FlangiaIec(s, faccia, spessore, Quota(pam, QStringLiteral("P1")), Quota(pam, QStringLiteral("M1")),
                   Quota(pam, QStringLiteral("N1")), Quota(pam, QStringLiteral("S1")),
                   static_cast<int>(Quota(pam, QStringLiteral("NS1"))), quotata);
    }
    // The flange of frame `telaio`: B5 as the motor tables give it, B14 as the size's
    // adapter table does (TabPam), holes as TabPam's.
    void FlangiaMotore(int s, const Punto3& faccia, double spessore, int telaio, bool b14)
    {
        const ColonneQuote pam = QuotePam(s_, t_, telaio, b14, preStadio_);
        if (b14) {
            // The size's adapter table holds a B14 row only for the frames it lists so.
            bool riga = false;
            for (const QString& voce : t_.iecB14)
                riga = riga || SenzaMarcatura(voce).toInt() == telaio;
            FlangiaPam(s, faccia, spessore, pam, riga);
            return;
        }
        const ColonneQuote q = QuoteIec(telaio);
        FlangiaIec(s, faccia, spessore, Quota(q, QStringLiteral("FP")), Quota(q, QStringLiteral("FM")),
                   Quota(q, QStringLiteral("FN")), Quota(pam, QStringLiteral("S1")),
                   static_cast<int>(Quota(q, QStringLiteral("NFS"))));
    }

    void Iec(int telaio, const QString& parte)
    {
        const Motore m = MotoreIec(telaio);
        const Punto3& o = o_;
        const double xCassa = m.tFlangiaRid + m.tFlangiaMot;
        if (parte.startsWith(QLatin1String("FLANGIA_RIDUTTORE"))) {
            const int s = Stile(layer_, Blu);
            const double k = MezzaFlangiaQuadra(2 * m.rB, Forma(parte, QStringLiteral("FLANGIA_RIDUTTORE")) == QLatin1String("_B14"));
            Scatola(s, P(o[0], -k, o[2] - k), P(o[0] + m.tFlangiaRid, k, o[2] + k));
            return;
        }
        if (parte.startsWith(QLatin1String("FLANGIA_MOTORE"))) {
            const int s = Stile(layer_, Blu);
            const bool b14 = Forma(parte, QStringLiteral("FLANGIA_MOTORE")) == QLatin1String("_B14");
            FlangiaMotore(s, Sposta(o, X, m.tFlangiaRid), m.tFlangiaMot, telaio, b14);
            return;
        }
        if (!CorpoMotore(m, Sposta(o, X, xCassa), parte))
            Sconosciuto();
    }

    void Compatto(int grandezza, const QString& parte)
    {
        const Motore m(TelaioCompatto(grandezza), Quota(QuoteCompatto(s_, t_, grandezza, false), QStringLiteral("AC")));
        const Punto3& o = o_;
        if (parte == QLatin1String("CASSA"))   // the compact motor closes the gear unit: a collar first
            Cilindro(Stile(layer_, Blu), X, o, std::round(0.1 * m.n), 0.8 * m.rB);
        if (!CorpoMotore(m, Sposta(o, X, std::round(0.1 * m.n)), parte))
            Sconosciuto();
    }

    // Body, end cover, fan cover (with the brake of a brake motor) and terminal boxes of a
    // motor whose body starts at `inizio`.
    bool CorpoMotore(const Motore& m, const Punto3& inizio, const QString& parte)
    {
        const Punto3 coperchio = Sposta(inizio, X, m.lCassa);
        const Punto3 ventola = Sposta(coperchio, X, m.lCoperchio);
        if (parte == QLatin1String("CASSA")) {
            const int s = Stile(layer_, Blu);
            Cilindro(s, X, inizio, m.lCassa, m.rB, Primitiva::Diametro);
            // Cooling fins along the body, seen from the side and from above.
            for (const double k : {-0.55 * m.rB, 0.55 * m.rB})
                Segmento(s, Sposta(Sposta(Sposta(inizio, X, 0.08 * m.lCassa), Y, k), Z, k),
                         Sposta(Sposta(Sposta(inizio, X, 0.92 * m.lCassa), Y, k), Z, k));
            return true;
        }
        if (parte == QLatin1String("COPERCHIO")) {
            Cilindro(Stile(layer_, Blu), X, coperchio, m.lCoperchio, 0.93 * m.rB);
            return true;
        }
        if (parte.startsWith(QLatin1String("COPRIVENTOLA"))) {
            const int s = Stile(layer_, Blu);
            double x = 0;
            if (parte == QLatin1String("COPRIVENTOLA_FD")) {
                Cilindro(s, X, ventola, m.lFrenoFd, 0.95 * m.rB);
                // The release lever.
                Segmento(s, Sposta(Sposta(ventola, X, 0.3 * m.lFrenoFd), Z, 0.95 * m.rB),
                         Sposta(Sposta(ventola, X, 0.3 * m.lFrenoFd + 0.5 * m.n), Z, 1.35 * m.rB));
                x = m.lFrenoFd;
            } else if (parte == QLatin1String("COPRIVENTOLA_FA")) {
                Scatola(s, Sposta(Sposta(Sposta(ventola, Y, -m.rB), Z, -m.rB), X, 0),
                        Sposta(Sposta(Sposta(ventola, Y, m.rB), Z, m.rB), X, m.lFrenoFa));
                x = m.lFrenoFa;
            } else if (parte != QLatin1String("COPRIVENTOLA")) {
                return false;
            }
            const Punto3 cuffia = Sposta(ventola, X, x);
            Cilindro(s, X, cuffia, m.lVentola, 0.88 * m.rB);
            for (const double k : {0.6, 0.3})
                Cerchio(s, X, Sposta(cuffia, X, m.lVentola), k * m.rB, true);
            return true;
        }
        const auto mt = morsetti_.match(parte);
        if (!mt.hasMatch())
            return false;
        Morsettiera(Stile(layer_, Ciano), m, Sposta(inizio, X, 0.4 * m.lCassa), mt.captured(2).at(0),
                    !mt.captured(1).isEmpty());
        return true;
    }

    // The terminal box on the body: N on top, S below, E and O (W) at the sides; a brake
    // motor's box is larger (it holds the rectifier).
    void Morsettiera(int s, const Motore& m, const Punto3& centro, QChar posizione, bool freno)
    {
        const ScatolaMorsetti b = Morsetti(m.n, 2 * m.rB, freno);
        const int asse = posizione == QLatin1Char('N') || posizione == QLatin1Char('S') ? Z : Y;
        const double verso = posizione == QLatin1Char('N') || posizione == QLatin1Char('E') ? 1 : -1;
        const int traverso = asse == Z ? Y : Z;
        auto box = [&](double base, double altezza, double fx, double ft) {
            Punto3 p = centro, q = centro;
            p[0] -= fx * b.lungo / 2;
            q[0] += fx * b.lungo / 2;
            C(p, traverso) -= ft * b.largo / 2;
            C(q, traverso) += ft * b.largo / 2;
            C(p, asse) = centro[static_cast<size_t>(asse)] + verso * base;
            C(q, asse) = centro[static_cast<size_t>(asse)] + verso * (base + altezza);
            Scatola(s, p, q);
        };
        box(b.base, b.alto, 1, 1);
    }

    // An adapter: bell, coupling inside it (hidden), IEC flange, and the outline of the motor.
    // The bell stands on the housing's input face (KZR's pre-stage's), and the face its
    // flange offers the motor lies where the size's adapter row puts it (TabPam "7", LA).
    void Pam(int telaio, const QString& parte)
    {
        const Motore m = MotoreIec(telaio);
        const PreStadio pre = preStadio_ ? PreStadioKzr(s_, t_) : PreStadio{};
        const Punto3 o = P(pre.Faccia(Corpo(s_, t_)), o_[1], o_[2]);
        const double faccia = Quota(QuotePam(s_, t_, telaio, false, preStadio_), QStringLiteral("LA"));
        const double lLanterna = faccia - m.tFlangiaMot - o[0];
        if (lLanterna <= 0)
            throw std::runtime_error(
                QStringLiteral("dxf: %1: adapter %2 has no room before its face").arg(disegno_).arg(telaio).toStdString());
        const Punto3 flangia = Sposta(o, X, lLanterna);
        if (parte == QLatin1String("LANTERNA")) {
            Cilindro(Stile(layer_, Blu), X, o, lLanterna, 0.8 * m.rB);
        } else if (parte == QLatin1String("GIUNTO")) {
            Cilindro(Stile(layer_, Blu, QStringLiteral("DASHED")), X, Sposta(o, X, 0.15 * lLanterna), 0.7 * lLanterna,
                     0.32 * m.n);
        } else if (parte.startsWith(QLatin1String("FLANGIA"))) {
            const bool b14 = Forma(parte, QStringLiteral("FLANGIA")) == QLatin1String("_B14");
            FlangiaPam(Stile(layer_, Blu), flangia, m.tFlangiaMot, QuotePam(s_, t_, telaio, b14, preStadio_));
        } else if (parte == QLatin1String("MOTORE")) {
            const int s = Stile(layer_, Grigio, QStringLiteral("DASHED"));
            const Punto3 corpo = Sposta(flangia, X, m.tFlangiaMot);
            Cilindro(s, X, corpo, m.lCassa + m.lCoperchio, m.rB);
            Cilindro(s, X, Sposta(corpo, X, m.lCassa + m.lCoperchio), m.lVentola, 0.88 * m.rB);
            Morsettiera(s, m, Sposta(corpo, X, 0.4 * m.lCassa), QLatin1Char('N'), false);
        } else {
            Sconosciuto();
        }
    }

    const QRegularExpression motore_{QStringLiteral(R"(^(IEC|PAM)(\d+)_(.+)$|^COMP_([A-Z])(\d)_(.+)$)")};
    const QRegularExpression morsetti_{QStringLiteral(R"(^MORS_(FRENO_)?([ONES])(_VF|_VB)?$)")};
    const Punto3 o_;
    const QString& layer_;
    const QString& disegno_;
    const bool preStadio_;
    const DatiSerie& s_;
    const TagliaRiduttore& t_;
};

} // namespace

bool DisegnaIngresso(ModelloDxf& m, const Punto3& ingresso, const QString& layer, const DisegnoDxf& disegno,
                     const DatiSerie& s, const TagliaRiduttore& t)
{
    return Ingresso(m, ingresso, layer, disegno, s, t).Disegna();
}

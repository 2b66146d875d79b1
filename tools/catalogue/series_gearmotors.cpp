// The gearmotor tables of a series: every gear unit with every motor that fits it, at
// the motor's speed, kept when its service factor lies in the series' band.
//
//   n2 = n1 / i        M2 = 9550 * P * efficiency / n2        Fs = rated torque / M2
//
// The rated torque is the unit's M2 at the rating speed of the motor's poles (2 poles
// 2800, 4 poles 1400, 6 poles 900, more 500), the efficiency its efficiency there.
#include <QSet>

#include <algorithm>
#include <stdexcept>

#include "physics.h"
#include "rules.h"
#include "series_parts.h"

namespace {

const QStringList kCoppiePoli = {QStringLiteral("2/4"), QStringLiteral("2/6"), QStringLiteral("2/8"),
                                 QStringLiteral("2/12")};

QString CodicePotenza(double kw)
{
    return QStringLiteral("%1").arg(qRound(kw * 100), 3, 10, QLatin1Char('0'));
}

// Does the unit take the motor? IEC motors through the adapter list (KZ: the B5 list),
// compact motors by their size digit.
bool Accetta(const Riduttore& u, const Motore& m)
{
    if (m.telaio->compatto)
        return u.taglia->PrendeCompatto(m.telaio->numero);
    return u.taglia->TelaiIec().contains(m.telaio->numero);
}

// The motors of one power and pole count that fit the unit, in catalogue order.
QList<const Motore*> Adatti(const QList<Motore>& motori, const Riduttore& u, bool compatto, double pn, double pn1,
                            const QString& poli)
{
    QList<const Motore*> r;
    for (const Motore& m : motori)
        if (m.telaio->compatto == compatto && m.pn == pn && m.poli == poli && (!m.doppia || m.pn1 == pn1)
            && Accetta(u, m))
            r << &m;
    return r;
}

// The gearmotor at one motor speed: the unit's rating and efficiency at the rating speed
// of the pole count (outside series KZ the one efficiency its tables state, RD).
DatiVelocita AllaVelocita(const Riduttore& u, double n1, double pn, int poli)
{
    const size_t k = static_cast<size_t>(fisica::IndiceGiri(poli));
    const double n2 = fisica::GiriUscita(n1, u.i);
    DatiVelocita d;
    d.n1 = n1;
    d.rendimento = u.rd[k];
    d.n2 = fisica::ArrotondaGiri(n2);
    d.m2 = fisica::ArrotondaCoppia(fisica::CoppiaUscita(pn, d.rendimento, n2));
    d.fs = d.m2 > 0 ? fisica::ArrotondaFs(u.m2[k] / d.m2) : 0;
    return d;
}

bool Calcola(RigaMotoriduttore& r, const DatiSerie& s)
{
    const Motore& m = r.UnMotore();
    if (r.iec && r.compatto && (r.iec->n != r.compatto->n || r.iec->n1 != r.compatto->n1))
        throw std::runtime_error(QStringLiteral("%1: %2 and %3 share a gearmotor row with different speeds")
                                     .arg(s.codice, r.iec->Testo(), r.compatto->Testo())
                                     .toStdString());
    r.prima = AllaVelocita(*r.riduttore, m.n, m.pn, m.Poli());
    ControllaVelocitaMotoriduttore(*r.riduttore, r.prima, m.pn, m.Poli(), !s.Kz());
    bool dentro = r.prima.m2 > 0 && r.prima.fs >= s.fsMin && r.prima.fs <= s.fsMax;
    if (m.doppia) {
        // Outside series KZ a row states no efficiency for the second speed: the unit's
        // one efficiency serves both, as the program reads it.
        r.seconda = AllaVelocita(*r.riduttore, m.n1, m.pn1, m.Poli1());
        ControllaVelocitaMotoriduttore(*r.riduttore, r.seconda, m.pn1, m.Poli1(), !s.Kz());
        dentro = dentro && r.seconda.m2 > 0 && r.seconda.fs >= s.fsMin;
    }
    return dentro;
}

void Aggiungi(TabellaMotoriduttori& t, RigaMotoriduttore r, const DatiSerie& s)
{
    if (Calcola(r, s))
        t.righe << r;
}

// The rows of one power: every unit with the motors of that power at each pole count.
// A unit appears once with each IEC motor that fits it; the compact motor shares the
// row of the first one, whose speed it has.
void Riempi(TabellaMotoriduttori& t, const DatiSerie& s, const CatalogoMotori& motori)
{
    const bool doppia = t.polarita != QLatin1String("2/4/6");
    const QList<Motore>& elenco = doppia ? motori.doppi : motori.singoli;
    const QStringList poli = doppia ? QStringList{t.polarita}
                                    : QStringList{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("6")};
    for (const Riduttore& u : s.riduttori) {
        for (const QString& p : poli) {
            const QList<const Motore*> iec = Adatti(elenco, u, false, t.kw, t.kwMin, p);
            const QList<const Motore*> compatti = s.Kz() ? QList<const Motore*>() : Adatti(elenco, u, true, t.kw, t.kwMin, p);
            for (qsizetype k = 0; k < std::max<qsizetype>(iec.size(), compatti.isEmpty() ? 0 : 1); ++k) {
                RigaMotoriduttore r;
                r.riduttore = &u;
                const Motore* m = k < iec.size() ? iec.at(k) : nullptr;
                if (s.Kz()) {
                    // KZ: the plain variant takes its IEC motor as kind "S" (Motcom), the
                    // variant with pre-stage as kind "P" (Motpam); the two never share a row.
                    (u.gruppo->Kzr() ? r.iec : r.compatto) = m;
                } else {
                    r.iec = m;
                    r.compatto = k == 0 && !compatti.isEmpty() ? compatti.front() : nullptr;
                }
                if (r.iec || r.compatto)
                    Aggiungi(t, r, s);
            }
        }
    }
    std::stable_sort(t.righe.begin(), t.righe.end(),
                     [](const RigaMotoriduttore& a, const RigaMotoriduttore& b) { return a.prima.n2 < b.prima.n2; });
}

} // namespace

QString TabellaMotoriduttori::Motore() const
{
    bool s = false, p = false;
    for (const RigaMotoriduttore& r : righe) {
        s = s || r.compatto;
        p = p || r.iec;
    }
    if (s && p)
        return QStringLiteral("S/P");
    return p ? QStringLiteral("P") : s ? QStringLiteral("S") : QString(QStringLiteral(""));
}

int NumeroTelaio(const Motore& m)
{
    return m.telaio->numero;
}

QList<TabellaMotoriduttori> Motoriduttori(const DatiSerie& s, const CatalogoMotori& motori)
{
    QList<TabellaMotoriduttori> tabelle;
    for (double kw : motori.PotenzeStandard()) {
        TabellaMotoriduttori t;
        t.nome = s.codice + QLatin1Char('_') + CodicePotenza(kw);
        t.polarita = QStringLiteral("2/4/6");
        t.kw = kw;
        Riempi(t, s, motori);
        tabelle << t;
    }
    for (const QString& coppia : kCoppiePoli) {
        for (const auto& [kw, kwMin] : motori.PotenzeDoppie(coppia)) {
            TabellaMotoriduttori t;
            t.nome = s.codice + coppia.section(QLatin1Char('/'), 1) + QLatin1Char('_') + CodicePotenza(kw);
            t.polarita = coppia;
            t.kw = kw;
            t.kwMin = kwMin;
            Riempi(t, s, motori);
            tabelle << t;
        }
    }
    QSet<QString> nomi;
    for (const TabellaMotoriduttori& t : tabelle) {
        if (nomi.contains(t.nome))
            throw std::runtime_error((s.codice + QStringLiteral(": two power tables named ") + t.nome).toStdString());
        nomi.insert(t.nome);
    }
    return tabelle;
}

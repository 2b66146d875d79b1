/*
 * Builds the motor catalogue from two text sources in a data folder and answers queries on it. The
 * order of reading matters: frames come before motors, because a motor keeps a pointer into the
 * frame list, and motors come before flywheels, which are matched against both motor lists.
 * Torques, currents and prices are not stored but worked out from the rated data on each call.
 * Input that breaks a rule goes to an error instead of being passed over. Motori keeps the
 * finished catalogue for the rest of the process.
 */
#include "motors_data.h"

#include <QMap>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <stdexcept>

#include "foundation/numbers.h"
#include "physics.h"

namespace {

// Reads the first run of digits and ignores what follows: "HT71B" gives 71 and "T7GD" gives 7. A
// text without digits gives 0.
int NumeroDopoLettere(const QString& tipo)
{
    int i = 0;
    while (i < tipo.size() && !tipo.at(i).isDigit())
        ++i;
    int n = 0;
    while (i < tipo.size() && tipo.at(i).isDigit())
        n = n * 10 + tipo.at(i++).digitValue();
    return n;
}

// Keeps an option left out apart from one written as 0, which a plain default of 0 could not do.
std::optional<double> Facoltativo(const DirettivaSorgente& d, const QString& opzione)
{
    if (!d.Ha(opzione))
        return std::nullopt;
    return d.Numero(opzione);
}

// Leaves the count of parts to the caller: a text without a slash gives a list of one.
QList<double> Barre(const QString& testo, const QString& origine)
{
    QList<double> r;
    for (const QString& p : testo.split(QLatin1Char('/')))
        r << NumeroTesto(p, origine);
    return r;
}

// Pole-count factor of a list price: slow motors cost more per kW.
double FattorePoli(int poli)
{
    switch (poli) {
    case 2: return 0.95;
    case 4: return 1.0;
    case 6: return 1.22;
    // Takes 8 poles and more, but also any count not listed above, such as the 0 that Poli gives
    // for an unreadable text.
    default: return 1.45;
    }
}

// Whether the motor tab offers the flywheel F1 on a motor: on every one but frames 160
// and 280.
bool OffreVolano(const Motore& m)
{
    return !m.Testo().contains(QLatin1String("HT160")) && !m.Testo().contains(QLatin1String("HT280"));
}

// The rows of DatiVolano. A flywheel line names the frame code the program looks it up
// by ("HT71", "M1"), or a motor type whose texts read otherwise (the special compact
// motor T7GD: "T7GD4" reads "HT4"); it then serves the code of each of its motors. A
// motor offered the flywheel with no row would print its inertia and mass unchanged with
// F1 ordered, and a line that serves no motor is a slip: both stop the generator.
void LeggiVolani(CatalogoMotori& c, const SorgenteTesto& s)
{
    // Pointers into both motor lists; they hold because neither list changes while this function
    // runs.
    QList<const Motore*> motori;
    for (const QList<Motore>* l : {&c.singoli, &c.doppi})
        for (const Motore& m : *l)
            motori << &m;
    // Looks at the rows added so far, so the same test finds duplicates during the loop and gaps
    // after it.
    const auto haRiga = [&](const QString& codice) {
        return std::any_of(c.volani.cbegin(), c.volani.cend(), [&](const VolanoMotore& v) { return v.motore == codice; });
    };
    // Origin of the last flywheel line read, from which the closing error takes the part before
    // the first colon; the initial value serves a source with no flywheel line.
    QString ultima = QStringLiteral("motors.txt");
    for (const DirettivaSorgente& d : s.Tutte(QStringLiteral("flywheel"))) {
        const QString nome = d.Campo(0);
        QStringList codici;
        // Several motors can share one code, so a code is taken once per line. Without that test
        // the second motor of a frame would trip the duplicate check below.
        for (const Motore* m : motori)
            if (const QString codice = GrandezzaMotore(m->Testo()); (m->tipo == nome || codice == nome) && !codici.contains(codice))
                codici << codice;
        if (codici.isEmpty())
            d.Errore(QStringLiteral("flywheel %1 serves no motor").arg(nome));
        for (const QString& codice : codici) {
            if (haRiga(codice))
                d.Errore(QStringLiteral("a second flywheel for %1").arg(codice));
            c.volani << VolanoMotore{codice, d.Numero(QStringLiteral("inertia")), d.Numero(QStringLiteral("kg"))};
        }
        ultima = d.origine;
    }
    for (const Motore* m : motori)
        if (OffreVolano(*m) && !haRiga(GrandezzaMotore(m->Testo())))
            throw std::runtime_error(QStringLiteral("%1: motor %2 is offered the flywheel F1 and no flywheel line serves it (%3)")
                                         .arg(ultima.section(u':', 0, 0), m->Testo(), GrandezzaMotore(m->Testo()))
                                         .toStdString());
}

} // namespace

QString TelaioMotore::Famiglia() const
{
    return tipo.startsWith(QLatin1String("HT")) ? tipo.left(2) : tipo.left(1);
}

int Motore::Poli() const
{
    // A single-speed text has no slash, so its first section is the whole text: "4" gives 4 and
    // "2/4" gives 2.
    return poli.section(QLatin1Char('/'), 0, 0).toInt();
}

int Motore::Poli1() const
{
    return doppia ? poli.section(QLatin1Char('/'), 1, 1).toInt() : 0;
}

double Motore::Coppia() const
{
    // 1.5 kW at 1400 min-1 gives 9550 * 1.5 / 1400 = 10.23 Nm. The speed must not be 0.
    return fisica::Arrotonda(fisica::kCostanteCoppia * pn / n, 2);
}

double Motore::Coppia1() const
{
    return fisica::Arrotonda(fisica::kCostanteCoppia * pn1 / n1, 2);
}

double Motore::Corrente() const
{
    // Three-phase line current, with 1000 turning kW into W. Efficiency and cosphi must be
    // fractions: 1.5 kW at 0.8 and 0.8 gives 3.38 A, while an efficiency written as 80 would make
    // it a hundred times smaller.
    return fisica::Arrotonda(1000.0 * pn / (std::sqrt(3.0) * 400.0 * rendimento * cosphi), 2);
}

double Motore::Corrente1() const
{
    return fisica::Arrotonda(1000.0 * pn1 / (std::sqrt(3.0) * 400.0 * rendimento1 * cosphi1), 2);
}

double Motore::PrezzoNormale() const
{
    // A two-speed motor is priced on its first power and first pole count, then raised by 1.45. At
    // 1 kW a four-pole IEC motor costs 95 + 230 = 325, and a 2/4-pole one (95 + 218.5) * 1.45 =
    // 454.6, rounded to 455.
    double p = 95.0 + 230.0 * std::pow(pn, 0.75) * FattorePoli(Poli());
    if (telaio->compatto)
        p *= 0.82;
    if (doppia)
        p *= 1.45;
    return fisica::ArrotondaA(p, 1);
}

double Motore::PrezzoAutofrenante() const
{
    // The brake surcharge depends on the first power alone, without the compact or two-speed
    // factors. At 1 kW it is 45 + 70 = 115, so the four-pole motor of 325 becomes 440.
    return PrezzoNormale() + fisica::ArrotondaA(45.0 + 70.0 * std::pow(pn, 0.6), 1);
}

const TelaioMotore& CatalogoMotori::Telaio(const QString& tipo) const
{
    // Returns a reference into telai, which is valid only while that list is left unchanged. An
    // unknown type throws, so a motor line cannot end up without a frame.
    for (const TelaioMotore& t : telai)
        if (t.tipo == tipo)
            return t;
    throw std::runtime_error((QStringLiteral("motors: no frame ") + tipo).toStdString());
}

QList<double> CatalogoMotori::PotenzeStandard() const
{
    QList<double> p;
    for (const Motore& m : singoli)
        if (!p.contains(m.pn))
            p << m.pn;
    std::sort(p.begin(), p.end());
    return p;
}

QList<QPair<double, double>> CatalogoMotori::PotenzeDoppie(const QString& poli) const
{
    QList<QPair<double, double>> p;
    for (const Motore& m : doppi)
        if (m.poli == poli && !p.contains(qMakePair(m.pn, m.pn1)))
            p << qMakePair(m.pn, m.pn1);
    // Pairs sort by the first power, then by the second where the first is equal.
    std::sort(p.begin(), p.end());
    return p;
}

CatalogoMotori CatalogoMotori::Leggi(const QDir& sorgenti)
{
    CatalogoMotori c;
    const SorgenteTesto s = SorgenteTesto::Leggi(sorgenti.filePath(QStringLiteral("motors/motors.txt")));
    c.tabelle = SorgenteTesto::Leggi(sorgenti.filePath(QStringLiteral("motors/tables.txt")));
    // A line this reader does not take would be left out of the catalogue unseen.
    static const QStringList chiavi = {QStringLiteral("frame"), QStringLiteral("brake"), QStringLiteral("flywheel"),
                                       QStringLiteral("motor"), QStringLiteral("motor2")};
    for (const DirettivaSorgente& d : s.direttive)
        if (!chiavi.contains(d.chiave))
            d.Errore(QStringLiteral("unknown directive \"%1\"").arg(d.chiave));

    // The frame list must be complete before the first motor is read: a later append could move
    // its elements and leave the motors' telaio pointers dangling.
    for (const DirettivaSorgente& d : s.Tutte(QStringLiteral("frame"))) {
        TelaioMotore t;
        t.tipo = d.Campo(0);
        t.chiave = d.Testo(QStringLiteral("key"));
        t.jm = d.Numero(QStringLiteral("jm"));
        t.kg = d.Numero(QStringLiteral("kg"));
        t.varianti = d.Testo(QStringLiteral("variants")).split(QLatin1Char('/'));
        t.frenoDc = d.Testo(QStringLiteral("dc"), {});
        t.frenoAc = d.Testo(QStringLiteral("ac"), {});
        t.mbDc = d.Numero(QStringLiteral("mbdc"), 0);
        t.mbAc = d.Numero(QStringLiteral("mbac"), 0);
        t.z0Nb = Facoltativo(d, QStringLiteral("z0nb"));
        t.z0Sb = Facoltativo(d, QStringLiteral("z0sb"));
        t.z0Ca = Facoltativo(d, QStringLiteral("z0ca"));
        t.compatto = !t.tipo.startsWith(QLatin1String("HT"));
        t.numero = NumeroDopoLettere(t.tipo);
        // FD must be offered exactly when a "dc" model is given, and FA exactly when an "ac" model
        // is. Variants "NO/FD" without "dc" stop here, and so does a "dc" without FD.
        if (t.Offre(QStringLiteral("FD")) != !t.frenoDc.isEmpty() || t.Offre(QStringLiteral("FA")) != !t.frenoAc.isEmpty())
            d.Errore(QStringLiteral("brake models do not match the executions"));
        c.telai << t;
    }
    for (const DirettivaSorgente& d : s.Tutte(QStringLiteral("brake"))) {
        FrenoMotore f;
        f.modello = d.Campo(0);
        f.chiavi = d.Testo(QStringLiteral("keys")).split(QLatin1Char('/'));
        const QList<double> mb = Barre(d.Testo(QStringLiteral("torques")), d.origine);
        if (mb.size() != 3)
            d.Errore(QStringLiteral("three torques expected"));
        // A brake without a torque gives the user nothing to choose.
        if (mb.at(0) <= 0)
            d.Errore(QStringLiteral("the first torque must be above 0"));
        // Only the first torque has to be above 0; the second and third may be 0.
        for (int i = 0; i < 3; ++i)
            f.mb[i] = mb.at(i);
        f.t2c = d.Numero(QStringLiteral("t2c"));
        f.t2 = d.Numero(QStringLiteral("t2"));
        f.w = d.Numero(QStringLiteral("w"));
        c.freni << f;
    }

    // Single-speed motors; a compact motor without data takes those of the first IEC
    // motor of the same power and poles.
    for (const DirettivaSorgente& d : s.Tutte(QStringLiteral("motor"))) {
        Motore m;
        m.telaio = &c.Telaio(d.Campo(0));
        m.tipo = d.Campo(0);
        m.poli = d.Campo(1);
        m.pn = d.NumeroCampo(2);
        // Three fields mean type, poles and power only; a fourth means that speed, efficiency and
        // cosphi are all read from the line.
        if (d.campi.size() > 3) {
            m.n = d.NumeroCampo(3);
            m.rendimento = d.NumeroCampo(4);
            m.cosphi = d.NumeroCampo(5);
        } else {
            // Searches the motors read so far, so the IEC line must stand above the line that
            // borrows from it. Power must match exactly, and poles as text.
            const auto it = std::find_if(c.singoli.cbegin(), c.singoli.cend(), [&](const Motore& x) {
                return !x.telaio->compatto && x.pn == m.pn && x.poli == m.poli;
            });
            // The lines below dereference the iterator, so they depend on Errore not returning.
            if (it == c.singoli.cend())
                d.Errore(QStringLiteral("no IEC motor of the same power and poles to take the data from"));
            m.n = it->n;
            m.rendimento = it->rendimento;
            m.cosphi = it->cosphi;
        }
        c.singoli << m;
    }
    for (const DirettivaSorgente& d : s.Tutte(QStringLiteral("motor2"))) {
        Motore m;
        m.telaio = &c.Telaio(d.Campo(0));
        m.tipo = d.Campo(0);
        m.poli = d.Campo(1);
        m.doppia = true;
        // Values with a slash follow the order of the pole text: in a "2/4" motor the first power,
        // speed, efficiency and cosphi belong to 2 poles, the second to 4.
        const QList<double> p = Barre(d.Campo(2), d.origine);
        m.pn = p.at(0);
        m.pn1 = p.at(1);
        if (d.campi.size() > 3) {
            const QList<double> n = Barre(d.Campo(3), d.origine);
            const QList<double> e = Barre(d.Campo(4), d.origine);
            const QList<double> k = Barre(d.Campo(5), d.origine);
            m.n = n.at(0);
            m.n1 = n.at(1);
            m.rendimento = e.at(0);
            m.rendimento1 = e.at(1);
            m.cosphi = k.at(0);
            m.cosphi1 = k.at(1);
        } else {
            // Both powers and the whole pole text must agree, and again only lines further up can
            // lend their data.
            const auto it = std::find_if(c.doppi.cbegin(), c.doppi.cend(), [&](const Motore& x) {
                return !x.telaio->compatto && x.pn == m.pn && x.pn1 == m.pn1 && x.poli == m.poli;
            });
            if (it == c.doppi.cend())
                d.Errore(QStringLiteral("no IEC two-speed motor of the same powers and poles"));
            m.n = it->n;
            m.n1 = it->n1;
            m.rendimento = it->rendimento;
            m.rendimento1 = it->rendimento1;
            m.cosphi = it->cosphi;
            m.cosphi1 = it->cosphi1;
        }
        c.doppi << m;
    }
    // Needs both motor lists complete; otherwise a valid flywheel line could be reported as
    // serving no motor.
    LeggiVolani(c, s);
    // Leaving by move keeps the buffer of telai, so the motors' frame pointers stay valid; a copy
    // would still point into the source's list, and is deleted.
    return c;
}

const CatalogoMotori& Motori(const QDir& sorgenti)
{
    // One reading per data folder; the generator runs once per process.
    static std::map<QString, std::unique_ptr<CatalogoMotori>> letti;
    // Creates an empty slot on first use. If Leggi throws, the slot stays empty and the next call
    // reads again; once filled, later changes to the source files are not seen.
    auto& c = letti[sorgenti.absolutePath()];
    if (!c)
        c = std::make_unique<CatalogoMotori>(CatalogoMotori::Leggi(sorgenti));
    return *c;
}

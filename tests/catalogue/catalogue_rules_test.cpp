// The sample catalogue as a gear engineer signs it, each rule over every row of the
// generated files: series S prints the efficiency its rows use, its worms can be cut,
// brakes fit the motors they brake and input power does not rise with the ratio. Each
// rule says how many rows it tried and its worst case.
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <numbers>

#include "accessory_rules.h"
#include "regole_righe.h"
#include "series_support.h"

namespace {

double Num(const QVariant& v) { return v.toDouble(); }

const char* const kGiri[4] = {"2800", "1400", "900", "500"};

// Half a unit of the last of three significant digits: how far a printed power may be
// from the value it rounds.
double MezzaCifra(double kw)
{
    return kw > 0 ? 0.5 * std::pow(10.0, std::floor(std::log10(kw)) - 2) : 0;
}

// The rating rows of a series by type and ratio (the ratio as its cell reads).
QMap<QString, size_t> RigheUnita(const TabellaLetta& t)
{
    QMap<QString, size_t> m;
    for (size_t r = 0; r < t.righe.size(); ++r)
        m.insert(t.Valore(r, QStringLiteral("size")).toString() + QLatin1Char('|') + t.Valore(r, QStringLiteral("i")).toString(), r);
    return m;
}

// The motor rows of every gearmotor table of a series, with the power(s) of its index row.
void PerOgniMotoriduttore(const QString& serie,
                          const std::function<void(const QString& tabella, const TabellaLetta& t, size_t r, bool doppia, const double kw[2])>& f)
{
    for (const TabellaPotenza& tp : TabellePotenze(serie)) {
        const TabellaLetta t = LeggiTabella(FileSerie(serie), tp.nome);
        for (size_t r = 0; r < t.righe.size(); ++r)
            f(tp.nome, t, r, tp.doppia, tp.kw);
    }
}

// --- series KZ: the helical pre-stage of KZR takes room ----------------------------------

// KZR is KZ's worm unit of the same size with a parallel-shaft helical stage before the
// worm. Against KZ of its size, every KZR input row says so: its input shaft is the
// pre-stage's pinion shaft, no larger than the worm shaft KZ offers (it carries a part of
// that torque), on an axis beside the worm's by at least the two shafts' half diameters
// (E2); the shaft end stands further out (LH), and each adapter's face (LA, the same frame
// and flange form) by at least the pinion shaft's diameter, the least a gear face and its
// bearings take.
Esito PreStadioKzrPrendeSpazio()
{
    Esito e;
    const QString file = FileSerie(QStringLiteral("KZ"));
    const TabellaLetta hs = LeggiTabella(file, QStringLiteral("TabHs"));
    const TabellaLetta pam = LeggiTabella(file, QStringLiteral("TabPam"));
    static const QRegularExpression kzr(QStringLiteral(R"(^KZR(\d+)$)"));
    QMap<QString, size_t> righeHs;   // type -> TabHs row
    for (size_t r = 0; r < hs.righe.size(); ++r)
        righeHs.insert(hs.Valore(r, QStringLiteral("Tipo")).toString(), r);
    QMap<QString, double> adattatori;   // "type|frame|form" -> LA
    for (size_t r = 0; r < pam.righe.size(); ++r)
        adattatori.insert(QStringLiteral("%1|%2|%3").arg(pam.Valore(r, QStringLiteral("Tipo")).toString())
                              .arg(pam.Valore(r, QStringLiteral("Flangia")).toInt())
                              .arg(pam.Valore(r, QStringLiteral("FormaCostruttiva")).toString()),
                          Num(pam.Valore(r, QStringLiteral("LA"))));
    for (auto it = righeHs.cbegin(); it != righeHs.cend(); ++it) {
        const QString taglia = kzr.match(it.key()).captured(1);
        if (taglia.isEmpty())
            continue;
        const QString kz = QStringLiteral("KZ") + taglia;
        if (!righeHs.contains(kz))
            continue;   // a size built only with the pre-stage: nothing to set it against
        const size_t a = righeHs.value(kz), b = it.value();
        const auto v = [&](size_t r, const char* c) { return Num(hs.Valore(r, QString::fromLatin1(c))); };
        const double d2 = v(b, "D2"), d2Kz = v(a, "D2");
        const QString tipi = QStringLiteral("KZR %1 against KZ %1: ").arg(taglia);
        e.Riga(d2 - d2Kz, tipi + QStringLiteral("input shaft D2 %1, KZ's %2").arg(d2).arg(d2Kz));
        e.Riga((d2 + d2Kz) / 2 - std::abs(v(b, "E2") - v(a, "E2")),
               tipi + QStringLiteral("input axis E2 %1, KZ's %2, shafts %3 and %4").arg(v(b, "E2")).arg(v(a, "E2")).arg(d2).arg(d2Kz));
        e.Riga(1 - (v(b, "LH") - v(a, "LH")), tipi + QStringLiteral("shaft end LH %1, KZ's %2").arg(v(b, "LH")).arg(v(a, "LH")));
        for (auto p = adattatori.cbegin(); p != adattatori.cend(); ++p) {
            if (!p.key().startsWith(it.key() + QLatin1Char('|')))
                continue;
            const QString chiaveKz = kz + p.key().mid(it.key().size());
            if (!adattatori.contains(chiaveKz))
                continue;
            const double la = p.value(), laKz = adattatori.value(chiaveKz);
            e.Riga(d2 - (la - laKz), tipi + QStringLiteral("adapter %1: LA %2, KZ's %3, pinion shaft %4")
                                           .arg(p.key().mid(it.key().size() + 1)).arg(la).arg(laKz).arg(d2));
        }
    }
    return e;
}

// --- series S: the efficiency a reader sees is the one the rows use ---------------------

// The rating tables state one efficiency (RD) that the program shows at every input
// speed: each speed's input power is its torque at that efficiency.
Esito RendimentoDelleTabelleS()
{
    Esito e;
    for (const char* tabella : {"TabellaPam", "TabellaHs"}) {
        const TabellaLetta t = LeggiTabella(FileSerie(QStringLiteral("S")), QString::fromLatin1(tabella));
        for (size_t r = 0; r < t.righe.size(); ++r) {
            const double i = Num(t.Valore(r, QStringLiteral("i"))), rd = Num(t.Valore(r, QStringLiteral("RD")));
            for (size_t k = 0; k < 4; ++k) {
                const QString g = QString::fromLatin1(kGiri[k]);
                const double m2 = Num(t.Valore(r, QStringLiteral("M2_") + g));
                const double kw = Num(t.Valore(r, QStringLiteral("kW1_") + g));
                const double n2 = g.toDouble() / i;
                const double atteso = m2 * n2 / (9550 * rd);
                // The torque is printed in whole newton metres, the power with three digits.
                const double tolleranza = MezzaCifra(kw) + atteso * 0.5 / m2 + 1e-9;
                e.Riga(std::abs(kw - atteso) - tolleranza,
                       QStringLiteral("%1 %2 i %3 at %4: kW1 %5 against %6 from RD %7")
                           .arg(QString::fromLatin1(tabella), t.Valore(r, QStringLiteral("size")).toString())
                           .arg(i).arg(g).arg(kw).arg(atteso, 0, 'f', 4).arg(rd));
            }
        }
    }
    return e;
}

// Every gearmotor row, both speeds of a two-speed motor: the efficiency it prints is its
// unit's RD, and its torque is the motor's power at that efficiency.
Esito RendimentoDeiMotoriduttoriS()
{
    Esito e;
    const QString serie = QStringLiteral("S");
    const TabellaLetta hs = LeggiTabella(FileSerie(serie), QStringLiteral("TabellaHs"));
    const QMap<QString, size_t> unita = RigheUnita(hs);
    PerOgniMotoriduttore(serie, [&](const QString& nome, const TabellaLetta& t, size_t r, bool doppia, const double kw[2]) {
        const bool motpam = !t.Valore(r, QStringLiteral("Motpam")).isNull();
        const QString tipo = t.Valore(r, motpam ? QStringLiteral("S1") : QStringLiteral("S")).toString();
        const double i = Num(t.Valore(r, QStringLiteral("i")));
        const auto u = unita.constFind(tipo + QLatin1Char('|') + t.Valore(r, QStringLiteral("i")).toString());
        const QString caso = QStringLiteral("%1 row %2 %3 i %4").arg(nome).arg(r).arg(tipo).arg(i);
        if (u == unita.cend()) {
            e.Riga(1, caso + QStringLiteral(": no rating row"));
            return;
        }
        const double rd = Num(hs.Valore(*u, QStringLiteral("RD")));
        const double eta = Num(t.Valore(r, QStringLiteral("Rendimento")));
        e.Riga(std::abs(eta - rd) - 0.0005, caso + QStringLiteral(": prints %1, its unit %2").arg(eta).arg(rd));
        for (int v = 0; v < (doppia ? 2 : 1); ++v) {
            const QString p = v == 0 ? QString() : QStringLiteral("'");
            const double n2 = Num(t.Valore(r, QStringLiteral("n1") + p)) / i;
            const double m2 = Num(t.Valore(r, QStringLiteral("M2") + p));
            const double atteso = 9550.0 * kw[v] * eta / n2;
            e.Riga(std::abs(m2 - atteso) - 0.51,
                   caso + QStringLiteral(" speed %1: M2 %2 against %3 at the printed %4").arg(v + 1).arg(m2).arg(atteso, 0, 'f', 1).arg(eta));
        }
    });
    return e;
}

// --- series S: worms a hob can cut --------------------------------------------------------

// The worm stage of a series S unit: the ratio its helical stages leave it (2-stage units
// one stage of 2 before the worm, 3-stage units 5) at least 5, and its lead angle at the
// worm offset of the size, by the worm law of the catalogue (d1 = 0.68 a^0.875,
// tan gamma = (2a - d1) / (i d1)), at most 45 degrees.
Esito VitiTagliabili()
{
    Esito e;
    static const QRegularExpression tipo(QStringLiteral(R"(^S(\d+)(\d)_$)"));
    const TabellaLetta t = LeggiTabella(FileSerie(QStringLiteral("S")), QStringLiteral("TabellaHs"));
    for (size_t r = 0; r < t.righe.size(); ++r) {
        const QString nome = t.Valore(r, QStringLiteral("size")).toString();
        const auto m = tipo.match(nome);
        const double i = Num(t.Valore(r, QStringLiteral("i")));
        if (!m.hasMatch()) {
            e.Riga(1, nome + QStringLiteral(": not a series S type"));
            continue;
        }
        const double pre = m.captured(2) == QLatin1String("3") ? 5 : 2;
        const double a = std::round(0.9 * m.captured(1).toInt() + 25);
        const double d1 = 0.68 * std::pow(a, 0.875);
        const double iv = i / pre;
        const double gamma = std::atan((2 * a - d1) / (iv * d1)) * 180 / std::numbers::pi;
        const QString caso = QStringLiteral("%1 i %2: worm ratio %3, lead %4 deg").arg(nome).arg(i).arg(iv).arg(gamma, 0, 'f', 1);
        e.Riga(std::max(5 - iv, gamma - 45), caso);
    }
    return e;
}

// --- brakes -----------------------------------------------------------------------------

// A brake holds the motor it brakes from 1.0 to 3.5 times its rated torque (a two-speed
// motor at the speed of its larger torque, which the brake is sized for), at a torque its
// brake offers in "Coppia Frenante".
Esito FreniInProporzione()
{
    Esito e;
    const TabellaLetta freni = LeggiTabella(FileMotori(), QStringLiteral("Coppia Frenante"));
    QMap<QString, QList<double>> coppie;   // brake model -> torques offered
    for (size_t r = 0; r < freni.righe.size(); ++r)
        for (const char* c : {"Mb1", "Mb2", "Mb3"})
            if (Num(freni.Valore(r, QString::fromLatin1(c))) > 0)
                coppie[freni.Valore(r, QStringLiteral("Freno")).toString()] << Num(freni.Valore(r, QString::fromLatin1(c)));
    for (const char* tabella : {"Motori_Singoli", "Motori_Doppia_Polarita"}) {
        const TabellaLetta t = LeggiTabella(FileMotori(), QString::fromLatin1(tabella));
        for (size_t r = 0; r < t.righe.size(); ++r) {
            const double mn = std::max(Num(t.Valore(r, QStringLiteral("Mn"))), Num(t.Valore(r, QStringLiteral("Mn1"))));
            for (const auto& [modello, coppia] : {std::pair{"Tipo CA", "Mb CA"}, std::pair{"Tipo CC", "Mb CC"}}) {
                const QVariant mb = t.Valore(r, QString::fromLatin1(coppia));
                if (mb.isNull())
                    continue;
                const QString freno = t.Valore(r, QString::fromLatin1(modello)).toString();
                const QString caso = QStringLiteral("%1%2 %3 %4 Nm on Mn %5 Nm (x %6)")
                                         .arg(t.Valore(r, QStringLiteral("Tipo")).toString(), t.Valore(r, QStringLiteral("Poli")).toString(), freno)
                                         .arg(Num(mb)).arg(mn).arg(Num(mb) / mn, 0, 'f', 2);
                const bool offerta = coppie.value(freno).contains(Num(mb));
                e.Riga(offerta ? std::max(1.0 - Num(mb) / mn, Num(mb) / mn - 3.5) : 1,
                       caso + (offerta ? QString() : QStringLiteral(": a torque the brake does not offer")));
            }
        }
    }
    return e;
}

// --- flywheels -----------------------------------------------------------------------------

// The frame code the program looks a motor's flywheel up by: a compact type's first two
// characters ("M1"), else "HT" and the number read from the text after its first two
// characters, letters before it skipped ("HT71B4" -> "HT71", "T7GD6" -> "HT6").
QString CodiceVolano(const QString& testo)
{
    if (testo.startsWith(u'M'))
        return testo.left(2);
    static const QRegularExpression numero(QStringLiteral(R"(^[^0-9]*(\d+))"));
    return QStringLiteral("HT") + numero.match(testo.mid(2)).captured(1);
}

// Every motor the motor tab offers the flywheel F1 on (all but frames 160 and 280) has
// its flywheel's inertia and mass in DatiVolano: else its sheet prints the motor's own
// unchanged with F1 ordered.
Esito VolaniDeiMotori()
{
    Esito e;
    const TabellaLetta v = LeggiTabella(FileMotori(), QStringLiteral("DatiVolano"));
    QMap<QString, std::pair<double, double>> volani;
    for (size_t r = 0; r < v.righe.size(); ++r)
        volani.insert(v.Valore(r, QStringLiteral("Motore")).toString(),
                      {Num(v.Valore(r, QStringLiteral("Inerzia"))), Num(v.Valore(r, QStringLiteral("PesoVolano")))});
    for (const char* tabella : {"Motori_Singoli", "Motori_Doppia_Polarita"}) {
        const TabellaLetta m = LeggiTabella(FileMotori(), QString::fromLatin1(tabella));
        for (size_t r = 0; r < m.righe.size(); ++r) {
            const QString testo = m.Valore(r, QStringLiteral("Tipo")).toString() + m.Valore(r, QStringLiteral("Poli")).toString();
            if (testo.contains(QLatin1String("HT160")) || testo.contains(QLatin1String("HT280")))
                continue;
            const QString codice = CodiceVolano(testo);
            const auto f = volani.value(codice);
            e.Riga(f.first > 0 && f.second > 0 ? 0 : 1,
                   QStringLiteral("%1 (%2): flywheel %3 kg m2, %4 kg").arg(testo, codice).arg(f.first).arg(f.second));
        }
    }
    return e;
}

// --- ratings ----------------------------------------------------------------------------

// At one input speed a unit type's input power does not rise with the ratio: the larger
// ratio turns its output slower with no more torque per stage.
Esito PotenzaColRapporto()
{
    Esito e;
    for (const QString& serie : CodiciSerie())
        for (const char* tabella : {"TabellaPam", "TabellaHs"}) {
            const TabellaLetta t = LeggiTabella(FileSerie(serie), QString::fromLatin1(tabella));
            std::map<QString, std::map<double, size_t>> tipi;
            for (size_t r = 0; r < t.righe.size(); ++r)
                tipi[t.Valore(r, QStringLiteral("size")).toString()][Num(t.Valore(r, QStringLiteral("i")))] = r;
            for (const auto& [tipo, righe] : tipi)
                for (auto b = righe.cbegin(); b != righe.cend(); ++b) {
                    if (b == righe.cbegin())
                        continue;
                    const auto a = std::prev(b);
                    for (const char* g : kGiri) {
                        const QString c = QStringLiteral("kW1_") + QLatin1String(g);
                        const double pa = Num(t.Valore(a->second, c)), pb = Num(t.Valore(b->second, c));
                        e.Riga(pb - pa, QStringLiteral("%1 %2 at %3: %4 kW at i %5, %6 at i %7")
                                            .arg(QString::fromLatin1(tabella), tipo, QLatin1String(g))
                                            .arg(pa).arg(a->first).arg(pb).arg(b->first));
                    }
                }
        }
    return e;
}

// At one ratio a unit carries no more output torque at a faster input speed than at a
// slower one: its gears' strength and heat do not grow with the speed.
Esito CoppiaColGiri()
{
    Esito e;
    for (const QString& serie : CodiciSerie())
        for (const char* tabella : {"TabellaPam", "TabellaHs"}) {
            const TabellaLetta t = LeggiTabella(FileSerie(serie), QString::fromLatin1(tabella));
            for (size_t r = 0; r < t.righe.size(); ++r)
                for (size_t k = 0; k + 1 < std::size(kGiri); ++k) {
                    const double veloce = Num(t.Valore(r, QStringLiteral("M2_") + QLatin1String(kGiri[k])));
                    const double lenta = Num(t.Valore(r, QStringLiteral("M2_") + QLatin1String(kGiri[k + 1])));
                    e.Riga(veloce - lenta, QStringLiteral("%1 %2 i %3: %4 Nm at %5, %6 at %7")
                                               .arg(QString::fromLatin1(tabella), t.Valore(r, QStringLiteral("size")).toString(),
                                                    t.Valore(r, QStringLiteral("i")).toString())
                                               .arg(veloce).arg(QLatin1String(kGiri[k])).arg(lenta).arg(QLatin1String(kGiri[k + 1])));
                }
        }
    return e;
}

// --- output flanges -----------------------------------------------------------------------

// The bolt holes of an output flange (a dimension row of the flange alone: a row whose P
// is the diameter the size's flange of that letter has in "Flangie", and whose S is not
// the housing's height, as in a form's row of that code) are those of the IEC 60072-1 FF
// flange of that outer diameter (the nearest, where none has it).
Esito ForiFlangeUscita()
{
    static const std::pair<double, double> ff[] = {{120, 7},     {140, 10},    {160, 10},    {200, 12},
                                                   {250, 14.5},  {300, 14.5},  {350, 18.5},  {400, 18.5},
                                                   {450, 18.5},  {550, 18.5},  {660, 24}};   // P, hole S
    const auto foro = [](double p) {
        const auto* migliore = &ff[0];
        for (const auto& f : ff)
            if (std::abs(f.first - p) < std::abs(migliore->first - p))
                migliore = &f;
        return migliore->second;
    };
    Esito e;
    for (const QString& serie : CodiciSerie()) {
        const TabellaLetta flange = LeggiTabella(FileSerie(serie), QStringLiteral("Flangie"));
        QMap<QString, double> diametri;   // size and letter ("A40|FB") -> outer diameter
        for (size_t r = 0; r < flange.righe.size(); ++r) {
            const QString tipo = flange.Valore(r, QStringLiteral("Tipo")).toString();
            for (const char* lettera : {"FA", "FB", "FC"})
                if (const double d = Num(flange.Valore(r, QString::fromLatin1(lettera))); d > 0)
                    diametri.insert(tipo + QLatin1Char('|') + QLatin1String(lettera), d);
        }
        const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("TabComuniforme"));
        for (size_t r = 0; r < t.righe.size(); ++r) {
            const QString taglia = t.Valore(r, QStringLiteral("Grandezza")).toString();
            const QString forma = t.Valore(r, QStringLiteral("Forma")).toString();
            const double p = Num(t.Valore(r, QStringLiteral("P")));
            bool flangia = false;
            for (auto it = diametri.cbegin(); it != diametri.cend() && !flangia; ++it)
                flangia = it.key().startsWith(taglia) && it.key().endsWith(QLatin1Char('|') + forma) && it.value() == p;
            const double s = Num(t.Valore(r, QStringLiteral("S")));
            if (!flangia || s > p / 2)
                continue;
            e.Riga(std::abs(s - foro(p)), QStringLiteral("%1 %2 P %3: holes %4, FF %5").arg(taglia, forma).arg(p).arg(s).arg(foro(p)));
        }
    }
    return e;
}

// --- housings: the envelope holds the unit's mass and oil ------------------------------

// A type's envelope [dm3]: the height, length and width (H, L, B) of its size's row of
// TabComune, the A, B, C its drawings print. The size key is the type without its stage
// digit ("A1003" -> "A100"); series KZ's pre-stage variant shares the plain one's housing
// ("KZR150" -> "KZ150").
QMap<QString, double> Involucri(const QString& serie)
{
    QMap<QString, double> volumi;
    const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("TabComune"));
    for (size_t r = 0; r < t.righe.size(); ++r)
        volumi.insert(t.Valore(r, QStringLiteral("Grandezza")).toString(),
                      Num(t.Valore(r, QStringLiteral("H"))) * Num(t.Valore(r, QStringLiteral("L"))) * Num(t.Valore(r, QStringLiteral("B"))) / 1e6);
    return volumi;
}

QString TagliaDelTipo(const QString& serie, const QString& tipo)
{
    if (serie == QLatin1String("KZ"))
        return QStringLiteral("KZ") + tipo.mid(tipo.startsWith(QLatin1String("KZR")) ? 3 : 2);
    return tipo.chopped(1);
}

// Every type's rows of one table with its envelope; a type with no envelope is a failure.
void PerOgniTipoConInvolucro(const QString& tabella, Esito& e,
                             const std::function<void(const TabellaLetta& t, size_t r, const QString& tipo, double volume)>& f)
{
    for (const QString& serie : CodiciSerie()) {
        const QMap<QString, double> volumi = Involucri(serie);
        const TabellaLetta t = LeggiTabella(FileSerie(serie), tabella);
        for (size_t r = 0; r < t.righe.size(); ++r) {
            const QString tipo = t.Valore(r, QStringLiteral("Tipo")).toString();
            const double volume = volumi.value(TagliaDelTipo(serie, tipo));
            if (volume > 0)
                f(t, r, tipo, volume);
            else
                e.NonProvata(tabella + QLatin1Char(' ') + tipo + QStringLiteral(": no envelope in TabComune"));
        }
    }
}

// The mass of the gear unit alone (each form's weight in TabHs, solid input shaft) is
// between 1 and 5 kg per dm3 of its envelope: cast iron, steel and oil with the room
// gears need, neither denser than a solid block nor an empty shell.
Esito MassaNellInvolucro()
{
    Esito e;
    PerOgniTipoConInvolucro(QStringLiteral("TabHs"), e, [&](const TabellaLetta& t, size_t r, const QString& tipo, double volume) {
        for (const QString& c : t.colonne) {
            const QVariant kg = t.Valore(r, c);
            if (!c.startsWith(QLatin1String("KG")) || kg.isNull())
                continue;
            const double densita = Num(kg) / volume;
            e.Riga(std::max(1.0 - densita, densita - 5.0),
                   QStringLiteral("%1 %2: %3 kg in %4 dm3, %5 kg/dm3").arg(tipo, c).arg(Num(kg)).arg(volume, 0, 'f', 2).arg(densita, 0, 'f', 2));
        }
    });
    return e;
}

// The oil of every mounting position (a row of Olio) fills at most half the envelope:
// the gears, shafts and walls take the rest.
Esito OlioNellInvolucro()
{
    Esito e;
    PerOgniTipoConInvolucro(QStringLiteral("Olio"), e, [&](const TabellaLetta& t, size_t r, const QString& tipo, double volume) {
        double massimo = 0;
        QString posizione;
        for (int k = t.Colonna(QStringLiteral("Entrata")) + 1; k < t.colonne.size(); ++k)
            if (const double l = Num(t.righe.at(r).at(static_cast<size_t>(k))); l > massimo) {
                massimo = l;
                posizione = t.colonne.at(k);
            }
        e.Riga(massimo / volume - 0.5, QStringLiteral("%1 %2 in %3: %4 l in %5 dm3 (%6 %)")
                                           .arg(tipo, t.Valore(r, QStringLiteral("Entrata")).toString(), posizione)
                                           .arg(massimo).arg(volume, 0, 'f', 2).arg(100 * massimo / volume, 0, 'f', 0));
    });
    return e;
}

// --- offered ratios ------------------------------------------------------------------

// The rating rows of a series' table, by "TYPE|i".
QSet<QString> Valutati(const QString& serie, const char* tabella)
{
    QSet<QString> r;
    const TabellaLetta t = LeggiTabella(FileSerie(serie), QString::fromLatin1(tabella));
    for (size_t k = 0; k < t.righe.size(); ++k)
        for (const QString& i : t.Valore(k, QStringLiteral("i")).toString().split(QLatin1Char('/')))
            r << t.Valore(k, QStringLiteral("size")).toString().toUpper() + QLatin1Char('|') + QString::number(i.toDouble());
    return r;
}

// Every ratio a table offers for a type has its rating row: each gearmotor row's unit, each
// ratio of RapportiEstra, and what each row of the quick selection offers, as the program
// reads it: the ratios of the TabellaHs types that hold its size text (series KZ: with the
// variant), else in series KZ those of the RapportiEstra rows that hold the size, each with
// each of its inputs rated in the table the program reads for it (TabellaPam for an adapter
// or motor outside series KZ and for KZR's gearmotor "P+MOT. IEC", TabellaHs otherwise).
Esito RapportiOffertiValutati()
{
    Esito e;
    for (const QString& serie : CodiciSerie()) {
        const bool kz = serie == QLatin1String("KZ");
        const QSet<QString> pam = Valutati(serie, "TabellaPam"), hs = Valutati(serie, "TabellaHs");
        const auto chiave = [](const QString& tipo, const QString& i) { return tipo.toUpper() + QLatin1Char('|') + QString::number(i.toDouble()); };
        PerOgniMotoriduttore(serie, [&](const QString& nome, const TabellaLetta& t, size_t r, bool, const double*) {
            for (const QString& colonna : {serie, serie + QLatin1Char('1')})
                if (const QString tipo = t.Valore(r, colonna).toString(); !tipo.isEmpty()) {
                    const QString c = chiave(tipo, t.Valore(r, QStringLiteral("i")).toString());
                    e.Riga(pam.contains(c) || hs.contains(c) ? 0 : 1, QStringLiteral("%1 row %2: %3 i %4").arg(nome).arg(r).arg(tipo, t.Valore(r, QStringLiteral("i")).toString()));
                }
        });
        const TabellaLetta estra = LeggiTabella(FileSerie(serie), QStringLiteral("RapportiEstra"));
        for (size_t r = 0; r < estra.righe.size(); ++r)
            for (const QString& i : estra.Valore(r, QStringLiteral("i")).toString().split(QLatin1Char('/'))) {
                const QString tipo = estra.Valore(r, QStringLiteral("size")).toString();
                e.Riga(pam.contains(chiave(tipo, i)) || hs.contains(chiave(tipo, i)) ? 0 : 1, QStringLiteral("RapportiEstra: %1 i %2").arg(tipo, i));
            }
        const TabellaLetta veloce = LeggiTabella(FileSerie(serie), QStringLiteral("Selezione_Veloce"));
        for (size_t r = 0; r < veloce.righe.size(); ++r) {
            const QString n = veloce.Valore(r, QStringLiteral("Grandezza")).toString();
            const bool kzr = kz && veloce.Valore(r, QStringLiteral("Tipo")).toString() == QLatin1String("P");
            const QString variante = !kz ? QString() : kzr ? QStringLiteral("KZR ") : QStringLiteral("KZ ");
            const QString tipo = (kz ? variante : serie) + n + QLatin1Char('_');
            QStringList rapporti;
            for (const QString& c : hs)
                if (c.section(QLatin1Char('|'), 0, 0).contains(variante.toUpper() + n) && !rapporti.contains(c.section(QLatin1Char('|'), 1)))
                    rapporti << c.section(QLatin1Char('|'), 1);
            for (size_t k = 0; kz && rapporti.isEmpty() && k < estra.righe.size(); ++k)
                if (estra.Valore(k, QStringLiteral("size")).toString().contains(n))
                    rapporti << estra.Valore(k, QStringLiteral("i")).toString().split(QLatin1Char('/'));
            const QString caso = QStringLiteral("Selezione_Veloce %1: %2").arg(serie, tipo);
            if (rapporti.isEmpty())
                e.Riga(1, caso + QStringLiteral(" offers no ratio"));
            for (const QString& i : rapporti)
                for (const QString& ingresso : veloce.Valore(r, QStringLiteral("Ingresso")).toString().split(QLatin1Char('/'))) {
                    const bool inPam = kz ? kzr && ingresso == QLatin1String("P+MOT. IEC") : ingresso != QLatin1String("HS");
                    e.Riga((inPam ? pam : hs).contains(chiave(tipo, i)) ? 0 : 1,
                           caso + QStringLiteral(" i %1 as %2, rated in %3").arg(i, ingresso, inPam ? QStringLiteral("TabellaPam") : QStringLiteral("TabellaHs")));
                }
        }
    }
    return e;
}

// --- shafts ------------------------------------------------------------------------------

// The cylindrical shaft ends of ISO 775 (IEC 60072-1's motor shafts among them) [mm].
constexpr double kIso775[] = {6,  7,  8,  9,  10, 11, 12, 14, 16, 18, 19, 20, 22, 24, 25, 28, 30, 32,
                              35, 38, 40, 42, 45, 48, 50, 55, 56, 60, 63, 65, 70, 71, 75, 80, 85, 90,
                              95, 100, 110, 120, 125, 130, 140, 150, 160, 170, 180, 190, 200, 220, 240, 250};

// The size key of a type or shaft key: "F302_" and "F302UH" -> "F30", "KZR 44_" -> "KZ44".
QString ChiaveTaglia(const QString& tipo)
{
    static const QRegularExpression kz(QStringLiteral(R"(^KZR? ?(\d+))")), altre(QStringLiteral(R"(^([A-Z])(\d+)\d[_A-Z])"));
    if (const auto m = kz.match(tipo); m.hasMatch())
        return QStringLiteral("KZ") + m.captured(1);
    const auto m = altre.match(tipo);
    return m.hasMatch() ? m.captured(1) + m.captured(2) : QString();
}

// The solid output shaft of each size of a series, "F30" -> (D, LD): the row of
// TabComuniforme of the series' plain solid form, the one RelazioniForme relates to series
// C's "UP" (feet, solid shaft: A "D", S and KZ "P").
std::map<QString, std::pair<double, double>> AlberiPieni(const QString& serie)
{
    const QString forma = Scalare(QDir(CartellaCatalogo()).filePath(QStringLiteral("RelazioniForme.mdb")),
                                  QStringLiteral("SELECT Serie_%1 FROM Forme WHERE Serie_C = 'UP'").arg(serie))
                              .toString();
    std::map<QString, std::pair<double, double>> alberi;
    const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("TabComuniforme"));
    for (size_t r = 0; r < t.righe.size(); ++r)
        if (t.Valore(r, QStringLiteral("Forma")).toString() == forma)
            alberi[t.Valore(r, QStringLiteral("Grandezza")).toString()] = {Num(t.Valore(r, QStringLiteral("D"))),
                                                                           Num(t.Valore(r, QStringLiteral("LD")))};
    return alberi;
}

// The output shafts of every row of TabComuniforme (solid shafts, hollow bores) and series
// KZ's output shafts sold apart, at ISO 775 diameters.
Esito AlberiIso775()
{
    Esito e;
    const auto normale = [](double d) { return std::find(std::begin(kIso775), std::end(kIso775), d) != std::end(kIso775); };
    for (const QString& serie : CodiciSerie()) {
        const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("TabComuniforme"));
        for (size_t r = 0; r < t.righe.size(); ++r) {
            const double d = Num(t.Valore(r, QStringLiteral("D")));
            e.Riga(normale(d) ? 0 : 1, QStringLiteral("%1 %2: D %3").arg(t.Valore(r, QStringLiteral("Grandezza")).toString(), t.Valore(r, QStringLiteral("Forma")).toString()).arg(d));
        }
    }
    for (const char* tabella : {"AlberoLentoSemplice", "AlberoLentoDoppio"}) {
        const TabellaLetta t = LeggiTabella(FileSerie(QStringLiteral("KZ")), QString::fromLatin1(tabella));
        for (size_t r = 0; r < t.righe.size(); ++r) {
            const double d = Num(t.Valore(r, QStringLiteral("2")));
            e.Riga(normale(d) ? 0 : 1, QStringLiteral("%1 KZ %2: D %3").arg(QString::fromLatin1(tabella), t.Valore(r, QStringLiteral("Grandezza")).toString()).arg(d));
        }
    }
    return e;
}

// ISO 775 shaft-end lengths, long and short series, of the diameters up to the first.
constexpr std::array<double, 3> kLunghezzeIso775[] = {{7, 16, 0},     {10, 20, 15},    {14, 30, 18},    {19, 40, 28},
                                                       {24, 50, 36},   {28, 60, 42},    {38, 80, 58},    {56, 110, 82},
                                                       {75, 140, 105}, {95, 170, 130},  {125, 210, 165}, {150, 250, 200}};

// The solid input shafts (TabHs D2, L2) are ISO 775 shaft ends: a standard diameter and
// the long or the short series' length for it (couplings and pulleys come so).
Esito AlberiIngressoIso775()
{
    Esito e;
    const auto normale = [](double d) { return std::find(std::begin(kIso775), std::end(kIso775), d) != std::end(kIso775); };
    for (const QString& serie : CodiciSerie()) {
        const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("TabHs"));
        for (size_t r = 0; r < t.righe.size(); ++r) {
            const double d = Num(t.Valore(r, QStringLiteral("D2"))), l = Num(t.Valore(r, QStringLiteral("L2")));
            const auto serieL = std::find_if(std::begin(kLunghezzeIso775), std::end(kLunghezzeIso775), [&](const auto& s) { return d <= s[0]; });
            const bool lunghezza = serieL != std::end(kLunghezzeIso775) && (l == (*serieL)[1] || l == (*serieL)[2]);
            e.Riga(normale(d) && lunghezza ? 0 : 1, QStringLiteral("TabHs %1: D2 %2 x L2 %3").arg(t.Valore(r, QStringLiteral("Tipo")).toString()).arg(d).arg(l));
        }
    }
    return e;
}

// A solid input shaft carries the input torque of every unit of its type (9550 kW1 / n1,
// TabellaHs) at every rating speed within 60 MPa of torsion, 16 T / (pi d^3), keyed.
Esito AlberiIngressoEntro60MPa()
{
    Esito e;
    for (const QString& serie : CodiciSerie()) {
        const TabellaLetta hs = LeggiTabella(FileSerie(serie), QStringLiteral("TabHs"));
        QMap<QString, double> diametri;
        for (size_t r = 0; r < hs.righe.size(); ++r)
            diametri.insert(hs.Valore(r, QStringLiteral("Tipo")).toString(), Num(hs.Valore(r, QStringLiteral("D2"))));
        const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("TabellaHs"));
        for (size_t r = 0; r < t.righe.size(); ++r) {
            const QString tipo = t.Valore(r, QStringLiteral("size")).toString().remove(u' ').chopped(1);
            const double d = diametri.value(tipo);
            if (d <= 0) {
                e.NonProvata(QStringLiteral("TabellaHs %1: no input shaft in TabHs").arg(tipo));
                continue;
            }
            for (const char* g : kGiri) {
                const double coppia = 9550 * Num(t.Valore(r, QStringLiteral("kW1_") + QLatin1String(g))) / QString::fromLatin1(g).toDouble();
                const double mpa = 16 * coppia * 1000 / (std::numbers::pi * d * d * d);
                e.Riga(mpa - 60, QStringLiteral("%1 i %2 at %3: %4 MPa on D2 %5 (%6 Nm)")
                                     .arg(tipo, t.Valore(r, QStringLiteral("i")).toString(), QLatin1String(g))
                                     .arg(mpa, 0, 'f', 1).arg(d).arg(coppia, 0, 'f', 1));
            }
        }
    }
    return e;
}

// A solid output shaft carries its unit's rated torque with the rated radial load at half
// its shaft end within 150 MPa (von Mises: bending 32 F LD/2 / (pi d^3), torsion
// 16 M2 / (pi d^3)), at every rating speed.
Esito AlberiUscitaEntro150MPa()
{
    Esito e;
    for (const QString& serie : CodiciSerie()) {
        const auto alberi = AlberiPieni(serie);
        const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("TabellaPam"));
        for (size_t r = 0; r < t.righe.size(); ++r) {
            const QString tipo = t.Valore(r, QStringLiteral("size")).toString();
            const auto a = alberi.find(ChiaveTaglia(tipo));
            if (a == alberi.end())   // sold with a hollow shaft only (A 40)
                continue;
            const auto [d, ld] = a->second;
            for (const char* g : kGiri) {
                const double m2 = Num(t.Valore(r, QStringLiteral("M2_") + QLatin1String(g)));
                const double rn2 = Num(t.Valore(r, QStringLiteral("Rn2_") + QLatin1String(g)));
                const double flessione = 32 * rn2 * ld / 2 / (std::numbers::pi * d * d * d);
                const double torsione = 16 * m2 * 1000 / (std::numbers::pi * d * d * d);
                const double mises = std::sqrt(flessione * flessione + 3 * torsione * torsione);
                e.Riga(mises - 150, QStringLiteral("%1 i %2 at %3: %4 MPa on D %5 (M2 %6 Nm, Rn2 %7 N)")
                                        .arg(tipo, t.Valore(r, QStringLiteral("i")).toString(), QLatin1String(g))
                                        .arg(mises, 0, 'f', 1).arg(d).arg(m2).arg(rn2));
            }
        }
    }
    return e;
}

const Regola kRegole[] = {
    // Series KZ's pre-stage.
    {"KzrPreStageTakesRoom", PreStadioKzrPrendeSpazio, 60},
    {"SeriesSRatingsUseThePrintedEfficiency", RendimentoDelleTabelleS, 1200},
    {"SeriesSGearmotorsUseThePrintedEfficiency", RendimentoDeiMotoriduttoriS, 6000},
    {"SeriesSWormsCanBeCut", VitiTagliabili, 150},
    {"BrakesFitTheMotorTheyBrake", FreniInProporzione, 200},
    {"EveryMotorOfferedTheFlywheelHasItsData", VolaniDeiMotori, 100},
    {"InputPowerDoesNotRiseWithTheRatio", PotenzaColRapporto, 3000},
    {"OutputTorqueDoesNotRiseWithTheInputSpeed", CoppiaColGiri, 3000},
    {"OutputFlangeHolesAreTheIecFfFlangesHoles", ForiFlangeUscita, 30},
    {"HousingsHoldTheirMass", MassaNellInvolucro, 600},
    {"HousingsHoldTheirOil", OlioNellInvolucro, 110},
    // Offered ratios, shafts.
    {"EveryOfferedRatioIsRated", RapportiOffertiValutati, 50000},
    {"OutputShaftsAtIso775Diameters", AlberiIso775, 1000},
    {"OutputShaftsWithin150MPa", AlberiUscitaEntro150MPa, 3000},
    {"InputShaftsAreIso775ShaftEnds", AlberiIngressoIso775, 90},
    {"InputShaftsWithin60MPa", AlberiIngressoEntro60MPa, 3000},
    // The parts a unit is shipped with.
    {"AccessorySheetsDescribeThePartDrawnOnTheUnit", SchedeDellePartiDisegnate, 400},
};

class RegoleCatalogo : public ::testing::TestWithParam<Regola> {};

} // namespace

TEST_P(RegoleCatalogo, HoldsOnEveryRow)
{
    ProvaRegola(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Catalogo, RegoleCatalogo, ::testing::ValuesIn(kRegole),
                         [](const ::testing::TestParamInfo<Regola>& i) { return std::string(i.param.nome); });

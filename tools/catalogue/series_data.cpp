#include "series_data.h"

#include <QSet>

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "physics.h"
#include "rules.h"
#include "unit_dimensions.h"

namespace {

QStringList Barre(const QString& testo)
{
    return testo.isEmpty() ? QStringList() : testo.split(QLatin1Char('/'));
}

QList<double> NumeriBarre(const QString& testo, const QString& origine)
{
    QList<double> r;
    for (const QString& p : Barre(testo))
        r << NumeroTesto(p, origine);
    return r;
}

void LeggiGruppo(DatiSerie& s, const DirettivaSorgente& d)
{
    GruppoRapporti g;
    g.codice = d.Campo(0);
    g.rapporti = NumeriBarre(d.Testo(QStringLiteral("ratios")), d.origine);
    g.vite = d.campi.mid(1).contains(QStringLiteral("worm"));
    g.a = g.vite ? 0 : d.Numero(QStringLiteral("eta"));
    g.b = g.vite ? 0 : d.Numero(QStringLiteral("slope"));
    g.c = d.Numero(QStringLiteral("speed"), 0);
    g.pre = d.Numero(QStringLiteral("pre"), 1);
    g.esponenteCoppia = d.Numero(QStringLiteral("torque"), 0);
    if (!std::is_sorted(g.rapporti.cbegin(), g.rapporti.cend()))
        d.Errore(QStringLiteral("ratios must ascend"));
    // The designation writes a ratio of series KZ as a whole number, 37.5 apart, and the
    // other series' with one decimal: a ratio it would round would print another unit
    // than the one sold.
    for (const double i : g.rapporti) {
        if (s.Kz() && i != std::round(i) && i != 37.5)
            d.Errore(QStringLiteral("ratio %1: series KZ ratios are whole numbers or 37.5, as the designation writes them").arg(i));
        if (g.vite && i / g.pre < fisica::kRapportoViteMinimo)
            d.Errore(QStringLiteral("ratio %1: its worm's ratio %2 is below %3, a worm no hob cuts")
                         .arg(i)
                         .arg(i / g.pre)
                         .arg(fisica::kRapportoViteMinimo));
        if (!s.Kz() && std::abs(i * 10 - std::round(i * 10)) > 1e-9)
            d.Errore(QStringLiteral("ratio %1: series %2 ratios have one decimal at most, as the designation writes them")
                         .arg(i)
                         .arg(s.codice));
    }
    s.gruppi << g;
}

void LeggiForma(DatiSerie& s, const DirettivaSorgente& d)
{
    FormaUscita f;
    f.codice = d.Campo(0);
    f.descrizione = d.Campo(1);
    const QStringList taglie = d.Testo(QStringLiteral("sizes")).split(QLatin1Char('-'));
    if (taglie.size() != 2)
        d.Errore(QStringLiteral("sizes=<min>-<max>"));
    f.min = static_cast<int>(NumeroTesto(taglie.at(0), d.origine));
    f.max = static_cast<int>(NumeroTesto(taglie.at(1), d.origine));
    f.sostituta = d.Testo(QStringLiteral("subst"), {});
    f.cava = d.campi.mid(2).contains(QStringLiteral("hollow"));
    f.calettatore = d.campi.mid(2).contains(QStringLiteral("shrink-disc"));
    f.doppio = f.descrizione.startsWith(QLatin1String("double solid shaft"));
    if (d.campi.mid(2).contains(QStringLiteral("flange")))
        f.flangia = QStringLiteral("1");
    f.flangia = d.Testo(QStringLiteral("flange"), f.flangia);
    f.posizioni = Barre(d.Testo(QStringLiteral("positions")));
    if (f.posizioni.size() > 6)
        d.Errore(QStringLiteral("at most six mounting positions"));
    if (f.codice.size() > 1 && f.codice.at(0) == QLatin1Char('E') && f.codice.at(1).isDigit())
        d.Errore(QStringLiteral("a form must not read as an exponent"));
    s.forme << f;
}

void LeggiTaglia(DatiSerie& s, const DirettivaSorgente& d)
{
    TagliaRiduttore t;
    t.grandezza = static_cast<int>(d.NumeroCampo(0));
    t.gruppi = Barre(d.Testo(QStringLiteral("groups")));
    const QList<double> m2 = NumeriBarre(d.Testo(QStringLiteral("m2")), d.origine);
    const QList<double> p1 = NumeriBarre(d.Testo(QStringLiteral("p1")), d.origine);
    // Series KZ's variants share the size's worm set, and with it its one rating.
    t.unaVite = !t.gruppi.isEmpty() && std::all_of(t.gruppi.cbegin(), t.gruppi.cend(), [&](const QString& g) {
        return s.Gruppo(g).vite && s.Gruppo(g).Stadi() == 0;
    });
    const qsizetype valori = t.unaVite ? 1 : t.gruppi.size();
    if (m2.size() != valori || p1.size() != valori)
        d.Errore(t.unaVite ? QStringLiteral("m2 and p1 need one value, the worm set's") : QStringLiteral("m2 and p1 need one value per group"));
    for (int k = 0; k < t.gruppi.size(); ++k) {
        t.m2.insert(t.gruppi.at(k), m2.at(t.unaVite ? 0 : k));
        t.p1.insert(t.gruppi.at(k), p1.at(t.unaVite ? 0 : k));
    }
    t.iec = Barre(d.Testo(QStringLiteral("iec")));
    t.iecB14 = Barre(d.Testo(QStringLiteral("b14"), {}));
    t.pamDef = d.Testo(QStringLiteral("def"));
    // A grid row offers its size's default adapter first and draws the unit with it.
    if (bool ok = false; !t.TelaiIec().contains(SenzaMarcatura(t.pamDef).remove(QLatin1Char('P')).toInt(&ok)) || !ok)
        d.Errore(QStringLiteral("the default adapter %1 is none of the size's frames (%2)").arg(t.pamDef, t.iec.join(u'/')));
    t.compatti = Barre(d.Testo(QStringLiteral("comp"), {}));
    t.rn2 = d.Numero(QStringLiteral("rn2"));
    t.rn1 = d.Numero(QStringLiteral("rn1"));
    if (!s.MassaDalCorpo()) {
        t.kg = d.Numero(QStringLiteral("kg"));
        t.olio = d.Numero(QStringLiteral("oil"));
    } else if (d.Ha(QStringLiteral("kg")) || d.Ha(QStringLiteral("oil"))) {
        d.Errore(QStringLiteral("series %1 takes a size's mass and oil from its housing and gear train: no kg or oil")
                     .arg(s.codice));
    }
    // The housing's metal weighs only where the mass is worked out from the housing.
    t.lega = d.campi.mid(1).contains(QStringLiteral("alloy"));
    if (t.lega && !s.MassaDalCorpo())
        d.Errore(QStringLiteral("series %1 takes a size's mass from its line (kg): no alloy").arg(s.codice));
    t.prezzo = d.Numero(QStringLiteral("price"));
    const QStringList flange = Barre(d.Testo(QStringLiteral("flange"), {}));
    for (int k = 0; k < flange.size() && k < 3; ++k)
        t.flange[static_cast<size_t>(k)] = flange.at(k) == QLatin1String("-") ? 0 : NumeroTesto(flange.at(k), d.origine);
    t.nFlange = static_cast<int>(d.Numero(QStringLiteral("nfl"), 1));
    t.alberi = Barre(d.Testo(QStringLiteral("shafts"), {}));
    t.opzioni = Barre(d.Testo(QStringLiteral("opts"), {}));
    t.poli = d.Testo(QStringLiteral("poles"));
    t.costanti = d.campi.mid(1).contains(QStringLiteral("const"));
    t.antiretro = !d.campi.mid(1).contains(QStringLiteral("nobackstop"));
    t.sottoBanda = d.campi.mid(1).contains(QStringLiteral("face-offset"));
    t.serie = s.codice;
    t.origine = d.origine;
    s.taglie << t;
}

// The rated-torque factor at any speed: between the rating speeds along the line
// through their factors on log scales, beyond them along the nearest such line.
double FattoreGiri(const DatiSerie& s, double n)
{
    size_t k = 0;
    while (k + 2 < s.fattoreGiri.size() && n < fisica::kGiriIngresso[k + 1])
        ++k;
    const double n0 = fisica::kGiriIngresso[k], n1 = fisica::kGiriIngresso[k + 1];
    const double f0 = s.fattoreGiri.at(k), f1 = s.fattoreGiri.at(k + 1);
    return f0 * std::pow(f1 / f0, std::log(n / n0) / std::log(n1 / n0));
}

// The power a unit's heat lets it take at input speed n [min-1]: its rating p1, stated
// at 1400 min-1.
double PotenzaTermica(const TagliaRiduttore& t, const GruppoRapporti& g, double n)
{
    return t.p1.value(g.codice) * std::pow(n / 1400.0, 0.8);
}

// The speed a shared worm set (series KZ) is rated at: the worm's, whichever variant
// turns it; below the slowest rating speed as at that speed.
double GiriVite(const GruppoRapporti& g, double n1)
{
    return std::max(n1 / g.pre, static_cast<double>(fisica::kGiriIngresso[3]));
}

// A shared worm set's rated torque: its strength or, the lesser, what its heat lets it
// carry, both at its own speed and ratio. The worm's efficiency is the unit's as its
// tables print it at the input speed that turns the worm so, less the helical stages':
// where the worm turns at its own speed the unit then takes its heat's power at every
// ratio.
double CoppiaVite(const DatiSerie& s, const TagliaRiduttore& t, const GruppoRapporti& g, double i, size_t giri)
{
    const double n = GiriVite(g, fisica::kGiriIngresso[giri]), iv = i / g.pre;
    const double eta = fisica::Arrotonda(g.Rendimento(i, n * g.pre, InterasseVite(s, t)), 3) / std::pow(0.98, g.StadiPrima());
    return std::min(CoppiaAmmessa(s, t, g, i, giri), fisica::CoppiaUscita(PotenzaTermica(t, g, n), eta, n / iv));
}

// The efficiency a unit's tables print at each rating speed. Outside series KZ they hold
// one column (RD) that the program shows at every speed, so the unit is rated with one
// efficiency: the least of its speeds' (a worm's, at the slowest), which holds at each.
std::array<double, 4> RendimentiStampati(const Riduttore& r, const DatiSerie& s)
{
    std::array<double, 4> eta{};
    for (size_t k = 0; k < 4; ++k)
        eta[k] = fisica::Arrotonda(r.gruppo->Rendimento(r.i, fisica::kGiriIngresso[k], InterasseVite(s, *r.taglia)), 3);
    if (!s.Kz())
        eta.fill(*std::min_element(eta.cbegin(), eta.cend()));
    return eta;
}

// The ratings of a unit at the four input speeds, as the catalogue states them. The input
// power comes from the torque before it is rounded: a unit its heat limits then takes
// that power at every ratio, not one that wanders with the rounding of small torques.
// `potenze`: the input powers of the type's next smaller ratio (0: none), then this
// unit's. A larger ratio takes no more power: where a KZR worm turns below the slowest
// rating speed, rated as at it, the efficiency falls faster with the ratio than the
// speed does, and the torque is held to the power of the ratio below.
void Valuta(Riduttore& r, const DatiSerie& s, std::array<double, 4>& potenze)
{
    const GruppoRapporti& g = *r.gruppo;
    const TagliaRiduttore& t = *r.taglia;
    const std::array<double, 4> rendimenti = RendimentiStampati(r, s);
    std::array<double, 4> coppie{};
    for (size_t k = 0; k < 4; ++k) {
        const double n1 = fisica::kGiriIngresso[k];
        const double n2 = fisica::GiriUscita(n1, r.i);
        const double eta = rendimenti[k];
        double m2 = t.unaVite ? CoppiaVite(s, t, g, r.i, k)
                              : std::min(CoppiaAmmessa(s, t, g, r.i, k), fisica::CoppiaUscita(PotenzaTermica(t, g, n1), eta, n2));
        if (potenze[k] > 0)
            m2 = std::min(m2, fisica::CoppiaUscita(potenze[k], eta, n2));
        coppie[k] = m2;
    }
    // A faster input takes no more output torque than a slower one: where a KZR worm turns
    // below the slowest rating speed at both 900 and 500 min-1, rated as at it, the power
    // held from the ratio below would otherwise let the faster one carry more.
    for (size_t k = 3; k-- > 0;)
        coppie[k] = std::min(coppie[k], coppie[k + 1]);
    for (size_t k = 0; k < 4; ++k) {
        const double n1 = fisica::kGiriIngresso[k];
        const double n2 = fisica::GiriUscita(n1, r.i);
        const double eta = rendimenti[k];
        const double m2 = coppie[k];
        potenze[k] = fisica::PotenzaIngresso(m2, n2, eta);
        r.n2[k] = fisica::ArrotondaGiri(n2);
        r.m2[k] = fisica::ArrotondaCoppia(m2);
        r.kw1[k] = fisica::ArrotondaPotenza(potenze[k]);
        r.rn2[k] = fisica::ArrotondaA(t.rn2 * std::clamp(std::cbrt(100.0 / n2), 0.6, 2.0), 10);
        r.rn1[k] = fisica::ArrotondaA(t.rn1 * std::cbrt(1400.0 / n1), 10);
        r.rd[k] = eta;
    }
}

} // namespace

double CoppiaAmmessa(const DatiSerie& s, const TagliaRiduttore& t, const GruppoRapporti& g, double i, size_t giri)
{
    const double fattoreRapporto =
        g.esponenteCoppia == 0 ? 1.0 : std::clamp(std::pow(i / g.pre / 10.0, g.esponenteCoppia), 0.6, 1.6);
    const double fattoreGiri = t.unaVite ? FattoreGiri(s, GiriVite(g, fisica::kGiriIngresso[giri])) : s.fattoreGiri.at(giri);
    return t.m2.value(g.codice) * fattoreGiri * fattoreRapporto;
}

double InterasseVite(const DatiSerie& s, const TagliaRiduttore& t)
{
    if (s.codice == QLatin1String("S"))
        return std::round(0.9 * t.grandezza + 25);
    return t.grandezza;
}

double CoppiaMassima(const DatiSerie& s, const TagliaRiduttore& t)
{
    double massima = 0;
    for (const QString& codice : t.gruppi) {
        const GruppoRapporti& g = s.Gruppo(codice);
        for (const double i : g.rapporti)
            for (size_t k = 0; k < s.fattoreGiri.size(); ++k)
                massima = std::max(massima, CoppiaAmmessa(s, t, g, i, k));
    }
    return massima;
}

int GruppoRapporti::Stadi() const
{
    bool ok = false;
    const int n = codice.toInt(&ok);
    return ok ? n : 0;
}

int GruppoRapporti::StadiPrima() const
{
    const int n = Stadi();
    return n > 0 ? n - 1 : (pre > 1 ? 1 : 0);
}

double GruppoRapporti::Rendimento(double i, double n1, double interasse) const
{
    if (vite)   // the helical stages turn the worm slower, at the worm's share of the ratio
        return std::pow(0.98, StadiPrima()) * fisica::RendimentoVite(i / pre, n1 / pre, interasse);
    const double eta = a - b * std::log(i / pre) + c * std::log(n1 / (1400.0 * pre));
    return std::clamp(eta, 0.3, 0.99);
}

QList<int> TagliaRiduttore::TelaiIec() const
{
    QList<int> r;
    for (const QString& voce : iec) {
        bool ok = false;
        const int n = SenzaMarcatura(voce).remove(QLatin1Char('P')).toInt(&ok);
        if (ok)
            r << n;
    }
    return r;
}

int TagliaRiduttore::TelaioPredefinito() const
{
    const QList<int> telai = TelaiIec();
    bool ok = false;
    const int predefinito = SenzaMarcatura(pamDef).remove(QLatin1Char('P')).toInt(&ok);
    return ok && telai.contains(predefinito) ? predefinito : telai.value(0, 0);
}

QString SenzaMarcatura(const QString& voce)
{
    QString v = voce;
    while (v.endsWith(QLatin1Char('*')) || v.endsWith(QLatin1Char('#')))
        v.chop(1);
    return v;
}

QString Riduttore::Tipo() const
{
    return Chiave() + QLatin1Char('_');
}

QString Riduttore::Chiave() const
{
    const QString g = QString::number(taglia->grandezza);
    if (gruppo->Stadi() == 0)
        return gruppo->codice + QLatin1Char(' ') + g;
    return taglia->serie + g + gruppo->codice;
}

QString Riduttore::TipoRiduttore() const
{
    QString k = Chiave();
    return k.remove(QLatin1Char(' '));
}

const GruppoRapporti& DatiSerie::Gruppo(const QString& c) const
{
    for (const GruppoRapporti& g : gruppi)
        if (g.codice == c)
            return g;
    throw std::runtime_error((codice + QStringLiteral(": no ratio group ") + c).toStdString());
}

const FormaUscita* DatiSerie::Forma(const QString& c) const
{
    for (const FormaUscita& f : forme)
        if (f.codice == c)
            return &f;
    return nullptr;
}

const TagliaRiduttore* DatiSerie::Taglia(int grandezza) const
{
    for (const TagliaRiduttore& t : taglie)
        if (t.grandezza == grandezza)
            return &t;
    return nullptr;
}

QList<FormaUscita> DatiSerie::FormeDi(int grandezza) const
{
    QList<FormaUscita> r;
    for (const FormaUscita& f : forme)
        if (f.Esiste(grandezza))
            r << f;
    return r;
}

QStringList DatiSerie::Posizioni() const
{
    QStringList r;
    for (const FormaUscita& f : forme)
        for (const QString& p : f.posizioni)
            if (!r.contains(p))
                r << p;
    return r;
}

QList<const Riduttore*> DatiSerie::RiduttoriDi(const QString& tipo) const
{
    QList<const Riduttore*> r;
    for (const Riduttore& u : riduttori)
        if (u.Tipo() == tipo)
            r << &u;
    return r;
}

bool DatiSerie::Caso(const QString& nome, const QStringList& argomenti) const
{
    bool trovato = false;
    for (const CasoSpeciale& c : casi)
        if (c.nome == nome && c.argomenti.mid(0, argomenti.size()) == argomenti)
            trovato = c.usato = true;
    return trovato;
}

QList<QStringList> DatiSerie::Casi(const QString& nome, const QStringList& prefisso) const
{
    QList<QStringList> r;
    for (const CasoSpeciale& c : casi)
        if (c.nome == nome && c.argomenti.mid(0, prefisso.size()) == prefisso) {
            c.usato = true;
            r << c.argomenti.mid(prefisso.size());
        }
    return r;
}

void DatiSerie::ControllaCasiUsati() const
{
    for (const CasoSpeciale& c : casi)
        if (!c.usato)
            throw std::runtime_error((c.origine + QStringLiteral(": case ") + c.nome + QLatin1Char(' ')
                                      + c.argomenti.join(QLatin1Char(' ')) + QStringLiteral(" matches nothing"))
                                         .toStdString());
}

std::unique_ptr<DatiSerie> DatiSerie::Leggi(const QDir& sorgenti, const QString& codice)
{
    auto s = std::make_unique<DatiSerie>();
    s->sorgente = SorgenteTesto::Leggi(sorgenti.filePath(QStringLiteral("series/%1.txt").arg(codice)));
    s->comune = SorgenteTesto::Leggi(sorgenti.filePath(QStringLiteral("series/common.txt")));
    const DirettivaSorgente& serie = s->sorgente.Unica(QStringLiteral("series"));
    s->codice = serie.Campo(0);
    if (s->codice != codice)
        serie.Errore(QStringLiteral("the file of series %1 names series %2").arg(codice, s->codice));
    s->database = serie.Testo(QStringLiteral("database"));
    s->etichettaCompatto = serie.Testo(QStringLiteral("compact-input"), QStringLiteral("S+MOT. COMP"));
    const DirettivaSorgente& giri = s->sorgente.Unica(QStringLiteral("speeds"));
    for (size_t k = 0; k < 4; ++k)
        s->fattoreGiri[k] = giri.NumeroCampo(static_cast<int>(k));
    // A faster input carries no more torque than a slower one.
    for (size_t k = 0; k + 1 < 4; ++k)
        if (s->fattoreGiri[k] > s->fattoreGiri[k + 1])
            giri.Errore(QStringLiteral("the torque factor at %1 min-1 is above the one at %2 min-1")
                            .arg(fisica::kGiriIngresso[k])
                            .arg(fisica::kGiriIngresso[k + 1]));
    const DirettivaSorgente& fs = s->sorgente.Unica(QStringLiteral("fs"));
    s->fsMin = fs.NumeroCampo(0);
    s->fsMax = fs.NumeroCampo(1);

    for (const DirettivaSorgente& d : s->sorgente.Tutte(QStringLiteral("group")))
        LeggiGruppo(*s, d);
    for (const DirettivaSorgente& d : s->sorgente.Tutte(QStringLiteral("form")))
        LeggiForma(*s, d);
    if (s->forme.size() > 9)
        serie.Errore(QStringLiteral("at most nine output forms"));
    for (const DirettivaSorgente& d : s->sorgente.Tutte(QStringLiteral("size")))
        LeggiTaglia(*s, d);
    for (const DirettivaSorgente& d : s->sorgente.Tutte(QStringLiteral("case")))
        s->casi << CasoSpeciale{d.Campo(0), d.campi.mid(1), d.origine};
    // Series KZ asks for a size's mounting positions without naming the form: the forms
    // of a size must offer one list, or a position would be listed twice.
    for (const TagliaRiduttore& t : s->taglie) {
        QStringList liste;
        for (const FormaUscita& f : s->forme)
            if (s->Kz() && f.Esiste(t.grandezza))
                liste << f.posizioni.join(QLatin1Char('/'));
        liste.removeDuplicates();
        if (liste.size() > 1)
            serie.Errore(QStringLiteral("size %1: its forms offer different mounting positions (%2)")
                             .arg(t.grandezza)
                             .arg(liste.join(QStringLiteral(" | "))));
    }

    for (const TagliaRiduttore& t : s->taglie)
        for (const QString& g : t.gruppi) {
            const GruppoRapporti& gruppo = s->Gruppo(g);
            std::array<double, 4> potenze{};
            for (double i : gruppo.rapporti) {
                if (const double gamma = fisica::AngoloElica(i / gruppo.pre, InterasseVite(*s, t));
                    gruppo.vite && gamma > fisica::kAngoloElicaMassimo)
                    throw std::runtime_error(QStringLiteral("%1: ratio %2 of group %3: a worm lead of %4 degrees, over %5")
                                                 .arg(t.origine)
                                                 .arg(i)
                                                 .arg(gruppo.codice)
                                                 .arg(gamma, 0, 'f', 1)
                                                 .arg(fisica::kAngoloElicaMassimo)
                                                 .toStdString());
                Riduttore r;
                r.taglia = &t;
                r.gruppo = &gruppo;
                r.i = i;
                r.senzaHs = s->Caso(QStringLiteral("no-hs"), {r.Tipo()});
                Valuta(r, *s, potenze);
                ControllaRendimentoStampato(r, !s->Kz());
                ControllaCoppiaColGiri(r);
                if (i != gruppo.rapporti.front())
                    ControllaPotenzaColRapporto(s->riduttori.back(), r);
                s->riduttori << r;
            }
        }

    // The housing's model needs the units (the output shaft carries them all).
    if (s->MassaDalCorpo())
        for (TagliaRiduttore& t : s->taglie) {
            t.kg = MassaCorpo(*s, t);
            t.olio = OlioCorpo(*s, t);
        }

    // Quick-selection and ratio-list patterns match types with "*" on both sides: no
    // size text of the series may stand inside another type.
    QStringList tipi;
    for (const Riduttore& r : s->riduttori)
        if (!tipi.contains(r.Tipo()))
            tipi << r.Tipo();
    for (const QString& t : tipi) {
        const QString nucleo = t.mid(s->Kz() ? 0 : s->codice.size()).chopped(1);   // "412", "KZ 44"
        for (const QString& altro : tipi)
            if (altro != t && altro.contains(nucleo))
                serie.Errore(QStringLiteral("size text %1 stands inside type %2").arg(nucleo, altro));
    }
    return s;
}

QList<TipoSerie> TipiSerie(const DatiSerie& s)
{
    QList<TipoSerie> r;
    for (const Riduttore& u : s.riduttori) {
        if (r.isEmpty() || r.back().tipo != u.Tipo()) {
            TipoSerie t;
            t.tipo = u.Tipo();
            t.tipoRiduttore = u.TipoRiduttore();
            t.chiave = u.Chiave();
            t.taglia = u.taglia;
            t.gruppo = u.gruppo;
            r << t;
        }
        r.back().riduttori << &u;
    }
    return r;
}

// The drawing tables of a series database: which templates make the dimension
// drawing of each unit (TabellaWmf), which dimension column fills each placeholder
// (the relation tables of series S and KZ, the association tables of C, A and F),
// and the accessory-drawing tables. The templates they name are returned, each with
// the placeholders it must show, so that tables and templates cannot disagree.
#include <QMap>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <tuple>

#include "drawings_wmf.h"
#include "dxf.h"
#include "dxf_model.h"
#include "motors_data.h"
#include "rules.h"
#include "unit_accessories.h"
#include "unit_dimensions.h"
#include "unit_feet.h"
#include "series_data.h"
#include "series_parts.h"
#include "writer.h"

namespace {

using Variabili = QList<VariabileDisegno>;

const QString kPieno = QStringLiteral("FULL");

Variabili V(std::initializer_list<std::pair<const char*, const char*>> coppie, const QString& riga = kPieno)
{
    Variabili v;
    for (const auto& [colonna, segnaposto] : coppie)
        v.push_back({QString::fromLatin1(colonna), QString::fromLatin1(segnaposto), riga});
    return v;
}

// Variables by the table their column belongs to. Series KZ prints its type's envelope
// for A and B (its input rows' HT, LT: KZR's holds the pre-stage), the others their
// housing's.
Variabili VariabiliCorpo(const QString& serie)
{
    const bool kz = serie == QLatin1String("KZ");
    // HP, the foot plate's thickness, ends a dimension on the plate's top: the side view
    // is stretched to each motor between its dimensions' ends, and a plate top that
    // none ends on would be placed between the base and the motor's lowest line.
    Variabili v = V({{kz ? "HT" : "H", "A"}, {kz ? "LT" : "L", "B"}, {"B", "C"}, {"H1", "G"}, {"L1", "H"}, {"B1", "I"}, {"M", "M"},
                     {"N", "N"}, {"HP", "HP"}});
    if (kz)   // KZR's pre-stage length: shown where there is one
        v += V({{"LP", "LP"}});
    // The worm series and series F: the output axis (F's output reference) to the
    // housing's input face, shown without feet (SenzaPiedi).
    if (kz || serie == QLatin1String("S") || serie == QLatin1String("F"))
        v += V({{"T1", "T1"}});
    return v;
}
Variabili AlberoUscita() { return V({{"D", "D"}, {"LD", "L"}, {"E", "R"}, {"T", "T"}}); }
// Series C's output shaft runs below its motor: the output axis E, and the motor axis
// (TabComune E2) as R, the height its overall height (R + AC/2) reads.
Variabili AlberoUscitaC() { return V({{"D", "D"}, {"LD", "L"}, {"E2", "R"}, {"E", "E"}, {"T", "T"}}); }
Variabili Adattatore() { return V({{"LA", "7"}, {"P1", "P1"}, {"N1", "N1"}, {"M1", "M1"}, {"S1", "S1"}}); }
Variabili AlberoEntrata() { return V({{"LH", "8"}, {"D2", "D2"}, {"L2", "L2"}, {"E2", "E2"}}); }
Variabili Compatto() { return V({{"LC", "LC"}, {"AC", "AC"}, {"HC", "HC"}, {"LF", "<"}}); }
Variabili VistaUscita()
{
    return V({{"D", "D"}, {"LD", "L"}, {"E", "E"}, {"P", "P"}, {"Q", "Q"}, {"S", "S"}, {"T", "T"}, {"Z", "Z"}});
}
Variabili Flangia1() { return V({{"P", "FP1"}, {"S", "FS1"}}, QStringLiteral("F1")); }
Variabili Flangia2() { return V({{"P", "FP2"}, {"S", "FS2"}}, QStringLiteral("F2")); }

// The overall dimensions that the drawings compute for a gearmotor, by series. Series
// C's "2" would repeat its "1" (both R + AC/2), series A's "4" its "3" (both 7 - T):
// their drawings show each length once.
QStringList Calcolate(const QString& serie)
{
    if (serie == QLatin1String("C"))
        return {QStringLiteral("#"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    if (serie == QLatin1String("S"))
        return {QStringLiteral("#"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    if (serie == QLatin1String("A"))
        return {QStringLiteral("#"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("5")};
    if (serie == QLatin1String("F"))
        return {QStringLiteral("#"), QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("5")};
    return {QStringLiteral("#"), QStringLiteral("3"), QStringLiteral("5")};
}

Variabili MotoreIec(const QString& serie)
{
    Variabili v = Adattatore() + V({{"LB", "LB"}, {"AC", "AC"}, {"LF", "<"}});
    // Before the computed ones: the template shows them in this order, and the motor
    // row gives "0" only as its text is met (series A's "1" reads it).
    if (serie == QLatin1String("A") || serie == QLatin1String("F"))
        v += V({{"AD", "0"}});
    for (const QString& c : Calcolate(serie))
        v.push_back({QStringLiteral("**"), c, kPieno});
    return v;
}

Disposizione DisposizioneSerie(const QString& serie)
{
    if (serie == QLatin1String("F"))
        return Disposizione::Parallelo;
    if (serie == QLatin1String("A"))
        return Disposizione::Angolare;
    if (serie == QLatin1String("S"))
        return Disposizione::Vite;
    if (serie == QLatin1String("KZ"))
        return Disposizione::ViteKZ;
    return Disposizione::Coassiale;
}

bool Iec(const QString& serie, const QString& ingresso)
{
    return ingresso == QLatin1String("P") || (ingresso == QLatin1String("S") && serie == QLatin1String("KZ"));
}

// Part 1 of a series and input kind: its variables and what its template shows.
// Series A and F read no size-and-form row for part 1: the T and R their overall
// dimensions need come from the size's own row (TabComune T1, E1).
struct Parte {
    Variabili variabili;
    QStringList mostrati;
};

Parte Parte1(const QString& serie, const QString& ingresso)
{
    const bool conForma = serie != QLatin1String("A") && serie != QLatin1String("F");
    Variabili v = VariabiliCorpo(serie);
    v += serie == QLatin1String("C") ? AlberoUscitaC()
         : conForma                  ? AlberoUscita()
         : serie == QLatin1String("A") ? V({{"T1", "T"}})
                                       : V({{"E1", "R"}});
    const bool iec = Iec(serie, ingresso);
    if (iec)
        v += MotoreIec(serie);
    else if (ingresso == QLatin1String("S"))
        v += Compatto();
    else if (ingresso == QLatin1String("PAM"))
        v += Adattatore();
    else
        v += AlberoEntrata();
    Parte p{v, {}};
    for (const VariabileDisegno& x : v) {
        const QString& t = x.segnaposto;
        if (iec && (t == QLatin1String("N1") || t == QLatin1String("M1") || t == QLatin1String("S1")))
            continue;   // the motor hides them: shown on the flange view of series KZ
        if (t == QLatin1String("T1"))
            continue;   // on feet the chain to the holes places the housing
        p.mostrati << t;
    }
    if (iec)
        p.mostrati << QStringLiteral("$");
    return p;
}

// Series S and KZ load one variable table for the whole drawing: part 1's and the
// second part's placeholders, the first of a placeholder winning.
Variabili Relazioni(const QString& serie, const QString& ingresso)
{
    Variabili v = Parte1(serie, ingresso).variabili;
    // Both draw an end view of the output besides (series KZ as its last part).
    v += VistaUscita();
    Variabili unici;
    QSet<QString> visti;
    for (const VariabileDisegno& x : v)
        if (!visti.contains(x.segnaposto)) {
            visti.insert(x.segnaposto);
            unici.push_back(x);
        }
    return unici;
}

// A deliberate second row for placeholder "A" (another column): the first one wins.
Variabili ConDoppione(Variabili v)
{
    for (qsizetype i = 0; i < v.size(); ++i)
        if (v.at(i).segnaposto == QLatin1String("A")) {
            v.insert(i + 1, {QStringLiteral("H1"), QStringLiteral("A"), v.at(i).riga});
            break;
        }
    return v;
}

void ScriviRelazioni(ScrittoreDb& db, const QString& nome, const Variabili& v)
{
    db.Tabella(nome, {ColonnaTesto(QStringLiteral("NomeCampo")), ColonnaTesto(QStringLiteral("Segnaposto"))});
    for (const VariabileDisegno& x : v)
        db.Riga(nome, {x.colonna, x.segnaposto});
}

void ScriviAssociazioni(ScrittoreDb& db, const QString& nome, const Variabili& v)
{
    db.Tabella(nome, {ColonnaTesto(QStringLiteral("DimTab")), ColonnaTesto(QStringLiteral("DimFile")),
                      ColonnaTesto(QStringLiteral("Code"))});
    for (const VariabileDisegno& x : v)
        db.Riga(nome, {x.colonna, x.segnaposto, x.riga});
}

QStringList Placeholders(const Variabili& v)
{
    QStringList s;
    for (const VariabileDisegno& x : v)
        s << x.segnaposto;
    return s;
}

const QStringList kIngressi = {QStringLiteral("S"), QStringLiteral("P"), QStringLiteral("PAM"), QStringLiteral("HS")};

// --- the unit a template is drawn for -------------------------------------------------

// A template serves every unit of its size, input kind and output: it is drawn for
// the size's default adapter (or the motor of that frame), without brake, B5, and the
// first output flange the size has.
struct Unita {
    const TagliaRiduttore* taglia = nullptr;
    QString ingresso;
    int telaio = 0;                          // adapter, or IEC motor frame
    const TelaioMotore* motore = nullptr;    // IEC motor
    int compatto = 0;                        // compact motor size
    bool preStadio = false;                  // KZR: on its helical pre-stage
};

Unita Rappresentativa(const DatiSerie& s, const CatalogoMotori& motori, const TagliaRiduttore& t, const QString& ingresso,
                      bool preStadio = false, int telaio = 0)
{
    Unita u{&t, ingresso};
    u.preStadio = preStadio;
    u.telaio = telaio > 0 ? telaio : t.TelaioPredefinito() > 0 ? t.TelaioPredefinito() : 71;
    if (Iec(s.codice, ingresso))
        for (const TelaioMotore& m : motori.telai)
            if (!m.compatto && m.numero == u.telaio && m.Offre(QStringLiteral("NO"))) {
                u.motore = &m;
                break;
            }
    if (ingresso == QLatin1String("S") && !s.Kz())
        u.compatto = t.compatti.isEmpty() ? 1 : t.compatti.front().toInt();
    return u;
}

// The first flange letter of a size (A, B, C), "" without flanges; `secondo` the
// next one when there is one.
QString Lettera(const TagliaRiduttore& t, bool secondo = false)
{
    QString prima;
    for (int k = 0; k < 3; ++k)
        if (t.flange[static_cast<size_t>(k)] > 0) {
            const QString l(QChar(u'A' + k));
            if (!secondo || !prima.isEmpty())
                return l;
            prima = l;
        }
    return prima;
}

// Series A: the flange letters a unit of form `f` can carry, one side ("B") or both
// (side 1 first: "BC").
QStringList LettereFlange(const TagliaRiduttore& t, const FormaUscita& f)
{
    QStringList uno;
    for (int k = 0; k < 3 && !f.flangia.isEmpty(); ++k)
        if (t.flange[static_cast<size_t>(k)] > 0)
            uno << QString(QChar(u'A' + k));
    QStringList r = uno;
    for (const QString& a : uno)
        for (const QString& b : uno)
            r << a + b;
    return r;
}

// A view of a unit without feet shows nothing measured on them: the plate's thickness,
// the feet's hole spacing (series A's I too) and, but in series A (whose T is the output
// axis to the housing's face), the distance from a foot's edge, and the feet's width in
// the end view; nor what ends on the foot's input end, past the housing: M and "5" (and
// series A's G, which only splits the chain along the feet with its axis height H), nor
// series C's chain G, H, I, which runs from the output to the feet's holes and on to the
// housing's input face, with the overall lengths "3" and "4" the program works out from
// it: the shaft's L and the housing's B place the housing. Nor series S's and KZ's
// chain G, H, I, from the output axis to the input-side hole and on to the housing's
// input face, nor S's "3" and "4" worked out from it (the program takes the chain's
// values only from a template that prints them): their side view places the housing
// by T1, the output axis to its input face, with B; "#" stays the overall length.
// Series F's G and H run from its output reference to the input-side hole and on to the
// housing's input face: its side view without feet places the housing by T1 too.
void SenzaPiedi(ModelloQuote& m)
{
    m.piedi = false;
    for (const QString& q : QuoteSuiPiedi(m.disposizione))
        m.segnaposti.removeAll(q);
    const bool perT1 = m.disposizione == Disposizione::Vite || m.disposizione == Disposizione::ViteKZ
                       || m.disposizione == Disposizione::Parallelo;
    if (perT1 && m.vista == ModelloQuote::Laterale)
        m.segnaposti << QStringLiteral("T1");
}

struct Riga {
    ColonneQuote colonne;
    QString tag;
};

// The rows part 1 of the unit reads, in the readers' order (size, size and form,
// input side); the motor row apart.
QList<Riga> RighePrima(const DatiSerie& s, const Unita& u, const QString& codice, const QString& tag)
{
    const TagliaRiduttore& t = *u.taglia;
    QList<Riga> r = {{QuoteComune(s, t), tag}};
    if (s.codice != QLatin1String("A") && s.codice != QLatin1String("F"))
        r.push_back({QuoteForma(s, t, codice), tag});
    if (u.ingresso == QLatin1String("HS"))
        r.push_back({QuoteHs(s, t, u.preStadio), tag});
    else if (u.ingresso == QLatin1String("S") && !s.Kz())
        r.push_back({QuoteCompatto(s, t, u.compatto, false), tag});
    else
        r.push_back({QuotePam(s, t, u.telaio, false, u.preStadio), tag});
    return r;
}

bool TrovaColonna(const ColonneQuote& c, const QString& nome, double& valore)
{
    for (const auto& [n, v] : c)
        if (n == nome) {
            valore = v;
            return true;
        }
    return false;
}

// What each placeholder of `mostrati` shows for the unit: the last row with the
// column of its variable (the first with that placeholder) and its row tag, and the
// overall dimensions by the drawings' formulas from the motor row.
QMap<QString, double> Valori(const DatiSerie& s, int grandezza, const Variabili& v, QList<Riga> righe,
                             const ColonneQuote& motore, const QString& tagMotore, const QStringList& mostrati)
{
    if (!motore.isEmpty())
        righe.push_back({motore, tagMotore});
    QMap<QString, VariabileDisegno> prima;
    for (const VariabileDisegno& x : v)
        if (!prima.contains(x.segnaposto))
            prima.insert(x.segnaposto, x);
    QMap<QString, double> valori;
    for (const VariabileDisegno& x : prima)
        for (const Riga& r : righe) {
            double valore = 0;
            if (x.colonna != QLatin1String("**") && x.riga == r.tag && TrovaColonna(r.colonne, x.colonna, valore))
                valori[x.segnaposto] = valore;
        }
    if (!motore.isEmpty())
        for (const VariabileDisegno& x : prima)
            if (x.colonna == QLatin1String("**"))
                valori[x.segnaposto] = QuotaComplessiva(s.codice, grandezza, x.segnaposto, valori, motore);
    QMap<QString, double> mostrato;
    for (const QString& p : mostrati)
        if (valori.contains(p))
            mostrato.insert(p, valori.value(p));
    // The motor's outline.
    for (const char* c : {"LB", "AC", "VV", "LL", "AD"}) {
        double valore = 0;
        if (TrovaColonna(motore, QString::fromLatin1(c), valore))
            mostrato.insert(QString::fromLatin1(c), valore);
    }
    return mostrato;
}

// The variables of a relation table as the drawing loads them: without row tags.
Variabili SenzaRiga(Variabili v)
{
    for (VariabileDisegno& x : v)
        x.riga.clear();
    return v;
}

// The templates of a series, by name; a name given twice must mean one drawing.
class Modelli {
public:
    const QString& Aggiungi(const QString& nome, const ModelloQuote& m)
    {
        const auto i = perNome_.constFind(nome.toUpper());
        if (i != perNome_.cend()) {
            if (!(lista.at(*i).modello == m))
                throw std::runtime_error((QStringLiteral("template ") + nome + QStringLiteral(" named for two drawings")).toStdString());
            return lista.at(*i).nome;
        }
        perNome_.insert(nome.toUpper(), static_cast<int>(lista.size()));
        lista.push_back({nome, m});
        return lista.back().nome;
    }
    std::vector<ModelloNominato> lista;

private:
    QMap<QString, int> perNome_;
};

// Part 1 of the unit `u`: the side view with its input, drawn from its rows.
ModelloQuote Laterale(const DatiSerie& s, const Unita& u, const QString& codice, bool piedi, bool doppio = false)
{
    ModelloQuote m;
    m.vista = ModelloQuote::Laterale;
    m.disposizione = DisposizioneSerie(s.codice);
    m.ingresso = u.ingresso;
    m.corpo = Corpo(s, *u.taglia);
    if (u.preStadio)
        m.preStadio = PreStadioKzr(s, *u.taglia);
    const Parte p = Parte1(s.codice, u.ingresso);
    m.segnaposti = p.mostrati;
    if (!u.preStadio)
        m.segnaposti.removeAll(QStringLiteral("LP"));
    if (!piedi)
        SenzaPiedi(m);
    const bool relazioni = s.codice == QLatin1String("S") || s.Kz();
    const QString tag = relazioni ? QString() : kPieno;
    const Variabili v = relazioni ? SenzaRiga(Relazioni(s.codice, u.ingresso)) : p.variabili;
    m.misure = Valori(s, u.taglia->grandezza, v, RighePrima(s, u, codice, tag),
                      u.motore ? QuoteMotore(*u.motore, 0) : ColonneQuote{}, tag, m.segnaposti);
    // The output as the row names it, where the template's name tells the kinds apart.
    m.cava = AlberoCavo(s, *u.taglia, codice) > 0;
    m.doppio = doppio;
    if (s.codice == QLatin1String("C") || s.codice == QLatin1String("S") || s.Kz())
        m.flangiaUscita = FlangiaCodice(s, *u.taglia, codice);
    return m;
}

// Whether the terminal box turned under the motor fits each motor a side view serves,
// by its frame and its values (AD, AC): on feet where position S is offered (the box,
// a brake motor's the larger, clear of the foot plate's top), without feet above the
// housing's base face. True where the view prints no AD.
bool ScatolaSottoLibera(const ModelloQuote& m, const std::vector<std::pair<int, QMap<QString, double>>>& telai)
{
    if (!m.segnaposti.contains(QStringLiteral("0")))
        return true;
    const double fondo = m.piedi ? SpessorePiede(m.corpo) : 0.0;
    return std::all_of(telai.begin(), telai.end(), [&](const auto& t) {
        const double raggio = t.second.value(QStringLiteral("AD")) / 2;
        const double sotto = m.piedi ? MorsettieraSottoAsse(QLatin1Char('S'), raggio, t.first, t.second.value(QStringLiteral("AC"))) : raggio;
        return m.corpo.ya - sotto >= fondo;
    });
}

// Series A's motor frames of a size with a motor, in groups whose terminal box turned to
// either side ends on the same side of the feet's holes (N apart): the program stretches
// a template drawn for one frame to another, and cannot carry one end past another.
// Elsewhere one group, every frame.
QList<QList<int>> GruppiTelai(const DatiSerie& s, const CatalogoMotori& motori, const TagliaRiduttore& t, const QString& ingresso)
{
    const QList<int> telai = t.TelaiIec();
    if (s.codice != QLatin1String("A") || !Iec(s.codice, ingresso))
        return {telai};
    const double fori = Corpo(s, t).fori;
    QList<int> dentro, fuori;
    for (const int telaio : telai) {
        const Unita u = Rappresentativa(s, motori, t, ingresso, false, telaio);
        double ad = 0;
        if (u.motore)
            for (const auto& [nome, valore] : QuoteMotore(*u.motore, 0))
                if (nome == QLatin1String("AD"))
                    ad = valore;
        (ScatolaDentroIFori(ad, fori) ? dentro : fuori) << telaio;
    }
    QList<QList<int>> r;
    for (const QList<int>& g : {dentro, fuori})
        if (!g.isEmpty())
            r << g;
    return r;
}

// The frames of a group as the program looks them up: "/132/160/".
QString ListaTelai(const QList<int>& telai)
{
    QString r = QStringLiteral("/");
    for (const int telaio : telai)
        r += QString::number(telaio) + QLatin1Char('/');
    return r;
}

// The template drawn and the others it may be drawn as.
std::vector<ModelloQuote*> SoloPuntatori(ModelloQuote& m, std::vector<std::pair<double, ModelloQuote>>& altri)
{
    std::vector<ModelloQuote*> r = {&m};
    for (auto& a : altri)
        r.push_back(&a.second);
    return r;
}

// Part 1 drawn for the size's default adapter or motor, or, where that one's flange or
// holes would fall on a line of the housing (LineeConfuse), for the nearest frame of
// the size whose do not: the template serves every frame alike. Where none is clear
// the default's is returned, and drawing it stops the generator with what it ties.
// `serviti` the motor frames the template serves, if not every frame of the size.
ModelloQuote LateraleChiaro(const DatiSerie& s, const CatalogoMotori& motori, const TagliaRiduttore& t, const QString& ingresso,
                            const QString& codice, bool piedi, bool doppio = false, bool kzr = false,
                            const QList<int>& serviti = {})
{
    const bool tutti = serviti.isEmpty() || serviti.contains(t.TelaioPredefinito());
    const Unita predefinita = Rappresentativa(s, motori, t, ingresso, kzr, tutti ? 0 : serviti.front());
    ModelloQuote m = Laterale(s, predefinita, codice, piedi, doppio);
    // What varies on the input side: the adapters or motor frames, or the compact motors
    // (a size that takes none has its compact template drawn for the first, serving none).
    m.flangeServite = static_cast<int>(predefinita.compatto > 0 ? std::max<qsizetype>(1, t.compatti.size())
                                       : !serviti.isEmpty()      ? serviti.size()
                                                                 : t.iec.size() + t.iecB14.size());
    // The frames whose flange is nearest the default's first: the template's drawing
    // then differs least from the units on either side of it.
    std::vector<std::pair<double, ModelloQuote>> altri;
    std::vector<std::pair<int, QMap<QString, double>>> telai = {{predefinita.telaio, m.misure}};
    for (const int telaio : t.TelaiIec()) {
        const Unita u = Rappresentativa(s, motori, t, ingresso, kzr, telaio);
        if (telaio == predefinita.telaio || (Iec(s.codice, ingresso) && !u.motore) || (!serviti.isEmpty() && !serviti.contains(telaio)))
            continue;
        ModelloQuote altro = Laterale(s, u, codice, piedi, doppio);
        altro.flangeServite = m.flangeServite;
        telai.emplace_back(telaio, altro.misure);
        const double p1 = altro.misure.value(QStringLiteral("P1")), p1Predefinito = m.misure.value(QStringLiteral("P1"));
        altri.emplace_back(std::abs(p1 - p1Predefinito) + 1e-3 * std::abs(telaio - predefinita.telaio), std::move(altro));
    }
    // A compact motor's template serves every compact motor of the size: the nearest first.
    if (predefinita.compatto > 0)
        for (const QString& numero : t.compatti) {
            Unita u = predefinita;
            u.compatto = numero.toInt();
            if (u.compatto == predefinita.compatto)
                continue;
            ModelloQuote altro = Laterale(s, u, codice, piedi, doppio);
            altro.flangeServite = m.flangeServite;
            altri.emplace_back(std::abs(u.compatto - predefinita.compatto), std::move(altro));
        }
    // The terminal box turned under the motor, the outline AD's lower end stands on, is
    // drawn only where it fits under every motor the template serves: on feet where each
    // is offered that position (clear of the foot plate's top, MorsettiereEscluse),
    // without feet above the housing's base face (below it, the stretch between its end
    // and the base pulled the axis height off its value: A 100 UH with frame 180).
    // Elsewhere series A's measures AD from above, across the box turned to either side,
    // where its motors' boxes end on one side of the feet's holes; otherwise the side
    // view draws neither the box nor AD, nor series A's overall height "1", which the
    // program works out from the AD the drawing has printed before it.
    const bool scatolaSotto = ScatolaSottoLibera(m, telai);
    // Whichever is drawn is filled with every frame's values.
    std::vector<QMap<QString, double>> tutte = {m.misure};
    for (const auto& [distanza, altro] : altri)
        tutte.push_back(altro.misure);
    const auto servite = [&](ModelloQuote& x) {
        for (const QMap<QString, double>& v : tutte)
            if (v != x.misure)
                x.altreMisure.push_back(v);
    };
    servite(m);
    for (auto& [distanza, altro] : altri)
        servite(altro);
    const bool dallAlto = m.disposizione == Disposizione::Angolare && m.segnaposti.contains(QStringLiteral("LB"))
                          && ScatoleOltreIFori(m).isEmpty();
    if (!scatolaSotto)
        for (ModelloQuote* x : SoloPuntatori(m, altri)) {
            x->adDallAlto = dallAlto;
            if (dallAlto)
                continue;
            x->segnaposti.removeAll(QStringLiteral("0"));
            if (x->disposizione == Disposizione::Angolare)
                x->segnaposti.removeAll(QStringLiteral("1"));
        }
    if (LineeConfuse(m).isEmpty())
        return m;
    std::stable_sort(altri.begin(), altri.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [distanza, altro] : altri)
        if (LineeConfuse(altro).isEmpty())
            return altro;
    return m;
}

// An end view of the output side: the row of the output code (FULL) and the rows of
// the form codes of its flanges (F1, F2, "" for none).
ModelloQuote VistaDiUscita(const DatiSerie& s, const TagliaRiduttore& t, const FormaUscita& forma,
                           const QStringList& segnaposti, const QString& pieno, const QString& f1 = {},
                           const QString& f2 = {})
{
    ModelloQuote m;
    m.vista = ModelloQuote::Uscita;
    m.disposizione = DisposizioneSerie(s.codice);
    m.cava = forma.cava || forma.calettatore;
    m.doppio = forma.doppio;
    m.corpo = Corpo(s, t);
    m.segnaposti = segnaposti;
    if (!FormaConPiedi(forma))
        SenzaPiedi(m);
    QList<Riga> righe = {{QuoteForma(s, t, pieno), kPieno}};
    if (!f1.isEmpty())
        righe.push_back({QuoteForma(s, t, f1), QStringLiteral("F1")});
    if (!f2.isEmpty())
        righe.push_back({QuoteForma(s, t, f2), QStringLiteral("F2")});
    const bool relazioni = s.codice == QLatin1String("S") || s.Kz();
    const Variabili v = relazioni ? SenzaRiga(Relazioni(s.codice, QStringLiteral("P"))) : VistaUscita() + Flangia1() + Flangia2();
    const QString tag = relazioni ? QString() : kPieno;
    if (relazioni)
        for (Riga& r : righe)
            r.tag.clear();
    // A form code's row draws a flange only where the code names one, and gives bolt
    // holes only for a flange alone: a form's own row holds the housing's width and
    // height there (series C's "UPF" reads "UP" and "UF" and a letter).
    const auto senza = [&m](const char* segnaposto) {
        m.segnaposti.removeAll(QString::fromLatin1(segnaposto));
    };
    for (const auto& [codice, fp, fs] : {std::tuple{f1, "FP1", "FS1"}, std::tuple{f2, "FP2", "FS2"}}) {
        if (codice.isEmpty())
            continue;
        if (FlangiaCodice(s, t, codice) <= 0)
            senza(fp);
        if (!FlangiaSola(s, t, codice))
            senza(fs);
    }
    m.misure = Valori(s, t.grandezza, v, righe, {}, tag, m.segnaposti);
    for (const char* p : {"FP1", "FS1", "FP2", "FS2"})
        if (!m.segnaposti.contains(QString::fromLatin1(p)))
            m.misure.remove(QString::fromLatin1(p));
    m.flangiaP = Quota(QuoteForma(s, t, pieno), QStringLiteral("P")) != m.corpo.larghezza;
    return m;
}

QVariant Nullo() { return QVariant(); }

void TabellaWmf(ScrittoreDb& db)
{
    std::vector<Colonna> c = {ColonnaTesto(QStringLiteral("Ingresso")), ColonnaTesto(QStringLiteral("Uscita")),
                              ColonnaTesto(QStringLiteral("Size")), ColonnaTesto(QStringLiteral("SottoTipo")),
                              ColonnaTesto(QStringLiteral("Nomefile"))};
    for (int k = 2; k <= 5; ++k)
        c.push_back(ColonnaTesto(QStringLiteral("Nomefile%1").arg(k)));
    db.Tabella(QStringLiteral("TabellaWmf"), c);
}

void RigaWmf(ScrittoreDb& db, const QString& ingresso, const QString& uscita, const QVariant& size,
             const QVariant& sottoTipo, const QList<QVariant>& file)
{
    std::vector<QVariant> v = {ingresso, uscita, size, sottoTipo};
    for (int k = 0; k < 5; ++k)
        v.push_back(k < file.size() ? file.at(k) : Nullo());
    db.Riga(QStringLiteral("TabellaWmf"), v);
}

// Series C's own code of a unit: the form (a quick selection's code less the "F" of
// its flange), the bore of a hollow shaft, the flange letter; part 1 reads it.
QString CodiceC(const QString& uscita, const QString& lettera, const QString& albero)
{
    const QString forma = uscita.size() == 3 && uscita.endsWith(QLatin1Char('F')) ? uscita.chopped(1) : uscita;
    return forma + albero + lettera;
}

// Series C: the codes part 2 reads for the output code `uscita` with the flange
// `lettera` ("" none) and the bore `albero`: output code (FULL), form code 1 (F1),
// form code 2 (F2).
QStringList CodiciC(const QString& uscita, const QString& lettera, const QString& albero)
{
    if (uscita == QLatin1String("UP"))
        return {uscita, uscita, {}};
    if (uscita == QLatin1String("UF"))
        return {uscita + lettera, {}, uscita + lettera};
    if (uscita == QLatin1String("UPF"))
        return {uscita, QStringLiteral("UP"), QStringLiteral("UF") + lettera};
    return {CodiceC(uscita, lettera, albero), {}, {}};
}

// Series C, A, F: association tables and rows; S: relation tables and rows.
void DisegniCAFS(ScrittoreDb& db, const DatiSerie& s, const CatalogoMotori& motori, Modelli& modelli)
{
    const QString& k = s.codice;
    const bool serieS = k == QLatin1String("S");
    if (serieS) {
        ScriviRelazioni(db, QStringLiteral("DimRelazioniPam"), Relazioni(k, QStringLiteral("PAM")));
        ScriviRelazioni(db, QStringLiteral("DimRelazioniHS"), Relazioni(k, QStringLiteral("HS")));
        for (const char* n : {"DimRelazioniCompatto", "DimRelazioniCompatto_FD", "DimRelazioniCompatto_FA"})
            ScriviRelazioni(db, QString::fromLatin1(n), Relazioni(k, QStringLiteral("S")));
        ScriviRelazioni(db, QStringLiteral("DimRelazioniIEC"), ConDoppione(Relazioni(k, QStringLiteral("P"))));
    } else {
        ScriviAssociazioni(db, QStringLiteral("Ass_WMF_Entrata_PAM"), Parte1(k, QStringLiteral("PAM")).variabili);
        ScriviAssociazioni(db, QStringLiteral("Ass_WMF_Entrata_HS"), Parte1(k, QStringLiteral("HS")).variabili);
        for (const char* n : {"Ass_WMF_Entrata_Comp", "Ass_WMF_Entrata_Comp_FD", "Ass_WMF_Entrata_Comp_FA"})
            ScriviAssociazioni(db, QString::fromLatin1(n), Parte1(k, QStringLiteral("S")).variabili);
        ScriviAssociazioni(db, QStringLiteral("Ass_WMF_Entrata_IEC"), ConDoppione(Parte1(k, QStringLiteral("P")).variabili));
        // Part 2 loads the table of its output code: series A by the form letter alone.
        QStringList codici;
        for (const FormaUscita& f : s.forme) {
            codici << f.codice;
            if (k == QLatin1String("C") || (k == QLatin1String("F") && !f.flangia.isEmpty()))
                codici << f.codice + QLatin1Char('F');
        }
        for (const QString& codice : codici)
            ScriviAssociazioni(db, QStringLiteral("Ass_WMF_Uscita_") + codice, VistaUscita() + Flangia1() + Flangia2());
    }

    TabellaWmf(db);
    const QStringList pieno = Placeholders(VistaUscita());
    const QStringList f1 = Placeholders(Flangia1()), f2 = Placeholders(Flangia2());
    // One template per size for each view: its lines are that size's lengths. A hollow
    // shaft has side views of its own in every series, and so has a unit without feet;
    // series C and S read part 1 from the unit's own row, so their output flanges too.
    auto parte1 = [&](const TagliaRiduttore& t, const QString& ingresso, const QString& riga, const FormaUscita& f,
                      const QList<int>& serviti = {}) {
        const bool piedi = FormaConPiedi(f);
        QString tipo = AlberoCavo(s, t, riga) > 0 ? QStringLiteral("_CAVO") : QString();
        if (k == QLatin1String("C") && FlangiaCodice(s, t, riga) > 0)
            tipo += QStringLiteral("_FL");
        if (serieS && FlangiaCodice(s, t, riga) > 0)   // each flange letter its own diameter
            tipo += QStringLiteral("_FL") + riga.right(1);
        // A unit without feet: a hollow shaft's name says so already.
        if (!piedi && !tipo.contains(QLatin1String("_CAVO")))
            tipo += QStringLiteral("_SP");
        if (f.doppio)   // the shaft's second end besides
            tipo += QStringLiteral("_DOPPIO");
        if (!serviti.isEmpty())   // a group of motor frames: named by its first
            tipo += QStringLiteral("_T%1").arg(serviti.front());
        return modelli.Aggiungi(QStringLiteral("%1_IN_%2_%3%4.WMF").arg(k, ingresso).arg(t.grandezza).arg(tipo),
                                LateraleChiaro(s, motori, t, ingresso, riga, piedi, f.doppio, false, serviti));
    };
    // Series C: the flange a form's own row is drawn with (UF, FA, FC carry theirs; the
    // forms through U that take one as an option have the rows of their quick codes),
    // and the bore of a hollow shaft.
    const auto letteraC = [](const FormaUscita& f, const TagliaRiduttore& t) {
        const bool opzione = f.codice.startsWith(QLatin1Char('U')) && f.codice != QLatin1String("UF");
        return f.flangia.isEmpty() || opzione ? QString() : Lettera(t);
    };
    const auto alberoC = [](const FormaUscita& f, const TagliaRiduttore& t) {
        return f.cava && !t.alberi.isEmpty() ? t.alberi.front() : QString();
    };
    bool quattroNullo = false;
    for (const TagliaRiduttore& t : s.taglie) {
        const QString size = QString::number(t.grandezza);
        const QString g = QString::number(t.grandezza);
        const QString l1 = Lettera(t), l2 = Lettera(t, true);
        for (const QString& ingresso : kIngressi)
            for (const FormaUscita& f : s.FormeDi(t.grandezza)) {
                if (k == QLatin1String("A")) {
                    // Output code: the form, and for a hollow shaft its diameter.
                    const QString uscita = f.codice + (f.cava && !t.alberi.isEmpty() ? t.alberi.front() : QString());
                    // The filtered list keeps one flange view as part 2: it reads the form's
                    // row and the flange rows of its sides (one flange: its letter on either).
                    const QString fa = QStringLiteral("F") + l1, fb = QStringLiteral("F") + l2;
                    QList<QVariant> file = {QString()};
                    file << modelli.Aggiungi(QStringLiteral("A_%1_%2.WMF").arg(f.codice, g), VistaDiUscita(s, t, f, pieno, uscita));
                    file << modelli.Aggiungi(QStringLiteral("A_%1_F1_%2.WMF").arg(f.codice, g), VistaDiUscita(s, t, f, pieno + f1, uscita, fa));
                    file << modelli.Aggiungi(QStringLiteral("A_%1_F2_%2.WMF").arg(f.codice, g), VistaDiUscita(s, t, f, pieno + f2, uscita, {}, fa));
                    file << modelli.Aggiungi(QStringLiteral("A_%1_F12_%2.WMF").arg(f.codice, g),
                                             VistaDiUscita(s, t, f, pieno + f1 + f2, uscita, fa, fb));
                    // A unit with output flanges reads the row of its letters (side 1
                    // first, side 2 last), whose views draw each flange from its own row.
                    QList<std::pair<QString, QList<QVariant>>> righe = {{f.codice, file}};
                    for (const QString& lettere : LettereFlange(t, f)) {
                        const QString a = QStringLiteral("F") + lettere.left(1), b = QStringLiteral("F") + lettere.right(1);
                        const QString nome = QStringLiteral("A_%1_%3_%2_") + lettere + QStringLiteral(".WMF");
                        righe.push_back({f.codice + lettere,
                                         {QString(), file.at(1),
                                          modelli.Aggiungi(nome.arg(f.codice, g, QStringLiteral("F1")), VistaDiUscita(s, t, f, pieno + f1, uscita, a)),
                                          modelli.Aggiungi(nome.arg(f.codice, g, QStringLiteral("F2")), VistaDiUscita(s, t, f, pieno + f2, uscita, {}, b)),
                                          modelli.Aggiungi(nome.arg(f.codice, g, QStringLiteral("F12")),
                                                           VistaDiUscita(s, t, f, pieno + f1 + f2, uscita, a, b))}});
                    }
                    // Each group of motor frames its own side view, listed by its frames; a
                    // group with no frame whose lines keep off the housing's, a view for each
                    // of its frames (A 70 on feet: frame 90's brake lever on the housing's
                    // top, 100's and 112's flange on the plate's); the size whole where even
                    // that does not clear.
                    const auto confusa = [&](const QList<int>& gruppo) {
                        return !LineeConfuse(LateraleChiaro(s, motori, t, ingresso, f.codice, FormaConPiedi(f), f.doppio, false, gruppo)).isEmpty();
                    };
                    QList<QList<int>> gruppi;
                    if (const QList<QList<int>> divisi = GruppiTelai(s, motori, t, ingresso); divisi.size() > 1) {
                        for (const QList<int>& gruppo : divisi) {
                            if (!confusa(gruppo))
                                gruppi << gruppo;
                            else
                                for (const int telaio : gruppo)
                                    gruppi << QList<int>{telaio};
                        }
                    }
                    if (gruppi.isEmpty() || std::any_of(gruppi.begin(), gruppi.end(), confusa))
                        gruppi = {t.TelaiIec()};
                    for (const QList<int>& gruppo : gruppi) {
                        const bool diviso = gruppi.size() > 1;
                        const QString p1 = parte1(t, ingresso, f.codice, f, diviso ? gruppo : QList<int>{});
                        for (auto [uscitaRiga, parti] : righe) {
                            parti[0] = p1;
                            for (const QString& lato : {QStringLiteral("N"), QStringLiteral("U")})
                                RigaWmf(db, ingresso, lato + uscitaRiga, size, diviso ? QVariant(ListaTelai(gruppo)) : Nullo(), parti);
                        }
                    }
                    continue;
                }
                const QString p1 = parte1(t, ingresso, k == QLatin1String("C") ? CodiceC(f.codice, letteraC(f, t), alberoC(f, t)) : f.codice, f);
                if (serieS) {
                    RigaWmf(db, ingresso, f.codice, size, Nullo(),
                            {p1, modelli.Aggiungi(QStringLiteral("S_%1_%2.WMF").arg(f.codice, g), VistaDiUscita(s, t, f, pieno, f.codice))});
                    // A form that takes an output flange: a row for each flange of the size,
                    // by the form and the letter, as the drawing looks it up and reads it.
                    for (int j = 0; j < 3 && !f.flangia.isEmpty(); ++j) {
                        if (t.flange[static_cast<size_t>(j)] <= 0)
                            continue;
                        const QString codice = f.codice + QChar(u'A' + j);
                        RigaWmf(db, ingresso, codice, size, Nullo(),
                                {parte1(t, ingresso, codice, f),
                                 modelli.Aggiungi(QStringLiteral("S_%1_%2.WMF").arg(codice, g), VistaDiUscita(s, t, f, pieno, codice))});
                    }
                    continue;
                }
                QList<QVariant> file;
                if (k == QLatin1String("C")) {
                    const QStringList codici = CodiciC(f.codice, letteraC(f, t), alberoC(f, t));
                    file = {p1, modelli.Aggiungi(QStringLiteral("C_%1_%2.WMF").arg(f.codice, g),
                                                 VistaDiUscita(s, t, f, pieno, codici.at(0), codici.at(1), codici.at(2)))};
                } else {
                    file = {p1, modelli.Aggiungi(QStringLiteral("F_%1_%2.WMF").arg(f.codice, g), VistaDiUscita(s, t, f, pieno, f.codice))};
                }
                if (k == QLatin1String("F") && !quattroNullo) {
                    // A fourth part after an empty third: the list ends at the third.
                    quattroNullo = true;
                    ModelloQuote pianta = VistaDiUscita(s, t, f, {QStringLiteral("D"), QStringLiteral("L"), QStringLiteral("Z")}, f.codice);
                    pianta.vista = ModelloQuote::Pianta;
                    file << Nullo() << modelli.Aggiungi(QStringLiteral("F_TOP.WMF"), pianta);
                }
                RigaWmf(db, ingresso, f.codice, size, Nullo(), file);
                if (k == QLatin1String("F") && !f.flangia.isEmpty()) {
                    RigaWmf(db, ingresso, f.codice + QLatin1Char('F'), size, Nullo(),
                            {p1, modelli.Aggiungi(QStringLiteral("F_%1F_%2.WMF").arg(f.codice, g),
                                                  VistaDiUscita(s, t, f, pieno + f1, f.codice, QStringLiteral("F") + l1))});
                    // A row for each flange letter, whose view draws that flange's bolt
                    // holes: the form's row draws them at the first flange's size.
                    for (int j = 0; j < 3; ++j) {
                        if (t.flange[static_cast<size_t>(j)] <= 0)
                            continue;
                        const QString lettera(QChar(u'A' + j));
                        RigaWmf(db, ingresso, f.codice + QLatin1Char('F') + lettera, size, Nullo(),
                                {p1, modelli.Aggiungi(QStringLiteral("F_%1F%3_%2.WMF").arg(f.codice, g, lettera),
                                                      VistaDiUscita(s, t, f, pieno + f1, f.codice, QStringLiteral("F") + lettera))});
                    }
                }
            }
    }
    if (k == QLatin1String("C")) {
        // The quick selection's output codes with a flange: a row per size, but the
        // smallest size of a form, which the row valid for every size serves.
        for (const QString& ingresso : kIngressi)
            for (const FormaUscita& f : s.forme) {
                bool primo = true;
                for (const TagliaRiduttore& t : s.taglie) {
                    if (!f.Esiste(t.grandezza))
                        continue;
                    const QString uscita = f.codice + QLatin1Char('F');
                    const QStringList codici = CodiciC(uscita, Lettera(t), alberoC(f, t));
                    RigaWmf(db, ingresso, uscita, primo ? Nullo() : QVariant(QString::number(t.grandezza)), Nullo(),
                            {parte1(t, ingresso, CodiceC(uscita, Lettera(t), alberoC(f, t)), f),
                             modelli.Aggiungi(QStringLiteral("C_%1F_%2.WMF").arg(f.codice).arg(t.grandezza),
                                              VistaDiUscita(s, t, f, f.codice == QLatin1String("UP") ? pieno + f1 + f2 : pieno,
                                                            codici.at(0), codici.at(1), codici.at(2)))});
                    primo = false;
                }
            }
    }
}

// Series KZ: relation tables; rows by input, form, size and variant.
void DisegniKZ(ScrittoreDb& db, const DatiSerie& s, const CatalogoMotori& motori, Modelli& modelli)
{
    const QString k = s.codice;
    ScriviRelazioni(db, QStringLiteral("DimRelazioniPam"), Relazioni(k, QStringLiteral("PAM")));
    ScriviRelazioni(db, QStringLiteral("DimRelazioniHS"), Relazioni(k, QStringLiteral("HS")));
    for (const char* n : {"DimRelazioniCompatto", "DimRelazioniCompatto_FD", "DimRelazioniCompatto_FA"})
        ScriviRelazioni(db, QString::fromLatin1(n), Relazioni(k, QStringLiteral("S")));
    ScriviRelazioni(db, QStringLiteral("DimRelazioniIEC"), ConDoppione(Relazioni(k, QStringLiteral("P"))));
    TabellaWmf(db);
    // The code whose rows the drawing reads for a form: FR reads FC's.
    const auto Letto = [](const FormaUscita& f) { return f.codice == QLatin1String("FR") ? QStringLiteral("FC") : f.codice; };

    auto seconda = [&](const TagliaRiduttore& t, const QString& ingresso, bool piedi, bool kzr) {
        const Unita u = Rappresentativa(s, motori, t, ingresso, kzr);
        ModelloQuote m;
        m.vista = ModelloQuote::IngressoKZ;
        m.ingresso = ingresso;
        m.corpo = Corpo(s, t);
        if (kzr)
            m.preStadio = PreStadioKzr(s, t);
        m.piedi = piedi;
        // A solid shaft is the size's own; adapters and motors vary, and the housing
        // behind them, measured in no dimension of this view, is left to the side view.
        const bool hs = ingresso == QLatin1String("HS");
        m.flangeServite = hs ? 1 : static_cast<int>(t.iec.size() + t.iecB14.size());
        m.cassaDietro = hs;
        m.segnaposti = hs
            ? QStringList{QStringLiteral("D2"), QStringLiteral("L2"), QStringLiteral("E2")}
            : QStringList{QStringLiteral("P1"), QStringLiteral("M1"), QStringLiteral("N1"), QStringLiteral("S1")};
        const bool motore = ingresso == QLatin1String("S") || ingresso == QLatin1String("P");
        if (motore)
            m.segnaposti << QStringLiteral("$");
        m.misure = Valori(s, t.grandezza, SenzaRiga(Relazioni(k, ingresso)), RighePrima(s, u, s.forme.front().codice, {}), {}, {},
                          m.segnaposti);
        // A motor's input (S, P) is one variant's; an adapter or a solid shaft stands on
        // KZR's pre-stage or on KZ's worm housing.
        const QString base = QStringLiteral("%1_IN_%2_%3%4")
                                 .arg(kzr && !motore ? QStringLiteral("KZR") : QStringLiteral("KZ"), ingresso)
                                 .arg(t.grandezza)
                                 .arg(piedi ? QString() : QStringLiteral("_SP"));
        // The names the drawing asks for with flange side 2 and with a motor flange form.
        modelli.Aggiungi(base + QStringLiteral("2.WMF"), m);
        if (motore)
            modelli.Aggiungi(base + QStringLiteral("B5B14.WMF"), m);
        return modelli.Aggiungi(base + QStringLiteral(".WMF"), m);
    };
    auto prima = [&](const QString& prefisso, const TagliaRiduttore& t, const QString& ingresso, const FormaUscita& f, bool kzr) {
        const ModelloQuote m = LateraleChiaro(s, motori, t, ingresso, Letto(f), FormaConPiedi(f), false, kzr);
        const bool taglia27 = t.grandezza == 27;
        const QString base = taglia27 ? QStringLiteral("%1_%2_%3").arg(prefisso, ingresso, f.codice)
                                      : QStringLiteral("%1_%2_%3_%4").arg(prefisso, ingresso, f.codice).arg(t.grandezza);
        QStringList suffissi = {QString()};
        if (f.flangia.contains(QLatin1Char('2')))
            suffissi << QStringLiteral("2");
        for (const QString& suffisso : suffissi) {
            modelli.Aggiungi(base + suffisso + QStringLiteral(".WMF"), m);
            if (taglia27)
                modelli.Aggiungi(base + suffisso + QStringLiteral("O.WMF"), m);   // with option AO
        }
        return base + QStringLiteral(".WMF");
    };

    for (const QString& ingresso : kIngressi) {
        const bool motore = ingresso == QLatin1String("S") || ingresso == QLatin1String("P");
        for (const FormaUscita& f : s.forme) {
            // Only the row valid for every size serves the smallest size of this form:
            // the look-up falls back to it (KZ's; KZR keeps a row of its own, its input
            // on the pre-stage).
            bool ripiego = ingresso == QLatin1String("HS") && f.codice == QLatin1String("V");
            for (const TagliaRiduttore& t : s.taglie) {
                if (!f.Esiste(t.grandezza))
                    continue;
                // The output end on, as every series draws it: shaft (hollow where hollow) and
                // flange; KZR's with its pre-stage behind.
                const auto uscita = [&](bool kzr) {
                    ModelloQuote m = VistaDiUscita(s, t, f, Placeholders(VistaUscita()), Letto(f));
                    if (kzr)
                        m.preStadio = PreStadioKzr(s, t);
                    // The unit's height is its type's envelope (the input rows' HT, KZR's
                    // over its pre-stage), A as the side view of the same page prints it:
                    // the housing's S would give the page two heights for one unit.
                    m.segnaposti.replace(m.segnaposti.indexOf(QStringLiteral("S")), QStringLiteral("A"));
                    m.misure.remove(QStringLiteral("S"));
                    m.misure.insert(QStringLiteral("A"), std::max(m.corpo.altezza, m.preStadio.alto));
                    return modelli.Aggiungi(QStringLiteral("%1_OUT_%2_%3.WMF").arg(kzr ? QStringLiteral("KZR") : QStringLiteral("KZ"), f.codice).arg(t.grandezza), m);
                };
                // The variants a size is written for: P is always "KR", S always "KZ";
                // a gear unit takes the variant of its ratio group.
                QStringList varianti;
                if (ingresso == QLatin1String("P"))
                    varianti << QStringLiteral("KR");
                else if (ingresso == QLatin1String("S"))
                    varianti << QStringLiteral("KZ");
                else
                    for (const QString& g : t.gruppi)
                        varianti << (g == QLatin1String("KZR") ? QStringLiteral("KR") : QStringLiteral("KZ"));
                for (const QString& v : varianti) {
                    const bool kzr = v == QLatin1String("KR");
                    const QString p2 = seconda(t, ingresso, FormaConPiedi(f), kzr);
                    const QString p3 = uscita(kzr);
                    if (ripiego && !kzr) {
                        RigaWmf(db, ingresso, f.codice, Nullo(), Nullo(), {prima(QStringLiteral("KZ"), t, ingresso, f, false), p2, p3});
                        continue;
                    }
                    const QString prefisso = t.grandezza == 27 ? QStringLiteral("KZ27") : kzr && !motore ? QStringLiteral("KZR") : QStringLiteral("KZ");
                    // A motor's row serves a size without KZR too: there no pre-stage stands
                    // under it, and its side view draws none.
                    const bool preStadio = kzr && t.gruppi.contains(QStringLiteral("KZR"));
                    RigaWmf(db, ingresso, f.codice, QStringLiteral("/%1/").arg(t.grandezza), v,
                            {prima(prefisso, t, ingresso, f, preStadio), p2, p3});
                }
                ripiego = false;
            }
        }
    }
}

// --- accessory drawings -------------------------------------------------------------

QStringList Numeri(int n)
{
    QStringList l;
    for (int k = 1; k <= n; ++k)
        l << QString::number(k);
    return l;
}

// One accessory table: key column, template column(s), then one column per text.
struct Accessorio {
    QString tabella;
    QString chiave;                // "Tipo" or "Grandezza"
    QStringList colonneModello;    // template columns
    QStringList modelli;           // their values
    TipoAccessorio tipo;
    int testi;
};

// `misure`: one measure a row, its texts kept in the template's proportions; or
// `valori`: a row's texts as they are (parts whose drawings the program stretches to them).
void ScriviAccessorio(ScrittoreDb& db, const Accessorio& a, const QStringList& chiavi, const QList<double>& misure,
                      ModelliSerie& uscita, const QList<QList<double>>& valori = {})
{
    std::vector<Colonna> c = {ColonnaTesto(a.chiave)};
    for (const QString& m : a.colonneModello)
        c.push_back(ColonnaTesto(m));
    for (const QString& t : Numeri(a.testi))
        c.push_back(ColonnaNumero(t));
    db.Tabella(a.tabella, c);
    const QList<double> proporzioni = ProporzioniAccessorio(a.tipo, a.testi);
    for (qsizetype i = 0; i < chiavi.size(); ++i) {
        std::vector<QVariant> v = {chiavi.at(i)};
        for (const QString& m : a.modelli)
            v.push_back(m);
        // Dimensions grow with the size; each text keeps the proportion its line has
        // on the template, so every row prints at one scale.
        const double primo = misure.isEmpty() ? 0.0 : std::round(misure.at(i) * 1.6);
        for (qsizetype k = 0; k < proporzioni.size(); ++k)
            v.push_back(valori.isEmpty() ? std::round(primo * proporzioni.at(k)) : valori.at(i).at(k));
        db.Riga(a.tabella, v);
    }
    // A part with the unit's measures is drawn in those of a middle row: the program
    // stretches it to each row's.
    const QList<double> disegnata = valori.isEmpty() ? QList<double>() : valori.at(valori.size() / 2);
    for (const QString& m : a.modelli)
        uscita.accessori.push_back({m, a.tipo, Numeri(a.testi), disegnata});
}

// An output shaft sold as an accessory is a real part: the unit's shaft (the size's
// standard bore, the shaft it slides into, where the size has a hollow one) through the
// whole housing and out of it by a shaft end on one side, or on both. Its texts: overall
// length, diameter and half the length.
QList<double> AlberoAccessorio(const DatiSerie& s, const TagliaRiduttore& t, double diametro, bool doppio)
{
    const CorpoRiduttore c = Corpo(s, t);
    const bool lungoAsse = s.codice == QLatin1String("C") || s.codice == QLatin1String("F");
    // Across the motor axis the housing carries a boss on each side.
    const double carcassa = lungoAsse ? c.lunghezza : c.larghezza + 2 * SporgenzaBossUscita(c);
    const double estremita = std::round(2.2 * diametro + 10);
    const double l = carcassa + (doppio ? 2 : 1) * estremita;
    return {l, diametro, std::round(l / 2)};
}

// The texts of the sheets of the parts the unit carries, from its housing's model
// (unit_accessories.h): what the unit's DXF drawings draw.
QList<double> TestiBraccio(const CorpoRiduttore& c)
{
    const BraccioReazione b = Braccio(c);
    return {b.lunghezza, b.mozzo, b.interasse, b.bussola};
}

QList<double> TestiKit(const DatiSerie& s, const TagliaRiduttore& t, bool conFL)
{
    const KitAntivibrante k = Antivibranti(Corpo(s, t));
    QList<double> v = {k.diametro, k.altezza, k.vite.d};
    if (conFL)
        v << OpzioneFL(s, t).diametro;
    return v;
}

// A sheet's texts checked against the part the size's DXF drawings draw on its layers.
void ControllaScheda(const DatiSerie& s, const TagliaRiduttore& t, const QList<double>& testi, const QStringList& layer,
                     const QString& dove)
{
    DisegnoDxf d;
    d.nome = dove;
    d.serie = s.codice;
    d.grandezza = t.grandezza;
    d.vista = QLatin1Char('R');
    d.Aggiungi(QStringLiteral("CARCASSA"));
    d.Aggiungi(layer);
    ControllaSchedaParte(testi, MisureParte(CostruisciModello(d, s), layer), dove);
}

void Accessori(ScrittoreDb& db, const DatiSerie& s, ModelliSerie& uscita)
{
    const QStringList braccio = {QStringLiteral("ACC_BRACCIO")}, fl = {QStringLiteral("USC_FLANGIA_LUNGA")};
    const QStringList antivibranti = {QStringLiteral("ACC_KIT_ANTIVIBRANTE"), QStringLiteral("ACC_KIT_VITI")};
    QStringList tipi, grandezze, grandezzeAlbero;
    QList<double> misureGrandezze;
    QList<QList<double>> alberiSemplici, alberiDoppi, bracciTipi, bracciGrandezze, kit, kitFL, flange, viti, limitatori;
    for (const TipoSerie& t : TipiSerie(s)) {
        tipi << t.tipoRiduttore;
        const CorpoRiduttore c = Corpo(s, *t.taglia);
        bracciTipi << TestiBraccio(c);
        kit << TestiKit(s, *t.taglia, false);
        kitFL << TestiKit(s, *t.taglia, true);
        const FlangiaLunga flangia = OpzioneFL(s, *t.taglia);
        flange << QList<double>{flangia.diametro, flangia.foratura};
        const VitePiede v = ViteFissaggio(c);
        viti << QList<double>{v.lunghezza, v.d};
        const QString dove = t.tipoRiduttore + QLatin1Char(' ');
        ControllaScheda(s, *t.taglia, bracciTipi.back(), braccio, dove + QStringLiteral("BraccioReazione"));
        ControllaScheda(s, *t.taglia, kit.back(), antivibranti, dove + QStringLiteral("KitAntivibrante"));
        ControllaScheda(s, *t.taglia, kitFL.back().mid(3), fl, dove + QStringLiteral("KitAnti_OpzFL"));
        ControllaScheda(s, *t.taglia, flange.back(), fl, dove + QStringLiteral("OpzioneFL"));
        ControllaScheda(s, *t.taglia, viti.back(), antivibranti, dove + QStringLiteral("VitiFissaggio"));
    }
    for (const TagliaRiduttore& t : s.taglie) {
        grandezze << QString::number(t.grandezza);
        misureGrandezze << 0.8 * t.grandezza + 30;
        const CorpoRiduttore c = Corpo(s, t);
        bracciGrandezze << TestiBraccio(c);
        const LimitatoreCoppia l = Limitatore(c);
        limitatori << QList<double>{l.Totale(), l.diametro, l.codolo};
        if (s.Kz())
            ControllaScheda(s, t, limitatori.back(), {QStringLiteral("LIMITATORE")}, QStringLiteral("KZ%1 LimitatoreCoppia").arg(t.grandezza));
        const QList<FormaUscita> forme = s.FormeDi(t.grandezza);
        const bool cava = std::any_of(forme.begin(), forme.end(), [](const FormaUscita& f) { return f.cava; });
        const double albero = cava && !t.alberi.isEmpty() ? t.alberi.constFirst().toDouble() : Corpo(s, t).d;
        // An output shaft fits the bore it is ordered with: the program looks it up by
        // the size and the bore (size 72 of series KZ: the hollow shaft's code), and by
        // the size alone for a unit without a choice of bore, whose shaft is the size's
        // first. Each shaft the bore's.
        grandezzeAlbero << QString::number(t.grandezza);
        alberiSemplici << AlberoAccessorio(s, t, albero, false);
        alberiDoppi << AlberoAccessorio(s, t, albero, true);
        if (cava && t.alberi.size() > 1)
            for (const QString& d : t.alberi) {
                grandezzeAlbero << QString::number(t.grandezza) + d;
                alberiSemplici << AlberoAccessorio(s, t, d.toDouble(), false);
                alberiDoppi << AlberoAccessorio(s, t, d.toDouble(), true);
            }
    }
    const QString tipo = QStringLiteral("Tipo"), grandezza = QStringLiteral("Grandezza"), wmf = QStringLiteral("WMF");
    const QString p = s.codice + QLatin1Char('_');
    ScriviAccessorio(db, {QStringLiteral("BraccioReazione"), s.Kz() ? grandezza : tipo, {wmf}, {p + QStringLiteral("BRACCIO.WMF")}, TipoAccessorio::Braccio, 4},
                     s.Kz() ? grandezze : tipi, {}, uscita, s.Kz() ? bracciGrandezze : bracciTipi);
    ScriviAccessorio(db, {QStringLiteral("AlberoLentoSemplice"), grandezza, {wmf}, {p + QStringLiteral("ALBERO1.WMF")}, TipoAccessorio::Albero, 3},
                     grandezzeAlbero, {}, uscita, alberiSemplici);
    ScriviAccessorio(db, {QStringLiteral("AlberoLentoDoppio"), grandezza, {wmf}, {p + QStringLiteral("ALBERO2.WMF")}, TipoAccessorio::AlberoDoppio, 3},
                     grandezzeAlbero, {}, uscita, alberiDoppi);
    ScriviAccessorio(db, {QStringLiteral("KitAntivibrante"), tipo, {wmf}, {p + QStringLiteral("KITANTI.WMF")}, TipoAccessorio::Kit, 3},
                     tipi, {}, uscita, kit);
    ScriviAccessorio(db, {QStringLiteral("KitAnti_OpzFL"), tipo, {wmf}, {p + QStringLiteral("KITANTIFL.WMF")}, TipoAccessorio::Kit, 4},
                     tipi, {}, uscita, kitFL);
    ScriviAccessorio(db, {QStringLiteral("OpzioneFL"), tipo, {wmf}, {p + QStringLiteral("OPZFL.WMF")}, TipoAccessorio::Flangia, 2},
                     tipi, {}, uscita, flange);
    if (s.codice == QLatin1String("A"))
        ScriviAccessorio(db, {QStringLiteral("VitiFissaggio"), tipo, {wmf}, {p + QStringLiteral("VITI.WMF")}, TipoAccessorio::Viti, 2},
                         tipi, {}, uscita, viti);
    if (s.Kz()) {
        ScriviAccessorio(db, {QStringLiteral("LimitatoreCoppia"), grandezza, {wmf}, {QStringLiteral("KZ_LIMITATORE.WMF")}, TipoAccessorio::Limitatore, 3},
                         grandezze, {}, uscita, limitatori);
        ScriviAccessorio(db, {QStringLiteral("OpzioneRB"), grandezza,
                              {QStringLiteral("WMF_HS_KZR"), QStringLiteral("WMF_HS_KZ"), QStringLiteral("WMF_PAM_KZR"), QStringLiteral("WMF_PAM_KZ")},
                              {QStringLiteral("KZ_RB_HS_KZR.WMF"), QStringLiteral("KZ_RB_HS_KZ.WMF"), QStringLiteral("KZ_RB_PAM_KZR.WMF"), QStringLiteral("KZ_RB_PAM_KZ.WMF")},
                              TipoAccessorio::Rb, 2},
                         grandezze, misureGrandezze, uscita);
    }
}

} // namespace

ModelliSerie ScriviTabelleDisegni(ScrittoreDb& db, const DatiSerie& s, const CatalogoMotori& motori)
{
    Modelli modelli;
    if (s.Kz())
        DisegniKZ(db, s, motori, modelli);
    else
        DisegniCAFS(db, s, motori, modelli);
    ModelliSerie uscita;
    uscita.quote = std::move(modelli.lista);
    Accessori(db, s, uscita);
    return uscita;
}

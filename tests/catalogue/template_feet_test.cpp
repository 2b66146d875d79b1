// The side views of the units on feet, filled by the program for every motor or adapter
// their size offers (IEC frames, adapter frames and their B14 twins, compact motors): the
// foot plate is as thick as the HP it prints, its lower edge on the base line the heights
// are measured from, the housing's outline over it as tall as the "A" it prints less the
// plate, the ends of the motor's AD on outlines drawn and nothing of the side view below
// the base line (the terminal box turned under the motor neither); along the motor axis the
// plate's and housing's ends stand where they stand with every other motor or adapter of
// the template (the housing's in series S's and KZ's side views without feet too); series
// KZ's input end view draws no housing behind its adapter or motor;
// every series A sheet with a motor prints its motor's AD and overall height "1" as drawn.
// Series A's forms without feet (hollow shaft, shrink disc) are held to the same rules on
// the housing's base face, with every motor and adapter too.
// Each rule prints the drawings (or templates) it tried, those off and the worst.
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "drawings/dimension_drawings.h"
#include "drawings/drawing_parts.h"
#include "drawings/drawing_scale.h"
#include "drawings/drawing_variables.h"
#include "drawings/label_layout.h"
#include "drawings/metafile_class.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_file.h"
#include "drawings/wmf_records.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/numbers.h"
#include "foundation/jet_functions.h"
#include "selection_state/records.h"
#include "disegni_in_prova.h"
#include "series_support.h"

namespace {

// Logical units a drawn line may stand off where it belongs: the template's rounding and
// the stretch's, a pixel or two at the printed size.
constexpr double kScarto = 2.5;

qint16 I16(const QByteArray& p, qsizetype i)
{
    return static_cast<qint16>(static_cast<quint8>(p.at(i)) | (static_cast<quint8>(p.at(i + 1)) << 8));
}

// A shape's edges as its record stores them, not normalized: a stretch that turned it
// over leaves its bottom above its top.
struct Bordi {
    double alto = 0, basso = 0, sinistra = 0, destra = 0;
};

std::optional<Bordi> BordiForma(const RecordWmf& r)
{
    const QByteArray& p = r.parametri;
    const qsizetype o = r.funzione == wmf::RoundRect ? 4 : 0;
    if ((r.funzione != wmf::Rectangle && r.funzione != wmf::RoundRect) || p.size() < o + 8)
        return std::nullopt;
    return Bordi{double(I16(p, o + 4)), double(I16(p, o)), double(I16(p, o + 6)), double(I16(p, o + 2))};
}

// The dimension lines of a filled drawing by the placeholder its template has there.
std::map<QString, QLineF> LineePerSegnaposto(const FileWmf& modello, const FileWmf& disegno)
{
    std::vector<size_t> m = ElementiTesto(modello);
    const std::vector<size_t> d = ElementiTesto(disegno);
    // Without a release lever the lever mark is hidden with the lever.
    if (d.size() < m.size())
        std::erase_if(m, [&](size_t i) { return TestoElemento(modello.record[i]) == QStringLiteral("<"); });
    std::map<size_t, QString> segnaposto;
    for (size_t i = 0; i < std::min(m.size(), d.size()); ++i)
        segnaposto[d[i]] = TestoElemento(modello.record[m[i]]).value_or(QString()).trimmed();
    std::map<QString, QLineF> linee;
    for (const ValoreSuQuota& v : ValoriSuQuota(disegno))
        linee[segnaposto[v.record]] = v.linea;
    return linee;
}

// The value printed on a dimension line.
QString TestoPerLinea(const FileWmf& disegno, const QLineF& linea)
{
    for (const ValoreSuQuota& v : ValoriSuQuota(disegno))
        if (v.linea == linea)
            return v.testo;
    return {};
}

double Alto(const QLineF& l) { return std::min(l.y1(), l.y2()); }
double Basso(const QLineF& l) { return std::max(l.y1(), l.y2()); }

// What one filled side view draws against what it prints; nothing where the drawing has no
// "A", or, on feet, no plate. Without feet the housing stands where the plate would: its
// base face is the base line, and its ends are taken for the plate's.
struct Piedi {
    double spessore = 0;   // the plate as drawn [mm], at the drawing's scale
    double base = 0;       // its lower edge off the base line [units]
    double altezza = 0;    // the housing's outline off its printed A less the plate [units]
    std::optional<double> ad;   // AD's worse end off the outlines drawn [units]; none without AD
    double spessoreModello = 0;   // the unit's plate: its printed HP, else the template's [mm]
    // The plate's output and input ends, the housing's output and input ends, from the
    // output axis or the motor's face [mm], at the drawing's scale `k`; none without "7"
    // or "LC".
    std::optional<std::array<double, 4>> lungo;
    double k = 0;
    // How far the side view's outlines (hidden or not) and heights reach below the base
    // line the feet stand on [units]: none may.
    double sotto = 0;
};
constexpr const char* kEstremi[] = {"plate's output end", "plate's input end", "housing's output end", "housing's input end"};

std::optional<Piedi> Misura(const FileWmf& modello, const FileWmf& disegno, bool piedi)
{
    const std::map<QString, QLineF> linee = LineePerSegnaposto(modello, disegno);
    const std::optional<double> k = ScalaQuote(QuoteNumeriche(disegno));
    const auto a = linee.find(QStringLiteral("A"));
    if (!k || a == linee.end())
        return std::nullopt;
    // The plate is the first shape drawn, the housing's outline (rounded) the second; without
    // feet the housing's is the first.
    std::optional<Bordi> piastra, cassa;
    std::vector<Bordi> forme;
    for (const RecordWmf& r : disegno.record) {
        const std::optional<Bordi> b = r.nascosto ? std::nullopt : BordiForma(r);
        if (!b)
            continue;
        forme.push_back(*b);
        if (r.funzione == wmf::RoundRect && !cassa) {
            cassa = b;
            if (forme.size() == 2 && piedi)
                piastra = forme.front();
            else if (forme.size() == 1 && !piedi)
                piastra = cassa;
        }
    }
    if (!piastra || !cassa)
        return std::nullopt;
    const std::map<QString, QLineF> proprie = LineePerSegnaposto(modello, modello);
    const auto aModello = proprie.find(QStringLiteral("A"));
    const std::optional<double> aModelloCima = aModello == proprie.end() ? std::nullopt : std::optional<double>(Alto(aModello->second));
    Piedi p;
    const double base = Basso(a->second);
    p.spessore = piedi ? (piastra->basso - piastra->alto) / *k : 0.0;
    // The template's own scale: its A line for the A this unit prints (the housing's, the
    // same for every motor of the size); its plate the first shape it draws.
    const std::optional<double> valoreA = MillimetriValore(TestoPerLinea(disegno, a->second));
    std::optional<Bordi> piastraModello;
    for (const RecordWmf& r : modello.record)
        if ((piastraModello = BordiForma(r)))
            break;
    if (aModello == proprie.end() || !valoreA || !piastraModello)
        return std::nullopt;
    // The unit's plate is the HP it prints; a drawing without HP is held to its template's.
    const auto hp = linee.find(QStringLiteral("HP"));
    const std::optional<double> stampato = hp == linee.end() ? std::nullopt : MillimetriValore(TestoPerLinea(disegno, hp->second));
    if (piedi)
        p.spessoreModello = stampato ? *stampato : (piastraModello->basso - piastraModello->alto) / (aModello->second.length() / *valoreA);
    // The plate's lower edge, whichever of its two a stretch left lower, on the base.
    p.base = std::abs(std::max(piastra->basso, piastra->alto) - base);
    // The housing's top: the shape the template's A ends on (KZR's pre-stage where it
    // stands higher than the worm housing), the same shape of the filled drawing.
    std::vector<Bordi> formeModello;
    for (const RecordWmf& r : modello.record)
        if (const std::optional<Bordi> b = BordiForma(r))
            formeModello.push_back(*b);
    const auto cima = std::find_if(formeModello.begin(), formeModello.end(), [&](const Bordi& b) {
        return aModelloCima && std::abs(b.alto - *aModelloCima) <= kScarto;
    });
    const size_t n = static_cast<size_t>(cima - formeModello.begin());
    if (n >= forme.size())
        return std::nullopt;
    // From the housing outline's bottom, on the plate, to that top: A less the plate.
    p.altezza = std::abs((cassa->basso - forme[n].alto) - *k * (*valoreA - p.spessoreModello));
    // Along the motor axis: the ends of the plate and of the housing's outline, in
    // millimetres from the output axis (where "7" starts), or for a compact motor from
    // the housing's input face it stands on (where "LC" starts).
    auto sette = linee.find(QStringLiteral("7"));
    if (sette == linee.end())
        sette = linee.find(QStringLiteral("LC"));
    if (sette != linee.end()) {
        const double x0 = std::min(sette->second.x1(), sette->second.x2());
        p.lungo = {(piastra->sinistra - x0) / *k, (piastra->destra - x0) / *k, (cassa->sinistra - x0) / *k, (cassa->destra - x0) / *k};
        p.k = *k;
    }
    // Each outline and height of the side view that starts over the base line ends on it or
    // over it (the view from above and the rows of dimensions under the side view lie
    // wholly below it).
    for (const Bordi& f : forme)
        if (std::min(f.alto, f.basso) < base - kScarto)
            p.sotto = std::max(p.sotto, std::max(f.alto, f.basso) - base);
    for (const auto& [nome, l] : linee)
        if (Alto(l) < base - kScarto)
            p.sotto = std::max(p.sotto, Basso(l) - base);
    if (const auto ad = linee.find(QStringLiteral("0")); ad != linee.end()) {
        // Each end on the horizontal edge of a shape that reaches past the line's column.
        const auto scarto = [&](double y) {
            double migliore = 1e9;
            for (const Bordi& f : forme)
                for (const double bordo : {f.alto, f.basso})
                    migliore = std::min(migliore, std::abs(bordo - y));
            return migliore;
        };
        p.ad = std::max(scarto(Alto(ad->second)), scarto(Basso(ad->second)));
    }
    return p;
}

// Series A's motor height as its sheet prints it against what it draws [units]: AD and the
// overall height "1" each as long as its value, "1" the axis height H and half AD (the
// program's own sum), its top on an outline (the terminal box on top). None where the sheet
// prints neither; one that prints one of them alone is as far off as can be.
std::optional<double> ScartoAltezzaMotore(const FileWmf& modello, const FileWmf& disegno)
{
    constexpr double kMancante = 1e9;
    const std::map<QString, QLineF> linee = LineePerSegnaposto(modello, disegno);
    const std::optional<double> k = ScalaQuote(QuoteNumeriche(disegno));
    const auto ad = linee.find(QStringLiteral("0")), uno = linee.find(QStringLiteral("1")), h = linee.find(QStringLiteral("H"));
    if (ad == linee.end() && uno == linee.end())
        return std::nullopt;
    if (!k || ad == linee.end() || uno == linee.end() || h == linee.end())
        return kMancante;
    const std::optional<double> vAd = MillimetriValore(TestoPerLinea(disegno, ad->second)),
                                vUno = MillimetriValore(TestoPerLinea(disegno, uno->second)),
                                vH = MillimetriValore(TestoPerLinea(disegno, h->second));
    if (!vAd || !vUno || !vH)
        return kMancante;
    double bordo = kMancante;
    for (const RecordWmf& r : disegno.record)
        if (const std::optional<Bordi> b = r.nascosto ? std::nullopt : BordiForma(r))
            bordo = std::min({bordo, std::abs(b->alto - Alto(uno->second)), std::abs(b->basso - Alto(uno->second))});
    return std::max({std::abs(ad->second.length() - *k * *vAd), std::abs(uno->second.length() - *k * *vUno),
                     *k * std::abs(*vUno - (*vH + *vAd / 2)), bordo});
}

// A side view without feet: the housing outline's ends (the first rounded shape), in
// millimetres from where "7" or "LC" starts, as Piedi::lungo gives them (the plate's
// ends are the housing's); none without them.
std::optional<Piedi> LungoSenzaPiedi(const FileWmf& modello, const FileWmf& disegno)
{
    const std::map<QString, QLineF> linee = LineePerSegnaposto(modello, disegno);
    const std::optional<double> k = ScalaQuote(QuoteNumeriche(disegno));
    auto sette = linee.find(QStringLiteral("7"));
    if (sette == linee.end())
        sette = linee.find(QStringLiteral("LC"));
    std::optional<Bordi> cassa;
    for (const RecordWmf& r : disegno.record)
        if (r.funzione == wmf::RoundRect && !r.nascosto && !cassa)
            cassa = BordiForma(r);
    if (!k || sette == linee.end() || !cassa)
        return std::nullopt;
    const double x0 = std::min(sette->second.x1(), sette->second.x2());
    Piedi p;
    p.lungo = {(cassa->sinistra - x0) / *k, (cassa->destra - x0) / *k, (cassa->sinistra - x0) / *k, (cassa->destra - x0) / *k};
    p.k = *k;
    return p;
}

// One drawing the rules try: a series' type, its input and frame, on a form with feet
// (series A also on each form without; series S and KZ on one form without, for the
// housing's ends alone).
struct Prova {
    QString serie, tipo, ingresso, forma, motore, formaFlangia;
    int grandezza = 0, telaio = 0;
    bool freno = false;   // a compact brake motor: longer, its release lever shown
    bool piedi = true;
    bool senzaPiedi = false;   // series S's, KZ's and F's form without feet: its lengths alone
    QString Nome() const
    {
        const QString ingressoDi = ingresso == QLatin1String("PAM") ? QString::number(telaio) : motore;
        QStringList parti = {tipo, forma, ingresso, ingressoDi, formaFlangia, freno ? QStringLiteral("FD") : QString()};
        parti.removeAll(QString());
        return parti.join(QLatin1Char(' '));
    }
};

// The form of each series that stands on feet and the types of its sizes with their frames.
const std::map<QString, QString> kFormaConPiedi = {{QStringLiteral("A"), QStringLiteral("ND")}, {QStringLiteral("C"), QStringLiteral("UP")},
                                                   {QStringLiteral("F"), QStringLiteral("UP")}, {QStringLiteral("S"), QStringLiteral("P")},
                                                   {QStringLiteral("KZ"), QStringLiteral("P")}};

// The motor of each IEC frame the gearmotor tables offer, the longest type of the frame.
std::map<int, QString> MotoriPerTelaio()
{
    std::map<int, QString> m;
    const TabellaLetta t = LeggiTabella(FileMotori(), QStringLiteral("Motori_Singoli"));
    for (size_t r = 0; r < t.righe.size(); ++r) {
        const QString tipo = t.Valore(r, QStringLiteral("Tipo")).toString();
        if (!tipo.startsWith(QLatin1String("HT")) || !t.Valore(r, QStringLiteral("MotoreTipo")).toString().contains(QLatin1String("NO")))
            continue;
        qsizetype fine = 2;
        while (fine < tipo.size() && tipo.at(fine).isDigit())
            ++fine;
        m[tipo.mid(2, fine - 2).toInt()] = tipo.mid(2);
    }
    return m;
}

// The forms a type is tried on: its series' form on feet; series A's every form the
// output tab offers the size (its hollow shaft H and shrink-disc S stand on no feet; N
// below size 70, U from 70 and with S; the foot form D from 50).
std::vector<std::pair<QString, bool>> FormeProvate(const QString& serie, int grandezza)
{
    if (serie != QLatin1String("A"))
        return {{kFormaConPiedi.at(serie), true}};
    std::vector<std::pair<QString, bool>> forme;
    if (grandezza >= 50)
        forme.emplace_back(kFormaConPiedi.at(serie), true);
    forme.emplace_back(grandezza < 70 ? QStringLiteral("NH") : QStringLiteral("UH"), false);
    forme.emplace_back(QStringLiteral("US"), false);
    return forme;
}

std::vector<Prova> Prove()
{
    const std::map<int, QString> motori = MotoriPerTelaio();
    std::vector<Prova> prove;
    for (const QString& serie : CodiciSerie()) {
        const bool kz = serie == QLatin1String("KZ");
        const TabellaLetta pam = LeggiTabella(FileSerie(serie), QStringLiteral("TabPam"));
        const TabellaLetta compatti = kz ? TabellaLetta{} : LeggiTabella(FileSerie(serie), QStringLiteral("TabCompatti_HT"));
        std::map<QString, QString> primi;   // one type per size (and KZR): the first the table lists
        std::set<QString> conCompatti;
        for (size_t r = 0; r < pam.righe.size(); ++r) {
            const QString tipo = pam.Valore(r, QStringLiteral("Tipo")).toString();
            QString numero = tipo.mid(serie.size());
            const bool kzr = numero.startsWith(QLatin1Char('R'));
            if (kzr)
                numero.remove(0, 1);
            const int grandezza = kz ? numero.toInt() : numero.chopped(1).toInt();
            const QString chiave = QStringLiteral("%1%2").arg(kzr ? QStringLiteral("R") : QString()).arg(grandezza);
            if (primi.emplace(chiave, tipo).first->second != tipo)
                continue;
            const int telaio = static_cast<int>(pam.Valore(r, QStringLiteral("Flangia")).toDouble());
            const QString formaFlangia = kz ? pam.Valore(r, QStringLiteral("FormaCostruttiva")).toString() : QString();
            for (const auto& [forma, piedi] : FormeProvate(serie, grandezza)) {
                for (const QString& ingresso : {QStringLiteral("P"), QStringLiteral("PAM"), QStringLiteral("S")}) {
                    // Series KZ takes an IEC motor on KZR's pre-stage only.
                    if (kz && !kzr && ingresso == QLatin1String("P"))
                        continue;
                    Prova p{serie, tipo, ingresso, forma, {}, formaFlangia, grandezza, telaio};
                    p.piedi = piedi;
                    // Every compact motor the type takes, once (its rows repeat per adapter frame).
                    if (ingresso == QLatin1String("S")) {
                        if (kz || !conCompatti.insert(tipo + forma).second)
                            continue;
                        for (size_t c = 0; c < compatti.righe.size(); ++c)
                            if (compatti.Valore(c, QStringLiteral("Tipo")).toString() == tipo) {
                                p.motore = compatti.Valore(c, QStringLiteral("Motore")).toString();
                                for (const bool freno : {false, true}) {
                                    p.freno = freno;
                                    prove.push_back(p);
                                }
                            }
                        continue;
                    }
                    if (ingresso == QLatin1String("P")) {
                        if (!motori.contains(telaio))
                            continue;
                        p.motore = motori.at(telaio);
                    }
                    prove.push_back(p);
                }
            }
        }
    }
    // Series S's, KZ's and F's side views without feet place the housing from the output
    // axis (F's output reference) by T1: the same drawings on a form without feet, for
    // their lengths.
    const std::map<QString, QString> senzaPiedi = {
        {QStringLiteral("S"), QStringLiteral("H")}, {QStringLiteral("KZ"), QStringLiteral("FA")}, {QStringLiteral("F"), QStringLiteral("UH")}};
    const size_t suiPiedi = prove.size();
    for (size_t i = 0; i < suiPiedi; ++i)
        if (const auto f = senzaPiedi.find(prove[i].serie); f != senzaPiedi.end()
                                                         && (prove[i].serie != QLatin1String("S") || prove[i].grandezza >= 20)) {   // S's H from 20
            Prova p = prove[i];
            p.forma = f->second;
            p.piedi = false;
            p.senzaPiedi = true;
            prove.push_back(p);
        }
    return prove;
}

void Seleziona(const Prova& p)
{
    StatoSelezione = {};
    SelezioneCorrente = {};
    ConfigMotore = {};
    StatoSelezione.Serie = p.serie;
    StatoSelezione.TipoIngresso = p.ingresso;
    RecSelezioneCorrente& c = SelezioneCorrente;
    c.Serie = p.serie;
    c.TipoIngressoRiga = c.CodiceIngresso = p.ingresso;
    c.Grandezza = static_cast<qint16>(p.grandezza);
    c.TipoRiduttore = p.tipo;
    c.Uscita = p.forma;
    if (p.ingresso == QLatin1String("PAM"))
        c.FlangiaPam = QString::number(p.telaio);
    if (p.ingresso == QLatin1String("S")) {   // a compact motor, "M4A": family and size
        StatoSelezione.TipoIngresso = QStringLiteral("S");
        c.FamigliaMotore = p.motore.left(1);
        c.TagliaMotore = p.motore.mid(1);
        c.TipoMotore = p.motore;
        c.PoliMotore = QStringLiteral("4");
    }
    if (p.ingresso == QLatin1String("P")) {
        c.FamigliaMotore = QStringLiteral("HT");
        c.TagliaMotore = p.motore;
        c.TipoMotore = c.FamigliaMotore + c.TagliaMotore;
        c.PoliMotore = QStringLiteral("4");
    }
    ConfigMotore.Esecuzione = QStringLiteral("Normale");
    ConfigMotore.FormaFlangia = p.formaFlangia;
    if (p.freno) {
        ConfigMotore.Esecuzione = QStringLiteral("Autofrenante");
        ConfigMotore.Freno = QStringLiteral("FD");
        ConfigMotore.Leva = QStringLiteral("AB");
    }
}

// The rows of a rule: how many tried, how many off, the worst.
struct Conto {
    const char* regola;
    int provate = 0, fuori = 0;
    double peggiore = 0;
    QString dove;
    const char* cosa = "drawings";   // what it counts
    void Aggiungi(double scarto, double limite, const QString& nome)
    {
        ++provate;
        if (scarto > limite)
            ++fuori;
        if (scarto > peggiore) {
            peggiore = scarto;
            dove = nome;
        }
    }
};

} // namespace

TEST(PiediDisegni, TheFeetAndHousingStayTrueWithEveryMotorAndAdapter)
{
    DisegniInProva ambiente;
    ServiziRegistrati& servizi = ambiente.servizi;
    ASSERT_EQ(DBMotori.Collega(), -1);
    // Set LUNAR_PNG_DISEGNI to a folder to look at the filled side views.
    const QString png = qEnvironmentVariable("LUNAR_PNG_DISEGNI");
    Conto spessore{"foot plate's thickness off the HP it prints [units]", 0, 0, 0, {}},
        base{"plate's lower edge off the base line [units]", 0, 0, 0, {}},
        altezza{"housing's drawn height off its printed A less the plate [units]", 0, 0, 0, {}},
        ad{"AD's ends off the outlines drawn [units]", 0, 0, 0, {}},
        sotto{"outlines and heights below the base line the feet stand on [units]", 0, 0, 0, {}},
        altezzaMotore{"series A's motor AD and overall height \"1\" off what is drawn, or one printed alone [units]", 0, 0, 0, {}},
        lungo{"plate's and housing's ends along the motor axis apart from one motor or adapter to the next [units]", 0, 0, 0, {}, "templates"},
        dietro{"housing's and plate's outlines behind series KZ's adapter or motor end on", 0, 0, 0, {}},
        // Series A's hollow and shrink-disc forms stand on no feet: their side views keep
        // the same rules on the housing's base face.
        baseSenza{"series A without feet: housing's lower edge off the base line [units]", 0, 0, 0, {}},
        altezzaSenza{"series A without feet: housing's drawn height off its printed A [units]", 0, 0, 0, {}},
        adSenza{"series A without feet: AD's ends off the outlines drawn [units]", 0, 0, 0, {}},
        sottoSenza{"series A without feet: outlines and heights below the housing's base face [units]", 0, 0, 0, {}},
        altezzaMotoreSenza{"series A without feet: the motor's AD and overall height \"1\" off what is drawn, or one printed alone [units]",
                           0, 0, 0, {}};
    // Series A's sheets with a motor printing neither AD nor "1", on feet and without.
    int senzaAltezzaMotore = 0, senzaAltezzaMotoreSenzaPiedi = 0;
    std::map<QString, int> senza;   // series S's, KZ's and F's drawings without feet, for their lengths, by series
    QString serieAperta;
    QStringList provate;
    std::map<QString, std::vector<std::pair<QString, Piedi>>> lunghezze;   // by template
    for (const Prova& p : Prove()) {
        if (p.serie != serieAperta) {
            DBSerie.Scollega();
            DBSerie.SetDataBaseName(FileSerie(p.serie));
            ASSERT_EQ(DBSerie.Collega(), -1);
            serieAperta = p.serie;
        }
        Seleziona(p);
        QString lista = TrovaFileWmf();
        FiltraListaParti(lista);
        const int parti = CreaDisegniQuotati(ConfigMotore.Esecuzione, ConfigMotore.Freno);
        if (parti < 1) {
            ADD_FAILURE() << p.Nome().toStdString() << ": no drawing, " << servizi.messaggi.join(QLatin1Char('\n')).toStdString();
            servizi.messaggi.clear();
            continue;
        }
        servizi.messaggi.clear();
        const QString voce = SottoStringa(lista, 1, QStringLiteral("|"));
        const std::optional<FileWmf> modello = LeggiFileWmf(CercaFileWmf(voce, p.serie));
        const std::optional<FileWmf> disegno = LeggiFileWmf(FileParteDisegno(1));
        ASSERT_TRUE(modello && disegno) << voce.toStdString();
        if (p.senzaPiedi) {
            const QString nome = p.Nome() + QStringLiteral(" (") + QFileInfo(voce).fileName() + QLatin1Char(')');
            if (const std::optional<Piedi> l = LungoSenzaPiedi(*modello, *disegno))
                lunghezze[voce].push_back({nome, *l});
            else
                ADD_FAILURE() << nome.toStdString() << ": its housing or \"7\" or \"LC\" not found";
            ++senza[p.serie];
            continue;
        }
        // A plate (on feet), housing or A not found is a failure.
        const std::optional<Piedi> m = Misura(*modello, *disegno, p.piedi);
        if (!m) {
            ADD_FAILURE() << p.Nome().toStdString() << " (" << voce.toStdString() << "): its plate, housing or A not found";
            continue;
        }
        provate << p.Nome();
        const QString nome = p.Nome() + QStringLiteral(" (") + QFileInfo(voce).fileName() + QLatin1Char(')');
        const double atteso = m->spessoreModello;
        const std::optional<double> k = ScalaQuote(QuoteNumeriche(*disegno));
        if (p.piedi)
            spessore.Aggiungi(std::abs(m->spessore - atteso) * *k, kScarto, nome);
        (p.piedi ? base : baseSenza).Aggiungi(m->base, kScarto, nome);
        (p.piedi ? altezza : altezzaSenza).Aggiungi(m->altezza, kScarto, nome);
        if (m->ad)
            (p.piedi ? ad : adSenza).Aggiungi(*m->ad, kScarto, nome);
        (p.piedi ? sotto : sottoSenza).Aggiungi(m->sotto, kScarto, nome);
        if (p.serie == QLatin1String("A") && p.ingresso == QLatin1String("P")) {
            if (const std::optional<double> scarto = ScartoAltezzaMotore(*modello, *disegno))
                (p.piedi ? altezzaMotore : altezzaMotoreSenza).Aggiungi(*scarto, kScarto, nome);
            else
                ++(p.piedi ? senzaAltezzaMotore : senzaAltezzaMotoreSenzaPiedi);
        }
        // Every side view tried has "7" or "LC" to measure its lengths from.
        if (!m->lungo)
            ADD_FAILURE() << nome.toStdString() << ": neither \"7\" nor \"LC\" to measure the lengths from";
        else
            lunghezze[voce].push_back({nome, *m});
        // Series KZ's second part, the input end on, measures the input alone: a housing or
        // plate behind it, on no dimension's end, would be stretched with the input.
        if (p.serie == QLatin1String("KZ")) {
            const std::optional<FileWmf> ingresso = parti >= 2 ? LeggiFileWmf(FileParteDisegno(2)) : std::nullopt;
            if (!ingresso) {
                ADD_FAILURE() << nome.toStdString() << ": no input end view to measure";
            } else {
                const auto n = std::count_if(ingresso->record.begin(), ingresso->record.end(),
                                             [](const RecordWmf& r) { return !r.nascosto && BordiForma(r); });
                dietro.Aggiungi(static_cast<double>(n), 0, nome);
            }
        }
        // Every part of the page, the side view first.
        for (int n = 1; n <= parti && !png.isEmpty(); ++n)
            ParteInPng(n, QDir(png).filePath(QStringLiteral("%1_part%2.png").arg(p.Nome().replace(QLatin1Char(' '), QLatin1Char('_'))).arg(n)));
    }
    // The housing is the size's whatever the motor: every fill of a template draws each end
    // of its plate and housing outline as far from the output axis.
    for (const auto& [voce, misure] : lunghezze) {
        if (misure.size() < 2)   // a template filled once compares nothing
            continue;
        double peggiore = 0;
        QString dove;
        for (size_t e = 0; e < std::size(kEstremi); ++e) {
            const auto [meno, piu] = std::minmax_element(misure.begin(), misure.end(),
                                                         [e](const auto& a, const auto& b) { return (*a.second.lungo)[e] < (*b.second.lungo)[e]; });
            if (const double scarto = ((*piu->second.lungo)[e] - (*meno->second.lungo)[e]) * std::min(meno->second.k, piu->second.k);
                scarto >= peggiore) {
                peggiore = scarto;
                dove = QStringLiteral("%1 and %2, %3").arg(meno->first, piu->first, QString::fromLatin1(kEstremi[e]));
            }
        }
        lungo.Aggiungi(peggiore, kScarto, dove);
    }
    // The drawings the plate went wrong on: frames over the template's on series A, a
    // smaller motor on series S, B14 adapters and motors on KZ 86; along the axis, series
    // A's adapters (the plate's input end) and KZR's (the housing off the output axis);
    // without feet, series A's largest box over the base face and A 40.
    for (const char* nominato : {"A602 ND P 100LD", "A802 ND P 132MC", "A1002 ND P 180L", "S302 P P 63C", "KZ86 P PAM 80 B14",
                                 "KZR86 P P 90D B14", "A1002 ND PAM 180", "KZR150 P PAM 160 B5", "A1002 UH P 180L", "A402 US PAM 80"})
        EXPECT_TRUE(provate.contains(QString::fromLatin1(nominato))) << nominato << " was not drawn";
    int senzaTutte = 0;
    for (const char* serie : {"S", "KZ", "F"}) {
        const int n = senza[QString::fromLatin1(serie)];
        std::cout << "series " << serie << "'s drawings without feet, for their lengths: " << n << "\n";
        EXPECT_GT(n, 0) << "no drawing of series " << serie << " without feet was tried";
        senzaTutte += n;
    }
    EXPECT_GT(senzaTutte, 50);
    std::cout << "series A's sheets with a motor printing neither AD nor \"1\": " << senzaAltezzaMotore << " on feet, "
              << senzaAltezzaMotoreSenzaPiedi << " without\n";
    EXPECT_EQ(senzaAltezzaMotore, 0) << "series A's sheets on feet with a motor printing neither AD nor \"1\"";
    EXPECT_EQ(senzaAltezzaMotoreSenzaPiedi, 0) << "series A's sheets without feet with a motor printing neither AD nor \"1\"";
    for (const Conto* c : {&spessore, &base, &altezza, &ad, &sotto, &altezzaMotore, &lungo, &dietro, &baseSenza, &altezzaSenza, &adSenza,
                           &sottoSenza, &altezzaMotoreSenza}) {
        std::cout << c->regola << ": " << c->provate << " " << c->cosa << " tried, " << c->fuori << " off, worst " << c->peggiore << " ("
                  << c->dove.toStdString() << ")\n";
        EXPECT_EQ(c->fuori, 0) << c->regola << ", worst " << c->peggiore << " on " << c->dove.toStdString();
    }
    DBSerie.Scollega();
}

// The LAYER_* tables of a series: the output keys the program builds from an output code
// and its flange, the flanges of series A and F, the accessories, and the layer names of
// motors and adapters, the same for the tables and for the drawings.
#include "dxf_layers.h"

#include <QRegularExpression>
#include <QSet>

#include <algorithm>
#include <stdexcept>

#include "series_parts.h"
#include "unit_feet.h"

void Errore(const QString& testo)
{
    throw std::runtime_error(testo.toStdString());
}

// --- table rows --------------------------------------------------------------------

Colonna Testo(const char* nome)
{
    return {QString::fromLatin1(nome), Colonna::Testo};
}

// --- output layers -----------------------------------------------------------------

namespace {

QStringList FlangeDellaSerie(const DatiSerie& s);

// The output flanges a key may carry: the letters of the flange types some size offers
// (C, S), or the flange sides of the form (KZ).
QStringList FlangeDi(const DatiSerie& s, const FormaUscita& f)
{
    if (s.Kz())
        return f.flangia.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    return FlangeDellaSerie(s);
}

// Every flange a unit of the series may carry, whatever its form: a comparison with
// another series carries the flange of the compared unit over to a form of its own.
QStringList FlangeDellaSerie(const DatiSerie& s)
{
    if (s.Kz()) {
        QStringList lati;
        for (const FormaUscita& f : s.forme)
            for (const QString& l : f.flangia.split(QLatin1Char('/'), Qt::SkipEmptyParts))
                if (!lati.contains(l))
                    lati << l;
        std::sort(lati.begin(), lati.end());
        return lati;
    }
    QStringList lettere;
    for (int k = 0; k < 3; ++k)
        for (const TagliaRiduttore& t : s.taglie)
            if (t.flange[static_cast<size_t>(k)] > 0) {
                lettere << QString(QLatin1Char(static_cast<char>('A' + k)));
                break;
            }
    return lettere;
}

QString Sostituisci(QString testo, const QString& segnaposto, const QString& valore)
{
    return testo.replace(QLatin1Char('{') + segnaposto + QLatin1Char('}'), valore);
}

// The bores a hollow form offers over the sizes it exists in (AlberiCavo), each once.
QStringList ForiDi(const DatiSerie& s, const FormaUscita& f)
{
    static const QRegularExpression cifre(QStringLiteral("^\\d+$"));
    QStringList fori;
    if (!f.cava)
        return fori;
    for (const TagliaRiduttore& t : s.taglie)
        if (f.Esiste(t.grandezza) && t.alberi.size() >= 2)
            for (const QString& d : t.alberi) {
                // The bore names its layer: a plain number keeps the name plain.
                if (!cifre.match(d).hasMatch())
                    Errore(QStringLiteral("%1: bore %2 is no whole number of millimetres").arg(t.origine, d));
                if (!fori.contains(d))
                    fori << d;
            }
    return fori;
}

} // namespace

// LAYER_FORMA: the output keys the program builds from each output code, then the fixed
// rows. Returns the layers of each form's keys, which its drawings must hold.
QMap<QString, QStringList> ScriviLayerForma(TabellaDxf& t, const SorgenteTesto& src, const DatiSerie& s, LayerFori& perForo)
{
    QMap<QString, QStringList> perForma;
    TabellaChiavi righe(t);
    // A key's row, {H} read as `scelta`; a hollow form's key also once per bore, {H} read
    // as the bore.
    auto riga = [&](const FormaUscita& forma, const QString& chiave, const QString& modello, const QString& scelta,
                    const QString& dove) {
        const QString layer = Sostituisci(modello, QStringLiteral("H"), scelta);
        righe.Riga({chiave}, {layer}, dove);
        perForma[forma.codice] << layer.split(QLatin1Char('/'));
        perForma[forma.codice].removeDuplicates();
        if (!modello.contains(QStringLiteral("{H}")))
            return;
        for (const QString& d : ForiDi(s, forma)) {
            const QString foro = Sostituisci(modello, QStringLiteral("H"), d);
            righe.Riga({chiave + QLatin1Char(' ') + d}, {foro}, dove);
            QStringList& l = perForo[forma.codice][d];
            l << foro.split(QLatin1Char('/'));
            l.removeDuplicates();
        }
    };
    QSet<QString> formeCoperte;
    for (const DirettivaSorgente& d : src.Tutte(QStringLiteral("output"))) {
        if (d.Campo(0) != s.codice)
            continue;
        const QString codice = d.Campo(1);
        const QString base = d.Campo(2);
        const QString conFlangia = d.Testo(QStringLiteral("flange"), QString());
        // Series A leads the code with the flange position, N or U.
        const QString nomeForma = SerieA(s) ? codice.mid(1) : codice;
        const FormaUscita* forma = s.Forma(nomeForma);
        if (!forma || (SerieA(s) && !QStringLiteral("NU").contains(codice.left(1))))
            d.Errore(QStringLiteral("output code %1 names no form of series %2").arg(codice, s.codice));
        formeCoperte.insert(forma->codice);
        // The feet drawn as the unit stands: the sheet, the terminal-box rule and the
        // positions read the same answer.
        for (const QString& layer : {base, conFlangia})
            if (!layer.isEmpty() && layer.split(QLatin1Char('/')).contains(QStringLiteral("USC_PIEDI")) != FormaConPiedi(*forma))
                d.Errore(QStringLiteral("output code %1 (%2) %3 USC_PIEDI: the form %4 on feet")
                             .arg(codice, forma->descrizione, FormaConPiedi(*forma) ? QStringLiteral("lacks") : QStringLiteral("draws"),
                                  FormaConPiedi(*forma) ? QStringLiteral("stands") : QStringLiteral("does not stand")));
        const bool flangia = !forma->flangia.isEmpty();
        // The quick selection of series C adds "F" to the code of a unit with an output flange.
        QStringList codici = {codice};
        if (SerieC(s) && flangia)
            codici << codice + QLatin1Char('F');
        for (const QString& c : codici) {
            const bool rapida = c != codice;
            if (c.contains(QLatin1Char('H')) && !SerieF(s)) {
                for (const QString& scelta : {QStringLiteral("STD"), QStringLiteral("OPZ")})
                    riga(*forma, c + scelta, base, scelta, d.origine);
                continue;
            }
            // Outside the STD/OPZ keys a hollow form's own key draws the standard bore.
            if (base.contains(QLatin1Char('{')) && !forma->cava)
                d.Errore(QStringLiteral("output code %1 has no hollow-shaft choice").arg(c));
            const QString standard = QStringLiteral("STD");
            if (!rapida)
                riga(*forma, c, base, standard, d.origine);
            if (SerieA(s) || SerieF(s))
                continue;   // A and F draw their flanges through LAYER_FLANGIA
            // Series C and KZ: every flange of the series on every form. Series S tells a
            // flange letter from a form ("F" & "A" reads as form "FA"): there only the
            // forms that take a flange have flange keys.
            const QStringList flange = SerieC(s) || s.Kz() ? FlangeDellaSerie(s) : flangia ? FlangeDi(s, *forma) : QStringList();
            if (flange.isEmpty())
                continue;
            if (conFlangia.isEmpty())
                d.Errore(QStringLiteral("output code %1 can carry a flange: flange= layers needed").arg(c));
            for (const QString& l : flange) {
                const QString chiave = !SerieC(s) ? c + l
                                       : (c == QLatin1String("UF") || c == QLatin1String("UPF")) ? c + l
                                                                                                 : c + QLatin1Char('F') + l;
                riga(*forma, chiave, Sostituisci(conFlangia, QStringLiteral("L"), l), standard, d.origine);
            }
        }
    }
    for (const FormaUscita& f : s.forme)
        if (!formeCoperte.contains(f.codice))
            Errore(QStringLiteral("dxf.txt: no output code for form %1 of series %2").arg(f.codice, s.codice));
    for (const DirettivaSorgente& d : src.Tutte(QStringLiteral("fixed"))) {
        const QString serie = d.Testo(QStringLiteral("series"), QString());
        if (serie.isEmpty() || serie.split(QLatin1Char(',')).contains(s.codice))
            righe.Riga({d.Campo(0)}, {d.Campo(1)}, d.origine);
    }
    return perForma;
}

// LAYER_FLANGIA (A, F): "F" & sides & the flange letters, one letter per side.
void ScriviLayerFlangia(TabellaDxf& t, const SorgenteTesto& src, const DatiSerie& s)
{
    QString modello;
    for (const DirettivaSorgente& d : src.Tutte(QStringLiteral("flange")))
        if (d.Campo(0) == s.codice)
            modello = d.Campo(1);
    if (modello.isEmpty())
        Errore(QStringLiteral("dxf.txt: no flange layers for series ") + s.codice);
    auto layer = [&](const QString& lettera, const QString& lato) {
        return Sostituisci(Sostituisci(modello, QStringLiteral("L"), lettera), QStringLiteral("S"), lato);
    };
    QStringList lettere;
    for (const FormaUscita& f : s.forme)
        if (!f.flangia.isEmpty())
            for (const QString& l : FlangeDi(s, f))
                if (!lettere.contains(l))
                    lettere << l;
    const bool dueLati = std::any_of(s.taglie.begin(), s.taglie.end(), [](const TagliaRiduttore& g) { return g.nFlange == 2; });
    TabellaChiavi righe(t);
    for (const QString& l : lettere)
        righe.Riga({QStringLiteral("F1") + l}, {layer(l, QStringLiteral("1"))}, QStringLiteral("dxf.txt"));
    if (!dueLati)
        return;
    for (const QString& l : lettere)
        righe.Riga({QStringLiteral("F2") + l}, {layer(l, QStringLiteral("2"))}, QStringLiteral("dxf.txt"));
    for (const QString& l1 : lettere)
        for (const QString& l2 : lettere)
            righe.Riga({QStringLiteral("F1/2") + l1 + l2},
                       {layer(l1, QStringLiteral("1")) + QLatin1Char('/') + layer(l2, QStringLiteral("2"))},
                       QStringLiteral("dxf.txt"));
}

void ScriviLayerAccessori(TabellaDxf& t, const SorgenteTesto& src, const DatiSerie& s)
{
    const TabellaSorgente& acc = src.Tabella(QStringLiteral("LAYER_ACCESSORI"));
    TabellaChiavi righe(t);
    QStringList nomi;
    for (qsizetype i = 0; i < acc.righe.size(); ++i) {
        if (acc.righe.at(i).size() != 2)
            Errore(acc.origini.at(i) + QStringLiteral(": an accessory and its layers"));
        righe.Riga({acc.righe.at(i).at(0)}, {acc.righe.at(i).at(1)}, acc.origini.at(i));
        nomi << acc.righe.at(i).at(0);
    }
    for (const QStringList& r : s.comune.Tabella(QStringLiteral("Accessori_riduttore")).righe)
        if (!nomi.contains(r.at(0)))
            Errore(QStringLiteral("dxf.txt: no LAYER_ACCESSORI row for \"%1\"").arg(r.at(0)));
}

// --- input side ----------------------------------------------------------------------

namespace {

// Terminal-box columns: by brake (FD, FA, else HT) and position ("W" becomes "O").
const QStringList& Freni() { static const QStringList f = {QStringLiteral("FD"), QStringLiteral("FA"), QStringLiteral("HT")}; return f; }
const QStringList& Posizioni() { static const QStringList p = {QStringLiteral("O"), QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("S")}; return p; }

} // namespace

std::vector<Colonna> ColonneMorsettiera()
{
    std::vector<Colonna> c;
    for (const QString& f : Freni())
        for (const QString& p : Posizioni())
            c.push_back({QStringLiteral("Morsetteria_") + f + QLatin1Char('_') + p, Colonna::Testo});
    return c;
}

// The terminal box of a motor whose layers start with `prefisso`; a brake motor has the
// larger box with the rectifier. `suffisso` marks the box seen along the motor axis (KZ).
QStringList ValoriMorsettiera(const QString& prefisso, const QString& suffisso)
{
    QStringList v;
    for (const QString& f : Freni())
        for (const QString& p : Posizioni())
            v << prefisso + (f == QLatin1String("HT") ? QStringLiteral("MORS_") : QStringLiteral("MORS_FRENO_")) + p + suffisso;
    return v;
}

QString PrefissoIec(int telaio) { return QStringLiteral("IEC%1_").arg(telaio); }
QString PrefissoPam(int telaio) { return QStringLiteral("PAM%1_").arg(telaio); }
QString PrefissoCompatto(const Motore& m) { return QStringLiteral("COMP_") + m.telaio->chiave + QLatin1Char('_'); }

// Coperchio, Cassa, Flangia_Motore, Flangia_Riduttore, Copriventola_FD, _FA, _HT.
QStringList ValoriIec(int telaio, const QString& forma)
{
    const QString p = PrefissoIec(telaio);
    return {p + QStringLiteral("COPERCHIO"), p + QStringLiteral("CASSA"), p + QStringLiteral("FLANGIA_MOTORE") + forma,
            p + QStringLiteral("FLANGIA_RIDUTTORE") + forma, p + QStringLiteral("COPRIVENTOLA_FD"),
            p + QStringLiteral("COPRIVENTOLA_FA"), p + QStringLiteral("COPRIVENTOLA")};
}

// An adapter without motor: the coupling, the bell, its IEC flange and the outline of the
// motor it takes (every cover and terminal-box column names that outline).
QStringList ValoriPam(int telaio, const QString& forma)
{
    const QString p = PrefissoPam(telaio);
    const QString motore = p + QStringLiteral("MOTORE");
    return {p + QStringLiteral("GIUNTO"), p + QStringLiteral("LANTERNA"), p + QStringLiteral("FLANGIA") + forma,
            p + QStringLiteral("FLANGIA") + forma, motore, motore, motore};
}

QStringList ValoriCompatto(const Motore& m)
{
    const QString p = PrefissoCompatto(m);
    return {p + QStringLiteral("COPERCHIO"), p + QStringLiteral("CASSA"), p + QStringLiteral("COPRIVENTOLA_FD"),
            p + QStringLiteral("COPRIVENTOLA_FA"), p + QStringLiteral("COPRIVENTOLA")};
}

QString ChiavePam(const Motore& m)
{
    return QLatin1Char('P') + m.tipo.mid(m.telaio->Famiglia().size());
}

void Aggiungi(QList<const Motore*>& l, const Motore* m)
{
    for (const Motore* x : l)
        if (x->tipo == m->tipo)
            return;
    l << m;
}

// Frame numbers of an adapter list ("63/71*/80#", "P27").
QList<int> Telai(const QStringList& voci)
{
    QList<int> r;
    for (const QString& v : voci) {
        bool ok = false;
        const int n = SenzaMarcatura(v).remove(QLatin1Char('P')).toInt(&ok);
        if (ok && !r.contains(n))
            r << n;
    }
    return r;
}


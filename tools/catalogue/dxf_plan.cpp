// The DXF tables of a series and the drawings they name. The program builds its keys
// from the selection (output code, flange, shaft choice, motor frame, brake, terminal
// box); every key it can build here has a row, and every layer a row names is drawn
// in each file the row applies to.
#include <QHash>
#include <QSet>

#include <algorithm>
#include <stdexcept>

#include "dxf.h"
#include "series_parts.h"
#include "text_source.h"

namespace {

bool SerieC(const DatiSerie& s) { return s.codice == QLatin1String("C"); }
bool SerieF(const DatiSerie& s) { return s.codice == QLatin1String("F"); }
bool SerieA(const DatiSerie& s) { return s.codice == QLatin1String("A"); }

[[noreturn]] void Errore(const QString& testo)
{
    throw std::runtime_error(testo.toStdString());
}

// --- deliberate cases ----------------------------------------------------------------

class CasiDxf {
public:
    CasiDxf(const SorgenteTesto& src, const QString& serie)
    {
        for (const DirettivaSorgente& d : src.Tutte(QStringLiteral("case")))
            if (d.Campo(0) == serie)
                casi_.append({d.Campo(1), d.campi.mid(2), d.origine, false});
    }
    bool Ha(const QString& nome, const QStringList& argomenti)
    {
        bool trovato = false;
        for (Caso& c : casi_)
            if (c.nome == nome && c.argomenti == argomenti)
                trovato = c.usato = true;
        return trovato;
    }
    QList<QStringList> Tutti(const QString& nome)
    {
        QList<QStringList> r;
        for (Caso& c : casi_)
            if (c.nome == nome) {
                c.usato = true;
                r << c.argomenti;
            }
        return r;
    }
    void ControllaUsati() const
    {
        for (const Caso& c : casi_)
            if (!c.usato)
                Errore(c.origine + QStringLiteral(": case ") + c.nome + QLatin1Char(' ') + c.argomenti.join(QLatin1Char(' '))
                       + QStringLiteral(" matches nothing"));
    }

private:
    struct Caso {
        QString nome;
        QStringList argomenti;
        QString origine;
        bool usato;
    };
    QList<Caso> casi_;
};

// --- table rows --------------------------------------------------------------------

Colonna Testo(const char* nome) { return {QString::fromLatin1(nome), Colonna::Testo}; }

// One row per key: a key met again must bring the same layers (the program reads the first).
class TabellaChiavi {
public:
    explicit TabellaChiavi(TabellaDxf& t) : t_(t) {}
    void Riga(const QStringList& chiave, const QStringList& valori, const QString& dove)
    {
        const QString k = chiave.join(QLatin1Char('|')).toUpper();   // the keys compare case-insensitively
        if (visti_.contains(k)) {
            if (visti_.value(k) != valori)
                Errore(QStringLiteral("%1: %2 key %3 given two different layer lists").arg(dove, t_.nome, chiave.join(QLatin1Char(' '))));
            return;
        }
        visti_.insert(k, valori);
        std::vector<QVariant> r;
        for (const QString& c : chiave)
            r.emplace_back(c);
        for (const QString& v : valori)
            r.emplace_back(v);
        t_.righe.push_back(r);
    }

private:
    TabellaDxf& t_;
    QMap<QString, QStringList> visti_;
};

// --- output layers -----------------------------------------------------------------

// The output flanges a key may carry: the letters of the flange types some size offers
// (C, S), or the flange sides of the form (KZ).
QStringList FlangeDi(const DatiSerie& s, const FormaUscita& f)
{
    if (s.Kz())
        return f.flangia.split(QLatin1Char('/'), Qt::SkipEmptyParts);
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

// LAYER_FORMA: the output keys the program builds from each output code, then the fixed
// rows. Returns the layers of each form's keys, which its drawings must hold.
QMap<QString, QStringList> ScriviLayerForma(TabellaDxf& t, const SorgenteTesto& src, const DatiSerie& s)
{
    QMap<QString, QStringList> perForma;
    TabellaChiavi righe(t);
    auto riga = [&](const QString& forma, const QString& chiave, const QString& layer, const QString& dove) {
        righe.Riga({chiave}, {layer}, dove);
        perForma[forma] << layer.split(QLatin1Char('/'));
        perForma[forma].removeDuplicates();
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
        const bool flangia = !forma->flangia.isEmpty();
        // The quick selection of series C adds "F" to the code of a unit with an output flange.
        QStringList codici = {codice};
        if (SerieC(s) && flangia)
            codici << codice + QLatin1Char('F');
        for (const QString& c : codici) {
            const bool rapida = c != codice;
            if (c.contains(QLatin1Char('H')) && !SerieF(s)) {
                for (const QString& scelta : {QStringLiteral("STD"), QStringLiteral("OPZ")})
                    riga(forma->codice, c + scelta, Sostituisci(base, QStringLiteral("H"), scelta), d.origine);
                continue;
            }
            if (base.contains(QLatin1Char('{')))
                d.Errore(QStringLiteral("output code %1 has no hollow-shaft choice").arg(c));
            if (!rapida)
                riga(forma->codice, c, base, d.origine);
            if (!flangia || SerieA(s) || SerieF(s))
                continue;   // A and F draw their flanges through LAYER_FLANGIA
            if (conFlangia.isEmpty())
                d.Errore(QStringLiteral("output code %1 takes a flange: flange= layers needed").arg(c));
            for (const QString& l : FlangeDi(s, *forma)) {
                const QString chiave = !SerieC(s) ? c + l
                                       : (c == QLatin1String("UF") || c == QLatin1String("UPF")) ? c + l
                                                                                                 : c + QLatin1Char('F') + l;
                riga(forma->codice, chiave, Sostituisci(conFlangia, QStringLiteral("L"), l), d.origine);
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

// Terminal-box columns: by brake (FD, FA, else HT) and position ("W" becomes "O").
const QStringList& Freni() { static const QStringList f = {QStringLiteral("FD"), QStringLiteral("FA"), QStringLiteral("HT")}; return f; }
const QStringList& Posizioni() { static const QStringList p = {QStringLiteral("O"), QStringLiteral("N"), QStringLiteral("E"), QStringLiteral("S")}; return p; }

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

// --- the plan ------------------------------------------------------------------------

class Pianificatore {
public:
    Pianificatore(const QDir& sorgenti, const DatiSerie& s, const QMap<QString, MotoriTipo>& motori)
        : src_(SorgenteTesto::Leggi(sorgenti.filePath(QStringLiteral("dxf/dxf.txt")))), s_(s), casi_(src_, s.codice),
          motori_(motori)
    {
    }

    PianoDxf Piano()
    {
        TabellaDxf forma{QStringLiteral("LAYER_FORMA"), {Testo("Forma"), Testo("Layer")}, {}};
        perForma_ = ScriviLayerForma(forma, src_, s_);
        TabellaDxf flangia{QStringLiteral("LAYER_FLANGIA"), {Testo("Flangia"), Testo("Layer")}, {}};
        if (SerieA(s_) || SerieF(s_))
            ScriviLayerFlangia(flangia, src_, s_);
        TabellaDxf accessori{QStringLiteral("LAYER_ACCESSORI"), {Testo("Accessorio"), Testo("Layer")}, {}};
        ScriviLayerAccessori(accessori, src_, s_);
        // Every drawing of the series holds the fixed, flange and accessory layers; the
        // output layers of the forms whose rows name it come with them.
        for (const TabellaDxf* t : {&forma, &flangia, &accessori})
            for (const auto& r : t->righe)
                comuni_ << r.back().toString().split(QLatin1Char('/'));
        for (const QStringList& l : perForma_)
            for (const QString& x : l)
                comuni_.removeAll(x);
        comuni_.removeDuplicates();

        TabellaDxf file{QStringLiteral("DXF_File"),
                        {Testo("Tipo"), Testo("Riduttore"), Testo("Vista"), Testo("NOMEFILE"), Testo("Forma")}, {}};
        if (s_.Kz())
            FileKz(file);
        else
            File(file);

        piano_.tabelle << file << forma;
        if (SerieA(s_) || SerieF(s_))
            piano_.tabelle << flangia;
        piano_.tabelle << accessori;
        if (s_.Kz()) {
            TabelleMotoriKz();
        } else {
            TabelleCompatti();
            TabellePamIec();
        }
        Archiviazione();
        casi_.ControllaUsati();
        return std::move(piano_);
    }

private:
    // The drawing of that name, created on first mention. The reference holds until the
    // next call.
    DisegnoDxf& Disegno(const QString& nome, int grandezza)
    {
        const auto it = indice_.constFind(nome);
        if (it != indice_.constEnd())
            return piano_.disegni[it.value()];
        DisegnoDxf d;
        d.nome = nome;
        d.serie = s_.codice;
        d.grandezza = grandezza;
        d.Aggiungi(comuni_);
        indice_.insert(nome, piano_.disegni.size());
        piano_.disegni << d;
        return piano_.disegni.back();
    }

    // Series A, C, F, S: one drawing per size and view, shared by the ratio groups of the
    // size and by both input families, "C" (compact motors, only where the type has them)
    // and "I" (IEC motors, adapters, input shaft).
    void File(TabellaDxf& file)
    {
        for (const TipoSerie& t : TipiSerie(s_)) {
            const MotoriTipo m = motori_.value(t.tipoRiduttore);
            const int g = t.taglia->grandezza;
            QStringList famiglie;
            if (!m.compatti.isEmpty())
                famiglie << QStringLiteral("C");
            famiglie << QStringLiteral("I");
            for (const QString& fam : famiglie)
                for (const QChar v : VisteDxf()) {
                    const QStringList caso = {t.tipoRiduttore, fam, QString(v)};
                    if (casi_.Ha(QStringLiteral("no-row"), caso))
                        continue;
                    QString nome = QStringLiteral("%1%2_%3.DXF").arg(s_.codice).arg(g).arg(QString(v));
                    DifettoDxf difetto = DifettoDxf::Nessuno;
                    if (casi_.Ha(QStringLiteral("eleven-lines"), caso)) {
                        nome = QStringLiteral("GUASTO_11RIGHE.DXF");
                        difetto = DifettoDxf::UndiciRighe;
                    } else if (casi_.Ha(QStringLiteral("no-layer-table"), caso)) {
                        nome = QStringLiteral("SENZA_LAYER.DXF");
                        difetto = DifettoDxf::SenzaLayer;
                    }
                    if (casi_.Ha(QStringLiteral("missing-file"), caso)) {
                        file.righe.push_back({t.tipoRiduttore, fam, QString(v),
                                              QStringLiteral("%1_%2_%3.DXF").arg(t.tipoRiduttore, fam, QString(v)), QString()});
                        continue;
                    }
                    file.righe.push_back({t.tipoRiduttore, fam, QString(v), nome, QStringLiteral("")});
                    DisegnoDxf& d = Disegno(nome, g);
                    d.vista = v;
                    d.difetto = difetto;
                    for (const FormaUscita& f : s_.forme)
                        d.Aggiungi(perForma_.value(f.codice));
                    if (fam == QLatin1String("C"))
                        for (const Motore* c : m.compatti)
                            d.Aggiungi(ValoriCompatto(*c) + ValoriMorsettiera(PrefissoCompatto(*c), QString()));
                    else
                        LayerIngressoIec(d, t, m);
                }
        }
    }

    void LayerIngressoIec(DisegnoDxf& d, const TipoSerie& t, const MotoriTipo& m)
    {
        for (const Motore* e : m.iec) {
            const int n = e->telaio->numero;
            if (!layerIec_.contains(n))
                layerIec_.insert(n, ValoriIec(n, QString()) + ValoriMorsettiera(PrefissoIec(n), QString()));
            d.Aggiungi(layerIec_.value(n));
        }
        for (int n : t.taglia->TelaiIec())
            d.Aggiungi(ValoriPam(n, QString()));
    }

    // Series KZ: several rows per view, one per output form; the vertical form V has a
    // drawing of its own, and the "FC" rows come last, so that with a flange FR and FCR
    // take the last matching row.
    void FileKz(TabellaDxf& file)
    {
        QList<int> conFc;
        for (const QStringList& a : casi_.Tutti(QStringLiteral("fc-drawing")))
            conFc << a.value(0).toInt();
        QList<const FormaUscita*> forme;
        for (const FormaUscita& f : s_.forme)
            if (f.codice != QLatin1String("FC"))
                forme << &f;
        if (const FormaUscita* fc = s_.Forma(QStringLiteral("FC")))
            forme << fc;
        for (const TipoSerie& t : TipiSerie(s_)) {
            const MotoriTipo m = motori_.value(t.tipoRiduttore);
            const int g = t.taglia->grandezza;
            const bool kzr = t.gruppo->Kzr();
            const QString fam = kzr ? QStringLiteral("KZR") : QStringLiteral("KZ");
            for (const QChar v : VisteDxf())
                for (const FormaUscita* f : forme) {
                    const bool verticale = f->codice == QLatin1String("V");
                    const bool fc = f->codice == QLatin1String("FC") && conFc.contains(g);
                    const QString nome = QStringLiteral("%1%2%3_%4.DXF")
                                             .arg(fam)
                                             .arg(g)
                                             .arg(verticale ? QStringLiteral("V") : fc ? QStringLiteral("FC") : QString(),
                                                  QString(v));
                    file.righe.push_back({t.tipoRiduttore, fam, QString(v), nome, f->codice});
                    DisegnoDxf& d = Disegno(nome, g);
                    d.vista = v;
                    d.preStadio = kzr;
                    d.verticale = verticale;
                    d.flangiaC = fc;
                    d.Aggiungi(perForma_.value(f->codice));
                    // With a flange the "FC" row also answers for FR and FCR.
                    if (f->codice == QLatin1String("FC"))
                        for (const char* altra : {"FR", "FCR"})
                            d.Aggiungi(perForma_.value(QString::fromLatin1(altra)));
                    // The input layers depend on the drawing and the type, not on the form.
                    if (!ingressiFatti_.contains(nome + QLatin1Char('|') + t.tipoRiduttore)) {
                        ingressiFatti_.insert(nome + QLatin1Char('|') + t.tipoRiduttore);
                        LayerIngressoKz(d, t, m);
                    }
                }
        }
        for (int g : conFc)
            if (!s_.Taglia(g))
                Errore(QStringLiteral("dxf.txt: fc-drawing names no size of series KZ: %1").arg(g));
    }

    // The terminal-box table the program reads for a view: the box seen along the motor
    // axis from the fan (view F, or U of form V) or from the gear unit (B, or D of V).
    static QString SuffissoMorsettieraKz(const DisegnoDxf& d)
    {
        const QChar ventola = d.verticale ? QLatin1Char('U') : QLatin1Char('F');
        const QChar riduttore = d.verticale ? QLatin1Char('D') : QLatin1Char('B');
        return d.vista == ventola ? QStringLiteral("_VF") : d.vista == riduttore ? QStringLiteral("_VB") : QString();
    }

    void LayerIngressoKz(DisegnoDxf& d, const TipoSerie& t, const MotoriTipo& m)
    {
        const QString suffisso = SuffissoMorsettieraKz(d);
        for (const Motore* e : m.iec)
            for (const QString& forma : {QStringLiteral("_B5"), QStringLiteral("_B14")})
                d.Aggiungi(ValoriIec(e->telaio->numero, forma) + ValoriMorsettiera(PrefissoIec(e->telaio->numero), suffisso));
        for (int n : Telai(t.taglia->iec))
            d.Aggiungi(ValoriPam(n, QStringLiteral("_B5")));
        for (int n : Telai(t.taglia->iecB14))
            d.Aggiungi(ValoriPam(n, QStringLiteral("_B14")));
    }

    // Motors of the series in the order of their types.
    QList<const Motore*> Tutti(bool compatti) const
    {
        QList<const Motore*> r;
        for (const TipoSerie& t : TipiSerie(s_)) {
            const MotoriTipo m = motori_.value(t.tipoRiduttore);
            for (const Motore* x : compatti ? m.compatti : m.iec)
                Aggiungi(r, x);
        }
        return r;
    }

    QList<int> TuttiPam(bool b14) const
    {
        QList<int> r;
        for (const TagliaRiduttore& g : s_.taglie)
            for (int n : Telai(b14 ? g.iecB14 : g.iec))
                if (!r.contains(n))
                    r << n;
        std::sort(r.begin(), r.end());
        return r;
    }

    void TabelleCompatti()
    {
        TabellaDxf comp{QStringLiteral("LAYER_COMPATTI"),
                        {Testo("Motore"), Testo("Coperchio"), Testo("Cassa"), Testo("Copriventola_FD"),
                         Testo("Copriventola_FA"), Testo("Copriventola_HT")},
                        {}};
        TabellaDxf mor{QStringLiteral("LAYER_COMPATTI_MOR"), {Testo("Motore")}, {}};
        for (const Colonna& c : ColonneMorsettiera())
            mor.colonne.push_back(c);
        TabellaChiavi rc(comp), rm(mor);
        for (const Motore* m : Tutti(true)) {
            rc.Riga({m->tipo}, ValoriCompatto(*m), m->tipo);
            rm.Riga({m->tipo}, ValoriMorsettiera(PrefissoCompatto(*m), QString()), m->tipo);
        }
        piano_.tabelle << comp << mor;
    }

    static std::vector<Colonna> ColonnePamIec(bool kz)
    {
        std::vector<Colonna> c = {Testo("Pam")};
        if (kz)
            c.push_back(Testo("Forma"));
        for (const char* n : {"Coperchio", "Cassa", "Flangia_Motore", "Flangia_Riduttore", "Copriventola_FD",
                              "Copriventola_FA", "Copriventola_HT"})
            c.push_back(Testo(n));
        return c;
    }

    // Non-KZ: "P" & motor frame for gearmotors, the adapter frame for gear units.
    void TabellePamIec()
    {
        TabellaDxf pam{QStringLiteral("LAYER_PAM_IEC"), ColonnePamIec(false), {}};
        TabellaDxf mor{QStringLiteral("LAYER_PAM_IEC_MOR"), {Testo("Pam")}, {}};
        for (const Colonna& c : ColonneMorsettiera())
            mor.colonne.push_back(c);
        TabellaChiavi rp(pam), rm(mor);
        for (const Motore* m : Tutti(false)) {
            const int n = m->telaio->numero;
            rp.Riga({ChiavePam(*m)}, ValoriIec(n, QString()), m->tipo);
            rm.Riga({ChiavePam(*m)}, ValoriMorsettiera(PrefissoIec(n), QString()), m->tipo);
        }
        for (int n : TuttiPam(false)) {
            rp.Riga({QString::number(n)}, ValoriPam(n, QString()), QStringLiteral("PAM"));
            QStringList motore;
            for (qsizetype i = 0; i < 12; ++i)
                motore << PrefissoPam(n) + QStringLiteral("MOTORE");
            rm.Riga({QString::number(n)}, motore, QStringLiteral("PAM"));
        }
        piano_.tabelle << pam << mor;
    }

    // KZ: keyed by frame and flange form; the terminal box by view in three tables.
    void TabelleMotoriKz()
    {
        TabellaDxf pam{QStringLiteral("LAYER_PAM_IEC"), ColonnePamIec(true), {}};
        QList<TabellaDxf> mor;
        for (const char* n : {"LAYER_PAM_IEC_MOR_B", "LAYER_PAM_IEC_MOR_F", "LAYER_PAM_IEC_MOR_ALTRE"}) {
            TabellaDxf t{QString::fromLatin1(n), {Testo("Pam"), Testo("Forma")}, {}};
            for (const Colonna& c : ColonneMorsettiera())
                t.colonne.push_back(c);
            mor << t;
        }
        TabellaChiavi rp(pam), rb(mor[0]), rf(mor[1]), ra(mor[2]);
        const QStringList forme = {QStringLiteral("B5"), QStringLiteral("B14")};
        for (const Motore* m : Tutti(false))
            for (const QString& f : forme) {
                const int n = m->telaio->numero;
                const QStringList k = {ChiavePam(*m), f};
                rp.Riga(k, ValoriIec(n, QLatin1Char('_') + f), m->tipo);
                rb.Riga(k, ValoriMorsettiera(PrefissoIec(n), QStringLiteral("_VB")), m->tipo);
                rf.Riga(k, ValoriMorsettiera(PrefissoIec(n), QStringLiteral("_VF")), m->tipo);
                ra.Riga(k, ValoriMorsettiera(PrefissoIec(n), QString()), m->tipo);
            }
        for (const QString& f : forme)
            for (int n : TuttiPam(f == QLatin1String("B14")))
                rp.Riga({QString::number(n), f}, ValoriPam(n, QLatin1Char('_') + f), QStringLiteral("PAM"));
        piano_.tabelle << pam << mor;
    }

    // A member stored in another letter case, and one left loose beside the archive.
    void Archiviazione()
    {
        auto esiste = [&](const QString& nome) { return indice_.contains(nome); };
        for (const QStringList& a : casi_.Tutti(QStringLiteral("member-case"))) {
            if (!esiste(a.value(0)))
                Errore(QStringLiteral("dxf.txt: member-case names no drawing: ") + a.value(0));
            piano_.rinominati.insert(a.value(0), a.value(0).toLower());
        }
        for (const QStringList& a : casi_.Tutti(QStringLiteral("loose"))) {
            if (!esiste(a.value(0)))
                Errore(QStringLiteral("dxf.txt: loose names no drawing: ") + a.value(0));
            piano_.sciolto = a.value(0);
        }
    }

    SorgenteTesto src_;
    const DatiSerie& s_;
    CasiDxf casi_;
    const QMap<QString, MotoriTipo>& motori_;
    QStringList comuni_;
    QMap<QString, QStringList> perForma_;
    PianoDxf piano_;
    QHash<QString, qsizetype> indice_;
    QSet<QString> ingressiFatti_;
    QHash<int, QStringList> layerIec_;   // by frame
};

} // namespace

void DisegnoDxf::Aggiungi(const QString& l)
{
    if (!presenti_.contains(l)) {
        presenti_.insert(l);
        layer << l;
    }
}

void DisegnoDxf::Aggiungi(const QStringList& l)
{
    for (const QString& x : l)
        Aggiungi(x);
}

const QList<QChar>& VisteDxf()
{
    static const QList<QChar> v = {QLatin1Char('R'), QLatin1Char('L'), QLatin1Char('F'),
                                   QLatin1Char('B'), QLatin1Char('U'), QLatin1Char('D')};
    return v;
}

PianoDxf PianificaDxf(const QDir& sorgenti, const DatiSerie& s, const QMap<QString, MotoriTipo>& motori)
{
    return Pianificatore(sorgenti, s, motori).Piano();
}

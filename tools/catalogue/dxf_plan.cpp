// The DXF tables of a series and the drawings they name. The program builds its keys
// from the selection (output code, flange, shaft choice, motor frame, brake, terminal
// box); every key it can build here has a row, and every layer a row names is drawn
// in each file the row applies to.
#include <QHash>
#include <QSet>

#include <algorithm>
#include <stdexcept>

#include "dxf.h"
#include "dxf_layers.h"
#include "series_parts.h"
#include "text_source.h"
#include "unit_feet.h"

namespace {

// --- special cases of the source ------------------------------------------------------

class CasiDxf {
public:
    CasiDxf(const SorgenteTesto& src, const QString& serie)
    {
        for (const DirettivaSorgente& d : src.Tutte(QStringLiteral("case")))
            if (d.Campo(0) == serie)
                casi_.append({d.Campo(1), d.campi.mid(2), d.origine, false});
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
        perForma_ = ScriviLayerForma(forma, src_, s_, perForo_);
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
        for (const auto& fori : perForo_)
            for (const QStringList& l : fori)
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

    // The drawing of a size's view that draws its flange `k` (A, B, C) with the housing
    // ("S30FB_R.DXF"), on the layers of the view's own drawing; its name.
    QString DisegnoFlangiato(const TipoSerie& t, int k, QChar v, const QStringList& layer)
    {
        const QString lettera(QChar(u'A' + k));
        const QString nome = QStringLiteral("%1%2F%3_%4.DXF").arg(s_.codice).arg(t.taglia->grandezza).arg(lettera, QString(v));
        DisegnoDxf& d = Disegno(nome, t.taglia->grandezza);
        d.vista = v;
        d.flangia = lettera;
        d.Aggiungi(layer);
        return nome;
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
                    const QString nome = QStringLiteral("%1%2_%3.DXF").arg(s_.codice).arg(g).arg(QString(v));
                    DisegnoDxf& d = Disegno(nome, g);
                    d.vista = v;
                    for (const FormaUscita& f : s_.forme)
                        AggiungiForma(d, f.codice, *t.taglia);
                    if (fam == QLatin1String("C"))
                        for (const Motore* c : m.compatti)
                            d.Aggiungi(ValoriCompatto(*c) + ValoriMorsettiera(PrefissoCompatto(*c), QString()));
                    else
                        LayerIngressoIec(d, t, m);
                    if (SerieS(s_))
                        FileFlangeS(file, t, fam, v, nome);
                    else if (SerieC(s_) && FlangeChiaveCava(*t.taglia))
                        FileFlangeC(file, t, fam, v, nome);
                    else
                        file.righe.push_back({t.tipoRiduttore, fam, QString(v), nome, QStringLiteral("")});
                }
        }
    }

    // Series S: no key of its output layers tells a hollow shaft with an output flange
    // from one without (both "HSTD"), so each form has a row of its own, and a form that
    // takes a flange a row per flange letter of the size ("HFB": form, "F", letter),
    // whose drawing draws that flange with the housing. Another form with a flange keeps
    // the drawing of its size.
    void FileFlangeS(TabellaDxf& file, const TipoSerie& t, const QString& fam, QChar v, const QString& nome)
    {
        const QStringList layer = Disegno(nome, t.taglia->grandezza).layer;
        for (const FormaUscita& f : s_.forme)
            file.righe.push_back({t.tipoRiduttore, fam, QString(v), nome, f.codice});
        for (int k = 0; k < 3; ++k) {
            if (t.taglia->flange[static_cast<size_t>(k)] <= 0)
                continue;
            const QString flangiato = DisegnoFlangiato(t, k, v, layer);
            for (const FormaUscita& f : s_.forme)
                file.righe.push_back({t.tipoRiduttore, fam, QString(v), f.flangia.isEmpty() ? nome : flangiato,
                                      f.codice + QLatin1Char('F') + QChar(u'A' + k)});
        }
    }

    // Series C: a form whose code holds "H" has one output key with a flange or without
    // ("UHSTD"), which draws no flange. Where the size offers that form a flange, the type
    // gets a row per form (no flange), one per flange letter of the size ("U" & letter:
    // any form with it, whose key draws it), and last, so that they win, one per flange the
    // hollow form is offered (form & letter) naming a drawing that draws that flange with
    // the housing ("C71FA_R.DXF").
    bool FlangeChiaveCava(const TagliaRiduttore& t) const
    {
        for (const FormaUscita& f : s_.FormeDi(t.grandezza))
            if (f.codice.contains(QLatin1Char('H')) && FlangeOfferte(s_, t, f) != std::array<double, 3>{0, 0, 0})
                return true;
        return false;
    }
    void FileFlangeC(TabellaDxf& file, const TipoSerie& t, const QString& fam, QChar v, const QString& nome)
    {
        const QStringList layer = Disegno(nome, t.taglia->grandezza).layer;
        for (const FormaUscita& f : s_.forme)
            file.righe.push_back({t.tipoRiduttore, fam, QString(v), nome, f.codice});
        for (int k = 0; k < 3; ++k)
            if (t.taglia->flange[static_cast<size_t>(k)] > 0)
                file.righe.push_back({t.tipoRiduttore, fam, QString(v), nome, QStringLiteral("U") + QChar(u'A' + k)});
        for (const FormaUscita& f : s_.FormeDi(t.taglia->grandezza)) {
            if (!f.codice.contains(QLatin1Char('H')))
                continue;
            const std::array<double, 3> offerte = FlangeOfferte(s_, *t.taglia, f);
            for (int k = 0; k < 3; ++k) {
                if (offerte[static_cast<size_t>(k)] <= 0)
                    continue;
                const QString flangiato = DisegnoFlangiato(t, k, v, layer);
                file.righe.push_back({t.tipoRiduttore, fam, QString(v), flangiato, f.codice + QChar(u'A' + k)});
            }
        }
    }

    // The layers of a form's keys, and of its bore keys for the bores of the size.
    void AggiungiForma(DisegnoDxf& d, const QString& forma, const TagliaRiduttore& taglia) const
    {
        d.Aggiungi(perForma_.value(forma));
        const QMap<QString, QStringList> fori = perForo_.value(forma);
        for (const QString& foro : taglia.alberi)
            d.Aggiungi(fori.value(foro));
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
        for (const auto& [t, m] : TipiKz()) {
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
                    AggiungiForma(d, f->codice, *t.taglia);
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

    // The KZ types with their motors: those of the tables, and those only the quick
    // selection offers (the extra ratios of RapportiEstra, "KZ 185_"), which take the
    // motors of the other variant of their size.
    QList<QPair<TipoSerie, MotoriTipo>> TipiKz() const
    {
        QList<QPair<TipoSerie, MotoriTipo>> r;
        for (const TipoSerie& t : TipiSerie(s_))
            r << qMakePair(t, motori_.value(t.tipoRiduttore));
        for (const QStringList& riga : s_.sorgente.Tabella(QStringLiteral("RapportiEstra")).righe) {
            TipoSerie t;
            t.tipo = riga.value(0);
            t.tipoRiduttore = QString(t.tipo).remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
            if (std::any_of(r.begin(), r.end(), [&](const auto& x) { return x.first.tipoRiduttore == t.tipoRiduttore; }))
                continue;
            const bool kzr = t.tipo.startsWith(QLatin1String("KZR"));
            t.taglia = s_.Taglia(t.tipoRiduttore.mid(kzr ? 3 : 2).toInt());
            t.gruppo = &s_.Gruppo(kzr ? QStringLiteral("KZR") : QStringLiteral("KZ"));
            if (!t.taglia)
                Errore(QStringLiteral("RapportiEstra names no size of series KZ: ") + t.tipo);
            MotoriTipo m;
            for (const auto& [altro, motori] : r)
                if (altro.taglia == t.taglia)
                    for (const Motore* e : motori.iec)
                        Aggiungi(m.iec, e);
            r << qMakePair(t, m);
        }
        return r;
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
    LayerFori perForo_;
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

// Every configuration the option tables of a series let a user reach (unit type, output
// form the size offers, flange the form offers or none, input kind) has its rows in the
// tables its price, its weight and its drawings are read from, under the keys the
// program builds. A gap there meets the user as a price "non trovato", a weight 0 or a
// drawing without its output side.
#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <map>

#include "series_support.h"

namespace {

QString Testo(const QVariant& v)
{
    return v.isNull() ? QString() : v.toString();
}

// A table with its rows by key (the first row of a key, as the program reads it; keys
// compare without regard to case).
class Tabella {
public:
    Tabella(const QString& file, const QString& nome, const QStringList& chiave) : t_(LeggiTabella(file, nome))
    {
        for (size_t r = t_.righe.size(); r-- > 0;)
            righe_.insert(Chiave(r, chiave), r);
    }

    bool HaColonna(const QString& c) const { return t_.Colonna(c) >= 0; }
    // The row of a key, or nullptr.
    const std::vector<QVariant>* Riga(const QStringList& chiave) const
    {
        const auto it = righe_.constFind(chiave.join(QLatin1Char('|')).toUpper());
        return it == righe_.cend() ? nullptr : &t_.righe.at(*it);
    }
    // A cell of the row of a key: "" for a Null, a missing row or a missing column.
    QString Cella(const QStringList& chiave, const QString& colonna) const
    {
        const auto* r = Riga(chiave);
        return r && HaColonna(colonna) ? Testo(r->at(static_cast<size_t>(t_.Colonna(colonna)))) : QString();
    }
    const TabellaLetta& Letta() const { return t_; }

private:
    QString Chiave(size_t r, const QStringList& colonne) const
    {
        QStringList k;
        for (const QString& c : colonne)
            k << Testo(t_.Valore(r, c));
        return k.join(QLatin1Char('|')).toUpper();
    }

    TabellaLetta t_;
    QHash<QString, size_t> righe_;
};

// Frame numbers of an adapter list ("63/71*/80#"; "P27" names no frame of its own).
QStringList Telai(const QString& lista)
{
    static const QRegularExpression numero(QStringLiteral(R"(^\d+)"));
    QStringList t;
    for (const QString& voce : lista.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString n = numero.match(voce).captured(0);
        if (!n.isEmpty())
            t << n;
    }
    return t;
}

struct Configurazione {
    QString tipo;        // "C412_", "KZR 44_"
    QString prezzo;      // price key "C412", "KZR 44"
    QString riduttore;   // TipoRiduttore "C412", "KZR44"
    int grandezza = 0;
    QString forma;       // FormaUscita "UH"
    QString posizione;   // series A: N or U
    QString lati;        // flange sides ("1", "2", "1/2"), "" without a flange
    QString flangia;     // flange letters (C, A, F, S) or side (KZ), "" without
    QStringList telai;   // adapter frames of the type
    bool compatto = false;

    std::string Nome() const
    {
        return (tipo + QLatin1Char(' ') + posizione + forma + (flangia.isEmpty() ? QString() : QStringLiteral(" F") + lati + flangia))
            .toStdString();
    }
};

class Serie {
public:
    explicit Serie(const QString& codice)
        : codice_(codice), kz_(codice == QLatin1String("KZ")), file_(FileSerie(codice)),
          prezzi_(file_, QStringLiteral("PrezziHS/PAM/Com"), {QStringLiteral("Tipo")}),
          colonnePam_(file_, QStringLiteral("ColonnePrezziPam"), {QStringLiteral("Grandezza")}),
          maggiorazioni_(file_, QStringLiteral("Maggiorazioni_Forme"), {QStringLiteral("Tipo")}),
          tabHs_(file_, QStringLiteral("TabHs"), {QStringLiteral("Tipo")}),
          tabPam_(file_, QStringLiteral("TabPam"), {QStringLiteral("Tipo"), QStringLiteral("Flangia")}),
          comune_(file_, QStringLiteral("TabComune"), {QStringLiteral("Grandezza")}),
          comuneForma_(file_, QStringLiteral("TabComuniforme"), {QStringLiteral("Grandezza"), QStringLiteral("Forma")}),
          layerForma_(file_, QStringLiteral("LAYER_FORMA"), {QStringLiteral("Forma")}),
          layerFlangia_(file_, QStringLiteral("LAYER_FLANGIA"), {QStringLiteral("Flangia")}),
          alberiCavo_(file_, QStringLiteral("AlberiCavo"), {QStringLiteral("Tipo")}),
          flangie_(file_, kz_ ? QStringLiteral("FlangieKZ") : QStringLiteral("Flangie"), {QStringLiteral("Tipo")}),
          posizioni_(LeggiTabella(file_, QStringLiteral("Posizioni_Montaggio"))),
          olio_(LeggiTabella(file_, QStringLiteral("Olio"))),
          lubrificazione_(file_, QStringLiteral("Lubrificazione"), {QStringLiteral("Tipo"), QStringLiteral("Montaggio")})
    {
    }

    // Every configuration the option tables allow.
    std::vector<Configurazione> Configurazioni() const
    {
        std::vector<Configurazione> c;
        const TabellaLetta pam = LeggiTabella(file_, QStringLiteral("TabellaPam"));
        QSet<QString> visti;
        for (size_t r = 0; r < pam.righe.size(); ++r) {
            Configurazione u;
            u.tipo = Testo(pam.Valore(r, QStringLiteral("size")));
            if (visti.contains(u.tipo))
                continue;
            visti.insert(u.tipo);
            u.prezzo = u.tipo.chopped(1);
            u.riduttore = QString(u.prezzo).remove(QLatin1Char(' '));
            static const QRegularExpression numero(QStringLiteral(R"(\d+)"));
            const QString cifre = numero.match(u.prezzo).captured(0);
            u.grandezza = (kz_ ? cifre : cifre.chopped(1)).toInt();
            u.telai = kz_ ? Telai(Testo(pam.Valore(r, QStringLiteral("PAM B5")))) + Telai(Testo(pam.Valore(r, QStringLiteral("PAM B14"))))
                          : Telai(Testo(pam.Valore(r, QStringLiteral("PAM"))));
            u.telai.removeDuplicates();
            u.compatto = !kz_ && !Testo(pam.Valore(r, QStringLiteral("COMP"))).isEmpty();
            for (const QString& forma : Forme(u))
                for (const QString& posizione : kz_ || codice_ != QLatin1String("A") ? QStringList{QString()} : PosizioniA(u, forma)) {
                    Configurazione f = u;
                    f.forma = forma;
                    f.posizione = posizione;
                    c.push_back(f);
                    for (const auto& [lati, flangia] : Flange(f)) {
                        Configurazione g = f;
                        g.lati = lati;
                        g.flangia = flangia;
                        c.push_back(g);
                    }
                }
        }
        return c;
    }

    // What the configuration lacks, one text per gap ("" when complete).
    QStringList Lacune(const Configurazione& c) const
    {
        QStringList l;
        auto manca = [&](bool condizione, const QString& cosa) {
            if (condizione)
                l << cosa;
        };
        // Prices: the unit's row, its input columns, the surcharge of form and flange.
        const QStringList chiavePrezzo = {c.prezzo};
        if (kz_) {
            bool trovata = false;
            for (const auto& r : prezzi_.Letta().righe)
                trovata |= Testo(r.at(0)).compare(c.prezzo, Qt::CaseInsensitive) == 0
                           && Testo(r.at(1)).contains(QLatin1Char('/') + c.forma + QLatin1Char('/'));
            manca(!trovata, QStringLiteral("price row ") + c.prezzo + QStringLiteral(" /") + c.forma + QLatin1Char('/'));
        } else {
            manca(!prezzi_.Riga(chiavePrezzo), QStringLiteral("price row ") + c.prezzo);
            manca(prezzi_.Cella(chiavePrezzo, QStringLiteral("HS")).isEmpty(), QStringLiteral("HS price"));
            for (const QString& t : c.telai) {
                const QString colonna = colonnePam_.Cella({t}, QStringLiteral("Pam"));
                manca(colonna.isEmpty(), QStringLiteral("ColonnePrezziPam ") + t);
                manca(!colonna.isEmpty() && prezzi_.Cella(chiavePrezzo, colonna).isEmpty(), QStringLiteral("price ") + colonna);
            }
            if (c.compatto) {
                bool compatto = !prezzi_.Cella(chiavePrezzo, QStringLiteral("Compatto")).isEmpty();
                for (int m = 1; m <= 4; ++m)
                    compatto |= !prezzi_.Cella(chiavePrezzo, QStringLiteral("Com_M%1").arg(m)).isEmpty();
                manca(!compatto, QStringLiteral("compact price"));
            }
        }
        for (const QString& nome : NomiMaggiorazione(c)) {
            manca(!maggiorazioni_.HaColonna(nome), QStringLiteral("surcharge column ") + nome);
            manca(maggiorazioni_.HaColonna(nome) && maggiorazioni_.Cella(chiavePrezzo, nome).isEmpty(),
                  QStringLiteral("surcharge ") + nome);
        }
        // Weights: solid input shaft and every adapter frame, in the form's column.
        const QString kg = QStringLiteral("KG") + c.forma;
        manca(tabHs_.Cella({c.riduttore}, kg).isEmpty(), QStringLiteral("TabHs ") + kg);
        for (const QString& t : c.telai)
            manca(tabPam_.Cella({c.riduttore, t}, kg).isEmpty(), QStringLiteral("TabPam %1 %2").arg(t, kg));
        // Dimension drawings: the common dimensions of the size and of the output code.
        const QString grandezza = (kz_ ? QStringLiteral("KZ") : codice_) + QString::number(c.grandezza);
        manca(!comune_.Riga({grandezza}), QStringLiteral("TabComune ") + grandezza);
        manca(!comuneForma_.Riga({grandezza, c.forma + (kz_ ? QString() : c.flangia.left(1))}),
              QStringLiteral("TabComuniforme ") + c.forma + c.flangia.left(1));
        // DXF: the output key and, series A and F, the flange key.
        const QStringList chiavi = ChiaviUscita(c);
        for (const QString& k : chiavi)
            manca(layerForma_.Cella({k}, QStringLiteral("Layer")).isEmpty(), QStringLiteral("LAYER_FORMA ") + k);
        // Each bore of a hollow form has its key, drawn at that bore.
        for (const char* d : {"D1", "D2", "D3"}) {
            const QString foro = alberiCavo_.Cella({c.riduttore + c.posizione + c.forma}, QString::fromLatin1(d));
            if (foro.isEmpty())
                continue;
            for (const QString& k : chiavi) {
                const QString layer = layerForma_.Cella({k + QLatin1Char(' ') + foro}, QStringLiteral("Layer"));
                manca(!layer.split(QLatin1Char('/')).contains(QStringLiteral("USC_CAVO_") + foro),
                      QStringLiteral("LAYER_FORMA ") + k + QLatin1Char(' ') + foro);
            }
        }
        if ((codice_ == QLatin1String("A") || codice_ == QLatin1String("F")) && !c.flangia.isEmpty()) {
            const QString k = QLatin1Char('F') + c.lati + c.flangia;
            manca(layerFlangia_.Cella({k}, QStringLiteral("Layer")).isEmpty(), QStringLiteral("LAYER_FLANGIA ") + k);
        }
        // Mounting positions for every input kind, and the oil and plugs of each position.
        for (const QString& ingresso : Testi({"P", "PAM", "HS"}) + (c.compatto || kz_ ? Testi({"S"}) : QStringList())) {
            if (kz_ && ((ingresso == QLatin1String("S") && c.tipo.startsWith(QLatin1String("KZR")))
                        || (ingresso == QLatin1String("P") && !c.tipo.startsWith(QLatin1String("KZR")))))
                continue;
            const QStringList posizioni = Posizioni(c, ingresso);
            manca(posizioni.isEmpty(), QStringLiteral("mounting positions for ") + ingresso);
            if (ingresso != QLatin1String("HS"))
                continue;
            for (const QString& p : posizioni) {
                manca(Olio(c, p).isEmpty(), QStringLiteral("oil in ") + p);
                if (!kz_) {
                    manca(!lubrificazione_.Riga({c.riduttore, p}), QStringLiteral("plugs in ") + p);
                }
            }
        }
        return l;
    }

private:
    // The forms the size offers (the output-picture tables), the substitutes too.
    QStringList Forme(const Configurazione& u) const
    {
        QStringList forme;
        if (kz_) {
            const QString variante = u.tipo.startsWith(QLatin1String("KZR")) ? QStringLiteral("KR") : QStringLiteral("KZ");
            const TabellaLetta t = LeggiTabella(file_, QStringLiteral("Bmp_KZ"));
            for (size_t r = 0; r < t.righe.size(); ++r)
                if (Testo(t.Valore(r, QStringLiteral("SottoTipo"))) == variante
                    && Testo(t.Valore(r, QStringLiteral("Grandezze"))).contains(QStringLiteral("/%1/").arg(u.grandezza)))
                    forme << Testo(t.Valore(r, QStringLiteral("Uscita")));
        } else {
            const TabellaLetta t = LeggiTabella(file_, QStringLiteral("BMP_OUT"));
            for (size_t r = 0; r < t.righe.size(); ++r) {
                const QStringList da = Testo(t.Valore(r, QStringLiteral("Grandezze"))).split(QLatin1Char('-'));
                const bool dentro = u.grandezza >= da.value(0).toInt() && u.grandezza <= da.value(1).toInt();
                forme << Testo(t.Valore(r, dentro ? QStringLiteral("Uscita") : QStringLiteral("Sostituta")));
            }
        }
        forme.removeDuplicates();
        return forme;
    }

    // Series A: the flange position, N or U ("S" and sizes from 70 take U only).
    static QStringList PosizioniA(const Configurazione& u, const QString& forma)
    {
        if (forma == QLatin1String("S") || u.grandezza >= 70)
            return {QStringLiteral("U")};
        return {QStringLiteral("N"), QStringLiteral("U")};
    }

    // The flanges the flange table offers the unit in the form: (sides, letters).
    std::vector<std::pair<QString, QString>> Flange(const Configurazione& c) const
    {
        std::vector<std::pair<QString, QString>> f;
        const QString chiave = c.prezzo + c.forma;
        const auto* r = flangie_.Riga({chiave});
        if (!r)
            return f;
        if (kz_) {
            for (const QString& lato : Testo(r->at(1)).split(QLatin1Char('/'), Qt::SkipEmptyParts))
                f.push_back({lato, lato});
            return f;
        }
        QStringList lettere;
        for (int k = 0; k < 3; ++k)
            if (!Testo(r->at(static_cast<size_t>(k + 1))).isEmpty() && r->at(static_cast<size_t>(k + 1)).toDouble() != 0)
                lettere << QString(QLatin1Char(static_cast<char>('A' + k)));
        const bool dueLati = codice_ == QLatin1String("A") && Testo(r->at(5)) == QLatin1String("2");
        for (const QString& l : lettere) {
            f.push_back({QStringLiteral("1"), l});
            if (dueLati)
                f.push_back({QStringLiteral("2"), l});
        }
        if (dueLati)
            for (const QString& a : lettere)
                for (const QString& b : lettere)
                    f.push_back({QStringLiteral("1/2"), a + b});
        return f;
    }

    // The surcharge columns: form and flange letter; series A with the flange position,
    // one column per letter.
    QStringList NomiMaggiorazione(const Configurazione& c) const
    {
        if (codice_ != QLatin1String("A"))
            return {c.forma + c.flangia};
        const QString base = c.posizione + c.forma;
        if (c.flangia.size() == 2)
            return {base + c.flangia.front(), base + c.flangia.back()};
        return {base + c.flangia};
    }

    // The LAYER_FORMA keys of the output code, as the DXF drawing builds them; series C
    // also the code of the quick selection with a flange (form and "F").
    QStringList ChiaviUscita(const Configurazione& c) const
    {
        const QString uscita = c.posizione + c.forma;
        QStringList codici = {uscita};
        if (codice_ == QLatin1String("C") && !c.flangia.isEmpty())
            codici << uscita + QLatin1Char('F');
        QStringList chiavi;
        for (const QString& u : codici) {
            if (u.contains(QLatin1Char('H')) && codice_ != QLatin1String("F")) {
                chiavi << u + QStringLiteral("STD") << u + QStringLiteral("OPZ");
            } else if (c.flangia.isEmpty() || codice_ == QLatin1String("A") || codice_ == QLatin1String("F")) {
                chiavi << u;
            } else if (codice_ == QLatin1String("C")) {
                chiavi << (u == QLatin1String("UF") || u == QLatin1String("UPF") ? u + c.flangia : u + QLatin1Char('F') + c.flangia);
            } else {
                chiavi << u + c.flangia;
            }
        }
        return chiavi;
    }

    // The positions of the mounting-position row the configuration reads, as the options
    // tab looks it up.
    QStringList Posizioni(const Configurazione& c, const QString& ingresso) const
    {
        QString uscita = c.forma;
        if (!c.flangia.isEmpty())
            uscita += codice_ == QLatin1String("A") ? QLatin1Char('F') + c.lati : kz_ ? c.flangia : QString();
        const QString variante = c.tipo.startsWith(QLatin1String("KZR")) ? QStringLiteral("KR") : QStringLiteral("KZ");
        for (size_t r = 0; r < posizioni_.righe.size(); ++r) {
            if (Testo(posizioni_.Valore(r, QStringLiteral("Ingresso"))) != ingresso
                || Testo(posizioni_.Valore(r, QStringLiteral("Uscita"))) != uscita)
                continue;
            if (kz_ && (Testo(posizioni_.Valore(r, QStringLiteral("SottoTipo"))) != variante
                        || !Testo(posizioni_.Valore(r, QStringLiteral("Grandezze"))).contains(QStringLiteral("/%1/").arg(c.grandezza))))
                continue;
            const QString p = Testo(posizioni_.Valore(r, QStringLiteral("Posizioni")));
            if (!p.isEmpty())
                return p.split(QLatin1Char('/'));
        }
        return {};
    }

    // The oil quantity of the unit in the form and position.
    QString Olio(const Configurazione& c, const QString& posizione) const
    {
        for (size_t r = 0; r < olio_.righe.size(); ++r)
            if (Testo(olio_.Valore(r, QStringLiteral("Tipo"))).compare(c.riduttore, Qt::CaseInsensitive) == 0
                && Testo(olio_.Valore(r, QStringLiteral("Forma"))).contains(QLatin1Char('/') + c.forma + QLatin1Char('/'))
                && olio_.Colonna(posizione) >= 0)
                return Testo(olio_.Valore(r, posizione));
        return {};
    }

    QString codice_;
    bool kz_;
    QString file_;
    Tabella prezzi_, colonnePam_, maggiorazioni_, tabHs_, tabPam_, comune_, comuneForma_, layerForma_, layerFlangia_, alberiCavo_,
        flangie_;
    TabellaLetta posizioni_, olio_;
    Tabella lubrificazione_;
};

TEST(Configurazioni, OgniConfigurazioneRaggiungibileHaIDatiDiPrezzoPesoEDisegno)
{
    size_t controllate = 0;
    for (const QString& codice : CodiciSerie()) {
        const Serie s(codice);
        const std::vector<Configurazione> configurazioni = s.Configurazioni();
        EXPECT_GT(configurazioni.size(), 50u) << codice.toStdString();
        size_t conFlangia = 0;
        for (const Configurazione& c : configurazioni) {
            conFlangia += c.flangia.isEmpty() ? 0 : 1;
            const QStringList lacune = s.Lacune(c);
            EXPECT_TRUE(lacune.isEmpty()) << codice.toStdString() << " " << c.Nome() << ": "
                                          << lacune.join(QStringLiteral(", ")).toStdString();
        }
        if (codice != QLatin1String("S")) {
            EXPECT_GT(conFlangia, 0u) << codice.toStdString();
        }
        controllate += configurazioni.size();
    }
    EXPECT_GT(controllate, 1000u);
}

// The comparison with another series carries the flange of the compared unit over to
// the form the new series offers, which may take no flange of its own (series C "UP"
// with flange B reads key "UPFB"): the drawing keeps its output side.
TEST(Configurazioni, UnaFlangiaPortataSuOgniFormaHaLeSueLayer)
{
    const struct {
        const char* serie;
        const char* chiave;
    } casi[] = {{"C", "UPFB"}, {"C", "UDFA"}, {"C", "URFC"}, {"C", "UTFB"}, {"KZ", "P1"}, {"KZ", "V2"}, {"KZ", "FC2"}, {"KZ", "FR1"}};
    for (const auto& c : casi) {
        const TabellaLetta t = LeggiTabella(FileSerie(QLatin1String(c.serie)), QStringLiteral("LAYER_FORMA"));
        QString layer;
        for (size_t r = 0; r < t.righe.size(); ++r)
            if (Testo(t.Valore(r, QStringLiteral("Forma"))) == QLatin1String(c.chiave))
                layer = Testo(t.Valore(r, QStringLiteral("Layer")));
        EXPECT_TRUE(layer.contains(QLatin1String("USC_FLANGIA"))) << c.serie << " " << c.chiave << ": " << layer.toStdString();
    }
}

// Series KZ asks for a size's mounting positions without naming the form: each position
// comes once per size, input and variant.
TEST(Configurazioni, PosizioniDiMontaggioSenzaDoppioniPerGrandezza)
{
    const TabellaLetta t = LeggiTabella(FileSerie(QStringLiteral("KZ")), QStringLiteral("Posizioni_Montaggio"));
    int domande = 0;
    for (int g : {27, 44, 49, 50, 63, 72, 86, 87, 150, 185})
        for (const char* ingresso : {"S", "P", "PAM", "HS"})
            for (const char* variante : {"KZ", "KR"}) {
                QSet<QString> liste;   // the program reads the distinct lists
                for (size_t r = 0; r < t.righe.size(); ++r)
                    if (Testo(t.Valore(r, QStringLiteral("Ingresso"))) == QLatin1String(ingresso)
                        && Testo(t.Valore(r, QStringLiteral("SottoTipo"))) == QLatin1String(variante)
                        && Testo(t.Valore(r, QStringLiteral("Grandezze"))).contains(QStringLiteral("/%1/").arg(g)))
                        liste.insert(Testo(t.Valore(r, QStringLiteral("Posizioni"))));
                if (liste.isEmpty())
                    continue;
                ++domande;
                QStringList posizioni;
                for (const QString& l : liste)
                    posizioni << l.split(QLatin1Char('/'));
                QStringList uniche = posizioni;
                uniche.removeDuplicates();
                EXPECT_EQ(posizioni.size(), uniche.size()) << g << " " << ingresso << " " << variante << ": "
                                                           << posizioni.join(QLatin1Char(' ')).toStdString();
            }
    EXPECT_GT(domande, 30);
}

} // namespace

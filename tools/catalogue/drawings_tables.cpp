// The drawing tables of a series database: which templates make the dimension
// drawing of each unit (TabellaWmf), which dimension column fills each placeholder
// (the relation tables of series S and KZ, the association tables of C, A and F),
// and the accessory-drawing tables. The templates they name are returned, each with
// the placeholders it must show, so that tables and templates cannot disagree.
#include <QMap>
#include <QSet>

#include <cmath>
#include <stdexcept>

#include "drawings_wmf.h"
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

// Variables by the table their column belongs to.
Variabili Corpo() { return V({{"H", "A"}, {"L", "B"}, {"B", "C"}, {"H1", "G"}, {"L1", "H"}, {"B1", "I"}, {"M", "M"}, {"N", "N"}}); }
Variabili AlberoUscita() { return V({{"D", "D"}, {"LD", "L"}, {"E", "R"}, {"T", "T"}}); }
Variabili Adattatore() { return V({{"LA", "7"}, {"P1", "P1"}, {"N1", "N1"}, {"M1", "M1"}, {"S1", "S1"}}); }
Variabili AlberoEntrata() { return V({{"LH", "8"}, {"D2", "D2"}, {"L2", "L2"}, {"E2", "E2"}}); }
Variabili Compatto() { return V({{"LC", "LC"}, {"AC", "AC"}, {"HC", "HC"}}); }
Variabili VistaUscita()
{
    return V({{"D", "D"}, {"LD", "L"}, {"E", "E"}, {"P", "P"}, {"Q", "Q"}, {"S", "S"}, {"T", "T"}, {"Z", "Z"}});
}
Variabili Flangia1() { return V({{"P", "FP1"}, {"S", "FS1"}}, QStringLiteral("F1")); }
Variabili Flangia2() { return V({{"P", "FP2"}, {"S", "FS2"}}, QStringLiteral("F2")); }

// The overall dimensions that the drawings compute for a gearmotor, by series.
QStringList Calcolate(const QString& serie)
{
    if (serie == QLatin1String("C") || serie == QLatin1String("S"))
        return {QStringLiteral("#"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
    if (serie == QLatin1String("A"))
        return {QStringLiteral("#"), QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5")};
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
    return Disposizione::Coassiale;
}

// Part 1 of a series and input kind: its variables and what its template shows.
// Series A and F read no size-and-form row for part 1: it shows none of those values,
// and the ones its formulas use read as 0.
struct Parte {
    Variabili variabili;
    QStringList mostrati;
};

Parte Parte1(const QString& serie, const QString& ingresso)
{
    const bool conForma = serie != QLatin1String("A") && serie != QLatin1String("F");
    Variabili v = Corpo();
    v += conForma ? AlberoUscita() : serie == QLatin1String("A") ? V({{"T", "T"}}) : V({{"E", "R"}});
    const bool iec = ingresso == QLatin1String("P") || (ingresso == QLatin1String("S") && serie == QLatin1String("KZ"));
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
        if (!conForma && (t == QLatin1String("T") || t == QLatin1String("R")))
            continue;   // not read for this part
        if (iec && (t == QLatin1String("N1") || t == QLatin1String("M1") || t == QLatin1String("S1")))
            continue;   // the motor hides them: shown on the flange view of series KZ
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
    v += serie == QLatin1String("S") ? VistaUscita() : Variabili{};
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

// The templates of a series, by name; a name given twice must mean one drawing.
class Modelli {
public:
    const QString& Aggiungi(const QString& nome, const ModelloQuote& m)
    {
        const auto i = perNome_.constFind(nome.toUpper());
        if (i != perNome_.cend()) {
            const ModelloQuote& a = lista.at(*i).modello;
            if (a.vista != m.vista || a.ingresso != m.ingresso || a.segnaposti != m.segnaposti)
                throw std::runtime_error((QStringLiteral("template ") + nome + QStringLiteral(" named for two drawings")).toStdString());
            return lista.at(*i).nome;
        }
        perNome_.insert(nome.toUpper(), static_cast<int>(lista.size()));
        lista.push_back({nome, m});
        return nome;
    }
    std::vector<ModelloNominato> lista;

private:
    QMap<QString, int> perNome_;
};

ModelloQuote Laterale(const DatiSerie& s, const QString& ingresso, const FormaUscita* forma)
{
    ModelloQuote m;
    m.vista = ModelloQuote::Laterale;
    m.disposizione = DisposizioneSerie(s.codice);
    m.ingresso = ingresso;
    m.flangia = forma && !forma->flangia.isEmpty();
    m.cava = forma && forma->cava;
    m.segnaposti = Parte1(s.codice, ingresso).mostrati;
    return m;
}

ModelloQuote VistaDiUscita(const FormaUscita& forma, bool conFlangia, const QStringList& segnaposti)
{
    ModelloQuote m;
    m.vista = ModelloQuote::Uscita;
    m.flangia = conFlangia;
    m.cava = forma.cava;
    m.segnaposti = segnaposti;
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

// Series C, A, F: association tables and rows; S: relation tables and rows.
void DisegniCAFS(ScrittoreDb& db, const DatiSerie& s, Modelli& modelli)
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
        ScriviAssociazioni(db, QStringLiteral("Ass_WMF_Entrata_Comp"), Parte1(k, QStringLiteral("S")).variabili);
        ScriviAssociazioni(db, QStringLiteral("Ass_WMF_Entrata_Comp_FD"), Parte1(k, QStringLiteral("S")).variabili);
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
    auto parte1 = [&](const QString& ingresso) {
        return modelli.Aggiungi(QStringLiteral("%1_IN_%2.WMF").arg(k, ingresso), Laterale(s, ingresso, nullptr));
    };
    bool quattroNullo = false;
    for (const TagliaRiduttore& t : s.taglie) {
        const QString size = QString::number(t.grandezza);
        for (const QString& ingresso : kIngressi)
            for (const FormaUscita& f : s.FormeDi(t.grandezza)) {
                const QString p1 = parte1(ingresso);
                if (k == QLatin1String("A")) {
                    QList<QVariant> file = {p1};
                    file << modelli.Aggiungi(QStringLiteral("A_%1.WMF").arg(f.codice), VistaDiUscita(f, false, pieno));
                    file << modelli.Aggiungi(QStringLiteral("A_%1_F1.WMF").arg(f.codice), VistaDiUscita(f, true, pieno + f1));
                    file << modelli.Aggiungi(QStringLiteral("A_%1_F2.WMF").arg(f.codice), VistaDiUscita(f, true, pieno + f2));
                    file << modelli.Aggiungi(QStringLiteral("A_%1_F12.WMF").arg(f.codice), VistaDiUscita(f, true, pieno + f1 + f2));
                    for (const QString& lato : {QStringLiteral("N"), QStringLiteral("U")})
                        RigaWmf(db, ingresso, lato + f.codice, size, Nullo(), file);
                    continue;
                }
                if (serieS) {
                    RigaWmf(db, ingresso, f.codice, size, Nullo(),
                            {p1, modelli.Aggiungi(QStringLiteral("S_%1.WMF").arg(f.codice), VistaDiUscita(f, !f.flangia.isEmpty(), pieno))});
                    continue;
                }
                // Series C: the form codes of part 2 fill the flange values of UP and UF.
                QStringList mostrati = pieno;
                if (k == QLatin1String("C") && f.codice == QLatin1String("UP"))
                    mostrati += f1;
                if (k == QLatin1String("C") && f.codice == QLatin1String("UF"))
                    mostrati += f2;
                QList<QVariant> file = {p1, modelli.Aggiungi(QStringLiteral("%1_%2.WMF").arg(k, f.codice),
                                                             VistaDiUscita(f, !f.flangia.isEmpty(), mostrati))};
                if (k == QLatin1String("F") && !quattroNullo) {
                    // A fourth part after an empty third: the list ends at the third.
                    quattroNullo = true;
                    ModelloQuote pianta;
                    pianta.vista = ModelloQuote::Pianta;
                    pianta.segnaposti = {QStringLiteral("D"), QStringLiteral("L"), QStringLiteral("Z")};
                    file << Nullo() << modelli.Aggiungi(QStringLiteral("F_TOP.WMF"), pianta);
                }
                RigaWmf(db, ingresso, f.codice, size, Nullo(), file);
                if (k == QLatin1String("F") && !f.flangia.isEmpty())
                    RigaWmf(db, ingresso, f.codice + QLatin1Char('F'), size, Nullo(),
                            {p1, modelli.Aggiungi(QStringLiteral("F_%1F.WMF").arg(f.codice),
                                                  VistaDiUscita(f, true, pieno + f1))});
            }
    }
    if (k == QLatin1String("C")) {
        // The quick selection's output codes with a flange: one row for every size.
        for (const QString& ingresso : kIngressi)
            for (const FormaUscita& f : s.forme) {
                QStringList mostrati = pieno;
                if (f.codice == QLatin1String("UP"))
                    mostrati += f1 + f2;   // UPF: form codes UP and UF with the flange
                RigaWmf(db, ingresso, f.codice + QLatin1Char('F'), Nullo(), Nullo(),
                        {parte1(ingresso), modelli.Aggiungi(QStringLiteral("C_%1F.WMF").arg(f.codice),
                                                               VistaDiUscita(f, true, mostrati))});
            }
    }
}

// Series KZ: relation tables; rows by input, form, size list and variant.
void DisegniKZ(ScrittoreDb& db, const DatiSerie& s, Modelli& modelli)
{
    const QString k = s.codice;
    ScriviRelazioni(db, QStringLiteral("DimRelazioniPam"), Relazioni(k, QStringLiteral("PAM")));
    ScriviRelazioni(db, QStringLiteral("DimRelazioniHS"), Relazioni(k, QStringLiteral("HS")));
    for (const char* n : {"DimRelazioniCompatto", "DimRelazioniCompatto_FD", "DimRelazioniCompatto_FA"})
        ScriviRelazioni(db, QString::fromLatin1(n), Relazioni(k, QStringLiteral("S")));
    ScriviRelazioni(db, QStringLiteral("DimRelazioniIEC"), ConDoppione(Relazioni(k, QStringLiteral("P"))));
    TabellaWmf(db);

    auto seconda = [&](const QString& ingresso, bool conDerivate) {
        ModelloQuote m;
        m.vista = ModelloQuote::IngressoKZ;
        m.ingresso = ingresso;
        m.segnaposti = ingresso == QLatin1String("HS")
            ? QStringList{QStringLiteral("D2"), QStringLiteral("L2"), QStringLiteral("E2")}
            : QStringList{QStringLiteral("P1"), QStringLiteral("M1"), QStringLiteral("N1"), QStringLiteral("S1")};
        if (ingresso == QLatin1String("S") || ingresso == QLatin1String("P"))
            m.segnaposti << QStringLiteral("$");
        const QString base = QStringLiteral("KZ_IN_") + ingresso;
        // The names the drawing asks for with flange side 2 and with a motor flange form.
        modelli.Aggiungi(base + QStringLiteral("2.WMF"), m);
        if (conDerivate)
            modelli.Aggiungi(base + QStringLiteral("B5B14.WMF"), m);
        return modelli.Aggiungi(base + QStringLiteral(".WMF"), m);
    };
    auto prima = [&](const QString& prefisso, const QString& ingresso, const FormaUscita& f, bool kzr, bool taglia27) {
        ModelloQuote m = Laterale(s, ingresso, &f);
        m.grande = kzr;
        m.piccolo = taglia27;
        const QString base = QStringLiteral("%1_%2_%3").arg(prefisso, ingresso, f.codice);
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
            // The variants a size list is written for: P is always "KR", S always "KZ";
            // a gear unit takes the variant of its ratio group.
            QMap<QString, QString> liste;   // variant -> "/44/49/"
            QString liste27;
            for (const TagliaRiduttore& t : s.taglie) {
                if (!f.Esiste(t.grandezza))
                    continue;
                QStringList varianti;
                if (ingresso == QLatin1String("P"))
                    varianti << QStringLiteral("KR");
                else if (ingresso == QLatin1String("S"))
                    varianti << QStringLiteral("KZ");
                else
                    for (const QString& g : t.gruppi)
                        varianti << (g == QLatin1String("KZR") ? QStringLiteral("KR") : QStringLiteral("KZ"));
                for (const QString& v : varianti) {
                    if (t.grandezza == 27)
                        liste27 = v;
                    else
                        liste[v] += QLatin1Char('/') + QString::number(t.grandezza);
                }
            }
            const QString p2 = seconda(ingresso, motore);
            if (ingresso == QLatin1String("HS") && f.codice == QLatin1String("V")) {
                // Only the row valid for every size: the look-up falls back to it.
                RigaWmf(db, ingresso, f.codice, Nullo(), Nullo(), {prima(QStringLiteral("KZ"), ingresso, f, false, false), p2});
                continue;
            }
            for (auto l = liste.cbegin(); l != liste.cend(); ++l) {
                const bool kzr = l.key() == QLatin1String("KR") && !motore;
                RigaWmf(db, ingresso, f.codice, l.value() + QLatin1Char('/'), l.key(),
                        {prima(kzr ? QStringLiteral("KZR") : QStringLiteral("KZ"), ingresso, f, kzr, false), p2});
            }
            if (!liste27.isEmpty())
                RigaWmf(db, ingresso, f.codice, QStringLiteral("/27/"), liste27,
                        {prima(QStringLiteral("KZ27"), ingresso, f, false, true), p2});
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

void ScriviAccessorio(ScrittoreDb& db, const Accessorio& a, const QStringList& chiavi, const QList<double>& misure,
                      ModelliSerie& uscita)
{
    std::vector<Colonna> c = {ColonnaTesto(a.chiave)};
    for (const QString& m : a.colonneModello)
        c.push_back(ColonnaTesto(m));
    for (const QString& t : Numeri(a.testi))
        c.push_back(ColonnaNumero(t));
    db.Tabella(a.tabella, c);
    for (qsizetype i = 0; i < chiavi.size(); ++i) {
        std::vector<QVariant> v = {chiavi.at(i)};
        for (const QString& m : a.modelli)
            v.push_back(m);
        // Dimensions grow with the size: a fixed share of a base measure per text.
        for (int t = 0; t < a.testi; ++t)
            v.push_back(std::round(misure.at(i) * (1.6 - 0.3 * t)));
        db.Riga(a.tabella, v);
    }
    for (const QString& m : a.modelli)
        uscita.accessori.push_back({m, a.tipo, Numeri(a.testi)});
}

void Accessori(ScrittoreDb& db, const DatiSerie& s, ModelliSerie& uscita)
{
    QStringList tipi, grandezze, grandezzeAlbero;
    QList<double> misureTipi, misureGrandezze, misureAlbero;
    for (const TipoSerie& t : TipiSerie(s)) {
        tipi << t.tipoRiduttore;
        misureTipi << 0.8 * t.taglia->grandezza + 30;
    }
    for (const TagliaRiduttore& t : s.taglie) {
        grandezze << QString::number(t.grandezza);
        misureGrandezze << 0.8 * t.grandezza + 30;
        // Size 72 of series KZ keys its single output shaft by the shaft code too.
        grandezzeAlbero << (s.Kz() && t.grandezza == 72 ? QStringLiteral("7228") : QString::number(t.grandezza));
        misureAlbero << 0.5 * t.grandezza + 20;
    }
    const QString tipo = QStringLiteral("Tipo"), grandezza = QStringLiteral("Grandezza"), wmf = QStringLiteral("WMF");
    const QString p = s.codice + QLatin1Char('_');
    ScriviAccessorio(db, {QStringLiteral("BraccioReazione"), s.Kz() ? grandezza : tipo, {wmf}, {p + QStringLiteral("BRACCIO.WMF")}, TipoAccessorio::Braccio, 4},
                     s.Kz() ? grandezze : tipi, s.Kz() ? misureGrandezze : misureTipi, uscita);
    ScriviAccessorio(db, {QStringLiteral("AlberoLentoSemplice"), grandezza, {wmf}, {p + QStringLiteral("ALBERO1.WMF")}, TipoAccessorio::Albero, 3},
                     grandezzeAlbero, misureAlbero, uscita);
    ScriviAccessorio(db, {QStringLiteral("AlberoLentoDoppio"), grandezza, {wmf}, {p + QStringLiteral("ALBERO2.WMF")}, TipoAccessorio::AlberoDoppio, 3},
                     grandezze, misureAlbero, uscita);
    ScriviAccessorio(db, {QStringLiteral("KitAntivibrante"), tipo, {wmf}, {p + QStringLiteral("KITANTI.WMF")}, TipoAccessorio::Kit, 3},
                     tipi, misureTipi, uscita);
    ScriviAccessorio(db, {QStringLiteral("KitAnti_OpzFL"), tipo, {wmf}, {p + QStringLiteral("KITANTIFL.WMF")}, TipoAccessorio::Kit, 4},
                     tipi, misureTipi, uscita);
    ScriviAccessorio(db, {QStringLiteral("OpzioneFL"), tipo, {wmf}, {p + QStringLiteral("OPZFL.WMF")}, TipoAccessorio::Flangia, 2},
                     tipi, misureTipi, uscita);
    if (s.codice == QLatin1String("A"))
        ScriviAccessorio(db, {QStringLiteral("VitiFissaggio"), tipo, {wmf}, {p + QStringLiteral("VITI.WMF")}, TipoAccessorio::Viti, 2},
                         tipi, misureTipi, uscita);
    if (s.Kz()) {
        ScriviAccessorio(db, {QStringLiteral("LimitatoreCoppia"), grandezza, {wmf}, {QStringLiteral("KZ_LIMITATORE.WMF")}, TipoAccessorio::Limitatore, 3},
                         grandezze, misureGrandezze, uscita);
        ScriviAccessorio(db, {QStringLiteral("OpzioneRB"), grandezza,
                              {QStringLiteral("WMF_HS_KZR"), QStringLiteral("WMF_HS_KZ"), QStringLiteral("WMF_PAM_KZR"), QStringLiteral("WMF_PAM_KZ")},
                              {QStringLiteral("KZ_RB_HS_KZR.WMF"), QStringLiteral("KZ_RB_HS_KZ.WMF"), QStringLiteral("KZ_RB_PAM_KZR.WMF"), QStringLiteral("KZ_RB_PAM_KZ.WMF")},
                              TipoAccessorio::Rb, 2},
                         grandezze, misureGrandezze, uscita);
    }
}

} // namespace

ModelliSerie ScriviTabelleDisegni(ScrittoreDb& db, const DatiSerie& s)
{
    Modelli modelli;
    if (s.Kz())
        DisegniKZ(db, s, modelli);
    else
        DisegniCAFS(db, s, modelli);
    ModelliSerie uscita;
    uscita.quote = std::move(modelli.lista);
    Accessori(db, s, uscita);
    return uscita;
}

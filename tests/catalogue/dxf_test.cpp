// The DXF side of the sample catalogue: the tables DXF_File and LAYER_* of every series
// database, and the drawings they name, read back from Disegni/DXF with dxflib. The
// layers a configuration asks for are worked out here as the program does, from the
// gearmotor and gear-unit tables, and must all stand in the drawing it opens.
#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <map>
#include <optional>
#include <sstream>

#include "drawings/dxf_filter.h"
#include "drawings/dxf_model.h"
#include "lettura_archivio.h"
#include "series_support.h"

namespace {

QString CartellaDxf()
{
    return QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/DXF"));
}

QString Archivio(const QString& serie)
{
    return CartellaDxf() + QStringLiteral("/D") + serie + QStringLiteral(".DAT");
}

QStringList Morsettiere()
{
    QStringList c;
    for (const char* f : {"FD", "FA", "HT"})
        for (const char* p : {"O", "N", "E", "S"})
            c << QStringLiteral("Morsetteria_%1_%2").arg(QLatin1String(f), QLatin1String(p));
    return c;
}

const QStringList& ColonnePam()
{
    static const QStringList c = Testi({"Coperchio", "Cassa", "Flangia_Motore", "Flangia_Riduttore", "Copriventola_FD",
                                        "Copriventola_FA", "Copriventola_HT"});
    return c;
}

// --- a drawing read back -------------------------------------------------------------

struct DisegnoLetto {
    bool letto = false;
    QSet<QString> tabella;    // layers of the layer table
    QSet<QString> entita;     // layers that entities outside blocks lie on
    QByteArray testo;
    QMultiHash<QString, QString> testi;   // texts outside blocks by layer

    bool Ha(const QString& layer) const { return tabella.contains(layer) && entita.contains(layer); }
};

class Lettore : public DL_CreationAdapter {
public:
    explicit Lettore(DisegnoLetto& d) : d_(d) {}
    void addLayer(const DL_LayerData& l) override { d_.tabella.insert(QString::fromStdString(l.name)); }
    void addBlock(const DL_BlockData&) override { inBlocco_ = true; }
    void endBlock() override { inBlocco_ = false; }
    void addLine(const DL_LineData&) override { Entita(); }
    void addCircle(const DL_CircleData&) override { Entita(); }
    void addText(const DL_TextData& t) override
    {
        Entita();
        if (!inBlocco_)
            d_.testi.insert(QString::fromStdString(attributes.getLayer()), QString::fromStdString(t.text));
    }
    void addInsert(const DL_InsertData&) override { Entita(); }

private:
    void Entita()
    {
        if (!inBlocco_)
            d_.entita.insert(QString::fromStdString(attributes.getLayer()));
    }
    DisegnoLetto& d_;
    bool inBlocco_ = false;
};

// Every drawing of the catalogue by name (upper case): archive members and loose files.
const std::map<QString, DisegnoLetto>& Disegni()
{
    static const std::map<QString, DisegnoLetto> disegni = [] {
        std::map<QString, DisegnoLetto> r;
        auto leggi = [&](const QString& nome, const QByteArray& dati) {
            DisegnoLetto& d = r[nome.toUpper()];
            d.testo = dati;
            std::istringstream in(dati.toStdString());
            Lettore l(d);
            DL_Dxf dxf;
            d.letto = dxf.in(in, &l);
        };
        for (const QString& s : CodiciSerie())
            for (const MembroLetto& m : LeggiArchivio(Archivio(s)))
                leggi(m.nome, m.dati);
        for (const QString& f : QDir(CartellaDxf()).entryList({QStringLiteral("*.DXF")}, QDir::Files)) {
            QFile file(QDir(CartellaDxf()).filePath(f));
            if (file.open(QIODevice::ReadOnly))
                leggi(f, file.readAll());
        }
        return r;
    }();
    return disegni;
}

// --- tables ---------------------------------------------------------------------------

QString Testo(const QVariant& v) { return v.toString(); }

// The first row of a table whose key columns hold the key (case-insensitively, as the
// database compares), as column -> value; empty when there is none.
QHash<QString, QString> Riga(const TabellaLetta& t, const QStringList& colonne, const QStringList& chiave)
{
    for (size_t r = 0; r < t.righe.size(); ++r) {
        bool uguale = true;
        for (int k = 0; k < colonne.size(); ++k)
            uguale = uguale && Testo(t.Valore(r, colonne.at(k))).compare(chiave.at(k), Qt::CaseInsensitive) == 0;
        if (!uguale)
            continue;
        QHash<QString, QString> v;
        for (const QString& c : t.colonne)
            v.insert(c, Testo(t.Valore(r, c)));
        return v;
    }
    return {};
}

// "C412_" -> "C412", "KZR 44_" -> "KZR44".
QString TipoRiduttore(const QString& tipo)
{
    return QString(tipo).remove(QLatin1Char(' ')).remove(QLatin1Char('_'));
}

// "HT71B4" -> "HT71B", "HT90L2/4" -> "HT90L", "M1A4" -> "M1A".
QString TipoMotore(const QString& testo)
{
    static const QRegularExpression poli(QStringLiteral(R"(\d+(/\d+)?$)"));
    return QString(testo).remove(poli);
}

// Frames of an adapter list: "63/71*/80#" -> 63, 71, 80; "#" alone or Null -> none.
QList<int> Telai(const QString& lista)
{
    QList<int> r;
    for (QString v : lista.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        v.remove(QLatin1Char('*')).remove(QLatin1Char('#')).remove(QLatin1Char('P'));
        bool ok = false;
        const int n = v.toInt(&ok);
        if (ok)
            r << n;
    }
    return r;
}

// What a series' grids offer per type (TipoRiduttore): compact motors (Motcom), IEC
// motors (Motpam), adapter frames by flange form ("" outside KZ, "B5", "B14").
struct Offerta {
    QSet<QString> compatti, iec;
    QMap<QString, QList<int>> pam;
};

QMap<QString, Offerta> LeggiOfferta(const QString& serie)
{
    const QString file = FileSerie(serie);
    QMap<QString, Offerta> r;
    for (const auto& [indice, poli] : IndiciPotenze()) {
        const TabellaLetta i = LeggiTabella(file, indice);
        for (const QVariant& nome : i.ValoriColonna(QStringLiteral("NomeTabella"))) {
            if (Testo(nome).isEmpty())
                continue;
            const TabellaLetta t = LeggiTabella(file, Testo(nome));
            for (size_t k = 0; k < t.righe.size(); ++k) {
                const QString tipoS = Testo(t.Valore(k, serie)), tipoP = Testo(t.Valore(k, serie + QLatin1Char('1')));
                if (!tipoS.isEmpty())
                    r[TipoRiduttore(tipoS)].compatti.insert(Testo(t.Valore(k, QStringLiteral("Motcom"))));
                if (!tipoP.isEmpty())
                    r[TipoRiduttore(tipoP)].iec.insert(Testo(t.Valore(k, QStringLiteral("Motpam"))));
            }
        }
    }
    for (const char* tabella : {"TabellaPam", "TabellaHs"}) {
        const TabellaLetta t = LeggiTabella(file, QString::fromLatin1(tabella));
        for (size_t k = 0; k < t.righe.size(); ++k) {
            Offerta& o = r[TipoRiduttore(Testo(t.Valore(k, QStringLiteral("size"))))];
            if (QLatin1String(tabella) != QLatin1String("TabellaPam"))
                continue;
            if (serie == QLatin1String("KZ")) {
                o.pam[QStringLiteral("B5")] << Telai(Testo(t.Valore(k, QStringLiteral("PAM B5"))));
                o.pam[QStringLiteral("B14")] << Telai(Testo(t.Valore(k, QStringLiteral("PAM B14"))));
            } else {
                o.pam[QString()] << Telai(Testo(t.Valore(k, QStringLiteral("PAM"))));
            }
        }
    }
    return r;
}

const QMap<QString, Offerta>& OffertaSerie(const QString& serie)
{
    static QHash<QString, QMap<QString, Offerta>> lette;
    if (!lette.contains(serie))
        lette.insert(serie, LeggiOfferta(serie));
    return lette[serie];
}

struct Dxf_File {
    QString tipo, famiglia, vista, nome, forma;
};

std::vector<Dxf_File> RigheDxf(const QString& serie)
{
    const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("DXF_File"));
    std::vector<Dxf_File> r;
    for (size_t k = 0; k < t.righe.size(); ++k)
        r.push_back({Testo(t.Valore(k, QStringLiteral("Tipo"))), Testo(t.Valore(k, QStringLiteral("Riduttore"))),
                     Testo(t.Valore(k, QStringLiteral("Vista"))), Testo(t.Valore(k, QStringLiteral("NOMEFILE"))),
                     Testo(t.Valore(k, QStringLiteral("Forma")))});
    return r;
}

const QStringList& Viste()
{
    static const QStringList v = Testi({"R", "L", "F", "B", "U", "D"});
    return v;
}

// --- the layout -----------------------------------------------------------------------

struct AttesaTabella {
    const char* nome;
    QStringList serie;
    QStringList colonne;
};

std::vector<AttesaTabella> Schema()
{
    const QStringList tutte = CodiciSerie(), nonKz = Testi({"A", "C", "F", "S"});
    return {
        {"DXF_File", tutte, Testi({"Tipo", "Riduttore", "Vista", "NOMEFILE", "Forma"})},
        {"LAYER_FORMA", tutte, Testi({"Forma", "Layer"})},
        {"LAYER_FLANGIA", Testi({"A", "F"}), Testi({"Flangia", "Layer"})},
        {"LAYER_ACCESSORI", tutte, Testi({"Accessorio", "Layer"})},
        {"LAYER_COMPATTI", nonKz,
         Testi({"Motore", "Coperchio", "Cassa", "Copriventola_FD", "Copriventola_FA", "Copriventola_HT"})},
        {"LAYER_COMPATTI_MOR", nonKz, QStringList{QStringLiteral("Motore")} + Morsettiere()},
        {"LAYER_PAM_IEC", nonKz, QStringList{QStringLiteral("Pam")} + ColonnePam()},
        {"LAYER_PAM_IEC", Testi({"KZ"}), Testi({"Pam", "Forma"}) + ColonnePam()},
        {"LAYER_PAM_IEC_MOR", nonKz, QStringList{QStringLiteral("Pam")} + Morsettiere()},
        {"LAYER_PAM_IEC_MOR_B", Testi({"KZ"}), Testi({"Pam", "Forma"}) + Morsettiere()},
        {"LAYER_PAM_IEC_MOR_F", Testi({"KZ"}), Testi({"Pam", "Forma"}) + Morsettiere()},
        {"LAYER_PAM_IEC_MOR_ALTRE", Testi({"KZ"}), Testi({"Pam", "Forma"}) + Morsettiere()},
    };
}

TEST(CatalogoDxf, TablesHaveTheColumnsTheProgramReadsAndNoOthers)
{
    for (const AttesaTabella& a : Schema())
        for (const QString& s : CodiciSerie()) {
            const QString nome = QString::fromLatin1(a.nome);
            const TabellaLetta t = LeggiTabella(FileSerie(s), nome);
            if (!a.serie.contains(s))
                continue;
            EXPECT_EQ(t.colonne, a.colonne) << s.toStdString() << " " << a.nome;
            for (const QString& tipo : t.tipi)
                EXPECT_EQ(tipo, QStringLiteral("TEXT")) << s.toStdString() << " " << a.nome;
            EXPECT_FALSE(t.righe.empty()) << s.toStdString() << " " << a.nome;
        }
    for (const char* assente : {"LAYER_FLANGIA", "LAYER_COMPATTI", "LAYER_PAM_IEC_MOR"})
        EXPECT_TRUE(LeggiTabella(FileSerie(QStringLiteral("KZ")), QString::fromLatin1(assente)).colonne.isEmpty()) << assente;
    EXPECT_TRUE(LeggiTabella(FileSerie(QStringLiteral("C")), QStringLiteral("LAYER_FLANGIA")).colonne.isEmpty());
    EXPECT_TRUE(LeggiTabella(FileSerie(QStringLiteral("C")), QStringLiteral("LAYER_PAM_IEC_MOR_F")).colonne.isEmpty());
}

// Layer names are compared exactly by the program's filter: keep them plain (R12 names,
// no blanks, upper case) and clear of the names the filter and the viewer use themselves.
TEST(CatalogoDxf, LayerNamesArePlainAndNotReserved)
{
    static const QRegularExpression nome(QStringLiteral("^[A-Z0-9_]{1,31}$"));
    for (const QString& s : CodiciSerie())
        for (const QString& tabella : TabelleDi(FileSerie(s))) {
            if (!tabella.startsWith(QLatin1String("LAYER_")))
                continue;
            const TabellaLetta t = LeggiTabella(FileSerie(s), tabella);
            for (size_t r = 0; r < t.righe.size(); ++r)
                for (const QString& c : t.colonne) {
                    if (c == QLatin1String("Forma") || c == QLatin1String("Pam") || c == QLatin1String("Motore")
                        || c == QLatin1String("Flangia") || c == QLatin1String("Accessorio"))
                        continue;
                    for (const QString& l : Testo(t.Valore(r, c)).split(QLatin1Char('/'))) {
                        EXPECT_TRUE(nome.match(l).hasMatch()) << s.toStdString() << " " << tabella.toStdString() << ": " << l.toStdString();
                        EXPECT_NE(l, QStringLiteral("LAYER_0"));
                        EXPECT_NE(l, QStringLiteral("REDLINE"));
                    }
                }
        }
}

// --- rows and files -------------------------------------------------------------------

TEST(CatalogoDxf, EveryTypeHasARowPerViewAndInputFamily)
{
    for (const QString& s : CodiciSerie()) {
        const QMap<QString, Offerta> offerta = OffertaSerie(s);
        QMap<QString, int> righe;   // "tipo|famiglia|vista" -> rows
        for (const Dxf_File& r : RigheDxf(s))
            ++righe[r.tipo + QLatin1Char('|') + r.famiglia + QLatin1Char('|') + r.vista];
        // Series S: each form's row, and one per form and flange letter of the type.
        QMap<QString, int> lettere;
        const TabellaLetta flange = LeggiTabella(FileSerie(s), QStringLiteral("Flangie"));
        for (size_t r = 0; r < flange.righe.size() && s == QLatin1String("S"); ++r) {
            int n = 0;
            for (const char* c : {"FA", "FB", "FC"})
                n += flange.Valore(r, QString::fromLatin1(c)).isNull() ? 0 : 1;
            int& l = lettere[Testo(flange.Valore(r, QStringLiteral("Tipo"))).chopped(1)];
            l = std::max(l, n);
        }
        // Series C: where a type's hollow form UH is offered a flange (its key draws none),
        // each form's row, one per flange letter of the size (its UF row), and one per
        // flange UH is offered; the others one row.
        QMap<QString, int> cava;
        for (size_t r = 0; r < flange.righe.size() && s == QLatin1String("C"); ++r) {
            const QString chiave = Testo(flange.Valore(r, QStringLiteral("Tipo")));
            int n = 0;
            for (const char* c : {"FA", "FB", "FC"})
                n += flange.Valore(r, QString::fromLatin1(c)).isNull() ? 0 : 1;
            if (chiave.endsWith(QLatin1String("UH")) || chiave.endsWith(QLatin1String("UF")))
                cava[chiave.chopped(2) + QLatin1Char('|') + chiave.right(2)] = n;
        }
        const int forme = s == QLatin1String("S") ? static_cast<int>(LeggiTabella(FileSerie(s), QStringLiteral("BMP_OUT")).righe.size()) : 1;
        for (auto it = offerta.begin(); it != offerta.end(); ++it) {
            const QString& tipo = it.key();
            QStringList famiglie;
            if (s == QLatin1String("KZ"))
                famiglie << (tipo.startsWith(QLatin1String("KZR")) ? QStringLiteral("KZR") : QStringLiteral("KZ"));
            else
                famiglie << QStringLiteral("I");
            if (s != QLatin1String("KZ") && !it->compatti.isEmpty())
                famiglie << QStringLiteral("C");
            for (const QString& f : famiglie)
                for (const QString& v : Viste()) {
                    const int n = righe.value(tipo + QLatin1Char('|') + f + QLatin1Char('|') + v);
                    const int uh = cava.value(tipo + QStringLiteral("|UH"));
                    // KZ: one row per output form of the series; the others one row per view.
                    const int attese = s == QLatin1String("KZ") ? 7
                                       : uh > 0             ? 9 + cava.value(tipo + QStringLiteral("|UF")) + uh
                                                            : forme * (1 + lettere.value(tipo));
                    EXPECT_EQ(n, attese)
                        << (tipo + QLatin1Char(' ') + f + QLatin1Char(' ') + v).toStdString();
                }
        }
    }
}

TEST(CatalogoDxf, EveryNamedDrawingIsStoredOnceInTheArchiveOrLoose)
{
    const QStringList sciolti = QDir(CartellaDxf()).entryList({QStringLiteral("*.DXF")}, QDir::Files);
    EXPECT_EQ(sciolti, Testi({"S20_R.DXF"}));
    for (const QString& s : CodiciSerie()) {
        QHash<QString, QString> membri;   // upper case -> stored name
        const std::vector<MembroLetto> archivio = LeggiArchivio(Archivio(s));
        for (const MembroLetto& m : archivio) {
            EXPECT_FALSE(membri.contains(m.nome.toUpper())) << m.nome.toStdString();
            membri.insert(m.nome.toUpper(), m.nome);
            EXPECT_EQ(m.data, archivio.front().data) << "one fixed date";
        }
        ASSERT_FALSE(membri.isEmpty()) << s.toStdString();
        QSet<QString> nominati;
        for (const Dxf_File& r : RigheDxf(s)) {
            nominati.insert(r.nome.toUpper());
            const bool presente = membri.contains(r.nome.toUpper()) || sciolti.contains(r.nome);
            EXPECT_TRUE(presente) << s.toStdString() << " " << r.nome.toStdString();
        }
        for (const QString& m : membri.keys())
            EXPECT_TRUE(nominati.contains(m)) << "no row names " << m.toStdString();
    }
    // Archive names are looked up without regard to case: one member is stored in lower case.
    QStringList membriC;
    for (const MembroLetto& m : LeggiArchivio(Archivio(QStringLiteral("C"))))
        membriC << m.nome;
    EXPECT_TRUE(membriC.contains(QStringLiteral("c20_r.dxf")));
    EXPECT_FALSE(membriC.contains(QStringLiteral("C20_R.DXF")));
}

// The program takes the last row whose Forma matches the output form F and flange L.
QString FileScelto(const std::vector<Dxf_File>& righe, const QString& serie, const QString& tipo, const QString& famiglia,
                   const QString& vista, const QString& f, const QString& l)
{
    std::vector<Dxf_File> scelte;
    for (const Dxf_File& r : righe)
        if (r.tipo == tipo && r.famiglia == famiglia && r.vista == vista)
            scelte.push_back(r);
    if (scelte.size() == 1)
        return scelte.front().nome;
    QString nome;
    for (const Dxf_File& r : scelte) {
        bool va = false;
        if (serie == QLatin1String("A") || serie == QLatin1String("F") || serie == QLatin1String("S"))
            va = r.forma == (l.isEmpty() ? f : f + QLatin1Char('F') + l);
        if (serie == QLatin1String("C"))
            va = l.isEmpty() ? r.forma == f : r.forma == QLatin1Char('U') + l || r.forma == f + l;
        if (serie == QLatin1String("KZ"))
            va = l.isEmpty() ? r.forma == f
                             : r.forma == f || (r.forma == QLatin1String("FC") && (f.contains(QLatin1String("FCR")) || f.contains(QLatin1String("FR"))));
        if (va)
            nome = r.nome;
    }
    return nome;
}

TEST(CatalogoDxf, SeveralRowsPerViewPickTheDrawingOfTheForm)
{
    struct Caso {
        const char *tipo, *famiglia, *vista, *forma, *flangia, *file;
    } casi[] = {
        {"KZ44", "KZ", "R", "P", "", "KZ44_R.DXF"},
        {"KZ44", "KZ", "U", "V", "", "KZ44V_U.DXF"},
        {"KZ44", "KZ", "R", "FR", "", "KZ44_R.DXF"},
        // With a flange the "FC" row, stored last, wins for FR and FCR.
        {"KZ44", "KZ", "R", "FR", "2", "KZ44FC_R.DXF"},
        {"KZR63", "KZR", "F", "FCR", "1", "KZR63FC_F.DXF"},
        {"KZ49", "KZ", "F", "FCR", "1", "KZ49_F.DXF"},
        {"KZR150", "KZR", "B", "FA", "1", "KZR150_B.DXF"},
    };
    const std::vector<Dxf_File> righe = RigheDxf(QStringLiteral("KZ"));
    for (const Caso& c : casi)
        EXPECT_EQ(FileScelto(righe, QStringLiteral("KZ"), QLatin1String(c.tipo), QLatin1String(c.famiglia),
                             QLatin1String(c.vista), QLatin1String(c.forma), QLatin1String(c.flangia)),
                  QLatin1String(c.file))
            << c.tipo << " " << c.vista << " " << c.forma << c.flangia;
    // Series S: a row per form, and a hollow shaft with an output flange the drawing that
    // shows its flange; series A and F one row, whatever the form.
    const std::vector<Dxf_File> s = RigheDxf(QStringLiteral("S"));
    for (const Caso& c : {Caso{"S402", "I", "R", "H", "B", "S40FB_R.DXF"}, Caso{"S503", "C", "U", "H", "A", "S50FA_U.DXF"},
                          Caso{"S402", "I", "R", "H", "", "S40_R.DXF"}, Caso{"S203", "I", "F", "HF", "", "S20_F.DXF"},
                          Caso{"S102", "C", "R", "P", "", "S10_R.DXF"}})
        EXPECT_EQ(FileScelto(s, QStringLiteral("S"), QLatin1String(c.tipo), QLatin1String(c.famiglia), QLatin1String(c.vista),
                             QLatin1String(c.forma), QLatin1String(c.flangia)),
                  QLatin1String(c.file))
            << c.tipo << " " << c.vista << " " << c.forma << c.flangia;
    // Series C: a row per form where UH is offered a flange, and UH, a hollow shaft
    // without feet, with each flange of its size (C 71's B, C 100's A) the drawing that
    // shows it; every other form keeps the drawing without, its key drawing the flange.
    const std::vector<Dxf_File> c = RigheDxf(QStringLiteral("C"));
    for (const Caso& x : {Caso{"C412", "I", "R", "UF", "A", "C41_R.DXF"}, Caso{"C712", "I", "R", "UH", "A", "C71FA_R.DXF"},
                          Caso{"C713", "I", "U", "UH", "A", "C71FA_U.DXF"}, Caso{"C712", "I", "R", "UH", "", "C71_R.DXF"},
                          Caso{"C712", "I", "R", "UH", "B", "C71FB_R.DXF"}, Caso{"C712", "I", "F", "UF", "B", "C71_F.DXF"},
                          Caso{"C712", "I", "R", "UP", "", "C71_R.DXF"}, Caso{"C1002", "I", "R", "UH", "A", "C100FA_R.DXF"}})
        EXPECT_EQ(FileScelto(c, QStringLiteral("C"), QLatin1String(x.tipo), QLatin1String(x.famiglia), QLatin1String(x.vista),
                             QLatin1String(x.forma), QLatin1String(x.flangia)),
                  QLatin1String(x.file))
            << x.tipo << " " << x.vista << " " << x.forma << x.flangia;
}

// --- the keys the program builds ------------------------------------------------------

TEST(CatalogoDxf, LayerTablesHoldTheKeysTheProgramBuilds)
{
    struct Caso {
        const char *serie, *tabella, *chiave;
    } casi[] = {
        // Rows every selection asks for, and the input shaft of a gear unit.
        {"A", "LAYER_FORMA", "3 STADI"}, {"C", "LAYER_FORMA", "ASSI"}, {"S", "LAYER_FORMA", "HS"},
        {"KZ", "LAYER_FORMA", "LIMITATORE"}, {"F", "LAYER_FORMA", "FL"}, {"F", "LAYER_FORMA", "NOFL"},
        // Hollow shafts: code & STD/OPZ outside series F; F keeps the bare code.
        {"C", "LAYER_FORMA", "UHSTD"}, {"C", "LAYER_FORMA", "UHOPZ"}, {"C", "LAYER_FORMA", "UHFSTD"},
        {"A", "LAYER_FORMA", "NHOPZ"}, {"A", "LAYER_FORMA", "UHSTD"}, {"S", "LAYER_FORMA", "HFSTD"},
        {"KZ", "LAYER_FORMA", "FHOPZ"}, {"F", "LAYER_FORMA", "UH"},
        // And once per bore a hollow form offers: a size's third bore has a layer of its own.
        {"F", "LAYER_FORMA", "UH 60"}, {"F", "LAYER_FORMA", "US 60"}, {"KZ", "LAYER_FORMA", "FHOPZ 100"},
        {"C", "LAYER_FORMA", "USFA 110"}, {"C", "LAYER_FORMA", "UTFB 60"}, {"A", "LAYER_FORMA", "NHOPZ 90"},
        {"S", "LAYER_FORMA", "HFOPZ 40"},
        // Flanges: C "UF" & letter, other codes & "F" & letter (the quick code with its "F" too);
        // S and KZ code & flange; A and F the bare code, the flange in LAYER_FLANGIA.
        {"C", "LAYER_FORMA", "UFB"}, {"C", "LAYER_FORMA", "FAFA"}, {"C", "LAYER_FORMA", "UFFFA"},
        {"C", "LAYER_FORMA", "FCFFB"}, {"C", "LAYER_FORMA", "UP"}, {"KZ", "LAYER_FORMA", "FA1"},
        {"KZ", "LAYER_FORMA", "FA2"}, {"KZ", "LAYER_FORMA", "FCR1"}, {"KZ", "LAYER_FORMA", "V"},
        {"A", "LAYER_FORMA", "US"}, {"F", "LAYER_FORMA", "UF"}, {"S", "LAYER_FORMA", "FA"},
        {"A", "LAYER_FLANGIA", "F1A"}, {"A", "LAYER_FLANGIA", "F2B"}, {"A", "LAYER_FLANGIA", "F1/2AC"},
        {"F", "LAYER_FLANGIA", "F1B"},
        {"C", "LAYER_ACCESSORI", "Albero lento semplice"}, {"KZ", "LAYER_ACCESSORI", "Kit antivibrante"},
    };
    for (const Caso& c : casi) {
        const TabellaLetta t = LeggiTabella(FileSerie(QLatin1String(c.serie)), QLatin1String(c.tabella));
        const QString colonna = t.colonne.value(0);
        EXPECT_FALSE(Riga(t, {colonna}, {QLatin1String(c.chiave)}).isEmpty()) << c.serie << " " << c.tabella << " " << c.chiave;
    }
    // Every accessory the options tab offers has its layers.
    for (const QString& s : CodiciSerie()) {
        const TabellaLetta acc = LeggiTabella(FileSerie(s), QStringLiteral("Accessori_riduttore"));
        const TabellaLetta lay = LeggiTabella(FileSerie(s), QStringLiteral("LAYER_ACCESSORI"));
        for (size_t r = 0; r < acc.righe.size(); ++r) {
            const QString nome = Testo(acc.righe.at(r).at(0));
            EXPECT_FALSE(Riga(lay, {QStringLiteral("Accessorio")}, {nome}).isEmpty()) << nome.toStdString();
        }
    }
}

// --- the drawings ---------------------------------------------------------------------

// The line layout the program's filter relies on: group codes in three characters, the
// first "LAYER" naming the layer table, entries "  0"/"LAYER"/"  2"/name, at most ten
// lines from an entity's "  0" to its "  8". Returns the most lines seen to a "  8"
// (0 when the file has no "LAYER" line), or -1 on another breach.
int RigheFinoAlLayer(const QByteArray& testo, std::string* guasto)
{
    // The lines as views into the text: the drawings hold some twenty megabytes.
    std::vector<QByteArrayView> righe;
    for (qsizetype a = 0; a < testo.size();) {
        qsizetype b = testo.indexOf('\n', a);
        if (b < 0)
            b = testo.size();
        righe.push_back(QByteArrayView(testo).sliced(a, b - a));
        a = b + 1;
    }
    const size_t n = righe.size();
    auto riga = [&](size_t i) { return i < n ? righe[i] : QByteArrayView(); };
    size_t i = 0;
    while (i < n && riga(i) != "LAYER")
        ++i;
    if (i == n)
        return 0;
    if (riga(i - 1) != "  2" || riga(i - 2) != "TABLE") {
        *guasto = "the first LAYER line is not the layer table's name";
        return -1;
    }
    for (; riga(i) != "ENDTAB"; ++i) {
        if (i >= n) {
            *guasto = "no ENDTAB";
            return -1;
        }
        if (riga(i) == "LAYER" && riga(i - 1) == "  0" && riga(i + 1) != "  2") {
            *guasto = "a layer entry without its name in the second line";
            return -1;
        }
    }
    while (i < n && riga(i) != "ENTITIES")
        ++i;
    int massimo = 0;
    size_t inizio = 0;
    for (++i; i < n && !(riga(i) == "  0" && riga(i + 1) == "ENDSEC"); i += 2) {
        if (riga(i).size() != 3) {
            *guasto = "a group code not in three characters: " + riga(i).toByteArray().toStdString();
            return -1;
        }
        if (riga(i) == "  0")
            inizio = i;
        if (riga(i) == "  8")
            massimo = std::max(massimo, static_cast<int>(i - inizio + 1));
    }
    if (i >= n) {
        *guasto = "no ENDSEC after the entities";
        return -1;
    }
    return massimo;
}

TEST(CatalogoDxf, DrawingsAreValidAndKeepTheLinesTheFilterReads)
{
    ASSERT_GT(Disegni().size(), 300u);
    for (const auto& [nome, d] : Disegni()) {
        EXPECT_TRUE(d.letto) << nome.toStdString() << ": dxflib cannot read it";
        std::string guasto;
        const int righe = RigheFinoAlLayer(d.testo, &guasto);
        EXPECT_GE(righe, 3) << nome.toStdString() << ": " << guasto;
        EXPECT_LE(righe, 10) << nome.toStdString() << ": " << guasto;
        // Every layer the table lists carries something, and nothing lies elsewhere.
        for (const QString& l : d.tabella)
            EXPECT_TRUE(l == QLatin1String("0") || d.entita.contains(l)) << nome.toStdString() << ": empty layer " << l.toStdString();
        for (const QString& l : d.entita)
            EXPECT_TRUE(d.tabella.contains(l)) << nome.toStdString() << ": layer " << l.toStdString() << " not in the table";
    }
}

// A drawing and the dimension drawing of its unit give one output shaft: the diameter
// or the length printed on the shaft's layer are the D and L of the size's solid forms
// in TabComuniforme (the hollow forms, which AlberiCavo names, and series A's shrink-disc
// form give their bore).
TEST(CatalogoDxf, TheOutputShaftMeasuresAsInTheDimensionTables)
{
    static const QRegularExpression nomeDisegno(QStringLiteral(R"(^(?:KZR|KZ|[ACFS])(\d+)_)"));
    static const QRegularExpression tipoCavo(QStringLiteral(R"(^[A-Z]+\d+([A-Z]+)$)"));
    int controllati = 0;
    for (const QString& serie : CodiciSerie()) {
        const QString f = FileSerie(serie);
        QStringList cave;
        const TabellaLetta alberi = LeggiTabella(f, QStringLiteral("AlberiCavo"));
        for (size_t r = 0; r < alberi.righe.size(); ++r) {
            const QString forma = tipoCavo.match(alberi.Valore(r, QStringLiteral("Tipo")).toString()).captured(1);
            cave << (serie == QLatin1String("A") ? forma.mid(1) : forma);
        }
        // Series A's S is the hollow shaft for a shrink disc: one bore, no AlberiCavo row.
        if (serie == QLatin1String("A"))
            cave << QStringLiteral("S");
        // Size -> the D and L of its solid forms.
        QHash<QString, QPair<double, double>> pieni;
        const TabellaLetta forme = LeggiTabella(f, QStringLiteral("TabComuniforme"));
        for (size_t r = 0; r < forme.righe.size(); ++r) {
            const QString codice = forme.Valore(r, QStringLiteral("Forma")).toString();
            if (std::any_of(cave.cbegin(), cave.cend(), [&](const QString& c) { return codice.startsWith(c); }))
                continue;
            const QString taglia = forme.Valore(r, QStringLiteral("Grandezza")).toString().mid(serie.size());
            const QPair<double, double> dl(forme.Valore(r, QStringLiteral("D")).toDouble(), forme.Valore(r, QStringLiteral("LD")).toDouble());
            EXPECT_TRUE(!pieni.contains(taglia) || pieni.value(taglia) == dl) << serie.toStdString() << taglia.toStdString() << ' ' << codice.toStdString();
            pieni.insert(taglia, dl);
        }
        for (const MembroLetto& m : LeggiArchivio(Archivio(serie))) {
            const DisegnoLetto& d = Disegni().at(m.nome.toUpper());
            const QString taglia = nomeDisegno.match(m.nome.toUpper()).captured(1);
            if (taglia.isEmpty())
                continue;   // the special drawings of data/dxf/dxf.txt
            // A size whose forms are all hollow (series A 40) selects no solid shaft's layer.
            if (serie == QLatin1String("A") && !pieni.contains(taglia))
                continue;
            for (const char* layer : {"USC_ALBERO_1", "USC_ALBERO_2"})
                for (const QString& testo : d.testi.values(QString::fromLatin1(layer))) {
                    ASSERT_TRUE(pieni.contains(taglia)) << m.nome.toStdString();
                    const double v = testo.toDouble();
                    EXPECT_TRUE(v == pieni.value(taglia).first || v == pieni.value(taglia).second)
                        << m.nome.toStdString() << ": the shaft reads " << testo.toStdString() << ", the dimension tables D "
                        << pieni.value(taglia).first << " L " << pieni.value(taglia).second;
                    ++controllati;
                }
        }
    }
    EXPECT_GT(controllati, 100);
}

// Every drawing a row names goes the program's own way to the screen: filtered down to
// the housing and centre lines (the layers every selection asks for), then read into the
// model the viewer paints, with something in it.
TEST(CatalogoDxf, EveryNamedDrawingPassesTheProgramsFilterAndReaderWithSomethingDrawn)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sorgente = dir.filePath(QStringLiteral("sorgente.dxf")), uscita = dir.filePath(QStringLiteral("MYDXF.DXF"));
    QSet<QString> provati;
    for (const QString& s : CodiciSerie())
        for (const Dxf_File& r : RigheDxf(s)) {
            const QString nome = r.nome.toUpper();
            if (provati.contains(nome))
                continue;
            provati.insert(nome);
            const auto d = Disegni().find(nome);
            ASSERT_NE(d, Disegni().end()) << r.nome.toStdString();
            QFile f(sorgente);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(d->second.testo) == d->second.testo.size());
            f.close();
            MAIN_dxf filtro;
            filtro.SetDxfName(sorgente);
            filtro.SetInsLayer(QStringLiteral("CARCASSA,ASSI"));
            ASSERT_EQ(filtro.DxfOut(uscita), 0) << s.toStdString() << " " << r.nome.toStdString() << ": the filter refuses it";
            const std::optional<ModelloDxf> m = LeggiModelloDxf(uscita);
            ASSERT_TRUE(m) << r.nome.toStdString();
            EXPECT_GT(m->elementi.size(), 10u) << r.nome.toStdString();
            EXPECT_FALSE(m->Estensione().isEmpty()) << r.nome.toStdString();
            EXPECT_EQ(DescriviNonDisegnati(*m), QString()) << r.nome.toStdString();
        }
    EXPECT_GT(provati.size(), 300);
}

// The layers every configuration of a row asks for, as the program collects them.
class Configurazioni {
public:
    explicit Configurazioni(const QString& serie) : s_(serie), file_(FileSerie(serie))
    {
        // The bores each type offers ("C412UH" -> "C412").
        static const QRegularExpression tipoCavo(QStringLiteral(R"(^([A-Z]+\d+)[A-Z]+$)"));
        const TabellaLetta alberi = LeggiTabella(file_, QStringLiteral("AlberiCavo"));
        for (size_t r = 0; r < alberi.righe.size(); ++r)
            for (const char* c : {"D1", "D2", "D3"}) {
                const QString d = Testo(alberi.Valore(r, QString::fromLatin1(c)));
                if (!d.isEmpty())
                    fori_[tipoCavo.match(Testo(alberi.Valore(r, QStringLiteral("Tipo")))).captured(1)].insert(d);
            }
        for (const char* t : {"LAYER_FORMA", "LAYER_FLANGIA", "LAYER_ACCESSORI", "LAYER_COMPATTI", "LAYER_COMPATTI_MOR",
                              "LAYER_PAM_IEC", "LAYER_PAM_IEC_MOR", "LAYER_PAM_IEC_MOR_B", "LAYER_PAM_IEC_MOR_F",
                              "LAYER_PAM_IEC_MOR_ALTRE"}) {
            const QString nome = QString::fromLatin1(t);
            tabelle_.insert(nome, LeggiTabella(file_, nome));
            // Motor tables by key (first row wins, keys compare without regard to case).
            const TabellaLetta& x = tabelle_[nome];
            const int chiavi = x.colonne.value(1) == QLatin1String("Forma") ? 2 : 1;
            for (size_t r = x.righe.size(); r-- > 0;) {
                QStringList k;
                for (int c = 0; c < chiavi; ++c)
                    k << Testo(x.righe.at(r).at(static_cast<size_t>(c))).toUpper();
                QHash<QString, QString> v;
                for (const QString& c : x.colonne)
                    v.insert(c, Testo(x.Valore(r, c)));
                indice_[nome].insert(k.join(QLatin1Char('|')), v);
            }
        }
    }

    // Layers of the output side and of the fixed rows for a row of DXF_File: the fixed
    // rows, flanges and accessories always; the output keys of every form outside KZ, of
    // the row's form in KZ (the "FC" row answers for FR and FCR with a flange too); a
    // key with a bore ("UHOPZ 110") where the row's type offers that bore.
    QStringList Uscita(const Dxf_File& r) const
    {
        // The same for every row of a type and form: gathered once.
        const QString tipoForma = r.tipo + QLatin1Char('|') + r.forma;
        if (const auto fatta = uscite_.constFind(tipoForma); fatta != uscite_.cend())
            return *fatta;
        static const QStringList fisse = Testi({"3 STADI", "ASSI", "HS", "LIMITATORE", "FL", "NOFL"});
        static const QRegularExpression resto(QStringLiteral("^(STD|OPZ|1|2)?$"));
        static const QRegularExpression conForo(QStringLiteral(R"(^(\S+) (\d+)$)"));
        QStringList forme = {r.forma};
        if (r.forma == QLatin1String("FC"))
            forme << QStringLiteral("FR") << QStringLiteral("FCR");
        QStringList l;
        const TabellaLetta& forma = tabelle_.value(QStringLiteral("LAYER_FORMA"));
        for (size_t k = 0; k < forma.righe.size(); ++k) {
            QString chiave = Testo(forma.Valore(k, QStringLiteral("Forma")));
            if (const QRegularExpressionMatch f = conForo.match(chiave); f.hasMatch()) {
                if (!fori_.value(r.tipo).contains(f.captured(2)))
                    continue;
                chiave = f.captured(1);
            }
            bool serve = s_ != QLatin1String("KZ") || fisse.contains(chiave);
            for (const QString& f : forme)
                serve = serve || (chiave.startsWith(f) && resto.match(chiave.mid(f.size())).hasMatch());
            if (serve)
                l << Testo(forma.Valore(k, QStringLiteral("Layer"))).split(QLatin1Char('/'));
        }
        for (const char* t : {"LAYER_FLANGIA", "LAYER_ACCESSORI"})
            for (const QVariant& v : tabelle_.value(QString::fromLatin1(t)).ValoriColonna(QStringLiteral("Layer")))
                l << Testo(v).split(QLatin1Char('/'));
        uscite_.insert(tipoForma, l);
        return l;
    }

    // Layers of the input side of a row: every motor and adapter the type offers.
    QStringList Ingresso(const Dxf_File& r, const Offerta& o) const
    {
        // The same for every row of a type, input family, form and view: gathered once.
        const QString chiave = r.tipo + QLatin1Char('|') + r.famiglia + QLatin1Char('|') + r.forma + QLatin1Char('|') + r.vista;
        if (const auto fatta = ingressi_.constFind(chiave); fatta != ingressi_.cend())
            return *fatta;
        const QStringList l = IngressoDi(r, o);
        ingressi_.insert(chiave, l);
        return l;
    }

private:
    QStringList IngressoDi(const Dxf_File& r, const Offerta& o) const
    {
        QStringList l;
        auto valori = [&](const char* tabella, const QStringList& chiave, const QStringList& colonne) {
            const QHash<QString, QString> riga =
                indice_.value(QString::fromLatin1(tabella)).value(chiave.join(QLatin1Char('|')).toUpper());
            EXPECT_FALSE(riga.isEmpty()) << tabella << " " << chiave.join(QLatin1Char(' ')).toStdString();
            for (const QString& c : colonne)
                l << riga.value(c);
        };
        if (s_ != QLatin1String("KZ")) {
            if (r.famiglia == QLatin1String("C"))
                for (const QString& m : o.compatti) {
                    valori("LAYER_COMPATTI", {TipoMotore(m)}, ColonnePam().mid(0, 2) + ColonnePam().mid(4));
                    valori("LAYER_COMPATTI_MOR", {TipoMotore(m)}, Morsettiere());
                }
            if (r.famiglia != QLatin1String("I"))
                return l;
            for (const QString& m : o.iec) {
                const QString pam = QLatin1Char('P') + TipoMotore(m).mid(2);
                valori("LAYER_PAM_IEC", {pam}, ColonnePam());
                valori("LAYER_PAM_IEC_MOR", {pam}, Morsettiere());
            }
            for (int n : o.pam.value(QString())) {
                valori("LAYER_PAM_IEC", {QString::number(n)}, ColonnePam());
                valori("LAYER_PAM_IEC_MOR", {QString::number(n)}, Morsettiere());
            }
            return l;
        }
        // KZ: the terminal-box table by output form and view.
        const bool v = r.forma == QLatin1String("V");
        const char* mor = r.vista == QLatin1String(v ? "D" : "B")   ? "LAYER_PAM_IEC_MOR_B"
                          : r.vista == QLatin1String(v ? "U" : "F") ? "LAYER_PAM_IEC_MOR_F"
                                                                     : "LAYER_PAM_IEC_MOR_ALTRE";
        const QSet<QString>& motori = r.famiglia == QLatin1String("KZR") ? o.iec : o.compatti;
        for (const QString& m : motori)
            for (const QString& forma : Testi({"B5", "B14"})) {
                const QString pam = QLatin1Char('P') + TipoMotore(m).mid(2);
                valori("LAYER_PAM_IEC", {pam, forma}, ColonnePam());
                valori(mor, {pam, forma}, Morsettiere());
            }
        for (const QString& forma : Testi({"B5", "B14"}))
            for (int n : o.pam.value(forma))
                valori("LAYER_PAM_IEC", {QString::number(n), forma}, ColonnePam());
        return l;
    }

    QString s_, file_;
    QHash<QString, TabellaLetta> tabelle_;
    QHash<QString, QHash<QString, QHash<QString, QString>>> indice_;   // table -> key -> column -> value
    QHash<QString, QSet<QString>> fori_;   // type -> the bores it offers
    mutable QHash<QString, QStringList> uscite_;   // "type|form" -> Uscita
    mutable QHash<QString, QStringList> ingressi_;   // "type|family|form|view" -> Ingresso
};

TEST(CatalogoDxf, EveryLayerAConfigurationAsksForIsInTheDrawingItOpens)
{
    int controllati = 0;
    for (const QString& s : CodiciSerie()) {
        const QMap<QString, Offerta> offerta = OffertaSerie(s);
        const Configurazioni c(s);
        QSet<QString> visti;
        for (const Dxf_File& r : RigheDxf(s)) {
            const auto d = Disegni().find(r.nome.toUpper());
            ASSERT_NE(d, Disegni().end()) << r.nome.toStdString();
            // Rows that ask for the same layers of the same drawing are checked once.
            const QString chiave = r.nome + QLatin1Char('|') + r.tipo + QLatin1Char('|') + r.famiglia + QLatin1Char('|') + r.forma;
            if (visti.contains(chiave))
                continue;
            visti.insert(chiave);
            QStringList layer = c.Uscita(r) + c.Ingresso(r, offerta.value(r.tipo));
            layer.removeDuplicates();
            for (const QString& l : layer) {
                EXPECT_TRUE(d->second.Ha(l)) << s.toStdString() << " " << r.tipo.toStdString() << " " << r.famiglia.toStdString()
                                      << " " << r.vista.toStdString() << " " << r.forma.toStdString() << ": "
                                      << r.nome.toStdString() << " lacks " << l.toStdString();
                ++controllati;
            }
        }
    }
    EXPECT_GT(controllati, 10000);
}

} // namespace

// One dimension model: every measure a catalogue DXF drawing prints is a value of the
// rows its unit's dimension sheet prints (the series' dimension tables and the motor
// tables), so that the two drawings of a unit never disagree.
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <utility>

#include "drawings/dxf_model.h"
#include "lettura_archivio.h"
#include "series_support.h"

namespace {

// The values of some columns over the rows of a table that `tiene` keeps.
template <typename Filtro>
std::vector<double> Valori(const TabellaLetta& t, const QStringList& colonne, Filtro tiene)
{
    std::vector<double> v;
    for (size_t r = 0; r < t.righe.size(); ++r)
        if (tiene(r))
            for (const QString& c : colonne)
                if (t.Colonna(c) >= 0)
                    v.push_back(t.Valore(r, c).toDouble());
    return v;
}

// A type ("C412", "KZR44") is of a size when its number is the size's, or the size's
// and the number of stages.
bool DellaTaglia(const QString& tipo, const QString& taglia)
{
    static const QRegularExpression numero(QStringLiteral(R"(^[A-Z]+(\d+)$)"));
    const QString n = numero.match(tipo.toUpper()).captured(1);
    return !n.isEmpty() && (n == taglia || n.chopped(1) == taglia);
}

// The frame number of a motor key ("HT71", "HT27A4").
int Telaio(const QString& motore)
{
    static const QRegularExpression numero(QStringLiteral(R"(^[A-Z]+(\d+))"));
    return numero.match(motore.toUpper()).captured(1).toInt();
}

// The tables a series' drawings are measured against.
struct Righe {
    TabellaLetta comune, forme, pam, hs, compatti, motori, alberi;
};

// What a measure printed on `layer` of a drawing of size `taglia` (its TabComune key
// `chiave`) may read, and which part it measures ("" for a layer that prints none).
std::pair<QString, std::vector<double>> Ammessi(const Righe& r, const QString& chiave, const QString& taglia,
                                                const QString& layer)
{
    static const QRegularExpression iec(QStringLiteral(R"(^(IEC|PAM)(\d+)_(.+)$)"));
    static const QRegularExpression compatto(QStringLiteral(R"(^COMP_[A-Z](\d)_CASSA$)"));
    const auto grandezza = [&](const TabellaLetta& t) {
        return [&t, &chiave](size_t i) { return t.Valore(i, QStringLiteral("Grandezza")).toString() == chiave; };
    };
    const auto tipo = [&taglia](const TabellaLetta& t) {
        return [&t, &taglia](size_t i) { return DellaTaglia(t.Valore(i, QStringLiteral("Tipo")).toString(), taglia); };
    };
    if (layer == QLatin1String("CARCASSA"))
        return {QStringLiteral("housing"), Valori(r.comune, Testi({"H", "L", "B"}), grandezza(r.comune))};
    if (layer == QLatin1String("ASSI")) {
        std::vector<double> v = Valori(r.forme, Testi({"E"}), grandezza(r.forme));
        const std::vector<double> e2 = Valori(r.hs, Testi({"E2"}), tipo(r.hs));
        v.insert(v.end(), e2.begin(), e2.end());
        return {QStringLiteral("axis height"), v};
    }
    // A hollow bore ("USC_CAVO_110"): a bore the size offers.
    if (layer.startsWith(QLatin1String("USC_CAVO_"))) {
        static const QRegularExpression cavo(QStringLiteral(R"(^([A-Z]+\d+)[A-Z]+$)"));
        return {QStringLiteral("hollow bore"), Valori(r.alberi, Testi({"D1", "D2", "D3"}), [&](size_t i) {
                    return DellaTaglia(cavo.match(r.alberi.Valore(i, QStringLiteral("Tipo")).toString()).captured(1), taglia);
                })};
    }
    if (layer.startsWith(QLatin1String("USC_ALBERO_")) && layer != QLatin1String("USC_ALBERO_RINFORZATO"))
        return {QStringLiteral("output shaft"), Valori(r.forme, Testi({"D", "LD"}), grandezza(r.forme))};
    if (layer == QLatin1String("USC_PIEDI")) {
        std::vector<double> v = Valori(r.forme, Testi({"Q"}), grandezza(r.forme));
        const std::vector<double> n = Valori(r.comune, Testi({"N"}), grandezza(r.comune));
        v.insert(v.end(), n.begin(), n.end());
        return {QStringLiteral("feet"), v};
    }
    if (layer.startsWith(QLatin1String("USC_FLANGIA")))
        return {QStringLiteral("output flange"), Valori(r.forme, Testi({"P"}), grandezza(r.forme))};
    if (layer == QLatin1String("ENTRATA_HS"))
        return {QStringLiteral("input shaft"), Valori(r.hs, Testi({"D2", "L2"}), tipo(r.hs))};
    if (const auto c = compatto.match(layer); c.hasMatch()) {
        const QString entrata = QStringLiteral("S") + c.captured(1);
        return {QStringLiteral("compact motor"), Valori(r.compatti, Testi({"AC"}), [&](size_t i) {
                    return tipo(r.compatti)(i) && r.compatti.Valore(i, QStringLiteral("Entrata")).toString() == entrata;
                })};
    }
    const auto m = iec.match(layer);
    if (!m.hasMatch())
        return {};
    const int telaio = m.captured(2).toInt();
    const QString parte = m.captured(3);
    const auto motore = [&](size_t i) { return Telaio(r.motori.Valore(i, QStringLiteral("Motore")).toString()) == telaio; };
    if (parte == QLatin1String("CASSA"))
        return {QStringLiteral("motor body"), Valori(r.motori, Testi({"AC"}), motore)};
    const bool b14 = parte.endsWith(QLatin1String("_B14"));
    if (m.captured(1) == QLatin1String("IEC") && parte.startsWith(QLatin1String("FLANGIA_MOTORE")) && !b14)
        return {QStringLiteral("motor flange"), Valori(r.motori, Testi({"FP", "FN"}), motore)};
    if (parte.startsWith(QLatin1String("FLANGIA_MOTORE")) || parte.startsWith(QLatin1String("FLANGIA")))
        return {QStringLiteral("input flange"), Valori(r.pam, Testi({"P1", "N1"}), [&](size_t i) {
                    return tipo(r.pam)(i) && r.pam.Valore(i, QStringLiteral("Flangia")).toInt() == telaio
                           && r.pam.Valore(i, QStringLiteral("FormaCostruttiva")).toString()
                                  == (b14 ? QLatin1String("B14") : QLatin1String("B5"));
                })};
    return {};
}

} // namespace

namespace {

// A drawing of a series' archive, read with the program's reader (nothing when it cannot
// read it).
struct MembroDxf {
    QString nome;
    std::optional<ModelloDxf> modello;
};

// Every drawing of a series' archive, in its order, read once for all the tests of the
// run: each checks other measures of the same drawings.
const std::vector<MembroDxf>& MembriDxf(const QString& serie)
{
    static std::map<QString, std::vector<MembroDxf>> letti;
    auto it = letti.find(serie);
    if (it == letti.end()) {
        std::vector<MembroDxf> membri;
        for (const MembroLetto& m : LeggiArchivio(QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/DXF/D%1.DAT").arg(serie)))) {
            QBuffer buffer;
            buffer.setData(m.dati);
            buffer.open(QIODevice::ReadOnly);
            membri.push_back({m.nome, LeggiModelloDxf(buffer)});
        }
        it = letti.emplace(serie, std::move(membri)).first;
    }
    return it->second;
}

} // namespace

// Every number a drawing of a size prints, on the layer of the part it measures (the
// housing's length, width and height, the axis heights, the feet, the output and
// input shafts, the flanges, the motor bodies) is, to within 1 mm, a value of that
// part's columns in the rows of the size; a layer with no rows prints none.
TEST(MisureDxf, EveryPrintedMeasureIsAValueOfItsSizesRows)
{
    static const QRegularExpression nomeDisegno(QStringLiteral(R"(^(?:KZR|KZ|[ACFS])(\d+))"));
    const TabellaLetta motori = LeggiTabella(FileMotori(), QStringLiteral("DIMENSIOI_IEC_B5_HT"));
    std::map<QString, int> letti;   // part -> measures read
    int fuori = 0;
    QStringList esempi;
    for (const QString& serie : CodiciSerie()) {
        const QString f = FileSerie(serie);
        const Righe righe{LeggiTabella(f, QStringLiteral("TabComune")), LeggiTabella(f, QStringLiteral("TabComuniforme")),
                          LeggiTabella(f, QStringLiteral("TabPam")),    LeggiTabella(f, QStringLiteral("TabHs")),
                          LeggiTabella(f, QStringLiteral("TabCompatti_HT")), motori,
                          LeggiTabella(f, QStringLiteral("AlberiCavo"))};
        for (const MembroDxf& membro : MembriDxf(serie)) {
            const QString taglia = nomeDisegno.match(membro.nome.toUpper()).captured(1);
            if (taglia.isEmpty())
                continue;   // the special drawings of data/dxf/dxf.txt
            const std::optional<ModelloDxf>& modello = membro.modello;
            ASSERT_TRUE(modello) << membro.nome.toStdString();
            for (const ElementoDxf& e : modello->elementi) {
                bool numero = false;
                const double v = e.testo.toDouble(&numero);
                if (e.tipo != ElementoDxf::Tipo::Testo || !numero)
                    continue;
                const auto [parte, ammessi] = Ammessi(righe, serie + taglia, taglia, e.layer);
                ++letti[parte];
                if (std::none_of(ammessi.begin(), ammessi.end(), [v](double a) { return std::abs(a - v) <= 1; })) {
                    ++fuori;
                    if (esempi.size() < 20)
                        esempi << QStringLiteral("%1 %2: %3 (%4)").arg(membro.nome, e.layer, e.testo,
                                                                        parte.isEmpty() ? QStringLiteral("no rows") : parte);
                }
            }
        }
    }
    int totale = 0;
    for (const auto& [parte, n] : letti)
        totale += n;
    EXPECT_EQ(fuori, 0) << fuori << " of " << totale << " measures off, among them:\n"
                        << esempi.join(u'\n').toStdString();
    for (const char* parte : {"housing", "axis height", "feet", "output shaft", "hollow bore", "output flange", "input shaft",
                              "compact motor", "motor body", "motor flange", "input flange"})
        EXPECT_GT(letti[QString::fromLatin1(parte)], 0) << parte << ": no measure read";
}

namespace {

// The circles of a layer, largest first.
std::vector<double> Raggi(const ModelloDxf& m, const QString& layer)
{
    std::vector<double> r;
    for (const ElementoDxf& e : m.elementi)
        if (e.tipo == ElementoDxf::Tipo::Cerchio && e.layer == layer)
            r.push_back(e.raggio);
    std::sort(r.rbegin(), r.rend());
    return r;
}

ModelloDxf Leggi(const MembroDxf& membro)
{
    EXPECT_TRUE(membro.modello) << membro.nome.toStdString() << ": unreadable";   // else its checks are not made
    return membro.modello ? *membro.modello : ModelloDxf{};
}

// Set LUNAR_PNG_DXF to a folder to look at the drawings a test reads.
void Salva(const ModelloDxf& m, const QString& nome)
{
    const QString cartella = qEnvironmentVariable("LUNAR_PNG_DXF");
    if (cartella.isEmpty())
        return;
    QImage immagine(1200, 900, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter pittore(&immagine);
    DisegnaDxf(pittore, m, QRectF(10, 10, 1180, 880), Qt::white);
    pittore.end();
    immagine.save(QDir(cartella).filePath(nome + QStringLiteral(".png")));
}

} // namespace

// A motor or adapter flange seen face on has as many bolt holes as its row says (IEC
// 60072-1: eight from frame 225 on), and series S's flange forms are drawn as large as
// their rows' P (TabComuniforme), the small flange FA too.
TEST(MisureDxf, FlangesFaceOnAreThoseOfTheirRows)
{
    static const QRegularExpression flangiaIec(QStringLiteral(R"(^(IEC|PAM)(\d+)_FLANGIA(_MOTORE)?(_B5)?$)"));
    static const QRegularExpression nomeS(QStringLiteral(R"(^S(\d+)_)"));
    const TabellaLetta motori = LeggiTabella(FileMotori(), QStringLiteral("DIMENSIOI_IEC_B5_HT"));
    QMap<int, int> fori;   // frame -> holes of its B5 flange
    for (size_t r = 0; r < motori.righe.size(); ++r)
        fori[Telaio(motori.Valore(r, QStringLiteral("Motore")).toString())] = motori.Valore(r, QStringLiteral("NFS")).toInt();
    ASSERT_EQ(fori.value(225), 8);
    const TabellaLetta formeS = LeggiTabella(FileSerie(QStringLiteral("S")), QStringLiteral("TabComuniforme"));
    const auto p = [&](const QString& taglia, const char* forma) {
        for (size_t r = 0; r < formeS.righe.size(); ++r)
            if (formeS.Valore(r, QStringLiteral("Grandezza")).toString() == QStringLiteral("S") + taglia
                && formeS.Valore(r, QStringLiteral("Forma")).toString() == QLatin1String(forma))
                return formeS.Valore(r, QStringLiteral("P")).toDouble();
        return 0.0;
    };
    int facce225 = 0, flangeS = 0;
    for (const QString& serie : CodiciSerie()) {
        for (const MembroDxf& membro : MembriDxf(serie)) {
            static const ModelloDxf illeggibile;
            const ModelloDxf& m = membro.modello ? *membro.modello : illeggibile;
            EXPECT_TRUE(membro.modello) << membro.nome.toStdString() << ": unreadable";
            const QString nome = QFileInfo(membro.nome).completeBaseName().toUpper();
            QSet<QString> layer;
            for (const ElementoDxf& e : m.elementi)
                layer << e.layer;
            bool salva = false;
            for (const QString& l : layer) {
                const auto f = flangiaIec.match(l);
                const std::vector<double> r = Raggi(m, l);
                if (!f.hasMatch() || r.size() < 3)
                    continue;   // seen edge on: no circles
                // Outer rim, spigot, then the holes: the small circles.
                const auto foriVisti = std::count_if(r.begin(), r.end(), [&](double x) { return x < 0.1 * r.front(); });
                EXPECT_EQ(foriVisti, fori.value(f.captured(2).toInt())) << membro.nome.toStdString() << " " << l.toStdString();
                if (f.captured(2) == QLatin1String("225")) {
                    ++facce225;
                    salva = true;
                }
            }
            if (serie == QLatin1String("S")) {
                const QString taglia = nomeS.match(nome).captured(1);
                for (const auto& [l, forma] : {std::pair{"USC_FLANGIA", "F"}, std::pair{"USC_FLANGIA_PICCOLA", "FA"}}) {
                    const std::vector<double> r = Raggi(m, QString::fromLatin1(l));
                    if (taglia.isEmpty() || r.empty())
                        continue;
                    EXPECT_NEAR(2 * r.front(), p(taglia, forma), 1) << membro.nome.toStdString() << " " << l;
                    ++flangeS;
                    salva = true;
                }
            }
            if (salva)
                Salva(m, serie + QLatin1Char('_') + nome);
        }
    }
    EXPECT_GT(facce225, 0);
    EXPECT_GE(flangeS, 10);
}

namespace {

// Where the part drawn on a layer reaches, in drawing coordinates: its lines and
// circles, without the measures printed beside it (yellow, colour 2).
QRectF Estensione(const ModelloDxf& m, const QString& layer)
{
    ModelloDxf solo;
    for (const ElementoDxf& e : m.elementi)
        if (e.layer == layer && e.tipo != ElementoDxf::Tipo::Testo && e.colore != 2)
            solo.elementi.push_back(e);
    return solo.Estensione();
}

// The drawings of a series' views ("R", "FB") by their upper-case member name, loose
// ones too.
std::map<QString, ModelloDxf> Disegni(const QString& serie, const QString& viste)
{
    const auto vista = [&viste](const QString& nome) {
        return nome.size() > 6 && viste.contains(nome.at(nome.size() - 5), Qt::CaseInsensitive);
    };
    std::map<QString, ModelloDxf> d;
    for (const MembroDxf& membro : MembriDxf(serie))
        if (vista(membro.nome))
            d[membro.nome.toUpper()] = Leggi(membro);
    const QString sciolto = QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/DXF"));
    for (const QFileInfo& f : QDir(sciolto).entryInfoList({QStringLiteral("*.DXF")}, QDir::Files)) {
        QFile file(f.filePath());
        if (vista(f.fileName()) && file.open(QIODevice::ReadOnly)) {
            QBuffer buffer;
            buffer.setData(file.readAll());
            buffer.open(QIODevice::ReadOnly);
            d[f.fileName().toUpper()] = Leggi(MembroDxf{f.fileName(), LeggiModelloDxf(buffer)});
        }
    }
    return d;
}

// The side drawings (view R) of a type ("C412", "KZR44"): those of IEC input, and in
// series KZ of every form but the upright V.
QStringList DisegniDiLato(const TabellaLetta& file, const QString& tipo)
{
    QStringList nomi;
    for (size_t r = 0; r < file.righe.size(); ++r)
        if (file.Valore(r, QStringLiteral("Tipo")).toString() == tipo && file.Valore(r, QStringLiteral("Vista")).toString() == u"R"
            && file.Valore(r, QStringLiteral("Riduttore")).toString() != u"C"
            && file.Valore(r, QStringLiteral("Forma")).toString() != u"V"
            && !nomi.contains(file.Valore(r, QStringLiteral("NOMEFILE")).toString().toUpper()))
            nomi << file.Valore(r, QStringLiteral("NOMEFILE")).toString().toUpper();
    return nomi;
}

} // namespace

// Every adapter row (TabPam) is drawn as long as its "7" (LA, from the output reference
// to the face the motor bolts to) says, in every side drawing of its type: the flange
// ends there, the motor's outline starts there, and the bell joins the housing to the
// flange.
TEST(MisureDxf, AdaptersAreAsLongAsTheirRows)
{
    int righe = 0, fuori = 0;
    double peggiore = -1;
    QString peggioreDove;
    QStringList esempi;
    for (const QString& serie : CodiciSerie()) {
        const bool kz = serie == QLatin1String("KZ");
        const std::map<QString, ModelloDxf> disegni = Disegni(serie, QStringLiteral("R"));
        const TabellaLetta pam = LeggiTabella(FileSerie(serie), QStringLiteral("TabPam"));
        const TabellaLetta file = LeggiTabella(FileSerie(serie), QStringLiteral("DXF_File"));
        ASSERT_FALSE(pam.righe.empty()) << serie.toStdString();
        for (size_t r = 0; r < pam.righe.size(); ++r) {
            const QString tipo = pam.Valore(r, QStringLiteral("Tipo")).toString();
            const int telaio = pam.Valore(r, QStringLiteral("Flangia")).toInt();
            const QString forma = pam.Valore(r, QStringLiteral("FormaCostruttiva")).toString();
            const double la = pam.Valore(r, QStringLiteral("LA")).toDouble();
            const QString p = QStringLiteral("PAM%1_").arg(telaio);
            const QStringList nomi = DisegniDiLato(file, tipo);
            EXPECT_FALSE(nomi.isEmpty()) << tipo.toStdString() << ": no side drawing";
            ++righe;
            for (const QString& nome : nomi) {
                const auto d = disegni.find(nome);
                ASSERT_NE(d, disegni.end()) << nome.toStdString();
                const QRectF flangia = Estensione(d->second, p + QStringLiteral("FLANGIA") + (kz ? QLatin1Char('_') + forma : QString()));
                const QRectF motore = Estensione(d->second, p + QStringLiteral("MOTORE"));
                const QRectF lanterna = Estensione(d->second, p + QStringLiteral("LANTERNA"));
                const QRectF carcassa = Estensione(d->second, QStringLiteral("CARCASSA"));
                const QString dove = QStringLiteral("%1 %2 %3 in %4").arg(tipo).arg(telaio).arg(forma, nome);
                if (flangia.isNull() || motore.isNull() || lanterna.isNull()) {
                    ADD_FAILURE() << dove.toStdString() << ": adapter not drawn";
                    continue;
                }
                const double scarto = std::max(std::abs(flangia.right() - la), std::abs(motore.left() - la));
                if (scarto > peggiore)
                    peggiore = scarto, peggioreDove = QStringLiteral("%1: flange face at %2, table %3").arg(dove).arg(flangia.right()).arg(la);
                fuori += scarto > 0.5 ? 1 : 0;
                if (scarto > 0.5 && esempi.size() < 10)
                    esempi << QStringLiteral("%1: flange face at %2, motor from %3, table %4")
                                  .arg(dove).arg(flangia.right()).arg(motore.left()).arg(la);
                EXPECT_GE(lanterna.right(), flangia.left()) << dove.toStdString() << ": the bell stops short of its flange";
                EXPECT_LE(lanterna.left(), carcassa.right()) << dove.toStdString() << ": the bell stands off the housing";
            }
        }
    }
    EXPECT_LE(peggiore, 0.5) << "worst: " << peggioreDove.toStdString() << "\n" << esempi.join(u'\n').toStdString();
    EXPECT_GT(righe, 400);
    std::cout << "[ adapters ] " << righe << " rows, " << fuori << " drawings off; worst " << peggiore << " mm: " << peggioreDove.toStdString() << "\n";
}

namespace {

// IEC 60072-1 FF flanges by outer diameter P: bolt circle M and number of holes.
const std::map<int, std::pair<double, int>>& FlangeFF()
{
    static const std::map<int, std::pair<double, int>> f = {
        {90, {75, 4}},    {120, {100, 4}}, {140, {115, 4}}, {160, {130, 4}}, {200, {165, 4}}, {250, {215, 4}},
        {300, {265, 4}},  {350, {300, 4}}, {400, {350, 4}}, {450, {400, 8}}, {550, {500, 8}}, {660, {600, 8}}};
    return f;
}

// A flange seen face on: its rim (the largest circle), its spigot and its bolt holes.
struct FlangiaVista {
    double p = 0;
    double spigot = 0;
    std::vector<double> fori;        // diameters
    std::vector<double> cerchioFori; // diameter of the circle through each hole's centre
};

FlangiaVista FlangiaDiFronte(const ModelloDxf& m, const QString& layer)
{
    std::vector<const ElementoDxf*> c;
    for (const ElementoDxf& e : m.elementi)
        if (e.layer == layer && e.tipo == ElementoDxf::Tipo::Cerchio)
            c.push_back(&e);
    std::sort(c.begin(), c.end(), [](auto a, auto b) { return a->raggio > b->raggio; });
    FlangiaVista f;
    if (c.size() < 2)
        return f;
    f.p = 2 * c[0]->raggio;
    for (const ElementoDxf* e : c) {
        if (e->raggio >= 0.1 * c[0]->raggio) {
            if (e != c[0] && std::hypot(e->centro.x() - c[0]->centro.x(), e->centro.y() - c[0]->centro.y()) < 1)
                f.spigot = std::max(f.spigot, 2 * e->raggio);
            continue;
        }
        f.fori.push_back(2 * e->raggio);
        f.cerchioFori.push_back(2 * std::hypot(e->centro.x() - c[0]->centro.x(), e->centro.y() - c[0]->centro.y()));
    }
    return f;
}

} // namespace

// Every output flange is drawn as its row says. Series A, C and F: face on, as large
// as its row's P, with the bolt holes of the IEC FF flange of that size (count and bolt
// circle) as large as the flange's row says (S of the row "F" & letter). Series KZ: each
// flange form (FA, FR, FC, FCR) as large across as its row's P.
TEST(MisureDxf, OutputFlangesAreThoseOfTheirRows)
{
    static const QRegularExpression nome(QStringLiteral(R"(^(KZR|KZ|[ACF])(\d+)(FC)?_([RFB])\.DXF$)"));
    static const QRegularExpression layerAcf(QStringLiteral(R"(^USC_FLANGIA_([ABC])(?:_[12])?$)"));
    static const QRegularExpression layerKz(QStringLiteral(R"(^USC_FLANGIA(?:_(R|C|CR))?_[12]$)"));
    int provate = 0, kz = 0, nonOfferte = 0, senzaRigaFori = 0, fuori = 0;
    double peggiore = -1;
    QString peggioreDove;
    std::map<QString, int> perSerie;
    // The holes of the flanges alone ("F" & letter: S a hole, not the housing's height), by diameter.
    static const QRegularExpression sola(QStringLiteral("^F[ABC]$"));
    std::map<double, double> foriPerDiametro;
    for (const char* serie : {"A", "C", "F"}) {
        const TabellaLetta t = LeggiTabella(FileSerie(QString::fromLatin1(serie)), QStringLiteral("TabComuniforme"));
        for (size_t i = 0; i < t.righe.size(); ++i) {
            const double p = t.Valore(i, QStringLiteral("P")).toDouble(), s = t.Valore(i, QStringLiteral("S")).toDouble();
            if (sola.match(t.Valore(i, QStringLiteral("Forma")).toString()).hasMatch() && s < 0.2 * p)
                foriPerDiametro[p] = s;
        }
    }
    for (const QString& serie : {QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("F"), QStringLiteral("KZ")}) {
        const TabellaLetta forme = LeggiTabella(FileSerie(serie), QStringLiteral("TabComuniforme"));
        const auto riga = [&](const QString& grandezza, const QString& forma) -> std::optional<size_t> {
            for (size_t r = 0; r < forme.righe.size(); ++r)
                if (forme.Valore(r, QStringLiteral("Grandezza")).toString() == grandezza
                    && forme.Valore(r, QStringLiteral("Forma")).toString() == forma)
                    return r;
            return std::nullopt;
        };
        const auto annota = [&](double scarto, const QString& dove) {
            if (scarto > peggiore)
                peggiore = scarto, peggioreDove = dove;
        };
        for (const auto& [membro, m] : Disegni(serie, serie == u"A" || serie == u"KZ" ? QStringLiteral("R") : QStringLiteral("FB"))) {
            const auto n = nome.match(membro);
            // Face on: series A and KZ from the side (R), C and F along the output (F, B).
            if (!n.hasMatch() || (n.captured(4) == u"R") != (serie == u"A" || serie == u"KZ"))
                continue;
            const QString grandezza = (serie == u"KZ" ? QStringLiteral("KZ") : serie) + n.captured(2);
            QSet<QString> layer;
            for (const ElementoDxf& e : m.elementi)
                layer << e.layer;
            for (const QString& l : layer) {
                const QString dove = membro + QLatin1Char(' ') + l;
                if (serie == u"KZ") {
                    const auto k = layerKz.match(l);
                    if (!k.hasMatch())
                        continue;
                    const auto r = riga(grandezza, QStringLiteral("F") + (k.captured(1).isEmpty() ? QStringLiteral("A") : k.captured(1)));
                    if (!r) {   // a form the size does not offer: no unit draws it
                        ++nonOfferte;
                        continue;
                    }
                    const double p = forme.Valore(*r, QStringLiteral("P")).toDouble();
                    const QRectF e = Estensione(m, l);
                    const double scarto = std::abs(e.width() - p);
                    annota(scarto, QStringLiteral("%1: %2 across, row %3").arg(dove).arg(e.width()).arg(p));
                    fuori += scarto > 0.5 ? 1 : 0;
                    EXPECT_LE(scarto, 0.5) << dove.toStdString() << ": " << e.width() << " across, row P " << p;
                    ++provate, ++kz, ++perSerie[serie];
                    continue;
                }
                const auto a = layerAcf.match(l);
                if (!a.hasMatch())
                    continue;
                const QString lettera = a.captured(1);
                // Series C's rows of a flange are those of its form UF with the letter.
                const auto r = riga(grandezza, (serie == u"C" ? QStringLiteral("UF") : QStringLiteral("F")) + lettera);
                const auto foro = riga(grandezza, QStringLiteral("F") + lettera);
                if (!r) {   // a flange the size does not offer: no unit draws it
                    ++nonOfferte;
                    continue;
                }
                const FlangiaVista f = FlangiaDiFronte(m, l);
                if (!foro || f.p == 0) {
                    ADD_FAILURE() << dove.toStdString() << (f.p == 0 ? ": not drawn face on" : ": no row F & letter");
                    continue;
                }
                const double p = forme.Valore(*r, QStringLiteral("P")).toDouble();
                // The row "F" & letter holds the holes where it is the flange's own (series C
                // has forms FA and FC of its own: there the flange of that size's row "FB"
                // or another series' row of that diameter tells the holes).
                double s = forme.Valore(*foro, QStringLiteral("S")).toDouble();
                if (forme.Valore(*foro, QStringLiteral("P")).toDouble() != p || (serie == u"C" && lettera != QLatin1String("B"))) {
                    // None: series C's flanges A and C whose diameter no flange row has;
                    // their holes are held to the rim below.
                    s = foriPerDiametro.contains(p) ? foriPerDiametro.at(p) : 0;
                    if (s == 0)
                        ++senzaRigaFori;
                }
                const auto ff = FlangeFF().find(static_cast<int>(p));
                double scarto = std::abs(f.p - p);
                EXPECT_LE(std::abs(f.p - p), 0.5) << dove.toStdString() << ": Ø" << f.p << ", row P " << p;
                if (ff != FlangeFF().end()) {
                    EXPECT_EQ(f.fori.size(), static_cast<size_t>(ff->second.second)) << dove.toStdString() << ": holes";
                } else {   // no IEC flange of that size: the holes of the next, on the rim
                    EXPECT_TRUE(f.fori.size() == 4 || f.fori.size() == 8) << dove.toStdString() << ": " << f.fori.size() << " holes";
                }
                for (size_t i = 0; i < f.fori.size(); ++i) {
                    if (s > 0)
                        scarto = std::max(scarto, std::abs(f.fori[i] - s));
                    if (ff != FlangeFF().end())
                        scarto = std::max(scarto, std::abs(f.cerchioFori[i] - ff->second.first));
                    EXPECT_GT(f.cerchioFori[i] - f.fori[i], f.spigot) << dove.toStdString() << ": hole in the spigot";
                    EXPECT_LT(f.cerchioFori[i] + f.fori[i], p) << dove.toStdString() << ": hole past the rim";
                }
                EXPECT_FALSE(f.fori.empty()) << dove.toStdString();
                annota(scarto, QStringLiteral("%1: Ø%2 (row %3), %4 holes Ø%5 (row %6) on Ø%7")
                                   .arg(dove).arg(f.p).arg(p).arg(f.fori.size()).arg(f.fori.empty() ? 0 : f.fori[0]).arg(s)
                                   .arg(f.cerchioFori.empty() ? 0 : f.cerchioFori[0]));
                fuori += scarto > 0.5 ? 1 : 0;
                EXPECT_LE(scarto, 0.5) << dove.toStdString() << ": holes Ø" << (f.fori.empty() ? 0 : f.fori[0]) << " on Ø"
                                       << (f.cerchioFori.empty() ? 0 : f.cerchioFori[0]) << ", row S " << s;
                ++provate, ++perSerie[serie];
            }
        }
    }
    for (const char* serie : {"A", "C", "F", "KZ"})
        EXPECT_GT(perSerie[QString::fromLatin1(serie)], 0) << serie << ": no flange tried";
    std::cout << "[ flanges ] " << provate << " flanges drawn (" << kz << " KZ), " << fuori << " off, " << nonOfferte
              << " layers of flanges their size does not offer passed over, " << senzaRigaFori
              << " with holes no row gives; worst " << peggiore << " mm: "
              << peggioreDove.toStdString() << "\n";
}

// A hollow output shaft's sleeve (the largest circle of a bore's layer) leaves a real wall
// under the DIN 6885 keyway of its bore: a tenth of the bore and 3 mm at least.
TEST(MisureDxf, EveryHollowSleeveLeavesAWallUnderItsKeyway)
{
    static const QRegularExpression strato(QStringLiteral(R"(^USC_CAVO_(\d+)$)"));
    // DIN 6885-1: upper end of the shaft range, depth of the keyway in the hub (t2).
    static const std::pair<double, double> t2[] = {{12, 1.8}, {17, 2.3}, {22, 2.8}, {30, 3.3}, {38, 3.3},
                                                    {44, 3.3}, {50, 3.8}, {58, 4.3}, {65, 4.4}, {75, 4.9},
                                                    {85, 5.4}, {95, 5.4}, {110, 6.4}, {130, 7.4}};
    int manicotti = 0;
    double minimo = 1e9;
    std::string doveMinimo;
    for (const QString& serie : CodiciSerie()) {
        // The views along the output axis: across the motor axis in A, S and KZ, along it in C and F.
        const bool lungoAsse = serie == QLatin1String("C") || serie == QLatin1String("F");
        for (const auto& [nome, m] : Disegni(serie, lungoAsse ? QStringLiteral("FB") : QStringLiteral("RL"))) {
            QSet<QString> layer;
            for (const ElementoDxf& e : m.elementi)
                layer << e.layer;
            for (const QString& l : layer) {
                const auto f = strato.match(l);
                if (!f.hasMatch())
                    continue;
                const double foro = f.captured(1).toDouble();
                const std::vector<double> r = Raggi(m, l);
                if (r.empty()) {   // seen along its axis a sleeve is round
                    ADD_FAILURE() << nome.toStdString() << " " << l.toStdString() << ": no circle";
                    continue;
                }
                const auto cava = std::find_if(std::begin(t2), std::end(t2), [&](const auto& c) { return foro <= c.first; });
                ASSERT_NE(cava, std::end(t2)) << foro;
                const double parete = r.front() - foro / 2 - cava->second;
                EXPECT_GE(parete, std::max(3.0, 0.1 * foro)) << nome.toStdString() << " " << l.toStdString();
                if (parete / foro < minimo) {
                    minimo = parete / foro;
                    doveMinimo = nome.toStdString() + " " + l.toStdString() + ": " + std::to_string(parete) + " mm";
                }
                ++manicotti;
            }
        }
    }
    std::cout << manicotti << " sleeves, the thinnest wall under the keyway " << doveMinimo << "\n";
    EXPECT_GE(manicotti, 100);
}

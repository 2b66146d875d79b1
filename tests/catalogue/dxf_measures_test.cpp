// One dimension model: every measure a catalogue DXF drawing prints is a value of the
// rows its unit's dimension sheet prints (the series' dimension tables and the motor
// tables), so that the two drawings of a unit never disagree.
#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QPainter>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <iostream>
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
        const QString archivio =
            QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/DXF/D%1.DAT").arg(serie));
        for (const MembroLetto& membro : LeggiArchivio(archivio)) {
            const QString taglia = nomeDisegno.match(membro.nome.toUpper()).captured(1);
            if (taglia.isEmpty())
                continue;   // the special drawings of data/dxf/dxf.txt
            QBuffer buffer;
            buffer.setData(membro.dati);
            buffer.open(QIODevice::ReadOnly);
            const auto modello = LeggiModelloDxf(buffer);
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

ModelloDxf Leggi(const MembroLetto& membro)
{
    QBuffer buffer;
    buffer.setData(membro.dati);
    buffer.open(QIODevice::ReadOnly);
    const auto modello = LeggiModelloDxf(buffer);
    return modello ? *modello : ModelloDxf{};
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
        const QString archivio = QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/DXF/D%1.DAT").arg(serie));
        for (const MembroLetto& membro : LeggiArchivio(archivio)) {
            const ModelloDxf m = Leggi(membro);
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
        const QString archivio = QDir(CartellaCatalogo()).filePath(QStringLiteral("Disegni/DXF/D%1.DAT").arg(serie));
        for (const MembroLetto& membro : LeggiArchivio(archivio)) {
            const ModelloDxf m = Leggi(membro);
            QSet<QString> layer;
            for (const ElementoDxf& e : m.elementi)
                layer << e.layer;
            for (const QString& l : layer) {
                const auto f = strato.match(l);
                if (!f.hasMatch())
                    continue;
                const double foro = f.captured(1).toDouble();
                const std::vector<double> r = Raggi(m, l);
                if (r.empty())
                    continue;   // a view across the output axis: the sleeve edge on
                const auto cava = std::find_if(std::begin(t2), std::end(t2), [&](const auto& c) { return foro <= c.first; });
                ASSERT_NE(cava, std::end(t2)) << foro;
                const double parete = r.front() - foro / 2 - cava->second;
                EXPECT_GE(parete, std::max(3.0, 0.1 * foro)) << membro.nome.toStdString() << " " << l.toStdString();
                if (parete / foro < minimo) {
                    minimo = parete / foro;
                    doveMinimo = membro.nome.toStdString() + " " + l.toStdString() + ": " + std::to_string(parete) + " mm";
                }
                ++manicotti;
            }
        }
    }
    std::cout << manicotti << " sleeves, the thinnest wall under the keyway " << doveMinimo << "\n";
    EXPECT_GE(manicotti, 100);
}

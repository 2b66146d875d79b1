// The sample catalogue read as an engineer reads a maker's catalogue: motor flanges of the
// standard, output shafts that carry their torque, a size ladder without gaps, and motor
// data that grow with the frame.
#include <QMap>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <numbers>
#include <sstream>
#include <string>

#include "series_support.h"

namespace {

struct Flangia {
    double p, m, n, s;
    int fori;
};

// IEC 60072-1: the FF (B5) and FT (B14) flange of each motor frame; frame 27, outside the
// standard, takes FF75 and FT55.
const QMap<int, QPair<Flangia, Flangia>>& FlangeIec()
{
    static const QMap<int, QPair<Flangia, Flangia>> f = {
        {27, {{90, 75, 60, 5.8, 4}, {70, 55, 40, 5, 4}}},          {56, {{120, 100, 80, 7, 4}, {80, 65, 50, 5, 4}}},
        {63, {{140, 115, 95, 10, 4}, {90, 75, 60, 5, 4}}},         {71, {{160, 130, 110, 10, 4}, {105, 85, 70, 6, 4}}},
        {80, {{200, 165, 130, 12, 4}, {120, 100, 80, 6, 4}}},      {90, {{200, 165, 130, 12, 4}, {140, 115, 95, 8, 4}}},
        {100, {{250, 215, 180, 14.5, 4}, {160, 130, 110, 8, 4}}},  {112, {{250, 215, 180, 14.5, 4}, {160, 130, 110, 8, 4}}},
        {132, {{300, 265, 230, 14.5, 4}, {200, 165, 130, 10, 4}}}, {160, {{350, 300, 250, 18.5, 4}, {250, 215, 180, 12, 4}}},
        {180, {{350, 300, 250, 18.5, 4}, {250, 215, 180, 12, 4}}}, {200, {{400, 350, 300, 18.5, 4}, {}}},
        {225, {{450, 400, 350, 18.5, 8}, {}}},
    };
    return f;
}

void ControllaFlangia(const Flangia& atteso, const TabellaLetta& t, size_t riga, const QStringList& colonne)
{
    EXPECT_DOUBLE_EQ(t.Valore(riga, colonne[0]).toDouble(), atteso.p) << "outer P";
    EXPECT_DOUBLE_EQ(t.Valore(riga, colonne[1]).toDouble(), atteso.m) << "bolt circle M";
    EXPECT_DOUBLE_EQ(t.Valore(riga, colonne[2]).toDouble(), atteso.n) << "spigot N";
    EXPECT_DOUBLE_EQ(t.Valore(riga, colonne[3]).toDouble(), atteso.s) << "holes S";
    EXPECT_EQ(t.Valore(riga, colonne[4]).toInt(), atteso.fori) << "number of holes";
}

// The size of a catalogue type: "A402_" -> 40, "KZR 44_" -> 44, "A402NH" -> 40.
int GrandezzaDi(const QString& serie, const QString& tipo)
{
    static const QRegularExpression kz(QStringLiteral(R"(^KZR? ?(\d+))"));
    static const QRegularExpression altre(QStringLiteral(R"(^[A-Z](\d+)\d)"));
    return (serie == QLatin1String("KZ") ? kz : altre).match(tipo).captured(1).toInt();
}

// The highest rated output torque of each size, over its units and input speeds.
QMap<int, double> CoppieMassime(const QString& serie)
{
    QMap<int, double> m;
    const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("TabellaPam"));
    for (size_t r = 0; r < t.righe.size(); ++r) {
        double& massima = m[GrandezzaDi(serie, t.Valore(r, QStringLiteral("size")).toString())];
        for (const char* giri : {"2800", "1400", "900", "500"})
            massima = std::max(massima, t.Valore(r, QStringLiteral("M2_") + QLatin1String(giri)).toDouble());
    }
    return m;
}

// The frame number of a motor type or dimension key: "HT100LD" -> 100.
int Telaio(const QString& motore)
{
    static const QRegularExpression numero(QStringLiteral(R"(^[A-Z]+(\d+))"));
    return numero.match(motore).captured(1).toInt();
}

} // namespace

TEST(Ingegneria, AdaptersAndMotorsCarryTheIecFlangesOfTheirFrame)
{
    for (const QString& serie : CodiciSerie()) {
        const TabellaLetta t = LeggiTabella(FileSerie(serie), QStringLiteral("TabPam"));
        ASSERT_FALSE(t.righe.empty()) << serie.toStdString();
        for (size_t r = 0; r < t.righe.size(); ++r) {
            const int telaio = t.Valore(r, QStringLiteral("Flangia")).toInt();
            const bool b14 = t.Valore(r, QStringLiteral("FormaCostruttiva")).toString() == QLatin1String("B14");
            SCOPED_TRACE((serie + QLatin1Char(' ') + t.Valore(r, QStringLiteral("Tipo")).toString()).toStdString() + " frame " +
                         std::to_string(telaio) + (b14 ? " B14" : " B5"));
            ASSERT_TRUE(FlangeIec().contains(telaio));
            ControllaFlangia(b14 ? FlangeIec()[telaio].second : FlangeIec()[telaio].first, t, r, Testi({"P1", "M1", "N1", "S1", "NS1"}));
        }
    }
    for (const char* tabella : {"DIMENSIOI_IEC_B5_HT", "DIMENSIOI_IEC_B5_FA", "DIMENSIOI_IEC_B5_FD"}) {
        const TabellaLetta t = LeggiTabella(FileMotori(), QString::fromLatin1(tabella));
        ASSERT_FALSE(t.righe.empty()) << tabella;
        for (size_t r = 0; r < t.righe.size(); ++r) {
            const QString motore = t.Valore(r, QStringLiteral("Motore")).toString();
            SCOPED_TRACE(QStringLiteral("%1 %2").arg(QString::fromLatin1(tabella), motore).toStdString());
            ASSERT_TRUE(FlangeIec().contains(Telaio(motore)));
            ControllaFlangia(FlangeIec()[Telaio(motore)].first, t, r, Testi({"FP", "FM", "FN", "FS", "NFS"}));
        }
    }
}

TEST(Ingegneria, SolidOutputShaftsCarryTheirTorqueAndMatchTheHollowBores)
{
    // Series, the output code of the solid shaft, the output code of the hollow one
    // (series A's S is the hollow shaft for a shrink disc, its solid shaft the double one).
    const QMap<QString, QPair<QString, QString>> forme = {
        {QStringLiteral("A"), {QStringLiteral("D"), QStringLiteral("H")}},
        {QStringLiteral("C"), {QStringLiteral("UP"), QStringLiteral("UH")}},
        {QStringLiteral("F"), {QStringLiteral("UP"), QStringLiteral("UH")}},
        {QStringLiteral("S"), {QStringLiteral("P"), QStringLiteral("H")}},
        {QStringLiteral("KZ"), {QStringLiteral("P"), QStringLiteral("FH")}}};
    for (const QString& serie : CodiciSerie()) {
        const QString file = FileSerie(serie);
        QMap<int, QList<double>> cavi;
        const TabellaLetta alberi = LeggiTabella(file, QStringLiteral("AlberiCavo"));
        for (size_t r = 0; r < alberi.righe.size(); ++r)
            for (const char* colonna : {"D1", "D2", "D3"}) {
                const double d = alberi.Valore(r, QString::fromLatin1(colonna)).toDouble();
                if (d > 0)
                    cavi[GrandezzaDi(serie, alberi.Valore(r, QStringLiteral("Tipo")).toString())] << d;
            }
        const QMap<int, double> coppie = CoppieMassime(serie);
        ASSERT_FALSE(coppie.isEmpty()) << serie.toStdString();
        for (auto it = coppie.cbegin(); it != coppie.cend(); ++it) {
            const QString grandezza = serie + QString::number(it.key());
            SCOPED_TRACE(grandezza.toStdString());
            const double d = Scalare(file, QStringLiteral("SELECT D FROM TabComuniforme WHERE Grandezza = '%1' AND Forma = '%2'")
                                               .arg(grandezza, forme[serie].first)).toDouble();
            if (serie == QLatin1String("A") && it.key() < 50)
                continue;   // series A 40 has hollow shafts only
            ASSERT_GT(d, 0);
            // A keyed shaft: tau = 16 T / (pi d^3) within 60 MPa at the rated torque.
            const double tau = 16.0 * it.value() * 1000.0 / (std::numbers::pi * d * d * d);
            EXPECT_LE(tau, 60.0) << it.value() << " Nm on " << d << " mm";
            // The hollow bores of the size are of one class with its solid shaft.
            const QList<double>& bori = cavi.value(it.key());
            if (bori.isEmpty())
                continue;
            const double minimo = *std::min_element(bori.begin(), bori.end());
            EXPECT_LE(d, 1.25 * minimo) << "solid " << d << " mm, smallest bore " << minimo << " mm";
            EXPECT_GE(d, 0.8 * minimo) << "solid " << d << " mm, smallest bore " << minimo << " mm";
        }
    }
}

TEST(Ingegneria, MotorsGrowWithTheFrameAndStartAsRealMotorsDo)
{
    // Every motor of a frame number is shorter than every motor of the next one.
    for (const char* tabella : {"DIMENSIOI_IEC_B5_HT", "DIMENSIOI_IEC_B5_FA", "DIMENSIOI_IEC_B5_FD"}) {
        const TabellaLetta t = LeggiTabella(FileMotori(), QString::fromLatin1(tabella));
        QMap<int, QPair<double, double>> lunghezze;   // frame -> shortest, longest LB
        for (size_t r = 0; r < t.righe.size(); ++r) {
            const double lb = t.Valore(r, QStringLiteral("LB")).toDouble();
            auto it = lunghezze.find(Telaio(t.Valore(r, QStringLiteral("Motore")).toString()));
            if (it == lunghezze.end())
                lunghezze.insert(Telaio(t.Valore(r, QStringLiteral("Motore")).toString()), {lb, lb});
            else
                *it = {std::min(it->first, lb), std::max(it->second, lb)};
        }
        ASSERT_GT(lunghezze.size(), 5) << tabella;
        for (auto it = std::next(lunghezze.cbegin()); it != lunghezze.cend(); ++it)
            EXPECT_LT(std::prev(it).value().second, it.value().first) << tabella << ": frame " << std::prev(it).key() << " against " << it.key();
    }
    // Ms/Mn falls with the pole count and varies with the frame, within what makers publish.
    const TabellaLetta m = LeggiTabella(FileMotori(), QStringLiteral("Motori_Singoli"));
    QMap<int, QSet<double>> perPoli;
    QMap<QString, QMap<int, double>> perTelaio;
    for (size_t r = 0; r < m.righe.size(); ++r) {
        const int poli = m.Valore(r, QStringLiteral("Poli")).toInt();
        const double ms = m.Valore(r, QStringLiteral("Ms_Mn")).toDouble();
        EXPECT_TRUE(ms >= 1.6 && ms <= 3.2) << ms;
        perPoli[poli] << ms;
        perTelaio[m.Valore(r, QStringLiteral("Tipo")).toString()][poli] = ms;
    }
    EXPECT_GE(perPoli[4].size(), 4) << "4-pole motors of every frame start alike";
    for (auto it = perTelaio.cbegin(); it != perTelaio.cend(); ++it) {
        double prima = 10;
        for (auto p = it.value().cbegin(); p != it.value().cend(); ++p) {
            EXPECT_LT(p.value(), prima) << it.key().toStdString() << " " << p.key() << " poles";
            prima = p.value();
        }
    }
    // 230/400 V at 50 Hz, 460 V at 60 Hz: none of the old 220/380 V or 380 V at 60 Hz.
    for (const char* tabella : {"Tensione Motori_50", "Tensione Motori_60"}) {
        const TabellaLetta t = LeggiTabella(FileMotori(), QString::fromLatin1(tabella));
        for (const auto& riga : t.righe)
            for (size_t c = 2; c < riga.size(); ++c)
                for (const QString& voce : riga[c].toString().split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
                    const QString motore = voce.section(QLatin1Char('/'), -1);
                    EXPECT_NE(motore, QStringLiteral("380")) << tabella << ": " << voce.toStdString();
                }
    }
    // Two-speed currents are worked out for 400 V: every supply their rows offer at 50 Hz is
    // 400 V, in star or in delta.
    int doppie = 0;
    for (const auto& riga : LeggiTabella(FileMotori(), QStringLiteral("Tensione Motori_50")).righe) {
        if (riga[0].toString() != QLatin1String("DOPPIA"))
            continue;
        for (size_t c = 2; c < riga.size(); ++c)
            for (const QString& voce : riga[c].toString().split(QLatin1Char('\\'), Qt::SkipEmptyParts)) {
                EXPECT_TRUE(voce.split(QLatin1Char('/')).contains(QStringLiteral("400"))) << voce.toStdString();
                ++doppie;
            }
    }
    EXPECT_GE(doppie, 2);
}

// From 0.75 kW the single-speed motors are of class IE3 at least (IEC 60034-30-1, 50 Hz), as
// an engineer expects of a motor sold today, and from 0.12 kW of class IE2 at least (the legal
// floor, the standard's scope starting there); the current they state follows from that
// efficiency: In = Pn / (sqrt(3) U eta cos phi) at 400 V.
// The motor tab offers the flywheel (F1) on every frame but HT160 and HT280: each of
// those frames has its flywheel's inertia and weight, or the option would change nothing.
TEST(Ingegneria, EveryFrameOfferedTheFlywheelHasItsData)
{
    const TabellaLetta v = LeggiTabella(FileMotori(), QStringLiteral("DatiVolano"));
    QSet<QString> volani;
    for (size_t r = 0; r < v.righe.size(); ++r)
        if (v.Valore(r, QStringLiteral("Inerzia")).toDouble() > 0 && v.Valore(r, QStringLiteral("PesoVolano")).toDouble() > 0)
            volani.insert(v.Valore(r, QStringLiteral("Motore")).toString());
    static const QRegularExpression iec(QStringLiteral("^HT(\\d+)"));
    QSet<QString> telai;
    for (const char* tabella : {"Motori_Singoli", "Motori_Doppia_Polarita"}) {
        const TabellaLetta m = LeggiTabella(FileMotori(), QString::fromLatin1(tabella));
        for (size_t r = 0; r < m.righe.size(); ++r) {
            const QString tipo = m.Valore(r, QStringLiteral("Tipo")).toString();
            // The frame as the flywheel is looked up: "M1" of a compact motor, "HT71" of an IEC one.
            const QRegularExpressionMatch n = iec.match(tipo);
            const QString telaio = tipo.startsWith(u'M') ? tipo.left(2) : n.hasMatch() ? QStringLiteral("HT") + n.captured(1) : QString();
            if (!telaio.isEmpty() && telaio != QLatin1String("HT160") && telaio != QLatin1String("HT280"))
                telai.insert(telaio);
        }
    }
    ASSERT_GT(telai.size(), 10);
    for (const QString& t : telai)
        EXPECT_TRUE(volani.contains(t)) << t.toStdString();
}

TEST(Ingegneria, MotorsFrom012KwAreIe2From075KwIe3AndDrawTheCurrentOfTheirEfficiency)
{
    // Nominal IE2 efficiency [%] below 0.75 kW, for 2, 4, 6 and 8 poles.
    static const QMap<double, std::array<double, 4>> ie2 = {
        {0.12, {53.6, 59.1, 50.6, 39.8}}, {0.18, {60.4, 64.7, 56.6, 45.9}}, {0.25, {64.8, 68.5, 61.6, 50.6}},
        {0.37, {69.5, 72.7, 67.6, 56.1}}, {0.55, {74.1, 77.1, 73.1, 61.7}},
    };
    // Nominal IE3 efficiency [%] by rated power, for 2, 4, 6 and 8 poles; 9.2 kW, between
    // the standard's powers, by the standard's formula for intermediate powers.
    static const QMap<double, std::array<double, 4>> ie3 = {
        {0.75, {80.7, 82.5, 78.9, 75.0}}, {1.1, {82.7, 84.1, 81.0, 77.7}}, {1.5, {84.2, 85.3, 82.5, 79.7}},
        {2.2, {85.9, 86.7, 84.3, 81.9}},  {3, {87.1, 87.7, 85.6, 83.5}},   {4, {88.1, 88.6, 86.8, 84.8}},
        {5.5, {89.2, 89.6, 88.0, 86.2}},  {7.5, {90.1, 90.4, 89.1, 87.3}}, {9.2, {90.7, 91.0, 89.7, 88.0}},
        {11, {91.2, 91.4, 90.3, 88.6}},   {15, {91.9, 92.1, 91.2, 89.6}},  {18.5, {92.4, 92.6, 91.7, 90.1}},
        {22, {92.7, 93.0, 92.2, 90.6}},   {30, {93.3, 93.6, 92.9, 91.3}},  {37, {93.7, 93.9, 93.3, 91.8}},
        {45, {94.0, 94.2, 93.7, 92.2}},
    };
    const TabellaLetta m = LeggiTabella(FileMotori(), QStringLiteral("Motori_Singoli"));
    int controllati = 0;
    for (size_t r = 0; r < m.righe.size(); ++r) {
        const QString motore = m.Valore(r, QStringLiteral("Tipo")).toString() + m.Valore(r, QStringLiteral("Poli")).toString();
        SCOPED_TRACE(motore.toStdString());
        const double pn = m.Valore(r, QStringLiteral("Pn")).toDouble();
        const double eta = m.Valore(r, QStringLiteral("Rendimento")).toDouble();
        const double cosphi = m.Valore(r, QStringLiteral("Cosphi")).toDouble();
        EXPECT_NEAR(m.Valore(r, QStringLiteral("In")).toDouble(), 1000 * pn / (std::sqrt(3.0) * 400 * eta / 100 * cosphi), 0.006);
        if (pn < 0.12)
            continue;
        const int poli = m.Valore(r, QStringLiteral("Poli")).toInt();
        const auto& classe = pn < 0.75 ? ie2 : ie3;
        ASSERT_TRUE(classe.contains(pn) && poli >= 2 && poli <= 8 && poli % 2 == 0) << pn << " kW, " << poli << " poles";
        EXPECT_GE(eta, classe.value(pn)[static_cast<size_t>(poli / 2 - 1)]) << pn << " kW, " << poli << " poles";
        ++controllati;
    }
    EXPECT_GE(controllati, 47 + 44);
}

// A worm gear's efficiency depends on its size: at one ratio and input speed a larger
// unit (steeper lead, faster sliding, bearings a smaller share) loses less. It falls with
// the ratio and rises with the input speed, as worm gears do.
TEST(Ingegneria, WormEfficiencyRisesWithTheSizeAtEqualRatioAndSpeed)
{
    static const QRegularExpression tipo(QStringLiteral(R"(^(KZR?) (\d+)_$)"));
    const TabellaLetta t = LeggiTabella(FileSerie(QStringLiteral("KZ")), QStringLiteral("TabellaPam"));
    // variant, ratio, input speed -> size -> efficiency
    QMap<QString, QMap<double, QMap<int, QMap<int, double>>>> rendimenti;
    for (size_t r = 0; r < t.righe.size(); ++r) {
        const auto m = tipo.match(t.Valore(r, QStringLiteral("size")).toString());
        ASSERT_TRUE(m.hasMatch()) << t.Valore(r, QStringLiteral("size")).toString().toStdString();
        for (const int giri : {2800, 1400, 900, 500}) {
            const double eta = t.Valore(r, QStringLiteral("RD_%1").arg(giri)).toDouble();
            EXPECT_TRUE(eta >= 0.3 && eta <= 0.97) << eta;
            rendimenti[m.captured(1)][t.Valore(r, QStringLiteral("i")).toDouble()][giri][m.captured(2).toInt()] = eta;
        }
    }
    ASSERT_EQ(rendimenti.size(), 2);
    // Sizes 1 mm apart (49 and 50, 86 and 87) may round to one value.
    int confronti = 0;
    for (auto v = rendimenti.cbegin(); v != rendimenti.cend(); ++v)
        for (auto i = v->cbegin(); i != v->cend(); ++i)
            for (auto n = i->cbegin(); n != i->cend(); ++n)
                for (auto g = std::next(n->cbegin()); g != n->cend(); ++g, ++confronti) {
                    const auto piccola = std::prev(g);
                    std::ostringstream caso;
                    caso << v.key().toStdString() << " i " << i.key() << " at " << n.key() << ": size " << piccola.key()
                         << " against " << g.key();
                    if (g.key() >= piccola.key() + 5)
                        EXPECT_GT(g.value(), piccola.value()) << caso.str();
                    else
                        EXPECT_GE(g.value(), piccola.value()) << caso.str();
                }
    EXPECT_GT(confronti, 300);
    const auto& kz = rendimenti[QStringLiteral("KZ")];
    // At i = 100 and 1400 min-1 the largest size is clearly more efficient than the smallest.
    EXPECT_GT(kz[100][1400][150] - kz[100][1400][27], 0.1);
    EXPECT_GT(kz[7][1400][63], kz[100][1400][63]);
    EXPECT_GT(kz[100][2800][63], kz[100][500][63]);
}

TEST(Ingegneria, SeriesKzClimbsItsTorqueLadderWithoutGaps)
{
    // The largest output torque of each size: growing, never more than doubled from one
    // size to the next, by about 1.5 over the whole range.
    const QMap<int, double> coppie = CoppieMassime(QStringLiteral("KZ"));
    ASSERT_GT(coppie.size(), 10);
    for (auto it = std::next(coppie.cbegin()); it != coppie.cend(); ++it) {
        const double passo = it.value() / std::prev(it).value();
        EXPECT_GT(passo, 1.0) << "KZ " << std::prev(it).key() << " -> " << it.key();
        EXPECT_LE(passo, 2.0) << "KZ " << std::prev(it).key() << " -> " << it.key();
    }
    const double medio = std::pow(coppie.last() / coppie.first(), 1.0 / static_cast<double>(coppie.size() - 1));
    EXPECT_GE(medio, 1.35);
    EXPECT_LE(medio, 1.6);
}

TEST(Ingegneria, EverySeriesOffersMotorsUpToWhatItsLargestUnitTakes)
{
    for (const QString& serie : CodiciSerie()) {
        const QString file = FileSerie(serie);
        const double ammessa = Scalare(file, QStringLiteral("SELECT MAX(kW1_1400) FROM TabellaPam")).toDouble();
        const TabellaLetta potenze = LeggiTabella(file, QStringLiteral("Potenze"));
        double standard = 0, offerta = 0;
        for (size_t r = 0; r < potenze.righe.size(); ++r) {
            const double kw = potenze.Valore(r, QStringLiteral("Kw")).toDouble();
            if (kw <= ammessa * 1.001)
                standard = std::max(standard, kw);
            const QString tabella = potenze.Valore(r, QStringLiteral("NomeTabella")).toString();
            if (!tabella.isEmpty() && Scalare(file, QStringLiteral("SELECT COUNT(*) FROM \"%1\"").arg(tabella)).toInt() > 0)
                offerta = std::max(offerta, kw);
        }
        EXPECT_GE(offerta, standard) << serie.toStdString() << ": the units take " << ammessa << " kW";
    }
}

// A hollow output shaft takes the customer's shaft: keyed in the bore, that shaft carries
// the size's highest rated torque (any ratio, any input speed) within 90 MPa of torsional
// stress, tau = 16 T / (pi d^3). Every bore a type offers (AlberiCavo) is checked.
TEST(Ingegneria, EveryHollowBoreCarriesItsSizesRatedTorqueWithin90MPa)
{
    static const QRegularExpression tipo(QStringLiteral(R"(^(KZR?\d+|[ACFS]\d+))"));
    int bori = 0;
    double peggiore = 0;
    std::string dovePeggiore;
    for (const QString& serie : CodiciSerie()) {
        QMap<QString, double> nominale;   // type ("KZR72", "C412") -> its highest M2
        const TabellaLetta pam = LeggiTabella(FileSerie(serie), QStringLiteral("TabellaPam"));
        for (size_t r = 0; r < pam.righe.size(); ++r) {
            QString chiave = pam.Valore(r, QStringLiteral("size")).toString().remove(u' ').remove(u'_');
            for (const char* c : {"M2_2800", "M2_1400", "M2_900", "M2_500"})
                nominale[chiave] = std::max(nominale.value(chiave), pam.Valore(r, QString::fromLatin1(c)).toDouble());
        }
        const TabellaLetta alberi = LeggiTabella(FileSerie(serie), QStringLiteral("AlberiCavo"));
        for (size_t r = 0; r < alberi.righe.size(); ++r) {
            const QString t = alberi.Valore(r, QStringLiteral("Tipo")).toString();
            const QString chiave = tipo.match(t).captured(1);
            ASSERT_TRUE(nominale.contains(chiave)) << t.toStdString() << ": no rating";
            for (const char* c : {"D1", "D2", "D3"}) {
                const QVariant v = alberi.Valore(r, QString::fromLatin1(c));
                if (v.isNull() || v.toString().isEmpty())
                    continue;
                const double d = v.toDouble();
                const double tau = 16 * nominale.value(chiave) * 1000 / (std::numbers::pi * d * d * d);
                EXPECT_LE(tau, 90.0) << t.toStdString() << " bore " << d << " at " << nominale.value(chiave) << " Nm";
                if (tau > peggiore) {
                    peggiore = tau;
                    dovePeggiore = t.toStdString() + " bore " + v.toString().toStdString();
                }
                ++bori;
            }
        }
    }
    std::cout << bori << " bores, the most worked " << dovePeggiore << " at " << peggiore << " MPa\n";
    EXPECT_GE(bori, 400);
}

// An output shaft sold as an accessory is a real part: it has the unit's shaft diameter
// (the size's standard bore where the size has a hollow shaft, else one of its solid
// shafts) and runs through the whole housing (TabComune B across the motor axis, L along
// it in series C and F) with an end out of one side (single) or both (double) at least
// as long as it is thick.
TEST(Ingegneria, EveryShaftAccessoryIsTheUnitsShaftThroughItsHousing)
{
    static const QRegularExpression cavo(QStringLiteral(R"(^(?:KZR?(\d+)|[ACF](\d+)\d|S(\d+)\d)[A-Z]+$)"));
    int righe = 0;
    double margine = 1e9;
    std::string doveMargine;
    for (const QString& serie : CodiciSerie()) {
        const bool lungoAsse = serie == QLatin1String("C") || serie == QLatin1String("F");
        const QString prefisso = serie == QLatin1String("KZ") ? QStringLiteral("KZ") : serie;
        QMap<QString, double> carcassa;
        const TabellaLetta comune = LeggiTabella(FileSerie(serie), QStringLiteral("TabComune"));
        for (size_t r = 0; r < comune.righe.size(); ++r)
            carcassa[comune.Valore(r, QStringLiteral("Grandezza")).toString().mid(prefisso.size())] =
                comune.Valore(r, lungoAsse ? QStringLiteral("L") : QStringLiteral("B")).toDouble();
        QMap<QString, QSet<double>> fori, pieni;   // size -> standard bores, solid shafts
        QMap<QString, QStringList> chiaviForo;     // size & bore, each shaft row's key -> its size
        const TabellaLetta alberi = LeggiTabella(FileSerie(serie), QStringLiteral("AlberiCavo"));
        for (size_t r = 0; r < alberi.righe.size(); ++r) {
            const auto m = cavo.match(alberi.Valore(r, QStringLiteral("Tipo")).toString());
            ASSERT_TRUE(m.hasMatch()) << alberi.Valore(r, QStringLiteral("Tipo")).toString().toStdString();
            const QString taglia = m.captured(1) + m.captured(2) + m.captured(3);
            for (const char* c : {"D1", "D2", "D3"})
                if (const QVariant v = alberi.Valore(r, QString::fromLatin1(c)); !v.isNull() && !v.toString().isEmpty()) {
                    if (QLatin1String(c) == QLatin1String("D1"))
                        fori[taglia] << v.toDouble();
                    fori[taglia + v.toString()] << v.toDouble();   // a shaft keyed by its bore too
                    chiaviForo[taglia + v.toString()] << taglia;
                }
        }
        const TabellaLetta forme = LeggiTabella(FileSerie(serie), QStringLiteral("TabComuniforme"));
        for (size_t r = 0; r < forme.righe.size(); ++r)
            pieni[forme.Valore(r, QStringLiteral("Grandezza")).toString().mid(prefisso.size())] << forme.Valore(r, QStringLiteral("D")).toDouble();
        for (const auto& [tabella, estremi] : {std::pair{"AlberoLentoSemplice", 1}, std::pair{"AlberoLentoDoppio", 2}}) {
            const TabellaLetta t = LeggiTabella(FileSerie(serie), QString::fromLatin1(tabella));
            for (size_t r = 0; r < t.righe.size(); ++r) {
                const QString chiave = t.Valore(r, QStringLiteral("Grandezza")).toString();
                const QString taglia = carcassa.contains(chiave) ? chiave : chiaviForo.value(chiave).value(0);
                SCOPED_TRACE((serie + u' ' + QString::fromLatin1(tabella) + u' ' + chiave).toStdString());
                ASSERT_TRUE(carcassa.contains(taglia));
                const double l = t.Valore(r, QStringLiteral("1")).toDouble(), d = t.Valore(r, QStringLiteral("2")).toDouble();
                const QSet<double>& ammessi = fori.contains(chiave) ? fori.value(chiave) : pieni.value(taglia);
                EXPECT_TRUE(ammessi.contains(d)) << "diameter " << d;
                const double fuori = (l - carcassa.value(taglia)) / estremi;
                EXPECT_GE(fuori, d) << "length " << l << " through a housing of " << carcassa.value(taglia);
                if (fuori / d < margine) {
                    margine = fuori / d;
                    doveMargine = (serie + u' ' + QString::fromLatin1(tabella) + u' ' + chiave).toStdString();
                }
                ++righe;
            }
        }
    }
    std::cout << righe << " shaft accessories, the shortest end " << margine << " diameters (" << doveMargine << ")\n";
    EXPECT_GE(righe, 60);
}

// The generator's checks of the catalogue's rules, fed rows that break them: each must
// stop the generator naming the row, and let the rows that keep the rule through.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/test_support.h"
#include "drawings_wmf.h"
#include "physics.h"
#include "rules.h"
#include "series_data.h"
#include "series_parts.h"
#include "unit_accessories.h"
#include "unit_clearance.h"
#include "unit_dimensions.h"
#include "unit_feet.h"
#include "unit_gears.h"

namespace {

// The message a check stops with, "" when it lets the row through.
std::string Rifiuto(const std::function<void()>& controllo)
{
    try {
        controllo();
    } catch (const std::exception& e) {
        return e.what();
    }
    return {};
}

// The series `serie` read from a copy of the sources in `dir` whose line holding `da`
// holds `a` instead; nothing where the copy or the line cannot be made.
std::unique_ptr<DatiSerie> SerieCambiata(const QTemporaryDir& dir, const char* serie, const QByteArray& da, const QByteArray& a)
{
    const QString copia = CopiaInTemporanea(dir, QStringLiteral(LUNAR_DATA_DIR) + QStringLiteral("/series"));
    QFile f(copia + QLatin1Char('/') + QLatin1String(serie) + QStringLiteral(".txt"));
    if (!dir.isValid() || !f.open(QIODevice::ReadOnly))
        return nullptr;
    QByteArray testo = f.readAll();
    f.close();
    if (!testo.contains(da) || !f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return nullptr;
    f.write(testo.replace(da, a));
    f.close();
    return DatiSerie::Leggi(QDir(dir.path()), QString::fromLatin1(serie));
}

// A unit of a size and group, rated at `m2` [Nm] per speed with efficiencies `rd`, each
// speed's input power worked out at `eta` (the efficiency the rows were rated with).
struct UnitaProva {
    TagliaRiduttore taglia;
    GruppoRapporti gruppo;
    Riduttore u;

    UnitaProva(const QString& serie, int grandezza, const QString& gruppoCodice, double i, std::array<double, 4> rd,
               std::array<double, 4> eta, std::array<double, 4> m2)
    {
        taglia.serie = serie;
        taglia.grandezza = grandezza;
        gruppo.codice = gruppoCodice;
        u.taglia = &taglia;
        u.gruppo = &gruppo;
        u.i = i;
        u.rd = rd;
        u.m2 = m2;
        for (size_t k = 0; k < 4; ++k)
            u.kw1[k] = fisica::ArrotondaPotenza(fisica::PotenzaIngresso(m2[k], fisica::kGiriIngresso[k] / i, eta[k]));
    }
    UnitaProva(const UnitaProva&) = delete;
};

} // namespace

// Series S prints one efficiency (RD, the 1400 one) for all four speeds: a unit whose
// powers were worked out at each speed's own efficiency breaks it; series KZ prints one
// per speed, and the same unit keeps it there.
TEST(RegoleGeneratore, OneEfficiencyPerSpeedAsPrinted)
{
    const std::array<double, 4> perGiri = {0.55, 0.5, 0.47, 0.43}, una = {0.5, 0.5, 0.5, 0.5}, m2 = {250, 290, 310, 330};
    const UnitaProva s1(QStringLiteral("S"), 50, QStringLiteral("3"), 315, una, una, m2);
    EXPECT_EQ(Rifiuto([&] { ControllaRendimentoStampato(s1.u, true); }), "");
    const UnitaProva s2(QStringLiteral("S"), 50, QStringLiteral("3"), 315, una, perGiri, m2);
    EXPECT_NE(Rifiuto([&] { ControllaRendimentoStampato(s2.u, true); }).find("S503_ i 315 at 2800 min-1"), std::string::npos);
    const UnitaProva kz(QStringLiteral("KZ"), 63, QStringLiteral("KZ"), 40, perGiri, perGiri, m2);
    EXPECT_EQ(Rifiuto([&] { ControllaRendimentoStampato(kz.u, false); }), "");
    EXPECT_NE(Rifiuto([&] { ControllaRendimentoStampato(kz.u, true); }), "");

    // A gearmotor's speed, the second of a two-speed motor too, at its unit's printed
    // efficiency: series S 315 at 440 min-1 (12 poles) with 0.3 kW.
    const double n2 = 440.0 / 315;
    DatiVelocita d{440, n2, std::round(fisica::CoppiaUscita(0.3, 0.5, n2)), 0, 0.5};
    EXPECT_EQ(Rifiuto([&] { ControllaVelocitaMotoriduttore(s1.u, d, 0.3, 12, true); }), "");
    d.rendimento = 0.43;   // the 500 min-1 efficiency the tables do not print
    d.m2 = std::round(fisica::CoppiaUscita(0.3, 0.43, n2));
    EXPECT_NE(Rifiuto([&] { ControllaVelocitaMotoriduttore(s2.u, d, 0.3, 12, true); }).find("S503_ i 315"), std::string::npos);
    d.rendimento = 0.5;    // the printed efficiency with a torque worked out at another
    EXPECT_NE(Rifiuto([&] { ControllaVelocitaMotoriduttore(s1.u, d, 0.3, 12, true); }), "");
}

// At one speed a larger ratio takes no more input power than the one below it (KZ 32 at
// 900 min-1: 0.252 kW at i 7, 0.262 at i 10 is refused).
TEST(RegoleGeneratore, InputPowerDoesNotRiseWithTheRatio)
{
    const std::array<double, 4> eta = {0.8, 0.78, 0.76, 0.74};
    const UnitaProva a(QStringLiteral("KZ"), 32, QStringLiteral("KZ"), 7, eta, eta, {20, 24, 27, 28});
    UnitaProva b(QStringLiteral("KZ"), 32, QStringLiteral("KZ"), 10, eta, eta, {25, 30, 34, 36});
    b.u.kw1 = a.u.kw1;
    EXPECT_EQ(Rifiuto([&] { ControllaPotenzaColRapporto(a.u, b.u); }), "");
    b.u.kw1[2] = 0.262;
    const_cast<Riduttore&>(a.u).kw1[2] = 0.252;
    EXPECT_EQ(Rifiuto([&] { ControllaPotenzaColRapporto(a.u, b.u); }),
              "KZ 32_ at 900 min-1: 0.262 kW at i 10, more than the 0.252 kW at i 7");
}

// Output-flange holes are those of the IEC FF flange of the diameter (the nearest).
TEST(RegoleGeneratore, OutputFlangeHolesAreTheIecFfFlangesHoles)
{
    struct Caso {
        double p, foro;
        bool rifiutato;
    };
    for (const Caso& c : {Caso{550, 18.5, false}, Caso{250, 14.5, false}, Caso{120, 7, false}, Caso{500, 39, true},
                          Caso{600, 42, true}, Caso{160, 12, true}}) {
        const std::string r = Rifiuto([&] { ControllaForiFlangia(c.p, c.foro, QStringLiteral("F110 FB")); });
        EXPECT_EQ(!r.empty(), c.rifiutato) << c.p << " " << c.foro << ": " << r;
        if (c.rifiutato) {
            EXPECT_NE(r.find("F110 FB: output flange P"), std::string::npos) << r;
        }
    }
}

// A brake is set from 1.0 to 3.5 times the rated torque of the motor it brakes (a
// two-speed motor's larger), at a torque its model offers; none in that band stops.
TEST(RegoleGeneratore, BrakesFitTheMotorTheyBrake)
{
    CatalogoMotori c;
    c.freni << FrenoMotore{QStringLiteral("FD06"), {}, {40, 20, 0}} << FrenoMotore{QStringLiteral("FD04"), {}, {40, 20, 8}};
    TelaioMotore telaio;
    Motore m;
    m.telaio = &telaio;
    m.tipo = QStringLiteral("HT100LA");
    m.poli = QStringLiteral("2/12");
    m.doppia = true;
    m.pn = 1.5, m.n = 2800;    // 5.12 Nm
    m.pn1 = 0.25, m.n1 = 440;  // 5.43 Nm, the larger
    EXPECT_EQ(Rifiuto([&] { CoppiaFrenoMotore(c, QStringLiteral("FD06"), 40, m); }),
              "motor HT100LA2/12: brake FD06 offers no torque from 1.0 to 3.5 times its rated 5.43 Nm");
    EXPECT_EQ(CoppiaFrenoMotore(c, QStringLiteral("FD04"), 40, m), 8);
    m.pn1 = 0.6;               // 13.02 Nm: 40 is 3.07 times it, nearer the usual setting than 20
    EXPECT_EQ(CoppiaFrenoMotore(c, QStringLiteral("FD06"), 40, m), 40);
}

// A solid output shaft is an ISO 775 shaft end carrying each unit of its size at the rated
// torque with the rated radial load at half its end within 150 MPa (von Mises): series F 60
// 3-stage at 500 min-1 (840 Nm, 18000 N) on the old D 42 (LD 102) is refused at 161 MPa.
TEST(RegoleGeneratore, OutputShaftsAtIso775WithinTheirStress)
{
    const std::array<double, 4> eta = {0.9, 0.9, 0.9, 0.9};
    UnitaProva f(QStringLiteral("F"), 60, QStringLiteral("3"), 45, eta, eta, {600, 700, 770, 840});
    f.u.rn2 = {9000, 11300, 13100, 18000};
    const QList<Riduttore> unita = {f.u};
    EXPECT_EQ(Rifiuto([&] { ControllaAlberoUscita(48, 116, unita, 60, QStringLiteral("F60")); }), "");
    EXPECT_EQ(Rifiuto([&] { ControllaAlberoUscita(42, 102, unita, 60, QStringLiteral("F60")); }),
              "F60: output shaft D 42 at 161.0 MPa under F603_ i 45 at 500 min-1 (840 Nm, 18000 N at half its 102 mm)");
    EXPECT_EQ(Rifiuto([&] { ControllaAlberoUscita(42, 102, unita, 70, QStringLiteral("F70")); }), "");   // another size's
    EXPECT_EQ(Rifiuto([&] { ControllaAlberoUscita(57, 135, {}, 150, QStringLiteral("KZ150")); }),
              "KZ150: output shaft D 57 is no ISO 775 shaft end");
}

// What the quick selection offers has the rating row the program reads for it: series KZ
// reads its plain variant and every input but KZR's gearmotor in TabellaHs, so a type
// without TabellaHs rows (KZR 185, whose ratios the quick selection then reads from
// RapportiEstra) is offered as the gearmotor only; a row with no ratio offers nothing.
TEST(RegoleGeneratore, OfferedRatiosAreRated)
{
    const std::array<double, 4> eta = {0.8, 0.8, 0.8, 0.8};
    UnitaProva kzr(QStringLiteral("KZ"), 185, QStringLiteral("KZR"), 25, eta, eta, {1, 1, 1, 1});
    kzr.u.senzaHs = true;
    const QList<Riduttore> unita = {kzr.u};
    const auto rifiuto = [&](const char* tipo, QList<double> rapporti, const char* ingressi, bool kz = true) {
        const OffertaVeloce o{QString::fromLatin1(tipo), rapporti, QString::fromLatin1(ingressi).split(QLatin1Char('/'))};
        return Rifiuto([&] { ControllaOffertaVeloce(o, kz, unita, QStringLiteral("KZ.txt:9")); });
    };
    EXPECT_EQ(rifiuto("KZR 185_", {25}, "P+MOT. IEC"), "");
    EXPECT_EQ(rifiuto("KZ 185_", {25}, "P+MOT. IEC/P/HS"),
              "KZ.txt:9: the quick selection offers KZ 185_ i 25 as P+MOT. IEC with no TabellaHs row");
    EXPECT_EQ(rifiuto("KZR 185_", {25}, "P+MOT. IEC/P"),
              "KZ.txt:9: the quick selection offers KZR 185_ i 25 as P with no TabellaHs row");
    EXPECT_NE(rifiuto("KZR 185_", {25, 37.5}, "P+MOT. IEC"), "");
    EXPECT_EQ(rifiuto("KZR 185_", {}, "P+MOT. IEC"), "KZ.txt:9: the quick selection offers KZR 185_ with no ratio");
    // Outside series KZ the adapter and the motors read TabellaPam.
    EXPECT_EQ(rifiuto("KZR 185_", {25}, "P+MOT. IEC/P/S+MOT. COMP", false), "");
    EXPECT_NE(rifiuto("KZR 185_", {25}, "P/HS", false), "");

    // The series as its source gives it, with the plain KZ 185 offered as before: the
    // quick selection's ratios 25 and 37.5 (RapportiEstra) that no TabellaHs row rates.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString dati = CopiaInTemporanea(dir, QStringLiteral(LUNAR_DATA_DIR) + QStringLiteral("/series"));
    for (const auto& [riga, rifiutata] : {std::pair{"", false}, std::pair{"185  FA/P/FH  S  \"P+MOT. IEC/P/HS\"  4", true}}) {
        SCOPED_TRACE(riga);
        QFile f(dati + QStringLiteral("/KZ.txt"));
        ASSERT_TRUE(f.open(QIODevice::Append | QIODevice::Text));
        f.write(QByteArray("\ntable Selezione_Veloce\n") + riga + "\nend\n");
        f.close();
        const std::unique_ptr<DatiSerie> s = DatiSerie::Leggi(QDir(dir.path()), QStringLiteral("KZ"));
        ScrittoreDb db(dir.filePath(rifiutata ? QStringLiteral("rifiutata.mdb") : QStringLiteral("spedita.mdb")));
        const std::string r = Rifiuto([&] { ScriviSelezioneVeloce(db, *s); });
        EXPECT_EQ(r.find("KZ.txt:") != std::string::npos && r.find("offers KZ 185_ i 25 as P+MOT. IEC with no TabellaHs row") != std::string::npos,
                  rifiutata) << r;
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        QByteArray testo = f.readAll();
        f.close();
        testo.truncate(testo.lastIndexOf("\ntable Selezione_Veloce"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(testo);
        f.close();
    }
}

namespace {

// A copy of the series sources with one line of a series replaced: the series as the
// generator reads it, or the message it stops with.
struct SorgentiProva {
    QTemporaryDir dir;
    QString dati;
    SorgentiProva() { dati = CopiaInTemporanea(dir, QStringLiteral(LUNAR_DATA_DIR) + QStringLiteral("/series")); }
    // Replaces the line of `serie` that starts with `inizio` by `riga`.
    bool Sostituisci(const char* serie, const char* inizio, const char* riga)
    {
        QFile f(dati + QStringLiteral("/%1.txt").arg(QLatin1String(serie)));
        if (!f.open(QIODevice::ReadOnly))
            return false;
        QList<QByteArray> righe = f.readAll().split('\n');
        f.close();
        bool trovata = false;
        for (QByteArray& r : righe)
            if (!trovata && r.startsWith(inizio)) {
                r = riga;
                trovata = true;
            }
        if (!trovata || !f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        f.write(righe.join('\n'));
        return true;
    }
    std::string Leggi(const char* serie)
    {
        return Rifiuto([&] { DatiSerie::Leggi(QDir(dir.path()), QString::fromLatin1(serie)); });
    }
};

} // namespace

// At one ratio M2 does not rise with the input speed: a unit rated so is refused, naming
// its speeds (KZR 49 i 37.5 at 92 Nm at 900 min-1 against 90 at 500), and so is a series
// whose torque factors rise with the speed, naming its line.
TEST(RegoleGeneratore, OutputTorqueDoesNotRiseWithTheInputSpeed)
{
    const std::array<double, 4> eta = {0.6, 0.55, 0.5, 0.45};
    UnitaProva u(QStringLiteral("KZ"), 49, QStringLiteral("KZR"), 37.5, eta, eta, {70, 85, 90, 90});
    EXPECT_EQ(Rifiuto([&] { ControllaCoppiaColGiri(u.u); }), "");
    u.u.m2 = {70, 85, 92, 90};
    EXPECT_EQ(Rifiuto([&] { ControllaCoppiaColGiri(u.u); }), "KZR 49_ i 37.5: 92 Nm at 900 min-1, more than the 90 Nm at 500 min-1");
    u.u.m2 = {86, 85, 90, 90};
    EXPECT_NE(Rifiuto([&] { ControllaCoppiaColGiri(u.u); }).find("86 Nm at 2800 min-1"), std::string::npos);

    SorgentiProva sorgenti;
    EXPECT_EQ(sorgenti.Leggi("A"), "");
    ASSERT_TRUE(sorgenti.Sostituisci("A", "speeds", "speeds 0.8 1 1.2 1.1"));
    const std::string r = sorgenti.Leggi("A");
    EXPECT_NE(r.find("A.txt:"), std::string::npos) << r;
    EXPECT_NE(r.find("the torque factor at 900 min-1 is above the one at 500 min-1"), std::string::npos) << r;
}

// Every motor the motor tab offers the flywheel F1 on has its flywheel's row, under the
// frame code the program looks it up by (the special compact motor T7GD's texts read
// "HT4" and "HT6"): a motor file without the line that serves a motor is refused, naming
// the motor, and so is a line that serves none.
TEST(RegoleGeneratore, EveryMotorOfferedTheFlywheelHasItsData)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString motori = CopiaInTemporanea(dir, QStringLiteral(LUNAR_DATA_DIR) + QStringLiteral("/motors"));
    QFile f(motori + QStringLiteral("/motors.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray testo = f.readAll();
    f.close();
    const auto leggi = [&](const QByteArray& contenuto) {
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(contenuto);
        f.close();
        return Rifiuto([&] { CatalogoMotori::Leggi(QDir(dir.path())); });
    };
    ASSERT_EQ(leggi(testo), "");
    const CatalogoMotori c = CatalogoMotori::Leggi(QDir(dir.path()));
    QStringList codici;
    for (const VolanoMotore& v : c.volani)
        codici << v.motore;
    EXPECT_TRUE(codici.contains(QStringLiteral("HT4")) && codici.contains(QStringLiteral("HT6")) && codici.contains(QStringLiteral("HT71")))
        << codici.join(u' ').toStdString();
    EXPECT_FALSE(codici.contains(QStringLiteral("HT160")));

    QByteArray senzaT7 = testo;
    senzaT7.replace("flywheel T7GD", "# flywheel T7GD");
    const std::string r = leggi(senzaT7);
    EXPECT_NE(r.find("motor T7GD4 is offered the flywheel F1 and no flywheel line serves it (HT4)"), std::string::npos) << r;
    const std::string nessuno = leggi(testo + "flywheel HT99 inertia=0.001 kg=1\n");
    EXPECT_NE(nessuno.find("flywheel HT99 serves no motor"), std::string::npos) << nessuno;
}

// A solid input shaft is an ISO 775 shaft end (a standard diameter with the long or the
// short series' length) carrying its units' input torque within 60 MPa: the old C 32's
// 17 x 44 is refused, 18 x 40 and 18 x 28 pass; 18 mm under 4 kW at 500 min-1 (76 Nm,
// 67 MPa) is refused.
TEST(RegoleGeneratore, InputShaftsAreIso775ShaftEndsWithinTheirStress)
{
    const std::array<double, 4> eta = {0.95, 0.95, 0.95, 0.95};
    UnitaProva c(QStringLiteral("C"), 32, QStringLiteral("2"), 10, eta, eta, {40, 50, 55, 60});
    const QList<const Riduttore*> unita = {&c.u};
    EXPECT_EQ(Rifiuto([&] { ControllaAlberoIngresso(18, 40, unita, QStringLiteral("C322")); }), "");
    EXPECT_EQ(Rifiuto([&] { ControllaAlberoIngresso(18, 28, unita, QStringLiteral("C322")); }), "");
    EXPECT_EQ(Rifiuto([&] { ControllaAlberoIngresso(17, 44, unita, QStringLiteral("C322")); }),
              "C322: input shaft D2 17 x L2 44 is no ISO 775 shaft end (18 x 40 or 28)");
    EXPECT_NE(Rifiuto([&] { ControllaAlberoIngresso(18, 46, unita, QStringLiteral("C322")); }), "");
    c.u.kw1[3] = 4;
    EXPECT_EQ(Rifiuto([&] { ControllaAlberoIngresso(18, 40, unita, QStringLiteral("C322")); }),
              "C322: input shaft D2 18 at 66.7 MPa under C322_ i 10 at 500 min-1 (4 kW)");
}

// A sheet of a part the unit carries is refused when one of its texts is none of the
// measures of the part its DXF drawings draw (F 110's torque arm: 189 mm on the sheet
// the size number gave, 435 mm drawn on the unit).
TEST(RegoleGeneratore, AccessorySheetsDescribeThePartDrawnOnTheUnit)
{
    const QList<double> disegnate = {435, 95, 53, 20, 64, 64, 361, 64, 64};
    EXPECT_EQ(Rifiuto([&] { ControllaSchedaParte({435, 95, 361, 64}, disegnate, QStringLiteral("F1103 BraccioReazione")); }), "");
    EXPECT_EQ(Rifiuto([&] { ControllaSchedaParte({435.4, 94.6}, disegnate, QStringLiteral("F1103 BraccioReazione")); }), "");
    EXPECT_EQ(Rifiuto([&] { ControllaSchedaParte({189, 95, 361, 64}, disegnate, QStringLiteral("F1103 BraccioReazione")); }),
              "F1103 BraccioReazione: text 1 of the sheet is 189 mm, the part drawn on the unit measures none such (nearest 95.0)");
    EXPECT_NE(Rifiuto([&] { ControllaSchedaParte({435, 95, 361, 32}, disegnate, QStringLiteral("F1103 BraccioReazione")); }).find("text 4"),
              std::string::npos);
}

// The feet of a housing: A 100's as the model draws them, and the same with its holes on
// the housing's wall (N = B, as its feet were drawn before) or its feet as narrow as the
// holes' spacing: each refused, naming the size.
TEST(RegoleGeneratore, FootHolesStandClearOfTheHousingWall)
{
    const std::unique_ptr<DatiSerie> a = DatiSerie::Leggi(QDir(QStringLiteral(LUNAR_DATA_DIR)), QStringLiteral("A"));
    CorpoRiduttore c = Corpo(*a, *a->Taglia(100));
    EXPECT_EQ(GuastiPiedi(c, QStringLiteral("A.txt:23")), QStringList());
    CorpoRiduttore parete = c;
    parete.fori = c.larghezza;
    EXPECT_EQ(GuastiPiedi(parete, QStringLiteral("A.txt:23")).join(u'|').toStdString(),
              "A.txt:23: foot holes of 32 mm, 255 mm apart across a housing 255 wide: -16 mm from its wall");
    CorpoRiduttore stretto = c;
    stretto.piede = c.fori + c.foroPiede;
    ASSERT_EQ(GuastiPiedi(stretto, QStringLiteral("A.txt:23")).size(), 1);
    EXPECT_TRUE(GuastiPiedi(stretto, QStringLiteral("A.txt:23")).front().contains(QStringLiteral("16 mm from their foot's edge")))
        << GuastiPiedi(stretto, QStringLiteral("A.txt:23")).front().toStdString();
}

// No adapter flange, motor body (with its square flange) or compact motor of a size
// below its feet, nor below its foot plate's top where it stands over the plate or where
// the series' model sets the axis (A, KZ): A 100 on the axis the model raises for frame
// 180 keeps them all above; on its old axis height of 135 mm frames 132 to 180 reach
// below, and on the landed 205 mm frame 180's square flange reaches into the plate's
// height. Series KZ's adapters on KZR's pre-stage stand higher than on the worm; its
// flange forms' flanges go on its feet forms too: KZ 86's output axis at its old 105 mm
// put their rim into the plate. Series F's option FL, given by size whatever the form,
// takes a flange whose rim clears the plate (F 110: 350 mm, not its first, 450): on an
// axis 42 mm lower it would reach into the plate. Series S's output flanges on a form with
// feet would reach below them (its hollow form H, which takes them, is drawn without feet).
TEST(RegoleGeneratore, NoInputPartBelowTheFeet)
{
    const QDir dati(QStringLiteral(LUNAR_DATA_DIR));
    const std::unique_ptr<DatiSerie> a = DatiSerie::Leggi(dati, QStringLiteral("A"));
    const TagliaRiduttore& t = *a->Taglia(100);
    CorpoRiduttore c = Corpo(*a, t);
    EXPECT_EQ(SottoIPiedi(*a, t, c).join(u'\n').toStdString(), "");
    const std::unique_ptr<DatiSerie> kz = DatiSerie::Leggi(dati, QStringLiteral("KZ"));
    const std::unique_ptr<DatiSerie> f = DatiSerie::Leggi(dati, QStringLiteral("F"));
    const struct {
        const DatiSerie* serie;
        int taglia;
        double ya, yo;   // 0: the model's
        std::vector<const char*> attesi;
    } casi[] = {
        {a.get(), 100, 135, 135,
         {"adapter 132 B5 of 300 mm on the axis at 135 mm reaches", "adapter 160 B5 of 350 mm on the axis at 135 mm reaches",
          "motor 160 of 298 mm on the axis at 135 mm reaches", "motor 180's square flange of"}},
        {a.get(), 100, 205, 205, {"motor 180's square flange of 367.4 mm on the axis at 205 mm reaches"}},
        {kz.get(), 150, 150, 0, {"adapter 160 B5 of 350 mm on the axis at 150 mm reaches"}},
        {kz.get(), 86, 0, 105, {"output flange FA of", "on the axis at 105 mm reaches"}},
        {f.get(), 110, 0, 200, {"series F size 110: option FL's flange of 350 mm on the axis at 200 mm reaches 24 mm below the foot plate's top"}},
    };
    for (const auto& x : casi) {
        const TagliaRiduttore& tx = *x.serie->Taglia(x.taglia);
        CorpoRiduttore cx = Corpo(*x.serie, tx);
        EXPECT_EQ(SottoIPiedi(*x.serie, tx, cx).join(u'\n').toStdString(), "") << x.taglia;
        if (x.ya > 0)
            cx.ya = x.ya;
        if (x.yo > 0)
            cx.yo = x.yo;
        const QString guasti = SottoIPiedi(*x.serie, tx, cx).join(u'\n');
        for (const char* atteso : x.attesi)
            EXPECT_TRUE(guasti.contains(QLatin1String(atteso))) << x.taglia << " " << x.ya << ": " << guasti.toStdString();
        if (x.serie->Kz()) {   // KZR's pre-stage axis stands higher
            EXPECT_FALSE(guasti.contains(QLatin1String("axis at 2"))) << guasti.toStdString();
        }
    }

    // Series S with its flanges offered on its feet form P: refused, naming them.
    QTemporaryDir dir;
    const std::unique_ptr<DatiSerie> s = SerieCambiata(dir, "S", "sizes=10-50 positions=B3", "sizes=10-50 flange positions=B3");
    ASSERT_TRUE(s);
    const std::string rifiuto = Rifiuto([&] { ControllaPiedi(*s); });
    EXPECT_NE(rifiuto.find("series S size 50: output flange PB of 250 mm on the axis at 82 mm reaches"), std::string::npos) << rifiuto;
    EXPECT_NO_THROW(ControllaPiedi(*DatiSerie::Leggi(dati, QStringLiteral("S"))));
}

// A form without feet is offered in no position of a unit on feet where its series
// mounts some form in positions of its own: series A's form S and series F's UF as the
// landed catalogue offered them are refused; series KZ, whose positions are the same for
// every form, is not.
TEST(RegoleGeneratore, AFormWithoutFeetIsOfferedInNoFootPosition)
{
    const QDir dati(QStringLiteral(LUNAR_DATA_DIR));
    for (const char* serie : {"A", "C", "F", "KZ", "S"})
        EXPECT_EQ(PosizioniSenzaPiedi(*DatiSerie::Leggi(dati, QString::fromLatin1(serie))).join(u'\n').toStdString(), "") << serie;
    struct Caso {
        const char* serie;
        const char* da;
        const char* a;
        qsizetype guasti;
        const char* primo;
    };
    for (const Caso& c : {Caso{"A", "shrink-disc flange positions=H1/H2/H3/H4/H5/H6", "shrink-disc flange positions=B3/B6/B7/B8/V5/V6", 6,
                               "series A form S (hollow shaft, shrink disc), drawn without feet, offered in position B3, which stands on feet"},
                          Caso{"F", "flange positions=H1/B5/V1/V3", "flange positions=H1/B5/B3/V1", 1,
                               "series F form UF (solid shaft, output flange), drawn without feet, offered in position B3, which stands on feet"}}) {
        QTemporaryDir dir;
        const std::unique_ptr<DatiSerie> s = SerieCambiata(dir, c.serie, c.da, c.a);
        ASSERT_TRUE(s) << c.serie;
        const QStringList guasti = PosizioniSenzaPiedi(*s);
        ASSERT_EQ(guasti.size(), c.guasti) << guasti.join(u'\n').toStdString();
        EXPECT_EQ(guasti.front(), QString::fromLatin1(c.primo));
    }
}

// One answer to "has it feet?" for the terminal-box rule's output codes: the forms that
// name feet or are solid shafts on foot positions, series A's in either housing (A 100's
// only housing is U: its D stands on feet there too); none for a hollow form, series C's
// UH and UT included, nor for F's UF, mounted by its flange.
TEST(RegoleGeneratore, TheOutputsOnFeetAreTheFormsThatStandOnThem)
{
    const QDir dati(QStringLiteral(LUNAR_DATA_DIR));
    struct Caso {
        const char* serie;
        const char* forma;
        QStringList uscite;
    };
    const Caso casi[] = {{"A", "D", {QStringLiteral("ND"), QStringLiteral("UD")}}, {"A", "H", {}}, {"A", "S", {}},
                         {"C", "UP", {QStringLiteral("UP"), QStringLiteral("UPF")}}, {"C", "UH", {}}, {"C", "US", {}}, {"C", "UT", {}},
                         {"C", "UF", {}}, {"F", "UF", {}}, {"F", "UD", {QStringLiteral("UD")}}, {"S", "H", {}},
                         {"KZ", "V", {QStringLiteral("V")}}, {"KZ", "FA", {}}};
    for (const Caso& c : casi) {
        const std::unique_ptr<DatiSerie> s = DatiSerie::Leggi(dati, QString::fromLatin1(c.serie));
        const FormaUscita& f = *s->Forma(QString::fromLatin1(c.forma));
        EXPECT_EQ(UsciteSuPiedi(*s, f), c.uscite) << c.serie << ' ' << c.forma;
        EXPECT_EQ(FormaConPiedi(f), !c.uscite.isEmpty()) << c.serie << ' ' << c.forma;
    }
}

// The torque arm of every size goes round the sleeve of its largest bore and keeps its
// bar out of the foot plate; the arm as the landed catalogue drew it is refused: on A 100
// (hub 1.2 shaft diameters, 72 mm round bore 90's sleeve; bar 9 mm off the face, the plate
// reaching far past it) on both counts, on C 100 and F 110 (bar a tenth of the shaft
// diameter and 2 mm off the output face, the plate reaching e past the housing's end)
// for its bar.
TEST(RegoleGeneratore, TheTorqueArmGoesRoundItsSleeveAndBesideThePlate)
{
    const QDir dati(QStringLiteral(LUNAR_DATA_DIR));
    const struct {
        const char* serie;
        int taglia;
        double mozzo;    // 0: the model's
        double scosta;   // 0: a tenth of the shaft's diameter and 2 mm
        std::vector<const char*> attesi;
    } casi[] = {
        {"A", 100, 72, 9, {"X.txt:1: the torque arm's hub of 72 mm goes round no sleeve of 1",
                        "X.txt:1: the torque arm's bar 9 mm off the output face runs through the foot plate"}},
        {"C", 100, 0, 0, {"X.txt:1: the torque arm's bar 9 mm off the output face runs through the foot plate, 22 mm past it"}},
        {"F", 110, 0, 0, {"X.txt:1: the torque arm's bar 11 mm off the output face runs through the foot plate, 23 mm past it"}},
    };
    for (const auto& x : casi) {
        const std::unique_ptr<DatiSerie> s = DatiSerie::Leggi(dati, QString::fromLatin1(x.serie));
        const CorpoRiduttore c = Corpo(*s, *s->Taglia(x.taglia));
        EXPECT_EQ(GuastiBraccio(c, Braccio(c), QStringLiteral("X.txt:1")), QStringList()) << x.serie;
        BraccioReazione vecchio = Braccio(c);
        if (x.mozzo > 0)
            vecchio.mozzo = x.mozzo;
        vecchio.scosta = x.scosta > 0 ? x.scosta : std::round(0.1 * c.d + 2);
        const QStringList guasti = GuastiBraccio(c, vecchio, QStringLiteral("X.txt:1"));
        ASSERT_EQ(guasti.size(), static_cast<qsizetype>(x.attesi.size())) << guasti.join(u'\n').toStdString();
        for (size_t k = 0; k < x.attesi.size(); ++k)
            EXPECT_TRUE(guasti.at(static_cast<qsizetype>(k)).startsWith(QLatin1String(x.attesi[k]))) << guasti.at(static_cast<qsizetype>(k)).toStdString();
    }
}

// Along the shaft the arm's hub sits on the hollow shaft's sleeve: an arm thicker, or set
// further off the face, than the sleeve stands out is refused, by how far it stands past
// the sleeve's end, on a size of every series.
TEST(RegoleGeneratore, TheTorqueArmsHubSitsOnItsSleeveAlongTheShaft)
{
    const QDir dati(QStringLiteral(LUNAR_DATA_DIR));
    const struct {
        const char* serie;
        int taglia;
        double spessore, scosta;   // added to the model's
    } casi[] = {{"A", 100, 3, 0}, {"C", 100, 0, 13}, {"F", 30, 14, 0}, {"S", 30, 0, 31}, {"KZ", 49, 2, 5}};
    for (const auto& x : casi) {
        const std::unique_ptr<DatiSerie> s = DatiSerie::Leggi(dati, QString::fromLatin1(x.serie));
        const CorpoRiduttore c = Corpo(*s, *s->Taglia(x.taglia));
        BraccioReazione b = Braccio(c);
        b.spessore += x.spessore;
        b.scosta += x.scosta;
        EXPECT_EQ(GuastiBraccio(c, b, QStringLiteral("X.txt:1")).join(u'\n').toStdString(),
                  QStringLiteral("X.txt:1: the torque arm's hub stands %1 mm past the end of its sleeve along the shaft").arg(x.spessore + x.scosta).toStdString())
            << x.serie;
    }
}

// The torque arm is offered round a hollow output alone, with no output flange where one
// would stand round its hub: the rows the generator writes (Accessori_Uscite) name each
// series' hollow forms but series S's HF, which its own flange holds, without a flange and
// with each flange the hub clears on every size (series A, S and KZ, whose arm stands off
// beyond the foot plate, clear all of theirs; series F size 30's A alone, a row of its
// size; series KZ's FH always carries one; series C's hollow shaft every one, its arm by
// the input face, but not with a shrink disc, which stands there, and flange A on each
// size but 20, where the arm would meet the frame 63 adapter and a compact motor), and hold. Rows as the landed
// catalogue offered the arm are refused: on solid shafts on feet (C 71 UP, KZ 27 P, F 110
// UP), whose bars also reach below the feet (F 110's by 321.5 mm on its present housing);
// so is a line that makes a form on feet hollow, and C 20 UH A's arm by the input face,
// which would stand in its frame 63 adapter and its compact motor, the sleeve its hub sits
// on in the adapter too.
TEST(RegoleGeneratore, TheTorqueArmGoesOnlyRoundAHollowShaftClearOfFlangesAndFeet)
{
    const QDir dati(QStringLiteral(LUNAR_DATA_DIR));
    const std::pair<const char*, const char*> forme[] = {{"A", "H/H A/H B/H C/S/S A/S B/S C"}, {"C", "UH/UH A 30/UH A 41/UH A 50/UH A 63/UH A 71/UH A 80/UH A 90/UH A 100/UH A 125/UH A 140/UH A 160/UH B/UH C/US/UT"},
                                                         {"F", "UH/UH A 30/US"},
                                                         {"KZ", "FH 1/FH 2"}, {"S", "H/H A/H B"}};
    // The anti-vibration kit's mounts go under the feet: on the forms that stand on them.
    const std::map<QString, const char*> conKit = {{QStringLiteral("A"), "D/D A/D B/D C"},
                                                   {QStringLiteral("C"), "UP/UP A/UP B/UP C/UD/UD A/UD B/UD C/UR/UR A/UR B/UR C"},
                                                   {QStringLiteral("F"), "UP/UP A/UP B/UP C/UD/UD A/UD B/UD C"},
                                                   {QStringLiteral("KZ"), "P/P 1/P 2/V/V 1/V 2"},
                                                   {QStringLiteral("S"), "P/P A/P B"}};
    for (const auto& [serie, attese] : forme) {
        const std::unique_ptr<DatiSerie> s = DatiSerie::Leggi(dati, QString::fromLatin1(serie));
        const QList<UscitaAccessorio> righe = UsciteAccessori(*s);
        QStringList uscite, kit;
        for (const UscitaAccessorio& r : righe) {
            const QString riga = QStringList{r.uscita, r.flangia, r.grandezza > 0 ? QString::number(r.grandezza) : QString()}.join(u' ').trimmed();
            if (r.accessorio == QStringLiteral("Kit antivibrante"))
                kit << riga;
            else
                uscite << riga;
            EXPECT_TRUE(r.accessorio == QStringLiteral("Braccio di reazione") || r.accessorio == QStringLiteral("Kit antivibrante"));
        }
        EXPECT_EQ(uscite.join(u'/'), QString::fromLatin1(attese)) << serie;
        EXPECT_EQ(kit.join(u'/'), QString::fromLatin1(conKit.at(QString::fromLatin1(serie)))) << serie;
        EXPECT_EQ(GuastiUsciteAccessori(*s, righe), QStringList()) << serie;
    }
    const struct {
        const char* serie;
        const char* uscita;
        const char* flangia;
        int taglia;
        std::vector<const char*> attesi;
    } casi[] = {
        {"C", "UP", "", 71, {"series C size 71 form UP: the torque arm's hub goes round a solid shaft",
                             "series C size 71 form UP: the torque arm's bar reaches 224.5 mm below the plane the feet stand on"}},
        {"KZ", "P", "", 27, {"series KZ size 27 form P: the torque arm's hub goes round a solid shaft",
                             "series KZ size 27 form P: the torque arm's bar reaches 56 mm below the plane the feet stand on"}},
        {"F", "UP", "", 110, {"series F size 110 form UP: the torque arm's hub goes round a solid shaft",
                              "series F size 110 form UP: the torque arm's bar reaches 321.5 mm below the plane the feet stand on"}},
        {"C", "UH", "A", 71, {}},
        {"C", "UH", "A", 20, {"series C size 20 form UH with flange A: adapter 63 (P1 140) meets the torque arm by the input face",
                              "series C size 20 form UH with flange A: adapter 63 (P1 140) meets the sleeve under the torque arm's hub (26 x 2 mm",
                              "series C size 20 form UH with flange A: compact motor 2 (AC 126) meets the torque arm by the input face",
                              "series C size 20 form UH with flange A: compact motor 2 with brake (AC 126) meets the torque arm"}},
    };
    for (const auto& x : casi) {
        const std::unique_ptr<DatiSerie> s = DatiSerie::Leggi(dati, QString::fromLatin1(x.serie));
        const QStringList guasti = GuastiUsciteAccessori(
            *s, {{QStringLiteral("Braccio di reazione"), QString::fromLatin1(x.uscita), QString::fromLatin1(x.flangia)}});
        const QString taglia = QStringLiteral(" size %1 ").arg(x.taglia);
        const QStringList dellaTaglia = guasti.filter(taglia);
        ASSERT_EQ(dellaTaglia.size(), static_cast<qsizetype>(x.attesi.size())) << guasti.join(u'\n').toStdString();
        for (size_t k = 0; k < x.attesi.size(); ++k)
            EXPECT_TRUE(dellaTaglia.at(static_cast<qsizetype>(k)).startsWith(QLatin1String(x.attesi[k])))
                << dellaTaglia.at(static_cast<qsizetype>(k)).toStdString();
    }
    // A kit row on a form without feet, or on one the series lacks, is refused.
    const std::unique_ptr<DatiSerie> kz = DatiSerie::Leggi(dati, QStringLiteral("KZ"));
    const QString kit = QStringLiteral("Kit antivibrante");
    EXPECT_EQ(GuastiUsciteAccessori(*kz, {{kit, QStringLiteral("FH"), QStringLiteral("1")}, {kit, QStringLiteral("P"), QString()},
                                          {kit, QStringLiteral("XX"), QString()}}),
              (QStringList{QStringLiteral("series KZ form FH: the anti-vibration kit's mounts go under feet the form does not stand on"),
                           QStringLiteral("series KZ form XX: the anti-vibration kit's mounts go under feet the form does not stand on")}));
    QTemporaryDir dir;
    const std::unique_ptr<DatiSerie> c = SerieCambiata(dir, "C", "sizes=20-160 positions=B3/B6/B7/B8/V5/V6", "sizes=20-160 hollow positions=B3/B6/B7/B8/V5/V6");
    ASSERT_TRUE(c);
    const std::string rifiuto = Rifiuto([&] { ControllaPiedi(*c); });
    EXPECT_NE(rifiuto.find("series C size 160 form UP: the torque arm's bar reaches"), std::string::npos) << rifiuto;
    // Series C's US takes no flange: a row with one is refused; given flanges by its line,
    // it is offered no arm with them where the flange sends it to the input face (C 71),
    // the shrink disc standing there.
    const std::unique_ptr<DatiSerie> tale = DatiSerie::Leggi(dati, QStringLiteral("C"));
    const UscitaAccessorio conA{QStringLiteral("Braccio di reazione"), QStringLiteral("US"), QStringLiteral("A")};
    EXPECT_EQ(GuastiUsciteAccessori(*tale, {conA}), QStringList{QStringLiteral("series C form US: no size offers it flange A")});
    QTemporaryDir altra;
    const std::unique_ptr<DatiSerie> flangiata = SerieCambiata(altra, "C", "sizes=41-160 subst=UH hollow positions", "sizes=41-160 subst=UH hollow flange positions");
    ASSERT_TRUE(flangiata);
    const QList<UscitaAccessorio> righe = UsciteAccessori(*flangiata);
    EXPECT_FALSE(righe.contains(UscitaAccessorio{conA.accessorio, conA.uscita, conA.flangia, 71}));
    EXPECT_FALSE(righe.contains(conA));
    const QStringList calettatore = GuastiUsciteAccessori(*flangiata, {conA}).filter(QStringLiteral(" size 71 "));
    ASSERT_EQ(calettatore.size(), 1) << GuastiUsciteAccessori(*flangiata, {conA}).join(u'\n').toStdString();
    EXPECT_TRUE(calettatore.front().startsWith(
        QLatin1String("series C size 71 form US with flange A: the torque arm would stand by the input face, where the shrink disc")));
}

// A form on feet is offered only the output flanges whose rim stays above the plate, and
// the Flangie table and the drawings read that one list: series C's UH, a hollow shaft
// without feet, and UF, mounted by its flange, take C 71's A (250 mm) and B (300); UP
// takes none; a UP line that took the size's flanges would take A alone (B's rim in the
// plate), and none once the first flange grows to 300.
TEST(RegoleGeneratore, FormsOnFeetTakeOnlyTheFlangesAboveThePlate)
{
    const std::unique_ptr<DatiSerie> c = DatiSerie::Leggi(QDir(QStringLiteral(LUNAR_DATA_DIR)), QStringLiteral("C"));
    const TagliaRiduttore& t = *c->Taglia(71);
    EXPECT_EQ(FlangeOfferte(*c, t, *c->Forma(QStringLiteral("UH"))), (std::array<double, 3>{250, 300, 0}));
    EXPECT_EQ(FlangeOfferte(*c, t, *c->Forma(QStringLiteral("UF"))), (std::array<double, 3>{250, 300, 0}));
    EXPECT_EQ(FlangeOfferte(*c, t, *c->Forma(QStringLiteral("UP"))), (std::array<double, 3>{0, 0, 0}));
    FormaUscita up = *c->Forma(QStringLiteral("UP"));
    up.flangia = QStringLiteral("1");
    EXPECT_EQ(FlangeOfferte(*c, t, up), (std::array<double, 3>{250, 0, 0}));
    QTemporaryDir dir;
    const std::unique_ptr<DatiSerie> grande = SerieCambiata(dir, "C", "flange=250/300/-", "flange=300/300/-");
    ASSERT_TRUE(grande);
    EXPECT_EQ(FlangeOfferte(*grande, *grande->Taglia(71), up), (std::array<double, 3>{0, 0, 0}));
}

// A series S side view with an adapter, of a template serving four: the housing's
// heights and lengths, its output axis 80 mm over the base, the motor axis at 152.
ModelloQuote LateraleS()
{
    ModelloQuote m;
    m.vista = ModelloQuote::Laterale;
    m.disposizione = Disposizione::Vite;
    m.ingresso = QStringLiteral("PAM");
    m.corpo.d = 30;
    m.corpo.ld = 58;
    m.corpo.ya = 152;
    m.corpo.yo = 80;
    m.corpo.altezza = 219;
    m.corpo.lunghezza = 170;
    m.corpo.larghezza = 125;
    m.corpo.xh0 = -76;
    m.corpo.xh1 = 94;
    m.corpo.e = 10;
    m.flangeServite = 4;
    return m;
}

// The lengths of a series S housing along the motor axis, from the output axis: G to the
// input-side foot hole, H and I on to the input face, M from G + H to the plate's input
// end, B the housing's length.
void ConCatena(ModelloQuote& m)
{
    m.corpo.G = 84;
    m.corpo.H = 5;
    m.corpo.I = 5;
    m.corpo.M = 15;
    for (const auto& [q, v] : {std::pair{"G", 84}, {"H", 5}, {"I", 5}, {"M", 15}, {"B", 170}}) {
        m.segnaposti << QString::fromLatin1(q);
        m.misure[QString::fromLatin1(q)] = v;
    }
}

// The same side view with a motor on the axis at 152 mm: its body (AC 150), flange (200)
// and terminal box (AD 240, the box turned under it reaching down to 32 mm); the plate
// 19 mm thick.
ModelloQuote LateraleMotoreS()
{
    ModelloQuote motore = LateraleS();
    motore.ingresso = QStringLiteral("P");
    motore.segnaposti = {QStringLiteral("A"), QStringLiteral("HP"), QStringLiteral("P1"), QStringLiteral("LB"), QStringLiteral("AC"),
                         QStringLiteral("0"), QStringLiteral("7")};
    motore.misure = {{QStringLiteral("A"), 219}, {QStringLiteral("HP"), 19},  {QStringLiteral("P1"), 200}, {QStringLiteral("LB"), 250},
                     {QStringLiteral("AC"), 150}, {QStringLiteral("0"), 240}, {QStringLiteral("AD"), 240}, {QStringLiteral("7"), 150}};
    ConCatena(motore);
    return motore;
}

// That side view without feet: nothing measured on them, the housing placed from the
// output axis by T1, to its input face, in place of the chain to the feet's holes.
void SenzaPiediS(ModelloQuote& m)
{
    m.piedi = false;
    for (const QString& q : QuoteSuiPiedi(m.disposizione))
        m.segnaposti.removeAll(q);
    m.segnaposti << QStringLiteral("T1");
    m.misure[QStringLiteral("T1")] = m.corpo.xh1;
}

// A side-view template is stretched to every adapter of its size: an end of a housing's
// dimension on an end of the adapter's (a flange, spigot or bolt circle, a hole's edge, a
// motor's AD), or a housing dimension's middle on a bolt-hole axis, would tie what the
// other adapters have apart, and the template is refused; with one adapter only nothing
// varies. The feet's plate ends a dimension (HP) on its top: without it the plate would
// be drawn between the base and the input's lowest line, and the template is refused.
TEST(RegoleGeneratore, ASideViewTiesNoHousingLineToTheAdaptersLines)
{
    ModelloQuote m = LateraleS();
    m.segnaposti = {QStringLiteral("A"), QStringLiteral("HP"), QStringLiteral("P1"), QStringLiteral("N1"), QStringLiteral("M1"),
                    QStringLiteral("S1"), QStringLiteral("7")};
    // Adapter FF165 on the motor axis at 152 mm: flange 200, spigot 130, bolt circle 165,
    // holes 12; the plate 19 mm thick.
    ASSERT_EQ(SpessorePiede(m.corpo), 19);
    m.misure = {{QStringLiteral("A"), 219}, {QStringLiteral("HP"), 19},  {QStringLiteral("P1"), 200}, {QStringLiteral("N1"), 130},
                {QStringLiteral("M1"), 165}, {QStringLiteral("S1"), 12}, {QStringLiteral("7"), 150}};
    ConCatena(m);
    EXPECT_TRUE(LineeConfuse(m).isEmpty()) << LineeConfuse(m).join(u'\n').toStdString();
    EXPECT_NO_THROW(DisegnaModelloQuote(m));
    // A motor instead of the adapter: its body, flange and terminal box (AD) round the axis.
    const ModelloQuote motore = LateraleMotoreS();
    EXPECT_TRUE(LineeConfuse(motore).isEmpty()) << LineeConfuse(motore).join(u'\n').toStdString();

    const struct {
        const char* caso;
        bool conMotore;
        const char* segnaposto;
        double valore;   // the placeholder's value; 0 takes it off the template
        const char* nominato;
    } casi[] = {
        {"A on the spigot's top", false, "A", 217, "N1"},
        {"A on a hole's upper edge", false, "A", 152 + 82.5 + 6, "S1"},
        {"A's middle on the lower bolt-hole axis", false, "A", 2 * (152 - 82.5), "bolt-hole axis"},
        {"the plate's top on the flange's underside", false, "HP", 152 - 100, "an end of HP (52 mm) and of P1"},
        {"a plate no dimension ends on", false, "HP", 0, "foot plate's top"},
        {"AD's lower end on the base", true, "0", 2 * 152, "an end of A (0 mm) and of AD (0 mm)"},
        {"AD's lower end on the plate's top", true, "0", 2 * (152 - 19), "an end of HP (19 mm) and of AD (19 mm)"},
    };
    for (const auto& c : casi) {
        ModelloQuote legato = c.conMotore ? motore : m;
        const QString segnaposto = QString::fromLatin1(c.segnaposto);
        legato.misure[segnaposto] = c.valore;
        if (c.valore == 0) {
            legato.misure.remove(segnaposto);
            legato.segnaposti.removeAll(segnaposto);
        }
        const QStringList confuse = LineeConfuse(legato);
        EXPECT_EQ(confuse.size(), 1) << c.caso << ": " << confuse.join(u'\n').toStdString();
        EXPECT_TRUE(confuse.join(u' ').contains(QLatin1String(c.nominato))) << c.caso << ": " << confuse.join(u'\n').toStdString();
        EXPECT_NE(Rifiuto([&] { DisegnaModelloQuote(legato); }).find("ties"), std::string::npos) << c.caso;
        legato.flangeServite = 1;
        EXPECT_TRUE(LineeConfuse(legato).isEmpty()) << c.caso << " with one adapter";
    }
}

// Nothing of a side view below the line its heights stand on: the terminal box turned
// under the motor, which AD's lower end stands on, keeps above the foot plate's top (where
// position S is not offered) and without feet above the housing's base face (A 100 UH
// with frame 180: its box 50 mm below the base, the stretch pulled the axis height from
// 213 to 234.5 mm), for the motor drawn and every other the template serves. A view
// without feet prints nothing measured on them (M to a foot end, as A 100 UH printed).
TEST(RegoleGeneratore, ASideViewDrawsNoTerminalBoxBelowItsBaseLine)
{
    const struct {
        const char* caso;
        bool piedi;
        double disegnato, altro;   // AD of the motor drawn and of another the template serves
        const char* nominato;      // "" when the template is drawn
    } casi[] = {
        {"every box clear of the plate", true, 240, 260, ""},
        {"another motor's box into the plate", true, 240, 280, "reaches 7 mm below the foot plate's top"},
        {"the drawn motor's box into the plate", true, 280, 240, "reaches 7 mm below the foot plate's top"},
        {"without feet, every box over the base face", false, 240, 300, ""},
        {"without feet, another motor's box below the base face", false, 240, 320, "reaches 8 mm below the housing's base face"},
    };
    for (const auto& c : casi) {
        ModelloQuote m = LateraleMotoreS();
        if (!c.piedi)
            SenzaPiediS(m);
        m.misure[QStringLiteral("0")] = m.misure[QStringLiteral("AD")] = c.disegnato;
        QMap<QString, double> altro = m.misure;
        altro[QStringLiteral("0")] = altro[QStringLiteral("AD")] = c.altro;
        m.altreMisure = {altro};
        ASSERT_TRUE(LineeConfuse(m).isEmpty()) << c.caso << ": " << LineeConfuse(m).join(u'\n').toStdString();
        const std::string rifiuto = Rifiuto([&] { DisegnaModelloQuote(m); });
        if (*c.nominato)
            EXPECT_NE(rifiuto.find(c.nominato), std::string::npos) << c.caso << ": " << rifiuto;
        else
            EXPECT_EQ(rifiuto, "") << c.caso;
    }
    ModelloQuote senza = LateraleMotoreS();
    SenzaPiediS(senza);
    ASSERT_EQ(Rifiuto([&] { DisegnaModelloQuote(senza); }), "");
    for (const char* q : {"M", "N", "HP"}) {
        ModelloQuote v = senza;
        v.segnaposti << QString::fromLatin1(q);
        EXPECT_NE(Rifiuto([&] { DisegnaModelloQuote(v); }).find(std::string(q) + ", measured on feet the view does not draw"), std::string::npos)
            << q;
    }
}

namespace {

// Series A 100's side view with a motor, on feet or not, serving two frames.
ModelloQuote LateraleA100(const DatiSerie& a, bool piedi)
{
    ModelloQuote m;
    m.vista = ModelloQuote::Laterale;
    m.disposizione = Disposizione::Angolare;
    m.ingresso = QStringLiteral("P");
    m.corpo = Corpo(a, *a.Taglia(100));
    m.piedi = piedi;
    m.flangeServite = 2;
    return m;
}

} // namespace

// Series A's side view that prints AD serves only motors whose terminal box, turned to
// either side, ends on one side of the feet's holes: A 100's are 351 mm apart (frame
// 112's box spans 342, 132's 396); a view stretched from a box within to one beyond
// would carry the box's end past the holes' line, and is refused, on feet and without.
// Every box here fits under the motor, clear of the plate's top or the base face.
TEST(RegoleGeneratore, SeriesAsSideViewServesMotorsWhoseBoxesEndOnOneSideOfTheFeetsHoles)
{
    const QDir dati(QStringLiteral(LUNAR_DATA_DIR));
    const std::unique_ptr<DatiSerie> a = DatiSerie::Leggi(dati, QStringLiteral("A"));
    ASSERT_TRUE(a && a->Taglia(100));
    const struct {
        const char* caso;
        bool piedi;
        double disegnato, altro;   // AD of the motor drawn and of another the template serves
        bool rifiutato;
    } casi[] = {
        {"both within the holes", true, 300, 342, false},
        {"both beyond", true, 358, 366, false},
        {"one a hair past the holes, taken as within; another beyond", true, 353, 366, true},
        {"the drawn within, another beyond", true, 342, 360, true},
        {"the drawn beyond, another within", true, 360, 342, true},
        {"without feet, one within and one beyond", false, 300, 420, true},
    };
    for (const auto& c : casi) {
        ModelloQuote m = LateraleA100(*a, c.piedi);
        ASSERT_EQ(m.corpo.fori, 351);
        m.segnaposti = {QStringLiteral("H"), QStringLiteral("7"), QStringLiteral("LB"), QStringLiteral("AC"), QStringLiteral("0"), QStringLiteral("1")};
        if (c.piedi)
            m.segnaposti << QStringLiteral("HP");
        const auto valori = [&](double ad) {
            return QMap<QString, double>{{QStringLiteral("H"), m.corpo.ya},     {QStringLiteral("HP"), SpessorePiede(m.corpo)},
                                         {QStringLiteral("7"), m.corpo.xh1 + 80}, {QStringLiteral("LB"), 1.1 * ad},
                                         {QStringLiteral("AC"), 0.63 * ad},     {QStringLiteral("AD"), ad},
                                         {QStringLiteral("0"), ad},             {QStringLiteral("1"), m.corpo.ya + ad / 2}};
        };
        m.misure = valori(c.disegnato);
        m.altreMisure = {valori(c.altro)};
        const std::string rifiuto = Rifiuto([&] { DisegnaModelloQuote(m); });
        if (c.rifiutato)
            EXPECT_NE(rifiuto.find("terminal boxes end on both sides of the feet's holes"), std::string::npos) << c.caso << ": " << rifiuto;
        else
            EXPECT_EQ(rifiuto, "") << c.caso;
    }
}

// Series A's sheet prints its motor's height whatever the motor, on feet or without
// (the hollow and shrink-disc forms): AD, and the overall height "1" the program works
// out from it. Where the terminal box turned under the motor would reach below the foot
// plate or the housing's base face (A 100 with frame 180: AD 526 mm round an axis 213 mm
// up), AD is measured from above, across the box turned to either side; a template
// printing either not is refused.
TEST(RegoleGeneratore, SeriesAsSideViewPrintsItsMotorsADAndHeightOnFeetOrWithout)
{
    const QDir dati(QStringLiteral(LUNAR_DATA_DIR));
    const std::unique_ptr<DatiSerie> a = DatiSerie::Leggi(dati, QStringLiteral("A"));
    ASSERT_TRUE(a && a->Taglia(100));
    const std::string mancanti = "prints not both its motor's AD and overall height \"1\"";
    const struct {
        const char* caso;
        bool piedi, dallAlto;
        std::vector<const char*> altezze;   // of "0" (AD) and "1", those printed
        std::string rifiuto;   // part of the refusal, "" for none
    } casi[] = {
        {"both, from above", true, true, {"0", "1"}, ""},
        {"AD alone", true, true, {"0"}, mancanti},
        {"\"1\" alone", true, true, {"1"}, mancanti},
        {"neither", true, false, {}, mancanti},
        {"both, the box turned under", true, false, {"0", "1"}, "reaches"},
        {"without feet, both, from above", false, true, {"0", "1"}, ""},
        {"without feet, AD alone", false, true, {"0"}, mancanti},
        {"without feet, neither", false, false, {}, mancanti},
        {"without feet, the box turned under", false, false, {"0", "1"}, "below the housing's base face"},
    };
    for (const auto& c : casi) {
        ModelloQuote m = LateraleA100(*a, c.piedi);
        m.adDallAlto = c.dallAlto;
        m.segnaposti = {QStringLiteral("H"), QStringLiteral("7"), QStringLiteral("LB"), QStringLiteral("AC")};
        for (const char* q : c.altezze)
            m.segnaposti << QString::fromLatin1(q);
        if (c.piedi)
            m.segnaposti << QStringLiteral("HP");
        const auto valori = [&](double ad) {
            return QMap<QString, double>{{QStringLiteral("H"), m.corpo.ya},       {QStringLiteral("HP"), SpessorePiede(m.corpo)},
                                         {QStringLiteral("7"), m.corpo.xh1 + 80},   {QStringLiteral("LB"), 1.3 * ad},
                                         {QStringLiteral("AC"), 0.63 * ad},       {QStringLiteral("AD"), ad},
                                         {QStringLiteral("0"), ad},               {QStringLiteral("1"), m.corpo.ya + ad / 2},
                                         {QStringLiteral("VV"), 0.35 * ad},       {QStringLiteral("LL"), 0.45 * ad}};
        };
        m.misure = valori(526);
        m.altreMisure = {valori(420)};
        const std::string rifiuto = Rifiuto([&] { DisegnaModelloQuote(m); });
        if (c.rifiuto.empty())
            EXPECT_EQ(rifiuto, "") << c.caso;
        else
            EXPECT_NE(rifiuto.find(c.rifiuto), std::string::npos) << c.caso << ": " << rifiuto;
    }
}

// A side view of series C without feet prints neither the chain G, H, I, which runs to
// the feet's holes (C 20 UH printed 12 / 98 / 12 round holes it does not draw), nor the
// overall lengths "3" and "4" the program works out from that chain: each is refused.
TEST(RegoleGeneratore, SeriesCsSideViewWithoutFeetPrintsNoChainToTheirHoles)
{
    const QDir dati(QStringLiteral(LUNAR_DATA_DIR));
    ModelloQuote c;
    c.vista = ModelloQuote::Laterale;
    c.disposizione = Disposizione::Coassiale;
    c.ingresso = QStringLiteral("HS");
    const std::unique_ptr<DatiSerie> sc = DatiSerie::Leggi(dati, QStringLiteral("C"));
    c.corpo = Corpo(*sc, *sc->Taglia(20));
    c.piedi = false;
    ASSERT_EQ(Rifiuto([&] { DisegnaModelloQuote(c); }), "");
    for (const char* q : {"G", "H", "I", "3", "4"}) {
        ModelloQuote v = c;
        v.segnaposti << QString::fromLatin1(q);
        EXPECT_NE(Rifiuto([&] { DisegnaModelloQuote(v); }).find(std::string(q) + ", measured on feet the view does not draw"), std::string::npos)
            << q;
    }
}

// A worm side view without feet (series S's and KZ's hollow and flange forms) prints no
// chain G, H, I from the output axis to the feet's holes and on, nor series S's "3" and
// "4" the program works out from it (S 30 H printed 61 / 7 / 7 round holes it does not
// draw): each is refused; nor series F's G, H from its output reference to the input-side
// hole and on to the input face (F 110 UH printed 302 / 23). Its housing is placed from
// the output axis by T1, to its input face, and B; without T1 the housing's ends move
// with the adapter, and it is refused.
TEST(RegoleGeneratore, AWormSideViewWithoutFeetPlacesItsHousingByT1NotByTheChain)
{
    const auto senzaPiedi = [](Disposizione d) {
        ModelloQuote m = LateraleMotoreS();
        m.disposizione = d;
        SenzaPiediS(m);
        // The motor's box at the motor's flange: "3" from the input face, "4" from the hole.
        m.misure[QStringLiteral("3")] = m.misure.value(QStringLiteral("7")) - m.corpo.xh1;
        m.misure[QStringLiteral("4")] = m.misure.value(QStringLiteral("7")) - m.corpo.G;
        return m;
    };
    const struct {
        const char* caso;
        Disposizione d;
        const char* aggiunto;   // printed besides; "" none
        const char* tolto;      // left off; "" none
        const char* rifiuto;    // "" when drawn
    } casi[] = {
        {"S: T1 and B", Disposizione::Vite, "", "", ""},
        {"KZ: T1 and B", Disposizione::ViteKZ, "", "", ""},
        {"S: G", Disposizione::Vite, "G", "", "G, measured on feet the view does not draw"},
        {"S: H", Disposizione::Vite, "H", "", "H, measured on feet the view does not draw"},
        {"S: I", Disposizione::Vite, "I", "", "I, measured on feet the view does not draw"},
        {"S: \"3\"", Disposizione::Vite, "3", "", "3, measured on feet the view does not draw"},
        {"S: \"4\"", Disposizione::Vite, "4", "", "4, measured on feet the view does not draw"},
        {"KZ: G", Disposizione::ViteKZ, "G", "", "G, measured on feet the view does not draw"},
        {"KZ: H", Disposizione::ViteKZ, "H", "", "H, measured on feet the view does not draw"},
        {"KZ: I", Disposizione::ViteKZ, "I", "", "I, measured on feet the view does not draw"},
        {"S: without T1", Disposizione::Vite, "", "T1", "the housing's input end"},
        {"KZ: without T1", Disposizione::ViteKZ, "", "T1", "the housing's input end"},
        {"F: T1 and B", Disposizione::Parallelo, "", "", ""},
        {"F: G", Disposizione::Parallelo, "G", "", "G, measured on feet the view does not draw"},
        {"F: H", Disposizione::Parallelo, "H", "", "H, measured on feet the view does not draw"},
        {"F: without T1", Disposizione::Parallelo, "", "T1", "the housing's input end"},
    };
    for (const auto& c : casi) {
        ModelloQuote m = senzaPiedi(c.d);
        if (*c.aggiunto)
            m.segnaposti << QString::fromLatin1(c.aggiunto);
        m.segnaposti.removeAll(QString::fromLatin1(c.tolto));
        const std::string rifiuto = Rifiuto([&] { DisegnaModelloQuote(m); });
        if (*c.rifiuto)
            EXPECT_NE(rifiuto.find(c.rifiuto), std::string::npos) << c.caso << ": " << rifiuto;
        else
            EXPECT_EQ(rifiuto, "") << c.caso;
    }
}

// Along the motor axis the same: the housing's lengths hold their place only as a chain
// from the output axis the adapter's length starts from, or between ends that hold
// theirs. M on no chain (without H), beside the adapter's flange, moves with every
// longer adapter and takes the plate's input end along; the housing's input face on no
// dimension at all, between the axis and the flange, is placed by the flange. An
// adapter whose flange stands where the drawn one's does moves nothing, nor does a
// template that serves one adapter.
TEST(RegoleGeneratore, ASideViewHoldsTheHousingsLengthsWhateverTheAdapter)
{
    ModelloQuote m = LateraleS();
    m.segnaposti = {QStringLiteral("A"), QStringLiteral("HP"), QStringLiteral("P1"), QStringLiteral("7")};
    m.misure = {{QStringLiteral("A"), 219}, {QStringLiteral("HP"), 19}, {QStringLiteral("P1"), 200}, {QStringLiteral("7"), 150}};
    ConCatena(m);
    ASSERT_TRUE(LineeConfuse(m).isEmpty()) << LineeConfuse(m).join(u'\n').toStdString();
    const QMap<QString, double> lungo = [&] {
        QMap<QString, double> v = m.misure;
        v[QStringLiteral("7")] = 170;
        return v;
    }();
    const struct {
        const char* caso;
        QStringList via;
        std::vector<QMap<QString, double>> altre;   // the other adapters' values; none: one 10 units longer
        int servite;
        const char* nominato;   // "" when nothing is tied
    } casi[] = {
        {"M on no chain, beside the flange", {QStringLiteral("H")}, {}, 4, "M ("},
        {"M on no chain, beside an adapter 20 mm longer", {QStringLiteral("H")}, {lungo}, 4, "the plate's input end"},
        {"the housing's input face on no dimension",
         {QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("I"), QStringLiteral("M"), QStringLiteral("B")}, {}, 4,
         "the housing's input end"},
        {"M on no chain, the other adapters' flanges where the drawn one's is", {QStringLiteral("H")}, {m.misure}, 4, ""},
        {"M on no chain, one adapter", {QStringLiteral("H")}, {}, 1, ""},
    };
    for (const auto& c : casi) {
        ModelloQuote v = m;
        for (const QString& q : c.via) {
            v.segnaposti.removeAll(q);
            v.misure.remove(q);
        }
        v.altreMisure = c.altre;
        v.flangeServite = c.servite;
        const QString confuse = LineeConfuse(v).join(u'\n');
        if (*c.nominato) {
            EXPECT_TRUE(confuse.contains(QLatin1String(c.nominato))) << c.caso << ": " << confuse.toStdString();
            EXPECT_NE(Rifiuto([&] { DisegnaModelloQuote(v); }).find("ties"), std::string::npos) << c.caso;
        } else {
            EXPECT_TRUE(confuse.isEmpty()) << c.caso << ": " << confuse.toStdString();
        }
    }
}

// Series KZ's input end view measures the input alone: the housing behind an adapter or
// a motor, on no dimension's end, would be stretched with the input (KZ 86's drawn as
// wide as a B14 adapter's flange let it), and a template that draws it is refused; behind
// the size's own solid shaft, or an input the template serves alone, nothing varies.
TEST(RegoleGeneratore, AnInputEndViewDrawsNoHousingBehindAVaryingInput)
{
    ModelloQuote m;
    m.vista = ModelloQuote::IngressoKZ;
    m.disposizione = Disposizione::ViteKZ;
    m.corpo.ya = 150;
    m.corpo.altezza = 243;
    m.corpo.larghezza = 143;
    m.corpo.piede = 243;
    m.segnaposti = {QStringLiteral("P1"), QStringLiteral("M1"), QStringLiteral("N1"), QStringLiteral("S1")};
    m.misure = {{QStringLiteral("P1"), 120}, {QStringLiteral("M1"), 100}, {QStringLiteral("N1"), 80}, {QStringLiteral("S1"), 6}};
    const struct {
        const char* ingresso;
        int servite;
        bool cassa, rifiutato;
    } casi[] = {
        {"PAM", 6, false, false}, {"PAM", 6, true, true}, {"P", 3, true, true}, {"PAM", 1, true, false}, {"HS", 1, true, false},
    };
    for (const auto& c : casi) {
        ModelloQuote v = m;
        v.ingresso = QString::fromLatin1(c.ingresso);
        v.flangeServite = c.servite;
        v.cassaDietro = c.cassa;
        const QString caso = QStringLiteral("%1, %2 inputs, housing %3").arg(v.ingresso).arg(c.servite).arg(c.cassa);
        EXPECT_EQ(LineeConfuse(v).size(), c.rifiutato ? 1 : 0) << caso.toStdString() << ": " << LineeConfuse(v).join(u'\n').toStdString();
        EXPECT_EQ(Rifiuto([&] { DisegnaModelloQuote(v); }).find("ties") != std::string::npos, c.rifiutato) << caso.toStdString();
    }
}

// Series C and F: every rating row's gear train spans the offset between the axes with
// wheels inside the housing's walls, top and floor, every stage carrying its own wheel's
// torque. C 20 on a housing 74 mm wide, or a row rated twenty times over on its own, takes
// no train; with the housing's top at the motor axis its gears stand through it. The mass
// is the housing's shell (cast iron, or die-cast aluminium on a size marked alloy: C 20 to
// C 63) and the gears of its heaviest 2-stage train: more than the shell, less than the
// envelope solid in its metal. A size line that
// states a mass or oil the housing gives, or a default adapter the size does not take,
// stops the generator naming the line; a ratio no stages split into leaves its row
// without a train, which the train rule names.
TEST(RegoleGeneratore, GearTrainsFitTheirHousings)
{
    for (const char* serie : {"C", "F"}) {
        const std::unique_ptr<DatiSerie> s = DatiSerie::Leggi(QDir(QStringLiteral(LUNAR_DATA_DIR)), QString::fromLatin1(serie));
        EXPECT_EQ(GuastiTreni(*s), QStringList()) << serie;
        for (const TagliaRiduttore& t : s->taglie) {
            const CorpoRiduttore c = Corpo(*s, t);
            const double p = PareteCorpo(t.grandezza), volume = c.altezza * c.lunghezza * c.larghezza;
            const double guscio = volume - (c.altezza - 2 * p) * (c.lunghezza - 2 * p) * (c.larghezza - 2 * p);
            const double densita = t.lega ? kDensitaLega : kDensitaGhisa;
            EXPECT_EQ(t.lega, serie == std::string("C") && t.grandezza <= 63) << serie << t.grandezza;
            EXPECT_GT(t.kg, densita * guscio / 1e6) << serie << t.grandezza;
            EXPECT_LT(t.kg, densita * volume / 1e6) << serie << t.grandezza;
        }
    }
    const std::unique_ptr<DatiSerie> c = DatiSerie::Leggi(QDir(QStringLiteral(LUNAR_DATA_DIR)), QStringLiteral("C"));
    const Riduttore* u = c->RiduttoriDi(QStringLiteral("C202_")).back();
    CorpoRiduttore stretto = Corpo(*c, *u->taglia);
    EXPECT_EQ(GuastoTreno(*u, stretto), QString());
    stretto.larghezza = 74;
    EXPECT_TRUE(GuastoTreno(*u, stretto).contains(QStringLiteral("C202_ i 57.9: no train of 2 stages that carries")))
        << GuastoTreno(*u, stretto).toStdString();
    Riduttore forte = *u;
    forte.m2[1] *= 20;
    EXPECT_TRUE(GuastoTreno(forte, Corpo(*c, *u->taglia)).contains(QStringLiteral("no train of 2 stages that carries 900 Nm")))
        << GuastoTreno(forte, Corpo(*c, *u->taglia)).toStdString();
    CorpoRiduttore basso = Corpo(*c, *u->taglia);
    basso.altezza = basso.ya;
    EXPECT_TRUE(GuastoTreno(*u, basso).contains(QStringLiteral("its gears reach through the housing's top or floor")))
        << GuastoTreno(*u, basso).toStdString();

    struct Riga {
        const char* inizio;
        const char* riga;
        const char* messaggio;
    };
    const char* c20 = "size 20  groups=2     m2=45          p1=1.1          iec=56/63           def=%1  comp=1/2   rn2=900   rn1=200   "
                      "price=160  flange=120/-/-     shafts=20/25     opts=VV/PV/DV      poles=2\\4\\6%2";
    const QByteArray conMassa = QString::fromLatin1(c20).arg(QStringLiteral("63"), QStringLiteral(" kg=4.2")).toLatin1();
    const QByteArray adattatore = QString::fromLatin1(c20).arg(QStringLiteral("80"), QString()).toLatin1();
    for (const Riga& r : {Riga{"size 20 ", conMassa.constData(), "takes a size's mass and oil from its housing and gear train"},
                          Riga{"size 20 ", adattatore.constData(), "the default adapter 80 is none of the size's frames (56/63)"}}) {
        SorgentiProva sorgenti;
        EXPECT_EQ(sorgenti.Leggi("C"), "");
        ASSERT_TRUE(sorgenti.Sostituisci("C", r.inizio, r.riga));
        const std::string rifiuto = sorgenti.Leggi("C");
        EXPECT_NE(rifiuto.find("C.txt:"), std::string::npos) << rifiuto;
        EXPECT_NE(rifiuto.find(r.messaggio), std::string::npos) << rifiuto;
    }
    SorgentiProva sorgenti;
    ASSERT_TRUE(sorgenti.Sostituisci("C", "group 2 ", "group 2 eta=0.975 slope=0.008 ratios=3.2/70"));
    const std::unique_ptr<DatiSerie> settanta = DatiSerie::Leggi(QDir(sorgenti.dir.path()), QStringLiteral("C"));
    EXPECT_TRUE(GuastiTreni(*settanta).join(u'\n').contains(QStringLiteral("C202_ i 70: its ratio splits into no 2 stages of 1 to 8")))
        << GuastiTreni(*settanta).join(u'\n').toStdString();
}

// The train rule, fed a train that breaks each of its parts: a stage whose wheel carries
// more than its flanks or its teeth's roots take, a pinion of fewer than 12 teeth or with
// a root thinner than the shaft its torque needs, a wheel within reach of a shaft not of
// its pair (the first wheel of a 2-stage train round the output's sleeve).
TEST(RegoleGeneratore, TheTrainRuleRefusesEachBrokenTrain)
{
    const TrenoIngranaggi buono = Treno(2, 20, 300, 60, 150, 200);
    ASSERT_EQ(buono.stadi.size(), 2);
    EXPECT_EQ(GuastiTreno(buono), QStringList());
    const struct {
        const char* caso;
        std::function<void(TrenoIngranaggi&)> guasta;
        const char* messaggio;
    } casi[] = {
        {"overloaded", [](TrenoIngranaggi& t) { t.stadi[1].coppia *= 4; }, "stage 2 (a %1 mm, u %2) carries"},
        {"flanks", [](TrenoIngranaggi& t) { t.stadi[1].coppia *= 4; }, "its flanks take"},
        {"roots", [](TrenoIngranaggi& t) { t.stadi[0].coppia *= 4; }, "its teeth's roots take"},
        {"teeth", [](TrenoIngranaggi& t) { t.stadi[0].modulo = 3 * t.stadi[0].Modulo(); }, "teeth, fewer than 12"},
        {"pinion root", [](TrenoIngranaggi& t) { t.stadi[0].coppia *= 6; }, "is thinner than the"},
        {"wheel through the sleeve", [](TrenoIngranaggi& t) { t.alberoUscita = 2 * t.stadi[1].interasse - t.stadi[0].Ruota() + 2; },
         "its wheel of"},
    };
    for (const auto& c : casi) {
        TrenoIngranaggi t = buono;
        c.guasta(t);
        const QString guasti = GuastiTreno(t).join(u'\n');
        QString atteso = QString::fromLatin1(c.messaggio);
        if (atteso.contains(QLatin1String("%1")))
            atteso = atteso.arg(QString::number(t.stadi[1].interasse, 'f', 1)).arg(t.stadi[1].rapporto, 0, 'f', 2);
        EXPECT_TRUE(guasti.contains(atteso)) << c.caso << ": " << guasti.toStdString();
    }
}

// Series C's dimension sheet prints its foot holes where the housing has them (one e in
// from each face, as the DXF drawings draw them), and its chain G, H, I (below size 70 with
// the shaft's L, which the overall "3" subtracts) reaches the input face: C 20's input-side
// holes stood one output-shaft length short on the sheet.
TEST(RegoleGeneratore, SeriesCsSheetPutsTheFootHolesWhereTheHousingHasThem)
{
    const std::unique_ptr<DatiSerie> c = DatiSerie::Leggi(QDir(QStringLiteral(LUNAR_DATA_DIR)), QStringLiteral("C"));
    for (const TagliaRiduttore& t : c->taglie) {
        const CorpoRiduttore k = Corpo(*c, t);
        EXPECT_EQ(k.inizioG + k.G, k.xh0 + k.e) << t.grandezza;
        EXPECT_EQ(k.inizioG + k.G + k.H, k.xh1 - k.e) << t.grandezza;
        EXPECT_EQ(k.G + k.H + k.I + (t.grandezza < 70 ? k.ld : 0), k.xh1) << t.grandezza;
    }
}

// Series C's overall lengths on its side views on feet end where their chains do, measured
// from the motor's terminal box: "3" on the housing's input face, "4" on the output-side
// foot hole, for every size and whatever the adapter's length "7". Below size 70 the chain
// starts at the housing's output face, one shaft length L from the output reference "7"
// starts at: a "4" that kept L in stood that far past the hole, on the shaft (C 20 by 50 mm).
TEST(RegoleGeneratore, SeriesCsOverallLengthsEndOnTheHousingsInputFaceAndFootHole)
{
    const std::unique_ptr<DatiSerie> c = DatiSerie::Leggi(QDir(QStringLiteral(LUNAR_DATA_DIR)), QStringLiteral("C"));
    ASSERT_TRUE(c);
    const ColonneQuote motore = {{QStringLiteral("LB"), 310}, {QStringLiteral("AC"), 180}, {QStringLiteral("VV"), 65},
                                 {QStringLiteral("LL"), 110}, {QStringLiteral("AD"), 250}};
    const double scatola = 65 + 110 / 2.0;   // the box's middle off the motor's flange
    int sottoSettanta = 0;
    for (const TagliaRiduttore& t : c->taglie) {
        const CorpoRiduttore k = Corpo(*c, t);
        sottoSettanta += t.grandezza < 70;
        for (const double sette : {k.xh1 + 40, k.xh1 + 125}) {
            const QMap<QString, double> v = {{QStringLiteral("7"), sette}, {QStringLiteral("G"), k.G}, {QStringLiteral("H"), k.H},
                                             {QStringLiteral("I"), k.I},   {QStringLiteral("L"), k.ld}};
            EXPECT_DOUBLE_EQ(QuotaComplessiva(c->codice, t.grandezza, QStringLiteral("3"), v, motore), sette + scatola - k.xh1) << t.grandezza;
            EXPECT_DOUBLE_EQ(QuotaComplessiva(c->codice, t.grandezza, QStringLiteral("4"), v, motore), sette + scatola - (k.xh0 + k.e))
                << t.grandezza;
        }
    }
    EXPECT_EQ(sottoSettanta, 5);   // 20, 30, 41, 50, 63
}

// Series A's chain along the feet prints G and M on their own lines: A 40 with the chain
// the raised axis left it (2 mm each) is refused, naming both; with the chain its model
// keeps, the template is drawn.
TEST(RegoleGeneratore, SeriesAsChainIsNoShorterThanItsTexts)
{
    const std::unique_ptr<DatiSerie> a = DatiSerie::Leggi(QDir(QStringLiteral(LUNAR_DATA_DIR)), QStringLiteral("A"));
    ModelloQuote m;
    m.vista = ModelloQuote::Laterale;
    m.disposizione = Disposizione::Angolare;
    m.ingresso = QStringLiteral("HS");
    m.corpo = Corpo(*a, *a->Taglia(40));
    m.segnaposti = {QStringLiteral("G"), QStringLiteral("H"), QStringLiteral("M"), QStringLiteral("8"), QStringLiteral("D2"),
                    QStringLiteral("L2")};
    m.misure = {{QStringLiteral("G"), m.corpo.G}, {QStringLiteral("H"), m.corpo.H}, {QStringLiteral("M"), m.corpo.M},
                {QStringLiteral("8"), m.corpo.xh1 + 60}, {QStringLiteral("D2"), 14}, {QStringLiteral("L2"), 30}};
    EXPECT_EQ(QuoteCorte(m).join(u'\n').toStdString(), "");
    EXPECT_NO_THROW(DisegnaModelloQuote(m));
    ModelloQuote corto = m;
    corto.misure[QStringLiteral("G")] = corto.misure[QStringLiteral("M")] = 2;
    const QStringList corte = QuoteCorte(corto);
    ASSERT_EQ(corte.size(), 2) << corte.join(u'\n').toStdString();
    EXPECT_TRUE(corte.at(0).startsWith(QStringLiteral("G of 2 mm drawn"))) << corte.at(0).toStdString();
    EXPECT_TRUE(corte.at(1).startsWith(QStringLiteral("M of 2 mm drawn"))) << corte.at(1).toStdString();
    EXPECT_NE(Rifiuto([&] { DisegnaModelloQuote(corto); }).find("longer than its line"), std::string::npos);
}

// The terminal box of a gearmotor on its feet: the catalogue states the positions whose
// box would stand below the foot plate's top, and those only. A rule that leaves series
// A 100's box under its frame 180 motor offered is refused, naming how far it reaches;
// so is one that leaves out "W", the options tab's default, and one stated before a size
// line offered a larger motor.
TEST(RegoleGeneratore, TheTerminalBoxIsOfferedOnlyWhereItClearsTheFeet)
{
    const QDir dati(QStringLiteral(LUNAR_DATA_DIR));
    const CatalogoMotori& motori = Motori(dati);
    for (const char* serie : {"A", "C", "F", "KZ", "S"}) {
        const std::unique_ptr<DatiSerie> s = DatiSerie::Leggi(dati, QString::fromLatin1(serie));
        EXPECT_NO_THROW(ControllaMorsettiere(*s, motori)) << serie;
    }
    const std::unique_ptr<DatiSerie> a = DatiSerie::Leggi(dati, QStringLiteral("A"));
    QList<MorsettieraEsclusa> regola = MorsettiereEscluse(*a, motori);
    // A 100 stands on feet in its only housing, U, with form D: its box under HT180 reaches below the plate.
    const MorsettieraEsclusa a100{QStringLiteral("A1002"), QStringLiteral("UD"), QStringLiteral("HT180"), {QStringLiteral("S")}};
    ASSERT_TRUE(regola.contains(a100));
    regola.removeAll(a100);
    QStringList guasti = GuastiMorsettiere(*a, motori, regola);
    ASSERT_EQ(guasti.size(), 1) << guasti.join(u'\n').toStdString();
    EXPECT_TRUE(guasti.front().startsWith(QStringLiteral("series A type A1002 on UD with motor HT180: the terminal box offered in position S reaches ")))
        << guasti.front().toStdString();
    regola = MorsettiereEscluse(*a, motori);
    regola.append({QStringLiteral("A402"), QStringLiteral("ND"), QStringLiteral("HT71"), {QStringLiteral("W")}});
    guasti = GuastiMorsettiere(*a, motori, regola);
    ASSERT_EQ(guasti.size(), 1) << guasti.join(u'\n').toStdString();
    EXPECT_EQ(guasti.front(), QStringLiteral("series A type A402 on ND with motor HT71: the terminal box's position W, which the options tab takes by default, is not offered"));

    // A rule stated before series S 10 took the compact motor 7, against the size line that
    // offers it: its box under the motor is not excluded.
    QTemporaryDir dir;
    const std::unique_ptr<DatiSerie> s = SerieCambiata(dir, "S", "iec=56/63          def=63  comp=1 ", "iec=56/63          def=63  comp=1/7 ");
    ASSERT_TRUE(s);
    const QList<MorsettieraEsclusa> prima = MorsettiereEscluse(*DatiSerie::Leggi(dati, QStringLiteral("S")), motori);
    guasti = GuastiMorsettiere(*s, motori, prima);
    ASSERT_EQ(guasti.size(), 2) << guasti.join(u'\n').toStdString();   // S102 and S103
    EXPECT_TRUE(guasti.front().startsWith(QStringLiteral("series S type S102 on P with motor T7: the terminal box offered in position S reaches ")))
        << guasti.front().toStdString();
}

// Series C and F carry their output axis below the motor's: a compact motor's box turned
// under it (S) faces what a hollow form brings out of the input face, and the motor offset
// no longer makes room for it. The catalogue leaves S out there and only there: C 20 UH
// with compact motor 2 (and the quick selection's UHF), not C 20 UP, whose solid shaft
// leaves the far face; a rule that offers it is refused, naming type, output and motor.
TEST(RegoleGeneratore, ABoxTurnedTowardsTheOutputIsOfferedOnlyWhereItClears)
{
    const QDir dati(QStringLiteral(LUNAR_DATA_DIR));
    const CatalogoMotori& motori = Motori(dati);
    const std::unique_ptr<DatiSerie> c = DatiSerie::Leggi(dati, QStringLiteral("C"));
    QList<MorsettieraEsclusa> regola = MorsettiereEscluse(*c, motori);
    for (const char* uscita : {"UH", "UHF"})
        EXPECT_TRUE(regola.contains({QStringLiteral("C202"), QString::fromLatin1(uscita), QStringLiteral("M2"), {QStringLiteral("S")}})) << uscita;
    for (const MorsettieraEsclusa& r : regola)
        EXPECT_FALSE(r.tipo == QLatin1String("C202") && r.uscita.startsWith(QLatin1String("UP"))) << r.uscita.toStdString() << " " << r.motore.toStdString();
    regola.removeAll({QStringLiteral("C202"), QStringLiteral("UH"), QStringLiteral("M2"), {QStringLiteral("S")}});
    const QStringList guasti = GuastiMorsettiere(*c, motori, regola);
    ASSERT_EQ(guasti.size(), 1) << guasti.join(u'\n').toStdString();
    EXPECT_EQ(guasti.front(), QStringLiteral("series C type C202 on UH with motor M2: the terminal box offered in position S comes within 5 mm of what the "
                                             "output brings out of the input face"));
    // Its box beside or over the motor clears the bore: the size's parts meet nowhere.
    EXPECT_EQ(ScontriTaglia(*c, *c->Taglia(20), Corpo(*c, *c->Taglia(20))), QStringList());
}

// The quick selection composes a gearmotor from its size's pole entries: a size whose
// gearmotor tables sell a pole count or pair its entries lack is refused, naming its line
// and what it lacks (C 20 with a 2/8-pole motor and a 6-pole one, its entries 2\4); a
// row of another size, or of a pole count offered, is not.
TEST(RegoleGeneratore, TheQuickSelectionsPolesComposeEveryGearmotorSold)
{
    const std::unique_ptr<DatiSerie> c = DatiSerie::Leggi(QDir(QStringLiteral(LUNAR_DATA_DIR)), QStringLiteral("C"));
    TagliaRiduttore& t20 = *std::find_if(c->taglie.begin(), c->taglie.end(), [](const TagliaRiduttore& t) { return t.grandezza == 20; });
    t20.poli = QStringLiteral("2\\4");
    Riduttore u20, u30;
    u20.taglia = &t20;
    u30.taglia = c->Taglia(30);
    Motore quattro, otto, sei;
    quattro.poli = QStringLiteral("4");
    otto.poli = QStringLiteral("2/8");
    sei.poli = QStringLiteral("6");
    TabellaMotoriduttori tabella;
    for (const auto& [u, m] : {std::pair{&u20, &quattro}, std::pair{&u20, &otto}, std::pair{&u20, &sei}, std::pair{&u30, &quattro}}) {
        RigaMotoriduttore r;
        r.riduttore = u;
        r.iec = m;
        tabella.righe << r;
    }
    const QStringList guasti = PoliNonOfferti(*c, {tabella});
    ASSERT_EQ(guasti.size(), 1) << guasti.join(u'\n').toStdString();
    EXPECT_EQ(guasti.front(), t20.origine + QStringLiteral(": series C size 20 sells gearmotors of 2/8, 6 poles, which its quick selection's poles (2\\4) do not offer"));
    EXPECT_EQ(Rifiuto([&] { ControllaPoliVeloci(*c, {tabella}); }), guasti.front().toStdString());
    t20.poli = QStringLiteral("2\\4\\6\\2/8");
    EXPECT_EQ(PoliNonOfferti(*c, {tabella}), QStringList());
}

// Torque per mass: every type of the shipped series carries 12 to 30 Nm per kg of its
// mass. Series A 40 made to weigh 40 kg (its types under 12 Nm per kg) or 2 kg (over 30)
// is refused, naming its line and each type.
TEST(RegoleGeneratore, AHousingOutsideTheTorquePerMassBandIsRefused)
{
    const QDir dati(QStringLiteral(LUNAR_DATA_DIR));
    for (const char* serie : {"A", "C", "F", "S", "KZ"})
        EXPECT_EQ(TipiFuoriBanda(*DatiSerie::Leggi(dati, QString::fromLatin1(serie))).join(u'\n').toStdString(), "") << serie;

    const char* a40 = "size 40  groups=2/3 m2=150/180   p1=3/1.5     iec=56/63/71/80        def=71  comp=1/2   rn2=2200  rn1=350  kg=%1"
                      "    price=340  flange=120/140/160         shafts=25/30     oil=0.5  opts=VV/PV/DV    poles=2\\4\\6\\2/4\\2/6\\2/8\\2/12 const";
    for (const auto& [kg, banda2, banda3] : {std::tuple{"40", "4.5", "4.8"}, std::tuple{"2", "78.3", "86.4"}}) {
        SorgentiProva sorgenti;
        const QByteArray riga = QString::fromLatin1(a40).arg(QLatin1String(kg)).toLatin1();
        ASSERT_TRUE(sorgenti.Sostituisci("A", "size 40 ", riga.constData()));
        const std::unique_ptr<DatiSerie> a = DatiSerie::Leggi(QDir(sorgenti.dir.path()), QStringLiteral("A"));
        const QStringList guasti = TipiFuoriBanda(*a);
        ASSERT_EQ(guasti.size(), 2) << kg << ": " << guasti.join(u'\n').toStdString();
        const QString origine = a->Taglia(40)->origine;
        EXPECT_TRUE(guasti.at(0).startsWith(origine + QStringLiteral(": type A402 carries %1 Nm per kg").arg(QLatin1String(banda2))))
            << guasti.at(0).toStdString();
        EXPECT_TRUE(guasti.at(1).startsWith(origine + QStringLiteral(": type A403 carries %1 Nm per kg").arg(QLatin1String(banda3))))
            << guasti.at(1).toStdString();
        EXPECT_EQ(Rifiuto([&] { ControllaCoppiaPerMassa(*a); }), guasti.join(u'\n').toStdString());
    }
}

// A size of series C or F falls below the band only when its line says its input face holds
// its motor offset (face-offset), and the generator holds the line to it: C 20 and C 41 in
// cast iron (their lines without alloy: their housings stand as large as the motor flange
// and compact motor on the input face need) fall below and are refused for their types,
// C 20 is let pass with the mark, and the mark is refused where the trains hold the offset
// (C 160; F 40 since the box turned under the motor no longer holds it) or where every
// type keeps the band (C 50, F 30). A series whose line states its mass takes no alloy.
TEST(RegoleGeneratore, OnlyASizeWhoseInputFaceHoldsItsOffsetFallsBelowTheBand)
{
    const QDir dati(QStringLiteral(LUNAR_DATA_DIR));
    const auto riga = [&](const char* serie, int grandezza) {
        QFile f(dati.filePath(QStringLiteral("series/%1.txt").arg(QLatin1String(serie))));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray inizio = QStringLiteral("size %1 ").arg(grandezza).toLatin1();
        for (const QByteArray& r : f.readAll().split('\n'))
            if (r.startsWith(inizio))
                return r.trimmed();
        return QByteArray();
    };
    struct Caso {
        const char* serie;
        int grandezza;
        const char* togli;      // taken off the line's end
        const char* aggiungi;   // then put there
        const char* guasto;     // the refusal's start after the line, "" none
    };
    const Caso casi[] = {
        {"C", 20, " alloy", "", "type C202 carries 8.7 Nm per kg of its "},
        {"C", 41, " alloy", "", "type C412 carries 7.9 Nm per kg of its "},
        {"C", 20, " alloy", " face-offset", ""},
        {"C", 160, "", " face-offset", "size 160 is marked face-offset, but its trains hold its motor offset"},
        {"C", 50, "", " face-offset", "size 50 is marked face-offset, but each of its types keeps 12-30 Nm per kg"},
        {"F", 30, "", " face-offset", "size 30 is marked face-offset, but each of its types keeps 12-30 Nm per kg"},
        {"F", 40, "", " face-offset", "size 40 is marked face-offset, but its trains hold its motor offset"},
    };
    for (const Caso& c : casi) {
        QByteArray r = riga(c.serie, c.grandezza);
        ASSERT_TRUE(r.endsWith(c.togli)) << c.serie << c.grandezza << ": " << r.constData();
        r = r.chopped(static_cast<qsizetype>(std::strlen(c.togli))) + c.aggiungi;
        SorgentiProva sorgenti;
        ASSERT_TRUE(sorgenti.Sostituisci(c.serie, QStringLiteral("size %1 ").arg(c.grandezza).toLatin1().constData(), r.constData()));
        const std::unique_ptr<DatiSerie> d = DatiSerie::Leggi(QDir(sorgenti.dir.path()), QString::fromLatin1(c.serie));
        const QStringList guasti = TipiFuoriBanda(*d);
        if (!*c.guasto) {
            EXPECT_EQ(guasti.join(u'\n').toStdString(), "") << c.serie << c.grandezza;
            continue;
        }
        ASSERT_FALSE(guasti.isEmpty()) << c.serie << c.grandezza;
        EXPECT_TRUE(guasti.front().startsWith(d->Taglia(c.grandezza)->origine + QStringLiteral(": ") + QLatin1String(c.guasto)))
            << guasti.front().toStdString();
        EXPECT_EQ(Rifiuto([&] { ControllaCoppiaPerMassa(*d); }), guasti.join(u'\n').toStdString());
    }

    SorgentiProva sorgenti;
    ASSERT_TRUE(sorgenti.Sostituisci("A", "size 40 ", (riga("A", 40) + " alloy").constData()));
    const std::string r = sorgenti.Leggi("A");
    EXPECT_NE(r.find("A.txt:"), std::string::npos) << r;
    EXPECT_NE(r.find("series A takes a size's mass from its line (kg): no alloy"), std::string::npos) << r;
}

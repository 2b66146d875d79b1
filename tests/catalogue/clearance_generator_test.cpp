// The generator's check that nothing on the motor axis passes through what comes out of
// the input face round the output axis (series C and F) or stands round it across the
// motor axis (A, S, KZ), fed models and lines that break it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <string>
#include <tuple>

#include "common/test_support.h"
#include "dxf_model.h"
#include "series_data.h"
#include "unit_clearance.h"
#include "unit_dimensions.h"

namespace {

std::unique_ptr<DatiSerie> SerieC(const QString& dati = QStringLiteral(LUNAR_DATA_DIR))
{
    return DatiSerie::Leggi(QDir(dati), QStringLiteral("C"));
}

QString Tutti(const QStringList& l)
{
    return l.join(u'\n');
}

} // namespace

// The series as shipped clears every adapter, motor, terminal box, compact motor and input
// shaft of every size; with the output shaft on the motor axis, as the catalogue drew it
// before, every size is refused (C100: the IEC 80 motor over the second shaft end), and a
// C80 whose output axis stands 1 mm short of clearing its largest adapter's flange over
// the shrink disc of bore 70 is refused naming them.
TEST(IngombriGeneratore, TheModelsOutputClearsTheInputAndAnyOtherIsRefused)
{
    const std::unique_ptr<DatiSerie> s = SerieC();
    EXPECT_NO_THROW(ControllaIngombri(*s));
    int rifiutate = 0;
    for (const TagliaRiduttore& t : s->taglie) {
        CorpoRiduttore coassiale = Corpo(*s, t);
        coassiale.ya = coassiale.yo;
        rifiutate += !ScontriTaglia(*s, t, coassiale).isEmpty();
    }
    EXPECT_EQ(rifiutate, s->taglie.size());
    const TagliaRiduttore& c100 = *s->Taglia(100);
    CorpoRiduttore coassiale = Corpo(*s, c100);
    coassiale.ya = coassiale.yo;
    EXPECT_TRUE(Tutti(ScontriTaglia(*s, c100, coassiale)).contains(u"series C size 100: IEC 80 motor body (AC 154) meets the second shaft end D 65"))
        << Tutti(ScontriTaglia(*s, c100, coassiale)).toStdString();

    const TagliaRiduttore& c80 = *s->Taglia(80);
    CorpoRiduttore c = Corpo(*s, c80);
    const double limite = 350.0 / 2 + 1.25 * 70;   // flange P1 of frame 160, shrink disc of bore 70
    for (const auto& [sopra, rifiutata] : {std::pair{limite - 1, true}, std::pair{limite + 0.5, false}}) {
        c.ya = c.yo + sopra;
        const QString r = Tutti(ScontriTaglia(*s, c80, c));
        EXPECT_EQ(r.contains(u"C.txt:"), rifiutata) << sopra << ": " << r.toStdString();
        EXPECT_EQ(r.contains(u"adapter 160 (P1 350) meets the shrink disc of bore 70 (175 across)"), rifiutata) << r.toStdString();
    }
}

// Series F's output runs below its motor as series C's: its motor axis as the landed
// catalogue set it (the largest flange clear of the output shaft by 45 mm) put the shrink
// disc of F 90's bore 70 into the flanges of its frames 160 and 180; the housing model's
// axis clears them.
TEST(IngombriGeneratore, SeriesFsShrinkDiscClearsTheFlanges)
{
    const std::unique_ptr<DatiSerie> f = DatiSerie::Leggi(QDir(QStringLiteral(LUNAR_DATA_DIR)), QStringLiteral("F"));
    EXPECT_NO_THROW(ControllaIngombri(*f));
    const TagliaRiduttore& f90 = *f->Taglia(90);
    CorpoRiduttore c = Corpo(*f, f90);
    c.ya = c.yo + std::max(std::round(0.9 * 90 + 30), std::ceil(350.0 / 2 + c.d / 2 + 45));
    const QString r = Tutti(ScontriTaglia(*f, f90, c));
    for (const char* telaio : {"160", "180"})
        EXPECT_TRUE(r.contains(QStringLiteral("series F size 90: adapter %1 (P1 350) meets the shrink disc of bore 70 (175 across)")
                                   .arg(QLatin1String(telaio))))
            << r.toStdString();
}

// A size line whose compact motor reaches below the motor axis further than the size's
// adapters do (C20 with compact size 6): the housing's offset grows until its body clears
// the hollow bore; on the housing the adapters alone would set, the meeting is named with
// its line. (Its box turned under it has a rule of its own: the position is not offered.)
TEST(IngombriGeneratore, ASizeLineWithAMotorTooLargeIsRefused)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString dati = CopiaInTemporanea(dir, QStringLiteral(LUNAR_DATA_DIR) + QStringLiteral("/series"));
    QFile f(dati + QStringLiteral("/C.txt"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray testo = f.readAll();
    f.close();
    const QByteArray riga = "comp=1/2   rn2=900";
    ASSERT_TRUE(testo.contains(riga));
    testo.replace(riga, "comp=1/2/6 rn2=900");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(testo);
    f.close();
    const std::unique_ptr<DatiSerie> s = SerieC(dir.path());
    EXPECT_NO_THROW(ControllaIngombri(*s));
    const TagliaRiduttore& c20 = *s->Taglia(20);
    CorpoRiduttore c = Corpo(*s, c20);
    c.ya = c.yo + std::ceil(140.0 / 2 + RaggioLatoUscita(*s, c20, c) + 5);   // the frame 63 adapter's flange cleared
    const QString r = ScontriTaglia(*s, c20, c).join(u'\n');
    EXPECT_TRUE(r.contains(c20.origine + QStringLiteral(": series C size 20: compact motor 6 (AC 198) meets the hollow bore 25"))) << r.toStdString();
}

// A DXF drawing's parts meet where their solids overlap from the side and from above:
// a bell over a second shaft end on its axis, or on a hollow bore's mouth (their ends
// touching); not one beside the other, nor one above the other.
TEST(IngombriGeneratore, DxfPartsMeetWhereTheyOverlapFromTheSideAndFromAbove)
{
    struct Caso {
        const char* uscita;
        double x0, x1, y, z;   // the output part's cylinder along x, radius 20
        bool incontra;
    };
    for (const Caso& c : {Caso{"USC_ALBERO_2", 90, 200, 0, 300, true},     // through the bell
                          Caso{"USC_CAVO_60", -50, 100, 0, 300, true},     // its mouth closed by the bell
                          Caso{"USC_CAVO_60", -50, 99, 0, 300, false},     // short of the bell
                          Caso{"USC_CALETTATORE", 90, 120, 0, 200, false}, // below it
                          Caso{"USC_ALBERO_2", 90, 200, 110, 300, false}}) // beside it, level with it
    {
        ModelloDxf m;
        m.stili << StileDxf{QStringLiteral("PAM160_LANTERNA"), 5, QString()} << StileDxf{QString::fromLatin1(c.uscita), 3, QString()};
        m.primitive << Primitiva{.tipo = Primitiva::Cilindro, .a = {100, 0, 300}, .b = {150, 0, 300}, .r = 80, .asse = 0, .stile = 0}
                    << Primitiva{.tipo = Primitiva::Cilindro, .a = {c.x0, c.y, c.z}, .b = {c.x1, c.y, c.z}, .r = 20, .asse = 0, .stile = 1};
        const QString r = Tutti(ScontriDxf(m, QStringLiteral("C80_R.DXF"), QStringLiteral("C")));
        EXPECT_EQ(r.startsWith(QStringLiteral("dxf: C80_R.DXF: layer PAM160_LANTERNA meets ") + QString::fromLatin1(c.uscita)), c.incontra)
            << c.uscita << " " << c.x1 << ": " << r.toStdString();
    }
}

// Series S's output flanges stand on the housing's sides round the output axis: the
// housing as the landed catalogue drew S 40 and S 50 (its input face 82 and 93 mm from
// the output axis) put their flange B of 200 and 250 mm into every adapter; the housing
// model's clears them, and A's and KZ's flanges clear theirs.
TEST(IngombriGeneratore, SeriesSsOutputFlangesClearTheAdapters)
{
    const std::unique_ptr<DatiSerie> s = DatiSerie::Leggi(QDir(QStringLiteral(LUNAR_DATA_DIR)), QStringLiteral("S"));
    EXPECT_NO_THROW(ControllaIngombri(*s));
    for (const auto& [grandezza, faccia, flangia] : {std::tuple{40, 82.0, 200}, std::tuple{50, 93.0, 250}}) {
        const TagliaRiduttore& t = *s->Taglia(grandezza);
        CorpoRiduttore c = Corpo(*s, t);
        c.xh1 = faccia;
        const QString r = Tutti(ScontriTaglia(*s, t, c));
        for (const int telaio : t.TelaiIec())
            EXPECT_TRUE(r.contains(QStringLiteral("series S size %1: adapter %2 (P1 ").arg(grandezza).arg(telaio))
                        && r.contains(QStringLiteral("meets the output flange P %1").arg(flangia)))
                << grandezza << " " << telaio << ": " << r.toStdString();
    }
    for (const char* serie : {"A", "KZ"})
        EXPECT_NO_THROW(ControllaIngombri(*DatiSerie::Leggi(QDir(QStringLiteral(LUNAR_DATA_DIR)), QString::fromLatin1(serie)))) << serie;
}

// Across the motor axis (series A, S, KZ) every output part of a drawing counts, its
// flanges too: a flange round the output axis meets a bell it reaches into, not one
// clear of it along the axis; the feet under both meet nothing.
TEST(IngombriGeneratore, DxfOutputPartsAcrossTheMotorAxisMeetTheBellTheyReach)
{
    struct Caso {
        const char* uscita;
        double raggio;   // a flange round the output axis (along y at x 0, z 100)
        bool incontra;
    };
    for (const Caso& c : {Caso{"USC_FLANGIA", 110, true}, Caso{"USC_FLANGIA_B", 99, false}, Caso{"USC_PIEDI", 110, false}}) {
        ModelloDxf m;
        m.stili << StileDxf{QStringLiteral("PAM80_LANTERNA"), 5, QString()} << StileDxf{QString::fromLatin1(c.uscita), 3, QString()};
        m.primitive << Primitiva{.tipo = Primitiva::Cilindro, .a = {100, 0, 150}, .b = {130, 0, 150}, .r = 80, .asse = 0, .stile = 0}
                    << Primitiva{.tipo = Primitiva::Cilindro, .a = {0, 60, 100}, .b = {0, 75, 100}, .r = c.raggio, .asse = 1, .stile = 1};
        const QString r = Tutti(ScontriDxf(m, QStringLiteral("S40_R.DXF"), QStringLiteral("S")));
        EXPECT_EQ(r.startsWith(QStringLiteral("dxf: S40_R.DXF: layer PAM80_LANTERNA meets ") + QString::fromLatin1(c.uscita)), c.incontra)
            << c.uscita << ": " << r.toStdString();
    }
}

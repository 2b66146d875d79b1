// Where the viewers put their drawings, the fits of the wizard's pictures, the output
// forms by unit size and the series' picture look-ups: plain computations.
#include <gtest/gtest.h>

#include "drawings/ui/viewer_geometry.h"
#include "drawings/ui/wizard_pictures.h"
#include "startup/series_pictures.h"
#include "selection_state/records.h"

namespace {

using Naturali = std::array<std::optional<QSizeF>, 4>;

const std::array<PostoImmagine, 4> Progetto = {{
    {false, 0, 0, 8880, 3480},
    {false, 2970, 3510, 2805, 2805},
    {false, 90, 6345, 3930, 3270},
    {false, 4365, 6345, 4515, 3300},
}};

void Atteso(const PostoImmagine& p, double sinistra, double alto, double larghezza, double altezza)
{
    EXPECT_TRUE(p.visibile);
    EXPECT_NEAR(p.sinistra, sinistra, 0.5);
    EXPECT_NEAR(p.alto, alto, 0.5);
    EXPECT_NEAR(p.larghezza, larghezza, 0.5);
    EXPECT_NEAR(p.altezza, altezza, 0.5);
}

} // namespace

TEST(VisteComposte, OnePartIsFittedIntoItsBoxAndTheWindowFollowsIt)
{
    // A part of proportions 1 : 2 is limited by the height.
    const DisposizioneViste d = DisponiVisteWmf(1, {QSizeF(100, 200)}, Progetto, false);
    Atteso(d.immagini[0], 0, 0, 5250, 10500);
    ASSERT_TRUE(d.finestra);
    EXPECT_DOUBLE_EQ(d.finestra->width(), 5350);
    EXPECT_DOUBLE_EQ(d.finestra->height(), 10800);
    for (size_t k = 1; k < 4; ++k)
        EXPECT_FALSE(d.immagini[k].visibile);
}

TEST(VisteComposte, TwoPartsStandOneUnderTheOtherWithTheirRightEdgesAligned)
{
    const DisposizioneViste d = DisponiVisteWmf(2, {QSizeF(400, 100), QSizeF(100, 100)}, Progetto, false);
    Atteso(d.immagini[0], 0, 0, 10500, 2625);
    Atteso(d.immagini[1], 0, 2625, 10500, 10500);
    EXPECT_DOUBLE_EQ(d.finestra->width(), 10600);
    EXPECT_DOUBLE_EQ(d.finestra->height(), 2625 + 10500 + 300);

    const DisposizioneViste stretta = DisponiVisteWmf(2, {QSizeF(400, 100), QSizeF(100, 400)}, Progetto, false);
    EXPECT_DOUBLE_EQ(stretta.immagini[1].Destra(), stretta.immagini[0].Destra());
    EXPECT_LT(stretta.immagini[1].larghezza, 10500);
}

// A tall first part (a side view over its plan) and a wider part under it: the wider
// part would start left of the window and lose its left-hand dimensions. Every part
// stays inside the window, right edges still aligned, in the viewer and the preview.
TEST(VisteComposte, APartWiderThanTheFirstStaysInsideTheWindow)
{
    const Naturali alta = {QSizeF(100, 300), QSizeF(300, 100), QSizeF(300, 100), QSizeF(300, 100)};
    for (int parti = 2; parti <= 4; ++parti)
        for (const bool serieA : {false, true}) {
            SCOPED_TRACE(parti);
            const DisposizioneViste d = DisponiVisteWmf(parti, alta, Progetto, serieA);
            ASSERT_TRUE(d.finestra);
            for (int k = 0; k < parti; ++k) {
                EXPECT_GE(d.immagini[static_cast<size_t>(k)].sinistra, 0) << k;
                EXPECT_LE(d.immagini[static_cast<size_t>(k)].Destra(), d.finestra->width()) << k;
            }
            EXPECT_DOUBLE_EQ(d.immagini[1].Destra(), d.immagini[0].Destra());
            EXPECT_DOUBLE_EQ(d.immagini[1].larghezza, 10500);
        }
    const DisposizioneAnteprima pagina = DisponiPaginaDisegni(alta, 2, Progetto);
    ASSERT_TRUE(pagina.finestra);
    EXPECT_DOUBLE_EQ(pagina.immagini[1].sinistra, 0);
    EXPECT_DOUBLE_EQ(pagina.immagini[1].Destra(), pagina.immagini[0].Destra());
    EXPECT_DOUBLE_EQ(pagina.finestra->width(), 12000 + 100);
}

TEST(VisteComposte, TheThirdPartStandsRightInSeriesAAndLeftElsewhereNeverLowerThan7100)
{
    const Naturali parti = {QSizeF(400, 100), QSizeF(400, 100), QSizeF(100, 100)};
    const DisposizioneViste a = DisponiVisteWmf(3, parti, Progetto, true);
    const DisposizioneViste c = DisponiVisteWmf(3, parti, Progetto, false);
    // Parts 1 and 2 end at 5250; the window has no right margin with three parts.
    EXPECT_DOUBLE_EQ(a.finestra->width(), 10500);
    Atteso(a.immagini[2], 10500 - 5250, 5250, 5250, 5250);
    Atteso(c.immagini[2], 0, 5250, 5250, 5250);
    EXPECT_DOUBLE_EQ(c.finestra->height(), 5250 + 5250 + 300);

    // A second part ending lower than 7100: the third starts at 7100 beside it...
    const DisposizioneViste lunga = DisponiVisteWmf(3, {QSizeF(400, 100), QSizeF(100, 400), QSizeF(100, 100)}, Progetto, false);
    EXPECT_DOUBLE_EQ(lunga.immagini[1].Basso(), 2625 + 10500);
    Atteso(lunga.immagini[2], 0, 7100, 5250, 5250);
    // ...and the window holds the second whole, though it reaches below the third.
    EXPECT_DOUBLE_EQ(lunga.finestra->height(), 2625 + 10500 + 300);

    // Where at 7100 they would lie over the second part, the third and fourth start
    // under it.
    const DisposizioneViste alta = DisponiVisteWmf(4, {QSizeF(400, 100), QSizeF(200, 100), QSizeF(100, 100),
                                                       QSizeF(200, 100)},
                                                   Progetto, false);
    EXPECT_DOUBLE_EQ(alta.immagini[1].Basso(), 2625 + 5250);
    Atteso(alta.immagini[2], 0, 2625 + 5250, 5250, 5250);
    Atteso(alta.immagini[3], 10500 - 5250, 2625 + 5250, 5250, 2625);
    EXPECT_DOUBLE_EQ(alta.finestra->height(), 2625 + 5250 + 5250 + 300);
}

TEST(VisteComposte, CountsOutsideOneToFourAndUnreadableParts)
{
    EXPECT_FALSE(DisponiVisteWmf(0, {}, Progetto, false).finestra);
    EXPECT_FALSE(DisponiVisteWmf(0, {}, Progetto, false).immagini[0].visibile);
    // Five parts: the first four are shown rather than none.
    const Naturali quattro = {QSizeF(1, 1), QSizeF(1, 1), QSizeF(1, 1), QSizeF(1, 1)};
    const DisposizioneViste cinque = DisponiVisteWmf(5, quattro, Progetto, false);
    EXPECT_TRUE(cinque.finestra);
    for (const PostoImmagine& p : cinque.immagini)
        EXPECT_TRUE(p.visibile);
    // A part that cannot be read stays hidden at its old place; the others go on.
    const DisposizioneViste d = DisponiVisteWmf(2, {std::nullopt, QSizeF(1, 1)}, Progetto, false);
    EXPECT_FALSE(d.immagini[0].visibile);
    EXPECT_DOUBLE_EQ(d.immagini[1].alto, Progetto[0].Basso());
    EXPECT_TRUE(d.immagini[1].visibile);
}

TEST(VisteComposte, Caption)
{
    EXPECT_EQ(TitoloVisteWmf({}), QStringLiteral("LUNARDESTRO GROUP"));
    EXPECT_EQ(TitoloVisteWmf(QStringLiteral("C41UH")), QStringLiteral("LUNARDESTRO GROUP   C41UH"));
}

TEST(AnteprimaDisegni, PageOneStacksThePartsAndPageTwoTheAccessories)
{
    const std::array<PostoImmagine, 4> progetto = {{
        {false, 0, 375, 2790, 1440}, {false, 0, 1875, 2790, 1365}, {false, 0, 3225, 2790, 1740}, {false, 0, 4725, 2790, 1740}}};
    const DisposizioneAnteprima una = DisponiPaginaDisegni({QSizeF(200, 100)}, 1, progetto);
    Atteso(una.immagini[0], 0, 375, 12000, 6000);
    EXPECT_DOUBLE_EQ(una.finestra->width(), 12100);
    EXPECT_DOUBLE_EQ(una.finestra->height(), 6675);

    const DisposizioneAnteprima due = DisponiPaginaDisegni({QSizeF(200, 100), QSizeF(100, 200)}, 2, progetto);
    Atteso(due.immagini[1], 12000 - 6000, 6375, 6000, 12000);
    EXPECT_DOUBLE_EQ(due.finestra->height(), 6375 + 12000 + 300);
    // Three and four parts are stacked the same way.
    const DisposizioneAnteprima tre =
        DisponiPaginaDisegni({QSizeF(200, 100), QSizeF(200, 100), QSizeF(200, 100)}, 3, progetto);
    EXPECT_TRUE(tre.immagini[2].visibile);
    EXPECT_DOUBLE_EQ(tre.immagini[2].alto, tre.immagini[1].Basso());

    const DisposizioneAnteprima accessorio =
        DisponiPaginaAccessori({QSizeF(100, 100), std::nullopt, std::nullopt}, {true, false, false}, progetto);
    EXPECT_TRUE(accessorio.immagini[0].visibile);
    EXPECT_FALSE(accessorio.immagini[1].visibile);
    EXPECT_DOUBLE_EQ(accessorio.finestra->height(), 375 + 12000 + 300);
    // Accessories keep their left edges.
    std::array<PostoImmagine, 4> spostati = progetto;
    spostati[1].sinistra = 500;
    const DisposizioneAnteprima tutti = DisponiPaginaAccessori({QSizeF(200, 100), QSizeF(200, 100), QSizeF(200, 100)},
                                                                {true, true, true}, spostati);
    EXPECT_DOUBLE_EQ(tutti.immagini[1].sinistra, 500);
    EXPECT_DOUBLE_EQ(tutti.finestra->width(), 12600);
    EXPECT_DOUBLE_EQ(tutti.immagini[2].alto, tutti.immagini[1].Basso());
    EXPECT_DOUBLE_EQ(tutti.finestra->height(), 375 + 3 * 6000 + 300);

    const DisposizioneAnteprima nessuno = DisponiPaginaAccessori({}, {false, false, false}, progetto);
    EXPECT_FALSE(nessuno.finestra);
}

TEST(DisegnoSingolo, FitsTheWindowAndZoomsFromTheCorner)
{
    // A window of 6390 x 9060 twips, less 100 each way.
    auto s = ZoomDisegno(QSizeF(1, 2), 6290, 8960, 1);
    ASSERT_TRUE(s);
    EXPECT_EQ(*s, QSizeF(4480, 8960));
    s = ZoomDisegno(QSizeF(2, 1), 6290, 8960, 1);
    EXPECT_EQ(*s, QSizeF(6290, 3145));
    EXPECT_EQ(*ZoomDisegno(QSizeF(2, 1), 6290, 8960, 1 + 5 * PassoZoom), QSizeF(12580, 6290));
    // A very tall picture in a wide box: no 16-bit overflow on the way.
    EXPECT_EQ(*ZoomDisegno(QSizeF(1, 100), 30000, 9000, 1), QSizeF(90, 9000));
    EXPECT_FALSE(ZoomDisegno(QSizeF(0, 0), 100, 100, 1));
}

TEST(ImmaginiForm1, PictureFitKeepsProportionsAndRefusesBadSizes)
{
    struct Caso {
        qint32 larghezza, altezza, dimX, dimY;
        bool riesce;
        qint32 attesaLarghezza, attesaAltezza;
    };
    const Caso casi[] = {
        {3000, 2000, 4000, 2000, true, 3000, 1500},
        {3000, 2000, 2000, 4000, true, 1000, 2000},
        {3, 100, 2, 1, true, 3, 2},              // 1.5 rounds to 2 (halves to even)
        {5, 100, 2, 1, true, 5, 2},              // 2.5 rounds to 2
        {3000, 2000, 0, 100, false, 3000, 2000}, // no size
        {100000, 2000, 1, 100000, false, 100000, 2000},   // product beyond 32 bits
    };
    for (const Caso& c : casi) {
        qint32 w = c.larghezza, h = c.altezza;
        EXPECT_EQ(CalcoloDimensioneDiosegno(h, w, c.dimX, c.dimY), c.riesce) << c.dimX << "x" << c.dimY;
        EXPECT_EQ(w, c.attesaLarghezza);
        EXPECT_EQ(h, c.attesaAltezza);
    }
}

TEST(ImmaginiForm1, OutputFormsBySize)
{
    Array1<RecFormaGrandezza, 10> forme{};
    forme[1] = {QStringLiteral("UP"), 20, 160, QStringLiteral("UP")};
    forme[2] = {QStringLiteral("UH"), 30, 160, QStringLiteral("UP")};
    forme[3] = {QStringLiteral("US"), 41, 160, QStringLiteral("UH")};
    forme[4] = {QStringLiteral("UH"), 30, 40, QStringLiteral("UP")};   // a second record of UH
    forme[5] = {QStringLiteral("#TAPPO#"), 0, 0, {}};
    forme[6] = {QStringLiteral("UP"), 0, 0, QStringLiteral("XX")};     // past the end: never read

    // Size 25: UH (chosen) and US do not exist; the choice moves to UP.
    std::vector<EtichettaForma> e = {{QStringLiteral("UP"), false, false},
                                     {QStringLiteral("UH"), true, true},
                                     {QStringLiteral("US"), true, false},
                                     {QStringLiteral("ZZ"), true, false}};
    EXPECT_EQ(ApplicaFormePerGrandezza(e, 25, forme), QStringLiteral("UP"));
    EXPECT_TRUE(e[0].abilitata);
    EXPECT_TRUE(e[0].scelta);
    EXPECT_FALSE(e[1].abilitata);
    EXPECT_FALSE(e[1].scelta);
    EXPECT_FALSE(e[2].abilitata);
    EXPECT_TRUE(e[3].abilitata);   // a caption the list does not name is left alone

    // Size 50: UH exists by its first record, the second disables it again.
    std::vector<EtichettaForma> f = {{QStringLiteral("UH"), false, false}, {QStringLiteral("US"), false, false}};
    EXPECT_FALSE(ApplicaFormePerGrandezza(f, 50, forme));
    EXPECT_FALSE(f[0].abilitata);
    EXPECT_TRUE(f[1].abilitata);
}

TEST(ImmaginiForm1, PictureLookUpsFollowTheInputKindAndStopAtTheCounts)
{
    NumImmaginiIniziali = 3;
    ImmaginiIniziali[1] = {QStringLiteral("a.bmp"), QStringLiteral("S")};
    ImmaginiIniziali[4] = {QStringLiteral("d.bmp"), QStringLiteral("HS")};
    NumImmaginiMotore = 2;
    ImmaginiIngressoMotore[1] = {QStringLiteral("S2.bmp"), QStringLiteral("S3.bmp"), QStringLiteral("S"), QStringLiteral("MOTORE")};
    ImmaginiIngressoMotore[2] = {QStringLiteral("P2.bmp"), QStringLiteral("P3.bmp"), QStringLiteral("P"), QStringLiteral("MOTORE")};
    ImmagineIngressoPamPresente = 1;
    ImmagineIngressoPam = {QStringLiteral("PAM2.bmp"), QStringLiteral("PAM3.bmp"), QStringLiteral("PAM"), QStringLiteral("PAM")};
    ImmagineIngressoHsPresente = 1;
    ImmagineIngressoHs = {QStringLiteral("HS2.bmp"), QStringLiteral("NULL"), QStringLiteral("HS"), QStringLiteral("HS")};
    NumBmpUscita = 1;
    TabellaBmpUscita[1] = {QStringLiteral("C_UP.bmp"), QStringLiteral("UP"), {}};

    EXPECT_EQ(ResBmpFileIniziali(1), QStringLiteral("a.bmp"));
    EXPECT_EQ(ResBmpNomeIniziali(1), QStringLiteral("S"));
    EXPECT_EQ(ResBmpFileIniziali(4), QString());
    EXPECT_EQ(ResBmpNomeOUT(1), QStringLiteral("UP"));
    EXPECT_EQ(ResBmpNomeOUT(2), QString());

    StatoSelezione.TipoIngresso = QStringLiteral("P");
    EXPECT_EQ(VarianteIngressoCorrente(), 2);
    EXPECT_EQ(ResBmpFileIN(2, 3), QStringLiteral("P3.bmp"));
    EXPECT_EQ(ResBmpFileIN(1, 2), QStringLiteral("S2.bmp"));
    EXPECT_EQ(ResBmpFileIN(2, 4), QStringLiteral("P3.bmp"));   // four stages: the nearest picture
    EXPECT_EQ(ResBmpFileIN(2, 1), QString());
    EXPECT_EQ(ResBmpNomeIN(3), QString());
    StatoSelezione.TipoIngresso = QStringLiteral("HS");
    EXPECT_EQ(VarianteIngressoCorrente(), 1);
    EXPECT_EQ(ResBmpFileIN(1, 3), QStringLiteral("NULL"));
    EXPECT_EQ(ResBmpFileIN(2, 2), QString());
    StatoSelezione.TipoIngresso = QStringLiteral("X");
    EXPECT_EQ(VarianteIngressoCorrente(), 0);
    EXPECT_EQ(ResBmpFileIN(1, 2), QString());
    StatoSelezione = {};
}

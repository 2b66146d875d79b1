// The lubrication panel of the options tab on the sample catalogue: the plug drawing,
// a legend row per plug that grows and is reused, the oil quantity, and what it shows
// for a position without plugs or without a drawing.
#include <QFile>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include "drawings/metafile_class.h"
#include "drawings/position_drawings.h"
#include "drawings/ui/drawing_picture.h"
#include "drawings/ui/lubrication_panel.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "selection_fixture.h"
#include "selection_state/records.h"

namespace {

const UnitaProva kC414 = {"C", "P", "C414_", "UH", "HT80B4", "P80"};

class PannelloTappi : public CatalogoDisegni {
protected:
    void SetUp() override
    {
        CatalogoDisegni::SetUp();
        Lacuna("C", "Lubrificazione", QStringLiteral("Montaggio = 'V6'"));   // a position without plugs
        Seleziona(kC414);
        // The tab's loader builds the plug drawings of the unit's positions.
        const QString modello = CercaFileWmf(PathDati + QStringLiteral("Disegni/WMF/") + ModelloTappiSelezione());
        for (const char* posizione : {"B3", "V5", "V6"})
            CreaDisegnoTappiLubrificazione(modello, QString::fromLatin1(posizione));
        pagina_.resize(800, 600);
    }
    int Visibili(const std::vector<QLabel*>& etichette) const
    {
        int n = 0;
        for (const QLabel* l : etichette)
            n += l->isVisibleTo(&pagina_) ? 1 : 0;
        return n;
    }
    QWidget pagina_;
};

} // namespace

TEST_F(PannelloTappi, ThePlugDrawingItsLegendAndTheOilQuantity)
{
    PannelloLubrificazione pannello(&pagina_);
    PosizioneMontaggio = QStringLiteral("B3");
    pannello.CreazioneLubrificante();
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(QLatin1Char('\n')).toStdString();

    // The drawing fitted into its box of 6850 x 6000 twips, at its place.
    ASSERT_TRUE(pannello.Image5->isVisibleTo(&pagina_));
    EXPECT_FALSE(pannello.Image5->pixmap().isNull());
    EXPECT_EQ(pannello.Image5->pos(), QPoint(TwipInPixel(4995), TwipInPixel(1080)));
    EXPECT_TRUE(pannello.Image5->width() == TwipInPixel(6850) || pannello.Image5->height() == TwipInPixel(6000));

    const std::vector<VoceLegendaTappi> voci = LegendaTappiPosizione(QStringLiteral("B3"));
    ASSERT_EQ(voci.size(), 4U);
    ASSERT_EQ(Visibili(pannello.Leggenda), 4);
    EXPECT_EQ(Visibili(pannello.Label16), 4);
    for (size_t i = 0; i < voci.size(); ++i) {
        const QString atteso = voci[i].spiegazione.isEmpty() ? voci[i].lettera
                                                             : voci[i].lettera + QStringLiteral(" = ") + voci[i].spiegazione;
        EXPECT_EQ(pannello.Leggenda[i]->text(), atteso);
        EXPECT_EQ(pannello.Label16[i]->text(), voci[i].livello + QStringLiteral(" \""));
        if (i > 0) {
            // Each row 100 twips under the one before.
            EXPECT_EQ(pannello.Leggenda[i]->y(),
                      pannello.Leggenda[i - 1]->y() + pannello.Leggenda[i - 1]->height() + TwipInPixel(100));
            EXPECT_EQ(pannello.Label16[i]->y(), pannello.Leggenda[i]->y());
        }
    }
    EXPECT_EQ(pannello.Leggenda[2]->text(), QStringLiteral("S = Tappo di scarico"));

    EXPECT_TRUE(pannello.Label_olio[0]->isVisibleTo(&pagina_));
    EXPECT_EQ(pannello.Label_olio[0]->text(), QStringLiteral("Quantit\u00e0 olio ="));
    EXPECT_EQ(pannello.Label_olio[1]->text(), *LitriLubrificante() + QStringLiteral(" [l]"));

    // A position without plugs: no legend of the position before stays on show.
    PosizioneMontaggio = QStringLiteral("V6");
    pannello.CreazioneLubrificante();
    EXPECT_EQ(Visibili(pannello.Leggenda), 0);
    EXPECT_EQ(Visibili(pannello.Label16), 0);
    // Back to B3: the rows made before are reused, none added.
    PosizioneMontaggio = QStringLiteral("B3");
    pannello.CreazioneLubrificante();
    EXPECT_EQ(pannello.Leggenda.size(), 4U);
    EXPECT_EQ(Visibili(pannello.Leggenda), 4);

    // The check box cleared hides everything and leaves the files.
    pannello.Nascondi();
    EXPECT_FALSE(pannello.Image5->isVisibleTo(&pagina_));
    EXPECT_FALSE(pannello.Label_olio[1]->isVisibleTo(&pagina_));
    EXPECT_EQ(Visibili(pannello.Leggenda), 0);
    EXPECT_TRUE(QFile::exists(CartellaDisegniTemporanei() + NomeDisegnoTappi(QStringLiteral("B3"))));
}

TEST_F(PannelloTappi, APositionWithoutItsDrawingIsToldAndShowsNoOtherDrawing)
{
    PannelloLubrificazione pannello(&pagina_);
    PosizioneMontaggio = QStringLiteral("B3");
    pannello.CreazioneLubrificante();
    ASSERT_TRUE(pannello.Image5->isVisibleTo(&pagina_));
    QFile::remove(CartellaDisegniTemporanei() + NomeDisegnoTappi(QStringLiteral("V5")));
    PosizioneMontaggio = QStringLiteral("V5");
    pannello.CreazioneLubrificante();
    EXPECT_EQ(servizi_.messaggi, QStringList{QStringLiteral("File WMF isesistente")});
    EXPECT_FALSE(pannello.Image5->isVisibleTo(&pagina_));
    // The quantity of the position is still shown.
    EXPECT_EQ(pannello.Label_olio[1]->text(), QStringLiteral("2.35 [l]"));

    // A mounting position the oil table has no column for: no quantity.
    PosizioneMontaggio = QStringLiteral("Q9");
    servizi_.messaggi.clear();
    pannello.CreazioneLubrificante();
    EXPECT_FALSE(pannello.Label_olio[0]->isVisibleTo(&pagina_));
    EXPECT_FALSE(pannello.Label_olio[1]->isVisibleTo(&pagina_));
}

// Mounting-position variants, plug drawings, the oil quantity and the drawings of
// the documents, on the sample catalogue.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "drawings/position_drawings.h"
#include "drawings/wmf_edit.h"
#include "drawings/wmf_painter.h"
#include "foundation/connections.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "selection_fixture.h"
#include "selection_state/records.h"

namespace {

// The texts of a metafile in record order. A file that cannot be read gives an empty list, and a
// record whose text cannot be had still gives an empty entry, so indexes keep matching between two
// drawings.
QStringList TestiWmf(const QString& percorso)
{
    QStringList testi;
    if (const auto file = LeggiFileWmf(percorso))
        for (const size_t r : ElementiTesto(*file))
            testi << TestoElemento(file->record[r]).value_or(QString());
    return testi;
}

// Paints a metafile on a white 500 x 400 image, and saves it as well when a png path is given. The
// result of the painting is not checked here, so a file that paints nothing shows as a white
// image; callers guard against that by counting colours.
QImage Dipingi(const QString& percorso, const QString& png = {})
{
    QImage immagine(500, 400, QImage::Format_RGB32);
    immagine.fill(Qt::white);
    QPainter p(&immagine);
    DisegnaFileWmf(p, percorso, QRectF(0, 0, 500, 400));
    // The painter must be finished before the image is saved or returned, since it still works on
    // it until then.
    p.end();
    if (!png.isEmpty())
        immagine.save(png);
    return immagine;
}

// Counts the pixels of exactly this colour. The image is opaque RGB32 and qRgb gives full alpha
// too, so plain equality works; a blended edge pixel is not counted.
int Pixel(const QImage& immagine, QRgb colore)
{
    int n = 0;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            n += immagine.pixel(x, y) == colore ? 1 : 0;
    return n;
}

// The index here is the variant number: W is 0, N is 1, E is 2 and S is 3. The variant test relies
// on this order, so it must stay in step with VarianteMorsettiera.
const QRgb kMarcatori[] = {qRgb(247, 198, 0), qRgb(0, 143, 224), qRgb(254, 248, 0), qRgb(127, 196, 36)};   // W N E S
const QRgb kTappi[] = {qRgb(130, 197, 197), qRgb(131, 197, 198), qRgb(132, 197, 198), qRgb(134, 197, 198),
                       qRgb(137, 198, 199), qRgb(139, 198, 200), qRgb(142, 198, 201), qRgb(146, 200, 202),
                       qRgb(154, 200, 204), qRgb(151, 201, 205), qRgb(155, 203, 207), qRgb(160, 205, 209),
                       qRgb(150, 201, 213), qRgb(164, 207, 210)};

// Adds two gaps to the catalogue and leaves old values in the global results, so that a function
// that forgets to set or clear one of them is found out.
class DisegniPosizione : public CatalogoDisegni {
protected:
    void SetUp() override
    {
        // The base goes first: it sets the paths and resets the selection state, and the old
        // values below have to be set after that reset.
        CatalogoDisegni::SetUp();
        // Gaps of a catalogue: no plugs listed for position V6, no oil quantity of C412 in V6.
        Lacuna("C", "Lubrificazione", QStringLiteral("Montaggio = 'V6'"));
        // With a statement given, the row stays and only its V6 cell becomes Null, unlike the gap
        // above, which names no statement.
        Lacuna("C", "Olio", QStringLiteral("Tipo = 'C412'"), QStringLiteral("UPDATE Olio SET V6 = NULL WHERE Tipo = 'C412'"));
        FileDisegnoPosizione = QStringLiteral("old0.wmf");
        FileDisegnoLubrificante = QStringLiteral("TappiB3.wmf");
        QuantitaLubrificante = LegendaTappi = LivelliTappi = QStringLiteral("old");
    }
    static QString Modello(const char* nome)
    {
        return CercaFileWmf(PathDati + QStringLiteral("Disegni/WMF/") + QLatin1String(nome));
    }
};

const UnitaProva kC414 = {"C", "P", "C414_", "UH", "HT80B4", "P80"};

} // namespace

// Each variant is judged by its colours. The template paints the four terminal boxes in four
// marker colours; in variant n the marker colours must be gone, and the black must have grown by
// the area of box n alone.
TEST_F(DisegniPosizione, EachVariantKeepsOneTerminalBoxInBlackAndHidesTheOthers)
{
    Seleziona(kC414);
    const QString modello = Modello("PM_C_UH_H1.WMF");
    const QImage originale = Dipingi(modello);
    // A marker colour missing from the template would make the zero counts below pass without
    // proving anything.
    for (const QRgb m : kMarcatori)
        ASSERT_GT(Pixel(originale, m), 0);
    const int neriOriginale = Pixel(originale, qRgb(0, 0, 0));

    ASSERT_TRUE(CreaVariantiPosMon(modello, QStringLiteral("PM_C_UH_H1")));
    for (int n = 0; n < 4; ++n) {
        SCOPED_TRACE(n);
        const QImage v = Dipingi(Tmp(NomeVariantePosMon(QStringLiteral("PM_C_UH_H1"), n)),
                                 QStringLiteral("/tmp/posizione_PM_C_UH_H1_%1.png").arg(n));
        for (const QRgb m : kMarcatori)
            EXPECT_EQ(Pixel(v, m), 0);
        // If the template had 1000 black pixels and 300 of the marker, this variant would need
        // between 1260 and 1340. A second box left in black, or the right one hidden, moves the
        // count by a whole box area.
        EXPECT_NEAR(Pixel(v, qRgb(0, 0, 0)), neriOriginale + Pixel(originale, kMarcatori[n]), 40);
    }

    // Made once per run: a variant already there is kept, whatever the template is now.
    const QString due = Tmp(NomeVariantePosMon(QStringLiteral("PM_C_UH_H1"), 2));
    // QFile::copy does not overwrite, so variant 2 is removed first. It then gets the content of
    // variant 0, which serves as a mark: if the next call rebuilt it, the two files would differ
    // again.
    ASSERT_TRUE(QFile::remove(due));
    ASSERT_TRUE(QFile::copy(Tmp(NomeVariantePosMon(QStringLiteral("PM_C_UH_H1"), 0)), due));
    EXPECT_TRUE(CreaVariantiPosMon(Modello("PM_C_UH_H2.WMF"), QStringLiteral("PM_C_UH_H1")));
    QFile a(due), b(Tmp(NomeVariantePosMon(QStringLiteral("PM_C_UH_H1"), 0)));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());

    // A missing template is answered with false, leaves no variant behind and raises no message.
    EXPECT_FALSE(CreaVariantiPosMon(Tmp(QStringLiteral("nessuno.wmf")), QStringLiteral("NESSUNO")));
    EXPECT_FALSE(QFile::exists(Tmp(NomeVariantePosMon(QStringLiteral("NESSUNO"), 0))));
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

// Only the exact capital letters choose a variant. An empty, unknown or lower-case position falls
// back to 0, the variant of W.
TEST_F(DisegniPosizione, TheTerminalBoxPicksItsVariant)
{
    const std::pair<const char*, int> casi[] = {{"W", 0}, {"N", 1}, {"E", 2}, {"S", 3}, {"", 0}, {"X", 0}, {"n", 0}};
    for (const auto& [posizione, variante] : casi)
        EXPECT_EQ(VarianteMorsettiera(QString::fromLatin1(posizione)), variante) << posizione;
}

// Checks one plug drawing three ways: the legend and level strings left in the globals, the texts
// of the metafile, and the painted colours.
TEST_F(DisegniPosizione, ThePlugDrawingShowsTheListedPlugsWithTheirLegendLetters)
{
    Seleziona(kC414);
    const QString modello = Modello("TAPPI_C41.WMF");
    ASSERT_TRUE(CreaDisegnoTappiLubrificazione(modello, QStringLiteral("B3")));
    // Letters and levels are two lists joined by single backslashes, doubled here only by the C++
    // literal. The entry at one place in the first belongs to the entry at the same place in the
    // second.
    EXPECT_EQ(LegendaTappi, QStringLiteral("C\\L\\S\\T"));
    EXPECT_EQ(LivelliTappi, QStringLiteral("1/4\\1/4\\1/4\\1/4"));
    const QString risultato = Tmp(NomeDisegnoTappi(QStringLiteral("B3")));
    EXPECT_EQ(NomeDisegnoTappi(QStringLiteral("B3")), QStringLiteral("TappiB3.wmf"));

    // Plug texts of the template against the catalogue's plugs 1, 2, D and F: a
    // listed plug shows its letter, "13" (which no row names as such) and every
    // other text a blank; "D" and "F" both stand for 13.
    const QStringList prima = TestiWmf(modello), dopo = TestiWmf(risultato);
    // Texts are blanked, not removed, so entry k of the result is entry k of the template and the
    // two lists can be compared by index.
    ASSERT_EQ(prima.size(), dopo.size());
    for (qsizetype k = 0; k < prima.size(); ++k) {
        const QString& t = prima[k];
        const QString atteso = t == QLatin1String("1") ? QStringLiteral("C")
                             : t == QLatin1String("2") ? QStringLiteral("L")
                             : t == QLatin1String("D") ? QStringLiteral("S")
                             : t == QLatin1String("F") ? QStringLiteral("T")
                                                       : QStringLiteral(" ");
        EXPECT_EQ(dopo[k], atteso) << t.toStdString();
    }
    const QImage immagine = Dipingi(risultato, QStringLiteral("/tmp/tappi_C414_B3.png"));
    const QImage vuoto = Dipingi(modello);
    for (const QRgb c : kTappi)
        EXPECT_EQ(Pixel(immagine, c), 0);
    // Proof that the template does paint at least one of these colours, so the zero counts above
    // mean something.
    EXPECT_GT(Pixel(vuoto, kTappi[12]), 0);
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

TEST_F(DisegniPosizione, APositionWithoutPlugsLeavesNoDrawingOfAnotherUnit)
{
    Seleziona(kC414);
    ASSERT_TRUE(CreaDisegnoTappiLubrificazione(Modello("TAPPI_C41.WMF"), QStringLiteral("B3")));
    // Only the type changes; the rest of the selection stays that of C414. The call must then fail
    // and also take away the B3 drawing and legend made just before, which would otherwise pass
    // for those of C209.
    SelezioneCorrente.TipoRiduttore = QStringLiteral("C209");   // a type the catalogue lists no plugs for
    EXPECT_FALSE(CreaDisegnoTappiLubrificazione(Modello("TAPPI_C41.WMF"), QStringLiteral("B3")));
    EXPECT_FALSE(QFile::exists(Tmp(NomeDisegnoTappi(QStringLiteral("B3")))));
    EXPECT_TRUE(LegendaTappi.isEmpty());
    EXPECT_TRUE(LivelliTappi.isEmpty());
    EXPECT_FALSE(CreaDisegnoTappiLubrificazione(Tmp(QStringLiteral("nessuno.wmf")), QStringLiteral("B3")));
}

// The plug drawing made again for the template, position and plugs of the one made
// before (a quotation's items of one type) is that drawing, legend and levels
// included, even where the folder lost it; made for another position, or for a type
// whose plugs differ, it is that one's own.
TEST_F(DisegniPosizione, APlugDrawingMadeAgainIsTheSameAndNeverAnothers)
{
    Seleziona(kC414);
    const QString modello = Modello("TAPPI_C41.WMF");
    // Everything one call produces: the bytes of the file and the two globals. The defaulted
    // comparison covers all three, so a drawing that is right with a stale legend still counts as
    // different.
    struct Fatto {
        QByteArray disegno;
        QString legenda, livelli;
        bool operator==(const Fatto&) const = default;
    };
    // Makes the drawing and takes its results at once, because the next call overwrites the
    // globals. A file that cannot be opened gives empty bytes, which the assertion on the first
    // result rules out as a basis for comparison.
    const auto fatto = [&](const char* posizione) {
        const QString p = QString::fromLatin1(posizione);
        EXPECT_TRUE(CreaDisegnoTappiLubrificazione(modello, p)) << posizione;
        QFile f(Tmp(NomeDisegnoTappi(p)));
        return Fatto{f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray(), LegendaTappi, LivelliTappi};
    };
    const Fatto b3 = fatto("B3");
    ASSERT_FALSE(b3.disegno.isEmpty());
    // B6 comes between the two B3 calls so that the globals hold another position's legend when B3
    // is asked for again.
    const Fatto b6 = fatto("B6");
    EXPECT_FALSE(b6.disegno == b3.disegno);
    EXPECT_NE(b6.legenda, b3.legenda);
    EXPECT_TRUE(fatto("B3") == b3);
    // With the file gone, remembering the earlier result is not enough: the call has to put the
    // file back.
    ASSERT_TRUE(QFile::remove(Tmp(NomeDisegnoTappi(QStringLiteral("B3")))));
    EXPECT_TRUE(fatto("B3") == b3);
    SelezioneCorrente.TipoRiduttore = QStringLiteral("C412");   // three plugs in B3, not four
    const Fatto c412 = fatto("B3");
    EXPECT_EQ(c412.legenda, QStringLiteral("C\\L\\S"));
    EXPECT_FALSE(c412.disegno == b3.disegno);
}

// Runs the whole path of the documents for several units: the selection gives the two file names,
// the files themselves and the oil text. The digit before ".wmf" is the variant, so H1 with box N
// ends in H11 and B3 with box S in B33.
TEST_F(DisegniPosizione, TheDocumentsGetBothDrawingsAndTheOilQuantity)
{
    struct Caso {
        const char* nome;
        UnitaProva unita;
        const char* montaggio;
        const char* morsettiera;
        const char* posizione;    // file names expected ("" = none)
        const char* tappi;
        // A null pointer means the amount is not fixed by the case and only the unit at the end is
        // checked; an empty string means the text must be empty.
        const char* quantita;
    };
    const Caso casi[] = {
        {"C gearmotor, terminal box N", kC414, "H1", "N", "PM_C_UH_H11.wmf", "TappiH1.wmf", "Quantit\u00e0 olio =  1.68 [l]"},
        {"C gear unit: the input code looks the row up", {"C", "HS", "C412_", "UP"}, "B3", "S", "PM_C_UP_B33.wmf",
         "TappiB3.wmf", "Quantit\u00e0 olio =  1.29 [l]"},
        {"a Null quantity, a position without plugs", {"C", "HS", "C412_", "UP"}, "V6", "", "PM_C_UP_V60.wmf", "",
         "Quantit\u00e0 olio =   [l]"},
        {"series A: the output code less its position letter", {"A", "P", "A803_", "H", "HT90S4", "P90", "", "N"}, "H1",
         "E", "PM_A_H_H12.wmf", "TappiH1.wmf", nullptr},
        {"series KZ with pre-stage", {"KZ", "P", "KZR 150_", "FA", "HT90S4", "P90"}, "B3", "W", "PM_KZ_FA_B30.wmf",
         "TappiB3.wmf", nullptr},
        {"no mounting-position row: nothing of the previous selection", {"C", "P", "C413_", "ZZ", "HT80B4", "P80"}, "B3",
         "W", "", "", ""},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        ResetStatoGlobaleSelezione();
        Seleziona(c.unita);
        // Seleziona sets B3 and W itself, so the positions of the case must be put in after it.
        PosizioneMontaggio = QString::fromLatin1(c.montaggio);
        PosizioneMorsettiera = QString::fromLatin1(c.morsettiera);
        CreaDisegniMontaggioTappi(FileDisegnoPosizione, FileDisegnoLubrificante);
        EXPECT_EQ(FileDisegnoPosizione, QString::fromLatin1(c.posizione));
        EXPECT_EQ(FileDisegnoLubrificante, QString::fromLatin1(c.tappi));
        // Tests the first character: an empty name means that no file is expected, and none is
        // looked for.
        if (*c.posizione) {
            EXPECT_TRUE(QFile::exists(Tmp(FileDisegnoPosizione)));
        }
        if (*c.tappi) {
            EXPECT_TRUE(QFile::exists(Tmp(FileDisegnoLubrificante)));
        }
        if (c.quantita)
            EXPECT_EQ(QuantitaLubrificante, QString::fromUtf8(c.quantita));
        else
            EXPECT_TRUE(QuantitaLubrificante.endsWith(QLatin1String(" [l]"))) << QuantitaLubrificante.toStdString();
    }
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(QLatin1Char('|')).toStdString();
}

TEST_F(DisegniPosizione, TheLegendExplainsEachLetter)
{
    // Five letters meet four levels: 1/4, 3/8, an empty one and 2. The two backslashes in a row
    // keep the third place empty, so the 2 stays with L and does not slip to C.
    const std::vector<VoceLegendaTappi> voci = VociLegendaTappi(QStringLiteral("S\\T\\C\\L\\X"), QStringLiteral("1/4\\3/8\\\\2"));
    ASSERT_EQ(voci.size(), 5u);
    EXPECT_EQ(voci[0].spiegazione, QStringLiteral("Tappo di scarico"));
    EXPECT_EQ(voci[1].spiegazione, QStringLiteral("Tappo di sfiato"));
    EXPECT_EQ(voci[2].spiegazione, QStringLiteral("Tappo di carico"));
    EXPECT_EQ(voci[3].spiegazione, QStringLiteral("Tappo di livello"));
    EXPECT_EQ(voci[4].spiegazione, QString());   // no explanation: the letter alone, never another's
    EXPECT_EQ(voci[1].livello, QStringLiteral("3/8"));
    EXPECT_EQ(voci[2].livello, QString());
    EXPECT_EQ(voci[3].livello, QStringLiteral("2"));
    EXPECT_TRUE(VociLegendaTappi(QString(), QString()).empty());
}

TEST_F(DisegniPosizione, WhatTheLubricationPanelReads)
{
    Seleziona(kC414);
    EXPECT_EQ(ModelloTappiSelezione(), QStringLiteral("TAPPI_C41.WMF"));
    const std::vector<VoceLegendaTappi> voci = LegendaTappiPosizione(QStringLiteral("B3"));
    ASSERT_EQ(voci.size(), 4u);
    EXPECT_EQ(voci[2].lettera, QStringLiteral("S"));
    EXPECT_EQ(voci[2].spiegazione, QStringLiteral("Tappo di scarico"));
    EXPECT_EQ(voci[2].livello, QStringLiteral("1/4"));
    EXPECT_TRUE(LegendaTappiPosizione(QStringLiteral("V6")).empty());
    PosizioneMontaggio = QStringLiteral("V5");
    EXPECT_EQ(LitriLubrificante(), QStringLiteral("2.35"));
    // A missing column gives no value at all, and the text for the documents becomes empty. That
    // differs from a Null cell, where the label and the unit are still written around a blank.
    PosizioneMontaggio = QStringLiteral("Q9");   // no column of that name
    EXPECT_EQ(LitriLubrificante(), std::nullopt);
    EXPECT_EQ(LeggiQuantitaLubrificante(), QString());

    // Series KZ: the template of the units with pre-stage is the second one.
    Seleziona({"KZ", "P", "KZR 150_", "FA", "HT90S4", "P90"});
    EXPECT_EQ(ModelloTappiSelezione(), QStringLiteral("TAPPI_KZR_FA.WMF"));
    Seleziona({"KZ", "HS", "KZ 44_", "FA"});
    EXPECT_EQ(ModelloTappiSelezione(), QStringLiteral("TAPPI_KZ_FA.WMF"));
    // Only the label follows the language. The amount is the one for B3, which Seleziona has just
    // set, and the base SetUp puts Italian back for the next test.
    LinguaCorrente = LinguaInglese;
    EXPECT_EQ(LeggiQuantitaLubrificante(), QStringLiteral("Oil quantity =  0.12 [l]"));
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
}

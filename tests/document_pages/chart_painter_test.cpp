/*
 * Tests the speed chart as a list of page elements, then tests painting by rendering pages and
 * measuring the result. The chart tests set the global polarity text, call CreaGraficoS_T with the
 * two ramp times and compare exact coordinates, filtered by pen. The painting tests go from a
 * PaginaDocumento to an image, where dark pixels are counted in chosen zones, or to a PDF, whose
 * text is read back with an external tool. The last test restores catalogue rows into shared
 * global state, so each page has to be built before the next row is restored.
 */
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "fixture.h"

#include "selection_state/application_record.h"
#include "document_pages/canvas.h"
#include "document_pages/page_painter.h"
#include "document_pages/pages.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/numbers.h"
#include "drawings/position_drawings.h"
#include "selection_state/records.h"

namespace {

// Picks out the lines drawn with exactly this style and width, in drawing order. The tests compare
// whole vectors or index into them, so a change in the order of drawing fails them even if the
// picture looks the same.
std::vector<std::pair<QPoint, QPoint>> Linee(const PaginaDocumento& p, StilePenna stile, int larghezza)
{
    std::vector<std::pair<QPoint, QPoint>> l;
    for (const ElementoPagina& e : p.Elementi())
        if (e.tipo == ElementoPagina::Tipo::Linea && e.penna == PennaPagina{stile, larghezza})
            l.emplace_back(e.punto, e.fine);
    return l;
}

using Segmenti = std::vector<std::pair<QPoint, QPoint>>;

class Grafico : public PagineCatalogo {};

TEST_F(Grafico, UnaVelocitaConTempiNulli)
{
    // Three pole numbers stand for a motor of one speed, so the profile is a single trapezium and
    // Vs' must not appear. Two numbers, as in "2/8", give the two-speed profile.
    StatoSelezione.Polarita = QStringLiteral("2/4/6");
    const PaginaDocumento p = CreaGraficoS_T(0, 0);
    EXPECT_EQ(p.Cornice(), QSize(1100, 650));
    EXPECT_EQ(p.Millimetri(), QSizeF(110, 65));
    EXPECT_TRUE(TestoIn(p, QStringLiteral(" "), {1540, -100}, {QStringLiteral("Arial"), 35, 400}));
    // The axes come first, vertical then horizontal, followed by two strokes of 10 units for each
    // arrowhead. Element 1 is therefore the time axis, which the next test reads to learn its
    // length.
    EXPECT_EQ(Linee(p, StilePenna::Continua, 3),
              (Segmenti{{{100, -100}, {100, -600}}, {{100, -600}, {900, -600}}, {{100, -100}, {110, -110}},
                        {{100, -100}, {90, -110}}, {{900, -600}, {890, -590}}, {{900, -600}, {890, -610}}}));
    // Both ramps upright: the run at Vs from 100 to 700.
    EXPECT_EQ(Linee(p, StilePenna::Continua, 4),
              (Segmenti{{{100, -600}, {100, -270}}, {{100, -270}, {700, -270}}, {{700, -270}, {700, -600}}}));
    // With one speed the tick of Vs across the vertical axis is dotted, like the two verticals
    // that drop from the ends of the run.
    EXPECT_EQ(Linee(p, StilePenna::Punteggiata, 0),
              (Segmenti{{{100, -270}, {100, -600}}, {{700, -270}, {700, -600}}, {{90, -270}, {110, -270}}}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("Vs"), {0, -245}));
    EXPECT_EQ(p.Testo(QStringLiteral("Vs'")), nullptr);
    EXPECT_TRUE(TestoIn(p, QStringLiteral("ta"), {90, -610}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("t f"), {690, -610}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("v"), {0, -130}, {QStringLiteral("Arial"), 45, 400}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("t"), {833, -600}, {QStringLiteral("Arial"), 45, 400}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("[m/s]"), {30, -145}, {QStringLiteral("Arial"), 30, 400}));
    EXPECT_TRUE(TestoIn(p, QStringLiteral("[s]"), {871, -615}, {QStringLiteral("Arial"), 30, 400}));
    // Drawn twice, the same chart.
    EXPECT_EQ(CreaGraficoS_T(0, 0).Elementi(), p.Elementi());
}

TEST_F(Grafico, AsseDeiTempiERampe)
{
    StatoSelezione.Polarita = QStringLiteral("2/4/6");
    // 10 (ta + tf) = 80 fits the axis of 800; a little more doubles it.
    EXPECT_EQ(Linee(CreaGraficoS_T(3, 5), StilePenna::Continua, 3)[1].second, QPoint(900, -600));
    // 10 x (30 + 50.1) = 801 no longer fits in 800, so the axis becomes 1600 long and ends at 100
    // + 1600 = 1700. The sum is just past the limit on purpose, to pin where the doubling starts.
    const PaginaDocumento p = CreaGraficoS_T(30, 50.1f);
    EXPECT_EQ(Linee(p, StilePenna::Continua, 3)[1].second, QPoint(1700, -600));
    // The three segments are the rising ramp, the run at Vs and the falling ramp, so their end
    // points give xa, xb and xe in turn.
    const Segmenti profilo = Linee(p, StilePenna::Continua, 4);
    EXPECT_EQ(profilo[0].second, QPoint(400, -270));    // xa = 100 + 300
    EXPECT_EQ(profilo[2].second, QPoint(1800, -600));   // xe = 100 + 300 + 1600 - 200
    EXPECT_EQ(profilo[1].second, QPoint(1299, -270));   // xb = xe - 501
}

TEST_F(Grafico, DueVelocitaInProporzioneAiPoli)
{
    StatoSelezione.Polarita = QStringLiteral("2/8");
    const PaginaDocumento p = CreaGraficoS_T(2, 3);
    // Vs' at 330 / 4 = 82.5 above the axis: y -517.5, drawn at -518.
    const Segmenti profilo = Linee(p, StilePenna::Continua, 4);
    // An ASSERT, because the indexes below would read past the end of a shorter list. The first
    // five segments are the profile and the last is the tick of Vs', drawn here with the pen of 4
    // rather than dotted.
    ASSERT_EQ(profilo.size(), 7u);
    // xa 120, xe 720, xb 690, x1 410, x2 440.
    EXPECT_EQ(profilo[0], (std::pair{QPoint(100, -600), QPoint(120, -270)}));
    EXPECT_EQ(profilo[1], (std::pair{QPoint(120, -270), QPoint(410, -270)}));
    EXPECT_EQ(profilo[2], (std::pair{QPoint(410, -270), QPoint(440, -518)}));
    EXPECT_EQ(profilo[3], (std::pair{QPoint(440, -518), QPoint(690, -518)}));
    EXPECT_EQ(profilo[4], (std::pair{QPoint(690, -518), QPoint(720, -600)}));
    EXPECT_EQ(profilo[6], (std::pair{QPoint(90, -518), QPoint(110, -518)}));
    // The label stands 25 units above its line, as Vs does at -245 over -270: -517.5 + 25 =
    // -492.5, which is expected at -492.
    EXPECT_TRUE(TestoIn(p, QStringLiteral("Vs'"), {0, -492}));
    EXPECT_EQ(Linee(p, StilePenna::Punteggiata, 0),
              (Segmenti{{{120, -270}, {120, -600}}, {{690, -518}, {690, -600}}}));
    StatoSelezione.Polarita = QStringLiteral("2/4");
    // With 2/4 poles the lower speed is half of Vs: 330 / 2 = 165 above the axis, so y = -600 +
    // 165 = -435. Segment 3 is the run at that speed.
    EXPECT_EQ(Linee(CreaGraficoS_T(2, 3), StilePenna::Continua, 4)[3].first.y(), -435);
}

TEST_F(Grafico, PolaritaIlleggibile)
{
    // The lower speed's height follows the ratio of the two pole numbers, and a zero gives no
    // usable ratio. The page must then carry an error and no elements at all, not a half-drawn
    // chart, and the user gets exactly one message.
    StatoSelezione.Polarita = QStringLiteral("2/0");
    const PaginaDocumento p = CreaGraficoS_T(1, 1);
    EXPECT_FALSE(p.errore.isEmpty());
    EXPECT_TRUE(p.Elementi().empty());
    ASSERT_EQ(servizi_.messaggi.size(), 1);
    EXPECT_TRUE(servizi_.messaggi[0].startsWith(QLatin1String("Errore durante la creazione del file EMF ")));
    servizi_.messaggi.clear();
}

// --- painting ---

int Inchiostro(const QImage& img, const QRect& zona)
{
    // Counts the pixels darker than mid-grey, so faint antialiased edges are left out. The zone is
    // clipped to the image first to keep pixel() in range; a zone wholly outside counts 0, so a
    // check for blankness means something only if its zone lies on the image.
    int n = 0;
    const QRect r = zona.intersected(img.rect());
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += qGray(img.pixel(x, y)) < 128;
    return n;
}

// Page units to pixels of an image of the page at `dpi`.
QPoint Pixel(QPoint punto, double dpi)
{
    // A page unit is a tenth of a millimetre, 254 to the inch, and page y is negative downwards
    // while image y grows downwards. At 100 dpi the point (100, -100) becomes pixel (39, 39), the
    // fractions being cut off.
    const double k = dpi / 254.0;
    return QPoint(int(punto.x() * k), int(-punto.y() * k));
}

class Dipinto : public PagineCatalogo {
protected:
    // With LUNAR_PAGINE_PNG set, the pages are also left there to be looked at.
    static void Conserva(const PaginaDocumento& p, const QString& nome)
    {
        const QString cartella = qEnvironmentVariable("LUNAR_PAGINE_PNG");
        if (!cartella.isEmpty()) {
            QDir().mkpath(cartella);
            // The results of both saves are ignored, so a folder that cannot be written does not
            // fail the test.
            SalvaPaginaImmagine(p, QDir(cartella).filePath(nome + QStringLiteral(".png")), 150);
            SalvaPaginaPdf(p, QDir(cartella).filePath(nome + QStringLiteral(".pdf")));
        }
    }

    static QString TestoPdf(const QString& pdf)
    {
        QProcess proc;
        proc.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        // A tool that cannot start, runs over 30 seconds or exits with an error yields an empty
        // text, which then fails the caller's search for the expected strings.
        if (!proc.waitForFinished(30000) || proc.exitCode() != 0)
            return {};
        return QString::fromUtf8(proc.readAllStandardOutput());
    }

    // Each test has its own fixture object, hence its own folder, which is removed with its files
    // when the test ends.
    QTemporaryDir dir_;
};

TEST_F(Dipinto, TestiLineeECorniceSuUnImmagine)
{
    TelaPagina tela(QStringLiteral("Prova"), CorniceFoglio);
    tela.Font(QStringLiteral("Arial"), 100, 700);
    tela.Scrivi(100, -100, QStringLiteral("MMMM"));
    tela.Penna(StilePenna::Continua, 10);
    tela.Linea(100, -1500, 1900, -1500);
    tela.Rettangolo(84, -2000, 1940, -2500);
    const PaginaDocumento p = tela.Chiudi();
    const double dpi = 100;
    const QImage img = ImmaginePagina(p, dpi);
    EXPECT_EQ(img.size(), QSize(787, 1142));   // 200 x 290 mm at 100 dpi
    // The text hangs below its point: ink in its cell, none above it.
    const QPoint t = Pixel({100, -100}, dpi);
    EXPECT_GT(Inchiostro(img, QRect(t, QSize(120, 38))), 200);
    // The zone ends a few pixels above the text's point, so the blur of the top edge does not
    // count as ink.
    EXPECT_EQ(Inchiostro(img, QRect(t - QPoint(0, 30), QSize(120, 25))), 0);
    EXPECT_GT(Inchiostro(img, QRect(Pixel({1000, -1500}, dpi) - QPoint(2, 3), QSize(5, 7))), 5);
    // The frame is hollow: its edges inked, its inside blank.
    EXPECT_GT(Inchiostro(img, QRect(Pixel({84, -2250}, dpi) - QPoint(2, 2), QSize(5, 5))), 0);
    EXPECT_EQ(Inchiostro(img, QRect(Pixel({300, -2100}, dpi), Pixel({1800, -2400}, dpi))), 0);

    // Painted into a rectangle of another device, nothing falls outside it.
    QImage foglio(400, 400, QImage::Format_RGB32);
    foglio.fill(Qt::white);
    QPainter painter(&foglio);
    // 100 x 145 keeps the page's proportions of 200 x 290. The four outer zones below leave a
    // one-pixel ring around this rectangle uncounted, as room for rounding at its edges.
    DipingiPagina(painter, p, QRectF(100, 100, 100, 145));
    painter.end();
    EXPECT_GT(Inchiostro(foglio, QRect(100, 100, 100, 145)), 0);
    EXPECT_EQ(Inchiostro(foglio, QRect(0, 0, 400, 99)) + Inchiostro(foglio, QRect(0, 246, 400, 154)) +
                  Inchiostro(foglio, QRect(0, 0, 99, 400)) + Inchiostro(foglio, QRect(201, 0, 199, 400)),
              0);

    // A sheet laid out in twips through the painter's window: the page at its own size
    // from (0, 0) covers the same pixels as at its natural size on the image.
    EXPECT_NEAR(p.Twips().width(), 11338.6, 0.1);
    QImage twips(787, 1142, QImage::Format_RGB32);
    twips.fill(Qt::white);
    QPainter sheet(&twips);
    // The viewport stays at 787 x 1142 pixels while the window counts in twips, so one pixel is
    // 14.4 units. DipingiPagina has to build on this transformation: if it replaced it, the ink
    // would miss the zones already used for the plain image.
    sheet.setWindow(0, 0, int(std::lround(787 * 14.4)), int(std::lround(1142 * 14.4)));   // 1440 twips / 100 dpi
    DipingiPagina(sheet, p, QRectF(QPointF(0, 0), p.Twips()));
    sheet.end();
    EXPECT_GT(Inchiostro(twips, QRect(t, QSize(120, 38))), 200);
    EXPECT_EQ(Inchiostro(twips, QRect(t - QPoint(0, 30), QSize(120, 25))), 0);
    EXPECT_GT(Inchiostro(twips, QRect(Pixel({1000, -1500}, dpi) - QPoint(2, 3), QSize(5, 7))), 5);
}

// The columns of ink of an image, first to last.
std::pair<int, int> EstensioneOrizzontale(const QImage& img)
{
    // A blank image returns {width, -1}, whose difference is negative, so a text that was not
    // painted cannot pass for a narrow one.
    int primo = img.width(), ultimo = -1;
    for (int x = 0; x < img.width(); ++x)
        if (Inchiostro(img, QRect(x, 0, 1, img.height())) > 0) {
            primo = std::min(primo, x);
            ultimo = x;
        }
    return {primo, ultimo};
}

// A face other than Arial keeps Arial's widths, so that a text laid out for Arial
// ends where it should.
TEST_F(Dipinto, UnaFacciaDiversaTieneLeLarghezzeDiArial)
{
    int larghezze[2] = {};
    const char* facce[] = {"Arial", "DejaVu Sans"};
    for (int i = 0; i < 2; ++i) {
        TelaPagina tela(QStringLiteral("Prova"), CorniceFoglio);
        tela.Font(QString::fromLatin1(facce[i]), 100, 400);
        tela.Scrivi(100, -100, QStringLiteral("01234567890123456789"));
        const auto [primo, ultimo] = EstensioneOrizzontale(ImmaginePagina(tela.Chiudi(), 200));
        larghezze[i] = ultimo - primo;
    }
    // 20 digits of Arial at a 10 mm cell: 20 x 0.556 / 1.117 x 10 mm = 99.6 mm, 784 pixels.
    EXPECT_NEAR(larghezze[0], 784, 784 * 0.03);
    // Compared with the width measured for Arial rather than the computed 784, so that this check
    // concerns only the difference between the two faces.
    EXPECT_NEAR(larghezze[1], larghezze[0], larghezze[0] * 0.04);
}

TEST_F(Dipinto, PagineVereSuImmagineEPdf)
{
    // poppler-utils is in the package list: without pdftotext the page text cannot be checked.
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        << "pdftotext is not installed (tools/setup-debian)";

    // The mounting-position and plug drawings made from the catalogue's templates, as
    // the composer makes them for each listed selection, fill the lubrication block.
    const QString programma = PathProgramma;
    const QString datiCatalogo = PathDati;
    PathProgramma = dir_.path() + QLatin1Char('/');
    PathDati = CartellaCatalogo() + QLatin1Char('/');
    // The reader looks up the series when it is called, so it can be installed before the row is
    // restored and still gives that row's series.
    ImpostaLettoreSerie([] { return StatoSelezione.Serie; });
    RipristinaRiga(QStringLiteral("Liste/Esempio lista.mdb"), 8);   // brake motor, series F
    CreaDisegniMontaggioTappi(FileDisegnoPosizione, FileDisegnoLubrificante);
    PathProgramma = programma;
    PathDati = datiCatalogo;
    ImpostaLettoreSerie({});
    ASSERT_FALSE(FileDisegnoLubrificante.isEmpty());
    // The legend is a list of letters separated by backslashes: from "S\T\L" this takes "S", and
    // the sheet must then print "S = " with its explanation.
    const QString primaLettera = SottoStringa(LegendaTappi, 1, QStringLiteral("\\"));
    ASSERT_FALSE(primaLettera.isEmpty());
    DatiPagineOfferta dati;
    dati.AccessoriDati = QStringLiteral("Kit antivibrante");
    dati.TestoDati = QStringLiteral("Consegna in 4 settimane");
    const PaginaDocumento scheda = CreaPaginaSelezione(QStringLiteral("3/9"), QStringLiteral("01/02/2024"), dati);

    RipristinaRiga(QStringLiteral("Liste/Esempio lista.mdb"), 5);   // winch
    const PaginaDocumento applicazione = CreaPaginaApplicazione(QStringLiteral("4/9"), QStringLiteral("01/02/2024"), dati);
    // The two times belong to the winch row restored just above, so this call must stay ahead of
    // the next RipristinaRiga.
    const PaginaDocumento grafico = CreaGraficoS_T(TempoAvviamentoCarico, TempoFrenataCarico);

    RipristinaRiga(QStringLiteral("Liste/Esempio lista.mdb"), 3);   // gear unit with IEC adapter and its note
    dati.AccessoriDisegni = QStringLiteral("Braccio di reazione");
    dati.TestoDisegni = QStringLiteral("Verniciatura RAL 5010");
    const PaginaDocumento intestazione = CreaPaginaIntestazione(QStringLiteral("2/9"), QStringLiteral("01/02/2024"),
                                                                dati, true, true);
    dati.Mittente.Nome = QStringLiteral("Lunardestro Group S.p.A.");
    dati.Destinatario.Nome = QStringLiteral("Müller Fördertechnik GmbH");
    dati.Oggetto = QStringLiteral("Offerta 2024/118");
    dati.Data = QStringLiteral("01/02/2024");
    dati.FileNota = Cartella() + QStringLiteral("Condizioni standard.txt");
    const PaginaDocumento copertina = CreaPaginaPresentazione(QStringLiteral("1/9"), QStringLiteral("01/02/2024"), dati);

    // The expected texts are evaluated here, with row 3 still current, so DesignazioneRiduttore
    // matches the heading page and no other. The pages are held by reference and must outlive the
    // table.
    const struct {
        const PaginaDocumento& pagina;
        QStringList attesi;
    } pagine[] = {
        {scheda,
         {QStringLiteral("3/9"), QStringLiteral("= FD"), QStringLiteral("Kit antivibrante"), Msg("FORM1 LEVA SBL"),
          primaLettera + QStringLiteral(" = ") + SpiegazioneLettera(primaLettera)}},
        {applicazione, {QStringLiteral("4/9"), QStringLiteral("= 250 mm"), QStringLiteral("= 348 kg")}},
        {grafico, {QStringLiteral("Vs"), QStringLiteral("[m/s]")}},
        {intestazione, {QStringLiteral("2/9"), QStringLiteral("Verniciatura RAL 5010"), SelezioneCorrente.DesignazioneRiduttore}},
        {copertina, {Breve("OFFERTA FR1 L30"), QStringLiteral("Müller Fördertechnik GmbH"), QStringLiteral("Pagamento: 60 giorni")}},
    };
    for (const auto& [pagina, attesi] : pagine) {
        SCOPED_TRACE(pagina.Nome().toStdString());
        ASSERT_TRUE(pagina.errore.isEmpty());
        Conserva(pagina, pagina.Nome());
        const QImage img = ImmaginePagina(pagina, 96);
        // The image size is the page's millimetres turned into pixels and rounded: at 96 dpi the
        // chart of 110 x 65 mm gives 416 x 246.
        EXPECT_EQ(img.size(), QSize(int(std::lround(pagina.Millimetri().width() / 25.4 * 96)),
                                    int(std::lround(pagina.Millimetri().height() / 25.4 * 96))));
        EXPECT_GT(Inchiostro(img, img.rect()), 500);
        const QString pdf = dir_.filePath(pagina.Nome() + QStringLiteral(".pdf"));
        ASSERT_TRUE(SalvaPaginaPdf(pagina, pdf));
        const QString testo = TestoPdf(pdf);
        for (const QString& atteso : attesi)
            EXPECT_TRUE(testo.contains(atteso)) << atteso.toStdString() << " not in:\n" << testo.toStdString();
    }
    // The chart's PDF has the chart's own size, 110 x 65 mm.
    QProcess info;
    // Reads the file the loop saved under the chart page's name. Unlike pdftotext, pdfinfo is
    // optional: if it does not run, the size check is skipped. 110 mm is 311.8 points and 65 mm is
    // 184.3, hence 312 x 184.
    info.start(QStringLiteral("pdfinfo"), {dir_.filePath(QStringLiteral("GraficoS_T.pdf"))});
    if (info.waitForFinished(30000) && info.exitCode() == 0) {
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QLatin1String("312 x 184 pts"))) << out.toStdString();
    }
    // The folder "manca" does not exist, so saving must report failure through its result instead
    // of creating the folder.
    EXPECT_FALSE(SalvaPaginaPdf(scheda, dir_.filePath(QStringLiteral("manca/scheda.pdf"))));
}

} // namespace

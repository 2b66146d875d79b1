// The viewers of composed drawings on a real dimension drawing of the sample
// catalogue: the composed-drawings viewer kept current, the single-drawing viewer's
// fit, zoom and drag, the print preview's pages and its PDF.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTabBar>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include "common/other_user.h"
#include "drawings/dimension_drawings.h"
#include "drawings/metafile_class.h"
#include "drawings/ui/composed_viewer.h"
#include "drawings/ui/print_preview.h"
#include "drawings/ui/single_viewer.h"
#include "drawings/ui/viewer_geometry.h"
#include "drawings/wmf_file.h"
#include "drawings/wmf_painter.h"
#include "foundation/connections.h"
#include "selection_fixture.h"
#include "selection_state/designations.h"
#include "selection_state/records.h"

namespace {

// The series C gearmotor whose drawing the dimension tests check value by value.
const UnitaProva kC633 = {"C", "P", "C633_", "UH", "HT90S4", "P90"};

QSizeF Naturale(const QString& file)
{
    const std::optional<FileWmf> f = LeggiFileWmf(file);
    return f ? MisuraDisegnoWmf(*f).cornice.size() : QSizeF();
}

// Runs `azione` on the modal window the next statement opens, then closes it.
void AlProssimoModale(std::function<void(QWidget*)> azione)
{
    QTimer::singleShot(0, [azione] {
        QWidget* w = QApplication::activeModalWidget();
        azione(w);
        if (w)
            w->close();
    });
}

void Premi(QWidget* w, QPointF punto, Qt::MouseButton pulsante)
{
    QMouseEvent giu(QEvent::MouseButtonPress, punto, w->mapToGlobal(punto), pulsante, pulsante, Qt::NoModifier);
    QApplication::sendEvent(w, &giu);
}

void Rilascia(QWidget* w, QPointF punto, Qt::MouseButton pulsante)
{
    QMouseEvent su(QEvent::MouseButtonRelease, punto, w->mapToGlobal(punto), pulsante, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &su);
}

int PaginePdf(const QString& percorso)
{
    QFile f(percorso);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QString testo = QString::fromLatin1(f.readAll());
    return static_cast<int>(testo.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

class Visori : public CatalogoDisegni {
protected:
    void SetUp() override
    {
        CatalogoDisegni::SetUp();
        Seleziona(kC633);
        RigheSelezione[1].Albero = QStringLiteral("40");
        CaricaRigaSelezione(1);
        parti_ = CreaDisegniQuotati(QStringLiteral("Normale"), QString());
        ASSERT_EQ(parti_, 2) << servizi_.messaggi.join(QLatin1Char('\n')).toStdString();
    }
    void TearDown() override
    {
        ScaricaFormViewsWMF();
        CatalogoDisegni::TearDown();
    }
    // For the tests of another user's link: a folder other users can write ("aperta/")
    // and, elsewhere, a private file of the user's ("casa/privato") holding segreto_.
    void CartelleDiProva(QString& aperta, QString& casa, QString& privato)
    {
        aperta = Tmp(QStringLiteral("aperta/"));
        casa = Tmp(QStringLiteral("casa/"));
        privato = casa + QStringLiteral("privato");
        ASSERT_TRUE(QDir().mkpath(aperta) && QDir().mkpath(casa));
        ASSERT_EQ(::chmod(QFile::encodeName(aperta).constData(), 0777), 0);
        QFile f(privato);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(segreto_);
    }
    qint16 parti_ = 0;
    const QByteArray segreto_{"the user's private text"};
};

} // namespace

TEST_F(Visori, TheComposedViewerLaysOutThePartsAndOpensOneAlone)
{
    FormViewsWMF* vista = CaricaFormViewsWMF();
    EXPECT_EQ(FormViewsWMFAperta, -1);
    vista->LoadPictureMy(parti_, QStringLiteral("C63 UH"));
    EXPECT_EQ(vista->windowTitle(), QStringLiteral("LUNARDESTRO GROUP   C63 UH"));

    const DisposizioneViste attesa = DisponiVisteWmf(
        2, {Naturale(FileParteDisegno(1)), Naturale(FileParteDisegno(2))}, vista->Posti(), false);
    // The layout, scaled down as a whole where the screen is smaller than it.
    const double s = vista->Scala();
    ASSERT_GT(s, 0);
    ASSERT_LE(s, 1);
    for (size_t k = 0; k < 2; ++k) {
        EXPECT_TRUE(vista->Image[k]->isVisibleTo(vista));
        EXPECT_TRUE(vista->Image[k]->HaImmagine());
        const PostoImmagine& p = attesa.immagini[k];
        // Edges rounded, so that the right edges the layout aligns stay flush.
        EXPECT_EQ(vista->Image[k]->geometry(),
                  QRect(QPoint(TwipInPixel(p.sinistra * s), TwipInPixel(p.alto * s)),
                        QPoint(TwipInPixel((p.sinistra + p.larghezza) * s) - 1, TwipInPixel((p.alto + p.altezza) * s) - 1)));
    }
    EXPECT_FALSE(vista->Image[2]->isVisibleTo(vista));
    EXPECT_EQ(vista->size(),
              QSize(TwipInPixel(attesa.finestra->width() * s), TwipInPixel(attesa.finestra->height() * s)));
    EXPECT_EQ(vista->Image[0]->geometry().right(), vista->Image[1]->geometry().right());

    // A click on part 2 opens it alone, modally.
    bool aperta = false;
    AlProssimoModale([&](QWidget* w) {
        auto* emf = qobject_cast<FormEMF*>(w);
        aperta = emf && emf->Picture1->HaImmagine() && FormEMFAperta == -1;
    });
    vista->Image_Click(2);
    EXPECT_TRUE(aperta);
    EXPECT_EQ(FormEMFAperta, 0);
    EXPECT_TRUE(servizi_.messaggi.isEmpty());

    ScaricaFormViewsWMF();
    EXPECT_EQ(FormViewsWMFAperta, 0);
    EXPECT_EQ(FormViewsWMFCorrente(), nullptr);
}

TEST_F(Visori, AnUnreadablePartIsToldAndLeftOut)
{
    QFile::remove(FileParteDisegno(2));
    FormViewsWMF* vista = CaricaFormViewsWMF();
    vista->LoadPictureMy(parti_, {});
    EXPECT_EQ(servizi_.messaggi, QStringList{QStringLiteral("immagine non valida ") + FileParteDisegno(2)});
    EXPECT_TRUE(vista->Image[0]->isVisibleTo(vista));
    EXPECT_FALSE(vista->Image[1]->isVisibleTo(vista));
    EXPECT_EQ(vista->windowTitle(), QStringLiteral("LUNARDESTRO GROUP"));
}

TEST_F(Visori, TheOpenViewerFollowsTheConfigurationAndAClosedOneComposesNothing)
{
    // Closed: a change composes no drawing.
    QFile::remove(FileParteDisegno(1));
    AggiornaVisteDisegno(false);
    EXPECT_FALSE(QFile::exists(FileParteDisegno(1)));

    FormViewsWMF* vista = CaricaFormViewsWMF();
    RigheSelezione[2] = RigheSelezione[1];
    RigheSelezione[2].Rapporto = 59.6F;
    AggiornaVisteDisegno(true);
    EXPECT_TRUE(QFile::exists(FileParteDisegno(1)));
    EXPECT_TRUE(vista->isVisible());
    EXPECT_EQ(vista->windowTitle(), QStringLiteral("LUNARDESTRO GROUP   C633UH 59.6 P90 HT90S4"));
    EXPECT_TRUE(vista->Image[1]->isVisibleTo(vista));

    // A unit without a drawing (a catalogue without the common dimensions of size
    // 160): the parts of the one before do not stay on show.
    servizi_.messaggi.clear();
    Lacuna("C", "TabComune", QStringLiteral("Grandezza = 'C160'"));
    ASSERT_EQ(DBSerie.Collega(), -1);
    RigheSelezione[1].TipoForma = QStringLiteral("C1603UH");
    CaricaRigaSelezione(1);
    AggiornaVisteDisegno(false);
    EXPECT_FALSE(servizi_.messaggi.isEmpty());
    for (QuadroImmagine* immagine : vista->Image) {
        EXPECT_FALSE(immagine->isVisibleTo(vista));
        EXPECT_FALSE(immagine->HaImmagine());
    }
    EXPECT_EQ(vista->windowTitle(), QStringLiteral("LUNARDESTRO GROUP"));
}

TEST_F(Visori, TheSingleViewerFitsZoomsAndMovesTheDrawing)
{
    FormEMF emf;
    ASSERT_TRUE(emf.CaricaFile(FileParteDisegno(1)));
    emf.show();
    emf.Form_Activate();
    const QSizeF area = emf.AreaTwip();
    const QSizeF naturale = Naturale(FileParteDisegno(1));
    const QSizeF atteso = *ZoomDisegno(naturale, area.width() - 100, area.height() - 100, 1);
    EXPECT_EQ(emf.Picture1->size(), QSize(TwipInPixel(atteso.width()), TwipInPixel(atteso.height())));
    const QSize adattata = emf.Picture1->size();

    for (int i = 0; i < 5; ++i)
        emf.munZoom->trigger();
    EXPECT_NEAR(emf.FattoreZoom(), 2.0, 1e-9);
    EXPECT_NEAR(emf.Picture1->width(), 2 * adattata.width(), 1);
    EXPECT_EQ(emf.Picture1->pos(), QPoint(0, 0));

    // A left-button drag moves the picture on release; the right button does not.
    Premi(emf.Picture1, QPointF(10, 10), Qt::LeftButton);
    EXPECT_EQ(emf.Picture1->pos(), QPoint(0, 0));
    Rilascia(emf.Picture1, QPointF(10 + 500 / 15.0, 10), Qt::LeftButton);
    EXPECT_EQ(emf.Picture1->pos(), QPoint(33, 0));
    Premi(emf.Picture1, QPointF(10, 10), Qt::RightButton);
    Rilascia(emf.Picture1, QPointF(60, 60), Qt::RightButton);
    EXPECT_EQ(emf.Picture1->pos(), QPoint(33, 0));

    // Resizing refits at the zoom in force; ZoomAll goes back to the fit and the corner.
    emf.resize(emf.width() + 60, emf.height());
    EXPECT_NEAR(emf.FattoreZoom(), 2.0, 1e-9);
    emf.mnuzoomall->trigger();
    EXPECT_EQ(emf.Picture1->pos(), QPoint(0, 0));
    EXPECT_NEAR(emf.FattoreZoom(), 1.0, 1e-9);

    // The zoom stops at its limit.
    for (int i = 0; i < 100; ++i)
        emf.munZoom->trigger();
    EXPECT_NEAR(emf.FattoreZoom(), ZoomMassimo, 1e-6);

    // Every activation starts again fitted at the corner.
    emf.Picture1->move(40, 40);
    emf.Form_Activate();
    EXPECT_EQ(emf.Picture1->pos(), QPoint(0, 0));
    EXPECT_NEAR(emf.FattoreZoom(), 1.0, 1e-9);
    const QSizeF ora = emf.AreaTwip();
    const QSizeF riadattata = *ZoomDisegno(naturale, ora.width() - 100, ora.height() - 100, 1);
    EXPECT_EQ(emf.Picture1->size(), QSize(TwipInPixel(riadattata.width()), TwipInPixel(riadattata.height())));
}

TEST_F(Visori, ASingleViewerOpenerLearnsWhenThePictureCannotBeRead)
{
    EXPECT_FALSE(MostraDisegnoSingolo(Tmp(QStringLiteral("Selezione.emf"))));
    EXPECT_EQ(FormEMFAperta, 0);
    bool mostrata = false;
    AlProssimoModale([&](QWidget* w) { mostrata = qobject_cast<FormEMF*>(w) != nullptr; });
    EXPECT_TRUE(MostraDisegnoSingolo(FileParteDisegno(2)));
    EXPECT_TRUE(mostrata);
}

TEST_F(Visori, ThePrintPreviewShowsBothPagesAndPrintsThemToPdf)
{
    // Accessory drawings as the composer leaves them in the temporary folder.
    ASSERT_TRUE(QFile::copy(FileParteDisegno(2), Tmp(QStringLiteral("DisegnoBN5.wmf"))));
    ASSERT_TRUE(QFile::copy(FileParteDisegno(1), Tmp(QStringLiteral("DisegnoALB.wmf"))));

    Form_View_disegni_Print anteprima;
    anteprima.LoadPictureMy(parti_, 1, QStringLiteral("DisegnoBN5.wmf"), QStringLiteral("DisegnoALB.wmf"), {});
    ASSERT_TRUE(anteprima.Image[0]->isVisibleTo(&anteprima));
    ASSERT_TRUE(anteprima.Image[1]->isVisibleTo(&anteprima));
    EXPECT_NEAR(anteprima.Image[0]->geometry().right(), anteprima.Image[1]->geometry().right(), 1);
    EXPECT_NEAR(anteprima.Image[1]->y(), anteprima.Image[0]->geometry().bottom() + 1, 1);
    EXPECT_NEAR(std::max(anteprima.Posti()[0].larghezza, anteprima.Posti()[0].altezza), RiquadroAnteprima, 0.5);
    EXPECT_EQ(anteprima.width(), TwipInPixel(anteprima.Posti()[0].Destra() + 100));

    // Scrolling moves the drawings 700 twips a step; a tab puts them back.
    const int alto = anteprima.Image[0]->y();
    anteprima.VScroll1->setValue(3);
    EXPECT_EQ(anteprima.Image[0]->y(), alto - TwipInPixel(2100));
    anteprima.TabStrip1->setCurrentIndex(1);
    anteprima.TabStrip1_Click();
    EXPECT_EQ(anteprima.VScroll1->value(), 0);
    EXPECT_EQ(anteprima.Image[0]->y(), TwipInPixel(375));
    EXPECT_TRUE(anteprima.Image[0]->isVisibleTo(&anteprima));
    EXPECT_TRUE(anteprima.Image[1]->isVisibleTo(&anteprima));
    EXPECT_FALSE(anteprima.Image[2]->isVisibleTo(&anteprima));
    EXPECT_NEAR(anteprima.Image[1]->y(), anteprima.Image[0]->geometry().bottom() + 1, 1);
    EXPECT_EQ(anteprima.VScroll1->geometry().right(), anteprima.width() - 1);
    EXPECT_TRUE(servizi_.messaggi.isEmpty());

    // Both pages to PDF; without accessories, one page.
    const QString pdf = Tmp(QStringLiteral("disegni.pdf"));
    ASSERT_TRUE(StampaDisegniPdf({parti_, {QStringLiteral("DisegnoBN5.wmf"), QStringLiteral("DisegnoALB.wmf"), {}}}, pdf));
    EXPECT_EQ(PaginePdf(pdf), 2);
    ASSERT_TRUE(StampaDisegniPdf({parti_, {}}, pdf));
    EXPECT_EQ(PaginePdf(pdf), 1);
    EXPECT_FALSE(StampaDisegniPdf({0, {}}, Tmp(QStringLiteral("vuoto.pdf"))));
}

// The print dialog's "print to file" at a name in a folder other users can write: the
// printout is written as every file the user keeps is, so another user's link there (to
// a private file of the user's, or to a name where the user has none) is refused and
// named with its owner, and nothing reaches where it leads; an ordinary name gets the
// pages, and the preview itself writes nothing.
TEST_F(Visori, ThePrintoutToAFileIsRefusedThroughAnotherUsersLink)
{
    RICHIEDI_ALTRO_UTENTE();
    QString aperta, casa, privato;
    CartelleDiProva(aperta, casa, privato);
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray& segreto = segreto_;
    ASSERT_TRUE(CollegamentoAltrui(privato, aperta + QStringLiteral("altrui.pdf")));
    ASSERT_TRUE(CollegamentoAltrui(casa + QStringLiteral("nuovo.pdf"), aperta + QStringLiteral("sospeso.pdf")));

    ASSERT_TRUE(QFile::copy(FileParteDisegno(2), Tmp(QStringLiteral("DisegnoBN5.wmf"))));
    const DisegniOfferta disegni{parti_, {QStringLiteral("DisegnoBN5.wmf"), {}}};
    QPrinter stampante(QPrinter::HighResolution);
    stampante.setOutputFormat(QPrinter::PdfFormat);
    QPrintPreviewWidget anteprima(&stampante);
    QString errore;
    bool scritto = true;
    QObject::connect(&anteprima, &QPrintPreviewWidget::paintRequested, &anteprima,
                     [&](QPrinter* s) { scritto = StampaDaAnteprima(*s, disegni, errore); });
    const struct {
        const char* nome;
        QString file;
        bool rifiutato;
    } casi[] = {
        {"another user's link to a private file", aperta + QStringLiteral("altrui.pdf"), true},
        {"another user's link leading nowhere", aperta + QStringLiteral("sospeso.pdf"), true},
        {"an ordinary name", aperta + QStringLiteral("disegni.pdf"), false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        stampante.setOutputFileName(c.file);
        errore.clear();
        anteprima.updatePreview();
        EXPECT_TRUE(scritto);
        EXPECT_EQ(anteprima.pageCount(), 2);
        EXPECT_EQ(QFileInfo(c.file).isSymLink() || QFileInfo::exists(c.file), c.rifiutato);
        anteprima.print();
        EXPECT_EQ(scritto, !c.rifiutato) << errore.toStdString();
        EXPECT_EQ(ContenutoFile(privato), segreto);
        EXPECT_FALSE(QFileInfo::exists(casa + QStringLiteral("nuovo.pdf")));
        if (c.rifiutato) {
            EXPECT_TRUE(errore.contains(QStringLiteral("\"%1\"").arg(c.file))) << errore.toStdString();
            EXPECT_TRUE(errore.contains(QStringLiteral("\"nobody\""))) << errore.toStdString();
        } else {
            EXPECT_EQ(PaginePdf(c.file), 2);
        }
    }
    EXPECT_EQ(QDir(aperta).entryList(QDir::Files | QDir::System | QDir::Hidden),
              (QStringList{QStringLiteral("altrui.pdf"), QStringLiteral("disegni.pdf"), QStringLiteral("sospeso.pdf")}));
}

// The preview window's own "Print...": where the printout goes to a file at another
// user's link in a folder open to others, the window's handler refuses the name and says
// so, naming its owner, and nothing reaches the file the link leads to.
TEST_F(Visori, ThePreviewWindowsPrintRefusesAFileAtAnotherUsersLink)
{
    RICHIEDI_ALTRO_UTENTE();
    QString aperta, casa, privato;
    CartelleDiProva(aperta, casa, privato);
    ASSERT_FALSE(HasFatalFailure());
    const QByteArray& segreto = segreto_;
    const QString collegamento = aperta + QStringLiteral("altrui.pdf");
    ASSERT_TRUE(CollegamentoAltrui(privato, collegamento));
    ASSERT_TRUE(QFile::copy(FileParteDisegno(2), Tmp(QStringLiteral("DisegnoBN5.wmf"))));
    Form_View_disegni_Print finestra;
    finestra.Carica({parti_, {QStringLiteral("DisegnoBN5.wmf"), {}}}, 1);
    bool stampato = false;
    // The user chose a file in the print dialog and printed.
    QTimer::singleShot(0, &finestra, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* dialogo = qobject_cast<QPrintPreviewDialog*>(w);
            if (!dialogo || !dialogo->isVisible())
                continue;
            dialogo->printer()->setOutputFormat(QPrinter::PdfFormat);
            dialogo->printer()->setOutputFileName(collegamento);
            if (auto* anteprima = dialogo->findChild<QPrintPreviewWidget*>()) {
                anteprima->print();
                stampato = true;
            }
            dialogo->reject();
        }
    });
    finestra.Stampa_Click();
    ASSERT_TRUE(stampato);
    EXPECT_EQ(ContenutoFile(privato), segreto);
    EXPECT_TRUE(QFileInfo(collegamento).isSymLink());
    ASSERT_EQ(servizi_.messaggi.size(), 1) << servizi_.messaggi.join(u'\n').toStdString();
    EXPECT_TRUE(servizi_.messaggi[0].contains(QStringLiteral("\"%1\"").arg(collegamento)))
        << servizi_.messaggi[0].toStdString();
    EXPECT_TRUE(servizi_.messaggi[0].contains(QStringLiteral("\"nobody\""))) << servizi_.messaggi[0].toStdString();
}

TEST_F(Visori, APreviewDrawingThatCannotBeReadIsToldAndThePreviewGoesOn)
{
    Form_View_disegni_Print anteprima;
    anteprima.LoadPictureMy(parti_, 2, QStringLiteral("manca.wmf"), QStringLiteral("Disegno2.wmf"), {});
    EXPECT_EQ(servizi_.messaggi,
              QStringList{QStringLiteral("immagine non valida ") + CartellaDisegniTemporanei() + QStringLiteral("manca.wmf")});
    EXPECT_FALSE(anteprima.Image[0]->isVisibleTo(&anteprima));
    EXPECT_TRUE(anteprima.Image[1]->isVisibleTo(&anteprima));
    // No accessory at all: nothing shown, the window keeps its size.
    const QSize prima = anteprima.size();
    anteprima.LoadPictureMy(parti_, 2, {}, {}, {});
    EXPECT_EQ(anteprima.size(), prima);
    EXPECT_FALSE(anteprima.Image[1]->isVisibleTo(&anteprima));
}

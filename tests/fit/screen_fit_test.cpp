// Every viewer, window and dialog keeps inside the screen it opens on, whatever it
// holds: the test program runs on a screen of 1024 x 768 and of 1280 x 1024 (see
// CMakeLists.txt). Drawings scale into the room there is; long messages are cut, with
// the whole text in the box's details.
#include "common/fit_check.h"
#include "common/program_fixture.h"
#include "common/window_input.h"
#include "registration.h"

#include "drawings/dimension_drawings.h"
#include "drawings/ui/composed_viewer.h"
#include "drawings/ui/drawing_picture.h"
#include "drawings/ui/drawings_registration.h"
#include "drawings/ui/dxf_view.h"
#include "drawings/ui/dxf_window.h"
#include "drawings/ui/print_preview.h"
#include "foundation/screen_area.h"
#include "foundation/ui/qt_services.h"
#include "foundation/ui/screen_fit.h"
#include "startup/ui/main_frame.h"
#include "startup/ui/start_screen.h"
#include "startup/ui/tolerance_window.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QRegularExpression>
#include <QScrollBar>
#include <QScreen>
#include <QTimer>

#include <algorithm>
#include <functional>

namespace {

// Runs `azione` on the modal window the next statement opens once it has settled
// (shown, sized and placed), then closes it unless `azione` did.
void AlProssimoModale(std::function<void(QWidget*)> azione)
{
    QTimer::singleShot(0, [azione] {
        QTimer::singleShot(0, [azione] {
            const QPointer<QWidget> w = QApplication::activeModalWidget();
            azione(w.data());
            if (w && w->isVisible())
                w->close();
        });
    });
}

} // namespace

TEST(DentroArea, AWindowIsMovedAndShrunkIntoTheArea)
{
    const QRect area(0, 0, 1024, 768);
    const QMargins cornice(4, 30, 4, 4);
    struct Caso {
        const char* nome;
        QRect cliente;
        QRect atteso;
    };
    const Caso casi[] = {
        {"inside stays", {100, 100, 400, 300}, {100, 100, 400, 300}},
        {"past the right edge", {900, 100, 400, 300}, {620, 100, 400, 300}},
        {"past the bottom", {100, 600, 400, 300}, {100, 464, 400, 300}},
        {"above and left of the screen", {-50, 0, 400, 300}, {4, 30, 400, 300}},
        {"taller than the screen", {3, 26, 707, 1398}, {4, 30, 707, 734}},
        {"larger every way", {0, 0, 2000, 2000}, {4, 30, 1016, 734}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(DentroArea(c.cliente, cornice, area), c.atteso) << c.nome;
    // An area offset by a panel.
    EXPECT_EQ(DentroArea({0, 0, 400, 300}, {}, {0, 40, 1024, 728}), QRect(0, 40, 400, 300));
}

TEST(LimitiNelloSpazio, OnlyTheRoomOfThisScreenLowersTheLimits)
{
    const QSize libera(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    struct Caso {
        const char* nome;
        LimitiFinestra propri;
        QSize spazio;
        LimitiFinestra atteso;
    };
    const Caso casi[] = {
        {"free window, small screen", {{0, 0}, libera}, {1016, 734}, {{0, 0}, libera}},
        {"least size above the room", {{1200, 500}, libera}, {1016, 734}, {{1016, 500}, libera}},
        {"fixed size, small screen", {{1200, 900}, {1200, 900}}, {1016, 734}, {{1016, 734}, {1016, 734}}},
        {"fixed size, large screen", {{1200, 900}, {1200, 900}}, {1912, 1166}, {{1200, 900}, {1200, 900}}},
        {"fixed width only", {{1200, 300}, {1200, 2000}}, {1016, 734}, {{1016, 300}, {1016, 2000}}},
    };
    for (const Caso& c : casi) {
        const LimitiFinestra l = LimitiNelloSpazio(c.propri, c.spazio);
        EXPECT_EQ(l.minimo, c.atteso.minimo) << c.nome;
        EXPECT_EQ(l.massimo, c.atteso.massimo) << c.nome;
    }
}

// A window fitted on a laptop's screen and moved to a larger monitor is not held to
// the laptop's size: a free window can be made larger, a fixed one has its size back.
TEST(DueSchermi, AWindowFittedOnASmallScreenGrowsOnALargerOne)
{
    QList<QScreen*> schermi = QGuiApplication::screens();
    if (schermi.size() < 2)
        GTEST_SKIP() << "runs on two screens: test_screen_fit_two_screens";
    std::sort(schermi.begin(), schermi.end(),
              [](const QScreen* a, const QScreen* b) { return a->size().width() < b->size().width(); });
    const QRect piccolo = schermi[0]->availableGeometry();
    const QRect grande = schermi[1]->availableGeometry();
    kit::AdattaOgniFinestra();
    const auto Attendi = [] {
        for (int i = 0; i < 5; ++i)
            QApplication::processEvents();
    };
    QWidget libera;
    libera.setWindowTitle(QStringLiteral("free"));
    QWidget fissa;
    fissa.setWindowTitle(QStringLiteral("fixed"));
    fissa.setFixedSize(1200, 900);
    libera.resize(1600, 1000);
    for (QWidget* w : {&libera, &fissa}) {
        w->move(piccolo.topLeft() + QPoint(20, 40));
        w->show();
        Attendi();
        EXPECT_TRUE(piccolo.contains(w->geometry())) << w->windowTitle().toStdString();
        w->move(grande.topLeft() + QPoint(20, 40));
        Attendi();
        ASSERT_EQ(w->screen(), schermi[1]) << w->windowTitle().toStdString();
    }
    libera.resize(1600, 1000);
    Attendi();
    EXPECT_EQ(libera.size(), QSize(1600, 1000));
    EXPECT_EQ(fissa.size(), QSize(1200, 900));
    EXPECT_EQ(fissa.minimumSize(), fissa.maximumSize());
    EXPECT_TRUE(grande.contains(libera.geometry()));
    EXPECT_TRUE(grande.contains(fissa.geometry()));
}

TEST(FattoreRiduzione, ShrinksOnlyWhatDoesNotFit)
{
    EXPECT_DOUBLE_EQ(FattoreRiduzione({700, 1400}, {1000, 700}), 0.5);
    EXPECT_DOUBLE_EQ(FattoreRiduzione({2000, 500}, {1000, 700}), 0.5);
    EXPECT_DOUBLE_EQ(FattoreRiduzione({700, 600}, {1000, 700}), 1.0);
    EXPECT_DOUBLE_EQ(FattoreRiduzione({0, 0}, {1000, 700}), 1.0);
}

TEST(TestoMessaggioLimitato, CutsLongTextsAndBreaksLongWords)
{
    QString intero;
    // A short message is left alone.
    EXPECT_EQ(TestoMessaggioLimitato(QStringLiteral("Quantità non valida"), 100, 5, 20, &intero),
              QStringLiteral("Quantità non valida"));
    EXPECT_TRUE(intero.isEmpty());

    // A typed text of 10,064 characters without a blank: cut, broken into lines.
    const QString lungo = QStringLiteral("Quantità non valida: ") + QString(10064, QLatin1Char('9'));
    const QString breve = TestoMessaggioLimitato(lungo, 1000, 25, 80, &intero);
    EXPECT_EQ(intero, lungo);
    EXPECT_TRUE(breve.endsWith(QChar(0x2026)));
    EXPECT_LE(breve.size(), 1000 + 1000 / 80 + 2);
    for (const QString& parola : breve.split(QRegularExpression(QStringLiteral("\\s+"))))
        EXPECT_LE(parola.size(), 80);

    // Many lines: only the first ones.
    QStringList righe;
    for (int i = 0; i < 200; ++i)
        righe << QStringLiteral("riga %1").arg(i);
    const QString poche = TestoMessaggioLimitato(righe.join(QLatin1Char('\n')), 1000, 25, 80, &intero);
    EXPECT_EQ(poche.count(QLatin1Char('\n')), 24);
    EXPECT_TRUE(poche.startsWith(QStringLiteral("riga 0\n")));
    EXPECT_FALSE(intero.isEmpty());
}

class NelloSchermo : public ProgrammaAvviato {
protected:
    bool ConDisegni() const override { return true; }
    void Registra() override { RegistraSottosistemi(); }

    static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

    void Dentro(const char* dove, QWidget* finestra)
    {
        ASSERT_NE(finestra, nullptr) << dove;
        QApplication::processEvents();
        FotografaSchermo(QStringLiteral("%1x%2 %3").arg(Area().width()).arg(Area().height()).arg(QLatin1String(dove)),
                         finestra);
        const QString fuori = FuoriDalloSchermo(finestra);
        EXPECT_TRUE(fuori.isEmpty()) << dove << ": " << fuori.toStdString();
    }
};

TEST_F(NelloSchermo, TheMainFrameAndTheSetupWindows)
{
    Dentro("main frame", frame.get());
    Dentro("start screen", frame->FormInizio());
    EseguiComando(Comandi::MostraSetup());
    Setup_Percentuali* setup = frame->FormSetup();
    Dentro("tolerance setup", setup);
    setup->Label14_DblClick();
    Dentro("installation window", setup->installazione.data());
}

// Every series' dimension drawing, the widest among them too, is shown whole inside
// the screen: scaled down where the screen is smaller than its layout.
TEST_F(NelloSchermo, TheDimensionViewerScalesEveryDrawingIntoTheScreen)
{
    double scalaMinima = 1.0;
    int mostrati = 0;
    for (int serie = 0; serie < 5; ++serie) {
        Form1* f = MotoriduttoreIec(serie);
        if (!f)
            continue;
        if (!MostraDisegniQuotati(QString()))
            continue;
        ++mostrati;
        FormViewsWMF* vista = FormViewsWMFCorrente();
        ASSERT_NE(vista, nullptr) << serie;
        Dentro("dimension viewer", vista);
        // Each part it shows lies inside the window.
        for (const QuadroImmagine* parte : vista->Image) {
            if (parte->isVisibleTo(vista)) {
                EXPECT_TRUE(vista->rect().contains(parte->geometry())) << serie << ' ' << parte->objectName().toStdString();
            }
        }
        scalaMinima = std::min(scalaMinima, vista->Scala());

        // A part opened alone fits as well.
        AlProssimoModale([this](QWidget* w) { Dentro("single-drawing viewer", w); });
        vista->Image_Click(1);
        ScaricaFormViewsWMF();
        TornaInizio();
        Scarichi();
    }
    EXPECT_GE(mostrati, 4);
    // The drawings are taller than a screen of 1024 or 1280 x 1024 holds.
    EXPECT_LT(scalaMinima, 1.0);
}

// The preview of a quotation item's drawings fits the screen, and its scroll bar
// reaches the foot of the lowest drawing.
TEST_F(NelloSchermo, ThePrintPreviewScrollsToTheFootOfItsDrawings)
{
    ASSERT_NE(MotoriduttoreIec(1), nullptr);
    const qint16 parti = CreaDisegniQuotati(QStringLiteral("Normale"), QString());
    ASSERT_GT(parti, 1);
    bool vista = false;
    AlProssimoModale([&](QWidget* w) {
        auto* anteprima = qobject_cast<Form_View_disegni_Print*>(w);
        ASSERT_NE(anteprima, nullptr);
        vista = true;
        Dentro("print preview", anteprima);
        anteprima->VScroll1->setValue(anteprima->VScroll1->maximum());
        int basso = 0;
        for (const QuadroImmagine* i : anteprima->Image) {
            if (i->isVisibleTo(anteprima))
                basso = std::max(basso, i->geometry().bottom());
        }
        EXPECT_LE(basso, anteprima->height());
    });
    MostraAnteprimaDisegni({parti, {}}, frame.get());
    EXPECT_TRUE(vista);
}

TEST_F(NelloSchermo, TheDxfViewerFitsAndClosesByItsOwnControl)
{
    // Series C's DXF drawings, which the installed copy leaves out.
    const QString archivio = QStringLiteral("Disegni/DXF/DC.DAT");
    ASSERT_TRUE(QDir().mkpath(catalogo + QStringLiteral("Disegni/DXF")));
    ASSERT_TRUE(QFile::copy(CartellaCatalogo() + QLatin1Char('/') + archivio, catalogo + archivio));
    ASSERT_NE(MotoriduttoreIec(1), nullptr);
    bool chiusa = false;
    AlProssimoModale([&](QWidget* w) {
        auto* dxf = qobject_cast<ViewDXF*>(w);
        ASSERT_NE(dxf, nullptr);
        Dentro("DXF viewer", dxf);
        EXPECT_TRUE(dxf->DXF1->isVisible());
        EXPECT_TRUE(dxf->rect().contains(dxf->DXF1->geometry()));
        ASSERT_NE(dxf->Chiudi, nullptr);
        EXPECT_TRUE(dxf->rect().contains(dxf->Chiudi->geometry()));
        Clic(dxf->Chiudi);
        chiusa = !dxf->isVisible();
    });
    EseguiComando(Comandi::ApriViewDXF(), QString());
    EXPECT_TRUE(chiusa) << servizi.messaggi.join(u'|').toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// However long its text, a message box stays inside the screen; what it cannot show
// is in its details.
TEST_F(NelloSchermo, MessageBoxesWithLongTextsStayInsideTheScreen)
{
    QStringList righe;
    for (int i = 0; i < 300; ++i)
        righe << QStringLiteral("Riga %1 del messaggio").arg(i);
    const QString casi[] = {
        QStringLiteral("Quantità non valida: ") + QString(10064, QLatin1Char('7')),
        QStringLiteral("parola ").repeated(1500),
        righe.join(QLatin1Char('\n')),
        QStringLiteral("File not found: /") + QStringLiteral("cartella/").repeated(200) + QStringLiteral("lista.mdb"),
    };
    ServiziQt qt;
    for (const QString& testo : casi) {
        bool vista = false;
        AlProssimoModale([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            vista = true;
            Dentro("message box", box);
            EXPECT_EQ(box->detailedText(), testo);
        });
        qt.MostraMessaggio(testo, Pulsanti::Ok, QStringLiteral("LUNARDESTRO GROUP"), IconaMessaggio::Avviso);
        EXPECT_TRUE(vista) << testo.left(40).toStdString();
    }
}

// The DXF viewer window on the sample catalogue: the filtered drawing of each view,
// the tools, zoom and move, the redline layer, "SAVE AS..." and the configurations
// that have no drawing.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <zip.h>

#include <functional>
#include <optional>

#include "drawings/dxf_drawing.h"
#include "drawings/dxf_model.h"
#include "drawings/ui/drawing_picture.h"
#include "drawings/ui/dxf_view.h"
#include "drawings/ui/dxf_window.h"
#include "foundation/environment.h"
#include "foundation/file_store.h"
#include "foundation/test_hooks.h"
#include "selection_fixture.h"
#include "selection_state/records.h"

namespace {

const UnitaProva kMotoriduttoreC = {"C", "P", "C413_", "UH", "HT80B4", "P80"};
// Its view "D" has no drawing in the catalogue.
const UnitaProva kSenzaVistaD = {"C", "P", "C302_", "UP", "HT63B4", "P63"};
const UnitaProva kMotoriduttoreS = {"S", "P", "S303_", "P", "HT71B4", "P71"};

QByteArray Contenuto(const QString& percorso)
{
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Clic(QWidget* w, Qt::MouseButton pulsante = Qt::LeftButton, QPointF punto = {5, 5})
{
    QMouseEvent giu(QEvent::MouseButtonPress, punto, w->mapToGlobal(punto), pulsante, pulsante, Qt::NoModifier);
    QApplication::sendEvent(w, &giu);
    QMouseEvent su(QEvent::MouseButtonRelease, punto, w->mapToGlobal(punto), pulsante, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &su);
}

class FinestraDxf : public CatalogoDisegni {
protected:
    // View "R" of the gear motor of series C; its drawing is then written, by
    // ScriviSciolto, loose in the program folder, which comes before the series archive.
    ComposizioneDxf VistaRSciolta()
    {
        Seleziona(kMotoriduttoreC);
        ComposizioneDxf c = ComponiDisegnoDxf(QStringLiteral("R"));
        sciolto_ = PathProgramma + c.file;
        return c;
    }
    void ScriviSciolto(const QByteArray& testo)
    {
        QFile f(sciolto_);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(testo);
    }

    QString sciolto_;
};

} // namespace

TEST_F(FinestraDxf, OpeningShowsViewRFilteredToTheConfiguration)
{
    Seleziona(kMotoriduttoreC);
    ViewDXF w;
    ASSERT_TRUE(w.Disponibile());
    EXPECT_FALSE(w.Image1->pixmap().isNull()) << "the series' view key";
    w.show();
    QApplication::processEvents();
    EXPECT_EQ(w.VistaScelta(), 0);
    ASSERT_TRUE(w.DXF1->isVisibleTo(&w));
    EXPECT_TRUE(w.DXF1->HaDisegno());
    EXPECT_EQ(w.DXF1->File(), FileDxfLavoro());
    EXPECT_EQ(w.Image4[0]->pixmap().cacheKey(), w.ImageList1(2).cacheKey());
    EXPECT_EQ(w.Image4[1]->pixmap().cacheKey(), w.ImageList1(1).cacheKey());
    EXPECT_TRUE(w.SalvaCome->isEnabled());

    // What the control shows is the working file: only the configuration's entities,
    // all moved to one layer.
    const std::optional<ModelloDxf> modello = LeggiModelloDxf(FileDxfLavoro());
    ASSERT_TRUE(modello);
    ASSERT_FALSE(modello->elementi.empty());
    for (const ElementoDxf& e : modello->elementi)
        EXPECT_EQ(e.layer, QStringLiteral("LAYER_0"));

    // Another view through its button.
    Clic(w.Vista[2]);
    EXPECT_EQ(w.VistaScelta(), 2);
    EXPECT_EQ(w.Image4[2]->pixmap().cacheKey(), w.ImageList1(2).cacheKey());
    EXPECT_EQ(w.Image4[0]->pixmap().cacheKey(), w.ImageList1(1).cacheKey());
    EXPECT_TRUE(servizi_.messaggi.isEmpty()) << servizi_.messaggi.join(QLatin1Char('\n')).toStdString();
}

TEST_F(FinestraDxf, SeriesSWithoutItsViewKeyShowsSeriesCs)
{
    auto chiave = [this](const char* nome) {
        return QImage(CercaFileBmpGif(PathDati + QStringLiteral("Disegni/BMP_GIF/") + QLatin1String(nome)))
            .convertToFormat(QImage::Format_ARGB32);
    };
    auto mostrata = [this] {
        Seleziona(kMotoriduttoreS);
        ViewDXF w;
        EXPECT_TRUE(w.Disponibile());
        return w.Image1->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const QImage chiaveC = chiave("Cdxf.gif"), chiaveS = chiave("Sdxf.gif");
    ASSERT_FALSE(chiaveC.isNull() || chiaveS.isNull());
    ASSERT_NE(chiaveC, chiaveS);
    EXPECT_EQ(mostrata(), chiaveS);

    // A data folder whose picture archive lacks Sdxf.gif (this test's copy).
    QTemporaryDir dati;
    const QString archivio = dati.filePath(QStringLiteral("Disegni/BMP_GIF/BMP_GIF.DAT"));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(archivio).path()));
    ASSERT_TRUE(QFile::copy(CartellaCatalogo() + QStringLiteral("/Disegni/BMP_GIF/BMP_GIF.DAT"), archivio));
    QFile(archivio).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    int errore = 0;
    zip_t* zip = zip_open(QFile::encodeName(archivio).constData(), 0, &errore);
    ASSERT_NE(zip, nullptr);
    const zip_int64_t membro = zip_name_locate(zip, "Sdxf.gif", ZIP_FL_NOCASE);
    EXPECT_TRUE(membro >= 0 && zip_delete(zip, static_cast<zip_uint64_t>(membro)) == 0);
    ASSERT_EQ(zip_close(zip), 0);
    PathDati = dati.path() + QLatin1Char('/');
    QFile::remove(Tmp(QStringLiteral("Sdxf.gif")));
    EXPECT_EQ(mostrata(), chiaveC);
}

TEST_F(FinestraDxf, AButtonReleasedOutsideDoesNothing)
{
    Seleziona(kMotoriduttoreC);
    ViewDXF w;
    w.MostraVista(0);
    BottoneDxf* b = w.Vista[3];
    const QPointF dentro(5, 5), fuori(-5, 5);
    QMouseEvent giu(QEvent::MouseButtonPress, dentro, b->mapToGlobal(dentro), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(b, &giu);
    EXPECT_EQ(b->Faccia(), 4);
    QMouseEvent su(QEvent::MouseButtonRelease, fuori, b->mapToGlobal(fuori), Qt::LeftButton, Qt::NoButton,
                   Qt::NoModifier);
    QApplication::sendEvent(b, &su);
    EXPECT_EQ(b->Faccia(), 3);
    EXPECT_EQ(w.VistaScelta(), 0);
}

TEST_F(FinestraDxf, ToolsZoomMoveAndRedline)
{
    Seleziona(kMotoriduttoreC);
    ViewDXF w;
    w.show();
    w.MostraVista(0);
    VistaDxf* v = w.DXF1;
    const QPointF centro = QRectF(v->rect()).center();

    // "Zoom +/ -" then "Move" swap the highlighted tool; "Zoom ALL" keeps the mode.
    Clic(w.Strumento[2]);
    EXPECT_EQ(v->ModalitaMouse(), VistaDxf::ModalitaZoom);
    EXPECT_EQ(w.Strumento[2]->Faccia(), 7);
    EXPECT_EQ(w.Strumento[1]->Faccia(), 5);

    // A left click zooms in at the point, a right click out.
    w.DXF1_MouseDown(Qt::LeftButton, centro);
    w.DXF1_MouseUp();
    EXPECT_NEAR(v->Ingrandimento(), 2.0, 1e-9);
    w.DXF1_MouseDown(Qt::RightButton, centro);
    w.DXF1_MouseUp();
    EXPECT_NEAR(v->Ingrandimento(), 1.0, 1e-9);
    // A window dragged fills the view.
    w.DXF1_MouseDown(Qt::LeftButton, QPointF(10, 10));
    w.DXF1_MouseMove(QPointF(10 + v->width() / 4.0, 10 + v->height() / 4.0));
    w.DXF1_MouseUp();
    EXPECT_NEAR(v->Ingrandimento(), 4.0, 0.05);
    Clic(w.Strumento[0]);
    EXPECT_NEAR(v->Ingrandimento(), 1.0, 1e-9);
    EXPECT_EQ(v->ModalitaMouse(), VistaDxf::ModalitaZoom);

    Clic(w.Strumento[1]);
    EXPECT_EQ(v->ModalitaMouse(), VistaDxf::ModalitaSposta);
    EXPECT_EQ(w.Strumento[1]->Faccia(), 7);
    EXPECT_EQ(w.Strumento[2]->Faccia(), 5);
    const QRectF prima = v->Cornice();
    w.DXF1_MouseDown(Qt::LeftButton, QPointF(50, 50));
    w.DXF1_MouseMove(QPointF(80, 70));
    w.DXF1_MouseUp();
    EXPECT_EQ(v->Cornice(), prima.translated(30, 20));
    w.DXF1_MouseMove(QPointF(120, 120));   // no button: nothing moves
    EXPECT_EQ(v->Cornice(), prima.translated(30, 20));

    // The redline tool asks a text and writes it on its own layer; no text, nothing.
    Clic(w.Strumento[3]);
    EXPECT_EQ(v->ModalitaMouse(), VistaDxf::ModalitaRedline);
    QString risposta = QStringLiteral("Verificare quota");
    w.ChiediTestoRedline = [&risposta] { return risposta; };
    w.DXF1_MouseDown(Qt::LeftButton, centro);
    w.DXF1_MouseUp();
    risposta.clear();
    w.DXF1_MouseDown(Qt::LeftButton, centro);
    w.DXF1_MouseUp();
    ASSERT_EQ(v->Redline().size(), 1U);
    EXPECT_EQ(v->Redline()[0].layer, QStringLiteral("REDLINE"));
    EXPECT_EQ(v->Redline()[0].testo, QStringLiteral("Verificare quota"));
    // A new view is a new drawing, without the notes on the one before.
    w.MostraVista(1);
    EXPECT_TRUE(v->Redline().empty());
}

// Counts the paints of a drawing (each tells its resolution once).
class PittureContate final : public AgganciProva {
public:
    void RisoluzioneDxf(double, double) override { ++pitture; }
    int pitture = 0;
};

// A repaint of the unchanged view (a window passing over it, the zoom's rubber band)
// shows the picture of its last paint, without painting the drawing again; after a
// zoom, a move, a new size, "Zoom ALL" or another view it shows, pixel for pixel, the
// drawing as it then stands, never the picture kept.
TEST_F(FinestraDxf, ARepaintShowsTheLastPaintAndAChangePaintsAnew)
{
    Seleziona(kMotoriduttoreC);
    ViewDXF w;
    w.show();
    w.MostraVista(0);
    VistaDxf* v = w.DXF1;
    ASSERT_TRUE(v->HaDisegno());
    PittureContate contate;
    const AgganciInUso uso(contate);
    // The view as it shows now, and how many paints of the drawing that took.
    int pitture = 0;
    const auto mostrato = [v, &contate, &pitture] {
        const int prima = contate.pitture;
        QImage immagine = v->grab().toImage().convertToFormat(QImage::Format_RGB32);
        pitture = contate.pitture - prima;
        return immagine;
    };
    // The file shown painted into the view's frame as it stands.
    const auto atteso = [v] {
        QImage immagine(v->size(), QImage::Format_RGB32);
        immagine.fill(Qt::black);
        const std::optional<ModelloDxf> m = LeggiModelloDxf(v->File());
        if (m) {
            QPainter p(&immagine);
            DisegnaDxf(p, *m, v->Cornice(), Qt::black);
        }
        return immagine;
    };
    QImage prima = mostrato();
    EXPECT_TRUE(prima == atteso());
    EXPECT_TRUE(mostrato() == prima);
    EXPECT_EQ(pitture, 0);

    const QPointF centro = QRectF(v->rect()).center();
    const struct {
        const char* caso;
        std::function<void()> cambia;
    } casi[] = {
        {"zoomed in", [&] { v->ZoomA(centro, 2); }},
        {"moved", [&] {
             v->PremiSposta(QPointF(50, 50));
             v->MuoviPuntatore(QPointF(83, 61));
             v->Rilascia();
         }},
        {"made smaller", [&] { v->resize(v->size() - QSize(120, 40)); }},
        {"fitted again", [&] { Clic(w.Strumento[0]); }},
        {"another view", [&] { w.MostraVista(1); }},
    };
    for (const auto& c : casi) {
        c.cambia();
        const QImage dopo = mostrato();
        EXPECT_EQ(pitture, 1) << c.caso;
        EXPECT_FALSE(dopo == prima) << c.caso;
        EXPECT_TRUE(dopo == atteso()) << c.caso;
        EXPECT_TRUE(mostrato() == dopo) << c.caso;
        EXPECT_EQ(pitture, 0) << c.caso;
        prima = dopo;
    }
}

TEST_F(FinestraDxf, HoverHelpOverTheMoveAndZoomTools)
{
    Seleziona(kMotoriduttoreC);
    ViewDXF w;
    w.show();
    QMouseEvent sopra(QEvent::MouseMove, QPointF(5, 5), w.Strumento[1]->mapToGlobal(QPointF(5, 5)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w.Strumento[1], &sopra);
    EXPECT_TRUE(w.Picture1->isVisible());
    EXPECT_TRUE(w.Picture1->HaImmagine());
    w.DXF1_MouseMove(QPointF(3, 3));
    EXPECT_FALSE(w.Picture1->isVisible());
}

TEST_F(FinestraDxf, SaveAsCopiesTheViewShownAndRefusesAViewThatFailed)
{
    QTemporaryDir cartella;
    // A catalogue gap: view D of C302 has no row.
    Lacuna("C", "DXF_File", QStringLiteral("Tipo = 'C302' AND Riduttore = 'I' AND Vista = 'D'"));
    Seleziona(kSenzaVistaD);
    ViewDXF w;
    w.MostraVista(0);
    ASSERT_TRUE(w.DXF1->HaDisegno());
    const QString copia = cartella.filePath(QStringLiteral("unita.dxf"));
    ASSERT_TRUE(w.SalvaFile(copia));
    EXPECT_EQ(Contenuto(copia), Contenuto(FileDxfLavoro()));

    // The view "D" has no drawing: it is told, the drawing area is empty and nothing
    // can be saved.
    w.MostraVista(5);
    EXPECT_EQ(servizi_.messaggi, QStringList{QStringLiteral("File DXF non trovato")});
    EXPECT_FALSE(w.DXF1->isVisibleTo(&w));
    EXPECT_FALSE(w.SalvaCome->isEnabled());
    EXPECT_EQ(w.Image4[5]->pixmap().cacheKey(), w.ImageList1(2).cacheKey());
    servizi_.messaggi.clear();
    EXPECT_FALSE(w.SalvaFile(cartella.filePath(QStringLiteral("altra.dxf"))));
    EXPECT_EQ(servizi_.messaggi.size(), 1);
    EXPECT_FALSE(QFile::exists(cartella.filePath(QStringLiteral("altra.dxf"))));

    // A target that cannot be written is told too.
    w.MostraVista(0);
    servizi_.messaggi.clear();
    EXPECT_FALSE(w.SalvaFile(cartella.filePath(QStringLiteral("manca/unita.dxf"))));
    EXPECT_EQ(servizi_.messaggi.size(), 1);
}

TEST_F(FinestraDxf, AConfigurationWithoutDrawingOpensNoWindow)
{
    Seleziona(kMotoriduttoreC);
    ConfigMotore.Opzioni[10] = QStringLiteral("RC");
    ViewDXF w;
    EXPECT_FALSE(w.Disponibile());
    ASSERT_EQ(servizi_.messaggi.size(), 1);
    EXPECT_TRUE(servizi_.messaggi[0].contains(QStringLiteral("RC")));
    // The opener shows nothing more.
    ApriViewDXF();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    ConfigMotore.Opzioni[10].clear();
}

TEST_F(FinestraDxf, TheMailButtonOpensTheMailClient)
{
    Seleziona(kMotoriduttoreC);
    ViewDXF w;
    Clic(w.Posta);
    ASSERT_EQ(servizi_.urlAperti.size(), 1);
    EXPECT_TRUE(servizi_.urlAperti[0].startsWith(QStringLiteral("mailto:")));
}

namespace {

// A catalogue drawing of the given entities on `layer`, with the block B1: one line
// and, when `schiera`, a 2 x 2 array of itself (the drawing that expands without end).
// The block B1 holds a line and, with `schiera`, inserts itself in a 2 x 2 array (past
// the bound), with `seStesso` once (nested past the limit).
QByteArray DisegnoDiProva(const QString& layer, const QByteArray& entita, bool schiera, bool seStesso = false)
{
    QByteArray r;
    const auto g = [&r](int codice, const QByteArray& valore) {
        r += QByteArray::number(codice).rightJustified(3) + "\r\n" + valore + "\r\n";
    };
    for (const auto& [c, v] : std::initializer_list<std::pair<int, QByteArray>>{
             {0, "SECTION"}, {2, "TABLES"}, {0, "TABLE"}, {2, "LAYER"}, {70, "1"}, {0, "LAYER"}, {2, layer.toLatin1()},
             {70, "0"}, {62, "7"}, {6, "CONTINUOUS"}, {0, "ENDTAB"}, {0, "ENDSEC"}, {0, "SECTION"}, {2, "BLOCKS"},
             {0, "BLOCK"}, {8, "0"}, {2, "B1"}, {70, "0"}, {10, "0.0"}, {20, "0.0"}, {0, "LINE"}, {8, "0"},
             {10, "0.0"}, {20, "0.0"}, {11, "1.0"}, {21, "1.0"}})
        g(c, v);
    if (schiera) {
        for (const auto& [c, v] : std::initializer_list<std::pair<int, QByteArray>>{
                 {0, "INSERT"}, {8, "0"}, {2, "B1"}, {10, "1.0"}, {20, "0.0"}, {70, "2"}, {71, "2"}, {44, "1.0"},
                 {45, "1.0"}})
            g(c, v);
    } else if (seStesso) {
        for (const auto& [c, v] : std::initializer_list<std::pair<int, QByteArray>>{
                 {0, "INSERT"}, {8, "0"}, {2, "B1"}, {10, "1.0"}, {20, "0.0"}})
            g(c, v);
    }
    g(0, "ENDBLK");
    g(0, "ENDSEC");
    g(0, "SECTION");
    g(2, "ENTITIES");
    r += entita;
    g(0, "ENDSEC");
    g(0, "EOF");
    return r;
}

QByteArray SuLayer(const char* entita, const QString& layer, const QByteArray& resto = {})
{
    return QByteArray("  0\r\n") + entita + "\r\n  8\r\n" + layer.toLatin1() + "\r\n" + resto;
}

} // namespace

// A drawing past the reader's bound is refused with a message naming the catalogue
// file; a drawing read whole says in the status line what it does not draw.
TEST_F(FinestraDxf, ADrawingPastTheBoundIsNamedWhatIsNotDrawnIsCounted)
{
    const ComposizioneDxf c = VistaRSciolta();
    ASSERT_FALSE(c.file.isEmpty());
    ASSERT_FALSE(c.layer.isEmpty());
    ViewDXF w;
    w.show();

    ScriviSciolto(DisegnoDiProva(c.layer[0], SuLayer("INSERT", c.layer[0], "  2\r\nB1\r\n"), true));
    w.MostraVista(0);
    ASSERT_EQ(servizi_.messaggi.size(), 1);
    EXPECT_TRUE(servizi_.messaggi[0].contains(c.file)) << servizi_.messaggi[0].toStdString();
    EXPECT_FALSE(w.DXF1->isVisibleTo(&w));
    EXPECT_EQ(w.DXF1->EsitoLettura(), EsitoLetturaDxf::TroppoGrande);

    ScriviSciolto(DisegnoDiProva(c.layer[0],
                          SuLayer("INSERT", c.layer[0], "  2\r\nB1\r\n") + SuLayer("3DFACE", c.layer[0])
                              + SuLayer("3DFACE", c.layer[0]) + SuLayer("IMAGE", c.layer[0]),
                          false));
    w.MostraVista(0);
    EXPECT_EQ(servizi_.messaggi.size(), 1);
    EXPECT_TRUE(w.DXF1->isVisibleTo(&w));
    EXPECT_TRUE(w.StatoDisegno->isVisibleTo(&w));
    EXPECT_TRUE(w.StatoDisegno->text().endsWith(QStringLiteral("2 3DFACE, 1 IMAGE"))) << w.StatoDisegno->text().toStdString();

    // Blocks nested past the limit are told, in the user's language.
    LinguaCorrente = LinguaTedesco;
    ScriviSciolto(DisegnoDiProva(c.layer[0], SuLayer("INSERT", c.layer[0], "  2\r\nB1\r\n"), false, true));
    w.MostraVista(0);
    EXPECT_TRUE(w.DXF1->isVisibleTo(&w));
    EXPECT_TRUE(w.StatoDisegno->isVisibleTo(&w));
    EXPECT_EQ(w.StatoDisegno->text(), QStringLiteral("Blockreferenzen tiefer als 16 Ebenen verschachtelt, nicht gezeichnet: 1"));
    LinguaCorrente = LinguaItaliano;

    // The catalogue's own drawing is drawn whole: no status line.
    QFile::remove(sciolto_);
    w.MostraVista(0);
    EXPECT_TRUE(w.DXF1->isVisibleTo(&w));
    EXPECT_FALSE(w.StatoDisegno->isVisibleTo(&w)) << w.StatoDisegno->text().toStdString();
}

// A drawing the reader cannot read (dxflib throws on a comment that is the bare word
// "dxflib"), or with a line longer than it reads whole, or more than it admits, is
// told in the user's language with the catalogue file's name, and the window goes
// on: the next view is drawn. The filter stops at the reader's bounds and leaves no
// working file.
TEST_F(FinestraDxf, ADrawingTheReaderCannotReadIsToldAndTheWindowGoesOn)
{
    const ComposizioneDxf c = VistaRSciolta();
    ASSERT_FALSE(c.file.isEmpty());
    ASSERT_FALSE(c.layer.isEmpty());
    const QByteArray linea = SuLayer("LINE", c.layer[0], " 10\r\n0.0\r\n 20\r\n0.0\r\n 11\r\n1.0\r\n 21\r\n1.0\r\n");
    ViewDXF w;
    w.show();
    struct Caso {
        const char* nome;
        QByteArray testo;
        int lingua;
        QString avviso;
        bool lavoro;   // the working file is written (and can be saved)
    };
    const std::vector<Caso> casi = {
        {"bare comment", "999\r\ndxflib\r\n" + DisegnoDiProva(c.layer[0], linea, false), LinguaItaliano,
         QStringLiteral("Il disegno non può essere letto"), true},
        {"bare comment", "999\r\ndxflib\r\n" + DisegnoDiProva(c.layer[0], linea, false), LinguaTedesco,
         QStringLiteral("Die Zeichnung kann nicht gelesen werden"), true},
        {"a line of 1001 characters",
         DisegnoDiProva(c.layer[0], SuLayer("TEXT", c.layer[0], "  1\r\n" + QByteArray(1001, 'x') + "\r\n"), false),
         LinguaInglese, QStringLiteral("The drawing cannot be read"), false},
        {"declared past the bound",
         DisegnoDiProva(c.layer[0], SuLayer("LWPOLYLINE", c.layer[0], " 90\r\n200000\r\n"), false), LinguaFrancese,
         QStringLiteral("Le dessin ne peut pas être affiché"), false},
    };
    for (const Caso& caso : casi) {
        SCOPED_TRACE(caso.nome);
        LinguaCorrente = caso.lingua;
        servizi_.messaggi.clear();
        ScriviSciolto(caso.testo);
        w.MostraVista(0);
        ASSERT_EQ(servizi_.messaggi.size(), 1);
        EXPECT_TRUE(servizi_.messaggi[0].startsWith(caso.avviso)) << servizi_.messaggi[0].toStdString();
        EXPECT_TRUE(servizi_.messaggi[0].endsWith(c.file)) << servizi_.messaggi[0].toStdString();
        EXPECT_FALSE(w.DXF1->isVisibleTo(&w));
        EXPECT_EQ(QFile::exists(FileDxfLavoro()), caso.lavoro);
    }
    LinguaCorrente = LinguaItaliano;

    ScriviSciolto(DisegnoDiProva(c.layer[0], linea, false));
    servizi_.messaggi.clear();
    w.MostraVista(0);
    EXPECT_TRUE(servizi_.messaggi.isEmpty());
    EXPECT_TRUE(w.DXF1->isVisibleTo(&w));
    QFile::remove(sciolto_);
}

/*
 * Shows one picture in a modal window and lets the user enlarge, refit and drag it. The picture is
 * set first, by CaricaFile or ImpostaImmagine; activation then reads its natural size and fits it,
 * and resizing or the menu fits it again through ZoomDisegno. All of them share naturale_ and
 * fattoreZoom_: a fit always starts from the natural size, so repeated zooming adds no rounding
 * errors to the size. Dragging changes only the position of Picture1 inside area_.
 */
#include "drawings/ui/single_viewer.h"

#include "foundation/language.h"

#include "drawings/ui/viewer_geometry.h"

#include <QAction>
#include <QEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QVBoxLayout>

// A flag and not a count: the end of any viewer sets it back to 0, so it suits one viewer at a
// time.
qint16 FormEMFAperta = 0;

namespace {

// Margins the fits leave inside the drawing area, in twips.
constexpr double MargineAttivazione = 100;
// Smaller than the margin used on activation, so the same area gives a slightly larger picture
// after a resize than after ZoomAll.
constexpr double MargineRidimensiona = 35;

} // namespace

FormEMF::FormEMF(QWidget* genitore) : QDialog(genitore)
{
    setObjectName(QStringLiteral("FormEMF"));
    setWindowTitle(QStringLiteral("LUNARDESTRO GROUP"));
    setModal(true);
    setSizeGripEnabled(true);
    setGeometry(TwipInPixel(150), TwipInPixel(720), TwipInPixel(6390), TwipInPixel(9060));

    auto* barra = new QMenuBar(this);
    mnuzoomall = barra->addAction(DidascaliaProgramma("VIEWEMF ZOOMALL"));
    mnuzoomall->setObjectName(QStringLiteral("mnuzoomall"));
    munZoom = barra->addAction(DidascaliaProgramma("VIEWEMF ZOOM"));
    munZoom->setObjectName(QStringLiteral("munZoom"));
    mnusposta = barra->addAction(DidascaliaProgramma("VIEWEMF SPOSTA"));
    mnusposta->setObjectName(QStringLiteral("mnusposta"));
    mnusposta->setVisible(false);
    connect(mnuzoomall, &QAction::triggered, this, [this] { mnuzoomall_Click(); });
    connect(munZoom, &QAction::triggered, this, [this] { munZoom_Click(); });
    connect(mnusposta, &QAction::triggered, this, [this] { mnusposta_Click(); });

    auto* disposizione = new QVBoxLayout(this);
    disposizione->setContentsMargins(0, 0, 0, 0);
    disposizione->setMenuBar(barra);
    area_ = new QWidget(this);
    disposizione->addWidget(area_);

    // Picture1 is a child of area_ but in no layout, so it can be moved and grow beyond the area,
    // which clips it.
    Picture1 = new QuadroImmagine(area_);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAutoFillBackground(true);
    QPalette bianco = Picture1->palette();
    bianco.setColor(QPalette::Window, Qt::white);
    Picture1->setPalette(bianco);
    Picture1->setGeometry(0, 0, TwipInPixel(11340), TwipInPixel(14745));
    Picture1->installEventFilter(this);

    FormEMFAperta = -1;
}

FormEMF::~FormEMF()
{
    FormEMFAperta = 0;
}

bool FormEMF::CaricaFile(const QString& percorso)
{
    Picture1->Cancella();
    const std::optional<ImmagineDisegno> immagine = ImmagineDisegno::DaFile(percorso);
    if (!immagine)
        return false;
    ImpostaImmagine(*immagine);
    return true;
}

// The emptied size makes the next ZoomDisegno read the new picture's own and go back to zoom 1.
void FormEMF::ImpostaImmagine(const ImmagineDisegno& immagine)
{
    Picture1->ImpostaImmagine(immagine);
    naturale_ = {};
}

QSizeF FormEMF::AreaTwip() const
{
    return {PixelInTwip(area_->width()), PixelInTwip(area_->height())};
}

// A resize can come before the first activation, so the natural size is read here when still
// missing; with no picture nothing is resized. A 4000 x 3000 picture in 6000 x 9000 becomes 6000 x
// 4500, and 7200 x 5400 at zoom 1.2.
void FormEMF::ZoomDisegno(double larghezza, double altezza)
{
    if (naturale_.width() <= 0) {
        naturale_ = Picture1->Immagine().Naturale();
        fattoreZoom_ = 1;
        spostamentoAttivo_ = true;
        if (naturale_.width() <= 0)
            return;
    }
    const std::optional<QSizeF> s = ::ZoomDisegno(naturale_, larghezza, altezza, fattoreZoom_);
    if (s)
        Picture1->resize(TwipInPixel(s->width()), TwipInPixel(s->height()));
}

// Runs again whenever the window becomes active, so zoom and dragging are lost after a switch to
// another window and back.
void FormEMF::Form_Activate()
{
    naturale_ = Picture1->Immagine().Naturale();
    fattoreZoom_ = 1;
    spostamentoAttivo_ = true;
    Picture1->setCursor(Qt::CrossCursor);
    Picture1->move(0, 0);
    const QSizeF a = AreaTwip();
    ZoomDisegno(a.width() - MargineAttivazione, a.height() - MargineAttivazione);
}

// Neither the zoom factor nor the position is touched, so a dragged picture stays where it was
// put.
void FormEMF::Form_Resize()
{
    const QSizeF a = AreaTwip();
    ZoomDisegno(a.width() - MargineRidimensiona, a.height() - MargineRidimensiona);
}

void FormEMF::mnuzoomall_Click()
{
    fattoreZoom_ = 1;
    Picture1->move(0, 0);
    const QSizeF a = AreaTwip();
    ZoomDisegno(a.width() - MargineAttivazione, a.height() - MargineAttivazione);
}

// The factor is a sum of repeated steps and can end a hair above the exact value; the 1e-9 keeps
// such an error from refusing the last step.
void FormEMF::munZoom_Click()
{
    // A limit keeps the picture box within what a window can hold.
    if (fattoreZoom_ + PassoZoom > ZoomMassimo + 1e-9)
        return;
    fattoreZoom_ += PassoZoom;
    const QSizeF a = AreaTwip();
    ZoomDisegno(a.width() - MargineAttivazione, a.height() - MargineAttivazione);
}

void FormEMF::mnusposta_Click()
{
    spostamentoAttivo_ = true;
    Picture1->setCursor(Qt::CrossCursor);
}

// Any other button stores -1, so pressing the right button during a left drag cancels the move.
void FormEMF::Picture1_MouseDown(Qt::MouseButton pulsante, QPointF punto)
{
    inizioSpostamento_ = pulsante == Qt::LeftButton ? punto : QPointF(-1, -1);
}

void FormEMF::Picture1_MouseUp(QPointF punto)
{
    // A press inside the picture has no negative coordinate, so a y of -1 can only mean that there
    // is no drag to follow.
    if (!spostamentoAttivo_ || inizioSpostamento_.y() == -1)
        return;
    const QPointF spostamento = punto - inizioSpostamento_;
    // Both points are relative to Picture1, which stands still until release, so their difference
    // is the distance dragged: from (1500, 1500) to (3000, 1200) moves it 1500 twips right and 300
    // up.
    Picture1->move(Picture1->x() + TwipInPixel(spostamento.x()), Picture1->y() + TwipInPixel(spostamento.y()));
}

bool FormEMF::event(QEvent* evento)
{
    if (evento->type() == QEvent::WindowActivate)
        Form_Activate();
    return QDialog::event(evento);
}

void FormEMF::resizeEvent(QResizeEvent* evento)
{
    QDialog::resizeEvent(evento);
    // The window is given its geometry before Picture1 exists, so an early event must not reach
    // the fit.
    if (Picture1)
        Form_Resize();
}

// Presses and releases on the picture are turned into twips and end here; other events go on as
// usual, so nothing moves while the mouse does.
bool FormEMF::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (oggetto == Picture1) {
        if (evento->type() == QEvent::MouseButtonPress) {
            auto* m = static_cast<QMouseEvent*>(evento);
            Picture1_MouseDown(m->button(), m->position() * TwipPerPixel);
            return true;
        }
        if (evento->type() == QEvent::MouseButtonRelease) {
            auto* m = static_cast<QMouseEvent*>(evento);
            Picture1_MouseUp(m->position() * TwipPerPixel);
            return true;
        }
    }
    return QDialog::eventFilter(oggetto, evento);
}

// The file is read before exec, so one that cannot be read returns false without the window
// appearing.
bool MostraDisegnoSingolo(const QString& percorso, QWidget* proprietario)
{
    FormEMF finestra(proprietario);
    if (!finestra.CaricaFile(percorso))
        return false;
    finestra.exec();
    return true;
}

void MostraImmagineSingola(const ImmagineDisegno& immagine, QWidget* proprietario)
{
    FormEMF finestra(proprietario);
    finestra.ImpostaImmagine(immagine);
    finestra.exec();
}

/*
 * Displays a DXF drawing with zoom, panning and text notes laid over it. Everything hangs on
 * cornice_, the rectangle in widget pixels the drawing is fitted to: equal to the widget it shows
 * the whole drawing, and zooming or panning only changes this rectangle and repaints. The mouse
 * handlers just forward to callbacks; a drag is made by calling PremiZoom or PremiSposta, then
 * MuoviPuntatore, then Rilascia. The wheel zooms directly.
 */
#include "drawings/ui/dxf_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QRubberBand>
#include <QWheelEvent>

#include <algorithm>

namespace {

// How far the view can be enlarged or reduced against the fitted drawing.
constexpr double IngrandimentoMassimo = 500;
constexpr double IngrandimentoMinimo = 0.05;
constexpr double PassoClic = 2.0;
constexpr double PassoRotella = 1.25;
constexpr int BandaMinima = 5;          // pixels: a smaller window is a click
constexpr double AltezzaRedline = 14;   // pixels, when written

const QColor Sfondo(Qt::black);
const QColor ColoreRedline(255, 48, 48);

} // namespace

VistaDxf::VistaDxf(QWidget* genitore) : QWidget(genitore)
{
    // Qt does not clear the background of an opaque widget, so paintEvent must fill the whole area
    // itself, even without a model.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setCursor(Qt::CrossCursor);
    banda_ = new QRubberBand(QRubberBand::Rectangle, this);
}

bool VistaDxf::ImpostaFile(const QString& percorso)
{
    // Notes and view belong to the previous file and are reset even when reading fails; modello_
    // is then empty and only the background is painted.
    file_ = percorso;
    redline_.clear();
    pittura_.Dimentica();
    modello_ = LeggiModelloDxf(percorso, &esito_);
    cornice_ = QRectF(rect());
    update();
    return modello_.has_value();
}

QString VistaDxf::NonDisegnati() const
{
    return modello_ ? DescriviNonDisegnati(*modello_) : QString();
}

void VistaDxf::ReimpostaVista(int)
{
    // Ending the action in progress keeps a later Rilascia from zooming on a drag begun before the
    // reset.
    azione_ = Azione::Nessuna;
    banda_->hide();
    ImpostaCornice(QRectF(rect()));
}

void VistaDxf::AdattaTutto()
{
    ImpostaCornice(QRectF(rect()));
}

double VistaDxf::Ingrandimento() const
{
    return width() > 0 ? cornice_.width() / width() : 1.0;
}

void VistaDxf::ImpostaCornice(const QRectF& cornice)
{
    cornice_ = cornice;
    update();
}

void VistaDxf::ZoomA(QPointF punto, double fattore)
{
    if (width() <= 0 || fattore <= 0)
        return;
    // The limits apply to the total enlargement, so the factor is recomputed after clamping. With
    // cornice_ at 0 and 800 wide, doubling around x = 100 moves its left edge to -100 and its
    // width to 1600: the point under the pointer stays still.
    const double nuovo = std::clamp(Ingrandimento() * fattore, IngrandimentoMinimo, IngrandimentoMassimo);
    const double f = nuovo / Ingrandimento();
    ImpostaCornice(QRectF(punto + (cornice_.topLeft() - punto) * f, cornice_.size() * f));
}

void VistaDxf::PremiZoom(QPointF punto, Qt::MouseButton pulsante)
{
    if (pulsante == Qt::RightButton) {
        // The right button halves the view at once and starts no action, so the release that
        // follows does nothing.
        ZoomA(punto, 1 / PassoClic);
        return;
    }
    azione_ = Azione::Zoom;
    inizio_ = ultimo_ = punto;
    banda_->setGeometry(QRect(punto.toPoint(), QSize()));
    banda_->show();
}

void VistaDxf::PremiSposta(QPointF punto)
{
    azione_ = Azione::Sposta;
    inizio_ = ultimo_ = punto;
}

void VistaDxf::MuoviPuntatore(QPointF punto)
{
    if (azione_ == Azione::Sposta)
        ImpostaCornice(cornice_.translated(punto - ultimo_));
    else if (azione_ == Azione::Zoom)
        banda_->setGeometry(QRect(inizio_.toPoint(), punto.toPoint()).normalized());
    // Panning moves by the distance since the previous call, so this point must be updated last;
    // Rilascia also takes it as the far corner of the zoom window.
    ultimo_ = punto;
}

void VistaDxf::Rilascia()
{
    if (azione_ == Azione::Zoom) {
        banda_->hide();
        const QRectF finestra = QRectF(inizio_, ultimo_).normalized();
        // Dragging 200 by 100 pixels in an 800 by 600 view gives factors 4 and 6; the smaller is
        // used so that the whole window fits. If either side is under BandaMinima, the gesture
        // counts as a click and doubles the view around its start.
        if (finestra.width() >= BandaMinima && finestra.height() >= BandaMinima) {
            // The window dragged fills the view, centred.
            const double f = std::min(width() / finestra.width(), height() / finestra.height());
            const double nuovo = std::clamp(Ingrandimento() * f, IngrandimentoMinimo, IngrandimentoMassimo);
            const double k = nuovo / Ingrandimento();
            const QPointF centro = QRectF(rect()).center();
            ImpostaCornice(QRectF(centro + (cornice_.topLeft() - finestra.center()) * k, cornice_.size() * k));
        } else {
            ZoomA(inizio_, PassoClic);
        }
    }
    azione_ = Azione::Nessuna;
}

void VistaDxf::TestoRedline(QPointF punto, const QString& testo, const QString& layer, int)
{
    if (testo.isEmpty() || cornice_.isEmpty())
        return;
    // Position and height are stored as fractions of cornice_, so a note follows the drawing. At x
    // = 200 in a frame 800 wide it is kept as 0.25; with the frame at -100 and 1600 wide it is
    // drawn at 300.
    const QPointF posizione((punto.x() - cornice_.left()) / cornice_.width(),
                            (punto.y() - cornice_.top()) / cornice_.height());
    redline_.push_back({layer, testo, posizione, AltezzaRedline / cornice_.height()});
    update();
}

void VistaDxf::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Sfondo);
    if (!modello_)
        return;
    pittura_.Disegna(p, *modello_, cornice_, Sfondo);
    p.setPen(ColoreRedline);
    for (const TestoLayer& t : redline_) {
        QFont carattere = font();
        // QFont needs a pixel size above zero, so a note reduced to less than half a pixel is
        // still drawn at 1.
        carattere.setPixelSize(std::max(1, qRound(t.altezza * cornice_.height())));
        p.setFont(carattere);
        p.drawText(QPointF(cornice_.left() + t.posizione.x() * cornice_.width(),
                           cornice_.top() + t.posizione.y() * cornice_.height()),
                   t.testo);
    }
}

// The view counts as fitted only if cornice_ matches the old widget rectangle exactly; even a
// panned view of the same size is left where it is.
void VistaDxf::resizeEvent(QResizeEvent* evento)
{
    QWidget::resizeEvent(evento);
    // A fitted view stays fitted; a zoomed one keeps its place.
    if (cornice_.isEmpty() || cornice_ == QRectF(QPointF(0, 0), QSizeF(evento->oldSize())))
        cornice_ = QRectF(rect());
}

void VistaDxf::mousePressEvent(QMouseEvent* evento)
{
    if (MouseDown)
        MouseDown(evento->button(), evento->position());
    evento->accept();
}

void VistaDxf::mouseMoveEvent(QMouseEvent* evento)
{
    if (MouseMove)
        MouseMove(evento->position());
    evento->accept();
}

void VistaDxf::mouseReleaseEvent(QMouseEvent* evento)
{
    if (MouseUp)
        MouseUp(evento->position());
    evento->accept();
}

void VistaDxf::wheelEvent(QWheelEvent* evento)
{
    const int passi = evento->angleDelta().y();
    // Only the direction of the turn counts: each event is one step, and a step back undoes a step
    // forward (1.25 × 0.8 = 1) unless a limit was met.
    if (passi != 0)
        ZoomA(evento->position(), passi > 0 ? PassoRotella : 1 / PassoRotella);
    evento->accept();
}

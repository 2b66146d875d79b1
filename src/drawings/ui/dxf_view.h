#pragma once

#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

#include "drawings/dxf_model.h"

class QRubberBand;

// The DXF viewer control of the DXF viewer window: shows one DXF file on black,
// fitted, zoomed and moved with the mouse, and holds redline texts on their own layer.
//
// The window drives it as it would a viewer control: it sets the file, resets and
// fits the view, sets and reads the mouse mode, and hands it the presses, moves and
// releases the control raises. Mouse modes: 1 zoom (a click of the left button zooms
// in at the point, of the right button out, a window dragged with the left button
// fills the view), 2 move (drag the drawing), 3 redline (the window asks the text),
// 0 and 4 as move. The wheel zooms at the pointer in any mode.
class VistaDxf final : public QWidget {
public:
    explicit VistaDxf(QWidget* genitore = nullptr);

    enum Modalita { ModalitaNessuna = 0, ModalitaZoom = 1, ModalitaSposta = 2, ModalitaRedline = 3, ModalitaAltra = 4 };

    // The file to show: read at once; false (the view then empty) when it cannot be
    // read or holds more than the reader's bound (EsitoLettura says which). The
    // redline of the drawing before goes with it.
    bool ImpostaFile(const QString& percorso);
    EsitoLetturaDxf EsitoLettura() const { return esito_; }
    // What the drawing holds that is not drawn ("2 3DFACE, 1 HATCH"); "" for nothing.
    QString NonDisegnati() const;
    // Block references nested too deep to be drawn.
    int TroppoAnnidati() const { return modello_ ? modello_->troppoAnnidati : 0; }
    const QString& File() const { return file_; }
    bool HaDisegno() const { return modello_.has_value(); }
    // View reset and fit all.
    void ReimpostaVista(int argomento);
    void AdattaTutto();

    int ModalitaMouse() const { return modalita_; }
    void ImpostaModalitaMouse(int modalita) { modalita_ = modalita; }

    // The actions of the mouse, at points of the control (pixels).
    void PremiZoom(QPointF punto, Qt::MouseButton pulsante);
    void PremiSposta(QPointF punto);
    void TestoRedline(QPointF punto, const QString& testo, const QString& layer, int opzioni);
    void Rilascia();
    void MuoviPuntatore(QPointF punto);
    // Zooms by a factor about a point (the wheel, and the zoom clicks).
    void ZoomA(QPointF punto, double fattore);

    // A text written on the drawing; its place is kept in drawing proportions, so it
    // follows the drawing through zooms and moves.
    struct TestoLayer {
        QString layer;
        QString testo;
        QPointF posizione;   // fraction of the drawing's frame
        double altezza = 0;  // fraction of the frame's height
    };
    const std::vector<TestoLayer>& Redline() const { return redline_; }

    // Where the drawing's frame lies on the control: the control's own rectangle when
    // fitted; larger when zoomed in, shifted when moved.
    QRectF Cornice() const { return cornice_; }
    // How much the drawing is enlarged against the fitted view.
    double Ingrandimento() const;

    // The control's mouse events, raised to the window.
    std::function<void(Qt::MouseButton, QPointF)> MouseDown;
    std::function<void(QPointF)> MouseMove;
    std::function<void(QPointF)> MouseUp;

    static inline const QString LayerRedline = QStringLiteral("REDLINE");

protected:
    void paintEvent(QPaintEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void wheelEvent(QWheelEvent* evento) override;

private:
    enum class Azione { Nessuna, Zoom, Sposta };
    void ImpostaCornice(const QRectF& cornice);

    QString file_;
    std::optional<ModelloDxf> modello_;
    PitturaDxfTenuta pittura_;   // repaints of an unchanged view show the last paint
    EsitoLetturaDxf esito_ = EsitoLetturaDxf::NonApribile;
    QRectF cornice_;
    int modalita_ = ModalitaNessuna;
    Azione azione_ = Azione::Nessuna;
    QPointF inizio_;
    QPointF ultimo_;
    QRubberBand* banda_ = nullptr;
    std::vector<TestoLayer> redline_;
};

#pragma once

#include <QDialog>
#include <QPointF>
#include <QSizeF>
#include <QtGlobal>

#include "drawings/ui/drawing_picture.h"

class QAction;
class QMenuBar;

// -1 from the single-drawing viewer's load to its unload.
extern qint16 FormEMFAperta;

// The single-drawing viewer: one picture (a part of a composed drawing, a quotation
// page) fitted to the window, enlarged in steps of 0.2 from its top-left corner
// ("Zoom"), fitted again ("ZoomAll") and moved by dragging it with the left button
// (once, on release, by the distance dragged). Every activation starts again fitted
// at the corner; resizing refits at the zoom in force.
//
// The opener puts the picture into Picture1 and shows the window modally; the viewer
// has no logic of its own about what it shows.
class FormEMF final : public QDialog {
    Q_OBJECT

public:
    explicit FormEMF(QWidget* genitore = nullptr);
    ~FormEMF() override;

    QuadroImmagine* Picture1 = nullptr;
    QAction* mnuzoomall = nullptr;
    QAction* munZoom = nullptr;
    QAction* mnusposta = nullptr;

    // The openers' step: clear the picture, then load the file into it. False, with
    // the picture left empty, when the file is no picture.
    bool CaricaFile(const QString& percorso);
    void ImpostaImmagine(const ImmagineDisegno& immagine);

    // Sizes Picture1 to the largest rectangle of the picture's proportions inside
    // larghezza x altezza (twips), times the zoom factor.
    void ZoomDisegno(double larghezza, double altezza);

    void Form_Activate();
    void Form_Resize();
    void mnuzoomall_Click();
    void munZoom_Click();
    void mnusposta_Click();
    void Picture1_MouseDown(Qt::MouseButton pulsante, QPointF punto);
    void Picture1_MouseUp(QPointF punto);

    double FattoreZoom() const { return fattoreZoom_; }
    // The drawing area under the menu bar, in twips: what "the window" is to the fits.
    QSizeF AreaTwip() const;

protected:
    bool event(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    QWidget* area_ = nullptr;
    QSizeF naturale_;                 // 0 x 0 until read
    double fattoreZoom_ = 1;
    bool spostamentoAttivo_ = false;
    QPointF inizioSpostamento_{-1, -1};   // twips in Picture1; -1 = no press to follow
};

// For the quotation composer: shows a picture file alone, modally. False (nothing
// shown) when the file cannot be read as a picture.
bool MostraDisegnoSingolo(const QString& percorso, QWidget* proprietario = nullptr);
// The same for a picture painted by code (a quotation page).
void MostraImmagineSingola(const ImmagineDisegno& immagine, QWidget* proprietario = nullptr);

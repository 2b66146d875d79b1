#pragma once

#include <QLabel>
#include <QPixmap>
#include <QWidget>

#include <functional>

#include "quotation/quotation_pictures.h"

// The composer's pictures by their index in its picture list: 1-8 the sections off
// and on (cover, drawings, technical data, product list), 9-10 exit, 11-12 back, 13-14
// print and export, normal and highlighted; 15 the step badge. The catalogue's
// pictures when it holds them, else drawn ones.
QPixmap FiguraOfferta(int indice);

// Shows a text whole in a one-line label, as the pages print it: a text wider than
// the label gets a smaller size of the label's font (from `punti` down to 6 points);
// what still does not fit ends in an ellipsis, the whole text in the tool tip.
void MostraTestoIntero(QLabel* etichetta, const QString& testo, double punti);

// A picture control of the composer's previews: a quotation page or a drawing
// stretched to the control, on white; reports a click.
class AnteprimaOfferta final : public QWidget {
public:
    explicit AnteprimaOfferta(QWidget* genitore = nullptr);

    void ImpostaImmagine(const ImmagineOfferta& immagine);
    const ImmagineOfferta& Immagine() const { return immagine_; }

    std::function<void()> clic;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    ImmagineOfferta immagine_;
};

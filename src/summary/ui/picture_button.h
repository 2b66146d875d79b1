#pragma once

#include <QObject>
#include <QPixmap>
#include <QPointer>

#include <functional>

class QLabel;

// A button made of a picture (a bevelled plate) and a transparent caption lying on it.
// A press on either shows the pressed plate and moves the caption 50 twips right and
// down; the release shows the plate raised again, puts the caption back and runs the
// action only when the pointer is strictly inside the plate. A press already held (by
// this or another button of the window, in `premuto`) is not taken a second time when
// `unaPressione` is set.
class PulsanteImmagine final : public QObject {
public:
    PulsanteImmagine(QLabel* immagine, QLabel* didascalia, QPixmap rilasciato, QPixmap premuto, bool& bottonePremuto,
                     QObject* genitore);

    QLabel* Immagine() const { return immagine_; }
    QLabel* Didascalia() const { return didascalia_; }
    void setVisible(bool visibile);
    bool isVisible() const;
    void setToolTip(const QString& testo);

    // The action, told whether the release fell on the caption (the archive plate asks
    // in another language then).
    std::function<void(bool suDidascalia)> azione;
    // Runs after every release that ends a press, inside the plate or not.
    std::function<void()> dopoRilascio;
    bool unaPressione = true;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Premi();
    void Rilascia(QPoint globale, bool suDidascalia);

    // Plain pointers, cleared when the labels go: the window destroys its labels before
    // the buttons that filter their events.
    QLabel* immagine_;
    QLabel* didascalia_;
    QPixmap rilasciato_;
    QPixmap premuto_;
    bool& bottonePremuto_;
    int spostamenti_ = 0;   // how many times the caption moved down and right
};

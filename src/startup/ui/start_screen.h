#pragma once

#include <QPixmap>
#include <QWidget>

#include <array>

class QLabel;
class EtichettaCliccabile;

// The start screen: product presentation, applications, selection and formula
// handbook, the language flags, the catalogue release, the maker's links, the about
// box and the exit. Every main screen comes back here (TornaInizio).
class Inizio final : public QWidget {
    Q_OBJECT

public:
    explicit Inizio(QWidget* genitore = nullptr);

    // Event handlers (by the control's index where the control is an array).
    void Image1_Click(int indice);
    void Image1_MouseMove(int indice);
    void Form_MouseMove();
    void Image3_Click(int indice);
    void Label6_Click(int indice);
    void Label2_Click();
    void Label3_Click();

    // Controls, named as the window's layout names them.
    std::array<EtichettaCliccabile*, 4> Label1{};   // entry captions
    std::array<EtichettaCliccabile*, 4> Image2{};   // entry bars
    std::array<EtichettaCliccabile*, 4> Image1{};   // transparent hot areas over the entries
    std::array<EtichettaCliccabile*, 4> Image3{};   // flags: Italian, English, German, French
    QLabel* Label5 = nullptr;                       // mark of the chosen language
    std::array<QLabel*, 2> Label4{};                // "Rel." and the release
    std::array<EtichettaCliccabile*, 3> Label6{};   // web site, e-mail, "Update"
    EtichettaCliccabile* Label2 = nullptr;          // about box
    EtichettaCliccabile* Label3 = nullptr;          // "EXIT"

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    void Evidenzia(int indice, bool grande);
    void LeggiRelease();

    QPixmap sfondo_;
    QPixmap barraPiccola_;
    QPixmap barraGrande_;
    qint16 ultimaEvidenziata_ = -1;
    bool evidenziata_ = false;
};

// The about box: a picture and a text whose upper part opens the help document.
class Form_about final : public QWidget {
    Q_OBJECT

public:
    explicit Form_about(QWidget* genitore = nullptr);
    EtichettaCliccabile* Label1 = nullptr;

protected:
    // Esc closes the box, as the close button of its title bar does.
    void keyPressEvent(QKeyEvent* evento) override;
};

// The maker's addresses the start screen links to.
QString IndirizzoSitoWeb();
QString IndirizzoEmail();

#pragma once

#include <QDialog>
#include <QHash>
#include <QPixmap>
#include <QString>

#include <array>
#include <functional>

class QLabel;
class QuadroImmagine;
class VistaDxf;

// A button of the DXF viewer: a picture with its caption over it. Pressing shows the
// pressed face and moves the caption 50 twips right and down; releasing shows the
// released face, puts the caption back and acts only when the release lies inside
// the button.
class BottoneDxf final : public QWidget {
public:
    BottoneDxf(QWidget* genitore, const QString& didascalia, int facciaPremuta, int facciaRilasciata,
               std::function<QPixmap(int)> immagini);

    QLabel* Didascalia() const { return didascalia_; }
    void ImpostaFaccia(int indice);
    int Faccia() const { return faccia_; }
    // The caption placed at a point of the button (pixels), sized to its text.
    void PosizionaDidascalia(QPoint punto);
    // The caption centred across the button at its height, in a smaller font when its
    // words (a language's longer ones) would pass the button's edges.
    void CentraDidascalia();

    std::function<void()> azione;
    std::function<void()> movimento;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    QLabel* didascalia_;
    int facciaPremuta_;
    int facciaRilasciata_;
    int faccia_;
    std::function<QPixmap(int)> immagini_;
    QPoint posto_;
    bool pulsantePremuto_ = false;
};

// The DXF viewer window: the DXF drawing of the current selection, one view at a time
// ("R", "L", "F", "B", "U", "D"), with zoom, move, redline texts, "SAVE AS..." and a
// mail to the maker. Modal, one instance; it reads the current selection through the
// DXF drawing procedures. When the configuration has no DXF drawing, the reasons are
// shown and the window does not open.
class ViewDXF final : public QDialog {
    Q_OBJECT

public:
    explicit ViewDXF(QWidget* genitore = nullptr);

    QLabel* Image1 = nullptr;                    // the series' view key
    std::array<BottoneDxf*, 6> Vista{};          // Image2(i) with Label1(i)
    std::array<QLabel*, 6> Image4{};             // view indicators
    std::array<BottoneDxf*, 4> Strumento{};      // Image3(i) with Label2(i): Zoom ALL, Move, Zoom +/ -, Redline
    BottoneDxf* SalvaCome = nullptr;             // Image5 with Label3
    BottoneDxf* Posta = nullptr;                 // Image6 with Label4
    BottoneDxf* Chiudi = nullptr;                // closes the window
    VistaDxf* DXF1 = nullptr;
    QLabel* StatoDisegno = nullptr;              // status line over the drawing: what it does not draw
    QuadroImmagine* Picture1 = nullptr;          // hover help over the drawing

    // False when the configuration has no DXF drawing (RestrizioneDXF said why).
    bool Disponibile() const { return disponibile_; }

    // The view of button i: its indicator marked, the drawing written and shown.
    void MostraVista(int i);
    int VistaScelta() const { return vistaScelta_; }
    // The tools: 0 fit all, 1 move, 2 zoom, 3 redline.
    void ImpostaModalitaVista(int strumento);
    // "SAVE AS...": asks a file name, then SalvaCome.
    void EsportaFile();
    // Copies the working drawing to `destinazione`; a failure is told to the user.
    bool SalvaFile(const QString& destinazione);
    void ApriPosta();

    // The mouse on the drawing.
    void DXF1_MouseDown(Qt::MouseButton pulsante, QPointF punto);
    void DXF1_MouseMove(QPointF punto);
    void DXF1_MouseUp();
    // The hover help of a tool (1 move, 2 zoom); -1 hides it.
    void AiutoStrumento(int strumento);

    // The question of the redline text; the window asks with an input box.
    std::function<QString()> ChiediTestoRedline;

    // The pictures of the window's buttons by their number (1 .. 7).
    QPixmap ImageList1(int indice) const;

protected:
    void showEvent(QShowEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void mouseMoveEvent(QMouseEvent* evento) override;

private:
    // The drawing's place: its design place, within the window.
    QRect PostoDisegno() const;
    void PosizionaStato();

    mutable QHash<int, QPixmap> immagini_;
    bool disponibile_ = false;
    bool primaAttivazione_ = true;
    int vistaScelta_ = -1;
};

// Opens the DXF viewer on the current selection, modally (the wizard's DXF label, the
// quick selection's DXF button).
void ApriViewDXF(QWidget* proprietario = nullptr);

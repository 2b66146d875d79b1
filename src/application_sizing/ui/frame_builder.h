#pragma once

#include <QString>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;
class EtichettaCliccabile;

// Builds the controls of the application window's input frames at the catalogue's
// places (twips, relative to their container), each with its layout name as object
// name and its language key as tag.
class CostruttoreFrame {
public:
    // Boxes of a frame stand at x 4725, those of a sub-frame at 4635 inside it.
    explicit CostruttoreFrame(QWidget* contenitore, int xCasella = 4725);

    // One input row: label on the left, box, and (when given) a unit label.
    QLineEdit* Riga(int y, const char* etichetta, const char* chiave, const char* testo, const char* casella,
                    const char* nomeUnita = nullptr, const char* unita = nullptr);
    QLabel* Etichetta(const char* nome, const char* chiave, const char* testo, int x, int y, int larghezza = 4500,
                      int altezza = 285);
    QLineEdit* Casella(const char* nome, int x, int y, int larghezza = 780);
    QLabel* Unita(const char* nome, const char* testo, int y);
    QCheckBox* Spunta(const char* nome, const char* chiave, const char* testo, int x, int y, int larghezza);
    QRadioButton* Opzione(const char* nome, const char* chiave, const char* testo, int x, int y, int larghezza,
                          bool testoASinistra = false);
    // A borderless group of rows at the frame's left edge.
    QWidget* SottoFrame(const char* nome, int y, int altezza);

    QWidget* Contenitore() const { return contenitore_; }
    int XCasella() const { return xCasella_; }

private:
    QWidget* contenitore_;
    int xCasella_;
};

// A box that cannot take what was typed says so as the user leaves it, naming the box
// by its label `didascalia` (and so the range the label shows), and keeps the focus.
// Every row's box is checked so; a box built apart is given its label here.
void ControllaAllUscita(QLineEdit* casella, const QLabel* didascalia);

// A frame with a blue bold caption from its language key.
QGroupBox* CreaFrame(QWidget* genitore, const char* nome, const char* chiave, const char* titolo, int x, int y,
                     int larghezza, int altezza);
// A picture button with a caption over it, as one clickable area.
EtichettaCliccabile* CreaBottone(QWidget* genitore, const char* nomeImmagine, const char* nomeDidascalia,
                                 const QString& didascalia, int x, int y, int larghezza, int altezza,
                                 EtichettaCliccabile** immagine = nullptr);
// Sets a caption and its tool tip (also its row's box's) from a language key and
// remembers the key, so that a later translation of the window keeps it.
void DidascaliaDaChiave(QWidget* controllo, const QString& chiave);
// Gives every control that keeps a caption key its text again.
void RinnovaDidascalie(QWidget* finestra);

#pragma once

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <array>
#include <vector>

#include "quick_selection/cascade.h"

class EtichettaCliccabile;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;

// The quick selection window: the cascade of dependent lists (CascataVeloce) shown as
// its controls. Every user action goes to the logic, which runs the handlers of the
// cascade; the window then shows the logic's state again (Aggiorna). Values set by
// code never run a handler: only the user's signals (activated, clicked, textEdited) do.
//
// Geometry in twips (15 twips = 1 pixel); controls keep the names and indexes of the
// catalogue's layout.
class Selezione_Veloce final : public QWidget {
    Q_OBJECT

public:
    // The window's load: button pictures, the sizes of the series, captions translated.
    explicit Selezione_Veloce(QWidget* genitore = nullptr);
    ~Selezione_Veloce() override;

    CascataVeloce& Logica() { return logica_; }
    // Whether the working selection is the one this window handed to the summary: only
    // then does the summary's back button come back to it (a saved row looked at since
    // is another selection, which this window never held).
    bool TieneSelezioneCorrente() const;
    // Shows the logic's state in the controls.
    void Aggiorna();

    // The picture buttons.
    void Image6_Click();   // forward to the summary
    void Image7_Click();   // back to the series choice
    void Image8_Click();   // exit to the start screen
    void Image2_Click();   // help document
    void Image1_MouseDown();
    void Image1_MouseUp(QPoint punto);   // in the picture's own coordinates

    // The controls, for the window's tests and its builder.
    std::array<QComboBox*, 21> Combo{};   // Combo1 .. Combo20 (9 unused)
    std::array<QLabel*, 22> Label1{};
    std::array<std::vector<QRadioButton*>, CascataVeloce::NumeroGruppi> Opzioni;
    std::array<QButtonGroup*, CascataVeloce::NumeroGruppi> Gruppi{};
    QGroupBox* Frame1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QLabel* Label14 = nullptr;
    QLabel* Label15 = nullptr;
    QGroupBox* Frame7 = nullptr;       // KZ / KZR
    QGroupBox* Frame6 = nullptr;       // output flange yes / no
    QGroupBox* Frame_PAM_HS = nullptr;
    QGroupBox* Frame11 = nullptr;      // gear-unit option codes
    QLabel* Label41 = nullptr;
    QGroupBox* Frame3 = nullptr;       // motor side
    QGroupBox* Frame4_0 = nullptr;     // motor kind
    QGroupBox* Frame8 = nullptr;       // B5 / B14
    QGroupBox* Frame17 = nullptr;      // motor option codes
    QLabel* Label54 = nullptr;
    QCheckBox* Check1 = nullptr;
    std::array<QLineEdit*, 2> Text1{};
    std::array<QLabel*, 2> Label3{};
    std::vector<EtichettaCliccabile*> Label40;   // gear-unit codes, made as needed
    std::array<EtichettaCliccabile*, NumeroCodiciMotore> Label57{};
    EtichettaCliccabile* Image6 = nullptr;
    EtichettaCliccabile* Image7 = nullptr;
    EtichettaCliccabile* Image8 = nullptr;
    EtichettaCliccabile* Image2 = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label2 = nullptr;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaControlli();
    void CreaColonnaRiduttore();
    void CreaIngressoRiduttore();
    void CreaLatoMotore();
    void CreaBottoni();
    void CollegaControlli();
    void CaricaDisegniBottoni();
    QPixmap ImageList1(int indice);
    void AggiornaCodici();
    EtichettaCliccabile* CodiceRiduttore(int k);

    CascataVeloce logica_;
    // The designations of the selection last handed to the summary ("" before).
    QString consegnataRiduttore_, consegnataMotore_;
    QHash<int, QPixmap> immagini_;
    bool pulsanteDxfPremuto_ = false;    // PulsanteDxfPremuto
    int sorvolatoRiduttore_ = -1;
    int sorvolatoMotore_ = -1;
};

// Shows a control's background as the logic asks (waiting, white, button face).
void ImpostaSfondo(QWidget* controllo, Sfondo sfondo);

#pragma once

#include <QWidget>

#include <array>
#include <functional>

#include "application_check/report_rows.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// The application report (ViewApplicazione): on the left what the driven machine
// needs, in the middle what the chosen unit delivers, on the right the start and stop
// dynamics with the brake torque, the flywheel and the brake reaction time, beside the
// sub-type's scheme picture. What it shows is the check's (application_check/); the
// window writes the rows and hands the user's choices back.
//
// Geometry in twips (15 twips = 1 pixel).
class ViewApplicazione final : public QWidget {
    Q_OBJECT

public:
    // The window's load: the scheme picture, the dynamics recomputed when the brake
    // controls are fresh, the captions translated.
    explicit ViewApplicazione(QWidget* genitore = nullptr);
    ~ViewApplicazione() override;

    // The selection row the dynamics are for (2 while comparing); 1 when not set.
    std::function<qint16()> rigaCorrente;
    // "Ripristina selezione iniziale": puts the product list back on its first row.
    std::function<void()> ripristinaSelezione;

    // The whole report for the current application (VisualizzaDatiApplicazione).
    void VisualizzaDatiApplicazione();
    // The rows of one filler.
    void ScriviRighe(const RigheReport& righe);
    // The dynamics panel and the brake controls as the check left them (VisualizzaDatiEstra).
    void VisualizzaDatiEstra();

    // Handlers.
    void Combo1_Click();
    void Check1_Click();
    void Option1_Click();
    void Command1_Click();

    // Fits and shows a picture of the picture store in `immagine`, within a box of the
    // given size (twips); false after the message "immagine non valida ".
    static bool Ridimensiona(QLabel* immagine, const QString& file, float larghezza, float altezza);

    // --- controls (indexes as in the report rows) ---
    QPushButton* Command1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QLabel*, 7> L_App_inizio{};
    std::array<QLabel*, 7> Label_um_I{};
    std::array<QLabel*, 7> L_App_inizioDato{};
    std::array<QLabel*, 7> L_App_finali{};
    std::array<QLabel*, 7> Label_um_F{};
    std::array<QLabel*, 7> L_App_finaliDato{};
    QGroupBox* Frame1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    std::array<QLabel*, 6> Label8{};
    std::array<QLabel*, 6> Label6{};
    std::array<QLabel*, 6> Label7{};
    QLabel* Image1 = nullptr;
    QGroupBox* Frame2 = nullptr;
    QComboBox* Combo1 = nullptr;
    std::array<QRadioButton*, 2> Option1{};
    QCheckBox* Check1 = nullptr;

private:
    void CreaControlli();
    qint16 Riga() const;
    // A handler's body, with any failure told to the user instead of ending the program.
    void Protetto(const std::function<void()>& azione);
    void MostraControlliFreno();
};

// The report window while it is loaded, else nullptr; `crea` loads it (hidden) first.
ViewApplicazione* FinestraReport(bool crea);
// Unloads the report window; its brake controls go back to their designed state.
void ScaricaFinestraReport();

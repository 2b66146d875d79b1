#pragma once

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The service-factor dialog (FattApplicazione): the factor from the load class, the
// daily hours and the starts per hour, raised by 20 % for heavy duty. OK hands it to
// the caller; the duty goes to the motor configuration (application_check/service_factor.h).
// The dialog is loaded once and then only hidden and shown, so it shows the previous
// choices when it opens again.
//
// Geometry in twips (15 twips = 1 pixel).
class FattApplicazione final : public QDialog {
    Q_OBJECT

public:
    // The load: OK disabled, captions translated, the heavy-duty caption by language.
    explicit FattApplicazione(QWidget* genitore = nullptr);

    // Receives the factor on OK (FattoreApplicazioneCalcolato).
    std::function<void(const QString&)> scriviFattore;

    // The factor last derived, as text ("" until a derivation).
    QString FattoreApplicazioneCalcolato;

    void Calcola_E_View_Fa();
    void Command1_Click();
    void Command2_Click();

    QGroupBox* Frame1 = nullptr;
    std::array<QRadioButton*, 3> Option1{};
    QGroupBox* Frame3 = nullptr;
    std::array<QRadioButton*, 3> Option2{};
    QGroupBox* Frame2 = nullptr;
    QLineEdit* Text1 = nullptr;
    QGroupBox* Frame4 = nullptr;
    QCheckBox* Check1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command2 = nullptr;

protected:
    // Escape answers as Cancel.
    void reject() override;
};

// The heavy-duty caption of a language: three lines; the Italian design caption for a
// code other than 10, 20, 30, 40.
QString DidascaliaServizioGravoso(int lingua);

#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <optional>

#include "application_sizing/application_inputs.h"
#include "application_sizing/application_session.h"
#include "application_sizing/calculated_data.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class EtichettaCliccabile;

// The application window: the user picks a group of driven machines, a type and a
// pictured sub-type, types the machine's data into the type's input frame and
// presses OK; the window shows what the gear unit must deliver and, with the forward
// button, hands the sized machine to gear selection in application mode. The
// forward button only hides the window, so the back buttons of gear selection find
// it as it was left; EXIT unloads it.
//
// Controls carry the object names of the catalogue's layout ("Text1", "Label10(4)",
// "Combo_Polarita(0)"), found with Controllo / Casella.
class Form2 final : public QWidget {
    Q_OBJECT

public:
    explicit Form2(QWidget* genitore = nullptr);

    // --- event handlers ---
    void Label35_Click(int indice);          // group 0 hoisting ... 3 positioner
    void Tipo_Click(int numero);             // type label of application 1..14
    void LABEL_APP_Click(int indice);        // sub-type at a panel position
    void Ok_Click();                         // OK of the frame on screen
    void Label68_Click();                    // RESET
    void Label70_Click();                    // EXIT
    void Image5_Click();                     // help
    void Image6_Click();                     // forward
    void Option1_Click(int gruppo, bool doppia);
    void Combo_Polarita_Click(int gruppo);
    void Form_MouseMove();                   // the restore after a hover preview

    // --- window state ---
    qint16 GruppoSelezionato = 0;
    qint16 TipoSelezionato = 0;
    bool RipristinoPannelli = false;
    QString ImmagineSchemaCorrente;
    QString UltimaImmagineSottotipo;
    QString PathApplicazioni;
    SessioneApplicazioni sessione;

    // --- controls ---
    template <class T = QWidget>
    T* Controllo(const QString& nome) const
    {
        return findChild<T*>(nome);
    }
    QLineEdit* Casella(const QString& nome) const;
    QString Testo(const QString& casella) const;
    // The frame of an application number (nullptr for the gate, whose type is hidden).
    QGroupBox* FrameDi(int numero) const;
    // What OK would say of the box of the frame on screen whose label has the key
    // `chiave` ("" when it would take it); nullopt when OK does not read that box.
    std::optional<QString> ProblemaAllUscita(const QByteArray& chiave) const;

    std::array<EtichettaCliccabile*, 4> Image2{};     // group buttons
    std::array<EtichettaCliccabile*, 4> Label35{};    // group captions
    std::array<EtichettaCliccabile*, NumeroApplicazioni + 1> LabelTipo{};  // by number
    std::array<EtichettaCliccabile*, 10> Image3{};    // sub-type buttons
    std::array<EtichettaCliccabile*, 10> LABEL_APP{}; // sub-type captions
    std::array<QString, 10> FileImmagineSottotipo;
    QLabel* Image1 = nullptr;                         // scheme picture
    QLabel* Image16 = nullptr;                        // friction table
    QGroupBox* Frame2 = nullptr;                      // calculated data
    std::array<QLabel*, 4> Output{}, Label60{}, Label67{};
    EtichettaCliccabile* Image6 = nullptr;            // forward
    EtichettaCliccabile* Image7 = nullptr;            // EXIT
    EtichettaCliccabile* Image8 = nullptr;            // RESET
    EtichettaCliccabile* Image5 = nullptr;            // help
    std::array<QComboBox*, SessioneApplicazioni::GruppiVelocita> Combo_Polarita{};
    std::array<QLabel*, SessioneApplicazioni::GruppiVelocita> Label24{};

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    // Building (input_frames.cpp, application_window.cpp).
    void CreaNavigazione();
    void CreaFrameInput();
    void CreaPannelloDati();
    void CreaComandi();

    // Panels (application_window.cpp).
    void VisualizzaPanelloTesti(int gruppo, bool anteprima = false);
    void VisualizzaPanelloImmagini(int numero, bool anteprima = false);
    void PulisciCaselleTesto();
    void CreaPanelloImmagini(int numero);
    void EvidenziaSottotipo(const RecApplicazione& rec, bool carica, bool seleziona);
    void MostraSchema(const QString& file);
    void MostraDatiCalcolati(const DatiCalcolati& dati);
    void NascondiDatiCalcolati();
    void ColoraTipi(int scelto);
    void AccendiGruppo(int indice);
    void AccendiSottotipo(int indice);
    void SpegniBottoni();

    // Frames (frame_inputs.cpp).
    InputApplicazione LeggiFrame(int numero) const;
    void PreparaFrame(int numero, bool anteprima = false);
    void CaricaSottotipo(int numero, int posizione);
    void MostraEsito(const EsitoOk& esito);
    void DidascaliaVelocita(int gruppo, bool doppia);
    void RiempiCoppie(int gruppo, int numero);
    void Check1_Click();
    void Check3_Click();
    void Check4_Click();
    void OpzionePortata(bool combinato);

    // Hover previews (highlighting.cpp).
    void PreparaEvidenziazione();
    void AnteprimaGruppo(int indice);
    void AnteprimaTipo(int numero);
    void AnteprimaSottotipo(int indice);

    QPixmap gruppoSpento_, gruppoAcceso_, sottotipoSpento_, sottotipoAcceso_;
    QPixmap bottoneSpento_, bottoneAcceso_, avantiSpento_, avantiAcceso_;
    QString ultimaTabella_;
};

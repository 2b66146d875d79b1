#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

#include "unit_configuration/options_tab.h"
#include "unit_configuration/output_flanges.h"

class EtichettaCliccabile;
class Form1;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

// The controls of one product list's output side, built beside the list. The
// gearmotor list (tab 1) and the gear-unit list (tab 4) have one each; the names the
// window gives them:
//
//   role                        gearmotor list              gear-unit list
//   hollow-shaft frame, caption Frame_albero, Label31       Frame26, Label72
//   hollow-shaft options        Option_Albero(0..2)         Option_Abero_PAM(0..2)
//   flange check box, frame     Check_flangia, Frame_flangia Check4, Frame27
//   side-1 / side-2 boxes       Option_flangia, _flangia2   Option_F_Pam_HS, Option_F2_PAM_HS
//   size labels, side captions  Label76, Label35            Label78, Label65
//   series A positions N / U    Label68(0..1)               Label68B(0..1)
//   KZ flange side frame        Frame30(0), Label79(0),     Frame30(1), Label79(1),
//                               Check6(0..1), Label80(0..1)  Check6(2..3), Label80(3, 2)
//   KZ limiter and positions    Check5(0), Frame31(0),       Check5(1), Frame31(1),
//                               Option5(0..1)                Option5(2..3)
struct ControlliUscita {
    bool riduttori = false;
    QWidget* FrameAlbero = nullptr;
    QLabel* DidascaliaAlbero = nullptr;
    std::array<QRadioButton*, 3> Albero{};
    QCheckBox* CheckFlangia = nullptr;
    QWidget* FrameFlangia = nullptr;
    std::array<QCheckBox*, 3> Lato1{};
    std::array<QCheckBox*, 3> Lato2{};
    std::array<QLabel*, 3> Misura{};
    std::array<QLabel*, 2> DidascaliaLati{};
    std::array<EtichettaCliccabile*, 2> PosizioneA{};
    QWidget* FrameLatiKZ = nullptr;
    QLabel* DidascaliaLatiKZ = nullptr;
    std::array<QCheckBox*, 2> LatoKZ{};
    std::array<QLabel*, 2> EtichettaLatoKZ{};
    QCheckBox* Limitatore = nullptr;
    QWidget* FramePosizioniLimitatore = nullptr;
    std::array<QRadioButton*, 2> PosizioneLimitatore{};
    ModelloFlangie flange;
};

// The configuration of the committed unit on the gear selection window: the output
// side beside both lists, the IEC adapter, the options tab and the motor tab. One per
// window, made at the window's load; its handlers carry the names of the window's
// controls and events, and every control's signal and every call from code runs the
// same handler body (a value set by code runs nothing by itself).
class ConfigurazioneUnita final : public QObject {
    Q_OBJECT
public:
    explicit ConfigurazioneUnita(Form1& finestra);

    Form1& Finestra() { return f_; }

    // ---------------------------------------------------------------- output side
    std::array<ControlliUscita, 2> uscita;   // 0 gearmotor list, 1 gear-unit list

    // The record a list works on: 2 while it compares, else 1.
    qint16 Riga(bool riduttori) const;

    void ImpostazioniKZ(bool kz);
    void VisualizzaAlberiDisponibili(qint16 n);
    void VisualizzaAlberiDisponibiliPAM_HS(qint16 n);
    void Option_Albero_Click(int indice);
    void Option_Abero_PAM_Click(int indice);
    void VisualizzaFlangiedisponibili(qint16 n);
    void VisualizzaFlangiedisponibiliPAM_HS(qint16 n);
    void Check_flangia_Click();
    void Check4_Click();
    void Option_flangia_Click(int indice);
    void Option_flangia2_Click(int indice);
    void Option_F_Pam_HS_Click(int indice);
    void Option_F2_PAM_HS_Click(int indice);
    void Label68_Click(int indice);
    void Label68B_Click(int indice);
    void Label69_Click();
    void Check5_Click(int indice);
    void Option5_Click(int indice);
    void Check6_Click(int indice);
    void Label7_MouseMove(int indice);
    void Label70_MouseMove(int indice);
    // The output-side pictures of the list for record n from `tabella` (BMP_OUT,
    // BMP_Out_Bis, BMP_Out_F; ignored in series KZ).
    void ImpostaDisegniFlangie(const QString& tabella, qint16 n);
    void ImpostaDisegniFlangiePAM_HS(const QString& tabella, qint16 n);
    // A record's output configuration put back onto a list (the comparison).
    void ImpostaFlangiaAlbero(qint16 n);
    void ImpostaFlangiaAlberoPAM_HS(qint16 n);
    // Flange-side captions "1" and "2" of both lists after row 1's sides.
    void ColoraLatiFlangia();
    // After the output-form labels of a list are shown, and after a form is chosen.
    void DopoNomiUscita(bool riduttori);
    void DopoSceltaForma(bool riduttori);

    // ---------------------------------------------------------------- IEC adapter
    std::vector<QLabel*> Image_Pam;
    std::vector<EtichettaCliccabile*> Label_Pam;
    void VisualizzaCorniciPam();
    void Label_Pam_Click(int indice);
    void Image_Pam_Click(int indice) { Label_Pam_Click(indice); }
    void Option7_Click(int indice);
    QString AdattatorePamUltimo;
    QString AdattatorePamPrimo;
    qint16 PamDefOltreGamma = 0;

    // ---------------------------------------------------------------- options tab
    QGroupBox* Frame9 = nullptr;
    std::array<EtichettaCliccabile*, 6> Label38{};
    QGroupBox* Frame10 = nullptr;
    std::array<EtichettaCliccabile*, 4> Label39{};
    QGroupBox* Frame11 = nullptr;
    std::vector<EtichettaCliccabile*> Label40;
    QLabel* Label41 = nullptr;
    QGroupBox* Frame6 = nullptr;
    std::vector<EtichettaCliccabile*> Label83;
    QLabel* Label84 = nullptr;
    QCheckBox* Check3 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image5 = nullptr;
    QLabel* Image25 = nullptr;
    QLabel* Leggenda = nullptr;
    std::array<QLabel*, 2> Label_olio{};
    // The options and accessories the labels show (index = slot).
    QStringList CaptionOpzioni() const;
    QStringList CaptionAccessori() const;

    void LoadTab3();
    void ResettaLabel3();
    void ImpostaOpzioniRidStandard();
    void Label38_Click(int indice);
    void Label39_Click(int indice);
    void Label40_Click(int indice);
    void Label83_Click(int indice);
    void Label38_MouseMove(int indice);
    void Label39_MouseMove(int indice);
    void Label40_MouseMove(int indice);
    void Label83_MouseMove(int indice);
    void Check3_Click();
    void CreazioneLubrificante();

    // ---------------------------------------------------------------- motor tab
    std::array<QRadioButton*, 3> Option2{};
    QLabel* Label44 = nullptr;
    QComboBox* Combo2 = nullptr;
    QLabel* Label63 = nullptr;
    QComboBox* Combo3 = nullptr;
    QComboBox* Combo4 = nullptr;
    QComboBox* Combo5 = nullptr;
    QComboBox* Combo6 = nullptr;
    QComboBox* Combo9 = nullptr;
    QCheckBox* Check2 = nullptr;
    std::array<QRadioButton*, 2> Option6{};
    std::array<QLineEdit*, 2> Text13{};
    std::array<QLabel*, 3> Label53{};
    std::array<QRadioButton*, 2> Option_leva{};
    QLabel* Label51 = nullptr;
    QLabel* LabelLeva = nullptr;                      // title of the lever answers
    std::vector<EtichettaCliccabile*> Label56;
    QLabel* Image19 = nullptr;
    std::array<EtichettaCliccabile*, 17> Label57{};
    QLabel* Label54 = nullptr;
    QLabel* image34 = nullptr;
    QGroupBox* Frame13 = nullptr;
    std::vector<std::array<QLabel*, 4>> RigheDati;   // Label_testo, Label_Testo2, Label_numero, Label_unita

    void LoadTab4();
    // The tab entered from the options tab: loaded, and a motor configured here before
    // for the same unit kept.
    void EntraSchedaMotore();
    void SettaDefaultSelezioniMotore();
    void Option2_Click(int indice);
    void Option2_MouseMove(int indice);
    void Combo2_Click();
    void Combo3_Click();
    void Combo4_Click();
    void Combo5_Click();
    void Combo6_Click();
    void Combo9_Click();
    void Check2_Click();
    void Option6_Click(int indice);
    void Text13_Change(int indice);
    void Text13_LostFocus(int indice);
    // A voltage refused: told, and the box back to the voltage kept.
    void RifiutaTensione(int indice);
    // "Separata" ticked has its voltage, else the user is told and the box takes the focus.
    bool AlimentazioneCompleta();
    void Option_leva_Click(int indice);
    void Label56_Click(int indice);
    void Label56_MouseMove(int indice);
    void Label57_Click(int indice);
    void Label57_MouseMove(int indice);
    void Label9_Click(int indice);
    void Label9_MouseMove(int indice);
    void VisualizzaDatiTecMotore();

    // The window's hover refresh: tab n's pictures and colours back to the choices.
    void AggiornaDisegno(int n);

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaUscita(int lista);
    void CreaAdattatori();
    void CreaSchedaOpzioni();
    void CreaSchedaMotore();

    // Output side, shared by both lists.
    ControlliUscita& Lista(bool riduttori) { return uscita[riduttori ? 1 : 0]; }
    void AlberiDisponibili(bool riduttori, qint16 n);
    void SceltaAlbero(bool riduttori, int indice);
    void FlangieDisponibili(bool riduttori, qint16 n);
    void CheckFlangia_Click(bool riduttori);
    void Lato1_Click(bool riduttori, int indice);
    void Lato2_Click(bool riduttori, int indice);
    void DopoFlangia(bool riduttori, qint16 n, const SeguitoFlangia& s);
    void MostraFlangie(bool riduttori);
    void PosizioneA_Click(bool riduttori, int indice);
    void Disegni(bool riduttori, const QString& tabella, qint16 n);
    void TabellaSenzaFlangia(bool riduttori, qint16 n);
    void ImpostaFlangiaAlbero(bool riduttori, qint16 n);
    void SpuntaLatoKZ(bool riduttori, int lato);
    void SceltaPosizioneLimitatore(bool riduttori, int posizione);
    void AnteprimaUscita(bool riduttori, int indice);
    void AggiornaPrezzo(qint16 n);
    void RipristinaUscita(bool riduttori);

    // Options tab.
    EtichettaCliccabile* NuovaEtichettaOpzione(int k);
    EtichettaCliccabile* NuovaEtichettaAccessorio(int k);
    void ColoraSchedaRiduttore(int sotto = -1, int indice = -1);
    void MostraVariantePosizione(const QString& percorso, const QString& file);

    // Motor tab.
    // The supply as it was when the user began typing in voltage box i (none while the
    // box is not being typed in): a voltage refused brings it back whole, not a number
    // the designation took on the way (123 of 12345).
    std::array<std::optional<QString>, 2> alimentazionePrimaDiScrivere_;
    void ApplicaEsclusioniMotore();
    void ColoraLeve(int sotto = -1);
    void MostraLeva(const QString& codice);
    void AlimentazioneDaVoce();
    void ScegliIndice(QComboBox* lista, int indice);
    void ScegliOpzione(QRadioButton* opzione);
    void ImpostaSpunta(QCheckBox* casella, bool spuntata);

    Form1& f_;
    int levaScelta_ = 1;                   // the lever position shown blue ("AB" after a load)
    bool sceltaFlangiaInCorso_ = false;
    bool caricamentoMotoreInCorso_ = false;
    QString unitaSchedaMotore_;            // the unit the motor tab was last loaded for
    QString causaDisegni_;                 // why the options tab's drawings could not be made, told at its load
    int ultimoIngresso_ = 0;
    QString aiutoOpzione_;
    QString aiutoAccessorio_;
    QString aiutoVariante_;
    QString aiutoMotore_;
};

// The configuration of a window, made at the window's load.
ConfigurazioneUnita& Configurazione(Form1& finestra);

// Registers the configuration's handlers in the window's extensions (program start).
void RegistraConfigurazioneUnita();

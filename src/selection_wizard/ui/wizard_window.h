#pragma once

#include <QHash>
#include <QPixmap>
#include <QWidget>

#include <array>

#include "selection_wizard/wizard_logic.h"

class EtichettaCliccabile;
class QButtonGroup;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QStackedWidget;
class QTableView;

// The gear selection window: the input tab, the two product lists with their filters,
// the options and motor tabs (filled by the unit configuration through the window's
// extensions, wizard_extensions.h), and the moves between them. What it computes is
// the logic's (ProceduraSelezione); the window shows it and keeps its controls in step.
//
// Handlers carry the names of the controls and events they answer; "setting a control
// runs its handler" is always written out: a handler's body runs from the control's
// user signal or from an explicit call, never from a value set by code.
//
// Geometry in twips (15 twips = 1 pixel). Control arrays keep their indexes: slot 0 of
// an array whose first element is 1 is left empty.
class Form1 final : public QWidget {
    Q_OBJECT

public:
    // The window's load (Form_Load): a new selection, the input tab reset, captions translated.
    explicit Form1(QWidget* genitore = nullptr);
    ~Form1() override;

    ProceduraSelezione& Procedura() { return procedura_; }

    // ------------------------------------------------------------ tabs
    enum SchedaForm1 { SchedaIngresso = 0, SchedaMotoriduttori = 1, SchedaOpzioni = 2, SchedaMotore = 3,
                       SchedaRiduttori = 4 };
    int Scheda() const;
    // Moves the strip to a tab as SSTab1.Tab := n: a tab beyond the limit reached, or off
    // the road of the input kind, is refused silently; otherwise the tab is entered.
    void ImpostaScheda(int scheda);
    bool SchedaAbilitata(int scheda) const;
    void AbilitaSchermate(int n);
    void DisabilitaSchermate(int n);
    // Pointer over a tab's background: tool pictures and hover pictures put back.
    void SSTab1_MouseMove();
    void CaricaDisegniBottoni();

    // ------------------------------------------------------------ Next, Back, Exit
    void Image6_Click(int k);
    void Image7_Click(int k);
    void Image8_Click(int k);
    void Image35_Click(int k);

    // ------------------------------------------------------------ input tab
    void LoadTab1();
    void Command8_Click(int i);
    void Option50_Click(int j);
    void Option1_Click(int j);
    void ComboPotenze_Click();
    void Text_FA_Change();
    void Text_FA_KeyPress();
    void Text_n2_Change();
    void Option3_Click(int j);
    void Option4_Click(int j);
    void Option_Selezione_Click(int j);
    void Text1_Change();
    void Text1_KeyPress();
    void Text1_LostFocus();
    void Text2_Change();
    void Text2_LostFocus();
    void Text_FA_LostFocus();
    void Text_n2_LostFocus();
    void Combo1_Click();
    void Label15_Click();
    void Label61_Click();
    void Label64_Click();

    // ------------------------------------------------------------ product lists
    // First entry of a list tab: the list loaded, the row nearest the requirement
    // selected and committed.
    void CaricaSchedaMotoriduttori();
    void CaricaSchedaRiduttori();
    // Select grid row `riga` (1 = first) from code and commit it; <= 0 does nothing.
    void ImpostaGridBaner(int riga);
    void ImpostaGridBanerPAM_HS(int riga);
    // The grids' row clicks: the row becomes the selection (element 1, or 2 while comparing).
    void MSFlexGrid1_Click();
    void MSFlexGrid2_Click();
    // The grid's current row (1 = first data row), 0 when none.
    int RigaCorrente(const QTableView& griglia) const;
    // Shows the grids' layout, heading pictures and filter lists after a (re)load.
    void MostraGrigliaMotoriduttori();
    void MostraGrigliaRiduttori();
    void VisualizzaDisegno(const QString& tipoIngresso);
    void VisualizzaRigaPAM_HS();

    // ------------------------------------------------------------ filters
    void ComboFiltro_Click(int i);
    void ComboFilp_Click(int i);
    void ComboPos_Click(int i);
    void DBCombo_FilPerc_Click(int i);
    void DBCombo_posiziona_PAM_Click();
    void Label29_Click();
    void Label66_Click();
    void MostraComboFiltro(QComboBox* combo);
    void PosizionaFlagFiltri();
    void PosizionaFlagFiltriPAM_HS();

    // ------------------------------------------------------------ output forms and captions
    void ImpostaUsciteTutte(const QString& serie, int k);
    void ImpostaNomiUscitaCorrelate();
    void ImpostaNomiUscitaCorrelatePAM_HS();
    void Label7_Click(int indice);
    void Label70_Click(int indice);
    void VisualizzaDesignazioneRiduttore();
    void VisualizzaDesignazioneMotore();

    // ------------------------------------------------------------ window state (-1 / 0)
    qint16 AggiornamentoDisegnoInCorso = 0;
    qint16 PrimoIngressoScheda = 0;
    qint16 CaricaSchedaRiduttore = 0;
    qint16 RidisegnaIngresso = 0;
    qint16 RidisegnaUscita = 0;
    qint16 RidisegnaSchedaRiduttore = 0;
    qint16 RidisegnaSchedaMotore = 0;
    qint16 SelezioneRigaDaCodice = 0;

    // ------------------------------------------------------------ controls
    QGroupBox* Frame1 = nullptr;
    QLabel* Label14 = nullptr;                           // gear-unit designation
    QGroupBox* Frame2 = nullptr;
    EtichettaCliccabile* Label15 = nullptr;              // motor designation
    QStackedWidget* SSTab1 = nullptr;
    std::array<QWidget*, 5> Pagina{};                    // the five tabs
    std::array<QWidget*, 5> Frame4{};                    // tool frames
    std::array<EtichettaCliccabile*, 5> Image6{};        // Next
    std::array<EtichettaCliccabile*, 5> Image7{};        // Back
    std::array<EtichettaCliccabile*, 5> Image8{};        // Exit
    std::array<EtichettaCliccabile*, 5> Image35{};       // help

    // tab 0
    std::array<EtichettaCliccabile*, 5> Command8{};      // 1 S, 2 P, 3 PAM, 4 HS
    std::array<QLabel*, 5> DidascaliaCommand8{};         // Label17 .. Label20
    std::array<QGroupBox*, 3> Framedef{};                // 1 frequency, 2 pole set
    std::array<QRadioButton*, 3> Option50{};
    QWidget* Frame_motoriduttori = nullptr;
    std::array<QRadioButton*, 5> Option1{};
    std::array<QLabel*, 5> LabelPoli{};
    QGroupBox* FramePW = nullptr;
    QComboBox* ComboPotenze = nullptr;
    QGroupBox* Frame22 = nullptr;
    QLineEdit* Text_FA = nullptr;
    EtichettaCliccabile* Label61 = nullptr;
    QGroupBox* Frame7 = nullptr;
    QLineEdit* Text_n2 = nullptr;
    QLabel* Range_n2 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label58 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label59 = nullptr;
    QLabel* Label60 = nullptr;
    QWidget* Frame_PAM_HS = nullptr;
    QGroupBox* Frame23 = nullptr;
    std::array<QRadioButton*, 4> Option3{};
    QGroupBox* Frame24 = nullptr;
    std::array<QRadioButton*, 2> Option4{};
    QGroupBox* Frame14 = nullptr;
    std::array<QRadioButton*, 2> Option_Selezione{};
    QLineEdit* Text1 = nullptr;
    QLabel* Label62 = nullptr;
    QGroupBox* Frame15 = nullptr;
    QLineEdit* Text2 = nullptr;
    EtichettaCliccabile* Label64 = nullptr;
    QLabel* Range_fs = nullptr;
    QGroupBox* Frame18 = nullptr;
    QComboBox* Combo1 = nullptr;

    // tab 1
    QWidget* Frame20 = nullptr;                          // filter row
    std::array<QComboBox*, 6> ComboFiltro{};
    std::array<EtichettaCliccabile*, 6> Image14{};
    std::array<QComboBox*, 3> ComboFilp{};
    std::array<EtichettaCliccabile*, 3> Image16{};
    std::array<QComboBox*, 2> ComboPos{};
    std::array<EtichettaCliccabile*, 2> Image15{};
    EtichettaCliccabile* Label29 = nullptr;              // "Reset filtri"
    QLabel* Image17 = nullptr;
    QLabel* Picture3 = nullptr;                          // heading
    QTableView* MSFlexGrid1 = nullptr;
    std::array<EtichettaCliccabile*, 3> Label9{};        // 1 compact, 2 IEC motor
    std::array<QWidget*, 3> Frame3{};                    // output-form columns (2 on tab 4)
    std::array<EtichettaCliccabile*, 13> Label7{};
    QLabel* Picture2 = nullptr;
    QLabel* Picture1 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Mostran2 = nullptr;
    QCheckBox* CONFRONTA = nullptr;
    EtichettaCliccabile* Image13 = nullptr;              // application report
    QGroupBox* FrameDati = nullptr;                      // data panel of the gearmotor list

    // tab 2 and 3
    std::array<EtichettaCliccabile*, 2> Image31{};       // DXF: 0 tab 3, 1 tab 2
    std::array<EtichettaCliccabile*, 2> Label37{};
    QGroupBox* Frame12 = nullptr;
    QLabel* Label42 = nullptr;

    // tab 4
    QWidget* Frame28 = nullptr;
    std::array<QComboBox*, 5> DBCombo_FilPerc{};
    std::array<EtichettaCliccabile*, 5> ImagePAM_HS_flag{};
    QComboBox* DBCombo_posiziona_PAM = nullptr;
    EtichettaCliccabile* Image30 = nullptr;
    EtichettaCliccabile* Label66 = nullptr;              // "Annulla filtri"
    QLabel* Image20 = nullptr;
    QLabel* Picture4 = nullptr;
    QTableView* MSFlexGrid2 = nullptr;
    QWidget* Frame25 = nullptr;
    std::array<EtichettaCliccabile*, 13> Label70{};
    QLabel* Image29 = nullptr;
    QLabel* Image28 = nullptr;
    QLabel* Image27 = nullptr;
    QLabel* Label69 = nullptr;
    QLabel* Image32 = nullptr;
    QGroupBox* Frame33 = nullptr;
    std::array<QRadioButton*, 2> Option7{};              // B5, B14
    QGroupBox* FrameDatiPAM_HS = nullptr;                // data panel of the gear-unit list

    // The pictures of the tool buttons and flags by their place in the window's picture list.
    QPixmap ImageList1(int indice);
    // Entry of a series in the tables kept per series (A 1, S 2, C 3, F 4, KZ 5); 0 for another code.
    static int IndiceSerie(const QString& serie);

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaControlli();
    void CreaSchedaIngresso(QWidget* pagina);
    void CreaSchedaMotoriduttori(QWidget* pagina);
    void CreaSchedaRiduttori(QWidget* pagina);
    void CreaSchedeConfigurazione();
    void CreaBarraStrumenti(int k);
    void Traduci();

    void SSTab1_Click(int precedente);
    void EntraSchedaLista(bool riduttori);
    bool ConfermaIngressi();
    void TerminaConfronto(bool riduttori);
    void LasciaProcedura();
    void Scarica();

    void AzzeraDatiSchedaInizialie();
    void RipristinaDisegniInizioOriginali();
    void IngressoCambiato();
    void MostraPoli();
    void RiempiPotenze(const QStringList& voci);
    void PremiTipoIngresso(int i);
    void DeselezionaTutti(const std::array<QRadioButton*, 4>& gruppo, QButtonGroup* esclusivo);
    void AbilitaTuttiRiduttori(bool tutti);

    void PreparaPrimoIngresso(bool riduttori);
    void CollegaBandiere();
    void ApplicaLayout(QTableView* griglia, const std::vector<LayoutColonna>& layout);
    void MostraListaFiltro(QComboBox* combo, EtichettaCliccabile* bandiera, const ListaFiltro& lista,
                           const QTableView* griglia, QWidget* riga);
    void AggiornaListeMotoriduttori();
    void AggiornaListeRiduttori();
    void DopoFiltroMotoriduttori(int riga);
    void DopoFiltroRiduttori(int riga);
    void SelezionaRiga(QTableView* griglia, int riga);

    void Commit(bool riduttori, int riga);
    bool CommitMotoriduttore(int riga, QString& errore);
    bool CommitRiduttore(int riga, QString& errore);
    void FlangiaAdattatore(int n);
    void DatiSerieKZ(qint16 n, bool riduttori);
    void ColoraFormaScelta(bool riduttori);
    void ScegliFormaIniziale(bool riduttori);
    void ScegliForma(bool riduttori, int indice);

    ProceduraSelezione procedura_;
    std::array<bool, 5> schedaAbilitata_{};
    QButtonGroup* gruppoOption3_ = nullptr;
    QButtonGroup* gruppoOption4_ = nullptr;
    QButtonGroup* gruppoOption1_ = nullptr;
    QHash<int, QPixmap> immagini_;
    // Label15_Click: the place and width the motor designation had before it was widened.
    int frame2Sinistra_ = 0;
    int frame2Larghezza_ = 0;
    int label15Larghezza_ = 0;
    int giriScelti_ = -1;                  // the input-speed button chosen last
    bool commitInCorso_ = false;
    bool scaricata_ = false;
};

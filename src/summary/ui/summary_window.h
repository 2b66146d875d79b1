#pragma once

#include <QHash>
#include <QModelIndex>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "summary/selection_rebuild.h"
#include "summary/summary_page.h"

class EtichettaCliccabile;
class ModelloListaRiassunto;
class PulsanteImmagine;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QTableView;

// The summary window: the summary page of the current selection (gear-unit, motor and
// application blocks, summary_page.h) and the list page of the saved selections
// (saved_list_page.h) in the same place, under the gear-unit and motor designations.
// What the pages show is the logic's; the window lays it out and runs the commands.
//
// There is one window object (summary_registration.h). Its construction is the load
// (Form_Load), Scarica() the unload; every show runs Form_Activate.
//
// Geometry in twips (15 twips = 1 pixel). Control arrays keep the catalogue's indexes.
class Form_Riassunto final : public QWidget {
    Q_OBJECT

public:
    explicit Form_Riassunto(QWidget* genitore = nullptr);
    ~Form_Riassunto() override;

    // ------------------------------------------------------------ life
    void Form_Activate();
    // Unload: the shared flags of a loaded window cleared, the window gone.
    void Scarica();
    // The caption of the window and of its child window in the main frame.
    void ImpostaTitolo(const QString& titolo);

    // ------------------------------------------------------------ summary page
    void CaricaDisegniBottoni();
    void Repaint_Bottoni();
    void Crea_Riassunto();
    const PaginaRiassunto& Pagina() const { return pagina_; }

    // ------------------------------------------------------------ list page
    void CreaNuovaLista();
    void CaricaListaSalvataGrid();
    void AggiungiSelezioneCorrenteLista();
    void EliminaSelezioneNum(int riga);
    void EliminaSelezioneCorrenteLista();
    void AbilitaFunzioniAppropiate();
    void ResettaLista();
    void SchermataLista();
    void ResizeCheck();
    void AggiungiNuovaSelezione();
    void InizializzaHelpBottoni();
    // Reopens the selection in IstantaneaSelezione in the wizard. False (with the
    // message, nothing changed) for a quick selection.
    bool RiprisitnaSelezione();
    void StampaTutto();
    void StampaSelezioni();
    // Back from printing: the working selection the print put aside is the working one
    // again (each printed row was it in turn).
    void RimettiSelezioneMessaDaParte();

    // ------------------------------------------------------------ list files
    // Loads a list file chosen by the user in place of the working list.
    void CaricaSelezione();
    // Saves the working list to its list file; -1 always asks for the file (SAVE AS),
    // 0 only while none was chosen. True when the list was saved.
    bool SaveDatabaseSelezioni(qint16 forza);
    // Tests: gives the chosen file instead of the dialogs ("" = cancelled).
    std::function<QString(bool salva)> sceltaFile;

    // ------------------------------------------------------------ handlers
    void Image6_Click(int indice);   // forward
    void Image7_Click(int indice);   // back
    void Image8_Click(int indice);   // exit
    void Image1_Click(int indice);   // help
    void Label15_Click();
    void Comando_Click(int indice);  // the seven list commands (Image3 / Label5)
    void Image2_Click(int indice);   // SAVE, SAVE AS
    void Archivio_Click(bool suDidascalia);
    void Email_Click();
    void MSFlexGrid1_DblClick(int riga);
    void Check_stampa_Click(int riga);
    // A code or quantity being typed in the grid taken as leaving the cell takes it:
    // true when none is open or the list took it; false when the list refused it (the
    // user was told) and the cell is open again with the text typed.
    bool CellaPresa();
    // The same where nobody can be asked: the cell closed, a value the list refuses
    // dropped without a word.
    void CellaPresaSenzaChiedere();
    bool CellaInScrittura() const;

    // ------------------------------------------------------------ controls
    QGroupBox* Frame1 = nullptr;
    QLabel* Label14 = nullptr;
    QGroupBox* Frame2 = nullptr;
    EtichettaCliccabile* Label15 = nullptr;
    QFrame* Frame3 = nullptr;                        // summary page
    QFrame* Frame5 = nullptr;                        // list page
    std::array<QFrame*, 5> Frame4{};                 // 0 list page, 4 summary page
    std::array<EtichettaCliccabile*, 2> Image6{};    // 0 list page, 1 summary page
    std::array<EtichettaCliccabile*, 2> Image7{};
    std::array<EtichettaCliccabile*, 2> Image8{};
    std::array<EtichettaCliccabile*, 2> Image1{};
    std::array<QLabel*, 3> Label10{};
    std::array<QFrame*, 4> Shape{};                  // 1, 2, 3
    QLabel* Image9 = nullptr;
    // Row labels of the summary page, grown on demand (element 0 from the design).
    std::vector<QLabel*> Label_Riduttore, Label_Dati_R, Label_Unita_R, Label_Estra_R;
    std::vector<QLabel*> Label_Motore, Label_Dati_M, Label_Unita_M, Label_Estra_M;

    QTableView* MSFlexGrid1 = nullptr;
    std::vector<QCheckBox*> Check_stampa;            // by row (element 0 unused)
    std::array<QLabel*, 3> Image5{};                 // current-row markers: 0 red, 1 yellow, 2 green
    QLabel* Image11 = nullptr;                       // printer over the print boxes
    std::array<PulsanteImmagine*, 7> Comandi{};      // Image3 / Label5
    std::array<PulsanteImmagine*, 2> Salva{};        // Image2 / Label3: SAVE, SAVE AS
    PulsanteImmagine* Archivio = nullptr;            // Image12 / Label9
    PulsanteImmagine* Email = nullptr;               // Image4 / Label1
    QFrame* Frame7 = nullptr;
    QFrame* Frame6 = nullptr;
    QLabel* Label4 = nullptr;

    // Pictures of the buttons by their index in the window's picture list (1-18).
    QPixmap ImageList1(int indice);

protected:
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaControlli();
    void CreaPaginaRiassunto();
    void CreaPaginaLista();
    void CreaNavigazione(QFrame* pagina, int indiceFrame, int indice, int alto);
    QLabel* NuovaEtichetta(std::vector<QLabel*>& insieme);
    void MostraRiga(const RigaRiassunto& riga, size_t n, std::vector<QLabel*>& didascalie,
                    std::vector<QLabel*>& valori, std::vector<QLabel*>& unita, std::vector<QLabel*>& extra);
    void Illumina(int tipo, int indice);
    void AggiornaGriglia();
    void MostraSummaryPage();
    // The designations over both pages, for the page shown.
    void MostraTestata();
    void NascondiPerNuovaVisita();
    int RigaGrigliaSelezionata(int& ultima) const;
    bool OffertaDisponibile() const;

    ModelloListaRiassunto* modello_ = nullptr;
    PaginaRiassunto pagina_;
    QHash<int, QPixmap> immagini_;
    bool bottoniDaRidisegnare_ = false;   // BottoniDaRidisegnare
    bool bottonePremuto_ = false;         // BottonePremuto
    bool scaricata_ = false;
    std::optional<SelezioneDiLavoro> selezioneMessaDaParte_;
    // The grid's cell editor closed: its cell and the text typed; nullopt when none is open.
    std::optional<std::pair<QModelIndex, QString>> ChiudiCella();
    // Label15_Click: the motor panel's design place.
    int frame2Sinistra_ = 0;
};

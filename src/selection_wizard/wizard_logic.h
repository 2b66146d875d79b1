#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include "selection_state/records.h"
#include "selection_state/snapshot.h"
#include "selection_wizard/filter_columns.h"
#include "selection_wizard/grid_columns.h"
#include "selection_wizard/grid_model.h"
#include "selection_wizard/required_ranges.h"
#include "selection_wizard/row_search.h"

// A filter list of a product grid as the logic leaves it; the window shows it under
// grid column `colonna` (behind its flag) and offers `voci`.
struct ListaFiltro {
    QString voce;          // the filter's column entry; "" when the slot has no filter
    int colonna = -1;      // grid column it works on; -1 when the grid has no such column
    QStringList voci;      // the values offered
    QString testo;         // the value shown or chosen; "" for none
    QString sql;           // the statement that filled it
};

struct ListeFiltri {
    Array1<ListaFiltro, 5> semplici;            // ComboFiltro: value filters, gearmotor grid
    Array1<ListaFiltro, 2> percentuale;         // ComboFilp: bands, gearmotor grid
    ListaFiltro posiziona;                      // ComboPos(1): positioning by n2, gearmotor grid
    Array1<ListaFiltro, 4> percentualePAM_HS;   // DBCombo_FilPerc: bands, gear-unit grid
    ListaFiltro posizionaPAM_HS;                // DBCombo_posiziona_PAM: positioning by size
};

// The logic of the gear selection window (Form1): the window's own state (its module
// variables under the names the system uses) and one operation per event the window
// handles. The window binds its controls to it: it passes what a control holds, shows
// the lists, grids and captions returned, and selects and commits the grid row an
// operation returns (ImpostaGridBaner / ImpostaGridBanerPAM_HS). A returned grid row
// of 0 selects nothing.
//
// It works on the shared records (StatoSelezione, RigheSelezione, the wizard globals)
// and on the series connection DBSerie. Messages go through MsgBox.
class ProceduraSelezione {
public:
    ProceduraSelezione();

    // ---------------------------------------------------------------- input tab
    // The window's load: a new selection at 50 Hz with the single-speed pole set, the
    // filter columns of the series read, the input tab reset. Returns the power list.
    QStringList CaricaProcedura();
    // LoadTab1: the input tab back to its start (also when a series is chosen again and
    // before a replay). Returns the power list.
    QStringList LoadTab1();
    // The power list of the current pole set and input kind (LoadTab1, input kind, pole set).
    QStringList CaricaPotenze();
    // Command8(k): a new selection of input kind "S", "P", "PAM" or "HS" (records reset,
    // gear units at 50 Hz). Returns the power list for a gearmotor kind.
    QStringList ScegliTipoIngresso(const QString& tipoIngresso);
    // Option50: mains frequency 50 or 60 (60 takes the single-speed pole set and the
    // motor option "PN"); the filter columns are read again. Returns the power list.
    QStringList ScegliFrequenza(qint16 frequenza);
    // Option1: pole set "2/4/6", "2/4", "2/6", "2/8", "2/12". Returns the power list.
    QStringList ScegliPolarita(const QString& polarita);
    // ComboPotenze: the chosen power entry. False (with a message) when the power has
    // no gearmotor table or an empty one.
    bool ScegliPotenza(const QString& voce);
    // Text_FA change: the typed service factor; returns the output-speed range caption
    // ("" hides it: empty box, a text the box refuses, a factor no gearmotor of the
    // power meets). Nothing is told while the user types: the box tells it as it is left.
    QString ImpostaFattoreServizio(const QString& testo);
    // What is wrong with the gearmotor service factor typed ("" when the box takes it):
    // no number, outside IntervalloFattoreServizio, or a factor whose band holds no
    // gearmotor of the power ("Fattore di Applicazione troppo elevato").
    QString ProblemaFattoreServizio(const QString& testo) const;
    // Next on the input tab, gearmotors: stores the service factor and the required
    // output speed (empty boxes read 0). False, with a message, for a text that is no
    // number or a power without a gearmotor table.
    bool ConfermaIngressiMotoriduttore(const QString& testoFs, const QString& testoN2);

    // Option3: input speed 2800, 1400, 900, 500; returns the range caption of the
    // torque or power box ("10 < M2 < 1000").
    QString ScegliGiriIngresso(qint32 giriIngresso, bool perCoppia);
    // Option4: gear-unit grid restricted by the typed data ("Filtra") or whole.
    void ScegliModoGriglia(bool filtra);
    bool ModoFiltrato() const { return filtra_; }
    // Option_Selezione: requirement as torque M2 or as power P1; returns the range caption.
    QString ScegliSelezionePer(bool perCoppia);
    // Text1 change: stores the typed torque or power only when it is a number above 0
    // within the range; returns the service-factor range caption ("" hides it).
    QString ImpostaValoreCoppiaPotenza(const QString& testo);
    // Text1 losing the focus: false, with the message, for a value that is refused.
    bool VerificaValoreCoppiaPotenza(const QString& testo);
    // That message ("" for a value the box takes).
    QString ProblemaValoreCoppiaPotenza(const QString& testo) const;
    // Text2 change: the gear-unit service factor; the output speeds that fit ("Combo1").
    // An empty box, a text the box refuses or a missing torque or power gives none;
    // when none fits: "Nessun Valore di n2 trovati con questo valore di S".
    RangeN2Riduttori ImpostaFattoreServizioRiduttore(const QString& testo);
    // What is wrong with the gear-unit service factor typed ("" when the box takes it):
    // no number, or outside the range its label shows for the torque or power typed
    // ("0,9 < S < 2,0"; IntervalloFattoreServizio while none shows).
    QString ProblemaFattoreServizioRiduttore(const QString& testo) const;
    // Next on the input tab, gear units: the grid mode, the service factor and the
    // chosen output speed. Filtering needs a valid torque or power: false with its message.
    bool ConfermaIngressiRiduttore(const QString& testoFs, const QString& testoN2);

    // ---------------------------------------------------------------- product grids
    ModelloGriglia& GrigliaMotoriduttori() { return grigliaMotoriduttori_; }
    ModelloGriglia& GrigliaRiduttori() { return grigliaRiduttori_; }
    // The grid of the current input kind.
    ModelloGriglia& GrigliaCorrente();
    bool GrigliaRiduttoriCorrente() const;
    // First load of the gearmotor grid (condition "" = its own base condition). False,
    // with the grid emptied and a message, when the power has no gearmotor table.
    bool LoadTab2(const QString& condizione);
    // First load of the gear-unit grid. False when the grid is to be filtered but the
    // typed torque or power is missing (message).
    bool LoadTab5(const QString& condizione);
    // First entry of the grid tab: loads the grid and returns the row nearest the
    // required data (row 1 without a required n2), 0 when the grid could not load.
    int EntraSchedaMotoriduttori();
    int EntraSchedaRiduttori();
    // Reload after a series switch (the caller has set NomeTabellaGriglia for the
    // gearmotor grid); the caller then positions the row (PosizionaRiga...).
    void InizializzaSerie();
    void InizializzaSeriePAM_HS();
    // The base condition of the gear-unit grid: the band of the typed data when
    // filtered, the KZ exclusion in series KZ.
    QString CondizioneBaseRiduttori() const;
    // Layout of the current grids by column name.
    std::vector<LayoutColonna> ImpostaGrid() const;
    std::vector<LayoutColonna> ImpostaGridPAM_HS() const;

    // ---------------------------------------------------------------- filters
    const ListeFiltri& Liste() const { return liste_; }
    void CreaFiltriSemplici(const QString& condizione);
    void CreaFiltriSempliciPercentuale(const QString& condizione);
    void CreaFiltriPosiziona(const QString& condizione);
    void CreaFiltriSempliciPercentualePAM_HS(const QString& condizione);
    void CreaFiltriPosizionaPAM_HS(const QString& condizione);
    // Choices in the lists: each returns the grid row to select and commit. `area` is
    // the part of a data-bound list that was clicked (0 button, 1 text, 2 list).
    int ComboFiltro_Click(int indice, const QString& testo);
    int ComboFilp_Click(int indice, int area, const QString& testo);
    int DBCombo_FilPerc_Click(int indice, int area, const QString& testo);
    int ComboPos_Click(int indice, int area, const QString& testo);
    int DBCombo_posiziona_PAM_Click(const QString& testo);
    // "Reset filtri" and "Annulla filtri".
    int Label29_Click();
    int Label66_Click();
    void AzzeraFiltri();
    void AzzeraFiltriPAM_HS();

    // ---------------------------------------------------------------- row searches
    // Each walks the rows the grid shows, in the grid's order, and returns the grid row
    // to select (0: none; "ATTENZIONE!!! Nessun record trovato " when the grid is empty).
    // References are 50 Hz values; `condizione` restricts the rows further when it is
    // not the grid's own condition.
    int PoszionaFiltroRiga(const QString& condizione, float n2, float fs);
    int PoszionaFiltroRigaPAM_HS(const QString& condizione, float n2, float m2);
    int PosizionaFiltroRiga_2_PAM_HS(const QString& condizione, float n2, float fs);
    int PoszionaFiltroRigaTipoPAM_HS(const QString& condizione, const QString& size, float n2, float m2);
    // After a series switch: -1 the row kept in RigheSelezione(1), 0 the row nearest the
    // comparison reference.
    int PosizionaRiga(qint16 modo);
    int PosizionaRigaPAM_HS(qint16 modo);
    // The row of a saved selection in the grid now shown: the same catalogue type with
    // the stored output speed and torque. 0 when the grid holds no such unit: the
    // user is told, and no other unit is restored.
    int PosizionaRigaSalvata(const RecIstantaneaSelezione& salvata);

    // ---------------------------------------------------------------- the two selections
    void LeggiFiltri(int n);
    void LeggiFiltriPAM_HS(int n);
    void ImpostaFiltro(int a, int b);
    void ImpostaFiltroInizializza(int a, int b);
    void ImpostaPercentualeFiltri();
    void AzzeraFiltro(int n);
    void ScambiaFiltri(int a, int b);
    void ScambiaFiltriPAM_HS(int a, int b);
    void RefeshFiltri(int a, int b);
    void RefeshFiltriPAM_HS(int a, int b);
    void RigeneraFiltri(int n);
    void RigeneraFiltriPAM_HS(int n);
    void RigeneraTabelle();

    // ---------------------------------------------------------------- window state
    QString TabellaPotenze = QStringLiteral("Potenze");
    RangeCoppiaPotenza RangeRiduttori;      // RangeMinimo/RangeMassimo and the shown bounds
    qint16 AvvisoFsAttivo = -1;
    qint16 MessaggiAbilitati = -1;
    qint16 EventiFiltriAbilitati = -1;
    QString NomeTabellaGriglia;
    QString CampiGriglia;
    QString WhereGriglia;                   // base condition of the grid (the wizard code's CondizioneGriglia)
    QString WhereFiltriSemplici;
    QString WhereFiltriPercentuale;
    ColonneFiltri Colonne;
    bool Confronta = false;                 // the CONFRONTA box: gearmotor grid on selection 2
    qint16 ConfrontoPamHs = 0;              // -1: gear-unit grid on selection 2
    qint16 SerieCambiataDaConfronto = 0;
    // Last text each data-bound list reported (ComboFilp 1-2, DBCombo_FilPerc 1-4).
    Array1<QString, 2> UltimoValoreFilp;
    Array1<QString, 4> UltimoValoreFilPerc;
    QString UltimoValorePos;
    QString UltimoValorePosizionaPAM;

private:
    QString TabellaGrigliaRiduttori() const;
    // The gearmotor table of a power; without one the user is told, unless the
    // catalogue could not be read: its failure, told already, is the cause.
    QString TabellaMotoriduttori(const QString& potenza) const;
    int SelezioneAttiva() const;
    int SelezioneAttivaRiduttori() const;
    void RileggiColonneFiltri();
    // The grid query under WhereGriglia with the filter parts emptied and the lists built again.
    void CaricaMotoriduttori();
    void CaricaRiduttori();
    // Runs the grid statement into the grid of its kind and remembers its condition.
    void EseguiGriglia(bool riduttori, const QString& sql, const QString& condizione);
    QString RiesegueGrigliaMotoriduttori();
    QString RiesegueGrigliaRiduttori();
    int CercaDopoFiltroMotoriduttori(const QString& condizione);
    int CercaDopoFiltroRiduttori(const QString& condizione);
    float RiferimentoN2(int n) const;
    void RiempiLista(ListaFiltro& lista, const QString& sql);
    void RiempiDaSalvato(ListaFiltro& lista, const QString& sql);
    // The lists refilled for the state of selection `entrata`, the window having shown
    // that of `lasciata`: a list with a value in the entered state shows it chosen, one
    // that had a value only in the left state is refilled with nothing chosen.
    void RicaricaSemplici(const RecSelezione& lasciata, const RecSelezione& entrata);
    void RicaricaBande(const RecSelezione& lasciata, const RecSelezione& entrata, bool riduttori);
    // The requested columns of the grid's rows, in the grid's order: from the grid when
    // it has them all and shows exactly `condizione`, else from `sqlCompagno` row by row.
    // Values are read in place, never copied.
    struct RigheGriglia {
        RecordsetPtr sorgente;
        std::vector<int> campi;       // field of each requested column in `sorgente`
        std::vector<int> posizioni;   // row of `sorgente` of each element
        std::vector<int> righe;       // grid row of each element
        size_t size() const { return righe.size(); }
        bool empty() const { return righe.empty(); }
        const QVariant& Valore(size_t k, size_t colonna) const;
    };
    RigheGriglia LeggiRigheGriglia(bool riduttori, const QStringList& colonne, const QString& condizione,
                                   const QString& sqlCompagno) const;
    int Risultato(const RigheGriglia& r, int indice) const;
    static std::vector<RigaRicercaRiduttore> RigheRiduttori(const RigheGriglia& g, size_t valore, int size = -1);

    ModelloGriglia grigliaMotoriduttori_;
    ModelloGriglia grigliaRiduttori_;
    QString condizioneMotoriduttori_;   // the WHERE the grid's rows were read under
    QString condizioneRiduttori_;
    ListeFiltri liste_;
    bool filtra_ = true;
    bool fattoreSenzaRighe_ = false;   // the typed gearmotor factor's band holds no row
};

// The two-speed pole sets and the single-speed one.
bool PolaritaDueVelocita(const QString& polarita);

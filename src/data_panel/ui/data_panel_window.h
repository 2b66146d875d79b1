#pragma once

#include <QObject>
#include <QString>
#include <QtGlobal>

#include <array>

#include "data_panel/comparison.h"

class EtichettaCliccabile;
class FinestraAttesa;
class Form1;
class QGroupBox;
class QLabel;

// The data panels under the two product lists of the gear selection window, with the
// buttons of the second selection, the swap, the drawing and the series search, the
// comparison labels and the series switch. One per window, made on first use; it
// shows what its logic (ConfrontoSerie) composes.
class PannelloDati final : public QObject {
    Q_OBJECT

public:
    explicit PannelloDati(Form1& finestra);
    ~PannelloDati() override;

    // The panel of a window, made (and translated) on first use.
    static PannelloDati& Di(Form1& finestra);

    ConfrontoSerie Confronto;
    qint16 IgnoraClickConfronta = 0;
    qint16 SerieEvidenziata = -1;    // comparison label whose series picture is shown; -1 none

    // ------------------------------------------------ entries from the window
    void AggiornaPrezzoMotoriduttore(qint16 n);
    void PrimoIngressoLista();
    void ReimpostaConfronti();
    void DatiPrecedenteSelezione();
    void DatiPrecedenteSelezionePAM_HS();
    // The tab refresh: the button looks and the series pictures put back.
    void AggiornaDisegno(int scheda);

    // ------------------------------------------------ buttons
    void Image9_Click();
    void CONFRONTA_Click();
    void Image21_Click();
    void Image10_Click();
    void Image24_Click();
    void Image11_Click();
    void Image23_Click();
    void Image12_Click();
    void Image22_Click();
    void LabelConfronto_Click(int indice);
    void LabelPam_Confronto_Click(int indice);
    void LabelConfronto_MouseMove(int indice);
    void LabelPam_Confronto_MouseMove(int indice);

    // Shows the captions the logic holds.
    void MostraEtichette();

    // ------------------------------------------------ controls (places in twips as the window's)
    QGroupBox* Frame21 = nullptr;                        // the window's FrameDati
    std::array<QLabel*, 4> RigheMotoriduttori{};         // 1 Label10, 2 Label11, 3 Label12
    QLabel* Label85_0 = nullptr;
    EtichettaCliccabile* Image9 = nullptr;               // compare
    EtichettaCliccabile* Image10 = nullptr;              // swap
    EtichettaCliccabile* Image11 = nullptr;              // other series
    EtichettaCliccabile* Image12 = nullptr;              // drawing
    std::array<EtichettaCliccabile*, 5> LabelConfronto{};
    QLabel* Image3 = nullptr;                            // series picture
    QLabel* Label13 = nullptr;                           // search data

    QGroupBox* Frame29 = nullptr;                        // the window's FrameDatiPAM_HS
    std::array<QLabel*, 4> RigheRiduttori{};             // 1 LabelPAM1, 2 LabelPAM2, 3 LabelPAM3
    QLabel* Label85_1 = nullptr;
    EtichettaCliccabile* Image21 = nullptr;
    EtichettaCliccabile* Image22 = nullptr;
    EtichettaCliccabile* Image23 = nullptr;
    EtichettaCliccabile* Image24 = nullptr;
    std::array<EtichettaCliccabile*, 5> LabelPam_Confronto{};
    QLabel* Image26 = nullptr;
    QLabel* Label75 = nullptr;

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void CreaPannello(bool riduttori);
    void CaricaDisegniBottoni();
    void AccendiBottoneDisegno(bool riduttori);
    void Confronta(bool riduttori, bool entra);
    void Scambia(bool riduttori);
    void CercaSerie(bool riduttori);
    void MostraDisegni(bool riduttori);
    void CambiaSerie(bool riduttori, int indice);
    void EvidenziaSerie(bool riduttori, int indice);
    void AggiornaDisegnoTab(int scheda);
    // The output side of the list from selection row n (ImpostaFlangiaAlbero).
    void ImpostaFlangiaAlbero(bool riduttori, qint16 n);

    Form1& f_;
    FinestraAttesa* attesa_ = nullptr;
    bool cambioInCorso_ = false;
};

// Plugs the data panel into the gear selection window (EstensioniForm1). Called once
// at program start.
void RegistraPannelloDati();

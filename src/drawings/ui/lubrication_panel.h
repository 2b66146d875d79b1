#pragma once

#include <QObject>

#include <array>
#include <vector>

class QLabel;
class QWidget;

// The lubrication panel of the gear-unit options tab: the plug drawing of the chosen
// mounting position, one legend row per plug (its letter and what it is, its level)
// and the oil quantity. The plug drawings are built beforehand, when the tab loads;
// the panel only shows them. Its controls are made on the tab's page at the places of
// the window's layout, hidden until filled.
class PannelloLubrificazione final : public QObject {
    Q_OBJECT

public:
    explicit PannelloLubrificazione(QWidget* pagina);

    QLabel* Image5 = nullptr;
    std::array<QLabel*, 2> Label_olio{};
    // Rows grow with the plugs of a unit and stay for the life of the window.
    std::vector<QLabel*> Leggenda;
    std::vector<QLabel*> Label16;

    // The whole panel for the current selection and PosizioneMontaggio.
    void CreazioneLubrificante();
    // The legend rows of PosizioneMontaggio; a position without plugs hides them.
    void CreaDisegniTappi();
    // The panel's check box cleared: everything hidden, no file touched.
    void Nascondi();

private:
    void AggiungiRiga();
    QWidget* pagina_;
};

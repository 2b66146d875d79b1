#pragma once

#include <QPixmap>
#include <QWidget>

#include "foundation/ui/window_pictures.h"

#include <array>
#include <functional>

class QLabel;
class EtichettaCliccabile;

// The series choice window: the user picks one of the five series by pressing its
// picture, after choosing the guided or the quick mode; it also loads a saved list
// from an archive file, opens the tolerance window and the help, and goes back.
class Selezione final : public QWidget {
    Q_OBJECT

public:
    explicit Selezione(QWidget* genitore = nullptr);

    // Called by the screens that open this window.
    void AbilitaXSelezione();
    void AbilitaXNuovaSelezione();
    void AbilitaXApplicazioni();

    void CaricaDisegniBottoni();
    void VietaSerieNonIdonee();
    void CaricaSelezione();

    // A press on the series picture of an index (0 KZ, 1 C, 2 S, 3 A, 4 F).
    void Image1_MouseDown(int indice);
    void ImageNext_Click();
    void Image6_Click();

    // The four command buttons: guided, quick, archive, setup.
    enum Bottone { Guidata, Rapida, Archivio, Setup };
    struct Comando {
        QLabel* immagine = nullptr;
        QLabel* didascalia = nullptr;
        QLabel* lampada = nullptr;   // guided and quick only
    };
    std::array<Comando, 4> comandi{};
    std::array<QWidget*, 5> Image1{};   // series click areas
    EtichettaCliccabile* Image6 = nullptr;    // help
    EtichettaCliccabile* ImageNext = nullptr; // back
    qint16 BottonePremuto = 0;

    // The series code of a picture index.
    static QString SerieDi(int indice);

    // Replaces the open-file dialog of the archive load (tests); it returns the chosen
    // file, "" for a cancel.
    std::function<QString()> sceltaFile;

protected:
    void paintEvent(QPaintEvent* evento) override;
    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void Premi(int bottone);
    void Rilascia(int bottone, QPoint puntoImmagine);
    void Azione(int bottone);
    void MostraComando(int bottone, bool visibile);

    QPixmap sfondo_;
    QPixmap rilasciato_;
    QPixmap premuto_;
    QPixmap lampadaSpenta_;
    QPixmap lampadaAccesa_;
    ImmaginiFinestre::MarchioNonDisponibile nonDisponibile_;
};

#pragma once

#include <QPointer>
#include <QWidget>

#include <array>

class QComboBox;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeView;
class QToolButton;
class EtichettaCliccabile;
class Form_installazioone;
enum class RigaTolleranza;

// The search-tolerance window: the percentages of the product-grid searches and
// filters, stepped by 5 within fixed bounds, for the rest of the run. A hidden spot
// at its top right corner opens the installation window.
class Setup_Percentuali final : public QWidget {
    Q_OBJECT

public:
    explicit Setup_Percentuali(QWidget* genitore = nullptr);

    void VisualizaPercentuali();
    // One up or down click on the control of a visible row (0 = top).
    void Passo(int riga, bool su);
    void Command1_Click();
    void Label14_DblClick();

    static constexpr int Righe = 7;
    std::array<QLabel*, Righe> didascalie{};
    std::array<QLabel*, Righe> valori{};
    std::array<QToolButton*, Righe> su{};
    std::array<QToolButton*, Righe> giu{};
    QPushButton* Command1 = nullptr;
    EtichettaCliccabile* Label14 = nullptr;
    QPointer<Form_installazioone> installazione;   // the open installation window, if any
};

// The installation window: the data folder for the next start.
class Form_installazioone final : public QWidget {
    Q_OBJECT

public:
    explicit Form_installazioone(QWidget* genitore = nullptr);

    // The folder in the text box (edited here; nothing else changes until OK).
    QString Cartella() const;
    void ImpostaCartella(const QString& cartella);
    // OK: stores "PathData" and "TipoInstallazione" and closes; false when the folder
    // was refused (the user was told why) and the window stays.
    bool Command1_Click();
    // Annulla (also Esc): closes without changing anything.
    void Command2_Click();

    qint16 TipoInstallazione = 0;
    QTreeView* Dir1 = nullptr;       // folders
    QComboBox* Drive1 = nullptr;     // mounted volumes
    QLineEdit* Text1 = nullptr;      // the chosen folder
    QPushButton* Command1 = nullptr; // "OK"
    QPushButton* Command2 = nullptr; // "Annulla"

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void Drive1_Change(int indice);
    void Dir1_Change();
    void MostraInizioLista();

    QFileSystemModel* modello_ = nullptr;
    QString inizioLista_;   // the folder to select once the folder list has read it
    int driveCorrente_ = 0;
};

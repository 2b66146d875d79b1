#pragma once

#include <QString>
#include <QWidget>
#include <QtGlobal>

#include <array>

#include "drawings/ui/viewer_geometry.h"

class Form1;
class QLabel;
class QuadroImmagine;

// -1 from the composed-drawings viewer's load to its unload.
extern qint16 FormViewsWMFAperta;

// The composed-drawings viewer: the parts of the dimension drawing that
// CreaDisegniQuotati composed last, up to four in one window, each fitted to its
// place; a click on a part opens it alone in the single-drawing viewer. Not modal,
// owned by the main frame; it stays open while the user goes on configuring the unit,
// and AttivaVisualizzazioneWMF keeps it current.
class FormViewsWMF final : public QWidget {
    Q_OBJECT

public:
    explicit FormViewsWMF(QWidget* genitore = nullptr);
    ~FormViewsWMF() override;

    std::array<QuadroImmagine*, 4> Image{};   // Image1 .. Image4

    // Lays out `parti` parts of the drawing ("Disegno1.wmf" ... in the temporary
    // drawing folder) and sets the caption; does not show the window.
    void LoadPictureMy(qint16 parti, const QString& didascalia);
    // No drawing for the configuration now chosen: the parts of the one before are
    // taken away, and the window says so.
    void DisegnoNonDisponibile();
    void Image_Click(int k);

    // The places in twips, as the layout left them.
    const std::array<PostoImmagine, 4>& Posti() const { return posti_; }
    QSizeF DimensioneTwip() const;
    // The factor the layout is shown at: below 1 where the screen is smaller than it.
    double Scala() const { return scala_; }

private:
    std::array<PostoImmagine, 4> posti_;
    double scala_ = 1.0;
    QLabel* avviso_ = nullptr;
};

// The viewer while it is loaded, else nullptr; loaded on first use, owned by the main
// frame.
FormViewsWMF* FormViewsWMFCorrente();
FormViewsWMF* CaricaFormViewsWMF();
// Unloads it (the quotation composer does so when it becomes active).
void ScaricaFormViewsWMF();

// The drawing buttons of the data panel: composes the dimension drawing of the
// current selection and shows it in the viewer with the caption; false when no
// drawing could be composed (its steps have told the user why).
bool MostraDisegniQuotati(const QString& didascalia);

// Which list's second selection, if any, the viewer's caption names.
enum class ConfrontoViste {
    Nessuno,
    Motoriduttori,   // gearmotor list, CONFRONTA ticked: type, ratio, input code, motor
    Riduttori,       // gear-unit list comparing: type, ratio, IEC adapter frame
};
QString DidascaliaVisteDisegno(ConfrontoViste confronto);
// The comparison of the list the working selection's input kind belongs to.
ConfrontoViste ConfrontoInCorso(Form1& finestra);

// After a change of the configuration: while the viewer is open, composes the drawing
// again and shows it, captioned with the second selection while the list of the
// selection's input kind is comparing. A configuration without a drawing leaves the
// viewer saying so, never the drawing of the configuration before.
void AttivaVisualizzazioneWMF(Form1& finestra);
void AggiornaVisteDisegno(ConfrontoViste confronto);
// The gearmotor list's form: true while CONFRONTA is ticked.
void AggiornaVisteDisegno(bool confronto);

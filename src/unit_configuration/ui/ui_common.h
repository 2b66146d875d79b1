#pragma once

#include <QRect>
#include <QString>

class Form1;
class QLabel;
class QRadioButton;
class QWidget;

// Small helpers of the configuration's controls.
namespace configurazione_ui {

// Choice colours of the labels (OLE 0x00BBGGRR: chosen &HFF0000, not chosen &H0000C0,
// under the mouse &H00FFFF).
enum class Colore { Scelto, NonScelto, Sotto };
void ImpostaColore(QWidget* etichetta, Colore colore);
Colore ColoreDi(const QWidget* etichetta);

// Loads a picture of the catalogue (found by CercaFileBmpGif) into a label; false,
// leaving what the label showed, when it cannot be read.
bool CaricaImmagine(QLabel* immagine, const QString& percorso);
// Shows a metafile drawing scaled into a label; false when it cannot be read.
bool MostraDisegnoWmf(QLabel* immagine, const QString& percorso);

// True when the connected series is `codice`.
bool SerieCorrente(const char* codice);
// An option button chosen with nothing run.
void ImpostaScelta(QRadioButton* opzione);
// The open dimension drawings refreshed, unless controls are being filled from code.
void AttivaWMF(Form1& f);

} // namespace configurazione_ui

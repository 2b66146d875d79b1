#pragma once

#include <QString>
#include <QtGlobal>

class Form1;
class QLabel;
class QWidget;

// The gearmotor picture of the gear selection window, put together from the series'
// bitmaps beside each product list: the output-side picture of the chosen output form
// (Picture2 / Image29), the input-side picture of the input variant (Picture1 /
// Image28) and, for series KZ and A, the additional output picture (Image4 / Image27);
// the output-form labels (Label7 / Label70) and input-variant labels (Label9) show the
// chosen item blue and the others dark red. The gear-unit list's controls serve the
// input kinds "PAM" and "HS", the gearmotor list's the others.

// The input-side picture for `stadi` stages; a variant whose file is "NULL" changes
// nothing.
void VisualizzaDisegnoEntrata(Form1& f, qint16 stadi);
// The output-side picture of an output code ("": of the current variant's entry); a
// code the series does not list leaves the picture empty.
void VisualizzaDisegnoUscita(Form1& f, const QString& codice);
// The input-variant labels: compact (1) blue for input kind "S", IEC (2) otherwise.
void ImpostaColoriEntrata(Form1& f);
// The input-variant labels named after the series' input pictures.
void ImpostanomiEntrata(Form1& f);
// The labels of the list coloured by the current choices; with no output form among
// them the first becomes the chosen form.
void AssegnaColoriLabel(Form1& f);
// Input and output pictures of the committed unit.
void AssegnaDisegni(Form1& f);
// Back to the committed pictures and colours after a hover on the gearmotor list (1)
// or the gear-unit list (4); other tabs belong to their own controls' owners.
void AggiornaDisegnoListe(Form1& f, int scheda);
// The output forms that exist for the size of selection row `riga` enabled, and a
// chosen form that does not moved to its substitute (gearmotor list, gear-unit list).
void ImpostaFormeGrandezze(Form1& f, qint16 riga);
void ImpostaFormeGrandezzePAM_HS(Form1& f, qint16 riga);

// A picture of the catalogue (located by CercaFileBmpGif: a bitmap or a metafile)
// loaded into an image label fitted into a box of larghezza x altezza twips; both
// hold the size given on return. False, with "Errore Disegno ..." shown and the
// image hidden, when it cannot be loaded or sized.
bool VisualizzaImmagineMontaggio(QLabel* immagine, const QString& file, qint32& larghezza, qint32& altezza);

// Choice colours of the window's labels: blue chosen, dark red not chosen.
void ColoraScelta(QWidget* etichetta, bool scelta);
bool EtichettaScelta(const QWidget* etichetta);

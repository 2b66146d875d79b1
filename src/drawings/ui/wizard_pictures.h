#pragma once

#include <QString>
#include <QtGlobal>

#include <optional>
#include <vector>

#include "selection_state/records.h"

// What the pictures of the gear selection window are made of, from the series'
// picture configuration (startup/series_pictures.h) and the selection state; no
// widgets here. Texts are compared exactly (case-sensitive).

// Start picture n of the input-kind buttons and the input kind it chooses; "" past
// the series' count.
QString ResBmpFileIniziali(qint16 n);
QString ResBmpNomeIniziali(qint16 n);
// The picture of input variant n of the current input kind for a unit of `stadi`
// stages (2; 3 and more take the three-stage picture), and the variant's name; "" when
// there is none.
QString ResBmpFileIN(qint16 n, qint16 stadi);
QString ResBmpNomeIN(qint16 n);
// The output code of entry n of the output pictures; "" past the count.
QString ResBmpNomeOUT(qint16 n);
// The variant number of the current input kind the drawing procedures use: 1 or 2
// for the two motor variants, 1 for the adapter or input shaft, 0 for none.
qint16 VarianteIngressoCorrente();

// The folder path of a picture of the catalogue: PathDati + "Disegni/BMP_GIF/" + file.
QString PercorsoBmpGif(const QString& file);

// Fits a picture of dimX x dimY into the box larghezza x altezza keeping its
// proportions: both hold the box on entry and the fitted size on return (whole
// numbers, halves to even). False, leaving both as they were, for a picture of no
// size or a product beyond 32 bits.
bool CalcoloDimensioneDiosegno(qint32& altezza, qint32& larghezza, qint32 dimX, qint32 dimY);

// The output forms of a list for the size of the committed unit.
struct EtichettaForma {
    QString caption;
    bool abilitata = true;
    bool scelta = false;   // blue
};
// Enables the forms that exist for `grandezza` and disables (and colours dark red)
// those that do not; a chosen form that does not exist moves the choice to its
// substitute (every label with that caption turns blue). Returns the substitute
// taken, if any (the last one when several records apply).
std::optional<QString> ApplicaFormePerGrandezza(std::vector<EtichettaForma>& etichette, int grandezza,
                                                const Array1<RecFormaGrandezza, 10>& forme);

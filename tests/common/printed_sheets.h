#pragma once

#include <QLineF>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "quotation/quotation_output.h"

class QPainter;

// A quotation as it is printed, not as it was planned: every sheet painted by the
// printing's own painter code onto an A4 device at 600 dots an inch, in its own
// orientation and with the printing's page transform, and what the painter was
// asked to draw recorded after that transform: the words with their ink boxes
// (turned with their text), the stroked lines, the rectangles drawn as frames and
// the raster pictures. Then checked as a reader sees the paper.

struct ParolaStampata {
    QString testo;
    QPolygonF contorno;   // the ink box, four corners, device dots
    QPointF centro;
    QPointF asse;         // unit vector along the baseline
    double lunghezza = 0; // along the baseline
    double altezza = 0;   // across it
    double punti = 0;     // the font's size on paper [pt]
    bool tagliata = false; // partly or wholly outside the painter's clip: not all of it prints
};

// A closed round outline the painter stroked (a circle drawn as a path), device dots.
struct CerchioStampato {
    QPointF centro;
    double raggio = 0;
};

// The pen a segment was stroked with: its width on the paper (device dots) and whether
// it is solid (not a dashed hidden edge or a dash-dot centre line).
struct PennaStampata {
    double spessore = 1;
    bool continua = true;
    Qt::PenStyle stile = Qt::SolidLine;   // a centre line's dash-dot among the others
};

struct FoglioStampato {
    QString nome;                      // "3/112 Copertina"
    QString tipo;                      // the page kind: "Lista", "Copertina", "Disegni" ...
    QSizeF carta;                      // the paper, device dots
    std::vector<ParolaStampata> parole;
    std::vector<QLineF> linee;         // stroked segments
    std::vector<PennaStampata> penne;  // the pen of each of `linee`
    std::vector<QRectF> cornici;       // stroked rectangles
    std::vector<QRectF> immagini;      // raster pictures
    std::vector<CerchioStampato> cerchi; // stroked circles (their segments are in `linee` too)
};

inline constexpr double kPuntiStampa = 600.0;   // dots an inch

// The sheets of the quotation in print order.
std::vector<FoglioStampato> RegistraStampa(const DocumentoOfferta& doc);

// One sheet of `carta` (device dots) painted by `pittura` in device dots, recorded so.
FoglioStampato RegistraPittura(const QSizeF& carta, const std::function<void(QPainter&)>& pittura);

// Where a layout places items nearer than 4 mm to the paper's edge on purpose: on
// the sheets of one kind, whatever lies wholly within `zona` (millimetres from the
// sheet's top-left corner).
struct VicinoAlBordo {
    QString nome;   // what stands there
    QString tipo;   // the page kind
    QRectF zona;
};

// The problems of a printed sheet, one line each, headed by the sheet's name: two
// words that overlap, a word crossed by a line (a line along the word may pass
// beside it, as its own dimension line does, never through its middle), anything
// nearer than 4 mm to the paper's edge but for `eccezioni`, a word that lies partly
// in a frame and partly out of it, a word cut by the clip it was painted under (the
// text is whole, the ink is not: a value at the edge of its picture).
QStringList ControllaStampato(const FoglioStampato& foglio, const std::vector<VicinoAlBordo>& eccezioni);

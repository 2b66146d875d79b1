#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <vector>

class QPainter;

// A DXF drawing as plain data, ready to be painted: the entities outside blocks,
// block references expanded in place, in drawing coordinates (y upwards). Read with
// dxflib; what a catalogue drawing holds (lines, circles, arcs, polylines, texts,
// block references) is kept, anything else is skipped.

struct ElementoDxf {
    enum class Tipo { Linea, Polilinea, Cerchio, Arco, Testo };
    Tipo tipo = Tipo::Linea;
    QString layer;
    int colore = 7;                 // AutoCAD colour index, BYLAYER and BYBLOCK resolved
    std::vector<QPointF> punti;     // line: 2 points; polyline: its vertices
    bool chiusa = false;            // polyline
    QPointF centro;                 // circle, arc
    double raggio = 0;
    double angoloInizio = 0;        // arc, degrees counter-clockwise from +x
    double angoloFine = 0;
    QString testo;                  // text: drawn with its baseline-left corner at punti[0]
    double altezza = 0;
    double rotazione = 0;           // degrees
};

struct ModelloDxf {
    std::vector<ElementoDxf> elementi;
    // The bounding box of every element (texts by their nominal box); empty for none.
    QRectF Estensione() const;
};

// The drawing of a DXF file; nothing when the file cannot be read as DXF.
std::optional<ModelloDxf> LeggiModelloDxf(const QString& percorso);

// The colour of an AutoCAD colour index; index 7 (and any index out of range) is
// drawn white on a dark background and black on a light one.
QColor ColoreDxf(int indice, const QColor& sfondo);

// Paints the drawing into `rettangolo` (device coordinates of the painter) on the
// given background, as large as fits with its proportions kept and centred; the
// painter's state is restored afterwards.
void DisegnaDxf(QPainter& painter, const ModelloDxf& modello, const QRectF& rettangolo,
                const QColor& sfondo = Qt::black);

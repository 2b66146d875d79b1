#pragma once

#include <QColor>
#include <QImage>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QTransform>

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

class QIODevice;
class QPainter;

// A DXF drawing as plain data, ready to be painted: the entities outside blocks,
// block references (and the blocks that draw dimensions) expanded in place, in
// drawing coordinates (y upwards). Read with dxflib: lines, circles, arcs, ellipses,
// points, polylines, splines (as the polyline of their fit points, else of their
// control points), texts and multi-line texts, solid hatches. What is not drawn is
// counted by entity name, so the viewer can say so.

struct ElementoDxf {
    enum class Tipo { Linea, Polilinea, Cerchio, Arco, Testo, Ellisse, Punto, Campitura };
    Tipo tipo = Tipo::Linea;
    QString layer;
    int colore = 7;                 // AutoCAD colour index, BYLAYER and BYBLOCK resolved
    std::vector<QPointF> punti;     // line: 2 points; polyline: its vertices; point: 1
    bool chiusa = false;            // polyline
    QPointF centro;                 // circle, arc, ellipse
    double raggio = 0;
    double angoloInizio = 0;        // arc: degrees counter-clockwise from +x; ellipse: the
    double angoloFine = 0;          // parameter, degrees, counter-clockwise from the major axis
    QPointF asse;                   // ellipse: its major half-axis, from the centre
    double rapporto = 1;            // ellipse: minor axis / major axis
    std::vector<std::vector<QPointF>> contorni;   // solid hatch: its boundary loops
    QString testo;                  // text: drawn with its baseline-left corner at punti[0]
    double altezza = 0;
    double rotazione = 0;           // degrees
};

struct ModelloDxf {
    std::vector<ElementoDxf> elementi;
    // Entities of the file that are not drawn, by name ("3DFACE", "HATCH" with a
    // pattern, ...), and how many.
    std::map<QString, int> nonDisegnati;
    // Block references nested deeper than kAnnidamentoMassimoDxf, left out.
    int troppoAnnidati = 0;
    // The bounding box of every element (arcs by their sweep, texts by their nominal
    // box); empty for none.
    QRectF Estensione() const;
};

// What painting an element costs, in strokes: a line 1, a polyline or a hatch one per
// point, a circle, an arc, an ellipse or a point (a small filled circle) the segments
// a painter turns it into, a text its characters and the font it is set in. It bounds
// memory as well: every point counts.
std::uint64_t PesoPitturaDxf(const ElementoDxf& e);

// How much a drawing may cost to paint once its block references are expanded, in
// those strokes. A catalogue drawing costs a few thousand; a file that would expand
// past this (a block that inserts itself in an array, say) is refused, so that no
// paint of the viewer, at every pan and zoom, takes more than a tenth of a second:
// bench/dxf_bench.cpp paints drawings at the bound.
inline constexpr std::uint64_t kDimensioneMassimaDxf = 100'000;

// How deep block references are followed: a block that refers to itself must end somewhere.
inline constexpr int kAnnidamentoMassimoDxf = 16;

// Illeggibile: dxflib gave up on the file (it throws on some damaged ones, such as a
// comment that is the bare word "dxflib"), or a line is longer than it reads whole.
enum class EsitoLetturaDxf { Letto, NonApribile, TroppoGrande, Illeggibile };

// The drawing of a DXF file, read once as it streams in; nothing when the file cannot
// be opened, holds more than kDimensioneMassimaDxf or cannot be read (`esito` says
// which): whatever the library does with the file ends here. A device may be read to
// a smaller bound (the fuzz target does, to try more inputs a second).
std::optional<ModelloDxf> LeggiModelloDxf(const QString& percorso, EsitoLetturaDxf* esito = nullptr);
std::optional<ModelloDxf> LeggiModelloDxf(QIODevice& sorgente, EsitoLetturaDxf* esito = nullptr,
                                          std::uint64_t limite = kDimensioneMassimaDxf);

// "3 HATCH, 1 3DFACE": the entities not drawn, most frequent first (at most `quanti`
// names, then "..."); "" when everything is drawn.
QString DescriviNonDisegnati(const ModelloDxf& modello, int quanti = 6);

// The colour of an AutoCAD colour index; index 7 (and any index out of range) is
// drawn white on a dark background and black on a light one.
QColor ColoreDxf(int indice, const QColor& sfondo);

// Paints the drawing into `rettangolo` (device coordinates of the painter) on the
// given background, as large as fits with its proportions kept and centred; the
// painter's state is restored afterwards.
void DisegnaDxf(QPainter& painter, const ModelloDxf& modello, const QRectF& rettangolo,
                const QColor& sfondo = Qt::black);

// What a paint decides from all the view shows: painted at one device pixel a pixel
// (a dense drawing), its lines smoothed, the fraction of the resolution its tall texts
// are filled at.
struct SceltePitturaDxf {
    bool denso = false;
    bool liscio = true;
    double riduzione = 1;
    bool operator==(const SceltePitturaDxf&) const = default;
};

// DisegnaDxf's paint kept for the next one: a viewer repaints the same picture far more
// often (a window or a rubber band passing over it) than its drawing, frame or screen
// change. A paint of the same drawing into the same frame, on a device of the same size
// and pixels and at the same place, shows the kept picture, pixel for pixel. A frame
// moved by whole pixels shows the kept picture moved and paints only what the move
// uncovers, when the view as it now stands chooses as the kept paint did (the texts'
// resolution, the smoothing) and neither is dense: the pixels are those of a paint of
// the whole, save a shade where texts are enlarged from their layer or the painter clips
// a slanted line at the screen's edge (each rounds there after where the view stands).
// Anything else paints anew and keeps that. Only the drawing's own change goes unseen:
// the owner of the drawing tells it with Dimentica.
class PitturaDxfTenuta {
public:
    void Disegna(QPainter& painter, const ModelloDxf& modello, const QRectF& rettangolo,
                 const QColor& sfondo = Qt::black);
    void Dimentica();

private:
    struct Chiave {
        const ModelloDxf* modello = nullptr;
        const ElementoDxf* elementi = nullptr;
        std::size_t quanti = 0;
        QRectF rettangolo;
        QRgb sfondo = 0;
        QTransform posto;   // the painter's transform
        QSizeF dispositivo;
        double perPixel = 1;
        bool operator==(const Chiave&) const = default;
    };
    // The kept picture moved to `area`, the rest painted; false, with nothing kept
    // changed, when the change is more than a move or the move's paint chooses otherwise.
    bool Sposta(const ModelloDxf& modello, const QRectF& rettangolo, const QColor& sfondo, const Chiave& chiave,
                const QRect& area, QImage::Format formato);

    std::optional<Chiave> chiave_;
    QImage immagine_;
    QRect area_;   // where the picture goes, in the painter's untransformed coordinates
    SceltePitturaDxf scelte_;   // those of the paint kept
};

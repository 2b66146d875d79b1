#pragma once

#include <QList>
#include <QString>

#include <array>

#include "dxf.h"

// The unit of a DXF drawing as a few solids in space (x along the motor axis, z up),
// each on the layer that shows it. The drawing is its projection on one view.

using Punto3 = std::array<double, 3>;

// How an entity is drawn: layer, AutoCAD colour index, line type ("" = continuous).
struct StileDxf {
    QString layer;
    int colore = 7;
    QString tratto;
};

struct Primitiva {
    enum Tipo {
        Scatola,    // box between corners a and b, faces along the axes
        Cilindro,   // axis `asse` from centre a to centre b, radius r
        Cerchio,    // circle of radius r around a, in the plane across `asse`
        Segmento,   // from a to b
        Foro,       // hole mark (a block) of radius r at a, seen only along `asse`
        Misura,     // a dimension from a to b (along one axis), printed outside the unit
    } tipo = Segmento;
    // What a cylinder gets printed: its length (side on), its diameter (across it side
    // on, and end on), or both.
    enum Quote { Nessuna = 0, Lunghezza = 1, Diametro = 2, Entrambe = 3 };
    Punto3 a{}, b{};
    double r = 0;
    int asse = 0;
    bool soloDiFronte = false;   // a circle shown only where seen face on
    int quote = Nessuna;
    int stile = 0;
};

struct ModelloDxf {
    QList<StileDxf> stili;
    QList<Primitiva> primitive;
    double altezzaTesto = 5;
    QString titolo;
    QString layerCarcassa;   // its outline gets the overall dimensions

    int Stile(const QString& layer, int colore, const QString& tratto = QString());
    // Stands the unit up: the motor axis (x) becomes z, for the vertical form.
    void Ruota();
};

// Adds solids to a model: what every part of a drawing is drawn with.
class Tracciatore {
public:
    explicit Tracciatore(ModelloDxf& m) : m_(m) {}

protected:
    static constexpr int X = 0, Y = 1, Z = 2;
    // AutoCAD colour indexes.
    enum Colore { Rosso = 1, Giallo = 2, Verde = 3, Ciano = 4, Blu = 5, Magenta = 6, Bianco = 7, Grigio = 8 };

    static Punto3 Sposta(Punto3 p, int asse, double d);
    static Punto3 P(double x, double y, double z) { return {x, y, z}; }
    int Stile(const QString& layer, int colore, const QString& tratto = QString()) { return m_.Stile(layer, colore, tratto); }

    void Scatola(int stile, Punto3 a, Punto3 b);
    // A cylinder along `asse` from `inizio`, `lunghezza` long (negative: backwards).
    void Cilindro(int stile, int asse, Punto3 inizio, double lunghezza, double r, int quote = Primitiva::Nessuna);
    // A measure from a to b printed on the layer of `stile`, in the views that show it.
    void Misura(int stile, Punto3 a, Punto3 b);
    void Cerchio(int stile, int asse, Punto3 centro, double r, bool soloDiFronte = false);
    void Segmento(int stile, Punto3 a, Punto3 b);
    void Foro(int stile, int asse, Punto3 centro, double r);
    // Four bolt holes around an axis, in the plane across it.
    void QuattroFori(int stile, int asse, Punto3 centro, double raggio, double r);
    // n bolt holes evenly round an axis, none on the axes across it (four as QuattroFori).
    void Fori(int stile, int asse, Punto3 centro, double raggio, double r, int n);

    ModelloDxf& m_;
};

// Builds the unit of a drawing from its layers; throws on a layer that names no part.
ModelloDxf CostruisciModello(const DisegnoDxf& d, const DatiSerie& s);

// What the solids drawn on some layers measure: each box's sides, each cylinder's length
// and diameter, each circle's diameter, and the distances between the centres of the
// cylinders' ends and of the circles.
QList<double> MisureParte(const ModelloDxf& m, const QStringList& layer);

// Draws the motor or adapter part a layer names ("IEC71_CASSA", "COMP_M1_MORS_N",
// "PAM80_FLANGIA_B14") from the centre of the input face along +x, with the flanges and
// motor diameters of the size's dimension tables (KZR's on its pre-stage). False when the
// layer names no motor or adapter; throws when it names no part of one (the drawing's
// name for the message).
bool DisegnaIngresso(ModelloDxf& m, const Punto3& ingresso, const QString& layer, const DisegnoDxf& disegno,
                     const DatiSerie& s, const TagliaRiduttore& t);

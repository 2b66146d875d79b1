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
    } tipo = Segmento;
    Punto3 a{}, b{};
    double r = 0;
    int asse = 0;
    bool soloDiFronte = false;   // a circle shown only where seen face on
    bool quotata = false;        // gets its length (side on) or diameter (end on)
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

// Builds the unit of a drawing from its layers; throws on a layer that names no part.
ModelloDxf CostruisciModello(const DisegnoDxf& d, const DatiSerie& s);

#pragma once

#include <QChar>
#include <QHash>
#include <QLineF>
#include <QMap>
#include <QPointF>
#include <QString>

#include <map>
#include <vector>

#include "drawings/dxf_model.h"
#include "drawings/wmf_file.h"

// The catalogue's drawings as a reader measures them: the DXF drawings of a series by
// unit and view, what each layer draws, and the templates of a series.

// A rectangle grown point by point (u right, v up, in the drawing's millimetres).
struct Riquadro {
    double u0 = 1e18, v0 = 1e18, u1 = -1e18, v1 = -1e18;

    void Aggiungi(const QPointF& p);
    bool Valido() const { return u0 <= u1 && v0 <= v1; }
};

// A hole mark of the feet's layer: centre and radius.
struct ForoPiede {
    QPointF c;
    double r;
};

// One DXF drawing of a series, as much of it as the rules measure: "KZR44_U.DXF" is
// family KZR, size 44, view U; "KZ44V_U.DXF" and "KZ44FC_U.DXF" are KZ's variants V (the
// unit stood up) and FC, "S40FB_U.DXF" series S's size 40 with its output flange B.
struct DisegnoDxfLetto {
    QString nome;
    QString famiglia;
    int taglia = 0;
    QString variante;
    QChar vista;
    std::map<QString, Riquadro> layer;      // what each layer draws, without its dimensions (yellow) and texts
    std::vector<ForoPiede> fori;            // the feet's holes
    Riquadro piede;                         // the feet's outline, but the holes' centre crosses
    std::vector<QLineF> lineeCarcassa;      // the housing layer's lines
    QHash<QString, Riquadro> carcassa;      // each element of the housing layer, by its place
    std::map<QString, std::vector<Riquadro>> cavi;   // each element of a hollow bore's layer (USC_CAVO...)

    QString Unita() const { return famiglia + QString::number(taglia) + variante; }
};

// Every drawing of a series, archived or loose, by name order, read once for every test
// of the run; an unreadable one fails the calling test.
const std::vector<DisegnoDxfLetto>& DisegniDxf(const QString& serie);

// The drawings of one unit by view letter.
std::map<QString, std::map<QChar, const DisegnoDxfLetto*>> PerUnita(const std::vector<DisegnoDxfLetto>& disegni);

// What a drawing draws on its housing's layer that another drawing of its unit does not
// (series S's output flange, drawn with the housing where the unit has one).
Riquadro CarcassaInPiu(const DisegnoDxfLetto& d, const DisegnoDxfLetto& senza);

// The parts on either side of a unit: those of the output (shafts, bores, shrink disc,
// flanges, torque arm and limiter) and those of the input (adapter, motor, input shaft).
bool LatoUscita(const QString& layer);
bool LatoIngresso(const QString& layer);

// The templates of a series by upper-case name (archive members and loose files).
QMap<QString, FileWmf> ModelliWmf(const QString& serie);

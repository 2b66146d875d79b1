#pragma once

#include <QPointF>
#include <QRectF>
#include <QStringList>

#include <vector>

struct DL_HatchEdgeData;

// The geometry of the DXF drawing model: sweeps of arcs and ellipses, the lines of
// a multi-line text, the boundary of a hatch. Angles in degrees, counter-clockwise,
// y upwards.

// The nominal width of a text line: 0.6 of its height per character.
double LarghezzaTesto(const QString& testo, double altezza);

// The sweep from `inizio` to `fine` counter-clockwise, in [0, 360], the ends taken
// modulo a whole turn (90 to 460 sweeps 10): equal ends make a whole turn, as DXF arcs
// and ellipses mean, and so do ends within a hundred-thousandth of a radian of one,
// and ends a turn apart but for the rounding of 2 pi to four decimals (files write
// 2 pi rounded, a hair short of or past a turn); a sweep within a billionth of a
// radian is empty (0), where its ends differ only by rounding.
double Ampiezza(double inizio, double fine);

// The box of the part of an ellipse swept from parameter `inizio` to `fine`: the
// ellipse has its centre, its major half-axis `asse` and minor/major `rapporto`; a
// circular arc is the ellipse with asse (r, 0) and rapporto 1, the parameter being
// its angle. Only the extremes the sweep passes are taken.
QRectF RiquadroEllisse(QPointF centro, QPointF asse, double rapporto, double inizio, double fine);

// Points along that sweep, `passi` segments per whole turn (at least 2 in all).
std::vector<QPointF> PuntiEllisse(QPointF centro, QPointF asse, double rapporto, double inizio, double fine,
                                  int passi = 72);

// The lines of an MTEXT value, its formatting codes taken out: "\P" breaks a line,
// "{", "}" and the codes that set fonts, heights, colours and the like ("\f...;")
// go, "\~" is a space, "%%d", "%%p", "%%c" are the degree, plus-minus and diameter
// signs, stacked fractions "\Sa^b;" read "a/b".
QStringList RigheMText(const QString& testo);

// Where each line's baseline starts, against the insertion point (before the text's
// rotation): lines 5/3 of the height apart (times the spacing factor), the block
// hung by its attachment point (1 top left ... 9 bottom right).
struct PostoRiga {
    QString testo;
    QPointF posizione;
};
std::vector<PostoRiga> PostiRigheMText(const QStringList& righe, double altezza, double interlinea, int attacco);

// Appends one edge of a hatch boundary, as points, to the loop.
void AggiungiLato(std::vector<QPointF>& contorno, const DL_HatchEdgeData& lato);

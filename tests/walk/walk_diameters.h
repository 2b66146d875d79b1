#pragma once

#include <QRectF>
#include <QString>
#include <QStringList>

#include "common/printed_sheets.h"

// Diameters measured on the paper: a value that sizes a circle (a bore, a flange's
// outside, pitch or spigot diameter, a motor's or an accessory's circle) against the
// circle, or the two edges, its extension lines come from, as the painter stroked them,
// at the scale the part's printed dimension lines agree on.

// A drawing placed on a sheet: where (device dots), the filled file painted there, and
// the template it was filled from ("" for an accessory drawing, whose values are told
// apart by the circles they size).
struct ParteStampata {
    QString nome;
    QRectF riquadro;
    QString file;
    QString modello;
};

struct EsitoDiametri {
    int misurati = 0;    // diameters compared with what they size
    QStringList fuori;   // "part 2: Ø FP1 160 drawn 143.0 mm"
    QStringList nonMisurati;   // a diameter named so with nothing round or edged to measure
    // A motor's flange and body (P1, AC) seen from the side, their centre (halfway
    // between the edges measured) against the motor's axis: the centre line across the
    // part nearest it.
    int centrati = 0;
    QStringList fuoriAsse;     // "part 1: Ø AC 298 centred 31.2 mm off its axis"
    double scostamentoMassimo = 0;   // mm
};

// Values whose placeholder names a diameter on a dimension line, and a hole's on a leader.
bool SegnapostoDiametro(const QString& segnaposto);
bool SegnapostoForo(const QString& segnaposto);

// The motor parts named so: their centres are measured against the motor's axis.
bool SegnapostoMotore(const QString& segnaposto);
// How far a motor part may be drawn off its axis: a template's rounding (a unit or two of
// its drawing, about a millimetre of the unit) or a hundredth of the part's diameter.
inline constexpr double kFuoriAsse = 1.5;   // mm
inline constexpr double kFuoriAsseQuota = 0.01;

EsitoDiametri MisuraDiametri(const FoglioStampato& foglio, const ParteStampata& parte, double quota);

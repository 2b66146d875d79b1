#pragma once

#include <QLineF>
#include <QPointF>
#include <QRectF>
#include <QString>

#include <optional>
#include <utility>
#include <vector>

#include "drawings/wmf_file.h"

// The values of a filled dimension drawing, placed for the width they print. A
// template places its texts for the values of the one unit it was drawn for; filled
// for another unit, a longer value may stand on its neighbour or on a line. Each value
// that would touch another value, or be crossed by a line other than its own
// dimension line, slides along that line to the nearest free place (past an arrow
// when the line is too short for it); then extension and centre lines are broken
// where they pass a value, as on a drawing made by hand. Text heights and widths are
// measured with the font the player draws them with, so what is checked here is what
// prints, whatever the size of the page. Last, the drawing's frame grows to hold every
// value whole, since a player clips the drawing at its frame.
//
// Returns how many values moved.
int DisponiEtichette(FileWmf& file);

// A value of a drawing that stands on its own dimension line (a line with an arrow at
// both ends running just under its foot, or right of a turned value): the text record,
// what it prints, the line and where the text is anchored.
struct ValoreSuQuota {
    size_t record;
    QString testo;
    QLineF linea;
    bool verticale;
    QPointF ancora;
};
std::vector<ValoreSuQuota> ValoriSuQuota(const FileWmf& file);
// A drawing's text read as the millimetres a dimension states: a plain positive number
// with "," or "." as its mark; nothing for any other text ("M10", "inf", "1e6", "").
std::optional<double> MillimetriValore(const QString& testo);
// The text records of the values that stand by no dimension line of their own: neither
// over one (as above) nor just past one of its ends with nothing drawn between, where
// a value too wide for its line is slid.
std::vector<size_t> ValoriSenzaQuota(const FileWmf& file);

// The stretches of `linea` (from and to, as fractions of it) that lie outside every
// box: where a line broken at texts is drawn.
std::vector<std::pair<double, double>> TrattiFuori(const QLineF& linea, const std::vector<QRectF>& scatole);

#pragma once

#include <QLineF>
#include <QString>

#include <optional>
#include <vector>

#include "drawings/wmf_file.h"

// One scale for a whole filled dimension drawing. A template is drawn once for a size,
// its input and its output, for one motor, bore and flange; filled for another unit
// its values change and its outline does not, so a longer motor would print its
// length on a motor drawn shorter. Here the drawing is brought to the scale its
// unchanged values agree on: along each axis the drawing is stretched piece by piece
// between the ends of its dimension lines, so that every dimension line (and the
// outline its extension lines come from) is as long as its value at that scale; a
// hole named by its diameter on a leader (a flange's bolt holes) is drawn that wide.
// Texts, arrowheads and line widths keep their size; circles keep their shape.

// A dimension of the drawing that states a number: its line and what it says [mm].
struct QuotaNumerica {
    QLineF linea;
    double valore = 0;
    bool verticale = false;   // the line runs up and down
};
std::vector<QuotaNumerica> QuoteNumeriche(const FileWmf& file);

// The straight lines the drawing draws with MoveTo and LineTo (hidden ones left out).
std::vector<QLineF> TrattiDisegno(const FileWmf& file);

// The drawing's scale, in logical units per millimetre: the one most of its
// dimensions agree on (the longer ones counting more); nothing without a dimension.
std::optional<double> ScalaQuote(const std::vector<QuotaNumerica>& quote);

// Brings the drawing to one scale, as above. Returns false, leaving it at the
// template's proportions, when it holds a record it cannot stretch, a value that reads
// as a number without being a plain one ("inf", "1e6"), when a stretch would fold it (a
// shape turned over or shrunk to nothing, a part drawn past its neighbour) or put a
// place past the file's 16-bit coordinates; true otherwise, also when nothing had to
// change.
bool PortaInScala(FileWmf& file);

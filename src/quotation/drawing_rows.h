#pragma once

#include <QRectF>
#include <QSizeF>

#include <vector>

// Where the parts of a dimension drawing go on the drawing page. A page reads as one
// drawing: its parts print at one scale (a millimetre of the unit as long on paper in
// every part), the largest at which they fit the page; a part whose texts would print
// under the least readable height at it is made larger, up to 2.5 times the
// others' scale (further only when no placing lets every text print readably so).
// The parts stand one under the other as long as every text then prints
// readably; otherwise they share rows, side by side: of the ways to put them in rows
// (in their order) where every text prints readably, the one whose smallest part
// prints largest; when there is none, the one whose smallest text prints largest.

struct ParteDisegno {
    QSizeF naturale;      // the part's own size (twips); empty = a part left out, no room
    double destra = 0;    // > 0: when alone on its row, its left edge (series A's flange views)
    double testo = 0;     // its smallest text's height at its own size (twips); 0 = none
    double millimetro = 0;   // twips a millimetre at its own size; 0 = not known: taken at
                             // the others' scale; for none known, each row as wide as the page
};

struct AreaDisegni {
    double larghezzaPagina = 0;   // the printable width
    double margine = 0;           // the part's width is the page's less this
    double bordo = 0;             // least distance from the paper's left edge
    double inizio = 0;            // top of the room for the parts
    double fine = 0;              // bottom of the room (the parts are made smaller to end there)
    double testoMinimo = 0;       // the least height a text should print at (twips)
};

// One rectangle per part, in the parts' order (an empty one for a part left out).
std::vector<QRectF> DisponiParti(const std::vector<ParteDisegno>& parti, const AreaDisegni& area);

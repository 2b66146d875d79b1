#pragma once

#include <QRectF>
#include <QSizeF>

#include <vector>

// Where the parts of a dimension drawing go on the drawing page. The parts stand one
// under the other, each as wide as the page allows, as long as every text of theirs
// prints at the least readable height; a drawing of many parts would be made so small
// to fit the page that its values could no longer be read, so parts then share rows,
// side by side: of the ways to put them in rows (in their order), the one whose
// smallest part prints largest.

struct ParteDisegno {
    QSizeF naturale;      // the part's own size (twips); empty = a part left out, no room
    double destra = 0;    // > 0: when alone on its row, its left edge (series A's flange views)
    double testo = 0;     // its smallest text's height at its own size (twips); 0 = none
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

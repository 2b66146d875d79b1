#pragma once

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

#include "quotation/quotation_document.h"
#include "quotation/quotation_output.h"

class QPainter;

// A quotation sheet as the items placed on it, before anything is painted: the texts
// of the product list and the pictures of a portrait page (the logo, the quotation
// page, the drawings) with their boxes. The outputs paint this and nothing else
// (DipingiFoglioComposto), and ControllaFoglio checks the very same items, so what
// the check passes is what prints.

struct VoceFoglio {
    enum class Tipo { Testo, Immagine };
    Tipo tipo = Tipo::Testo;
    // Twips from the top-left corner of the printable area: a text's ink box (its
    // character cells from the first to the last character that is not a blank), a
    // picture's box.
    QRectF rettangolo;
    QString testo;        // text
    QFont font;           // text, its size in twips
    QPointF base;         // text: where its baseline starts
    const ImmagineOfferta* immagine = nullptr;
    QString nome;         // picture: what it shows ("logo", "disegno 2")
    // Picture: the quotation page the others lie on; its box is the sheet's, so only
    // its texts take room.
    bool sottofondo = false;
};

struct FoglioComposto {
    QString nome;          // page label and kind, for messages ("3/12 Selezione")
    QSizeF pagina;         // the printable area, twips
    std::vector<VoceFoglio> voci;   // in painting order
};

FoglioComposto ComponiFoglio(const DocumentoOfferta& doc, const FoglioOfferta& foglio, const QSizeF& paginaTwips);
void DipingiFoglioComposto(QPainter& painter, const FoglioComposto& foglio);

// A text on the sheet: a text of the list, or one of a quotation page placed as a
// picture (the page and the chart), mapped into the sheet as the picture is painted.
struct TestoFoglio {
    QString testo;
    QRectF rettangolo;    // twips, as VoceFoglio
    int origine = -1;     // the picture item it belongs to (-1: a text of the sheet)
};
std::vector<TestoFoglio> TestiFoglio(const FoglioComposto& foglio);

// What would not read cleanly on the sheet: two texts that overlap, a text over a
// picture's box (other than the picture it belongs to), a text or a picture that
// leaves the printable area. One line a problem, naming the sheet and the items;
// empty when the sheet is clean.
QStringList ControllaFoglio(const FoglioComposto& foglio);

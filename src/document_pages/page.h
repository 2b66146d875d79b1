#pragma once

#include <QPoint>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <vector>

// A quotation page as data: the texts, lines and frames a page maker draws, in the
// page's own units, kept in drawing order. A page is made once from the selection
// state of that moment and then painted as often as needed, onto a preview, a
// printer, a PDF or an image (page_painter.h), always the same way.
//
// Units and axes are those of a metric page: one unit is 0.1 mm, the origin is the
// top-left corner of the frame, x grows to the right and y grows upwards, so
// everything on a page lies at y <= 0 (y = -100 is 10 mm below the top edge).
// A text is placed by the top-left corner of its character cell.

struct FontPagina {
    QString faccia;       // "Arial"
    int altezza = 0;      // character cell height, in page units (45 is 4.5 mm)
    int peso = 400;       // 400 normal, 700 bold

    bool operator==(const FontPagina&) const = default;
};

enum class StilePenna { Continua = 0, Punteggiata = 2 };

struct PennaPagina {
    StilePenna stile = StilePenna::Continua;
    int larghezza = 0;    // page units; 0 is the thinnest line the output can draw

    bool operator==(const PennaPagina&) const = default;
};

struct ElementoPagina {
    enum class Tipo { Testo, Linea, Rettangolo };
    Tipo tipo = Tipo::Testo;
    QPoint punto;         // text: top-left of its cell; line: start; rectangle: a corner
    QPoint fine;          // line: end; rectangle: the opposite corner
    QString testo;
    FontPagina font;      // texts
    PennaPagina penna;    // lines and rectangles (drawn hollow)

    bool operator==(const ElementoPagina&) const = default;
};

class PaginaDocumento {
public:
    PaginaDocumento() = default;
    // `nome` names the page ("Selezione"); `cornice` is its frame in page units.
    PaginaDocumento(const QString& nome, QSize cornice);

    const QString& Nome() const { return nome_; }
    QSize Cornice() const { return cornice_; }
    // The page's natural size: 200 x 290 mm for a full page.
    QSizeF Millimetri() const { return QSizeF(cornice_.width() / 10.0, cornice_.height() / 10.0); }
    // The same in twips (1440 to the inch), as printer pages are laid out.
    QSizeF Twips() const { return Millimetri() * (1440.0 / 25.4); }
    // Height divided by width, as a picture placed on a sheet is scaled.
    double Rapporto() const;

    const std::vector<ElementoPagina>& Elementi() const { return elementi_; }
    void Aggiungi(ElementoPagina elemento) { elementi_.push_back(std::move(elemento)); }

    // The texts in drawing order, and the first one equal to `testo` (nullptr if none).
    std::vector<const ElementoPagina*> Testi() const;
    const ElementoPagina* Testo(const QString& testo) const;

    // Why the page could not be drawn whole ("" when it is whole): what it holds is
    // what was drawn up to the failure; the caller decides whether to use it.
    QString errore;

private:
    QString nome_;
    QSize cornice_;
    std::vector<ElementoPagina> elementi_;
};

#pragma once

#include <QString>
#include <QStringList>

#include "document_pages/page.h"

// What every quotation page shares: the canvas a page maker draws on (with its
// current font and pen, as a drawing surface keeps them), the page frame and
// skeleton, the row-and-column layout of the data pages, the page title and footer
// and the designation block, and the number and line forms of the page texts.

// Frames, in page units (0.1 mm).
inline constexpr QSize CorniceFoglio{2000, 2900};   // 200 x 290 mm, portrait
inline constexpr QSize CorniceGrafico{1100, 650};   // the speed-time chart

class TelaPagina {
public:
    TelaPagina(const QString& nome, QSize cornice);

    // Makes a font current (the texts that follow are written in it).
    void Font(const QString& faccia, int altezza, int peso);
    // Makes a pen current for the lines and frames that follow.
    void Penna(StilePenna stile, int larghezza);
    // A text with the top-left corner of its cell at (x, y); an empty text draws nothing.
    void Scrivi(int x, int y, const QString& testo);
    // The same, for a text with `larghezza` units of room to its right (a caption
    // before its value): a text longer than its room, as a translation may be, is
    // written in a smaller size of the current font, just small enough to fit (no
    // smaller than 60 % of it); the current font stays as it was.
    void ScriviEntro(int x, int y, const QString& testo, int larghezza);
    void Linea(int x1, int y1, int x2, int y2);
    // A hollow rectangle between two corners.
    void Rettangolo(int x1, int y1, int x2, int y2);

    PaginaDocumento& Pagina() { return pagina_; }
    PaginaDocumento Chiudi() { return std::move(pagina_); }

private:
    void Tratto(ElementoPagina::Tipo tipo, QPoint da, QPoint a);

    PaginaDocumento pagina_;
    FontPagina font_{QStringLiteral("Arial"), 25, 400};
    PennaPagina penna_;
};

// A new page: the thin solid pen, the first font (Arial 25/400; the chart passes its
// own) and one blank written at the page's blank point, as every page begins.
TelaPagina ApriPagina(const QString& nome, QSize cornice, int xBianco, int yBianco, int altezzaFont = 25);

// The lines of a block of text in Arial 35 (the accessories, the user's text) stand
// one line's height apart: a step of 75 rows (YRiga) or half units (the heading page)
// is 36 units or more, a little more than the 35-unit cell, so that no line's
// descenders meet the accents and ascenders of the next, in any language.
inline constexpr int PassoRigheBlocco = 75;

// A computed coordinate to a whole unit, a half to the even neighbour.
int Arrotonda(double valore);
// The row-and-column layout of the data pages: x = 0.8 c + 100 and
// y = -(0.48 r + t), both in single precision and rounded as above.
int XColonna(int colonna);
int YRiga(int riga, int sopra = 0);

// The page-number line (Arial 45 bold, 40 units above y1) and the footer (Arial 28).
void ScriviTitoloPagina(TelaPagina& tela, int x1, int y1, const QString& titolo, int x2, int y2,
                        const QString& piePagina);
// The designations of the current selection under their captions: two rows for a
// gear unit without motor (input "HS" or "PAM"), starting 50 units below y, five
// rows for a gearmotor, starting at y.
void ScriviDesignazioni(TelaPagina& tela, int x, int y);

// The raised exponent ("-1" of min, "-4" of the inertia) after a value written at
// xValore: `passo` units a character of the value (15 less with a decimal mark), in
// Arial 20 at yRiga, or just after the value's last character when the value (in
// the row font) is wider than that count; then the row font, Arial 35, is current
// again.
void ScriviEsponente(TelaPagina& tela, int xValore, int yRiga, const QString& valore, int passo,
                     const QString& esponente);

// The lines of a multi-line text: cut at each line feed, a carriage return before
// it dropped, the part after the last line feed kept even when empty. A text with
// no line feed is one line.
QStringList RigheTesto(const QString& testo);

// Number texts of the pages, with the system's decimal separator and no grouping.
// General form: up to seven significant digits, no trailing zeros.
QString TestoNumeroPagina(float valore);
QString TestoNumeroPagina(int valore);
// A fixed mask ("####", "###0", "####.0", "###0.0#" ...): "#" a digit shown only
// when needed, "0" always; a mask without "0" shows nothing for a value that rounds
// to zero; below 1, "####.0" shows no digit before the separator.
QString TestoMaschera(double valore, const QString& maschera);

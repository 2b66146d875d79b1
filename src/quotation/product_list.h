#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <vector>

// The product list of a quotation: the rows of the saved list being quoted, one
// fixed-width text line per product in a monospaced font, printed as landscape
// sheets before the quotation's other pages and previewed in the composer.

struct RigaProdotto {
    QString codice;         // the list's code column
    QString designazione;   // designation, then line feed, carriage return and accessory lines
    QString quantita;
    // The accessories as printed, one a line; none: the stored text after the
    // designation (its captions run together, in the language they were picked in).
    QStringList accessori{};
};

// The rows of the working list that the quotation prints, in list order (every row,
// or the ticked ones, as the summary's print mode says), each with its accessories
// in the user's language.
std::vector<RigaProdotto> ProdottiOfferta();

// --- the printed list ---

// A product as printed: code (in 21 characters), the first line of the designation
// (100) and the quantity (right-aligned in `larghezzaQuantita`, at least 5, as wide
// as the widest quantity of the list so that none is cut); and the accessories,
// each on a line of its own after 21 blanks. A code longer
// than 20 characters goes on in its own column on the lines below, broken after a
// hyphen, a blank or a slash where there is one, so that it never runs into the
// designation and is never cut.
struct RigaStampaProdotto {
    QString riga;
    QStringList seguitoCodice;   // the code's further pieces, one a line
    QStringList accessori;       // one a line
};
RigaStampaProdotto RigaStampaListaProdotti(const RigaProdotto& prodotto, int larghezzaQuantita = 5);
// The lines a product takes on the sheet.
int RigheStampaProdotto(const RigaStampaProdotto& riga);
// The quantity column of the printed list: 5, or the widest quantity.
int LarghezzaQuantitaLista(const std::vector<RigaProdotto>& prodotti);
// The accessory line as printed: 21 blanks and the accessory text.
QString RigaAccessoriListaProdotti(const QString& accessori);
// Title and column header of the printed list in language `lingua`; the header's
// captions stand over their columns (the header is in the smaller size: 5 of its
// characters to 4 of the products'), the quantity's right-aligned over a quantity
// column `larghezzaQuantita` wide.
QString TitoloListaProdotti(qint32 lingua);
QString IntestazioneListaProdotti(qint32 lingua, int larghezzaQuantita = 5);

// Line heights, in twips, of the list's two text sizes (Courier 8 for title and
// header, Courier 10 for the products).
struct AltezzeRigheLista {
    double piccola = 0;
    double normale = 0;
};
AltezzeRigheLista MisuraRigheLista();

// The y (twips) of the footer line of the list's sheets.
inline constexpr double kPiedeListaTwips = 10550;

// Where the list's sheets break: the first product of each sheet. A sheet ends
// after the product (and its accessory line) that takes the writing position below
// the page height less 1500 twips, when another product follows, or before a
// product whose lines would run into the footer; the whole list is one sheet when
// it fits, and one (empty) sheet when there is no product.
std::vector<int> ImpaginaListaProdotti(const std::vector<RigaProdotto>& prodotti, qint32 lingua,
                                       double altezzaPagina, const AltezzeRigheLista& altezze);
// The y (twips) at which the first product line of a sheet is written.
double InizioRigheListaProdotti(qint32 lingua, const AltezzeRigheLista& altezze);

// The sheet label: the page number for the first sheet ("1/7"), then the same
// number followed by a letter ("1a/7", "1b/7" ...).
QString EtichettaFoglioLista(int numeroPagina, int foglio, const QString& totale);

// --- the composer's preview ---

// Header of the preview in language `lingua` ("" for a language without one), for a
// designation column `larghezza` characters wide.
QString IntestazioneAnteprimaLista(qint32 lingua, int larghezza = 48);
// One product as the preview shows it: the code in 10 characters and a blank (11
// blanks for no code), the first line of the designation in `larghezza` (48: 68
// characters in all), the quantity right-aligned in 7 and two blanks.
QString RigaAnteprimaLista(const RigaProdotto& prodotto, int larghezza = 48);
// The whole preview: header, an empty line, then one line per product. The
// designation column is 48 characters wide, or as wide as the longest designation,
// so that the preview shows every designation whole, as the printed list does.
QString AnteprimaListaProdotti(const std::vector<RigaProdotto>& prodotti, qint32 lingua);

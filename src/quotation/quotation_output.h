#pragma once

#include <QImage>
#include <QSizeF>
#include <QString>
#include <QStringList>

#include <vector>

#include "quotation/quotation_document.h"

class QPagedPaintDevice;
class QPainter;

// The outputs of a prepared quotation: a printer or any other paged device, a PDF
// file and bitmap files. Every sheet goes through DipingiFoglioOfferta, so they all
// show the same thing.

// One sheet: a sheet of the product list (landscape) or a page of the quotation.
struct FoglioOfferta {
    bool lista = false;
    int indice = 0;        // list: the sheet (0 = first); page: index into DocumentoOfferta::pagine
    int primaRiga = 0;     // list: first product of the sheet
    int fineRighe = 0;     // list: one past its last product
};

// The sheets in print order; the list is broken for landscape pages
// `altezzaListaTwips` high.
std::vector<FoglioOfferta> FogliOfferta(const DocumentoOfferta& doc, double altezzaListaTwips);

// Paints one sheet. The painter's coordinates are twips from the top-left corner of
// the printable area, which is `paginaTwips` large.
void DipingiFoglioOfferta(QPainter& painter, const DocumentoOfferta& doc, const FoglioOfferta& foglio,
                          const QSizeF& paginaTwips);

struct EsitoUscita {
    bool riuscito = false;
    QString errore;          // why it failed, for the user
    int fogli = 0;           // sheets written
    QStringList file;        // files written (bitmaps)
};

// How the product list's landscape sheets reach the device: on landscape pages, or
// turned a quarter on portrait pages (for a preview that shows every page as the
// device's first page is laid out).
enum class FogliLista { Orizzontali, RuotatiInVerticale };

// Prints the whole quotation as one job on the device (a printer, a PDF writer), the
// list's sheets in landscape, the other pages in portrait, each in the device's
// printable area. Fails without painting when the quotation was stopped or is empty.
EsitoUscita StampaOfferta(QPagedPaintDevice& dispositivo, const DocumentoOfferta& doc,
                          FogliLista lista = FogliLista::Orizzontali);

// The quotation as a PDF file on A4 sheets, written whole or not at all.
EsitoUscita SalvaOffertaPdf(const DocumentoOfferta& doc, const QString& percorso);

// A sheet on white, on an A4 sheet in its own orientation (landscape for the product
// list) at `puntiPerPollice`: what a preview shows of it.
QImage ImmagineFoglioOfferta(const DocumentoOfferta& doc, const FoglioOfferta& foglio, double puntiPerPollice);

// The folder the print to PDF proposes: the one last written to while it exists,
// else the user's documents folder as the desktop reports it, made when missing
// (the home folder when it cannot be made).
QString CartellaPdfPredefinita();
// Remembers the folder of a PDF just written, for the next proposal.
void RicordaCartellaPdf(const QString& filePdf);

// Every sheet as a bitmap file in `cartella`, on an A4 sheet at `puntiPerPollice`:
// "FOTO" and the page number (with the list's letter for its further sheets) and
// ".BMP". Each file is written whole; bitmaps of an earlier, longer export are
// removed once every new one is written. Succeeds only when every sheet was written.
EsitoUscita EsportaBitmapOfferta(const DocumentoOfferta& doc, const QString& cartella, double puntiPerPollice = 150);
// The name of a sheet's bitmap.
QString NomeFileBitmap(const DocumentoOfferta& doc, const FoglioOfferta& foglio);

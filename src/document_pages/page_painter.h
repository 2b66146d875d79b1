#pragma once

#include <QImage>
#include <QRectF>
#include <QString>

#include "document_pages/page.h"

class QPainter;

// One painter for every output of a quotation page: the composer's previews, the
// printer, a PDF file and a bitmap all go through DipingiPagina.

// Paints the page's frame onto `rettangolo` (in the painter's coordinates), stretched
// to fill it as a picture is; nothing falls outside it. Fonts keep the cell heights
// of the page in proportion, lines of width 0 are the thinnest the device draws.
// The painter's state is restored afterwards.
void DipingiPagina(QPainter& painter, const PaginaDocumento& pagina, const QRectF& rettangolo);

// The box the ink of a text of the page covers when painted, in page units measured
// from the frame's top-left corner with y growing downwards, as DipingiPagina paints
// it. Empty for a text of blanks only.
QRectF RettangoloTestoPagina(const ElementoPagina& testo);

// The page at its natural size at `puntiPerPollice`, on white.
QImage ImmaginePagina(const PaginaDocumento& pagina, double puntiPerPollice);

// A one-page PDF of the page at its natural size (200 x 290 mm for a full page).
// False when the file cannot be written.
bool SalvaPaginaPdf(const PaginaDocumento& pagina, const QString& percorso);
// The page as an image file (the format from the name's extension: PNG, BMP ...).
bool SalvaPaginaImmagine(const PaginaDocumento& pagina, const QString& percorso, double puntiPerPollice);

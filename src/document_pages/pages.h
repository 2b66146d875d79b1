#pragma once

#include <QString>

#include <vector>

#include "document_pages/page.h"
#include "document_pages/page_inputs.h"

// The pages of a quotation, each made from scratch at every call from the current
// selection and the composer's data: for a preview, for the printer, for an export.
// `titolo` is the page-number line ("3/12" when printing, " " for a preview) and
// `piePagina` the footer line (the quotation's date). Paint the result with
// page_painter.h. A page whose `errore` is not empty could not be drawn whole.

// The cover page ("Presentazione"): sender and addressee, subject and date, and the
// chosen initial note in a frame. A row of the address blocks longer than its room
// is written smaller (down to 60 % of its size), then broken into lines, the rows
// below it moved down. A note longer than the room above the footer goes on, under
// the same heading (page number, subject and date), on as many further sheets as it
// needs, each with its own frame: the first page is the cover, the others follow it.
// A note file that cannot be read leaves the cover without its note and says why in
// the first page's `errore`.
std::vector<PaginaDocumento> CreaPaginePresentazione(const QString& titolo, const QString& piePagina,
                                                     const DatiPagineOfferta& dati);
// The cover's first sheet.
PaginaDocumento CreaPaginaPresentazione(const QString& titolo, const QString& piePagina,
                                        const DatiPagineOfferta& dati);

// The heading page of the drawing sheets ("Intestazione"): the designation block when
// asked for, the accessory lines, the adapter note when asked for (and the selection
// has one) and the free text of the drawing sheets. The printing lays the drawings
// over it.
PaginaDocumento CreaPaginaIntestazione(const QString& titolo, const QString& piePagina,
                                       const DatiPagineOfferta& dati, bool bloccoNota,
                                       bool bloccoDesignazione);

// The selection data sheet ("Selezione"): designations, the composer's texts of the
// data pages, the gear-unit, motor and brake data, and the right column (mounting
// position, lubrication plugs, release lever) beside which the printing places the
// mounting-position and plug drawings.
PaginaDocumento CreaPaginaSelezione(const QString& titolo, const QString& piePagina,
                                    const DatiPagineOfferta& dati);

// The application page ("Applicazione") of a selection made from an application:
// designations, the composer's texts of the data pages, the driven machine's data and
// the results of the check of the unit against it.
PaginaDocumento CreaPaginaApplicazione(const QString& titolo, const QString& piePagina,
                                       const DatiPagineOfferta& dati);

// The speed-time chart ("GraficoS_T", 110 x 65 mm) of one working cycle: start time
// `ta` and stop time `tf` in seconds, the speeds drawn at fixed heights (the second
// one of a two-speed pole set in proportion to its poles). A pole set it cannot read
// gives a page without the chart, its message shown and `errore` set.
PaginaDocumento CreaGraficoS_T(float ta, float tf);

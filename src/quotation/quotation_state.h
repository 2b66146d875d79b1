#pragma once

#include <QString>
#include <QtGlobal>

#include <array>
#include <vector>

#include "document_pages/page_inputs.h"
#include "selection_state/records.h"

// What the quotation composer keeps for the pages it has made and the windows that
// look at them: the quotation's subject, date and footer, the sender and addressee,
// the chosen initial note and the drawings of the item made last. The composer
// window writes them; the pages and the drawing viewers read them.

// Subject and date lines of the cover page, and the footer of every page (the date
// box as last changed).
extern QString OggettoOfferta;
extern QString DataOfferta;
extern QString DataPiePagina;

// 1 the sender, 2 the addressee (whole copies of address-book entries; empty until picked).
extern Array1<RecCliente, 2> ClientiOfferta;

// The chosen initial note: its name and its file name (bare, in the notes folder);
// both "" for none.
extern QString NomeNota;
extern QString FileNota;

// The dimension-drawing parts and the accessory drawings (bare names in the temporary
// drawing folder, in the order the quotation's sheets carry them) of the item whose
// drawings were made last.
extern qint16 NumeroDisegnoOfferta;
extern std::vector<QString> FileDisegniAccessori;

// Back to nothing chosen (a new composer).
void AzzeraStatoOfferta();

// Today's date as the composer writes it into its date box: the user's short date form.
QString DataOdierna();

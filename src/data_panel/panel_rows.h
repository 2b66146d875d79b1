#pragma once

#include <QString>

#include "data_panel/comparison_store.h"

// The data panel under each product grid: a row of headings, the primary and the
// second selection (RigheSelezione 1 and 2) and, in the comparison labels, the
// stored primary selection of every series already visited (the first row of its
// pair in RigheConfronto), as fixed-width columns for a fixed-pitch font.
//
// Each column is one field wider than its longest text (two with the single-speed
// pole set), every text right-aligned in it, and is appended to every label before
// the next column begins. A label keeps what it held: the comparison labels start
// with their series caption.

// The gearmotor panel (Label10, Label11, Label12): n2, [n2'], M2, [M2'], S, [S'],
// Rn2, spacer, type, i, input code, motor, price %; the primed columns only for a
// two-speed pole set.
void VisualizzaRighe(EtichettePannello& etichette);
// The gear-unit panel (LabelPAM1, LabelPAM2, LabelPAM3): n2, M2, S, Rn1, Rn2,
// spacer, type (headed by the series code), i, price %.
void VisualizzaRighePAM_HS(EtichettePannello& etichette);

// The mask "####0.0" on a text that reads as a number (one decimal, at least one
// integer digit, halves away from zero, the system's mark); any other text as it is.
QString MascheraUnDecimale(const QString& testo);
// The type of a row as the panel shows it: in series A the flange position letter
// goes before the type's last character ("A40H" with "U" -> "A40UH").
QString TipoConSecondaForma(const RecSelezione& riga);

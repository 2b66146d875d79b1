#pragma once

#include "foundation/navigation.h"

// The commands of the drawings' viewers, run through the navigation service by
// windows that do not link the drawings.
namespace Comandi {
// Composed-drawings viewer: compose the current selection's dimension drawing and show
// it, not modal, captioned with the argument.
inline QString MostraDisegniQuotati() { return QStringLiteral("FormViewsWMF.Mostra"); }
// DXF viewer on the current selection, modal.
inline QString ApriViewDXF() { return QStringLiteral("ViewDXF.Apri"); }
} // namespace Comandi

// Plugs the drawings into the gear selection window (its pictures, the composed
// drawings viewer kept current, the DXF viewer, the output forms by size) and
// registers the commands above. Called once at program start.
void RegistraDisegni();

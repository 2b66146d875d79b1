// Parts of the catalogue not written yet; each moves to its own file when it is.
#include "context.h"

void GeneraImmagini(const Contesto&) {}
void GeneraDisegni(const Contesto&) {}
void GeneraHelp(const Contesto&) {}

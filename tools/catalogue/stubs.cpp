// Parts of the catalogue not written yet; each moves to its own file when it is.
#include "context.h"

void GeneraDisegni(const Contesto&) {}

#pragma once

#include <QString>

struct DocumentoOfferta;

// When LUNAR_GIRO_IMMAGINI names a folder, every sheet of a walked unit is saved
// there as a PNG ("<designation> <sheet>.png"), so a failure in the counts can be
// looked at as the paper shows it.
void SalvaImmaginiFogli(const DocumentoOfferta& doc, const QString& designazione);

#pragma once

#include <QString>

#include <vector>

#include "walk_units.h"

struct DocumentoOfferta;

// The walk's pages kept for a reader: with LUNAR_GIRO_PDF=<folder> each unit whose
// designation matches LUNAR_GIRO_PDF_UNITA (a pattern; every unit when unset) is
// written there as a PDF, "<designation>_<language>.pdf". LUNAR_GIRO_LINGUA=it|en|fr|de
// walks in that language (Italian when unset). With LUNAR_GIRO_IMMAGINI=<folder> every
// sheet of every unit is saved there as a PNG too ("<designation>_<sheet>.png", with the
// language's code before the sheet's number in another language than Italian).
// LUNAR_GIRO_I=<ratio> and LUNAR_GIRO_MOTORE=<motor> put a unit's candidate rows of that
// ratio and motor first, to make one given unit.
void LinguaDelGiro();
void CandidatiScelti(std::vector<UnitaGiro>& unita);
void ConservaPagine(const DocumentoOfferta& doc, const QString& designazione);

#pragma once

#include <QString>
#include <QtGlobal>

// The dimension drawing of the current selection (SelezioneCorrente, ConfigMotore,
// StatoSelezione; DBSerie and DBMotori connected): one filled drawing per part, and
// its black-and-white twin, in the temporary drawing folder.

// Parts of the last drawing completed; 0 after a drawing that could not be made.
extern qint16 UltimaParteDisegno;

// Composes the drawing: the part list of the selection, the drawing variables, then
// for each part the template (always through a work copy, so no template of the
// catalogue is touched), its dimension values, the filled drawing FileParteDisegno(n)
// and its black-and-white twin. execution "Normale" or "Autofrenante", brake "FA",
// "FD" or "". Returns the number of parts made; 0, with UltimaParteDisegno 0, when the
// selection has no drawing or any step fails (each failing step has told the user).
// `causa`, when given, says why nothing was made, in the user's words, where the cause
// is the catalogue's (its table of templates cannot be read, a template is missing or
// cannot be read and filled); "" otherwise.
qint16 CreaDisegniQuotati(const QString& esecuzione, const QString& freno, QString* causa = nullptr);

// Where part n of the last drawing is: "Disegno<n>.wmf", or "DisegnoBN<n>.wmf" for the
// black-and-white twin, in the temporary drawing folder.
QString FileParteDisegno(int parte, bool biancoNero = false);

// The codes a part is read with: the output code and the two form codes of its
// flange views. They start empty and keep their values from one part to the next
// unless the series' rule for the part sets them.
struct CodiciParteDisegno {
    QString uscita;
    QString forma1;
    QString forma2;
    // The row a catalogue without rows by bore holds for the output ("" none): read
    // when the catalogue has no row `uscita`.
    QString ripiego;
};
// Sets the codes of part `parte` (from 1), whose list entry is `voce` (the template's
// path), by the rules of the current series.
void CodiciUscitaParte(int parte, const QString& voce, CodiciParteDisegno& codici);

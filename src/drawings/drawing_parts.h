#pragma once

#include <QString>
#include <QtGlobal>

// Which template files make the dimension drawing of the current selection, and the
// loading of its drawing variables (TabellaVariabiliWmf) from the series database
// (DBSerie). They read the current selection: StatoSelezione, SelezioneCorrente,
// ConfigMotore, OpzioniRiduttore.

// Series S and KZ, once per drawing: the relation table of the input kind, execution
// ("Normale", "Autofrenante") and brake ("FA", "FD", ""). False, after a message,
// when the table cannot be read; the variables are then emptied (only the end entry
// stays), so no value of an earlier drawing can reach this one.
bool CaricaRelazioniQuote(const QString& esecuzione, const QString& freno);

// Series C, A and F, once per part: part 1 the input table, later parts the table of
// the output code ("Ass_WMF_Uscita_" and the code; series A cuts a two-character code
// to its last character, in the caller's variable too). False, after its message,
// when there is no table for the selection or it cannot be read; the variables are
// then emptied as above.
bool CaricaAssociazioniWmf(const QString& esecuzione, const QString& freno, QString& codiceUscita, qint16 parte);

// The part list of the current selection: full paths of the part templates joined by
// "|", part 1 first; "" when TabellaWmf has no row for it. `causa`, when given, says why
// table "TabellaWmf" could not be read, in the user's words ("manca la tabella ...");
// "" when it read (with or without a row).
QString TrovaFileWmf(QString* causa = nullptr);

// Narrows a part list in place: series A keeps part 1, the view of its output flange
// and parts 6 onwards; the other series (series KZ with a torque limiter too) keep
// every part.
void FiltraListaParti(QString& lista);

#pragma once

#include <QString>

// The dimension readers: each looks the selected unit up in the dimension tables of
// the series (DBSerie: TabComune, TabComuniforme, TabHs, TabPam, TabCompatti_HT*)
// and, for an IEC motor, in the motor database (DBMotori: DIMENSIOI_IEC_B5_*), and
// hands every answer row to ScriviQuoteWmf, which stores the values the template
// shows into the drawing variables (TabellaVariabiliWmf, loaded for this part).
//
// Arguments: the template of the part (a path), the motor execution ("Normale",
// "Autofrenante"), the brake ("FA", "FD", ""), the part's output code, and for the
// later parts of series A, C and F the two form codes of its flange views ("" = none).
// They read StatoSelezione, SelezioneCorrente and ConfigMotore.
//
// True when every step has run. False, after a message, when the template cannot be
// opened, a query finds no row ("Disegno non abilitato per dimensioni"), or a value
// cannot be read; the template is closed on every path.

// `codiceRipiego` (not empty): the output's row read when the catalogue has no row
// `codiceUscita` (a catalogue keyed by the form alone, without rows by bore).

// Series S and KZ, every part.
bool LeggiQuote(const QString& modello, const QString& esecuzione, const QString& freno, const QString& codiceUscita,
                const QString& codiceRipiego = {});
// Series C, part 1.
bool LeggiQuoteSerieC(const QString& modello, const QString& esecuzione, const QString& freno,
                      const QString& codiceUscita, const QString& codiceRipiego = {});
// Series A and F, part 1.
bool LeggiQuoteSerieAF(const QString& modello, const QString& esecuzione, const QString& freno,
                       const QString& codiceUscita);
// Series A and F, parts 2 and later; series C the same.
bool LeggiQuoteSerieAF_Disegno2(const QString& modello, const QString& esecuzione, const QString& freno,
                                const QString& codiceUscita, const QString& codiceForma1, const QString& codiceForma2,
                                const QString& codiceRipiego = {});
bool LeggiQuoteSerieC_Disegno2(const QString& modello, const QString& esecuzione, const QString& freno,
                               const QString& codiceUscita, const QString& codiceForma1, const QString& codiceForma2,
                               const QString& codiceRipiego = {});

// The keys the readers derive from the current selection.
// Size key of TabComune and TabComuniforme: series and size ("S50", "KZ44").
QString ChiaveGrandezzaQuote();
// Frame number of a motor frame, as TabPam keys an IEC motor: the last character
// dropped when the frame holds "A" or "C", or "B" after its first character, then the
// leading number ("80B" -> "80", "90LA" -> "90").
QString NumeroTelaioQuote(const QString& tagliaMotore);
// Key of the motor dimension tables: the motor type less a final "A", "B", "C", "2",
// "4" or "6"; with `tipoEPoli` (series S and KZ) a frame holding "27" gives the type
// followed by its poles.
QString ChiaveMotoreQuote(bool tipoEPoli);

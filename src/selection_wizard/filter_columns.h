#pragma once

#include <QLatin1String>
#include <QString>
#include <QtGlobal>

#include "selection_state/records.h"

// The grid filters declared by the catalogue (table FILTRI of the series database):
// which grid column each filter list works on, the statements that fill the lists and
// the condition terms a choice adds to the grid query.

// The filter columns of the two grids, slot k for list k. A stored "_" column names
// the gear-unit columns of every input speed ("M2_" + 1400 = M2_1400).
struct ColonneFiltri {
    Array1<QString, 5> ColonneFiltriSemplici;           // "SEMPLICE", value filters
    Array1<QString, 2> ColonneFiltriPercentuale;        // "PERCENTUALE", gearmotor bands
    Array1<QString, 4> ColonneFiltriPercentualePAM_HS;  // "PERCENTUALEPAM_HS" and "..._GIRI"
    Array1<QString, 1> ColonneFiltroPosiziona;          // "POSIZIONAMENTO"
    Array1<QString, 1> ColonneFiltroPosizionaPAM_HS;    // "POSIZIONAPAM_HS"

    bool operator==(const ColonneFiltri&) const = default;
};

// Reads FILTRI of DBSerie in stored order into the lists, with the 60 Hz names when
// the frequency is 60 ("n1" -> "n160", "M2" -> "M260", "Fs" -> "Fs60", "n2" -> "n260").
// The lists are cleared first, so that no column of another series stays behind.
// A kind with more rows than the window has lists keeps the first ones and says which
// were left out. An empty table shows "Errore durante la lettura dei filtri in
// database" and leaves the lists as they were. False when nothing was read.
bool InizializzaStringhe(ColonneFiltri& colonne, qint16 frequenzaRete);

// The catalogue column of a 60 Hz filter name ("n160" -> "n1"), or the name itself.
QString ColonnaCatalogo(const QString& voce);
// The expression that shows a 60 Hz filter column as the grid shows it
// (cCur(Format([n1]*1.15,"####")) as n160); "" for any other name.
QString Conversione60(const QString& voce);

// The value list of a gearmotor filter: SELECT DISTINCT of the column (a 60 Hz column
// as its expression, `separatore`, and its catalogue column, ordered by the latter)
// under the condition, ordered ascending.
QString SqlListaFiltro(const QString& tabella, const QString& voce, const QString& condizione,
                       QLatin1String separatore);
// The value list of a gear-unit band filter: a "_" column completed with the input speed.
QString SqlListaFiltroPAM_HS(const QString& tabella, const QString& voce, qint32 giriIngresso,
                             const QString& condizione);
// The gear-unit positioning list: SELECT DISTINCT of the column, no order.
QString SqlListaPosizionaPAM_HS(const QString& tabella, const QString& voce, const QString& condizione);
// The grid column a gear-unit filter entry works on ("M2_" at 1400 -> "M2_1400").
QString ColonnaPAM_HS(const QString& voce, qint32 giriIngresso);

// The term of a value chosen in a value filter: text columns compare with the value
// quoted safely; numbers go through NormalizzaNumero; the 60 Hz input speed n160 is
// compared on n1 with the value divided by 1.15 ("n160" 1610 -> "n1 = 1400").
QString TermineFiltroSemplice(const QString& voce, const QString& valore, bool colonnaTesto, qint16 frequenzaRete);
// The term of a gearmotor band: column BETWEEN v - v*p/100 AND v + v*p/100, a 60 Hz
// column on its catalogue column with both bounds divided by 0.8 (M260) or 1.2 (Fs60).
QString TermineFiltroPercentuale(const QString& voce, const QString& valore, const QString& percentuale);
// The band percentage of a gear-unit filter column: M2_, KW1_ (any case), n2_, i; 0 for another.
float PercentualeFiltroPAM_HS(const QString& voce);
// The term of a gear-unit band around the chosen value.
QString TermineFiltroPercentualePAM_HS(const QString& voce, const QString& valore, qint32 giriIngresso);

// The gear-unit positioning values in the order the list offers them: outside series
// KZ the values of 5 characters, then those of 6 (other lengths are not types of the
// catalogue), each group sorted; series KZ every value, sorted.
QStringList OrdinaPosizionaPAM_HS(const QStringList& valori, const QString& serie);

#pragma once

#include <QString>
#include <QtGlobal>

#include "data_panel/comparison_store.h"

class ProceduraSelezione;

// What a series switch did, for the window to finish it (grid, pictures, commit).
struct EsitoCambioSerie {
    enum class Esito {
        Nessuno,    // the label names no series: nothing was touched
        Eseguito,   // the series named is current now
        Annullato,  // it could not be reached: the series left is current again, as it was
    };
    Esito esito = Esito::Nessuno;
    QString lasciata;           // the series left
    QString raggiunta;          // the series now current
    bool memorizzata = false;   // restored as it was left (else started from the reference)
    int riga = 0;               // grid row to select and commit; 0 = none
    QString formaCorrelata;     // output form the reference gives the series (new, gear-unit list)
};

// The comparison as the gear selection window holds it: the captions of its two data
// panels and of its comparison labels, and its own flag, over the store of
// comparison_store.h. One per window; the window shows the captions after each call.
class ConfrontoSerie {
public:
    // The window's load: the store's entries bound to the gearmotor list's labels.
    ConfrontoSerie();

    EtichettePannello Etichette;
    // 0 after a search: the next series switch records the rest of the reference.
    qint16 RiferimentoImpostato = 0;

    // AzzeraConfronti: both panels emptied; the reference price dropped when the
    // current series is the one the comparison began in; every comparison caption
    // longer than 8 characters cut back to its first 8 and two blanks (its series).
    void AzzeraConfronti();
    // AggiornaPrezzoMotoriduttore: row n (1 or 2) of RigheSelezione priced again
    // (list prices, surcharges and options, torque limiter, total) and the panel of
    // the current input kind composed.
    void AggiornaPrezzoMotoriduttore(qint16 n);
    // The panel of the current input kind composed into the captions (after
    // AzzeraConfronti), without pricing. False, with the user told, on a failure: the
    // captions keep what was composed so far.
    bool ComponiPannello();

    // The first entry into a list tab: no series is stored any more, no row is valid,
    // and the list's comparison labels are empty and disabled.
    void PrimoIngressoLista(bool riduttori);

    // The search of equivalent units from the primary selection (Image11, Image23),
    // up to the commit of the grid row that the window then runs: the stored primary
    // rows forgotten, the reference series and output form set, the series found
    // listed in the labels in the order of the list (the labels left over empty and
    // disabled). `tabellaGriglia` is the gear-unit grid's table.
    void CercaSerieEquivalenti(bool riduttori, const QString& tabellaGriglia);

    // The series comparison label `indice` of a list names ("" for none).
    QString SerieEtichetta(bool riduttori, int indice) const;
    // The series switch through comparison label `indice` (0 to 3) of a list: the
    // series left stored and listed in that label; the series named connected and
    // restored as it was left, or started from the reference of the comparison; its
    // grid loaded, its filters rebuilt and the row to commit found. The compare state
    // must have been left before. A label naming no series does nothing; a series
    // whose catalogue cannot be opened is not entered (the user is told).
    EsitoCambioSerie CambiaSerie(ProceduraSelezione& procedura, bool riduttori, int indice);

private:
    void RegistraRiferimento(bool riduttori, const QString& lasciata);
    void IniziaSerieNuova(ProceduraSelezione& procedura, bool riduttori, const QString& serie);
    void RipristinaSerie(ProceduraSelezione& procedura, bool riduttori, const QString& serie);
};
